/*
 * Gives a pivot's table a flat white look with thin grey lines, then switches the model's zeros
 * off and its collapse glyphs on.
 */
#include "platform/ui/pivot_look.h"

#include "platform/ui/pivot_view.h"

#include <QHeaderView>
#include <QTableView>

void PivotGridAyarla(ormo::ui::PivotView& PivotGrid) {
    QTableView* grid = PivotGrid.grid();
    grid->setFrameShape(QFrame::NoFrame);
    grid->setStyleSheet(QStringLiteral(
        "QTableView { background: white; gridline-color: #d0d0d0; }"
        "QHeaderView::section { background: white; border: 0; border-right: 1px solid #d0d0d0;"
        " border-bottom: 1px solid #d0d0d0; padding: 2px; }"));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Header sections keep their plain look when cells under them are selected.
    grid->horizontalHeader()->setHighlightSections(false);
    PivotGrid.model().setShowZeros(false);
    PivotGrid.model().setCollapseGlyphs(true);
    // Schedules a repaint of the cells with the new settings.
    grid->viewport()->update();
}
