#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// One row of the change log Duzhar, filled by the record layers after an edit or delete of a
// money or stock record.
struct DuzharKayit {
    int Tip = 0;   // 1 movement, 2 transfer, 3 order, 4 invoice, 5 stock card, 6 stock movement,
                   // 7 current-account card
    int Islem = 0; // 1 changed, 2 deleted
    QString Modul;
    QDate Tarih;
    int Harsirano = 0;
    QString Saat;      // 5
    QString Kullanici; // 8
    QDate Ongirtarih;
    QString Ongirsaat; // 5
    QString Ongirkul;  // 8
    QDate Onduztarih;
    QString Onduzsaat; // 5
    QString Onduzkul;  // 8
    double Orkultutar = 0;
    double Orkulmiktar = 0;
    int Oncari = 0;
    int Onstok = 0;
    int Soncari = 0;
    int Sonstok = 0;
    double Sontutar = 0;
    double Sonmiktar = 0;
    int Oldkasa = 0;
    int Sonkasa = 0;
    int Durum = 1;
};

void DuzharTemizle(DuzharKayit& Kayit);
// Writes one row through the given statement (the data module's QK_Duzhekle); engine errors
// travel to the caller.
void DuzharYaz(ormo::db::Query& Sorgu, const DuzharKayit& Kayit);
QString DuzharEkleSql();
void DuzharTablosuTanimla(ormo::db::Schema& schema);
