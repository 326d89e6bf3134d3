#include "platform/db/schema_upgrade.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace ormo::db {

namespace {

// What the database has, names lower-cased: the columns of each table, and its indexes.
struct Catalogue {
    QHash<QString, QSet<QString>> columns;
    QHash<QString, QSet<QString>> indexes;
};

void readPairs(Connection& connection, const QString& sql, QHash<QString, QSet<QString>>& into) {
    Query q(connection, sql);
    for (q.open(); !q.eof(); q.next())
        into[q.value(0).toString().toLower()].insert(q.value(1).toString().toLower());
    q.close();
}

Catalogue readCatalogue(Connection& connection) {
    Catalogue c;
    readPairs(connection, connection.dialect().catalogueColumnsSql(), c.columns);
    readPairs(connection, connection.dialect().catalogueIndexesSql(), c.indexes);
    return c;
}

// The value the rows a table already has take in a column added to it: what a record layer
// writes for an empty field.
QString emptyValue(const ColumnDef& column) {
    return column.type == ColumnType::Text || column.type == ColumnType::Memo ? QStringLiteral("''")
                                                                              : QStringLiteral("0");
}

void addColumn(Connection& connection, const TableDef& table, const ColumnDef& column) {
    const Dialect& d = connection.dialect();
    connection.exec(QStringLiteral("ALTER TABLE ") + d.quote(table.name) +
                    QStringLiteral(" ADD COLUMN ") + d.quote(column.name) + u' ' +
                    d.columnType(column) + QStringLiteral(" DEFAULT ") + emptyValue(column));
}

// A new table where each DDL statement commits by itself: built and filled under a scratch
// name, then renamed in one step, so the table is there whole or not at all. A scratch table
// left by a run that stopped is the upgrade's own and goes.
void createTableWhole(Connection& connection, const TableDef& table) {
    const Dialect& d = connection.dialect();
    TableDef scratch = table;
    scratch.name = table.name + QStringLiteral("_ormo_yeni");
    scratch.indexes.clear();
    dropTable(connection, scratch.name);
    connection.exec(createTableSql(connection, scratch));
    insertFixedRows(connection, scratch);
    connection.exec(QStringLiteral("ALTER TABLE ") + d.quote(scratch.name) +
                    QStringLiteral(" RENAME TO ") + d.quote(table.name));
    for (const IndexDef& index : table.indexes)
        createIndex(connection, table, index);
}

// Keeps a second upgrade of the same database out while this one runs, where the
// transaction does not.
class UpgradeLock {
public:
    explicit UpgradeLock(Connection& connection) : connection_(connection) {
        const QString sql = connection.dialect().upgradeLockSql();
        if (sql.isEmpty())
            return;
        const int seconds = std::max(1, connection.target().busyTimeoutMs / 1000);
        if (connection.scalar(sql, {{QStringLiteral("Seconds"), seconds}}).toInt() != 1)
            throw DbError(QStringLiteral("Veritabanını başka bir oturum yükseltiyor; "
                                         "bekleme süresi doldu"));
        held_ = true;
    }
    ~UpgradeLock() {
        if (!held_)
            return;
        try {
            connection_.scalar(connection_.dialect().upgradeUnlockSql());
        } catch (const DbError&) {
            // The server lets the lock go with the session anyway.
        }
    }
    UpgradeLock(const UpgradeLock&) = delete;
    UpgradeLock& operator=(const UpgradeLock&) = delete;

private:
    Connection& connection_;
    bool held_ = false;
};

} // namespace

SchemaGap schemaGap(Connection& connection, const Schema& schema) {
    const Catalogue have = readCatalogue(connection);
    SchemaGap gap;
    for (const TableDef& table : schema.tables()) {
        const QString name = table.name.toLower();
        const auto columns = have.columns.constFind(name);
        if (columns == have.columns.cend()) {
            gap.tables.push_back(&table);
            continue;
        }
        for (const ColumnDef& column : table.columns)
            if (!columns->contains(column.name.toLower()))
                gap.columns.emplace_back(&table, &column);
        const QSet<QString> indexes = have.indexes.value(name);
        for (const IndexDef& index : table.indexes)
            if (!indexes.contains(indexName(table, index).toLower()))
                gap.indexes.emplace_back(&table, &index);
        for (const QString& retired : table.retiredIndexes)
            if (indexes.contains(indexName(table, {retired, {}}).toLower()))
                gap.retired.emplace_back(&table, retired);
    }
    return gap;
}

SchemaGap upgradeSchema(Connection& connection, const Schema& schema,
                        const std::function<void()>& finish) {
    const bool transactional = connection.dialect().tableCreationIsTransactional();
    UpgradeLock lock(connection);
    std::optional<Transaction> t;
    if (transactional)
        t.emplace(connection);
    const SchemaGap gap = schemaGap(connection, schema);
    // The engines cannot number the rows a table already has in a key column added later;
    // refused before anything changes.
    for (const auto& [table, column] : gap.columns)
        if (column->type == ColumnType::Counter)
            throw DbError(QStringLiteral("Var olan tabloya sayaç sütunu eklenemez: ") +
                          table->name + u'.' + column->name);

    for (const TableDef* table : gap.tables) {
        if (transactional)
            createTable(connection, *table);
        else
            createTableWhole(connection, *table);
    }
    for (const auto& [table, column] : gap.columns)
        addColumn(connection, *table, *column);
    const Dialect& d = connection.dialect();
    for (const auto& [table, retired] : gap.retired)
        connection.exec(
            d.dropIndexSql(d.quote(indexName(*table, {retired, {}})), d.quote(table->name)));
    for (const auto& [table, index] : gap.indexes)
        createIndex(connection, *table, *index);
    if (finish)
        finish();
    if (t)
        t->commit();
    return gap;
}

} // namespace ormo::db
