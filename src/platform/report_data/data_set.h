#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class QAbstractItemModel;

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

namespace ormo::report {

// What a column holds, for formatting and for typed export (Excel dates, dBase fields).
enum class ColumnKind { Text, Number, Date };

// The rows a report or an export reads, held in memory: a snapshot of a query or a grid, so
// that printing and writing never move the caller's cursor. Column names are looked up
// without regard to case. Date columns hold the stored serial number; value() gives a QDate
// (a QDateTime when a time is present), no value for 0.
class DataSet {
public:
    DataSet() = default;
    explicit DataSet(const QStringList& columns);

    // All rows of an open query from its first row; the query is left on its first row.
    // Number columns are recognised from the values; date columns are those named in
    // `dateColumns` or declared as dates in `schema` (when given) under that name.
    static DataSet fromQuery(db::Query& query, const QStringList& dateColumns = {},
                             const db::Schema* schema = nullptr);
    // The rows and columns of a model as shown (the edit role, falling back to display);
    // `columns` limits and orders them by model column (empty: all). Captions from the header.
    static DataSet fromModel(const QAbstractItemModel& model, const std::vector<int>& columns = {});

    int rowCount() const { return static_cast<int>(rows_.size()); }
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
    DataSet head(int rows) const;            // the first rows, with names, captions and kinds
    QVariant value(int row, int column) const;
    QVariant rawValue(int row, int column) const; // as stored (dates as serials)
    QVariant value(int row, const QString& column) const;
    // A stored value as value() gives it in a column of the kind.
    static QVariant shownValue(ColumnKind kind, const QVariant& raw);

private:
    QStringList columns_;
    QStringList captions_;
    std::vector<ColumnKind> kinds_;
    std::vector<QVariantList> rows_;
};

} // namespace ormo::report
