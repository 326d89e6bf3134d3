#pragma once

#include "platform/db/column_type.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace ormo::db {

class Connection;

struct IndexDef {
    QString name;        // unique inside its table; the created index is named Table_Name
    QStringList columns; // a column or a derived value (TableDef::derived) of the table each
    bool unique = false;
};

// One table as its owning area declares it: columns in order, indexes, and the fixed rows a
// new database starts with (values in column order, missing trailing values left NULL).
struct TableDef {
    QString name;
    std::vector<ColumnDef> columns;
    std::vector<IndexDef> indexes;
    std::vector<DerivedDef> derived;
    // Indexes the table had under these names and no longer has: the upgrade drops them where
    // a database still has them, so that no company keeps the cost of writing them.
    QStringList retiredIndexes;
    std::vector<QVariantList> rows;
    // A table of kinds the program cannot work without: the upgrade gives its fixed rows to a
    // database where the table stands empty.
    bool seedWhenEmpty = false;
    // A table of kinds whose fixed rows are known by this column: the upgrade gives a database
    // each fixed row whose key it lacks (the kinds a later version adds) and leaves the rows it
    // has as they are. Empty: none.
    QString seedKey;

    TableDef& integer(const QString& column);
    TableDef& smallint(const QString& column);
    TableDef& real(const QString& column); // Double
    TableDef& currency(const QString& column);
    TableDef& date(const QString& column);
    TableDef& text(const QString& column, int width);
    TableDef& memo(const QString& column);
    TableDef& yesNo(const QString& column);
    TableDef& counter(const QString& column);
    TableDef& index(const QString& indexName, const QStringList& indexColumns, bool unique = false);
    TableDef& derive(const DerivedDef& value);
    TableDef& retireIndex(const QString& indexName);
    TableDef& row(const QVariantList& values);
    TableDef& seedIfEmpty();
    TableDef& seedMissingBy(const QString& keyColumn);

    const ColumnDef* column(const QString& column) const;
    const DerivedDef* derivedValue(const QString& valueName) const;
    QStringList columnNames() const;
};

// The tables of one database, in creation order.
class Schema {
public:
    TableDef& table(const QString& name); // declares a new table and returns it for filling
    // Declares a twin of a table declared before: the same columns and indexes, no fixed rows.
    TableDef& tableLike(const QString& name, const QString& model);
    const TableDef* find(const QString& name) const;
    const std::vector<TableDef>& tables() const { return tables_; }

private:
    std::vector<TableDef> tables_;
};

// DDL and fixed rows. schema empty: the connection's own database; otherwise the work schema.
QString createTableSql(const Connection& connection, const TableDef& table, bool inWork = false);
void createTable(Connection& connection, const TableDef& table, bool inWork = false);
// The name an index of the table is created under: Table_Name.
QString indexName(const TableDef& table, const IndexDef& index);
void createIndex(Connection& connection, const TableDef& table, const IndexDef& index,
                 bool inWork = false);
// Drops an index of the table by the name it was created under.
void dropIndex(Connection& connection, const QString& table, const QString& index,
               bool inWork = false);
void dropTable(Connection& connection, const QString& table, bool inWork = false);
void insertFixedRows(Connection& connection, const TableDef& table, bool inWork = false);
// The fixed rows whose key (seedKey) the table lacks, inserted.
void insertMissingFixedRows(Connection& connection, const TableDef& table);
// How many of them there are.
int missingFixedRows(Connection& connection, const TableDef& table);
void createSchema(Connection& connection, const Schema& schema, bool inWork = false);

} // namespace ormo::db
