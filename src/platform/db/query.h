#pragma once

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class QSqlError;
struct sqlite3_stmt;

namespace ormo::db {

class Connection;
class Placeholders;
class RowBlock;
class ServerRows;
class StatementPool;

// A statement on one connection, used as the original used its query components: fill the
// text, bind the named parameters (":Name"), open or execute, walk the rows, close.
// Dates bound as QDate/QDateTime become serial numbers; reads of NULL give 0, "" or no date.
// The prepared statement stays while the text does (the same text set again, or rebuilt line by
// line) and goes back to the connection for the next query of that text.
class Query {
public:
    explicit Query(Connection& connection, const QString& sql = {});
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Connection& connection() const { return *connection_; }

    void close();
    void clear();                  // close and empty the text
    void add(const QString& line); // append a line to the text
    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }

    Query& bind(const QString& name, const QVariant& value);
    Query& bindDate(const QString& name, const QDate& date);
    Query& bindNull(const QString& name);
    // The values bound since the text was last set, by their ":Name". A value stays for the
    // next run until it is bound again; a placeholder never bound runs as NULL.
    QVariantMap boundValues() const;

    void open(); // a statement with result rows; positions on the first row
    // Like open, for a statement from outside the program (a layout file): the engine must
    // judge it one that only reads and returns rows, and on a server it runs in a transaction
    // that refuses writes. Anything else throws StatementRefused before it runs. Not inside a
    // transaction of the connection.
    void openReadOnly();
    // A query kept open while the program waits for a person (a lookup behind a box, the
    // types of a window) reads its rows whole at open: SQLite keeps a read lock on the file for
    // as long as a statement has rows left to step, and that lock stops every other user's save.
    void setReadWhole(bool whole) { readWhole_ = whole; }
    // Rows walked once from the first to the last (no first() after open): the driver keeps no
    // row behind, so a long result walked to its end costs a row at a time. On SQLite the rows
    // after the first are stepped on the engine's statement itself, each value taken as
    // value() would give it through the driver, at a fraction of the driver's cost; a row the
    // engine fails to step raises a DbError rather than ending the rows there.
    void setForwardOnly(bool on) { forwardOnly_ = on; }
    bool forwardOnly() const { return forwardOnly_; }
    // Rows walked forward from the first to the last with nothing else run on the connection
    // until the walk ends or the query closes: not a list read on demand, not a walk that waits
    // for a person or runs statements of its own on the way. On MariaDB the rows then come from
    // the server one at a time rather than stored whole on the client first (ServerRows, and its
    // limits); elsewhere it is a walk forward.
    void setReadStraightThrough(bool on) {
        straightThrough_ = on;
        forwardOnly_ = forwardOnly_ || on;
    }
    // A count that reads an index alone: where the engine's statements run again lose that
    // plan, its statement is prepared anew for each run and not kept.
    void setPreparedEachRun(bool each) { preparedEachRun_ = each; }
    void execSql(); // a statement without result rows
    // The statement, one without result rows on a SQLite connection, run once for each of
    // `rows`: values[i] of a row bound to the parameter names[i] and the statement stepped
    // through the engine's own interface, where the driver's binding costs most of a wide row's
    // write (30 µs a row of 31 values, against 5).
    void execEachRow(const QStringList& names, const std::vector<QVariantList>& rows);
    // The same for each row of `rows`, its values bound as the block holds them.
    void execEachRow(const QStringList& names, const RowBlock& rows);
    int rowsAffected() const;
    QVariant lastInsertId() const;

    bool isOpen() const { return open_; }
    bool eof() const { return !onRow_; }
    void next();
    void first();
    int recordCount();

    QVariant value(const QString& field) const;
    QVariant value(int index) const;
    // Every value of the row it is on, in the order of the fields, as value(i) gives each.
    QVariantList rowValues() const;
    // The rows from the one it is on, `limit` of them at most, added to `block` (each value as
    // value() gives it); the query is left on the row after them, or at its end. The number
    // added. A walk forward takes the rows after the first straight from the engine's row.
    int readRows(RowBlock& block, int limit);
    bool isNull(const QString& field) const;
    int fieldCount() const;
    QString fieldName(int index) const;
    int asInt(const QString& field) const;
    qint64 asInt64(const QString& field) const;
    double asDouble(const QString& field) const;
    // Text cut to the member width (0: whole), as the record layers hold fixed widths.
    QString asText(const QString& field, int width = 0) const;
    double asSerial(const QString& field) const;
    QDate asDate(const QString& field) const;
    QDateTime asDateTime(const QString& field) const;

private:
    void prepareIfNeeded();
    // Runs the prepared statement; a connection the server dropped is opened again once, when
    // allowed and outside a transaction.
    void run(bool withRows, bool mayReopen = true, bool fromServer = false);
    void atFirstRow();
    void releaseStatement();
    // Whether the statement stays for the next run and goes back to the pool after it.
    bool kept() const;
    // Lays the values bound by name out in the places of the prepared statement's text.
    void place();
    // A value of a name the text does not use: it stays for boundValues and for a text built
    // further.
    void keepLoose(const QString& name, QVariant value);
    void bindPending();
    int fieldIndex(const QString& field) const;
    // The names of the open result's fields, taken from the engine once per opening: the
    // driver builds them anew at every ask, and a read by name asks for each value.
    const QSqlRecord& fields() const;
    [[noreturn]] void fail(const QSqlError& error, bool preparing) const;
    // Runs the prepared statement once for each of `rows` rows, write(statement, places, row,
    // error) binding and stepping it (execEachRow).
    template <class Write>
    void writeEachRow(const QStringList& names, qsizetype rows, const Write& write);
    // Whether the values of the row it is on are held in row_ rather than read from the driver.
    bool ownRow() const { return stepped_ || served_; }
    // Takes the next row of served_ into row_; past the last, served_ goes.
    void nextServed();
    // Whether the connection is still on the opening the statement ran on. Closed or opened
    // again, the client library has let go of what the driver's rows stand on (on MariaDB a
    // fetch would touch freed state), so the rows end there.
    bool ofThisOpening() const;

    Connection* connection_;
    std::weak_ptr<StatementPool> pool_;
    QString sql_;
    std::unique_ptr<QSqlQuery> query_;
    QString preparedSql_;                                // the text query_ was prepared from
    std::shared_ptr<const Placeholders> preparedPlaces_; // its placeholders
    quint64 preparedGeneration_ = 0;
    // The bound values: those of the text's placeholders in their places (once the text was
    // prepared), the rest by name in the order they were bound, the last of a name winning.
    std::shared_ptr<const Placeholders> places_; // what values_ is laid out by
    bool placesCurrent_ = false;                 // places_ is that of sql_
    QVariantList values_;
    QList<bool> bound_;
    QList<std::pair<QString, QVariant>> loose_;
    bool open_ = false;
    bool onRow_ = false;
    bool readWhole_ = false;
    bool forwardOnly_ = false;
    bool preparedEachRun_ = false;
    bool straightThrough_ = false;
    // The engine's statement a forward-only walk steps itself (SQLite), and the values of its row.
    sqlite3_stmt* stepped_ = nullptr;
    QVariantList row_;
    // The rows of a read straight through the server sends one at a time (MariaDB).
    std::unique_ptr<ServerRows> served_;
    mutable QSqlRecord fields_;
    mutable bool fieldsRead_ = false;
};

} // namespace ormo::db
