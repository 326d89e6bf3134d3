#pragma once

#include "platform/db/ordered_parts.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>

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
    // it "ORDER BY ..." of the cards' own columns, and those columns, the card's key last.
    QString Toplam;
    // A card whose Toplam is empty may pass the conditions.
    bool BosToplamGecebilir = false;
    QString KartSirasi;
    QStringList KartTerimleri;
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
// grouped sums alone: the sums of the first cards of that order are grouped first, the window
// lists them, and every card's sums are grouped while it answers. By a sum whose empty sums
// come first, where enough of them are among the first cards by key, those cards alone are
// written first, and the whole follows while the window lists them.
class StokHareketToplamYazici {
public:
    // In the cards' own order (KartTerimleri, the key last) under the card conditions: empties
    // Sthartoprap and writes to it the first Satir cards of the order with their sums, grouped
    // from their movements alone, in the order, numbered by Satir, in one transaction. Where as
    // many passed, every card's sums are grouped next (kalanGruplar), Sthartopgrp left as it
    // is until then (emptied by yazilanlariBosalt before).
    void ilkKartlar(ormo::db::Connection& Baglanti, const StokHareketToplamSecimi& Secim,
                    int Satir);
    // Whether the cards are read from Sthartoprap, with their sums, in the order they were
    // written: by the sums, and in the cards' own order until every card's sums are grouped.
    bool kartlarYazili() const {
        return !ilkParca_ || !kalan_ || kalan_->durum != Kalan::Gruplandi;
    }
    // While every card's sums are not grouped after ilkKartlar: their grouping into the empty
    // Sthartopgrp, in one transaction over the connection given, on any thread (it holds what
    // it needs, not the writer); every sum is in once it has run. Empty otherwise, and after
    // one that failed: the first part's cards stay listed.
    std::function<void(ormo::db::Connection&)> kalanGruplar() const;
    // Empties both tables, groups the sums and writes the first Satir cards of the order (every
    // card when Satir is 0), in one transaction. By the sums, or limited by them.
    void basla(ormo::db::Connection& Baglanti, const StokHareketToplamSecimi& Secim, int Satir);
    // By a sum (Toplam) that may be empty on a card that passes (BosToplamGecebilir): the first
    // Satir cards of the order are those with the lowest keys whose sum is empty, where as many
    // are among the first cards by key. Each of those without a movement of the sum's side is
    // found over the card index of the movements, and the first Satir that pass are written
    // with their sums, grouped from their movements alone, to the emptied Sthartoprap, in one
    // transaction, numbered by Satir: no sum of the other cards is grouped. Where fewer pass
    // there: basla. After such a part every card's sums are grouped and the report written
    // again by devam, at a moment of its own, as basla writes it, replacing the part.
    void ilkToplamlar(ormo::db::Connection& Baglanti, const StokHareketToplamSecimi& Secim,
                      int Satir);
    // Whether Sthartoprap holds ilkToplamlar's part alone: a few rows, read whole, since the
    // rest writes the table again from its first row.
    bool ilkToplamlarYazili() const { return ilkToplamlar_; }
    // Once ilkToplamlar's part is read: empties Sthartoprap at once, over a connection outside
    // any transaction, so that the whole is written into an empty table: after a DELETE in its
    // transaction the server would place each of its rows in every index as it comes.
    void ilkToplamlarOkundu(ormo::db::Connection& Baglanti);
    // The next Satir cards of the order, every one left when Satir is 0. After a part that
    // failed the report stays as written, and nothing more is written. After ilkKartlar: every
    // card's sums, as kalanGruplar groups them. After ilkToplamlar: every card's sums grouped
    // and the first Satir cards of the whole written, as basla does.
    void devam(ormo::db::Connection& Baglanti, int Satir);
    bool bitti() const {
        return parcalar_.done() && !(kalan_ && kalan_->durum == Kalan::Bekliyor) && !ilkToplamlar_;
    }
    // Empties Sthartopgrp and Sthartoprap at once where they hold a row, over a connection
    // outside any transaction: before a build whose ilkKartlar or basla runs inside one, where the
    // server would delete a long result row by row before it writes the table again.
    static void yazilanlariBosalt(ormo::db::Connection& Baglanti);
    // Empties Sthartopgrp and keeps the indexes the sums of Secim are read over alone: a card's
    // by its key, and by the sum the order names, so that grouping them writes no other. Over a
    // connection outside any transaction, before the build: the server changes no index inside
    // the transaction that groups them.
    static void gruplarinDizinleri(ormo::db::Connection& Baglanti,
                                   const StokHareketToplamSecimi& Secim);
    // While parts are missing: the condition on Sthartoprap's rows that keeps those of the first
    // part, its values added to Degerler; empty once every card is written.
    QString ilkParca(QVariantMap& Degerler) const { return parcalar_.firstPart(Degerler); }

private:
    struct Kalan {
        enum Durum { Bekliyor, Gruplandi, Olmadi };
        StokHareketToplamSecimi secim;
        std::atomic<Durum> durum = Bekliyor;
    };
    ormo::db::OrderedParts parcalar_;
    // ilkKartlar's rest, where it has one.
    std::shared_ptr<Kalan> kalan_;
    bool ilkParca_ = false;
    // ilkToplamlar's part, and what the whole is written from after it.
    bool ilkToplamlar_ = false;
    StokHareketToplamSecimi toplamSecimi_;
};
