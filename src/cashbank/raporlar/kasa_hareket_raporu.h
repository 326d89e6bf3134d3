#pragma once

#include "platform/db/ordered_parts.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The rows of the cash movement report in the work table Kasaharrap: a carry-over row with the
// balance before the range (only for one box, when asked), then the movements that pass the
// filter, in groups (Siralama) by movement type. A movement's row holds its key and what the
// orders, the lists of money in and out and the running balance read (document, date, time,
// amounts, group); the lists read the rest from the movement, its box, its type and its
// counterparty as they stand then (KasaharRaporOkuma). A box with a balance before the range
// gets its carry-over row, which holds every value itself, with the code and name of its card,
// also when it has no movement inside the range. Without the Musteri table the contract
// payments and instalments carry no counterparty.
struct KasaharRaporFiltresi {
    int Kasa = 0;       // the box's key; 0 every box
    QDate Bastar;       // invalid: no first limit
    QDate Bittar;       // invalid: no last limit
    bool Devir = false; // "Göster"
    bool Dovizli = false;
};

// "Order By" of the four orders: 0 "Tarih", 1 "Giriş Numarası", 2 "Belge No", 3 "Fiş Tipine
// Göre"; the work table's columns named by Tablo where given (as KasaharRaporOkuma names it).
QString KasaharRaporSiralama(int Secim, const QString& Tablo = {});

// The report's rows as its lists, print and export show them: the work table, named R, each
// movement's row joined with its movement and that movement's box, type and counterparty. The
// columns: Sirano, Kisaadi, Belgeno, Tarih, Saat, Aciklama, Giren, Cikan, Ozelkod, Kod, Hesapadi,
// the currency's Dovmik and Dovkur where Dovizli, Kasakod, Kasaadi. A movement deleted since the
// report was written is left out (kosul); one changed keeps what its row holds (its document,
// date and time, which place it in the order, and its amounts, which put it in a list and in the
// running balance) and shows the rest as it is now.
struct KasaharRaporSatirlari {
    QString select; // "SELECT ..."
    QString from;   // "FROM ..."
    QString kosul;  // every row of the report
    // The FROM of the same rows without the named rows, each found by its key, which leave no
    // row out and take none in: what the rows are counted over.
    QString sayilan;
};
KasaharRaporSatirlari KasaharRaporOkuma(ormo::db::Connection& Baglanti, bool Dovizli);

// The movements of a report read straight from the company as it stands, no work table between:
// the columns of KasaharRaporOkuma, each the movement's own, under the filter's conditions
// (values in degerler), in the order named on Kasahar (the key closes it). The carry-over row
// is not among them.
struct KasaharRaporDogrudan {
    QString select;
    QString from;
    QStringList kosullar;
    QVariantMap degerler;
    QString siralama;
};

// A long report written in parts, in the order it is listed in, so that its window shows the
// first page from the first part and answers while the rest is written, a part a turn; once
// every part is in, the work table holds the whole report. The type order of one box is read a
// type at a time over the index of box, type and key; of every box, which no index serves, it
// is written whole by the first part.
class KasaharRaporYazici {
public:
    // Empties the work table and writes the carry-over row and the first Satir movements of
    // the order Secim (KasaharRaporSiralama's; every movement when Satir is 0), in one
    // transaction.
    void basla(ormo::db::Connection& Baglanti, const KasaharRaporFiltresi& Filtre, int Secim,
               int Satir);
    // Empties the work table and keeps of its indexes that of the order Secim alone
    // (ormo::db::keepIndexes): before the build's transaction, where a server's index change
    // would end it; basla does it again (inside a transaction only on SQLite).
    static void tabloyuHazirla(ormo::db::Connection& Baglanti, int Secim);
    // The next Satir movements of the order, every one left when Satir is 0. After a part
    // that failed the report stays as written, and nothing more is written.
    void devam(ormo::db::Connection& Baglanti, int Satir);
    bool bitti() const { return parcalar_.done(); }
    // While parts are missing: the condition on the work table's rows that keeps those of the
    // first part and any ordered before them (the carry-over), with its values added to
    // Degerler, the table named Tablo where given; empty once every row is written.
    QString ilkParca(QVariantMap& Degerler, const QString& Tablo = {}) const;
    // The movements of the last build read straight (KasaharRaporDogrudan), where its order
    // puts the carry-over row, if there is one, before every movement: none in the type order,
    // whose groups are no column of the rows, nor in the document order of one box's report
    // with a carry-over.
    std::optional<KasaharRaporDogrudan> dogrudan(ormo::db::Connection& Baglanti,
                                                 bool Dovizli) const;

private:
    ormo::db::OrderedParts parcalar_;
    KasaharRaporFiltresi filtre_;
    int secim_ = 0;
};
