#pragma once

#include "platform/ui/grid_view.h"
#include "platform/ui/incremental_search.h"

#include <QHash>
#include <QKeySequence>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAbstractButton;
class QAction;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

namespace ormo::db {
class ListCopyWork;
class ListQuery;
class Query;
} // namespace ormo::db

namespace ormo::ui {

class WindowHooks;

// The actions of a list and their keys: F7 new, F6 copy, F8 edit, F4 inspect, F3 delete,
// F2 print, Esc leave, Enter choose.
enum class ListAction { New, Copy, Edit, Inspect, Delete, Print, Exit, Choose };
QKeySequence actionKey(ListAction action);

// What a right the list reads does to its controls while the user does not hold it.
enum class RightEffect { Enable, Show };

// One column of a list stated as a static table.
struct ColumnSpec {
    const char* field;
    const char* caption; // UTF-8
    ColumnKind kind;
    int width;
};

// A list window: a grid over one query in a frame whose caption shows the incremental search,
// footer lines, a button bar whose keys act only while their buttons are visible and enabled,
// rights by position, sorting by the columns a window allows, a pop-up menu whose entries may
// follow buttons, further pages of grids and its placement between runs. It lives as a child
// window of the main frame (read again when the user comes back to it, if asked) or, through
// showModal(), as a modal dialog. A concrete list states its columns, query, buttons, rights and
// handlers.
class ListWindow : public QWidget {
    Q_OBJECT
public:
    explicit ListWindow(WindowHooks& hooks, QWidget* parent = nullptr);
    ~ListWindow() override;

    WindowHooks& hooks() const { return hooks_; }
    GridView* grid() const { return grid_; }
    GridModel& rows() const { return grid_->gridModel(); }
    QGroupBox* gridBox() const { return gridBox_; }
    QVBoxLayout* topLayout() const { return top_; } // room above the grid
    QHBoxLayout* buttonRow() const { return buttons_; }
    // A page control in the grid's place, the grid's frame on its first page (made once).
    QTabWidget* gridPages();
    // A row in the grid's place with the grid's frame (or its pages, made before) first, at
    // stretch gridStretch: what a window adds to the row stands at the grid's right (made once).
    QHBoxLayout* gridRow(int gridStretch = 1);

    // Buttons. Every handler runs after the button's right (if any) is granted; an engine
    // error it raises is shown and leaves the list as it was.
    QPushButton* addAction(ListAction action, const QString& objectName, const QString& caption,
                           std::function<void()> handler);
    QPushButton* addButton(const QString& objectName, const QString& caption,
                           std::function<void()> handler, const QKeySequence& key = {});
    void setActivateButton(QPushButton* button) { activateButton_ = button; } // double-click
    // Visible and enabled: where its key, a double click and a menu entry that follows it act.
    bool buttonActs(const QAbstractButton* button) const;

    // Rights by position in the user's text of one rights field. A right of a button may be
    // asked at every press: a refusal is told and the handler does not run.
    void setRightsField(const QString& field) { rightsField_ = field; }
    void setRight(QPushButton* button, int position);
    // Or the list reads its rights where it says (applyRights(): at its creation or at a
    // showing), each position once in the order set, and nothing is told: the controls
    // (buttons, fields, menu entries) are enabled, or shown, only while the user holds it.
    void setRight(int position, std::initializer_list<QObject*> controls,
                  RightEffect effect = RightEffect::Enable);
    void applyRights();

    // Columns and the query. `select` has no ORDER BY; the order is the default one or the
    // whitelisted text of a column the user sorted by, never a text the user typed.
    void addColumn(const QString& field, const QString& caption, ColumnKind kind = ColumnKind::Text,
                   int width = 0, int maxLength = 0);
    void addColumn(GridColumn column);
    void addColumns(std::span<const ColumnSpec> columns);
    void setQuery(const QString& select, const QString& keyField,
                  std::function<void(ormo::db::Query&)> bind = {});
    // The same rows and columns written otherwise for one order (halves that its indexes
    // serve, united), bound as the query is.
    void setQueryFor(const QString& orderBy, const QString& select);
    // The same rows again, over joins and an index that count them best, where each order's
    // select walks its first table over that order's index: the rows are counted over it in
    // every order (ListQuery::countOver), bound as the query is.
    void setCountedOver(const QString& select) { countedOver_ = select; }
    // The same rows again for one order, over an index that holds the rows before a row in that
    // order as a range of its own: the rows before a row are counted over it
    // (ListQuery::placeOver), bound as the query is.
    void setPlacedOver(const QString& orderBy, const QString& select) {
        placedOver_.insert(orderBy, select);
    }
    void setDefaultOrder(const QString& orderBy);
    void addSortColumn(const QString& field, const QString& orderBy);
    // An order no index serves over a table of many rows (one by values every posting
    // rewrites): the list reads only its first `rows` rows in it, in one bounded sort, and a
    // line under the grid says so while the list is in that order.
    static constexpr int kBoundedRows = 1000;
    void boundOrder(const QString& orderBy, int rows = kBoundedRows);
    // The orders the titles choose, each with whether the incremental search follows it: a click
    // on one of these titles also empties the search text and makes its column the search
    // column (none where `searches` is false). A list that searches its own way hears the
    // column in `searchColumn` instead.
    struct SortColumn {
        const char* field;
        const char* orderBy;
        bool searches;
    };
    void addSortColumns(std::span<const SortColumn> columns,
                        std::function<void(const QString& field)> searchColumn = {});
    // False when the field is not in the whitelist. `sameRows`: only the order changes, so the
    // row count is kept and the list stays on the current row, as a click on the title does.
    bool sortBy(const QString& field, bool sameRows = false);
    // Asked with the order a title's click chooses before the rows are read in it: false keeps
    // the list in its order, for a list whose order needs work first (an index of a work table
    // built off the window's thread); the list sorts by it later through sortBy().
    void setOrderGate(std::function<bool(const QString& orderBy)> gate) {
        orderGate_ = std::move(gate);
    }
    // A title's click stands on the first row of the new order rather than on the current row:
    // the rows are read without finding the current one, whose place far into a long list
    // would be counted as the list goes to its first row.
    void setTitleClickToFirstRow() { titleClickToFirst_ = true; }
    const QString& currentOrder() const { return order_; }
    // A list of many rows reads them in a new order (a title's click, sortBy(), a read again
    // with the same rows, any read in a bounded order) on a connection of its own, off the
    // window's thread, where one sees the same rows: the rows shown are those before until the new
    // ones arrive, and then the list stands on the row it stood on (or on the last one,
    // moveToLast() meanwhile). Another read meanwhile takes its place; a key or a click in the grid
    // waits for it first. A list of fewer rows than this is read at once.
    static constexpr int kSortedAtOnce = 2000;
    bool sorting() const;
    // Every order the list offers, the default one first: what a check of its query plans
    // runs through.
    QStringList offeredOrders() const;
    // The list's rows in one order, as the list reads them (empty while it has no query).
    std::unique_ptr<ormo::db::ListQuery> rowsIn(const QString& orderBy) const;
    const QString& keyField() const { return keyField_; }

    // Reads the rows again and stays on the row with the same key (or the same position).
    // `sameRows`: only the order changed since the last read, so the row count is kept.
    void refresh(bool sameRows = false);
    // Reads the rows again and moves to the first row whose field has the value.
    void refreshAt(const QString& field, const QVariant& value);
    // Reads the rows again and stands on the last one, without finding the current row first
    // (in a million rows that is a count under the new order). `sameRows`: only the order
    // changed since the last read, so the row count is kept.
    void refreshToLast(bool sameRows = false);
    // As a child window of the main frame, each time the user comes back to it from another
    // window: what was written meanwhile shows (through `action`, refresh() without one).
    void refreshOnReturn(std::function<void()> action = {});
    bool isEmpty() const { return rows().isEmpty(); }
    QVariant currentKey() const;
    // The key of the row after the current one (before it on the last row); invalid when the
    // list has no other row. Where a list goes after deleting the current row.
    QVariant neighbourKey() const;
    QVariant currentValue(const QString& field) const;
    bool moveTo(const QString& field, const QVariant& value);
    void moveToLast();
    // Stands on the row; while the rows are read in a new order, on that row of them once they
    // arrive (as moveToLast()).
    void moveToRow(int row);

    // Incremental search over one field; the text shows as the caption of the grid's frame.
    void setSearchField(const QString& field) { search_->setField(field); }
    const QString& searchText() const { return search_->text(); }
    void setSearchText(const QString& text);
    // Edits the search text by a released key as the list's own search does; false when the
    // key cleared it.
    bool typeSearchKey(const QKeyEvent& event);

    QLabel* addFooterLine(const QString& objectName);
    // "Yenile" (SBRefresh) at the right above the grid: reads the rows again.
    QToolButton* addRefreshButton();
    QAction* addPopupEntry(const QString& caption, std::function<void()> handler);
    // The same with a key that works while the pop-up is closed.
    QAction* addPopupEntry(const QString& caption, const QKeySequence& key,
                           std::function<void()> handler);
    // A menu item that stands for a button: it is enabled exactly while the button is, from
    // now on, whoever changes the button.
    static void followButton(QAction* menuItem, QAbstractButton* button);
    // A menu item that presses the button and follows it.
    QAction* addButtonEntry(const QString& caption, QAbstractButton* button,
                            const QKeySequence& key = {});
    QMenu* popupMenu() const { return popup_; }

    // Per-user and per-window settings the program keeps.
    void setPlacementSection(const QString& section) { placement_ = section; }
    void setScreenName(const QString& name) { screenName_ = name; }
    const QString& screenName() const { return screenName_; }
    void setRecordInfoKind(int kind) { recordInfoKind_ = kind; }
    int recordInfoKind() const { return recordInfoKind_; }

    // Shown as a modal dialog over the opener (the parent); returns what leave() was given,
    // -1 when the window was closed otherwise.
    int showModal();
    // The same over another window, for a list that lives on between showings (a picker of
    // the run): -1 at once while it is already on the screen.
    int showModalOver(QWidget* opener);
    void leave(int result);

    // A grid of the list's look beside its own (a page of groups).
    GridView* addGrid(QWidget* parent, const QString& objectName, std::vector<GridColumn> columns);
    // A further page beside the grid's (see gridPages), laid out top to bottom without margins.
    QWidget* addPage(const QString& objectName, const QString& caption);

    // Runs a handler as the buttons do: an engine error is shown, not thrown.
    void guarded(const std::function<void()>& action);

protected:
    // Every time the window is shown, before its rows are read.
    virtual void prepare() {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void runButton(QPushButton* button, const std::function<void()>& handler);
    void keyReleasedInGrid(QKeyEvent* event);
    void load(const QString& field, const QVariant& wanted, int fallbackRow, bool sameRows = false);
    // Whether the rows shown are few enough to be read again in another order at once.
    bool fewRows() const;
    // Whether the list holds fewer rows than that, counted no further (in no order, unbounded).
    bool fewRowsInAll() const;
    void showBound(int bound);
    // Reads the rows in the new order off the window's thread, then shows them.
    void sortOffThread(std::unique_ptr<ormo::db::ListQuery> source, const QString& field,
                       const QVariant& wanted, int fallbackRow);
    // Waits for rows being read in a new order, and shows them.
    void finishSort();
    void watchReturns();
    QWidget* placementTarget() const;

    WindowHooks& hooks_;
    QVBoxLayout* main_;
    QVBoxLayout* top_;
    QTabWidget* pages_ = nullptr;
    QHBoxLayout* gridRow_ = nullptr;
    QGroupBox* gridBox_;
    GridView* grid_;
    QVBoxLayout* footer_;
    QHBoxLayout* buttons_;
    QMenu* popup_;
    std::vector<GridColumn> columns_;
    QString select_;
    QHash<QString, QString> selectFor_;  // an order -> its own select
    QString countedOver_;                // setCountedOver()
    QHash<QString, QString> placedOver_; // setPlacedOver()
    QString keyField_;
    std::function<void(ormo::db::Query&)> bind_;
    bool newQuery_ = false; // set since the rows were last read: their counts are not the list's
    QString defaultOrder_;
    QString order_;
    QHash<QString, QString> sortWhitelist_; // lower-cased field -> ORDER BY text
    QHash<QString, int> bounds_;            // a bounded order -> the rows it reads
    QLabel* boundNote_ = nullptr;
    std::function<bool(const QString&)> orderGate_;
    QString shownOrder_; // the order of the rows shown
    std::unique_ptr<ormo::db::ListCopyWork> sorting_;
    bool lastAfterSort_ = false; // moveToLast() while the rows were read in the new order
    int rowAfterSort_ = -1;      // moveToRow() meanwhile: that row of the new order
    bool titleClickToFirst_ = false;
    QString rightsField_;
    QHash<QPushButton*, int> rights_;
    struct ControlRight {
        int position;
        std::vector<QObject*> controls;
        RightEffect effect;
    };
    std::vector<ControlRight> controlRights_;
    QPushButton* activateButton_ = nullptr;
    std::optional<IncrementalSearch> search_; // over grid_ in gridBox_, made with them
    std::function<void()> onReturn_;
    bool returnsWatched_ = false;
    bool away_ = false; // another window became active since this one was
    QString placement_;
    QString screenName_;
    int recordInfoKind_ = 0;
    bool opened_ = false;
    bool read_ = false; // the rows were read since the showing began
    QDialog* host_ = nullptr;
    int result_ = -1;
};

} // namespace ormo::ui
