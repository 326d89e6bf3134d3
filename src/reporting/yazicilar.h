#pragma once

#include <QString>
#include <array>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// Printer definitions of the general database (table Printers, on Genel): a system printer with the
// control strings of a character printer. Stored and edited; documents print through the
// report layer, not from these strings.
struct YaziciKaydi {
    int Sirano = 0;
    QString Yazicikod;  // 10
    QString Yazasiladi; // 100
    QString YMarkasi;   // 15
    QString YModeli;    // 15
    QString Yformtur;   // 15
    int Ysatirsay = 0;
    int Ykolonsay = 0;
    QString Yaciklama; // 40
    // Yhazirla, Yclear, Yformfeed, Ydarbas, Ydarbit, Ykoyubas, Ykoyubit, Ygenisbas, Ygenisbit,
    // Yitalikbas, Yitalikbit, Yozel1bas, Yozel1bit, Yozel2bas, Yozel2bit: 60 characters each.
    std::array<QString, 15> Kontrol;
    int Mod = 0;   // 1 new, 2 change
    int Durum = 0; // 1 read, 255 not found
};

// The names of the fifteen control-string columns, in the order of YaziciKaydi::Kontrol.
const std::array<const char*, 15>& YaziciKontrolAlanlari();

void YaziciTemizle(YaziciKaydi& Kayit);
void YaziciOku(int Sirano, ormo::db::Query& Sorgu, YaziciKaydi& Kayit);
// Mode 1 inserts with the next key (highest + 1), mode 2 updates by key; one transaction.
void YaziciYaz(ormo::db::Connection& Genel, YaziciKaydi& Kayit);
void YaziciSil(ormo::db::Connection& Genel, int Sirano);
