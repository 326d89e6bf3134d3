#pragma once

#include <QString>
#include <stdexcept>

namespace ormo::db {

// An engine error. Record writers let it travel up to the save that called them, where the
// surrounding transaction rolls back and the window reports it.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, const QString& sql = {})
        : std::runtime_error(message.toStdString()), message_(message), sql_(sql) {}

    const QString& message() const { return message_; }
    const QString& sql() const { return sql_; }

private:
    QString message_;
    QString sql_;
};

// A statement refused before it ran because it could write or could not be prepared.
class StatementRefused : public DbError {
public:
    using DbError::DbError;
};

} // namespace ormo::db
