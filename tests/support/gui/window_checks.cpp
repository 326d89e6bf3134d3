#include "support/gui/window_checks.h"

#include <QGroupBox>
#include <QWidget>

QStringList emptyVisibleGroups(QWidget* window) {
    QStringList out;
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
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
