#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// One cash movement (Kasahar). Giren and Cikan are in the box's own currency; Dovmik is the
// same amount in the other currency of the document.
struct KasaHareket {
    int Sirano = 0;
    int Kasasira = 0;
    QString Kasakod; // 10
    QString Belgeno; // 10
    QDate Tarih;
    QString Saat; // 5
    int Islem = 0;
    int Tur = 0;      // Kasahtip.Kasahtip
    QString Aciklama; // 50
    double Giren = 0;
    double Cikan = 0;
    int Kodno = 0; // the counterparty record, by type
    int Degis = 0; // 2: belongs to a document of another area
    int Dovsirano = 0;
    double Dovmik = 0;
    double Dovkur = 0;
    QString Dovtip; // 5
    int Digerkasa = 0;
    QString Ozelkod; // 10
    int Iskodu = 0;
    QString Keyvalue;  // 20
    int Hareketno = 0; // the owning movement in another table, by type
    int Virkasahar = 0;
    QString Acan; // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5
    int Bulundu = 0; // 1 read, -1 not found, 0 cleared
};

void KasaharTemizle(KasaHareket& Kayit);
void KasaharOku(int Sirano, ormo::db::Query& Sorgu, KasaHareket& Kayit);
void KasaharAlanlariOku(const ormo::db::Query& Sorgu, KasaHareket& Kayit);
// Sets every parameter of KasaharEkleSql() (the caller has put the key into Sirano) or of
// KasaharDuzeltSql() (by Sirano) and executes; no numbering, stamps or checks.
void KasaharYaz(ormo::db::Query& Deyim, const KasaHareket& Kayit);
void KasaharSil(int Sirano, ormo::db::Query& Sorgu);
// Points cash movement Sirano at the movement of another table that owns it (Hareketno), once
// that movement has its key.
void KasaharHareketBagla(ormo::db::Query& Sorgu, int Sirano, int Hareketno);
// The next cash movement key: the highest Sirano plus one, 1 for none. Taken inside the
// caller's save transaction it holds the lock until the insert is committed.
int KasaharYeniSiraNo(ormo::db::Query& Sorgu);

// The data module's K_Kasahekle and K_Kashduz.
QString KasaharEkleSql();
QString KasaharDuzeltSql();

void KasaharTablosuTanimla(ormo::db::Schema& schema);
