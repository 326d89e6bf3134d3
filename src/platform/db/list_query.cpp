#include "platform/db/list_query.h"

#include "platform/db/query.h"

#include <QRegularExpression>

namespace ormo::db {

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Where a keyword stands as a word outside quotes and parentheses, -1 when nowhere.
int topLevel(const QString& sql, QLatin1StringView keyword, int from = 0) {
    int depth = 0;
    QChar quote;
    for (int i = from; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`')
            quote = c;
        else if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (depth == 0 && (i == 0 || !isWordChar(sql[i - 1])) &&
                 QStringView(sql).mid(i, keyword.size()).compare(keyword, Qt::CaseInsensitive) ==
                     0 &&
                 (i + keyword.size() >= sql.size() || !isWordChar(sql[i + keyword.size()])))
            return i;
    }
    return -1;
}

// The items of a list split at the commas outside quotes and parentheses.
QStringList topLevelItems(const QString& text) {
    QStringList items;
    int depth = 0;
    int start = 0;
    QChar quote;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0) {
            items << text.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    const QString last = text.mid(start).trimmed();
    if (!last.isEmpty())
        items << last;
    return items;
}

// A table as the FROM names it, without the parentheses that group its joins.
QString tableName(QString name) {
    return name.remove(u'(');
}

bool isJoinWord(const QString& word) {
    static const QStringList words = {
        QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("INNER"),
        QStringLiteral("JOIN"), QStringLiteral("CROSS"), QStringLiteral("NATURAL"),
        QStringLiteral("FULL"), QStringLiteral("OUTER"), QStringLiteral("WHERE"),
        QStringLiteral("ON"),   QStringLiteral("USING"), QStringLiteral("STRAIGHT_JOIN")};
    return words.contains(word, Qt::CaseInsensitive);
}

} // namespace

ListQuery::ListQuery(Connection& connection, QString select, const QString& order,
                     const QString& keyField, Binder bind)
    : connection_(&connection), select_(std::move(select)), keyField_(keyField), order_(order),
      bind_(std::move(bind)) {
    select_ = select_.trimmed();
    const int from = topLevel(select_, QLatin1StringView("FROM"));
    if (!select_.startsWith(QLatin1StringView("SELECT"), Qt::CaseInsensitive) || from < 0) {
        sliced_ = false;
        return;
    }
    columns_ = select_.mid(6, from - 6).trimmed();
    if (columns_.startsWith(QLatin1StringView("DISTINCT"), Qt::CaseInsensitive))
        sliced_ = false;
    for (const char* word : {"GROUP", "HAVING", "UNION", "ORDER", "LIMIT"})
        if (topLevel(select_, QLatin1StringView(word), from) >= 0)
            sliced_ = false;
    if (!sliced_)
        return;
    const int where = topLevel(select_, QLatin1StringView("WHERE"), from);
    from_ = (where < 0 ? select_.mid(from) : select_.mid(from, where - from)).trimmed();
    where_ = where < 0 ? QString() : select_.mid(where + 5).trimmed();

    // The table the record key belongs to: the first one, by its alias when it has one.
    const QStringList words =
        from_.mid(4).simplified().replace(u',', QLatin1StringView(" , ")).split(u' ');
    if (!words.isEmpty()) {
        mainTable_ = tableName(words[0]);
        int next = 1;
        if (next < words.size() &&
            words[next].compare(QLatin1StringView("AS"), Qt::CaseInsensitive) == 0)
            ++next;
        if (next < words.size() && words[next] != QLatin1StringView(",") &&
            !isJoinWord(words[next]))
            mainTable_ = tableName(words[next]);
    }

    // Names of the select list a condition cannot use as the ORDER BY does: aliases, and the
    // columns it takes from one named table (another table may hold a twin).
    static const QRegularExpression alias(
        QStringLiteral("^(.*\\S)\\s+AS\\s+([A-Za-z_][A-Za-z0-9_]*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression column(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*\\.([A-Za-z_][A-Za-z0-9_]*)$"));
    for (const QString& item : topLevelItems(columns_)) {
        if (const QRegularExpressionMatch m = alias.match(item); m.hasMatch())
            aliases_.insert(m.captured(2).toLower(), m.captured(1));
        else if (const QRegularExpressionMatch c = column.match(item); c.hasMatch())
            aliases_.insert(c.captured(1).toLower(), item);
    }

    static const QRegularExpression direction(QStringLiteral("\\s+(ASC|DESC)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plain(
        QStringLiteral("^(?:[A-Za-z_][A-Za-z0-9_]*\\.)?([A-Za-z_][A-Za-z0-9_]*)"
                       "(?:\\s+COLLATE\\s+\\w+)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString key = keyField_.toLower();
    bool keyed = key.isEmpty();
    for (QString text : topLevelItems(order)) {
        Term t;
        if (const QRegularExpressionMatch m = direction.match(text); m.hasMatch()) {
            t.descending =
                m.captured(1).compare(QLatin1StringView("DESC"), Qt::CaseInsensitive) == 0;
            text.truncate(m.capturedStart());
        }
        t.sortText = text;
        t.expression = text;
        if (const QRegularExpressionMatch m = plain.match(text); m.hasMatch()) {
            t.name = m.captured(1).toLower();
            if (!text.contains(u'.') && aliases_.contains(t.name))
                t.expression = aliases_.value(t.name) +
                               text.mid(m.capturedEnd(1)); // keeps a COLLATE that follows
        }
        keyed = keyed || t.name == key;
        terms_.push_back(t);
    }
    if (!keyed && !keyField_.isEmpty()) {
        Term t;
        t.name = key;
        t.expression = aliases_.value(key, mainTable_ + u'.' + keyField_);
        t.sortText = t.expression;
        terms_.push_back(t);
    }
    // Without an order nothing can be counted in place: such a list is read whole.
    sliced_ = !terms_.empty();
    order_ = ordered(false);
}

QString ListQuery::ordered(bool reversed, bool byExpression) const {
    QStringList parts;
    for (const Term& t : terms_)
        parts << (byExpression ? t.expression : t.sortText) +
                     (t.descending != reversed ? QStringLiteral(" DESC") : QString());
    return parts.join(QStringLiteral(", "));
}

QString ListQuery::where(const QString& extra) const {
    if (where_.isEmpty())
        return extra.isEmpty() ? QString() : QStringLiteral(" WHERE ") + extra;
    if (extra.isEmpty())
        return QStringLiteral(" WHERE ") + where_;
    return QStringLiteral(" WHERE (") + where_ + QStringLiteral(") AND (") + extra + u')';
}

void ListQuery::bindAll(Query& query, const QVariantList& values) const {
    if (bind_)
        bind_(query);
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bind(QStringLiteral("Gm%1").arg(i + 1), values[i]);
}

int ListQuery::count() const {
    Query q(*connection_, sliced_ ? QString(QStringLiteral("SELECT COUNT(*) ") + from_ + where({}))
                                  : QString(QStringLiteral("SELECT COUNT(*) FROM (") + select_ +
                                            QStringLiteral(") Gmsayim")));
    bindAll(q, {});
    q.open();
    const int n = q.eof() ? 0 : q.value(0).toInt();
    q.close();
    return n;
}

QVariantList ListQuery::values(const QString& field) const {
    Query q(*connection_);
    if (sliced_) {
        q.setSql(QStringLiteral("SELECT ") + fieldExpression(field) + u' ' + from_ + where({}) +
                 QStringLiteral(" ORDER BY ") + ordered(false, true));
        bindAll(q, {});
        q.open();
    } else {
        openWhole(q);
    }
    QVariantList out;
    for (; !q.eof(); q.next())
        out << (sliced_ ? q.value(0) : q.value(field));
    q.close();
    return out;
}

void ListQuery::openWhole(Query& query) const {
    query.setSql(order_.isEmpty() ? select_
                                  : QString(select_ + QStringLiteral(" ORDER BY ") + order_));
    bindAll(query, {});
    query.open();
}

bool ListQuery::readsReversed(int first, int limit, int total) {
    return total - (first + limit) < first;
}

void ListQuery::openSlice(Query& query, int first, int limit, int total) const {
    const bool reversed = readsReversed(first, limit, total);
    const int offset = reversed ? qMax(total - (first + limit), 0) : first;
    query.setSql(select_ + QStringLiteral(" ORDER BY ") + ordered(reversed) +
                 QStringLiteral(" LIMIT %1 OFFSET %2").arg(limit).arg(offset));
    bindAll(query, {});
    query.open();
}

QString ListQuery::fieldExpression(const QString& field) const {
    const QString name = field.toLower();
    for (const Term& t : terms_)
        if (t.name == name)
            return t.expression;
    if (aliases_.contains(name))
        return aliases_.value(name);
    if (name == keyField_.toLower())
        return mainTable_ + u'.' + keyField_;
    return field;
}

int ListQuery::placeOfFirst(const QString& condition, const QVariantList& values) const {
    QStringList exprs;
    for (size_t i = 0; i < terms_.size(); ++i)
        exprs << terms_[i].expression + QStringLiteral(" AS Gmo%1").arg(i);
    Query first(*connection_, QStringLiteral("SELECT ") + exprs.join(QStringLiteral(", ")) + u' ' +
                                  from_ + where(condition) + QStringLiteral(" ORDER BY ") +
                                  ordered(false, true) + QStringLiteral(" LIMIT 1"));
    bindAll(first, values);
    first.open();
    if (first.eof())
        return -1;
    QVariantList found;
    for (size_t i = 0; i < terms_.size(); ++i)
        found << first.value(static_cast<int>(i));
    first.close();

    // Rows before it: before on the first term, or equal there and before on the next...
    // NULL sorts first on both engines, and last when descending.
    QString before;
    QVariantList bound;
    const auto placeholder = [&bound](const QVariant& value) {
        // Each use its own name: not every driver takes a name twice.
        bound << value;
        return QStringLiteral(":Gm%1").arg(bound.size());
    };
    for (size_t n = terms_.size(); n-- > 0;) {
        const Term& t = terms_[n];
        const QString& e = t.expression;
        const bool isNull = found[n].isNull();
        QString less;
        if (isNull)
            less = t.descending ? QString(e + QStringLiteral(" IS NOT NULL"))
                                : QStringLiteral("1 = 0");
        else if (t.descending)
            less = e + QStringLiteral(" > ") + placeholder(found[n]);
        else
            less = u'(' + e + QStringLiteral(" IS NULL OR ") + e + QStringLiteral(" < ") +
                   placeholder(found[n]) + u')';
        if (!before.isEmpty()) {
            const QString equal = isNull
                                      ? QString(e + QStringLiteral(" IS NULL"))
                                      : QString(e + QStringLiteral(" = ") + placeholder(found[n]));
            less = u'(' + less + QStringLiteral(" OR (") + equal + QStringLiteral(" AND ") +
                   before + QStringLiteral("))");
        }
        before = less;
    }
    Query count(*connection_, QStringLiteral("SELECT COUNT(*) ") + from_ + where(before));
    bindAll(count, bound);
    count.open();
    const int place = count.value(0).toInt();
    count.close();
    return place;
}

int ListQuery::placeOf(const QString& field, const QVariant& value) const {
    if (!sliced_ || !value.isValid() || value.isNull())
        return -1;
    return placeOfFirst(fieldExpression(field) + QStringLiteral(" = :Gm1"), {value});
}

bool ListQuery::leads(const QString& field) const {
    return sliced_ && !terms_.empty() && !terms_[0].descending && terms_[0].name == field.toLower();
}

int ListQuery::placeAtOrAfter(const QString& field, const QString& text) const {
    if (!leads(field))
        return -1;
    return placeOfFirst(terms_[0].expression + QStringLiteral(" >= :Gm1"), {text});
}

int ListQuery::placeWhere(const QString& field, const QString& condition,
                          const QVariantList& values) const {
    if (!sliced_)
        return -1;
    return placeOfFirst(condition.arg(fieldExpression(field)), values);
}

} // namespace ormo::db
