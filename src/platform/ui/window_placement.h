#pragma once

#include <QString>

class QMdiSubWindow;
class QWidget;

namespace ormo::ui {

// Keeps a window's state and position between runs in one section of an ini file.
void restorePlacement(QWidget* window, const QString& iniFile, const QString& section);
void savePlacement(const QWidget* window, const QString& iniFile, const QString& section);

// The same for the frame of a child window in the main window: its place and size, and
// whether it was maximized. A frame is not a window: given a window's saved state it would
// come back maximized without the place to return to, a frameless box painted over the others.
void restoreFramePlacement(QMdiSubWindow* frame, const QString& iniFile, const QString& section);
void saveFramePlacement(const QMdiSubWindow* frame, const QString& iniFile, const QString& section);

} // namespace ormo::ui
