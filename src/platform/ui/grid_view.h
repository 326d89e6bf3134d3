#pragma once

#include "platform/ui/grid_model.h"

#include <QColor>
#include <QFont>
#include <QTableView>
#include <functional>
#include <optional>

namespace ormo::ui {

class GridView;

// Font and colours of one cell, decided before it is drawn.
struct CellStyle {
    QFont font;
    QColor text;
    QColor background;
};

// How the grids of the program look. A window gives its grid the program's look; the look
// may set the grid's fonts, style each cell and draw a cell again after the default drawing.
class GridLook {
public:
    virtual ~GridLook() = default;
    virtual void setupGrid(GridView& /*grid*/) const {}
    virtual void styleCell(const GridView& /*grid*/, const QModelIndex& /*cell*/, bool /*selected*/,
                           CellStyle& /*style*/) const {}
    virtual void paintCell(QPainter& /*painter*/, const QRect& /*cell*/, const GridView& /*grid*/,
                           const QModelIndex& /*index*/, const CellStyle& /*style*/) const {}
};

// A read-only grid of whole rows over a GridModel. With a row writer it edits in place: a
// changed or added row is written when the cursor leaves it (or on postPending()).
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    GridModel& gridModel() const { return *model_; }
    void setLook(const GridLook* look);
    const GridLook* look() const { return look_; }

    // A window's own colours per row (a group's colour), applied after the look.
    using RowStyler = std::function<void(int row, bool selected, CellStyle& style)>;
    void setRowStyler(RowStyler styler) { rowStyler_ = std::move(styler); }
    void styleCell(const QModelIndex& index, bool selected, CellStyle& style) const;

    int currentRow() const; // -1 when the grid is empty
    void setCurrentRow(int row);
    // Stands on the row, the last one when there are fewer. A row past those shown while the
    // whole count is still coming is stood on when the count arrives (unless the user has moved
    // to a row meanwhile); till then the view stands on none.
    void standOnRow(int row);
    // Loads the rows of an open query and stands on the first row whose field has the value,
    // else on row `fallbackRow` (the last one when there are fewer).
    void load(ormo::db::Query& query, const QString& field, const QVariant& value, int fallbackRow);
    // The same for a list read on demand.
    void open(std::unique_ptr<ormo::db::ListQuery> source, const QString& field,
              const QVariant& value, int fallbackRow);
    // The same over what GridModel::readOpening read beforehand for that row.
    void open(std::unique_ptr<ormo::db::ListQuery> source, GridModel::Opening opening,
              const QString& field, const QVariant& value, int fallbackRow);
    const GridColumn* currentColumn() const;

    // Editing in place. The writer stores the row (and may set its new key in the model);
    // its errors travel to the caller of postRow, and to the error handler on a row change.
    using RowWriter = std::function<void(int row)>;
    void setRowWriter(RowWriter writer);
    void setErrorHandler(std::function<void(const QString&)> handler) {
        errorHandler_ = std::move(handler);
    }
    void commitEdit();
    void postRow(int row);
    void postPending(); // the open editor and the current row

Q_SIGNALS:
    void keyReleased(QKeyEvent* event);
    void rowActivated(int row);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString&) override {} // the window's own search does it
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void applyWidths();
    // Stands on the row opened rows offer (-1: the row sought, else the fallback), or waits for
    // their count where they come with it.
    void standOnOpened(int row, const QString& field, const QVariant& value, int fallbackRow);

    GridModel* model_;
    const GridLook* look_ = nullptr;
    RowStyler rowStyler_;
    RowWriter writer_;
    std::function<void(const QString&)> errorHandler_;
    // The row to stand on once the rows arrive with their count (a list that shows none before
    // it, or a row past those shown): sought then, over what the count has read.
    struct Sought {
        QString field;
        QVariant value;
        int fallbackRow = 0;
    };
    std::optional<Sought> sought_;
};

// A table view over a list read on demand stands on the first row when the rows arrive with
// their count and it stood on none (a grouped order shows no row before its count): a view
// without a current row takes Ctrl+End for its first row.
void standOnArrivingRows(QTableView& view, const GridModel& model);

} // namespace ormo::ui
