/*
 * Puts together SELECT texts for income and expense rows and runs neither of them; the connection
 * is used only to ask whether Fishead exists. The fixed part of each select is joined with two
 * helpers, one giving the voucher column and the other its join, so both must get the same answer
 * about the table. LEFT JOINs keep a row whose type, cash box or voucher is not found, with NULL
 * in the joined columns.
 */
#include "cashbank/gelir_gider_listeleri.h"

#include "platform/db/connection.h"

namespace {

// The voucher number of the row's Yevmiyeno, and its join.
QString fisAlani(ormo::db::Connection& Baglanti) {
    return Baglanti.tableExists(QStringLiteral("Fishead"))
               ? QStringLiteral("Fishead.Yevmiyeno AS Muhfisno")
               : QStringLiteral("NULL AS Muhfisno");
}

// Yevmiyeno in the income and expense tables holds the voucher's key (Fishead.Sirano), while
// Fishead.Yevmiyeno is its number, which is why the join pairs differently named columns.
QString fisBaglantisi(ormo::db::Connection& Baglanti, const QString& Tablo) {
    return Baglanti.tableExists(QStringLiteral("Fishead"))
               ? QStringLiteral(" LEFT JOIN Fishead ON ") + Tablo +
                     QStringLiteral(".Yevmiyeno = Fishead.Sirano")
               : QString();
}

} // namespace

QString GelirListeSecimi(ormo::db::Connection& Baglanti) {
    return QStringLiteral("SELECT Genelgel.Sirano, Genelgel.Tarih, Genelgel.Saat, Genelgel.Fisno, "
                          "Genelgel.Ozkod, Genelgel.Aciklama, Genelgel.Miktar, Genelgel.Gelirtur, "
                          "Gelirtur.Gelkod, Kasa.Kasakod, Kasa.Kasaadi, Genelgel.Yevmiyeno, "
                          "Genelgel.Kasaharno AS Kasaharno, ") +
           fisAlani(Baglanti) +
           QStringLiteral(", Gelhartip.Aciklama AS Gelhartip FROM Genelgel LEFT JOIN Gelirtur ON "
                          "Genelgel.Gelsirano = Gelirtur.Sirano LEFT JOIN Kasa ON "
                          "Genelgel.Kasasira = Kasa.Sirano LEFT JOIN Gelhartip ON "
                          "Genelgel.Gelirtur = Gelhartip.Sirano") +
           fisBaglantisi(Baglanti, QStringLiteral("Genelgel"));
}

// The select already ends in its WHERE, so a further condition must be added with AND. Fistip is
// the kind's short name here, and Tip carries its stored key.
QString DosyaGiderListeSecimi(ormo::db::Connection& Baglanti) {
    return QStringLiteral("SELECT Genelgid.Sirano, Genelgid.Tarih, Genelgid.Saat, Genelgid.Fisno, "
                          "Genelgid.Gidsirano AS Crsirano, Genelgid.Persirano, Genelgid.Ozkod, "
                          "Genelgid.Aciklama, Genelgid.Bruttutar, Genelgid.Kdvtutari, "
                          "Genelgid.Isktutar, Genelgid.Miktar, Genelgid.Vade, Gidhartip.Kisaadi "
                          "AS Fistip, Gidertur.Gidkod AS Kod, Gidertur.Aciklama AS Turack, "
                          "Kasa.Kasakod, Kasa.Kasaadi, Genelgid.Fistip AS Tip, "
                          "Genelgid.Kasaharno, Genelgid.Referans, ") +
           fisAlani(Baglanti) +
           QStringLiteral(" FROM Genelgid LEFT JOIN Gidhartip ON Genelgid.Fistip = "
                          "Gidhartip.Sirano LEFT JOIN Gidertur ON Genelgid.Gidsirano = "
                          "Gidertur.Sirano LEFT JOIN Kasa ON Genelgid.Kasasira = Kasa.Sirano") +
           fisBaglantisi(Baglanti, QStringLiteral("Genelgid")) +
           QStringLiteral(" WHERE Genelgid.Karsisira = :Karsisira");
}
