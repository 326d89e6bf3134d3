#include "platform/db/list_query.h"

#include "platform/db/db_error.h"
#include "platform/db/order_ranges.h"
#include "platform/db/query.h"
#include "platform/db/turkish_text.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QThreadPool>
#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <utility>

namespace ormo::db {

namespace {

// The most rows a slice skips from a counted place rather than by an offset.
constexpr int kAnchorReach = 2000;
// The size of a group not counted to its end, far beyond any slice's rows.
constexpr int kUncounted = std::numeric_limits<int>::max() / 4;
// The most groups one statement reads whole.
constexpr qsizetype kWholeGroups = 250;

// Rows of whole groups, each group's value last and each group's rows in their order, put in
// the order of `groups` (each group's rows kept in theirs), the values taken off.
void putInGroupOrder(std::vector<QVariantList>& rows, const QVariantList& groups) {
    QHash<QString, qsizetype> place;
    for (qsizetype i = 0; i < groups.size(); ++i)
        place.insert(groups[i].toString(), i);
    std::vector<std::pair<qsizetype, QVariantList>> placed;
    placed.reserve(rows.size());
    for (QVariantList& row : rows) {
        const qsizetype at = place.value(row.last().toString(), groups.size());
        row.removeLast();
        placed.emplace_back(at, std::move(row));
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < placed.size(); ++i)
        rows[i] = std::move(placed[i].second);
}

template <class Term> std::vector<OrderTerm> orderTermsOf(const std::vector<Term>& terms) {
    std::vector<OrderTerm> out;
    out.reserve(terms.size());
    for (const Term& t : terms)
        out.push_back({t.expression, t.descending});
    return out;
}

// Each value a range compares with goes on the list of its values, named :Gm1... by its place.
NameValue numberedInto(QVariantList& bound) {
    return [&bound](qsizetype, const QVariant& value) -> QString {
        bound << value;
        return QStringLiteral(":Gm%1").arg(bound.size());
    };
}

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

// Whether every join of the FROM is a left one.
bool onlyLeftJoins(const QString& from) {
    for (int at = topLevel(from, QLatin1StringView("JOIN")); at >= 0;
         at = topLevel(from, QLatin1StringView("JOIN"), at + 4)) {
        const QString before = from.left(at).trimmed();
        if (!before.endsWith(QLatin1StringView("LEFT"), Qt::CaseInsensitive) &&
            !before.endsWith(QLatin1StringView("LEFT OUTER"), Qt::CaseInsensitive))
            return false;
    }
    return true;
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

// A word that may follow a table in a FROM and is not its alias: a join's, or one of the
// engines' own (an index hint's).
const QStringList& joinWords() {
    static const QStringList words =
        QStringList{QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("INNER"),
                    QStringLiteral("JOIN"), QStringLiteral("CROSS"), QStringLiteral("NATURAL"),
                    QStringLiteral("FULL"), QStringLiteral("OUTER"), QStringLiteral("WHERE"),
                    QStringLiteral("ON"),   QStringLiteral("USING")} +
        Dialect::wordsAfterATable();
    return words;
}

bool isJoinWord(const QString& word) {
    return joinWords().contains(word, Qt::CaseInsensitive);
}

// Whether the table that ends at `end` of a FROM is read over an index the select names itself:
// no other hint follows it then.
bool hintedAt(const QString& from, qsizetype end) {
    return Dialect::indexHintsAt(from, end) != 0;
}

// A column, named alone or by its table: the table (or none) and the column captured.
const QRegularExpression& plainColumn() {
    static const QRegularExpression column(
        QStringLiteral("^(?:([A-Za-z_]\\w*)\\.)?([A-Za-z_]\\w*)$"));
    return column;
}

// An order's term of a plain column, perhaps with a collation: "T.C COLLATE X" (the table when
// named, the column).
const QRegularExpression& plainTerm() {
    static const QRegularExpression term(
        QStringLiteral("^(?:([A-Za-z_][A-Za-z0-9_]*)\\.)?([A-Za-z_][A-Za-z0-9_]*)"
                       "(?:\\s+COLLATE\\s+\\w+)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return term;
}

// The first table as a FROM names it, with its alias: "FROM T" or "FROM T A".
const QRegularExpression& firstOfFrom() {
    static const QRegularExpression first(
        QStringLiteral("^FROM\\s+([A-Za-z_]\\w*)(?:\\s+(?:AS\\s+)?(?!(?:%1)\\b)([A-Za-z_]\\w*))?")
            .arg(joinWords().join(u'|')),
        QRegularExpression::CaseInsensitiveOption);
    return first;
}

// The terms of a condition joined by AND; none when an OR stands between them, or a BETWEEN
// whose own AND would cut it in two.
QStringList conjunctsOf(const QString& condition) {
    if (topLevel(condition, QLatin1StringView("BETWEEN")) >= 0)
        return {};
    QStringList terms;
    int depth = 0;
    bool quoted = false;
    qsizetype from = 0;
    static const QRegularExpression joiner(QStringLiteral("\\s+(AND|OR)\\s+"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (qsizetype i = 0; i < condition.size(); ++i) {
        const QChar c = condition[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        if (depth != 0 || !c.isSpace())
            continue;
        const QRegularExpressionMatch m =
            joiner.match(condition, i, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            continue;
        if (m.captured(1).compare(QStringLiteral("OR"), Qt::CaseInsensitive) == 0)
            return {};
        terms << condition.mid(from, i - from);
        from = i + m.capturedLength(0);
        i = from - 1;
    }
    terms << condition.mid(from);
    return terms;
}

// Whether a term of a condition names columns of the table (by its name or alias) and of no
// other.
bool namesOnly(const QString& term, const QString& table) {
    static const QRegularExpression named(QStringLiteral("\\b([A-Za-z_]\\w*)\\s*\\."));
    bool mine = false, other = false;
    for (auto it = named.globalMatch(term); it.hasNext();) {
        const bool same = it.next().captured(1).compare(table, Qt::CaseInsensitive) == 0;
        mine = mine || same;
        other = other || !same;
    }
    return mine && !other && !term.trimmed().isEmpty();
}

// The terms of a condition joined by AND that name the table's columns and no other table's,
// and the rest (all of it where an OR stands between them), each in brackets.
std::pair<QStringList, QStringList> ownAndRest(const QString& condition, const QString& table) {
    std::pair<QStringList, QStringList> split;
    if (condition.trimmed().isEmpty())
        return split;
    const QStringList terms = conjunctsOf(condition);
    if (terms.isEmpty())
        split.second << u'(' + condition.trimmed() + u')';
    for (const QString& term : terms)
        (namesOnly(term, table) ? split.first : split.second) << u'(' + term.trimmed() + u')';
    return split;
}

} // namespace

ListQuery::ListQuery(Connection& connection, QString select, const QString& order,
                     const QString& keyField, Binder bind)
    : connection_(&connection), select_(std::move(select)), keyField_(keyField), order_(order),
      givenOrder_(order), bind_(std::move(bind)),
      rangesFrom_(connection.dialect().wholeReadInRangesFrom()) {
    select_ = select_.trimmed();
    if (!splitUnion(order))
        parse(order);
}

ListQuery::ListQuery(Connection& connection, QString select, const QString& order, Binder bind,
                     Half half)
    : connection_(&connection), select_(std::move(select).trimmed()), order_(order),
      bind_(std::move(bind)), rangesFrom_(connection.dialect().wholeReadInRangesFrom()),
      half_(true), groupHalf_(half.grouped) {
    parse(order);
}

namespace {

// A directory of more groups than this is freed on a pooled thread.
constexpr size_t kFreedAside = 20000;

} // namespace

ListQuery::~ListQuery() {
    // A directory of hundreds of thousands of groups (every order's lines by the order's date)
    // takes a fifth of a second to free: off the list's thread. It holds values alone, whose
    // shared data is counted atomically.
    struct Directory {
        std::vector<Group> groups, firstGroups, stretch;
        QHash<QString, int> groupOfKey;
    };
    // A list let go while the application closes (a page read off the thread still waiting in
    // the event queue) is freed here: the pooled threads are stopped by then.
    if (groups_.size() + firstGroups_.size() + stretch_.groups.size() +
                static_cast<size_t>(groupOfKey_.size()) <
            kFreedAside ||
        QCoreApplication::closingDown())
        return;
    auto held =
        std::make_shared<Directory>(Directory{std::move(groups_), std::move(firstGroups_),
                                              std::move(stretch_.groups), std::move(groupOfKey_)});
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { held.reset(); });
}

void ListQuery::setBound(int rows) {
    bound_ = halves_.empty() ? std::max(rows, 0) : 0;
    if (bound_ > 0)
        sliced_ = false;
    // Known before any read: whether the first table's keys may be cut to the bound alone.
    boundByKey_ = bound_ > 0 && !keyField_.isEmpty() && !firstTable_.isEmpty() &&
                  !keyField_.contains(u'.') && plainColumn().match(keyField_).hasMatch() &&
                  uniqueAmong(firstTable_, {keyField_.toLower()});
}

QString ListQuery::boundedSelect(bool lookupsAfter) const {
    const QString limit = bound_ > 0 ? QStringLiteral(" LIMIT %1").arg(bound_) : QString();
    const QString order = order_.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order_;
    // Where neither the order nor the condition names a looked-up table, the first table's rows
    // are cut to the bound first, and only those look their tables up: a bounded sort of the
    // whole select would look up every row's.
    if (lookupsAfter && bound_ > 0 && !from_.isEmpty() && !order_.isEmpty()) {
        const QString reduced = fromFor(order_);
        const QRegularExpressionMatch first = firstOfFrom().match(from_);
        if (first.hasMatch() && reduced != from_ &&
            reduced.trimmed().compare(first.captured(0).trimmed(), Qt::CaseInsensitive) == 0)
            return QStringLiteral("SELECT ") + columns_ + QStringLiteral(" FROM (") +
                   firstRowsInBound(reduced, first) + QStringLiteral(") ") + mainTable_ +
                   from_.mid(first.capturedLength(0)) + order;
    }
    return select_ + order + limit;
}

QString ListQuery::firstRowsInBound(const QString& reduced,
                                    const QRegularExpressionMatch& first) const {
    const QString limit = QStringLiteral(" LIMIT %1").arg(bound_);
    const QString order = QStringLiteral(" ORDER BY ") + order_;
    // The first table's keys are cut to the bound first, and only those rows are read whole:
    // where an index holds the order's and the condition's columns the engine sorts over it,
    // not over every whole row.
    if (boundByKey_) {
        const QString key = mainTable_ + u'.' + keyField_;
        return QStringLiteral("SELECT ") + mainTable_ + QStringLiteral(".* FROM (SELECT ") + key +
               QStringLiteral(" AS Gmk ") + reduced + where({}) + order + limit +
               QStringLiteral(") Gmb INNER JOIN ") + first.captured(0).mid(4).trimmed() +
               QStringLiteral(" ON ") + key + QStringLiteral(" = Gmb.Gmk");
    }
    return QStringLiteral("SELECT ") + mainTable_ + QStringLiteral(".* ") + reduced + where({}) +
           order + limit;
}

bool ListQuery::splitUnion(const QString& order) {
    QStringList parts;
    int start = 0;
    for (int at = topLevel(select_, QLatin1StringView("UNION")); at >= 0;
         at = topLevel(select_, QLatin1StringView("UNION"), at + 5)) {
        const int all = topLevel(select_, QLatin1StringView("ALL"), at + 5);
        if (all < 0 || !select_.mid(at + 5, all - at - 5).trimmed().isEmpty())
            return false; // a UNION that merges rows is read whole
        parts << select_.mid(start, at - start);
        start = all + 3;
    }
    if (parts.isEmpty())
        return false;
    parts << select_.mid(start);
    // Halves grouped by their joined tables where every half is grouped alike, else each half
    // in the order as written.
    for (const bool grouped : {true, false}) {
        halves_.clear();
        for (const QString& part : parts)
            halves_.push_back(std::unique_ptr<ListQuery>(
                new ListQuery(*connection_, part, order, bind_, Half{grouped})));
        sliced_ = halvesAlike();
        if (sliced_ || !grouped)
            break;
    }
    if (!sliced_)
        halves_.clear();
    return true;
}

bool ListQuery::halvesAlike() const {
    // Each half names every term of the order, in the same places, and orders its own rows;
    // grouped halves close their leading terms each by its own joined table's key.
    const ListQuery& first = *halves_.front();
    if (first.terms_.empty())
        return false;
    for (const auto& h : halves_) {
        if (!h->sliced_ || h->terms_.size() != first.terms_.size() || h->grouped_ != first.grouped_)
            return false;
        for (size_t i = 0; i < first.terms_.size(); ++i) {
            const Term& t = h->terms_[i];
            if (first.grouped_ > 0 && i + 1 == first.grouped_)
                continue;
            if (t.name.isEmpty() || t.name != first.terms_[i].name ||
                t.descending != first.terms_[i].descending || !h->aliases_.contains(t.name))
                return false;
        }
    }
    return true;
}

void ListQuery::parse(const QString& order) {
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
        firstTable_ = mainTable_ = tableName(words[0]);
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
    for (QString text : topLevelItems(order)) {
        Term t;
        if (const QRegularExpressionMatch m = direction.match(text); m.hasMatch()) {
            t.descending =
                m.captured(1).compare(QLatin1StringView("DESC"), Qt::CaseInsensitive) == 0;
            text.truncate(m.capturedStart());
        }
        t.sortText = text;
        t.expression = text;
        if (const QRegularExpressionMatch m = plainTerm().match(text); m.hasMatch()) {
            t.name = m.captured(2).toLower();
            if (!text.contains(u'.') && aliases_.contains(t.name))
                t.expression = aliases_.value(t.name) +
                               text.mid(m.capturedEnd(2)); // keeps a COLLATE that follows
        }
        // A column the select gives as NULL (its table is missing) orders nothing.
        if (t.expression.compare(QLatin1StringView("NULL"), Qt::CaseInsensitive) == 0)
            continue;
        terms_.push_back(t);
    }
    findJoins();
    qualifyTerms();
    if (!half_ || groupHalf_)
        groupByJoin();
    const QString key = keyField_.toLower();
    bool keyed = key.isEmpty();
    for (size_t i = grouped_; i < terms_.size(); ++i)
        keyed = keyed || terms_[i].name == key;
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

void ListQuery::findJoins() {
    // "JOIN T ON ...", or "JOIN T A ON ..." where the select names the table A, either perhaps
    // with the server's hint of the index that looks it up (Dialect::lookedUpJoin).
    static const QRegularExpression join(
        QStringLiteral(
            "(LEFT\\s+(?:OUTER\\s+)?)?JOIN\\s+([A-Za-z_]\\w*)(?:\\s+(?:AS\\s+)?(?!(?:ON|%1)\\b)"
            "([A-Za-z_]\\w*))?(?:%2)?"
            "\\s+ON\\s+(\\()?\\s*"
            "([A-Za-z_]\\w*)\\.([A-Za-z_]\\w*)\\s*=\\s*([A-Za-z_]\\w*)\\.([A-Za-z_]\\w*)")
            .arg(Dialect::wordsAfterATable().join(u'|'), Dialect::lookedUpJoinHint()),
        QRegularExpression::CaseInsensitiveOption);
    const auto same = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    for (auto it = join.globalMatch(from_); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Join j;
        j.table = m.captured(3).isEmpty() ? m.captured(2) : m.captured(3);
        j.source = m.captured(3).isEmpty() ? j.table : m.captured(2) + u' ' + j.table;
        if (same(m.captured(5), j.table) && same(m.captured(7), mainTable_)) {
            j.key = m.captured(5) + u'.' + m.captured(6);
            j.column = m.captured(7) + u'.' + m.captured(8);
        } else if (same(m.captured(7), j.table) && same(m.captured(5), mainTable_)) {
            j.key = m.captured(7) + u'.' + m.captured(8);
            j.column = m.captured(5) + u'.' + m.captured(6);
        } else if (same(m.captured(5), j.table) || same(m.captured(7), j.table)) {
            // A lookup of a joined table (a stock card's VAT group): a count may leave it out,
            // nothing else takes it for the first table's. Of a table joined to the first one,
            // an order led by its columns runs in its groups. An inner join of a joined table
            // (the invoice's account of an invoice line) leaves rows out, so only its groups
            // take it.
            j.lookupOnly = true;
            const bool first = same(m.captured(5), j.table);
            const QString other = first ? m.captured(7) : m.captured(5);
            for (size_t p = 0; p < joins_.size(); ++p)
                if (!joins_[p].lookupOnly && same(joins_[p].table, other)) {
                    j.via = static_cast<int>(p);
                    j.key = first ? m.captured(5) + u'.' + m.captured(6)
                                  : m.captured(7) + u'.' + m.captured(8);
                    j.column = first ? m.captured(7) + u'.' + m.captured(8)
                                     : m.captured(5) + u'.' + m.captured(6);
                }
            if (m.captured(1).isEmpty() && j.via < 0)
                continue;
        } else {
            continue; // joined to another joined table
        }
        // A lookup left out of a nested FROM leaves its brackets around the rest, which both
        // engines read as the same join.
        if (!m.captured(1).isEmpty()) {
            j.from = m.capturedStart(0);
            j.to = m.capturedEnd(0);
            if (m.captured(4).isEmpty())
                j.to = joinedOnKeyTo(m, j.to);
        } else if (m.captured(4).isEmpty()) {
            static const QRegularExpression inner(QStringLiteral("\\b(?:INNER\\s+|STRAIGHT_)$"),
                                                  QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch before = inner.match(from_.left(m.capturedStart(0)));
            j.innerFrom = before.hasMatch() ? before.capturedStart(0) : m.capturedStart(0);
            j.innerTo = m.capturedEnd(0);
        }
        joins_.push_back(j);
    }
}

qsizetype ListQuery::joinedOnKeyTo(const QRegularExpressionMatch& on, qsizetype to) const {
    // "LEFT JOIN T ON A.x = T.k AND A.y = T.l ...": the join is one lookup where each further
    // equality pairs the same two tables and T's columns of them all hold a unique key of it;
    // else it ends after the first one, and the rest of its ON keeps it in every count.
    static const QRegularExpression pair(
        QStringLiteral("\\G\\s+AND\\s+([A-Za-z_]\\w*)\\.([A-Za-z_]\\w*)\\s*=\\s*"
                       "([A-Za-z_]\\w*)\\.([A-Za-z_]\\w*)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ends(
        QStringLiteral("\\G\\s*(?:$|\\)|(?:LEFT|INNER|CROSS|JOIN|%1|WHERE)\\b)")
            .arg(Dialect::orderKeepingJoin()),
        QRegularExpression::CaseInsensitiveOption);
    const auto same = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    const QString table = on.captured(3).isEmpty() ? on.captured(2) : on.captured(3);
    const bool joinedFirst = same(on.captured(5), table);
    const QString other = joinedFirst ? on.captured(7) : on.captured(5);
    QStringList columns{(joinedFirst ? on.captured(6) : on.captured(8)).toLower()};
    qsizetype end = to;
    for (QRegularExpressionMatch m = pair.match(from_, end); m.hasMatch();
         m = pair.match(from_, end)) {
        if (same(m.captured(1), table) && same(m.captured(3), other))
            columns << m.captured(2).toLower();
        else if (same(m.captured(3), table) && same(m.captured(1), other))
            columns << m.captured(4).toLower();
        else
            return to;
        end = m.capturedEnd(0);
    }
    if (end == to || !ends.match(from_, end).hasMatch() || !uniqueAmong(on.captured(2), columns))
        return to;
    return end;
}

QString ListQuery::fromFor(const QString& condition, int inner, bool ownApart) const {
    QString from = from_;
    // The list's terms over the inner join's table alone, kept apart, hold no table in.
    const QString listCondition = ownApart && inner >= 0
                                      ? ownAndRest(where_, joins_[static_cast<size_t>(inner)].table)
                                            .second.join(QStringLiteral(" AND "))
                                      : where_;
    // From the last join back, so that the places of the ones before stay where they were.
    for (int i = static_cast<int>(joins_.size()) - 1; i >= 0; --i) {
        const Join& j = joins_[static_cast<size_t>(i)];
        const qsizetype start = j.from >= 0 ? j.from : (i == inner ? j.innerFrom : -1);
        const qsizetype end = j.from >= 0 ? j.to : j.innerTo;
        if (start < 0)
            continue;
        const QRegularExpression named(QStringLiteral("\\b") + QRegularExpression::escape(j.table) +
                                           QStringLiteral("\\s*\\."),
                                       QRegularExpression::CaseInsensitiveOption);
        const QString rest =
            from.left(start) + from.mid(end) + u' ' + listCondition + u' ' + condition;
        if (!rest.contains(named))
            from = from.left(start) + from.mid(end);
    }
    return from;
}

void ListQuery::openReduced(Query& query, const QString& head, const QString& condition,
                            const QString& tail, const QVariantList& values, int inner,
                            const QString& over, bool overInstead) const {
    const auto open = [&](const QString& from) {
        query.setSql(head + u' ' + fromOver(from, over, overInstead) + where(condition) + tail);
        bindAll(query, values);
        query.open();
    };
    const QString from = fromFor(condition, inner);
    if (from == from_) {
        open(from_);
        return;
    }
    try {
        open(from);
    } catch (const DbError&) {
        // A condition naming a looked-up table's column without its table needs that table.
        open(from_);
    }
}

int ListQuery::countWhere(const QString& condition, const QVariantList& values, int limit) const {
    Query q(*connection_);
    q.setPreparedEachRun(true);
    if (limit > 0)
        openReduced(q, QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS Gmbir"), condition,
                    QStringLiteral(" LIMIT %1) Gmsayim").arg(limit), values);
    else
        openReduced(q, QStringLiteral("SELECT COUNT(*)"), condition, {}, values);
    const int n = q.eof() ? 0 : q.value(0).toInt();
    q.close();
    return n;
}

void ListQuery::qualifyTerms() {
    // A leading column named without its table, that the select takes with "T.*" of a joined
    // table holding it while the first table does not.
    if (terms_.empty() || joins_.empty() || terms_[0].name.isEmpty() ||
        terms_[0].expression.contains(u'.'))
        return;
    const QStringList items = topLevelItems(columns_);
    const auto holds = [this](const QString& table, const QString& column) {
        Query q(*connection_,
                QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1 = 0"));
        q.open();
        for (int i = 0; i < q.fieldCount(); ++i)
            if (q.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    Term& t = terms_[0];
    if (holds(mainTable_, t.name))
        return;
    for (const Join& j : joins_)
        if (!j.lookupOnly && items.contains(j.table + QStringLiteral(".*"), Qt::CaseInsensitive) &&
            holds(j.table, t.name)) {
            t.expression = j.table + u'.' + t.expression;
            return;
        }
}

void ListQuery::groupByJoin() {
    const auto owner = [this](const Term& t) -> int {
        if (t.name.isEmpty() || t.descending)
            return -1;
        const qsizetype dot = t.expression.indexOf(u'.');
        if (dot < 0)
            return -1;
        const QString table = t.expression.left(dot);
        for (size_t j = 0; j < joins_.size(); ++j)
            if ((!joins_[j].lookupOnly || joins_[j].via >= 0) &&
                joins_[j].table.compare(table, Qt::CaseInsensitive) == 0)
                return static_cast<int>(j);
        return -1;
    };
    if (terms_.empty())
        return;
    const int j = owner(terms_[0]);
    if (j < 0)
        return;
    // The run of the join's terms from n on, closed by its key where none of them is.
    size_t n = 0;
    const auto close = [&](int k) {
        const QString& key = joins_[static_cast<size_t>(k)].key;
        bool closed = false;
        while (n < terms_.size() && !closed && owner(terms_[n]) == k) {
            closed = terms_[n].expression.compare(key, Qt::CaseInsensitive) == 0;
            ++n;
        }
        if (!closed) {
            Term t;
            t.expression = key;
            t.sortText = key;
            terms_.insert(terms_.begin() + static_cast<std::ptrdiff_t>(n), t);
            ++n;
        }
    };
    close(j);
    grouped_ = n;
    groupJoin_ = j;
    // Another joined table's terms after those (a card's subgroup after its group) are closed
    // by its key too: the rows of no group are then read as a list grouped by that table
    // (orphanList()), in this same order.
    std::vector<int> seen{j};
    for (int k = half_ || n >= terms_.size() ? -1 : owner(terms_[n]);
         k >= 0 && std::find(seen.begin(), seen.end(), k) == seen.end();
         k = n < terms_.size() ? owner(terms_[n]) : -1) {
        seen.push_back(k);
        close(k);
    }
}

QString ListQuery::ordered(bool reversed, bool byExpression, size_t from) const {
    // A number the select gives for a column (a half without it) orders nothing, and an engine
    // would take it for a column's place.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    QStringList parts;
    for (size_t i = from; i < terms_.size(); ++i) {
        const Term& t = terms_[i];
        if (!byExpression || !number.match(t.expression.trimmed()).hasMatch())
            parts << (byExpression ? t.expression : t.sortText) +
                         (t.descending != reversed ? QStringLiteral(" DESC") : QString());
    }
    return parts.join(QStringLiteral(", "));
}

QString ListQuery::orderWithin(const Range& range, bool reversed) const {
    const QString terms = ordered(reversed, false, range.fixed);
    return terms.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + terms;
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
    bindOrphanKeys(query);
}

void ListQuery::keepCounts(const ListQuery& earlier) {
    // A bounded list holds other rows than the whole one in another order.
    if (bound_ > 0 || earlier.bound_ > 0)
        return;
    // A count the earlier list took over from another is as good as its own.
    if (earlier.countKnown()) {
        known_ = earlier.knownCount();
        many_ = known_ > countedAtOnce_;
        joinedWhole_ = earlier.joinedWhole_;
        keyRows_ = earlier.keyRows_;
    }
    if (earlier.haveGroups_ && grouped_ > 0 && earlier.order_ == order_) {
        groups_ = earlier.groups_;
        groupOfKey_ = earlier.groupOfKey_;
        orphanKeys_ = earlier.orphanKeys_;
        orphanNull_ = earlier.orphanNull_;
        haveGroups_ = true;
        readAgainIfMoved();
        // The rows of no group, a list grouped by the next table, keep their directory too.
        if (earlier.orphanList_ && orphanList())
            orphanList_->keepCounts(*earlier.orphanList_);
    }
    if (halves_.size() == earlier.halves_.size()) {
        for (size_t h = 0; h < halves_.size(); ++h)
            halves_[h]->keepCounts(*earlier.halves_[h]);
        if (earlier.haveGroups_ && unionGrouped() && earlier.order_ == order_) {
            groups_ = earlier.groups_;
            groupOfHalf_ = earlier.groupOfHalf_;
            unionGroupOf_ = earlier.unionGroupOf_;
            haveGroups_ = true;
        }
    }
}

int ListQuery::count() const {
    if (known_ >= 0) {
        total_ = known_;
        return total_;
    }
    if (!halves_.empty()) {
        total_ = unionCount();
        return total_;
    }
    if (sliced_) {
        total_ = counting().countWhere({}, {});
        many_ = total_ > countedAtOnce_;
        return total_;
    }
    // A bounded list counts no further than its bound.
    Query q(*connection_, QStringLiteral("SELECT COUNT(*) FROM (") +
                              (bound_ > 0 ? boundedSelect(false) : select_) +
                              QStringLiteral(") Gmsayim"));
    q.setPreparedEachRun(true);
    bindAll(q, {});
    q.open();
    total_ = q.eof() ? 0 : q.value(0).toInt();
    q.close();
    return total_;
}

int ListQuery::countWithin(const QString& condition, const QVariantList& values) const {
    return counting().countWhere(condition, values);
}

void ListQuery::takeCount(int rows) const {
    total_ = rows;
    many_ = total_ > countedAtOnce_;
}

int ListQuery::countUpTo(int limit) const {
    if (known_ >= 0 || total_ >= 0)
        return std::min(known_ >= 0 ? known_ : total_, limit);
    if (!halves_.empty()) {
        int n = 0;
        for (const auto& h : halves_)
            if (n < limit)
                n += h->countWhere({}, {}, limit - n);
        return n;
    }
    if (!sliced_)
        return count();
    const int n = counting().countWhere({}, {}, limit);
    many_ = many_ || n > countedAtOnce_;
    return n;
}

int ListQuery::knownAtLeast() const {
    return std::max({knownCount(), many_ ? countedAtOnce_ + 1 : 0, copiedAtLeast_});
}

void ListQuery::countWhole() const {
    // A grouped order's directory counts the rows as it is read. One whose slices are read over
    // stretches of it is only counted, with the rows that have their joined row: rows naming a
    // key no longer there lead the list, where only the whole directory places them.
    if (unionGrouped()) {
        unionGroups();
    } else if (grouped_ > 0) {
        if (stretches()) {
            if (!countKnown())
                count();
            if (joins_[static_cast<size_t>(groupJoin_)].from < 0 ||
                countWhere(withJoinedRow(), {}) == knownCount()) {
                joinedWhole_ = joinName();
                return;
            }
        }
        groups();
        // The rows of no group, where they are a list grouped by the next table: its directory,
        // which a slice of those rows reads, is read here too, off the window's thread.
        if (const ListQuery* own = orphanList())
            own->countWhole();
    } else {
        count();
    }
}

ListQuery::Copier ListQuery::copier() const {
    QVariantMap values;
    if (bind_) {
        Query bound(*connection_);
        bind_(bound);
        values = bound.boundValues();
    }
    Binder bind;
    if (!values.isEmpty())
        bind = [values](Query& q) {
            for (auto it = values.begin(); it != values.end(); ++it)
                q.bind(it.key(), it.value());
        };
    return [select = select_, order = givenOrder_, key = keyField_, bind = std::move(bind),
            bound = bound_, atLeast = knownAtLeast(), oneRange = oneRange_,
            counted = counter_ ? counter_->select_ : QString(),
            placed = placer_ ? placer_->select_ : QString()](Connection& connection) {
        auto copy = std::make_unique<ListQuery>(connection, select, order, key, bind);
        copy->setBound(bound);
        copy->setReadAsOneRange(oneRange);
        copy->countOver(counted);
        copy->placeOver(placed);
        copy->copiedAtLeast_ = atLeast;
        return copy;
    };
}

void ListQuery::countOver(const QString& select) {
    counter_.reset();
    if (select.isEmpty() || !halves_.empty())
        return;
    auto counter = std::make_unique<ListQuery>(*connection_, select, givenOrder_, keyField_, bind_);
    if (counter->canSlice() && counter->halves_.empty())
        counter_ = std::move(counter);
}

void ListQuery::placeOver(const QString& select) {
    placer_.reset();
    if (select.isEmpty() || !halves_.empty() || grouped_ > 0)
        return;
    auto placer = std::make_unique<ListQuery>(*connection_, select, givenOrder_, keyField_, bind_);
    if (placer->canSlice() && placer->halves_.empty() && placer->grouped_ == 0)
        placer_ = std::move(placer);
}

void ListQuery::moveTo(Connection& connection) {
    connection_ = &connection;
    if (counter_)
        counter_->moveTo(connection);
    if (placer_)
        placer_->moveTo(connection);
    for (const auto& h : halves_)
        h->moveTo(connection);
    if (orphanList_)
        orphanList_->moveTo(connection);
}

QVariantList ListQuery::values(const QString& field) const {
    Query q(*connection_);
    if (!halves_.empty()) {
        static const QRegularExpression column(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        q.setSql(unionWhole(column.match(field).hasMatch() ? QStringLiteral("Gmbirlesim.") + field
                                                           : QStringLiteral("NULL")));
        bindAll(q, {});
        q.open();
    } else if (sliced_) {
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
    if (!halves_.empty()) {
        // The window's columns, as the first half names them: the helpers the union orders by
        // (each row's half, a grouped half's key) are no column of its rows.
        Query names(*connection_, halves_.front()->select_ + QStringLiteral(" LIMIT 0"));
        bindAll(names, {});
        names.open();
        QStringList columns;
        for (int i = 0; i < names.fieldCount(); ++i)
            columns << QStringLiteral("Gmbirlesim.") +
                           connection_->dialect().quote(names.fieldName(i));
        names.close();
        query.setSql(unionWhole(columns.join(QStringLiteral(", "))));
        bindAll(query, {});
        query.open();
        return;
    }
    if (bound_ > 0) {
        try {
            query.setSql(boundedSelect(true));
            bindAll(query, {});
            query.open();
            return;
        } catch (const DbError&) {
            // A condition naming a looked-up table's column without its table needs that table.
        }
    }
    query.setSql(boundedSelect(false));
    bindAll(query, {});
    query.open();
}

std::optional<ListQuery::Leading> ListQuery::leading() const {
    if (!halves_.empty() || !sliced_ || terms_.empty())
        return std::nullopt;
    const Term& t = terms_.front();
    const QRegularExpressionMatch m = plainTerm().match(t.expression.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QString table = m.captured(1).isEmpty() ? mainTable_ : m.captured(1);
    Leading out{{t.expression, t.descending}, {}, {}, {}, mainTable_, {}, {}, {}, {}};
    if (table.compare(mainTable_, Qt::CaseInsensitive) == 0)
        out.table = firstTable_ == mainTable_ ? firstTable_ : firstTable_ + u' ' + mainTable_;
    for (const Join& j : joins_)
        if (out.table.isEmpty() && j.table.compare(table, Qt::CaseInsensitive) == 0) {
            out.table = j.source;
            out.joined = j.table;
            out.rowWithoutJoined = rowWithoutJoined(j);
            if (!out.rowWithoutJoined.isEmpty()) {
                out.joiningColumn =
                    QStringLiteral("Gmo.") + plainColumn().match(j.column).captured(2);
                out.joiningFrom = firstTable_ + QStringLiteral(" Gmo");
                out.joinedRowFound = j.key + QStringLiteral(" IS NOT NULL");
            }
        }
    if (out.table.isEmpty())
        return std::nullopt;
    static const QRegularExpression named(
        QStringLiteral("\\b(?:FROM|JOIN|%1)[\\s(]+(?!SELECT\\b)([A-Za-z_`][\\w`.]*)")
            .arg(Dialect::orderKeepingJoin()),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = named.globalMatch(select_); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!out.tables.contains(name, Qt::CaseInsensitive))
            out.tables << name;
    }
    return out;
}

std::optional<ListQuery::Leading> ListQuery::keyLeading() const {
    if (!halves_.empty() || !sliced_ || grouped_ > 0 || counter_ || !where_.trimmed().isEmpty())
        return std::nullopt;
    const QRegularExpressionMatch first = firstOfFrom().match(from_);
    if (!first.hasMatch() ||
        fromFor({}).trimmed().compare(first.captured(0).trimmed(), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const auto [key, index] = sampledColumn();
    if (key.isEmpty())
        return std::nullopt;
    Leading out{{key, false}, {}, {firstTable_}, {}, mainTable_, {}, {}, {}, {}};
    out.table = firstTable_ == mainTable_ ? firstTable_ : firstTable_ + u' ' + mainTable_;
    return out;
}

QString ListQuery::rowWithoutJoined(const Join& join) const {
    // A left join to the first table: its joining column and the joined table's key each
    // leading an index, so that the rows are walked over the one and sought in the other (a
    // million of them in a second on a server), where the term's NULLs would have the engine
    // read every row of the first table whole and look its joined row up.
    // Its ON the one equality alone: a further term would leave rows of a key without one.
    static const QRegularExpression further(QStringLiteral("\\b(?:AND|OR)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ends(
        QStringLiteral("^\\s*(?:$|\\)|(?:LEFT|INNER|CROSS|JOIN|%1|WHERE)\\b)")
            .arg(Dialect::orderKeepingJoin()),
        QRegularExpression::CaseInsensitiveOption);
    if (join.from < 0 || join.via >= 0 ||
        from_.mid(join.from, join.to - join.from).contains(further) ||
        !ends.match(from_.mid(join.to)).hasMatch())
        return {};
    const QRegularExpressionMatch column = plainColumn().match(join.column);
    const QRegularExpressionMatch key = plainColumn().match(join.key);
    const QString joined = join.source.section(u' ', 0, 0);
    if (!column.hasMatch() || !key.hasMatch() ||
        column.captured(1).compare(mainTable_, Qt::CaseInsensitive) != 0 ||
        indexLeading(firstTable_, {column.captured(2).toLower()}).isEmpty() ||
        indexLeading(joined, {key.captured(2).toLower()}).isEmpty())
        return {};
    const QString sought = QStringLiteral("Gmk.") + key.captured(2);
    return QStringLiteral("SELECT 1 FROM ") + firstTable_ + QStringLiteral(" Gmo LEFT JOIN ") +
           joined + QStringLiteral(" Gmk ON ") + sought + QStringLiteral(" = Gmo.") +
           column.captured(2) + QStringLiteral(" WHERE ") + sought + QStringLiteral(" IS NULL");
}

QString ListQuery::wholeWhereSql(const QString& condition) const {
    // The range first: of two bounds on one column SQLite reads its index between the first
    // it meets, and the list's own (a period) would have each range walk to the period's end.
    // No range: every row.
    QString within;
    if (condition.isEmpty())
        within = where_.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where_;
    else if (where_.isEmpty())
        within = QStringLiteral(" WHERE ") + condition;
    else
        within = QStringLiteral(" WHERE (") + condition + QStringLiteral(") AND (") + where_ + u')';
    return QStringLiteral("SELECT ") + columns_ + u' ' + from_ + within +
           QStringLiteral(" ORDER BY ") + order_;
}

void ListQuery::openWholeWhere(Query& query, const QString& condition,
                               const QVariantList& values) const {
    const QString sql = wholeWhereSql(condition);
    query.setSql(oneRange_ ? connection_->dialect().groupedWholeRead(sql) : sql);
    bindAll(query, values);
    query.open();
}

void ListQuery::openPlanOfWholeWhere(Query& query, const QString& condition,
                                     const QVariantList& values) const {
    query.setSql(connection_->dialect().explainSql(wholeWhereSql(condition)));
    bindAll(query, values);
    query.open();
}

void ListQuery::openAnyRow(Query& query) const {
    // Any row, in no order: an order over a range of the condition would have the engine sort
    // every row in it for the first.
    if (unionGrouped()) {
        const ListQuery& half = *halves_.front();
        query.setSql(QStringLiteral("SELECT Gmyarim.*, 0 AS Gmyari FROM (") + half.select_ +
                     QStringLiteral(" LIMIT 1) Gmyarim"));
        bindAll(query, {});
        query.open();
    } else if (!halves_.empty()) {
        openPart(query, unionSlice(0, 1, -1).front());
    } else {
        query.setSql(select_ + QStringLiteral(" LIMIT 1"));
        bindAll(query, {});
        query.open();
    }
}

std::vector<ListQuery::Part> ListQuery::sliceParts(int first, int limit, int total) const {
    if (!halves_.empty())
        return unionSlice(first, limit, total);
    if (total >= 0)
        total_ = total;
    std::vector<Part> parts;
    if (grouped_ == 0) {
        // Rows near an end are read from that end, by the count the list has, while a found
        // row's place is only estimated.
        const bool apart = apartFromEstimate(first, limit);
        if (apart && total < 0)
            total = knownCount();
        const bool reversed = total >= 0 && total - (first + limit) < first;
        const int offset = reversed ? qMax(total - (first + limit), 0) : first;
        // An estimated place holds only for the rows read from its row. A counted one serves
        // only the rows near it: the rows between are skipped here, one by one, where an
        // offset has the database skip them.
        if (anchor_.place >= 0 && !apart &&
            (!anchor_.counted || anchorCost(first, limit) < std::min(offset + limit, kAnchorReach)))
            return fromAnchor(first, limit);
        if (parts = fromEdge(first, limit, offset, total); !parts.empty())
            return parts;
        if (offset >= seekFrom_ && seeksFarRows()) {
            parts = fromSeek(offset, limit, reversed);
            if (!parts.empty())
                return parts;
        }
        if (offset < seekFrom_ && overFirstRows(parts, {}, {}, offset, limit, reversed))
            return parts;
        QString bound;
        const QString from = offset < seekFrom_ ? fromInOrder(bound) : from_;
        parts.push_back(
            {(from == from_ ? select_
                            : QStringLiteral("SELECT ") + columns_ + u' ' + from + where(bound)) +
                 QStringLiteral(" ORDER BY ") + ordered(reversed) +
                 QStringLiteral(" LIMIT %1 OFFSET %2").arg(limit).arg(offset),
             {},
             reversed});
        return parts;
    }
    // Once counted, or once a row was placed over a stretch of the directory, the groups of the
    // slice are walked to from that stretch, or from the end nearer it. A count kept from the
    // same rows in another order (a title's click) is the count: a slice near the end is walked
    // to from there, not over every joined row before it.
    if (total < 0 && known_ >= 0)
        total_ = known_;
    if ((total_ >= 0 || stretch_.made) && stretches()) {
        const int end = total_ >= 0 ? std::min(first + limit, total_) : first + limit;
        if (stretchOver(first, end)) {
            const Stretch& s = stretch_;
            groupParts(parts, s.groups, s.atStart && !s.estimated ? s.low : 0, first, end,
                       s.shortLast, s.shortFirst);
            return parts;
        }
    }
    // Before the count the directory is read only as far as the slice, where no row lacks its
    // joined row.
    const bool inParts = total < 0 && !haveGroups_ && directoryInParts();
    const std::vector<Group>& all = inParts ? groupsUpTo(first + limit) : groups();
    const int end = inParts ? first + limit : std::min(first + limit, total);
    groupParts(parts, all, inParts ? 0 : orphans(), first, end, inParts && lastCountedShort_);
    return parts;
}

void ListQuery::groupParts(std::vector<Part>& parts, const std::vector<Group>& all, int orphan,
                           int first, int end, bool shortLast, bool shortFirst) const {
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    int at = first;
    if (at < orphan) {
        const int n = std::min(end, orphan) - at;
        orphanParts(parts, at, n, orphan);
        at += n;
    }
    auto g = std::upper_bound(all.begin(), all.end(), at,
                              [](int place, const Group& x) { return place < x.start; });
    if (g != all.begin())
        --g;
    // Where each statement is a trip to a server, a run of groups the slice holds whole (one
    // card a movement, ordered by the card) is read in one, where the rows are the first
    // table's and its other tables only looked up (a joined table of many rows a row is read
    // a stretch of the first table at a time, group by group).
    const bool together = !connection_->dialect().statementsRunInProcess() && join.via < 0 &&
                          join.column.startsWith(mainTable_ + u'.', Qt::CaseInsensitive) &&
                          onlyLeftJoins(from_);
    QVariantList whole;
    int wholeRows = 0;
    const auto readWhole = [&] {
        if (whole.size() > 1)
            wholeGroups(parts, join.column, whole, wholeRows);
        else if (!whole.isEmpty())
            inGroup(parts, join.column + QStringLiteral(" = :Gm1"), whole, 0, wholeRows, wholeRows);
        whole.clear();
        wholeRows = 0;
    };
    for (; at < end && g != all.end(); ++g) {
        if (at >= g->start + g->size)
            continue;
        const int n = std::min(end, g->start + g->size) - at;
        // A group counted short is read from its start, as one of no end; one counted short
        // from its end, from there.
        const bool counted = !(shortLast && g + 1 == all.end());
        const bool fromEnd = shortFirst && g == all.begin();
        const QVariant& value = g->values.last();
        if (together && counted && !fromEnd && at == g->start && n == g->size &&
            !(groupAnchor_.place >= 0 && groupAnchor_.values == QVariantList{value})) {
            whole << value;
            wholeRows += n;
            if (whole.size() == kWholeGroups)
                readWhole();
            at += n;
            continue;
        }
        readWhole();
        inGroup(parts, join.column + QStringLiteral(" = :Gm1"), {value}, at - g->start, n,
                counted ? g->size : kUncounted, fromEnd);
        at += n;
    }
    readWhole();
}

void ListQuery::wholeGroups(std::vector<Part>& parts, const QString& column,
                            const QVariantList& values, int rows) const {
    QStringList names;
    for (qsizetype i = 0; i < values.size(); ++i)
        names << QStringLiteral(":Gm%1").arg(i + 1);
    const QString order = innerOrder(false);
    parts.push_back(
        {QStringLiteral("SELECT ") + columns_ + QStringLiteral(", ") + column +
             QStringLiteral(" AS Gmw ") + from_ +
             where(column + QStringLiteral(" IN (") + names.join(QStringLiteral(", ")) + u')') +
             QStringLiteral(" ORDER BY ") + column +
             (order.isEmpty() ? QString() : QStringLiteral(", ") + order) +
             QStringLiteral(" LIMIT %1").arg(rows),
         values, false, -1, 0, 0, values});
}

QString ListQuery::overOrderIndex(const QString& table, const std::vector<Term>& terms,
                                  const QStringList& held) const {
    const Dialect& d = connection_->dialect();
    if (d.readOverIndex(QStringLiteral("i")).isEmpty())
        return {};
    const QString index = orderIndex(table, terms, held);
    return index.isEmpty() ? QString() : d.readOverIndex(index);
}

QStringList ListQuery::conditionColumns() const {
    static const QRegularExpression named(QStringLiteral("\\b([A-Za-z_]\\w*)\\.([A-Za-z_]\\w*)"));
    QStringList columns;
    for (auto it = named.globalMatch(where_); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString column = m.captured(2).toLower();
        if (m.captured(1).compare(mainTable_, Qt::CaseInsensitive) == 0 &&
            !columns.contains(column))
            columns << column;
    }
    return columns;
}

QString ListQuery::orderIndex(const QString& table, const std::vector<Term>& terms,
                              const QStringList& held) const {
    const QRegularExpression& column = plainColumn();
    const QString alias = table.section(u' ', -1);
    QStringList columns;
    for (const Term& t : terms) {
        const QRegularExpressionMatch c = column.match(t.expression.trimmed());
        if (!c.hasMatch() || t.descending != terms.front().descending ||
            (!c.captured(1).isEmpty() && c.captured(1).compare(alias, Qt::CaseInsensitive) != 0))
            return {};
        columns << c.captured(2).toLower();
    }
    return indexLeading(table.section(u' ', 0, 0), columns, held);
}

QString ListQuery::indexLeading(const QString& table, const QStringList& columns,
                                const QStringList& held) const {
    const QString wanted = table.toLower() + u':' + columns.join(u',') + u':' + held.join(u',');
    if (const auto it = orderIndexes_.constFind(wanted); it != orderIndexes_.cend())
        return it.value();
    // An index of the table that leads with those columns in that order; of several, the one
    // holding most columns besides (a condition on them is then checked within the index as
    // it is read), the first by name among equals, so that every run reads alike.
    std::map<QString, QStringList> indexes;
    // A work table, named with the work database's name: its indexes are in that one's catalogue.
    const qsizetype dot = table.lastIndexOf(u'.');
    const auto unquoted = [](const QString& name) {
        return name.size() > 1 && !name.front().isLetterOrNumber() && name.front() == name.back()
                   ? name.mid(1, name.size() - 2)
                   : name;
    };
    const QString schema = dot < 0 ? QString() : unquoted(table.left(dot));
    Query q(*connection_, connection_->dialect().catalogueIndexesSql(true, schema));
    q.bind(QStringLiteral("Tablo"), dot < 0 ? table : unquoted(table.mid(dot + 1)));
    if (!schema.isEmpty())
        q.bind(QStringLiteral("Sema"), schema);
    for (q.open(); !q.eof(); q.next()) {
        QStringList& had = indexes[q.value(1).toString()];
        const int at = q.value(4).toInt();
        while (had.size() <= at)
            had << QString();
        // An expression, which the file engine lists without a name, is no column.
        const QString named = q.value(2).toString().toLower();
        had[at] = named.isEmpty() ? QStringLiteral("(") : named;
    }
    q.close();
    QString found;
    std::pair<qsizetype, qsizetype> best{-1, 0}; // the columns of `held` it holds, its width
    for (auto& [index, had] : indexes) {
        had.removeAll(QString()); // the places count from 0 on one engine, from 1 on another
        if (had.mid(0, columns.size()) != columns)
            continue;
        const std::pair<qsizetype, qsizetype> size{
            std::count_if(held.begin(), held.end(),
                          [&](const QString& c) { return had.contains(c); }),
            had.size()};
        if (size > best) {
            best = size;
            found = index;
        }
    }
    if (!found.isEmpty())
        indexColumns_.insert(found, indexes[found]);
    orderIndexes_.insert(wanted, found);
    return found;
}

bool ListQuery::mayBegin(const QString& field, const QString& text) const {
    if (!halves_.empty())
        return std::any_of(halves_.begin(), halves_.end(),
                           [&](const auto& h) { return h->mayBegin(field, text); });
    if (!sliced_ || text.isEmpty())
        return true;
    if (fieldExpression(field).compare(QLatin1StringView("NULL"), Qt::CaseInsensitive) == 0)
        return false; // a column the select gives as NULL begins with nothing
    const std::optional<std::pair<QString, QString>> indexed = indexedColumn(field);
    if (!indexed)
        return true;
    const auto& [name, index] = *indexed;
    // The texts of the column in its collation's order, over its index: those beginning with
    // the text (as the collation compares, case aside) follow one another from the first at or
    // after it. Of the table's rows: the list's condition only leaves rows out.
    const QString over = QStringLiteral("SELECT ") + name + QStringLiteral(" FROM ") + firstTable_ +
                         connection_->dialect().readOverIndex(index) + QStringLiteral(" WHERE ") +
                         name;
    Query q(*connection_,
            over + QStringLiteral(" >= :Gm1 ORDER BY ") + name + QStringLiteral(" LIMIT 1"));
    q.bind(QStringLiteral("Gm1"), text);
    q.open();
    if (!q.eof()) {
        const QVariant v = q.value(0);
        return v.typeId() != QMetaType::QString || trUpper(v.toString()).startsWith(trUpper(text));
    }
    q.close();
    // None at or after it: none begins with it where the column holds texts (a number's
    // column compares a text otherwise).
    Query last(*connection_, over + QStringLiteral(" IS NOT NULL ORDER BY ") + name +
                                 QStringLiteral(" DESC LIMIT 1"));
    last.open();
    return !last.eof() && last.value(0).typeId() != QMetaType::QString;
}

std::optional<std::pair<QString, QString>> ListQuery::indexedColumn(const QString& field) const {
    // A column of the first table, named by it where other tables are joined.
    const QRegularExpressionMatch c = plainColumn().match(fieldExpression(field).trimmed());
    if (!c.hasMatch() ||
        (c.captured(1).isEmpty() ? !joins_.empty()
                                 : c.captured(1).compare(mainTable_, Qt::CaseInsensitive) != 0))
        return {};
    const QString name = c.captured(2);
    const QString index = indexLeading(firstTable_, {name.toLower()});
    if (index.isEmpty())
        return {};
    return std::pair{name, index};
}

QString ListQuery::fromOver(const QString& from, const QString& over, bool instead) const {
    const QRegularExpressionMatch m = firstOfFrom().match(from);
    if (over.isEmpty() || !m.hasMatch())
        return from;
    const qsizetype end = m.capturedEnd(0);
    qsizetype hinted = 0;
    if (hintedAt(from, end)) {
        hinted = instead ? Dialect::indexHintsAt(from, end) : -1;
        if (hinted < 0)
            return from;
    }
    return from.left(end) + over + from.mid(end + hinted);
}

std::optional<ListQuery::Within> ListQuery::beginningWithin(const QString& field,
                                                            const QString& text) const {
    if (!sliced_ || grouped_ > 0 || text.isEmpty())
        return {};
    const std::optional<std::pair<QString, QString>> indexed = indexedColumn(field);
    if (!indexed)
        return {};
    const auto& [name, index] = *indexed;
    // The texts beginning with the text follow one another in the index from the first at or
    // after it (as mayBegin reads them): the first row after the few that does not begin with
    // it bounds them. A number's column compares a text otherwise.
    const Dialect& d = connection_->dialect();
    const auto at = [&](int offset) {
        Query q(*connection_, QStringLiteral("SELECT ") + name + QStringLiteral(" FROM ") +
                                  firstTable_ + d.readOverIndex(index) + QStringLiteral(" WHERE ") +
                                  name + QStringLiteral(" >= :Gm1 ORDER BY ") + name +
                                  d.rowsFrom(offset, 1));
        q.bind(QStringLiteral("Gm1"), text);
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    };
    const QVariant first = at(0);
    if (first.isValid() && first.typeId() != QMetaType::QString)
        return {};
    const QString wanted = trUpper(text);
    const auto begins = [&](const QVariant& v) { return trUpper(v.toString()).startsWith(wanted); };
    // The bound sought a sixteenth of the most rows on, then four times as far each time: a
    // text few rows begin with reads few.
    QVariant bound = first;
    for (int rows = std::max(fewBeginning_ / 16, 1); bound.isValid() && begins(bound); rows *= 4) {
        if (rows > fewBeginning_)
            return {};
        bound = at(rows);
    }
    if (bound.isValid() && bound.typeId() != QMetaType::QString)
        return {};
    Within w{d.lookUpOverIndex(index), QStringLiteral("%1 >= :Gm2"), {text}};
    if (bound.isValid()) {
        w.condition += QStringLiteral(" AND %1 < :Gm3");
        w.values << bound;
    }
    return w;
}

void ListQuery::setFewBeginning(int rows) {
    fewBeginning_ = rows;
    for (const auto& h : halves_)
        h->setFewBeginning(rows);
}

int ListQuery::placeOfBeginning(const QString& field, const QString& text) const {
    if (!mayBegin(field, text))
        return -1;
    // In the list's Turkish LIKE (as :Gm1), its signs escaped.
    QString pattern = text;
    pattern.replace(u'!', QStringLiteral("!!"))
        .replace(u'%', QStringLiteral("!%"))
        .replace(u'_', QStringLiteral("!_"));
    const QString like = QStringLiteral("%1 LIKE :Gm1 ESCAPE '!'");
    const QVariantList values{QVariant(QString(pattern + u'%'))};
    if (unionGrouped() || grouped_ > 0 || !sliced_)
        return placeWhere(field, like, values);
    if (!halves_.empty()) {
        std::vector<std::optional<Within>> within;
        for (const auto& h : halves_)
            within.push_back(h->beginningWithin(field, text));
        return unionPlaceWhere(field, like, values, false, {}, &within);
    }
    const std::optional<Within> w = beginningWithin(field, text);
    if (!w)
        return placeWhere(field, like, values);
    const QString condition = like + QStringLiteral(" AND ") + w->condition;
    return placeOfFirst(condition.arg(fieldExpression(field)), values + w->values, false, {},
                        w->over);
}

QString ListQuery::fromInOrder(QString& bound) const {
    // A list of few rows sorts them at no cost, and one without a condition is read in its
    // order's index by any engine (a work table just filled in bulk aside, at any size), unless
    // an inner join may be read first: the file engine read every line of a list of documents
    // and their lines and sorted them for the first page. There the first table is read in the
    // index of the order's terms that are its own, the rest sorted within each of its rows.
    bound.clear();
    if (const QString filled = overFilledWorkTable(); !filled.isEmpty())
        return filled;
    const bool inner =
        std::any_of(joins_.begin(), joins_.end(), [](const Join& j) { return j.innerFrom >= 0; });
    if (!many_ || (where_.isEmpty() && !inner) || grouped_ > 0 || terms_.empty())
        return from_;
    const QRegularExpressionMatch m = firstOfFrom().match(from_);
    if (!m.hasMatch() || hintedAt(from_, m.capturedEnd(0)))
        return from_;
    std::vector<Term> own = terms_;
    if (inner) {
        static const QRegularExpression table(QStringLiteral("^([A-Za-z_]\\w*)\\."));
        const auto other = std::find_if(own.begin(), own.end(), [this](const Term& t) {
            const QRegularExpressionMatch q = table.match(t.expression.trimmed());
            return q.hasMatch() && q.captured(1).compare(mainTable_, Qt::CaseInsensitive) != 0;
        });
        own.erase(other, own.end());
        if (own.empty())
            return from_;
    }
    const QString over = withinOrderIndex(
        m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + u' ' + m.captured(2), own, where_,
        bound);
    if (over.isEmpty())
        return from_;
    return from_.left(m.capturedEnd(0)) + over + from_.mid(m.capturedEnd(0));
}

QString ListQuery::overFilledWorkTable() const {
    const Dialect& d = connection_->dialect();
    if (!connection_->hasWork() || d.overIndexOnServer(QStringLiteral("i")).isEmpty() ||
        !where_.isEmpty() || grouped_ > 0 || terms_.empty())
        return {};
    // The first table as the connection names a work table, and its alias.
    static const QRegularExpression first(
        QStringLiteral("^FROM\\s+(\\S+)(?:\\s+(?:AS\\s+)?(?!(?:%1)\\b)([A-Za-z_]\\w*))?")
            .arg(joinWords().join(u'|')),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = first.match(from_);
    if (!m.hasMatch() || hintedAt(from_, m.capturedEnd(0)))
        return {};
    const QString table = m.captured(1);
    const QString name = table.section(u'.', -1);
    if (name == table || connection_->work(name.mid(1, name.size() - 2)) != table)
        return {};
    // The key closing the order is named with the table, which names no column of it as such.
    std::vector<Term> terms = terms_;
    for (Term& t : terms)
        if (t.expression.startsWith(table + u'.'))
            t.expression = t.expression.mid(table.size() + 1);
    const QString index =
        orderIndex(m.captured(2).isEmpty() ? table : table + u' ' + m.captured(2), terms);
    if (index.isEmpty())
        return {};
    return from_.left(m.capturedEnd(0)) + d.overIndexOnServer(index) + from_.mid(m.capturedEnd(0));
}

QString ListQuery::withinOrderIndex(const QString& table, const std::vector<Term>& terms,
                                    const QString& condition, QString& bound) const {
    bound.clear();
    const QString index = orderIndex(table, terms);
    if (index.isEmpty())
        return {};
    const Dialect& d = connection_->dialect();
    // A server checks the rest of the condition within the index only over a range of it: the
    // range of every row, those without a value too, keeps it from looking each row up first
    // (a period's movements in the order of their counter document: 420,000 rows looked up of a
    // million, where the period's first hundred were met within the index).
    if (d.filtersWithinIndexOnlyOverRange()) {
        // Only where the index holds a column the condition names besides the order's: over an
        // index of the order alone the server would look up every row for the condition in the
        // index's order, where its own plan reads the condition's range.
        const QString name = table.section(u' ', -1);
        const QStringList held =
            indexColumns_.value(index).mid(static_cast<qsizetype>(terms.size()));
        const bool checked = std::any_of(held.begin(), held.end(), [&](const QString& c) {
            // The column of the table, named with its table or alias or alone.
            return condition.contains(
                QRegularExpression(QStringLiteral("(?:\\b") + QRegularExpression::escape(name) +
                                       QStringLiteral("\\.|(?<![\\w.]))") +
                                       QRegularExpression::escape(c) + QStringLiteral("\\b"),
                                   QRegularExpression::CaseInsensitiveOption));
        });
        if (!checked)
            return {};
        bound = d.rangeOfEveryRow(terms.front().expression.trimmed());
    }
    return d.pageOverIndex(index);
}

bool ListQuery::overFirstRows(std::vector<Part>& parts, const QString& condition,
                              const QVariantList& values, int skip, int take, bool reversed) const {
    if (!many_ || joins_.empty() ||
        !connection_->dialect().sortsEveryJoinedRowForAnOrderAcrossTables() ||
        topLevel(from_, QLatin1StringView("RIGHT")) >= 0 ||
        topLevel(from_, QLatin1StringView("FULL")) >= 0)
        return false;
    const QRegularExpressionMatch m = firstOfFrom().match(from_);
    if (!m.hasMatch())
        return false;
    // The slice's leading terms that are plain columns of the first table: its key among them,
    // every one of its rows has its joined rows together in the order, after those of the rows
    // before it in the order of those terms.
    std::vector<Term> lead;
    QStringList columns;
    size_t next = grouped_;
    for (; next < terms_.size(); ++next) {
        const QRegularExpressionMatch c = plainColumn().match(terms_[next].expression.trimmed());
        if (!c.hasMatch() || c.captured(1).compare(mainTable_, Qt::CaseInsensitive) != 0)
            break;
        lead.push_back(terms_[next]);
        columns << c.captured(2).toLower();
    }
    if (lead.empty() || next == terms_.size() || !uniqueAmong(firstTable_, columns))
        return false;
    // The terms of the condition over the first table alone are met as its rows are read; the
    // rest over the joined rows.
    QStringList own, rest;
    for (const QString& whole : {where_, condition}) {
        if (whole.trimmed().isEmpty())
            continue;
        const QStringList terms = conjunctsOf(whole);
        if (terms.isEmpty())
            rest << u'(' + whole.trimmed() + u')';
        for (const QString& t : terms)
            (namesOnly(t, mainTable_) ? own : rest) << u'(' + t.trimmed() + u')';
    }
    const QString table =
        m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + u' ' + m.captured(2);
    QString over;
    if (own.isEmpty()) {
        const QString index = orderIndex(table, lead);
        if (!index.isEmpty())
            over = connection_->dialect().pageOverIndex(index);
    } else {
        QString bound;
        over = withinOrderIndex(table, lead, own.join(QStringLiteral(" AND ")), bound);
        if (!bound.isEmpty())
            own << u'(' + bound + u')';
    }
    QStringList by;
    for (const Term& t : lead)
        by << t.sortText + (t.descending != reversed ? QStringLiteral(" DESC") : QString());
    const QString head =
        QStringLiteral("SELECT ") + columns_ + QStringLiteral(" FROM (SELECT * FROM ") + table +
        over +
        (own.isEmpty() ? QString()
                       : QStringLiteral(" WHERE ") + own.join(QStringLiteral(" AND "))) +
        QStringLiteral(" ORDER BY ") + by.join(QStringLiteral(", "));
    const QString tail =
        QStringLiteral(") ") + mainTable_ + from_.mid(m.capturedEnd(0)) +
        (rest.isEmpty() ? QString()
                        : QStringLiteral(" WHERE ") + rest.join(QStringLiteral(" AND "))) +
        QStringLiteral(" ORDER BY ") + innerOrder(reversed) +
        QStringLiteral(" LIMIT %1").arg(skip + take);
    // The first table's rows a stretch at a time: as many as the slice's rows, then three,
    // twelve and forty-eight times as many (rows whose joined rows the condition leaves out),
    // then the rest.
    const int run = static_cast<int>(parts.size());
    const qint64 rows = std::max(skip + take, 1);
    for (qint64 from = 0, size = rows;; from += size, size = from * 3) {
        const bool last = from >= 64 * rows;
        const Dialect& d = connection_->dialect();
        parts.push_back({head + (last ? d.rowsFrom(from) : d.rowsFrom(from, size)) + tail, values,
                         reversed, run, skip, take});
        if (last)
            return true;
    }
}

QString ListQuery::fromOverRange() const {
    return fromOver(from_, overRange());
}

QString ListQuery::overRange() const {
    if (overRange_)
        return *overRange_;
    overRange_ = QString();
    if (!connection_->dialect().walksPastARangeAfterAnEquality() || grouped_ > 0 ||
        !halves_.empty() || terms_.empty())
        return {};
    const QRegularExpressionMatch m = firstOfFrom().match(from_);
    if (!m.hasMatch() || hintedAt(from_, m.capturedEnd(0)))
        return {};
    // A column of the first table: named by it where other tables are joined.
    const auto own = [this](const QRegularExpressionMatch& c) {
        return c.hasMatch() && (c.captured(1).isEmpty()
                                    ? joins_.empty()
                                    : c.captured(1).compare(mainTable_, Qt::CaseInsensitive) == 0);
    };
    QStringList ordered;
    for (const Term& t : terms_) {
        const QRegularExpressionMatch c = plainColumn().match(t.expression.trimmed());
        if (!own(c) || t.descending != terms_.front().descending)
            return {};
        ordered << c.captured(2).toLower();
    }
    // Every term of the condition a column equal to a value: the index then holds the rows the
    // condition leaves in its order, one stretch of it. A condition of other terms (a period) may
    // be read better over another index, as the engine weighs it. Without a condition the ranges
    // themselves fix the order's first columns and bound the next: its index alone reads them.
    static const QRegularExpression equality(QStringLiteral(
        "^\\(?\\s*(?:([A-Za-z_]\\w*)\\.)?([A-Za-z_]\\w*)\\s*=\\s*(?::\\w+|-?\\d+|'[^']*')"
        "\\s*\\)?$"));
    const bool conditioned = !where_.trimmed().isEmpty();
    const QStringList terms = conditioned ? conjunctsOf(where_) : QStringList();
    if (terms.isEmpty() && conditioned)
        return {};
    QStringList fixed;
    for (const QString& t : terms) {
        const QRegularExpressionMatch e = equality.match(t.trimmed());
        if (!own(e))
            return {};
        const QString column = e.captured(2).toLower();
        if (!ordered.contains(column) && !fixed.contains(column))
            fixed << column;
    }
    if (fixed.size() > 3 || (fixed.isEmpty() && !terms.isEmpty()))
        return {};
    std::sort(fixed.begin(), fixed.end());
    QString index;
    do
        index = indexLeading(firstTable_, fixed + ordered);
    while (index.isEmpty() && std::next_permutation(fixed.begin(), fixed.end()));
    if (!index.isEmpty())
        overRange_ = connection_->dialect().pageOverIndex(index);
    return *overRange_;
}

bool ListQuery::uniqueAmong(const QString& table, const QStringList& columns) const {
    const QString wanted = table.toLower() + u':' + columns.join(u',');
    if (const auto it = unique_.constFind(wanted); it != unique_.cend())
        return it.value();
    std::map<QString, QStringList> indexes; // the unique ones, each with its columns
    Query q(*connection_, connection_->dialect().catalogueIndexesSql(true));
    q.bind(QStringLiteral("Tablo"), table);
    for (q.open(); !q.eof(); q.next())
        if (q.value(3).toInt() == 1)
            indexes[q.value(1).toString()] << q.value(2).toString().toLower();
    q.close();
    const bool found = std::any_of(indexes.begin(), indexes.end(), [&](const auto& index) {
        return std::all_of(index.second.begin(), index.second.end(),
                           [&](const QString& c) { return columns.contains(c); });
    });
    unique_.insert(wanted, found);
    return found;
}

int ListQuery::anchorCost(int first, int limit) const {
    const int a = anchor_.place;
    const int end = first + limit;
    return (first < a ? a - first : 0) + (end > a ? end - a : 0);
}

std::vector<ListQuery::Part> ListQuery::fromAnchor(int first, int limit) const {
    // The rows before the anchor nearest first, then the anchor and the rows after it, range
    // by range: each range is a seek in an index of the order, where an offset would walk every
    // row before it.
    const int a = anchor_.place;
    const int end = first + limit;
    std::vector<Part> parts;
    if (first < a) {
        std::vector<Range> before = rangesBefore(anchor_.found);
        std::reverse(before.begin(), before.end());
        const int last = std::min(end, a);
        rangeRun(parts, before, true, 0, a - last, last - first);
    }
    if (end > a) {
        std::vector<Range> after = rangesAfter(anchor_.found, {}, {});
        after.insert(after.begin(), equalTo(anchor_.found));
        rangeRun(parts, after, false, 1, std::max(first - a, 0), end - std::max(first, a));
    }
    return parts;
}

void ListQuery::rangeRun(std::vector<Part>& parts, const std::vector<Range>& ranges, bool reversed,
                         int run, int skip, int take) const {
    for (const Range& r : ranges)
        parts.push_back({QStringLiteral("SELECT ") + columns_ + u' ' + fromOverRange() +
                             where(r.condition) + orderWithin(r, reversed) +
                             QStringLiteral(" LIMIT %1").arg(skip + take),
                         r.values, reversed, run, skip, take});
}

bool ListQuery::edgeHolds() const {
    return sliced_ && halves_.empty() && !half_ && grouped_ == 0 && bound_ == 0 &&
           !keyField_.isEmpty() && (anchor_.place < 0 || anchor_.counted);
}

std::vector<qsizetype> ListQuery::edgeFields(const QStringList& fields) const {
    // The first table's columns are the select's fields of their names where it takes them
    // all and is of that table alone, or takes them all by name ("*", "T.*"): any other field
    // of such a name would be there twice.
    const QStringList items = topLevelItems(columns_);
    const bool all = items.contains(QStringLiteral("*")) ||
                     items.contains(mainTable_ + QStringLiteral(".*"), Qt::CaseInsensitive);
    const bool alone = joins_.empty() && topLevel(from_, QLatin1StringView("JOIN")) < 0 &&
                       topLevelItems(from_.mid(4)).size() == 1;
    std::vector<qsizetype> at;
    for (const Term& t : terms_) {
        qsizetype field = -1;
        for (qsizetype i = 0; i < fields.size(); ++i)
            if (fields[i].compare(t.name, Qt::CaseInsensitive) == 0) {
                if (field >= 0)
                    return {};
                field = i;
            }
        if (t.name.isEmpty() || field < 0)
            return {};
        bool sure = false;
        if (const auto alias = aliases_.constFind(t.name); alias != aliases_.cend()) {
            // The select's own name of the term (perhaps with a collation after it).
            const QString& e = alias.value();
            sure = t.expression.startsWith(e, Qt::CaseInsensitive) &&
                   (t.expression.size() == e.size() || t.expression[e.size()].isSpace());
        } else if (const QRegularExpressionMatch c = plainTerm().match(t.expression.trimmed());
                   c.hasMatch()) {
            sure = (all || alone) && (c.captured(1).isEmpty() ||
                                      c.captured(1).compare(mainTable_, Qt::CaseInsensitive) == 0);
        }
        if (!sure)
            return {};
        at.push_back(field);
    }
    return at;
}

void ListQuery::keepEdge(const Rows& rows, int first, int total) const {
    edge_ = {};
    if (rows.rows.empty() || !edgeHolds())
        return;
    const std::vector<qsizetype> at = edgeFields(rows.fields);
    if (at.empty())
        return;
    const auto found = [&](const QVariantList& row) {
        QVariantList values;
        for (const qsizetype i : at)
            values << row.value(i);
        return values;
    };
    edge_ = {first, first + static_cast<int>(rows.rows.size()) - 1, found(rows.rows.front()),
             found(rows.rows.back()), total};
}

std::vector<ListQuery::Part> ListQuery::fromEdge(int first, int limit, int offset,
                                                 int total) const {
    std::vector<Part> parts;
    if (edge_.first < 0 || edge_.total != total || !edgeHolds())
        return parts;
    // The rows between are read and left out, no more of them than the slice's: farther on, a
    // read of its own finds the slice's first row over the order's index alone.
    const int ahead = first - edge_.last - 1;
    const int behind = edge_.first - (first + limit);
    if (ahead >= 0 && ahead < offset && ahead <= limit) {
        rangeRun(parts, rangesAfter(edge_.lastFound, {}, {}), false, 0, ahead, limit);
    } else if (behind >= 0 && behind < offset && behind <= limit) {
        std::vector<Range> before = rangesBefore(edge_.firstFound);
        std::reverse(before.begin(), before.end());
        rangeRun(parts, before, true, 0, behind, limit);
    }
    return parts;
}

bool ListQuery::seeksFarRows() const {
    // A looked-up table would be joined for every row skipped. A table alone is walked to the
    // offset in its order's index, where the engine does so: where it may sort the table for
    // it, the order's values at the offset are found over that index alone, and the rows read
    // range by range from them over it, which the key closing the order keeps apart. Without
    // such an index (a condition of other terms, a period) the ranges too would be the engine's
    // to plan: the page is left to it.
    return !joins_.empty() ||
           (!keyField_.isEmpty() && connection_->dialect().sortsTheTableForAFarOffset() &&
            !overRange().isEmpty());
}

std::vector<ListQuery::Part> ListQuery::fromSeek(int offset, int limit, bool reversed) const {
    QStringList exprs;
    for (size_t i = 0; i < terms_.size(); ++i)
        exprs << terms_[i].expression + QStringLiteral(" AS Gmo%1").arg(i);
    const QString head = exprs.join(QStringLiteral(", "));
    // Over the index the ranges after it are read over: the server, told nothing, may sort every
    // row of the table for the one at the offset.
    Query q(*connection_, QStringLiteral("SELECT ") + head + u' ' +
                              fromOver(fromFor(head), overRange()) + where({}) +
                              QStringLiteral(" ORDER BY ") + ordered(reversed, true) +
                              QStringLiteral(" LIMIT 1 OFFSET %1").arg(offset));
    bindAll(q, {});
    q.open();
    if (q.eof())
        return {};
    QVariantList found;
    for (size_t i = 0; i < terms_.size(); ++i)
        found << q.value(static_cast<int>(i));
    q.close();
    // The row itself, then the rows beyond it in the reading's direction, nearest first.
    std::vector<Range> ranges{equalTo(found)};
    if (reversed) {
        std::vector<Range> before = rangesBefore(found);
        ranges.insert(ranges.end(), before.rbegin(), before.rend());
    } else {
        std::vector<Range> after = rangesAfter(found, {}, {});
        ranges.insert(ranges.end(), after.begin(), after.end());
    }
    std::vector<Part> parts;
    for (const Range& r : ranges)
        parts.push_back({QStringLiteral("SELECT ") + columns_ + u' ' + fromOverRange() +
                             where(r.condition) + orderWithin(r, reversed) +
                             QStringLiteral(" LIMIT %1").arg(limit),
                         r.values, reversed, 0, 0, limit});
    return parts;
}

void ListQuery::openPart(Query& query, const Part& part) const {
    query.setSql(part.sql);
    bindAll(query, part.values);
    query.open();
}

ListQuery::Rows ListQuery::readRows(int first, int limit, int total) const {
    Rows out;
    out.rows.reserve(static_cast<size_t>(std::max(limit, 0)));
    // The rows of one part, `room` of them at most.
    const auto read = [&](const Part& part, std::vector<QVariantList>& into, size_t room) {
        Query q(*connection_);
        q.setForwardOnly(true);
        openPart(q, part);
        if (out.fields.isEmpty())
            for (int i = 0; i < q.fieldCount(); ++i)
                out.fields << q.fieldName(i);
        const size_t from = into.size();
        for (; !q.eof() && into.size() - from < room; q.next())
            into.push_back(q.rowValues());
        q.close();
    };
    const std::vector<Part> parts = sliceParts(first, limit, total);
    std::vector<QVariantList> run; // the rows of the run being read
    for (size_t p = 0; p < parts.size(); ++p) {
        const Part& part = parts[p];
        if (!part.groups.isEmpty()) {
            const bool named = out.fields.isEmpty();
            std::vector<QVariantList> batch;
            read(part, batch, static_cast<size_t>(limit));
            if (named && !out.fields.isEmpty())
                out.fields.removeLast();
            putInGroupOrder(batch, part.groups);
            std::move(batch.begin(), batch.end(), std::back_inserter(out.rows));
            continue;
        }
        if (part.run < 0) {
            const size_t from = out.rows.size();
            read(part, out.rows, static_cast<size_t>(limit));
            if (part.reversed)
                std::reverse(out.rows.begin() + static_cast<std::ptrdiff_t>(from), out.rows.end());
            continue;
        }
        const size_t wanted = static_cast<size_t>(part.skip + part.take);
        if (run.size() < wanted)
            read(part, run, wanted - run.size());
        if (p + 1 < parts.size() && parts[p + 1].run == part.run)
            continue;
        run.erase(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                 run.size(), static_cast<size_t>(part.skip))));
        if (run.size() > static_cast<size_t>(part.take))
            run.resize(static_cast<size_t>(part.take));
        if (part.reversed)
            std::reverse(run.begin(), run.end());
        std::move(run.begin(), run.end(), std::back_inserter(out.rows));
        run.clear();
    }
    keepEdge(out, first, total);
    return out;
}

QString ListQuery::innerOrder(bool reversed) const {
    QStringList parts;
    for (size_t i = grouped_; i < terms_.size(); ++i)
        parts << terms_[i].sortText +
                     (terms_[i].descending != reversed ? QStringLiteral(" DESC") : QString());
    return parts.join(QStringLiteral(", "));
}

void ListQuery::inGroup(std::vector<Part>& parts, const QString& condition,
                        const QVariantList& values, int offset, int limit, int size,
                        bool fromEnd) const {
    const auto slice = [&](const QString& where, bool reversed, const QString& cut) -> QString {
        const QString order = innerOrder(reversed);
        return QStringLiteral("SELECT ") + columns_ + u' ' + from_ + this->where(where) +
               (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order) + cut;
    };
    // Parts of one run, each range read in the order (or reversed) until skip + take rows.
    const auto run = [&](const std::vector<Range>& ranges, bool reversed, int skip, int take) {
        const int number = static_cast<int>(parts.size());
        for (const Range& r : ranges)
            parts.push_back(
                {slice(r.condition, reversed, QStringLiteral(" LIMIT %1").arg(skip + take)),
                 r.values, reversed, number, skip, take});
    };
    const int end = offset + limit;
    // The rows near a row whose place was counted are read from it, range by range.
    const GroupAnchor& anchor = groupAnchor_;
    if (anchor.place >= 0 && anchor.condition == condition && anchor.values == values &&
        grouped_ < terms_.size() && !fromEnd) {
        const int a = anchor.place - anchor.start;
        const int cost = (offset < a ? a - offset : 0) + (end > a ? end - a : 0);
        if (cost < std::min(std::min(offset, size - end) + limit, kAnchorReach)) {
            if (offset < a) {
                std::vector<Range> before = rangesBefore(anchor.found, condition, values, grouped_);
                std::reverse(before.begin(), before.end());
                const int last = std::min(end, a);
                run(before, true, a - last, last - offset);
            }
            if (end > a) {
                std::vector<Range> after = rangesAfter(anchor.found, condition, values);
                after.insert(after.begin(), equalTo(anchor.found, condition, values, grouped_));
                run(after, false, std::max(offset - a, 0), end - std::max(offset, a));
            }
            return;
        }
    }
    // Near the group's end its rows are read from there.
    const bool reversed = fromEnd || size - end < offset;
    const int skip = reversed ? size - end : offset;
    if (skip < seekFrom_ || grouped_ >= terms_.size()) {
        if (skip < seekFrom_ && overFirstRows(parts, condition, values, skip, limit, reversed))
            return;
        parts.push_back(
            {slice(condition, reversed, QStringLiteral(" LIMIT %1 OFFSET %2").arg(limit).arg(skip)),
             values, reversed});
        return;
    }
    // Far into a long group (the rows without a joined row, often most of them) an offset over
    // the whole select would join every row it skips: the rest of the order's values at the
    // slice's first row are found over the group's index alone, then its rows are read from
    // that row on, range by range.
    QStringList exprs;
    QStringList byExpression;
    for (size_t i = grouped_; i < terms_.size(); ++i) {
        exprs << terms_[i].expression + QStringLiteral(" AS Gmo%1").arg(i);
        byExpression << terms_[i].expression + (terms_[i].descending != reversed
                                                    ? QStringLiteral(" DESC")
                                                    : QString());
    }
    const QString head = exprs.join(QStringLiteral(", "));
    Query q(*connection_, QStringLiteral("SELECT ") + head + u' ' +
                              fromFor(head + u' ' + condition) + where(condition) +
                              QStringLiteral(" ORDER BY ") +
                              byExpression.join(QStringLiteral(", ")) +
                              QStringLiteral(" LIMIT 1 OFFSET %1").arg(skip));
    bindAll(q, values);
    q.open();
    if (q.eof())
        return;
    QVariantList found;
    for (size_t i = 0; i < grouped_; ++i)
        found << QVariant();
    for (size_t i = grouped_; i < terms_.size(); ++i)
        found << q.value(static_cast<int>(i - grouped_));
    q.close();
    // The row itself, then the rows beyond it in the reading's direction, nearest first.
    std::vector<Range> ranges{equalTo(found, condition, values, grouped_)};
    if (reversed) {
        const std::vector<Range> before = rangesBefore(found, condition, values, grouped_);
        ranges.insert(ranges.end(), before.rbegin(), before.rend());
    } else {
        const std::vector<Range> after = rangesAfter(found, condition, values);
        ranges.insert(ranges.end(), after.begin(), after.end());
    }
    run(ranges, reversed, 0, limit);
}

QString ListQuery::directorySql(const QString& from, bool withKey) const {
    // The rows of each value of the first table's joining column, counted over its index; a
    // lookup of a joined table adds up those of each of the joined table's rows by the column
    // that names the lookup's key. Then each value's joined row, the values without one NULL.
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    const Join& first = join.via >= 0 ? joins_[static_cast<size_t>(join.via)] : join;
    QString counted = directoryCount(from);
    if (join.via >= 0)
        // An inner join of the joined table lists no row without its joined row.
        counted = QStringLiteral("SELECT ") + join.column +
                  QStringLiteral(" AS Gmanahtar, SUM(Gmilk.Gmsayi) AS Gmsayi FROM (") + counted +
                  QStringLiteral(") Gmilk ") +
                  (first.from >= 0 ? QStringLiteral("LEFT JOIN ") : QStringLiteral("JOIN ")) +
                  first.source + QStringLiteral(" ON ") + first.key +
                  QStringLiteral(" = Gmilk.Gmanahtar GROUP BY ") + join.column;
    QStringList exprs;
    QStringList named; // named apart, so that the directories of a union's halves unite
    for (size_t i = 0; i < grouped_; ++i) {
        exprs << terms_[i].expression;
        named << terms_[i].expression + QStringLiteral(" AS Gmo%1").arg(i);
    }
    const QString list = exprs.join(QStringLiteral(", "));
    return QStringLiteral("SELECT ") + named.join(QStringLiteral(", ")) +
           QStringLiteral(", Gmsayim.Gmsayi") +
           (withKey ? QStringLiteral(", Gmsayim.Gmanahtar") : QString()) +
           QStringLiteral(" FROM (") + counted + QStringLiteral(") Gmsayim LEFT JOIN ") +
           join.source + QStringLiteral(" ON ") + join.key +
           QStringLiteral(" = Gmsayim.Gmanahtar ORDER BY ") + list;
}

QString ListQuery::directoryCount(const QString& from) const {
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    const Join& first = join.via >= 0 ? joins_[static_cast<size_t>(join.via)] : join;
    return QStringLiteral("SELECT ") + first.column +
           QStringLiteral(" AS Gmanahtar, COUNT(*) AS Gmsayi ") + from + where({}) +
           QStringLiteral(" GROUP BY ") + first.column;
}

const std::vector<ListQuery::Group>& ListQuery::groups() const {
    if (haveGroups_)
        return groups_;
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    Query q(*connection_);
    q.setPreparedEachRun(true);
    // A joined table nothing else names is left out of the count: its keys are those of the
    // groups.
    // Of a left join to the first table, the values of its column that find no joined row as
    // well (an inner join's are no rows of the list).
    const bool keyed = join.via < 0 && join.from >= 0;
    const auto open = [&](const QString& from) {
        q.setSql(directorySql(from, keyed));
        bindAll(q, {});
        q.open();
    };
    const QString from = fromFor({}, join.via >= 0 ? join.via : groupJoin_);
    if (from == from_) {
        open(from_);
    } else {
        try {
            open(from);
        } catch (const DbError&) {
            // A condition naming a looked-up table's column without its table needs that table.
            open(from_);
        }
    }
    const int n = static_cast<int>(grouped_);
    int start = 0;
    int without = 0; // the rows of values without a joined row
    for (; !q.eof(); q.next()) {
        const int size = q.value(n).toInt();
        if (q.value(n - 1).isNull()) {
            without += size;
            if (keyed && q.value(n + 1).isNull())
                orphanNull_ = true;
            else if (keyed)
                orphanKeys_ << q.value(n + 1);
            continue;
        }
        Group g;
        for (int i = 0; i < n; ++i)
            g.values << q.value(i);
        g.start = start;
        g.size = size;
        start += g.size;
        groupOfKey_.insert(g.values.last().toString(), static_cast<int>(groups_.size()));
        groups_.push_back(g);
    }
    q.close();
    // The rows without a joined row come first (their values are NULL): the groups follow.
    // The grouped read has counted every row of the list, once: no count of its own. An inner
    // join lists no row without its joined row.
    if (total_ < 0)
        total_ = join.from >= 0 ? start + without : start;
    const int orphan = total_ - start;
    for (Group& g : groups_)
        g.start += orphan;
    haveGroups_ = true;
    readAgainIfMoved();
    return groups_;
}

bool ListQuery::directoryInParts() const {
    if (grouped_ == 0)
        return false;
    // Every row has its joined row, through the table it is joined to as well; or, of a left
    // join to the first table, every row's joining column names a key the joined table may hold.
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    if (join.from >= 0 && join.via < 0)
        return everyRowMayJoin();
    return join.from < 0 && (join.via < 0 || joins_[static_cast<size_t>(join.via)].from < 0);
}

QString ListQuery::joinedOrderIndex() const {
    if (grouped_ == 0)
        return {};
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    QStringList columns;
    for (size_t i = 0; i < grouped_; ++i) {
        const QRegularExpressionMatch c = plainColumn().match(terms_[i].expression.trimmed());
        if (!c.hasMatch())
            return {};
        columns << c.captured(2).toLower();
    }
    return indexLeading(join.source.section(u' ', 0, 0), columns);
}

bool ListQuery::everyRowMayJoin() const {
    if (mayJoin_ >= 0)
        return mayJoin_ > 0;
    mayJoin_ = 0;
    // The walk reads the joined table over an index of the order's leading terms.
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    if (joinedOrderIndex().isEmpty())
        return false;
    // Its groups' rows, and those of no key, are found over the first table's index of the
    // joining column; the joined table's bounds over that of its key.
    for (const auto& [table, column] : {std::pair{firstTable_, join.column},
                                        std::pair{join.source.section(u' ', 0, 0), join.key}}) {
        const QRegularExpressionMatch c = plainColumn().match(column);
        if (!c.hasMatch() || indexLeading(table, {c.captured(2).toLower()}).isEmpty())
            return false;
    }
    // The joined table's lowest and highest keys, and a row of the first table whose joining
    // column is NULL or names a key outside them (0 for none): a seek each over their indexes.
    try {
        // Each bound asked on its own: the file engine seeks one bound of a query alone.
        const QString from = QStringLiteral(" FROM ") + join.source + u')';
        Query bounds(*connection_,
                     QStringLiteral("SELECT (SELECT MIN(") + join.key + QStringLiteral(")") + from +
                         QStringLiteral(", (SELECT MAX(") + join.key + QStringLiteral(")") + from);
        bounds.open();
        if (bounds.eof() || bounds.value(0).isNull())
            return false;
        const QVariant low = bounds.value(0);
        const QVariant high = bounds.value(1);
        bounds.close();
        // The first table's lowest and highest joining values and a NULL among them, each a
        // seek of its index: asked in one condition, the engine scanned every row for it.
        const QString table =
            QStringLiteral(" FROM ") +
            (mainTable_ == firstTable_ ? firstTable_ : firstTable_ + u' ' + mainTable_);
        Query outside(*connection_,
                      QStringLiteral("SELECT (SELECT MIN(") + join.column + u')' + table +
                          QStringLiteral(") < :Gm1 OR (SELECT MAX(") + join.column + u')' + table +
                          QStringLiteral(") > :Gm2 OR EXISTS (SELECT 1") + table +
                          QStringLiteral(" WHERE ") + join.column + QStringLiteral(" IS NULL)"));
        outside.bind(QStringLiteral("Gm1"), low).bind(QStringLiteral("Gm2"), high);
        outside.open();
        mayJoin_ = outside.eof() || outside.value(0).toInt() == 0 ? 1 : 0;
    } catch (const DbError&) {
        // A first table no plain FROM names: its rows wait for the directory.
    }
    return mayJoin_ > 0;
}

void ListQuery::readAgainIfMoved() const {
    // A left join's rows naming a key its table no longer holds (a deleted card's) lead the
    // whole directory, where the walk could not see them: the rows read over the first groups
    // walked moved by as many.
    if (walkedLeft_ && (groups_.empty() ? knownCount() : groups_.front().start) > 0)
        change_.readAgain = true;
}

QString ListQuery::ownConditions(const QString& table) const {
    // The list's condition in its terms joined by AND (none when an OR stands between them),
    // each kept that names the table's columns and no other table's.
    return ownAndRest(where_, table).first.join(QStringLiteral(" AND "));
}

QString ListQuery::holdsRows() const {
    // The list's rows of the walked row, over the FROM without the joined table: its columns
    // then name the walked row itself. None where the FROM or the condition needs the table, or
    // where a group is the rows of a lookup's keys.
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    if (join.via >= 0)
        return {};
    // The terms over the joined table alone are the walk's own (ownConditions): it meets them on
    // the rows it walks, and asks this only of those.
    const QString rest = ownAndRest(where_, join.table).second.join(QStringLiteral(" AND "));
    const QString from = fromFor({}, groupJoin_, true);
    const QRegularExpression named(QStringLiteral("\\b") + QRegularExpression::escape(join.table) +
                                       QStringLiteral("\\s*\\."),
                                   QRegularExpression::CaseInsensitiveOption);
    if (from.contains(named) || rest.contains(named))
        return {};
    QString over = from;
    if (const QRegularExpressionMatch m = firstOfFrom().match(from);
        m.hasMatch() && !hintedAt(from, m.capturedEnd(0)))
        over.insert(m.capturedEnd(0),
                    seekPerJoinedRow(m.captured(2).isEmpty() ? m.captured(1)
                                                             : m.captured(1) + u' ' + m.captured(2),
                                     join.column));
    const QString link = join.column + QStringLiteral(" = ") + join.key;
    return connection_->dialect().someRowOf(
        QStringLiteral("SELECT 1 ") + over + QStringLiteral(" WHERE ") +
        (rest.isEmpty() ? link : rest + QStringLiteral(" AND ") + link));
}

QString ListQuery::seekPerJoinedRow(const QString& table, const QString& column) const {
    static const QRegularExpression range(
        QStringLiteral("\\b([A-Za-z_]\\w*)\\.([A-Za-z_]\\w*)\\s*(?:>=|<=|>|<)\\s*:"));
    const QString alias = table.section(u' ', -1);
    for (auto it = range.globalMatch(where_); it.hasNext();) {
        const QRegularExpressionMatch r = it.next();
        if (r.captured(1).compare(alias, Qt::CaseInsensitive) != 0)
            continue;
        Term joining;
        joining.expression = column;
        Term bounded;
        bounded.expression = r.captured(1) + u'.' + r.captured(2);
        if (const QString over = overOrderIndex(table, {joining, bounded}); !over.isEmpty())
            return over;
    }
    return {};
}

const std::vector<ListQuery::Group>& ListQuery::groupsUpTo(int rows) const {
    // Past the joined rows walked one by one (walkReach_) a list's rows are sparse among its
    // groups. Where they are few (no more than are counted at once), the one grouped read of the
    // whole directory costs less; where they are many, it would group and sort every one of them,
    // and the walk goes on over only the joined rows that hold any, each asked within the
    // database, a seek of the first table's index.
    if (haveGroups_)
        return groups_;
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    QStringList exprs;
    for (size_t i = 0; i < grouped_; ++i)
        exprs << terms_[i].expression;
    const QString list = exprs.join(QStringLiteral(", "));
    const int n = static_cast<int>(grouped_);
    if (walked_ == 0)
        walkConditions_ = ownConditions(join.table);
    walkedLeft_ = join.from >= 0;
    // A joined row may hold many of the list's rows (an account's invoice lines): the first part
    // is small, the next sized by the rows a joined row held so far.
    int part = 8;
    // Whether the walk past the joined rows walked one by one asks each within the database.
    std::optional<bool> asksPastReach;
    const auto nextPart = [&] {
        // Walking sparse rows, every joined row walked holds one at least: a part asks for no
        // more of them than rows are wanted.
        const qint64 wanted = rows - walkedRows_;
        const qint64 holding =
            sparseWalk_.isEmpty() ? walked_ : static_cast<qint64>(firstGroups_.size());
        int next = 0;
        if (walkedRows_ > 0)
            next =
                static_cast<int>(std::clamp<qint64>(wanted * holding / walkedRows_ + 1, 8, 4096));
        else
            next = sparseWalk_.isEmpty() ? std::min(part * 4, 4096)
                                         : static_cast<int>(std::clamp<qint64>(wanted, 8, 4096));
        // One by one no further than their reach, where the walk past it asks the joined rows
        // within the database: each one walked on its own is read here and its rows counted.
        if (sparseWalk_.isEmpty() && walked_ < walkReach_) {
            if (!asksPastReach)
                asksPastReach =
                    walkConditions_ == ownConditions(join.table) && !holdsRows().isEmpty();
            if (*asksPastReach)
                next = std::min(next, walkReach_ - walked_);
        }
        return next;
    };
    // The group counted short is counted on first, as far as the rows now wanted.
    if (lastCountedShort_ && walkedRows_ < rows) {
        Group& last = firstGroups_.back();
        const int wanted = rows - last.start;
        last.size =
            rowsOfKeys({last.values.last()}, wanted + 1).value(last.values.last().toString());
        lastCountedShort_ = last.size > wanted;
        walkedRows_ = last.start + last.size;
        if (last.size == 0)
            firstGroups_.pop_back(); // its rows were taken away meanwhile
    }
    bool ended = walkedToEnd_;
    // Whether the list is known to hold more rows than are counted at once.
    const auto knownLong = [&] { return many_ || std::max(total_, known_) > countedAtOnce_; };
    while (walkedRows_ < rows && !ended) {
        if (walked_ >= walkReach_ && sparseWalk_.isEmpty()) {
            // The question leaves the terms over the walked rows to the walk: where the walk could
            // not keep them, it is not asked.
            sparseWalk_ = walkConditions_ == ownConditions(join.table) ? holdsRows() : QString();
            if (sparseWalk_.isEmpty())
                return groups();
            part = nextPart();
        }
        // Until the list is known to be long, a sparse part walks no further than a span of as
        // many joined rows as a count at once reads rows (spanEnd: the last joined row's leading
        // term): over a short list the walk would ask every joined row, where the directory
        // costs no more than the count. A span holding too few rows has the list counted, as a
        // short list's directory is read whole; the count no longer comes before the first rows
        // of a long list whose rows a span holds.
        std::optional<QVariant> spanEnd;
        bool countFirst = false;
        // The next joined rows in the order of the leading terms, over the joined table's
        // index of them: after the last one walked, range by range; walking sparse rows, those
        // that hold rows.
        std::vector<QVariantList> walked;
        const auto walk = [&](const QString& own, const QString& extra, const QVariantList& given,
                              int limit) {
            // Within a condition over a range of another index, over the order's index: the
            // engine would take the range and sort every joined row in it (the delivery notes of
            // a period in number order, for their lines).
            QString bound;
            const QString hint =
                own.isEmpty() || !many_
                    ? QString()
                    : withinOrderIndex(
                          join.source,
                          std::vector<Term>(terms_.begin(),
                                            terms_.begin() + static_cast<std::ptrdiff_t>(grouped_)),
                          own, bound);
            QString condition =
                bound.isEmpty() ? own : u'(' + bound + QStringLiteral(") AND ") + own;
            if (!extra.isEmpty())
                condition += (condition.isEmpty() ? QString() : QStringLiteral(" AND ")) + u'(' +
                             extra + u')';
            Query q(
                *connection_,
                QStringLiteral("SELECT ") + list + QStringLiteral(" FROM ") + join.source + hint +
                    (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition) +
                    QStringLiteral(" ORDER BY ") + list + QStringLiteral(" LIMIT %1").arg(limit));
            q.setPreparedEachRun(true);
            bindAll(q, given);
            for (q.open(); !q.eof(); q.next()) {
                QVariantList values;
                for (int i = 0; i < n; ++i)
                    values << q.value(i);
                walked.push_back(std::move(values));
            }
        };
        const auto walkOn = [&](const QString& own) {
            if (walked_ == 0 && sparseWalk_.isEmpty()) {
                walk(own, {}, {}, part);
                return;
            }
            // After the last one walked, range by range: by an offset, each part would pass
            // again over every joined row before it that the walk's own condition leaves out.
            const std::vector<OrderTerm> terms = orderTermsOf(terms_);
            spanEnd.reset();
            if (!sparseWalk_.isEmpty() && !knownLong()) {
                if (!terms.front().descending)
                    spanEnd = walkSpanEnd(own, lastWalked_);
                // No span to bound it by: the list is counted first.
                if (terms.front().descending || (spanEnd && spanEnd->isNull())) {
                    countFirst = true;
                    return;
                }
            }
            for (qsizetype t = n; t-- > 0 && static_cast<int>(walked.size()) < part;) {
                QVariantList values;
                std::optional<QStringList> after =
                    afterOn(terms, lastWalked_, 0, t, numberedInto(values));
                if (!after)
                    continue;
                // The rows equal on the leading term are the ties of the last one walked.
                if (t == 0 && spanEnd && !spanEnd->isNull()) {
                    values << *spanEnd;
                    *after << terms.front().expression +
                                  QStringLiteral(" <= :Gm%1").arg(values.size());
                }
                if (!sparseWalk_.isEmpty())
                    *after << sparseWalk_;
                walk(own, after->join(QStringLiteral(" AND ")), values,
                     part - static_cast<int>(walked.size()));
            }
        };
        try {
            if (!walkConditions_.isEmpty()) {
                try {
                    walkOn(walkConditions_);
                } catch (const DbError&) {
                    // A condition naming a column of another table without its table: the
                    // joined rows are walked unfiltered from the start.
                    walkConditions_.clear();
                    asksPastReach.reset();
                    firstGroups_.clear();
                    sparseWalk_.clear();
                    walked_ = walkedRows_ = 0;
                    walked.clear();
                    walkOn({});
                }
            } else {
                walkOn({});
            }
        } catch (const DbError&) {
            if (sparseWalk_.isEmpty())
                throw;
            // The rows of a joined row asked as no engine takes them: the directory is read.
            return groups();
        }
        // The list counted no further than a short list's rows; one found longer is walked on
        // unbounded.
        const auto countedShort = [&] {
            if (countUpTo(countedAtOnce_ + 1) <= countedAtOnce_)
                return true;
            many_ = true;
            return false;
        };
        if (countFirst) {
            if (countedShort())
                return groups();
            continue;
        }
        // The span walked to its end short of the part asked: where it held too few rows, the list
        // is counted.
        const bool spanShort = spanEnd && static_cast<int>(walked.size()) < part;
        const auto shortList = [&] { return spanShort && walkedRows_ < rows && countedShort(); };
        if (walked.empty()) {
            if (!spanShort) {
                ended = true;
                break;
            }
            if (shortList())
                return groups();
            continue;
        }
        // The list's rows of each of them, counted no further than the rows still wanted: a
        // joined row may hold most of the list (a warehouse of two), and the slice needs only
        // its first rows.
        std::vector<Sized> sized;
        const size_t taken = sizedUpTo(walked, rows - walkedRows_, sized, lastCountedShort_);
        for (const Sized& g : sized) {
            firstGroups_.push_back({walked[g.walked], walkedRows_, g.size});
            walkedRows_ += g.size;
        }
        ended = !spanShort && static_cast<int>(walked.size()) < part && taken == walked.size();
        walked_ += static_cast<int>(taken);
        lastWalked_ = walked[taken - 1];
        part = nextPart();
        if (shortList())
            return groups();
    }
    // Walked to the end: the directory is whole. Of a left join, only the directory read whole
    // tells whether rows name keys no longer there: the count reads it.
    walkedToEnd_ = ended;
    if (!ended || lastCountedShort_ || walkedLeft_)
        return firstGroups_;
    groups_ = std::move(firstGroups_);
    firstGroups_.clear();
    groupOfKey_.clear();
    for (size_t i = 0; i < groups_.size(); ++i)
        groupOfKey_.insert(groups_[i].values.last().toString(), static_cast<int>(i));
    if (total_ < 0)
        total_ = walkedRows_;
    haveGroups_ = true;
    return groups_;
}

size_t ListQuery::sizedUpTo(const std::vector<QVariantList>& walked, int wanted,
                            std::vector<Sized>& sized, bool& countedShort) const {
    size_t taken = 0;
    int rows = 0;
    const std::function<void(size_t, size_t)> take = [&](size_t from, size_t to) {
        const int left = wanted - rows;
        QVariantList keys;
        for (size_t i = from; i < to; ++i)
            keys << walked[i].last();
        const QHash<QString, int> sizes = rowsOfKeys(keys, left + 1);
        int sum = 0;
        for (const int size : sizes)
            sum += size;
        if (sum <= left || to - from == 1) {
            for (size_t i = from; i < to; ++i)
                if (const int size = sizes.value(walked[i].last().toString()); size > 0) {
                    sized.push_back({i, size});
                    rows += size;
                }
            countedShort = sum > left;
            taken = to;
            return;
        }
        const size_t half = from + (to - from) / 2;
        take(from, half);
        if (rows < wanted)
            take(half, to);
    };
    if (!walked.empty())
        take(0, walked.size());
    return taken;
}

std::optional<QVariant> ListQuery::walkSpanEnd(const QString& own, const QVariantList& from) const {
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    QStringList exprs;
    for (size_t i = 0; i < grouped_; ++i)
        exprs << terms_[i].expression;
    QStringList conditions;
    if (!own.isEmpty())
        conditions << u'(' + own + u')';
    QVariantList values;
    if (!from.isEmpty()) {
        const std::optional<QStringList> after =
            afterOn(orderTermsOf(terms_), from, 0, 0, numberedInto(values));
        if (!after)
            return std::nullopt;
        conditions << *after;
    }
    // The span's joined rows over the order's index, read no further than it reaches.
    Query q(*connection_,
            QStringLiteral("SELECT COUNT(*), MAX(Gmuc) FROM (SELECT ") + exprs.front() +
                QStringLiteral(" AS Gmuc FROM ") + join.source +
                (conditions.isEmpty()
                     ? QString()
                     : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "))) +
                QStringLiteral(" ORDER BY ") + exprs.join(QStringLiteral(", ")) +
                QStringLiteral(" LIMIT %1) Gmaralik").arg(countedAtOnce_));
    q.setPreparedEachRun(true);
    bindAll(q, values);
    q.open();
    if (q.eof() || q.value(0).toInt() < countedAtOnce_)
        return std::nullopt;
    return q.value(1);
}

bool ListQuery::everyRowJoined() const {
    return grouped_ > 0 && !joinedWhole_.isEmpty() && joinedWhole_ == joinName() && stretches();
}

QString ListQuery::joinName() const {
    if (groupJoin_ < 0)
        return {};
    const Join& j = joins_[static_cast<size_t>(groupJoin_)];
    return j.source + u'|' + j.key + u'|' + j.column;
}

bool ListQuery::stretches() const {
    if (grouped_ == 0 || haveGroups_ || half_ || !halves_.empty())
        return false;
    // A stretch walks the joined rows that hold rows, each asked as the walk meets it.
    if (stretches_ < 0)
        stretches_ = directoryInParts() && !holdsRows().isEmpty() ? 1 : 0;
    return stretches_ > 0;
}

std::vector<QVariantList> ListQuery::walkHolding(const QVariantList& from, bool backward, int limit,
                                                 const QString& extra,
                                                 const QVariantList& extraValues) const {
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    const qsizetype n = static_cast<qsizetype>(grouped_);
    QStringList exprs;
    QStringList order;
    std::vector<OrderTerm> terms;
    for (qsizetype i = 0; i < n; ++i) {
        const QString& e = terms_[static_cast<size_t>(i)].expression;
        exprs << e;
        order << (backward ? e + QStringLiteral(" DESC") : e);
        terms.push_back({e, false});
    }
    QStringList base{holdsRows()};
    if (const QString own = ownConditions(join.table); !own.isEmpty())
        base << own;
    if (!extra.isEmpty())
        base << u'(' + extra + u')';
    std::vector<QVariantList> walked;
    const auto read = [&](const QStringList& conditions, const QVariantList& values) {
        Query q(*connection_,
                QStringLiteral("SELECT ") + exprs.join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM ") + join.source + QStringLiteral(" WHERE ") +
                    conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY ") +
                    order.join(QStringLiteral(", ")) +
                    QStringLiteral(" LIMIT %1").arg(limit - static_cast<int>(walked.size())));
        q.setPreparedEachRun(true);
        bindAll(q, values);
        for (q.open(); !q.eof(); q.next()) {
            QVariantList row;
            for (qsizetype i = 0; i < n; ++i)
                row << q.value(static_cast<int>(i));
            walked.push_back(std::move(row));
        }
    };
    if (from.isEmpty()) {
        read(base, extraValues);
        return walked;
    }
    // Equal on the terms before t and beyond the edge on t, from the last term up: the rows in
    // the walk's order. Backward, each way of being before the edge on t is read alone, the
    // nearer first (below it, then NULL): in one condition joined by OR, no index reads it.
    for (qsizetype t = n; t-- > 0 && static_cast<int>(walked.size()) < limit;) {
        QVariantList values = extraValues;
        if (!backward) {
            if (const std::optional<QStringList> after =
                    afterOn(terms, from, 0, t, numberedInto(values)))
                read(base + *after, values);
            continue;
        }
        const QStringList equal = equalOn(terms, from, 0, t, numberedInto(values));
        const QString name = QStringLiteral(":Gm%1").arg(values.size() + 1);
        std::vector<TermRange> ways = beforeOn(terms[static_cast<size_t>(t)], from[t], name);
        for (auto w = ways.rbegin(); w != ways.rend() && static_cast<int>(walked.size()) < limit;
             ++w) {
            QVariantList bound = values;
            if (w->comparesValue)
                bound << from[t];
            read(base + equal + QStringList{w->condition}, bound);
        }
    }
    return walked;
}

bool ListQuery::stretchOver(int first, int end) const {
    Stretch& s = stretch_;
    const int reach = countedAtOnce_;
    const int total = total_;
    // A group counted short at an edge is counted on first, as far as the slice, unless the
    // slice is read from the nearer end of the list instead.
    const bool nearStart = end <= reach;
    const bool nearEnd = total >= 0 && total - first <= reach;
    if (s.made && s.shortLast && end > s.high && first >= s.low - reach &&
        !(nearEnd && end > s.high + reach)) {
        Group& last = s.groups.back();
        const int wanted = end - last.start;
        last.size =
            rowsOfKeys({last.values.last()}, wanted + 1).value(last.values.last().toString());
        s.shortLast = last.size > wanted;
        s.high = last.start + last.size;
    }
    if (s.made && s.shortFirst && first < s.low && end <= s.high + reach &&
        !(nearStart && first < s.low - reach)) {
        Group& head = s.groups.front();
        const int groupEnd = head.start + head.size;
        const int wanted = groupEnd - first;
        head.size =
            rowsOfKeys({head.values.last()}, wanted + 1).value(head.values.last().toString());
        s.shortFirst = head.size > wanted;
        head.start = groupEnd - head.size;
        s.low = head.start;
    }
    if (!s.made || first < s.low - reach || end > s.high + reach) {
        // Rows read at an estimated place are no rows of another stretch.
        if (s.estimated)
            groupAnchor_ = {};
        if (nearStart)
            s = Stretch{true, {}, 0, 0, true, false, false, {}, {}};
        else if (nearEnd)
            s = Stretch{true, {}, total, total, false, true, false, {}, {}};
        else
            return false;
    }
    // Each part of joined rows sized by the rows a group held so far: the first one small, as
    // a joined row may hold many.
    const auto part = [&](int wanted) {
        if (s.groups.empty() || s.high <= s.low)
            return 8;
        return static_cast<int>(std::clamp<qint64>(
            static_cast<qint64>(wanted) * static_cast<qint64>(s.groups.size()) / (s.high - s.low) +
                1,
            8, 4096));
    };
    try {
        while (end > s.high && !s.atEnd) {
            const int limit = part(end - s.high);
            const std::vector<QVariantList> walked = walkHolding(s.last, false, limit);
            // Counted no further than the slice: the last group may hold most of the list.
            std::vector<Sized> sized;
            const size_t taken = sizedUpTo(walked, end - s.high, sized, s.shortLast);
            for (const Sized& g : sized) {
                s.groups.push_back({walked[g.walked], s.high, g.size});
                s.high += g.size;
            }
            if (taken > 0)
                s.last = walked[taken - 1];
            if (s.first.isEmpty() && !s.groups.empty())
                s.first = s.groups.front().values;
            s.atEnd = static_cast<int>(walked.size()) < limit && taken == walked.size();
        }
        while (first < s.low && !s.atStart) {
            const int limit = part(s.low - first);
            const std::vector<QVariantList> walked = walkHolding(s.first, true, limit);
            // Counted no further than the slice: the first group may hold most of the list.
            std::vector<Sized> sized;
            const size_t taken = sizedUpTo(walked, s.low - first, sized, s.shortFirst);
            std::vector<Group> earlier;
            for (const Sized& g : sized) {
                s.low -= g.size;
                earlier.push_back({walked[g.walked], s.low, g.size});
            }
            s.groups.insert(s.groups.begin(), earlier.rbegin(), earlier.rend());
            if (taken > 0)
                s.first = walked[taken - 1];
            if (s.last.isEmpty() && !s.groups.empty())
                s.last = s.groups.back().values;
            s.atStart = static_cast<int>(walked.size()) < limit && taken == walked.size();
        }
    } catch (const DbError&) {
        // A walk no engine takes (a condition naming another table's column without its
        // table): the directory is read whole.
        s = Stretch{};
        stretches_ = 0;
        return false;
    }
    return true;
}

int ListQuery::stretchAt(const QVariantList& found) const {
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    const QVariant key = found[static_cast<qsizetype>(grouped_) - 1];
    const QString in = join.column + QStringLiteral(" = :Gm1");
    const int place = anchorAt(found);
    // Its group: the rows before it in it, and those after it as far as are counted at once,
    // over the first table's index of the joining column (a group may hold most of the list).
    const int before = countRanges(rangesBefore(found, in, {key}, grouped_), 0);
    const int wanted = before + countedAtOnce_;
    const int size = rowsOfKeys({key}, wanted + 1).value(key.toString());
    const QVariantList values = found.mid(0, static_cast<qsizetype>(grouped_));
    const int start = place - before;
    stretch_ = Stretch{true,  {{values, start, size}}, start,  start + size, false,
                       false, !anchor_.counted,        values, values,       size > wanted};
    groupAnchor_ = {place, start, in, {key}, found};
    return place;
}

QHash<QString, int> ListQuery::rowsOfKeys(const QVariantList& keys, int limit) const {
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    QStringList names;
    for (qsizetype i = 1; i <= keys.size(); ++i)
        names << QStringLiteral(":Gm%1").arg(i);
    const QString in =
        join.column + QStringLiteral(" IN (") + names.join(QStringLiteral(", ")) + u')';
    // The first table's column: that table leads, over its index of the column.
    const QString led = join.via < 0 ? connection_->dialect().tablesAsWritten() : QString();
    Query q(*connection_);
    q.setPreparedEachRun(true);
    q.setSql(QStringLiteral("SELECT Gmanahtar, COUNT(*) AS Gmsayi FROM (SELECT ") + led +
             join.column + QStringLiteral(" AS Gmanahtar ") + fromFor(in) + where(in) +
             QStringLiteral(" LIMIT %1) Gmsinir GROUP BY Gmanahtar").arg(limit));
    bindAll(q, keys);
    QHash<QString, int> sizes;
    for (q.open(); !q.eof(); q.next())
        sizes.insert(q.value(0).toString(), q.value(1).toInt());
    return sizes;
}

int ListQuery::orphans() const {
    const std::vector<Group>& all = groups();
    // A directory taken over from another list comes with its count, not yet its total.
    return all.empty() ? knownCount() : all.front().start;
}

int ListQuery::groupPlaceAtOrAfter(const QString& text, bool equal, bool prefix) const {
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    // A search for a prefix that the first value at or after it does not begin with finds
    // nothing, before a row is placed: a place far from both ends would be estimated, and the
    // rows the view stays on counted at once.
    const auto begins = [&](const QVariant& value) {
        return !prefix || trUpper(value.toString()).startsWith(trUpper(text));
    };
    // Without the directory: the first joined row at or after the text that holds rows, over
    // the joined table's index of the order, and the first row of its group.
    if (stretches()) {
        const std::vector<QVariantList> at =
            walkHolding({}, false, 1, terms_[0].expression + QStringLiteral(" >= :Gm1"), {text});
        if (at.empty() || !begins(at.front().front()))
            return -1;
        const QVariant key = at.front().last();
        if (equal) {
            const std::vector<QVariantList> same =
                walkHolding({}, false, 1,
                            join.key + QStringLiteral(" = :Gm1 AND ") + terms_[0].expression +
                                QStringLiteral(" = :Gm2"),
                            {key, text});
            if (same.empty())
                return -1;
        }
        const QVariantList found =
            firstFound(join.column + QStringLiteral(" = :Gm1"), {key}, false, true);
        return found.isEmpty() ? -1 : stretchAt(found);
    }
    // The directory is in the order of the leading column: the groups at or after the text are
    // its end, found by halves, each step asking the joined row itself.
    const std::vector<Group>& all = groups();
    const auto holds = [&](size_t i, const QString& op) {
        Query q(*connection_, QStringLiteral("SELECT COUNT(*) FROM ") + join.source +
                                  QStringLiteral(" WHERE ") + join.key +
                                  QStringLiteral(" = :Gm1 AND ") + terms_[0].expression + op +
                                  QStringLiteral(":Gm2"));
        q.setPreparedEachRun(true);
        q.bind(QStringLiteral("Gm1"), all[i].values.last());
        q.bind(QStringLiteral("Gm2"), text);
        q.open();
        const bool yes = q.value(0).toInt() > 0;
        q.close();
        return yes;
    };
    size_t low = 0, high = all.size();
    while (low < high) {
        const size_t mid = (low + high) / 2;
        if (holds(mid, QStringLiteral(" >= ")))
            high = mid;
        else
            low = mid + 1;
    }
    if (low == all.size() || (equal && !holds(low, QStringLiteral(" = "))) ||
        !begins(all[low].values.front()))
        return -1;
    return all[low].start;
}

QVariantList ListQuery::firstFound(const QString& condition, const QVariantList& values,
                                   bool single, bool ofOneGroup, const QString& over) const {
    QStringList exprs;
    for (size_t i = 0; i < terms_.size(); ++i)
        exprs << terms_[i].expression + QStringLiteral(" AS Gmo%1").arg(i);
    // The one row of a key needs no order, which would walk the order's index to it. Within one
    // group the joined table's terms are the same for every row: ordered by them as well, the
    // engine sorts every row of the group (an account of most of the orders) where the first
    // table's index of the joining column and the rest of the order has its first row.
    const QString order = single ? QString() : ordered(false, true, ofOneGroup ? grouped_ : 0);
    Query first(*connection_,
                QStringLiteral("SELECT ") + exprs.join(QStringLiteral(", ")) + u' ' +
                    fromOver(from_, over) + where(condition) +
                    (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order) +
                    QStringLiteral(" LIMIT 1"));
    bindAll(first, values);
    first.open();
    QVariantList found;
    if (first.eof())
        return found;
    for (size_t i = 0; i < terms_.size(); ++i)
        found << first.value(static_cast<int>(i));
    first.close();
    return found;
}

int ListQuery::groupPlaceOf(const QString& condition, const QVariantList& values,
                            bool single) const {
    const QVariantList found = firstFound(condition, values, single);
    if (found.isEmpty())
        return -1;
    if (stretches() && !found[grouped_ - 1].isNull())
        return stretchAt(found);
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    // Its place in its group is counted from the nearer end: the rows before it as far as half
    // the group, else those after it; over `counted` where that is another condition of the
    // group's rows than the one they are read by.
    const auto within = [&](int start, int size, const QString& in, const QVariantList& bound,
                            const std::optional<Range>& counted = std::nullopt) {
        const QString& over = counted ? counted->condition : in;
        const QVariantList& overValues = counted ? counted->values : bound;
        const int half = size / 2;
        const int before = countRanges(rangesBefore(found, over, overValues, grouped_), half + 1);
        const int place =
            before <= half ? start + before : start + size - countAfter(found, over, overValues);
        groupAnchor_ = {place, start, in, bound, found};
        return place;
    };
    const QVariant& key = found[grouped_ - 1];
    if (key.isNull()) {
        const int size = orphans();
        if (const std::optional<Range> none = orphanRange(QStringLiteral("Gm")))
            return within(0, size, none->condition, none->values);
        return within(0, size, join.key + QStringLiteral(" IS NULL"), {},
                      orphanRange(QStringLiteral("Gm"), true));
    }
    const std::vector<Group>& all = groups();
    const auto g = groupOfKey_.constFind(key.toString());
    if (g == groupOfKey_.constEnd())
        return -1;
    const Group& in = all[static_cast<size_t>(*g)];
    return within(in.start, in.size, join.column + QStringLiteral(" = :Gm1"), {key});
}

std::vector<ListQuery::Range> ListQuery::rangesAfter(const QVariantList& found,
                                                     const QString& condition,
                                                     const QVariantList& values, bool whole) const {
    // For each term from the last one up, the rows equal on the terms before it and after it
    // on that term: the rows after the found one (of one group, when the order is grouped),
    // nearest first.
    const std::vector<OrderTerm> terms = orderTermsOf(terms_);
    const size_t first = whole ? 0 : grouped_;
    std::vector<Range> ranges;
    for (size_t n = terms_.size(); n-- > first;) {
        QVariantList bound = values;
        const std::optional<QStringList> after =
            afterOn(terms, found, static_cast<qsizetype>(first), static_cast<qsizetype>(n),
                    numberedInto(bound));
        if (!after)
            continue;
        QStringList parts;
        if (!condition.isEmpty())
            parts << condition;
        parts << *after;
        ranges.push_back({parts.join(QStringLiteral(" AND ")), bound, first == 0 ? n : 0});
    }
    return ranges;
}

std::vector<ListQuery::Range> ListQuery::rangesBefore(const QVariantList& found,
                                                      const QString& condition,
                                                      const QVariantList& values,
                                                      size_t first) const {
    // For each term, the rows equal on the terms before it and before it on that term, in the
    // order.
    const std::vector<OrderTerm> terms = orderTermsOf(terms_);
    std::vector<Range> out;
    for (size_t n = first; n < terms_.size(); ++n) {
        QVariantList equalValues = values;
        QStringList equal;
        if (!condition.isEmpty())
            equal << condition;
        equal << equalOn(terms, found, static_cast<qsizetype>(first), static_cast<qsizetype>(n),
                         numberedInto(equalValues));
        const QString name = QStringLiteral(":Gm%1").arg(equalValues.size() + 1);
        for (const TermRange& way : beforeOn(terms[n], found[static_cast<qsizetype>(n)], name)) {
            QVariantList bound = equalValues;
            if (way.comparesValue)
                bound << found[static_cast<qsizetype>(n)];
            out.push_back({(equal + QStringList{way.condition}).join(QStringLiteral(" AND ")),
                           bound, first == 0 ? n + (way.holdsTerm ? 1 : 0) : 0});
        }
    }
    return out;
}

const ListQuery::Term* ListQuery::termRunOver(const Range& range) const {
    // Of a grouped order, past the first term only its groups: a group's own rows are not cut.
    if (range.fixed >= terms_.size() ||
        (grouped_ > 0 && range.fixed > 0 && range.fixed >= grouped_))
        return nullptr;
    const Term& t = terms_[range.fixed];
    return plainTerm().match(t.expression.trimmed()).hasMatch() ? &t : nullptr;
}

bool ListQuery::keyFollows(const Range& range, const QString& key) const {
    return grouped_ == 0 && range.fixed + 2 == terms_.size() &&
           terms_.back().expression.trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

int ListQuery::countRanges(const std::vector<Range>& ranges, int limit) const {
    // Each range counted alone, so that an index serves it.
    int n = 0;
    for (const Range& r : ranges) {
        if (limit > 0 && n >= limit)
            break;
        n += placing().countWhere(r.condition, r.values, limit > 0 ? limit - n : 0);
    }
    return n;
}

ListQuery::Range ListQuery::equalTo(const QVariantList& found, const QString& condition,
                                    const QVariantList& values, size_t first) const {
    Range self{{}, values, first == 0 ? terms_.size() : 0};
    QStringList equal;
    if (!condition.isEmpty())
        equal << condition;
    equal << equalOn(orderTermsOf(terms_), found, static_cast<qsizetype>(first),
                     static_cast<qsizetype>(terms_.size()), numberedInto(self.values));
    self.condition = equal.join(QStringLiteral(" AND "));
    return self;
}

int ListQuery::countAfter(const QVariantList& found, const QString& condition,
                          const QVariantList& values) const {
    // The row and the rows after it.
    return 1 + countRanges(rangesAfter(found, condition, values), 0);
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
    // Only a column's name stands in the SQL; any other field (a list's "no such field") is
    // carried by no row.
    static const QRegularExpression column(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return column.match(field).hasMatch() ? field : QStringLiteral("NULL");
}

int ListQuery::placeOfFirst(const QString& condition, const QVariantList& values, bool single,
                            const std::function<bool(const QVariantList&)>& accept,
                            const QString& over) const {
    const QVariantList found = firstFound(condition, values, single, false, over);
    if (found.isEmpty() || (accept && !accept(found)))
        return -1;
    return anchorAt(found);
}

int ListQuery::anchorAt(const QVariantList& found) const {
    // The rows around it are read from it rather than over every row before them. Its place
    // is counted from the nearer end; far from both, counting waits (see placeOf).
    const bool wasEstimated = !anchor_.counted;
    const QString joined = withJoinedRow();
    const auto place = [&]() -> Anchor {
        const int reach = countedReach_;
        const int before = countRanges(rangesBefore(found, joined), reach);
        if (reach <= 0 || before < reach)
            return {before, found, true};
        const int total = total_ >= 0 ? total_ : count();
        const int after = 1 + countRanges(rangesAfter(found, joined, {}, true), reach);
        if (after <= reach)
            return {total - after, found, true};
        // Rows added since the count may leave no room between the ends.
        const int high = std::max(reach, total - reach - 1);
        return {std::clamp(hint_ >= 0 ? hint_ : total / 2, reach, high), found, false};
    };
    anchor_ = place();
    change_.readAgain = change_.readAgain || wasEstimated || !anchor_.counted;
    if (!anchor_.counted) {
        change_.estimated = true;
        ++estimates_;
    }
    return anchor_.place;
}

bool ListQuery::apartFromEstimate(int first, int limit) const {
    if (anchor_.counted || anchor_.place < 0 || grouped_ > 0 || !halves_.empty() ||
        estimateReach_ <= 0)
        return false;
    // The found row has at least the counted reach of rows on either side (anchorAt), and the
    // rows read from it lie within the estimate's reach of it.
    const int apart = countedReach_ - estimateReach_;
    if (apart <= 0)
        return false;
    if (first + limit <= apart)
        return true;
    const int total = knownCount();
    return total >= 0 && first >= total - apart;
}

void ListQuery::countPlace() const {
    if (!anchor_.counted)
        takeCountedPlace(estimates_, placeBefore(anchor_.found, knownCount()));
}

int ListQuery::placeBefore(const QVariantList& found, int total) const {
    // Each row counted is a step of an index: a row past the middle is counted from the end,
    // as a row near it is placed at once.
    if (!halves_.empty()) {
        unionRanges(found);
        Sampled all;
        for (size_t g = 0; g < halves_.size(); ++g)
            if (const std::optional<Sampled> s = halves_[g]->sampled(before_[g], after_[g])) {
                all.before += s->before;
                all.after += s->after;
                all.held += s->held;
            } else if (!after_[g].empty()) {
                all.held = -1; // a half that cannot tell
                break;
            }
        return total >= 0 && all.nearerTheEnd() ? total - unionCount(after_, 0)
                                                : unionCount(before_, 0);
    }
    const QString joined = withJoinedRow();
    const std::vector<Range> before = rangesBefore(found, joined);
    const std::vector<Range> after = rangesAfter(found, joined, {}, true);
    const std::optional<Sampled> s = total >= 0 ? sampled(before, after) : std::nullopt;
    return s && s->nearerTheEnd() ? total - 1 - countRangesInParts(after)
                                  : countRangesInParts(before);
}

std::pair<QString, QString> ListQuery::sampledColumn() const {
    // A seek each where an index leads with it, else a walk of every row for the sample.
    const auto indexed = [this](const QString& column) -> std::pair<QString, QString> {
        const QString index = indexLeading(firstTable_, {column.toLower()});
        if (index.isEmpty())
            return {};
        return {mainTable_ + u'.' + column, index};
    };
    if (!keyField_.isEmpty())
        return fieldExpression(keyField_) == mainTable_ + u'.' + keyField_
                   ? indexed(keyField_)
                   : std::pair<QString, QString>{};
    // A union's half has no key of its own: the last of its order's terms that is a column of
    // its first table closes its order, a key of it.
    for (auto t = terms_.rbegin(); t != terms_.rend(); ++t) {
        const QRegularExpressionMatch c = plainColumn().match(t->expression.trimmed());
        if (c.hasMatch() && c.captured(1).compare(mainTable_, Qt::CaseInsensitive) == 0)
            return indexed(c.captured(2));
    }
    return {};
}

std::optional<ListQuery::SpreadKeys> ListQuery::spreadKeys(int count) const {
    // Keys spread evenly over the span: a seek each, where rows picked at random would need
    // the whole table read. Each is a read of pages far apart, which a cold cache takes from
    // the disk: a few tell enough.
    const auto [key, index] = sampledColumn();
    if (key.isEmpty())
        return std::nullopt;
    // Each end a seek of the index: asked together, SQLite walks every entry for them.
    const QString table =
        QStringLiteral(" FROM ") +
        (mainTable_ == firstTable_ ? firstTable_ : firstTable_ + u' ' + mainTable_) + u')';
    Query span(*connection_, QStringLiteral("SELECT (SELECT MIN(") + key + u')' + table +
                                 QStringLiteral(", (SELECT MAX(") + key + u')' + table);
    span.open();
    bool lowWhole = false;
    bool highWhole = false;
    const qint64 low = span.eof() ? 0 : span.value(0).toLongLong(&lowWhole);
    const qint64 high = span.eof() ? 0 : span.value(1).toLongLong(&highWhole);
    span.close();
    if (!lowWhole || !highWhole || high - low < count)
        return std::nullopt;
    SpreadKeys spread{key,
                      connection_->dialect().lookUpOverIndex(index),
                      {},
                      static_cast<double>(high - low + 1) / count};
    // Each key at a place of its own within its stretch of the span, drawn as at random but the
    // same at every call: keys a whole stretch apart meet rows written in turns (a movement of
    // each of twenty accounts in a row) at the same few of them.
    const auto within = [](quint64 i) {
        quint64 z = i + 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<long double>((z ^ (z >> 31)) >> 11) / 9007199254740992.0L; // [0, 1)
    };
    for (int i = 0; i < count; ++i)
        spread.keys << low + static_cast<qint64>(static_cast<long double>(high - low) *
                                                 (i + within(static_cast<quint64>(i))) / count);
    return spread;
}

void ListQuery::openAmongKeys(Query& query, const QString& head, const SpreadKeys& spread,
                              const Range& range, const QString& also, const QString& tail) const {
    QStringList names;
    for (qsizetype i = 0; i < spread.keys.size(); ++i)
        names << QStringLiteral(":Gm%1").arg(range.values.size() + i + 1);
    QString condition =
        spread.key + QStringLiteral(" IN (") + names.join(QStringLiteral(", ")) + u')';
    if (!range.condition.isEmpty())
        condition = u'(' + range.condition + QStringLiteral(") AND ") + condition;
    if (!also.isEmpty())
        condition += QStringLiteral(" AND ") + also;
    // Over the key's index even where the list's FROM names the order's: over that one the
    // keys would be met by walking it, as many rows as a count.
    query.setPreparedEachRun(true);
    openReduced(query, head, condition, tail, range.values + spread.keys, -1, spread.over, true);
}

std::optional<ListQuery::Sampled> ListQuery::sampled(const std::vector<Range>& before,
                                                     const std::vector<Range>& after) const {
    // A row at 70 % of the list looked as near the start as the end to one sample in eight of
    // twelve keys, and the longer side was counted; of 48, to almost none. Each key is a seek.
    constexpr int kSampled = 48;
    const std::optional<SpreadKeys> spread = spreadKeys(kSampled);
    if (!spread)
        return std::nullopt;
    // Each range counted over the sampled keys, the first table read over that column's index:
    // left to choose, the engines walked a range's own index (an account's orders) through
    // the joined tables for it.
    const auto count = [&](const std::vector<Range>& ranges) {
        int n = 0;
        for (const Range& r : ranges) {
            Query q(*connection_);
            openAmongKeys(q, QStringLiteral("SELECT COUNT(*)"), *spread, r);
            n += q.eof() ? 0 : q.value(0).toInt();
            q.close();
        }
        return n;
    };
    const int b = count(before);
    const int a = count(after);
    return Sampled{b * spread->weight, a * spread->weight, a + b};
}

QString ListQuery::withJoinedRow() const {
    // The rows of the groups, which a stretch of the directory places: of a left join, a
    // comparison with the joined row's key, which the engine then reads as an inner join,
    // from the joined table's index of the order. A count of the NULLs of a joined column
    // would otherwise go over every row of the first table for the rows without a joined row.
    if (!stretches())
        return {};
    const Join& join = joins_[static_cast<size_t>(groupJoin_)];
    return join.key + QStringLiteral(" = ") + join.column;
}

void ListQuery::takeCountedPlace(int estimate, int place) const {
    if (anchor_.counted || estimate != estimates_)
        return;
    const int was = anchor_.place;
    anchor_.place = place;
    anchor_.counted = true;
    change_.readAgain = true;
    change_.estimated = false;
    change_.from = was;
    change_.by = anchor_.place - was;
    // The stretch made at the estimate moves with it.
    if (stretch_.estimated) {
        const int by = change_.by;
        for (Group& g : stretch_.groups)
            g.start += by;
        stretch_.low += by;
        stretch_.high += by;
        stretch_.estimated = false;
        if (groupAnchor_.place >= 0) {
            groupAnchor_.place += by;
            groupAnchor_.start += by;
        }
    }
}

ListQuery::Change ListQuery::takeChange() const {
    return std::exchange(change_, Change{});
}

int ListQuery::placeOf(const QString& field, const QVariant& value) const {
    if (!sliced_ || !value.isValid() || value.isNull())
        return -1;
    const bool key = field.compare(keyField_, Qt::CaseInsensitive) == 0;
    if (unionGrouped() && leads(field))
        return unionGroupPlace(
            [&](const ListQuery& h) { return h.groupPlaceAtOrAfter(value.toString(), true); },
            true);
    if (unionGrouped())
        return unionGroupPlace(
            [&](const ListQuery& h) {
                return h.groupPlaceOf(h.fieldExpression(field) + QStringLiteral(" = :Gm1"), {value},
                                      key);
            },
            false);
    if (!halves_.empty())
        return unionPlaceWhere(field, QStringLiteral("%1 = :Gm1"), {value}, key);
    if (grouped_ > 0 && leads(field))
        return groupPlaceAtOrAfter(value.toString(), true);
    if (grouped_ > 0)
        return groupPlaceOf(fieldExpression(field) + QStringLiteral(" = :Gm1"), {value}, key);
    return placeOfFirst(fieldExpression(field) + QStringLiteral(" = :Gm1"), {value}, key);
}

bool ListQuery::leads(const QString& field) const {
    if (!halves_.empty())
        return halves_.front()->leads(field);
    if (!sliced_ || terms_.empty() || terms_[0].descending)
        return false;
    // The field by its name in the order, or by an alias the select gives the order's column
    // (a recipe's name, ordered by the recipe's column).
    const QString name = field.toLower();
    return terms_[0].name == name ||
           aliases_.value(name).compare(terms_[0].expression, Qt::CaseInsensitive) == 0;
}

int ListQuery::placeAtOrAfter(const QString& field, const QString& text) const {
    if (!leads(field))
        return -1;
    if (unionGrouped())
        return unionGroupPlace(
            [&](const ListQuery& h) { return h.groupPlaceAtOrAfter(text, false); }, true);
    if (!halves_.empty())
        return unionPlaceWhere(field, QStringLiteral("%1 >= :Gm1"), {text}, false);
    if (grouped_ > 0)
        return groupPlaceAtOrAfter(text, false);
    return placeOfFirst(terms_[0].expression + QStringLiteral(" >= :Gm1"), {text});
}

int ListQuery::placeOfPrefix(const QString& field, const QString& text) const {
    if (!leads(field))
        return -1;
    if (unionGrouped())
        return unionGroupPlace(
            [&](const ListQuery& h) { return h.groupPlaceAtOrAfter(text, false, true); }, true);
    if (grouped_ > 0)
        return groupPlaceAtOrAfter(text, false, true);
    const QString wanted = trUpper(text);
    const auto begins = [&](const QVariantList& found) {
        return trUpper(found.value(0).toString()).startsWith(wanted);
    };
    if (!halves_.empty())
        return unionPlaceWhere(field, QStringLiteral("%1 >= :Gm1"), {text}, false, begins);
    return placeOfFirst(terms_[0].expression + QStringLiteral(" >= :Gm1"), {text}, false, begins);
}

int ListQuery::placeWhere(const QString& field, const QString& condition,
                          const QVariantList& values) const {
    if (unionGrouped())
        return unionGroupPlace(
            [&](const ListQuery& h) {
                const QString expression = h.fieldExpression(field);
                return expression.compare(QLatin1StringView("NULL"), Qt::CaseInsensitive) == 0
                           ? -1
                           : h.groupPlaceOf(condition.arg(expression), values);
            },
            false);
    if (!halves_.empty())
        return sliced_ ? unionPlaceWhere(field, condition, values, false) : -1;
    const QString expression = fieldExpression(field);
    if (!sliced_ || expression.compare(QLatin1StringView("NULL"), Qt::CaseInsensitive) == 0)
        return -1; // a column the select gives as NULL meets no condition
    if (grouped_ > 0)
        return groupPlaceOf(condition.arg(expression), values);
    return placeOfFirst(condition.arg(expression), values);
}

} // namespace ormo::db
