#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
class TableDef;
} // namespace ormo::db

// One expense invoice header (Giderbas): kind 10 stands alone, kind 11 is credited to the
// supplier's account. Its lines are Genelgid rows with Fisbasno = Sirano. Muhfisno is not
// carried: ledger posting sets and clears it.
struct GiderBas {
    int Sirano = 0; // given by the engine on insert
    QDateTime Tarih;
    QDateTime Vade;
    QString Saat;  // 5
    int Tip = 0;   // Gidhartip: 10 or 11
    QString Fisno; // 10
    int Crsirano = 0;
    int Persirano = 0;
    int Iskodu = 0;
    int Aracsira = 0;
    QString Aciklama; // 50
    QString Ozkod;    // 10
    double Aratoplam = 0;
    double Kdvorani = 0;
    double Kdvtutari = 0;
    double Iskoran = 0;
    double Isktutar = 0;
    double Yuvarlama = 0;
    double Vergisongider = 0;
    double Stopaj = 0;
    double Tutar = 0;
    int Dovsirano = 0;
    double Dovkur = 0;
    double Dovtutar = 0;
    int Kasasira = 0;  // the box of its cash payment, 0 unpaid
    int Kasaharno = 0; // the payment's cash movement, 0 unpaid
    int Crharno = 0;   // its current-account movement, 0 none
    int Kaynak = 0;    // 5 a vehicle
    int Kaynaksira = 0;
    QString Keyvalue; // 20, also the Referans of its lines

    int EskiCrsirano = 0; // as read
    double EskiTutar = 0;
    QString Acan; // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat;   // 5
    int Kayitmodu = 0; // 1 new, 2 edit, 3 view, 4 copy
    int Bulundu = 0;   // 1 read, -1 not found, 0 cleared
};

void GiderbasTemizle(GiderBas& Kayit);
void GiderbasOku(int Sirano, ormo::db::Query& Sorgu, GiderBas& Kayit);
void GiderbasAlanlariOku(const ormo::db::Query& Sorgu, GiderBas& Kayit);
// Binds every parameter of GiderbasEkleSql() or GiderbasDuzeltSql() (by Sirano) and executes.
// The update leaves the payment link (Kasasira, Kasaharno) to the payment.
void GiderbasYaz(ormo::db::Query& Deyim, const GiderBas& Kayit);
QString GiderbasEkleSql();
QString GiderbasDuzeltSql();

// The carried columns, the engine numbering Sirano; the caller adds the rest.
ormo::db::TableDef& GiderbasSutunlariTanimla(ormo::db::Schema& schema);
