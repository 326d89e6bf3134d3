#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace ormo::db {
class Connection;
}

// The records behind one line of the general status, chosen by its side (1 assets,
// 2 liabilities) and line code: the page's caption and the statement, whose period is bound as
// :Bas (the first day) and :Bitis (the day after the last) where it names them. The stock
// lists read the work tables the last report left. Lines without records have none.
struct GenelDurumAyrintisi {
    QString Baslik;
    QString Sql;  // without its order
    QString Sira; // "ORDER BY ...", closed by the key
    // The key of the statement's first table: the list is read as the grid shows it. Empty
    // for the lists that group their rows (one row per cash box or per stock card).
    QString Anahtar;
    QHash<QString, QString> Basliklar; // the captions of the columns the list names
};
std::optional<GenelDurumAyrintisi> GenelDurumAyrintiSecimi(const ormo::db::Connection& Baglanti,
                                                           int Taraf, int Kod);

// The warning of a line without records.
extern const QString kAyrintiYok;
