#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace ormo::db {

class Connection;

// One statement over a table cut into ranges of a whole-number key, each range read at once on a
// connection of its own to what `like` reads (its company; no work database): a grouped pass over
// a million movements costs about what one range of it does. `sql` keeps its rows to a range by a
// condition on the key naming :RangeFrom (the key after it) and :RangeTo (up to it, included);
// `values` are its other values. The keys from `first` to `last` are cut into `ranges` of about
// equal width. The rows of every range, each its values in the statement's order, the ranges in
// the keys' order. None where no other connection reaches what `like` reads (a company in
// memory), or the keys are too few to be worth cutting: the caller reads in one statement.
// Each range reads the company as committed at a moment of its own, never what a transaction of
// `like` wrote and has not committed. Raises a DbError where a range failed.
std::optional<std::vector<QVariantList>> readInKeyRanges(const Connection& like, const QString& sql,
                                                         const QVariantMap& values, qint64 first,
                                                         qint64 last, int ranges);

// The same with every range read as of one moment (inOneMoment over `tables`, every table `sql`
// reads), however few keys a range holds (a range of accounts of many movements each is worth a
// connection). None where the keys are fewer than the ranges or the moment cannot be had.
std::optional<std::vector<QVariantList>>
readInKeyRangesOfOneMoment(const Connection& like, const QString& sql, const QVariantMap& values,
                           qint64 first, qint64 last, int ranges, const QStringList& tables);

} // namespace ormo::db
