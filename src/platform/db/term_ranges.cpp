#include "platform/db/term_ranges.h"

#include "platform/db/connection.h"

#include <QMetaType>

namespace ormo::db {

bool aNumber(const QVariant& v) {
    const int type = v.typeId();
    return !v.isNull() && type != QMetaType::QString && type != QMetaType::QByteArray &&
           v.canConvert<double>();
}

std::pair<QVariant, QVariant> termEnds(Connection& c, const ListQuery::Leading& leading) {
    const QString& e = leading.term.expression;
    const QString ordered = QStringLiteral(" FROM ") + leading.table + QStringLiteral(" WHERE ") +
                            e + QStringLiteral(" IS NOT NULL ORDER BY ") + e;
    return {c.scalar(QStringLiteral("SELECT ") + e + ordered + QStringLiteral(" LIMIT 1")),
            c.scalar(QStringLiteral("SELECT ") + e + ordered + QStringLiteral(" DESC LIMIT 1"))};
}

std::vector<TermSpan> rangesBetween(const QString& term, const QVariantList& bounds,
                                    const std::function<QString(const QString&)>& bound) {
    std::vector<TermSpan> ranges;
    if (bounds.isEmpty())
        return ranges;
    // The NULLs apart from the values before the first bound: for "IS NULL OR <" SQLite steps
    // through the whole index of the term, on the range read first.
    ranges.push_back({bound(term + QStringLiteral(" IS NULL")), {}});
    ranges.push_back({bound(term + QStringLiteral(" < :Gm1")), {bounds.front()}});
    for (qsizetype i = 1; i < bounds.size(); ++i)
        ranges.push_back({bound(term + QStringLiteral(" >= :Gm1")) + QStringLiteral(" AND ") +
                              bound(term + QStringLiteral(" < :Gm2")),
                          {bounds[i - 1], bounds[i]}});
    ranges.push_back({bound(term + QStringLiteral(" >= :Gm1")), {bounds.back()}});
    return ranges;
}

} // namespace ormo::db
