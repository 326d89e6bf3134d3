#include "warehouse/envanter.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/key_ranges.h"
#include "platform/db/one_moment.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/transaction.h"
#include "workdb/work_tables.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

QString tablo(ormo::db::Connection& c, const char* ad) {
    return c.work(QLatin1String(ad));
}

// The cards a run values: every card, or (parcalar) the cards of a part of a report's order,
// whose rows go after those the tables hold.
struct Kartlar {
    const KartParcalari* parcalar = nullptr;
    // The indexes of Envstoks a whole run writes after its rows, every one where none is named.
    QStringList dizinler;
    // Or the cards of a range of keys, after :RangeFrom up to :RangeTo (a read in key ranges).
    bool aralikli = false;
    // " <and> a column holding a card's key within the cards", its values into d; empty for
    // every card.
    QString kosul(const QString& sutun, QVariantMap& d, const char* ve = " AND ") const {
        if (aralikli)
            return QLatin1String(ve) + sutun + QStringLiteral(" > :RangeFrom AND ") + sutun +
                   QStringLiteral(" <= :RangeTo");
        return parcalar ? QLatin1String(ve) + parcalar->sonraki(sutun, d) : QString();
    }
    // The statement that fills a table: a whole run fills it emptied (roomToSort as the
    // dialect's), a part after its rows.
    QString doldurma(ormo::db::Connection& c, const QString& sql, bool roomToSort = true) const {
        return parcalar ? sql : c.dialect().fillingEmptyTable(sql, roomToSort);
    }
    // The settings of a statement that reads every card's movements (a walk of an index in its
    // order) hold for a whole run alone: a part's cards are looked up by their keys.
    QString dizinSirasinda(ormo::db::Connection& c, const QString& sql) const {
        return parcalar ? sql : c.dialect().groupingInIndexOrder(sql);
    }
    // A whole run writes Envstoks' rows in the cards' order: its index by card stays through the
    // fill, each row at its end, and the others are written after the rows.
    void doldur(ormo::db::Connection& c, const std::function<void()>& yaz) const {
        if (parcalar) {
            yaz();
            return;
        }
        const ormo::db::TableDef& t = GeciciTablo(QStringLiteral("Envstoks"));
        QStringList kalan = dizinler;
        if (kalan.isEmpty())
            for (const ormo::db::IndexDef& i : t.indexes)
                kalan << i.name;
        ormo::db::fillWithIndexesAfter(c, t, kalan, yaz, {QStringLiteral("StsiranoSira")});
    }
};

// The movements of the cards up to the date, as a condition after "WHERE ..." of Stokhar h.
QString tarihKosulu(const QDate& Tarih, QVariantMap& d) {
    if (!Tarih.isValid())
        return {};
    d.insert(QStringLiteral("Tarih"), Tarih);
    return QStringLiteral(" AND h.Sttarih <= :Tarih");
}

// The movements of each card with movements up to the date, grouped, as a select of Stsirano and
// Mevcut, its quantity on hand; Son, when given, an aggregate of them it gives as Son as well.
QString hareketToplamlari(const QDate& Tarih, QVariantMap& d, const QString& Son,
                          const Kartlar& k) {
    QString sql = QStringLiteral("SELECT h.Stsirano, SUM(CASE WHEN h.Stislem = 1 THEN "
                                 "h.Stasilmik ELSE 0 - h.Stasilmik END) AS Mevcut");
    if (!Son.isEmpty())
        sql += QStringLiteral(", ") + Son + QStringLiteral(" AS Son");
    return sql + QStringLiteral(" FROM Stokhar h WHERE h.Stislem IN (1, 2)") +
           tarihKosulu(Tarih, d) + k.kosul(QStringLiteral("h.Stsirano"), d) +
           QStringLiteral(" GROUP BY h.Stsirano");
}

// Each card with movements (of group StokGrubu when above 0) with its quantity on hand up to the
// date, as a select of Stsirano, Stokkod, Stokadi, Barkod and Mevcut (and Son, as
// hareketToplamlari gives it): every caller keeps only the cards with stock, so a card without
// movements is never met. One grouped pass over what the movements' quantity index holds, in the
// cards' order, each group meeting its card by key: a sum per card asked of every card of the
// company read the index once for each card and each reading of the sum, and the cards whole.
// The statement that holds the select is run as the dialect's groupingInIndexOrder.
QString mevcutSecimi(int StokGrubu, const QDate& Tarih, QVariantMap& d, const QString& Son = {},
                     const Kartlar& k = {}) {
    QString sql = QStringLiteral(
        "SELECT k.Stsirano, k.Stokkod, SUBSTR(k.Stokadi, 1, 40) AS Stokadi, SUBSTR(k.Barkod, 1, "
        "20) AS Barkod, g.Mevcut");
    if (!Son.isEmpty())
        sql += QStringLiteral(", g.Son");
    sql += QStringLiteral(" FROM (") + hareketToplamlari(Tarih, d, Son, k) +
           QStringLiteral(") g INNER JOIN Stokkart k ON k.Stsirano = g.Stsirano");
    if (StokGrubu > 0) {
        sql += QStringLiteral(" WHERE k.Stokgrup = :Grup");
        d.insert(QStringLiteral("Grup"), StokGrubu);
    }
    return sql;
}

// The entries a run takes its layers from, as a condition on Stokhar h: what came in up to the
// date, the count movements (types 17 and 18) only when SayimDahil.
QString girisKosulu(const QDate& Tarih, int SayimDahil, QVariantMap& d) {
    QString kosul = QStringLiteral("h.Stislem = 1 AND h.Stasilmik > 0") + tarihKosulu(Tarih, d);
    if (SayimDahil == 0)
        kosul += QStringLiteral(" AND h.Sttur <> 17 AND h.Sttur <> 18");
    return kosul;
}

// A layer's unit price from the entry `t` (an alias of Stokhar's columns): its price, net of
// VAT when KdvDurumu is 1 (118 at 18 % is 100).
QString katmanFiyati(int KdvDurumu, const QString& t) {
    if (KdvDurumu != 1)
        return t + QStringLiteral(".Stfiyat");
    return QStringLiteral("CASE WHEN COALESCE(%1.StKdvor, 0) <> 0 THEN %1.Stfiyat * 100.0 / "
                          "(100.0 + %1.StKdvor) ELSE %1.Stfiyat END")
        .arg(t);
}

// What at least one of the movements of Stokhar h of every card a run may value or count short
// holds: a movement up to the date (its stock on hand is its sum).
QString hareketiVar(const QDate& Tarih, QVariantMap& d) {
    return QStringLiteral("h.Stislem IN (1, 2)") + tarihKosulu(Tarih, d);
}

const QString kEnvstoksSutunlari =
    QStringLiteral(" (Stsirano, Stokkod, Stokadi, Barkod, Mevcut, Bulunan, Fiyat, Deger) ");

// Each card of Envsthar that took layers written into Envstoks once, with its values: the
// quantity of the layers taken, their average price as the unit value, and its stock at that
// price. A card without layers is left out. Its grouping of every layer sorts its groups on
// MariaDB, and takes the room to sort them at once. The card's code, name and barcode come with
// its stock from Envsthar, which the stock's pass read as it met each card by its key: meeting
// every card with stock again here, for its row alone, took a second look-up of each (over
// 450,000 cards with stock, 7.6-8.5 s of this statement on a server whose buffer holds a part of
// the company, 4.6-5.5 s without; the stock's pass gained 1.7 s).
qint64 envanterSonuclariniYaz(ormo::db::Connection& c, const Kartlar& k = {}) {
    const QString grup = c.dialect().onePassGroupKey(QStringLiteral("Stsirano"));
    const QString fiyat =
        QStringLiteral("CASE WHEN s.Miktar <> 0 THEN s.Tutar / s.Miktar ELSE 0 END");
    QVariantMap d;
    qint64 satir = 0;
    k.doldur(c, [&] {
        satir = c.exec(
            k.doldurma(
                c, QStringLiteral("INSERT INTO ") + tablo(c, "Envstoks") + kEnvstoksSutunlari +
                       QStringLiteral("SELECT q.Stsirano, q.Stokkod, q.Stokadi, "
                                      "q.Barkod, q.Miktar, s.Miktar, ") +
                       fiyat + QStringLiteral(", q.Miktar * ") + fiyat + QStringLiteral(" FROM ") +
                       tablo(c, "Envsthar") + QStringLiteral(" q INNER JOIN (SELECT ") + grup +
                       QStringLiteral(" AS Stsirano, SUM(Miktar) AS Miktar, SUM(Miktar "
                                      "* Fiyat) AS Tutar FROM ") +
                       tablo(c, "Envfiyats") + k.kosul(QStringLiteral("Stsirano"), d, " WHERE ") +
                       QStringLiteral(" GROUP BY ") + grup +
                       QStringLiteral(") s ON s.Stsirano = q.Stsirano WHERE s.Miktar > 0") +
                       k.kosul(QStringLiteral("q.Stsirano"), d)),
            d);
    });
    return satir;
}

// The cards written into Envsthar: how many.
qint64 mevcutYaz(ormo::db::Connection& c, int StokGrubu, const QDate& Tarih, const Kartlar& k) {
    const QString q = tablo(c, "Envsthar");
    if (!k.parcalar)
        ormo::db::emptyForFill(c, q);
    QVariantMap d;
    const QString m = mevcutSecimi(StokGrubu, Tarih, d, {}, k);
    return c.exec(
        k.dizinSirasinda(
            c, k.doldurma(c,
                          QStringLiteral("INSERT INTO ") + q +
                              QStringLiteral(" (Stsirano, Stokkod, Stokadi, Barkod, Miktar) SELECT "
                                             "Stsirano, Stokkod, Stokadi, Barkod, Mevcut FROM (") +
                              m + QStringLiteral(") m WHERE m.Mevcut > 0"),
                          false)),
        d);
}

void katmanYaz(ormo::db::Connection& c, int Yontem, int KdvDurumu, const QDate& Tarih,
               int SayimDahil, const Kartlar& k) {
    // Every card at once: its layers from the latest (FIFO, the stock on hand is what came last)
    // or the earliest (LIFO), each taken while the layers before it do not cover the stock, the
    // last for what is still needed. The entries are read once, in each card's (date, key) order,
    // straight from the movements: no copy of them is written first. The running sum and the
    // price with its VAT rate need only what the movements' quantity index holds, so no movement
    // is read again for a layer taken.
    const QString s = tablo(c, "Envsthar");
    const QString f = tablo(c, "Envfiyats");
    const QString yon = Yontem == 0 ? QStringLiteral(" DESC") : QString();
    QVariantMap d;
    const QString girisler = QStringLiteral(" WHERE ") + girisKosulu(Tarih, SayimDahil, d) +
                             k.kosul(QStringLiteral("h.Stsirano"), d);
    c.exec(
        k.doldurma(
            c,
            QStringLiteral("INSERT INTO ") + f +
                QStringLiteral(" (Stharkod, Stsirano, Tarih, Miktar, Fiyat) SELECT k.Stharkod, "
                               "k.Stsirano, k.Tarih, CASE WHEN k.Oncesi + k.Miktar > k.Mevcut "
                               "THEN k.Mevcut - k.Oncesi ELSE k.Miktar END, ") +
                katmanFiyati(KdvDurumu, QStringLiteral("k")) +
                QStringLiteral(" FROM (SELECT h.Stharkod, h.Stsirano, h.Sttarih AS Tarih, "
                               "h.Stasilmik AS Miktar, h.Stfiyat, h.StKdvor, s.Miktar AS Mevcut, "
                               "COALESCE(SUM(h.Stasilmik) OVER (PARTITION BY h.Stsirano ORDER BY "
                               "h.Sttarih") +
                yon + QStringLiteral(", h.Stharkod") + yon +
                QStringLiteral(" ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS Oncesi "
                               "FROM Stokhar h INNER JOIN ") +
                s + QStringLiteral(" s ON s.Stsirano = h.Stsirano") + girisler +
                QStringLiteral(") k WHERE k.Oncesi < k.Mevcut")),
        d);
}

EnvanterSonucu hesapla(ormo::db::Connection& c, int KdvDurumu, int Yontem, int StokGrubu,
                       const QDate& Tarih, int SayimDahil, const Kartlar& k) {
    const QString s = tablo(c, "Envstoks");
    if (!k.parcalar)
        for (const char* t : {"Envstoks", "Envfiyats", "Envtemp"})
            ormo::db::emptyForFill(c, tablo(c, t));
    const qint64 stoklu = mevcutYaz(c, StokGrubu, Tarih, k);
    katmanYaz(c, Yontem, KdvDurumu, Tarih, SayimDahil, k);
    const qint64 katmanli = envanterSonuclariniYaz(c, k);
    // Short of data: a card with stock that took no layer (the two statements wrote rows for
    // different numbers of cards), or whose layers did not cover it. Counting both tables again
    // read every row of each (0.5-0.9 s of a whole run on the server).
    EnvanterSonucu r;
    QVariantMap d;
    r.EksikVeri =
        stoklu != katmanli ||
        !c.scalar(QStringLiteral("SELECT 1 FROM ") + s + QStringLiteral(" WHERE Bulunan < Mevcut") +
                      k.kosul(QStringLiteral("Stsirano"), d) + QStringLiteral(" LIMIT 1"),
                  d)
             .isNull();
    return r;
}

void sonFiyatYaz(ormo::db::Connection& c, const EnvanterSuzgeci& Suzgec, const Kartlar& k) {
    const QString s = tablo(c, "Envstoks");
    if (!k.parcalar)
        for (const char* t : {"Envstoks", "Envsthar", "Envfiyats"})
            ormo::db::emptyForFill(c, tablo(c, t));
    const bool alis = Suzgec.Maliyet == 2;
    QVariantMap d{{QStringLiteral("Islem"), alis ? 1 : 2}};
    QString kosul = QStringLiteral("h.Stislem = :Islem");
    if (Suzgec.SayimDahil == 0)
        kosul += alis ? QStringLiteral(" AND h.Sttur <> 15 AND h.Sttur <> 18")
                      : QStringLiteral(" AND h.Sttur <> 16 AND h.Sttur <> 17");
    // Each card with stock written once with its value: the price of the movement entered
    // last (the highest key) up to the date, 0 without one; its key found in the pass that
    // sums the quantity.
    const QString fiyat =
        QStringLiteral("COALESCE(l.") +
        (Suzgec.KdvDurumu == 1 ? QStringLiteral("Stnetfiy") : QStringLiteral("Stfiyat")) +
        QStringLiteral(", 0)");
    const QString m = mevcutSecimi(
        Suzgec.StokGrubu, Suzgec.Tarih, d,
        QStringLiteral("MAX(CASE WHEN ") + kosul + QStringLiteral(" THEN h.Stharkod END)"), k);
    k.doldur(c, [&] {
        c.exec(
            k.dizinSirasinda(
                c, k.doldurma(
                       c, QStringLiteral("INSERT INTO ") + s + kEnvstoksSutunlari +
                              QStringLiteral("SELECT m.Stsirano, m.Stokkod, m.Stokadi, m.Barkod, "
                                             "m.Mevcut, m.Mevcut, ") +
                              fiyat + QStringLiteral(", m.Mevcut * ") + fiyat +
                              QStringLiteral(" FROM (") + m +
                              QStringLiteral(") m LEFT JOIN Stokhar l ON l.Stharkod = m.Son WHERE "
                                             "m.Mevcut > 0"))),
            d);
    });
}

// How far a bound of a card's value is raised: the run sums the card's stock in an order of its
// own, so that its value from the same rows may pass the bound by a rounding.
constexpr double kSinirPayi = 1e-6;

// The bounds are read in ranges of the cards' keys, a few at once on connections of their own,
// each taking the next range as it is free (the first card holds a tenth of the movements).
constexpr int kSinirAraligi = 16;
constexpr int kSinirBaglantisi = 4;

struct SinirliKart {
    double sinir;
    qint64 kart;
};

// The order of the cards by their bounds: the highest first, those of no bound (NaN) last, ties by
// the key.
bool oncekiSinir(const SinirliKart& a, const SinirliKart& b) {
    if (std::isnan(a.sinir) || std::isnan(b.sinir))
        return std::isnan(a.sinir) == std::isnan(b.sinir) ? a.kart < b.kart : std::isnan(b.sinir);
    return a.sinir != b.sinir ? a.sinir > b.sinir : a.kart < b.kart;
}

// A row of the bound pass (key, stock on hand, highest unit price) as its card and bound.
SinirliKart sinirli(const ormo::db::Query& q) {
    double sinir = std::numeric_limits<double>::quiet_NaN();
    if (const QVariant fiyat = q.value(2); !fiyat.isNull()) {
        sinir = q.value(1).toDouble() * std::max(fiyat.toDouble(), 0.0);
        sinir += sinir * kSinirPayi;
    }
    return {sinir, q.value(0).toLongLong()};
}

// The bound pass `sql` (its cards kept to a range of keys) read range by range side by side, the
// ranges and `c`'s open transaction as of one moment: the ends of the movements' card keys, read
// over `c` in the moment, are its first read, so that on SQLite the cards the run values on `c`
// are of the moment their bounds are (on the server each statement of a build reads as committed
// by then, as a bound pass over `c` did). Each range is put in oncekiSinir's order on its own
// thread, and `kartlar` is every range's cards merged in it. False, nothing read, where the
// moment cannot be had.
bool sinirlarAralikli(ormo::db::Connection& c, const QStringList& tablolar, const QString& sql,
                      const QVariantMap& d, std::vector<SinirliKart>& kartlar) {
    qint64 ilk = 0, son = 0;
    std::vector<std::vector<SinirliKart>> araliklar(kSinirAraligi);
    std::vector<ormo::db::MomentWork> isler;
    for (int r = 0; r < kSinirAraligi; ++r)
        isler.push_back([&, r](ormo::db::Connection& on) {
            ormo::db::Query q(on, sql);
            ormo::db::openKeyRange(q, d, ilk, son, kSinirAraligi, r);
            std::vector<SinirliKart>& a = araliklar[static_cast<size_t>(r)];
            for (; !q.eof(); q.next())
                a.push_back(sinirli(q));
            std::sort(a.begin(), a.end(), oncekiSinir);
        });
    const bool okundu = ormo::db::eachInOneMoment(c, tablolar, kSinirBaglantisi, isler, [&] {
        // Each end alone over the index (together, the engine walks every movement for them).
        ormo::db::Query u(c, QStringLiteral("SELECT (SELECT MIN(Stsirano) FROM Stokhar), (SELECT "
                                            "MAX(Stsirano) FROM Stokhar)"));
        u.open();
        ilk = u.value(0).toLongLong();
        son = u.value(1).toLongLong();
    });
    if (!okundu)
        return false;
    std::vector<size_t> sonlar{0}; // where each run of kartlar ends
    for (const std::vector<SinirliKart>& a : araliklar) {
        kartlar.insert(kartlar.end(), a.begin(), a.end());
        sonlar.push_back(kartlar.size());
    }
    // The runs merged two by two.
    const auto yer = [&](size_t i) {
        return kartlar.begin() +
               static_cast<std::ptrdiff_t>(sonlar[std::min(i, sonlar.size() - 1)]);
    };
    for (size_t adim = 1; adim + 1 < sonlar.size(); adim *= 2)
        for (size_t i = 0; i + adim + 1 < sonlar.size(); i += 2 * adim)
            std::inplace_merge(yer(i), yer(i + adim), yer(i + 2 * adim), oncekiSinir);
    return true;
}

// The cards a FIFO or LIFO run values (stock on hand above 0 up to the date, of the group where
// one is chosen) by the highest value first: each card's key, in the order of a bound its value
// never passes, its stock on hand times the highest unit price of the entries its layers are
// taken from (0 where that is below 0: the layers' average price is never above it), the bound
// beside it. A card none of whose entries carries a price is valued at nothing (NULL, after every
// value), if at all: its bound is NaN, and it goes last. Ties by the key. A grouped pass over
// the movements' quantity index, as the run's stock, the cards met only for a group (the key of a
// movement without its card names no row), read in ranges of cards side by side where it can be
// (sinirlarAralikli: then the first read of `c`'s transaction), else over `c`; about 16 bytes a
// card held.
void degerSirasi(ormo::db::Connection& c, const EnvanterSuzgeci& s, QList<qint64>& kartlar,
                 std::vector<double>& sinirlar) {
    QVariantMap d;
    const auto secim = [&](const Kartlar& k) {
        const QString enYuksek = QStringLiteral("MAX(CASE WHEN ") +
                                 girisKosulu(s.Tarih, s.SayimDahil, d) + QStringLiteral(" THEN ") +
                                 katmanFiyati(s.KdvDurumu, QStringLiteral("h")) +
                                 QStringLiteral(" END)");
        const QString toplamlar = s.StokGrubu > 0
                                      ? mevcutSecimi(s.StokGrubu, s.Tarih, d, enYuksek, k)
                                      : hareketToplamlari(s.Tarih, d, enYuksek, k);
        return c.dialect().groupingInIndexOrder(
            QStringLiteral("SELECT m.Stsirano, m.Mevcut, m.Son FROM (") + toplamlar +
            QStringLiteral(") m WHERE m.Mevcut > 0"));
    };
    QStringList tablolar{QStringLiteral("Stokhar")};
    if (s.StokGrubu > 0)
        tablolar << QStringLiteral("Stokkart");
    std::vector<SinirliKart> k;
    if (!sinirlarAralikli(c, tablolar, secim(Kartlar{.dizinler = {}, .aralikli = true}), d, k)) {
        ormo::db::Query q(c, secim({}));
        for (auto i = d.cbegin(); i != d.cend(); ++i)
            q.bind(i.key(), i.value());
        q.setReadStraightThrough(true);
        for (q.open(); !q.eof(); q.next())
            k.push_back(sinirli(q));
        std::sort(k.begin(), k.end(), oncekiSinir);
    }
    kartlar.clear();
    sinirlar.clear();
    kartlar.reserve(static_cast<qsizetype>(k.size()));
    sinirlar.reserve(k.size());
    for (const SinirliKart& x : k) {
        kartlar << x.kart;
        sinirlar.push_back(x.sinir);
    }
}

// The cards to be valued, of bounds in degerSirasi's order, before a listing of `Satir` rows
// above the bound of every card still to come can be: every card whose bound is not below that
// of the Satir-th (those of no value up to the first, where that one has none).
qsizetype enAzKart(const std::vector<double>& sinirlar, int Satir) {
    if (Satir <= 0 || sinirlar.size() <= static_cast<size_t>(Satir))
        return static_cast<qsizetype>(sinirlar.size());
    const double son = sinirlar[static_cast<size_t>(Satir) - 1];
    const auto yok =
        std::find_if(sinirlar.begin(), sinirlar.end(), [](double s) { return std::isnan(s); });
    if (std::isnan(son))
        return yok - sinirlar.begin();
    return std::upper_bound(sinirlar.begin(), yok, son, std::greater<>()) - sinirlar.begin();
}

// The indexes of Envstoks a run listed in the order reads: the order's, and the one by card that
// the layer page and the parts' checks meet the rows over.
QStringList siraDizinleri(EnvanterSirasi Sira) {
    static const char* const siralar[] = {"Stokkod", "StokadiSira", "BarkodSira", nullptr,
                                          "DegerSira"};
    QStringList d{QStringLiteral("StsiranoSira")};
    if (const char* s = siralar[static_cast<int>(Sira)])
        d << QLatin1String(s);
    return d;
}

// The window's run as EnvanterHazirla writes it, Envstoks with the indexes of `k` alone.
EnvanterSonucu hazirla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec,
                       const Kartlar& k) {
    // The seat's work tables emptied at once before the company is read (inside the read a
    // table is emptied row by row, and only when it holds rows).
    EnvanterTablolariniBosalt(Baglanti);
    return ormo::db::inSave(Baglanti, [&] {
        EnvanterSonucu r;
        if (Suzgec.Maliyet <= 1)
            r = hesapla(Baglanti, Suzgec.KdvDurumu, Suzgec.Maliyet, Suzgec.StokGrubu, Suzgec.Tarih,
                        Suzgec.SayimDahil, k);
        else
            sonFiyatYaz(Baglanti, Suzgec, k);
        const QString s = tablo(Baglanti, "Envstoks");
        if (!Suzgec.Kodbas.isEmpty())
            Baglanti.exec(QStringLiteral("DELETE FROM ") + s +
                              QStringLiteral(" WHERE Stokkod < :Kod"),
                          {{QStringLiteral("Kod"), Suzgec.Kodbas}});
        if (!Suzgec.Kodbit.isEmpty())
            Baglanti.exec(QStringLiteral("DELETE FROM ") + s +
                              QStringLiteral(" WHERE Stokkod > :Kod"),
                          {{QStringLiteral("Kod"), Suzgec.Kodbit}});
        return r;
    });
}

} // namespace

QString EnvanterEksikVeriMesaji() {
    return QStringLiteral("Envanter Hesabı İçin Bazı Stoklarda Maliyete Ait Yeterli Veri Yok !..");
}

void EnvanterMevcutHesapla(ormo::db::Connection& Baglanti, int StokGrubu, const QDate& Tarih) {
    mevcutYaz(Baglanti, StokGrubu, Tarih, {});
}

void EnvanterKatmanAl(ormo::db::Connection& Baglanti, int Yontem, int KdvDurumu, const QDate& Tarih,
                      int SayimDahil) {
    katmanYaz(Baglanti, Yontem, KdvDurumu, Tarih, SayimDahil, {});
}

EnvanterSonucu EnvanterHesapla(ormo::db::Connection& Baglanti, int KdvDurumu, int Yontem,
                               int StokGrubu, const QDate& Tarih, int SayimDahil) {
    return hesapla(Baglanti, KdvDurumu, Yontem, StokGrubu, Tarih, SayimDahil, {});
}

void EnvanterSonFiyatHesapla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec) {
    sonFiyatYaz(Baglanti, Suzgec, {});
}

void EnvanterTablolariniBosalt(ormo::db::Connection& Baglanti) {
    for (const char* t : {"Envstoks", "Envsthar", "Envfiyats", "Envtemp"})
        ormo::db::emptyForFill(Baglanti, tablo(Baglanti, t));
}

void EnvanterTablolariniHazirla(ormo::db::Connection& Baglanti, EnvanterSirasi Sira) {
    EnvanterTablolariniBosalt(Baglanti);
    // The server would end an open transaction at an index's change, so a run's own keeps
    // Envstoks' indexes as they are: they are set here, before it. The general status lists the
    // values by code over the table as a run leaves it, with indexes it cannot change either.
    if (Baglanti.dialect().tableCreationIsTransactional() || Baglanti.transactionDepth() > 0)
        return;
    QStringList dizinler = siraDizinleri(Sira);
    if (!dizinler.contains(QStringLiteral("Stokkod")))
        dizinler << QStringLiteral("Stokkod");
    ormo::db::keepIndexes(Baglanti, GeciciTablo(QStringLiteral("Envstoks")), dizinler);
}

EnvanterSonucu EnvanterHazirla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec) {
    return hazirla(Baglanti, Suzgec, {});
}

void EnvanterYazici::basla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec,
                           EnvanterSirasi Sira, int Kart, int Satir) {
    suzgec_ = Suzgec;
    sira_ = Sira;
    sinirlar_.clear();
    // Inside a transaction the run empties the tables itself (by the highest value after it has
    // read its cards' bounds, which must be its first read).
    if (Baglanti.transactionDepth() == 0)
        EnvanterTablolariniHazirla(Baglanti, Sira);
    const bool degerle = Sira == EnvanterSirasi::Deger;
    if (Kart <= 0 || (degerle && Suzgec.Maliyet > 1) || !Suzgec.Kodbas.isEmpty() ||
        !Suzgec.Kodbit.isEmpty()) {
        kartlar_ = {};
        eksik_ = hazirla(Baglanti, Suzgec, Kartlar{.dizinler = siraDizinleri(Sira)}).EksikVeri;
        return;
    }
    bool butun = false;
    // The run writes the seat's work tables alone: its transaction holds no lock on the company,
    // so that the bounds can be read side by side in its moment.
    const ormo::db::WorkWritesOnly yalnizGecici(Baglanti);
    ormo::db::inSave(Baglanti, [&] {
        eksik_ = false;
        QList<qint64> degerSirali;
        if (degerle)
            degerSirasi(Baglanti, Suzgec, degerSirali, sinirlar_);
        for (const char* t : {"Envstoks", "Envsthar", "Envfiyats", "Envtemp"})
            ormo::db::emptyForFill(Baglanti, tablo(Baglanti, t));
        ormo::db::keepIndexes(Baglanti, GeciciTablo(QStringLiteral("Envstoks")),
                              siraDizinleri(Sira));
        if (degerle) {
            kartlar_.basla(std::move(degerSirali));
            // The first listing holds the rows above every bound still to be valued; where the
            // bounds stay above the values for long (bounds that tie over many cards, as where
            // every card holds much the same stock bought at the same prices), the rest at once.
            if (enAzKart(sinirlar_, Satir) > qsizetype{kDegerKarti} * Satir) {
                butun = true;
                return;
            }
            kartlar_.ilkParcalar(
                Baglanti, Kart, Satir, [&] { yaz(Baglanti); },
                [&]() -> qint64 {
                    if (kartlar_.okunan() == 0)
                        return 0;
                    if (kartlar_.okunan() > qsizetype{kDegerKarti} * Satir) {
                        butun = true;
                        return Satir;
                    }
                    QVariantMap d;
                    const QString k = esikKosulu(esik(), d);
                    return Baglanti
                        .scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                    tablo(Baglanti, "Envstoks") + QStringLiteral(" WHERE ") + k,
                                d)
                        .toLongLong();
                });
            ilkEsik_ = esik();
            return;
        }
        QStringList kosul;
        QVariantMap degerler;
        if (Suzgec.StokGrubu > 0) {
            kosul << QStringLiteral("Stokkart.Stokgrup = :Grup");
            degerler.insert(QStringLiteral("Grup"), Suzgec.StokGrubu);
        }
        // The orders an index serves are the cards' own, in their order.
        static_assert(static_cast<int>(EnvanterSirasi::Sirano) ==
                      static_cast<int>(KartParcalari::Sira::Sirano));
        const QString hareket = hareketiVar(Suzgec.Tarih, degerler);
        kartlar_.basla(static_cast<KartParcalari::Sira>(Sira), kosul, degerler, hareket);
        kartlar_.ilkParcalar(Baglanti, Kart, Satir, [&] { yaz(Baglanti); });
    });
    if (butun) {
        basla(Baglanti, Suzgec, Sira, 0);
        return;
    }
    ilkKatman_ =
        Baglanti.scalar(QStringLiteral("SELECT MAX(Sirano) FROM ") + tablo(Baglanti, "Envfiyats"))
            .toLongLong();
}

void EnvanterYazici::devam(ormo::db::Connection& Baglanti, int Kart) {
    kartlar_.devam(Baglanti, Kart, [&] { yaz(Baglanti); });
}

void EnvanterYazici::yaz(ormo::db::Connection& Baglanti) {
    Kartlar k;
    k.parcalar = &kartlar_;
    if (suzgec_.Maliyet <= 1)
        eksik_ = hesapla(Baglanti, suzgec_.KdvDurumu, suzgec_.Maliyet, suzgec_.StokGrubu,
                         suzgec_.Tarih, suzgec_.SayimDahil, k)
                     .EksikVeri ||
                 eksik_;
    else
        sonFiyatYaz(Baglanti, suzgec_, k);
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT COUNT(*), MAX(Sirano) FROM ") +
                                    tablo(Baglanti, "Envstoks") +
                                    QStringLiteral(" WHERE Sirano > :Son"));
    q.bind(QStringLiteral("Son"), kartlar_.sonSira());
    q.open();
    kartlar_.yazildi(q.value(0).toLongLong(), q.value(1).toLongLong());
}

void EnvanterYazici::bitir(ormo::db::Connection& Baglanti) {
    if (!bitti())
        basla(Baglanti, suzgec_, sira_, 0);
}

QString EnvanterYazici::ilkParca(QVariantMap& Degerler) const {
    if (sira_ != EnvanterSirasi::Deger || kartlar_.bitti())
        return kartlar_.ilkParca(Degerler);
    return esikKosulu(ilkEsik_, Degerler);
}

std::optional<double> EnvanterYazici::esik() const {
    const qsizetype i = kartlar_.okunan();
    if (i >= static_cast<qsizetype>(sinirlar_.size()) || std::isnan(sinirlar_[i]))
        return std::nullopt;
    return sinirlar_[i];
}

QString EnvanterYazici::esikKosulu(const std::optional<double>& Esik, QVariantMap& Degerler) {
    if (!Esik)
        return QStringLiteral("Deger IS NOT NULL");
    Degerler.insert(QStringLiteral("IlkEsik"), *Esik);
    return QStringLiteral("Deger > :IlkEsik");
}

QString EnvanterYazici::ilkKatmanlar(QVariantMap& Degerler) const {
    return kartlar_.ilkParca(QStringLiteral("f.Sirano"), QStringLiteral("IlkKatman"), ilkKatman_,
                             Degerler);
}
