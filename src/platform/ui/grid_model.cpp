#include "platform/ui/grid_model.h"

#include "platform/db/background_count.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/turkish_text.h"
#include "platform/numeric/number_text.h"

#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <iterator>

namespace ormo::ui {

namespace {

// A row found far from both ends stands first at an estimated place, and the rows around it are
// read from it, this far at most; its place is counted when the list is left alone this long
// (off the window's thread where it can be), its scroll bar is taken or rows far from it are
// read, and its rows then move there.
constexpr int kEstimatedReach = 1000;
constexpr int kCountAfterMs = 500;

// Whether the rows of a slice lie beyond the reach of the list's estimated place: they are read
// only once it is counted, but for those the list reads from an end apart from it.
bool farFromEstimate(const ormo::db::ListQuery& source, int slice, int sliceRows) {
    const int estimate = source.lastPlace();
    const int first = slice * sliceRows;
    return !source.placeCounted() &&
           (first + sliceRows <= estimate - kEstimatedReach ||
            first > estimate + kEstimatedReach) &&
           !source.apartFromEstimate(first, sliceRows);
}

bool sameValue(const QVariant& v, const QVariant& wanted) {
    if (v.isNull())
        return false;
    // Keys come back as int from one engine and as long from the other.
    return wanted.typeId() == QMetaType::QString ? v.toString() == wanted.toString()
                                                 : v.toDouble() == wanted.toDouble();
}

// The rows a list read on demand shows at its opening, of `atFirst` counted at once (`more`:
// rows follow them that were not counted); `later`: the rest is counted off the window's thread.
int shownAtOpening(const ormo::db::ListQuery& source, int atFirst, bool more, bool& later) {
    // A count over many rows would hold the window: the rows counted at once are shown, and
    // the rest is counted on a connection of its own. A count kept from the same rows in
    // another order (a title's click) is not counted again: on a server that is a scan of
    // every row.
    const bool uncounted = more || atFirst > source.countedAtOnce();
    later = uncounted && !source.countedWhole() &&
            ormo::db::BackgroundCount::possible(source.connection());
    if (later && !source.slicesBeforeCount())
        return 0;
    // The count the list took itself (placing a row far into the order, off the window's
    // thread) is the count: it is not read again here.
    if (!later && uncounted)
        return source.countKnown() ? source.knownCount() : source.count();
    return atFirst;
}

// The first row of a list read on demand (`count` rows shown) whose field has the value, -1 when
// none; `at` gives a row's value of the field, `held` whether its slice is at hand. Mostly the row
// has stayed where it was (a list read again): its slice shows it, when that is at hand or near
// an end. Otherwise it stands there until its place is counted.
int findOnDemand(ormo::db::ListQuery& source, int count, const QString& field,
                 const QVariant& wanted, int near, const std::function<QVariant(int)>& at,
                 const std::function<bool(int)>& held, int sliceRows) {
    const auto around = [&](int row) {
        const int first = row / sliceRows * sliceRows;
        const int last = std::min(first + sliceRows, count);
        for (int r = first; r < last; ++r)
            if (sameValue(at(r), wanted))
                return r;
        return -1;
    };
    const int reach = source.countedReach();
    if (near >= 0 && near < count && (held(near) || near < reach || near >= count - reach))
        if (const int r = around(near); r >= 0)
            return r;
    source.setPlaceHint(near);
    const int place = source.placeOf(field, wanted);
    if (place < 0)
        return -1;
    if (sameValue(at(place), wanted))
        return place;
    // A text equal the database's way (case ignored) but not in its letters: look round.
    return around(place);
}

} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

GridModel::~GridModel() = default;

void GridModel::setColumns(std::vector<GridColumn> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    for (const GridColumn& c : columns_)
        addField(c.field);
    for (Row& r : rows_)
        while (r.values.size() < fields_.size())
            r.values.append(QVariant());
    endResetModel();
}

int GridModel::columnOf(const QString& field) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QString GridModel::caption(int column) const {
    const GridColumn& c = columns_.at(column);
    return c.caption.isEmpty() ? c.field : c.caption;
}

int GridModel::fieldIndex(const QString& field) const {
    return fieldIndex_.value(field.toLower(), -1);
}

int GridModel::addField(const QString& field) const {
    const int existing = fieldIndex(field);
    if (existing >= 0)
        return existing;
    fields_.append(field);
    fieldIndex_.insert(field.toLower(), static_cast<int>(fields_.size() - 1));
    return static_cast<int>(fields_.size() - 1);
}

void GridModel::resetRows() {
    countPending_ = false;
    rows_.clear();
    source_.reset();
    count_ = 0;
    slices_.clear();
    recent_.clear();
    fields_.clear();
    fieldIndex_.clear();
}

void GridModel::load(ormo::db::Query& query) {
    beginResetModel();
    resetRows();
    rows_ = readRows(query);
    rowsRead_ += static_cast<qint64>(rows_.size());
    endResetModel();
}

void GridModel::load(const QStringList& fields, const std::vector<QVariantList>& rows) {
    beginResetModel();
    resetRows();
    std::vector<int> target;
    for (const QString& f : fields)
        target.push_back(addField(f));
    for (const GridColumn& c : columns_)
        addField(c.field);
    for (const QVariantList& values : rows) {
        Row row;
        row.values.resize(fields_.size());
        for (size_t i = 0; i < target.size() && i < static_cast<size_t>(values.size()); ++i)
            row.values[target[i]] = values[static_cast<qsizetype>(i)];
        rows_.push_back(std::move(row));
    }
    rowsRead_ += static_cast<qint64>(rows.size());
    endResetModel();
}

void GridModel::append(ormo::db::Query& query) {
    std::vector<Row> more = readRows(query);
    if (more.empty())
        return;
    const int first = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(more.size()) - 1);
    std::move(more.begin(), more.end(), std::back_inserter(rows_));
    rowsRead_ += static_cast<qint64>(more.size());
    endInsertRows();
}

std::vector<GridModel::Row> GridModel::readRows(ormo::db::Query& query) const {
    const int count = query.fieldCount();
    std::vector<int> target(count);
    for (int i = 0; i < count; ++i)
        target[i] = addField(query.fieldName(i));
    for (const GridColumn& c : columns_)
        addField(c.field);
    std::vector<Row> rows;
    for (; !query.eof(); query.next()) {
        Row row;
        row.values.resize(fields_.size());
        for (int i = 0; i < count; ++i)
            if (!row.values[target[i]].isValid()) // the first of twin names wins, as in a query
                row.values[target[i]] = query.value(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

void GridModel::open(std::unique_ptr<ormo::db::ListQuery> source) {
    if (!source->canSlice()) {
        ormo::db::Query q(source->connection());
        source->openWhole(q);
        load(q);
        return;
    }
    const int atOnce = source->countedAtOnce();
    const int counted = source->countKnown() ? source->knownCount() : source->countUpTo(atOnce + 1);
    openCounted(std::move(source), counted);
}

GridModel::FirstPage GridModel::readFirstPage(const ormo::db::ListQuery& list) {
    FirstPage first;
    const int atOnce = list.countedAtOnce();
    first.counted = list.countKnown() ? list.knownCount() : list.countUpTo(atOnce + 1);
    // Rows counted no further than at once are all the rows; more are read before their count
    // where the order allows it, as the model reads them.
    const bool complete = first.counted <= atOnce;
    if (first.counted > 0 && (complete || list.slicesBeforeCount()))
        first.rows =
            list.readRows(0, std::min(kSliceRows, first.counted), complete ? first.counted : -1);
    return first;
}

GridModel::FirstPage GridModel::readFirstSlice(const ormo::db::ListQuery& list) {
    if (list.countKnown() || !list.slicesBeforeCount())
        return readFirstPage(list);
    // One row past the slice tells whether more follow; fewer are every row.
    FirstPage first;
    first.rows = list.readRows(0, kSliceRows + 1, -1);
    first.more = first.rows.rows.size() > static_cast<size_t>(kSliceRows);
    if (first.more)
        first.rows.rows.pop_back();
    first.counted = static_cast<int>(first.rows.rows.size());
    return first;
}

void GridModel::open(std::unique_ptr<ormo::db::ListQuery> source, FirstPage first) {
    openCounted(std::move(source), first.counted, first.more);
    if (count_ > 0 && !first.rows.rows.empty())
        holdSlice(0, first.rows);
}

GridModel::Opening GridModel::readOpening(ormo::db::ListQuery& list, const QString& field,
                                          const QVariant& value, int fallbackRow) {
    Opening o;
    list.setEstimateReach(kEstimatedReach + kSliceRows);
    if (!list.canSlice()) {
        ormo::db::Query q(list.connection());
        list.openWhole(q);
        // The first of twin names wins, as in a query.
        std::vector<int> kept;
        for (int i = 0; i < q.fieldCount(); ++i)
            if (!o.all.fields.contains(q.fieldName(i), Qt::CaseInsensitive)) {
                o.all.fields << q.fieldName(i);
                kept.push_back(i);
            }
        for (; !q.eof(); q.next()) {
            QVariantList row;
            row.reserve(static_cast<qsizetype>(kept.size()));
            for (const int i : kept)
                row << q.value(i);
            o.all.rows.push_back(std::move(row));
        }
        q.close();
        o.whole = true;
        return o;
    }
    o.counted = list.countKnown() ? list.knownCount() : list.countUpTo(list.countedAtOnce() + 1);
    bool later = false;
    int count = shownAtOpening(list, o.counted, false, later);
    if (count == 0 && later) {
        // An order read group by group shows no row before its directory, which needs every row
        // counted: read off the window's thread already, it is counted here, so that the row is
        // placed here too, not on the window's thread once a count of its own arrives.
        list.countWhole();
        o.counted = list.knownCount();
        count = shownAtOpening(list, o.counted, false, later);
    }
    if (count == 0)
        return o; // no rows
    // The slices as the model reads them, held here; a place estimated meanwhile has the rows
    // read before it read again.
    std::map<int, ormo::db::ListQuery::Rows> held;
    const auto follow = [&] {
        const ormo::db::ListQuery::Change c = list.takeChange();
        if (c.readAgain)
            held.clear();
        o.estimated = (o.estimated || c.estimated) && !list.placeCounted();
    };
    const auto slice = [&](int row) -> const ormo::db::ListQuery::Rows& {
        follow();
        const int number = row / kSliceRows;
        auto it = held.find(number);
        if (it == held.end() && farFromEstimate(list, number, kSliceRows)) {
            list.countPlace();
            follow();
        }
        if (it == held.end())
            it = held.emplace(number,
                              list.readRows(number * kSliceRows,
                                            std::min(kSliceRows, count - number * kSliceRows),
                                            later ? -1 : count))
                     .first;
        return it->second;
    };
    const auto at = [&](int row) {
        const ormo::db::ListQuery::Rows& rows = slice(row);
        const auto f = std::find_if(rows.fields.begin(), rows.fields.end(), [&](const QString& n) {
            return n.compare(field, Qt::CaseInsensitive) == 0;
        });
        const size_t r = static_cast<size_t>(row % kSliceRows);
        return f == rows.fields.end() || r >= rows.rows.size()
                   ? QVariant()
                   : rows.rows[r].value(static_cast<qsizetype>(f - rows.fields.begin()));
    };
    const int fallback = std::clamp(fallbackRow, 0, count - 1);
    const int found = !value.isValid() || value.isNull()
                          ? -1
                          : findOnDemand(
                                list, count, field, value, fallbackRow < 0 ? -1 : fallback, at,
                                [&](int r) { return held.count(r / kSliceRows) > 0; }, kSliceRows);
    // A row past those shown while the rest is counted (the last one, after a title's click) is
    // stood on once it arrives with the count, as the view does: reading the last rows counted
    // at once would only cost (a grouped order's directory walked that far).
    const bool past = found < 0 && later && fallbackRow >= count;
    o.row = found >= 0 ? found : past ? -1 : fallback;
    slice(std::max(o.row, 0)); // the rows painted first
    follow();
    for (auto& [number, rows] : held)
        o.slices.emplace_back(number, std::move(rows));
    return o;
}

void GridModel::open(std::unique_ptr<ormo::db::ListQuery> source, Opening opening) {
    if (opening.whole) {
        load(opening.all.fields, opening.all.rows);
        return;
    }
    openCounted(std::move(source), opening.counted);
    if (count_ == 0)
        return;
    for (const auto& [number, rows] : opening.slices)
        if (number * kSliceRows < count_)
            holdSlice(number, rows);
    if (opening.estimated)
        countEstimateLater();
}

void GridModel::countEstimateLater() const {
    auto* self = const_cast<GridModel*>(this);
    QTimer::singleShot(kCountAfterMs, self, [self, from = source_.get(), n = source_->estimates()] {
        if (self->source_.get() == from && from->estimates() == n)
            self->countPlaceLater(n);
    });
}

void GridModel::openCounted(std::unique_ptr<ormo::db::ListQuery> source, int atFirst, bool more) {
    bool later = false;
    const int count = shownAtOpening(*source, atFirst, more, later);
    beginResetModel();
    resetRows();
    source_ = std::move(source);
    source_->setEstimateReach(kEstimatedReach + kSliceRows);
    count_ = count;
    countPending_ = later;
    const int job = ++countJob_;
    for (const GridColumn& c : columns_)
        addField(c.field);
    endResetModel();
    if (later)
        ormo::db::BackgroundCount::start(
            *source_, this, [this, job](std::shared_ptr<const ormo::db::ListQuery> counted) {
                if (job == countJob_ && countPending_)
                    takeCount(counted.get());
            });
}

void GridModel::takeCount(const ormo::db::ListQuery* counted) {
    countPending_ = false;
    int total = count_;
    try {
        // A count that failed on its thread is taken here.
        if (counted)
            source_->keepCounts(*counted);
        total = source_->countKnown() ? source_->knownCount() : source_->count();
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
    if (total > count_) {
        beginInsertRows(QModelIndex(), count_, total - 1);
        count_ = total;
        endInsertRows();
    } else if (total < count_) {
        // Rows were taken away meanwhile: the last slice read may hold them.
        beginRemoveRows(QModelIndex(), total, count_ - 1);
        count_ = total;
        for (auto it = slices_.begin(); it != slices_.end();)
            if ((it->first + 1) * kSliceRows > total) {
                recent_.remove(it->first);
                it = slices_.erase(it);
            } else {
                ++it;
            }
        endRemoveRows();
    }
    Q_EMIT countArrived();
}

void GridModel::readSlice(int slice) const {
    const int first = slice * kSliceRows;
    const int limit = std::min(kSliceRows, count_ - first);
    holdSlice(slice, source_->readRows(first, limit, countPending_ ? -1 : count_));
}

void GridModel::holdSlice(int slice, const ormo::db::ListQuery::Rows& read) const {
    std::vector<int> target;
    for (const QString& field : read.fields)
        target.push_back(addField(field));
    std::vector<Row> rows;
    rows.reserve(read.rows.size());
    for (const QVariantList& values : read.rows) {
        Row row;
        row.values.resize(fields_.size());
        for (size_t i = 0; i < target.size() && i < static_cast<size_t>(values.size()); ++i)
            if (!row.values[target[i]].isValid())
                row.values[target[i]] = values[static_cast<qsizetype>(i)];
        rows.push_back(std::move(row));
    }
    rowsRead_ += static_cast<qint64>(rows.size());
    while (slices_.size() >= kSlicesHeld) {
        slices_.erase(recent_.back());
        recent_.pop_back();
    }
    slices_[slice] = std::move(rows);
    recent_.push_front(slice);
}

void GridModel::countPlaceLater(int estimate) {
    const ormo::db::ListQuery* from = source_.get();
    // The list left alone while its place is counted asks again: the count running serves.
    const std::pair<int, int> counting{countJob_, estimate};
    if (from->placeCounted() || from->estimates() != estimate || placeCounting_ == counting)
        return;
    // The rows follow the count when it is taken.
    const auto take = [this, from, estimate, counting](int place) {
        if (placeCounting_ == counting)
            placeCounting_ = {-1, -1};
        if (source_.get() != from)
            return;
        try {
            if (place >= 0)
                from->takeCountedPlace(estimate, place);
            else if (from->estimates() == estimate)
                from->countPlace();
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
            return;
        }
        rowAt(-1);
    };
    if (ormo::db::BackgroundCount::possible(from->connection())) {
        placeCounting_ = counting;
        ormo::db::BackgroundCount::startPlace(*from, this, take);
    } else {
        take(-1);
    }
}

const GridModel::Row* GridModel::rowAt(int row) const {
    if (!source_)
        return row >= 0 && row < rowCount() ? &rows_[row] : nullptr;
    // What placing a found row did to the rows held: they are read again around an estimated
    // place, and once it is counted the rows near it (the current one) move there.
    auto* self = const_cast<GridModel*>(this);
    const auto follow = [this, self] {
        const ormo::db::ListQuery::Change c = source_->takeChange();
        if (c.readAgain) {
            slices_.clear();
            recent_.clear();
        }
        if (c.estimated)
            countEstimateLater();
        if (c.by == 0)
            return;
        Q_EMIT self->layoutAboutToBeChanged();
        QModelIndexList was, now;
        for (const QModelIndex& i : self->persistentIndexList()) {
            if (std::abs(i.row() - c.from) > kEstimatedReach + kSliceRows)
                continue; // reached by its place (the last row, say)
            was << i;
            now << self->index(std::clamp(i.row() + c.by, 0, count_ - 1), i.column());
        }
        self->changePersistentIndexList(was, now);
        Q_EMIT self->layoutChanged();
    };
    follow();
    // A search may have counted the list meanwhile: its rows are all there at once.
    if (countPending_ && source_->countKnown())
        self->takeCount(nullptr);
    if (row < 0 || row >= rowCount())
        return nullptr;
    const int slice = row / kSliceRows;
    auto it = slices_.find(slice);
    if (it == slices_.end()) {
        try {
            if (farFromEstimate(*source_, slice, kSliceRows)) {
                // Rows far from an estimated place are read by their own: it is counted first.
                source_->countPlace();
                follow();
            }
            readSlice(slice);
        } catch (const std::exception& e) {
            // Drawing goes on over the rows it has; the next action meets the error itself.
            qWarning("%s", e.what());
            return nullptr;
        }
        it = slices_.find(slice);
    } else if (recent_.front() != slice) {
        recent_.remove(slice);
        recent_.push_front(slice);
    }
    const size_t at = static_cast<size_t>(row % kSliceRows);
    return at < it->second.size() ? &it->second[at] : nullptr;
}

void GridModel::clear() {
    beginResetModel();
    resetRows();
    for (const GridColumn& c : columns_)
        addField(c.field);
    endResetModel();
}

QVariant GridModel::value(int row, const QString& field) const {
    if (!supplied_.isEmpty()) {
        const auto s = supplied_.constFind(field.toLower());
        if (s != supplied_.constEnd())
            return row >= 0 && row < rowCount() ? s.value()(row) : QVariant();
    }
    const Row* r = rowAt(row);
    const int f = r ? fieldIndex(field) : -1; // on demand the first read names the fields
    return f < 0 ? QVariant() : r->values.value(f);
}

void GridModel::supplyField(const QString& field, Supply supply) {
    supplied_.insert(field.toLower(), std::move(supply));
    suppliedChanged();
}

void GridModel::suppliedChanged() {
    if (rowCount() == 0)
        return;
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c)
        if (supplied_.contains(columns_[c].field.toLower()))
            Q_EMIT dataChanged(index(0, c), index(rowCount() - 1, c));
}

void GridModel::setValue(int row, const QString& field, const QVariant& value) {
    if (source_ || row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    int f = fieldIndex(field);
    if (f < 0) {
        f = addField(field);
        for (Row& r : rows_)
            r.values.resize(fields_.size());
    }
    rows_[row].values[f] = value;
    rows_[row].modified = true;
    const int c = columnOf(field);
    if (c >= 0)
        Q_EMIT dataChanged(index(row, c), index(row, c));
}

int GridModel::findRow(const QString& field, const QVariant& wanted, int near) const {
    if (!wanted.isValid() || wanted.isNull())
        return -1;
    if (source_)
        return findOnDemand(
            *source_, count_, field, wanted, near, [&](int r) { return value(r, field); },
            [this](int r) { return slices_.count(r / kSliceRows) > 0; }, kSliceRows);
    const int f = fieldIndex(field);
    if (f < 0)
        return -1;
    for (size_t r = 0; r < rows_.size(); ++r)
        if (sameValue(rows_[r].values.value(f), wanted))
            return static_cast<int>(r);
    return -1;
}

int GridModel::findPrefix(const QString& field, const QString& text) const {
    const QString wanted = ormo::db::trUpper(text);
    const auto begins = [&](int r) {
        return ormo::db::trUpper(value(r, field).toString()).startsWith(wanted);
    };
    if (source_) {
        // A search goes on from where the last one stood.
        source_->setPlaceHint(source_->placeCounted() ? -1 : source_->lastPlace());
        int place = -1;
        if (source_->leads(field)) {
            place = source_->placeOfPrefix(field, text);
        } else {
            // Another field than the order's first: the database finds the first row in the
            // order that begins with the text (a text no row begins with, seen over the field's
            // index, walks nothing).
            place = source_->placeOfBeginning(field, text);
        }
        return place >= 0 && begins(place) ? place : -1;
    }
    for (int r = 0; r < rowCount(); ++r)
        if (begins(r))
            return r;
    return -1;
}

int GridModel::findInRange(const QString& field, double low, double high) const {
    if (source_) {
        source_->setPlaceHint(source_->placeCounted() ? -1 : source_->lastPlace());
        return source_->placeWhere(field, QStringLiteral("%1 >= :Gm1 AND %1 < :Gm2"), {low, high});
    }
    const int f = fieldIndex(field);
    for (size_t r = 0; f >= 0 && r < rows_.size(); ++r) {
        const QVariant& v = rows_[r].values.value(f);
        if (!v.isNull() && v.toDouble() >= low && v.toDouble() < high)
            return static_cast<int>(r);
    }
    return -1;
}

int GridModel::appendRow() {
    if (source_)
        return -1;
    const int r = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), r, r);
    Row row;
    row.values.resize(fields_.size());
    row.isNew = true;
    rows_.push_back(std::move(row));
    endInsertRows();
    return r;
}

void GridModel::removeRowAt(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

bool GridModel::isNewRow(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) && rows_[row].isNew;
}

bool GridModel::isModified(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) && rows_[row].modified;
}

void GridModel::markPosted(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size()))
        rows_[row].isNew = rows_[row].modified = false;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return source_ ? count_ : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString GridModel::displayText(ColumnKind kind, const QVariant& value) {
    GridColumn column;
    column.kind = kind;
    return displayText(column, value);
}

QString GridModel::displayText(const GridColumn& column, const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return {};
    switch (column.kind) {
    case ColumnKind::Text:
        return value.toString();
    case ColumnKind::Integer:
    case ColumnKind::SmallInt:
        return QString::number(value.toLongLong());
    case ColumnKind::Float:
    case ColumnKind::Currency:
        return column.decimals < 0 ? numeric::plainNumber(value.toDouble())
                                   : numeric::groupedNumber(value.toDouble(), column.decimals);
    case ColumnKind::Date: {
        const double serial = value.toDouble();
        if (serial == 0)
            return {};
        const QDateTime at = ormo::db::dateTimeFromSerial(serial);
        double whole = 0;
        return std::modf(serial, &whole) == 0 ? at.date().toString(QStringLiteral("dd.MM.yyyy"))
                                              : at.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    }
    return value.toString();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const GridColumn& c = columns_.at(index.column());
    const QVariant v = value(index.row(), c.field);
    switch (role) {
    case Qt::DisplayRole:
        return displayText(c, v);
    case Qt::EditRole:
        // Typed editors: a number column always edits a number.
        switch (c.kind) {
        case ColumnKind::Text:
            return v.toString();
        case ColumnKind::Integer:
        case ColumnKind::SmallInt:
            return v.toInt();
        default:
            return v.toDouble();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < static_cast<int>(columns_.size()))
        return caption(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (editable_ && index.isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!editable_ || role != Qt::EditRole || !index.isValid())
        return false;
    const GridColumn& c = columns_.at(index.column());
    if (value == data(index, Qt::EditRole) && !isNewRow(index.row()))
        return true;
    if (source_) {
        if (!cellWriter_ || !cellWriter_(index.row(), c.field, value))
            return false;
        // The row as stored now, with what the writer derived from the cell.
        const int slice = index.row() / kSliceRows;
        slices_.erase(slice);
        recent_.remove(slice);
        Q_EMIT dataChanged(this->index(index.row(), 0),
                           this->index(index.row(), columnCount() - 1));
        return true;
    }
    setValue(index.row(), c.field, value);
    return true;
}

} // namespace ormo::ui
