/*
 * Carries one SQL statement from its text to its rows. Values are held by name until the text is
 * prepared, then laid out in the places of its placeholders and bound again at each run. The rows
 * come in one of three ways: through the driver's cursor, from a SQLite statement stepped directly
 * (stepped_), or from a server sending them one at a time (served_). The reading methods choose by
 * those two members, and onRow_ tells all of them whether a row is there. Prepared statements are
 * taken from the connection and given back to its pool.
 */
#include "platform/db/query.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/report_query_check.h"
#include "platform/db/row_block.h"
#include "platform/db/serial_date.h"
#include "platform/db/server_rows.h"
#include "platform/db/sqlite_rows.h"
#include "platform/db/statement_pool.h"
#include "platform/messages/lock_wait.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>

namespace ormo::db {

namespace {
// A name may be given with or without its colon: "Kod" and ":Kod" both become ":Kod", and count as
// one parameter wherever names are compared through here.
QString paramName(const QString& name) {
    return name.startsWith(u':') ? name : u':' + name;
}

// Converted when bound rather than when run, so boundValues() and the statement watch show the
// serial number and not the date.
QVariant storable(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate:
        return toSerial(value.toDate());
    case QMetaType::QDateTime:
        return toSerial(value.toDateTime());
    default:
        return value;
    }
}
} // namespace

// The pool is held weakly: a query that outlives it lets its statement go instead of giving it
// back.
Query::Query(Connection& connection, const QString& sql)
    : connection_(&connection), pool_(connection.statementPool()), sql_(sql) {}

Query::~Query() {
    releaseStatement();
}

void Query::releaseStatement() {
    if (!query_)
        return;
    // The generation handed over is the one the statement was prepared on, which after a reconnect
    // is no longer the connection's present one.
    if (const auto pool = pool_.lock(); pool && kept())
        pool->give(preparedSql_, {std::move(query_), std::move(preparedPlaces_)},
                   preparedGeneration_);
    query_.reset();
    preparedPlaces_.reset();
    preparedSql_.clear();
    fieldsRead_ = false;
}

// Ends the rows but keeps the text, the bound values and the prepared statement, so the next open
// needs no preparing. stepped_ belongs to query_'s statement and must not outlast the run it was
// taken from.
void Query::close() {
    if (query_)
        query_->finish();
    stepped_ = nullptr;
    served_.reset();
    row_.clear();
    open_ = false;
    onRow_ = false;
    fieldsRead_ = false;
}

// query_ and preparedSql_ are left alone: when the same text is built again line by line,
// prepareIfNeeded() finds it equal and uses the statement already there.
void Query::clear() {
    close();
    sql_.clear();
    places_.reset();
    placesCurrent_ = false;
    values_.clear();
    bound_.clear();
    loose_.clear();
}

// Values already laid out stay in values_ under the old places_. Only placesCurrent_ falls, which
// sends later binds to loose_ until place() merges both into the layout of the longer text.
void Query::add(const QString& line) {
    close();
    if (!sql_.isEmpty())
        sql_ += u'\n';
    sql_ += line;
    placesCurrent_ = false;
}

void Query::setSql(const QString& sql) {
    // The same text again keeps its places and forgets its values.
    if (placesCurrent_ && sql == sql_) {
        close();
        // fill() keeps both lists as long as places_ counts, which bind() and bindPending() rely
        // on when they index them by place.
        values_.fill(QVariant());
        bound_.fill(false);
        loose_.clear();
        return;
    }
    clear();
    sql_ = sql;
}

// Before the text is prepared its places are not known, so values queue in loose_, a name possibly
// twice: Kod bound to 5 and then to 7 leaves both entries, and place() writes 5 and then 7 into
// the same place, so the last one wins.
Query& Query::bind(const QString& name, const QVariant& value) {
    if (!placesCurrent_) {
        loose_.append({name, storable(value)});
        return *this;
    }
    if (const qsizetype at = places_->placeOf(name); at >= 0) {
        values_[at] = storable(value);
        bound_[at] = true;
    } else {
        keepLoose(name, storable(value));
    }
    return *this;
}

// Replaces an earlier value of the same name, so a query run many times with a name its text lacks
// does not make loose_ grow.
void Query::keepLoose(const QString& name, QVariant value) {
    const QString key = paramName(name);
    const auto same = std::find_if(loose_.begin(), loose_.end(),
                                   [&](const auto& b) { return paramName(b.first) == key; });
    if (same != loose_.end())
        same->second = std::move(value);
    else
        loose_.append({name, std::move(value)});
}

Query& Query::bindDate(const QString& name, const QDate& date) {
    return bind(name, toSerial(date));
}

Query& Query::bindNull(const QString& name) {
    return bind(name, QVariant());
}

QVariantMap Query::boundValues() const {
    QVariantMap values;
    for (qsizetype i = 0; i < values_.size(); ++i)
        if (bound_.at(i))
            values.insert(places_->name(i), values_.at(i));
    // The loose values go in second: after add() a name may have an old value in its place and a
    // newer one in loose_, and the newer must replace it.
    for (const auto& [name, value] : loose_)
        values.insert(paramName(name), value);
    return values;
}

// Needs a prepared statement, whose places become the new layout. The old values are gathered by
// name first, because their names can only be read through the old places_. Those from loose_
// follow them and so win: with Kod run as 5, a line added and Kod bound to 7, the list holds 5 and
// then 7, and 7 stays in the place.
void Query::place() {
    QList<std::pair<QString, QVariant>> bound;
    for (qsizetype i = 0; i < values_.size(); ++i)
        if (bound_.at(i))
            bound.append({places_->name(i), values_.at(i)});
    bound += loose_;
    places_ = preparedPlaces_;
    values_ = QVariantList(places_->count());
    bound_ = QList<bool>(places_->count(), false);
    loose_.clear();
    for (auto& [name, value] : bound) {
        if (const qsizetype at = places_->placeOf(name); at >= 0) {
            values_[at] = std::move(value);
            bound_[at] = true;
            continue;
        }
        keepLoose(name, std::move(value));
    }
    placesCurrent_ = true;
}

// Does not return: the dialect sorts the engine's error into a kind, the kind gives the headline
// for the user, and the engine's own text and the statement go along as detail. `preparing`
// matters only for errors of no special kind.
void Query::fail(const QSqlError& error, bool preparing) const {
    const DbFailure failure = connection_->dialect().failureOf(error);
    QString headline;
    switch (failure) {
    case DbFailure::LockConflict:
        headline = QStringLiteral("Başka Bir Kullanıcı Şu Anda Kayıt Ediyor !..");
        break;
    case DbFailure::ConnectionLost:
        headline = QStringLiteral("Veritabanı Sunucusuyla Bağlantı Koptu !..");
        break;
    case DbFailure::ReadOnly:
        headline = QStringLiteral("Veri Dosyasına Yazılamıyor !.. Dosya Ya Da Klasörü Salt "
                                  "Okunur; Kayıt Yapılabilmesi İçin Yazma İzni Verin.");
        break;
    case DbFailure::DiskFull:
        headline = QStringLiteral("Diskte Yer Kalmadı !.. Kayıt Yapılamadı; Diskte Yer Açıp "
                                  "Tekrar Deneyin.");
        break;
    case DbFailure::TimeLimit:
        headline = QStringLiteral("Sorgu İzin Verilen Sürede Tamamlanamadı !..");
        break;
    case DbFailure::Other:
    case DbFailure::PartRefused: // never an engine's own error
        headline = preparing ? QStringLiteral("Veritabanı Komutu Hazırlanamadı !..")
                             : QStringLiteral("Veritabanı Komutu Çalıştırılamadı !..");
        break;
    }
    throw DbError(failure, headline, error.text(), sql_);
}

void Query::prepareIfNeeded() {
    // The connection is restored before generations are compared below, so that a statement from
    // an earlier opening is not taken for a current one.
    if (!connection_->connected() && !connection_->restore()) {
        if (connection_->dropped())
            throw DbError(DbFailure::ConnectionLost,
                          QStringLiteral("Veritabanı Sunucusuna Ulaşılamıyor !.."),
                          connection_->role(), sql_);
        throw DbError(QStringLiteral("Veritabanı bağlı değil (") + connection_->role() + u')',
                      sql_);
    }
    // A statement lives on one opening of its connection: after a reconnect (a user switch
    // re-points the company connection) the same text is prepared again.
    if (query_ && kept() && preparedSql_ == sql_ &&
        preparedGeneration_ == connection_->generation())
        return;
    // The old statement goes first, while preparedSql_ and preparedGeneration_ still describe it;
    // the pool is given both.
    releaseStatement();
    QSqlError error;
    // A statement that is not kept passes the pool by at both ends: prepared anew here, and
    // dropped in releaseStatement().
    PreparedStatement prepared = kept() ? connection_->takeStatement(sql_, &error)
                                        : connection_->prepareStatement(sql_, &error);
    if (!prepared.query)
        fail(error, true);
    query_ = std::move(prepared.query);
    preparedPlaces_ = std::move(prepared.placeholders);
    preparedSql_ = sql_;
    preparedGeneration_ = connection_->generation();
}

bool Query::kept() const {
    return !preparedEachRun_ || connection_->dialect().reusedStatementsReadIndexesAlone();
}

void Query::bindPending() {
    // The comparison is of pointers, not of contents: a statement prepared again may bring another
    // Placeholders object, and the values must be laid out by the one that came with it.
    if (!placesCurrent_ || places_ != preparedPlaces_)
        place();
    // Every place is bound at every run: a statement another query ran keeps that query's
    // values, and what this one never bound is NULL, as on a newly prepared one. The driver
    // takes a value by name faster than by position (it names each position anew).
    for (qsizetype i = 0; i < values_.size(); ++i)
        query_->bindValue(places_->name(i), values_.at(i));
}

void Query::run(bool withRows, bool mayReopen, bool fromServer) {
    // Two passes at most: `again` is false in the second, so a connection lost twice is thrown to
    // the caller. Each pass prepares and binds from the start, because a statement of the lost
    // opening cannot be run on the new one.
    for (bool again = mayReopen;; again = false) {
        close();
        try {
            prepareIfNeeded();
            // Set before each execution that returns rows, as the driver needs it by then and a
            // statement from the pool can still carry the setting of the query that used it last.
            if (withRows)
                query_->setForwardOnly(forwardOnly_);
            bindPending();
            if (const Connection::StatementWatch& watch = connection_->statementWatch())
                watch(sql_, boundValues());
            if (fromServer) {
                // Three outcomes: an error is thrown, rows in served_ end the run here, and
                // neither of them means the read was declined and the statement goes through the
                // driver below.
                QSqlError error;
                served_ = ServerRows::open(*query_, sql_, *places_, values_, &error);
                if (error.isValid()) {
                    ormo::ui::endLockWait();
                    fail(error, false);
                }
                if (served_) {
                    ormo::ui::endLockWait();
                    return;
                }
            }
            const bool ran = query_->exec();
            ormo::ui::endLockWait();
            if (!ran)
                fail(query_->lastError(), false);
            return;
        } catch (const DbError& e) {
            // Outside a transaction nothing is lost with the connection: open it again once
            // and repeat the statement. Inside one the save that began it rolls back.
            if (!again || !e.connectionLost() || connection_->inEngineTransaction() ||
                !connection_->reopen())
                throw;
        }
    }
}

void Query::open() {
    // The server's own read refuses a connection that is not the server's.
    run(true, true, straightThrough_ && !readWhole_);
    atFirstRow();
}

void Query::atFirstRow() {
    open_ = true;
    if (served_) {
        // The fields are taken while served_ exists: nextServed() drops it at once when the result
        // is empty, and fieldCount() and fieldName() must still answer then.
        fields_ = served_->record();
        fieldsRead_ = true;
        onRow_ = true;
        nextServed();
        return;
    }
    // Stepping past the last row ends the engine's statement; the rows stay in the cache.
    if (readWhole_)
        query_->last();
    // An empty result leaves onRow_ false and stepped_ null, so eof() is true straight after
    // opening.
    onRow_ = query_->first();
    // The driver has stepped the first row; a walk forward steps the rest itself.
    stepped_ = forwardOnly_ && !readWhole_ && onRow_ ? sqliteStatementOf(*query_) : nullptr;
    if (stepped_)
        row_ = sqliteRowValues(stepped_);
}

// The checks come in a fixed order before anything runs: no transaction in progress, the text can
// be prepared, the engine calls it reading only, and no refused function is named in it. Only then
// are the time limit and the read-only transaction set around the run.
void Query::openReadOnly() {
    close();
    // Opening a read-only transaction would end the one in progress.
    if (connection_->transactionDepth() > 0)
        throw StatementRefused(
            QStringLiteral("Yalnız okuyan sorgu bir kayıt işleminin içinde çalıştırılamaz"), sql_);
    try {
        prepareIfNeeded();
    } catch (const DbError& e) {
        throw StatementRefused(e.message(), sql_);
    }
    const Dialect& dialect = connection_->dialect();
    if (!dialect.statementOnlyReads(*query_))
        throw StatementRefused(QStringLiteral("Sorgu yalnız okuyan bir SELECT değil"), sql_);
    if (const QString refused = refusedReportFunction(sql_); !refused.isEmpty())
        throw StatementRefused(refusedReportFunctionMessage(refused), sql_);
    // Empty where the engine has no such transaction to begin; then no ROLLBACK is sent either.
    const QString begin = dialect.beginReadOnly();
    // The limit is lifted again whatever the run ends with; the rows are fetched whole by the
    // execution, so the read-only transaction ends right after it. A connection opened again
    // would run the statement outside both, hence no second try.
    connection_->setStatementTimeLimit(reportTimeLimitSeconds());
    try {
        if (!begin.isEmpty())
            connection_->exec(begin);
        // This inner try starts once the transaction has begun, so ROLLBACK is not sent when
        // beginning it failed; the outer one lifts the time limit in that case too.
        try {
            run(true, false);
            atFirstRow();
        } catch (...) {
            if (!begin.isEmpty())
                connection_->exec(QStringLiteral("ROLLBACK"));
            throw;
        }
        if (!begin.isEmpty())
            connection_->exec(QStringLiteral("ROLLBACK"));
    } catch (...) {
        connection_->setStatementTimeLimit(0);
        throw;
    }
    connection_->setStatementTimeLimit(0);
}

void Query::execSql() {
    run(false);
}

// Prepares once, looks each name up once, then calls `write` for row after row. Values given to
// bind() are not laid out here, and a lost connection is not opened again. The first row that
// fails throws; the rows before it are already written, and only a transaction around the call can
// take them back.
template <class Write>
void Query::writeEachRow(const QStringList& names, qsizetype rows, const Write& write) {
    close();
    prepareIfNeeded();
    sqlite3_stmt* statement = sqliteStatementOf(*query_);
    if (!statement)
        throw DbError(QStringLiteral("Satırlar yalnız SQLite'ta tek tek yazılır"), sql_);
    std::vector<int> places;
    for (const QString& name : names)
        places.push_back(sqliteParameterIndex(statement, paramName(name)));
    // Told once for the whole batch, with no values, rather than once a row.
    if (const Connection::StatementWatch& watch = connection_->statementWatch())
        watch(sql_, {});
    QSqlError error;
    for (qsizetype row = 0; row < rows; ++row)
        if (!write(statement, places, row, &error)) {
            ormo::ui::endLockWait();
            fail(error, false);
        }
    ormo::ui::endLockWait();
}

void Query::execEachRow(const QStringList& names, const std::vector<QVariantList>& rows) {
    writeEachRow(names, static_cast<qsizetype>(rows.size()),
                 [&](sqlite3_stmt* statement, const std::vector<int>& places, qsizetype row,
                     QSqlError* error) {
                     return sqliteWriteRow(statement, places, rows[static_cast<size_t>(row)],
                                           error);
                 });
}

void Query::execEachRow(const QStringList& names, const RowBlock& rows) {
    writeEachRow(names, rows.rowCount(),
                 [&](sqlite3_stmt* statement, const std::vector<int>& places, qsizetype row,
                     QSqlError* error) {
                     return sqliteWriteRow(statement, places, rows, static_cast<int>(row), error);
                 });
}

int Query::rowsAffected() const {
    return query_ ? query_->numRowsAffected() : 0;
}

QVariant Query::lastInsertId() const {
    return query_ ? query_->lastInsertId() : QVariant();
}

void Query::nextServed() {
    QSqlError error;
    // False means either the end or a failure, and only `error` tells them apart. served_ and row_
    // are let go before fail() throws, so the query already stands at its end when the caller
    // catches it.
    onRow_ = served_->next(&row_, &error);
    if (!onRow_) {
        served_.reset();
        row_.clear();
        if (error.isValid())
            fail(error, false);
    }
}

bool Query::ofThisOpening() const {
    return preparedGeneration_ == connection_->generation();
}

void Query::next() {
    if (!onRow_)
        return;
    if (served_) {
        nextServed();
        return;
    }
    if (!stepped_) {
        // After a reconnect the rows end without an error, and query_ is not asked, since the &&
        // stops at the generation test.
        onRow_ = ofThisOpening() && query_->next();
        return;
    }
    // The driver finalizes its statements when the connection closes: asked again, it gives
    // none, and the rows end as they would through it.
    stepped_ = sqliteStatementOf(*query_);
    QSqlError error;
    onRow_ = stepped_ && sqliteNextRow(stepped_, &row_, &error);
    if (!onRow_) {
        stepped_ = nullptr;
        row_.clear();
        if (error.isValid())
            fail(error, false);
    }
}

// The refusal tests straightThrough_ and not served_, so going back throws on an engine where the
// driver holds the rows as well.
void Query::first() {
    if (open_ && straightThrough_)
        throw DbError(QStringLiteral("Baştan sona bir kez okunan sorgu başa dönemez"), sql_);
    if (open_)
        onRow_ = ofThisOpening() && query_->first();
}

int Query::recordCount() {
    if (!open_)
        return 0;
    if (straightThrough_)
        throw DbError(QStringLiteral("Baştan sona bir kez okunan sorgunun satırları sayılamaz"),
                      sql_);
    if (!ofThisOpening()) {
        onRow_ = false;
        return 0;
    }
    // Counted by going to the last row and back, so every row is fetched. at() counts from 0: with
    // three rows the last is at 2, which gives 3.
    const int here = query_->at();
    int count = 0;
    if (query_->last())
        count = query_->at() + 1;
    if (here >= 0)
        query_->seek(here);
    else
        onRow_ = query_->first();
    return count;
}

int Query::fieldIndex(const QString& field) const {
    // Tested before the name is looked up, so a read past the end is reported as a missing row and
    // not as an unknown field.
    if (!onRow_)
        throw DbError(QStringLiteral("Kayıt yok: ") + field, sql_);
    const int index = fields().indexOf(field);
    if (index < 0)
        throw DbError(QStringLiteral("Alan bulunamadı: ") + field, sql_);
    return index;
}

QVariant Query::value(const QString& field) const {
    const int index = fieldIndex(field);
    return ownRow() ? row_.value(index) : query_->value(index);
}

QVariant Query::value(int index) const {
    if (!onRow_)
        throw DbError(QStringLiteral("Kayıt yok"), sql_);
    return ownRow() ? row_.value(index) : query_->value(index);
}

QVariantList Query::rowValues() const {
    if (!onRow_)
        throw DbError(QStringLiteral("Kayıt yok"), sql_);
    if (ownRow())
        return row_;
    QVariantList row;
    const int count = fieldCount();
    row.reserve(count);
    for (int i = 0; i < count; ++i)
        row << query_->value(i);
    return row;
}

int Query::readRows(RowBlock& block, int limit) {
    if (!onRow_ || limit <= 0)
        return 0;
    // The row the query is on has already been taken from the engine, so it is added from what is
    // held; the loops below begin with the one after it.
    block.addRow(rowValues());
    int added = 1;
    if (!served_ && !stepped_) {
        // With limit 3 and a fourth row present: the second row is added and next() makes `added`
        // 2, the third is added and next() makes it 3, and the loop stops with the query on the
        // fourth.
        for (next(); onRow_ && added < limit; next(), ++added)
            block.addRow(rowValues());
        return added;
    }
    QSqlError error;
    if (served_) {
        while (added < limit && served_->next(&block, &error))
            ++added;
    } else {
        // As next() asks again: a connection closed meanwhile has no statement, the rows end.
        stepped_ = sqliteStatementOf(*query_);
        while (stepped_ && added < limit && sqliteNextRow(stepped_, &block, &error))
            ++added;
    }
    // Fewer than asked means the source ran out. When exactly `limit` rows were left, the loop
    // stops before finding that out, and the next() at the end does. Rows added before a failure
    // stay in the block although fail() throws.
    if (added < limit) {
        // The last row was read, or the engine failed.
        onRow_ = false;
        stepped_ = nullptr;
        served_.reset();
        row_.clear();
        if (error.isValid())
            fail(error, false);
        return added;
    }
    // The row after those added, as next() reads it.
    next();
    return added;
}

bool Query::isNull(const QString& field) const {
    return value(field).isNull();
}

int Query::fieldCount() const {
    return fields().count();
}

QString Query::fieldName(int index) const {
    return fields().fieldName(index);
}

// Filled at the first ask although the method is const. close() and releaseStatement() drop
// fieldsRead_, so the names of one result are not used for the next.
const QSqlRecord& Query::fields() const {
    if (!fieldsRead_) {
        fields_ = query_ ? query_->record() : QSqlRecord();
        fieldsRead_ = true;
    }
    return fields_;
}

// A value beyond the range of int does not survive the cast; asInt64() reads such a field.
int Query::asInt(const QString& field) const {
    const QVariant v = value(field);
    return v.isNull() ? 0 : static_cast<int>(v.toLongLong());
}

qint64 Query::asInt64(const QString& field) const {
    const QVariant v = value(field);
    return v.isNull() ? 0 : v.toLongLong();
}

double Query::asDouble(const QString& field) const {
    const QVariant v = value(field);
    return v.isNull() ? 0.0 : v.toDouble();
}

// The width counts QString's UTF-16 units, not bytes: "ABCD" at width 3 gives "ABC", and at 0
// stays whole.
QString Query::asText(const QString& field, int width) const {
    const QVariant v = value(field);
    if (v.isNull())
        return {};
    QString text = v.toString();
    if (width > 0 && text.size() > width)
        text.truncate(width);
    return text;
}

double Query::asSerial(const QString& field) const {
    return asDouble(field);
}

// NULL arrives here as 0.0 from asDouble(), so a NULL and a stored 0 read alike.
QDate Query::asDate(const QString& field) const {
    return dateFromSerial(asDouble(field));
}

QDateTime Query::asDateTime(const QString& field) const {
    return dateTimeFromSerial(asDouble(field));
}

} // namespace ormo::db
