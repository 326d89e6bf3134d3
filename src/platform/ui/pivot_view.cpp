/*
 * Shows a pivot table as a grid below four bars of buttons, all fed by one PivotModel. User
 * actions run one way: a drop, a menu entry, a measure button or a click in the grid calls the
 * model, and the bars are rebuilt when it emits arrangementChanged. Printing reads the same model
 * and takes the column widths from the grid, so the pages follow the proportions on screen.
 * Exporting is left to a function set from outside.
 */
#include "platform/ui/pivot_view.h"

#include "platform/messages/messages.h"
#include "platform/ui/pivot_texts.h"
#include "platform/ui/pivot_toolbar.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>
#include <QVBoxLayout>

namespace ormo::ui {

namespace {

// The grid of the view: Enter or Space on a row member collapses or opens it as a click does.
class PivotGrid : public QTableView {
public:
    using QTableView::QTableView;

protected:
    // Emits the grid's own clicked signal for the current cell, so the keyboard reaches
    // cellClicked through the same connection as the mouse. The key then ends here; without a
    // current cell it goes to the base class.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
             event->key() == Qt::Key_Enter) &&
            currentIndex().isValid()) {
            Q_EMIT clicked(currentIndex());
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

} // namespace

PivotView::PivotView(QWidget* parent)
    : QWidget(parent), model_(new PivotModel(this)), grid_(new PivotGrid(this)),
      fields_(new PivotToolbar(QStringLiteral("RaporAlanlari"), QStringLiteral("Rapor Alanları"),
                               PivotArea::Fields, this)),
      measures_(new PivotToolbar(QStringLiteral("Degerler"), QStringLiteral("Değerler"),
                                 PivotArea::Fields, this)),
      columns_(new PivotToolbar(QStringLiteral("Sutunlar"), QStringLiteral("Sütunlar"),
                                PivotArea::Columns, this)),
      rows_(new PivotToolbar(QStringLiteral("Satirlar"), QStringLiteral("Satırlar"),
                             PivotArea::Rows, this)) {
    // The measures bar carries the same area as the bar of unused dimensions, so it must refuse
    // drops and stay out of the dropped connections below.
    measures_->setAcceptDrops(false);
    grid_->setObjectName(QStringLiteral("PivotGrid"));
    grid_->setModel(model_);
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setSectionsClickable(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fields_);
    layout->addWidget(measures_);
    layout->addWidget(columns_);
    layout->addWidget(rows_);
    layout->addWidget(grid_, 1);

    for (PivotToolbar* bar : {fields_, columns_, rows_})
        connect(bar, &PivotToolbar::dropped, this, &PivotView::moveTo);
    // The bars are filled through this signal alone and stay empty until the model first reports
    // an arrangement.
    connect(model_, &PivotModel::arrangementChanged, this, &PivotView::refreshBars);
    connect(grid_, &QTableView::clicked, this, &PivotView::cellClicked);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { model_->toggleColumn(section); });
}

PivotToolbar* PivotView::toolbar(PivotArea area) const {
    // Fields leaves the switch for the return at the end. The measures bar is never the answer
    // here; it has its own accessor.
    switch (area) {
    case PivotArea::Columns:
        return columns_;
    case PivotArea::Rows:
        return rows_;
    case PivotArea::Fields:
        break;
    }
    return fields_;
}

void PivotView::setTexts(const QStringList& lines) {
    // A key for which pivotText gives an empty string keeps the text in use, so a partial list
    // changes just what it names.
    const auto text = [&](const char* key, const QString& otherwise) {
        const QString t = pivotText(lines, QString::fromLatin1(key));
        return t.isEmpty() ? otherwise : t;
    };
    model_->setTotalNames(text("RowTotalName", model_->rowTotalName()),
                          text("ColumnTotalName", model_->columnTotalName()));
    columns_->setTitle(text("PanelColumnsCaption", columns_->title()));
    rows_->setTitle(text("PanelRowsCaption", rows_->title()));
    filtersCaption_ = text("pvMeasureCommon13", filtersCaption_);
    filterError_ = text("dimFilterError", filterError_);
    measureError_ = text("pvCubeErr8", measureError_);
}

void PivotView::refreshBars() {
    for (PivotToolbar* bar : {fields_, columns_, rows_}) {
        const QStringList names = model_->dimensionsIn(bar->area());
        QStringList captions;
        for (const QString& n : names)
            captions << model_->dimension(n).caption;
        // The buttons are replaced on each refresh, so their menu connection has to be made again
        // each time.
        for (PivotFieldButton* b : bar->setFields(names, captions, true))
            connect(
                b, &PivotFieldButton::menuRequested, this,
                [this](const QString& name, const QPoint& at) { dimensionMenu(name)->popup(at); });
    }
    const QStringList names = model_->measures();
    QStringList captions;
    for (const QString& n : names)
        captions << model_->measure(n).caption;
    for (PivotFieldButton* b : measures_->setFields(names, captions, false)) {
        b->setCheckable(true);
        b->setChecked(model_->measureActive(b->name()));
        // The button is already unchecked when the model refuses, so it is checked again. clicked
        // isn't emitted by setChecked, so this doesn't call the handler a second time.
        connect(b, &QToolButton::clicked, this, [this, b](bool on) {
            if (!model_->setMeasureActive(b->name(), on)) {
                b->setChecked(true);
                UyariMesaj(measureError_, 10001);
            }
        });
    }
}

QString PivotView::areaCaption(PivotArea area) const {
    return toolbar(area)->title();
}

QMenu* PivotView::dimensionMenu(const QString& dimension) {
    // One menu exists at a time: the pointer returned by an earlier call is dead after this line.
    // The view owns the menu, not the caller.
    delete menu_;
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("PivotMenu"));
    for (PivotArea area : {PivotArea::Fields, PivotArea::Columns, PivotArea::Rows}) {
        // A menu choice names no place within the area, so it passes -1 where a drop passes its
        // position.
        QAction* a = menu_->addAction(areaCaption(area), this,
                                      [this, dimension, area] { moveTo(dimension, area, -1); });
        a->setEnabled(model_->area(dimension) != area);
    }
    QMenu* filter = menu_->addMenu(filtersCaption_);
    for (const QString& member : model_->members(dimension)) {
        QAction* a = filter->addAction(member);
        a->setCheckable(true);
        a->setChecked(model_->memberShown(dimension, member));
        connect(a, &QAction::toggled, this, [this, dimension, member, a](bool on) {
            if (!model_->setMemberShown(dimension, member, on)) {
                // Unlike clicked, toggled is also emitted by setChecked; without the blocker the
                // correction would call this handler again.
                const QSignalBlocker block(a);
                a->setChecked(true);
                UyariMesaj(filterError_, 10001);
            }
        });
    }
    return menu_;
}

// Drops and menu choices both end here. The bars aren't touched; they follow the model's
// arrangementChanged.
void PivotView::moveTo(const QString& dimension, PivotArea area, int position) {
    model_->moveDimension(dimension, area, position);
}

void PivotView::cellClicked(const QModelIndex& index) {
    // Only the leading header columns hold row members; a click on a value to their right does
    // nothing.
    if (index.column() < model_->headerColumns())
        model_->toggleRow(index.row(), index.column());
}

void PivotView::exportAs(Export kind, const QString& title) {
    if (exporter_)
        exporter_(*grid_, title, kind);
}

void PivotView::printPreview(const QString& title, const QMarginsF& millimetres) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(millimetres, QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("PivotOnizleme"));
    // The preview emits this whenever it needs the pages afresh. Capturing title by reference
    // holds because exec returns only once the dialog is closed.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, &title](QPrinter* p) { paintPages(*p, title); });
    preview.exec();
}

void PivotView::paintPages(QPrinter& printer, const QString& title) const {
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double width = page.width();
    const int columns = model_->columnCount();
    double shown = 0;
    for (int c = 0; c < columns; ++c)
        shown += grid_->columnWidth(c);
    // Columns are stretched to the page width, but by no more than 1.5. With a width of 9000,
    // columns totalling 12000 give 9000 / 12000 = 0.75, while columns totalling 3000 give 9000 /
    // 6000 = 1.5 and take up 4500.
    const double scale = shown > 0 ? width / std::max(shown, width / 1.5) : 1;
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    const double line = painter.fontMetrics().height() * 1.3;
    QFont bold = font;
    bold.setBold(true);

    const auto cellRect = [&](int c, double x, double y, double lines) {
        return QRectF(x, y, grid_->columnWidth(c) * scale, line * lines);
    };
    // The tallest title sets the height of the whole header row; one line break in it counts as
    // two lines.
    int headerLines = 1;
    for (int c = 0; c < columns; ++c)
        headerLines = std::max<int>(
            headerLines,
            static_cast<int>(model_->headerData(c, Qt::Horizontal).toString().count(u'\n')) + 1);

    double y = 0;
    // Draws at y and moves y on to the first row below, so a new page must set y back to 0 before
    // the call.
    const auto header = [&] {
        painter.setFont(bold);
        painter.drawText(QRectF(0, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, title);
        y += line * 1.5;
        double x = 0;
        for (int c = 0; c < columns; ++c) {
            const QRectF r = cellRect(c, x, y, headerLines);
            painter.drawRect(r);
            painter.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                             model_->headerData(c, Qt::Horizontal).toString());
            x += r.width();
        }
        y += line * headerLines;
    };
    header();
    for (int row = 0; row < model_->rowCount(); ++row) {
        // A row that would pass the bottom edge moves whole to the next page, below a repeated
        // header.
        if (y + line > page.height()) {
            printer.newPage();
            y = 0;
            header();
        }
        // The header leaves the bold font set, so each row chooses its font again.
        painter.setFont(row == model_->totalRow() ? bold : font);
        double x = 0;
        for (int c = 0; c < columns; ++c) {
            const QModelIndex at = model_->index(row, c);
            const QRectF r = cellRect(c, x, y, 1);
            painter.drawRect(r);
            painter.drawText(r.adjusted(2, 0, -2, 0),
                             static_cast<int>(model_->data(at, Qt::TextAlignmentRole).toInt()),
                             at.data().toString());
            x += r.width();
        }
        y += line;
    }
}

} // namespace ormo::ui
