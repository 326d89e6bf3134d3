#pragma once

#include <QString>
#include <stdexcept>

namespace ormo::db {

// What kind of refusal an engine error is, as the dialect reads the engine's codes.
enum class DbFailure {
    Other,
    LockConflict,   // another user holds what the statement needs (busy, lock wait, deadlock)
    ConnectionLost, // the server dropped the connection
    ReadOnly,       // the database or its folder may not be written
    DiskFull,       // no room left on the disk
    TimeLimit,      // the statement ran past its time limit
    PartRefused,    // a save inside the transaction was refused, so the whole was rolled back
};

// An engine error. Record writers let it travel up to the save that called them, where the
// surrounding transaction rolls back and the window reports it. The text a user sees is
// Turkish; the engine's own text follows only as detail.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, const QString& sql = {})
        : DbError(DbFailure::Other, message, QString(), sql) {}
    DbError(DbFailure failure, const QString& headline, const QString& detail,
            const QString& sql = {})
        : std::runtime_error(compose(headline, detail).toStdString()), failure_(failure),
          headline_(headline), detail_(detail), message_(compose(headline, detail)), sql_(sql) {}

    DbFailure failure() const { return failure_; }
    bool lockConflict() const { return failure_ == DbFailure::LockConflict; }
    bool connectionLost() const { return failure_ == DbFailure::ConnectionLost; }
    // The Turkish text alone, and the engine's text alone.
    const QString& headline() const { return headline_; }
    const QString& detail() const { return detail_; }
    // What a message window shows: the Turkish text, then the engine's as detail.
    const QString& message() const { return message_; }
    const QString& sql() const { return sql_; }

private:
    static QString compose(const QString& headline, const QString& detail) {
        return detail.isEmpty() ? headline : headline + QStringLiteral("\nAyrıntı: ") + detail;
    }

    DbFailure failure_;
    QString headline_;
    QString detail_;
    QString message_;
    QString sql_;
};

// A statement refused before it ran because it could write or could not be prepared.
class StatementRefused : public DbError {
public:
    using DbError::DbError;
};

} // namespace ormo::db
