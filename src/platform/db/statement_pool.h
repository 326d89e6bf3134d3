#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QSqlQuery;

namespace ormo::db {

// The ":Name" placeholders of one statement text, as the driver reads them (outside quoted
// texts; a name of letters, digits and "_"), read once when the text is prepared and kept with
// the prepared statement: a value bound by name finds its place with one look-up.
class Placeholders {
public:
    explicit Placeholders(const QString& sql);
    qsizetype count() const { return names_.size(); }
    // The place of a name given with or without its colon, or -1 when the text has none.
    qsizetype placeOf(const QString& name) const;
    // The name of a place, with its colon, as the driver takes it.
    const QString& name(qsizetype place) const { return names_.at(place); }
    // The text these were read from with each placeholder a "?", for an engine that binds by
    // position, and the place of the value of each "?" in their order.
    QString positional(const QString& sql) const;
    struct Use {
        qsizetype from, length; // where the name stands in the text, its colon included
        qsizetype place;
    };
    const QList<Use>& uses() const { return uses_; }

private:
    QStringList names_;                // each name once, in the order of its first use
    QList<Use> uses_;                  // every placeholder in the text, in its order
    QHash<QString, qsizetype> places_; // by the name without its colon
};

// A statement the engine prepared, with its text's placeholders.
struct PreparedStatement {
    std::unique_ptr<QSqlQuery> query;
    std::shared_ptr<const Placeholders> placeholders;
};

// The idle prepared statements of one opening of a connection, by their text, so running the
// same text again skips the engine's prepare. A statement is taken out while a query uses it and
// given back when the query moves on. Bounded: when full, the statement given back longest ago
// goes, so the statements of a save that runs again and again stay.
class StatementPool {
public:
    StatementPool();
    ~StatementPool();

    // A statement given back earlier for this text, or null.
    PreparedStatement take(const QString& sql);
    // Keeps a statement of the given opening; one of an earlier opening is dropped.
    void give(const QString& sql, PreparedStatement statement, quint64 opening);
    // A new opening begins (0: the connection is closed); the statements of the last one go.
    void startOpening(quint64 opening);

private:
    static constexpr size_t kCapacity = 128;
    quint64 opening_ = 0;
    struct Idle {
        quint64 given; // when it was given back, to let the oldest go first
        PreparedStatement statement;
    };
    quint64 given_ = 0;
    std::multimap<QString, Idle> idle_;
};

} // namespace ormo::db
