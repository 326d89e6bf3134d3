/*
 * Turns an order's terms and one row's values into SQL condition text, treating NULL apart because
 * a comparison with it is never true. equalOn fixes the leading terms, afterOn adds a bound on the
 * next one, and beforeOn gives the opposite side of a single term. Values enter the text only as
 * placeholders.
 */
#include "platform/db/order_ranges.h"

namespace ormo::db {

QStringList equalOn(const std::vector<OrderTerm>& terms, const QVariantList& found, qsizetype first,
                    qsizetype end, const NameValue& name) {
    QStringList parts;
    for (qsizetype i = first; i < end; ++i) {
        const QString& e = terms[static_cast<size_t>(i)].expression;
        // A NULL never reaches `name`, so it binds no value.
        parts << (found[i].isNull() ? QString(e + QStringLiteral(" IS NULL"))
                                    : QString(e + QStringLiteral(" = ") + name(i, found[i])));
    }
    return parts;
}

std::optional<QStringList> afterOn(const std::vector<OrderTerm>& terms, const QVariantList& found,
                                   qsizetype first, qsizetype n, const NameValue& name) {
    QStringList parts = equalOn(terms, found, first, n, name);
    // For ascending a, b found as (5, NULL): n=0 gives a > 5, n=1 a = 5 and b IS NOT NULL, n=2
    // equality on both.
    if (n >= static_cast<qsizetype>(terms.size()))
        return parts;
    const OrderTerm& t = terms[static_cast<size_t>(n)];
    if (found[n].isNull()) {
        if (t.descending)
            return std::nullopt;
        parts << t.expression + QStringLiteral(" IS NOT NULL");
    } else if (t.descending) {
        // The parentheses hold the OR together when callers join the parts with AND.
        parts << u'(' + t.expression + QStringLiteral(" < ") + name(n, found[n]) +
                     QStringLiteral(" OR ") + t.expression + QStringLiteral(" IS NULL)");
    } else {
        parts << t.expression + QStringLiteral(" > ") + name(n, found[n]);
    }
    return parts;
}

std::vector<TermRange> beforeOn(const OrderTerm& t, const QVariant& value, const QString& name) {
    // `name` goes unused here, so firstPart passes an empty one.
    if (value.isNull()) {
        if (t.descending)
            return {{t.expression + QStringLiteral(" IS NOT NULL")}};
        return {};
    }
    std::vector<TermRange> out;
    // Descending terms get no NULL range, as their NULLs come after every value.
    if (!t.descending)
        out.push_back({t.expression + QStringLiteral(" IS NULL"), false, true});
    out.push_back(
        {t.expression + (t.descending ? QStringLiteral(" > ") : QStringLiteral(" < ")) + name,
         true});
    return out;
}

std::vector<OrderTerm> ascending(const QStringList& expressions) {
    std::vector<OrderTerm> terms;
    terms.reserve(static_cast<size_t>(expressions.size()));
    for (const QString& e : expressions)
        terms.push_back({e});
    return terms;
}

} // namespace ormo::db
