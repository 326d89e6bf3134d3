#include "platform/db/count_in_parts.h"

#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/term_ranges.h"

#include <QMetaType>
#include <cmath>
#include <optional>
#include <vector>

namespace ormo::db {

namespace {

bool aWholeNumber(const QVariant& v) {
    const int type = v.typeId();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
           type == QMetaType::ULongLong;
}

// The rows without a value with the first span, then a span to each part: whole numbers are cut
// at whole numbers, so that a server compares them with the column's own kind over its index.
std::vector<TermSpan> partsOf(Connection& c, const ListQuery::Leading& leading) {
    const auto [least, greatest] = termEnds(c, leading);
    if (!aNumber(least) || !aNumber(greatest))
        return {};
    const bool whole = aWholeNumber(least) && aWholeNumber(greatest);
    const double low = least.toDouble();
    const double width = (greatest.toDouble() - low) / kCountParts;
    if (!(width >= 1))
        return {};
    QVariantList bounds;
    for (int i = 1; i < kCountParts; ++i) {
        const double at = low + width * i;
        bounds << (whole ? QVariant(static_cast<qint64>(std::floor(at))) : QVariant(at));
    }
    return rangesBetween(leading.term.expression, bounds, [](const QString& test) { return test; });
}

} // namespace

bool countInParts(const ListQuery& list) {
    if (list.groupedByJoin() || list.bound() > 0 || list.countKnown())
        return false;
    Connection& connection = list.connection();
    std::vector<TermSpan> parts;
    try {
        // Over the first term where it is such a number, else over the key where the list is
        // every row of its first table.
        if (const std::optional<ListQuery::Leading> leading = list.leading();
            leading && leading->joined.isEmpty())
            parts = partsOf(connection, *leading);
        if (parts.size() < 3)
            if (const std::optional<ListQuery::Leading> key = list.keyLeading())
                parts = partsOf(connection, *key);
    } catch (const DbError&) {
        return false;
    }
    if (parts.size() < 3)
        return false;
    // The spans after the first each on a thread and a connection of their own; the rows without
    // a value and the first span here.
    const ListQuery::Copier copier = list.copier();
    const ConnectionTarget target = connection.target();
    const QString workTarget = connection.workTarget();
    std::vector<int> counted(parts.size(), 0);
    try {
        onConnectionsOfTheirOwn(
            QStringLiteral("sayim parcasi"), target, workTarget, 2, static_cast<int>(parts.size()),
            [&](int i, Connection& c) {
                const auto& part = parts[static_cast<size_t>(i)];
                counted[static_cast<size_t>(i)] =
                    copier(c)->countWithin(part.condition, part.values);
            },
            [&] {
                for (size_t i = 0; i < 2; ++i)
                    counted[i] = list.countWithin(parts[i].condition, parts[i].values);
            });
    } catch (const std::exception&) {
        return false;
    }
    int rows = 0;
    for (const int n : counted)
        rows += n;
    list.takeCount(rows);
    return true;
}

} // namespace ormo::db
