#pragma once

#include <QString>
#include <QVariantMap>

namespace ormo::db {

class Connection;
struct TableDef;

// Copies rows from one declared table into another by column name: the statement names the
// columns both tables have (letter case aside), so twins whose columns stand in different
// orders keep every value, where INSERT ... SELECT * would pair them by position. A counter
// column both have is copied with its values. inWork: both tables are in the work schema and
// are named through Connection::work(). tail follows the FROM clause (WHERE, ORDER BY) and
// takes its values from params. Tables without a column in common are a programming error.
void copyRowsByName(Connection& connection, const TableDef& from, const TableDef& to, bool inWork,
                    const QString& tail = {}, const QVariantMap& params = {});

} // namespace ormo::db
