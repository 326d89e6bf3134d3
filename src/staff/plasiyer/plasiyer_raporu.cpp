/*
 * Builds the report statement in two steps: PlasiyerRaporSorgusuKur fills the select, joins,
 * conditions, parameters and order, and PlasiyerRaporSql joins those parts into one text. The
 * parameters stay in the map, so whoever runs the text must bind them from there.
 */
#include "staff/plasiyer/plasiyer_raporu.h"

PlasiyerRaporSorgusu PlasiyerRaporSorgusuKur(const PlasiyerRaporFiltresi& Filtre) {
    PlasiyerRaporSorgusu q;
    QStringList hesap;
    // Sirano is absent from this list because the select names it Hesapsirano, apart from
    // Fatura.Sirano.
    for (const char* alan :
         {"Persirano",  "Tarih",      "Saat",       "Satistop",  "Nakittop",  "Cektop",
          "Senettop",   "Kkarttop",   "Aciktop",    "Not1",      "Not2",      "Onceaciktah",
          "Oncecektah", "Oncesentah", "Toplamnak",  "Kasakod",   "Kasaharno", "Crsirano",
          "Crharno",    "Iadetoplam", "Iadecari",   "Nakitcari", "Acikcari",  "Iadecrhar",
          "Iadecrhar2", "Acikcrhar",  "Atahcrsira", "Atahcrhar", "Degkagcr",  "Degkagcrhar",
          "Degkagtop"})
        hesap << QStringLiteral("Plashesap.") + QString::fromLatin1(alan);
    // A row is an invoice: its key orders the rows of one day; the settlement's key is named
    // apart.
    q.select = QStringLiteral("SELECT Personel.Perkod, Personel.Perissoy, Plashesap.Sirano AS "
                              "Hesapsirano, ") +
               hesap.join(QStringLiteral(", ")) +
               QStringLiteral(", Fatura.Sirano, Fatura.Fbelgeno, Fatura.Ftur, Fatura.Faratoplam, "
                              "Fatura.Fkdvtop, Fatura.Ftutar, Fatura.Ffatgisktop");
    // Dates are stored without a time: the invoice's day is the settlement's, so the filters
    // and orders go by the invoice's own indexed columns.
    q.from = QStringLiteral(
        " FROM Fatura INNER JOIN Plashesap ON Plashesap.Tarih = Fatura.Ftarih AND "
        "Plashesap.Persirano = Fatura.Fsatan INNER JOIN Personel ON Personel.Persirano = "
        "Plashesap.Persirano");
    // Each condition goes in together with its parameter. Persirano 7 with just Tarbas set gives
    // "Fatura.Fsatan = :Persirano AND Fatura.Ftarih >= :Tarbas".
    if (Filtre.Persirano != 0) {
        q.conditions << QStringLiteral("Fatura.Fsatan = :Persirano");
        q.parameters.insert(QStringLiteral("Persirano"), Filtre.Persirano);
    }
    if (Filtre.Tarbas.isValid()) {
        q.conditions << QStringLiteral("Fatura.Ftarih >= :Tarbas");
        q.parameters.insert(QStringLiteral("Tarbas"), Filtre.Tarbas);
    }
    // Both date limits are inclusive, so equal dates select a single day.
    if (Filtre.Tarbit.isValid()) {
        q.conditions << QStringLiteral("Fatura.Ftarih <= :Tarbit");
        q.parameters.insert(QStringLiteral("Tarbit"), Filtre.Tarbit);
    }
    // Any Siralama other than 1 falls back to date order.
    q.orderBy = Filtre.Siralama == 1
                    ? QStringLiteral("ORDER BY Fatura.Fsatan, Fatura.Ftarih, Fatura.Sirano")
                    : QStringLiteral("ORDER BY Fatura.Ftarih, Fatura.Sirano");
    return q;
}

QString PlasiyerRaporSql(const PlasiyerRaporSorgusu& Sorgu) {
    QString sql = Sorgu.select + Sorgu.from;
    // Without conditions the WHERE is left out, as an empty one would not parse.
    if (!Sorgu.conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + Sorgu.conditions.join(QStringLiteral(" AND "));
    return sql + u' ' + Sorgu.orderBy;
}
