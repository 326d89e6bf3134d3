/*
 * Two layout checks that read a window's widgets and frame without changing them.
 */
#include "support/gui/window_checks.h"

#include <QGroupBox>
#include <QWidget>

QStringList emptyVisibleGroups(QWidget* window) {
    QStringList out;
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        // Asked relative to the window, so the answer holds even before the window itself is
        // shown.
        if (!g->isVisibleTo(window))
            continue;
        bool filled = false;
        for (QWidget* c : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            filled = filled || c->isVisibleTo(g);
        if (!filled)
            out << (g->objectName().isEmpty() ? g->title() : g->objectName());
    }
    return out;
}

bool fitsTheScreen(const QWidget* window) {
    // A frame 738 high still passes; 739 fails.
    const QSize boy = window->frameGeometry().size() + QSize(0, 30);
    return boy.width() <= 1366 && boy.height() <= 768;
}
