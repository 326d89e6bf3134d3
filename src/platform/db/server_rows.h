#pragma once

#include <QSqlRecord>
#include <QVariant>
#include <memory>

class QSqlError;
class QSqlQuery;

namespace ormo::db {

class Placeholders;
class RowBlock;

// A select on a MariaDB connection whose rows come from the server one at a time, none kept on
// the client: the driver stores a whole result in memory before it gives its first row.
//
// Its limits: while it is open nothing else may run on the connection (the server has the rest
// of the rows to send, and the connection takes no other command until they are read), so it
// serves a read walked straight to its end, never a grid read on demand nor a walk that waits for
// a person (the server drops a client that stops reading for longer than its net_write_timeout).
// Destroyed early (a caller that stops, an exception), it reads the rest of the rows and drops
// them, leaving the connection usable.
//
// Each value comes out as the driver gives it for the same column (its type, NULL of the
// column's type, texts from UTF-8, a DECIMAL or DOUBLE under the query's precision policy).
class ServerRows {
public:
    ~ServerRows();
    ServerRows(const ServerRows&) = delete;
    ServerRows& operator=(const ServerRows&) = delete;

    // Runs the select of `query` (prepared by the MariaDB driver from `sql`, its values bound in
    // the places of `places`) on the query's connection. Null when the statement is not one this
    // read serves exactly as the driver does (a bound value or a column of a date or bit type,
    // a statement without result rows): the driver then runs it. Null with *error set when the
    // engine refuses or fails it.
    static std::unique_ptr<ServerRows> open(const QSqlQuery& query, const QString& sql,
                                            const Placeholders& places, const QVariantList& values,
                                            QSqlError* error);

    // The fields of the result, as the driver's record names them.
    const QSqlRecord& record() const { return record_; }
    // Reads the next row into *row, which holds the row before (or nothing): a text the same as
    // the one before in its column keeps that string. False past the last row, and when the
    // engine fails, with its error in *error as the driver would give it.
    bool next(QVariantList* row, QSqlError* error);
    // The same, the row's values added to `block`.
    bool next(RowBlock* block, QSqlError* error);

private:
    struct Column;
    struct Statement;
    ServerRows();
    // Fetches the next row into the columns' buffers (next()).
    bool fetch(QSqlError* error);

    std::unique_ptr<Statement> statement_;
    QSqlRecord record_;
};

} // namespace ormo::db
