#include "platform/db/schema_upgrade.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <optional>

namespace ormo::db {

namespace {

// One index as the database has it: its columns in order, names lower-cased.
struct IndexHad {
    QStringList columns;
    bool unique = false;
};

// One column as the database has it.
struct ColumnHad {
    QString name;
    QString type;
};

// What the database has, looked up by lower-cased names: the columns of each table, and its
// indexes.
struct Catalogue {
    QHash<QString, QHash<QString, ColumnHad>> columns;
    QHash<QString, QHash<QString, IndexHad>> indexes;
};

Catalogue readCatalogue(Connection& connection) {
    Catalogue c;
    Query columns(connection, connection.dialect().catalogueColumnsSql());
    for (columns.open(); !columns.eof(); columns.next())
        c.columns[columns.value(0).toString().toLower()].insert(
            columns.value(1).toString().toLower(),
            {columns.value(1).toString(), columns.value(2).toString()});
    columns.close();
    // The catalogue gives an index's columns in no set order: each goes to its place.
    Query indexes(connection, connection.dialect().catalogueIndexesSql());
    QHash<QString, QHash<QString, QMap<int, QString>>> places;
    for (indexes.open(); !indexes.eof(); indexes.next()) {
        const QString table = indexes.value(0).toString().toLower();
        const QString index = indexes.value(1).toString().toLower();
        c.indexes[table][index].unique = indexes.value(3).toInt() == 1;
        places[table][index].insert(indexes.value(4).toInt(),
                                    indexes.value(2).toString().toLower());
    }
    indexes.close();
    for (auto table = places.cbegin(); table != places.cend(); ++table)
        for (auto index = table->cbegin(); index != table->cend(); ++index)
            c.indexes[table.key()][index.key()].columns = index->values();
    return c;
}

// Whether a column the database has must change to hold what its declaration holds: another
// kind of value, or less of it. A column is never narrowed, nor a key column or one of a kind
// the declarations do not use (its values would not carry over) changed.
bool typeFallsShort(const Dialect& d, const ColumnDef& declared, const QString& had) {
    if (declared.type == ColumnType::Counter)
        return false;
    const Dialect::StoredType want = d.storedType(d.columnType(declared));
    const Dialect::StoredType have = d.storedType(had);
    if (have.kind == Dialect::StoredType::Other)
        return false;
    return have.kind != want.kind || have.room < want.room;
}

bool indexDiffers(const Dialect& d, const TableDef& table, const IndexDef& declared,
                  const IndexHad& had) {
    if (declared.unique != had.unique || declared.columns.size() != had.columns.size())
        return true;
    for (qsizetype i = 0; i < had.columns.size(); ++i) {
        const DerivedDef* v = table.derivedValue(declared.columns[i]);
        if ((v ? d.derivedCatalogueName(*v) : declared.columns[i].toLower()) != had.columns[i])
            return true;
    }
    return false;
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

// A text column that becomes a number reads its empty texts as 0 first, as a record layer
// writes an empty number; the engines would keep '' as text (SQLite) or refuse it (MariaDB).
void emptyTextsToZero(Connection& connection, const TableDef& table, const ColumnDef& column,
                      const QString& had) {
    const Dialect& d = connection.dialect();
    const Dialect::StoredType::Kind want = d.storedType(d.columnType(column)).kind;
    if (d.storedType(had).kind != Dialect::StoredType::Text || want == Dialect::StoredType::Text)
        return;
    connection.exec(QStringLiteral("UPDATE ") + d.quote(table.name) + QStringLiteral(" SET ") +
                    d.quote(column.name) + QStringLiteral(" = '0' WHERE ") + d.quote(column.name) +
                    QStringLiteral(" = ''"));
}

// Where the engine cannot change a column's type in place (SQLite), the table is built anew
// under a scratch name inside the upgrade's transaction: every declared column with its declared
// type, the columns the database has beyond the declaration as they are, every row copied, the
// old table dropped, the new one renamed, and the indexes the old one had created again from
// their own statements.
void rebuildTable(Connection& connection, const TableDef& table,
                  const QHash<QString, ColumnHad>& had) {
    const Dialect& d = connection.dialect();
    TableDef scratch = table;
    scratch.name = table.name + QStringLiteral("_ormo_yeni");
    scratch.indexes.clear();
    scratch.rows.clear();
    QStringList copied;
    for (const ColumnDef& column : table.columns)
        copied << d.quote(column.name);
    QString extra;
    // A derived value the new table declares is the engine's to fill.
    for (const ColumnHad& column : had)
        if (!table.column(column.name) && !table.derivedValue(column.name)) {
            copied << d.quote(column.name);
            extra += QStringLiteral(", ") + d.quote(column.name) + u' ' + column.type;
        }
    Query indexes(connection, d.indexStatementsSql());
    indexes.bind(QStringLiteral("Table"), table.name);
    QStringList recreate;
    for (indexes.open(); !indexes.eof(); indexes.next())
        recreate << indexes.value(0).toString();
    indexes.close();

    dropTable(connection, scratch.name);
    QString create = createTableSql(connection, scratch);
    create.insert(create.lastIndexOf(u')'), extra);
    connection.exec(create);
    const QString columns = copied.join(QStringLiteral(", "));
    connection.exec(QStringLiteral("INSERT INTO ") + d.quote(scratch.name) + QStringLiteral(" (") +
                    columns + QStringLiteral(") SELECT ") + columns + QStringLiteral(" FROM ") +
                    d.quote(table.name));
    dropTable(connection, table.name);
    connection.exec(QStringLiteral("ALTER TABLE ") + d.quote(scratch.name) +
                    QStringLiteral(" RENAME TO ") + d.quote(table.name));
    for (const QString& sql : recreate)
        connection.exec(sql);
}

// Gives the columns whose type falls short their declared types, keeping every value: in place
// where the engine can, else by building each such table anew once.
void retypeColumns(Connection& connection,
                   const std::vector<std::pair<const TableDef*, const ColumnDef*>>& columns) {
    if (columns.empty())
        return;
    const Dialect& d = connection.dialect();
    const Catalogue have = readCatalogue(connection);
    std::vector<const TableDef*> rebuilt;
    for (const auto& [table, column] : columns) {
        const QHash<QString, ColumnHad> had = have.columns.value(table->name.toLower());
        emptyTextsToZero(connection, *table, *column, had.value(column->name.toLower()).type);
        const QString sql =
            d.changeColumnTypeSql(d.quote(table->name), *column, emptyValue(*column));
        if (!sql.isEmpty())
            connection.exec(sql);
        else if (std::find(rebuilt.begin(), rebuilt.end(), table) == rebuilt.end())
            rebuilt.push_back(table);
    }
    for (const TableDef* table : rebuilt)
        rebuildTable(connection, *table, have.columns.value(table->name.toLower()));
}

// Whether rows already share a value of the index's columns, so that it cannot be made unique
// (rows with an empty part never clash).
bool rowsShareKey(Connection& connection, const TableDef& table, const IndexDef& index) {
    const Dialect& d = connection.dialect();
    QStringList columns, given;
    for (const QString& c : index.columns) {
        columns << d.quote(c);
        given << d.quote(c) + QStringLiteral(" IS NOT NULL");
    }
    const QString list = columns.join(QStringLiteral(", "));
    return connection
               .scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT ") + list +
                       QStringLiteral(" FROM ") + d.quote(table.name) + QStringLiteral(" WHERE ") +
                       given.join(QStringLiteral(" AND ")) + QStringLiteral(" GROUP BY ") + list +
                       QStringLiteral(" HAVING COUNT(*) > 1) AS ormo_cift"))
               .toInt() > 0;
}

// An index the database has over other columns, or of another uniqueness, than its declaration:
// dropped and created as declared. One that is to become unique while rows share its key stays
// as the database has it, the rows untouched; it is not in the returned list.
std::vector<std::pair<const TableDef*, const IndexDef*>>
rebuildIndexes(Connection& connection,
               const std::vector<std::pair<const TableDef*, const IndexDef*>>& indexes) {
    const Dialect& d = connection.dialect();
    std::vector<std::pair<const TableDef*, const IndexDef*>> done;
    for (const auto& [table, index] : indexes) {
        if (index->unique && rowsShareKey(connection, *table, *index)) {
            qWarning("%s: rows share the key of %s, the index is not made unique",
                     qPrintable(table->name), qPrintable(indexName(*table, *index)));
            continue;
        }
        connection.exec(d.dropIndexSql(d.quote(indexName(*table, *index)), d.quote(table->name)));
        createIndex(connection, *table, *index);
        done.emplace_back(table, index);
    }
    return done;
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
    const Dialect& d = connection.dialect();
    SchemaGap gap;
    for (const TableDef& table : schema.tables()) {
        const QString name = table.name.toLower();
        const auto columns = have.columns.constFind(name);
        if (columns == have.columns.cend()) {
            gap.tables.push_back(&table);
            continue;
        }
        for (const ColumnDef& column : table.columns) {
            const auto had = columns->constFind(column.name.toLower());
            if (had == columns->cend())
                gap.columns.emplace_back(&table, &column);
            else if (typeFallsShort(d, column, had->type))
                gap.retyped.emplace_back(&table, &column);
        }
        for (const DerivedDef& value : table.derived)
            if (!d.derivedColumn(value).isEmpty() && !columns->contains(value.name.toLower()))
                gap.derived.emplace_back(&table, &value);
        const QHash<QString, IndexHad> indexes = have.indexes.value(name);
        for (const IndexDef& index : table.indexes) {
            const auto had = indexes.constFind(indexName(table, index).toLower());
            if (had == indexes.cend())
                gap.indexes.emplace_back(&table, &index);
            else if (indexDiffers(d, table, index, *had))
                gap.rebuilt.emplace_back(&table, &index);
        }
        for (const QString& retired : table.retiredIndexes)
            if (indexes.contains(indexName(table, {retired, {}}).toLower()))
                gap.retired.emplace_back(&table, retired);
        if (table.seedWhenEmpty && !table.rows.empty() &&
            connection.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + d.quote(table.name))
                    .toInt() == 0)
            gap.seeded.push_back(&table);
        else if (!table.seedKey.isEmpty() && columns->contains(table.seedKey.toLower()) &&
                 missingFixedRows(connection, table) > 0)
            gap.completed.push_back(&table);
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
    SchemaGap gap = schemaGap(connection, schema);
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
    retypeColumns(connection, gap.retyped);
    const Dialect& d = connection.dialect();
    for (const auto& [table, value] : gap.derived)
        connection.exec(QStringLiteral("ALTER TABLE ") + d.quote(table->name) +
                        QStringLiteral(" ADD COLUMN ") + d.derivedColumn(*value));
    for (const auto& [table, retired] : gap.retired)
        connection.exec(
            d.dropIndexSql(d.quote(indexName(*table, {retired, {}})), d.quote(table->name)));
    for (const auto& [table, index] : gap.indexes) {
        // A unique key added to a table whose rows all took the column's empty value: the
        // rows stay as they are and the index waits, as an index made unique does.
        if (index->unique && rowsShareKey(connection, *table, *index)) {
            qWarning("%s: rows share the key of %s, the index is not made", qPrintable(table->name),
                     qPrintable(indexName(*table, *index)));
            continue;
        }
        createIndex(connection, *table, *index);
    }
    gap.rebuilt = rebuildIndexes(connection, gap.rebuilt);
    for (const TableDef* table : gap.seeded)
        insertFixedRows(connection, *table);
    for (const TableDef* table : gap.completed)
        insertMissingFixedRows(connection, *table);
    if (finish)
        finish();
    if (t)
        t->commit();
    return gap;
}

} // namespace ormo::db
