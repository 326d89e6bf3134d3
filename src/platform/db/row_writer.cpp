/*
 * Builds and runs the common single-table statements from lists of columns and values. Values
 * travel as bound parameters, while table names, column names and conditions become part of the
 * SQL text; only stepRow and stepCounters pass names through the dialect's quoting. insertRows and
 * stepRow choose their form by the engine, and writeKeyedRow picks between insertRow and
 * updateRows. No function here begins a transaction itself, so a caller that needs several
 * statements to stand or fall together has to provide one.
 */
#include "platform/db/row_writer.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QStringList>

#include <algorithm>

namespace ormo::db {

namespace {
// Parameters are numbered, so a column name never has to be a valid parameter name.
QString param(size_t i) {
    return QStringLiteral(":p%1").arg(i);
}

} // namespace

// Columns and parameters are built in the same order, so the columns a and b give "(a, b) VALUES
// (:p0, :p1)" and each value is bound under its own position.
QVariant insertRow(Connection& connection, const QString& table, const RowValues& values) {
    QStringList columns, params;
    for (size_t i = 0; i < values.size(); ++i) {
        columns << values[i].first;
        params << param(i);
    }
    Query q(connection,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    for (size_t i = 0; i < values.size(); ++i)
        q.bind(param(i), values[i].second);
    q.execSql();
    return q.lastInsertId();
}

void insertRows(Connection& connection, const QString& table, const QStringList& columns,
                const std::vector<QVariantList>& rows, bool intoEmptyTable) {
    // Without columns the width would be 0 and the division further down would fail.
    if (columns.isEmpty() || rows.empty())
        return;
    const size_t width = static_cast<size_t>(columns.size());
    if (connection.dialect().isSqlite()) {
        // The engine in the program's own process: a row a statement, prepared once, is the
        // fastest.
        QStringList marks;
        for (size_t c = 0; c < width; ++c)
            marks << param(c);
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        // The marks are passed in column order, the order each row's values must have.
        // intoEmptyTable plays no part on this path.
        Query(connection, insert).execEachRow(marks, rows);
        return;
    }
    // Well below the placeholders the server allows in one statement.
    constexpr size_t kPlaceholders = 2000;
    // With 7 columns this is 285 rows, 1995 placeholders; 600 rows then go as 285, 285 and 30.
    // Above 2000 columns the division gives 0, and without the minimum of 1 the loop would never
    // advance.
    const size_t perStatement = std::max<size_t>(1, kPlaceholders / width);
    for (size_t first = 0; first < rows.size(); first += perStatement) {
        const size_t count = std::min(perStatement, rows.size() - first);
        QStringList tuples;
        for (size_t r = 0; r < count; ++r) {
            QStringList marks;
            // Numbering runs on through the rows of one statement: with 7 columns, row 2, column 3
            // is :p17. The binding below must use the same formula.
            for (size_t c = 0; c < width; ++c)
                marks << param(r * width + c);
            tuples << u'(' + marks.join(QStringLiteral(", ")) + u')';
        }
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                .arg(table, columns.join(QStringLiteral(", ")), tuples.join(QStringLiteral(", ")));
        // Whether the table really is empty is the caller's word; it is not checked here.
        Query q(connection,
                intoEmptyTable ? connection.dialect().fillingEmptyTable(insert) : insert);
        // Each row needs at least as many values as there are columns, since at() requires a valid
        // index; further ones are ignored.
        for (size_t r = 0; r < count; ++r)
            for (size_t c = 0; c < width; ++c)
                q.bind(param(r * width + c), rows[first + r].at(static_cast<qsizetype>(c)));
        q.execSql();
    }
}

qint64 readWhole(const QVariant& v) {
    // NULL, and below it a value that does not convert, such as the text "abc", count as 0.
    if (v.isNull())
        return 0;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? n : 0;
}

std::vector<qint64> stepRow(Query& query, const QString& table, const ColumnSteps& steps,
                            const QString& where, const QVariantMap& values) {
    // Returns the new values in the order of the steps, or an empty list when no row matched. An
    // engine whose UPDATE can return the row does it in one statement; otherwise each column gets
    // its own, because an insert id carries a single value. On that second path a step sees what
    // earlier steps wrote, so the expressions should not read one another's columns.
    const Dialect& d = query.connection().dialect();
    // Only prepares and binds; the caller runs it with open() or execSql(), depending on whether a
    // row comes back. An empty `where` addresses the whole table.
    const auto run = [&](const ColumnSteps& set) {
        QStringList sets, columns;
        for (const auto& [column, value] : set) {
            sets << d.quote(column) + QStringLiteral(" = ") + d.steppedValue(value);
            columns << column;
        }
        query.setSql(QStringLiteral("UPDATE ") + d.quote(table) + QStringLiteral(" SET ") +
                     sets.join(QStringLiteral(", ")) +
                     (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) +
                     d.returningColumns(columns));
        for (auto v = values.cbegin(); v != values.cend(); ++v)
            query.bind(v.key(), v.value());
    };
    std::vector<qint64> stepped;
    if (d.updateReturnsRow()) {
        run(steps);
        query.open();
        // i walks the columns of the first returned row; the query is never moved on to another.
        for (int i = 0; !query.eof() && i < static_cast<int>(steps.size()); ++i)
            stepped.push_back(readWhole(query.value(i)));
        query.close();
        return stepped;
    }
    for (const auto& step : steps) {
        run({step});
        query.execSql();
        // With no row changed there is no stepped value to fetch, so the whole result is empty.
        if (query.rowsAffected() == 0)
            return {};
        // A value of 0 comes back as no insert id, and reads as 0.
        stepped.push_back(query.lastInsertId().toLongLong());
    }
    return stepped;
}

std::vector<qint64> stepCounters(Query& query, const QString& table, const QStringList& columns) {
    ColumnSteps steps;
    // A NULL counter counts as 0: NULL becomes 1 and 7 becomes 8. No condition is passed on, so
    // every row of the table is stepped.
    for (const QString& column : columns)
        steps.emplace_back(
            column,
            QStringLiteral("COALESCE(%1, 0) + 1").arg(query.connection().dialect().quote(column)));
    return stepRow(query, table, steps);
}

int updateRows(Connection& connection, const QString& table, const RowValues& values,
               const QString& keyColumn, const QVariant& key) {
    QStringList sets;
    for (size_t i = 0; i < values.size(); ++i)
        sets << values[i].first + QStringLiteral(" = ") + param(i);
    Query q(connection, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :key")
                            .arg(table, sets.join(QStringLiteral(", ")), keyColumn));
    for (size_t i = 0; i < values.size(); ++i)
        q.bind(param(i), values[i].second);
    // The key has a name of its own beside the numbered values, so the key column may itself be
    // among those being set.
    q.bind(QStringLiteral("key"), key);
    q.execSql();
    return q.rowsAffected();
}

void writeKeyedRow(Connection& connection, const QString& table, const QString& keyColumn,
                   const QVariant& key, RowValues values, bool isNew) {
    if (!isNew) {
        updateRows(connection, table, values, keyColumn, key);
        return;
    }
    // The key is added here, so `values` must not already hold its column, or the insert would
    // name it twice. The list is this function's own copy, and the caller's stays as it was.
    values.emplace(values.begin(), keyColumn, key);
    insertRow(connection, table, values);
}

int deleteRows(Connection& connection, const QString& table, const QString& keyColumn,
               const QVariant& key) {
    Query q(connection, QStringLiteral("DELETE FROM %1 WHERE %2 = :key").arg(table, keyColumn));
    q.bind(QStringLiteral("key"), key);
    q.execSql();
    return q.rowsAffected();
}

bool openKeyedRow(Query& query, const QString& table, const QString& keyColumn,
                  const QVariant& key) {
    // The query may still be open from an earlier read. On true it stays open on the row for the
    // caller to read and close; on false it is already closed.
    query.close();
    query.setSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = :key").arg(table, keyColumn));
    query.bind(QStringLiteral("key"), key);
    query.open();
    if (!query.eof())
        return true;
    query.close();
    return false;
}

} // namespace ormo::db
