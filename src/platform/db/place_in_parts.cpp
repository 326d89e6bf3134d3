// The rows on one side of a found row, counted in parts at once where the engine counts faster so:
// a server walks the half million entries before a row in the middle of a million in a few tenths
// of a second on one connection, a few times faster over a few.

#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/count_in_parts.h"
#include "platform/db/dialect.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace ormo::db {

namespace {

// Rows sampled for the values the range is cut at: a range holding a quarter of the list holds
// about twenty-four of them, enough to cut it evenly at the values of a few large groups.
constexpr int kCutSample = 96;

// The sampled rows (each its value of the term, and its key where `withinValues`) a range's
// parts begin at, of those rows in order: a part begins at one once the part before holds its
// share of the sample, the first part sharing it with the `alongside` sampled rows of the other
// ranges, counted with it; where the value changes, so that the rows of one value (a group) are
// never parted and a few large ones do not share one part. Where the rows of one value may be
// parted (`withinValues`: the key follows the term in the order, so that its index holds them in
// the key's order), a part begins where the value changes near its share (a cut the engine
// tests at a value alone), else at the row of its share, within the rows of one value: the bound
// is then its value and its key.
std::vector<QVariantList> boundsAmong(const std::vector<QVariantList>& sampled, qsizetype alongside,
                                      bool withinValues) {
    std::vector<QVariantList> bounds;
    const qsizetype n = static_cast<qsizetype>(sampled.size());
    const qsizetype all = n + alongside;
    const auto changes = [&](qsizetype i) { return sampled[i][0] != sampled[i - 1][0]; };
    if (!withinValues) {
        for (qsizetype i = 1; i < n && bounds.size() < kCountParts - 1; ++i) {
            const qsizetype share = all * static_cast<qsizetype>(bounds.size() + 1) / kCountParts;
            if (changes(i) && i + alongside >= share)
                bounds.push_back(sampled[i]);
        }
        return bounds;
    }
    // How far from its share a part may begin where the value changes: a quarter of a share.
    const qsizetype slack = std::max<qsizetype>(1, all / (4 * kCountParts));
    qsizetype last = 0;
    for (int part = 1; part < kCountParts; ++part) {
        const qsizetype share = std::max(last + 1, all * part / kCountParts - alongside);
        if (share >= n)
            break;
        qsizetype at = -1;
        for (qsizetype d = 0; d <= slack && at < 0; ++d)
            for (const qsizetype i : {share - d, share + d})
                if (at < 0 && i > last && i < n && changes(i))
                    at = i;
        if (at >= 0) {
            bounds.push_back({sampled[at][0]});
        } else {
            at = share;
            bounds.push_back(sampled[at]);
        }
        last = at;
    }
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
    // The sampled rows' values, in each range, of the term it runs over (and their keys where
    // the key follows that term), in the order the database compares them: the longest range
    // that they part is cut at them. A grouped order's range of the groups before the row runs
    // over the joined table's term, its groups parted so.
    struct Sample {
        std::vector<QVariantList> rows;
        bool keyed = false; // each row with its key
    };
    std::vector<Sample> samples(ranges.size());
    qsizetype sampledAll = 0;
    for (size_t r = 0; r < ranges.size(); ++r) {
        const Term* over = termRunOver(ranges[r]);
        if (!over)
            continue;
        Sample& sample = samples[r];
        sample.keyed = keyFollows(ranges[r], spread->key);
        QString columns = over->expression + QStringLiteral(" AS Gmkesit");
        QString order = QStringLiteral(" ORDER BY Gmkesit");
        if (sample.keyed) {
            columns += QStringLiteral(", ") + spread->key + QStringLiteral(" AS Gmanahtar");
            order += QStringLiteral(", Gmanahtar");
        }
        Query q(*connection_);
        openAmongKeys(q, QStringLiteral("SELECT ") + columns, *spread, ranges[r],
                      over->expression + QStringLiteral(" IS NOT NULL"), order);
        for (; !q.eof(); q.next())
            sample.rows.push_back(sample.keyed ? QVariantList{q.value(0), q.value(1)}
                                               : QVariantList{q.value(0)});
        q.close();
        sampledAll += static_cast<qsizetype>(sample.rows.size());
    }
    size_t longest = ranges.size();
    qsizetype most = 0;
    std::vector<QVariantList> bounds;
    for (size_t r = 0; r < ranges.size(); ++r) {
        const qsizetype n = static_cast<qsizetype>(samples[r].rows.size());
        if (n < kCountParts || n <= most)
            continue;
        if (std::vector<QVariantList> among =
                boundsAmong(samples[r].rows, sampledAll - n, samples[r].keyed);
            !among.empty()) {
            longest = r;
            most = n;
            bounds = std::move(among);
        }
    }
    if (longest == ranges.size())
        return countRanges(ranges, 0);
    // The longest range's parts: its rows before the first cut (its NULLs among them), from
    // each cut to the next, and from the last on; a cut within a value's rows at a key.
    const Range& cut = ranges[longest];
    const QString& term = termRunOver(cut)->expression;
    // The rows at or after a cut (`after`), or before it: at a value, or within its rows at a
    // key.
    const auto compared = [&](const QVariantList& bound, QVariantList& values, bool after) {
        values << bound[0];
        const QString value = QStringLiteral(":Gm%1").arg(values.size());
        if (bound.size() < 2)
            return QStringLiteral("%1 %2 %3")
                .arg(term, after ? QStringLiteral(">=") : QStringLiteral("<"), value);
        values << bound[1];
        return QStringLiteral("(%1 %2 %3 OR (%1 = %3 AND %4 %5 :Gm%6))")
            .arg(term, after ? QStringLiteral(">") : QStringLiteral("<"), value, spread->key,
                 after ? QStringLiteral(">=") : QStringLiteral("<"),
                 QString::number(values.size()));
    };
    std::vector<std::pair<QString, QVariantList>> parts;
    for (size_t i = 0; i <= bounds.size(); ++i) {
        QVariantList values = cut.values;
        QStringList within;
        if (!cut.condition.isEmpty())
            within << QStringLiteral("(%1)").arg(cut.condition);
        if (i > 0)
            within << compared(bounds[i - 1], values, true);
        if (i < bounds.size()) {
            const QString before = compared(bounds[i], values, false);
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
