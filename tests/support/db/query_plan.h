#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace ormo::db {
class Connection;
}

// What the engine plans for one statement, as far as a list reading a page cares: whether it
// sorts rows of a table for its ORDER BY (or a grouping) instead of walking an index in that
// order, and which tables it reads whole, row by row. SQLite's EXPLAIN QUERY PLAN, MariaDB's
// EXPLAIN. A sort of rows that come only from bounded sub-selects (the halves of a union, each
// read with its own LIMIT; a grouping, one row a group, each looking up its table's row by the
// key) is no sort of a table. A MariaDB statement with settings for it alone (SET STATEMENT ...
// FOR) is planned under them.
struct QueryPlan {
    QString text; // one line a step, for a failure message
    bool sortsTable = false;
    QStringList scanned; // tables (as the statement names them, not its aliases)
    // Tables walked whole over an index, no LIMIT cutting the walk.
    QStringList walked;
};

QueryPlan explainStatement(ormo::db::Connection& connection, const QString& sql,
                           const QVariantMap& values);

// The first page the connection reads in an order (its ORDER BY leading by the column, with a
// LIMIT) while the watch lives, and the plan of that statement; and the first count.
class PageStatementWatch {
public:
    PageStatementWatch(ormo::db::Connection& connection, const QString& orderColumn);
    ~PageStatementWatch();
    PageStatementWatch(const PageStatementWatch&) = delete;
    PageStatementWatch& operator=(const PageStatementWatch&) = delete;

    const QString& sql() const { return sql_; }
    const QVariantMap& values() const { return values_; }
    QueryPlan plan() const { return explainStatement(connection_, sql_, values_); }
    // The first count read while the watch lives.
    const QString& countSql() const { return countSql_; }

private:
    ormo::db::Connection& connection_;
    QString sql_;
    QVariantMap values_;
    QString countSql_;
};

// The steps of the plan that read the table (as the statement names it): SQLite's detail,
// MariaDB's "key: extra".
QStringList tableSteps(ormo::db::Connection& connection, const QString& sql,
                       const QVariantMap& values, const QString& table);
// Whether such a step reads the named index alone, no row of its table looked up.
bool readsIndexAlone(const QString& step, const QString& index);
