#include "warehouse/karlilik.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/key_ranges.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/db/row_block.h"
#include "platform/db/save_retry.h"
#include "workdb/work_tables.h"

#include <algorithm>
#include <vector>

namespace {

// The movement types of a purchase (entries) or a sale (exits), with the counts and returns
// when they are in.
QString turler(const KarlilikSuzgeci& f, bool alis) {
    QString t = alis ? QStringLiteral("13") : QStringLiteral("14, 40, 3");
    if (f.SayimDahil == 0)
        t += alis ? QStringLiteral(", 18") : QStringLiteral(", 17");
    if (f.IadeDahil == 0)
        t += alis ? QStringLiteral(", 15, 4") : QStringLiteral(", 16, 5");
    return QStringLiteral("h.Sttur IN (") + t + u')';
}

QString fiyat(const KarlilikSuzgeci& f, const QString& tablo) {
    return tablo + (f.KdvDurumu == 1 ? QStringLiteral(".Stnetfiy") : QStringLiteral(".Stfiyat"));
}

// The sales of Stokhar h: their types, the chosen account's and member's alone when chosen; the
// values into d.
QString satislar(const KarlilikSuzgeci& f, QVariantMap& d) {
    QString satis = QStringLiteral("h.Stislem = 2 AND ") + turler(f, false);
    if (f.Crsirano > 0) {
        satis += QStringLiteral(" AND h.Crsirano = :Cari");
        d.insert(QStringLiteral("Cari"), f.Crsirano);
    }
    if (f.Persirano > 0) {
        satis += QStringLiteral(" AND h.Stsatici = :Personel");
        d.insert(QStringLiteral("Personel"), f.Persirano);
    }
    return satis;
}

// The movements of Stokhar h up to the end date (none without one), and those of the period.
struct Tarihler {
    QString bitis, donem;
};
Tarihler tarihler(const KarlilikSuzgeci& f, QVariantMap& d) {
    Tarihler t{QStringLiteral("1 = 0"), QStringLiteral("1 = 1")};
    if (f.Tarbit.isValid()) {
        t.bitis = QStringLiteral("h.Sttarih <= :Bit");
        t.donem = t.bitis;
        d.insert(QStringLiteral("Bit"), f.Tarbit);
    }
    if (f.Tarbas.isValid()) {
        t.donem += QStringLiteral(" AND h.Sttarih >= :Bas");
        d.insert(QStringLiteral("Bas"), f.Tarbas);
    }
    return t;
}

// Whether the " Durum " choice drops each card that sold nothing in the period (its period's
// average sale price 0, or its period's quantity 0).
bool satmayanDusulur(int Durum) {
    return Durum == 2 || Durum == 3 || Durum == 5;
}

// What a card's movements of Stokhar h hold at least once for every card the " Durum " choice
// may keep a row of: a sale in the period, a purchase up to the end, ...; a purchase or a sale up
// to the end for every choice. Its values into d.
QString satirHareketi(const KarlilikSuzgeci& f, QVariantMap& d) {
    const auto [bitis, donem] = tarihler(f, d);
    const QString alis = QStringLiteral("h.Stislem = 1 AND ") + turler(f, true);
    switch (f.Durum) {
    case 1:
    case 7:
        return satislar(f, d) + QStringLiteral(" AND ") + bitis;
    case 2:
    case 3:
    case 5:
        return satislar(f, d) + QStringLiteral(" AND ") + donem;
    case 4:
        return alis + QStringLiteral(" AND ") + donem;
    case 6:
        return alis + QStringLiteral(" AND ") + bitis;
    default:
        return QStringLiteral("((") + alis + QStringLiteral(") OR (") + satislar(f, d) +
               QStringLiteral(")) AND ") + bitis;
    }
}

// Whether those movements are of the period alone, so that the cards that have one are few
// against every card moved up to the end.
bool donemHareketi(int Durum) {
    return satmayanDusulur(Durum) || Durum == 4;
}

// The index of a card's movements by direction and date that the look-ups for such a movement
// read alone.
const QString kKarlilikHareketDizini = QStringLiteral("Stokhar_StsiranoMaliyet");

// The whole report in one statement over the cards and one grouped pass over their movements:
// each figure and its fallbacks computed as the rows are written, the " Durum " choice, the
// ratios and their range applied before a row is written at all. Writing the rows once and
// updating them step by step cost a pass over every row of the report for each step.
class Hesap {
public:
    // `kartlar`: where given, a condition on h.Stsirano that keeps the movements of some of the
    // cards alone (a part of them), its values in `degerler`.
    Hesap(ormo::db::Connection& c, const KarlilikSuzgeci& f, const QString& kartlar = {},
          const QVariantMap& degerler = {})
        : c_(c), f_(f), rap_(c.work(QStringLiteral("Dstokrap"))), kartlar_(kartlar),
          degerler_(degerler) {}

    // Every row, into the emptied table: with the indexes named alone, where any are.
    void run(const QStringList& dizinler = {}) {
        ormo::db::emptyForFill(c_, rap_);
        QVariantMap d = f_.KartParametreleri;
        const auto doldur = [&] {
            if (!araliklarla())
                c_.exec(c_.dialect().fillingEmptyTable(ekleme(d), true), d);
        };
        const ormo::db::TableDef t = GeciciTablo(QStringLiteral("Dstokrap"));
        if (dizinler.isEmpty())
            ormo::db::fillWithIndexesAfter(c_, t, doldur);
        else
            ormo::db::fillWithIndexesAfter(c_, t, dizinler, doldur);
    }

    // The rows of the cards `kartlar` keeps, after those the table holds.
    void part() {
        QVariantMap d = f_.KartParametreleri;
        d.insert(degerler_);
        c_.exec(ekleme(d), d);
    }

private:
    // The rows read a range of the cards' keys at a time, several ranges side by side on
    // connections of their own as of one moment, and written here as each range comes, in the
    // keys' order: the grouped pass and the look-ups are most of the work, and where rows cost
    // little to write one by one (the file engine) the reads share it out. False, nothing
    // written, where they cannot be read so (no cards, or no moment to be had).
    bool araliklarla() {
        if (!c_.dialect().statementsRunInProcess())
            return false;
        ormo::db::Query uclar(c_,
                              QStringLiteral("SELECT MIN(Stsirano), MAX(Stsirano) FROM Stokkart"));
        uclar.open();
        if (uclar.eof() || uclar.value(0).isNull())
            return false;
        const qint64 ilk = uclar.value(0).toLongLong(), son = uclar.value(1).toLongLong();
        uclar.close();
        aralik_ = QStringLiteral("h.Stsirano > :RangeFrom AND h.Stsirano <= :RangeTo");
        QVariantMap d = f_.KartParametreleri;
        const QString secim = satirlar(d);
        aralik_.clear();
        QStringList yerler;
        for (const QString& s : kSutunlar.split(QStringLiteral(", ")))
            yerler << u':' + s;
        ormo::db::Query yaz(c_, QStringLiteral("INSERT INTO ") + rap_ + QStringLiteral(" (") +
                                    kSutunlar + QStringLiteral(") VALUES (") +
                                    yerler.join(QStringLiteral(", ")) + u')');
        return ormo::db::takeInKeyRangesOfOneMoment(
            c_, secim, d, ilk, son, kAralik, kOkuyucu,
            {QStringLiteral("Stokkart"), QStringLiteral("Stokhar")},
            [&](const ormo::db::RowBlock& satirlar) { yaz.execEachRow(yerler, satirlar); });
    }

    // The ranges of the cards' keys and the connections that read them: many more ranges than
    // connections, so that a card of many movements holds one up while the others read the rest.
    static constexpr int kAralik = 32;
    static constexpr int kOkuyucu = 4;

    QString ekleme(QVariantMap& d) const {
        return QStringLiteral("INSERT INTO ") + rap_ + QStringLiteral(" (") + kSutunlar +
               QStringLiteral(") ") + satirlar(d);
    }

    static inline const QString kSutunlar = QStringLiteral(
        "Stsirano, Stokkod, Stokadi, Fiyat1, Fiyat2, Fiyat3, Fiyat4, Fiyat5, Fiyat6, Devir, "
        "Devirfiyat, Devirtutar, Alinan, Alinantut, Satilan, Satilantut, Sonmiktar, Ortalisfiy, "
        "Ortsatfiy, Sonalfiy, Sonaltar, Sonsatfiy, Sonsattar, Ortdonalfiy, Ortdonsatfiy, "
        "Donalmik, Donaltut, Donsatmik, Donsattut, Donkarlilik, Ortkarlilik");

    // One grouped pass over the movements for every sum of a card: before the start (entries
    // less exits of every type, the last entry), the purchases and sales up to the end date
    // (quantity, amount, the last one) and within the period, the last entry of any type with
    // a price; each card met by its sums, then the prices of those last movements.
    QString gruplar(QVariantMap& d) const {
        const auto [bitis, donem] = tarihler(f_, d);
        const QString giris = f_.Tarbit.isValid() ? QStringLiteral(" AND ") + bitis : QString();
        const QString devir =
            f_.Tarbas.isValid() ? QStringLiteral("h.Sttarih < :Bas") : QStringLiteral("1 = 0");
        const QString satis = satislar(f_, d);
        const QString alis = QStringLiteral("h.Stislem = 1 AND ") + turler(f_, true);
        const QString p = fiyat(f_, QStringLiteral("h"));
        QStringList toplamlar{
            QStringLiteral("SUM(CASE WHEN ") + devir +
                QStringLiteral(" THEN CASE WHEN h.Stislem = 1 THEN h.Stadet ELSE 0 - h.Stadet END "
                               "ELSE 0 END) AS Devir"),
            QStringLiteral("MAX(CASE WHEN h.Stislem = 1 AND ") + devir +
                QStringLiteral(" THEN h.Stharkod END) AS DevSon")};
        const struct {
            const char* ad;
            QString kosul;
        } kumeler[] = {{"Al", alis + QStringLiteral(" AND ") + bitis},
                       {"Sat", satis + QStringLiteral(" AND ") + bitis},
                       {"Dsat", satis + QStringLiteral(" AND ") + donem},
                       {"Dal", alis + QStringLiteral(" AND ") + donem}};
        for (const auto& k : kumeler) {
            const QString ad = QLatin1String(k.ad);
            toplamlar << QStringLiteral("SUM(CASE WHEN ") + k.kosul +
                             QStringLiteral(" THEN h.Stadet ELSE 0 END) AS ") + ad +
                             QStringLiteral("Mik")
                      << QStringLiteral("SUM(CASE WHEN ") + k.kosul + QStringLiteral(" THEN ") + p +
                             QStringLiteral(" * h.Stadet ELSE 0 END) AS ") + ad +
                             QStringLiteral("Tut");
        }
        toplamlar << QStringLiteral("MAX(CASE WHEN ") + kumeler[0].kosul +
                         QStringLiteral(" THEN h.Stharkod END) AS AlSon")
                  << QStringLiteral("MAX(CASE WHEN ") + kumeler[1].kosul +
                         QStringLiteral(" THEN h.Stharkod END) AS SatSon")
                  << QStringLiteral("MAX(CASE WHEN h.Stislem = 1 AND h.Stfiyat <> 0") + giris +
                         QStringLiteral(" THEN h.Stharkod END) AS GirSon");
        const QString grup = c_.dialect().onePassGroupKey(QStringLiteral("h.Stsirano"));
        QString sql =
            QStringLiteral("(SELECT ") + grup + QStringLiteral(" AS Stsirano, ") +
            toplamlar.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + hareketler(d) +
            QStringLiteral(" WHERE h.Stislem IN (1, 2)") +
            (kartlar_.isEmpty() ? QString() : QStringLiteral(" AND ") + kartlar_) +
            (tablodan() && !aralik_.isEmpty() ? QStringLiteral(" AND ") + aralik_ : QString()) +
            QStringLiteral(" GROUP BY ") + grup +
            QStringLiteral(") g ON g.Stsirano = Stokkart.Stsirano");
        // Each last movement every row shows looked up by its card, its direction and its key,
        // its date and its price read from the index of a card's latest movements alone (the net
        // price from its row). The last entry with a price is the fallback's (girisFiyati).
        const QString dizin = sonHareketDizini();
        for (const auto& [ad, islem, anahtar] :
             {std::tuple{"ld", "1", "DevSon"}, std::tuple{"la", "1", "AlSon"},
              std::tuple{"ls", "2", "SatSon"}}) {
            const QString a = QLatin1String(ad);
            sql += QStringLiteral(" LEFT JOIN Stokhar ") + a + dizin + QStringLiteral(" ON ") + a +
                   QStringLiteral(".Stsirano = g.Stsirano AND ") + a +
                   QStringLiteral(".Stislem = ") + QLatin1String(islem) + QStringLiteral(" AND ") +
                   a + QStringLiteral(".Stharkod = g.") + QLatin1String(anahtar);
        }
        return sql;
    }

    // The movements h the grouped pass reads. Where the whole report's rows are of cards with a
    // movement in the period (satirHareketi), those cards' alone: the cards found first, in one
    // walk of the index that holds what the condition reads, each one's movements then looked up
    // by its key, so that the sums of the many cards that keep no row are not worked out.
    QString hareketler(QVariantMap& d) const {
        if (tablodan())
            return QStringLiteral("Stokhar h");
        return QStringLiteral("(SELECT DISTINCT h.Stsirano FROM Stokhar h") +
               c_.dialect().lookUpOverIndex(kKarlilikHareketDizini) + QStringLiteral(" WHERE ") +
               satirHareketi(f_, d) +
               (aralik_.isEmpty() ? QString() : QStringLiteral(" AND ") + aralik_) +
               QStringLiteral(") k ") +
               c_.dialect().lookedUpJoin(QStringLiteral("Stokhar h"),
                                         QStringLiteral("Stokhar_Stsirano")) +
               QStringLiteral(" ON h.Stsirano = k.Stsirano");
    }

    // Whether the grouped pass reads Stokhar itself (a part's cards, or a choice not of the
    // period alone) rather than the movements of the cards found first.
    bool tablodan() const { return !kartlar_.isEmpty() || !donemHareketi(f_.Durum); }

    QString sonHareketDizini() const {
        return c_.dialect().lookUpOverIndex(QStringLiteral("Stokhar_StsiranoIslemFiyat"));
    }

    // The price of the card's last entry of any type with a price (its key GirSon), or NULL:
    // asked only of a card that bought nothing in the period and has no last purchase price,
    // so the rest meet no look-up for it.
    QString girisFiyati(const QString& satir) const {
        return QStringLiteral("(SELECT ") + fiyat(f_, QStringLiteral("lg")) +
               QStringLiteral(" FROM Stokhar lg") + sonHareketDizini() +
               QStringLiteral(" WHERE lg.Stsirano = ") + satir +
               QStringLiteral(".Stsirano AND lg.Stislem = 1 AND lg.Stharkod = ") + satir +
               QStringLiteral(".GirSon)");
    }

    // The cards with a purchase or a sale, their sums and the prices of their last movements.
    QString kartlar(QVariantMap& d) const {
        const auto ortalama = [](const char* ad) -> QString {
            const QString a = QLatin1String(ad);
            return QStringLiteral("CASE WHEN g.") + a + QStringLiteral("Mik <> 0 THEN g.") + a +
                   QStringLiteral("Tut / g.") + a + QStringLiteral("Mik ELSE 0 END");
        };
        QString sql =
            QStringLiteral("SELECT Stokkart.Stsirano, Stokkart.Stokkod, SUBSTR(Stokkart.Stokadi, "
                           "1, 40) AS Stokadi, Stokkart.Fiyat1, Stokkart.Fiyat2, Stokkart.Fiyat3, "
                           "Stokkart.Fiyat4, Stokkart.Fiyat5, Stokkart.Fiyat6, g.Devir, ") +
            fiyat(f_, QStringLiteral("ld")) +
            QStringLiteral(" AS Devirfiyat, g.AlMik AS Alinan, g.AlTut AS Alinantut, g.SatMik AS "
                           "Satilan, g.SatTut AS Satilantut, g.DalMik AS Donalmik, g.DalTut AS "
                           "Donaltut, g.DsatMik AS Donsatmik, g.DsatTut AS Donsattut, COALESCE(") +
            fiyat(f_, QStringLiteral("la")) +
            QStringLiteral(", 0) AS Sonal, la.Sttarih AS Sonaltar, COALESCE(") +
            fiyat(f_, QStringLiteral("ls")) +
            QStringLiteral(", 0) AS Sonsatfiy, ls.Sttarih AS Sonsattar, g.GirSon, ") +
            ortalama("Al") + QStringLiteral(" AS AlOrt, ") + ortalama("Sat") +
            QStringLiteral(" AS Ortsatfiy, ") + ortalama("Dsat") +
            QStringLiteral(" AS Ortdonsatfiy, ") + ortalama("Dal") +
            QStringLiteral(" AS DalOrt FROM Stokkart INNER JOIN ") + gruplar(d) +
            QStringLiteral(" WHERE (g.AlMik <> 0 OR g.SatMik <> 0)");
        for (const QString& k : f_.KartKosullari)
            sql += QStringLiteral(" AND (") + k + u')';
        return sql;
    }

    // The purchase price of the period, else the last purchase price, else the last entry of
    // any type with a price (the last purchase price, 0, without one); the last and average
    // purchase prices fall back on it.
    QString fiyatlar(QVariantMap& d) const {
        // Every margin names the period's purchase price, and the prices that fall back on it.
        const QString donemAlisi =
            QStringLiteral("SELECT b.*, CASE WHEN DalOrt <> 0 THEN DalOrt WHEN Sonal <> 0 THEN "
                           "Sonal ELSE COALESCE(") +
            girisFiyati(QStringLiteral("b")) +
            QStringLiteral(", Sonal) END AS Ortdonalfiy FROM (") + kartlar(d) +
            QStringLiteral(") b");
        return QStringLiteral("SELECT o.*, CASE WHEN Sonal = 0 THEN Ortdonalfiy ELSE Sonal END AS "
                              "Sonalfiy, CASE WHEN AlOrt = 0 THEN Ortdonalfiy ELSE AlOrt END AS "
                              "Ortalisfiy FROM (") +
               c_.dialect().workedOutOnce(donemAlisi) + QStringLiteral(") o");
    }

    // The margins over the period and the whole history, of the purchase or the sale price,
    // the rows the " Durum " choice leaves out dropped; a row whose condition cannot be
    // decided stays, as a deletion by that condition would keep it.
    QString oranlar(QVariantMap& d) const {
        static const char* const silinen[] = {
            nullptr,
            "(Ortsatfiy >= Ortalisfiy) OR (Satilan = 0)",
            "(Ortdonsatfiy >= Ortdonalfiy) OR (Ortdonsatfiy = 0)",
            "(Ortdonsatfiy >= Ortalisfiy) OR (Ortdonsatfiy = 0)",
            "Donalmik = 0",
            "Donsatmik = 0",
            "Alinan = 0",
            "Satilan = 0",
        };
        const bool alisa = f_.Karlilik == 0;
        QString sql = QStringLiteral("SELECT f.*");
        for (const auto& [oran, satis, alis] : {std::tuple{"Don", "Ortdonsatfiy", "Ortdonalfiy"},
                                                std::tuple{"Ort", "Ortsatfiy", "Ortalisfiy"}}) {
            const QString s = QLatin1String(satis), a = QLatin1String(alis);
            const QString bolen = alisa ? a : s;
            sql += QStringLiteral(", CASE WHEN ") + bolen + QStringLiteral(" <> 0 THEN ((") + s +
                   QStringLiteral(" - ") + a + QStringLiteral(") / ") + bolen +
                   QStringLiteral(") * 100 ELSE 0 END AS ") + QLatin1String(oran) +
                   QStringLiteral("Oran");
        }
        sql += QStringLiteral(" FROM (") + fiyatlar(d) + QStringLiteral(") f");
        if (f_.Durum > 0 && f_.Durum < 8)
            sql += QStringLiteral(" WHERE CASE WHEN ") + QLatin1String(silinen[f_.Durum]) +
                   QStringLiteral(" THEN 0 ELSE 1 END = 1");
        return sql;
    }

    // The rows within the ranges of both margins; a margin of -100 (sold at 0) shown as 0 once
    // the ranges have been applied. A row whose range test cannot be decided stays. Each margin
    // is an expression the engine works out again wherever it is named, so the test names each
    // one once.
    QString satirlar(QVariantMap& d) const {
        d.insert(QStringLiteral("Ortmin"), f_.Ortmin);
        d.insert(QStringLiteral("Ortmax"), f_.Ortmax);
        d.insert(QStringLiteral("Donmin"), f_.Donmin);
        d.insert(QStringLiteral("Donmax"), f_.Donmax);
        return QStringLiteral(
                   "SELECT Stsirano, Stokkod, Stokadi, Fiyat1, Fiyat2, Fiyat3, Fiyat4, Fiyat5, "
                   "Fiyat6, Devir, Devirfiyat, Devir * Devirfiyat, Alinan, Alinantut, Satilan, "
                   "Satilantut, 0, Ortalisfiy, Ortsatfiy, Sonalfiy, Sonaltar, Sonsatfiy, "
                   "Sonsattar, Ortdonalfiy, Ortdonsatfiy, Donalmik, Donaltut, Donsatmik, "
                   "Donsattut, CASE WHEN DonOran = -100 THEN 0 ELSE DonOran END, CASE WHEN "
                   "OrtOran = -100 THEN 0 ELSE OrtOran END FROM (") +
               oranlar(d) +
               QStringLiteral(") r WHERE (OrtOran NOT BETWEEN :Ortmin AND :Ortmax OR DonOran "
                              "NOT BETWEEN :Donmin AND :Donmax) IS NOT TRUE");
    }

    ormo::db::Connection& c_;
    const KarlilikSuzgeci& f_;
    const QString rap_;
    const QString kartlar_;
    const QVariantMap degerler_;
    // Where the rows are read a range of the cards at a time: the condition on h.Stsirano that
    // keeps a range's movements.
    QString aralik_;
};

double oran(double pay, double bolen) {
    return bolen != 0 ? pay * 100 / bolen : 0;
}

// The rows after the counter `son`: how many, and the counter of the last (`son` where none is).
struct Eklenen {
    qint64 satir = 0;
    qint64 son = 0;
};

// The sums of the rows after the counter `son` added to `t`.
Eklenen toplamlariEkle(ormo::db::Connection& c, KarlilikToplamlari& t, qint64 son) {
    ormo::db::Query q(
        c, QStringLiteral("SELECT SUM(Satilantut) AS TopSat, SUM(Ortalisfiy * "
                          "Satilan) AS Satmaliyet, SUM(Devirtutar) AS DevtutTop, "
                          "SUM(Donsattut) AS TopDonSat, SUM(Ortdonalfiy * Donsatmik) "
                          "AS TopDonMaliyet, MAX(Sirano) AS Son, COUNT(*) AS Satir FROM ") +
               c.work(QStringLiteral("Dstokrap")) + QStringLiteral(" WHERE Sirano > :Son"));
    q.bind(QStringLiteral("Son"), son);
    q.open();
    t.TopSatilan += q.asDouble(QStringLiteral("TopSat"));
    t.TopSatMaliyet += q.asDouble(QStringLiteral("Satmaliyet"));
    t.TopDevir += q.asDouble(QStringLiteral("DevtutTop"));
    t.TopDonSat += q.asDouble(QStringLiteral("TopDonSat"));
    t.TopDonMal += q.asDouble(QStringLiteral("TopDonMaliyet"));
    const QVariant sonuncu = q.value(5);
    return {q.value(6).toLongLong(), sonuncu.isNull() ? son : sonuncu.toLongLong()};
}

// The cards the period's sales name (within the conditions on the cards), in the order of what
// they sold in the period, by amount or by quantity as the report sums it, each closed by the
// card's key (no sum first, as the engines sort it): one grouped pass over the period's sales
// alone (on the table in its own order, as the whole report's; on SQLite over the index of a
// card's movements by direction and date, which holds what the condition reads, in the card's
// order: no range of the period's dates looked up and sorted), their sums held only while they
// are put in order.
QList<qint64> donemSatanlar(ormo::db::Connection& c, const KarlilikSuzgeci& f, bool miktar) {
    QVariantMap d = f.KartParametreleri;
    const QString grup = c.dialect().onePassGroupKey(QStringLiteral("h.Stsirano"));
    QString sql = QStringLiteral("SELECT ") + grup + QStringLiteral(", SUM(") +
                  (miktar ? QString() : fiyat(f, QStringLiteral("h")) + QStringLiteral(" * ")) +
                  QStringLiteral("h.Stadet) FROM Stokhar h") +
                  c.dialect().readOverIndex(kKarlilikHareketDizini);
    if (!f.KartKosullari.isEmpty())
        sql += QStringLiteral(" INNER JOIN Stokkart ON Stokkart.Stsirano = h.Stsirano");
    sql +=
        QStringLiteral(" WHERE ") + satislar(f, d) + QStringLiteral(" AND ") + tarihler(f, d).donem;
    for (const QString& k : f.KartKosullari)
        sql += QStringLiteral(" AND (") + k + u')';
    ormo::db::Query q(c, sql + QStringLiteral(" GROUP BY ") + grup);
    for (auto i = d.cbegin(); i != d.cend(); ++i)
        q.bind(i.key(), i.value());
    struct Toplam {
        bool var;
        double deger;
        qint64 kart;
        auto operator<=>(const Toplam&) const = default;
    };
    std::vector<Toplam> t;
    for (q.open(); !q.eof(); q.next())
        t.push_back({!q.value(1).isNull(), q.value(1).toDouble(), q.value(0).toLongLong()});
    std::sort(t.begin(), t.end());
    QList<qint64> kartlar;
    kartlar.reserve(static_cast<qsizetype>(t.size()));
    for (const Toplam& s : t)
        kartlar << s.kart;
    return kartlar;
}

// The index of Dstokrap the report listed in the order reads its pages over.
QString siraDizini(KarlilikSirasi Sira) {
    static const char* const dizinler[] = {"StokkodSira", "StokadiSira", "StsiranoSira",
                                           "DonsattutSira", "DonsatmikSira"};
    return QLatin1String(dizinler[static_cast<int>(Sira)]);
}

// The two overall margins of the sums, of the purchase or the sale price.
void oranlariHesapla(KarlilikToplamlari& t, int Karlilik) {
    const bool alisa = Karlilik == 0;
    t.DonemKarlilik = oran(t.TopDonSat - t.TopDonMal, alisa ? t.TopDonMal : t.TopDonSat);
    t.ToplamKarlilik = oran(t.TopSatilan - t.TopSatMaliyet, alisa ? t.TopSatMaliyet : t.TopSatilan);
}

} // namespace

void KarlilikTablosunuBosalt(ormo::db::Connection& Baglanti) {
    ormo::db::emptyForFill(Baglanti, Baglanti.work(QStringLiteral("Dstokrap")));
}

void KarlilikHesapla(ormo::db::Connection& Baglanti, const KarlilikSuzgeci& Suzgec) {
    // The last run's rows dropped at once before the company is read.
    KarlilikTablosunuBosalt(Baglanti);
    ormo::db::inSave(Baglanti, [&] { Hesap(Baglanti, Suzgec).run(); });
}

KarlilikToplamlari KarlilikToplamlariniOku(ormo::db::Connection& Baglanti, int Karlilik) {
    KarlilikToplamlari t;
    toplamlariEkle(Baglanti, t, 0);
    oranlariHesapla(t, Karlilik);
    return t;
}

ormo::report::DataSet KarlilikEkVerisi(ormo::db::Connection& Baglanti, KarlilikEki Ek,
                                       const KarlilikSuzgeci& Suzgec) {
    QVariantMap d{{QStringLiteral("Bas"), Suzgec.Tarbas}, {QStringLiteral("Bit"), Suzgec.Tarbit}};
    const auto cari = [&](const char* sutun) -> QString {
        if (Suzgec.Crsirano <= 0)
            return QString();
        d.insert(QStringLiteral("Cari"), Suzgec.Crsirano);
        return QStringLiteral(" AND ") + QLatin1String(sutun) + QStringLiteral(" = :Cari");
    };
    const QString hesap = QStringLiteral(
        "SELECT Carihar.Crsirano, MIN(Carikart.Carikod) AS Carikod, MIN(Carikart.Unvan) AS "
        "CariUnvan, SUM(Carihar.Miktar) AS Toptahsilat FROM Carihar INNER JOIN Carikart ON "
        "Carihar.Crsirano = Carikart.Crsirano WHERE Carihar.Tarih >= :Bas AND Carihar.Tarih <= "
        ":Bit AND ");
    const QString cek = QStringLiteral(
        "SELECT Carikart.Crsirano, MIN(Carikart.Carikod) AS Carikod, MIN(Carikart.Unvan) AS "
        "CariUnvan, SUM(Cek.Ctutar) AS TopTutar FROM Cek INNER JOIN Carikart ON Cek.Ccrsirano = "
        "Carikart.Crsirano WHERE Cek.Calvertar >= :Bas AND Cek.Calvertar <= :Bit AND ");
    QString sql;
    switch (Ek) {
    case KarlilikEki::Gider:
        sql = QStringLiteral(
            "SELECT Gidertur.Gidkod, MIN(Gidertur.Aciklama) AS GiderAciklama, SUM(Genelgid.Miktar) "
            "AS ToplamTutar FROM Genelgid LEFT JOIN Gidertur ON Genelgid.Gidsirano = "
            "Gidertur.Sirano WHERE Genelgid.Tarih >= :Bas AND Genelgid.Tarih <= :Bit GROUP BY "
            "Gidertur.Gidkod ORDER BY MIN(Gidertur.Aciklama)");
        break;
    case KarlilikEki::Personel:
        sql = QStringLiteral(
            "SELECT Perhar.Persirano, MIN(Personel.Perkod) AS PersonelKod, MIN(Personel.Perissoy) "
            "AS PersonelAdi, SUM(Perhar.Phmiktar) AS ToplamMiktar FROM Perhar INNER JOIN Personel "
            "ON Perhar.Persirano = Personel.Persirano WHERE Perhar.Phtur = 2 AND Perhar.Phtarih "
            ">= :Bas AND Perhar.Phtarih <= :Bit GROUP BY Perhar.Persirano");
        break;
    case KarlilikEki::Tahsilat:
    case KarlilikEki::Odeme: {
        const bool tahsilat = Ek == KarlilikEki::Tahsilat;
        sql = hesap +
              (tahsilat ? QStringLiteral("Carihar.Islem = 1 AND Carihar.Tur = 1")
                        : QStringLiteral("Carihar.Islem = 2 AND Carihar.Tur = 2")) +
              cari("Carihar.Crsirano") + QStringLiteral(" GROUP BY Carihar.Crsirano");
        break;
    }
    case KarlilikEki::AlinanCek:
    case KarlilikEki::VerilenCek:
        sql = cek +
              (Ek == KarlilikEki::AlinanCek ? QStringLiteral("Cek.Ctur IN (2, 4)")
                                            : QStringLiteral("Cek.Ctur IN (1, 3)")) +
              cari("Cek.Ccrsirano") + QStringLiteral(" GROUP BY Carikart.Crsirano");
        break;
    }
    ormo::db::Query q(Baglanti, sql);
    for (auto i = d.cbegin(); i != d.cend(); ++i)
        q.bind(i.key(), i.value());
    q.open();
    return ormo::report::DataSet::fromQuery(q);
}

void KarlilikYazici::basla(ormo::db::Connection& Baglanti, const KarlilikSuzgeci& Suzgec,
                           KarlilikSirasi Sira, int Kart, int Satir) {
    suzgec_ = Suzgec;
    sira_ = Sira;
    KarlilikTablosunuBosalt(Baglanti);
    const bool donemde =
        Sira == KarlilikSirasi::DonemTutari || Sira == KarlilikSirasi::DonemMiktari;
    const bool butun = Kart <= 0 || (donemde && !satmayanDusulur(Suzgec.Durum));
    ormo::db::inSave(Baglanti, [&] {
        toplam_ = {};
        // The rows are read in the order's alone: no other index of the table is written.
        const QStringList dizin{siraDizini(sira_)};
        if (butun) {
            kartlar_ = {};
            Hesap(Baglanti, suzgec_).run(dizin);
            toplamlariEkle(Baglanti, toplam_, 0);
            return;
        }
        ormo::db::emptyForFill(Baglanti, Baglanti.work(QStringLiteral("Dstokrap")));
        ormo::db::keepIndexes(Baglanti, GeciciTablo(QStringLiteral("Dstokrap")), dizin);
        using S = KartParcalari::Sira;
        if (donemde)
            kartlar_.basla(donemSatanlar(Baglanti, suzgec_, sira_ == KarlilikSirasi::DonemMiktari));
        else {
            QVariantMap d = suzgec_.KartParametreleri;
            // Every card the choice may keep a row of has such a movement.
            const QString hareket = satirHareketi(suzgec_, d);
            kartlar_.basla(sira_ == KarlilikSirasi::Kod  ? S::Kod
                           : sira_ == KarlilikSirasi::Ad ? S::Ad
                                                         : S::Sirano,
                           suzgec_.KartKosullari, d, hareket);
        }
        kartlar_.ilkParcalar(Baglanti, Kart, Satir, [&] { yaz(Baglanti); });
    });
}

void KarlilikYazici::devam(ormo::db::Connection& Baglanti, int Kart) {
    kartlar_.devam(Baglanti, Kart, [&] { yaz(Baglanti); });
}

void KarlilikYazici::yaz(ormo::db::Connection& Baglanti) {
    QVariantMap d;
    Hesap(Baglanti, suzgec_, kartlar_.sonraki(QStringLiteral("h.Stsirano"), d), d).part();
    const Eklenen e = toplamlariEkle(Baglanti, toplam_, kartlar_.sonSira());
    kartlar_.yazildi(e.satir, e.son);
}

void KarlilikYazici::bitir(ormo::db::Connection& Baglanti) {
    if (!bitti())
        basla(Baglanti, suzgec_, sira_, 0);
}

QString KarlilikYazici::ilkParca(QVariantMap& Degerler) const {
    return kartlar_.ilkParca(Degerler);
}

KarlilikToplamlari KarlilikYazici::toplamlar() const {
    KarlilikToplamlari t = toplam_;
    oranlariHesapla(t, suzgec_.Karlilik);
    return t;
}
