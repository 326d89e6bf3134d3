// The rows on one side of a found row, counted in parts at once where the engine counts faster so:
// a server walks the half million entries before a row in the middle of a million in a few tenths
// of a second on one connection, a few times faster over a few.

#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/count_in_parts.h"
#include "platform/db/dialect.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"

#include <exception>
#include <utility>
#include <vector>

namespace ormo::db {

namespace {

// Rows sampled for the values the range is cut at: a range holding a quarter of the list holds
// about twenty-four of them, enough to cut it evenly at the values of a few large groups.
constexpr int kCutSample = 96;

// The values a range's parts begin at, of its sampled rows' values in order: a part begins at
// one once the part before holds its share of the sample, where the value changes, so that the
// rows of one value (a group) are never parted and a few large ones do not share one part.
QVariantList boundsAmong(const QVariantList& sampled) {
    QVariantList bounds;
    const qsizetype n = sampled.size();
    for (qsizetype i = 1; i < n && bounds.size() < kCountParts - 1; ++i)
        if (sampled[i] != sampled[i - 1] && i >= n * (bounds.size() + 1) / kCountParts)
            bounds << sampled[i];
    return bounds;
}

} // namespace

int ListQuery::countRangesInParts(const std::vector<Range>& ranges) const {
    if (!connection_->dialect().countsFasterInParts() || !halves_.empty() || !sliced_ ||
        terms_.empty())
        return countRanges(ranges, 0);
    const std::optional<SpreadKeys> spread = spreadKeys(kCutSample);
    if (!spread)
        return countRanges(ranges, 0);
    // The sampled rows' values, in each range, of the term it runs over, in the order the
    // database compares them: the longest range that they part is cut at them. A grouped
    // order's range of the groups before the row's runs over the joined table's term, its
    // groups parted so.
    size_t longest = ranges.size();
    qsizetype most = 0;
    QVariantList bounds;
    for (size_t r = 0; r < ranges.size(); ++r) {
        const Term* over = termRunOver(ranges[r]);
        if (!over)
            continue;
        Query q(*connection_);
        openAmongKeys(q,
                      QStringLiteral("SELECT ") + over->expression + QStringLiteral(" AS Gmkesit"),
                      *spread, ranges[r], over->expression + QStringLiteral(" IS NOT NULL"),
                      QStringLiteral(" ORDER BY Gmkesit"));
        QVariantList values;
        for (; !q.eof(); q.next())
            values << q.value(0);
        q.close();
        if (values.size() < kCountParts || values.size() <= most)
            continue;
        if (QVariantList among = boundsAmong(values); !among.isEmpty()) {
            longest = r;
            most = values.size();
            bounds = std::move(among);
        }
    }
    if (longest == ranges.size())
        return countRanges(ranges, 0);
    // The longest range's parts: its rows before the first cut (its NULLs among them), from
    // each cut to the next, and from the last on.
    const Range& cut = ranges[longest];
    const QString& term = termRunOver(cut)->expression;
    std::vector<std::pair<QString, QVariantList>> parts;
    for (qsizetype i = 0; i <= bounds.size(); ++i) {
        QVariantList values = cut.values;
        QStringList within;
        if (!cut.condition.isEmpty())
            within << QStringLiteral("(%1)").arg(cut.condition);
        if (i > 0) {
            values << bounds[i - 1];
            within << QStringLiteral("%1 >= :Gm%2").arg(term).arg(values.size());
        }
        if (i < bounds.size()) {
            values << bounds[i];
            const QString before = QStringLiteral("%1 < :Gm%2").arg(term).arg(values.size());
            within << (i == 0 ? QStringLiteral("(%1 IS NULL OR %2)").arg(term, before) : before);
        }
        parts.emplace_back(within.join(QStringLiteral(" AND ")), values);
    }
    // The parts after the first each on a connection of their own; the first and the other
    // ranges here.
    std::vector<int> counted(parts.size(), 0);
    const Copier copy = copier();
    try {
        onConnectionsOfTheirOwn(
            QStringLiteral("yer parcasi"), connection_->target(), connection_->workTarget(), 1,
            static_cast<int>(parts.size()),
            [&](int i, Connection& c) {
                const auto& [condition, values] = parts[static_cast<size_t>(i)];
                counted[static_cast<size_t>(i)] = copy(c)->placing().countWhere(condition, values);
            },
            [&] {
                counted[0] = placing().countWhere(parts[0].first, parts[0].second);
                for (size_t r = 0; r < ranges.size(); ++r)
                    if (r != longest)
                        counted[0] += placing().countWhere(ranges[r].condition, ranges[r].values);
            });
    } catch (const std::exception&) {
        return countRanges(ranges, 0);
    }
    int n = 0;
    for (const int c : counted)
        n += c;
    return n;
}

} // namespace ormo::db
