/*
 * Window places travel through an ini file as two kinds of value under the caller's section:
 * top-level windows store Qt's opaque saved state, child frames a plain rectangle and a maximized
 * flag. Restoring touches the widget only for values found, so a first run keeps the default
 * place.
 */
#include "platform/ui/window_placement.h"

#include <QMdiSubWindow>
#include <QSettings>
#include <QWidget>

namespace ormo::ui {

void restorePlacement(QWidget* window, const QString& iniFile, const QString& section) {
    QSettings ini(iniFile, QSettings::IniFormat);
    const QByteArray geometry = ini.value(section + QStringLiteral("/Geometry")).toByteArray();
    if (!geometry.isEmpty())
        window->restoreGeometry(geometry);
}

void savePlacement(const QWidget* window, const QString& iniFile, const QString& section) {
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.setValue(section + QStringLiteral("/Geometry"), window->saveGeometry());
}

void restoreFramePlacement(QMdiSubWindow* frame, const QString& iniFile, const QString& section) {
    QSettings ini(iniFile, QSettings::IniFormat);
    // A window's saved state reads as no place at all.
    const QRect place = ini.value(section + QStringLiteral("/Geometry")).toRect();
    // The rectangle goes first, so a frame maximized next has it as the place to return to.
    if (place.isValid())
        frame->setGeometry(place);
    if (ini.value(section + QStringLiteral("/Maximized")).toBool())
        frame->showMaximized();
}

void saveFramePlacement(const QMdiSubWindow* frame, const QString& iniFile,
                        const QString& section) {
    QSettings ini(iniFile, QSettings::IniFormat);
    const bool maximized = frame->isMaximized();
    // Written on every save, so an earlier true does not outlast a frame since restored.
    ini.setValue(section + QStringLiteral("/Maximized"), maximized);
    // A maximized or minimized frame keeps the place it had before.
    if (!maximized && !frame->isMinimized())
        ini.setValue(section + QStringLiteral("/Geometry"), frame->geometry());
}

} // namespace ormo::ui
