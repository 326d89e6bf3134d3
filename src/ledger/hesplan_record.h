#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace ormo::db {
class Query;
template <class R> struct Field;
} // namespace ormo::db

// One ledger account, a row of Hesplan, as the record routines and the entry dialog carry it.
// Texts are cut to the widths in the comments when read and when written.
struct HesplanKaydi {
    int Sirano = 0;
    QString Hesapkod;                     // 20
    QString Hesapadi;                     // 50
    QString Birim;                        // 10
    QString Ozelkod1, Ozelkod2, Ozelkod3; // 10
    int Grup = 0;
    int Yeni = 0;
    int Hesaptur = 0;  // 0 "Hayır", 1 "Evet": a detail account
    int KdvHesTip = 0; // carried as read
    int Kdvoran = 0;
    int Kdvturu = 0;        // Kdvturu.Tursira, 0 none
    QString IlgiliKdvhesap; // 20
    QDate Fisbastar, Fisbittar;
    int Seviye = 0;
    int Yetkiseviye = 0;
    QString Acan; // 8
    QDate Actarih;
    QString AcSaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString DegSaat; // 5
    int Mod = 0;     // 1 new, 2 edit, 4 view
    int Bulundu = 0; // 1 read, -1 no row
};

// The columns in the order of the record; the statements bind them by these names.
const std::vector<ormo::db::Field<HesplanKaydi>>& HesplanAlanlari();

// Every field zero or empty, the dates none, mode 0; no stamp.
void HesplanTemizle(HesplanKaydi& Kayit);
// The row of that code into the record (the code bound); without one only Bulundu becomes -1.
// Leaves Sorgu closed.
void HesplanOku(const QString& Hesapkod, ormo::db::Query& Sorgu, HesplanKaydi& Kayit);
// The query's current row into the record; Bulundu 1.
void HesplanAlanlariOku(const ormo::db::Query& Sorgu, HesplanKaydi& Kayit);
// Binds every column of the given statement (HesplanEkleSql() or HesplanDuzeltSql()) and runs it.
void HesplanYaz(ormo::db::Query& Deyim, const HesplanKaydi& Kayit);
QString HesplanEkleSql();
QString HesplanDuzeltSql(); // every column but Sirano, of the row with that Sirano

// Level of a code: the number of "." in it plus one.
int HesapSeviyesi(const QString& Hesapkod);
