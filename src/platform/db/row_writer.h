#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace ormo::db {

class Connection;
class Query;

// Column values of one row, in order. Names are the program's fixed column names; the values
// are bound as parameters.
using RowValues = std::vector<std::pair<QString, QVariant>>;

// Returns the key the engine gave the new row (its counter column), invalid when it gave none.
QVariant insertRow(Connection& connection, const QString& table, const RowValues& values);
// Sets the values on the rows whose keyColumn equals key; returns how many rows changed.
int updateRows(Connection& connection, const QString& table, const RowValues& values,
               const QString& keyColumn, const QVariant& key);
// A row under a key the caller chose: inserted with keyColumn = key when isNew, otherwise the
// values are set on the row of that key.
void writeKeyedRow(Connection& connection, const QString& table, const QString& keyColumn,
                   const QVariant& key, RowValues values, bool isNew);
int deleteRows(Connection& connection, const QString& table, const QString& keyColumn,
               const QVariant& key);
// Opens query on the whole row of table whose keyColumn equals key, for the caller to read its
// columns and close; false, with query closed, when there is no such row.
bool openKeyedRow(Query& query, const QString& table, const QString& keyColumn,
                  const QVariant& key);

} // namespace ormo::db
