#include "platform/db/key_ranges.h"

#include "platform/db/background_count.h"
#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

#include <exception>
#include <thread>

namespace ormo::db {

namespace {

// Fewer keys a range than this are read in one statement: a connection of its own costs more.
constexpr qint64 kFewestKeys = 1000;

} // namespace

std::optional<std::vector<QVariantList>> readInKeyRanges(const Connection& like, const QString& sql,
                                                         const QVariantMap& values, qint64 first,
                                                         qint64 last, int ranges) {
    const ConnectionTarget& target = like.target();
    if (ranges < 2 || last - first + 1 < kFewestKeys * ranges ||
        (target.backend == Backend::Sqlite && !reachableFromAnotherConnection(target.path)))
        return std::nullopt;
    const qint64 width = (last - first + 1 + ranges - 1) / ranges;
    std::vector<std::vector<QVariantList>> rows(static_cast<size_t>(ranges));
    std::vector<std::exception_ptr> failures(static_cast<size_t>(ranges));
    std::vector<std::thread> readers;
    readers.reserve(static_cast<size_t>(ranges));
    for (int r = 0; r < ranges; ++r)
        readers.emplace_back([&, r, watch = like.statementWatch()] {
            try {
                Connection c(QStringLiteral("range"));
                c.setStatementWatch(watch);
                QString failure;
                if (!connectLike(c, target, QString(), &failure))
                    throw DbError(failure);
                Query q(c, sql);
                for (auto i = values.cbegin(); i != values.cend(); ++i)
                    q.bind(i.key(), i.value());
                q.bind(QStringLiteral("RangeFrom"), first - 1 + width * r);
                q.bind(QStringLiteral("RangeTo"),
                       r == ranges - 1 ? last : first - 1 + width * (r + 1));
                q.setReadStraightThrough(true);
                for (q.open(); !q.eof(); q.next())
                    rows[static_cast<size_t>(r)].push_back(q.rowValues());
            } catch (...) {
                failures[static_cast<size_t>(r)] = std::current_exception();
            }
        });
    for (std::thread& t : readers)
        t.join();
    for (const std::exception_ptr& f : failures)
        if (f)
            std::rethrow_exception(f);
    std::vector<QVariantList> all;
    for (std::vector<QVariantList>& range : rows)
        for (QVariantList& row : range)
            all.push_back(std::move(row));
    return all;
}

} // namespace ormo::db
