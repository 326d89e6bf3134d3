#pragma once

#include <QString>
#include <map>
#include <memory>

class QSqlQuery;

namespace ormo::db {

// The idle prepared statements of one opening of a connection, by their text, so running the
// same text again skips the engine's prepare. A statement is taken out while a query uses it and
// given back when the query moves on. Bounded: when full, the statement given back longest ago
// goes, so the statements of a save that runs again and again stay.
class StatementPool {
public:
    StatementPool();
    ~StatementPool();

    // A statement given back earlier for this text, or null.
    std::unique_ptr<QSqlQuery> take(const QString& sql);
    // Keeps a statement of the given opening; one of an earlier opening is dropped.
    void give(const QString& sql, std::unique_ptr<QSqlQuery> statement, quint64 opening);
    // A new opening begins (0: the connection is closed); the statements of the last one go.
    void startOpening(quint64 opening);

private:
    static constexpr size_t kCapacity = 128;
    quint64 opening_ = 0;
    struct Idle {
        quint64 given; // when it was given back, to let the oldest go first
        std::unique_ptr<QSqlQuery> statement;
    };
    quint64 given_ = 0;
    std::multimap<QString, Idle> idle_;
};

} // namespace ormo::db
