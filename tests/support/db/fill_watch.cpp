/*
 * Counts the inserts into one table and collects the statements that empty it inside a
 * transaction, by listening to the connection while the given work runs. Matching is on the
 * statement's text and case-sensitive, so the table must be spelled as the statements spell it.
 */
#include "support/db/fill_watch.h"

#include "platform/db/connection.h"

#include <QRegularExpression>
#include <mutex>

FillWatch watchFill(ormo::db::Connection& connection, const QString& table,
                    const std::function<void()>& work) {
    // The table's name whole: not the start of another's ("Dfatsatir2").
    const QString name = QRegularExpression::escape(table) + QStringLiteral("(?!\\w)");
    const QRegularExpression insert(QStringLiteral("INSERT INTO ") + name);
    const QRegularExpression emptying(QStringLiteral("(DELETE FROM|TRUNCATE TABLE) ") + name);
    FillWatch seen;
    std::mutex lock; // a connection of the work's own thread is given the same watch
    // Puts the earlier watch back even when the work throws, and, declared last, does so before
    // the lock and counters the lambda refers to are gone.
    struct Restore {
        ormo::db::Connection& c;
        ormo::db::Connection::StatementWatch before;
        ~Restore() { c.setStatementWatch(std::move(before)); }
    } restore{connection, connection.statementWatch()};
    connection.setStatementWatch([&](const QString& sql, const QVariantMap&) {
        const std::lock_guard l(lock);
        if (sql.contains(insert))
            ++seen.inserts;
        else if (connection.transactionDepth() > 0 && sql.contains(emptying))
            seen.emptiedInside << sql;
    });
    work();
    return seen;
}
