#pragma once

#include <QStringList>

class QWidget;

// The visible group boxes of the window whose fields are all hidden: room shown empty. Each by
// its object name, else its title.
QStringList emptyVisibleGroups(QWidget* window);
