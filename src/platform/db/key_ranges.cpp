#include "platform/db/key_ranges.h"

#include "platform/db/background_count.h"
#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/one_moment.h"
#include "platform/db/query.h"
#include "platform/db/row_block.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

namespace ormo::db {

namespace {

// Fewer keys a range than this are read in one statement: a connection of its own costs more.
constexpr qint64 kFewestKeys = 1000;
// The rows a range's read takes from its statement at a time.
constexpr int kRowsATake = 4096;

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
        for (openKeyRange(q, values, first, last, ranges, r); !q.eof(); q.next())
            rows[static_cast<size_t>(r)].push_back(q.rowValues());
    });
    std::vector<QVariantList> all;
    for (std::vector<QVariantList>& range : rows)
        for (QVariantList& row : range)
            all.push_back(std::move(row));
    return all;
}

} // namespace

void openKeyRange(Query& q, const QVariantMap& values, qint64 first, qint64 last, int ranges,
                  int r) {
    for (auto i = values.cbegin(); i != values.cend(); ++i)
        q.bind(i.key(), i.value());
    const qint64 width = std::max<qint64>((last - first + 1 + ranges - 1) / ranges, 1);
    q.bind(QStringLiteral("RangeFrom"),
           r == 0 ? std::numeric_limits<qint64>::min() : first - 1 + width * r);
    q.bind(QStringLiteral("RangeTo"),
           r == ranges - 1 ? std::numeric_limits<qint64>::max() : first - 1 + width * (r + 1));
    q.setReadStraightThrough(true);
    q.open();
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

bool takeInKeyRangesOfOneMoment(const Connection& like, const QString& sql,
                                const QVariantMap& values, qint64 first, qint64 last, int ranges,
                                int connections, const QStringList& tables,
                                const std::function<void(const RowBlock&)>& take) {
    ranges = static_cast<int>(std::min<qint64>(ranges, last - first + 1));
    if (ranges < 2 || connections < 2)
        return false;
    // A range is begun only while fewer than `ahead` ranges lie between it and the next to be
    // taken: the rows held wait on the one range still being read before them.
    const int ahead = 2 * connections;
    struct {
        std::mutex m;
        std::condition_variable changed;
        std::vector<std::optional<RowBlock>> read;
        int taken = 0;      // the ranges handed to `take`
        bool stop = false;  // a range or `take` failed: the ranges not begun are not read
        bool ended = false; // every read is done, or none could begin
    } s;
    s.read.resize(static_cast<size_t>(ranges));
    std::vector<MomentWork> work;
    for (int r = 0; r < ranges; ++r)
        work.push_back([&, r](Connection& c) {
            {
                std::unique_lock l(s.m);
                s.changed.wait(l, [&] { return s.stop || r < s.taken + ahead; });
                if (s.stop)
                    return;
            }
            try {
                Query q(c, sql);
                openKeyRange(q, values, first, last, ranges, r);
                RowBlock rows(q.fieldCount());
                while (q.readRows(rows, kRowsATake) > 0) {
                }
                std::lock_guard l(s.m);
                s.read[static_cast<size_t>(r)] = std::move(rows);
                s.changed.notify_all();
            } catch (...) {
                // The ranges after it are not taken: those waiting to begin end.
                std::lock_guard l(s.m);
                s.stop = true;
                s.changed.notify_all();
                throw;
            }
        });
    bool had = false;
    std::exception_ptr failed;
    std::thread reads([&] {
        try {
            had = eachInOneMoment(like, tables, connections, work);
        } catch (...) {
            failed = std::current_exception();
        }
        std::lock_guard l(s.m);
        s.ended = true;
        s.changed.notify_all();
    });
    const auto stop = [&] {
        {
            std::lock_guard l(s.m);
            s.stop = true;
            s.changed.notify_all();
        }
        reads.join();
    };
    try {
        for (int r = 0; r < ranges; ++r) {
            std::optional<RowBlock> rows;
            {
                std::unique_lock l(s.m);
                s.changed.wait(l, [&] { return s.ended || s.read[static_cast<size_t>(r)]; });
                if (!s.read[static_cast<size_t>(r)])
                    break; // no moment, or a range failed
                rows = std::exchange(s.read[static_cast<size_t>(r)], std::nullopt);
            }
            take(*rows);
            std::lock_guard l(s.m);
            s.taken = r + 1;
            s.changed.notify_all();
        }
    } catch (...) {
        stop();
        throw;
    }
    reads.join();
    if (failed)
        std::rethrow_exception(failed);
    return had;
}

} // namespace ormo::db
