#pragma once

#include <QDateTime>
#include <QString>

namespace ormo::db {
class Connection;
class Query;
class Schema;
} // namespace ormo::db

// Warehouse transfers: the header (Depofis), its lines (Depohar) and the colour/size quantities
// of a line (Depoharrenk), with the routines that clear, read and write them. Callers hold the
// prepared statements (the *Sql() texts) and run them through the Yaz routines.

// A transfer from warehouse Depo1 to Depo2. Bulundu 0 cleared, 1 read, -1 not found.
struct DepofisKaydi {
    int Sirano = 0;
    QString Fisno; // 10
    QDateTime Tarih;
    QString Saat; // 5
    int Depo1 = 0;
    int Depo2 = 0;
    QString Aciklama; // 40
    QString Ozelkod;  // 10
    double Tutar = 0;
    int Satirsay = 0;
    double Miktoplam = 0;
    int Bulundu = 0;
    // Not stored: Fisno is one the program proposed, which gives way to the next free one when
    // another transfer took it meanwhile.
    bool FisnoOnerildi = false;
};

// A transfer line: Miktar in its unit Birim (empty the card's base unit), Asilmik in the base
// unit; Depo1 and Depo2 the transfer's warehouses when it was saved.
struct DepoharKaydi {
    int Sirano = 0;
    int Satirno = 0;
    int Dfsirano = 0;
    int Stsirano = 0;
    int Depo1 = 0;
    int Depo2 = 0;
    double Miktar = 0;
    double Fiyat = 0;
    QString Birim; // 10
    double Asilmik = 0;
    QString Aciklama; // 40
};

// The three tables with an index for each sort of the transfer list and for a transfer's lines.
void DepofisTablolariTanimla(ormo::db::Schema& schema);

QString DepofisEkleSql();
QString DepofisDuzeltSql();
QString DepoharEkleSql();
QString DepoharDuzeltSql();

// Tarih today, Saat now as "hh:mm", the rest empty.
void DepofisTemizle(DepofisKaydi& Kayit);
// A key without a row only sets Bulundu to -1.
void DepofisOku(int Sirano, ormo::db::Query& Sorgu, DepofisKaydi& Kayit);
void DepofisAlanlariOku(const ormo::db::Query& Sorgu, DepofisKaydi& Kayit);
void DepofisYaz(ormo::db::Query& Deyim, const DepofisKaydi& Kayit);
void DepofisGetir(ormo::db::Connection& Baglanti, int Sirano, DepofisKaydi& Kayit);

void DepoharTemizle(DepoharKaydi& Kayit);
void DepoharAlanlariOku(const ormo::db::Query& Sorgu, DepoharKaydi& Kayit);
void DepoharYaz(ormo::db::Query& Deyim, const DepoharKaydi& Kayit);
