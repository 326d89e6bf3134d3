#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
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
// Rows of values in the order of columns, each row as long as columns: to a server with the
// fewest statements it takes (a round trip costs more than a row), to SQLite by one insert of a
// row prepared once (Query::execEachRow); the keys the engine gives are not read back.
// IntoEmptyTable: the table is empty (a seat's work table emptied at once before) and each
// statement goes as the dialect fills an empty table.
void insertRows(Connection& connection, const QString& table, const QStringList& columns,
                const std::vector<QVariantList>& rows, bool intoEmptyTable = false);
// 0 for an empty value or one that does not read as a whole number.
qint64 readWhole(const QVariant& value);
// Sets each column to its new value (an expression over the row's columns) on the one row of
// table that `where` names (the table's one row when empty), `values` bound, in the caller's
// transaction, and gives the new values in the order of the columns, read from the statement's
// own answer with no read after it; nothing when no row was stepped. MariaDB, whose UPDATE
// returns no rows, steps each column in a statement of its own, its new value the insert id.
using ColumnSteps = std::vector<std::pair<QString, QString>>;
std::vector<qint64> stepRow(Query& query, const QString& table, const ColumnSteps& steps,
                            const QString& where = {}, const QVariantMap& values = {});
// Adds one to each column on the one row of a counter table, in the caller's transaction, and
// gives the new values in the order of columns; nothing when the table has no row.
std::vector<qint64> stepCounters(Query& query, const QString& table, const QStringList& columns);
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
