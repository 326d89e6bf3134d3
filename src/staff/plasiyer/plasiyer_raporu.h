#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The sales representatives' sales report: each settlement with every invoice its
// representative issued on the settled day (a sale and a return give two rows). An empty
// filter field is left out; Siralama 0 orders by date, 1 by representative.
struct PlasiyerRaporFiltresi {
    int Persirano = 0;
    QDate Tarbas;
    QDate Tarbit;
    int Siralama = 0;
};

// The report's statement in parts: every value is a parameter.
struct PlasiyerRaporSorgusu {
    QString select;
    QString from;
    QStringList conditions;
    QVariantMap parameters;
    QString orderBy; // "ORDER BY ..."
};

PlasiyerRaporSorgusu PlasiyerRaporSorgusuKur(const PlasiyerRaporFiltresi& Filtre);
QString PlasiyerRaporSql(const PlasiyerRaporSorgusu& Sorgu);
