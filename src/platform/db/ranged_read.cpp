#include "platform/db/ranged_read.h"

#include "platform/db/background_count.h"
#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/one_moment.h"
#include "platform/db/query.h"
#include "platform/db/term_ranges.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace ormo::db {

namespace {

using Clock = std::chrono::steady_clock;

// The most readers, each on a connection of its own, and no more than the machine's cores. Once
// the readers no longer wait on the caller, the engine's own work on each row is the read's cost:
// eight readers read a million stock cards in 1.4 s where four took 2.2-2.5 s on an idle machine.
constexpr int kReaders = 8;
// The ranges: one to each row of the first term's table, up to this many. A term of a joined
// table of a few hundred rows (accounts, depots) leads a list of many more: a range to each of
// its values keeps a range to a few slices of rows, which the ranges read ahead hold whole,
// where fewer and longer ones would leave the readers behind the caller's range waiting for
// it, and the read one walk in effect.
constexpr int kMostRanges = 2048;
// Rows a reader hands over at once, and the most values the ranges read ahead hold between
// them before they are taken (the caller's own range is never held up by them).
constexpr size_t kBatchRows = 250;
constexpr size_t kHeldValues = 2000000;
// Some 32 MB of cells: enough for the readers to finish the ranges they are given of a wide
// list (a stock card's 150 columns) and go on to the next. A bound that held less than a few
// ranges would have the readers wait in mid-range until the caller comes to them: the readers
// would take turns, and on a loaded machine each wake-up waited for costs more than the batch.
// How long the readers may take to connect and open their reads, and how long one waits
// for the caller to take rows before it gives up.
constexpr auto kSetUp = std::chrono::seconds(20);
constexpr auto kIdle = std::chrono::seconds(10);
// The most ranges whose plans are judged for one that holds rows of the list (each an EXPLAIN of
// a millisecond): evenly spread, so that a list whose rows fill one in this many of the ranges
// is found wherever they lie among the table's values; a list in fewer is read in one walk.
constexpr int kPlansJudged = 64;

// A range of the term, and what is read instead where no row of the first table lacks its joined
// row in the moment of the read (RangedRead::State::searches).
struct Range : TermSpan {
    QString instead;
};

// The ranges of the first term, in the order: NULLs, those before the first boundary, then
// one from each boundary to the next, then from the last on; turned round for a descending
// term. Empty where the table has too few rows to be cut. The bounds of a joined table's term
// are weighed as narrow (Dialect::narrowBound), so that a range is read from that table's rows.
std::vector<Range> rangesOf(Connection& c, const ListQuery::Leading& leading) {
    const auto bound = [&](const QString& test) {
        return leading.joined.isEmpty() ? test : c.dialect().narrowBound(test);
    };
    std::vector<Range> ranges;
    for (TermSpan& span :
         rangesBetween(leading.term.expression, termBoundaries(c, leading, kMostRanges), bound))
        ranges.push_back({std::move(span), {}});
    // Of a left join, the NULLs are the first table's rows without a joined row as well, which
    // the engine finds by reading every row of that table (seconds at a million, on the range
    // the caller reads first): where the moment holds none, those of the joined rows alone.
    if (!ranges.empty() && !leading.joinedRowFound.isEmpty())
        ranges.front().instead = leading.joinedRowFound + QStringLiteral(" AND ") +
                                 bound(leading.term.expression + QStringLiteral(" IS NULL"));
    if (leading.term.descending)
        std::reverse(ranges.begin(), ranges.end());
    return ranges;
}

// The search for a row of the first table without its joined row, in parts that the readers
// run at once: a search of a million rows' joined rows takes the server over a second, on the
// range the caller reads first. Parts of the joining column's values evenly between its least
// and greatest where they are numbers (its NULLs one of them), else the one search. None where
// the term is no left-joined table's.
std::vector<TermSpan> searchesForRowsWithoutJoined(Connection& c, const ListQuery::Leading& leading,
                                                   int parts) {
    if (leading.rowWithoutJoined.isEmpty())
        return {};
    ListQuery::Leading joining{};
    joining.term = {leading.joiningColumn, false};
    joining.table = leading.joiningFrom;
    const auto [least, greatest] = termEnds(c, joining);
    std::vector<TermSpan> searches =
        rangesBetween(leading.joiningColumn, evenBounds(least, greatest, parts),
                      [](const QString& t) { return t; });
    if (searches.empty())
        searches.push_back({});
    for (TermSpan& search : searches)
        search.condition =
            leading.rowWithoutJoined +
            (search.condition.isEmpty() ? QString() : QStringLiteral(" AND ") + search.condition) +
            QStringLiteral(" LIMIT 1");
    return searches;
}

// Whether a range is read from its own rows alone. A range of a joined table's term is read
// from that table, and the list's first table then sought for each of its rows: an engine that
// reads the list's first table first instead (over the index of the list's own condition, a
// period), or reads it whole for each joined row (no index of the joining column), reads all of
// that table's rows again for each range, and the ranges of a table of a thousand rows would
// read the period a thousand times, where one walk reads it once. A range of the first table's
// term is read over the term's index: an engine that reads it over the index of the list's
// condition instead (an account's movements by a key, a period by number) and sorts what it
// read reads all of those rows for each range. Empty where the engine found the range holds
// none of the list's rows (MariaDB, for a range of dates outside the list's period): that plan
// tells nothing of the others.
std::optional<bool> planSeeksItsTerm(const ListQuery& list, const ListQuery::Leading& leading,
                                     const Range& range) {
    Query plan(list.connection());
    list.openPlanOfWholeWhere(plan, range.condition, range.values);
    const Dialect& dialect = list.connection().dialect();
    bool seeks = true;
    bool led = false;
    for (; !plan.eof(); plan.next()) {
        const QVariantList row = plan.rowValues();
        if (dialect.explainedNoRows(row))
            return std::nullopt;
        if (!seeks)
            continue; // a later row may yet tell the range is empty
        if (leading.joined.isEmpty()) {
            if (dialect.explainedWholeSort(row))
                seeks = false;
            continue;
        }
        const QString table = dialect.explainedTable(row);
        if (table.isEmpty())
            continue;
        if (!led && table.compare(leading.joined, Qt::CaseInsensitive) != 0)
            seeks = false;
        else if (led && table.compare(leading.first, Qt::CaseInsensitive) == 0 &&
                 dialect.explainedWholeRead(row))
            seeks = false;
        led = true;
    }
    return seeks && (leading.joined.isEmpty() || led);
}

// The plan of the middle range judged, or where the engine finds it empty, of the one at a
// quarter, at three quarters, at each eighth and so on, until a plan tells: a long list over a
// period holds the rows of only some of the ranges cut over the whole table's values, and
// wherever they lie, some of those judged are among them. False where none tells.
bool rangeSeeksItsTerm(const ListQuery& list, const ListQuery::Leading& leading,
                       const std::vector<Range>& ranges) {
    const size_t n = ranges.size();
    std::vector<bool> judged(n, false);
    int tries = 0;
    for (size_t parts = 2; parts / 2 < n && tries < kPlansJudged; parts *= 2)
        for (size_t k = 1; k < parts && tries < kPlansJudged; k += 2) {
            const size_t r = n * k / parts;
            if (judged[r])
                continue;
            judged[r] = true;
            ++tries;
            if (const std::optional<bool> seeks = planSeeksItsTerm(list, leading, ranges[r]))
                return *seeks;
        }
    return false;
}

} // namespace

struct RangedRead::State {
    ConnectionTarget target;
    QString workTarget;
    ListQuery::Copier copier;
    std::vector<Range> ranges;
    // The search for a row without its joined row, in parts (searchesForRowsWithoutJoined):
    // each reader takes the next part before its first range, and the range that reads something
    // `instead` where none is found waits for every part.
    std::vector<TermSpan> searches;
    size_t searchesHanded = 0;
    size_t searchesDone = 0;
    bool rowWithoutJoined = false;

    std::mutex m;
    std::condition_variable changed;
    // The moment: the readers connected, told to open their reads, those opened, let go.
    int connected = 0;
    bool go = false;
    int opened = 0;
    bool released = false;
    // The rows of each range read and not taken yet: those of its blocks from the first's
    // `front` on.
    struct Out {
        std::deque<std::shared_ptr<const RowBlock>> blocks;
        int front = 0;
        size_t rows = 0;
        bool done = false;
    };
    std::vector<Out> out;
    // Blocks the caller is done with, let go by a reader: freeing a block's strings is as much
    // work as taking its values.
    std::vector<std::shared_ptr<const RowBlock>> spent;
    size_t handed = 0;     // the ranges handed to a reader
    size_t current = 0;    // the range the caller takes its rows from
    size_t heldValues = 0; // the values of the rows read and not taken yet
    quint64 taken = 0;     // the times the caller took rows
    bool taking = false;   // the caller has the read: from then on a reader may be idle
    // The count, on a connection of the moment of its own: taken once asked, or once the
    // readers stopped or the caller left the rows alone for long (the moment is let go then);
    // not at all where the rows were all taken first.
    bool countAsked = false;
    bool closing = false; // the read is let go: the count is no longer wanted
    int count = -1;
    QStringList fields;
    bool haveFields = false;
    bool stop = false;
    bool failed = false;
    bool abandoned = false;
    QString error;

    void fail(const QString& text) {
        std::lock_guard l(m);
        if (!failed && !abandoned) {
            failed = true;
            error = text;
        }
        stop = true;
        changed.notify_all();
    }

    // Waits until `ready` or a stop; once the caller has the read, a wait of kIdle in which it
    // took no rows gives the read up. False when the readers are to stop.
    template <class Ready> bool waitFor(std::unique_lock<std::mutex>& l, Ready ready) {
        for (;;) {
            const quint64 before = taken;
            if (changed.wait_until(l, Clock::now() + kIdle, [&] { return stop || ready(); }))
                return !stop;
            if (taking && taken == before) {
                abandoned = !failed;
                stop = true;
                changed.notify_all();
                return false;
            }
        }
    }

    // Hands the rows over (the range read to its end when `done`), once the rows read ahead
    // leave room for them or the caller takes its rows from this range; false when the readers
    // are to stop.
    bool put(size_t r, std::shared_ptr<const RowBlock> rows, bool done) {
        std::vector<std::shared_ptr<const RowBlock>> freed;
        std::unique_lock l(m);
        if (!waitFor(l, [&] { return r == current || heldValues < kHeldValues; }))
            return false;
        if (const int n = rows->rowCount(); n > 0) {
            out[r].rows += static_cast<size_t>(n);
            heldValues += static_cast<size_t>(n) * static_cast<size_t>(rows->columnCount());
            out[r].blocks.push_back(std::move(rows));
        }
        out[r].done = done;
        changed.notify_all();
        freed.swap(spent);
        l.unlock();
        return true; // `freed` goes here, off the lock
    }

    // A reader come to a step of the moment (`arrived` counts those that have) waits for the
    // coordinator's next (`next`); false when the readers are to stop.
    bool reached(int& arrived, const bool& next) {
        std::unique_lock l(m);
        ++arrived;
        changed.notify_all();
        changed.wait(l, [&] { return next || stop; });
        return !stop;
    }

    // Runs `work` on a connection of its own that reads the moment once the coordinator has it
    // (go); a failure stops the readers.
    template <class Work> void inTheMoment(const QString& role, Work work);
    // The next of `parts` handed out one to each reader that asks, `given` of them so far; none
    // once every one is, or the readers are to stop.
    std::optional<size_t> nextOf(size_t& given, size_t parts);
    void searchForRowsWithoutJoined(Connection& c);
    void readRanges(Connection& c);
    void countRows(Connection& c);
};

template <class Work> void RangedRead::State::inTheMoment(const QString& role, Work work) {
    try {
        Connection c(role);
        QString text;
        if (!connectLike(c, target, workTarget, &text)) {
            fail(text);
            return;
        }
        if (!reached(connected, go))
            return;
        c.beginSharedRead();
        try {
            work(c);
        } catch (...) {
            try {
                c.endSharedRead();
            } catch (...) {
                // Only reads were made: the engine lets them go with the connection.
            }
            throw;
        }
        c.endSharedRead();
    } catch (const DbError& e) {
        fail(e.message());
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
    }
}

void RangedRead::State::countRows(Connection& c) {
    {
        std::unique_lock l(m);
        ++opened;
        changed.notify_all();
        // Held no longer than the readers hold theirs: a caller that takes no rows for long has
        // the rows counted now, and the moment let go.
        waitFor(l, [&] { return countAsked || closing; });
        if (closing || failed)
            return;
    }
    const int n = copier(c)->count();
    std::lock_guard l(m);
    count = n;
    changed.notify_all();
}

std::optional<size_t> RangedRead::State::nextOf(size_t& given, size_t parts) {
    std::lock_guard l(m);
    if (stop || given >= parts)
        return std::nullopt;
    return given++;
}

void RangedRead::State::searchForRowsWithoutJoined(Connection& c) {
    while (const std::optional<size_t> i = nextOf(searchesHanded, searches.size())) {
        const TermSpan& search = searches[*i];
        QVariantMap values;
        for (qsizetype v = 0; v < search.values.size(); ++v)
            values.insert(QStringLiteral("Gm%1").arg(v + 1), search.values[v]);
        const bool found = !c.scalar(search.condition, values).isNull();
        std::lock_guard l(m);
        rowWithoutJoined = rowWithoutJoined || found;
        ++searchesDone;
        changed.notify_all();
    }
}

void RangedRead::State::readRanges(Connection& c) {
    if (!reached(opened, released))
        return;
    searchForRowsWithoutJoined(c);
    const std::unique_ptr<ListQuery> list = copier(c);
    // The next range to a reader as soon as it is free: a reader that waits for the caller
    // to reach its range waits with a few batches read, under kHeldValues between them all, so
    // that a short range (a card's few movements) never leaves a reader idle while others are
    // read.
    while (const std::optional<size_t> next = nextOf(handed, ranges.size())) {
        const size_t r = *next;
        const Range& range = ranges[r];
        bool instead = false;
        if (!range.instead.isEmpty()) {
            std::unique_lock l(m);
            if (!waitFor(l, [&] { return searchesDone == searches.size(); }))
                return;
            instead = !rowWithoutJoined;
        }
        Query q(c);
        q.setReadStraightThrough(true);
        list->openWholeWhere(q, instead ? range.instead : range.condition, range.values);
        if (r == 0) {
            QStringList names;
            for (int i = 0; i < q.fieldCount(); ++i)
                names << q.fieldName(i);
            std::lock_guard l(m);
            fields = std::move(names);
            haveFields = true;
            changed.notify_all();
        }
        const int batch = static_cast<int>(kBatchRows);
        for (;;) {
            auto rows = std::make_shared<RowBlock>(q.fieldCount(), batch);
            q.readRows(*rows, batch);
            if (q.eof()) {
                q.close();
                if (!put(r, std::move(rows), true))
                    return;
                break;
            }
            if (!put(r, std::move(rows), false))
                return;
        }
    }
}

std::unique_ptr<RangedRead> RangedRead::start(const ListQuery& list) {
    Connection& connection = list.connection();
    const int from = list.rangesFrom();
    // A list read as one range has one reader, short or long: a walk of its own would be read
    // again by slices.
    const bool oneRange = list.readAsOneRange();
    const int readers =
        oneRange ? 1 : std::min(kReaders, static_cast<int>(std::thread::hardware_concurrency()));
    if (from <= 0 || (readers < 2 && !oneRange) || !BackgroundCount::possible(connection))
        return nullptr;
    const std::optional<ListQuery::Leading> leading = list.leading();
    if (!leading)
        return nullptr;
    auto s = std::make_shared<State>();
    try {
        if (oneRange) {
            s->ranges.emplace_back(); // every row
        } else {
            // A list known long (the grid it is copied from counted it) needs no count first.
            if (list.knownAtLeast() <= from && list.countUpTo(from + 1) <= from)
                return nullptr;
            s->ranges = rangesOf(connection, *leading);
            if (s->ranges.size() < 2 || !rangeSeeksItsTerm(list, *leading, s->ranges))
                return nullptr;
            s->searches = searchesForRowsWithoutJoined(connection, *leading, readers);
        }
    } catch (const DbError&) {
        return nullptr; // an engine without the numbering, or a term it cannot order alone
    }
    s->target = connection.target();
    s->workTarget = connection.workTarget();
    s->copier = list.copier();
    s->out.resize(s->ranges.size());

    std::unique_ptr<RangedRead> read(new RangedRead);
    read->state_ = s;
    for (int i = 0; i < readers; ++i)
        read->threads_.emplace_back([s] {
            s->inTheMoment(QStringLiteral("aralik"), [&](Connection& c) { s->readRanges(c); });
        });
    read->threads_.emplace_back([s] {
        s->inTheMoment(QStringLiteral("aralik sayim"), [&](Connection& c) { s->countRows(c); });
    });
    const int connections = readers + 1; // the readers and the count
    const auto setUp = [&](const auto& ready) {
        std::unique_lock l(s->m);
        return s->changed.wait_for(l, kSetUp, [&] { return s->stop || ready(); }) && !s->stop;
    };
    if (!setUp([&] { return s->connected == connections; }))
        return nullptr; // the destructor stops the readers

    // The moment: no writer commits to the tables read while the readers open their reads (a
    // writer mid-save leaves the list to one walk).
    bool opened = false;
    const bool held = whileCommitsHeld(connection, leading->tables, [&] {
        {
            std::unique_lock l(s->m);
            s->go = true;
            s->changed.notify_all();
        }
        opened = setUp([&] { return s->opened == connections; });
    });
    if (!held)
        return nullptr;
    if (!opened)
        return nullptr;
    {
        std::unique_lock l(s->m);
        s->released = true;
        s->changed.notify_all();
    }
    // The rows are the caller's as soon as the first range's read names its fields: the count
    // takes as long as the list is long, and is taken only where it is asked for.
    std::unique_lock l(s->m);
    s->changed.wait(l, [&] { return s->stop || s->haveFields; });
    if (s->stop)
        return nullptr;
    read->fields_ = s->fields;
    s->taking = true;
    return read;
}

RangedRead::~RangedRead() {
    {
        std::lock_guard l(state_->m);
        state_->stop = true;
        state_->closing = true;
        state_->changed.notify_all();
    }
    for (std::thread& t : threads_)
        t.join();
}

std::vector<RowSpan> RangedRead::next(int limit) {
    State& s = *state_;
    std::vector<RowSpan> rows;
    int taken = 0;
    std::unique_lock l(s.m);
    while (taken < limit && s.current < s.ranges.size()) {
        State::Out& o = s.out[s.current];
        if (!o.blocks.empty()) {
            while (!o.blocks.empty() && taken < limit) {
                std::shared_ptr<const RowBlock>& block = o.blocks.front();
                const int n = std::min(block->rowCount() - o.front, limit - taken);
                rows.push_back({block, o.front, n});
                taken += n;
                o.front += n;
                o.rows -= static_cast<size_t>(n);
                s.heldValues -= static_cast<size_t>(n) * static_cast<size_t>(block->columnCount());
                if (o.front == block->rowCount()) {
                    o.blocks.pop_front();
                    o.front = 0;
                }
            }
            ++s.taken;
            s.changed.notify_all();
        } else if (o.done) {
            ++s.current;
            s.changed.notify_all();
        } else if (s.failed) {
            throw DbError(s.error);
        } else if (s.abandoned) {
            break;
        } else {
            s.changed.wait(l);
        }
    }
    return rows;
}

void RangedRead::release(std::vector<RowSpan>&& rows) {
    State& s = *state_;
    std::unique_lock l(s.m);
    // Once the readers are stopped or every range is read to its end, no reader lets a block go
    // any more: the rows go here and now rather than pile up until the read is let go.
    if (s.stop ||
        std::all_of(s.out.begin(), s.out.end(), [](const State::Out& o) { return o.done; })) {
        l.unlock();
        rows.clear();
        return;
    }
    for (RowSpan& span : rows)
        if (span.block)
            s.spent.push_back(std::move(span.block));
}

int RangedRead::count() {
    if (count_ >= 0)
        return count_;
    State& s = *state_;
    std::unique_lock l(s.m);
    s.countAsked = true;
    s.changed.notify_all();
    s.changed.wait(l, [&] { return s.count >= 0 || s.failed; });
    if (s.count < 0)
        throw DbError(s.error);
    count_ = s.count;
    return count_;
}

bool RangedRead::abandoned() const {
    std::lock_guard l(state_->m);
    return state_->abandoned;
}

} // namespace ormo::db
