#include "platform/db/row_writer.h"

#include "platform/db/query.h"

#include <QStringList>

namespace ormo::db {

namespace {
// Parameters are numbered, so a column name never has to be a valid parameter name.
QString param(size_t i) {
    return QStringLiteral(":p%1").arg(i);
}
} // namespace

QVariant insertRow(Connection& connection, const QString& table, const RowValues& values) {
    QStringList columns, params;
    for (size_t i = 0; i < values.size(); ++i) {
        columns << values[i].first;
        params << param(i);
    }
    Query q(connection,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    for (size_t i = 0; i < values.size(); ++i)
        q.bind(param(i), values[i].second);
    q.execSql();
    return q.lastInsertId();
}

int updateRows(Connection& connection, const QString& table, const RowValues& values,
               const QString& keyColumn, const QVariant& key) {
    QStringList sets;
    for (size_t i = 0; i < values.size(); ++i)
        sets << values[i].first + QStringLiteral(" = ") + param(i);
    Query q(connection, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :key")
                            .arg(table, sets.join(QStringLiteral(", ")), keyColumn));
    for (size_t i = 0; i < values.size(); ++i)
        q.bind(param(i), values[i].second);
    q.bind(QStringLiteral("key"), key);
    q.execSql();
    return q.rowsAffected();
}

void writeKeyedRow(Connection& connection, const QString& table, const QString& keyColumn,
                   const QVariant& key, RowValues values, bool isNew) {
    if (!isNew) {
        updateRows(connection, table, values, keyColumn, key);
        return;
    }
    values.emplace(values.begin(), keyColumn, key);
    insertRow(connection, table, values);
}

int deleteRows(Connection& connection, const QString& table, const QString& keyColumn,
               const QVariant& key) {
    Query q(connection, QStringLiteral("DELETE FROM %1 WHERE %2 = :key").arg(table, keyColumn));
    q.bind(QStringLiteral("key"), key);
    q.execSql();
    return q.rowsAffected();
}

bool openKeyedRow(Query& query, const QString& table, const QString& keyColumn,
                  const QVariant& key) {
    query.close();
    query.setSql(QStringLiteral("SELECT * FROM %1 WHERE %2 = :key").arg(table, keyColumn));
    query.bind(QStringLiteral("key"), key);
    query.open();
    if (!query.eof())
        return true;
    query.close();
    return false;
}

} // namespace ormo::db
