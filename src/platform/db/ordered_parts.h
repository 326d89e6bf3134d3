#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <vector>

namespace ormo::db {

class Connection;

// Empties a table that a fillingEmptyTable statement fills next, where it holds a row: outside a
// transaction at once (the dialect's emptyTable; the server's TRUNCATE recreates the table, no
// small cost for one already empty), inside one with a DELETE. A DELETE in the transaction, even
// one that finds no row, makes MariaDB place each row of a later fill of that table in every
// index as it goes, where a table the transaction has not touched is loaded in bulk: a writer
// empties its table before its transaction, and again inside it (a row there only where the
// caller's transaction was open already).
void emptyForFill(Connection& c, const QString& table);

struct TableDef;

// Fills an empty work table by `fill` (its fillingEmptyTable statements). Where index changes
// stay inside the open transaction (SQLite), the table's indexes are dropped first and each is
// written once after the rows, in one sorted pass: placing every row in every index as it came,
// in an order none of them has (codes and names under the Turkish collation), cost most of the
// fill. MariaDB's bulk load of an empty table builds its indexes once already. An index missing
// before the fill (a build that kept others) is made after it all the same.
void fillWithIndexesAfter(Connection& c, const TableDef& table, const std::function<void()>& fill);

// Empties a work table (emptyForFill) and keeps of its indexes the ones named (made where
// missing, on the empty table) and drops the others: a report written and listed in one order at
// a time is read over that order's index alone, and every row written went into each other index
// too, in an order of its own (a box's 340,000 movements with their dates scattered against the
// keys: a third of the write on SQLite, 1.3 of a server's 4.8 s). The server would end an open
// transaction at the first change: there it is done only outside one, and inside one the table
// keeps its indexes as they are.
void keepIndexes(Connection& c, const TableDef& table, const QStringList& kept);

// Fills an emptied work table as fillWithIndexesAfter does, with the indexes named alone (as
// keepIndexes keeps them): a whole rewrite of a report listed in one order writes that order's
// index (and those its own look-ups read) once after the rows, and none of the others. Those of
// `keptThrough` among them stay through the fill: the rows come in their order, so each row goes
// at an index's end.
void fillWithIndexesAfter(Connection& c, const TableDef& table, const QStringList& kept,
                          const std::function<void()>& fill, const QStringList& keptThrough = {});

// A long report written into its work table a part at a time, in the order its window lists
// it in, so that the window lists its first page from the first part and answers while the
// rest is written, a part a turn. Each part goes on from the last row written, one range a
// column of the order (equal on the columns before it and after it on that one, an empty
// value before every other as both engines order them), each range read in the order over an
// index of it, as far as the part reaches.
//
// The rows may come from several selects (an account's own movements and the transfers it
// received), merged in the order: of two rows equal on every column of the order, the one of
// the earlier select comes first.
class OrderedParts {
public:
    // The rows a window lists its first page from: far more than a page holds; and about those
    // of each later part, written one a turn of its event loop.
    static constexpr int firstRows = 300;
    static constexpr int partRows = 2000;

    struct Source {
        // "SELECT <the work table's columns, named as the work table names them> FROM ...
        // WHERE ..." with every condition of the filter (at least one), and its values; the
        // values of two selects have names of their own.
        QString select;
        QVariantMap values;
        // The order's terms in the select's tables' columns, the key last. None: no index
        // serves the order, and the select is written whole by the first part.
        QStringList terms;
        // The select as it is written whole, where it then reads its tables otherwise (over
        // no index named); empty: the same.
        QString whole = {};
        // Of a select of one group of the order (the movements of one type): the values its
        // rows hold on the order's leading columns, `terms` naming the rest. The selects of a
        // group come one after another, the groups in the order; each group is written after
        // the one before it, its selects merged. A value may be empty (every row holds none
        // there), and groups may fix different numbers of leading columns: the rows empty on a
        // column of the order as one group fixing it, the others by their values as another.
        QVariantList fixed = {};
        // The select without the filter's range on the order's first term (a period of dates
        // in a date order), where it has one: a part that goes on equal on that term, whose
        // value lies inside the range, reads through it. With the closed range beside the
        // equality an engine may seek the range, reading and sorting the whole period for
        // every part. Empty: `select`.
        QString withinFirst = {};
        // The select without the filter's lower bound on the order's first term (a period's
        // first date in a date order), where it has one: a part that goes on after the last
        // row on that term reads through it, the part's own bound lying past that row and so
        // inside the range. With both lower bounds side by side SQLite seeks the one it is given
        // first, the filter's, and reads the period from its start for every part. Empty:
        // `select`.
        QString afterFirst = {};
        // The select as the rest is written at once after a part, for the rows after the last
        // one on the order's first term: read in the order its table keeps its rows (over an
        // index of its key that holds the filter's columns), where over the order's index each
        // row is a seek of its own (dates entered late or back-dated lie scattered against the
        // keys). The work table's index gives the order. Only where no counter numbers the rows
        // as they are written (Order::sequence); empty: `select`.
        QString rest = {};
    };
    struct Order {
        // The work table's columns that hold the terms, in their order (or an expression of
        // them, where a column of the order only names a group of the selects).
        QStringList columns;
        // The column of the work table that holds the number of a row's select (1 the first),
        // where there are several; none where the order's columns alone tell every two rows
        // apart (the key of one table that every select reads).
        QString source = {};
        // A counter of the work table that numbers the rows as they are written, which then
        // follows the order. Without one the last row written is found by the order's columns
        // among the rows `written` keeps (the carry-over written before the first part left
        // out).
        QString sequence = {};
        QString written = {};
        // No row of the report leaves the order's first column empty.
        bool firstNeverEmpty = false;
        // The number of leading columns that name a group of rows (an account's movements),
        // where one select's index reads each group's rows in the rest of the order but
        // neither engine reads them across groups without sorting each: the rows are then
        // written group by group, each group found first by the order's leading columns alone.
        qsizetype grouped = 0;
    };

    // Writes the rows of the first part: the first `rows` of the order (every row when 0),
    // after what `first` writes (a carry-over), in one transaction with the work table emptied
    // first. `columns`: the work table's columns the selects fill, "(A, B, ...)".
    void begin(Connection& connection, const QString& target, const QString& columns,
               std::vector<Source> sources, Order order, int rows,
               const std::function<void()>& first = {});
    // The next `rows` of the order, every one left when 0. After a part that failed the
    // report stays as written, and nothing more is written.
    void more(Connection& connection, int rows);
    bool done() const { return done_; }
    // While parts are missing: the condition on the work table's rows that keeps those of the
    // first part and any written before them, its values added to `values`; empty once every
    // row is written. Its columns are named by `table` where given (the work table joined with
    // others that hold columns of the same names).
    QString firstPart(QVariantMap& values, const QString& table = {}) const;
    // The counter of the last row written (0 before any): the rows of a part are those after
    // the one before it.
    qint64 lastSequence() const { return lastSequence_; }

private:
    int write(Connection& connection, int rows);
    // Writes the rows of one range (n: after(); -1 every row) of each select [first, end), as
    // far as `rows` reach (every row when 0): the rows written.
    int writeRange(Connection& connection, qsizetype n, const QVariantList& from, qsizetype terms,
                   int rows, size_t first = 0, size_t end = SIZE_MAX);
    // The next `rows` of the order (every one left when 0): the rows written.
    int writeRanges(Connection& connection, int rows);
    // Of selects of one group each: the rest of the last row's group, then each later group
    // from its start.
    int writeGroups(Connection& connection, int rows);
    // The order's columns of the rows written, the select's number last where it is kept.
    QStringList names() const;
    // The leading values of the first group after `from` (on its columns up to n; -1 the
    // first group of all), or none.
    QVariantList nextGroup(Connection& connection, const QVariantList& from, qsizetype n) const;
    void readLast(Connection& connection);

    QString target_;
    QString columns_;
    std::vector<Source> sources_;
    Order order_;
    QVariantList last_;      // the order's values of the last row written, its select's last
    QVariantList firstLast_; // those of the first part's
    qint64 lastSequence_ = 0;
    qint64 firstSequence_ = 0;
    bool done_ = true;
};

} // namespace ormo::db
