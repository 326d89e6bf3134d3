/*
 * Prepares a report of document totals per tax number in three work tables: selected accounts,
 * documents of the period and report rows. Documents are gathered for all accounts, summed into
 * the selected ones, and those are merged by tax number. Rows below the limit are then folded into
 * one collecting row, and at the end the documents behind the remaining rows get Dahil = 1. Each
 * step reads what the former ones left, so their order is fixed. The returned result carries only
 * the findings about missing tax numbers; the figures stay in the tables.
 */
#include "reporting/babs_raporu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/numeric/decimal_round.h"

// These codes are stored in Carikod of the special rows. The code of the collecting row is also
// what later statements use to leave that row out.
const QString kBaBsFisToplami = QStringLiteral("zz-fiş toplamı");
const QString kBaBsDiger = QStringLiteral("zzz-diğer");

namespace {

// One order serves the insert lists, the account select and the values of ozelSatir, so a column
// added here must be added in the same place there. The separator has to stay a comma and one
// space, since the merge by tax number replaces exactly that to prefix each name with "t.".
const QString kMetinler = QStringLiteral("Carikod, Unvan, Yetkili, Adres1, Adres2, Adres3, Sehir, "
                                         "Telefon1, Telefon2, Telefon3, Telefon4, Vergi_da, "
                                         "Vergi_no");
// Follows kMetinler in the insert lists; the selects must give eight values in this order after
// the texts.
const QString kTutarlar =
    QStringLiteral("Belgesay, Belgeno, Belgetar, Aratutar, IskontoTutar, Otvtutar, Kdvtutar, "
                   "RaporTutar");
// Sirano is not in the list, so the inserts give it no value, though it is used below to tell
// earlier rows from later ones.
const QString kBelgeSutunlari =
    QStringLiteral("(Crsirano, Carikod, Unvan, Vergino, Belgeno, Belgetar, Aratutar, "
                   "IskontoTutar, Otvtutar, Kdvtutar, RaporTutar, Dahil)");

// Cuts a column to the work table's width and turns NULL into a blank text, so missing and blank
// tax numbers meet the same test later.
QString bos(const QString& alan, int genislik) {
    return QStringLiteral("COALESCE(SUBSTR(%1, 1, %2), '')").arg(alan).arg(genislik);
}

// A special row: its code, its title and one text in the eleven text columns after them
// (Telefon4 may have its own).
QString ozelSatir(const QString& kod, const QString& unvan, const QString& metin,
                  const QString& telefon4, QVariantMap& p) {
    p.insert(QStringLiteral("Kod"), kod);
    // The title of the collecting row has 51 characters, so it loses its closing bracket here.
    p.insert(QStringLiteral("Unvan"), unvan.left(50)); // the column's width
    p.insert(QStringLiteral("Metin"), metin);
    p.insert(QStringLiteral("Tel4"), telefon4);
    return QStringLiteral(":Kod, :Unvan, :Metin, :Metin, :Metin, :Metin, :Metin, :Metin, :Metin, "
                          ":Metin, :Tel4, :Metin, :Metin");
}

// The select must return a column named Crsirano; its order is kept in the list.
QList<int> anahtarlar(ormo::db::Connection& c, const QString& sql) {
    QList<int> out;
    ormo::db::Query q(c, sql);
    for (q.open(); !q.eof(); q.next())
        out << q.asInt(QStringLiteral("Crsirano"));
    return out;
}

} // namespace

// Adds to the conditions and parameters it is given without clearing them. The caller joins the
// conditions with AND, and an empty list means all accounts.
void BaBsCariKosullari(const BaBsFiltresi& f, QStringList& k, QVariantMap& p) {
    const auto kosul = [&](const QString& deger, const QString& metin, const QString& ad) {
        // An empty filter field sets no condition. A filled one reaches the select as a bound
        // value; only the parameter's name is put into the text.
        if (deger.isEmpty())
            return;
        k << metin.arg(u':' + ad);
        p.insert(ad, deger);
    };
    kosul(f.Kodbas, QStringLiteral("Carikod >= %1"), QStringLiteral("Kodbas"));
    kosul(f.Kodbit, QStringLiteral("Carikod <= %1"), QStringLiteral("Kodbit"));
    for (int i = 0; i < 3; ++i) {
        // The second arg puts a literal %1 back for kosul to fill: for i = 0 the text becomes
        // "Crozkod1 = %1" and then "Crozkod1 = :Ozkod1".
        kosul(f.Ozkod[i], QStringLiteral("Crozkod%1 = %2").arg(i + 1).arg(QStringLiteral("%1")),
              QStringLiteral("Ozkod%1").arg(i + 1));
        kosul(f.Nozkod[i], QStringLiteral("Crozkod%1 <> %2").arg(i + 1).arg(QStringLiteral("%1")),
              QStringLiteral("Nozkod%1").arg(i + 1));
    }
    // 1 selects Aktif = 0 and 2 selects Aktif = 1; any other value leaves the state open.
    if (f.Carihesdur == 1 || f.Carihesdur == 2) {
        k << QStringLiteral("Aktif = :Aktif");
        p.insert(QStringLiteral("Aktif"), f.Carihesdur - 1);
    }
    if (f.Carigrubu > 0) {
        k << QStringLiteral("Carigrup = :Carigrup");
        p.insert(QStringLiteral("Carigrup"), f.Carigrubu);
    }
}

BaBsSonucu BaBsRaporHazirla(ormo::db::Connection& c, const BaBsFiltresi& f) {
    const QString hesaplar = c.work(QStringLiteral("DTempbabsrapor"));
    const QString belgeler = c.work(QStringLiteral("Dbabsrapayr"));
    const QString rapor = c.work(QStringLiteral("Dbabsrapor"));
    const bool ba = f.Raportipi == 0;
    // Bitis is the day after the last one and is compared with <. For a period ending on 31
    // January it is 1 February, so documents with a time on the 31st are included.
    const QVariantMap donem{{QStringLiteral("Bas"), f.Tarbas},
                            {QStringLiteral("Bitis"), f.Tarbit.addDays(1)}};
    BaBsSonucu s;
    ormo::db::runSave(c, [&] {
        // The result and the tables are reset inside the block, so a repeated run carries over
        // neither findings nor rows from an earlier attempt.
        s = {};
        for (const QString& t : {rapor, belgeler, hesaplar})
            c.exec(QStringLiteral("DELETE FROM ") + t);

        // The accounts of the conditions.
        QStringList k;
        QVariantMap p;
        BaBsCariKosullari(f, k, p);
        // Amounts start at 0 and are filled in once the documents are there. The tax number is
        // trimmed before it is cut, so one made of spaces counts as missing.
        c.exec(
            QStringLiteral("INSERT INTO ") + hesaplar + QStringLiteral(" (Crsirano, ") + kMetinler +
                QStringLiteral(", ") + kTutarlar + QStringLiteral(") SELECT Crsirano, ") +
                bos(QStringLiteral("Carikod"), 20) + u',' + bos(QStringLiteral("Unvan"), 50) +
                u',' + bos(QStringLiteral("Yetkili"), 30) + u',' +
                bos(QStringLiteral("Adres1"), 50) + u',' + bos(QStringLiteral("Adres2"), 50) +
                u',' + bos(QStringLiteral("Adres3"), 50) + u',' + bos(QStringLiteral("Sehir"), 20) +
                u',' + bos(QStringLiteral("Telefon1"), 20) + u',' +
                bos(QStringLiteral("Telefon2"), 20) + u',' + bos(QStringLiteral("Telefon3"), 20) +
                u',' + bos(QStringLiteral("Telefon4"), 20) + u',' +
                bos(QStringLiteral("Vergi_da"), 20) + u',' +
                bos(QStringLiteral("TRIM(Vergi_no)"), 20) +
                QStringLiteral(", 0, '', NULL, 0, 0, 0, 0, 0 FROM Carikart") +
                (k.isEmpty() ? QString()
                             : QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND "))),
            p);
        // Has to be asked before the next statement removes these accounts. It covers the selected
        // accounts, with or without documents in the period.
        s.VergiNoEksik = c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + hesaplar +
                                  QStringLiteral(" WHERE Vergi_no = ''"))
                             .toInt() > 0;
        // Rows are merged by tax number further down, so accounts left in without one would all
        // fall into a single row.
        c.exec(QStringLiteral("DELETE FROM ") + hesaplar + QStringLiteral(" WHERE Vergi_no = ''"));

        // The documents of the period, whatever the account conditions.
        QVariantMap yon = donem;
        yon.insert(QStringLiteral("Yon"), ba ? 1 : 2);
        // RaporTutar is the subtotal less discount plus Otvtutar, without Kdvtutar: 1000 - 100 +
        // 50 gives 950. The tax number is copied to the document, so accounts lacking one can
        // still be found after their removal above. Dahil starts at 0.
        c.exec(QStringLiteral("INSERT INTO ") + belgeler + u' ' + kBelgeSutunlari +
                   QStringLiteral(" SELECT Fatura.Crsirano, ") +
                   bos(QStringLiteral("Carikart.Carikod"), 20) + u',' +
                   bos(QStringLiteral("Carikart.Unvan"), 50) + u',' +
                   bos(QStringLiteral("TRIM(Carikart.Vergi_no)"), 20) +
                   QStringLiteral(", Fatura.Fbelgeno, Fatura.Ftarih, Fatura.Faratoplam, "
                                  "Fatura.Ffatgisktop, Fatura.Fotvtop, Fatura.Fkdvtop, "
                                  "Fatura.Faratoplam - Fatura.Ffatgisktop + Fatura.Fotvtop, 0 "
                                  "FROM Fatura JOIN Carikart ON Carikart.Crsirano = "
                                  "Fatura.Crsirano WHERE Fatura.Ftarih >= :Bas AND Fatura.Ftarih "
                                  "< :Bitis AND Fatura.Fcalistipi = :Yon AND "
                                  "COALESCE(Fatura.Iptal, '') <> 'x'"),
               yon);
        const QString eksik = QStringLiteral("SELECT DISTINCT Crsirano FROM ") + belgeler +
                              QStringLiteral(" WHERE Vergino = '' ORDER BY Crsirano");
        // Read before the expense documents go into the same table, so this list names accounts
        // with invoices only. It can include accounts outside the chosen conditions.
        s.FaturaliEksikler = anahtarlar(c, eksik);
        if (ba && f.Carigidfat == 0) {
            const QString once = QStringLiteral("SELECT MAX(Sirano) FROM ") + belgeler;
            // The highest Sirano so far separates invoices from the expense rows added next, which
            // relies on new rows getting higher numbers. Without invoices MAX gives NULL, read as
            // 0, and every expense row lies above it.
            const int son = c.scalar(once).toInt();
            c.exec(QStringLiteral("INSERT INTO ") + belgeler + u' ' + kBelgeSutunlari +
                       QStringLiteral(" SELECT Giderbas.Crsirano, ") +
                       bos(QStringLiteral("Carikart.Carikod"), 20) + u',' +
                       bos(QStringLiteral("Carikart.Unvan"), 50) + u',' +
                       bos(QStringLiteral("TRIM(Carikart.Vergi_no)"), 20) +
                       QStringLiteral(", Giderbas.Fisno, Giderbas.Tarih, Giderbas.Aratoplam, "
                                      "Giderbas.Isktutar, 0, Giderbas.Kdvtutari, "
                                      "Giderbas.Aratoplam - Giderbas.Isktutar, 0 FROM Giderbas "
                                      "JOIN Carikart ON Carikart.Crsirano = Giderbas.Crsirano "
                                      "WHERE Giderbas.Tarih >= :Bas AND Giderbas.Tarih < :Bitis"),
                   donem);
            // An account with both kinds of document can stand in both lists. When expenses are
            // not included, this list stays empty.
            s.GiderliEksikler = anahtarlar(
                c, QStringLiteral("SELECT DISTINCT Crsirano FROM ") + belgeler +
                       QStringLiteral(" WHERE Vergino = '' AND Sirano > %1 ORDER BY Crsirano")
                           .arg(son));
        }

        // Each account's documents: counts and sums; the number and date of the only one.
        const QString hesabin = QStringLiteral("FROM ") + belgeler +
                                QStringLiteral(" b WHERE b.Crsirano = ") + hesaplar +
                                QStringLiteral(".Crsirano");
        const QString tek = QStringLiteral("(SELECT COUNT(*) ") + hesabin + QStringLiteral(") = 1");
        // An account without documents gets a count and sums of 0, since COALESCE replaces the
        // NULL of an empty SUM. The number and date are set just when the count is 1, where MAX
        // merely picks the single value; otherwise the date becomes NULL.
        c.exec(
            QStringLiteral("UPDATE ") + hesaplar +
            QStringLiteral(" SET Belgesay = (SELECT COUNT(*) %1), Aratutar = COALESCE((SELECT "
                           "SUM(b.Aratutar) %1), 0), IskontoTutar = COALESCE((SELECT "
                           "SUM(b.IskontoTutar) %1), 0), Otvtutar = COALESCE((SELECT "
                           "SUM(b.Otvtutar) %1), 0), Kdvtutar = COALESCE((SELECT SUM(b.Kdvtutar) "
                           "%1), 0), RaporTutar = COALESCE((SELECT SUM(b.RaporTutar) %1), 0), "
                           "Belgeno = CASE WHEN %2 THEN (SELECT MAX(b.Belgeno) %1) ELSE '' END, "
                           "Belgetar = CASE WHEN %2 THEN (SELECT MAX(b.Belgetar) %1) END")
                .arg(hesabin, tek));

        // One row per tax number with the texts of its first account.
        c.exec(QStringLiteral("INSERT INTO ") + rapor + QStringLiteral(" (") + kMetinler +
               QStringLiteral(", ") + kTutarlar + QStringLiteral(") SELECT ") +
               QString(kMetinler)
                   .replace(QStringLiteral(", "), QStringLiteral(", t."))
                   .prepend(QStringLiteral("t.")) +
               QStringLiteral(", g.Belgesay, t.Belgeno, t.Belgetar, g.Aratutar, g.IskontoTutar, "
                              "g.Otvtutar, g.Kdvtutar, g.RaporTutar FROM ") +
               hesaplar +
               QStringLiteral(" t JOIN (SELECT Vergi_no, MIN(Crsirano) AS Ilk, "
                              "SUM(Belgesay) AS Belgesay, SUM(Aratutar) AS Aratutar, "
                              "SUM(IskontoTutar) AS IskontoTutar, SUM(Otvtutar) AS "
                              "Otvtutar, SUM(Kdvtutar) AS Kdvtutar, SUM(RaporTutar) AS "
                              "RaporTutar FROM ") +
               hesaplar + QStringLiteral(" GROUP BY Vergi_no) g ON t.Crsirano = g.Ilk"));

        // The aggregate returns a row even when the period has no vouchers, then with 0 in every
        // figure. It is added before the limit is applied, so this row too is folded into the
        // collecting row when its total is too low.
        if (ba && f.Giderfis == 0) {
            QVariantMap fp = donem;
            const QString metin =
                ozelSatir(kBaBsFisToplami, QStringLiteral("zz-fiş toplamı (Gider fişleri toplamı)"),
                          QStringLiteral("zz-fiş"), kBaBsFisToplami, fp);
            c.exec(QStringLiteral("INSERT INTO ") + rapor + QStringLiteral(" (") + kMetinler +
                       QStringLiteral(", ") + kTutarlar + QStringLiteral(") SELECT ") + metin +
                       QStringLiteral(", COUNT(*), '', NULL, COALESCE(SUM(Bruttutar), 0), 0, 0, "
                                      "COALESCE(SUM(Kdvtutari), 0), COALESCE(SUM(Bruttutar), 0) "
                                      "FROM Genelgid WHERE Tarih >= :Bas AND Tarih < :Bitis"),
                   fp);
        }

        // Below the limit, in kuruş: one row of the sums, the rows themselves go.
        QVariantMap dp{
            {QStringLiteral("Limit"),
             ormo::numeric::roundDecimal(f.Ustlimit, 2, ormo::numeric::HalfRule::AwayFromZero)}};
        const QString metin = ozelSatir(
            kBaBsDiger, QStringLiteral("zzz-diğer (Rapor limiti altında kalanların toplamı)"),
            kBaBsDiger, kBaBsDiger, dp);
        // The insert and the delete share this condition, so the rows summed are the rows removed.
        // The amount is rounded to two places first: with a limit of 5000, 4999.996 becomes
        // 5000.00 and stays, as does an amount equal to the limit.
        const QString altinda = QStringLiteral(" WHERE ROUND(RaporTutar, 2) < :Limit");
        // The sums must be taken before the delete. The collecting row is written even if nothing
        // lies below the limit, then with zeros.
        c.exec(QStringLiteral("INSERT INTO ") + rapor + QStringLiteral(" (") + kMetinler +
                   QStringLiteral(", ") + kTutarlar + QStringLiteral(") SELECT ") + metin +
                   QStringLiteral(", COALESCE(SUM(Belgesay), 0), '', NULL, "
                                  "COALESCE(SUM(Aratutar), 0), COALESCE(SUM(IskontoTutar), 0), "
                                  "COALESCE(SUM(Otvtutar), 0), COALESCE(SUM(Kdvtutar), 0), "
                                  "COALESCE(SUM(RaporTutar), 0) FROM ") +
                   rapor + altinda,
               dp);
        // The collecting row may itself be below the limit: 1200 and 3000 under a limit of 5000
        // make 4200. Excluding its code keeps it from being deleted with the rows it stands for.
        c.exec(QStringLiteral("DELETE FROM ") + rapor + altinda +
                   QStringLiteral(" AND Carikod <> :Kod"),
               {{QStringLiteral("Limit"), dp.value(QStringLiteral("Limit"))},
                {QStringLiteral("Kod"), kBaBsDiger}});

        // The documents of the rows that stay, of the selected accounts only.
        c.exec(QStringLiteral("UPDATE ") + belgeler +
                   QStringLiteral(" SET Dahil = 1 WHERE Crsirano IN (SELECT Crsirano FROM ") +
                   hesaplar + QStringLiteral(") AND Vergino IN (SELECT Vergi_no FROM ") + rapor +
                   QStringLiteral(" WHERE Carikod <> :Kod)"),
               {{QStringLiteral("Kod"), kBaBsDiger}});
    });
    return s;
}

// Returns the clause without a leading space, so the caller has to supply one. Sirano comes last
// in each order to settle ties; by amount it runs downwards as well. Any value other than 1 to 3
// sorts by title.
QString BaBsSiralama(int Secim) {
    switch (Secim) {
    case 1:
        return QStringLiteral("ORDER BY Carikod, Sirano");
    case 2:
        return QStringLiteral("ORDER BY RaporTutar DESC, Sirano DESC");
    case 3:
        return QStringLiteral("ORDER BY Vergi_da, Vergi_no, Sirano");
    default:
        return QStringLiteral("ORDER BY Unvan, Sirano");
    }
}
