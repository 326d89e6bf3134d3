#include "platform/db/query.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/serial_date.h"

#include <QSqlError>
#include <QSqlRecord>

namespace ormo::db {

namespace {
QString paramName(const QString& name) {
    return name.startsWith(u':') ? name : u':' + name;
}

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

Query::Query(Connection& connection, const QString& sql) : connection_(&connection), sql_(sql) {}

Query::~Query() = default;

void Query::close() {
    if (query_)
        query_->finish();
    open_ = false;
    onRow_ = false;
}

void Query::clear() {
    close();
    sql_.clear();
    pending_.clear();
    prepared_ = false;
    query_.reset();
}

void Query::add(const QString& line) {
    close();
    if (!sql_.isEmpty())
        sql_ += u'\n';
    sql_ += line;
    prepared_ = false;
}

void Query::setSql(const QString& sql) {
    clear();
    sql_ = sql;
}

Query& Query::bind(const QString& name, const QVariant& value) {
    pending_.insert(paramName(name), storable(value));
    return *this;
}

Query& Query::bindDate(const QString& name, const QDate& date) {
    return bind(name, toSerial(date));
}

Query& Query::bindNull(const QString& name) {
    pending_.insert(paramName(name), QVariant());
    return *this;
}

void Query::fail(const QString& what) const {
    const QString driver = query_ ? query_->lastError().text() : QString();
    throw DbError(what + QStringLiteral(": ") + driver, sql_);
}

void Query::prepareIfNeeded() {
    if (!connection_->connected())
        throw DbError(QStringLiteral("Veritabanı bağlı değil (") + connection_->role() + u')',
                      sql_);
    // A statement lives on one opening of its connection: after a reconnect (a user switch
    // re-points the company connection) the same text is prepared again.
    if (prepared_ && query_ && preparedGeneration_ == connection_->generation())
        return;
    query_ = std::make_unique<QSqlQuery>(connection_->database());
    if (!query_->prepare(sql_))
        fail(QStringLiteral("SQL hazırlanamadı"));
    prepared_ = true;
    preparedGeneration_ = connection_->generation();
}

void Query::open() {
    close();
    prepareIfNeeded();
    runPrepared();
}

void Query::runPrepared() {
    query_->setForwardOnly(false);
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
        query_->bindValue(it.key(), it.value());
    if (!query_->exec())
        fail(QStringLiteral("SQL çalıştırılamadı"));
    open_ = true;
    // Stepping past the last row ends the engine's statement; the rows stay in the cache.
    if (readWhole_)
        query_->last();
    onRow_ = query_->first();
}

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
    const QString begin = dialect.beginReadOnly();
    if (begin.isEmpty()) {
        runPrepared();
        return;
    }
    // The rows are fetched whole by the execution, so the transaction ends right after it.
    connection_->exec(begin);
    try {
        runPrepared();
    } catch (...) {
        connection_->exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    connection_->exec(QStringLiteral("ROLLBACK"));
}

void Query::execSql() {
    close();
    prepareIfNeeded();
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
        query_->bindValue(it.key(), it.value());
    if (!query_->exec())
        fail(QStringLiteral("SQL çalıştırılamadı"));
}

int Query::rowsAffected() const {
    return query_ ? query_->numRowsAffected() : 0;
}

QVariant Query::lastInsertId() const {
    return query_ ? query_->lastInsertId() : QVariant();
}

void Query::next() {
    if (onRow_)
        onRow_ = query_->next();
}

void Query::first() {
    if (open_)
        onRow_ = query_->first();
}

int Query::recordCount() {
    if (!open_)
        return 0;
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
    if (!onRow_)
        throw DbError(QStringLiteral("Kayıt yok: ") + field, sql_);
    const int index = query_->record().indexOf(field);
    if (index < 0)
        throw DbError(QStringLiteral("Alan bulunamadı: ") + field, sql_);
    return index;
}

QVariant Query::value(const QString& field) const {
    return query_->value(fieldIndex(field));
}

QVariant Query::value(int index) const {
    if (!onRow_)
        throw DbError(QStringLiteral("Kayıt yok"), sql_);
    return query_->value(index);
}

bool Query::isNull(const QString& field) const {
    return value(field).isNull();
}

int Query::fieldCount() const {
    return query_ ? query_->record().count() : 0;
}

QString Query::fieldName(int index) const {
    return query_ ? query_->record().fieldName(index) : QString();
}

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

QDate Query::asDate(const QString& field) const {
    return dateFromSerial(asDouble(field));
}

QDateTime Query::asDateTime(const QString& field) const {
    return dateTimeFromSerial(asDouble(field));
}

} // namespace ormo::db
