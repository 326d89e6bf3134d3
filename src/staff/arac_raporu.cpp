/*
 * Builds the vehicle report's SELECT in parts and joins them into one text; nothing is run here.
 * Raportip chooses between one row per movement and one row per vehicle with totals. Each
 * condition that names a parameter is added together with its value, so the text and the parameter
 * map stay in step.
 */
#include "staff/arac_raporu.h"

namespace {

// The dates on the movements: in the outer conditions or, for the totals, inside them.
QStringList tarihKosullari(const AracRaporFiltresi& f, QVariantMap& parametreler) {
    QStringList k;
    if (f.Tarbas.isValid()) {
        k << QStringLiteral("Arachar.Tarih >= :Bastar");
        parametreler.insert(QStringLiteral("Bastar"), f.Tarbas);
    }
    if (f.Tarbit.isValid()) {
        k << QStringLiteral("Arachar.Tarih <= :Bittar");
        parametreler.insert(QStringLiteral("Bittar"), f.Tarbit);
    }
    return k;
}

} // namespace

// Raportip 51 lists movements, and any other value takes the totals branch, where orderBy stays
// empty and the rows come in no promised order.
AracRaporSorgusu AracRaporSorgusuKur(const AracRaporFiltresi& Filtre) {
    AracRaporSorgusu q;
    const QStringList tarihler = tarihKosullari(Filtre, q.parameters);
    if (Filtre.Raportip == 51) {
        q.select = QStringLiteral("SELECT Arachar.*, Araclar.Aracplaka, Araclar.Kmdeyakit, "
                                  "Araclar.Tonaj ");
        q.from = QStringLiteral("FROM Arachar LEFT JOIN Araclar ON Arachar.Aracsira = "
                                "Araclar.Sirano ");
        q.conditions = tarihler;
        q.orderBy = QStringLiteral("ORDER BY Araclar.Aracplaka, Arachar.Tarih, Arachar.Km");
    } else {
        // The dates must go inside the subquery: T gives out no Tarih, and the sums have to cover
        // only the chosen period. A vehicle without a matching movement gets no row.
        QStringList ic = tarihler;
        if (Filtre.Raportip == 52)
            ic.prepend(QStringLiteral("Arachar.Tur > 0 AND Arachar.Tur < 4"));
        q.select = QStringLiteral("SELECT Araclar.Sirano, Araclar.Aracplaka, Araclar.Kmdeyakit, "
                                  "Araclar.Marka, Araclar.Model, Araclar.Tonaj, T.ToplamMiktar, "
                                  "T.ToplamTutar, T.Ilkkm, T.Sonkm ");
        q.from = QStringLiteral("FROM (SELECT Arachar.Aracsira, SUM(Arachar.Miktar) AS "
                                "ToplamMiktar, SUM(Arachar.Tutar) AS ToplamTutar, MIN(Arachar.Km) "
                                "AS Ilkkm, MAX(Arachar.Km) AS Sonkm FROM Arachar") +
                 (ic.isEmpty() ? QString()
                               : QStringLiteral(" WHERE ") + ic.join(QStringLiteral(" AND "))) +
                 QStringLiteral(" GROUP BY Arachar.Aracsira) T INNER JOIN Araclar ON T.Aracsira = "
                                "Araclar.Sirano ");
    }
    // Plates belong to the vehicle, so this range picks rows without changing their totals.
    if (!Filtre.Plakabas.isEmpty()) {
        q.conditions << QStringLiteral("Araclar.Aracplaka >= :Plakabas");
        q.parameters.insert(QStringLiteral("Plakabas"), Filtre.Plakabas);
    }
    if (!Filtre.Plakabit.isEmpty()) {
        q.conditions << QStringLiteral("Araclar.Aracplaka <= :Plakabit");
        q.parameters.insert(QStringLiteral("Plakabit"), Filtre.Plakabit);
    }
    return q;
}

// The parts are joined without separators, so select, from and the conditions must each end in a
// space.
QString AracRaporSql(const AracRaporSorgusu& Sorgu) {
    return Sorgu.select + Sorgu.from +
           (Sorgu.conditions.isEmpty()
                ? QString()
                : QStringLiteral("WHERE ") + Sorgu.conditions.join(QStringLiteral(" AND ")) +
                      u' ') +
           Sorgu.orderBy;
}
