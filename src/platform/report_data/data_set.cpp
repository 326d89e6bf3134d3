#include "platform/report_data/data_set.h"

#include "platform/db/background_count.h"
#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/ranged_read.h"
#include "platform/db/row_block.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report_data/expression.h"

#include "platform/report_data/report_error.h"

#include <QAbstractItemModel>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <map>

namespace ormo::report {

namespace {
bool declaredAsDate(const db::Schema& schema, const QString& column) {
    bool seen = false;
    for (const db::TableDef& t : schema.tables())
        for (const db::ColumnDef& c : t.columns)
            if (c.name.compare(column, Qt::CaseInsensitive) == 0) {
                if (c.type != db::ColumnType::Date)
                    return false; // the same name is something else elsewhere: not sure
                seen = true;
            }
    return seen;
}
bool declaredAsNumber(const db::Schema& schema, const QString& column) {
    bool seen = false;
    for (const db::TableDef& t : schema.tables())
        for (const db::ColumnDef& c : t.columns)
            if (c.name.compare(column, Qt::CaseInsensitive) == 0) {
                switch (c.type) {
                case db::ColumnType::Integer:
                case db::ColumnType::Smallint:
                case db::ColumnType::Double:
                case db::ColumnType::Currency:
                case db::ColumnType::Counter:
                    seen = true;
                    break;
                default:
                    return false;
                }
            }
    return seen;
}

// Rows a slice holds, and the slices held at once.
constexpr int kSliceRows = 500;
constexpr size_t kSlicesHeld = 6;

// A connection of its own for the walk of a list read over `of`, where a walk part-read holds
// its connection at the moment it began and another connection reads what `of` reads: a set
// lives on part-read for as long as its report is looked at, and over the caller's connection
// (the program's own) every later read would see that moment too, the rows another seat or a
// build on another thread wrote since unseen, and its next save would find the moment stale.
// Null: the walk reads over `of` (a database in memory, or `of` in a transaction whose rows
// the walk must see).
std::unique_ptr<db::Connection> walkConnection(const db::Connection& of) {
    if (!of.dialect().openReadHoldsItsConnectionsMoment() || !db::BackgroundCount::possible(of))
        return nullptr;
    auto c = std::make_unique<db::Connection>(QStringLiteral("rapor okuma"));
    c->setStatementWatch(of.statementWatch());
    if (!db::connectLike(*c, of.target(), of.workTarget(), nullptr))
        return nullptr;
    return c;
}
} // namespace

struct DataSet::Slices {
    std::unique_ptr<db::Connection> own; // the walk's, where it has one (walkConnection)
    std::unique_ptr<db::ListQuery> list;
    int count = -1;     // -1 while a ranged read has not counted its rows
    QStringList fields; // the set's columns, as the whole read names them
    // The whole ordered read, walked forward as the rows are reached in turn: one statement
    // for a walk from the first row to the last (or a long list's ranges read at once on
    // connections of their own), where a read by slices would walk an offset or a directory
    // of groups for each. A slice behind it or far ahead is read on its own.
    std::unique_ptr<db::Query> walk;
    std::unique_ptr<db::RangedRead> ranged;
    int walked = 0;                               // rows the walk has passed
    std::map<int, std::vector<db::RowSpan>> held; // slice number -> its rows
    std::list<int> recent;                        // most recently used first

    bool walking() const { return walk || ranged; }

    // The rows of the set: a ranged read's count is taken when first asked, unless its rows
    // were all taken first.
    int counted() {
        if (count < 0) {
            try {
                count = ranged ? ranged->count() : walked;
            } catch (const db::DbError& e) {
                throw ReportError(e.message());
            }
        }
        return count;
    }

    static int rowsOf(const std::vector<db::RowSpan>& spans) {
        int rows = 0;
        for (const db::RowSpan& s : spans)
            rows += s.count;
        return rows;
    }

    // The walk's next rows, `limit` of them at most; it ends with its last row, and the rows
    // after those a ranged read gave before its readers gave up are read by slices.
    std::vector<db::RowSpan> walkOn(int limit) {
        std::vector<db::RowSpan> rows;
        if (ranged) {
            rows = ranged->next(limit);
            const int got = rowsOf(rows);
            walked += got;
            if (got < limit) {
                // The rest after a read given up is read by slices, up to the moment's count
                // (a list read as one range: read again, past the rows given).
                const bool givenUp = ranged->abandoned();
                if (!givenUp)
                    count = count < 0 ? walked : std::min(count, walked);
                else
                    counted();
                ranged.reset();
                if (givenUp && rangeAgain(walked))
                    for (db::RowSpan& r : walkOn(limit - got))
                        rows.push_back(std::move(r));
            }
            return rows;
        }
        if (walk && limit > 0) {
            auto block = std::make_shared<db::RowBlock>(walk->fieldCount(), limit);
            const int got = walk->readRows(*block, limit);
            walked += got;
            if (got > 0)
                rows.push_back({std::move(block), 0, got});
        }
        if (walk && walk->eof()) {
            walk.reset();
            // Rows another user deleted after the count was taken: the set ends with the last
            // row there is, rather than with empty rows.
            count = std::min(count, walked);
        }
        return rows;
    }

    // The set read again from its first rows once the walk has ended (printing after a preview
    // laid every page out, the first slice perhaps still held): one walk again on a connection
    // of its own, where a read by slices would walk an offset for each. False where the walk
    // would have no connection of its own (a server's walk is stored whole first): read by
    // slices. Its rows stop at the count taken first.
    bool walkAgain() {
        if (rangeAgain(0))
            return true;
        if (!own && (own = walkConnection(list->connection())))
            list->moveTo(*own);
        if (!own)
            return false;
        ranged.reset();
        walked = 0;
        walk = std::make_unique<db::Query>(list->connection());
        walk->setForwardOnly(true);
        list->openWhole(*walk);
        return true;
    }

    // A list read as one range (ListQuery::readAsOneRange) read so again from its first row,
    // the `passed` rows the set holds before the next one read past: each slice would make its
    // select whole again. False where the list is no such one or the read cannot start.
    bool rangeAgain(int passed) {
        if (!list->readAsOneRange())
            return false;
        ranged.reset();
        walk.reset();
        walked = 0;
        ranged = db::RangedRead::start(*list);
        if (!ranged)
            return false;
        passTo(passed);
        return true;
    }

    // The walk's rows up to the set's row `row` (or its end) read past, a slice at a time.
    void passTo(int row) {
        while (walking() && walked < row) {
            std::vector<db::RowSpan> rows = walkOn(std::min(kSliceRows, row - walked));
            if (rows.empty())
                break;
            if (ranged)
                ranged->release(std::move(rows));
        }
    }

    std::vector<db::RowSpan> read(int n) {
        const int first = n * kSliceRows;
        std::vector<db::RowSpan> rows;
        // A walk that gave every row counted may still stand open (a ranged read at its count).
        const bool walkedThrough = !walking() || (count >= 0 && walked >= count);
        // A list read as one range is read so again to a slice behind it, and on to one far
        // ahead: each slice read on its own would make its select whole again.
        const bool oneRange = list->readAsOneRange();
        if (walkedThrough && walked > 0 && first <= kSliceRows * static_cast<int>(kSlicesHeld))
            walkAgain();
        else if (oneRange && first < walked)
            rangeAgain(first);
        if (walking() && first >= walked &&
            (oneRange || first - walked <= kSliceRows * static_cast<int>(kSlicesHeld))) {
            passTo(first); // the rows between, left behind
            if (walked == first)
                rows = walkOn(count < 0 ? kSliceRows : std::min(kSliceRows, count - first));
        }
        // The slice, or the rest of it after a ranged read given up on the way, on its own.
        const int got = rowsOf(rows);
        if (got < kSliceRows) {
            const int limit = std::min(kSliceRows, counted() - first);
            if (got < limit)
                rows.push_back(bySlice(first + got, limit - got));
        }
        return rows;
    }

    // The rows [first, first + limit) read by their places, in the set's fields.
    db::RowSpan bySlice(int first, int limit) {
        const db::ListQuery::Rows read = list->readRows(first, limit, count);
        std::vector<int> at; // position in a row read of each column
        for (int c = 0; c < fields.size(); ++c) {
            // The same place where the two reads name their fields alike, else the first alike.
            int i = c < read.fields.size() && read.fields[c] == fields[c] ? c : 0;
            while (i < read.fields.size() && read.fields[i].compare(fields[c], Qt::CaseInsensitive))
                ++i;
            at.push_back(i < read.fields.size() ? i : -1);
        }
        auto block = std::make_shared<db::RowBlock>(static_cast<int>(fields.size()),
                                                    static_cast<int>(read.rows.size()));
        for (const QVariantList& r : read.rows)
            for (const int i : at)
                block->add(i >= 0 ? r.value(i) : QVariant());
        const int rows = block->rowCount();
        return {std::move(block), 0, rows};
    }

    // The block and the place in it of a row of a slice, the row's values asked one by one:
    // the row last found is held while its slice is.
    bool find(int row) {
        const std::vector<db::RowSpan>& spans = fetch(row / kSliceRows);
        int at = row % kSliceRows;
        for (const db::RowSpan& s : spans) {
            if (at < s.count) {
                lastRow = row;
                lastBlock = s.block.get();
                lastIndex = s.first + at;
                return true;
            }
            at -= s.count;
        }
        return false;
    }
    int lastRow = -1;
    const db::RowBlock* lastBlock = nullptr;
    int lastIndex = 0;

    // A held slice, or one read now in place of the least recently used.
    const std::vector<db::RowSpan>& fetch(int n) {
        if (const auto it = held.find(n); it != held.end()) {
            if (recent.front() != n) {
                recent.remove(n);
                recent.push_front(n);
            }
            return it->second;
        }
        std::vector<db::RowSpan> rows;
        try {
            rows = read(n);
        } catch (const db::DbError& e) {
            throw ReportError(e.message());
        }
        while (held.size() >= kSlicesHeld) {
            if (recent.back() == lastRow / kSliceRows)
                lastRow = -1;
            const auto it = held.find(recent.back());
            if (ranged)
                ranged->release(std::move(it->second));
            held.erase(it);
            recent.pop_back();
        }
        recent.push_front(n);
        return held[n] = std::move(rows);
    }
};

DataSet::DataSet(const QStringList& columns)
    : columns_(columns), captions_(columns),
      kinds_(static_cast<size_t>(columns.size()), ColumnKind::Text),
      rows_(static_cast<int>(columns.size())) {}

DataSet DataSet::fromQuery(db::Query& query, const QStringList& dateColumns,
                           const db::Schema* schema) {
    QStringList names;
    for (int i = 0; i < query.fieldCount(); ++i)
        names << query.fieldName(i);
    DataSet ds(names);
    std::vector<bool> numeric(static_cast<size_t>(names.size()), true);
    std::vector<bool> anyValue(static_cast<size_t>(names.size()), false);
    const bool rewound = !query.forwardOnly();
    if (rewound)
        query.first();
    for (; !query.eof(); query.next()) {
        const QVariantList row = query.rowValues();
        for (int i = 0; i < names.size(); ++i) {
            const QVariant& v = row.at(i);
            if (v.isValid() && !v.isNull()) {
                anyValue[static_cast<size_t>(i)] = true;
                if (!isNumber(v))
                    numeric[static_cast<size_t>(i)] = false;
            }
        }
        ds.rows_.addRow(row);
    }
    if (rewound)
        query.first();
    for (int i = 0; i < names.size(); ++i) {
        const bool isDate = dateColumns.contains(names[i], Qt::CaseInsensitive) ||
                            (schema && declaredAsDate(*schema, names[i]));
        if (isDate)
            ds.kinds_[static_cast<size_t>(i)] = ColumnKind::Date;
        else if (numeric[static_cast<size_t>(i)] && anyValue[static_cast<size_t>(i)])
            ds.kinds_[static_cast<size_t>(i)] = ColumnKind::Number;
    }
    return ds;
}

DataSet DataSet::fromList(std::unique_ptr<db::ListQuery> rows, const QStringList& dateColumns,
                          const db::Schema* schema) {
    auto slices = std::make_shared<Slices>();
    std::vector<db::RowSpan> first;
    try {
        // The count is of the rows the walk reads: taken while the walk is open, in one read
        // with it, so that rows another user saves or deletes in between neither cut the set's
        // end nor leave it short (a document is in it with all its lines or not at all). A
        // long list's ranges read at once read one moment with their count.
        slices->ranged = db::RangedRead::start(*rows);
        if (slices->ranged) {
            slices->fields = slices->ranged->fields();
        } else {
            if ((slices->own = walkConnection(rows->connection())))
                rows->moveTo(*slices->own);
            db::SnapshotRead read(rows->connection());
            slices->walk = std::make_unique<db::Query>(rows->connection());
            slices->walk->setForwardOnly(true);
            rows->openWhole(*slices->walk);
            slices->count = rows->count();
            read.end();
            for (int i = 0; i < slices->walk->fieldCount(); ++i)
                slices->fields << slices->walk->fieldName(i);
        }
        slices->list = std::move(rows);
        first = slices->read(0);
    } catch (const db::DbError& e) {
        throw ReportError(e.message());
    }
    DataSet ds(slices->fields);
    const QStringList& names = ds.columns_;
    for (int i = 0; i < names.size(); ++i) {
        bool numeric = true;
        bool anyValue = false;
        for (const db::RowSpan& span : first)
            for (int r = span.first; r < span.first + span.count; ++r) {
                const QVariant v = span.block->value(r, i);
                if (v.isValid() && !v.isNull()) {
                    anyValue = true;
                    numeric = numeric && isNumber(v);
                }
            }
        const bool isDate = dateColumns.contains(names[i], Qt::CaseInsensitive) ||
                            (schema && declaredAsDate(*schema, names[i]));
        if (isDate)
            ds.kinds_[static_cast<size_t>(i)] = ColumnKind::Date;
        else if (anyValue ? numeric : schema && declaredAsNumber(*schema, names[i]))
            ds.kinds_[static_cast<size_t>(i)] = ColumnKind::Number;
    }
    slices->held[0] = std::move(first);
    slices->recent.push_front(0);
    ds.slices_ = std::move(slices);
    return ds;
}

int DataSet::rowCount() const {
    if (!slices_)
        return rows_.rowCount();
    // A list's rows after those put first.
    const int count = rows_.rowCount() + slices_->counted();
    return headRows_ >= 0 ? std::min(headRows_, count) : count;
}

bool DataSet::hasRow(int row) const {
    return heldRow(row).block != nullptr;
}

void DataSet::addRows(db::Query& query) {
    const int count = std::min(query.fieldCount(), columnCount());
    for (query.first(); !query.eof(); query.next())
        for (int i = 0; i < columnCount(); ++i)
            rows_.add(i < count ? query.value(i) : QVariant());
}

DataSet DataSet::fromModel(const QAbstractItemModel& model, const std::vector<int>& columns) {
    std::vector<int> cols = columns;
    if (cols.empty())
        for (int c = 0; c < model.columnCount(); ++c)
            cols.push_back(c);
    QStringList names;
    for (int c : cols) {
        QString name = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (name.isEmpty())
            name = QStringLiteral("Alan%1").arg(c + 1);
        names << name;
    }
    DataSet ds(names);
    std::vector<bool> numeric(cols.size(), true);
    std::vector<bool> anyValue(cols.size(), false);
    for (int r = 0; r < model.rowCount(); ++r) {
        QVariantList row;
        for (size_t i = 0; i < cols.size(); ++i) {
            const QModelIndex idx = model.index(r, cols[i]);
            QVariant v = model.data(idx, Qt::EditRole);
            if (!v.isValid())
                v = model.data(idx, Qt::DisplayRole);
            if (v.isValid() && !v.isNull()) {
                anyValue[i] = true;
                if (!isNumber(v))
                    numeric[i] = false;
            }
            row << v;
        }
        ds.rows_.addRow(row);
    }
    for (size_t i = 0; i < cols.size(); ++i)
        if (numeric[i] && anyValue[i])
            ds.kinds_[i] = ColumnKind::Number;
    return ds;
}

int DataSet::columnIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString DataSet::caption(int column) const {
    return captions_.value(column);
}

void DataSet::setCaption(int column, const QString& caption) {
    if (column >= 0 && column < captions_.size())
        captions_[column] = caption;
}

void DataSet::setKind(int column, ColumnKind kind) {
    if (column >= 0 && column < columnCount())
        kinds_[static_cast<size_t>(column)] = kind;
}

void DataSet::setKind(const QString& column, ColumnKind kind) {
    setKind(columnIndex(column), kind);
}

void DataSet::addRow(const QVariantList& values) {
    rows_.addRow(values);
}

void DataSet::putFirst(const DataSet& rows) {
    db::RowBlock all(columnCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVariantList values;
        for (int c = 0; c < columnCount(); ++c)
            values << rows.rawValue(r, c);
        all.addRow(values);
    }
    for (int r = 0; r < rows_.rowCount(); ++r)
        all.addRow(rows_.rowValues(r));
    rows_ = std::move(all);
}

DataSet DataSet::head(int rows) const {
    DataSet d = *this;
    if (rows >= 0 && rows < rowCount()) {
        if (slices_)
            d.headRows_ = rows;
        else
            d.rows_.keepRows(rows);
    }
    return d;
}

QVariant DataSet::rawValue(int row, int column) const {
    if (column < 0 || column >= columnCount())
        return {};
    const HeldRow held = heldRow(row);
    return held.block ? held.block->value(held.index, column) : QVariant();
}

DataSet::HeldRow DataSet::heldRow(int row) const {
    if (!slices_) {
        if (row < 0 || row >= rows_.rowCount())
            return {};
        return {&rows_, row};
    }
    if (row < 0 || (headRows_ >= 0 && row >= headRows_))
        return {};
    // The rows put first, then the list's.
    if (row < rows_.rowCount())
        return {&rows_, row};
    row -= rows_.rowCount();
    // The row asked before, within this set's rows (a head() shares the slices).
    Slices& s = *slices_;
    if (row != s.lastRow && ((s.count >= 0 && row >= s.count) || !s.find(row)))
        return {};
    return {s.lastBlock, s.lastIndex};
}

QVariant DataSet::value(int row, int column) const {
    if (column < 0 || column >= columnCount())
        return {};
    return shownValue(kind(column), rawValue(row, column));
}

QVariant DataSet::shownValue(ColumnKind kind, const QVariant& v) {
    if (kind != ColumnKind::Date)
        return v;
    // A server hands the serial of a united select's date over as its text.
    bool serialText = false;
    if (v.typeId() == QMetaType::QString)
        v.toString().toDouble(&serialText);
    if (!isNumber(v) && !serialText)
        return v;
    const double serial = v.toDouble();
    if (serial == 0)
        return {};
    if (serial == std::floor(serial))
        return db::dateFromSerial(serial);
    return db::dateTimeFromSerial(serial);
}

QVariant DataSet::value(int row, const QString& column) const {
    return value(row, columnIndex(column));
}

} // namespace ormo::report
