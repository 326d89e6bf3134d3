#pragma once

#include "platform/db/column_type.h"
#include "platform/db/db_error.h"
#include "platform/db/db_kind.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QSqlQuery;

class QSqlError;

namespace ormo::db {

// What differs between the engines in SQL text: identifier quoting, column types, literals,
// text concatenation, the qualified names of tables in another schema, row locks, the Turkish
// collation of expressions and the reading of codes as numbers. Code outside this layer asks
// these methods and never tests the engine itself.
class Dialect {
public:
    explicit Dialect(Backend backend = Backend::Sqlite) : backend_(backend) {}

    Backend backend() const { return backend_; }
    bool isSqlite() const { return backend_ == Backend::Sqlite; }
    bool isMariaDb() const { return backend_ == Backend::MariaDb; }

    QString quote(const QString& identifier) const;
    // schema may be empty: then the name stands alone.
    QString qualified(const QString& schema, const QString& table) const;
    QString columnType(const ColumnDef& column) const;
    // A derived value as CREATE TABLE and ALTER TABLE ... ADD COLUMN declare it (MariaDB: a
    // virtual column, hidden from a select of every column); empty where the engine indexes
    // the expression itself (SQLite).
    QString derivedColumn(const DerivedDef& value) const;
    // The value as an index names it among its columns.
    QString derivedIndexTerm(const DerivedDef& value) const;
    // The value as an order or a condition names it over the table (as the select names it),
    // in the words an index of it serves.
    QString derivedTerm(const DerivedDef& value, const QString& table) const;
    // The name of the value as the catalogue lists it among an index's columns, lower-cased:
    // empty for an expression, which the file engine lists without a name.
    QString derivedCatalogueName(const DerivedDef& value) const;
    // Options that follow the closing parenthesis of CREATE TABLE.
    QString tableOptions() const;
    // Options that follow the name in CREATE DATABASE (a database on a server).
    QString databaseOptions() const;
    // Statements run on every new connection. SQLite: a write-ahead log with full syncs, so a
    // reader never blocks another user's save and a commit costs one sync of the log (the log
    // needs the file on a local disk; offices share over the network through MariaDB), and no
    // foreign keys. In the log a transaction is atomic per file: the company tables of a save
    // all live in the company file, the attached work file holds scratch tables only.
    // MariaDB: the connection's text in Turkish order.
    QStringList sessionSettings() const;
    // Whether CREATE TABLE stays inside the open transaction (SQLite) rather than committing it
    // (MariaDB commits each one by itself).
    bool tableCreationIsTransactional() const;
    // Whether a prepared statement run again keeps a plan that reads an index alone. MariaDB's
    // loses it once another statement has read every column of the table: a count over an index
    // of a million rows then reads the whole table.
    bool reusedStatementsReadIndexesAlone() const;
    // Whether per-row sums over a large table are run faster as one grouped pass over it than as
    // a correlated subquery per row through an index (MariaDB's), rather than the other way
    // round (SQLite's).
    bool groupedPassBeatsCorrelatedSums() const;
    // Whether a statement runs within the program's own process (the file engine) rather than
    // as a trip to a server: rows written by one prepared statement run once for each then cost
    // about what the same rows cost in a bulk load, where on a server each run's trip costs
    // many times more than a work table loaded with them and one statement joined over it.
    bool statementsRunInProcess() const;
    // Whether a statement with rows left to step keeps its connection reading the moment it
    // began: every other read over that connection sees that moment too, and its next save
    // finds the moment stale once another connection has committed (SQLite, until the statement
    // ends). A server's rows are held on the client once read, the session reading on.
    bool openReadHoldsItsConnectionsMoment() const;
    // The rows over which a list's whole read (a report's print or export) is read in ranges on
    // connections of their own (RangedRead) rather than in one walk. SQLite's walk steps the
    // engine's statement itself, at a fraction of the ranges' cost to set up; a server's walk is
    // stored whole on the client first and each value then taken through the driver (on
    // MariaDB a report of 40,000 wide rows read so in 2.5 s, in ranges in 0.75 s), where the
    // ranges stream their rows and take their values apart at once.
    int wholeReadInRangesFrom() const;
    // Whether a condition on a later column of an index is checked within the index only where
    // the index is read over a range of its leading column (MariaDB's index condition pushdown),
    // so that an index read whole in its order looks up every row the condition then leaves
    // out; SQLite checks it within the index either way.
    bool filtersWithinIndexOnlyOverRange() const;
    // A condition every row meets that has such a server read an index led by `column` over a
    // range of it, so that a condition on its later columns is checked within it; empty where the
    // engine checks it within the index either way.
    QString rangeOfEveryRow(const QString& column) const;
    // Whether a page whose order runs over the first table's columns and then a joined table's
    // has every joined row sorted for it: a server sorts no leading part of an order alone,
    // where the file engine reads the first table in the index of its terms and sorts the rest
    // within each of its rows (MariaDB).
    bool sortsEveryJoinedRowForAnOrderAcrossTables() const;
    // The condition that the correlated select ("SELECT 1 FROM ... WHERE ...", naming a column
    // of the row it is asked of) finds a row, asked of each row as a read of a table in the
    // order of its index, LIMIT n, meets it. SQLite asks an EXISTS so; the server turns an
    // EXISTS into a semi-join and gathers the rows that meet it first, over every row of the
    // other table, where it asks a scalar subquery of each row.
    QString someRowOf(const QString& select) const;
    // Whether a read in the order of an index, LIMIT n, whose condition fixes the index's leading
    // columns by equality and bounds the next one (a box's movements before a document number),
    // walks the rows past the bound first unless it is told the index: MariaDB takes the
    // equality alone as its access and, reading backward, looks up every row after the bound
    // (half a million rows of a box for the hundred before a document), where the index named
    // reads the range; SQLite seeks the range either way.
    bool walksPastARangeAfterAnEquality() const;
    // Whether a page read from an offset far into the order of a table's index (some thousands
    // of rows), told nothing, may have every row of the table read and sorted for it: the server
    // weighs a look-up of each row it skips against a sort of the table and, past about ten
    // thousand rows of a quarter million, sorts them all (a fifth of a second for one page); the
    // file engine walks the index to the offset.
    bool sortsTheTableForAFarOffset() const;
    // Whether a long list's whole count is faster cut into parts counted at once, each on a
    // connection of its own (countInParts): the server counts the parts on threads of its own;
    // the file engine's one connection, its pages at hand, counts sooner than four new ones
    // that read them again.
    bool countsFasterInParts() const;
    // What follows the ORDER BY of a read for its rows from the offset on: `count` of them, or
    // (-1) every one to the end.
    QString rowsFrom(qint64 offset, qint64 count = -1) const;
    // What follows a table in a FROM so that a statement reads it over the named index: the
    // file engine, weighing no rows, takes a range of a condition over an index of its order
    // even where the range holds most of the rows and every one of them is then sorted. Empty
    // where the engine weighs its plans by the rows it holds (MariaDB).
    QString readOverIndex(const QString& index) const;
    // What follows a table in the FROM of a page of a list of many rows so that it is read over
    // the named index of its order. The file engine as above; a server, weighing a range of the
    // condition over another index, takes it and then reads the order's index whole for the
    // page's order, looking every row up for the condition (filtersWithinIndexOnlyOverRange
    // tells how the page keeps it within the index).
    QString pageOverIndex(const QString& index) const;
    // What follows a table in a FROM whose rows a statement looks up one by one (a card's last
    // movements by their keys, met on the leading columns of the named index as well) so that
    // each is read from that index alone where it holds every column read: either engine may
    // take a unique index of the key and then read the row (SQLite does so in a subquery asked
    // of a row, though it weighs the covering index itself in a join). The same hint reads the
    // index alone, whole, where it holds every column a statement reads: either engine would
    // take a range of another index over a condition and look every row of the range up in the
    // table, many times the index's read where the range holds most of the rows.
    QString lookUpOverIndex(const QString& index) const;
    // An inner join of a table whose one row (or few rows) the statement looks up by its key,
    // over the named index that leads with it (a unique one for one row), for each row of the
    // tables before it ("INNER JOIN Table" as the engine is to run it; the ON follows), so that
    // the first table drives: read in its order's index, a report's first page is its first
    // rows; a few keys found first, only their rows are read. MariaDB would start from such a table
    // where it is small (the four kinds of a cheque) or the one of few rows (the accounts), or meet
    // it from a join buffer, and then sort every row of the result for the page; there the join
    // keeps the tables before it read first and the hint looks the row up by its key. SQLite weighs
    // the order itself and takes the plain join.
    QString lookedUpJoin(const QString& table, const QString& index) const;
    // What follows a table in a FROM so that the server reads it over the named index of the
    // page's order, where it would weigh the table wrongly: the first table of a FROM of looked-up
    // joins, which with the joins' order fixed it may still sort whole where it weighs it as few
    // rows; a work table just filled in bulk (fillingEmptyTable), whose statistics InnoDB counts
    // again only after the build's transaction (ANALYZE TABLE would commit it), so that until then
    // MariaDB weighs it as a page or so and sorts every row for the first and the last page, a
    // second a page at a million rows. Empty on SQLite, which weighs both by itself.
    QString overIndexOnServer(const QString& index) const;
    // Of a FROM's text read back, which is read alike for either engine: the engines' own
    // words that may follow a table and are not its alias, those that begin an index hint (a
    // table read over one of its indexes without an alias keeps its own name) and the join of
    // lookedUpJoin;
    static const QStringList& wordsAfterATable();
    // that join's word, which joins as JOIN does;
    static QString orderKeepingJoin();
    // and, as a regular expression, the hint lookedUpJoin writes after its table.
    static QString lookedUpJoinHint();
    // The index hints that follow the table ending at `end` of a FROM's text: 0 where none does;
    // their length where they are of the forms the engines take them in as this layer writes
    // them; -1 where a hint of another form follows.
    static qsizetype indexHintsAt(const QString& from, qsizetype end);
    // A bound of one range of a whole read cut by a joined table's column, as the engine is to
    // weigh it: a range holds a small part of the column's values. SQLite, which without
    // statistics weighs a range of the joined table's index as a quarter of its rows, would
    // otherwise read the first table over the index of the list's own condition (a period) and
    // look each row's joined row up: every range would read the whole period again. MariaDB
    // weighs the range from its index; the bound as it is.
    QString narrowBound(const QString& bound) const;
    // A select of the value of every `step`th row of a table in the order of a term (`step`,
    // 2 × `step` ...; NULLs left out), `most` rows at most, in one walk of the term's index that
    // counts the rows as it goes: where each value were sought from the one before in a
    // statement of its own, as the file engine does at little cost, a server would take 2,000
    // trips and a plan each. Empty on SQLite. The values come in the order; how the engine
    // counts may at worst spread them unevenly, never give one the term does not hold.
    QString everyNthValue(const QString& term, const QString& table, qint64 step,
                          qint64 most) const;
    // The rows a table holds by the engine's statistics, which may be off by some tens of
    // percent: a select of them, its values into `values`, for the table named as a statement
    // names it (quoted or not, in the connection's own database or qualified by another, as a
    // work table is); empty where the engine keeps none at hand (SQLite).
    QString estimatedRowsSql(const QString& table, QVariantMap& values) const;
    // The word after a SELECT's own that has the engine read the tables of its FROM as they are
    // written, the first one first: a count of the rows a few keys of the first table's joining
    // column hold under the list's condition (the groups of a joined order), read over that
    // table's index of the column and the condition's range, each joined row looked up by its
    // key. MariaDB carries the keys over to the joined table, starts from it and meets the first
    // table by equality over whichever index of the column it takes, looking every row of the
    // key up for the condition (an account's 100,000 movements before the period, a third of a
    // second a count). SQLite weighs the IN over the first table's index itself.
    QString tablesAsWritten() const;

    // What a database already has, for the schema upgrade: rows of (table, column, type) and of
    // (table, index, column, unique 1/0, position of the column in the index) over every table
    // of the connection's own database; the indexes' of one table alone (`ofOneTable`, its name
    // bound as :Tablo, whatever its case), of the named schema's table where `schema` is given
    // (the work database: its attached name or the server's schema, bound as :Sema as well).
    QString catalogueColumnsSql() const;
    QString catalogueIndexesSql(bool ofOneTable = false, const QString& schema = {}) const;
    // How a column holds its values, from a type as the catalogue gives it or as columnType()
    // writes it: whole numbers, real numbers or text, with what it holds at most (bytes of a
    // whole or real number, characters of a text). Other kinds (dates, binary) are Other.
    struct StoredType {
        enum Kind { Whole, Real, Text, Other } kind = Other;
        qint64 room = 0;
    };
    StoredType storedType(const QString& type) const;
    // Changes the type of a column in place, keeping its values (table quoted, the column's
    // empty value its default); empty where the engine cannot, and the table is built anew.
    QString changeColumnTypeSql(const QString& table, const ColumnDef& column,
                                const QString& emptyValue) const;
    // The statements that made the indexes of the table :Table, where the engine keeps them
    // (SQLite), so that a table built anew gets them back.
    QString indexStatementsSql() const;
    // Drops an index of the connection's own database (both names quoted).
    QString dropIndexSql(const QString& index, const QString& table) const;
    // Statements that keep two upgrades of one database from running at once, where the
    // upgrade's transaction does not already (MariaDB commits each DDL statement by itself).
    // The lock statement takes :Seconds and yields 1 when the lock was had; both are empty
    // where the transaction's write lock is enough.
    QString upgradeLockSql() const;
    QString upgradeUnlockSql() const;

    // Appended to a SELECT whose rows the same transaction goes on to write: a row lock on
    // MariaDB, so a second writer waits; nothing on SQLite, where BEGIN IMMEDIATE already holds
    // the write lock.
    QString forUpdate() const;
    // The expression compared or ordered the Turkish way, case ignored (i/İ, ı/I). SQLite's
    // functions, literals and compound selects drop the column collation, so it is named again;
    // on MariaDB the columns and the connection already carry it.
    QString collateTurkish(const QString& expression) const;
    // A column as a condition compares it only to filter the rows, never to choose the index
    // that reads them: an order's own index that holds the column reads its first rows at once,
    // where SQLite would read the column's range and sort every row of it. MariaDB weighs the
    // two by its statistics itself. The value compared must be bound in the column's kind (a
    // number for a date): SQLite compares the expression without the column's affinity.
    QString filterOnly(const QString& column) const;
    // A condition true when a non-empty text holds anything but the digits 0-9. The engines
    // disagree on the empty text: callers leave it out.
    QString notAllDigits(const QString& expression) const;
    // The whole number a text of digits reads as, for MAX over numbered codes. Neither engine
    // fails on letters ('12A' gives 12, 'A1' gives 0), hence notAllDigits first.
    QString textToInteger(const QString& expression) const;

    // The calendar year and month (1 to 12) of a serial date, as whole numbers.
    QString yearOfDate(const QString& expression) const;
    QString monthOfDate(const QString& expression) const;
    // A number rounded to `decimals` with a value exactly halfway going to the even neighbour,
    // alike on every engine (their own ROUND goes away from zero, or by the value's type).
    QString roundHalfEven(const QString& expression, int decimals) const;

    // Literals for the engine's own columns: a date is its serial number, a number in
    // invariant form. User text never goes through here: it is bound.
    QString dateLiteral(const QDate& date) const;
    QString numberLiteral(double value) const;
    QString concat(const QStringList& parts) const;
    // The first Count characters of a text expression.
    QString leftText(const QString& expression, int count) const;

    // Whether a prepared statement can only read and returns rows, as the engine judges it:
    // SQLite's own read-only flag of the statement; on MariaDB the result columns the server
    // announces at prepare, which a statement writing a file or variable (INTO) lacks.
    bool statementOnlyReads(const QSqlQuery& prepared) const;
    // The statement that opens a transaction in which the engine refuses every write; empty on
    // SQLite, whose statements are judged one by one instead.
    QString beginReadOnly() const;
    // The statements that make the reads of a connection outside a transaction, until
    // endSnapshotRead(), see the company as it stood at the first of them. Empty on SQLite:
    // there a statement left open keeps its connection's read, and the statements run while it
    // is open see what it sees.
    QStringList beginSnapshotRead() const;
    QString endSnapshotRead() const;
    // One moment read by several connections at once (RangedRead). A coordinator holds every
    // writer's commit to the tables read (as a statement names them; those of the work
    // database need no hold) with holdCommits, giving up at once where a writer is mid-save,
    // while each reader opens its read with beginSharedRead; then it lets go (releaseCommits).
    // A reader's read lasts to endSharedRead. SQLite: the coordinator holds the write lock,
    // which keeps every table alike; a reader's read begins at its first step, which the last
    // statement of beginSharedRead takes (a select of one row).
    QStringList holdCommits(const QStringList& tables) const;
    QString releaseCommits() const;
    QStringList beginSharedRead() const;
    QString endSharedRead() const { return QStringLiteral("COMMIT"); }
    // An update of table (alias t) from the rows of source (alias s, a table or a parenthesised
    // select) that meet on: each assignment a column of t (unqualified) and its expression over
    // t and s. Rows of t that meet no row of s keep their values.
    QString joinedUpdate(const QString& table, const QString& source, const QString& on,
                         const QStringList& assignments) const;
    // The grouping key of a grouped select that another table then meets on that key: MariaDB
    // would otherwise walk the grouped table's index once for every row that meets it (a
    // "split" materialization), where one pass over the table in its own order is far faster;
    // SQLite reads the grouping through the index itself. For a grouping that reads columns no
    // index leading with the key holds; one that an index covers is groupingInIndexOrder's.
    QString onePassGroupKey(const QString& expression) const;
    // A join's column on the side of the large table a statement reads whole, so that the engine
    // reads that table in its own order and looks each row's partners up by their keys: MariaDB
    // would start from the small tables and reach each of the large one's rows through one of
    // its indexes and then its row. SQLite weighs the order itself.
    QString readInOwnOrder(const QString& column) const;
    // A statement that reads a large table whole and joins each of its rows to partners in
    // smaller tables by their keys (every voucher line of a year with its voucher and its
    // account): MariaDB then gathers the large table's rows a few megabytes at a time and meets
    // them with each partner table read once into a hash (a block hash join), where it would
    // look every row's partners up through an index and then their rows. For that statement
    // alone; SQLite takes it as it is. It and fillingEmptyTable take each other's statement:
    // one INSERT ... SELECT may be both.
    QString joiningPartnersByHash(const QString& statement) const;
    // An INSERT ... SELECT that fills a table which is empty (a seat's work table, emptied at
    // once before): MariaDB then loads the rows and builds each index once, in sorted order,
    // before the table is next read or the transaction ends, where it would place every row in
    // every index as it goes. It takes the checks of unique secondary keys and of foreign keys
    // off for that statement, so it is for tables with neither; a table that is not empty is
    // filled row by row as ever. RoomToSort, for a select that sorts or groups a large part of
    // the company in one go (a running sum over every entry, a grouped pass over every
    // movement): its temporary tables and its sorts may take more of the server's memory before
    // they go to disk, for that statement alone. SQLite takes the statement as it is.
    QString fillingEmptyTable(const QString& statement, bool roomToSort = false) const;
    // A derived table's select whose columns the statement around it names several times each
    // (a price that falls back on a look-up, then named in every margin worked out from it):
    // either engine would merge it into that statement and work each such column out again, its
    // look-ups with it, wherever it is named; kept apart, each column is worked out once a row
    // (SQLite makes the rows one at a time as the statement reads them, MariaDB writes them into
    // a temporary table first: a second off 7 of the stock profitability's 195,000 rows).
    QString workedOutOnce(const QString& select) const;
    // A statement with a grouped select over an index that leads with the grouping key and holds
    // every column the select reads (every card's quantity on hand over the movements' quantity
    // index), which another table then meets on that key: MariaDB then walks that index once in
    // its order and sums each group as it comes, where it would walk it again for each row that
    // meets the group (a "split" materialization). The key stays the plain column: the key of
    // onePassGroupKey, kept off the index, gathers every row in a temporary table and sorts the
    // groups. SQLite reads such a grouping through the index itself and takes the statement as
    // it is. Settings of fillingEmptyTable and joiningPartnersByHash go with it, either way round.
    QString groupingInIndexOrder(const QString& statement) const;
    // A select read whole that groups a large part of the company in one go and sorts what it
    // joins (every card with the sums of its movements): read with the settings the grouped pass
    // that writes the same rows takes (groupingInIndexOrder, fillingEmptyTable's room to sort),
    // for that statement alone, where the server's own sizes put its temporary tables and its
    // sort on disk. SQLite takes it as it is.
    QString groupedWholeRead(const QString& select) const;
    // A statement that walks a table over an index in its order and keeps the rows an EXISTS
    // finds a row for in another (the cards of a report's order that have a movement of a kind),
    // so that the EXISTS is asked of each row as the walk reaches it, a look-up over the other
    // table's index, and the walk stops at its LIMIT: MariaDB would otherwise take it as a
    // semi-join and first read every matching row of the other table (every movement) into a
    // table of its own. SQLite asks it row by row and takes the statement as it is.
    QString existsAskedPerRow(const QString& statement) const;
    // The start of an insert that leaves out a row whose unique key is already taken.
    QString insertUnlessPresent() const;
    // The words of an UPDATE that hands the new values of the columns it sets back in its own
    // answer, with no read after it (stepRow of the row writer builds it). SQLite: the UPDATE
    // returns the columns named after it as its row. MariaDB, whose UPDATE returns no rows: the
    // new value of the one column a statement sets is its insert id (updateReturnsRow false).
    bool updateReturnsRow() const { return backend_ == Backend::Sqlite; }
    QString steppedValue(const QString& value) const;
    QString returningColumns(const QStringList& columns) const;
    // The greater of two values.
    QString greaterOf(const QString& first, const QString& second) const;
    // The statement that empties a whole table at once. MariaDB: TRUNCATE, which drops the
    // rows without logging each one but commits an open transaction, so within one a DELETE.
    // SQLite drops the pages of a DELETE without a condition already.
    QString emptyTable(const QString& table, bool inTransaction) const;
    // The statement that lets the connection's large sorts (an index built over a whole table's
    // rows) use up to Helpers threads beside its own; empty where the engine sorts as the server
    // is set (MariaDB). For a connection of its own off the window's thread: SQLite's sorts by
    // default stay on the statement's thread.
    QString sortHelpersSql(int helpers) const;
    // The statement that tells how the engine would run a select: a row for each table it
    // reads, in the order it reads them (SQLite's plan, MariaDB's EXPLAIN).
    QString explainSql(const QString& select) const;
    // The table a row of that statement's result reads, by the name the select gives it; empty
    // for a row that reads none (a sort, a sub-select's step).
    QString explainedTable(const QVariantList& row) const;
    // Whether a row of that statement's result sorts every row the select reads for its ORDER
    // BY, where the rows were not read in its order (SQLite's temporary B-tree for the ORDER BY,
    // not for its right part). False on MariaDB: its filesort of a range's own rows by a term
    // its index lacks reads as one of more rows.
    bool explainedWholeSort(const QVariantList& row) const;
    // Whether a row of that statement's result reads its table whole (SQLite's SCAN of the
    // table or of one of its indexes, or an index it makes for the statement from every row).
    // False on MariaDB, whose EXPLAIN is not judged so.
    bool explainedWholeRead(const QVariantList& row) const;
    // Whether a row of that statement's result tells the select reads no row at all, its
    // condition met by none before any table is read (MariaDB's "Impossible WHERE" for a range
    // outside the list's own bounds). False on SQLite, whose plan does not tell so.
    bool explainedNoRows(const QVariantList& row) const;
    // The statement that limits each later statement of the session to Seconds (0 lifts the
    // limit); empty on SQLite, whose connection watches the time itself.
    QString statementTimeLimitSql(int seconds) const;
    // What the engine's refusal means for a save: another user's lock, a connection the server
    // dropped, a database that may not be written, a full disk, a statement past its time limit,
    // or anything else.
    DbFailure failureOf(const QSqlError& error) const;

private:
    // A number as MariaDB can compare and group it without any index of its column.
    QString outOfIndexOnMariaDb(const QString& expression) const;

    Backend backend_;
};

} // namespace ormo::db
