#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
class TableDef;
} // namespace ormo::db

// One staff movement (Perhar) with what the entry dialog and the save need around it: the code
// typed for the employee and the cash box's code (no columns), the amount and employee as last
// read (EskiMiktar, EskiPersirano), the type data of Phartip and the dialog's mode.
struct PerHareket {
    int Perharkod = 0;
    QString Phfisno; // 10
    int Persirano = 0;
    QString Perkod; // 15
    QDateTime Phtarih;
    QString Phsaat; // 5
    double Phmiktar = 0;
    QString Phdovkod; // 5
    int Phdovsirano = 0;
    double Phdoviz = 0;
    double Phdovkur = 0;
    int Phislem = 0;    // 1 adds to the card's Perverdigi, 2 to its Peraldigi
    int Phtur = 0;      // Phartip.Perhartip
    QString Phozelkod;  // 10
    QString Phaciklama; // 50
    int Phdegis = 0;
    int Phiskodu = 0;
    QString Kasakod; // 10
    int Kasasira = 0;
    int Kasaharno = 0;
    QString Keyvalue; // 20
    double EskiMiktar = 0;
    int EskiPersirano = 0;
    int Bansirano = 0;
    int Banharno = 0;
    QString Acan; // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat;   // 5
    int Bulundu = 0;   // 1 read, -1 not found, 0 cleared
    QString Tipprompt; // 50
    int Perhartip = 0;
    int Calistipi = 0;
    int Nakit = 0;
    int Kayittip = 0; // 1 new (also a copy), 2 edit, 3 view
};

// Today and the time now, everything else empty; EskiMiktar and EskiPersirano keep their values.
void PerharTemizle(PerHareket& Kayit);
// A missing movement only sets Bulundu to -1.
void PerharOku(int Perharkod, ormo::db::Query& Sorgu, PerHareket& Kayit);
void PerharAlanlariOku(const ormo::db::Query& Sorgu, PerHareket& Kayit);
// Mod 1 numbers the row (highest key + 1, held by the key counter until the save ends) and
// inserts it through PerharEkleSql(); other modes rewrite it through PerharDuzeltSql(). Then the
// card totals follow: the new amount on the employee, less the old one on the employee it had.
// Runs inside the caller's save.
void PerharYaz(ormo::db::Query& Deyim, ormo::db::Query& Sorgu, PerHareket& Kayit, int Mod);
// Deletes the row and takes its amount off the stored employee's total; Kayit was read by
// PerharOku.
void PerharSil(int Perharkod, ormo::db::Query& Sorgu, PerHareket Kayit);

// The data module's QK_Perhekle and QK_Perhduzelt.
QString PerharEkleSql();
QString PerharDuzeltSql();

ormo::db::TableDef& PerharTablosunuTanimla(ormo::db::Schema& schema);
