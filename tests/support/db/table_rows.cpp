/*
 * Turns query results into plain text a test can compare, reading each row through a Query and
 * joining its fields with bars. One reader takes whole tables and sorts the lines, one keeps the
 * order of the given select, and the last lists index names instead of rows.
 */
#include "support/db/table_rows.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

std::string tableRowsText(ormo::db::Connection& connection, const QStringList& tables) {
    QStringList lines;
    for (const QString& t : tables) {
        ormo::db::Query q(connection, QStringLiteral("SELECT * FROM ") + t);
        q.open();
        for (; !q.eof(); q.next()) {
            // The table name leads the line, so equal rows of two tables stay apart after the
            // sort.
            QStringList values{t};
            for (int i = 0; i < q.fieldCount(); ++i)
                values << q.fieldName(i) + u'=' + q.value(i).toString();
            lines << values.join(u'|');
        }
    }
    lines.sort();
    return lines.join(u'\n').toStdString();
}

QStringList selectRowsText(ormo::db::Connection& connection, const QString& sql,
                           const QVariantMap& values, const QString& leftOut) {
    QStringList lines;
    ormo::db::Query q(connection, sql);
    for (auto i = values.cbegin(); i != values.cend(); ++i)
        q.bind(i.key(), i.value());
    for (q.open(); !q.eof(); q.next()) {
        QStringList r;
        // Only doubles are rounded: 0.30000000000000004 becomes 0.3, the same text as a plain 0.3.
        for (int i = 0; i < q.fieldCount(); ++i)
            if (q.fieldName(i).compare(leftOut, Qt::CaseInsensitive) != 0)
                r << (q.value(i).typeId() == QMetaType::Double
                          ? QString::number(q.value(i).toDouble(), 'g', 6)
                          : q.value(i).toString());
        lines << r.join(u'|');
    }
    return lines;
}

QStringList workIndexNames(ormo::db::Connection& connection, const QString& table) {
    QStringList names;
    for (const QString& index : connection.indexesOf(table, true))
        if (index.startsWith(table + u'_', Qt::CaseInsensitive))
            names << index.mid(table.size() + 1);
    names.sort(Qt::CaseInsensitive);
    return names;
}
