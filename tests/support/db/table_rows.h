#pragma once

#include <QStringList>
#include <QVariantMap>
#include <string>

namespace ormo::db {
class Connection;
}

// Every row of the tables, one a line ("Table|Column=value|..."), sorted: a view of what a save
// wrote, to compare before and after.
std::string tableRowsText(ormo::db::Connection& connection, const QStringList& tables);

// The rows of a select in its order, one a line ("value|value|..."), every column but
// `leftOut` (a work table's counter, which differs between two ways of writing the same rows),
// real numbers to six significant digits (sums added in another order).
QStringList selectRowsText(ormo::db::Connection& connection, const QString& sql,
                           const QVariantMap& values, const QString& leftOut);

// The indexes of a work table by their own names (the part after "Table_"), sorted; its primary
// key left out.
QStringList workIndexNames(ormo::db::Connection& connection, const QString& table);
