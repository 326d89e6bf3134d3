// The list of a UNION ALL read in slices: each half in its own order, merged by the database.

#include "platform/db/list_query.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/turkish_text.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace ormo::db {

namespace {

// The condition's :Gm1, :Gm2... as :Gm(n + 1)..., for a statement that binds n values before.
QString numberedOn(const QString& condition, qsizetype n) {
    if (n == 0)
        return condition;
    static const QRegularExpression placeholder(QStringLiteral(":Gm([0-9]+)\\b"));
    QString out;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(condition); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += condition.mid(at, m.capturedStart() - at) +
               QStringLiteral(":Gm%1").arg(m.captured(1).toLongLong() + n);
        at = m.capturedEnd();
    }
    return out + condition.mid(at);
}

// " ORDER BY " and the order, nothing when there is none.
QString orderedBy(const QString& order) {
    return order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order;
}

} // namespace

int ListQuery::unionCount() const {
    int n = 0;
    for (const auto& h : halves_)
        n += h->count();
    return n;
}

QString ListQuery::unionOrder(bool reversed) const {
    QStringList parts;
    const ListQuery& first = *halves_.front();
    for (size_t i = 0; i < first.terms_.size(); ++i) {
        const Term& t = first.terms_[i];
        // The key of a grouped half's joined table, as each half gives it.
        const QString name =
            first.grouped_ > 0 && i + 1 == first.grouped_ ? QStringLiteral("Gmgrup") : t.name;
        parts << name + (t.descending != reversed ? QStringLiteral(" DESC") : QString());
    }
    // Among equal rows the earlier half comes first.
    parts << QStringLiteral("Gmyari") + (reversed ? QStringLiteral(" DESC") : QString());
    return parts.join(QStringLiteral(", "));
}

QString ListQuery::unionArm(size_t h, const Range& range, bool reversed, int limit,
                            QVariantList& values) const {
    const ListQuery& half = *halves_[h];
    const QString condition = numberedOn(range.condition, values.size());
    values << range.values;
    const QString number = QString::number(h);
    if (limit <= 0)
        return QStringLiteral("SELECT ") + half.columns_ + u',' + number +
               QStringLiteral(" AS Gmyari") +
               (half.grouped_ > 0
                    ? QStringLiteral(", ") + half.terms_[half.grouped_ - 1].expression +
                          QStringLiteral(" AS Gmgrup ")
                    : QStringLiteral(" ")) +
               half.from_ + half.where(condition);
    // Engines take an ORDER BY with a LIMIT inside a union only in a derived table.
    return QStringLiteral("SELECT Gmyarim.*, ") + number +
           QStringLiteral(" AS Gmyari FROM (SELECT ") + half.columns_ + u' ' + half.from_ +
           half.where(condition) + QStringLiteral(" ORDER BY ") + half.ordered(reversed, true) +
           QStringLiteral(" LIMIT %1) Gmyarim").arg(limit);
}

QString ListQuery::unionWhole(const QString& columns) const {
    QVariantList none;
    QStringList arms;
    for (size_t h = 0; h < halves_.size(); ++h)
        arms << unionArm(h, {}, false, 0, none);
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM (") +
           arms.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") Gmbirlesim ORDER BY ") +
           unionOrder(false);
}

std::vector<ListQuery::Part> ListQuery::unionSlice(int first, int limit, int total) const {
    if (total >= 0)
        total_ = total;
    if (unionGrouped())
        return unionGroupSlice(first, limit);
    const int end = first + limit;
    // The rows [skip, skip + take) of the ranges' union in the order (reversed: from its end).
    const auto part = [this](const std::vector<std::vector<Range>>& ranges, bool reversed, int skip,
                             int take) {
        QVariantList values;
        QStringList arms;
        for (size_t h = 0; h < halves_.size(); ++h)
            for (const Range& r : ranges[h])
                arms << unionArm(h, r, reversed, skip + take, values);
        return Part{QStringLiteral("SELECT * FROM (") + arms.join(QStringLiteral(" UNION ALL ")) +
                        QStringLiteral(") Gmbirlesim ORDER BY ") + unionOrder(reversed) +
                        QStringLiteral(" LIMIT %1 OFFSET %2").arg(take).arg(skip),
                    values, reversed};
    };
    const bool reversed = total >= 0 && total - end < first;
    const int offset = reversed ? std::max(total - end, 0) : first;
    std::vector<Part> parts;
    // An estimated place holds only for the rows read from its row.
    if (anchor_.place < 0 || (anchor_.counted && anchorCost(first, limit) >= offset + limit)) {
        // A slice far from the end it is read from: the row it begins with (reversed: ends
        // with) is found over the halves' order indexes alone, and its rows are read from that
        // row. An offset over the whole halves would have the database join every row it skips.
        if (offset >= seekFrom_) {
            const QVariantList found = unionFirst({}, {}, {}, false, offset, reversed);
            if (!found.isEmpty()) {
                parts.push_back(part(unionFrom(found, reversed), reversed, 0, limit));
                return parts;
            }
        }
        // No half gives more than offset + limit rows to the slice.
        const std::vector<std::vector<Range>> whole(halves_.size(), std::vector<Range>(1));
        parts.push_back(part(whole, reversed, offset, limit));
        return parts;
    }
    const int a = anchor_.place;
    if (first < a) {
        const int last = std::min(end, a);
        parts.push_back(part(before_, true, a - last, last - first));
    }
    if (end > a)
        parts.push_back(part(after_, false, std::max(first - a, 0), end - std::max(first, a)));
    return parts;
}

QVariantList ListQuery::unionFirst(const QString& field, const QString& condition,
                                   const QVariantList& values, bool single, int offset,
                                   bool reversed,
                                   const std::vector<std::optional<Within>>* within) const {
    // Each half's first rows meeting it, over the half's own index; the database orders those
    // few as the union does: the order's values alone, over the tables they, the field's
    // condition and the list's condition name (a row looked up for none of them would be looked
    // up for every row walked to the first that meets it).
    QStringList arms;
    QStringList wholeArms; // each half over every table of its FROM
    QVariantList bound;
    for (size_t h = 0; h < halves_.size(); ++h) {
        const ListQuery& half = *halves_[h];
        const QString expression = field.isEmpty() ? QString() : half.fieldExpression(field);
        if (expression.compare(QLatin1StringView("NULL"), Qt::CaseInsensitive) == 0)
            continue;
        QStringList exprs;
        for (size_t i = 0; i < half.terms_.size(); ++i)
            exprs << half.terms_[i].expression + QStringLiteral(" AS Gmo%1").arg(i);
        const QString head = exprs.join(QStringLiteral(", "));
        // Kept to a range of the half's own index where it has one.
        const Within* in = within && (*within)[h] ? &*(*within)[h] : nullptr;
        const QString own =
            field.isEmpty()
                ? QString()
                : numberedOn(
                      QString(in ? condition + QStringLiteral(" AND ") + in->condition : condition)
                          .arg(expression),
                      bound.size());
        bound << values;
        if (in)
            bound << in->values;
        // The one row of a key needs no order, which would walk the order's index to it.
        const auto arm = [&](const QString& from) -> QString {
            return QStringLiteral("SELECT Gmilk.*, %1 AS Gmyari FROM (SELECT ").arg(h) + head +
                   u' ' + from + half.where(own) +
                   (single ? QString()
                           : QString(QStringLiteral(" ORDER BY ") + half.ordered(reversed, true))) +
                   QStringLiteral(" LIMIT %1) Gmilk").arg(offset + 1);
        };
        const QString over = in ? in->over : QString();
        arms << arm(half.fromOver(half.fromFor(head + u' ' + own), over));
        wholeArms << arm(half.fromOver(half.from_, over));
    }
    if (arms.isEmpty())
        return {};
    const std::vector<Term>& terms = halves_.front()->terms_;
    QStringList order;
    for (size_t i = 0; i < terms.size(); ++i)
        order << QStringLiteral("Gmo%1").arg(i) +
                     (terms[i].descending != reversed ? QStringLiteral(" DESC") : QString());
    order << QStringLiteral("Gmyari") + (reversed ? QStringLiteral(" DESC") : QString());
    return unionRowAt(arms, wholeArms,
                      QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")), offset,
                      bound, static_cast<int>(terms.size()) + 1);
}

QVariantList ListQuery::unionRowAt(const QStringList& arms, const QStringList& wholeArms,
                                   const QString& order, int offset, const QVariantList& bound,
                                   int columns) const {
    Query q(*connection_);
    const auto open = [&](const QStringList& united) {
        q.setSql(QStringLiteral("SELECT * FROM (") + united.join(QStringLiteral(" UNION ALL ")) +
                 QStringLiteral(") Gmbirlesim") + order +
                 QStringLiteral(" LIMIT 1 OFFSET %1").arg(offset));
        bindAll(q, bound);
        q.open();
    };
    try {
        open(arms);
    } catch (const DbError&) {
        if (arms == wholeArms)
            throw;
        // A condition naming a looked-up table's column without its table needs that table.
        open(wholeArms);
    }
    QVariantList found;
    if (q.eof())
        return found;
    for (int i = 0; i < columns; ++i)
        found << q.value(i);
    q.close();
    return found;
}

std::vector<std::vector<ListQuery::Range>>
ListQuery::unionFrom(const QVariantList& found, bool reversed, const QVariantList* group) const {
    const QVariantList row = found.mid(0, found.size() - 1);
    const size_t best = found.last().toUInt();
    std::vector<std::vector<Range>> ranges(halves_.size());
    for (size_t g = 0; g < halves_.size(); ++g) {
        const ListQuery& half = *halves_[g];
        const Range in = group ? halfGroup(g, *group) : Range{};
        const size_t first = group ? half.grouped_ : 0;
        // The row itself, and among equal rows those of the halves on its side of it.
        if (reversed ? g <= best : g >= best)
            ranges[g].push_back(half.equalTo(row, in.condition, in.values, first));
        const std::vector<Range> beyond =
            reversed ? half.rangesBefore(row, in.condition, in.values, first)
                     : half.rangesAfter(row, in.condition, in.values);
        ranges[g].insert(ranges[g].end(), beyond.begin(), beyond.end());
    }
    return ranges;
}

void ListQuery::unionRanges(const QVariantList& found) const {
    const QVariantList row = found.mid(0, found.size() - 1);
    const size_t best = found.last().toUInt();
    before_.assign(halves_.size(), {});
    after_.assign(halves_.size(), {});
    for (size_t g = 0; g < halves_.size(); ++g) {
        const ListQuery& half = *halves_[g];
        before_[g] = half.rangesBefore(row);
        // Among equal rows an earlier half comes first.
        (g < best ? before_[g] : after_[g]).push_back(half.equalTo(row));
        const std::vector<Range> later = half.rangesAfter(row, {}, {});
        after_[g].insert(after_[g].end(), later.begin(), later.end());
    }
}

int ListQuery::unionCount(const std::vector<std::vector<Range>>& ranges, int limit) const {
    int n = 0;
    for (size_t g = 0; g < halves_.size(); ++g) {
        if (limit > 0 && n >= limit)
            break;
        n += halves_[g]->countRanges(ranges[g], limit > 0 ? limit - n : 0);
    }
    return n;
}

int ListQuery::unionPlaceBefore(const QVariantList& found) const {
    unionRanges(found);
    return unionCount(before_, 0);
}

int ListQuery::unionPlaceWhere(const QString& field, const QString& condition,
                               const QVariantList& values, bool single,
                               const std::function<bool(const QVariantList&)>& accept,
                               const std::vector<std::optional<Within>>* within) const {
    const QVariantList found = unionFirst(field, condition, values, single, 0, false, within);
    if (found.isEmpty() || (accept && !accept(found)))
        return -1;
    unionRanges(found);
    // Its place is counted from the nearer end, as far as the reach; far from both, counting
    // waits, and the rows around it are read from it.
    const bool wasEstimated = !anchor_.counted;
    const auto place = [&]() -> Anchor {
        const int reach = countedReach_;
        const int before = unionCount(before_, reach);
        if (reach <= 0 || before < reach)
            return {before, found, true};
        const int total = total_ >= 0 ? total_ : count();
        const int after = unionCount(after_, reach + 1);
        if (after <= reach)
            return {total - after, found, true};
        const int high = std::max(reach, total - reach - 1);
        return {std::clamp(hint_ >= 0 ? hint_ : total / 2, reach, high), found, false};
    };
    anchor_ = place();
    change_.readAgain = change_.readAgain || wasEstimated || !anchor_.counted;
    if (!anchor_.counted) {
        change_.estimated = true;
        ++estimates_;
    }
    return anchor_.place;
}

// The union of grouped halves: one directory of every half's groups.

namespace {

// Two leading values the directory's order holds equal: texts as the Turkish collation
// compares them.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return trCompare(a.toString(), b.toString()) == 0;
    return a.toString() == b.toString();
}

} // namespace

const std::vector<ListQuery::Group>& ListQuery::unionGroups() const {
    if (haveGroups_)
        return groups_;
    const size_t n = halves_.front()->grouped_;
    // Of left joins to the first table, the values of each half's joining column that find no
    // joined row as well: its rows without one are then counted over that column's index.
    const bool keyed = std::all_of(halves_.begin(), halves_.end(), [](const auto& half) {
        const Join& join = half->joins_[static_cast<size_t>(half->groupJoin_)];
        return join.via < 0 && join.from >= 0;
    });
    // Each half's FROM for its directory's count (`reduced`: without the joins it needs not).
    const auto countedFrom = [](const ListQuery& half, bool reduced) {
        const Join& join = half.joins_[static_cast<size_t>(half.groupJoin_)];
        QString from =
            reduced ? half.fromFor({}, join.via >= 0 ? join.via : half.groupJoin_) : half.from_;
        // Its rows counted over the index of its joining column, which the count walks in
        // its order: over another index's range of the half's condition (its kinds) the
        // engine would sort them. Of several such indexes one holding the columns of the
        // condition, met within it: another would have every row looked up for them.
        Term by;
        by.expression = (join.via >= 0 ? half.joins_[static_cast<size_t>(join.via)] : join).column;
        const QString table = QStringLiteral("FROM ") + half.mainTable_;
        if (from.startsWith(table + u' ') || from == table)
            from.insert(table.size(),
                        half.overOrderIndex(half.mainTable_, {by}, half.conditionColumns()));
        return from;
    };
    // The rows of each value of every half's joining column, kept from another order's
    // directory of the same count: only the joined tables are read, in this order, each row of
    // them a group where the count holds rows of its key.
    std::vector<QString> counts;
    for (const auto& half : halves_)
        counts.push_back(keyed ? half->directoryCount(countedFrom(*half, true)) : QString());
    bool kept = keyed;
    for (size_t h = 0; h < halves_.size() && kept; ++h)
        kept = halves_[h]->keyRows_ && halves_[h]->keyRows_->counted == counts[h];
    // Each half's directory with its number, ordered by the database as the union's rows are:
    // by the leading values and the key, an earlier half first.
    const auto sql = [&](bool reduced) -> QString {
        QStringList arms;
        for (size_t h = 0; h < halves_.size(); ++h) {
            const ListQuery& half = *halves_[h];
            if (kept) {
                const Join& join = half.joins_[static_cast<size_t>(half.groupJoin_)];
                QStringList named;
                for (size_t i = 0; i < n; ++i)
                    named << half.terms_[i].expression + QStringLiteral(" AS Gmo%1").arg(i);
                arms << QStringLiteral("SELECT ") + named.join(QStringLiteral(", ")) +
                            QStringLiteral(", 0 AS Gmsayi, ") + join.key +
                            QStringLiteral(" AS Gmanahtar, %1 AS Gmyari FROM ").arg(h) +
                            join.source;
                continue;
            }
            arms << QStringLiteral("SELECT Gmdizin.*, %1 AS Gmyari FROM (").arg(h) +
                        half.directorySql(countedFrom(half, reduced), keyed) +
                        QStringLiteral(") Gmdizin");
        }
        QStringList order;
        for (size_t i = 1; i <= n; ++i)
            order << QString::number(i);
        order << QString::number(keyed ? n + 3 : n + 2);
        return QStringLiteral("SELECT * FROM (") + arms.join(QStringLiteral(" UNION ALL ")) +
               QStringLiteral(") Gmdizinler ORDER BY ") + order.join(QStringLiteral(", "));
    };
    Query q(*connection_);
    q.setPreparedEachRun(true);
    const auto open = [&](bool reduced) {
        q.setSql(sql(reduced));
        bindAll(q, {});
        q.open();
    };
    try {
        open(true);
    } catch (const DbError&) {
        // A condition naming a looked-up table's column without its table needs that table.
        open(false);
    }
    const size_t halves = halves_.size();
    std::vector<int> rows(halves, 0);    // each half's rows in its groups
    std::vector<int> without(halves, 0); // and without a joined row
    std::vector<Group> joined;           // the union's groups of joined rows
    std::vector<std::vector<int>> of;
    for (auto& h : halves_) {
        h->groups_.clear();
        h->groupOfKey_.clear();
        h->orphanKeys_.clear();
        h->orphanNull_ = false;
    }
    const int count = static_cast<int>(n);
    std::vector<KeyRows> counted(keyed && !kept ? halves : 0);
    for (size_t h = 0; h < counted.size(); ++h)
        counted[h].counted = counts[h];
    std::vector<QSet<QString>> met(kept ? halves : 0);
    for (; !q.eof(); q.next()) {
        const size_t h = q.value(keyed ? count + 2 : count + 1).toUInt();
        int size = q.value(count).toInt();
        if (kept) {
            // A joined row that no row of the half names holds none of its rows.
            const QString key = q.value(count + 1).toString();
            size = halves_[h]->keyRows_->rows.value(key).second;
            if (size == 0 || q.value(count + 1).isNull())
                continue;
            met[h].insert(key);
        } else if (keyed) {
            KeyRows& c = counted[h];
            if (const QVariant key = q.value(count + 1); key.isNull())
                c.ofNull += size;
            else
                c.rows.insert(key.toString(), {key, size});
        }
        if (q.value(count - 1).isNull()) {
            without[h] += size;
            if (keyed && q.value(count + 1).isNull())
                halves_[h]->orphanNull_ = true;
            else if (keyed)
                halves_[h]->orphanKeys_ << q.value(count + 1);
            continue;
        }
        Group g;
        for (int i = 0; i < count; ++i)
            g.values << q.value(i);
        ListQuery& half = *halves_[h];
        half.groupOfKey_.insert(g.values.last().toString(), static_cast<int>(half.groups_.size()));
        half.groups_.push_back({g.values, rows[h], size});
        rows[h] += size;
        // Both halves' rows of equal values and key are one group of the union.
        bool same = !joined.empty() && of.back()[h] < 0;
        for (int i = 0; same && i < count; ++i)
            same = sameValue(joined.back().values[i], g.values[i]);
        if (!same) {
            g.size = 0;
            joined.push_back(g);
            of.emplace_back(halves, -1);
        }
        joined.back().size += size;
        of.back()[h] = static_cast<int>(half.groups_.size());
    }
    q.close();
    for (size_t h = 0; h < counted.size(); ++h)
        halves_[h]->keyRows_ = std::make_shared<const KeyRows>(std::move(counted[h]));
    // Kept, the values of the column the joined table no longer holds have no joined row.
    for (size_t h = 0; h < met.size(); ++h) {
        ListQuery& half = *halves_[h];
        for (auto it = half.keyRows_->rows.cbegin(); it != half.keyRows_->rows.cend(); ++it)
            if (!met[h].contains(it.key())) {
                without[h] += it.value().second;
                half.orphanKeys_ << it.value().first;
            }
        if (half.keyRows_->ofNull > 0) {
            without[h] += half.keyRows_->ofNull;
            half.orphanNull_ = true;
        }
    }
    // Each half's rows without a joined row come first in it, as its own directory has them;
    // an inner join lists none.
    std::vector<int> orphans(halves, 0);
    int orphaned = 0;
    for (size_t h = 0; h < halves; ++h) {
        ListQuery& half = *halves_[h];
        const Join& join = half.joins_[static_cast<size_t>(half.groupJoin_)];
        if (half.total_ < 0)
            half.total_ = join.from >= 0 ? rows[h] + without[h] : rows[h];
        orphans[h] = half.total_ - rows[h];
        for (Group& g : half.groups_)
            g.start += orphans[h];
        half.haveGroups_ = true;
        orphaned += orphans[h];
    }
    groups_.clear();
    groupOfHalf_.clear();
    if (orphaned > 0) {
        groups_.push_back({{}, 0, orphaned});
        std::vector<int> holding(halves, -1);
        for (size_t h = 0; h < halves; ++h)
            if (orphans[h] > 0)
                holding[h] = 0;
        groupOfHalf_.push_back(holding);
    }
    int start = orphaned;
    for (size_t u = 0; u < joined.size(); ++u) {
        joined[u].start = start;
        start += joined[u].size;
        groups_.push_back(std::move(joined[u]));
        groupOfHalf_.push_back(std::move(of[u]));
    }
    unionGroupOf_.assign(halves, {});
    for (size_t h = 0; h < halves; ++h)
        unionGroupOf_[h].assign(halves_[h]->groups_.size() + 1, -1);
    for (size_t u = 0; u < groupOfHalf_.size(); ++u)
        for (size_t h = 0; h < halves; ++h)
            if (groupOfHalf_[u][h] >= 0)
                unionGroupOf_[h][static_cast<size_t>(groupOfHalf_[u][h])] = static_cast<int>(u);
    if (total_ < 0)
        total_ = start;
    haveGroups_ = true;
    return groups_;
}

ListQuery::Range ListQuery::halfGroup(size_t h, const QVariantList& values) const {
    const ListQuery& half = *halves_[h];
    const Join& join = half.joins_[static_cast<size_t>(half.groupJoin_)];
    if (values.isEmpty())
        return {join.key + QStringLiteral(" IS NULL"), {}};
    return {join.column + QStringLiteral(" = :Gm1"), {values.last()}};
}

QString ListQuery::unionRest(bool reversed, bool byHalf) const {
    // An order the window did not close leaves no rest.
    const ListQuery& lead = *halves_.front();
    QStringList parts;
    for (size_t i = lead.grouped_; i < lead.terms_.size(); ++i)
        parts << lead.terms_[i].name +
                     (lead.terms_[i].descending != reversed ? QStringLiteral(" DESC") : QString());
    if (byHalf)
        parts << QStringLiteral("Gmyari") + (reversed ? QStringLiteral(" DESC") : QString());
    return orderedBy(parts.join(QStringLiteral(", ")));
}

QVariantList ListQuery::unionGroupRow(const QVariantList& group, int offset, bool reversed) const {
    // Each half's first rows of the group, named as the union names them, over the tables
    // those and the group's condition name; the database orders those few as the group's rows
    // of the halves are merged. Read whole, the rows skipped would be joined to every table.
    const ListQuery& lead = *halves_.front();
    QStringList arms;
    QStringList wholeArms; // each half over every table of its FROM
    QVariantList bound;
    for (size_t h = 0; h < halves_.size(); ++h) {
        const ListQuery& half = *halves_[h];
        QStringList exprs;
        for (size_t i = half.grouped_; i < half.terms_.size(); ++i)
            exprs << half.terms_[i].expression + QStringLiteral(" AS ") + lead.terms_[i].name;
        const QString head = exprs.join(QStringLiteral(", "));
        const Range in = halfGroup(h, group);
        const QString condition = numberedOn(in.condition, bound.size());
        bound << in.values;
        const auto arm = [&](const QString& from) -> QString {
            return QStringLiteral("SELECT Gmilk.*, %1 AS Gmyari FROM (SELECT ").arg(h) + head +
                   u' ' + from + half.where(condition) + orderedBy(half.innerOrder(reversed)) +
                   QStringLiteral(" LIMIT %1) Gmilk").arg(offset + 1);
        };
        arms << arm(half.fromFor(head + u' ' + condition));
        wholeArms << arm(half.from_);
    }
    const int rest = static_cast<int>(lead.terms_.size() - lead.grouped_);
    const QVariantList row =
        unionRowAt(arms, wholeArms, unionRest(reversed, true), offset, bound, rest + 1);
    if (row.isEmpty())
        return row;
    QVariantList found;
    for (size_t i = 0; i < lead.grouped_; ++i)
        found << QVariant();
    return found + row;
}

std::vector<ListQuery::Part> ListQuery::unionGroupSlice(int first, int limit) const {
    const std::vector<Group>& all = unionGroups();
    const ListQuery& lead = *halves_.front();
    std::vector<Part> parts;
    const int end = std::min(first + limit, total_);
    auto g = std::upper_bound(all.begin(), all.end(), first,
                              [](int place, const Group& x) { return place < x.start; });
    if (g != all.begin())
        --g;
    for (int at = first; at < end && g != all.end(); ++g) {
        if (at >= g->start + g->size)
            continue;
        const int offset = at - g->start;
        const int n = std::min(end, g->start + g->size) - at;
        at += n;
        const std::vector<int>& holding = groupOfHalf_[static_cast<size_t>(g - all.begin())];
        std::vector<size_t> in;
        for (size_t h = 0; h < holding.size(); ++h)
            if (holding[h] >= 0)
                in.push_back(h);
        if (in.size() == 1) {
            // One half's group, read as the half reads it; its number beside each row.
            const size_t h = in.front();
            const ListQuery& half = *halves_[h];
            const Range group = halfGroup(h, g->values);
            std::vector<Part> own;
            half.inGroup(own, group.condition, group.values, offset, n, g->size);
            const int runs = static_cast<int>(parts.size());
            for (Part& p : own) {
                p.sql = QStringLiteral("SELECT Gmyarim.*, %1 AS Gmyari FROM (").arg(h) + p.sql +
                        QStringLiteral(") Gmyarim") + unionRest(p.reversed, false);
                if (p.run >= 0)
                    p.run += runs;
                parts.push_back(std::move(p));
            }
            continue;
        }
        // Both halves' rows of the group, each read in its order as far as the slice needs,
        // merged by the database: `take` rows after the first `skip` of the ranges.
        const auto merged = [&](const std::vector<std::vector<Range>>& ranges, bool reversed,
                                int skip, int take) {
            QVariantList values;
            QStringList arms;
            for (const size_t h : in) {
                const ListQuery& half = *halves_[h];
                for (const Range& r : ranges[h]) {
                    const QString condition = numberedOn(r.condition, values.size());
                    values << r.values;
                    arms << QStringLiteral("SELECT Gmyarim.*, %1 AS Gmyari FROM (SELECT ").arg(h) +
                                half.columns_ + u' ' + half.from_ + half.where(condition) +
                                orderedBy(half.innerOrder(reversed)) +
                                QStringLiteral(" LIMIT %1) Gmyarim").arg(skip + take);
                }
            }
            parts.push_back({QStringLiteral("SELECT * FROM (") +
                                 arms.join(QStringLiteral(" UNION ALL ")) +
                                 QStringLiteral(") Gmbirlesim") + unionRest(reversed, true) +
                                 QStringLiteral(" LIMIT %1 OFFSET %2").arg(take).arg(skip),
                             values, reversed});
        };
        const bool seekable = in.size() == halves_.size() && lead.terms_.size() > lead.grouped_;
        const bool reversed = g->size - (offset + n) < offset;
        const int skip = reversed ? g->size - (offset + n) : offset;
        // Near the row a search found in the group, read from that row: the rows before it
        // back from it, those after it on from it.
        const int a = groupAnchor_.place - g->start;
        if (seekable && groupAnchor_.place >= 0 && a >= 0 && a < g->size &&
            std::abs(offset - a) < skip) {
            const int before = std::max(std::min(a, offset + n) - offset, 0);
            if (before > 0)
                merged(unionFrom(groupAnchor_.found, true, &g->values), true,
                       a - offset - before + 1, before);
            if (before < n)
                merged(unionFrom(groupAnchor_.found, false, &g->values), false, offset + before - a,
                       n - before);
            continue;
        }
        // A slice deep in a group every half holds: read from the row it begins with (reversed:
        // ends with), found over the halves' order values alone.
        if (skip >= seekFrom_ && seekable)
            if (const QVariantList found = unionGroupRow(g->values, skip, reversed);
                !found.isEmpty()) {
                merged(unionFrom(found, reversed, &g->values), reversed, 0, n);
                continue;
            }
        std::vector<std::vector<Range>> ranges(halves_.size());
        for (const size_t h : in)
            ranges[h] = {halfGroup(h, g->values)};
        merged(ranges, reversed, skip, n);
    }
    return parts;
}

int ListQuery::unionPlaceOfHalf(size_t h, int place, const QVariantList& found) const {
    const ListQuery& half = *halves_[h];
    // The half's group of the place: 0 its rows without a joined row, else 1 + its number.
    const auto own = std::upper_bound(half.groups_.begin(), half.groups_.end(), place,
                                      [](int p, const Group& x) { return p < x.start; });
    const size_t number = static_cast<size_t>(own - half.groups_.begin());
    const int start = number == 0 ? 0 : half.groups_[number - 1].start;
    const int u = unionGroupOf_[h][number];
    if (u < 0)
        return -1;
    const Group& g = groups_[static_cast<size_t>(u)];
    if (found.isEmpty())
        return g.start;
    // Within a group both halves hold, the other half's rows before the row: those before it
    // in the rest of the order, and those equal to it of an earlier half.
    int at = g.start + place - start;
    const std::vector<int>& holding = groupOfHalf_[static_cast<size_t>(u)];
    for (size_t o = 0; o < holding.size(); ++o) {
        if (o == h || holding[o] < 0)
            continue;
        const ListQuery& other = *halves_[o];
        Range group = halfGroup(o, g.values);
        // Its rows without a joined row counted over its joining column's index, where the
        // directory found the values without one: a condition on the joined key has every row
        // joined to be tested.
        if (const std::optional<Range> none = other.orphanRange(QStringLiteral("Gm"), true);
            none && g.values.isEmpty())
            group = *none;
        at += other.countRanges(
            other.rangesBefore(found, group.condition, group.values, other.grouped_), 0);
        if (o < h) {
            const Range equal = other.equalTo(found, group.condition, group.values, other.grouped_);
            at += other.countWhere(equal.condition, equal.values);
        }
    }
    return at;
}

int ListQuery::unionGroupPlace(const std::function<int(const ListQuery&)>& find,
                               bool byGroup) const {
    unionGroups();
    int best = -1;
    // The row found, with its half's number, that the slices near it are read from.
    groupAnchor_ = {};
    for (size_t h = 0; h < halves_.size(); ++h) {
        const int place = find(*halves_[h]);
        if (place < 0)
            continue;
        const QVariantList found = byGroup ? QVariantList{} : halves_[h]->groupAnchor_.found;
        const int at = unionPlaceOfHalf(h, place, found);
        if (at >= 0 && (best < 0 || at < best)) {
            best = at;
            groupAnchor_ = {};
            if (!found.isEmpty())
                groupAnchor_ = {at, 0, {}, {}, found + QVariantList{static_cast<uint>(h)}};
        }
    }
    return best;
}

} // namespace ormo::db
