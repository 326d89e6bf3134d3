#include "platform/db/ordered_parts.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/order_ranges.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"

#include <algorithm>

namespace ormo::db {

namespace {

struct Range {
    QString condition;
    QVariantMap values;
};

// The rows after the values `last` of the order's terms on term n: equal on the terms before
// it and after it on that one; with n past the last term, the rows equal on every term. An
// index of the order serves each.
Range after(const QStringList& terms, const QVariantList& last, qsizetype n) {
    Range r;
    const std::optional<QStringList> parts =
        afterOn(ascending(terms), last, 0, n, [&r](qsizetype i, const QVariant& value) -> QString {
            const QString name = QStringLiteral("Son%1").arg(i);
            r.values.insert(name, value);
            return u':' + name;
        });
    r.condition = parts->join(QStringLiteral(" AND ")); // an ascending term has rows after it
    return r;
}

// Where a select's fixed values stand against the same columns of a row (or of another
// select's fixed values, which may fix fewer): -1 before, 0 equal, 1 after, over the columns
// both hold. An empty value orders first.
int compareFixed(const QVariantList& fixed, const QVariantList& row) {
    for (qsizetype i = 0; i < std::min(fixed.size(), row.size()); ++i) {
        if (fixed[i].isNull() || row[i].isNull()) {
            if (fixed[i].isNull() && row[i].isNull())
                continue;
            return fixed[i].isNull() ? -1 : 1;
        }
        const QPartialOrdering o = QVariant::compare(fixed[i], row[i]);
        if (o == QPartialOrdering::Less)
            return -1;
        if (o == QPartialOrdering::Greater)
            return 1;
    }
    return 0;
}

void bindAll(Query& q, const QVariantMap& values) {
    for (auto v = values.cbegin(); v != values.cend(); ++v)
        q.bind(v.key(), v.value());
}

} // namespace

void emptyForFill(Connection& c, const QString& table) {
    if (c.scalar(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" LIMIT 1")).isValid())
        c.exec(c.dialect().emptyTable(table, c.transactionDepth() > 0));
}

void fillWithIndexesAfter(Connection& c, const TableDef& table, const std::function<void()>& fill) {
    if (!c.dialect().tableCreationIsTransactional()) {
        fill();
        return;
    }
    // An index a build listed in another order dropped (keepIndexes) is not there to drop.
    const QStringList present = c.indexesOf(table.name, true);
    for (const IndexDef& i : table.indexes)
        if (const QString name = indexName(table, i); present.contains(name, Qt::CaseInsensitive))
            dropIndex(c, table.name, name, true);
    fill();
    for (const IndexDef& i : table.indexes)
        createIndex(c, table, i, true);
}

void keepIndexes(Connection& c, const TableDef& table, const QStringList& kept) {
    if (!c.dialect().tableCreationIsTransactional() && c.transactionDepth() > 0)
        return;
    emptyForFill(c, c.work(table.name));
    const QStringList present = c.indexesOf(table.name, true);
    for (const IndexDef& i : table.indexes) {
        const QString name = indexName(table, i);
        const bool there = present.contains(name, Qt::CaseInsensitive);
        if (kept.contains(i.name) && !there)
            createIndex(c, table, i, true);
        else if (!kept.contains(i.name) && there)
            dropIndex(c, table.name, name, true);
    }
}

void fillWithIndexesAfter(Connection& c, const TableDef& table, const QStringList& kept,
                          const std::function<void()>& fill, const QStringList& keptThrough) {
    keepIndexes(c, table, kept);
    TableDef own = table;
    std::erase_if(own.indexes, [&](const IndexDef& i) {
        return !kept.contains(i.name) || keptThrough.contains(i.name);
    });
    fillWithIndexesAfter(c, own, fill);
}

void OrderedParts::begin(Connection& c, const QString& target, const QString& columns,
                         std::vector<Source> sources, Order order, int rows,
                         const std::function<void()>& first) {
    target_ = target;
    columns_ = columns;
    sources_ = std::move(sources);
    order_ = std::move(order);
    // The last report's rows go first, outside the save's transaction, where the server
    // empties a table at once (TRUNCATE); the save empties it again for a run of its own.
    if (c.transactionDepth() == 0)
        c.exec(c.dialect().emptyTable(target_, false));
    runSave(c, [&] {
        last_.clear();
        firstLast_.clear();
        lastSequence_ = 0;
        done_ = false;
        emptyForFill(c, target_);
        if (first)
            first();
        write(c, rows);
    });
    firstLast_ = last_;
    firstSequence_ = lastSequence_;
}

void OrderedParts::more(Connection& c, int rows) {
    if (done_)
        return;
    try {
        write(c, rows);
    } catch (...) {
        done_ = true;
        throw;
    }
}

int OrderedParts::write(Connection& c, int rows) {
    const QString insert = QStringLiteral("INSERT INTO ") + target_ + u' ' + columns_ + u' ';
    // Written whole, where no counter keeps the order: the rows are read as the engine finds
    // best, into the table the run has just emptied, with room to sort them all.
    if (order_.columns.isEmpty() || (rows <= 0 && last_.isEmpty() && order_.sequence.isEmpty())) {
        for (const Source& s : sources_) {
            Query q(c, c.dialect().fillingEmptyTable(
                           insert + (s.whole.isEmpty() ? s.select : s.whole), true));
            bindAll(q, s.values);
            q.execSql();
        }
        done_ = true;
        return 0;
    }
    const int written =
        sources_.front().fixed.isEmpty() ? writeRanges(c, rows) : writeGroups(c, rows);
    done_ = rows <= 0 || written < rows;
    if (!done_ || !order_.sequence.isEmpty())
        readLast(c);
    return written;
}

int OrderedParts::writeRanges(Connection& c, int rows) {
    // The ranges in the order: from the start; else the rows equal on every term of a later
    // select, then each term's range from the last one's back to the first one's.
    std::vector<qsizetype> ranges;
    const qsizetype terms = order_.columns.size();
    if (last_.isEmpty()) {
        ranges.push_back(-1);
    } else {
        if (sources_.size() > 1 && !order_.source.isEmpty())
            ranges.push_back(terms);
        for (qsizetype n = terms; n-- > 0;)
            ranges.push_back(n);
    }
    int written = 0;
    for (const qsizetype n : ranges) {
        if (rows > 0 && written >= rows)
            break;
        if (order_.grouped == 0 || n >= order_.grouped) {
            written += writeRange(c, n, last_, terms, rows > 0 ? rows - written : 0);
            continue;
        }
        // Across groups: one group after another, each group's rows by its leading values.
        QVariantList from = last_;
        for (qsizetype k = n; rows <= 0 || written < rows; k = order_.grouped - 1) {
            from = nextGroup(c, from, k);
            if (from.isEmpty())
                break;
            written +=
                writeRange(c, order_.grouped, from, order_.grouped, rows > 0 ? rows - written : 0);
        }
        break; // the groups reach to the end
    }
    return written;
}

int OrderedParts::writeGroups(Connection& c, int rows) {
    const qsizetype terms = order_.columns.size();
    // The last row's group, and the first select of a later one.
    size_t own = 0;
    size_t later = 0;
    if (!last_.isEmpty()) {
        while (own < sources_.size() && compareFixed(sources_[own].fixed, last_) < 0)
            ++own;
        for (later = own;
             later < sources_.size() && compareFixed(sources_[later].fixed, last_) == 0;)
            ++later;
    }
    int written = 0;
    const auto left = [&] { return rows > 0 ? rows - written : 0; };
    const auto full = [&] { return rows > 0 && written >= rows; };
    if (own < later)
        for (qsizetype n = terms; n-- > sources_[own].fixed.size() && !full();)
            written += writeRange(c, n, last_, terms, left(), own, later);
    for (size_t g = later; g < sources_.size() && !full();) {
        size_t end = g + 1;
        while (end < sources_.size() && compareFixed(sources_[end].fixed, sources_[g].fixed) == 0)
            ++end;
        written += writeRange(c, -1, {}, terms, left(), g, end);
        g = end;
    }
    return written;
}

int OrderedParts::writeRange(Connection& c, qsizetype n, const QVariantList& from, qsizetype terms,
                             int rows, size_t first, size_t end) {
    end = std::min(end, sources_.size());
    const bool several = end - first > 1;
    const int fromSource =
        several && !order_.source.isEmpty() && n == order_.columns.size() ? from.back().toInt() : 0;
    const QString limit = rows > 0 ? QStringLiteral(" LIMIT %1").arg(rows) : QString();
    // Every row after the last on the first term, in no order: the work table's index keeps it.
    bool unordered = false;
    QStringList selects;
    QVariantMap values;
    for (size_t i = first; i < end; ++i) {
        // Equal on every term, only a later select's rows follow.
        if (static_cast<int>(i) + 1 <= fromSource)
            continue;
        const Source& s = sources_[i];
        // A select of one group compares only the columns its rows do not all hold alike.
        const qsizetype fixed = s.fixed.size();
        const Range r =
            n < 0 ? Range() : after(s.terms.mid(0, terms - fixed), from.mid(fixed), n - fixed);
        const bool equalOnFirst = n > fixed && !s.withinFirst.isEmpty();
        const bool afterFirst = n == fixed && !s.afterFirst.isEmpty();
        const bool atOnce =
            rows <= 0 && n == fixed && order_.sequence.isEmpty() && !s.rest.isEmpty();
        unordered = unordered || atOnce;
        selects << (atOnce         ? s.rest
                    : equalOnFirst ? s.withinFirst
                    : afterFirst   ? s.afterFirst
                                   : s.select) +
                       (r.condition.isEmpty() ? QString() : QStringLiteral(" AND ") + r.condition) +
                       (atOnce ? QString()
                               : QStringLiteral(" ORDER BY ") + s.terms.join(QStringLiteral(", ")) +
                                     limit);
        values.insert(s.values);
        values.insert(r.values);
    }
    if (selects.isEmpty())
        return 0;
    QString sql = QStringLiteral("INSERT INTO ") + target_ + u' ' + columns_ + u' ';
    if (selects.size() == 1) {
        sql += selects.front();
    } else {
        // Each select's first rows of the range, merged in the order and cut.
        const QStringList order = names();
        QStringList parts;
        for (qsizetype i = 0; i < selects.size(); ++i)
            parts << QStringLiteral("SELECT * FROM (") + selects[i] + QStringLiteral(") P") +
                         QString::number(i + 1);
        sql +=
            parts.join(QStringLiteral(" UNION ALL ")) +
            (unordered ? QString()
                       : QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")) + limit);
    }
    Query q(c, sql);
    bindAll(q, values);
    q.execSql();
    return q.rowsAffected();
}

QVariantList OrderedParts::nextGroup(Connection& c, const QVariantList& from, qsizetype n) const {
    const QStringList group = order_.columns.mid(0, order_.grouped);
    // The nearest range first: equal on the columns before n and after on n, then on those
    // before it.
    for (qsizetype k = n; k >= -1; --k) {
        if (k < 0 && n >= 0)
            break;
        QStringList selects;
        QVariantMap values;
        for (const Source& s : sources_) {
            const QStringList terms = s.terms.mid(0, order_.grouped);
            const Range r = k < 0 ? Range() : after(terms, from, k);
            // The first row of the range in the group's order: the index of its leading table
            // reads it without the rows of any other group.
            selects << QStringLiteral("SELECT * FROM (") + s.select +
                           (r.condition.isEmpty() ? QString()
                                                  : QStringLiteral(" AND ") + r.condition) +
                           QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", ")) +
                           QStringLiteral(" LIMIT 1) G") + QString::number(selects.size() + 1);
            values.insert(s.values);
            values.insert(r.values);
        }
        Query q(c, QStringLiteral("SELECT ") + group.join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM (") + selects.join(QStringLiteral(" UNION ALL ")) +
                       QStringLiteral(") F ORDER BY ") + group.join(QStringLiteral(", ")) +
                       QStringLiteral(" LIMIT 1"));
        bindAll(q, values);
        q.open();
        if (!q.eof()) {
            QVariantList out;
            for (int i = 0; i < group.size(); ++i)
                out << q.value(i);
            return out;
        }
    }
    return {};
}

QStringList OrderedParts::names() const {
    QStringList names = order_.columns;
    if (sources_.size() > 1 && !order_.source.isEmpty())
        names << order_.source;
    return names;
}

void OrderedParts::readLast(Connection& c) {
    const QStringList names = this->names();
    QString sql = QStringLiteral("SELECT ") + names.join(QStringLiteral(", "));
    if (!order_.sequence.isEmpty()) {
        sql += QStringLiteral(", ") + order_.sequence + QStringLiteral(" FROM ") + target_ +
               QStringLiteral(" ORDER BY ") + order_.sequence + QStringLiteral(" DESC LIMIT 1");
    } else {
        QStringList reversed;
        for (const QString& n : names)
            reversed << n + QStringLiteral(" DESC");
        sql += QStringLiteral(" FROM ") + target_ +
               (order_.written.isEmpty() ? QString() : QStringLiteral(" WHERE ") + order_.written) +
               QStringLiteral(" ORDER BY ") + reversed.join(QStringLiteral(", ")) +
               QStringLiteral(" LIMIT 1");
    }
    Query s(c, sql);
    s.open();
    if (s.eof())
        return; // nothing written yet
    last_.clear();
    // Raw values: a date keeps the time a row carries.
    for (int i = 0; i < names.size(); ++i)
        last_ << s.value(i);
    if (!order_.sequence.isEmpty())
        lastSequence_ = s.value(static_cast<int>(names.size())).toLongLong();
}

QString OrderedParts::firstPart(QVariantMap& values, const QString& table) const {
    if (done_ || firstLast_.isEmpty())
        return {};
    const QString of = table.isEmpty() ? QString() : table + u'.';
    if (!order_.sequence.isEmpty()) {
        values.insert(QStringLiteral("Ilkson"), firstSequence_);
        return of + order_.sequence + QStringLiteral(" <= :Ilkson");
    }
    QStringList names = this->names();
    for (QString& n : names)
        n.prepend(of);
    // Before the first part's last row on a column, equal on those before it; or that row.
    const std::vector<OrderTerm> terms = ascending(names);
    const NameValue name = [&values](qsizetype n, const QVariant& value) -> QString {
        const QString k = QStringLiteral("Ilkson%1").arg(n);
        values.insert(k, value);
        return u':' + k;
    };
    QStringList ranges, equal;
    for (qsizetype n = 0; n < names.size(); ++n) {
        const QVariant& v = firstLast_[n];
        QStringList ways;
        for (const TermRange& way :
             beforeOn(terms[static_cast<size_t>(n)], v, v.isNull() ? QString() : name(n, v)))
            ways << way.condition;
        if (!ways.isEmpty())
            ranges << u'(' +
                          (equal + QStringList{u'(' + ways.join(QStringLiteral(" OR ")) + u')'})
                              .join(QStringLiteral(" AND ")) +
                          u')';
        equal << equalOn(terms, firstLast_, n, n + 1, name);
    }
    ranges << u'(' + equal.join(QStringLiteral(" AND ")) + u')';
    // The leading column's bound first, so that an index of the order reads no further: a
    // range, where no row of the report leaves the column empty.
    const QString& t = names[0];
    const QString lead = firstLast_[0].isNull() ? QString(t + QStringLiteral(" IS NULL"))
                         : order_.firstNeverEmpty
                             ? QString(t + QStringLiteral(" <= :Ilkson0"))
                             : QString(u'(' + t + QStringLiteral(" IS NULL OR ") + t +
                                       QStringLiteral(" <= :Ilkson0)"));
    return lead + QStringLiteral(" AND (") + ranges.join(QStringLiteral(" OR ")) + u')';
}

} // namespace ormo::db
