#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/order_ranges.h"

class QRegularExpressionMatch;

namespace ormo::db {

class Connection;
class Query;

// One list's query read in slices: a SELECT without ORDER BY, the order a window chose and the
// record key, which breaks ties so that the order is total. Slices near the end are read in
// the reversed order, so the last row costs as little as the first; the row count and the
// place of a row in the order are counted by the database. Both engines take this SQL as it
// is: it adds only LIMIT/OFFSET, COUNT and comparisons to the window's own text.
//
// An order led by columns of a table joined to the first one (a movement list by the account's
// title) is no order an index of one table serves, and neither engine reads it without sorting
// every row. Such an order is closed by the joined table's key, so that it runs account by
// account; the list then keeps a directory of those groups (their leading values and row
// counts, one grouped read), and reads each slice as rows of one group in the order of the
// first table, where an index over the joining column and the rest of the order serves it.
// The directory counts the rows of each value of the joining column over that index and looks
// up only those values' joined rows: it sorts the groups that hold rows, never the joined table
// whole. A table looked up by a joined one (the account's group of a movement) groups so too:
// a group is the rows whose joined row names one of its keys. Where both joins are inner (the
// account of an invoice line's invoice), every row has its group and the directory is read in
// parts, from the start of the looked-up table's order, as an inner join's is. Where the first
// joined rows of that order hold none of a long list's rows (the cards that moved nothing in the
// period), the parts go on over only the joined rows that hold some, each asked in the database.
//
// Selects united by UNION ALL (the halves: the same columns, each naming every term of the
// order as a column or an alias) are read in slices too. Each half is ordered on its own, over
// its own indexes; the order must be total within each half (the window closes it by a column
// unique in each half), and among equal rows an earlier half comes first. A slice unites the
// few rows each half can give to it, each half read in its order with a LIMIT, and the database
// orders and cuts those; counts and places are the halves' own, added.
//
// Halves whose order is led by a joined table's columns (a movement's counter account: a bank
// account for some kinds, a current account for the rest, each half joining its own) are read
// group by group: each half is grouped by its joined table's key as a list of one select is,
// and the union keeps one directory of both halves' groups, read at once and ordered by the
// database, among equal leading values and keys the earlier half first. A group only one half
// holds is read as that half reads it; where both halves hold a group of the same values and
// key, its rows are those of both, merged in the rest of the order as the union merges.
class ListQuery {
public:
    using Binder = std::function<void(Query&)>;
    // One query of a slice; `reversed` reads its rows from the end (the caller turns them round).
    struct Part {
        QString sql;
        QVariantList values;
        bool reversed = false;
        // Parts of one run (the same run number, one after another) give its rows in turn
        // until it has skip + take of them; the first `skip` are left out. A reversed run reads
        // from the rows' end and is turned round whole. -1: a part of its own.
        int run = -1;
        int skip = 0;
        int take = 0;
        // Whole groups read together: each row holds its group's value last, the groups in the
        // order of their values, each group's rows in the inner order; given in this order.
        QVariantList groups = {};
    };

    ListQuery(Connection& connection, QString select, const QString& order, const QString& keyField,
              Binder bind = {});
    ~ListQuery();

    Connection& connection() const { return *connection_; }
    // A select that groups or merges rows is read whole: its count and places cannot be
    // counted over its tables.
    bool canSlice() const { return sliced_; }
    // An order no index serves, over a table of many rows: the list is only the first `rows`
    // rows of the order, read whole with one bounded sort (ORDER BY ... LIMIT), and counted as
    // many. 0: every row, as the order reads them. A union of halves is not bounded.
    void setBound(int rows);
    int bound() const { return bound_; }
    const QString& orderBy() const { return order_; }

    int count() const;
    // Whether the count is at hand without asking the database.
    bool countKnown() const { return known_ >= 0 || total_ >= 0; }
    int knownCount() const { return known_ >= 0 ? known_ : total_; } // -1: not known
    // The rows, counted no further than `limit`: a count that cannot take long.
    int countUpTo(int limit) const;
    // How many rows the list was last known to hold at least: its count, more than are counted
    // at once, or what the list it was copied from (copier()) knew so; 0 where nothing is known.
    // A choice of how to read the rows may go by it; a count never does (rows may have gone).
    int knownAtLeast() const;
    // The count, and the directory of the groups when the order is grouped: what a list of
    // the same rows in the same order then takes over (keepCounts).
    void countWhole() const;
    // The rows meeting the condition (its values named :Gm1...), counted as count() counts:
    // one part of a count cut into parts (countInParts).
    int countWithin(const QString& condition, const QVariantList& values) const;
    // The count of these same rows taken elsewhere (its parts counted on connections of their
    // own): the list knows it from now on (countKnown()).
    void takeCount(int rows) const;
    // Whether what countWhole() counts is at hand (kept from a list of the same rows, or
    // counted): the list then needs no count of its own before it shows every row.
    bool countedWhole() const {
        return countKnown() &&
               ((grouped_ == 0 && !unionGrouped()) || haveGroups_ || everyRowJoined());
    }
    // Whether a slice can be read before the count is known: a grouped order reads its
    // slices from the directory of the groups, which an inner join lets read in parts.
    bool slicesBeforeCount() const {
        return (grouped_ == 0 && !unionGrouped()) || directoryInParts();
    }
    // Of an order led by a joined table's columns (closed by its key), the joined table's index
    // that leads with them: the one its joined rows are walked over, a part at a time, where
    // a slice needs no more of them. Empty where none does (or the order is no such one): the
    // directory of the groups is then read whole, over every row of the list.
    QString joinedOrderIndex() const;
    // Whether the order is led by a joined table's columns, in a select of no halves (a union's
    // halves read their directories together, whole).
    bool groupedByJoin() const { return grouped_ > 0; }
    // Makes the same list on another connection of the same company (on any thread), its
    // values bound as this list's binder binds them now.
    using Copier = std::function<std::unique_ptr<ListQuery>(Connection&)>;
    Copier copier() const;
    // The list goes on over another connection of the same company, on that connection's
    // thread: a copy read on a connection of its own is taken over by the window's.
    void moveTo(Connection& connection);
    // The same rows as another select reads them, over joins the engine weighs itself, where
    // this one has its first table walked over the order's index, which a count would walk up
    // to the last row it counts: the list's rows are counted over that select (its values bound
    // as the list's are), its places and slices over its own. Empty: over its own.
    void countOver(const QString& select);
    // The same rows in the same order as another select reads them, over an index that holds
    // the rows before a row of a plain order as a range of its own with every column the
    // condition and the joins ask for, where this one walks the order's index over rows the
    // condition leaves out and looks each one up: the rows before and after a found row are
    // counted over it (its values bound as the list's are); the count, the slices and the rows
    // found are as they are without it. Empty: over its own.
    void placeOver(const QString& select);
    // A list of more rows than this is counted off the window's thread (countUpTo tells).
    void setCountedAtOnce(int rows) { countedAtOnce_ = rows; }
    int countedAtOnce() const { return countedAtOnce_; }
    // What a list of the same rows in another order has counted (its rows, and those of each
    // joined key) is not counted again: an order changes no row.
    void keepCounts(const ListQuery& earlier);
    // One field of every row, in the order: what an action over the whole list needs.
    QVariantList values(const QString& field) const;
    // Opens every row in the order (a select that cannot be read in slices).
    void openWhole(Query& query) const;
    // The whole read cut into ranges of the order's first term (RangedRead): that term, the
    // table it is a plain column of as a FROM names it ("T" or "T A"), and the tables the
    // select reads, as it names them. None where the list is no single select read in slices,
    // or its first term is no plain column of one of its tables.
    struct Leading {
        OrderTerm term;
        QString table;
        QStringList tables;
        // The name the term's table has in the select where it is a joined one, else empty.
        QString joined;
        // The name the list's first table has in the select.
        QString first;
        // Of a term of a table left-joined to the first one: a select of the rows of the first
        // table that find no joined row (their joining column NULL, or naming a key the table
        // does not hold), over the indexes of the joining columns alone, which a condition on
        // the joining column as the select names it (leading an index of the first table, over
        // `joiningFrom`) may narrow with an AND; and the condition that a row finds its joined
        // row. Where the select finds none, the term's NULLs are those of the rows meeting the
        // condition alone, sought over the term's index. Empty otherwise.
        QString rowWithoutJoined;
        QString joiningColumn;
        QString joiningFrom;
        QString joinedRowFound;
    };
    std::optional<Leading> leading() const;
    // The list's key as such a term, where its count is of every row of the first table read
    // alone (no condition; each join a lookup a count leaves out) and an index leads with the
    // key: a whole count may be cut into ranges of it whatever the order. None otherwise.
    std::optional<Leading> keyLeading() const;
    // Opens the rows meeting the condition (its values named :Gm1...; none: every row) in the
    // order: one range of the whole read.
    void openWholeWhere(Query& query, const QString& condition, const QVariantList& values) const;
    // Opens the engine's plan of that range's read (Dialect::explainSql).
    void openPlanOfWholeWhere(Query& query, const QString& condition,
                              const QVariantList& values) const;
    // A whole read of more rows than this is read in ranges (0: always in one walk); the
    // engine's number (Dialect::wholeReadInRangesFrom) unless set.
    void setRangesFrom(int rows) { rangesFrom_ = rows; }
    int rangesFrom() const { return rangesFrom_; }
    // The whole read of a long list as one range of RangedRead, its rows read ahead on a
    // connection of their own as the caller takes them: for a select joined to a derived table
    // that no condition on the order's terms reaches (sums grouped over other tables), which
    // each range, and each slice, would make again whole; the read takes the settings of such a
    // grouping (Dialect::groupedWholeRead). The set read over it (DataSet::fromList) reads it
    // again so rather than by slices.
    void setReadAsOneRange(bool one) { oneRange_ = one; }
    bool readAsOneRange() const { return oneRange_; }
    // Opens one row of the select, any, for the names and kinds of its fields: neither ordered
    // nor counted, and nothing of the list's counts changes.
    void openAnyRow(Query& query) const;
    // The queries that read the rows [first, first + limit) of the order, in turn. `total` is
    // count(), or -1 while it is not known yet (the rows are then read from the start).
    std::vector<Part> sliceParts(int first, int limit, int total) const;
    void openPart(Query& query, const Part& part) const;
    // The rows [first, first + limit) of the order, read part by part as sliceParts gives them
    // (`total` as it takes it); each row's values in the order of `fields`, the first part's.
    struct Rows {
        QStringList fields;
        std::vector<QVariantList> rows;
    };
    Rows readRows(int first, int limit, int total) const;

    // The place in the order of the first row whose field has the value, -1 when none.
    //
    // A place is counted row by row in the database, which takes long for a row far from both
    // ends of a long list. Such a place is first only estimated (the hint, or the middle of
    // what it may be), and the rows around the row are read from the row itself: rows read by
    // their place do not mix with them until the place is counted (countPlace()).
    int placeOf(const QString& field, const QVariant& value) const;
    void setPlaceHint(int place) { hint_ = place; }
    bool placeCounted() const { return anchor_.counted; }
    int lastPlace() const { return anchor_.place; }
    // Counts the place of the row last found, when it was estimated.
    void countPlace() const;
    // The same count on another connection: a copy of the list (copier()) counts the rows
    // before the found row's values (lastFound()) with placeBefore, and the place is given back
    // with takeCountedPlace, taken only while the estimate `estimate` (estimates()) is the last.
    // Given the list's count (`total`, -1: not known), a row that a sample of the list's rows
    // puts nearer the end is counted from the end: the rows after it, fewer than those before.
    const QVariantList& lastFound() const { return anchor_.found; }
    int placeBefore(const QVariantList& found, int total = -1) const;
    void takeCountedPlace(int estimate, int place) const;
    // Places within this many rows of either end are counted at once.
    void setCountedReach(int rows) { countedReach_ = rows; }
    // A reader of the list reads the rows around an estimated place from it no further than
    // this many rows from it (0: it may read any row from it).
    void setEstimateReach(int rows) { estimateReach_ = rows; }
    // Whether the rows [first, first + limit) are read from the nearer end of a list of one
    // select while a found row's place is only estimated: a row placed so is farther than the
    // counted reach from both ends, so the rows this near an end are none of those read from
    // it, and their reading needs no count of its place.
    bool apartFromEstimate(int first, int limit) const;
    // From which offset a plain slice over joined tables is read from its first row's values.
    void setSeekFrom(int rows) { seekFrom_ = rows; }
    // A search for a beginning reads the rows that may begin with it over the field's index
    // where no more than this many rows of its table lie there from the text on to the first
    // after them (placeOfBeginning); more, and it walks the order.
    void setFewBeginning(int rows);
    int countedReach() const { return countedReach_; }
    // Joined rows a directory read in parts walks one by one, before it walks only those that
    // hold rows or, where the list has no more rows than are counted at once, reads the
    // directory whole.
    void setWalkReach(int rows) { walkReach_ = rows; }
    // What the rows read so far undergo since the last call: read again (an estimated place
    // was given or left), moved (an estimated place counted: the rows near `from` move `by`).
    struct Change {
        bool readAgain = false;
        bool estimated = false; // a new estimated place: its count can wait
        int from = -1;
        int by = 0;
    };
    Change takeChange() const;
    // Estimated places given so far: one that is still the last has this number.
    int estimates() const { return estimates_; }
    // Whether the field is the first of the order, ascending.
    bool leads(const QString& field) const;
    // The place of the first row at or after the text in the order, when the field leads the
    // order (-1: it does not lead it, or no row is at or after the text).
    int placeAtOrAfter(const QString& field, const QString& text) const;
    // The same for an incremental search: -1, and no place counted, when the first row at or
    // after the text does not begin with it (Turkish case-insensitively).
    int placeOfPrefix(const QString& field, const QString& text) const;
    // Whether a row's field may begin with the text (Turkish case-insensitively): false only
    // where the field's index shows that no row of its table does, so that a search in another
    // field than the order's first need not walk the whole order to find nothing.
    bool mayBegin(const QString& field, const QString& text) const;
    // The place of the first row whose field begins with the text (Turkish case-insensitively)
    // where the field does not lead the order, -1 when none. The database walks the order to it;
    // where the rows that may begin with it are few in the field's index (a text only far rows
    // begin with), it reads only those, over that index.
    int placeOfBeginning(const QString& field, const QString& text) const;
    // The place of the first row meeting a condition over the field's expression (written
    // with %1 for it and :Gm1, :Gm2... for the values), -1 when none.
    int placeWhere(const QString& field, const QString& condition,
                   const QVariantList& values) const;

private:
    // One half of a union: ordered as written, not closed by the key; grouped by a joined
    // table (`grouped`) when every half is.
    struct Half {
        bool grouped = false;
    };
    ListQuery(Connection& connection, QString select, const QString& order, Binder bind, Half);
    void parse(const QString& order);
    // A table joined to the first one on its key: "JOIN T ON First.x = T.key".
    struct Join {
        QString table;  // as the select names it: the table, or its alias
        QString source; // as a FROM reads it: "T", or "T A"
        QString key;    // T.key
        QString column; // First.x (of a lookup: the joined table's column, Joined.x)
        // Where "LEFT JOIN T ON ..." stands in the FROM (-1: not a lookup that may be left out).
        qsizetype from = -1;
        qsizetype to = -1;
        // Where "[INNER] JOIN T ON ..." stands: a count of the rows of each of T's keys may
        // leave it out, the keys without a row of T being left out of the count's use.
        qsizetype innerFrom = -1;
        qsizetype innerTo = -1;
        // A join to another joined table: a LEFT JOIN only left out of a count; either an
        // order's groups where it looks up a table joined to the first one (`via`, that join's
        // number).
        bool lookupOnly = false;
        int via = -1;
    };
    // The rows of one value of the leading terms (the joined table's key closes them).
    struct Group {
        QVariantList values;
        int start = 0;
        int size = 0;
    };
    struct Term {
        QString expression; // as a condition reads it (an alias of the select list resolved)
        QString sortText;   // as the ORDER BY of the select names it
        QString name;       // lower-cased column name of a plain column term
        bool descending = false;
    };
    QString where(const QString& extra) const;
    // The select in the order, as far as the bound; `lookupsAfter`: the first table's rows cut
    // to the bound before they look their tables up, where nothing else names those.
    QString boundedSelect(bool lookupsAfter) const;
    // The first table's rows of that select (`reduced`: its FROM of the first table alone,
    // `first`: the FROM's first table matched), as far as the bound.
    QString firstRowsInBound(const QString& reduced, const QRegularExpressionMatch& first) const;
    // The select of the rows of a range of the whole read (openWholeWhere).
    QString wholeWhereSql(const QString& condition) const;
    // Leading::rowWithoutJoined of a term of the join's table.
    QString rowWithoutJoined(const Join& join) const;
    QString fieldExpression(const QString& field) const;
    // The order's terms from the term `from` on.
    QString ordered(bool reversed, bool byExpression = false, size_t from = 0) const;
    // `single`: the condition names one row (a key). `accept`, given the order's values of the
    // row found, may refuse it before its place is counted. `over` follows the first table in
    // the FROM (an index hint).
    int placeOfFirst(const QString& condition, const QVariantList& values, bool single = false,
                     const std::function<bool(const QVariantList&)>& accept = {},
                     const QString& over = {}) const;
    // The order's values of the first row meeting the condition; empty when none.
    // `ofOneGroup`: the condition names one group of a grouped order.
    QVariantList firstFound(const QString& condition, const QVariantList& values,
                            bool single = false, bool ofOneGroup = false,
                            const QString& over = {}) const;
    // The rows a search for a beginning may find, as a range of the index of the field's column
    // of the first table: what follows that table in the FROM to read over the index, and the
    // condition that keeps to the range (%1 the field, its values :Gm2 and on).
    struct Within {
        QString over;
        QString condition;
        QVariantList values;
    };
    // That range where it holds few rows: those from the text on in the index, as far as a row
    // after the last that begins with it. None where the field is no text column of the first
    // table its own index leads, or more rows than setFewBeginning's begin with the text.
    std::optional<Within> beginningWithin(const QString& field, const QString& text) const;
    // The first table's column the field names and an index that leads with it; none where the
    // field is no plain column of that table or no index leads with it.
    std::optional<std::pair<QString, QString>> indexedColumn(const QString& field) const;
    // The FROM with `over` after its first table (as it is where that table has a hint;
    // `instead`: over in place of that hint, where it is of a form the dialects write).
    QString fromOver(const QString& from, const QString& over, bool instead = false) const;
    void bindAll(Query& query, const QVariantList& values) const;
    void findJoins();
    // The FROM without the looked-up tables neither the condition nor the list's own WHERE
    // names: a count or a group count reads the first table alone where it can.
    // `inner`: the join of that number is left out as well where nothing else names its table;
    // `ownApart`: where the list's condition names it only in terms over it alone, which the
    // statement leaves to the rows of that table (a walk of them).
    QString fromFor(const QString& condition, int inner = -1, bool ownApart = false) const;
    // Opens head + FROM + WHERE + tail over that FROM (the whole one when the smaller fails).
    // `over`: the hint the first table is read with (Dialect::lookUpOverIndex), `overInstead`:
    // in place of the one the FROM names.
    void openReduced(Query& query, const QString& head, const QString& condition,
                     const QString& tail, const QVariantList& values, int inner = -1,
                     const QString& over = {}, bool overInstead = false) const;
    // At most `limit` rows are counted (0: all of them).
    int countWhere(const QString& condition, const QVariantList& values, int limit = 0) const;
    // The list the rows are counted over (countOver()).
    const ListQuery& counting() const { return counter_ ? *counter_ : *this; }
    // The list the rows before and after a found row are counted over (placeOver()).
    const ListQuery& placing() const { return placer_ ? *placer_ : *this; }
    void qualifyTerms();
    void groupByJoin();
    // The statement of the directory: the groups that hold rows, each with its count, in the
    // order of the leading terms (those without a joined row, NULL, first), over `from`.
    // `withKey`: each group's value of the joining column as well, last (Gmanahtar).
    QString directorySql(const QString& from, bool withKey = false) const;
    // Its count: the rows of each value of the first table's joining column (Gmanahtar, Gmsayi).
    QString directoryCount(const QString& from) const;
    const std::vector<Group>& groups() const;
    // Of an order grouped by an inner join (every row has its joined row), or by a left join
    // to the first table where every row may have one: the directory may be read from the
    // start of the joined table's order, a part at a time, as far as a slice read before the
    // count needs it.
    bool directoryInParts() const;
    // Of a left join to the first table: whether no row's joining column is NULL or outside
    // the joined table's keys (asked once).
    bool everyRowMayJoin() const;
    // Once the directory is whole: a left join's rows read before it in parts are read again
    // where it found rows without their joined row.
    void readAgainIfMoved() const;
    // The groups of the directory's first rows, at least `rows` of them while the list has
    // them: the whole directory once its joined table is read to the end, or once the parts
    // walked that far without finding the rows (a list of few rows among many groups). A
    // group's rows are counted no further than the rows wanted (two warehouses holding every
    // transfer line): the last group's size may be only a lower bound (lastCountedShort_).
    const std::vector<Group>& groupsUpTo(int rows) const;
    // The leading term of the joined row as many joined rows as are counted at once after
    // `from` on that term (from the first where `from` is empty), within the walk's own
    // condition; none where fewer follow.
    std::optional<QVariant> walkSpanEnd(const QString& own, const QVariantList& from) const;
    // The list's rows of each of the keys (of the joining column), counted over its index, but
    // no more than `limit` of them in all; the keys with none are not in it.
    QHash<QString, int> rowsOfKeys(const QVariantList& keys, int limit) const;
    // Of the walked joined rows (in the walk's order), those that hold rows with their sizes,
    // counted no further than `wanted` rows in all: taken by halves, each counted whole only
    // where it holds no more rows than are still wanted, down to the one joined row that holds
    // more, counted short (`countedShort`; its size is then a lower bound). Gives how many of the
    // walked rows were taken: those after the one counted short are walked again later.
    struct Sized {
        size_t walked = 0; // its place among the walked rows
        int size = 0;
    };
    size_t sizedUpTo(const std::vector<QVariantList>& walked, int wanted, std::vector<Sized>& sized,
                     bool& countedShort) const;
    // The condition on a walked joined row that it holds some of the list's rows, asked within
    // the database; empty where it cannot be asked over the first table alone.
    QString holdsRows() const;
    // What follows the first table (as a FROM names it) in that condition so that each walked
    // row's rows are found in one seek: its index that leads with the joining column and then
    // with a column the list's condition bounds by a range, where the file engine took a wider
    // one whose second column the condition lists values of, a seek for each value (twice the
    // time at a million movements). Empty where none serves, or the engine needs no telling.
    QString seekPerJoinedRow(const QString& table, const QString& column) const;
    // The terms of the list's condition over the joined table alone, which its walk keeps to.
    QString ownConditions(const QString& table) const;
    int orphans() const;
    QString innerOrder(bool reversed) const;
    // The parts that read `limit` rows of a group from its `offset` on (`size` rows in all).
    // `fromEnd`: the group was counted short from its end, so `offset` and `size` hold only as
    // far as their difference: its rows are read from its end.
    void inGroup(std::vector<Part>& parts, const QString& condition, const QVariantList& values,
                 int offset, int limit, int size, bool fromEnd = false) const;
    // The part that reads every row of the groups of `values` of the joining `column` (`rows`
    // in all) in one statement.
    void wholeGroups(std::vector<Part>& parts, const QString& column, const QVariantList& values,
                     int rows) const;
    // `prefix`: none where the first value at or after the text does not begin with it.
    int groupPlaceAtOrAfter(const QString& text, bool equal, bool prefix = false) const;
    // A stretch of the directory, once the count is known, where the directory may be read in
    // parts and the walk can ask which joined rows hold rows: the groups of the places
    // [low, high), found from the start, from the end or from a row looked for, and walked on
    // either way as the slices need them. The directory is never read whole for a slice or a
    // place near it: a million groups (each serial its own card) take seconds and most of a
    // gigabyte.
    bool stretches() const;
    // Of an order read over stretches of its groups: whether every row of the count was counted
    // to have its row of the grouping join (what a count of the same rows in another order by
    // the same join counted), so that no count of the directory is needed.
    bool everyRowJoined() const;
    // The grouping join as the rows' count knows it.
    QString joinName() const;
    // Makes the stretch hold [first, end), walking on from it, or from the end nearer the
    // slice; false where that is more than the rows counted at once away.
    bool stretchOver(int first, int end) const;
    // The next joined rows holding rows after the values (backward: before them; none: from
    // that end), in the order of the leading terms, `limit` of them, meeting `extra` too.
    std::vector<QVariantList> walkHolding(const QVariantList& from, bool backward, int limit,
                                          const QString& extra = {},
                                          const QVariantList& extraValues = {}) const;
    // The place of the found row (the order's values of a row with its joined row), counted
    // from the nearer end or estimated, and the stretch made of its group.
    int stretchAt(const QVariantList& found) const;
    // The condition that a row has its joined row, where a stretch places the rows (else
    // empty): the rows without one are counted with none of its places.
    QString withJoinedRow() const;
    // The parts of the rows [first, end) over the groups, after `orphan` rows without a
    // joined row; `shortLast`: the last group is counted short; `shortFirst`: the first one is,
    // from its end (its start is then only an upper bound).
    void groupParts(std::vector<Part>& parts, const std::vector<Group>& all, int orphan, int first,
                    int end, bool shortLast, bool shortFirst = false) const;
    int groupPlaceOf(const QString& condition, const QVariantList& values,
                     bool single = false) const;
    int countAfter(const QVariantList& found, const QString& condition,
                   const QVariantList& values) const;
    // A condition with its values, numbered :Gm1...; `fixed`: the order's leading terms it
    // holds equal, which its rows' order then leaves out.
    struct Range {
        QString condition;
        QVariantList values;
        size_t fixed = 0;
    };
    // The ORDER BY of a range's rows: the terms it holds equal order nothing, and SQLite sorts
    // every row of an indexed expression's equal value that an ORDER BY names.
    QString orderWithin(const Range& range, bool reversed) const;
    // The rows without a joined row, as a condition over the first table's joining column (its
    // values the directory found no joined row for, named :<name>1...): a range of that column's
    // index each, where a condition on the joined key would have every row joined to be tested.
    // None while the directory is not read, or where it found too many such values to read the
    // rows over (`counted`: to count them over, each range counted alone, many more).
    std::optional<Range> orphanRange(const QString& name, bool counted = false) const;
    // The parts that read `limit` rows of the rows without a joined row from `offset` on
    // (`size` of them in all).
    void orphanParts(std::vector<Part>& parts, int offset, int limit, int size) const;
    // Those rows as a list of their own in the rest of the order, where another joined table's
    // terms lead it (a card's subgroup after its group): grouped by that table as a list is,
    // over the first table's indexes, where one sorted read would join and sort every row of
    // no group. None where the rest of the order is no such one.
    const ListQuery* orphanList() const;
    // Binds the values that list adds to the condition, and those of the lists within it.
    void bindOrphanKeys(Query& query) const;
    // Of a grouped order, those of the found row's group (the condition names it); `whole`:
    // every term's, the rows of the groups after it too.
    std::vector<Range> rangesAfter(const QVariantList& found, const QString& condition,
                                   const QVariantList& values, bool whole = false) const;
    // Of one group when the order is grouped: the rows meeting the condition, from the term
    // `first` on.
    std::vector<Range> rangesBefore(const QVariantList& found, const QString& condition = {},
                                    const QVariantList& values = {}, size_t first = 0) const;
    // The rows of the ranges, counting no further than `limit` (0: all of them).
    int countRanges(const std::vector<Range>& ranges, int limit) const;
    // The same, all of them, in parts counted at once where the engine counts faster so
    // (Dialect::countsFasterInParts): each range over the term it runs over (termRunOver); the
    // one that most rows of a sample spread over the key fall in is cut at the sampled rows'
    // values of that term (and keys, where the key follows it) into even parts of its own, each
    // counted on a connection of its own (place_in_parts.cpp).
    int countRangesInParts(const std::vector<Range>& ranges) const;
    // The plain column the range runs over (the first term it does not hold equal), which its
    // rows may be cut at; none where that term is an expression, or, of a grouped order,
    // neither the first one nor one of the groups'.
    const Term* termRunOver(const Range& range) const;
    // Whether the key (as the sample names it) closes a plain order right after that term: the
    // order's index then holds the rows of one value of the term in the key's order, and a part
    // may begin within them, at a key.
    bool keyFollows(const Range& range, const QString& key) const;
    // The rows of a sample of the list (rows spread over the span of the first table's key) that
    // the ranges before and after a found row hold, each weighed by the keys of the span a
    // sampled key stands for; none where the key is no whole number, or the span too short.
    struct Sampled {
        double before = 0;
        double after = 0;
        int held = 0; // sampled rows in all; -1: a part of the list could not tell
        bool nearerTheEnd() const { return held >= 6 && after < before; }
    };
    std::optional<Sampled> sampled(const std::vector<Range>& before,
                                   const std::vector<Range>& after) const;
    // Keys spread evenly over the span of the sampled column's values (sampledColumn()), that
    // column, the hint that reads the first table over its index, and how many keys of the span
    // a key stands for; none where the key is no whole number, or the span too short.
    struct SpreadKeys {
        QString key;
        QString over;
        QVariantList keys;
        double weight = 0;
    };
    std::optional<SpreadKeys> spreadKeys(int count) const;
    // Opens head + FROM + WHERE + tail over the range's rows whose key is among the spread keys
    // (and that meet `also`), the keys' values named after the range's own, the first table
    // read over the key's index: a seek each.
    void openAmongKeys(Query& query, const QString& head, const SpreadKeys& spread,
                       const Range& range, const QString& also = {},
                       const QString& tail = {}) const;
    // The whole-numbered column the sample is spread over: the key (of a union's half, the
    // column of its first table that closes its order), where an index leads with it, and that
    // index; else empty.
    std::pair<QString, QString> sampledColumn() const;
    // The rows equal to the found values on every term (from `first` on, of the rows meeting
    // the condition).
    Range equalTo(const QVariantList& found, const QString& condition = {},
                  const QVariantList& values = {}, size_t first = 0) const;
    // A row whose place is known, with the order's values: the rows near it are read from it.
    struct Anchor {
        int place = -1;
        QVariantList found;
        bool counted = true; // false: the place is an estimate
    };
    // The found row's place, counted from the nearer end within countedReach_, else estimated
    // (the hint, or the middle of what it may be): the anchor, and the change it makes.
    int anchorAt(const QVariantList& found) const;
    // The rows read to reach [first, first + limit) from the anchor.
    int anchorCost(int first, int limit) const;
    std::vector<Part> fromAnchor(int first, int limit) const;
    // The parts of one run (number `run`) over the ranges in turn, each read over the order's
    // index (or reversed) until the run has skip + take rows.
    void rangeRun(std::vector<Part>& parts, const std::vector<Range>& ranges, bool reversed,
                  int run, int skip, int take) const;
    // The rows read last (readRows): the places of the first and the last, their order's
    // values, and the count they were read by. A slice just after them, or just before, is read
    // on from those rows over the order's index, as a walk goes on, where an offset would have
    // the engine step over every row before it once more (a report printed page by page from a
    // server). The rows another user writes meanwhile before them move no row read so: the
    // slices join without a row twice or none between.
    struct Edge {
        int first = -1;
        int last = -1;
        QVariantList firstFound;
        QVariantList lastFound;
        int total = -1;
    };
    // Whether the places of the rows read are their own (no estimated place in force) in an
    // order the key makes total, of one select read in slices, not grouped.
    bool edgeHolds() const;
    // Where each term's value stands among the fields of a slice's rows, where every term's
    // surely does (a field of the term's own name the select gives once: its alias of the
    // term, or the first table's column where the select takes all of them); empty otherwise.
    std::vector<qsizetype> edgeFields(const QStringList& fields) const;
    void keepEdge(const Rows& rows, int first, int total) const;
    // The parts of [first, first + limit) read on from the edge, where the rows between are no
    // more than the slice's and fewer than `offset`, the rows the slice's own read would skip;
    // none otherwise.
    std::vector<Part> fromEdge(int first, int limit, int offset, int total) const;
    // A slice far from the end it is read from: the order's values at its first row are found
    // over the order's index alone (with the joins the order names), then its rows are read from
    // that row, range by range. An offset over the whole select would have the database join
    // every row it skips. Empty when no row stands at that offset.
    std::vector<Part> fromSeek(int offset, int limit, bool reversed) const;
    // Whether a slice far from the end it is read from is sought so.
    bool seeksFarRows() const;

    // The FROM of a slice near either end of a list of many rows with a condition: the first
    // table read over the index of the order, where the engine would otherwise take a range of
    // the condition and sort every row in it (the FROM as it is when no index serves the order).
    // `bound`: a condition the page adds for it, true of every row (else empty).
    QString fromInOrder(QString& bound) const;
    // The FROM of such a slice of a list without a condition whose first table is a work table,
    // on an engine that weighs a work table filled in bulk by what it held before
    // (Dialect::overIndexOnServer): that table read over the index of the order, which is
    // its columns alone; empty where the list is of no such kind or no index serves the order.
    QString overFilledWorkTable() const;
    // A slice of a list of many rows whose order (a group's, where it is grouped) runs over the
    // first table's columns, a unique index's among them, and then a joined table's, on an
    // engine that would sort every joined row for it (the lines of a period's transfers by
    // date): one run of parts, each joining only a stretch of the first table's rows read in
    // the order of those terms, until the run has its rows. False, with no part, where the
    // order or the FROM is not of that kind or the engine sorts only within each row.
    bool overFirstRows(std::vector<Part>& parts, const QString& condition,
                       const QVariantList& values, int skip, int take, bool reversed) const;
    // The FROM of a read of a range of the order (the rows before or after a row), on an engine
    // that would walk past the range (Dialect::walksPastARangeAfterAnEquality): the first table
    // read over its index that leads with the columns the list's condition fixes and then the
    // order's, where the condition is only such equalities and the order only the first table's
    // columns; else the FROM as it is.
    QString fromOverRange() const;
    // What follows the first table there (empty where nothing does).
    QString overRange() const;
    // Whether every column of one of the table's unique indexes is among the (lower-cased)
    // columns.
    bool uniqueAmong(const QString& table, const QStringList& columns) const;
    // Where the ON of a LEFT JOIN matched by findJoins ends (its first equality ends at `to`).
    qsizetype joinedOnKeyTo(const QRegularExpressionMatch& on, qsizetype to) const;
    // What follows the table (as a FROM names it: "T" or "T A") so that a read of it within the
    // condition is read over the index of the terms' order, where the engine would otherwise take
    // a range of the condition and sort every row in it; empty where none serves the order or,
    // on a server, where the index holds no column the condition names besides the order's.
    // `bound`: a condition the read adds for it, true of every row (else empty).
    QString withinOrderIndex(const QString& table, const std::vector<Term>& terms,
                             const QString& condition, QString& bound) const;
    // The index of the table (as a FROM names it: "T" or "T A") that serves the terms' order:
    // every term a plain column of it, all in one direction; empty where none does. Of several,
    // one that also holds the (lower-cased) columns `held` where one does.
    QString orderIndex(const QString& table, const std::vector<Term>& terms,
                       const QStringList& held = {}) const;
    // What follows the table so that it is read over that index; empty where none serves it,
    // or the engine needs no telling.
    QString overOrderIndex(const QString& table, const std::vector<Term>& terms,
                           const QStringList& held = {}) const;
    // The name of the table's index that leads with the (lower-cased) columns; empty when none.
    // Of several, the one holding most of the columns `held`, then most columns besides.
    QString indexLeading(const QString& table, const QStringList& columns,
                         const QStringList& held = {}) const;
    // The (lower-cased) columns of the first table that the list's condition names.
    QStringList conditionColumns() const;

    // The union of halves (list_union.cpp).
    bool splitUnion(const QString& order);
    bool halvesAlike() const;
    // Whether the halves are read group by group, from the union's directory.
    bool unionGrouped() const { return !halves_.empty() && halves_.front()->grouped_ > 0; }
    // The directory of every half's groups, each half's own filled as it is read.
    const std::vector<Group>& unionGroups() const;
    // Half h's rows of a group: "key IS NULL" for its rows without a joined row, else its
    // joining column equal to the group's key.
    Range halfGroup(size_t h, const QVariantList& values) const;
    std::vector<Part> unionGroupSlice(int first, int limit) const;
    // The order of a group's rows of every half within the union (the rest of the order, as the
    // halves' rows name it), and among equal rows of the halves the earlier first (byHalf).
    QString unionRest(bool reversed, bool byHalf) const;
    // Of a group every half holds, the row `offset` rows on from its first (reversed: back from
    // its last), found over the halves' order values alone: NULL for the group's terms, the
    // rest of its order's values and, last, its half's number; empty when none.
    QVariantList unionGroupRow(const QVariantList& group, int offset, bool reversed) const;
    // The union's place of half h's row at `place` in the half (found: its order's values; none:
    // the first row of its group).
    int unionPlaceOfHalf(size_t h, int place, const QVariantList& found) const;
    // The first of the halves' places that `find` gives each half, in the union.
    int unionGroupPlace(const std::function<int(const ListQuery&)>& find, bool byGroup) const;
    int unionCount() const;
    QString unionOrder(bool reversed) const;
    // Half h's rows meeting the condition, in its order, `limit` of them (0: all), with the
    // half's number as Gmyari; the condition's :GmN are numbered on from `values`.
    QString unionArm(size_t h, const Range& range, bool reversed, int limit,
                     QVariantList& values) const;
    QString unionWhole(const QString& columns) const;
    std::vector<Part> unionSlice(int first, int limit, int total) const;
    // The union's first row that the per-half conditions find (no field: any row), or the row
    // `offset` rows on from it, in the order or reversed: its order's values and, last, its
    // half's number; empty when none.
    // `within`: for each half, the range of its index the condition keeps to, if any.
    QVariantList unionFirst(const QString& field, const QString& condition,
                            const QVariantList& values, bool single, int offset = 0,
                            bool reversed = false,
                            const std::vector<std::optional<Within>>* within = nullptr) const;
    // The row `offset` rows on in the union of the halves' arms in that order (" ORDER BY …"),
    // over every table of their FROMs where the arms fail: its first `columns` values; empty
    // when none.
    QVariantList unionRowAt(const QStringList& arms, const QStringList& wholeArms,
                            const QString& order, int offset, const QVariantList& bound,
                            int columns) const;
    // Every half's ranges of the rows at or after that row in the order (reversed: at or
    // before it), the row itself first; with a group's values, those of that group only.
    std::vector<std::vector<Range>> unionFrom(const QVariantList& found, bool reversed,
                                              const QVariantList* group = nullptr) const;
    // The ranges of every half before that row and at or after it (before_, after_).
    void unionRanges(const QVariantList& found) const;
    // The rows of the halves' ranges, counting no further than `limit` (0: all of them).
    int unionCount(const std::vector<std::vector<Range>>& ranges, int limit) const;
    int unionPlaceBefore(const QVariantList& found) const;
    // The union's place of that row (-1: none), counted or estimated as placeOfFirst does.
    int unionPlaceWhere(const QString& field, const QString& condition, const QVariantList& values,
                        bool single, const std::function<bool(const QVariantList&)>& accept = {},
                        const std::vector<std::optional<Within>>* within = nullptr) const;

    Connection* connection_;
    QString select_;
    QString columns_; // the select list
    QString from_;    // FROM ... up to WHERE (or the end)
    QString where_;   // the condition after WHERE, empty when none
    QString mainTable_;
    QString firstTable_; // the first table's own name, where mainTable_ may be its alias
    QString keyField_;
    QString order_;
    QString givenOrder_; // as the window gave it
    // countOver(): the same rows in the same order over the select they are counted over.
    std::unique_ptr<ListQuery> counter_;
    // placeOver(): the same rows in the same order over the select their places are counted over.
    std::unique_ptr<ListQuery> placer_;
    Binder bind_;
    std::vector<Term> terms_;
    QHash<QString, QString> aliases_; // lower-cased alias -> its expression
    bool sliced_ = true;
    std::vector<Join> joins_;
    // Grouped order: terms_[0, grouped_) are the joined table's, the last of them its key.
    size_t grouped_ = 0;
    int groupJoin_ = -1;
    int known_ = -1;
    mutable int total_ = -1;
    mutable Anchor anchor_;
    mutable Edge edge_;
    // A row of a grouped order whose place was counted, with its group (the condition that
    // reads the group, its first place): the rows near it are read from it.
    struct GroupAnchor {
        int place = -1;
        int start = 0;
        QString condition;
        QVariantList values;
        QVariantList found;
    };
    mutable GroupAnchor groupAnchor_;
    mutable Change change_;
    mutable int estimates_ = 0;
    int hint_ = -1;
    int countedReach_ = 20000;
    int estimateReach_ = 0;
    int seekFrom_ = 1000;
    int fewBeginning_ = 64000;
    int countedAtOnce_ = 20000;
    int walkReach_ = 2048;
    int rangesFrom_;
    bool oneRange_ = false;
    int copiedAtLeast_ = 0; // knownAtLeast() of the list this one was copied from
    int bound_ = 0;
    bool boundByKey_ = false; // the key is the first table's, unique: cut to the bound alone
    mutable bool haveGroups_ = false;
    // The join of the groups every row was counted to have its row of, by countWhole(), the
    // rows being the count's (joinName()); empty where none was.
    mutable QString joinedWhole_;
    mutable std::vector<Group> groups_;
    // The directory's first groups, read in parts: the joined rows walked, the rows they hold.
    mutable std::vector<Group> firstGroups_;
    mutable int walked_ = 0;
    mutable int walkedRows_ = 0;
    // Every joined row walked (the directory whole unless the last group is counted short).
    mutable bool walkedToEnd_ = false;
    // The last of the first groups holds more rows than the slices so far needed, and was
    // counted no further: its size is a lower bound, counted on as a slice needs it.
    mutable bool lastCountedShort_ = false;
    // Past the joined rows walked one by one: the rows walked on are those that hold some
    // (holdsRows()), after the last one walked.
    mutable QString sparseWalk_;
    mutable QVariantList lastWalked_;
    mutable bool walkedLeft_ = false; // a left join's groups walked
    mutable int mayJoin_ = -1;        // everyRowMayJoin(): -1 not asked yet
    mutable QString walkConditions_;
    mutable QHash<QString, int> groupOfKey_;
    // The values of the joining column the directory found no joined row for (NULL apart).
    mutable QVariantList orphanKeys_;
    mutable bool orphanNull_ = false;
    // The rows of each value of a union's half's joining column, as its directory counted them
    // (`counted`: that count's statement): another order grouped by the same join takes them
    // over with the list's count (keepCounts), and its directory reads only the joined table.
    struct KeyRows {
        QString counted;
        QHash<QString, std::pair<QVariant, int>> rows; // by the value's text: it, its rows
        int ofNull = 0;                                // the rows of no value
    };
    mutable std::shared_ptr<const KeyRows> keyRows_;
    mutable std::unique_ptr<ListQuery> orphanList_;
    mutable bool orphanListMade_ = false;
    QString orphanName_ = QStringLiteral("Gmyok"); // the names of its values, :<name>1...
    struct Stretch {
        bool made = false;
        std::vector<Group> groups; // in the order, their starts places of the list
        int low = 0;
        int high = 0;
        bool atStart = false; // walked to the first group: the places before are the orphans'
        bool atEnd = false;
        bool estimated = false; // its places follow an estimated one until it is counted
        // The joined rows walked at either edge (none: that end of the joined table).
        QVariantList first;
        QVariantList last;
        // The last group was counted no further than the slices so far needed (a warehouse of
        // two): its size is a lower bound, counted on as a slice needs it. The first group
        // likewise, walked to from the end: its start is then an upper bound.
        bool shortLast = false;
        bool shortFirst = false;
    };
    mutable Stretch stretch_;
    mutable int stretches_ = -1; // stretches(): -1 not asked yet
    bool half_ = false;
    bool groupHalf_ = false;
    // More rows than are counted at once: a slice near an end reads the order's index.
    mutable bool many_ = false;
    mutable std::optional<QString> overRange_;
    mutable QHash<QString, QString> orderIndexes_; // "table:columns" -> indexLeading()
    mutable QHash<QString, bool> unique_;          // "table:columns" -> uniqueAmong()
    mutable QHash<QString, QStringList>
        indexColumns_; // an index indexLeading() found -> its columns
    std::vector<std::unique_ptr<ListQuery>> halves_;
    // Of a grouped union (its groups in groups_): for each group, every half's group in it,
    // numbered with the half's rows without a joined row as 0 and its groups from 1 (-1: the
    // half holds none of its rows); and per half, the union's group of each of its own.
    mutable std::vector<std::vector<int>> groupOfHalf_;
    mutable std::vector<std::vector<int>> unionGroupOf_;
    // Around the union's anchor (anchor_.place), per half: the ranges of its rows before the
    // anchor and those at or after it.
    mutable std::vector<std::vector<Range>> before_;
    mutable std::vector<std::vector<Range>> after_;
};

} // namespace ormo::db
