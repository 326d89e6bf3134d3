#include "platform/db/term_ranges.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QMetaType>
#include <algorithm>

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

namespace {

// A value for every this many boundaries kept is read where the step between them follows from
// the engine's estimate of the rows: an estimate off by as much still cuts the ranges evenly.
constexpr qint64 kValuesABoundary = 4;

qint64 rowsOf(Connection& c, const QString& from) {
    return c.scalar(QStringLiteral("SELECT COUNT(*)") + from).toLongLong();
}

// The values that differ from the one before (the order puts equal ones side by side), then
// every so many of them, `most` at most.
QVariantList thinned(const QVariantList& values, int most) {
    QVariantList distinct;
    for (const QVariant& v : values)
        if (distinct.isEmpty() || distinct.back() != v)
            distinct << v;
    const qsizetype every = (distinct.size() + most - 1) / most;
    if (every <= 1)
        return distinct;
    QVariantList bounds;
    for (qsizetype i = every - 1; i < distinct.size(); i += every)
        bounds << distinct[i];
    return bounds;
}

QVariantList valuesOfEvery(Connection& c, const ListQuery::Leading& leading, qint64 step,
                           qint64 most) {
    QVariantList values;
    Query q(c, c.dialect().everyNthValue(leading.term.expression, leading.table, step, most));
    for (q.open(); !q.eof(); q.next())
        values << q.value(0);
    return values;
}

// The boundaries from one walk of the index that gives every so many rows' value (a server's):
// `rows` is the table's rows where fewer than twice `most`, else unknown (-1). Over that the
// step follows from the engine's estimate of the rows; an estimate so low that the walk would
// give more values than it reads at most has the rows counted and the walk taken again.
QVariantList boundariesOfOneWalk(Connection& c, const ListQuery::Leading& leading, qint64 rows,
                                 int most, const QString& from) {
    const qint64 wanted = qint64{most} * kValuesABoundary;
    const qint64 readAtMost = wanted * 8;
    const auto stepFor = [&](qint64 n) { return std::max<qint64>(1, n / wanted); };
    qint64 estimate = 0;
    if (rows < 0) {
        // The table as the select names it, without its alias.
        QVariantMap values;
        const QString sql = c.dialect().estimatedRowsSql(leading.table.section(u' ', 0, 0), values);
        estimate = c.scalar(sql, values).toLongLong();
        if (estimate <= 0)
            rows = rowsOf(c, from);
    }
    const qint64 step = stepFor(rows >= 0 ? rows : estimate);
    QVariantList values = valuesOfEvery(c, leading, step, readAtMost);
    if (rows < 0 && values.size() >= readAtMost)
        values = valuesOfEvery(c, leading, stepFor(rowsOf(c, from)), readAtMost);
    return thinned(values, most);
}

} // namespace

QVariantList evenBounds(const QVariant& least, const QVariant& greatest, int parts) {
    QVariantList bounds;
    // Only numbers: a text or a blob orders after every number, and would be the greatest.
    if (!aNumber(least) || !aNumber(greatest))
        return bounds;
    const double low = least.toDouble();
    const double width = (greatest.toDouble() - low) / parts;
    for (int i = 1; width > 0 && i < parts; ++i)
        bounds << low + width * i;
    return bounds;
}

QVariantList termBoundaries(Connection& c, const ListQuery::Leading& leading, int most) {
    const QString& e = leading.term.expression;
    const QString from = QStringLiteral(" FROM ") + leading.table;
    const auto [least, greatest] = termEnds(c, leading);
    // The rows, counted no further than the most ranges need, unless each boundary is found
    // so many rows after the one before.
    const qint64 enough = qint64{most} * 2;
    qint64 rows =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS Gmbir") + from +
                 QStringLiteral(" LIMIT ") + QString::number(enough) + QStringLiteral(") Gmsayim"))
            .toLongLong();
    QVariantList bounds;
    if (least.isNull() || rows < 2)
        return bounds;
    if (aNumber(least) && aNumber(greatest))
        return evenBounds(least, greatest, static_cast<int>(std::min<qint64>(most, rows)));
    if (!c.dialect().everyNthValue(e, leading.table, 1, 1).isEmpty())
        return boundariesOfOneWalk(c, leading, rows < enough ? rows : -1, most, from);
    if (rows >= enough)
        rows = rowsOf(c, from);
    // Each boundary found from the one before, a statement each: the file engine runs them in
    // its own process.
    const int ranges = static_cast<int>(std::min<qint64>(most, rows));
    const QString ordered =
        from + QStringLiteral(" WHERE ") + e + QStringLiteral(" IS NOT NULL ORDER BY ") + e;
    const qint64 step = rows / ranges;
    Query first(c, QStringLiteral("SELECT ") + e + ordered + QStringLiteral(" LIMIT 1 OFFSET ") +
                       QString::number(step - 1));
    first.open();
    QVariant at = first.eof() ? QVariant() : first.value(0);
    first.close();
    Query after(c, QStringLiteral("SELECT ") + e + from + QStringLiteral(" WHERE ") + e +
                       QStringLiteral(" > :Gm1 ORDER BY ") + e +
                       QStringLiteral(" LIMIT 1 OFFSET ") + QString::number(step - 1));
    while (!at.isNull() && bounds.size() < ranges) {
        bounds << at;
        after.bind(QStringLiteral("Gm1"), at);
        after.open();
        at = after.eof() ? QVariant() : after.value(0);
        after.close();
    }
    return bounds;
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
