#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// One vehicle (Araclar), own or hired from the account Crsirano.
struct AracKart {
    int Sirano = 0; // given by the engine on insert
    int Crsirano = 0;
    QString Aracplaka; // 15
    QString Plaka2;    // 15
    QString Sahibi;    // 30
    QString Sofor;     // 30
    QString Rehber;    // 30
    QString Marka;     // 20
    QString Model;     // 20
    QString Saseno;    // 30
    QString Motorno;   // 30
    int Tonaj = 0;
    int Aracyakit = 0; // 0 "Motorin", 1 "LPG", 2 "Süper", 3 "Kurşunsuz"
    double Kmdeyakit = 0;
    int Baskm = 0;
    int Sonkm = 0;
    QString Aciklama; // 40
    QString Ozelkod;  // 10
    int Kayittip = 0; // 1 new, 2 edit; 0 after a read
    int Bulundu = 0;  // 0 read, -1 not found
};

// One vehicle movement (Arachar) with what its postings need: the type's posting types, the
// account, card, quantity and amount as last read, and the plate and stock code of the texts.
struct AracHareket {
    int Sirano = 0; // given by the engine on insert
    QString Fisno;  // 10
    int Aracsira = 0;
    QDate Tarih;
    QString Saat; // 5
    int Tur = 0;  // Arachtip.Sirano
    int Stsirano = 0;
    int Crsirano = 0;
    int Personel = 0;
    double Miktar = 0;
    double Fiyat = 0;
    double Tutar = 0;
    double Km = 0;
    QString Tesalan;   // 20
    QString Teseden;   // 20
    QString Varisyeri; // 20
    QString Aciklama;  // 40
    int Stharkod = 0;  // the stock movement it posted, 0 none
    int Crharkod = 0;  // the account movement it posted, 0 none
    int Kasahsira = 0;
    int Crharno = 0; // the account type the movement type posts, 0 none
    int Stharno = 0; // the stock type it posts, 0 none
    int EskiCrsirano = 0;
    int EskiStsirano = 0;
    double EskiMiktar = 0;
    double EskiTutar = 0;
    QString Plaka;    // 10
    QString Stokkod;  // 20
    int Kayittip = 0; // 1 new (also a copy), 2 edit
    int Bulundu = 0;  // 1 read, -1 not found
};

// One route (Guzerbas); its accounts are rows of Guzersat.
struct GuzergahKart {
    int Sirano = 0;
    QString Kod;       // 10
    QString Baslangic; // 15
    QString Bitis;     // 15
    QString Aciklama;  // 40
    int Servis = 0;    // 0 "Öğle", 1 "Akşam", 2 "Sabah", 3 "Diğer"
    int Arac = 0;
    int Kayittip = 0; // 1 new, 2 edit
    int Bulundu = 0;  // 1 read, -1 not found
};

// The record layers: clear, read by key (a missing row only sets Bulundu to -1), the current
// row of a query, write and delete. A new vehicle or movement takes the engine's key, left in
// the record; a new route the highest key + 1.
void AraclarTemizle(AracKart& Kayit);
void AraclarOku(int Sirano, ormo::db::Query& Sorgu, AracKart& Kayit);
void AraclarAlanlariOku(const ormo::db::Query& Sorgu, AracKart& Kayit);
void AraclarYaz(ormo::db::Query& Deyim, AracKart& Kayit);
void AraclarSil(int Sirano, ormo::db::Query& Sorgu);
QString AraclarEkleSql();
QString AraclarDuzeltSql();

// Today and the time now, everything else empty.
void AracharTemizle(AracHareket& Kayit);
void AracharOku(int Sirano, ormo::db::Query& Sorgu, AracHareket& Kayit);
void AracharAlanlariOku(const ormo::db::Query& Sorgu, AracHareket& Kayit);
void AracharYaz(ormo::db::Query& Deyim, AracHareket& Kayit);
void AracharSil(int Sirano, ormo::db::Query& Sorgu);
QString AracharEkleSql();
QString AracharDuzeltSql();

void GuzerbasTemizle(GuzergahKart& Kayit);
void GuzerbasOku(int Sirano, ormo::db::Query& Sorgu, GuzergahKart& Kayit);
void GuzerbasAlanlariOku(const ormo::db::Query& Sorgu, GuzergahKart& Kayit);
// Kayittip 1 numbers the route first (held by the key counter until the save ends).
void GuzerbasYaz(ormo::db::Query& Deyim, ormo::db::Query& Sorgu, GuzergahKart& Kayit);
void GuzerbasSil(int Sirano, ormo::db::Query& Sorgu);
QString GuzerbasEkleSql();
QString GuzerbasDuzeltSql();

// The vehicle area's tables: vehicles, their movements, the movement types with their rows,
// routes and the accounts of each route, with an index per order and look-up.
void AracTablolariTanimla(ormo::db::Schema& schema);

// The movement types the area seeds: the account movement, the fuel taken from stock and the
// kilometre reading. The account and stock types they post belong to the vehicle area.
constexpr int kAracCariTuru = 1;
constexpr int kAracYakitTuru = 2;
constexpr int kAracKmTuru = 3;
constexpr int kAracCariHareketTipi = 73; // Chartip: a credit of the vehicle area, no cash row
constexpr int kAracStokHareketTipi = 60; // Shartip: fuel out of stock for a vehicle
