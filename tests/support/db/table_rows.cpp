#include "support/db/table_rows.h"

#include "platform/db/query.h"

std::string tableRowsText(ormo::db::Connection& connection, const QStringList& tables) {
    QStringList lines;
    for (const QString& t : tables) {
        ormo::db::Query q(connection, QStringLiteral("SELECT * FROM ") + t);
        q.open();
        for (; !q.eof(); q.next()) {
            QStringList values{t};
            for (int i = 0; i < q.fieldCount(); ++i)
                values << q.fieldName(i) + u'=' + q.value(i).toString();
            lines << values.join(u'|');
        }
    }
    lines.sort();
    return lines.join(u'\n').toStdString();
}
