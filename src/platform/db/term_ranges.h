#pragma once

#include "platform/db/list_query.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <utility>
#include <vector>

namespace ormo::db {

class Connection;

// One range of the values of a list's order's first term: a condition over the term (its values
// named :Gm1, :Gm2) that a read or a count of the list adds to its own.
struct TermSpan {
    QString condition;
    QVariantList values;
};

// A value the engine gives as a number, not as a text or bytes that may read as one.
bool aNumber(const QVariant& v);

// The least and the greatest value of the term in its table, from its table alone over the
// term's index (two probes); NULL both where the table holds no value of it.
std::pair<QVariant, QVariant> termEnds(Connection& c, const ListQuery::Leading& leading);

// The bounds that cut the span from `least` to `greatest` into `parts` ranges of one width, where
// both are numbers and differ (else none).
QVariantList evenBounds(const QVariant& least, const QVariant& greatest, int parts);

// The boundaries of the term's values that cut its table's rows into `most` ranges or fewer of
// about as many rows each, ascending in the term's order, from its table alone over the index of
// the order. Numbers (dates among them) are cut evenly between the least and the greatest, two
// probes of the index; other values every so many rows of the table. Empty where the table holds
// fewer than two rows or no value of the term.
QVariantList termBoundaries(Connection& c, const ListQuery::Leading& leading, int most);

// The ranges of the term cut at the bounds, ascending: its NULLs, those before the first bound,
// one from each bound to the next, then from the last on. `bound` writes each comparison of the
// term ("Term < :Gm1") as the read needs it.
std::vector<TermSpan> rangesBetween(const QString& term, const QVariantList& bounds,
                                    const std::function<QString(const QString&)>& bound);

} // namespace ormo::db
