#include "staff/plasiyer/plasiyer_raporu.h"

PlasiyerRaporSorgusu PlasiyerRaporSorgusuKur(const PlasiyerRaporFiltresi& Filtre) {
    PlasiyerRaporSorgusu q;
    q.select = QStringLiteral(
        "SELECT Personel.Perkod, Personel.Perissoy, Plashesap.*, Fatura.Sirano AS Fatsirano, "
        "Fatura.Fbelgeno, Fatura.Faratoplam, Fatura.Fkdvtop, Fatura.Ftutar, Fatura.Ffatgisktop");
    // Dates are stored without a time: the invoice's day is the settlement's.
    q.from = QStringLiteral(
        " FROM Plashesap INNER JOIN Fatura ON Fatura.Ftarih = Plashesap.Tarih AND Fatura.Fsatan "
        "= Plashesap.Persirano INNER JOIN Personel ON Personel.Persirano = Plashesap.Persirano");
    if (Filtre.Persirano != 0) {
        q.conditions << QStringLiteral("Plashesap.Persirano = :Persirano");
        q.parameters.insert(QStringLiteral("Persirano"), Filtre.Persirano);
    }
    if (Filtre.Tarbas.isValid()) {
        q.conditions << QStringLiteral("Plashesap.Tarih >= :Tarbas");
        q.parameters.insert(QStringLiteral("Tarbas"), Filtre.Tarbas);
    }
    if (Filtre.Tarbit.isValid()) {
        q.conditions << QStringLiteral("Plashesap.Tarih <= :Tarbit");
        q.parameters.insert(QStringLiteral("Tarbit"), Filtre.Tarbit);
    }
    q.orderBy = Filtre.Siralama == 1 ? QStringLiteral("Plashesap.Persirano, Plashesap.Tarih")
                                     : QStringLiteral("Plashesap.Tarih, Plashesap.Persirano");
    return q;
}

QString PlasiyerRaporSql(const PlasiyerRaporSorgusu& Sorgu) {
    QString sql = Sorgu.select + Sorgu.from;
    if (!Sorgu.conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + Sorgu.conditions.join(QStringLiteral(" AND "));
    return sql + QStringLiteral(" ORDER BY ") + Sorgu.orderBy;
}
