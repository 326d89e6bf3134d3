/*
 * Turns a plain Up or Down press in a line edit into -1 or 1, and every other event into 0.
 */
#include "reporting/windows/alan_gezinme.h"

#include <QKeyEvent>
#include <QLineEdit>

int OkTusuYonu(QObject* Alan, QEvent* Olay) {
    if (Olay->type() != QEvent::KeyPress || !qobject_cast<QLineEdit*>(Alan))
        return 0;
    const auto* tus = static_cast<QKeyEvent*>(Olay);
    // Arrows of the numeric pad carry KeypadModifier, so that one modifier passes.
    if (tus->modifiers() != Qt::NoModifier && tus->modifiers() != Qt::KeypadModifier)
        return 0;
    return tus->key() == Qt::Key_Down ? 1 : tus->key() == Qt::Key_Up ? -1 : 0;
}
