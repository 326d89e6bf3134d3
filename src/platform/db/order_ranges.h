#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

namespace ormo::db {

// One term of an order, as a condition names it.
struct OrderTerm {
    QString expression;
    bool descending = false;
};

// The conditions that cut an order into ranges around one row of it (its values of the terms,
// `found`), each range read over an index of the order. NULL orders first on both engines, and
// last when descending.
//
// A value a condition compares with is named by the caller, who binds it: `name` is given the
// term's place and the value, and gives the placeholder (":Gm3", ":Son1").
using NameValue = std::function<QString(qsizetype term, const QVariant& value)>;

// The rows equal to the found values on the terms [first, end).
QStringList equalOn(const std::vector<OrderTerm>& terms, const QVariantList& found, qsizetype first,
                    qsizetype end, const NameValue& name);
// The rows equal on the terms [first, n) and after the found row on term n; none where no row
// is after it on n (the NULL of a descending term).
std::optional<QStringList> afterOn(const std::vector<OrderTerm>& terms, const QVariantList& found,
                                   qsizetype first, qsizetype n, const NameValue& name);
// The ways a row is before the found value on one term, one condition each (IS NULL and below
// it on an ascending term), whether that condition compares with the value (named `name`), and
// whether it holds the term to one value (NULL).
struct TermRange {
    QString condition;
    bool comparesValue = false;
    bool holdsTerm = false;
};
std::vector<TermRange> beforeOn(const OrderTerm& term, const QVariant& value, const QString& name);

// Plain ascending terms.
std::vector<OrderTerm> ascending(const QStringList& expressions);

} // namespace ormo::db
