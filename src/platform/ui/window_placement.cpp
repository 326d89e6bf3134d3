#include "platform/ui/window_placement.h"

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

} // namespace ormo::ui
