#pragma once

#include <QString>

class QWidget;

namespace ormo::ui {

// Keeps a window's state and position between runs in one section of an ini file.
void restorePlacement(QWidget* window, const QString& iniFile, const QString& section);
void savePlacement(const QWidget* window, const QString& iniFile, const QString& section);

} // namespace ormo::ui
