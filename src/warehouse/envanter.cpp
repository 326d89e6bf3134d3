#include "warehouse/envanter.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "workdb/work_tables.h"

#include <QVariantMap>
#include <functional>

namespace {

QString tablo(ormo::db::Connection& c, const char* ad) {
    return c.work(QLatin1String(ad));
}

// The cards a run values: every card, or (parcalar) the cards of a part of a report's order,
// whose rows go after those the tables hold.
struct Kartlar {
    const KartParcalari* parcalar = nullptr;
    // " <and> a column holding a card's key within the cards", its values into d; empty for
    // every card.
    QString kosul(const QString& sutun, QVariantMap& d, const char* ve = " AND ") const {
        return parcalar ? QLatin1String(ve) + parcalar->sonraki(sutun, d) : QString();
    }
    // The statement that fills a table: a whole run fills it emptied (roomToSort as the
    // dialect's), a part after its rows.
    QString doldurma(ormo::db::Connection& c, const QString& sql, bool roomToSort = true) const {
        return parcalar ? sql : c.dialect().fillingEmptyTable(sql, roomToSort);
    }
    // The settings of a statement that reads every card's movements (a walk of an index in its
    // order, a table read in its own order) hold for a whole run alone: a part's cards are
    // looked up by their keys.
    QString dizinSirasinda(ormo::db::Connection& c, const QString& sql) const {
        return parcalar ? sql : c.dialect().groupingInIndexOrder(sql);
    }
    QString kendiSirasinda(ormo::db::Connection& c, const QString& sutun) const {
        return parcalar ? sutun : c.dialect().readInOwnOrder(sutun);
    }
    void doldur(ormo::db::Connection& c, const char* ad, const std::function<void()>& yaz) const {
        if (parcalar)
            yaz();
        else
            ormo::db::fillWithIndexesAfter(c, GeciciTablo(QLatin1String(ad)), yaz);
    }
};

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
QString mevcutSecimi(int StokGrubu, const QDate& Tarih, QVariantMap& d, const QString& Son = {},
                     const Kartlar& k = {}) {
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
        k.kosul(QStringLiteral("h.Stsirano"), d) +
        QStringLiteral(" GROUP BY h.Stsirano) g INNER JOIN Stokkart k ON k.Stsirano = g.Stsirano");
    if (StokGrubu > 0) {
        sql += QStringLiteral(" WHERE k.Stokgrup = :Grup");
        d.insert(QStringLiteral("Grup"), StokGrubu);
    }
    return sql;
}

// A condition on Stokkart that every card a run may value or count short passes: a movement up
// to the date (its stock on hand is its sum), looked for over the index of a card's movements by
// direction and date, so that the cards that never moved cost a part one look-up each.
QString hareketiVar(const ormo::db::Dialect& Dialect, const QDate& Tarih, QVariantMap& d) {
    return QStringLiteral("EXISTS (SELECT 1 FROM Stokhar h") +
           Dialect.lookUpOverIndex(QStringLiteral("Stokhar_StsiranoMaliyet")) +
           QStringLiteral(" WHERE h.Stsirano = Stokkart.Stsirano AND h.Stislem IN (1, 2)") +
           tarihKosulu(Tarih, d) + u')';
}

const QString kEnvstoksSutunlari =
    QStringLiteral(" (Stsirano, Stokkod, Stokadi, Barkod, Mevcut, Bulunan, Fiyat, Deger) ");

// Each card of Envsthar that took layers written into Envstoks once, with its values: the
// quantity of the layers taken, their average price as the unit value, and its stock at that
// price. A card without layers is left out. Its grouping of every layer sorts its groups on
// MariaDB, and takes the room to sort them at once. The cards are read in their own order, each
// meeting its stock and its layers by key: reaching each card with stock through its index
// took a second look-up for its row, dearer than reading the cards whole once most have stock.
void envanterSonuclariniYaz(ormo::db::Connection& c, const Kartlar& k = {}) {
    const QString grup = c.dialect().onePassGroupKey(QStringLiteral("Stsirano"));
    const QString fiyat =
        QStringLiteral("CASE WHEN s.Miktar <> 0 THEN s.Tutar / s.Miktar ELSE 0 END");
    QVariantMap d;
    k.doldur(c, "Envstoks", [&] {
        c.exec(
            k.doldurma(
                c, QStringLiteral("INSERT INTO ") + tablo(c, "Envstoks") + kEnvstoksSutunlari +
                       QStringLiteral("SELECT k.Stsirano, k.Stokkod, SUBSTR(k.Stokadi, 1, 40), "
                                      "SUBSTR(k.Barkod, 1, 20), q.Miktar, s.Miktar, ") +
                       fiyat + QStringLiteral(", q.Miktar * ") + fiyat + QStringLiteral(" FROM ") +
                       tablo(c, "Envsthar") + QStringLiteral(" q INNER JOIN Stokkart k ON ") +
                       k.kendiSirasinda(c, QStringLiteral("k.Stsirano")) +
                       QStringLiteral(" = q.Stsirano INNER JOIN (SELECT ") + grup +
                       QStringLiteral(" AS Stsirano, SUM(Miktar) AS Miktar, SUM(Miktar * "
                                      "Fiyat) AS Tutar FROM ") +
                       tablo(c, "Envfiyats") + k.kosul(QStringLiteral("Stsirano"), d, " WHERE ") +
                       QStringLiteral(" GROUP BY ") + grup +
                       QStringLiteral(") s ON s.Stsirano = q.Stsirano WHERE s.Miktar > 0") +
                       k.kosul(QStringLiteral("q.Stsirano"), d)),
            d);
    });
}

void mevcutYaz(ormo::db::Connection& c, int StokGrubu, const QDate& Tarih, const Kartlar& k) {
    const QString q = tablo(c, "Envsthar");
    if (!k.parcalar)
        ormo::db::emptyForFill(c, q);
    QVariantMap d;
    const QString m = mevcutSecimi(StokGrubu, Tarih, d, {}, k);
    c.exec(
        k.dizinSirasinda(
            c, k.doldurma(c,
                          QStringLiteral("INSERT INTO ") + q +
                              QStringLiteral(" (Stsirano, Miktar) SELECT Stsirano, Mevcut FROM (") +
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
    QString girisler = QStringLiteral(" WHERE h.Stislem = 1 AND h.Stasilmik > 0") +
                       tarihKosulu(Tarih, d) + k.kosul(QStringLiteral("h.Stsirano"), d);
    if (SayimDahil == 0)
        girisler += QStringLiteral(" AND h.Sttur <> 17 AND h.Sttur <> 18");
    c.exec(
        k.doldurma(
            c,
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
                QStringLiteral(") k WHERE k.Oncesi < k.Mevcut")),
        d);
}

EnvanterSonucu hesapla(ormo::db::Connection& c, int KdvDurumu, int Yontem, int StokGrubu,
                       const QDate& Tarih, int SayimDahil, const Kartlar& k) {
    const QString s = tablo(c, "Envstoks");
    if (!k.parcalar)
        for (const char* t : {"Envstoks", "Envfiyats", "Envtemp"})
            ormo::db::emptyForFill(c, tablo(c, t));
    mevcutYaz(c, StokGrubu, Tarih, k);
    katmanYaz(c, Yontem, KdvDurumu, Tarih, SayimDahil, k);
    envanterSonuclariniYaz(c, k);
    // Short of data: a card with stock whose layers did not cover it, or that took none.
    EnvanterSonucu r;
    QVariantMap d;
    r.EksikVeri = c.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM ") + tablo(c, "Envsthar") +
                               k.kosul(QStringLiteral("Stsirano"), d, " WHERE ") +
                               QStringLiteral(") - (SELECT COUNT(*) FROM ") + s +
                               QStringLiteral(" WHERE Bulunan >= Mevcut") +
                               k.kosul(QStringLiteral("Stsirano"), d) + u')',
                           d)
                      .toLongLong() > 0;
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
    const QString m = mevcutSecimi(Suzgec.StokGrubu, Suzgec.Tarih, d, kosul, k);
    k.doldur(c, "Envstoks", [&] {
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

void EnvanterYazici::basla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec,
                           EnvanterSirasi Sira, int Kart, int Satir) {
    suzgec_ = Suzgec;
    sira_ = Sira;
    if (Kart <= 0 || Sira == EnvanterSirasi::Deger || !Suzgec.Kodbas.isEmpty() ||
        !Suzgec.Kodbit.isEmpty()) {
        kartlar_ = {};
        eksik_ = EnvanterHazirla(Baglanti, Suzgec).EksikVeri;
        return;
    }
    EnvanterTablolariniBosalt(Baglanti);
    ormo::db::inSave(Baglanti, [&] {
        eksik_ = false;
        for (const char* t : {"Envstoks", "Envsthar", "Envfiyats", "Envtemp"})
            ormo::db::emptyForFill(Baglanti, tablo(Baglanti, t));
        QStringList kosul;
        QVariantMap degerler;
        if (Suzgec.StokGrubu > 0) {
            kosul << QStringLiteral("Stokkart.Stokgrup = :Grup");
            degerler.insert(QStringLiteral("Grup"), Suzgec.StokGrubu);
        }
        // The orders an index serves are the cards' own, in their order.
        static_assert(static_cast<int>(EnvanterSirasi::Sirano) ==
                      static_cast<int>(KartParcalari::Sira::Sirano));
        const QString hareket = hareketiVar(Baglanti.dialect(), Suzgec.Tarih, degerler);
        kartlar_.basla(static_cast<KartParcalari::Sira>(Sira), kosul, degerler, hareket);
        kartlar_.ilkParcalar(Baglanti, Kart, Satir, [&] { yaz(Baglanti); });
    });
    ilkKatman_ =
        Baglanti.scalar(QStringLiteral("SELECT MAX(Sirano) FROM ") + tablo(Baglanti, "Envfiyats"))
            .toLongLong();
}

void EnvanterYazici::devam(ormo::db::Connection& Baglanti, int Kart) {
    kartlar_.devam(Baglanti, Kart, [&] { yaz(Baglanti); });
}

void EnvanterYazici::yaz(ormo::db::Connection& Baglanti) {
    const Kartlar k{&kartlar_};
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
    return kartlar_.ilkParca(Degerler);
}

QString EnvanterYazici::ilkKatmanlar(QVariantMap& Degerler) const {
    return kartlar_.ilkParca(QStringLiteral("f.Sirano"), QStringLiteral("IlkKatman"), ilkKatman_,
                             Degerler);
}
