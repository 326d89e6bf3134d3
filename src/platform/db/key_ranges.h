#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

namespace ormo::db {

class Connection;
class Query;

// One statement over a table cut into ranges of a whole-number key, each range read at once on a
// connection of its own to what `like` reads (its company; no work database): a grouped pass over
// a million movements costs about what one range of it does. `sql` keeps its rows to a range by a
// condition on the key naming :RangeFrom (the key after it) and :RangeTo (up to it, included);
// `values` are its other values. The keys from `first` to `last` are cut into `ranges` of about
// equal width, the first open below and the last above (a key written after `first` and `last`
// were read falls in one of them). The rows of every range, each its values in the statement's
// order, the ranges in the keys' order. None where no other connection reaches what `like` reads (a
// company in memory), or the keys are too few to be worth cutting: the caller reads in one
// statement. Each range reads the company as committed at a moment of its own, never what a
// transaction of `like` wrote and has not committed. Raises a DbError where a range failed.
std::optional<std::vector<QVariantList>> readInKeyRanges(const Connection& like, const QString& sql,
                                                         const QVariantMap& values, qint64 first,
                                                         qint64 last, int ranges);

// The same with every range read as of one moment (eachInOneMoment over `tables`, every table
// `sql` reads) over up to `connections` connections, each taking the next range as it is free:
// cut into more ranges than connections, a range of a key of many rows (an account of a tenth of
// the movements) is done while the others share out the rest. However few keys a range holds.
// The first range is open below and the last above, so that a key written before the moment,
// after `first` and `last` were read, is read. Fewer keys than ranges are cut a key a range.
// None where there are fewer than two keys or connections, or the moment cannot be had.
std::optional<std::vector<QVariantList>>
readInKeyRangesOfOneMoment(const Connection& like, const QString& sql, const QVariantMap& values,
                           qint64 first, qint64 last, int ranges, int connections,
                           const QStringList& tables);

class RowBlock;

// The same read range by range (readInKeyRangesOfOneMoment), each range's rows held compactly and
// handed to `take` on the caller's thread, in the keys' order, once they and every range's before
// are read: the caller writes a range's rows while the next are read, and a range is begun only a
// few ranges ahead of the one taken last, so the rows held stay few however long the read. False,
// `take` not called, where there are fewer than two keys or connections or the moment cannot be
// had. Raises what a range or `take` raised, once the reads begun have ended; the ranges after a
// failed one are not taken.
bool takeInKeyRangesOfOneMoment(const Connection& like, const QString& sql,
                                const QVariantMap& values, qint64 first, qint64 last, int ranges,
                                int connections, const QStringList& tables,
                                const std::function<void(const RowBlock&)>& take);

// Opens `q` over range r of `ranges`, as the reads above cut the keys from `first` to `last` (the
// first range open below, the last above): `values` and :RangeFrom, :RangeTo bound, for a read
// straight through. For a reading in ranges of its own.
void openKeyRange(Query& q, const QVariantMap& values, qint64 first, qint64 last, int ranges,
                  int r);

} // namespace ormo::db
