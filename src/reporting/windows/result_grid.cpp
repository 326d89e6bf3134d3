/*
 * Puts the rows of a report's query into grids, either read whole or a slice at a time.
 * slicedList() decides which: it gives a list when the select has a key and an order it can be cut
 * by, and null sends the caller to a whole read. firstRows() reads the fields and the opening page
 * without touching a model, and openOnDemand() hands them to the model with a list that brings in
 * later slices. Whole rows go through ResultGridModel::show(), or through showDataSet() for a
 * plain item model. Cell text comes from resultCellText() on each route.
 */
#include "reporting/windows/result_grid.h"

#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/report_data/expression.h"
#include "platform/report_data/format.h"

#include <QStandardItemModel>
#include <memory>

namespace ormo::reporting {

// Two decimals need both the number flag and a double: 12.0 in a number column takes the pattern,
// while an integer 12 takes the empty format.
QString resultCellText(const QVariant& value, bool number) {
    return ormo::report::formatValue(value, number && value.typeId() == QMetaType::Double
                                                ? QStringLiteral("#,##0.00")
                                                : QString());
}

// data() finds a column's kind by its position, so kinds_ is rebuilt in the same loop as the
// columns and must keep their order.
void ResultGridModel::setFields(const ormo::report::DataSet& fields) {
    std::vector<ormo::ui::GridColumn> columns;
    kinds_.clear();
    for (int c = 0; c < fields.columnCount(); ++c) {
        columns.push_back({.field = fields.columns()[c], .caption = fields.caption(c)});
        kinds_.push_back(fields.kind(c));
    }
    setColumns(std::move(columns));
}

// The values go in raw because data() converts them by column kind when a cell is asked for.
// Without rows the columns and captions are still set.
void ResultGridModel::show(const ormo::report::DataSet& rows) {
    setFields(rows);
    std::vector<QVariantList> values(static_cast<size_t>(rows.rowCount()));
    for (int r = 0; r < rows.rowCount(); ++r)
        for (int c = 0; c < rows.columnCount(); ++c)
            values[static_cast<size_t>(r)] << rows.rawValue(r, c);
    load(rows.columns(), values);
}

QStringList ResultGridModel::fieldNames() const {
    QStringList names;
    for (const ormo::ui::GridColumn& c : columns())
        names << c.field;
    return names;
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const {
    // The check against kinds_ also covers a model whose fields have not been set yet.
    if (!index.isValid() || index.row() >= rowCount() ||
        static_cast<size_t>(index.column()) >= kinds_.size())
        return {};
    // The edit role gets the same formatted text as the display role, not the raw value.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole)
        return {};
    // A date column stays left-aligned even if its shown value would pass for a number.
    const ormo::report::ColumnKind kind = kinds_[static_cast<size_t>(index.column())];
    const QVariant v =
        ormo::report::DataSet::shownValue(kind, value(index.row(), column(index.column()).field));
    // A column of numbers is told by its values, as a data set of the whole result tells it.
    const bool number = kind != ormo::report::ColumnKind::Date && ormo::report::isNumber(v);
    if (role == Qt::TextAlignmentRole)
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return resultCellText(v, number);
}

void bindValues(const QVariantMap& values, ormo::db::Query& query) {
    for (auto it = values.begin(); it != values.end(); ++it)
        query.bind(it.key(), it.value());
}

// Null means the rows must be read whole: no key, an order that does not begin with "ORDER BY ",
// or a list that cannot slice. An empty order fails the same test, as does one with a leading
// space.
std::unique_ptr<ormo::db::ListQuery> slicedList(ormo::db::Connection& connection,
                                                const QString& select, const QString& order,
                                                const QString& key, const QVariantMap& values,
                                                const QString& counted) {
    static const QLatin1StringView orderWords("ORDER BY ");
    if (key.isEmpty() || !order.startsWith(orderWords, Qt::CaseInsensitive))
        return nullptr;
    // The list takes the order without its leading words: "ORDER BY Name, No" becomes "Name, No".
    // The values are captured by copy because the list outlives this call.
    auto list = std::make_unique<ormo::db::ListQuery>(
        connection, select, order.mid(orderWords.size()).trimmed(), key,
        [values](ormo::db::Query& q) { bindValues(values, q); });
    if (!list->canSlice())
        return nullptr;
    list->countOver(counted);
    return list;
}

ormo::report::DataSet orderedRows(ormo::db::Connection& connection, const QString& select,
                                  const QString& order, const QString& key,
                                  const QVariantMap& values, const QStringList& dateColumns,
                                  const ListReading& reading) {
    if (std::unique_ptr<ormo::db::ListQuery> list =
            slicedList(connection, select, order, key, values, reading.counted)) {
        list->setReadAsOneRange(reading.oneRange);
        return ormo::report::DataSet::fromList(std::move(list), dateColumns);
    }
    // An empty order leaves the select as it stands, so the rows then come in whatever sequence
    // the engine gives.
    ormo::db::Query q(connection, order.isEmpty() ? select : select + u' ' + order);
    q.setForwardOnly(true);
    bindValues(values, q);
    q.open();
    return ormo::report::DataSet::fromQuery(q, dateColumns);
}

// The list made here is dropped on return and only the fields and the page go back, so the
// caller's model needs a list of its own.
std::optional<FirstRows>
firstRows(ormo::db::Connection& connection, const QString& select, const QString& order,
          const QString& key, const QVariantMap& values,
          const std::function<ormo::report::DataSet(ormo::db::Query&)>& fields,
          const QString& anyRow, bool countAfter, const QString& counted) {
    std::unique_ptr<ormo::db::ListQuery> source =
        slicedList(connection, select, order, key, values, counted);
    if (!source)
        return std::nullopt;
    FirstRows first;
    {
        // The names and kinds of the fields from a row: the grid counts and orders the rows
        // as it shows them.
        ormo::db::Query any(connection);
        if (anyRow.isEmpty()) {
            source->openAnyRow(any);
        } else {
            // The text given must be one that a closing LIMIT 1 can follow.
            any.setSql(anyRow + QStringLiteral(" LIMIT 1"));
            bindValues(values, any);
            any.open();
        }
        // The fields are taken while the query is still open; the block then ends it before the
        // page is read over the same connection.
        first.fields = fields(any);
    }
    first.page = countAfter ? ormo::ui::GridModel::readFirstSlice(*source)
                            : ormo::ui::GridModel::readFirstPage(*source);
    return first;
}

bool openOnDemand(ResultGridModel& model, ormo::db::Connection& connection, const QString& select,
                  const QString& order, const QString& key, const QVariantMap& values,
                  const std::function<ormo::report::DataSet(ormo::db::Query&)>& fields,
                  const QString& anyRow, const QString& counted) {
    // The select is prepared twice, once to read the first page and once for the list the model
    // keeps. False leaves the model as it was.
    std::optional<FirstRows> first =
        firstRows(connection, select, order, key, values, fields, anyRow, false, counted);
    return first &&
           openOnDemand(model, connection, select, order, key, values, std::move(*first), counted);
}

// The select, order, key and values must be those `first` was read with, or the later slices would
// not continue its page.
bool openOnDemand(ResultGridModel& model, ormo::db::Connection& connection, const QString& select,
                  const QString& order, const QString& key, const QVariantMap& values,
                  FirstRows first, const QString& counted) {
    std::unique_ptr<ormo::db::ListQuery> source =
        slicedList(connection, select, order, key, values, counted);
    if (!source)
        return false;
    model.setFields(first.fields);
    model.open(std::move(source), std::move(first.page));
    return true;
}

void showDataSet(QStandardItemModel& model, const ormo::report::DataSet& data) {
    model.clear();
    // The count comes before the captions because setHeaderData() refuses a section beyond the
    // last column, and clear() has just removed them all.
    model.setColumnCount(data.columnCount());
    for (int c = 0; c < data.columnCount(); ++c)
        model.setHeaderData(c, Qt::Horizontal, data.caption(c));
    for (int r = 0; r < data.rowCount(); ++r) {
        QList<QStandardItem*> row;
        for (int c = 0; c < data.columnCount(); ++c) {
            // Here the column's kind decides what counts as a number, where
            // ResultGridModel::data() judges each value.
            const bool number = data.kind(c) == ormo::report::ColumnKind::Number;
            auto* item = new QStandardItem(resultCellText(data.value(r, c), number));
            if (number)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row << item;
        }
        // The model takes ownership of the row's items.
        model.appendRow(row);
    }
}

} // namespace ormo::reporting
