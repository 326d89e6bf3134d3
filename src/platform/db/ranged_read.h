#pragma once

#include "platform/db/row_block.h"

#include <QStringList>
#include <memory>
#include <thread>
#include <vector>

namespace ormo::db {

class ListQuery;

// The whole read of a long list in its order, cut into ranges of the order's first term by
// value (its NULLs where the order puts them, its text in the collation the order uses), each
// range read in the whole order on one of a few connections of their own at once. The ranges
// are handed out in the order, each to the first reader free, and the rows read ahead of the
// caller's range are held up to a bound between them all (the caller's own range never waits
// for room): the read costs what a few slices do, and the engine's work of joining each row is
// spread over the readers.
//
// Every reader reads one moment, and so does a connection kept for the count, which is taken only
// where asked: a document is in the rows with all its lines or not at all, and the count is of
// the same rows. The rows are the caller's before they are counted (the count of a long joined
// list takes as long as a good part of the read). The moment is held for the few milliseconds the
// readers take to open their reads, never while the rows are read: no writer commits to the tables
// read meanwhile (a writer mid-save leaves the list to its one walk). A reader held up for long by
// a caller that takes no rows (a preview a person looks at) gives up its read; the rest of the rows
// are then the caller's to read as it would without this one.
class RangedRead {
public:
    // Null where the list is read in one walk: its company is not reachable from another
    // connection (a database in memory), its connection is in a transaction, it holds no more
    // than rangesFrom() rows (counted where the list knows no more: knownAtLeast()), its order's
    // first term is no plain column of one of its tables, or the moment could not be had at once.
    // A list read as one range (ListQuery::readAsOneRange) is read by one reader whatever its
    // rows, as one statement.
    static std::unique_ptr<RangedRead> start(const ListQuery& list);
    ~RangedRead();
    RangedRead(const RangedRead&) = delete;
    RangedRead& operator=(const RangedRead&) = delete;

    // The rows, counted as of the read's moment on a connection of that moment, the first time
    // asked (the rows flow meanwhile); a caller that takes the rows to their end knows them
    // without it. Raises a DbError where the count failed.
    int count();
    // The fields of the rows, as the whole read names them.
    const QStringList& fields() const { return fields_; }
    // The next rows in the order, `limit` of them, as the readers' blocks hold them; fewer at
    // the end, or once the readers gave up (abandoned()). Raises a DbError where a reader
    // failed.
    std::vector<RowSpan> next(int limit);
    bool abandoned() const;
    // Rows next() gave that the caller is done with: a reader lets them go, off the caller's
    // thread, while there are ranges still to read; after, they go at once.
    void release(std::vector<RowSpan>&& rows);

private:
    struct State;
    RangedRead() = default;

    std::shared_ptr<State> state_;
    std::vector<std::thread> threads_;
    int count_ = -1;
    QStringList fields_;
};

} // namespace ormo::db
