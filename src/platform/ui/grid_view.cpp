#include "platform/ui/grid_view.h"

#include "platform/db/list_query.h"
#include "platform/numeric/number_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

namespace ormo::ui {

namespace {

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(GridView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const bool selected = opt.state & QStyle::State_Selected;
        CellStyle style{opt.font,
                        opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text),
                        opt.palette.color(selected ? QPalette::Highlight : QPalette::Base)};
        grid_->styleCell(index, selected, style);
        opt.font = style.font;
        opt.fontMetrics = QFontMetrics(style.font);
        opt.backgroundBrush = style.background;
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText})
            opt.palette.setColor(role, style.text);
        opt.palette.setColor(QPalette::Highlight, style.background);
        const QWidget* w = opt.widget;
        QStyle* qstyle = w ? w->style() : QApplication::style();
        qstyle->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        if (const GridLook* look = grid_->look()) {
            painter->save();
            look->paintCell(*painter, opt.rect, *grid_, index, style);
            painter->restore();
        }
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // A decimal is typed as text and read the Turkish way: a spin box would read it in the
        // system's locale ("12,5" as 125 under C) and cut it to its own decimals.
        if (decimalColumn(index)) {
            auto* line = new QLineEdit(parent);
            line->setFrame(false);
            line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return line;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const int max = grid_->gridModel().column(index.column()).maxLength;
            if (max > 0)
                line->setMaxLength(max);
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (!decimalColumn(index))
            return QStyledItemDelegate::setEditorData(editor, index);
        const double value = index.data(Qt::EditRole).toDouble();
        static_cast<QLineEdit*>(editor)->setText(value == 0 ? QString()
                                                            : numeric::plainNumber(value));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (!decimalColumn(index))
            return QStyledItemDelegate::setModelData(editor, model, index);
        double value = 0;
        if (numeric::parseNumber(static_cast<QLineEdit*>(editor)->text(), value))
            model->setData(index, value, Qt::EditRole);
    }

private:
    bool decimalColumn(const QModelIndex& index) const {
        const ColumnKind kind = grid_->gridModel().column(index.column()).kind;
        return kind == ColumnKind::Float || kind == ColumnKind::Currency;
    }

    GridView* grid_;
};

} // namespace

GridView::GridView(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    connect(model_, &QAbstractItemModel::modelReset, this, &GridView::applyWidths);
    // Rows that arrive with their count (a grouped list shows none before it) are stood on: the
    // row sought at the opening, else the first. A user who went to the end before the whole
    // count arrived goes on to the true end.
    connect(model_, &GridModel::countArrived, this, [this] {
        if (const std::optional<Sought> s = std::exchange(sought_, std::nullopt);
            s && !currentIndex().isValid()) {
            const int fallback = qMin(qMax(s->fallbackRow, 0), model_->rowCount() - 1);
            const int found = model_->findRow(s->field, s->value, fallback);
            setCurrentRow(found >= 0 ? found : fallback);
        }
    });
    standOnArrivingRows(*this, *model_);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { sought_.reset(); });
    // A reload while a cell editor is open (one the view opened on the next cell, say): the
    // editor goes first, through the delegate that made it, so it hands nothing to rows gone.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (QWidget* editor = indexWidget(currentIndex()))
            closeEditor(editor, QAbstractItemDelegate::NoHint);
    });
    // An estimated place counted moves the current row: the screen it was on moves with it.
    auto shown = std::make_shared<std::pair<int, int>>(-1, -1); // current and top row before
    connect(model_, &QAbstractItemModel::layoutAboutToBeChanged, this, [this, shown] {
        *shown = {currentRow(), rowAt(0)};
    });
    connect(model_, &QAbstractItemModel::layoutChanged, this, [this, shown] {
        const auto [was, top] = *shown;
        const int now = currentRow();
        const int page = rowAt(viewport()->height() - 1);
        if (was < 0 || top < 0 || now == was || was < top || (page >= 0 && was > page))
            return;
        const int to = std::clamp(top + now - was, 0, model_->rowCount() - 1);
        // Not when the user has gone to another row meanwhile (a key typed in the same turn).
        QTimer::singleShot(0, this, [this, to, now] {
            if (currentRow() == now && to < model_->rowCount())
                scrollTo(model_->index(to, 0), QAbstractItemView::PositionAtTop);
        });
    });
    // Dragging the scroll bar goes by the rows' places: an estimated one is counted first.
    connect(verticalScrollBar(), &QAbstractSlider::sliderPressed, this, [this] {
        if (const ormo::db::ListQuery* source = model_->source()) {
            try {
                source->countPlace();
            } catch (const std::exception& e) {
                qWarning("%s", e.what());
            }
            viewport()->update();
        }
    });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT rowActivated(index.row()); });
}

void GridView::setLook(const GridLook* look) {
    look_ = look;
    if (look_)
        look_->setupGrid(*this);
    viewport()->update();
}

void GridView::styleCell(const QModelIndex& index, bool selected, CellStyle& style) const {
    if (look_)
        look_->styleCell(*this, index, selected, style);
    if (rowStyler_)
        rowStyler_(index.row(), selected, style);
}

void GridView::applyWidths() {
    const auto& columns = model_->columns();
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].width > 0)
            setColumnWidth(static_cast<int>(i), columns[i].width);
}

int GridView::currentRow() const {
    if (model_->isEmpty())
        return -1;
    const QModelIndex c = currentIndex();
    return c.isValid() ? c.row() : -1;
}

void GridView::load(ormo::db::Query& query, const QString& field, const QVariant& value,
                    int fallbackRow) {
    model_->load(query);
    const int found = model_->findRow(field, value);
    setCurrentRow(found >= 0 ? found : qMin(qMax(fallbackRow, 0), model_->rowCount() - 1));
}

void GridView::open(std::unique_ptr<ormo::db::ListQuery> source, const QString& field,
                    const QVariant& value, int fallbackRow) {
    model_->open(std::move(source));
    standOnOpened(-1, field, value, fallbackRow);
}

void GridView::open(std::unique_ptr<ormo::db::ListQuery> source, GridModel::Opening opening,
                    const QString& field, const QVariant& value, int fallbackRow) {
    const int row = opening.row;
    model_->open(std::move(source), std::move(opening));
    standOnOpened(row, field, value, fallbackRow);
}

void GridView::standOnOpened(int row, const QString& field, const QVariant& value,
                             int fallbackRow) {
    // Before its rows no row can be stood on: a row sought now would have a grouped order read
    // its directory here, while the count reads it off the window's thread.
    if (model_->countPending() && model_->rowCount() == 0) {
        sought_ = Sought{field, value, fallbackRow};
        return;
    }
    if (row >= 0 && row < model_->rowCount()) {
        setCurrentRow(row);
        return;
    }
    const int fallback = qMin(qMax(fallbackRow, 0), model_->rowCount() - 1);
    const int found = model_->findRow(field, value, fallback);
    if (found >= 0)
        setCurrentRow(found);
    else
        standOnRow(qMax(fallbackRow, 0));
}

namespace {

// The row in the view, in the column it stands in (the first shown when none), brought into
// sight; none outside the rows.
void standOn(QTableView& view, const QAbstractItemModel& model, int row) {
    if (row < 0 || row >= model.rowCount()) {
        view.selectionModel()->clearCurrentIndex();
        return;
    }
    int column = view.currentIndex().isValid() ? view.currentIndex().column() : 0;
    while (column < model.columnCount() - 1 && view.isColumnHidden(column))
        ++column;
    const QModelIndex target = model.index(row, column);
    view.setCurrentIndex(target);
    view.scrollTo(target);
}

} // namespace

void standOnArrivingRows(QTableView& view, const GridModel& model) {
    QObject::connect(&model, &GridModel::countArrived, &view, [&view, &model] {
        if (!view.currentIndex().isValid() && model.rowCount() > 0)
            standOn(view, model, 0);
    });
}

void GridView::setCurrentRow(int row) {
    standOn(*this, *model_, row);
}

void GridView::standOnRow(int row) {
    const int last = model_->rowCount() - 1;
    if (model_->countPending() && row > last) {
        // No row shown is the one asked for, and reading the last of them would only cost: the
        // row is stood on when it arrives with the count. So too before any row has arrived (a
        // grouped order's directory still being read): the row sought at the opening gives way.
        selectionModel()->clearCurrentIndex();
        sought_ = Sought{{}, {}, row};
        return;
    }
    setCurrentRow(qMin(row, last));
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // The end before the whole count is none of the rows shown: the last of them lies far into
    // the order, and reading it would hold the window for a row that is not the end. The true
    // end is stood on when the count arrives, unless the user stood on a row meanwhile.
    if (action == MoveEnd && modifiers.testFlag(Qt::ControlModifier) && model_->countPending() &&
        model_->rowCount() > 0) {
        standOnRow(std::numeric_limits<int>::max());
        return {};
    }
    return QTableView::moveCursor(action, modifiers);
}

const GridColumn* GridView::currentColumn() const {
    const QModelIndex c = currentIndex();
    if (!c.isValid() || c.column() >= model_->columnCount())
        return nullptr;
    return &model_->column(c.column());
}

void GridView::setRowWriter(RowWriter writer) {
    writer_ = std::move(writer);
    model_->setEditable(static_cast<bool>(writer_));
    setEditTriggers(writer_ ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed
                            : QAbstractItemView::NoEditTriggers);
}

void GridView::commitEdit() {
    const QModelIndex c = currentIndex();
    if (!c.isValid())
        return;
    if (QWidget* editor = indexWidget(c)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GridView::postRow(int row) {
    if (!writer_ || !model_->isModified(row))
        return;
    writer_(row);
    model_->markPosted(row);
}

void GridView::postPending() {
    commitEdit();
    postRow(currentRow());
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        Q_EMIT keyReleased(event);
    QTableView::keyReleaseEvent(event);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!writer_ || !previous.isValid() || previous.row() == current.row())
        return;
    const int left = previous.row();
    if (model_->isNewRow(left) && !model_->isModified(left)) {
        // An added row left untouched is dropped, as an append that was never typed into.
        if (left == model_->rowCount() - 1 && current.row() < left)
            model_->removeRowAt(left);
        return;
    }
    try {
        postRow(left);
    } catch (const std::exception& e) {
        if (errorHandler_)
            errorHandler_(QString::fromStdString(e.what()));
    }
}

} // namespace ormo::ui
