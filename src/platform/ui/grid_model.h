#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace ormo::db {
class Query;
}

namespace ormo::ui {

// What a column holds decides how it is shown: the shared cell painting formats Float and
// Integer columns and blanks empty dates; the others are drawn as they come.
enum class ColumnKind { Text, Integer, SmallInt, Float, Currency, Date };

struct GridColumn {
    QString field;   // field of the query
    QString caption; // title; the field name when empty
    ColumnKind kind = ColumnKind::Text;
    int width = 0;     // pixels; 0 leaves the view's choice
    int maxLength = 0; // characters typed into a text cell of an editable grid
};

// The rows of one query, read whole: every field of the query is kept (the columns show some
// of them), so keys and hidden fields stay at hand. Rows may be edited in place and added at
// the end; the owner writes them back.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return columns_; }
    const GridColumn& column(int index) const { return columns_.at(index); }
    int columnOf(const QString& field) const; // -1 when no column shows it
    QString caption(int column) const;

    // Reads every row of an open query; the query is left at its end.
    void load(ormo::db::Query& query);
    void clear();

    bool isEmpty() const { return rows_.empty(); }
    QVariant value(int row, const QString& field) const;
    void setValue(int row, const QString& field, const QVariant& value); // marks it modified
    // First row whose field equals `value` (compared as text for texts), -1 when none.
    int findRow(const QString& field, const QVariant& value) const;

    // Editing in place.
    void setEditable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }
    int appendRow(); // an empty new row at the end; returns its index
    void removeRowAt(int row);
    bool isNewRow(int row) const;
    bool isModified(int row) const;
    void markPosted(int row); // written back: neither new nor modified any more

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The text a cell shows before any painting hook: numbers with the decimal comma, dates as
    // dd.MM.yyyy (an empty date as nothing).
    static QString displayText(ColumnKind kind, const QVariant& value);

private:
    struct Row {
        QVariantList values;
        bool isNew = false;
        bool modified = false;
    };
    int fieldIndex(const QString& field) const;
    int addField(const QString& field);

    std::vector<GridColumn> columns_;
    QStringList fields_;
    QHash<QString, int> fieldIndex_; // lower-cased field name -> position in a row
    std::vector<Row> rows_;
    bool editable_ = false;
};

} // namespace ormo::ui
