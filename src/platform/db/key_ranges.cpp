#include "platform/db/key_ranges.h"

#include "platform/db/background_count.h"
#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/one_moment.h"
#include "platform/db/query.h"

#include <algorithm>
#include <limits>

namespace ormo::db {

namespace {

// Fewer keys a range than this are read in one statement: a connection of its own costs more.
constexpr qint64 kFewestKeys = 1000;

// The rows of `sql` over the keys from `first` to `last` cut into `ranges` of about equal width,
// the ranges in the keys' order: onParts is handed the read of range r over a connection, and
// runs it for every range (each on a connection of its own, or on one that reads several in
// turn). The first range is open below and the last above: a key written before `first` or after
// `last` once they were read is read in it.
template <class OnParts>
std::vector<QVariantList> rangesRead(const QString& sql, const QVariantMap& values, qint64 first,
                                     qint64 last, int ranges, OnParts onParts) {
    std::vector<std::vector<QVariantList>> rows(static_cast<size_t>(ranges));
    onParts([&](int r, Connection& c) {
        Query q(c, sql);
        for (auto i = values.cbegin(); i != values.cend(); ++i)
            q.bind(i.key(), i.value());
        bindKeyRange(q, first, last, ranges, r);
        q.setReadStraightThrough(true);
        for (q.open(); !q.eof(); q.next())
            rows[static_cast<size_t>(r)].push_back(q.rowValues());
    });
    std::vector<QVariantList> all;
    for (std::vector<QVariantList>& range : rows)
        for (QVariantList& row : range)
            all.push_back(std::move(row));
    return all;
}

} // namespace

void bindKeyRange(Query& q, qint64 first, qint64 last, int ranges, int r) {
    const qint64 width = std::max<qint64>((last - first + 1 + ranges - 1) / ranges, 1);
    q.bind(QStringLiteral("RangeFrom"),
           r == 0 ? std::numeric_limits<qint64>::min() : first - 1 + width * r);
    q.bind(QStringLiteral("RangeTo"),
           r == ranges - 1 ? std::numeric_limits<qint64>::max() : first - 1 + width * (r + 1));
}

std::optional<std::vector<QVariantList>> readInKeyRanges(const Connection& like, const QString& sql,
                                                         const QVariantMap& values, qint64 first,
                                                         qint64 last, int ranges) {
    const ConnectionTarget& target = like.target();
    if (ranges < 2 || last - first + 1 < kFewestKeys * ranges ||
        (target.backend == Backend::Sqlite && !reachableFromAnotherConnection(target.path)))
        return std::nullopt;
    return rangesRead(sql, values, first, last, ranges, [&](const auto& read) {
        onConnectionsOfTheirOwn(QStringLiteral("range"), target, QString(), 0, ranges, read, {},
                                like.statementWatch());
    });
}

std::optional<std::vector<QVariantList>>
readInKeyRangesOfOneMoment(const Connection& like, const QString& sql, const QVariantMap& values,
                           qint64 first, qint64 last, int ranges, int connections,
                           const QStringList& tables) {
    // A range a key at most.
    ranges = static_cast<int>(std::min<qint64>(ranges, last - first + 1));
    if (ranges < 2 || connections < 2)
        return std::nullopt;
    bool read = false;
    std::vector<QVariantList> rows =
        rangesRead(sql, values, first, last, ranges, [&](const auto& range) {
            std::vector<MomentWork> work;
            for (int r = 0; r < ranges; ++r)
                work.push_back([&range, r](Connection& c) { range(r, c); });
            read = eachInOneMoment(like, tables, connections, work);
        });
    if (!read)
        return std::nullopt;
    return rows;
}

} // namespace ormo::db
