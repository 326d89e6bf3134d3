/*
 * Builds one INSERT ... SELECT over the columns two table declarations share and runs it. Both
 * column lists grow in the same pass, in the target's order, so the names at equal positions
 * always belong together.
 */
#include "platform/db/table_copy.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/table_def.h"

#include <QStringList>

namespace ormo::db {

void copyRowsByName(Connection& connection, const TableDef& from, const TableDef& to, bool inWork,
                    const QString& tail, const QVariantMap& params) {
    const Dialect& d = connection.dialect();
    QStringList into, select;
    for (const ColumnDef& target : to.columns) {
        const ColumnDef* source = from.column(target.name);
        if (!source)
            continue;
        into << d.quote(target.name);
        // The source's own spelling is used, since the two names may differ in letter case.
        select << d.quote(source->name);
    }
    if (into.isEmpty())
        throw DbError(QStringLiteral("Ortak sütunu olmayan tablolar kopyalanamaz: ") + from.name +
                      QStringLiteral(" -> ") + to.name);

    const auto name = [&](const QString& table) {
        return inWork ? connection.work(table) : d.quote(table);
    };
    QString sql = QStringLiteral("INSERT INTO ") + name(to.name) + QStringLiteral(" (") +
                  into.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                  select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + name(from.name);
    // The tail goes in as written, so names inside it must already be quoted as the engine needs.
    if (!tail.trimmed().isEmpty())
        sql += u' ' + tail;
    connection.exec(sql, params);
}

} // namespace ormo::db
