// The list of a UNION ALL read in slices: each half in its own order, merged by the database.

#include "platform/db/list_query.h"

#include "platform/db/query.h"

#include <QRegularExpression>
#include <algorithm>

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
    if (anchor_.place < 0 || anchorCost(first, limit) >= offset + limit) {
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

int ListQuery::countBefore(const QVariantList& found, bool equalToo) const {
    int n = 0;
    for (const Range& r : rangesBefore(found))
        n += countWhere(r.condition, r.values);
    if (equalToo) {
        const Range self = equalTo(found);
        n += countWhere(self.condition, self.values);
    }
    return n;
}

int ListQuery::unionPlaceWhere(const QString& field, const QString& condition,
                               const QVariantList& values, bool single) const {
    // The first row of each half that meets it; the one the union shows first wins. Its place
    // is the rows of every half before it (an earlier half's equal rows too).
    size_t best = 0;
    int place = -1;
    QVariantList found;
    for (size_t h = 0; h < halves_.size(); ++h) {
        const ListQuery& half = *halves_[h];
        const QString expression = half.fieldExpression(field);
        if (expression.compare(QLatin1StringView("NULL"), Qt::CaseInsensitive) == 0)
            continue;
        const QVariantList first = half.firstFound(condition.arg(expression), values, single);
        if (first.isEmpty())
            continue;
        int before = 0;
        for (size_t g = 0; g < halves_.size(); ++g)
            before +=
                g == h ? half.countBefore(first, false) : halves_[g]->countBefore(first, g < h);
        if (place < 0 || before < place) {
            place = before;
            best = h;
            found = first;
        }
    }
    if (place < 0)
        return -1;
    before_.assign(halves_.size(), {});
    after_.assign(halves_.size(), {});
    for (size_t g = 0; g < halves_.size(); ++g) {
        const ListQuery& half = *halves_[g];
        before_[g] = half.rangesBefore(found);
        if (g < best)
            before_[g].push_back(half.equalTo(found));
        else
            after_[g].push_back(half.equalTo(found));
        const std::vector<Range> later = half.rangesAfter(found, {}, {});
        after_[g].insert(after_[g].end(), later.begin(), later.end());
    }
    anchor_ = {place, found};
    return place;
}

int ListQuery::unionPlaceAtOrAfter(const QString& text) const {
    // The rows before the first at or after the text are those whose leading value is before
    // it, or NULL, in every half: each counted over the leading column's index.
    int place = 0;
    before_.assign(halves_.size(), {});
    after_.assign(halves_.size(), {});
    for (size_t h = 0; h < halves_.size(); ++h) {
        const ListQuery& half = *halves_[h];
        const QString& lead = half.terms_[0].expression;
        before_[h] = {{lead + QStringLiteral(" IS NULL"), {}},
                      {lead + QStringLiteral(" < :Gm1"), {text}}};
        after_[h] = {{lead + QStringLiteral(" >= :Gm1"), {text}}};
        place += half.countWhere(QStringLiteral("(") + lead + QStringLiteral(" IS NULL OR ") +
                                     lead + QStringLiteral(" < :Gm1)"),
                                 {text});
    }
    if (total_ < 0)
        total_ = count();
    if (place >= total_) {
        anchor_ = {};
        return -1;
    }
    anchor_ = {place, {}};
    return place;
}

} // namespace ormo::db
