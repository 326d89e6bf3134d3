#include "platform/ui/grid_model.h"

#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/ui/number_text.h"

#include <cmath>

namespace ormo::ui {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::setColumns(std::vector<GridColumn> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    for (const GridColumn& c : columns_)
        addField(c.field);
    for (Row& r : rows_)
        while (r.values.size() < fields_.size())
            r.values.append(QVariant());
    endResetModel();
}

int GridModel::columnOf(const QString& field) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QString GridModel::caption(int column) const {
    const GridColumn& c = columns_.at(column);
    return c.caption.isEmpty() ? c.field : c.caption;
}

int GridModel::fieldIndex(const QString& field) const {
    return fieldIndex_.value(field.toLower(), -1);
}

int GridModel::addField(const QString& field) {
    const int existing = fieldIndex(field);
    if (existing >= 0)
        return existing;
    fields_.append(field);
    fieldIndex_.insert(field.toLower(), static_cast<int>(fields_.size() - 1));
    return static_cast<int>(fields_.size() - 1);
}

void GridModel::load(ormo::db::Query& query) {
    beginResetModel();
    rows_.clear();
    fields_.clear();
    fieldIndex_.clear();
    const int count = query.fieldCount();
    std::vector<int> target(count);
    for (int i = 0; i < count; ++i)
        target[i] = addField(query.fieldName(i));
    for (const GridColumn& c : columns_)
        addField(c.field);
    for (; !query.eof(); query.next()) {
        Row row;
        row.values.resize(fields_.size());
        for (int i = 0; i < count; ++i)
            if (!row.values[target[i]].isValid()) // the first of twin names wins, as in a query
                row.values[target[i]] = query.value(i);
        rows_.push_back(std::move(row));
    }
    endResetModel();
}

void GridModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

QVariant GridModel::value(int row, const QString& field) const {
    const int f = fieldIndex(field);
    if (row < 0 || row >= static_cast<int>(rows_.size()) || f < 0)
        return {};
    return rows_[row].values.value(f);
}

void GridModel::setValue(int row, const QString& field, const QVariant& value) {
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    int f = fieldIndex(field);
    if (f < 0) {
        f = addField(field);
        for (Row& r : rows_)
            r.values.resize(fields_.size());
    }
    rows_[row].values[f] = value;
    rows_[row].modified = true;
    const int c = columnOf(field);
    if (c >= 0)
        Q_EMIT dataChanged(index(row, c), index(row, c));
}

int GridModel::findRow(const QString& field, const QVariant& wanted) const {
    const int f = fieldIndex(field);
    if (f < 0 || !wanted.isValid() || wanted.isNull())
        return -1;
    const bool asText = wanted.typeId() == QMetaType::QString;
    for (size_t r = 0; r < rows_.size(); ++r) {
        const QVariant& v = rows_[r].values.value(f);
        if (v.isNull())
            continue;
        // Keys come back as int from one engine and as long from the other.
        if (asText ? v.toString() == wanted.toString() : v.toDouble() == wanted.toDouble())
            return static_cast<int>(r);
    }
    return -1;
}

int GridModel::appendRow() {
    const int r = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), r, r);
    Row row;
    row.values.resize(fields_.size());
    row.isNew = true;
    rows_.push_back(std::move(row));
    endInsertRows();
    return r;
}

void GridModel::removeRowAt(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

bool GridModel::isNewRow(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) && rows_[row].isNew;
}

bool GridModel::isModified(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) && rows_[row].modified;
}

void GridModel::markPosted(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size()))
        rows_[row].isNew = rows_[row].modified = false;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString GridModel::displayText(ColumnKind kind, const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return {};
    switch (kind) {
    case ColumnKind::Text:
        return value.toString();
    case ColumnKind::Integer:
    case ColumnKind::SmallInt:
        return QString::number(value.toLongLong());
    case ColumnKind::Float:
    case ColumnKind::Currency:
        return plainNumber(value.toDouble());
    case ColumnKind::Date: {
        const double serial = value.toDouble();
        if (serial == 0)
            return {};
        const QDateTime at = ormo::db::dateTimeFromSerial(serial);
        double whole = 0;
        return std::modf(serial, &whole) == 0 ? at.date().toString(QStringLiteral("dd.MM.yyyy"))
                                              : at.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    }
    return value.toString();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size()))
        return {};
    const GridColumn& c = columns_.at(index.column());
    const QVariant v = value(index.row(), c.field);
    switch (role) {
    case Qt::DisplayRole:
        return displayText(c.kind, v);
    case Qt::EditRole:
        // Typed editors: a number column always edits a number.
        switch (c.kind) {
        case ColumnKind::Text:
            return v.toString();
        case ColumnKind::Integer:
        case ColumnKind::SmallInt:
            return v.toInt();
        default:
            return v.toDouble();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < static_cast<int>(columns_.size()))
        return caption(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (editable_ && index.isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!editable_ || role != Qt::EditRole || !index.isValid())
        return false;
    const GridColumn& c = columns_.at(index.column());
    if (value == data(index, Qt::EditRole) && !isNewRow(index.row()))
        return true;
    setValue(index.row(), c.field, value);
    return true;
}

} // namespace ormo::ui
