#pragma once

#include <QVariant>
#include <vector>

class QSqlError;
class QSqlQuery;
struct sqlite3_stmt;

namespace ormo::db {

class RowBlock;

// The engine's statement behind a query prepared by the SQLite driver; null on another engine
// or before the query is prepared.
sqlite3_stmt* sqliteStatementOf(const QSqlQuery& query);

// The values of the row the statement is on, each as the SQLite driver gives it: a whole
// number as qint64, a real one as double, a text as QString, a blob as QByteArray, NULL as a
// null QString. Texts are taken as the engine holds them (UTF-8), where the driver has the
// engine convert each to UTF-16 first. A text equal to the one in the same column of
// `previous` (the row the statement was on before) shares that row's string.
QVariantList sqliteRowValues(sqlite3_stmt* statement, const QVariantList* previous = nullptr);

// Steps the statement to its next row and gives its values (sqliteRowValues, *row taken as the
// row before). False past the last row, the statement then reset so that it holds no read of
// the file any longer; false too when the engine fails, with its error in *error as the driver
// would give it.
bool sqliteNextRow(sqlite3_stmt* statement, QVariantList* row, QSqlError* error);
// The same, the row's values added to `block` (each as sqliteRowValues gives it).
bool sqliteNextRow(sqlite3_stmt* statement, RowBlock* block, QSqlError* error);

// The number of the statement's place named `name` (":Name"), 0 where it has none.
int sqliteParameterIndex(sqlite3_stmt* statement, const QString& name);
// Binds values[i] to the statement's place places[i] (numbered from 1), steps the statement once
// and resets it: one row written. A whole number, a real, a text, a blob and NULL are bound as
// such, a date or a time as its serial number, anything else as its text, as the query layer
// binds them. False where the engine refuses it, with its error in *error as the driver would
// give it.
bool sqliteWriteRow(sqlite3_stmt* statement, const std::vector<int>& places,
                    const QVariantList& values, QSqlError* error);
// The same with the values of row `row` of `block`, each as it is held there.
bool sqliteWriteRow(sqlite3_stmt* statement, const std::vector<int>& places, const RowBlock& block,
                    int row, QSqlError* error);

} // namespace ormo::db
