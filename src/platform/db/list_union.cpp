// The list of a UNION ALL read in slices: each half in its own order, merged by the database.

#include "platform/db/list_query.h"

#include "platform/db/query.h"

#include <QRegularExpression>
#include <algorithm>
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

} // namespace

int ListQuery::unionCount() const {
    int n = 0;
    for (const auto& h : halves_)
        n += h->count();
    return n;
}

QString ListQuery::unionOrder(bool reversed) const {
    QStringList parts;
    for (const Term& t : halves_.front()->terms_)
        parts << t.name + (t.descending != reversed ? QStringLiteral(" DESC") : QString());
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
               QStringLiteral(" AS Gmyari ") + half.from_ + half.where(condition);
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
                                   const QVariantList& values, bool single) const {
    // Each half's first row meeting it, over the half's own index; the database orders those
    // few as the union does.
    QStringList arms;
    QVariantList bound;
    for (size_t h = 0; h < halves_.size(); ++h) {
        const ListQuery& half = *halves_[h];
        const QString expression = half.fieldExpression(field);
        if (expression.compare(QLatin1StringView("NULL"), Qt::CaseInsensitive) == 0)
            continue;
        QStringList exprs;
        for (size_t i = 0; i < half.terms_.size(); ++i)
            exprs << half.terms_[i].expression + QStringLiteral(" AS Gmo%1").arg(i);
        const QString own = numberedOn(condition.arg(expression), bound.size());
        bound << values;
        // The one row of a key needs no order, which would walk the order's index to it.
        arms << QStringLiteral("SELECT Gmilk.*, %1 AS Gmyari FROM (SELECT ").arg(h) +
                    exprs.join(QStringLiteral(", ")) + u' ' + half.from_ + half.where(own) +
                    (single ? QString()
                            : QString(QStringLiteral(" ORDER BY ") + half.ordered(false, true))) +
                    QStringLiteral(" LIMIT 1) Gmilk");
    }
    if (arms.isEmpty())
        return {};
    const std::vector<Term>& terms = halves_.front()->terms_;
    QStringList order;
    for (size_t i = 0; i < terms.size(); ++i)
        order << QStringLiteral("Gmo%1").arg(i) +
                     (terms[i].descending ? QStringLiteral(" DESC") : QString());
    order << QStringLiteral("Gmyari");
    Query q(*connection_, QStringLiteral("SELECT * FROM (") +
                              arms.join(QStringLiteral(" UNION ALL ")) +
                              QStringLiteral(") Gmbirlesim ORDER BY ") +
                              order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1"));
    bindAll(q, bound);
    q.open();
    QVariantList found;
    if (q.eof())
        return found;
    for (size_t i = 0; i <= terms.size(); ++i)
        found << q.value(static_cast<int>(i));
    q.close();
    return found;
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
                               const std::function<bool(const QVariantList&)>& accept) const {
    const QVariantList found = unionFirst(field, condition, values, single);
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

} // namespace ormo::db
