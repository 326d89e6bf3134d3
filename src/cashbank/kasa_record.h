#pragma once

#include <QString>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// A cash box card (Kasa). The box's key Sirano is the engine's counter and is not carried;
// the card routines find a box by its code.
struct KasaKart {
    QString Kasakod;  // 10, unique among boxes
    QString Kasaadi;  // 50
    QString Adres1;   // 35
    QString Adres2;   // 30
    QString Telefon;  // 15
    double Giren = 0; // carried unchanged: a box's balance is the sum of its movements
    double Cikan = 0;
    QString Aciklama; // 50
    int Dovsira = 0;  // currency of the box, 0 the home currency
    QString Doviz;    // 5, that currency's code as shown
    int Muhsira = 0;  // ledger account, 0 none
    int Bulundu = 0;  // 1 read, -1 not found, 0 cleared
};

void KasaTemizle(KasaKart& Kayit);
void KasaOku(const QString& Kasakod, ormo::db::Query& Sorgu, KasaKart& Kayit);
void KasaAlanlariOku(const ormo::db::Query& Sorgu, KasaKart& Kayit);
// Writes through KasaEkleSql() or KasaDuzeltSql() (by Kasakod).
void KasaYaz(ormo::db::Query& Deyim, const KasaKart& Kayit);
void KasaSil(const QString& Kasakod, ormo::db::Query& Sorgu);
QString KasaEkleSql();
QString KasaDuzeltSql();

void KasaTablosuTanimla(ormo::db::Schema& schema);
