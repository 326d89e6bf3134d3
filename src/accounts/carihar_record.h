#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <array>
#include <vector>

namespace ormo::db {
class Connection;
class Query;
class Schema;
template <class R> struct Field;
struct PostedMark;
} // namespace ormo::db

// A movement's values as they are in the database: filled by every read and, before an edit
// or delete is applied, by the writer itself under the write lock.
struct CariharOkunan {
    int Crsirano = 0;
    int Islem = 0;
    double Miktar = 0;
    double Dovtutar = 0;
    int Kkbanka = 0;
    int Kasasira = 0;
    QString Acan;
    QDate Actarih;
    QString Acsaat;
    QString Degistiren;
    QDate Degtarih;
    QString Degsaat;
};

// One current-account movement (a row of Carihar). Islem 1 is a credit (alacak), 2 a debit.
struct CariHareket {
    int Cariharkod = 0;
    QString Carifisno; // 10
    int Crsirano = 0;
    QDateTime Tarih;
    QString Saat; // 5
    double Miktar = 0;
    int Islem = 0;
    int Tur = 0;      // Chartip.Carhartip
    QString Ozelkod;  // 10
    QString Aciklama; // 50
    QDateTime Valor;
    QString Karsievrak; // 10
    int Karsievrno = 0;
    QString Kasakod; // 10
    int Kasasira = 0;
    int Kasaharno = 0;  // the linked cash movement, 0 none
    QString Digerhesap; // 15
    int Dovsira = 0;
    double Dovkur = 0;
    double Dovtutar = 0;
    int Kkbanka = 0; // type 84 the company credit card, type 85 the bank
    int Karsicrhesap = 0;
    int Persirano = 0;
    int Iskodu = 0;
    QString Muhasebe; // 1: "M" when posted to the ledger
    int Khesmuhsno = 0;
    int Degis = 0;
    QString Keyvalue; // 20
    QString Ozelkod2; // 10
    QString Hartip;   // 10
    QString Fistip;   // 10
    QString Acan;     // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat; // 5

    QString Carikod; // 20, shown by the movement dialog; not stored
    // Not stored: a cash type written without its linked cash row, for a document that writes
    // its own cash movement (the representative's settlement).
    bool KasaSatirsiz = false;
    CariharOkunan Okunan;
    int Bulundu = 0; // 1 read, -1 key not found, 0 cleared
};

// The movement list filter; a type whose flag is 0 is left out.
struct CariharFiltre {
    QString Carikod1, Carikod2; // 20
    QString Fisno1, Fisno2;     // 10
    int Kasasira = 0;
    QDate Tarih1, Tarih2;
    int Songun = 0; // the last days to show
    std::array<int, 100> Tipler{};
    std::array<int, 100> Secili{};
};

// Every column of Carihar with the width the record carries.
const std::vector<ormo::db::Field<CariHareket>>& CariHareketAlanlari();

void CariharTemizle(CariHareket& Kayit);
void CariharOku(int Cariharkod, ormo::db::Query& Sorgu, CariHareket& Kayit);
void CariharAlanlariOku(const ormo::db::Query& Sorgu, CariHareket& Kayit);

// Writes the movement and keeps the card totals, all in one transaction (joining the caller's).
// Mod 1 inserts through CariharEkleSql() with the next key, left in Kayit.Cariharkod. Other
// modes update through CariharDuzeltSql(): the stored row is read first under the write lock
// into Kayit.Okunan, its amount comes off its own account on its own side (Islem), the new
// amount goes on; types up to 10 leave a change-log row. A missing row is an error.
// AnahtarAlindi: a new movement whose key the caller took already by CariharYeniSiraNo.
void CariharYaz(ormo::db::Query& Deyim, ormo::db::Query& Sorgu, CariHareket& Kayit, int Mod,
                bool AnahtarAlindi = false);
// The next key of a new movement, for a writer that names it before the insert (the movement's
// cash row points at it).
int CariharYeniSiraNo(ormo::db::Query& Sorgu);
// Deletes the movement, takes its stored amounts off its card and leaves a change-log row,
// in one transaction. False (nothing changed) when the row is already gone.
bool CariharSil(int Cariharkod, ormo::db::Query& Sorgu, CariHareket& Kayit);
// Marks the movement posted to the ledger by voucher Muhfisno (Muhasebe "M") unless it is posted
// already; false when it was (another user posted it first) or is gone.
bool CariharMuhasebeIsaretle(ormo::db::Connection& Baglanti, int Cariharkod, int Muhfisno);
// The same for the movements whose keys the statement Kodlar selects (its parameters in p); how
// many it marked.
int CariharlarMuhasebeIsaretle(ormo::db::Connection& Baglanti, const QString& Kodlar,
                               const QVariantMap& p, int Muhfisno);
// Where a movement keeps that mark.
const ormo::db::PostedMark& CariharMuhasebeIsareti();

// Adds to one card's running totals: Islem 2 to Borc (currency amount off Dovbakiye), any other
// to Alacak (currency amount onto Dovbakiye). Negative amounts subtract.
void CariBakiyeGuncelle(ormo::db::Query& Sorgu, int Crsirano, int Islem, double Miktar,
                        double Dovbak);
void CariharDuzharYaz(ormo::db::Query& Duzhekle, const CariHareket& Kayit, int Islem);
void CariharFiltreTemizle(CariharFiltre& Filtre);

// The data module's QK_Carihekle (Durum 1) and QK_Carihduzelt (Durum 2, by Cariharkod).
QString CariharEkleSql();
QString CariharDuzeltSql();

void CariharTablosuTanimla(ormo::db::Schema& schema);
