/*
 * Ties keys to buttons through shortcuts owned by the window. The button's state is tested at each
 * press, so hiding or disabling it later needs no rebinding, and a held key clicks once.
 */
#include "platform/ui/key_binding.h"

#include <QAbstractButton>
#include <QShortcut>

namespace ormo::ui {

void bindKey(QWidget* window, const QKeySequence& key, QAbstractButton* button) {
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, button, [window, button] {
        if (button->isVisibleTo(window) && button->isEnabled())
            button->click();
    });
}

void bindEnter(QWidget* window, QAbstractButton* button) {
    bindKey(window, QKeySequence(Qt::Key_Return), button);
    bindKey(window, QKeySequence(Qt::Key_Enter), button);
}

} // namespace ormo::ui
