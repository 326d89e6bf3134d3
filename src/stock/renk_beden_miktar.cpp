/*
 * Moves the quantities of one document line between a colour/size matrix and the Drenksatir work
 * table. RenkBedenIzgarasiOku first builds the axes; loading and writing both take that grid and
 * use its list positions as row and column numbers, so a matrix goes only with the grid it was
 * made for. Loading places stored rows by key, while writing finds existing rows by colour code
 * and size name and builds missing ones from the item's Renkbeden variants.
 * RenkBedenHareketleriniYukle stands apart: it needs no grid and refills Drenkasil from the item's
 * Stokrenk movements.
 */
#include "stock/renk_beden_miktar.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

// Without colours the single row has the empty code, and RenkBedenIzgarasiYaz looks up the stored
// rows of such an item by that text. value() also gives an empty text for a row outside the list.
QString RenkBedenIzgarasi::renkKodu(int satir) const {
    return RenkSiralari.isEmpty() ? QString() : RenkKodlari.value(satir);
}

// The same rule for sizes: with the names S, M, L column 1 gives M and column 3 gives an empty
// text.
QString RenkBedenIzgarasi::bedenAdi(int sutun) const {
    return BedenSiralari.isEmpty() ? QString() : BedenAdlari.value(sutun);
}

// Each code or name is appended together with its key, so one index reads both lists of a pair.
// Empty lists are a valid result: satirSayisi and sutunSayisi then still give 1.
RenkBedenIzgarasi RenkBedenIzgarasiOku(ormo::db::Connection& Baglanti, int Stsirano,
                                       int BedenTipi) {
    RenkBedenIzgarasi g;
    // Renkbeden has a row per variant, so without the GROUP BY a colour kept in four sizes would
    // become four grid rows. The LEFT JOIN keeps a colour whose Renkler row is missing.
    ormo::db::Query r(Baglanti,
                      QStringLiteral("SELECT Renkbeden.Renksirano, Max(Renkler.Kod) As Renkkod "
                                     "FROM Renkbeden LEFT JOIN Renkler ON Renkbeden.Renksirano = "
                                     "Renkler.Sirano WHERE Renkbeden.Stsirano = :Stsirano GROUP BY "
                                     "Renkbeden.Renksirano ORDER BY Renkbeden.Renksirano"));
    r.bind(QStringLiteral("Stsirano"), Stsirano);
    for (r.open(); !r.eof(); r.next()) {
        const int renk = r.asInt(QStringLiteral("Renksirano"));
        if (renk == 0)
            continue; // the colour-less variants of an item kept in sizes only
        g.RenkSiralari << renk;
        g.RenkKodlari << r.asText(QStringLiteral("Renkkod"));
    }
    // The columns follow Satir, but the key kept is Sirano, because Renkbeden.Bedenindeks refers
    // to the size line by it.
    ormo::db::Query b(Baglanti, QStringLiteral("SELECT Sirano, Bedenadi From Bedensatir Where "
                                               "Bedenno = :Bedenno Order By Satir"));
    b.bind(QStringLiteral("Bedenno"), BedenTipi);
    for (b.open(); !b.eof(); b.next()) {
        g.BedenSiralari << b.asInt(QStringLiteral("Sirano"));
        g.BedenAdlari << b.asText(QStringLiteral("Bedenadi"));
    }
    return g;
}

QVector<QVector<double>> RenkBedenSatirYukle(ormo::db::Connection& Baglanti,
                                             const RenkBedenIzgarasi& Izgara, int Stsirano,
                                             int FisSatirNo) {
    const QString tablo = Baglanti.work(QStringLiteral("Drenksatir"));
    // In SQL a comparison with NULL is never true, so rows with a NULL code or name would be
    // missed by the text conditions in RenkBedenIzgarasiYaz. Both updates cover the whole work
    // table, not just this line.
    Baglanti.exec(QStringLiteral("Update ") + tablo +
                  QStringLiteral(" Set Bedenadi = '' Where Bedenadi Is Null"));
    Baglanti.exec(QStringLiteral("Update ") + tablo +
                  QStringLiteral(" Set Renkkod = '' Where Renkkod Is Null"));
    // At least one row and one column, so the fallback index 0 used below exists. A cell without a
    // stored row stays 0.
    QVector<QVector<double>> hucre(Izgara.satirSayisi(),
                                   QVector<double>(Izgara.sutunSayisi(), 0.0));
    ormo::db::Query q(Baglanti, QStringLiteral("Select Renksirano, Bedensirano, Miktar From ") +
                                    tablo +
                                    QStringLiteral(" Where Stsirano = :Stsirano And Fatsatirno = "
                                                   ":Fatsatirno Order By Bedensatir"));
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    q.bind(QStringLiteral("Fatsatirno"), FisSatirNo);
    for (q.open(); !q.eof(); q.next()) {
        // indexOf gives -1 for a key that is not in the list, and qMax turns that into 0. Items
        // without colours depend on it, since their list is empty and their rows belong in row 0.
        // With colour keys 4, 7, 9 a row with Renksirano 7 goes to row 1.
        const int satir = qMax(0, static_cast<int>(Izgara.RenkSiralari.indexOf(
                                      q.asInt(QStringLiteral("Renksirano")))));
        const int sutun = qMax(0, static_cast<int>(Izgara.BedenSiralari.indexOf(
                                      q.asInt(QStringLiteral("Bedensirano")))));
        hucre[satir][sutun] = q.asDouble(QStringLiteral("Miktar"));
    }
    return hucre;
}

namespace {

// One row to be inserted into Drenksatir. Bedenindeks is the key of the size line and is stored as
// Bedensirano; Satir is that line's number in the set and is stored as Bedensatir.
struct Varyant {
    int Renksirano = 0;
    QString Renkkod;
    int Bedenindeks = 0;
    int Satir = 0;
    QString Bedenadi;
};

// The variants of one grid row, as the three kinds of item keep them.
QList<Varyant> satirVaryantlari(ormo::db::Connection& c, const RenkBedenIzgarasi& g, int Stsirano,
                                int satir) {
    // The two flags choose the statement, and each statement gives the same five columns, so one
    // loop can read them. With sizes only, the grid has a single row and the variants are not
    // filtered by colour.
    const bool renkli = !g.RenkSiralari.isEmpty();
    const bool bedenli = !g.BedenSiralari.isEmpty();
    QString sql;
    // The inner joins leave out a variant whose colour record or size line does not exist.
    if (renkli && bedenli)
        sql = QStringLiteral(
            "SELECT Renkbeden.Renksirano, Renkler.Kod AS Renkkod, Renkbeden.Bedenindeks, "
            "Bedensatir.Satir, Bedensatir.Bedenadi FROM (Renkbeden INNER JOIN Renkler ON "
            "Renkbeden.Renksirano = Renkler.Sirano) INNER JOIN Bedensatir ON "
            "Renkbeden.Bedenindeks = Bedensatir.Sirano WHERE Renkbeden.Stsirano = :Stsirano AND "
            "Renkbeden.Renksirano = :Renksirano ORDER BY Bedensatir.Satir");
    else if (bedenli)
        sql = QStringLiteral(
            "SELECT Renkbeden.Renksirano, '' AS Renkkod, Renkbeden.Bedenindeks, Bedensatir.Satir, "
            "Bedensatir.Bedenadi FROM Renkbeden LEFT JOIN Bedensatir ON Renkbeden.Bedenindeks = "
            "Bedensatir.Sirano WHERE Renkbeden.Stsirano = :Stsirano ORDER BY Bedensatir.Satir");
    else
        sql = QStringLiteral(
            "SELECT Renkbeden.Renksirano, Renkler.Kod AS Renkkod, 0 AS Bedenindeks, 0 AS Satir, '' "
            "AS Bedenadi FROM Renkbeden LEFT JOIN Renkler ON Renkbeden.Renksirano = "
            "Renkler.Sirano WHERE Renkbeden.Stsirano = :Stsirano AND Renkbeden.Renksirano = "
            ":Renksirano ORDER BY Renkler.Kod, Renkbeden.Bedensirano");
    ormo::db::Query q(c, sql);
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    // at() needs a valid index, so the colour key is read only when the grid has colours.
    if (renkli)
        q.bind(QStringLiteral("Renksirano"), g.RenkSiralari.at(satir));
    QList<Varyant> liste;
    for (q.open(); !q.eof(); q.next())
        liste << Varyant{q.asInt(QStringLiteral("Renksirano")),
                         q.asText(QStringLiteral("Renkkod"), 50),
                         q.asInt(QStringLiteral("Bedenindeks")), q.asInt(QStringLiteral("Satir")),
                         q.asText(QStringLiteral("Bedenadi"), 20)};
    return liste;
}

} // namespace

// Hucreler needs at least satirSayisi rows of sutunSayisi cells, because they are read with at(),
// which accepts no index out of range.
void RenkBedenIzgarasiYaz(ormo::db::Connection& Baglanti, const RenkBedenIzgarasi& Izgara,
                          int Stsirano, int FisSatirNo, const QVector<QVector<int>>& Hucreler) {
    const QString tablo = Baglanti.work(QStringLiteral("Drenksatir"));
    // Opened before the first lookup, so the test for stored rows and the writes that follow from
    // it belong to one transaction.
    ormo::db::Transaction t(Baglanti);
    ormo::db::Query var(Baglanti, QStringLiteral("Select Stsirano From ") + tablo +
                                      QStringLiteral(" Where Fatsatirno = :Fatsatirno And "
                                                     "Stsirano = :Stsirano And Renkkod = "
                                                     ":Renkkod"));
    ormo::db::Query guncelle(
        Baglanti, QStringLiteral("Update ") + tablo +
                      QStringLiteral(" Set Miktar = :Miktar Where Stsirano = :Stsirano And "
                                     "Fatsatirno = :Fatsatirno And Renkkod = :Renkkod And "
                                     "Bedenadi = :Bedenadi"));
    ormo::db::Query ekle(
        Baglanti,
        QStringLiteral("Insert Into ") + tablo +
            QStringLiteral(" (Stsirano, Fatsatirno, Renksatir, Renksirano, Renkkod, Bedensirano, "
                           "Bedensatir, Bedenadi, Miktar, Maksmiktar, Oldmiktar, Hareketno, "
                           "Hareketno2, Hareketno3, Durum) Values (:Stsirano, :Fatsatirno, "
                           ":Renksatir, :Renksirano, :Renkkod, :Bedensirano, :Bedensatir, "
                           ":Bedenadi, :Miktar, 0, 0, 0, 0, 0, 1)"));
    // Update or insert is chosen per colour: when two of three colours have rows for the line,
    // those two are updated and the third gets its rows inserted in the same call.
    for (int r = 0; r < Izgara.satirSayisi(); ++r) {
        const QString kod = Izgara.renkKodu(r);
        var.bind(QStringLiteral("Fatsatirno"), FisSatirNo);
        var.bind(QStringLiteral("Stsirano"), Stsirano);
        var.bind(QStringLiteral("Renkkod"), kod);
        var.open();
        const bool kayitli = !var.eof();
        var.close();
        if (kayitli) {
            // Zeros are written too, so a quantity cleared in the matrix replaces the stored one.
            // The match is on texts, not keys.
            for (int s = 0; s < Izgara.sutunSayisi(); ++s) {
                guncelle.bind(QStringLiteral("Miktar"), Hucreler.at(r).at(s));
                guncelle.bind(QStringLiteral("Stsirano"), Stsirano);
                guncelle.bind(QStringLiteral("Fatsatirno"), FisSatirNo);
                guncelle.bind(QStringLiteral("Renkkod"), kod);
                guncelle.bind(QStringLiteral("Bedenadi"), Izgara.bedenAdi(s));
                guncelle.execSql();
            }
            continue;
        }
        for (const Varyant& v : satirVaryantlari(Baglanti, Izgara, Stsirano, r)) {
            // The size's column is found by its line key, so a set with a gap in its line
            // numbers still takes each quantity from its own column.
            const int sutun = Izgara.BedenSiralari.isEmpty()
                                  ? 0
                                  : static_cast<int>(Izgara.BedenSiralari.indexOf(v.Bedenindeks));
            // With size keys 21, 22, 25 a variant with Bedenindeks 25 reads column 2. One with key
            // 30 is not in the grid, gives -1 and is inserted with quantity 0.
            const int miktar = sutun < 0 ? 0 : Hucreler.at(r).at(sutun);
            ekle.bind(QStringLiteral("Stsirano"), Stsirano);
            ekle.bind(QStringLiteral("Fatsatirno"), FisSatirNo);
            // Renksatir counts from 1 while the grid counts from 0.
            ekle.bind(QStringLiteral("Renksatir"), r + 1);
            ekle.bind(QStringLiteral("Renksirano"), v.Renksirano);
            ekle.bind(QStringLiteral("Renkkod"), v.Renkkod);
            ekle.bind(QStringLiteral("Bedensirano"), v.Bedenindeks);
            ekle.bind(QStringLiteral("Bedensatir"), v.Satir);
            ekle.bind(QStringLiteral("Bedenadi"), v.Bedenadi);
            ekle.bind(QStringLiteral("Miktar"), miktar);
            ekle.execSql();
        }
    }
    t.commit();
}

void RenkBedenHareketleriniYukle(ormo::db::Connection& Baglanti, int Stsirano, int Depo) {
    const QString tablo = Baglanti.work(QStringLiteral("Drenkasil"));
    // Emptied before the table test, so rows of an item loaded earlier do not stay behind when
    // there is no Stokrenk to read.
    Baglanti.exec(QStringLiteral("Delete From ") + tablo);
    if (!Baglanti.tableExists(QStringLiteral("Stokrenk")))
        return; // no document area has written colour/size movements into this database
    QVariantMap d{{QStringLiteral("Stsirano"), Stsirano}};
    // The two column lists pair by position under different names, such as Renkno into Renksirano,
    // Giren into Miktar and Cikan into OldMiktar, so a change in one needs the same change in the
    // other. The LEFT JOIN keeps movements without a current account.
    QString sql =
        QStringLiteral("Insert Into ") + tablo +
        QStringLiteral(" (Sirano, Stsirano, Renksirano, Bedensirano, Miktar, OldMiktar, Belgeno, "
                       "Tarih, Fisturu, Depo, Carikod, Unvan) Select Stokrenk.Sirano, "
                       "Stokrenk.Stsirano, Stokrenk.Renkno, "
                       "Stokrenk.Bedenno, Stokrenk.Giren, Stokrenk.Cikan, Stokrenk.Belgeno, "
                       "Stokrenk.Tarih, Stokrenk.Fisadi, Stokrenk.Depono, Carikart.Carikod, "
                       "Carikart.Unvan From Stokrenk Left Join Carikart On Stokrenk.Crsirano = "
                       "Carikart.Crsirano Where Stokrenk.Stsirano = :Stsirano");
    // Condition and parameter are added together, so the map holds Depono just when the text has
    // :Depono. Depo 3 limits the copy to warehouse 3.
    if (Depo != 0) {
        sql += QStringLiteral(" And Stokrenk.Depono = :Depono");
        d.insert(QStringLiteral("Depono"), Depo);
    }
    Baglanti.exec(sql, d);
}
