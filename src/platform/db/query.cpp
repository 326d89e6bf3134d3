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

void Query::fail(bool preparing) const {
    const QSqlError error = query_ ? query_->lastError() : QSqlError();
    const DbFailure failure = connection_->dialect().failureOf(error);
    QString headline;
    switch (failure) {
    case DbFailure::LockConflict:
        headline = QStringLiteral("Başka Bir Kullanıcı Şu Anda Kayıt Ediyor !..");
        break;
    case DbFailure::ConnectionLost:
        headline = QStringLiteral("Veritabanı Sunucusuyla Bağlantı Koptu !..");
        break;
    case DbFailure::Other:
        headline = preparing ? QStringLiteral("Veritabanı Komutu Hazırlanamadı !..")
                             : QStringLiteral("Veritabanı Komutu Çalıştırılamadı !..");
        break;
    }
    throw DbError(failure, headline, error.text(), sql_);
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
        fail(true);
    prepared_ = true;
    preparedGeneration_ = connection_->generation();
}

void Query::run(bool withRows) {
    for (bool again = true;; again = false) {
        close();
        try {
            prepareIfNeeded();
            if (withRows)
                query_->setForwardOnly(false);
            for (auto it = pending_.begin(); it != pending_.end(); ++it)
                query_->bindValue(it.key(), it.value());
            if (!query_->exec())
                fail(false);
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
    run(true);
    open_ = true;
    onRow_ = query_->first();
}

void Query::execSql() {
    run(false);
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
