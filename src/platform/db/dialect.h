#pragma once

#include "platform/db/column_type.h"
#include "platform/db/db_error.h"
#include "platform/db/db_kind.h"

#include <QDate>
#include <QString>

class QSqlError;

namespace ormo::db {

// What differs between the engines in SQL text: identifier quoting, column types, literals,
// text concatenation, the qualified names of tables in another schema, row locks, the Turkish
// collation of expressions and the reading of codes as numbers. Code outside this layer asks
// these methods and never tests the engine itself.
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
    // Options that follow the name in CREATE DATABASE (a database on a server).
    QString databaseOptions() const;
    // Whether CREATE TABLE stays inside the open transaction (SQLite) rather than committing it
    // (MariaDB commits each one by itself).
    bool tableCreationIsTransactional() const;

    // Appended to a SELECT whose rows the same transaction goes on to write: a row lock on
    // MariaDB, so a second writer waits; nothing on SQLite, where BEGIN IMMEDIATE already holds
    // the write lock.
    QString forUpdate() const;
    // The expression compared or ordered the Turkish way, case ignored (i/İ, ı/I). SQLite's
    // functions, literals and compound selects drop the column collation, so it is named again;
    // on MariaDB the columns and the connection already carry it.
    QString collateTurkish(const QString& expression) const;
    // A condition true when a non-empty text holds anything but the digits 0-9. The engines
    // disagree on the empty text: callers leave it out.
    QString notAllDigits(const QString& expression) const;
    // The whole number a text of digits reads as, for MAX over numbered codes. Neither engine
    // fails on letters ('12A' gives 12, 'A1' gives 0), hence notAllDigits first.
    QString textToInteger(const QString& expression) const;

    // Literals for the engine's own columns: a date is its serial number, a number in
    // invariant form. User text never goes through here: it is bound.
    QString dateLiteral(const QDate& date) const;
    QString numberLiteral(double value) const;
    QString concat(const QStringList& parts) const;

    // The start of an insert that leaves out a row whose unique key is already taken.
    QString insertUnlessPresent() const;
    // What the engine's refusal means for a save: another user's lock, a connection the server
    // dropped, or anything else.
    DbFailure failureOf(const QSqlError& error) const;

private:
    Backend backend_;
};

} // namespace ormo::db
