#pragma once

#include "platform/db/column_type.h"
#include "platform/db/db_kind.h"

#include <QDate>
#include <QString>

namespace ormo::db {

// What differs between the engines in SQL text: identifier quoting, column types, literals,
// text concatenation and the qualified names of tables in another schema.
class Dialect {
public:
    explicit Dialect(Backend backend = Backend::Sqlite) : backend_(backend) {}

    Backend backend() const { return backend_; }
    bool isSqlite() const { return backend_ == Backend::Sqlite; }
    bool isMariaDb() const { return backend_ == Backend::MariaDb; }

    QString quote(const QString& identifier) const;
    // schema may be empty: then the name stands alone.
    QString qualified(const QString& schema, const QString& table) const;
    QString columnType(const ColumnDef& column) const;
    // Options that follow the closing parenthesis of CREATE TABLE.
    QString tableOptions() const;

    // Literals for the engine's own columns: a date is its serial number, a number in
    // invariant form. User text never goes through here: it is bound.
    QString dateLiteral(const QDate& date) const;
    QString numberLiteral(double value) const;
    QString concat(const QStringList& parts) const;
    // The suffix of a SELECT whose rows a later write of the same transaction changes: MariaDB
    // reads them under that write's row lock; SQLite holds the write lock from BEGIN IMMEDIATE.
    QString forUpdate() const;

private:
    Backend backend_;
};

} // namespace ormo::db
