#pragma once

#include <QDate>
#include <QString>
#include <array>

namespace ormo::db {
class Connection;
class Schema;
} // namespace ormo::db

// A cash count by denominations (Parahesabi): how many notes and coins of each Turkish lira
// denomination were counted, their total and who handed the money to whom. Counts are only
// entered and read; nothing changes or deletes them.
inline constexpr int kParaBirimiSayisi = 13;

struct ParaBirimi {
    const char* Alan; // column of the count
    const char* Etiket;
    int Kurus; // value of one piece in kuruş
};
const std::array<ParaBirimi, kParaBirimiSayisi>& ParaBirimleri();

struct ParaHesabi {
    int Sirano = 0;
    QDate Tarih;
    QString Saat;
    std::array<int, kParaBirimiSayisi> Adet{};
    double Toplam = 0;
    QString Kurum, Aciklama, Teslimeden, Teslimalan;
};

// The value of one line and the total, added up in whole kuruş so that 606.78 stays 606.78.
double ParaSatiriDegeri(int Birim, int Adet);
double ParaHesabiToplami(const std::array<int, kParaBirimiSayisi>& Adet);

void ParaHesabiTablosuTanimla(ormo::db::Schema& schema);

// One insert with the key the engine assigns, stamped with the user and the current time;
// returns the new key.
int ParaHesabiEkle(ormo::db::Connection& Baglanti, const ParaHesabi& Kayit,
                   const QString& Kullanici);
// False when there is no count with that key.
bool ParaHesabiOku(ormo::db::Connection& Baglanti, int Sirano, ParaHesabi& Kayit);
