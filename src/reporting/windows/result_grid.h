#pragma once

#include "platform/report_data/data_set.h"
#include "platform/ui/grid_model.h"

#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QStandardItemModel;

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

namespace ormo::reporting {

// A cell of a result grid: numbers right-aligned, a fractional one with two decimals, dates
// as dates, the rest as it comes.
QString resultCellText(const QVariant& value, bool number);

// The result grid of a report window over its query, read as the view shows it (a query the
// database cannot read in slices is read whole). Cells are shown as resultCellText() gives
// them; the columns are the query's fields in its order, dates as the window names them.
class ResultGridModel : public ormo::ui::GridModel {
    Q_OBJECT
public:
    using GridModel::GridModel;

    // The query's fields, their captions and which of them hold dates.
    void setFields(const ormo::report::DataSet& fields);
    QStringList fieldNames() const;
    // The fields and every row of a result built in memory.
    void show(const ormo::report::DataSet& rows);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<ormo::report::ColumnKind> kinds_;
};

// Binds every value by its name.
void bindValues(const QVariantMap& values, ormo::db::Query& query);

// The select in the order ("ORDER BY ..."), read in slices, the key making the order total and
// the values bound by name; none without a key or when the select must be read whole (it
// groups or merges rows). `counted`: a select of the same rows they are counted over
// (ListQuery::countOver).
std::unique_ptr<ormo::db::ListQuery> slicedList(ormo::db::Connection& connection,
                                                const QString& select, const QString& order,
                                                const QString& key, const QVariantMap& values,
                                                const QString& counted = {});

// How orderedRows reads a list: `counted` as slicedList's; `oneRange`, whole in one walk
// (ListQuery::setReadAsOneRange).
struct ListReading {
    QString counted = {};
    bool oneRange = false;
};
// The rows of the select in the order ("ORDER BY ..."), the values bound by name, as printing
// and an export read them: a slice at a time as they are reached when the key makes the order
// total (slicedList gives a list), else whole.
ormo::report::DataSet orderedRows(ormo::db::Connection& connection, const QString& select,
                                  const QString& order, const QString& key,
                                  const QVariantMap& values, const QStringList& dateColumns = {},
                                  const ListReading& reading = {});

// What the model shows first of a select read on demand: its fields (named from one row, any,
// of `anyRow` when given, a select of the same fields and rows, else of the select) and the
// first page of its rows.
struct FirstRows {
    ormo::report::DataSet fields;
    ormo::ui::GridModel::FirstPage page;
};
// The first rows of the select in the order ("ORDER BY ..."), read over `connection` on any
// thread (`fields` touches no widget there), the key making the order total and the values bound
// by name; none without a key or when the select must be read whole. `countAfter`: the first
// slice without the count (GridModel::readFirstSlice). `counted`: as slicedList's.
std::optional<FirstRows>
firstRows(ormo::db::Connection& connection, const QString& select, const QString& order,
          const QString& key, const QVariantMap& values,
          const std::function<ormo::report::DataSet(ormo::db::Query&)>& fields,
          const QString& anyRow = {}, bool countAfter = false, const QString& counted = {});

// Opens the model over the select in the order ("ORDER BY ..."), read as the view shows it,
// the key making the order total and the values bound by name; `fields` names the fields from
// one row read, any, of `anyRow` when given (a select of the same fields and rows), else of
// the select. False, nothing opened, without a key or when the select must be read whole (it
// groups or merges rows). `counted`: as slicedList's.
bool openOnDemand(ResultGridModel& model, ormo::db::Connection& connection, const QString& select,
                  const QString& order, const QString& key, const QVariantMap& values,
                  const std::function<ormo::report::DataSet(ormo::db::Query&)>& fields,
                  const QString& anyRow = {}, const QString& counted = {});
// The same over its first rows read beforehand (firstRows, on another connection of the company
// perhaps): the rows after them are read over `connection` as the view shows them.
bool openOnDemand(ResultGridModel& model, ormo::db::Connection& connection, const QString& select,
                  const QString& order, const QString& key, const QVariantMap& values,
                  FirstRows first, const QString& counted = {});

// The rows of a result as a result grid shows them: captions, cells as resultCellText().
void showDataSet(QStandardItemModel& model, const ormo::report::DataSet& data);

} // namespace ormo::reporting
