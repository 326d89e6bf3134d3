#include "warehouse/envanter.h"

#include "platform/db/connection.h"
#include "platform/db/save_retry.h"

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

void envanterSonuclariniYaz(ormo::db::Connection& c) {
    const QString s = tablo(c, "Envstoks");
    c.exec(c.dialect().joinedUpdate(
        s,
        QStringLiteral("(SELECT ") + c.dialect().onePassGroupKey(QStringLiteral("Stsirano")) +
            QStringLiteral(" AS Stsirano, SUM(Miktar) AS Miktar, SUM(Miktar * Fiyat) AS Tutar "
                           "FROM ") +
            tablo(c, "Envfiyats") + QStringLiteral(" GROUP BY ") +
            c.dialect().onePassGroupKey(QStringLiteral("Stsirano")) + u')',
        QStringLiteral("s.Stsirano = t.Stsirano"),
        {QStringLiteral("Bulunan = s.Miktar"), QStringLiteral("Deger = s.Tutar")}));
    c.exec(QStringLiteral("UPDATE ") + s +
           QStringLiteral(" SET Fiyat = CASE WHEN Bulunan <> 0 THEN Deger / Bulunan ELSE 0 END"));
    c.exec(QStringLiteral("UPDATE ") + s + QStringLiteral(" SET Deger = Mevcut * Fiyat"));
}

} // namespace

QString EnvanterEksikVeriMesaji() {
    return QStringLiteral("Envanter Hesabı İçin Bazı Stoklarda Maliyete Ait Yeterli Veri Yok !..");
}

void EnvanterMevcutHesapla(ormo::db::Connection& Baglanti, int StokGrubu, const QDate& Tarih) {
    const QString s = tablo(Baglanti, "Envstoks");
    Baglanti.exec(QStringLiteral("DELETE FROM ") + s);
    QVariantMap d;
    const QString miktar =
        QStringLiteral("SUM(CASE WHEN h.Stislem = 1 THEN h.Stasilmik ELSE 0 - h.Stasilmik END)");
    const QString hareketler =
        QStringLiteral(" FROM Stokhar h WHERE h.Stislem IN (1, 2)") + tarihKosulu(Tarih, d);
    // Each card's sum through the movements' index, or one grouped pass where the engine runs
    // that faster.
    const bool tekGecis = Baglanti.dialect().groupedPassBeatsCorrelatedSums();
    const QString grup = Baglanti.dialect().onePassGroupKey(QStringLiteral("h.Stsirano"));
    QString sql = QStringLiteral("INSERT INTO ") + s +
                  QStringLiteral(" (Stsirano, Stokkod, Stokadi, Barkod, Mevcut, Bulunan, Fiyat, "
                                 "Deger) SELECT k.Stsirano, k.Stokkod, SUBSTR(k.Stokadi, 1, 40), "
                                 "SUBSTR(k.Barkod, 1, 20), COALESCE(");
    if (tekGecis)
        sql += QStringLiteral("g.Mevcut, 0), 0, 0, 0 FROM Stokkart k LEFT JOIN (SELECT ") + grup +
               QStringLiteral(" AS Stsirano, ") + miktar + QStringLiteral(" AS Mevcut") +
               hareketler + QStringLiteral(" GROUP BY ") + grup +
               QStringLiteral(") g ON g.Stsirano = k.Stsirano");
    else
        sql += QStringLiteral("(SELECT ") + miktar + hareketler +
               QStringLiteral(" AND h.Stsirano = k.Stsirano), 0), 0, 0, 0 FROM Stokkart k");
    if (StokGrubu > 0) {
        sql += QStringLiteral(" WHERE k.Stokgrup = :Grup");
        d.insert(QStringLiteral("Grup"), StokGrubu);
    }
    Baglanti.exec(sql, d);
}

void EnvanterKatmanAl(ormo::db::Connection& Baglanti, int Yontem, int KdvDurumu, const QDate& Tarih,
                      int SayimDahil) {
    ormo::db::Connection& c = Baglanti;
    // Every card at once: its layers from the latest (FIFO, the stock on hand is what came last)
    // or the earliest (LIFO), each taken while the layers before it do not cover the stock, the
    // last for what is still needed. The entries are read once, in each card's (date, key)
    // order, straight from the movements: no copy of them is written first.
    const QString s = tablo(c, "Envstoks");
    const QString f = tablo(c, "Envfiyats");
    const QString yon = Yontem == 0 ? QStringLiteral(" DESC") : QString();
    QVariantMap d;
    QString girisler =
        QStringLiteral(" WHERE h.Stislem = 1 AND h.Stasilmik > 0") + tarihKosulu(Tarih, d);
    if (SayimDahil == 0)
        girisler += QStringLiteral(" AND h.Sttur <> 17 AND h.Sttur <> 18");
    c.exec(c.dialect().withRoomToSort(
               QStringLiteral("INSERT INTO ") + f +
               QStringLiteral(" (Stharkod, Stsirano, Tarih, Miktar, Fiyat) SELECT Stharkod, "
                              "Stsirano, Tarih, CASE WHEN Oncesi + Miktar > Mevcut THEN Mevcut - "
                              "Oncesi ELSE Miktar END, Fiyat FROM (SELECT h.Stharkod, h.Stsirano, "
                              "h.Sttarih AS Tarih, h.Stasilmik AS Miktar, ") +
               (KdvDurumu == 1 ? QStringLiteral("CASE WHEN COALESCE(h.StKdvor, 0) <> 0 THEN "
                                                "h.Stfiyat * 100.0 / (100.0 + h.StKdvor) ELSE "
                                                "h.Stfiyat END")
                               : QStringLiteral("h.Stfiyat")) +
               QStringLiteral(" AS Fiyat, s.Mevcut, COALESCE(SUM(h.Stasilmik) OVER (PARTITION BY "
                              "h.Stsirano ORDER BY h.Sttarih") +
               yon + QStringLiteral(", h.Stharkod") + yon +
               QStringLiteral(" ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS Oncesi "
                              "FROM Stokhar h INNER JOIN ") +
               s + QStringLiteral(" s ON s.Stsirano = h.Stsirano") + girisler +
               QStringLiteral(") k WHERE Oncesi < Mevcut")),
           d);
}

EnvanterSonucu EnvanterHesapla(ormo::db::Connection& Baglanti, int KdvDurumu, int Yontem,
                               int StokGrubu, const QDate& Tarih, int SayimDahil) {
    ormo::db::Connection& c = Baglanti;
    const QString s = tablo(c, "Envstoks");
    for (const char* t : {"Envsthar", "Envfiyats", "Envtemp"})
        c.exec(QStringLiteral("DELETE FROM ") + tablo(c, t));
    EnvanterMevcutHesapla(c, StokGrubu, Tarih);
    c.exec(QStringLiteral("DELETE FROM ") + s + QStringLiteral(" WHERE Mevcut <= 0"));
    EnvanterKatmanAl(c, Yontem, KdvDurumu, Tarih, SayimDahil);
    // The value of the layers of the cards with stock (the others leave the result anyway).
    envanterSonuclariniYaz(c);
    EnvanterSonucu r;
    r.EksikVeri = c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + s +
                           QStringLiteral(" WHERE Mevcut > 0 AND Bulunan < Mevcut"))
                      .toInt() > 0;
    c.exec(QStringLiteral("DELETE FROM ") + s +
           QStringLiteral(" WHERE Mevcut <= 0 OR Bulunan <= 0"));
    return r;
}

void EnvanterSonFiyatHesapla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec) {
    ormo::db::Connection& c = Baglanti;
    const QString s = tablo(c, "Envstoks");
    const QString h = tablo(c, "Envsthar");
    EnvanterMevcutHesapla(c, Suzgec.StokGrubu, Suzgec.Tarih);
    c.exec(QStringLiteral("DELETE FROM ") + h);
    c.exec(QStringLiteral("DELETE FROM ") + tablo(c, "Envfiyats"));
    const bool alis = Suzgec.Maliyet == 2;
    QVariantMap d{{QStringLiteral("Islem"), alis ? 1 : 2}};
    QString kosul = QStringLiteral("h.Stislem = :Islem");
    if (Suzgec.SayimDahil == 0)
        kosul += alis ? QStringLiteral(" AND h.Sttur <> 15 AND h.Sttur <> 18")
                      : QStringLiteral(" AND h.Sttur <> 16 AND h.Sttur <> 17");
    kosul += tarihKosulu(Suzgec.Tarih, d);
    // The movement entered last of each card: the highest key.
    c.exec(
        QStringLiteral("INSERT INTO ") + h +
            QStringLiteral(" (Stharkod, Stsirano, Tarih, Miktar, Fiyat) SELECT h.Stharkod, "
                           "h.Stsirano, h.Sttarih, h.Stasilmik, ") +
            (Suzgec.KdvDurumu == 1 ? QStringLiteral("h.Stnetfiy") : QStringLiteral("h.Stfiyat")) +
            QStringLiteral(" FROM (SELECT MAX(h.Stharkod) AS Son FROM Stokhar h WHERE ") + kosul +
            QStringLiteral(" GROUP BY ") +
            c.dialect().onePassGroupKey(QStringLiteral("h.Stsirano")) +
            QStringLiteral(") g INNER JOIN Stokhar h ON h.Stharkod = g.Son"),
        d);
    c.exec(QStringLiteral("UPDATE ") + s + QStringLiteral(" SET Bulunan = Mevcut, Fiyat = 0"));
    c.exec(c.dialect().joinedUpdate(s, h, QStringLiteral("s.Stsirano = t.Stsirano"),
                                    {QStringLiteral("Fiyat = COALESCE(s.Fiyat, 0)")}));
    c.exec(QStringLiteral("UPDATE ") + s + QStringLiteral(" SET Deger = Mevcut * Fiyat"));
    c.exec(QStringLiteral("DELETE FROM ") + s + QStringLiteral(" WHERE Mevcut <= 0"));
}

EnvanterSonucu EnvanterHazirla(ormo::db::Connection& Baglanti, const EnvanterSuzgeci& Suzgec) {
    // The seat's work tables emptied at once before the company is read (inside the read a
    // table is emptied row by row).
    for (const char* t : {"Envstoks", "Envsthar", "Envfiyats", "Envtemp"})
        Baglanti.exec(
            Baglanti.dialect().emptyTable(tablo(Baglanti, t), Baglanti.transactionDepth() > 0));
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
