/*
 * Builds the SQL and bind values for one list of expense invoices (Giderbas) and single expenses
 * (Genelgid), two SELECTs joined by UNION ALL. GiderListeSecimi filters by the user's choices,
 * KaynakGiderListeSecimi by the record the expenses came from. Both return a GiderSecimi, whose
 * Bagla must be called on a query made from its Sql before that is opened. Kinds from 10 up belong
 * to invoices and lower ones to single expenses. Invoice lines carry their header's kind, so this
 * split keeps them from being listed beside their invoice.
 */
#include "cashbank/gider_faturalari/gider_listesi.h"

#include "accounts/filtre_kosulu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace {

// The join to the ledger, or nothing where the database has no Fishead table. bag is the column
// that holds the Fishead key: Muhfisno in Giderbas, Yevmiyeno in Genelgid. It has to make the same
// test as yevmiyeAlani, or the SELECT would name a table it does not join.
QString yevmiye(ormo::db::Connection& c, const QString& tablo, const QString& bag) {
    return c.tableExists(QStringLiteral("Fishead"))
               ? QStringLiteral(" LEFT JOIN Fishead ON ") + tablo + u'.' + bag +
                     QStringLiteral(" = Fishead.Sirano")
               : QString();
}

// NULL stands in for the column so that both halves keep the same number of columns.
QString yevmiyeAlani(ormo::db::Connection& c) {
    return c.tableExists(QStringLiteral("Fishead")) ? QStringLiteral("Fishead.Yevmiyeno")
                                                    : QStringLiteral("NULL");
}

// The LEFT JOINs keep an invoice in the list when it has no supplier, cash box or currency. Satir
// gives each row of the joined list its own number, since the two tables count their keys
// separately: invoice 57 of kind 11 gives 5711, expense 57 of kind 1 gives 5701. This holds while
// kinds stay below 100.
QString faturaYarisi(ormo::db::Connection& c) {
    return QStringLiteral(
               "SELECT Giderbas.Sirano AS Sirano, Giderbas.Tarih AS Tarih, Giderbas.Saat AS "
               "Saat, Giderbas.Fisno AS Fisno, Giderbas.Crsirano AS Crsirano, "
               "Giderbas.Persirano AS Persirano, Giderbas.Ozkod AS Ozkod, Giderbas.Aciklama AS "
               "Aciklama, Giderbas.Aratoplam AS Aratoplam, Giderbas.Vergisongider AS "
               "Vergisongider, Giderbas.Kdvtutari AS Kdvtutari, Giderbas.Isktutar AS Isktutar, "
               "Giderbas.Tutar AS Tutar, Giderbas.Vade AS Vade, Gidhartip.Kisaadi AS Fistip, "
               "Carikart.Carikod AS Kod, Carikart.Unvan AS Turack, Kasa.Kasakod AS Kasakod, "
               "Kasa.Kasaadi AS Kasaadi, ") +
           yevmiyeAlani(c) +
           QStringLiteral(
               " AS Yevmiyeno, Giderbas.Tip AS Tip, Giderbas.Kasaharno AS Kasaharno, "
               "Giderbas.Stopaj AS Stopaj, Giderbas.Crharno AS Crharno, 0 AS Duzelt, "
               "Giderbas.Keyvalue AS Keyvalue, Giderbas.Muhfisno AS Muhfisno, Giderbas.Dovkur "
               "AS Dovkur, Giderbas.Dovtutar AS Dovtutar, Dovizler.Dovkod AS Dovkod, "
               "Giderbas.Sirano * 100 + Giderbas.Tip AS Satir FROM Giderbas LEFT JOIN Gidhartip "
               "ON Giderbas.Tip = Gidhartip.Sirano LEFT JOIN Carikart ON Giderbas.Crsirano = "
               "Carikart.Crsirano LEFT JOIN Kasa ON Giderbas.Kasasira = Kasa.Sirano LEFT JOIN "
               "Dovizler ON Giderbas.Dovsirano = Dovizler.Sirano") +
           yevmiye(c, QStringLiteral("Giderbas"), QStringLiteral("Muhfisno"));
}

// UNION ALL pairs columns by position, so a column added, removed or moved here needs the same
// change in faturaYarisi. Some names carry another meaning in this half: Crsirano is the expense
// type's key, and Kod and Turack are that type's code and text, not a supplier's. Columns without
// a counterpart in Genelgid, such as Stopaj, are 0.
QString fisYarisi(ormo::db::Connection& c) {
    // The invoice half's names again: a list reads each half in its order on its own.
    return QStringLiteral(
               "SELECT Genelgid.Sirano AS Sirano, Genelgid.Tarih AS Tarih, Genelgid.Saat AS "
               "Saat, Genelgid.Fisno AS Fisno, Genelgid.Gidsirano AS Crsirano, "
               "Genelgid.Persirano AS Persirano, Genelgid.Ozkod AS Ozkod, Genelgid.Aciklama AS "
               "Aciklama, Genelgid.Bruttutar AS Aratoplam, 0 AS Vergisongider, "
               "Genelgid.Kdvtutari AS Kdvtutari, Genelgid.Isktutar AS Isktutar, "
               "Genelgid.Miktar AS Tutar, Genelgid.Vade AS Vade, Gidhartip.Kisaadi AS Fistip, "
               "Gidertur.Gidkod AS Kod, Gidertur.Aciklama AS Turack, Kasa.Kasakod AS Kasakod, "
               "Kasa.Kasaadi AS Kasaadi, ") +
           yevmiyeAlani(c) +
           QStringLiteral(
               " AS Yevmiyeno, Genelgid.Fistip AS Tip, Genelgid.Kasaharno AS Kasaharno, 0 AS "
               "Stopaj, 0 AS Crharno, Genelgid.Duzelt AS Duzelt, Genelgid.Referans AS Keyvalue, "
               "Genelgid.Yevmiyeno AS Muhfisno, Genelgid.Dovkur AS Dovkur, Genelgid.Doviz AS "
               "Dovtutar, Dovizler.Dovkod AS Dovkod, Genelgid.Sirano * 100 + Genelgid.Fistip AS "
               "Satir FROM Genelgid LEFT JOIN Gidhartip ON Genelgid.Fistip = Gidhartip.Sirano "
               "LEFT JOIN Gidertur ON Genelgid.Gidsirano = Gidertur.Sirano LEFT JOIN Kasa ON "
               "Genelgid.Kasasira = Kasa.Sirano LEFT JOIN Dovizler ON Genelgid.Dovsirano = "
               "Dovizler.Sirano") +
           yevmiye(c, QStringLiteral("Genelgid"), QStringLiteral("Yevmiyeno"));
}

// Sutun <> each unticked number of the pairs that Uygun takes.
template <class Uygun>
void haricler(FiltreKosulu& k, const QString& sutun, const QString& onek,
              const std::vector<std::pair<int, bool>>& ciftler, Uygun uygun) {
    // Unticked numbers are excluded rather than ticked ones included, so a row whose number is not
    // among the pairs stays in the list. A row with NULL in the column drops out as soon as one
    // number is excluded, because NULL <> 5 is not true in SQL.
    for (const auto& [no, secili] : ciftler)
        if (!secili && no != 0 && uygun(no)) {
            // The count of values held so far makes the name unique: with two dates already bound,
            // the first is FTip2 and the next FTip3.
            const QString ad = onek + QString::number(k.Degerler.size());
            k.Ekle(sutun + QStringLiteral(" <> :") + ad, ad, no);
        }
}

// insert replaces a value under the same key, so the two halves must use different parameter
// names. That is why the second half has GBastar beside Bastar.
void ekle(QVariantMap& hedef, const QVariantMap& kaynak) {
    for (auto it = kaynak.cbegin(); it != kaynak.cend(); ++it)
        hedef.insert(it.key(), it.value());
}

} // namespace

void GiderSecimi::Bagla(ormo::db::Query& Sorgu) const {
    for (auto it = Degerler.cbegin(); it != Degerler.cend(); ++it)
        Sorgu.bind(it.key(), it.value());
}

// The ticks in Turler are shared out between the halves by the limit of 10. The supplier filter
// narrows only the invoices and the expense type filter only the single expenses, so filtering by
// supplier still lists the single expenses of the period.
GiderSecimi GiderListeSecimi(ormo::db::Connection& Baglanti, const GiderFiltresi& f) {
    FiltreKosulu fatura;
    fatura.GunAraligi(QStringLiteral("Giderbas.Tarih"), QStringLiteral("Bastar"), f.Bastar,
                      QStringLiteral("Bittar"), f.Bittar);
    haricler(fatura, QStringLiteral("Giderbas.Tip"), QStringLiteral("FTip"), f.Turler,
             [](int no) { return no >= 10; });
    if (!f.Unvan.isEmpty())
        fatura.Ekle(QStringLiteral("Carikart.Unvan LIKE :Unvan ESCAPE '!'"),
                    QStringLiteral("Unvan"), IcerirDeseni(f.Unvan));
    FiltreKosulu fis;
    // Applies whatever the user picks; it keeps invoice lines out of this half.
    fis.Ekle(QStringLiteral("Genelgid.Fistip < 10"));
    fis.GunAraligi(QStringLiteral("Genelgid.Tarih"), QStringLiteral("GBastar"), f.Bastar,
                   QStringLiteral("GBittar"), f.Bittar);
    haricler(fis, QStringLiteral("Genelgid.Fistip"), QStringLiteral("GTip"), f.Turler,
             [](int no) { return no < 10; });
    haricler(fis, QStringLiteral("Genelgid.Gidsirano"), QStringLiteral("GTur"), f.Giderler,
             [](int) { return true; });
    GiderSecimi s;
    // Neither half ends in WHERE, so Metin() has to bring it along with the conditions.
    s.Sql = faturaYarisi(Baglanti) + fatura.Metin() + QStringLiteral(" UNION ALL ") +
            fisYarisi(Baglanti) + fis.Metin();
    ekle(s.Degerler, fatura.Degerler);
    ekle(s.Degerler, fis.Degerler);
    return s;
}

// The same two values are held under two names each, so that each name occurs once in the joined
// statement.
GiderSecimi KaynakGiderListeSecimi(ormo::db::Connection& Baglanti, int Kaynak, int Kaynaksira) {
    GiderSecimi s;
    s.Degerler = {{QStringLiteral("Kaynak"), Kaynak},
                  {QStringLiteral("Kaynaksira"), Kaynaksira},
                  {QStringLiteral("GKaynak"), Kaynak},
                  {QStringLiteral("GKaynaksira"), Kaynaksira}};
    s.Sql = faturaYarisi(Baglanti) +
            QStringLiteral(" WHERE Giderbas.Kaynak = :Kaynak AND Giderbas.Kaynaksira = "
                           ":Kaynaksira UNION ALL ") +
            fisYarisi(Baglanti) +
            QStringLiteral(" WHERE Genelgid.Fistip < 10 AND Genelgid.Kaynak = :GKaynak AND "
                           "Genelgid.Kaynaksira = :GKaynaksira");
    return s;
}

double KaynakGiderToplami(ormo::db::Connection& Baglanti, int Kaynak, int Kaynaksira) {
    const QVariantMap p = {{QStringLiteral("Kaynak"), Kaynak},
                           {QStringLiteral("Kaynaksira"), Kaynaksira}};
    return Baglanti
               .scalar(QStringLiteral("SELECT SUM(Tutar) FROM Giderbas WHERE Kaynak = :Kaynak "
                                      "AND Kaynaksira = :Kaynaksira"),
                       p)
               .toDouble() +
           Baglanti
               .scalar(QStringLiteral("SELECT SUM(Miktar) FROM Genelgid WHERE Kaynak = :Kaynak "
                                      "AND Kaynaksira = :Kaynaksira AND Fisbasno = 0"),
                       p)
               .toDouble();
}

// A NULL reads as 0 and so counts as not posted.
bool GiderMuhasebeli(const QVariant& Muhfisno) {
    return Muhfisno.toInt() != 0;
}
