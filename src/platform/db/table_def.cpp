/*
 * Holds table declarations and turns them into SQL run on a connection. Chained calls fill a
 * TableDef and a Schema collects them under names that are unique whatever their letter case. The
 * free functions then create tables, indexes and fixed rows from those declarations, taking the
 * engine's spelling from the connection's dialect and the schema from inWork. Fixed rows pair with
 * columns by position, so the order in which columns are declared matters beyond the CREATE TABLE
 * text.
 */
#include "platform/db/table_def.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

#include <QSet>

namespace ormo::db {

namespace {
// Columns stand in the order of these calls. Returning the same table is what lets the
// declarations chain.
TableDef& addColumn(TableDef& t, const QString& name, ColumnType type, int width = 0) {
    t.columns.push_back(ColumnDef{name, type, width});
    return t;
}

QString tableName(const Connection& c, const QString& table, bool inWork) {
    return inWork ? c.work(table) : c.dialect().quote(table);
}
} // namespace

TableDef& TableDef::integer(const QString& c) {
    return addColumn(*this, c, ColumnType::Integer);
}
TableDef& TableDef::smallint(const QString& c) {
    return addColumn(*this, c, ColumnType::Smallint);
}
TableDef& TableDef::real(const QString& c) {
    return addColumn(*this, c, ColumnType::Double);
}
TableDef& TableDef::currency(const QString& c) {
    return addColumn(*this, c, ColumnType::Currency);
}
TableDef& TableDef::date(const QString& c) {
    return addColumn(*this, c, ColumnType::Date);
}
TableDef& TableDef::text(const QString& c, int width) {
    return addColumn(*this, c, ColumnType::Text, width);
}
TableDef& TableDef::memo(const QString& c) {
    return addColumn(*this, c, ColumnType::Memo);
}
TableDef& TableDef::yesNo(const QString& c) {
    return addColumn(*this, c, ColumnType::YesNo);
}
TableDef& TableDef::counter(const QString& c) {
    return addColumn(*this, c, ColumnType::Counter);
}

TableDef& TableDef::index(const QString& indexName, const QStringList& indexColumns, bool unique) {
    indexes.push_back(IndexDef{indexName, indexColumns, unique});
    return *this;
}

TableDef& TableDef::derive(const DerivedDef& value) {
    derived.push_back(value);
    return *this;
}

TableDef& TableDef::retireIndex(const QString& indexName) {
    retiredIndexes << indexName;
    return *this;
}

// The first value belongs to the first declared column, the second to the second, and so on. The
// length is checked only when the row is inserted.
TableDef& TableDef::row(const QVariantList& values) {
    rows.push_back(values);
    return *this;
}

TableDef& TableDef::seedIfEmpty() {
    seedWhenEmpty = true;
    return *this;
}

TableDef& TableDef::seedMissingBy(const QString& keyColumn) {
    seedKey = keyColumn;
    return *this;
}

// The pointer leads into the table's own column list, so adding a column afterwards may leave it
// dangling. Null means there is no such column.
const ColumnDef* TableDef::column(const QString& c) const {
    for (const ColumnDef& col : columns)
        if (col.name.compare(c, Qt::CaseInsensitive) == 0)
            return &col;
    return nullptr;
}

const DerivedDef* TableDef::derivedValue(const QString& valueName) const {
    for (const DerivedDef& v : derived)
        if (v.name.compare(valueName, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

QStringList TableDef::columnNames() const {
    QStringList names;
    for (const ColumnDef& col : columns)
        names << col.name;
    return names;
}

// The reference is good only until the next table is added, which may move the ones before it;
// finish one declaration before starting another. "Stock" and "STOCK" count as the same name and
// the second is refused.
TableDef& Schema::table(const QString& name) {
    if (find(name))
        throw DbError(QStringLiteral("Tablo iki kez tanımlandı: ") + name);
    TableDef t;
    t.name = name;
    tables_.push_back(std::move(t));
    return tables_.back();
}

// The twin takes over columns, indexes, derived values and retired indexes. Fixed rows and the
// seeding settings stay with the model, so a twin that needs them must declare its own.
TableDef& Schema::tableLike(const QString& name, const QString& model) {
    const TableDef* source = find(model);
    if (!source)
        throw DbError(QStringLiteral("Örnek tablo tanımlanmamış: ") + model);
    TableDef copy = *source; // before table() may move the vector
    TableDef& twin = table(name);
    twin.columns = std::move(copy.columns);
    twin.indexes = std::move(copy.indexes);
    twin.derived = std::move(copy.derived);
    twin.retiredIndexes = std::move(copy.retiredIndexes);
    return twin;
}

const TableDef* Schema::find(const QString& name) const {
    for (const TableDef& t : tables_)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString createTableSql(const Connection& connection, const TableDef& table, bool inWork) {
    const Dialect& d = connection.dialect();
    QStringList parts;
    for (const ColumnDef& col : table.columns)
        parts << d.quote(col.name) + u' ' + d.columnType(col);
    // A dialect that needs no column for a derived value answers with an empty text, and the table
    // is then created without one.
    for (const DerivedDef& v : table.derived)
        if (const QString column = d.derivedColumn(v); !column.isEmpty())
            parts << column;
    return QStringLiteral("CREATE TABLE ") + tableName(connection, table.name, inWork) +
           QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + u')' + d.tableOptions();
}

// Indexes come before the fixed rows, so a unique index already checks those rows as they go in.
void createTable(Connection& connection, const TableDef& table, bool inWork) {
    connection.exec(createTableSql(connection, table, inWork));
    for (const IndexDef& index : table.indexes)
        createIndex(connection, table, index, inWork);
    insertFixedRows(connection, table, inWork);
}

// An index "ByDate" of table "Orders" becomes "Orders_ByDate". SQLite keeps index names unique
// across a whole schema, not per table, so two tables can both declare a "ByDate".
QString indexName(const TableDef& table, const IndexDef& index) {
    return table.name + u'_' + index.name;
}

void createIndex(Connection& connection, const TableDef& table, const IndexDef& index,
                 bool inWork) {
    const Dialect& d = connection.dialect();
    QStringList cols;
    for (const QString& c : index.columns) {
        // An index may list derived values among its columns. The derived value is looked up
        // first, and the dialect decides how the index refers to it; other names are quoted as
        // plain columns.
        const DerivedDef* v = table.derivedValue(c);
        cols << (v ? d.derivedIndexTerm(*v) : d.quote(c));
    }
    const QString name = indexName(table, index);
    QString sql =
        index.unique ? QStringLiteral("CREATE UNIQUE INDEX ") : QStringLiteral("CREATE INDEX ");
    // SQLite puts the schema on the index name, MariaDB on the table.
    if (d.isSqlite() && inWork)
        sql += connection.work(name) + QStringLiteral(" ON ") + d.quote(table.name);
    else
        sql += d.quote(name) + QStringLiteral(" ON ") + tableName(connection, table.name, inWork);
    connection.exec(sql + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + u')');
}

// The index is given by its full name, as indexName() builds it, and not by the short name in its
// IndexDef.
void dropIndex(Connection& connection, const QString& table, const QString& index, bool inWork) {
    const Dialect& d = connection.dialect();
    // As createIndex names it: SQLite by the schema of the index, MariaDB by its table's.
    if (d.isSqlite() && inWork)
        connection.exec(d.dropIndexSql(connection.work(index), d.quote(table)));
    else
        connection.exec(d.dropIndexSql(d.quote(index), tableName(connection, table, inWork)));
}

void dropTable(Connection& connection, const QString& table, bool inWork) {
    connection.exec(QStringLiteral("DROP TABLE IF EXISTS ") + tableName(connection, table, inWork));
}

namespace {

// The fixed rows of a table whose key it lacks.
std::vector<const QVariantList*> missingRows(Connection& connection, const TableDef& table) {
    // The result points into table.rows, so the declaration must stay alive and unchanged while it
    // is used.
    std::vector<const QVariantList*> out;
    qsizetype at = -1;
    for (size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].name.compare(table.seedKey, Qt::CaseInsensitive) == 0)
            at = static_cast<qsizetype>(i);
    // Without a seed key that names a declared column there is nothing to compare by, and no row
    // counts as missing.
    if (at < 0)
        return out;
    QSet<QString> have;
    const Dialect& d = connection.dialect();
    Query q(connection, QStringLiteral("SELECT ") + d.quote(table.seedKey) +
                            QStringLiteral(" FROM ") + d.quote(table.name));
    // Keys are compared as text, so a stored number 3 matches a declared "3". Letter case counts
    // here, unlike in column names: "TL" and "tl" are different keys.
    for (q.open(); !q.eof(); q.next())
        have.insert(q.value(0).toString());
    // A row too short to reach the key column is passed over. Two declared rows with the same
    // absent key are both returned.
    for (const QVariantList& values : table.rows)
        if (values.size() > at && !have.contains(values.at(at).toString()))
            out.push_back(&values);
    return out;
}

void insertRows(Connection& connection, const TableDef& table, bool inWork,
                const std::vector<const QVariantList*>& rows) {
    const Dialect& d = connection.dialect();
    for (const QVariantList* row : rows) {
        const QVariantList& values = *row;
        // Checked before the loop below, which would otherwise read past the last column. Rows
        // earlier in the list have been inserted by then, so undoing them is up to the caller's
        // transaction.
        if (values.size() > static_cast<qsizetype>(table.columns.size()))
            throw DbError(QStringLiteral("Sabit satır sütunlardan uzun: ") + table.name);
        QStringList cols, marks;
        // A row may be shorter than the table: two values give the first two column names with
        // VALUES (:p0, :p1), and the remaining columns are left to their defaults.
        for (qsizetype i = 0; i < values.size(); ++i) {
            cols << d.quote(table.columns[static_cast<size_t>(i)].name);
            marks << QStringLiteral(":p%1").arg(i);
        }
        Query q(connection, QStringLiteral("INSERT INTO ") +
                                tableName(connection, table.name, inWork) + QStringLiteral(" (") +
                                cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                marks.join(QStringLiteral(", ")) + u')');
        for (qsizetype i = 0; i < values.size(); ++i)
            q.bind(QStringLiteral("p%1").arg(i), values.at(i));
        q.execSql();
    }
}

} // namespace

// Nothing is compared with what the table holds, so this suits a table just created; a second run
// would insert the same rows again or fail on a unique index.
void insertFixedRows(Connection& connection, const TableDef& table, bool inWork) {
    std::vector<const QVariantList*> rows;
    for (const QVariantList& values : table.rows)
        rows.push_back(&values);
    insertRows(connection, table, inWork, rows);
}

void insertMissingFixedRows(Connection& connection, const TableDef& table) {
    insertRows(connection, table, false, missingRows(connection, table));
}

// Reads the key of every row in the table for its answer, just as the insertion does, and writes
// nothing.
int missingFixedRows(Connection& connection, const TableDef& table) {
    return static_cast<int>(missingRows(connection, table).size());
}

// Tables are created in the order they were declared, each with its indexes and rows before the
// next one starts.
void createSchema(Connection& connection, const Schema& schema, bool inWork) {
    for (const TableDef& table : schema.tables())
        createTable(connection, table, inWork);
}

} // namespace ormo::db
