#pragma once

#include <QKeySequence>

class QAbstractButton;
class QWidget;

namespace ormo::ui {

// The key named on a button presses it while the focus is anywhere inside `window`, and only
// while the button is visible and enabled; otherwise the key does nothing.
void bindKey(QWidget* window, const QKeySequence& key, QAbstractButton* button);

// Return and the keypad's Enter.
void bindEnter(QWidget* window, QAbstractButton* button);

} // namespace ormo::ui
