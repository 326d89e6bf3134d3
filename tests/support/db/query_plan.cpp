#include "support/db/query_plan.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The tables behind the names a statement reads them by: "FROM Carihar C", "JOIN Kasa AS K".
QHash<QString, QString> tablesByAlias(const QString& sql) {
    static const QRegularExpression from(
        QStringLiteral(
            R"(\b(?:FROM|JOIN)\s+[`"]?([A-Za-z_][\w.]*)[`"]?(?:\s+(?:AS\s+)?([A-Za-z_]\w*))?)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList notAliases = {
        QStringLiteral("where"), QStringLiteral("on"),    QStringLiteral("left"),
        QStringLiteral("inner"), QStringLiteral("join"),  QStringLiteral("order"),
        QStringLiteral("group"), QStringLiteral("limit"), QStringLiteral("union"),
        QStringLiteral("cross"), QStringLiteral("right"), QStringLiteral("outer")};
    QHash<QString, QString> tables;
    for (auto it = from.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString table = m.captured(1);
        table = table.mid(table.lastIndexOf(u'.') + 1); // a work table's schema left out
        tables.insert(table.toLower(), table);
        const QString alias = m.captured(2);
        if (!alias.isEmpty() && !notAliases.contains(alias.toLower()))
            tables.insert(alias.toLower(), table);
    }
    return tables;
}

QString tableOf(const QHash<QString, QString>& tables, QString name) {
    name.remove(u'`').remove(u'"');
    return tables.value(name.toLower(), name);
}

void bindAll(ormo::db::Query& q, const QVariantMap& values) {
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bind(it.key(), it.value());
}

// MariaDB's plan of a statement as it is run: one with settings for it alone (SET STATEMENT ...
// FOR) is explained under them.
QString mariaExplain(const QString& sql) {
    static const QString kSet = QStringLiteral("SET STATEMENT ");
    static const QString kFor = QStringLiteral(" FOR ");
    const qsizetype sonra = sql.startsWith(kSet) ? sql.indexOf(kFor) + kFor.size() : 0;
    return sql.left(sonra) + QStringLiteral("EXPLAIN ") + sql.mid(sonra);
}

// Whether the sub-select the statement names `name` groups its rows or cuts them with a LIMIT:
// its rows are as many as its groups or its limit, not its tables'.
bool boundedSubselect(const QString& sql, const QString& name) {
    const QRegularExpression end(QStringLiteral(R"(\)\s*(?:AS\s+)?)") +
                                     QRegularExpression::escape(name) + QStringLiteral(R"(\b)"),
                                 QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = end.match(sql);
    if (!m.hasMatch())
        return false;
    int depth = 0;
    qsizetype open = -1;
    for (qsizetype i = m.capturedStart(); i >= 0 && open < 0; --i) {
        if (sql[i] == u')')
            ++depth;
        else if (sql[i] == u'(' && --depth == 0)
            open = i;
    }
    if (open < 0)
        return false;
    // Its own text, its inner sub-selects left out.
    QString own;
    depth = 0;
    for (qsizetype i = open + 1; i < m.capturedStart(); ++i) {
        if (sql[i] == u'(')
            ++depth;
        else if (sql[i] == u')')
            --depth;
        else if (depth == 0)
            own += sql[i];
    }
    static const QRegularExpression bounds(QStringLiteral(R"(\b(GROUP\s+BY|LIMIT)\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return bounds.match(own).hasMatch();
}

QueryPlan sqlitePlan(ormo::db::Connection& c, const QString& sql, const QVariantMap& values) {
    const QHash<QString, QString> tables = tablesByAlias(sql);
    ormo::db::Query q(c, QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    bindAll(q, values);
    struct Step {
        int id, parent;
        QString detail;
    };
    std::vector<Step> steps;
    for (q.open(); !q.eof(); q.next())
        steps.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(3).toString()});
    q.close();
    static const QRegularExpression scan(
        QStringLiteral(R"(^(SCAN|SEARCH) (\S+)(?: AS (\S+))?( USING.*)?$)"));
    // A walk of a table in the order of its key, cut by a LIMIT, reads the rows it gives: only a
    // statement without one (a count, a grouping) reads the table whole by such a walk.
    static const QRegularExpression limit(QStringLiteral(R"(\bLIMIT\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const bool cut = limit.match(sql).hasMatch();
    // The sub-selects the plan runs as co-routines or keeps in temporary tables, by name.
    static const QRegularExpression inner(QStringLiteral(R"(^(?:CO-ROUTINE|MATERIALIZE) (\S+))"));
    QStringList subselects;
    for (const Step& s : steps)
        if (const QRegularExpressionMatch m = inner.match(s.detail); m.hasMatch())
            subselects << m.captured(1);
    // A select whose outer loop walks the rows of a sub-select that groups (or is cut by a
    // LIMIT), each looking up the rows of a table's key: what it sorts are those rows, one a
    // group (the directory of a list's groups), not a table's.
    QHash<int, bool> byGroups; // select (parent id) -> its outer loop walks such a sub-select
    QHash<int, bool> looped;
    for (const Step& s : steps) {
        const QRegularExpressionMatch m = scan.match(s.detail);
        if (!m.hasMatch() || looped.value(s.parent))
            continue;
        looped[s.parent] = true;
        byGroups[s.parent] = m.captured(1) == QStringLiteral("SCAN") &&
                             subselects.contains(m.captured(2)) &&
                             boundedSubselect(sql, m.captured(2));
    }
    static const QRegularExpression byKey(QStringLiteral(R"(^SEARCH .*=\?\)( LEFT-JOIN)?$)"));
    QueryPlan plan;
    QHash<int, bool> readsTable; // select (parent id) -> a table is read in it
    for (const Step& s : steps) {
        plan.text += s.detail + u'\n';
        const QRegularExpressionMatch m = scan.match(s.detail);
        if (!m.hasMatch() || m.captured(2).startsWith(u'(') ||
            m.captured(2).contains(QStringLiteral("subquery")) ||
            subselects.contains(m.captured(2)))
            continue;
        if (byGroups.value(s.parent) && byKey.match(s.detail).hasMatch())
            continue;
        readsTable[s.parent] = true;
        if (m.captured(1) == QStringLiteral("SCAN") && !cut)
            (m.captured(4).isEmpty() ? plan.scanned : plan.walked)
                << tableOf(tables, m.captured(3).isEmpty() ? m.captured(2) : m.captured(3));
    }
    for (const Step& s : steps)
        if (s.detail.startsWith(QStringLiteral("USE TEMP B-TREE")) && readsTable.value(s.parent))
            plan.sortsTable = true;
    return plan;
}

QueryPlan mariaPlan(ormo::db::Connection& c, const QString& sql, const QVariantMap& values) {
    const QHash<QString, QString> tables = tablesByAlias(sql);
    // A count of every row of a table has no index to narrow it: the server reads the table
    // however it is planned.
    static const QRegularExpression wholeCount(
        QStringLiteral(R"(^\s*SELECT\s+COUNT\(\*\)\s+FROM\s+\S+\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const bool everyRow = wholeCount.match(sql).hasMatch();
    ormo::db::Query q(c, mariaExplain(sql));
    bindAll(q, values);
    QueryPlan plan;
    for (q.open(); !q.eof(); q.next()) {
        const QString table = q.value(QStringLiteral("table")).toString();
        const QString type = q.value(QStringLiteral("type")).toString();
        const QString extra = q.value(QStringLiteral("Extra")).toString();
        plan.text += q.value(QStringLiteral("select_type")).toString() + u' ' + table + u' ' +
                     type + u' ' + q.value(QStringLiteral("key")).toString() + u' ' + extra + u'\n';
        if (table.isEmpty() || table.startsWith(u'<'))
            continue; // a derived table or a union's result: bounded by its own parts
        if (extra.contains(QStringLiteral("filesort")) ||
            extra.contains(QStringLiteral("temporary")))
            plan.sortsTable = true;
        if (type == QStringLiteral("ALL") && !everyRow)
            plan.scanned << tableOf(tables, table);
        else if (type == QStringLiteral("index") && !everyRow &&
                 !sql.contains(QStringLiteral("LIMIT"), Qt::CaseInsensitive))
            plan.walked << tableOf(tables, table);
    }
    q.close();
    return plan;
}

} // namespace

QueryPlan explainStatement(ormo::db::Connection& connection, const QString& sql,
                           const QVariantMap& values) {
    return connection.backend() == ormo::db::Backend::MariaDb ? mariaPlan(connection, sql, values)
                                                              : sqlitePlan(connection, sql, values);
}

QStringList tableSteps(ormo::db::Connection& connection, const QString& sql,
                       const QVariantMap& values, const QString& table) {
    const bool sqlite = connection.dialect().isSqlite();
    ormo::db::Query q(connection,
                      sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") + sql : mariaExplain(sql));
    bindAll(q, values);
    QStringList steps;
    for (q.open(); !q.eof(); q.next()) {
        if (sqlite && q.value(3).toString().contains(table))
            steps << q.value(3).toString();
        else if (!sqlite && q.value(2).toString() == table)
            steps << q.value(5).toString() + QStringLiteral(": ") + q.value(9).toString();
    }
    return steps;
}

bool readsIndexAlone(const QString& step, const QString& index) {
    return step.contains(index) && (step.contains(QStringLiteral("COVERING INDEX")) ||
                                    (step.contains(QStringLiteral("Using index")) &&
                                     !step.contains(QStringLiteral("Using index condition"))));
}

PageStatementWatch::PageStatementWatch(ormo::db::Connection& connection, const QString& orderColumn)
    : connection_(connection) {
    const QString order = QStringLiteral("ORDER BY ") + orderColumn;
    connection_.setStatementWatch([this, order](const QString& s, const QVariantMap& v) {
        if (sql_.isEmpty() && s.contains(order) && s.contains(QLatin1String("LIMIT"))) {
            sql_ = s.mid(s.indexOf(QStringLiteral("SELECT ")));
            values_ = v;
        } else if (countSql_.isEmpty() && s.contains(QLatin1String("COUNT("))) {
            countSql_ = s.mid(s.indexOf(QStringLiteral("SELECT ")));
        }
    });
}

PageStatementWatch::~PageStatementWatch() {
    connection_.setStatementWatch({});
}
