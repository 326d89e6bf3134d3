#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/list_query.h"

namespace ormo::db {
class Query;
} // namespace ormo::db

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
    int decimals = -1; // a number column with a fixed format, grouped; -1 shows it as typed
};

// The rows of one query: every field of the query is kept (the columns show some of them), so
// keys and hidden fields stay at hand. Read whole (load), rows may be edited in place and added
// at the end; the owner writes them back. Read on demand (open), the model counts the rows and
// holds a few slices of them, read as the view shows them: a list of a million rows costs a
// screenful, and searches and key look-ups run in the database.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return columns_; }
    const GridColumn& column(int index) const { return columns_.at(index); }
    int columnOf(const QString& field) const; // -1 when no column shows it
    QString caption(int column) const;

    // Reads every row of an open query; the query is left at its end.
    void load(ormo::db::Query& query);
    // The same after the rows read whole so far: a list read in parts.
    void append(ormo::db::Query& query);
    // Rows built in memory, their values in the order of the fields.
    void load(const QStringList& fields, const std::vector<QVariantList>& rows);
    // Reads the rows of a list as they are shown (a select that cannot be read in slices is
    // read whole). Editable only through a cell writer. A list of many rows is counted on a thread
    // of its own: it shows the rows counted at once (none while a grouped order's directory is
    // read), and they grow to the whole count when it arrives (countArrived()).
    void open(std::unique_ptr<ormo::db::ListQuery> source);
    // What open() reads of a list before it shows it, read beforehand over a copy of the list
    // on a connection of its own (off the window's thread): the rows counted at once and the
    // first slice's rows; `more`: rows follow those, not counted (readFirstSlice).
    struct FirstPage {
        int counted = 0;
        ormo::db::ListQuery::Rows rows;
        bool more = false;
    };
    static FirstPage readFirstPage(const ormo::db::ListQuery& list);
    // The same without a count where a slice can be read before it: the first slice alone,
    // its rows counted by themselves, and those that follow it on a thread of their own once
    // it is shown. A count waits on every row that the list's condition leaves out, the first
    // slice only on those before its rows.
    static FirstPage readFirstSlice(const ormo::db::ListQuery& list);
    // The same as open() over the first page read beforehand: nothing is read here.
    void open(std::unique_ptr<ormo::db::ListQuery> source, FirstPage first);
    // What open() and a look for a row in the list read (the rows counted at once, the row to
    // stand on and the slices around it), read beforehand as readFirstPage is: the row whose
    // field has the value, else row `fallbackRow` (the last one when there are fewer; the first
    // for a negative one, which names no row to look about first). A list that cannot be read
    // in slices is read whole; an order read group by group that shows no row before its
    // directory is counted whole with it.
    struct Opening {
        int counted = 0;
        // The row to stand on; -1 where it is looked for over the rows read whole, or where it
        // lies past the rows counted at once and is stood on when their count arrives.
        int row = -1;
        std::vector<std::pair<int, ormo::db::ListQuery::Rows>> slices; // slice number -> rows
        bool estimated = false; // the row stands at an estimated place, counted later
        bool whole = false;
        ormo::db::ListQuery::Rows all; // read whole
    };
    static Opening readOpening(ormo::db::ListQuery& list, const QString& field,
                               const QVariant& value, int fallbackRow);
    // The same as open() over what readOpening read: nothing is read here.
    void open(std::unique_ptr<ormo::db::ListQuery> source, Opening opening);
    bool onDemand() const { return static_cast<bool>(source_); }
    bool countPending() const { return countPending_; }
    // Counts the estimated place of the row last found, as the model does once the list is
    // left alone: on a connection of its own where one sees the same rows (else here, at once),
    // and moves the rows held to it. Nothing when the place is counted or another estimated.
    void countPlaceLater(int estimate);
    const ormo::db::ListQuery* source() const { return source_.get(); }
    // Rows read from the database so far (slices read again count again).
    qint64 rowsRead() const { return rowsRead_; }
    void clear();

    bool isEmpty() const { return rowCount() == 0; }
    QVariant value(int row, const QString& field) const;
    // A field the rows' select does not read, whose values come from elsewhere as they become
    // known (a list's totals summed off the window's thread): `supply` gives a row's value, empty
    // while it is not known. suppliedChanged() shows again what the supplied fields' cells show.
    using Supply = std::function<QVariant(int row)>;
    void supplyField(const QString& field, Supply supply);
    void suppliedChanged();
    void setValue(int row, const QString& field, const QVariant& value); // marks it modified
    // First row whose field equals `value` (compared as text for texts), -1 when none. On
    // demand the database finds it, looking first at the rows around `near`.
    int findRow(const QString& field, const QVariant& value, int near = -1) const;

    // First row whose field begins with the text (Turkish capitals), -1 when none. On demand,
    // over a field that leads the order, the database seeks the first row at or after it.
    int findPrefix(const QString& field, const QString& text) const;
    // First row whose number (a date: its serial) lies in [low, high), -1 when none.
    int findInRange(const QString& field, double low, double high) const;

    // Editing in place.
    void setEditable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }
    // Editing a list read on demand: a typed cell goes to the writer, which stores it in the
    // database (by the row's key, value(row, key)); then the row is read again from there. A
    // writer that returns false keeps the stored value.
    using CellWriter = std::function<bool(int row, const QString& field, const QVariant& value)>;
    void setCellWriter(CellWriter writer) { cellWriter_ = std::move(writer); }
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
    // dd.MM.yyyy (an empty date as nothing); a column with fixed decimals shows them grouped.
    static QString displayText(const GridColumn& column, const QVariant& value);
    static QString displayText(ColumnKind kind, const QVariant& value); // as typed

Q_SIGNALS:
    // The count of a list counted on a thread of its own has arrived.
    void countArrived();

private:
    struct Row {
        QVariantList values;
        bool isNew = false;
        bool modified = false;
    };
    int fieldIndex(const QString& field) const;
    int addField(const QString& field) const;
    void resetRows();
    std::vector<Row> readRows(ormo::db::Query& query) const; // from where the query stands
    const Row* rowAt(int row) const; // on demand reads its slice; null on a failed read
    void readSlice(int slice) const;
    void holdSlice(int slice, const ormo::db::ListQuery::Rows& read) const;
    // The rows shown of a list sliced and counted at once, up to more than it counts at once.
    void openCounted(std::unique_ptr<ormo::db::ListQuery> source, int atFirst, bool more = false);
    // Counts the estimated place of the row last found once the list is left alone a while.
    void countEstimateLater() const;
    void takeCount(const ormo::db::ListQuery* counted);

    static constexpr int kSliceRows = 100;
    static constexpr size_t kSlicesHeld = 20;

    std::vector<GridColumn> columns_;
    // On demand the fields are learnt from the first slice read, whenever the view asks.
    mutable QStringList fields_;
    mutable QHash<QString, int> fieldIndex_; // lower-cased field name -> position in a row
    std::vector<Row> rows_;                  // read whole
    std::unique_ptr<ormo::db::ListQuery> source_;
    int count_ = 0;
    bool countPending_ = false;
    int countJob_ = 0; // the lists opened so far: a count arriving for an earlier one is left
    // The list (countJob_) and its estimate whose place is being counted off the thread: one
    // count an estimate.
    std::pair<int, int> placeCounting_{-1, -1};
    mutable std::map<int, std::vector<Row>> slices_; // on demand: slice number -> rows
    mutable std::list<int> recent_;                  // slices, most recently used first
    mutable qint64 rowsRead_ = 0;
    bool editable_ = false;
    CellWriter cellWriter_;
    QHash<QString, Supply> supplied_; // lower-cased field -> its values
};

} // namespace ormo::ui
