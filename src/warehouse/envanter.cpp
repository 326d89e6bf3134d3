#include "warehouse/envanter.h"

#include "platform/db/connection.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/save_retry.h"
#include "workdb/work_tables.h"

#include <QVariantMap>

namespace {

QString tablo(ormo::db::Connection& c, const char* ad) {
    return c.work(QLatin1String(ad));
}

// The movements of the cards up to the date, as a condition after "WHERE ..." of Stokhar h.
QString tarihKosulu(const QDate& Tarih, QVariantMap& d) {
    if (!Tarih.isValid())
        return {};
    d.insert(QStringLiteral("Tarih"), Tarih);
    return QStringLiteral(" AND h.Sttarih <= :Tarih");
}

// Each card with movements (of group StokGrubu when above 0) with its quantity on hand up to the
// date, as a select of Stsirano, Stokkod, Stokadi, Barkod and Mevcut: every caller keeps only the
// cards with stock, so a card without movements is never met. Son, when given: the condition of
// the movements whose highest key the select gives as Son as well. One grouped pass over what
// the movements' quantity index holds, in the cards' order, each group meeting its card by key:
// a sum per card asked of every card of the company read the index once for each card and each
// reading of the sum, and the cards whole. The statement that holds the select is run as the
// dialect's groupingInIndexOrder.
QString mevcutSecimi(int StokGrubu, const QDate& Tarih, QVariantMap& d, const QString& Son = {}) {
    QString sql = QStringLiteral(
        "SELECT k.Stsirano, k.Stokkod, SUBSTR(k.Stokadi, 1, 40) AS Stokadi, SUBSTR(k.Barkod, 1, "
        "20) AS Barkod, g.Mevcut");
    if (!Son.isEmpty())
        sql += QStringLiteral(", g.Son");
    sql += QStringLiteral(" FROM (SELECT h.Stsirano, SUM(CASE WHEN h.Stislem = 1 THEN "
                          "h.Stasilmik ELSE 0 - h.Stasilmik END) AS Mevcut");
    if (!Son.isEmpty())
        sql += QStringLiteral(", MAX(CASE WHEN ") + Son +
               QStringLiteral(" THEN h.Stharkod END) AS Son");
    sql +=
        QStringLiteral(" FROM Stokhar h WHERE h.Stislem IN (1, 2)") + tarihKosulu(Tarih, d) +
        QStringLiteral(" GROUP BY h.Stsirano) g INNER JOIN Stokkart k ON k.Stsirano = g.Stsirano");
    if (StokGrubu > 0) {
        sql += QStringLiteral(" WHERE k.Stokgrup = :Grup");
        d.insert(QStringLiteral("Grup"), StokGrubu);
    }
    return sql;
}

const QString kEnvstoksSutunlari =
    QStringLiteral(" (Stsirano, Stokkod, Stokadi, Barkod, Mevcut, Bulunan, Fiyat, Deger) ");

// Each card of Envsthar that took layers written into Envstoks once, with its values: the
// quantity of the layers taken, their average price as the unit value, and its stock at that
// price. A card without layers is left out. Its grouping of every layer sorts its groups on
// MariaDB, and takes the room to sort them at once. The cards are read in their own order, each
// meeting its stock and its layers by key: reaching each card with stock through its index
// took a second look-up for its row, dearer than reading the cards whole once most have stock.
void envanterSonuclariniYaz(ormo::db::Connection& c) {
    const QString grup = c.dialect().onePassGroupKey(QStringLiteral("Stsirano"));
    const QString fiyat =
        QStringLiteral("CASE WHEN s.Miktar <> 0 THEN s.Tutar / s.Miktar ELSE 0 END");
    ormo::db::fillWithIndexesAfter(c, GeciciTablo(QStringLiteral("Envstoks")), [&] {
        c.exec(c.dialect().fillingEmptyTable(
            QStringLiteral("INSERT INTO ") + tablo(c, "Envstoks") + kEnvstoksSutunlari +
                QStringLiteral(
                    "SELECT k.Stsirano, k.Stokkod, SUBSTR(k.Stokadi, 1, 40), SUBSTR(k.Barkod, "
                    "1, 20), q.Miktar, s.Miktar, ") +
                fiyat + QStringLiteral(", q.Miktar * ") + fiyat + QStringLiteral(" FROM ") +
                tablo(c, "Envsthar") + QStringLiteral(" q INNER JOIN Stokkart k ON ") +
                c.dialect().readInOwnOrder(QStringLiteral("k.Stsirano")) +
                QStringLiteral(" = q.Stsirano INNER JOIN (SELECT ") + grup +
                QStringLiteral(
                    " AS Stsirano, SUM(Miktar) AS Miktar, SUM(Miktar * Fiyat) AS Tutar FROM ") +
                tablo(c, "Envfiyats") + QStringLiteral(" GROUP BY ") + grup +
                QStringLiteral(") s ON s.Stsirano = q.Stsirano WHERE s.Miktar > 0"),
            true));
    });
}

} // namespace

QString EnvanterEksikVeriMesaji() {
    return QStringLiteral("Envanter Hesabı İçin Bazı Stoklarda Maliyete Ait Yeterli Veri Yok !..");
}

void EnvanterMevcutHesapla(ormo::db::Connection& Baglanti, int StokGrubu, const QDate& Tarih) {
    const QString q = tablo(Baglanti, "Envsthar");
    ormo::db::emptyForFill(Baglanti, q);
    QVariantMap d;
    const QString m = mevcutSecimi(StokGrubu, Tarih, d);
    const ormo::db::Dialect& dl = Baglanti.dialect();
    Baglanti.exec(dl.groupingInIndexOrder(dl.fillingEmptyTable(
                      QStringLiteral("INSERT INTO ") + q +
                      QStringLiteral(" (Stsirano, Miktar) SELECT Stsirano, Mevcut FROM (") + m +
                      QStringLiteral(") m WHERE m.Mevcut > 0"))),
                  d);
}

void EnvanterKatmanAl(ormo::db::Connection& Baglanti, int Yontem, int KdvDurumu, const QDate& Tarih,
                      int SayimDahil) {
    ormo::db::Connection& c = Baglanti;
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
    QString girisler =
        QStringLiteral(" WHERE h.Stislem = 1 AND h.Stasilmik > 0") + tarihKosulu(Tarih, d);
    if (SayimDahil == 0)
        girisler += QStringLiteral(" AND h.Sttur <> 17 AND h.Sttur <> 18");
    c.exec(
        c.dialect().fillingEmptyTable(
            QStringLiteral("INSERT INTO ") + f +
                QStringLiteral(" (Stharkod, Stsirano, Tarih, Miktar, Fiyat) SELECT k.Stharkod, "
                               "k.Stsirano, k.Tarih, CASE WHEN k.Oncesi + k.Miktar > k.Mevcut "
                               "THEN k.Mevcut - k.Oncesi ELSE k.Miktar END, ") +
                (KdvDurumu == 1 ? QStringLiteral("CASE WHEN COALESCE(k.StKdvor, 0) <> 0 THEN "
                                                 "k.Stfiyat * 100.0 / (100.0 + k.StKdvor) ELSE "
                                                 "k.Stfiyat END")
                                : QStringLiteral("k.Stfiyat")) +
                QStringLiteral(" FROM (SELECT h.Stharkod, h.Stsirano, h.Sttarih AS Tarih, "
                               "h.Stasilmik AS Miktar, h.Stfiyat, h.StKdvor, s.Miktar AS Mevcut, "
                               "COALESCE(SUM(h.Stasilmik) OVER (PARTITION BY h.Stsirano ORDER BY "
                               "h.Sttarih") +
                yon + QStringLiteral(", h.Stharkod") + yon +
                QStringLiteral(" ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS Oncesi "
                               "FROM Stokhar h INNER JOIN ") +
                s + QStringLiteral(" s ON s.Stsirano = h.Stsirano") + girisler +
                QStringLiteral(") k WHERE k.Oncesi < k.Mevcut"),
            true),
        d);
}

EnvanterSonucu EnvanterHesapla(ormo::db::Connection& Baglanti, int KdvDurumu, int Yontem,
                               int StokGrubu, const QDate& Tarih, int SayimDahil) {
    ormo::db::Connection& c = Baglanti;
    const QString s = tablo(c, "Envstoks");
    for (const char* t : {"Envstoks", "Envfiyats", "Envtemp"})
        ormo::db::emptyForFill(c, tablo(c, t));
    EnvanterMevcutHesapla(c, StokGrubu, Tarih);
    EnvanterKatmanAl(c, Yontem, KdvDurumu, Tarih, SayimDahil);
    envanterSonuclariniYaz(c);
    // Short of data: a card with stock whose layers did not cover it, or that took none.
    EnvanterSonucu r;
    r.EksikVeri = c.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM ") + tablo(c, "Envsthar") +
                           QStringLiteral(") - (SELECT COUNT(*) FROM ") + s +
                           QStringLiteral(" WHERE Bulunan >= Mevcut)"))
                      .toLongLong() > 0;
    return r;
}

void EnvanterSonFiyatHesapla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec) {
    ormo::db::Connection& c = Baglanti;
    const QString s = tablo(c, "Envstoks");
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
    const QString m = mevcutSecimi(Suzgec.StokGrubu, Suzgec.Tarih, d, kosul);
    ormo::db::fillWithIndexesAfter(c, GeciciTablo(QStringLiteral("Envstoks")), [&] {
        c.exec(
            c.dialect().groupingInIndexOrder(c.dialect().fillingEmptyTable(
                QStringLiteral("INSERT INTO ") + s + kEnvstoksSutunlari +
                    QStringLiteral("SELECT m.Stsirano, m.Stokkod, m.Stokadi, m.Barkod, m.Mevcut, "
                                   "m.Mevcut, ") +
                    fiyat + QStringLiteral(", m.Mevcut * ") + fiyat + QStringLiteral(" FROM (") +
                    m +
                    QStringLiteral(") m LEFT JOIN Stokhar l ON l.Stharkod = m.Son WHERE "
                                   "m.Mevcut > 0"),
                true)),
            d);
    });
}

void EnvanterTablolariniBosalt(ormo::db::Connection& Baglanti) {
    for (const char* t : {"Envstoks", "Envsthar", "Envfiyats", "Envtemp"})
        ormo::db::emptyForFill(Baglanti, tablo(Baglanti, t));
}

EnvanterSonucu EnvanterHazirla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec) {
    // The seat's work tables emptied at once before the company is read (inside the read a
    // table is emptied row by row, and only when it holds rows).
    EnvanterTablolariniBosalt(Baglanti);
    return ormo::db::inSave(Baglanti, [&] {
        EnvanterSonucu r;
        if (Suzgec.Maliyet <= 1)
            r = EnvanterHesapla(Baglanti, Suzgec.KdvDurumu, Suzgec.Maliyet, Suzgec.StokGrubu,
                                Suzgec.Tarih, Suzgec.SayimDahil);
        else
            EnvanterSonFiyatHesapla(Baglanti, Suzgec);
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
