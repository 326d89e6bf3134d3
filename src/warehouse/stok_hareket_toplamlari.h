#pragma once

#include "platform/db/ordered_parts.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

// A side's sums of the stock movement totals (Islem 1 in, 2 out) under their names, with the
// SQL over Stokhar each sums.
struct StokHareketToplami {
    const char* ad;
    const char* ifade;
};
inline constexpr StokHareketToplami kGirisToplamlari[] = {
    {"Girenmiktar", "Stokhar.Stasilmik"},
    {"GirenTutar", "Stokhar.Stasilmik * Stokhar.Stfiyat"},
    {"Girmik2", "Stokhar.Stadet2"}};
inline constexpr StokHareketToplami kCikisToplamlari[] = {
    {"Cikanmiktar", "Stokhar.Stasilmik"},
    {"CikanTutar", "Stokhar.Stasilmik * Stokhar.Stfiyat"},
    {"Cikmik2", "Stokhar.Stadet2"}};

// What the rows of the stock movement totals are written from.
struct StokHareketToplamSecimi {
    // "FROM Stokhar ... WHERE ..." of the movements of both sides that are summed, and its
    // values.
    QString Hareketler;
    QVariantMap HareketDegerleri;
    // The conditions on the cards, on Stokkart and on their sums (Stokhareket.<name>), and
    // their values.
    QStringList KartKosullari;
    QVariantMap KartDegerleri;
    // Only a card with a sum of either side passes them (a sum not 0): the cards are read from
    // the grouped sums alone.
    bool SadeceToplamlilar = false;
    // The order: by the sum named Toplam (an empty sum first, ties by the card's key); without
    // it "ORDER BY ..." of the cards' own columns.
    QString Toplam;
    QString KartSirasi;
};

// Each card's sums grouped in one pass over the movements into the work table Sthartopgrp, each
// sum over its side's rows alone (a card without movements of a side has none, NULL, as it has
// without any movement); then the cards that pass written with them to Sthartoprap in the
// order, numbered by Satir as written, a part at a time, so that the window lists its first
// page from the first part and answers while the rest is written, a part a turn. By a sum, the
// cards without one come first by their key, read in the key's order, then the others read over
// the index of the grouped sums by that sum and the key: no part sorts. In the cards' own order
// they are written whole by the first part. A window that lists every card in an order of the
// cards' own reads them over their index and meets each card's sums by its key: it asks for the
// grouped sums alone.
class StokHareketToplamYazici {
public:
    // Empties Sthartopgrp and groups the sums into it, in one transaction; Sthartoprap is left
    // as it is and nothing more is written.
    void grupla(ormo::db::Connection& Baglanti, const StokHareketToplamSecimi& Secim);
    // Empties both tables, groups the sums and writes the first Satir cards of the order (every
    // card when Satir is 0), in one transaction.
    void basla(ormo::db::Connection& Baglanti, const StokHareketToplamSecimi& Secim, int Satir);
    // The next Satir cards of the order, every one left when Satir is 0. After a part that
    // failed the report stays as written, and nothing more is written.
    void devam(ormo::db::Connection& Baglanti, int Satir);
    bool bitti() const { return parcalar_.done(); }
    // Empties Sthartopgrp and Sthartoprap at once where they hold a row, over a connection
    // outside any transaction: before a build whose grupla or basla runs inside one, where the
    // server would delete a long result row by row before it writes the table again.
    static void yazilanlariBosalt(ormo::db::Connection& Baglanti);
    // While parts are missing: the condition on Sthartoprap's rows that keeps those of the first
    // part, its values added to Degerler; empty once every card is written.
    QString ilkParca(QVariantMap& Degerler) const { return parcalar_.firstPart(Degerler); }

private:
    ormo::db::OrderedParts parcalar_;
};
