#pragma once

#include "platform/db/row_block.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class QAbstractItemModel;

namespace ormo::db {
class ListQuery;
class Query;
class Schema;
} // namespace ormo::db

namespace ormo::report {

// What a column holds, for formatting and for typed export (Excel dates, dBase fields).
enum class ColumnKind { Text, Number, Date };

// The rows a report or an export reads, held in memory: a snapshot of a query or a grid, so
// that printing and writing never move the caller's cursor. Column names are looked up
// without regard to case. Date columns hold the stored serial number; value() gives a QDate
// (a QDateTime when a time is present), no value for 0. A set over a list (fromList) holds
// only the few slices of rows last asked for, read again when asked again.
class DataSet {
public:
    DataSet() = default;
    explicit DataSet(const QStringList& columns);

    // All rows of an open query from its first row; the query is left on its first row, or at
    // its end when it is walked forward only (from the row it is on, which is then the first).
    // Number columns are recognised from the values; date columns are those named in
    // `dateColumns` or declared as dates in `schema` (when given) under that name.
    static DataSet fromQuery(db::Query& query, const QStringList& dateColumns = {},
                             const db::Schema* schema = nullptr);
    // The rows and columns of a model as shown (the edit role, falling back to display);
    // `columns` limits and orders them by model column (empty: all). Captions from the header.
    static DataSet fromModel(const QAbstractItemModel& model, const std::vector<int>& columns = {});
    // The rows of a list as they are asked for, a few slices of them held: a result of a
    // million rows costs what a few slices do. Walked in turn, the rows come from one ordered
    // read of the whole list, stepped forward; a row behind or far ahead is read with its slice
    // alone. The columns and kinds as fromQuery gives them, the kinds judged by the first
    // slice's values (a column without a value there is a number where `schema` declares it one
    // under its name). Takes no rows (addRow, addRows). A slice that cannot be read raises a
    // ReportError with the database's text.
    static DataSet fromList(std::unique_ptr<db::ListQuery> rows,
                            const QStringList& dateColumns = {},
                            const db::Schema* schema = nullptr);

    int rowCount() const;
    int columnCount() const { return static_cast<int>(columns_.size()); }
    const QStringList& columns() const { return columns_; }
    int columnIndex(const QString& name) const; // -1 when absent
    QString caption(int column) const;          // heading for exports; the name by default
    void setCaption(int column, const QString& caption);
    ColumnKind kind(int column) const { return kinds_[static_cast<size_t>(column)]; }
    void setKind(int column, ColumnKind kind);
    void setKind(const QString& column, ColumnKind kind);

    // The rows of an open query from its first row, after those held: a query of the same
    // columns, as a set read in parts is. The query is left at its end.
    void addRows(db::Query& query);
    void addRow(const QVariantList& values); // missing trailing values stay empty
    // The rows of `rows` (of the same columns) before every row the set holds, a list's too:
    // rows that a list's select does not read and its order puts first (a report's carry-over).
    // The kinds stay the set's.
    void putFirst(const DataSet& rows);
    DataSet head(int rows) const; // the first rows, with names, captions and kinds
    QVariant value(int row, int column) const;
    QVariant rawValue(int row, int column) const; // as stored (dates as serials)
    // A row as the set holds it, for a reader of every value (an export): its values taken as
    // held (db::RowBlock::kind() and the rest at `index`), without a QVariant made for each.
    // Valid until another row of the set is asked; no block where there is no such row.
    struct HeldRow {
        const db::RowBlock* block = nullptr;
        int index = 0;
    };
    HeldRow heldRow(int row) const;
    // Whether there is a row `row`: a reader of every row in turn (an export) asks this, and a
    // long list's rows are not counted before they are read.
    bool hasRow(int row) const;
    QVariant value(int row, const QString& column) const;
    // A stored value as value() gives it in a column of the kind.
    static QVariant shownValue(ColumnKind kind, const QVariant& raw);

private:
    struct Slices;
    QStringList columns_;
    QStringList captions_;
    std::vector<ColumnKind> kinds_;
    db::RowBlock rows_{0};
    std::shared_ptr<Slices> slices_; // the list's rows, read on demand
    int headRows_ = -1;              // head(): the rows shown of the list's
};

} // namespace ormo::report
