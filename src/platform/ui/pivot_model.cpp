/*
 * Turns a flat list of facts into a pivot table that Qt views read through the table model
 * interface. encode, run by activate, gives each dimension value a small integer id and each
 * measure one number per fact. rebuild then filters the facts, groups them by row and column keys
 * made of those ids, and adds up cells and totals in one pass. A changed arrangement, filter or
 * collapse runs rebuild again without encoding. Reads go from a table position through the sorted
 * order to a key, and from the key to its sums in cell.
 */
#include "platform/ui/pivot_model.h"

#include "platform/numeric/number_text.h"

#include <QCollator>
#include <QFont>
#include <algorithm>
#include <numeric>

namespace ormo::ui {

namespace {

// Counts the characters after the first point: "#,##0.00" has its point at 5 and a size of 8, so 8
// - 5 - 1 = 2. A format without a point gives 0.
int decimalsOf(const QString& format) {
    const qsizetype point = format.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
}

// Packs two key ids into one hash key, the row in the high 32 bits. These are ids from intern, not
// table positions, so sorting the axes leaves the entries valid.
quint64 cellKey(int row, int column) {
    return (static_cast<quint64>(static_cast<quint32>(row)) << 32) | static_cast<quint32>(column);
}

} // namespace

PivotModel::PivotModel(QObject* parent) : QAbstractTableModel(parent) {}

void PivotModel::deactivate() {
    beginResetModel();
    active_ = false;
    dims_.clear();
    measures_.clear();
    facts_ = {};
    // Replacing the whole axis also drops its collapsed members, whose ids mean nothing once the
    // dimensions are gone.
    rows_ = {};
    columns_ = {};
    tableColumns_.clear();
    cells_.clear();
    sums_.clear();
    counts_.clear();
    endResetModel();
    Q_EMIT arrangementChanged();
}

void PivotModel::addDimension(const PivotDimension& dimension) {
    Dim d;
    d.def = dimension;
    // Places start in the order of adding, so dimensions that share an area keep that order until
    // one is moved into it.
    d.order = static_cast<int>(dims_.size());
    dims_.push_back(std::move(d));
}

void PivotModel::addMeasure(const PivotMeasure& measure) {
    Meas m;
    m.def = measure;
    m.decimals = decimalsOf(measure.format);
    measures_.push_back(std::move(m));
}

// Stores the facts only. The ids and values that rebuild reads by fact number are sized in encode,
// so activate must follow before an active model is rebuilt.
void PivotModel::setFacts(PivotFacts facts) {
    facts_ = std::move(facts);
}

void PivotModel::activate() {
    // A new cube opens on its first dimension down the rows.
    if (!dims_.empty() &&
        dimensionsIn(PivotArea::Fields).size() == static_cast<qsizetype>(dims_.size()))
        dims_.front().area = PivotArea::Rows;
    // Must come before rebuild, which needs ids, ranks and hidden flags for each dimension;
    // active_ must be set by then too, or rebuild stops with an empty table.
    encode();
    active_ = true;
    rebuild();
    Q_EMIT arrangementChanged();
}

QStringList PivotModel::dimensions() const {
    QStringList out;
    for (const Dim& d : dims_)
        out << d.def.name;
    return out;
}

QStringList PivotModel::measures() const {
    QStringList out;
    for (const Meas& m : measures_)
        out << m.def.name;
    return out;
}

// The name must exist: the -1 for an unknown one becomes a huge index, and at() throws
// std::out_of_range.
const PivotDimension& PivotModel::dimension(const QString& name) const {
    return dims_.at(static_cast<size_t>(dimIndex(name))).def;
}

const PivotMeasure& PivotModel::measure(const QString& name) const {
    return measures_.at(static_cast<size_t>(measIndex(name))).def;
}

int PivotModel::dimIndex(const QString& name) const {
    for (size_t i = 0; i < dims_.size(); ++i)
        if (dims_[i].def.name == name)
            return static_cast<int>(i);
    return -1;
}

int PivotModel::measIndex(const QString& name) const {
    for (size_t i = 0; i < measures_.size(); ++i)
        if (measures_[i].def.name == name)
            return static_cast<int>(i);
    return -1;
}

PivotArea PivotModel::area(const QString& dimension) const {
    const int i = dimIndex(dimension);
    return i < 0 ? PivotArea::Fields : dims_[static_cast<size_t>(i)].area;
}

// Only the relative size of order counts within an area. A dimension that leaves may leave a gap,
// such as 0 and 2, without upsetting the rest.
QStringList PivotModel::dimensionsIn(PivotArea where) const {
    std::vector<const Dim*> in;
    for (const Dim& d : dims_)
        if (d.area == where)
            in.push_back(&d);
    std::sort(in.begin(), in.end(), [](const Dim* a, const Dim* b) { return a->order < b->order; });
    QStringList out;
    for (const Dim* d : in)
        out << d->def.name;
    return out;
}

void PivotModel::moveDimension(const QString& dimension, PivotArea where, int position) {
    const int i = dimIndex(dimension);
    if (i < 0)
        return;
    QStringList in = dimensionsIn(where);
    // Taken out first, so position counts the other dimensions only. With A, B, C in the area,
    // moving A to 2 inserts it behind B and C and gives B, C, A.
    in.removeAll(dimension);
    if (position < 0 || position > in.size())
        position = static_cast<int>(in.size());
    in.insert(position, dimension);
    dims_[static_cast<size_t>(i)].area = where;
    // Renumbers the whole target area from 0, so no two of its dimensions share a place.
    for (int o = 0; o < in.size(); ++o)
        dims_[static_cast<size_t>(dimIndex(in.at(o)))].order = o;
    // A collapsed member is named by the dimensions outside it, which have just changed.
    rows_.collapsed.clear();
    columns_.collapsed.clear();
    rebuild();
    Q_EMIT arrangementChanged();
}

bool PivotModel::measureActive(const QString& measure) const {
    const int i = measIndex(measure);
    return i >= 0 && measures_[static_cast<size_t>(i)].active;
}

// An unknown name also gives false. Setting a measure to the state it already has still rebuilds
// and returns true.
bool PivotModel::setMeasureActive(const QString& measure, bool on) {
    const int i = measIndex(measure);
    if (i < 0)
        return false;
    // At least one measure must stay active, since table columns are made per active measure.
    if (!on && measures_[static_cast<size_t>(i)].active && activeMeasures().size() == 1)
        return false;
    measures_[static_cast<size_t>(i)].active = on;
    rebuild();
    Q_EMIT arrangementChanged();
    return true;
}

QStringList PivotModel::members(const QString& dimension) const {
    const int i = dimIndex(dimension);
    if (i < 0)
        return {};
    const Dim& d = dims_[static_cast<size_t>(i)];
    // The copy only gives the list its size. rank is a permutation of the ids, so the loop
    // overwrites each slot exactly once: names Z, A with ranks 1, 0 come out as A, Z.
    QStringList out = d.names;
    for (int id = 0; id < d.names.size(); ++id)
        out[d.rank[static_cast<size_t>(id)]] = d.names.at(id);
    return out;
}

bool PivotModel::memberShown(const QString& dimension, const QString& member) const {
    const int i = dimIndex(dimension);
    if (i < 0)
        return false;
    const Dim& d = dims_[static_cast<size_t>(i)];
    const qsizetype id = d.names.indexOf(member);
    return id >= 0 && !d.hidden[static_cast<size_t>(id)];
}

bool PivotModel::setMemberShown(const QString& dimension, const QString& member, bool shown) {
    const int i = dimIndex(dimension);
    if (i < 0)
        return false;
    Dim& d = dims_[static_cast<size_t>(i)];
    const qsizetype id = d.names.indexOf(member);
    if (id < 0)
        return false;
    // Refused only if a single member is still shown and it is this one; hiding a member that is
    // already hidden passes.
    if (!shown && std::count(d.hidden.begin(), d.hidden.end(), false) == 1 &&
        !d.hidden[static_cast<size_t>(id)])
        return false;
    d.hidden[static_cast<size_t>(id)] = !shown;
    rebuild();
    return true;
}

bool PivotModel::toggleRow(int row, int level) {
    // The total row has no members, and the innermost level has nothing inside it to fold away.
    if (row < 0 || row >= totalRow() || level + 1 >= static_cast<int>(rows_.dims.size()))
        return false;
    const Key& key = rows_.keys[static_cast<size_t>(rows_.order[static_cast<size_t>(row)])];
    // A row collapsed further out has a shorter key and so no member at this level.
    if (level >= key.size())
        return false;
    // The ids from the outermost level down to this one name the member, so the same inner member
    // under another outer one keeps its own state.
    const Key prefix = key.mid(0, level + 1);
    if (!rows_.collapsed.remove(prefix))
        rows_.collapsed.insert(prefix);
    rebuild();
    return true;
}

bool PivotModel::toggleColumn(int column) {
    const int c = column - headerColumns();
    const int levels = static_cast<int>(columns_.dims.size());
    if (c < 0 || c >= static_cast<int>(tableColumns_.size()) || levels < 2)
        return false;
    // Row total columns carry -1 here and cannot be toggled.
    const int k = tableColumns_[static_cast<size_t>(c)].key;
    if (k < 0)
        return false;
    const Key& key = columns_.keys[static_cast<size_t>(k)];
    // A collapsed column opens again; an open one closes into its member one level out.
    if (key.size() < levels)
        columns_.collapsed.remove(key);
    else
        columns_.collapsed.insert(key.mid(0, levels - 1));
    rebuild();
    return true;
}

void PivotModel::setShowZeros(bool show) {
    // A reset is enough, without rebuild: the sums stay as they are and only their texts change.
    beginResetModel();
    showZeros_ = show;
    endResetModel();
}

void PivotModel::setCollapseGlyphs(bool shown) {
    beginResetModel();
    glyphs_ = shown;
    endResetModel();
}

// Besides being shown, these names are the paths by which rowOf and columnOf find the totals.
void PivotModel::setTotalNames(const QString& rowTotal, const QString& columnTotal) {
    beginResetModel();
    rowTotalName_ = rowTotal;
    columnTotalName_ = columnTotal;
    endResetModel();
}

// Precomputes all that rebuild needs from the facts, so that regrouping works on integers and
// doubles instead of variants. Ids are given in order of first appearance, and rank holds their
// alphabetical places.
void PivotModel::encode() {
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const size_t n = facts_.rows.size();
    for (Dim& d : dims_) {
        d.ids.assign(n, 0);
        d.names.clear();
        QHash<QString, int> seen;
        // A field the facts lack gives -1, and the dimension then has emptyName as its only
        // member, provided there are facts at all.
        const qsizetype field = facts_.fields.indexOf(d.def.field);
        for (size_t r = 0; r < n; ++r) {
            const QVariant v = field < 0 ? QVariant() : facts_.rows[r].value(field);
            QString text;
            if (!v.isValid() || v.isNull())
                text = d.def.emptyName;
            else if (!v.canConvert<QString>())
                text = d.def.unknownName;
            else {
                // Only the test for blankness trims; the text itself keeps its spaces. Blank
                // values share one member with a real value that happens to equal emptyName.
                text = v.toString();
                if (text.trimmed().isEmpty())
                    text = d.def.emptyName;
            }
            // Matching is exact while the collator ignores case, so two spellings that differ in
            // case stay separate members, next to each other in the sort.
            auto it = seen.constFind(text);
            if (it == seen.constEnd()) {
                it = seen.insert(text, static_cast<int>(d.names.size()));
                d.names << text;
            }
            d.ids[r] = it.value();
        }
        std::vector<int> byName(static_cast<size_t>(d.names.size()));
        std::iota(byName.begin(), byName.end(), 0);
        std::sort(byName.begin(), byName.end(),
                  [&](int a, int b) { return collator.compare(d.names.at(a), d.names.at(b)) < 0; });
        // Inverts byName from place to id into id to place. Names Zeki, Ali, Mert give byName 1,
        // 2, 0 and rank 2, 0, 1. Each id gets its own place, even where the collator finds two
        // names equal, which keeps groups together in sortKeys.
        d.rank.assign(byName.size(), 0);
        for (size_t place = 0; place < byName.size(); ++place)
            d.rank[static_cast<size_t>(byName[place])] = static_cast<int>(place);
        // Each encoding starts with all members shown, so filters do not outlive a new activate.
        d.hidden.assign(byName.size(), false);
    }
    for (Meas& m : measures_) {
        m.values.assign(n, 0);
        const qsizetype field = facts_.fields.indexOf(m.def.field);
        if (field < 0)
            continue;
        for (size_t r = 0; r < n; ++r) {
            const QVariant v = facts_.rows[r].value(field);
            // A count is stored as 1 for a present value and 0 for a missing one, so rebuild can
            // add up both calculations in the same way.
            if (m.def.calculation == PivotCalculation::Count)
                m.values[r] = v.isValid() && !v.isNull() ? 1 : 0;
            else
                m.values[r] = v.toDouble();
        }
    }
}

// Leaves collapsed alone, so that folded members stay folded through a rebuild for a filter or a
// measure.
void PivotModel::resetAxis(Axis& axis, PivotArea where) const {
    axis.dims.clear();
    for (const QString& name : dimensionsIn(where))
        axis.dims.push_back(dimIndex(name));
    axis.keys.clear();
    axis.index.clear();
    axis.order.clear();
}

// Gives the id of a key, adding it on first sight. Ids are positions in keys and grow by one at a
// time, which rebuild relies on when it extends its totals.
int PivotModel::intern(Axis& axis, const Key& key) {
    auto it = axis.index.constFind(key);
    if (it != axis.index.constEnd())
        return it.value();
    const int id = static_cast<int>(axis.keys.size());
    axis.keys.push_back(key);
    axis.index.insert(key, id);
    return id;
}

PivotModel::Key PivotModel::keyOf(const Axis& axis, int fact) const {
    Key key;
    const size_t levels = axis.dims.size();
    for (size_t level = 0; level < levels; ++level) {
        key << dims_[static_cast<size_t>(axis.dims[level])].ids[static_cast<size_t>(fact)];
        // Stops at the outermost collapsed member, so all facts inside it share one short key and
        // their sums merge. Ids 2, 5 with [2] collapsed give [2]; with nothing collapsed they give
        // [2, 5]. The innermost level is not checked, as it cannot be collapsed.
        if (level + 1 < levels && !axis.collapsed.isEmpty() && axis.collapsed.contains(key))
            break;
    }
    return key;
}

void PivotModel::sortKeys(Axis& axis) const {
    axis.order.resize(axis.keys.size());
    std::iota(axis.order.begin(), axis.order.end(), 0);
    // Compares by rank level by level, outermost first, which puts rows of the same outer member
    // next to each other; memberText needs this to write a member once per group.
    std::sort(axis.order.begin(), axis.order.end(), [&](int a, int b) {
        const Key& x = axis.keys[static_cast<size_t>(a)];
        const Key& y = axis.keys[static_cast<size_t>(b)];
        for (qsizetype l = 0; l < std::min(x.size(), y.size()); ++l) {
            const std::vector<int>& rank = dims_[static_cast<size_t>(axis.dims[l])].rank;
            const int rx = rank[static_cast<size_t>(x[l])], ry = rank[static_cast<size_t>(y[l])];
            if (rx != ry)
                return rx < ry;
        }
        // Keeps the comparison a strict ordering should one key be the beginning of the other: the
        // shorter comes first.
        return x.size() < y.size();
    });
}

std::vector<int> PivotModel::activeMeasures() const {
    std::vector<int> out;
    for (size_t i = 0; i < measures_.size(); ++i)
        if (measures_[i].active)
            out.push_back(static_cast<int>(i));
    return out;
}

// Regroups all facts from scratch, because the keys themselves change with arrangement and
// collapse. Sums are kept for inactive measures too; shownMeasures_ only decides which of them get
// columns.
void PivotModel::rebuild() {
    beginResetModel();
    resetAxis(rows_, PivotArea::Rows);
    resetAxis(columns_, PivotArea::Columns);
    cells_.clear();
    sums_.clear();
    counts_.clear();
    tableColumns_.clear();
    shownMeasures_ = activeMeasures();
    const size_t nm = measures_.size();
    grand_.assign(nm, 0);
    grandCount_ = 0;
    rowTotals_.clear();
    columnTotals_.clear();
    rowTotalCounts_.clear();
    columnTotalCounts_.clear();
    if (!active_) {
        endResetModel();
        return;
    }
    // With no column dimensions each fact has the empty key, which becomes id 0 here.
    if (columns_.dims.empty())
        intern(columns_, {}); // the measures' columns stand even without rows
    const bool byRow = !rows_.dims.empty();
    const int facts = static_cast<int>(facts_.rows.size());
    for (int f = 0; f < facts; ++f) {
        bool filtered = false;
        // Looks at all dimensions, wherever they stand, so a filter on a report field narrows the
        // table as well. One hidden member is enough to leave the fact out.
        for (const Dim& d : dims_)
            if (d.hidden[static_cast<size_t>(d.ids[static_cast<size_t>(f)])]) {
                filtered = true;
                break;
            }
        if (filtered)
            continue;
        const int c = intern(columns_, keyOf(columns_, f));
        // Totals lie in blocks of nm values, one block per key. With two measures, key 3 needs a
        // size of 8 and its block starts at 6.
        if (columnTotals_.size() < (static_cast<size_t>(c) + 1) * nm) {
            columnTotals_.resize((static_cast<size_t>(c) + 1) * nm, 0);
            columnTotalCounts_.resize(static_cast<size_t>(c) + 1, 0);
        }
        // Pointers into the vectors are taken only after these have grown for this fact, since
        // resize may move the storage.
        double* column = &columnTotals_[static_cast<size_t>(c) * nm];
        ++columnTotalCounts_[static_cast<size_t>(c)];
        ++grandCount_;
        double* row = nullptr;
        double* at = nullptr;
        if (byRow) {
            const int r = intern(rows_, keyOf(rows_, f));
            if (rowTotals_.size() < (static_cast<size_t>(r) + 1) * nm) {
                rowTotals_.resize((static_cast<size_t>(r) + 1) * nm, 0);
                rowTotalCounts_.resize(static_cast<size_t>(r) + 1, 0);
            }
            row = &rowTotals_[static_cast<size_t>(r) * nm];
            ++rowTotalCounts_[static_cast<size_t>(r)];
            auto it = cells_.constFind(cellKey(r, c));
            if (it == cells_.constEnd()) {
                // The stored number is the cell's place in counts_; its sums start at that place
                // times nm. counts_ and sums_ must therefore grow together.
                it = cells_.insert(cellKey(r, c), static_cast<int>(counts_.size()));
                counts_.push_back(0);
                sums_.resize(sums_.size() + nm, 0);
            }
            // Counts facts, not values, so a cell whose sum is 0 still differs from one no fact
            // falls in.
            ++counts_[static_cast<size_t>(it.value())];
            at = &sums_[static_cast<size_t>(it.value()) * nm];
        }
        for (size_t m = 0; m < nm; ++m) {
            const double v = measures_[m].values[static_cast<size_t>(f)];
            column[m] += v;
            grand_[m] += v;
            if (row) {
                row[m] += v;
                at[m] += v;
            }
        }
    }
    // Gives the empty column key its zeros when no fact passed the filters; cell would otherwise
    // read past the end.
    columnTotals_.resize(columns_.keys.size() * nm, 0);
    columnTotalCounts_.resize(columns_.keys.size(), 0);
    sortKeys(rows_);
    sortKeys(columns_);
    // Each column member gets its measures side by side, and the row totals come last. Three
    // members and two measures give 3 * 2 + 2 = 8 columns.
    for (int c : columns_.order)
        for (int m : shownMeasures_)
            tableColumns_.push_back({c, m});
    if (!columns_.dims.empty())
        for (int m : shownMeasures_)
            tableColumns_.push_back({-1, m});
    endResetModel();
}

int PivotModel::headerColumns() const {
    // One column stays even without row dimensions, so that the total row has a place for its
    // name.
    return std::max(1, static_cast<int>(rows_.dims.size()));
}

bool PivotModel::isTotalColumn(int column) const {
    const int c = column - headerColumns();
    return c >= 0 && c < static_cast<int>(tableColumns_.size()) &&
           tableColumns_[static_cast<size_t>(c)].key < 0;
}

// A collapsed key gives a path that ends at the collapsed member, and callers of rowOf and
// columnOf must pass that shorter path to find it.
QStringList PivotModel::pathOf(const Axis& axis, int key) const {
    QStringList out;
    const Key& k = axis.keys[static_cast<size_t>(key)];
    for (qsizetype l = 0; l < k.size(); ++l)
        out << dims_[static_cast<size_t>(axis.dims[static_cast<size_t>(l)])].names.at(k[l]);
    return out;
}

int PivotModel::rowOf(const QStringList& path) const {
    // Tested first, so the total wins over a row member of the same name. While inactive, totalRow
    // is -1, the same as not found.
    if (path == QStringList{columnTotalName_})
        return totalRow();
    for (size_t r = 0; r < rows_.order.size(); ++r)
        if (pathOf(rows_, rows_.order[r]) == path)
            return static_cast<int>(r);
    return -1;
}

int PivotModel::columnOf(const QStringList& path, const QString& measure) const {
    // An unknown measure gives -1, which no column holds, and an inactive one has no columns, so
    // both end in -1.
    const int m = measIndex(measure);
    for (size_t c = 0; c < tableColumns_.size(); ++c) {
        const Column& col = tableColumns_[c];
        if (col.measure != m)
            continue;
        const QStringList at = col.key < 0 ? QStringList{rowTotalName_} : pathOf(columns_, col.key);
        if (at == path)
            return headerColumns() + static_cast<int>(c);
    }
    return -1;
}

// Returns the start of a block with one sum per measure, to be indexed by the column's measure, or
// null outside the value area or where no fact falls. any tells whether facts stand behind the
// sums. The pointer holds only until the next rebuild.
const double* PivotModel::cell(int row, int column, bool& any) const {
    any = false;
    const int c = column - headerColumns();
    if (row < 0 || row >= rowCount() || c < 0 || c >= static_cast<int>(tableColumns_.size()))
        return nullptr;
    const size_t nm = measures_.size();
    const int k = tableColumns_[static_cast<size_t>(c)].key;
    if (row == totalRow()) {
        if (k < 0) {
            any = grandCount_ > 0;
            return grand_.data();
        }
        any = columnTotalCounts_[static_cast<size_t>(k)] > 0;
        return &columnTotals_[static_cast<size_t>(k) * nm];
    }
    // Table rows are sorted while sums are stored by key id, so the position has to pass through
    // order first.
    const int r = rows_.order[static_cast<size_t>(row)];
    if (k < 0) {
        any = rowTotalCounts_[static_cast<size_t>(r)] > 0;
        return &rowTotals_[static_cast<size_t>(r) * nm];
    }
    const auto it = cells_.constFind(cellKey(r, k));
    if (it == cells_.constEnd())
        return nullptr;
    any = counts_[static_cast<size_t>(it.value())] > 0;
    return &sums_[static_cast<size_t>(it.value()) * nm];
}

double PivotModel::value(int row, int column) const {
    bool any = false;
    const double* sums = cell(row, column, any);
    // This test also covers a column out of range, which must not reach tableColumns_ below.
    if (!sums)
        return 0;
    return sums[tableColumns_[static_cast<size_t>(column - headerColumns())].measure];
}

QString PivotModel::memberText(int row, int level, bool glyph) const {
    if (row == totalRow())
        return level == 0 ? columnTotalName_ : QString();
    const Key& key = rows_.keys[static_cast<size_t>(rows_.order[static_cast<size_t>(row)])];
    if (level >= key.size())
        return {};
    if (row > 0) {
        // A member is written on the first row of its group only.
        const Key& above =
            rows_.keys[static_cast<size_t>(rows_.order[static_cast<size_t>(row - 1)])];
        // Compares the whole path down to this level, not just the member. Below A, x a row B, x
        // writes x again, because the outer member changed.
        if (above.size() > level && std::equal(key.begin(), key.begin() + level + 1, above.begin()))
            return {};
    }
    QString text =
        dims_[static_cast<size_t>(rows_.dims[static_cast<size_t>(level)])].names.at(key[level]);
    // A key that ends at this level although dimensions follow is collapsed. The innermost level
    // gets no glyph.
    if (glyph && glyphs_ && level + 1 < static_cast<int>(rows_.dims.size()))
        text.prepend(key.size() == level + 1 ? QStringLiteral("⊞ ") : QStringLiteral("⊟ "));
    return text;
}

QString PivotModel::measureText(const Meas& m, double value, bool any) const {
    // A cell without facts stays blank even when zeros are shown.
    if (!any || (value == 0 && !showZeros_))
        return {};
    return numeric::groupedNumber(value, m.decimals);
}

int PivotModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !active_)
        return 0;
    // The extra row is the total row, present even when no fact passes the filters.
    return static_cast<int>(rows_.order.size()) + 1;
}

int PivotModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !active_)
        return 0;
    return headerColumns() + static_cast<int>(tableColumns_.size());
}

QVariant PivotModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row(), column = index.column();
    const bool header = column < headerColumns();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // The glyph belongs to the display only; the edit role gives the bare member name.
        if (header)
            return memberText(row, column, role == Qt::DisplayRole);
        bool any = false;
        const double* sums = cell(row, column, any);
        const int m = tableColumns_[static_cast<size_t>(column - headerColumns())].measure;
        // Gives the unrounded number, or an invalid variant for a cell without facts, so that it
        // can be told from a real zero.
        if (role == Qt::EditRole)
            return sums && any ? QVariant(sums[m]) : QVariant();
        return measureText(measures_[static_cast<size_t>(m)], sums ? sums[m] : 0, any);
    }
    case Qt::TextAlignmentRole:
        return header ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                      : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (row == totalRow() || isTotalColumn(column)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant PivotModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !active_)
        return {};
    if (section < headerColumns()) {
        if (rows_.dims.empty())
            return QString();
        return dims_[static_cast<size_t>(rows_.dims[static_cast<size_t>(section)])].def.caption;
    }
    // at() throws for a section past the last column instead of reading beyond the list.
    const Column& col = tableColumns_.at(static_cast<size_t>(section - headerColumns()));
    QStringList lines;
    if (col.key < 0)
        lines << rowTotalName_;
    else {
        // One line per column level, then the measure. Without column dimensions the path is empty
        // and only the measure's caption remains.
        lines = pathOf(columns_, col.key);
        const int levels = static_cast<int>(columns_.dims.size());
        // The glyph stands on the member that collapses or opens again.
        if (glyphs_ && levels > 1 && lines.size() < levels)
            lines.last().prepend(QStringLiteral("⊞ "));
        else if (glyphs_ && levels > 1)
            lines[levels - 2].prepend(QStringLiteral("⊟ "));
    }
    lines << measures_[static_cast<size_t>(col.measure)].def.caption;
    return lines.join(u'\n');
}

} // namespace ormo::ui
