#pragma once

#include <QStringList>

class QWidget;

// The visible group boxes of the window whose fields are all hidden: room shown empty. Each by
// its object name, else its title.
QStringList emptyVisibleGroups(QWidget* window);
// The window, with the title bar a window system adds to a dialog, fits a 1366×768 screen.
bool fitsTheScreen(const QWidget* window);
