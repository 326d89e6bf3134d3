/*
 * Builds a window around one grid, with buttons, a menu and a search, and reads the grid's rows
 * from a select in a chosen order. Reads of that grid go through load(), which either opens the
 * list at once or has it sorted off the window's thread and shows it on arrival. Until then order_
 * is the order asked for and shownOrder_ the one on screen, and actions that depend on row
 * positions finish the sort first or are kept until it ends. Showing the window runs prepare() and
 * then reads the rows, unless prepare() has already done so.
 */
#include "platform/ui/list_window.h"

#include "platform/db/background_count.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/key_binding.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <limits>

namespace ormo::ui {

namespace {

// The dialog a list lives in while it is shown modally; closing it leaves with -1.
class ModalHost : public QDialog {
public:
    explicit ModalHost(QWidget* parent) : QDialog(parent) {}
    void reject() override { done(-1); }
};

// Lives as a child of the menu item, so it goes (and stops watching) with it.
class ButtonFollower : public QObject {
public:
    ButtonFollower(QAction* item, QAbstractButton* button) : QObject(item), item_(item) {
        // The filter reports only later changes, so the present state is copied here.
        item_->setEnabled(button->isEnabled());
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends this also when a parent of the button is disabled, and isEnabled() takes the
        // parents into account. Returning false lets the button handle the event too.
        if (event->type() == QEvent::EnabledChange)
            item_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        return false;
    }

private:
    QAction* item_;
};

} // namespace

QKeySequence actionKey(ListAction action) {
    switch (action) {
    case ListAction::New:
        return QKeySequence(Qt::Key_F7);
    case ListAction::Copy:
        return QKeySequence(Qt::Key_F6);
    case ListAction::Edit:
        return QKeySequence(Qt::Key_F8);
    case ListAction::Inspect:
        return QKeySequence(Qt::Key_F4);
    case ListAction::Delete:
        return QKeySequence(Qt::Key_F3);
    case ListAction::Print:
        return QKeySequence(Qt::Key_F2);
    case ListAction::Exit:
        return QKeySequence(Qt::Key_Escape);
    case ListAction::Choose:
        return QKeySequence(Qt::Key_Return);
    }
    // For an empty sequence addButton() binds no key.
    return {};
}

ListWindow::ListWindow(WindowHooks& hooks, QWidget* parent)
    : QWidget(parent), hooks_(hooks), popup_(new QMenu(this)) {
    // The order of the parts matters: gridPages() puts its tabs at index 1, the place of the grid
    // box between the top and the footer.
    main_ = new QVBoxLayout(this);
    top_ = new QVBoxLayout;
    main_->addLayout(top_);
    gridBox_ = new QGroupBox(this);
    gridBox_->setObjectName(QStringLiteral("Gridgrup"));
    grid_ = new GridView(gridBox_);
    auto* boxLayout = new QVBoxLayout(gridBox_);
    boxLayout->setContentsMargins(2, 2, 2, 2);
    boxLayout->addWidget(grid_);
    main_->addWidget(gridBox_, 1);
    footer_ = new QVBoxLayout;
    main_->addLayout(footer_);
    buttons_ = new QHBoxLayout;
    main_->addLayout(buttons_);
    // The search holds references to the grid and its box, so it is made after both.
    search_.emplace(hooks_, *grid_, *gridBox_);

    grid_->setLook(hooks_.gridLook());
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->setErrorHandler([this](const QString& text) { hooks_.showError(text); });
    connect(grid_, &GridView::keyReleased, this, &ListWindow::keyReleasedInGrid);
    // An activated row presses the button instead of calling a handler, so the button's own checks
    // apply as they do for a click.
    connect(grid_, &GridView::rowActivated, this, [this] {
        if (activateButton_ && buttonActs(activateButton_))
            activateButton_->click();
    });
    // A click on a title orders the rows read again: their count (each an InnoDB scan of the
    // whole list on MariaDB) is kept.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column < 0 || column >= static_cast<int>(columns_.size()))
            return;
        // Only fields given to addSortColumn() order the rows; it stores them in lower case, hence
        // the conversion.
        const auto it = sortWhitelist_.constFind(columns_[column].field.toLower());
        if (it == sortWhitelist_.constEnd())
            return;
        guarded([&] {
            // The gate is asked before order_ changes, so a refusal leaves the order and the rows
            // as they were.
            if (orderGate_ && !orderGate_(it.value()))
                return;
            order_ = it.value();
            // With no field to seek, the fallback row 0 is taken. Otherwise the row with the
            // current key is sought in the new order, and its old position serves only if the key
            // is gone.
            if (titleClickToFirst_)
                load({}, {}, 0, true);
            else
                load(keyField_, currentKey(), qMax(grid_->currentRow(), 0), true);
        });
    });
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!popup_->isEmpty())
            popup_->exec(grid_->viewport()->mapToGlobal(at));
    });
    // What the user does in the grid while its rows are read in a new order acts on those.
    grid_->installEventFilter(this);
    // Mouse events go to the viewport and keys to the grid itself, so both are watched.
    grid_->viewport()->installEventFilter(this);
}

ListWindow::~ListWindow() = default;

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    // Qt sends this before it tries the shortcuts, so a key bound to a button also finds the new
    // order in place when the focus is in the grid.
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (sorting())
            guarded([this] { finishSort(); });
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The first call moves the grid box out of the main layout into a first page without a caption;
// later calls return the same tabs.
QTabWidget* ListWindow::gridPages() {
    if (pages_)
        return pages_;
    pages_ = new QTabWidget(this);
    auto* page = new QWidget(pages_);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    main_->removeWidget(gridBox_);
    pageLayout->addWidget(gridBox_);
    pages_->addTab(page, QString());
    main_->insertWidget(1, pages_, 1);
    return pages_;
}

QHBoxLayout* ListWindow::gridRow(int gridStretch) {
    if (gridRow_)
        return gridRow_;
    // Once there are tabs they hold the grid box, so they are what moves into the row.
    QWidget* area = pages_ ? static_cast<QWidget*>(pages_) : gridBox_;
    // Read before the removal, so that the row takes the same place.
    const int at = main_->indexOf(area);
    main_->removeWidget(area);
    gridRow_ = new QHBoxLayout;
    gridRow_->addWidget(area, gridStretch);
    main_->insertLayout(at, gridRow_, 1);
    return gridRow_;
}

QPushButton* ListWindow::addAction(ListAction action, const QString& objectName,
                                   const QString& caption, std::function<void()> handler) {
    if (!handler && action == ListAction::Exit)
        handler = [this] { leave(-1); };
    QPushButton* b = addButton(objectName, caption, std::move(handler), actionKey(action));
    // Return is bound through actionKey(); the keypad's Enter is a different key to Qt and needs
    // its own binding.
    if (action == ListAction::Choose)
        bindKey(this, QKeySequence(Qt::Key_Enter), b);
    return b;
}

QPushButton* ListWindow::addButton(const QString& objectName, const QString& caption,
                                   std::function<void()> handler, const QKeySequence& key) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(objectName);
    // Inside a dialog, as in showModal(), push buttons are auto-default and would answer Enter
    // themselves. Switched off, Enter is left to the bound keys.
    b->setAutoDefault(false);
    // A click does not take the focus from the grid, while Tab still reaches the button.
    b->setFocusPolicy(Qt::TabFocus);
    buttons_->addWidget(b);
    connect(b, &QPushButton::clicked, this,
            [this, b, handler = std::move(handler)] { runButton(b, handler); });
    if (!key.isEmpty())
        bindKey(this, key, b);
    return b;
}

bool ListWindow::buttonActs(const QAbstractButton* button) const {
    return button->isVisibleTo(this) && button->isEnabled();
}

// The right is looked up at each click in runButton(), so it may be set after the button is added.
// A position of 0 or less asks for no right.
void ListWindow::setRight(QPushButton* button, int position) {
    rights_.insert(button, position);
}

// Only records the rule; the controls change when applyRights() runs. A control named in several
// rules with the same effect ends as the last one sets it.
void ListWindow::setRight(int position, std::initializer_list<QObject*> controls,
                          RightEffect effect) {
    controlRights_.push_back({position, controls, effect});
}

void ListWindow::applyRights() {
    for (const ControlRight& right : controlRights_) {
        const bool held = hooks_.holdsRight(rightsField_, right.position);
        for (QObject* control : right.controls) {
            // Widgets and actions share only QObject as a base, hence the two casts; an object of
            // another kind is passed over.
            if (auto* widget = qobject_cast<QWidget*>(control))
                right.effect == RightEffect::Show ? widget->setVisible(held)
                                                  : widget->setEnabled(held);
            else if (auto* entry = qobject_cast<QAction*>(control))
                right.effect == RightEffect::Show ? entry->setVisible(held)
                                                  : entry->setEnabled(held);
        }
    }
}

// Qt does not support exceptions that pass through its event loop, so slots run their work through
// here. A std::exception becomes a message; anything else thrown travels on.
void ListWindow::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        hooks_.showError(QString::fromStdString(e.what()));
    }
}

void ListWindow::runButton(QPushButton* button, const std::function<void()>& handler) {
    const int position = rights_.value(button, 0);
    if (position > 0 && !hooks_.rightGranted(rightsField_, position))
        return;
    if (handler)
        guarded(handler);
}

void ListWindow::addColumn(const QString& field, const QString& caption, ColumnKind kind, int width,
                           int maxLength) {
    addColumn(GridColumn{field, caption, kind, width, maxLength});
}

void ListWindow::addColumn(GridColumn column) {
    // The index in columns_ is taken as the header section a click reports, so columns must be
    // added in the order they are shown.
    columns_.push_back(std::move(column));
    rows().setColumns(columns_);
}

// Collects all the columns and hands them to the model once, where addColumn() does so for each
// column.
void ListWindow::addColumns(std::span<const ColumnSpec> columns) {
    for (const ColumnSpec& c : columns)
        columns_.push_back(
            {QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.kind, c.width, 0});
    rows().setColumns(columns_);
}

// Drops the per-order selects and the count and place settings of the former select, so
// setQueryFor() must be called after this. Bounds and sort columns stay. newQuery_ keeps the next
// load() from reusing counts that belong to the old select.
void ListWindow::setQuery(const QString& select, const QString& keyField,
                          std::function<void(ormo::db::Query&)> bind) {
    select_ = select;
    keyField_ = keyField;
    bind_ = std::move(bind);
    selectFor_.clear();
    countedOver_.clear();
    placedOver_.clear();
    newQuery_ = true;
}

// The order's text is the key, so it must match the text given to addSortColumn() or
// setDefaultOrder() exactly.
void ListWindow::setQueryFor(const QString& orderBy, const QString& select) {
    selectFor_.insert(orderBy, select);
}

// Nothing is read here; the next load() uses the order. The default also comes first in
// offeredOrders() and supplies the select that fewRowsInAll() counts.
void ListWindow::setDefaultOrder(const QString& orderBy) {
    defaultOrder_ = orderBy;
    order_ = orderBy;
}

void ListWindow::addSortColumn(const QString& field, const QString& orderBy) {
    sortWhitelist_.insert(field.toLower(), orderBy);
}

// The note is made once, with the first bounded order, and stays hidden until showBound() gets a
// bound above 0. An order without an entry has bound 0, which means no limit.
void ListWindow::boundOrder(const QString& orderBy, int rows) {
    bounds_.insert(orderBy, rows);
    if (!boundNote_) {
        boundNote_ = addFooterLine(QStringLiteral("sinirliSira"));
        boundNote_->hide();
    }
}

void ListWindow::addSortColumns(std::span<const SortColumn> columns,
                                std::function<void(const QString&)> searchColumn) {
    QHash<QString, QString> searched; // field -> the search column of its order
    for (const SortColumn& c : columns) {
        addSortColumn(QLatin1String(c.field), QLatin1String(c.orderBy));
        // A column that does not search stores an empty field. With the default searchColumn, a
        // click on its title then makes keyReleasedInGrid() ignore typed keys.
        searched.insert(QLatin1String(c.field), c.searches ? QLatin1String(c.field) : QString());
    }
    if (!searchColumn)
        searchColumn = [this](const QString& field) { setSearchField(field); };
    // After the list's own ordering by the clicked title.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, searched, searchColumn](int column) {
                if (column < 0 || column >= static_cast<int>(columns_.size()))
                    return;
                // Names are compared as written here, so a SortColumn must spell its field as the
                // grid column does for the search to follow it.
                const auto it = searched.constFind(columns_[column].field);
                if (it != searched.constEnd())
                    searchColumn(it.value());
                // A title click clears the text whether or not the column sorts; an empty text
                // does not wait for a sort under way.
                setSearchText({});
            });
}

// For an unknown field it returns false and leaves order and rows alone. Unlike a title click, it
// does not ask orderGate_.
bool ListWindow::sortBy(const QString& field, bool sameRows) {
    const auto it = sortWhitelist_.constFind(field.toLower());
    if (it == sortWhitelist_.constEnd())
        return false;
    order_ = it.value();
    refresh(sameRows);
    return true;
}

// The default order stays first and the rest are sorted behind it, without repeats. With default
// "ad" and sort orders "kod", "ad" and "ad desc", the result is "ad", "ad desc", "kod".
QStringList ListWindow::offeredOrders() const {
    QStringList orders;
    if (!defaultOrder_.isEmpty())
        orders << defaultOrder_;
    for (const QString& order : sortWhitelist_)
        if (!orders.contains(order))
            orders << order;
    std::sort(orders.begin() + (defaultOrder_.isEmpty() ? 0 : 1), orders.end());
    return orders;
}

// Builds the query without touching the grid. An order without its own select uses select_, and
// one without a bound gets 0. The result is null when no select is set, which load() rules out
// before calling.
std::unique_ptr<ormo::db::ListQuery> ListWindow::rowsIn(const QString& orderBy) const {
    if (select_.isEmpty())
        return {};
    auto rows = std::make_unique<ormo::db::ListQuery>(
        hooks_.database(), selectFor_.value(orderBy, select_), orderBy, keyField_, bind_);
    rows->setBound(bounds_.value(orderBy));
    rows->countOver(countedOver_);
    rows->placeOver(placedOver_.value(orderBy));
    return rows;
}

void ListWindow::showBound(int bound) {
    if (!boundNote_)
        return;
    boundNote_->setVisible(bound > 0);
    // The Turkish locale groups the digits with dots, so 5000 reads "5.000".
    boundNote_->setText(QStringLiteral("Bu sıralamada yalnızca ilk %1 kayıt listelenir.")
                            .arg(QLocale(QLocale::Turkish, QLocale::Turkey).toString(bound)));
}

// sorting_ stays set after its work has ended, so a non-null pointer alone does not mean a sort is
// under way.
bool ListWindow::sorting() const {
    return sorting_ && sorting_->pending();
}

bool ListWindow::fewRows() const {
    // Until the count arrives the number of rows is not known, so the list is taken as long.
    if (rows().countPending())
        return false;
    const int n = rows().rowCount();
    // The bound is that of the order on screen, since order_ may already name the next one. With a
    // bound of 1000, 300 rows are the whole list and their number decides; 1000 rows may be cut
    // off, so the list itself has to be counted.
    const int bound = bounds_.value(shownOrder_);
    if (bound == 0 || n < bound)
        return n < kSortedAtOnce;
    // As many rows as a bounded order reads may be the first of many more: those are counted,
    // no further than the few.
    return bound < kSortedAtOnce && fewRowsInAll();
}

// Counts through a fresh query on which no bound is set. The count stops at kSortedAtOnce, so a
// long list is not counted to its end.
bool ListWindow::fewRowsInAll() const {
    const ormo::db::ListQuery every(hooks_.database(), selectFor_.value(defaultOrder_, select_),
                                    defaultOrder_, keyField_, bind_);
    return every.countUpTo(kSortedAtOnce) < kSortedAtOnce;
}

// Reads the rows in order_ and stands on the row whose field has the wanted value, else on
// fallbackRow. sameRows promises that only the order may have changed, not which rows the select
// gives, so counts already made can be kept.
void ListWindow::load(const QString& field, const QVariant& wanted, int fallbackRow,
                      bool sameRows) {
    // A read of the rows takes the place of one still coming in a new order.
    if (sorting_)
        sorting_->cancel();
    sorting_.reset();
    // Moves asked for during the cancelled sort were meant for its rows and go with it.
    lastAfterSort_ = false;
    rowAfterSort_ = -1;
    if (select_.isEmpty()) {
        rows().clear();
        return;
    }
    // Tells showEvent() that prepare() has read the rows itself.
    read_ = true;
    std::unique_ptr<ormo::db::ListQuery> source = rowsIn(order_);
    // The counts of the rows shown are another select's once the window has set a new one.
    if (sameRows && rows().source() && !newQuery_)
        source->keepCounts(*rows().source());
    // Cleared only after the test above, so exactly one read goes without the old counts.
    newQuery_ = false;
    // A bounded order sorts every row the list's condition leaves, however the read comes.
    if (!rows().editable() && ormo::db::BackgroundCount::possible(hooks_.database()) &&
        (sameRows ? !fewRows() : source->bound() > 0 && !fewRowsInAll())) {
        sortOffThread(std::move(source), field, wanted, fallbackRow);
        return;
    }
    showBound(source->bound());
    // Here the rows are replaced at once, so the shown order follows immediately; sortOffThread()
    // sets it only when its rows arrive.
    shownOrder_ = order_;
    if (!rows().editable()) {
        grid_->open(std::move(source), field, wanted, fallbackRow);
        return;
    }
    // A grid edited in place holds its rows whole.
    ormo::db::Query q(hooks_.database());
    source->openWhole(q);
    grid_->load(q, field, wanted, fallbackRow);
    q.close();
}

void ListWindow::sortOffThread(std::unique_ptr<ormo::db::ListQuery> source, const QString& field,
                               const QVariant& wanted, int fallbackRow) {
    // The copy read off the window's thread takes over the counts kept; what it reads there is
    // shown here as it arrives, unless another read has taken its place.
    std::shared_ptr<const ormo::db::ListQuery> counted(std::move(source));
    // Filled by the reading step and emptied by the arrival step, both of which run after this
    // function may have returned; shared ownership keeps it alive for them.
    auto opening = std::make_shared<GridModel::Opening>();
    // Copied because order_ can be set again before the rows arrive, and shownOrder_ must name the
    // order they were read in.
    const QString order = order_;
    sorting_ = std::make_unique<ormo::db::ListCopyWork>(
        *counted, this,
        [counted, opening, field, wanted, fallbackRow](ormo::db::ListQuery& copy) {
            copy.keepCounts(*counted);
            *opening = GridModel::readOpening(copy, field, wanted, fallbackRow);
        },
        [this, opening, order, field, wanted,
         fallbackRow](std::unique_ptr<ormo::db::ListQuery> copy, const QString& error) {
            // Both kept moves are taken and reset before the outcome is looked at, so a failed
            // sort does not leave them for a later one.
            const bool toLast = std::exchange(lastAfterSort_, false);
            const int toRow = std::exchange(rowAfterSort_, -1);
            if (!copy) {
                // The rows stay in the order they are shown in.
                order_ = shownOrder_;
                hooks_.showError(error);
                return;
            }
            // The copy was read away from the window's thread, and Qt ties a database connection
            // to its thread. It must be on the window's connection before the grid reads further
            // rows through it.
            copy->moveTo(hooks_.database());
            showBound(copy->bound());
            shownOrder_ = order;
            grid_->open(std::move(copy), std::move(*opening), field, wanted, fallbackRow);
            if (toRow >= 0)
                moveToRow(toRow);
            if (toLast)
                moveToLast();
        });
}

// Does nothing without a sort. Code that looks up a row number calls this first, since a number
// found in the old order would point to another row in the new one.
void ListWindow::finishSort() {
    if (sorting_)
        sorting_->finish();
}

// Stays on the current key; if that row is gone, on the same position. In an empty grid
// currentRow() is -1, which becomes 0.
void ListWindow::refresh(bool sameRows) {
    load(keyField_, currentKey(), qMax(grid_->currentRow(), 0), sameRows);
}

void ListWindow::refreshAt(const QString& field, const QVariant& value) {
    load(field, value, qMax(grid_->currentRow(), 0));
}

// No grid has that many rows, so the fallback comes down to the last one.
void ListWindow::refreshToLast(bool sameRows) {
    load({}, {}, std::numeric_limits<int>::max(), sameRows);
}

// An empty action means a plain refresh(). The watching itself starts when the window is next
// shown, and only in an MDI frame.
void ListWindow::refreshOnReturn(std::function<void()> action) {
    onReturn_ = action ? std::move(action) : [this] { refresh(); };
}

// Runs at each show, as the window may have no MDI frame at first. returnsWatched_ prevents a
// second connection, which would run the action twice for one return.
void ListWindow::watchReturns() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!onReturn_ || returnsWatched_ || !sub)
        return;
    returnsWatched_ = true;
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                const bool was = before.testFlag(Qt::WindowActive);
                const bool is = now.testFlag(Qt::WindowActive);
                // The first activation after opening finds away_ false and does nothing. Losing
                // the activation sets it, and the next activation clears it and runs the action.
                // State changes that leave the active flag alone are ignored.
                if (was && !is) {
                    away_ = true;
                } else if (!was && is && away_) {
                    away_ = false;
                    guarded(onReturn_);
                }
            });
}

QVariant ListWindow::currentKey() const {
    return currentValue(keyField_);
}

// The key of the row below, or of the row above when standing on the last, for instance to stay
// near a row about to go. With 5 rows, row 4 gives row 3; a single row or an empty grid gives an
// invalid value.
QVariant ListWindow::neighbourKey() const {
    const int row = grid_->currentRow();
    const int next = row + 1 < rows().rowCount() ? row + 1 : row - 1;
    return next >= 0 ? rows().value(next, keyField_) : QVariant();
}

QVariant ListWindow::currentValue(const QString& field) const {
    const int row = grid_->currentRow();
    return row < 0 ? QVariant() : rows().value(row, field);
}

// The sort is finished first so that the row found is one of the new order. When no row has the
// value the cursor stays and the result is false.
bool ListWindow::moveTo(const QString& field, const QVariant& value) {
    finishSort();
    const int row = rows().findRow(field, value, grid_->currentRow());
    if (row >= 0)
        grid_->setCurrentRow(row);
    return row >= 0;
}

void ListWindow::moveToLast() {
    // The rows on screen are about to be replaced, so the move is kept for their arrival; another
    // load() drops it.
    if (sorting()) {
        lastAfterSort_ = true;
        return;
    }
    grid_->standOnRow(std::numeric_limits<int>::max());
}

void ListWindow::moveToRow(int row) {
    if (sorting()) {
        // Kept like the move in moveToLast(); a later call replaces the row.
        rowAfterSort_ = row;
        return;
    }
    if (rows().rowCount() > 0)
        grid_->standOnRow(row);
}

void ListWindow::keyReleasedInGrid(QKeyEvent* event) {
    if (!search_->field().isEmpty())
        typeSearchKey(*event);
}

void ListWindow::setSearchText(const QString& text) {
    // A text sought goes to its row in the order the rows are being read in.
    if (!text.isEmpty())
        finishSort();
    search_->setText(text);
}

bool ListWindow::typeSearchKey(const QKeyEvent& event) {
    // What the key does to the text is not known yet, so the sort is finished even for a key that
    // then clears it.
    finishSort();
    return search_->typeKey(event);
}

QToolButton* ListWindow::addRefreshButton() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    QToolButton* b = toolButton(this, QStringLiteral("SBRefresh"), QStringLiteral("Yenile"));
    row->addWidget(b);
    top_->addLayout(row);
    // Runs through guarded(), so a failed read ends in a message.
    connect(b, &QToolButton::clicked, this, [this] { guarded([this] { refresh(); }); });
    return b;
}

QLabel* ListWindow::addFooterLine(const QString& objectName) {
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    footer_->addWidget(label);
    return label;
}

QAction* ListWindow::addPopupEntry(const QString& caption, std::function<void()> handler) {
    QAction* a = popup_->addAction(caption);
    connect(a, &QAction::triggered, this,
            [this, handler = std::move(handler)] { guarded(handler); });
    hooks_.styleMenu(*popup_);
    return a;
}

QAction* ListWindow::addPopupEntry(const QString& caption, const QKeySequence& key,
                                   std::function<void()> handler) {
    QAction* a = addPopupEntry(caption, std::move(handler));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // A popup menu's action is not otherwise part of the window, so it is added here for its
        // shortcut to work while the menu is closed. The base class is named because this class
        // has its own addAction(), which hides it.
        QWidget::addAction(a);
    }
    return a;
}

void ListWindow::followButton(QAction* menuItem, QAbstractButton* button) {
    new ButtonFollower(menuItem, button);
}

// The entry clicks the button, so the button's right and error handling apply, and it must not
// outlive the button. A key already bound to the button would be ambiguous to Qt, and neither
// shortcut would fire.
QAction* ListWindow::addButtonEntry(const QString& caption, QAbstractButton* button,
                                    const QKeySequence& key) {
    QAction* a = addPopupEntry(caption, key, [button] { button->click(); });
    followButton(a, button);
    return a;
}

// The extra grid gets only the look and its columns; loading rows and connecting signals is left
// to the caller.
GridView* ListWindow::addGrid(QWidget* parent, const QString& objectName,
                              std::vector<GridColumn> columns) {
    auto* g = new GridView(parent);
    g->setObjectName(objectName);
    g->setLook(hooks_.gridLook());
    g->gridModel().setColumns(std::move(columns));
    return g;
}

QWidget* ListWindow::addPage(const QString& objectName, const QString& caption) {
    // The first call also moves the main grid into the first tab, so the new page always comes
    // after it.
    QTabWidget* pages = gridPages();
    auto* page = new QWidget(pages);
    page->setObjectName(objectName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    pages->addTab(page, caption);
    return page;
}

// The widget whose place on the screen counts: the modal dialog, the MDI frame, or the window
// itself if it stands alone. Embedded in another widget it has none, and nothing is saved or
// restored.
QWidget* ListWindow::placementTarget() const {
    if (host_)
        return host_;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return isWindow() ? const_cast<ListWindow*>(this) : nullptr;
}

void ListWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // must not read the rows again.
    if (event->spontaneous())
        return;
    if (!opened_) {
        opened_ = true;
        // Under a modal host showModal() has already restored the dialog's placement.
        if (QWidget* target = placementTarget(); target && !host_ && !placement_.isEmpty()) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(target))
                restoreFramePlacement(frame, hooks_.placementFile(), placement_);
            else
                restorePlacement(target, hooks_.placementFile(), placement_);
        }
        guarded([this] { hooks_.listOpened(*this); });
    }
    watchReturns();
    guarded([this] {
        // A list that reads its rows while it prepares is not read a second time.
        read_ = false;
        // Runs at each show, not just the first, and may set the query that refresh() then reads.
        // If it throws, refresh() is skipped and the error is shown.
        prepare();
        if (!read_)
            refresh();
    });
    grid_->setFocus();
}

void ListWindow::hideEvent(QHideEvent* event) {
    // Minimising also hides the window, but spontaneously, and is no occasion to save.
    if (!event->spontaneous() && !placement_.isEmpty()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(placementTarget()))
            saveFramePlacement(frame, hooks_.placementFile(), placement_);
        else if (QWidget* target = placementTarget())
            savePlacement(target, hooks_.placementFile(), placement_);
    }
    QWidget::hideEvent(event);
}

void ListWindow::changeEvent(QEvent* event) {
    // In a dialog the title bar is the host's, so later title changes are passed on.
    if (event->type() == QEvent::WindowTitleChange && host_)
        host_->setWindowTitle(windowTitle());
    QWidget::changeEvent(event);
}

// Moves the window into a dialog that lives on the stack for the length of exec(), and back to its
// opener afterwards. The move back must come before the return, since the dialog would delete the
// window as its child.
int ListWindow::showModal() {
    QWidget* opener = parentWidget();
    ModalHost host(opener);
    host.setWindowTitle(windowTitle());
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    // Taken before the window enters the dialog's layout, which then decides its size.
    const QSize wanted = size();
    setParent(&host);
    layout->addWidget(this);
    host.resize(wanted);
    if (!placement_.isEmpty())
        restorePlacement(&host, hooks_.placementFile(), placement_);
    // Set before the show, because showEvent() and leave() look for the host.
    host_ = &host;
    // Stays -1 if the dialog is closed without leave().
    result_ = -1;
    show();
    host.exec();
    hide();
    // Cleared only once the window is hidden, as hideEvent() finds the dialog through it to save
    // the placement.
    host_ = nullptr;
    layout->removeWidget(this);
    setParent(opener);
    return result_;
}

int ListWindow::showModalOver(QWidget* opener) {
    // A window already on screen is not moved to another parent; the call returns as if it had
    // been closed.
    if (isVisible())
        return -1;
    setParent(opener);
    const int result = showModal();
    // Without a parent again, the window is not deleted along with the opener, and the caller can
    // show it over another.
    setParent(nullptr);
    return result;
}

void ListWindow::leave(int result) {
    // Stored before closing, because showModal() returns this value and not that of exec().
    // Outside a dialog the MDI frame is closed, or else the window itself.
    result_ = result;
    if (host_)
        host_->done(result);
    else if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace ormo::ui
