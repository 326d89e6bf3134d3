#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The vehicle report's filter: the kind (51 every movement, 52 fuel per vehicle over the types
// 1 to 3, 53 every type per vehicle), a plate range (an empty bound is left out; plates compare
// as text) and a date range (for 52 and 53 applied before the totals are taken).
struct AracRaporFiltresi {
    int Raportip = 51;
    QString Plakabas;
    QString Plakabit;
    QDate Tarbas;
    QDate Tarbit;
};

// The report's statement in parts: every value is a parameter.
struct AracRaporSorgusu {
    QString select;
    QString from;
    QStringList conditions;
    QVariantMap parameters;
    QString orderBy;
};

AracRaporSorgusu AracRaporSorgusuKur(const AracRaporFiltresi& Filtre);
// The parts joined into one statement.
QString AracRaporSql(const AracRaporSorgusu& Sorgu);
