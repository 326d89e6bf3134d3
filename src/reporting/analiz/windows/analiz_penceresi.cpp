/*
 * Lets a child window work alone or inside an MDI frame: closing, restoring and saving the
 * placement go to the frame when the parent is a QMdiSubWindow, else to the window itself. The
 * first show restores the placement and then calls IlkGosterim; later shows skip both.
 */
#include "reporting/analiz/windows/analiz_penceresi.h"

#include "platform/ui/window_placement.h"
#include "shell/ui/shell_hooks.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>

AnalizPenceresi::AnalizPenceresi(const QString& Yerlesim, QWidget* parent)
    : QWidget(parent), yerlesim_(Yerlesim) {}

void AnalizPenceresi::Kapat() {
    if (auto* cerceve = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cerceve->close();
    else
        close();
}

void AnalizPenceresi::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (gosterildi_)
        return;
    // Set before IlkGosterim, so that a show event arriving while it runs cannot start it again.
    gosterildi_ = true;
    if (auto* cerceve = qobject_cast<QMdiSubWindow*>(parentWidget()))
        ormo::ui::restoreFramePlacement(cerceve, ormo::ui::placementIniFile(), yerlesim_);
    else if (isWindow())
        ormo::ui::restorePlacement(this, ormo::ui::placementIniFile(), yerlesim_);
    IlkGosterim();
}

void AnalizPenceresi::hideEvent(QHideEvent* event) {
    // Spontaneous hides come from the window system, not from the program, and save no placement.
    if (!event->spontaneous()) {
        if (auto* cerceve = qobject_cast<QMdiSubWindow*>(parentWidget()))
            ormo::ui::saveFramePlacement(cerceve, ormo::ui::placementIniFile(), yerlesim_);
        else if (isWindow())
            ormo::ui::savePlacement(this, ormo::ui::placementIniFile(), yerlesim_);
    }
    QWidget::hideEvent(event);
}

void AnalizPenceresi::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Kapat();
        return;
    }
    QWidget::keyPressEvent(event);
}
