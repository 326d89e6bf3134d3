#include "platform/report_data/data_set.h"

#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/report_data/expression.h"

#include <QAbstractItemModel>
#include <algorithm>
#include <cmath>

namespace ormo::report {

namespace {
bool declaredAsDate(const db::Schema& schema, const QString& column) {
    bool seen = false;
    for (const db::TableDef& t : schema.tables())
        for (const db::ColumnDef& c : t.columns)
            if (c.name.compare(column, Qt::CaseInsensitive) == 0) {
                if (c.type != db::ColumnType::Date)
                    return false; // the same name is something else elsewhere: not sure
                seen = true;
            }
    return seen;
}
} // namespace

DataSet::DataSet(const QStringList& columns)
    : columns_(columns), captions_(columns),
      kinds_(static_cast<size_t>(columns.size()), ColumnKind::Text) {}

DataSet DataSet::fromQuery(db::Query& query, const QStringList& dateColumns,
                           const db::Schema* schema) {
    QStringList names;
    for (int i = 0; i < query.fieldCount(); ++i)
        names << query.fieldName(i);
    DataSet ds(names);
    std::vector<bool> numeric(static_cast<size_t>(names.size()), true);
    std::vector<bool> anyValue(static_cast<size_t>(names.size()), false);
    query.first();
    while (!query.eof()) {
        QVariantList row;
        for (int i = 0; i < names.size(); ++i) {
            const QVariant v = query.value(i);
            if (v.isValid() && !v.isNull()) {
                anyValue[static_cast<size_t>(i)] = true;
                if (!isNumber(v))
                    numeric[static_cast<size_t>(i)] = false;
            }
            row << v;
        }
        ds.rows_.push_back(row);
        query.next();
    }
    query.first();
    for (int i = 0; i < names.size(); ++i) {
        const bool isDate = dateColumns.contains(names[i], Qt::CaseInsensitive) ||
                            (schema && declaredAsDate(*schema, names[i]));
        if (isDate)
            ds.kinds_[static_cast<size_t>(i)] = ColumnKind::Date;
        else if (numeric[static_cast<size_t>(i)] && anyValue[static_cast<size_t>(i)])
            ds.kinds_[static_cast<size_t>(i)] = ColumnKind::Number;
    }
    return ds;
}

void DataSet::addRows(db::Query& query) {
    const int count = std::min(query.fieldCount(), columnCount());
    for (query.first(); !query.eof(); query.next()) {
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row << query.value(i);
        rows_.push_back(std::move(row));
    }
}

DataSet DataSet::fromModel(const QAbstractItemModel& model, const std::vector<int>& columns) {
    std::vector<int> cols = columns;
    if (cols.empty())
        for (int c = 0; c < model.columnCount(); ++c)
            cols.push_back(c);
    QStringList names;
    for (int c : cols) {
        QString name = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (name.isEmpty())
            name = QStringLiteral("Alan%1").arg(c + 1);
        names << name;
    }
    DataSet ds(names);
    std::vector<bool> numeric(cols.size(), true);
    std::vector<bool> anyValue(cols.size(), false);
    for (int r = 0; r < model.rowCount(); ++r) {
        QVariantList row;
        for (size_t i = 0; i < cols.size(); ++i) {
            const QModelIndex idx = model.index(r, cols[i]);
            QVariant v = model.data(idx, Qt::EditRole);
            if (!v.isValid())
                v = model.data(idx, Qt::DisplayRole);
            if (v.isValid() && !v.isNull()) {
                anyValue[i] = true;
                if (!isNumber(v))
                    numeric[i] = false;
            }
            row << v;
        }
        ds.rows_.push_back(row);
    }
    for (size_t i = 0; i < cols.size(); ++i)
        if (numeric[i] && anyValue[i])
            ds.kinds_[i] = ColumnKind::Number;
    return ds;
}

int DataSet::columnIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString DataSet::caption(int column) const {
    return captions_.value(column);
}

void DataSet::setCaption(int column, const QString& caption) {
    if (column >= 0 && column < captions_.size())
        captions_[column] = caption;
}

void DataSet::setKind(int column, ColumnKind kind) {
    if (column >= 0 && column < columnCount())
        kinds_[static_cast<size_t>(column)] = kind;
}

void DataSet::setKind(const QString& column, ColumnKind kind) {
    setKind(columnIndex(column), kind);
}

void DataSet::addRow(const QVariantList& values) {
    QVariantList row = values.mid(0, columnCount());
    while (row.size() < columnCount())
        row << QVariant();
    rows_.push_back(row);
}

DataSet DataSet::head(int rows) const {
    DataSet d = *this;
    if (rows >= 0 && rows < rowCount())
        d.rows_.resize(static_cast<size_t>(rows));
    return d;
}

QVariant DataSet::rawValue(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return rows_[static_cast<size_t>(row)][column];
}

QVariant DataSet::value(int row, int column) const {
    if (column < 0 || column >= columnCount())
        return {};
    return shownValue(kind(column), rawValue(row, column));
}

QVariant DataSet::shownValue(ColumnKind kind, const QVariant& v) {
    if (!isNumber(v) || kind != ColumnKind::Date)
        return v;
    const double serial = v.toDouble();
    if (serial == 0)
        return {};
    if (serial == std::floor(serial))
        return db::dateFromSerial(serial);
    return db::dateTimeFromSerial(serial);
}

QVariant DataSet::value(int row, const QString& column) const {
    return value(row, columnIndex(column));
}

} // namespace ormo::report
