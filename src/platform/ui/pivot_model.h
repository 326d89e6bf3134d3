#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace ormo::ui {

// Where a dimension stands: among the report fields (left out of the table, its filter still
// applies), across the columns or down the rows.
enum class PivotArea { Fields, Columns, Rows };
enum class PivotCalculation { Count, Sum };

struct PivotDimension {
    QString name;
    QString field;
    QString caption;
    QString emptyName = QStringLiteral(".");              // an empty or missing value
    QString unknownName = QStringLiteral("(Bilinmiyor)"); // a value that has no text
};

struct PivotMeasure {
    QString name;
    QString field;
    PivotCalculation calculation = PivotCalculation::Sum;
    QString caption;
    QString format = QStringLiteral("#,##0.00"); // decimals after the point; grouped
};

// The rows the cube is built on: field names and one value list per row in their order.
struct PivotFacts {
    QStringList fields;
    std::vector<QVariantList> rows;
};

// A pivot table over a data set, as a table model. The first columns hold the members of the
// row dimensions, then one column per column member and active measure, then the row totals
// (when there are column dimensions); the last row holds the column totals. Members are in
// Turkish alphabetical order; combinations without rows do not appear. A member of a row or
// column dimension that has another dimension inside it can be collapsed to its total.
class PivotModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PivotModel(QObject* parent = nullptr);

    // Building the cube: deactivate, add dimensions and measures, give the facts, activate.
    // The first dimension starts down the rows, the others among the report fields; every
    // measure is active.
    void deactivate();
    void addDimension(const PivotDimension& dimension);
    void addMeasure(const PivotMeasure& measure);
    void setFacts(PivotFacts facts);
    void activate();
    bool active() const { return active_; }

    // The arrangement.
    QStringList dimensions() const; // in the order they were added
    QStringList measures() const;
    const PivotDimension& dimension(const QString& name) const;
    const PivotMeasure& measure(const QString& name) const;
    PivotArea area(const QString& dimension) const;
    QStringList dimensionsIn(PivotArea area) const; // outermost first
    // At `position` of the area (-1 or past the end: last).
    void moveDimension(const QString& dimension, PivotArea area, int position = -1);
    bool measureActive(const QString& measure) const;
    // False, changing nothing, for the last active measure.
    bool setMeasureActive(const QString& measure, bool active);

    // Filters: every member of a dimension, sorted; hidden members leave their rows out.
    QStringList members(const QString& dimension) const;
    bool memberShown(const QString& dimension, const QString& member) const;
    // False, changing nothing, when it would hide the last shown member.
    bool setMemberShown(const QString& dimension, const QString& member, bool shown);

    // Collapsing: the member at `level` of a row or column; true when it changed.
    bool toggleRow(int row, int level);
    bool toggleColumn(int column);

    // Look and texts.
    void setShowZeros(bool show);
    void setCollapseGlyphs(bool shown);
    void setTotalNames(const QString& rowTotal, const QString& columnTotal);
    const QString& rowTotalName() const { return rowTotalName_; }
    const QString& columnTotalName() const { return columnTotalName_; }

    // The table.
    int headerColumns() const; // columns holding row members
    int totalRow() const { return rowCount() - 1; }
    bool isTotalColumn(int column) const;
    // The row whose members are `path` (outermost first); {columnTotalName()} is the total row.
    int rowOf(const QStringList& path) const;
    // The column of the measure under the column members `path`; {rowTotalName()} gives the
    // row totals, {} the only columns when there are no column dimensions.
    int columnOf(const QStringList& path, const QString& measure) const;
    // The value of a cell, 0 when no row falls in it.
    double value(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void arrangementChanged();

private:
    struct Dim {
        PivotDimension def;
        PivotArea area = PivotArea::Fields;
        int order = 0; // place within its area
        std::vector<int> ids;
        QStringList names;        // by id
        std::vector<int> rank;    // sort place by id
        std::vector<bool> hidden; // by id
    };
    struct Meas {
        PivotMeasure def;
        bool active = true;
        int decimals = 2;
        std::vector<double> values;
    };
    using Key = QList<int>;
    struct Axis {
        std::vector<int> dims; // indexes into dims_
        QSet<Key> collapsed;
        std::vector<Key> keys;  // in the order first met
        QHash<Key, int> index;  // into keys
        std::vector<int> order; // indexes into keys, as shown
    };
    struct Column {
        int key = -1; // index into columns_.keys; -1 the row totals
        int measure = 0;
    };

    int dimIndex(const QString& name) const;
    int measIndex(const QString& name) const;
    void encode();
    void rebuild();
    void resetAxis(Axis& axis, PivotArea area) const;
    static int intern(Axis& axis, const Key& key);
    Key keyOf(const Axis& axis, int fact) const;
    void sortKeys(Axis& axis) const;
    QStringList pathOf(const Axis& axis, int key) const;
    std::vector<int> activeMeasures() const;
    QString memberText(int row, int level, bool glyph) const;
    QString measureText(const Meas& m, double value, bool any) const;
    const double* cell(int row, int column, bool& any) const;

    bool active_ = false;
    bool showZeros_ = true;
    bool glyphs_ = false;
    QString rowTotalName_ = QStringLiteral("Satır Toplamı");
    QString columnTotalName_ = QStringLiteral("Sütun Toplamı");
    std::vector<Dim> dims_;
    std::vector<Meas> measures_;
    PivotFacts facts_;

    Axis rows_, columns_;
    std::vector<Column> tableColumns_;
    std::vector<int> shownMeasures_;
    // Sums per measure; counts of facts per cell tell an empty cell from a zero.
    QHash<quint64, int> cells_; // (row key, column key) -> offset into sums_
    std::vector<double> sums_;
    std::vector<int> counts_;
    std::vector<double> rowTotals_, columnTotals_, grand_;
    std::vector<int> rowTotalCounts_, columnTotalCounts_;
    int grandCount_ = 0;
};

} // namespace ormo::ui
