/*
 * Adds a picker's standard buttons to a list and returns pointers to them. Choosing has its own
 * handler, also run by a double click; the other four go through one callback that receives the
 * pressed button and a mode.
 */
#include "platform/ui/picker_buttons.h"

#include "platform/ui/list_window.h"

#include <QPushButton>
#include <memory>

namespace ormo::ui {

PickerButtons addPickerButtons(ListWindow& list, std::function<void()> choose,
                               const std::function<void(QPushButton*, int)>& card,
                               const QString& inspectCaption) {
    PickerButtons b{};
    b.choose = list.addAction(ListAction::Choose, QStringLiteral("BSec"),
                              QStringLiteral("Seç - Enter"), std::move(choose));
    list.setActivateButton(b.choose);
    const auto cardButton = [&](ListAction action, const char* name, const QString& caption,
                                QPushButton*& button, int mode) {
        // The handler is made before its button: it reaches the button through a shared cell.
        auto made = std::make_shared<QPushButton*>(nullptr);
        // The lambda holds its own copies of the callback and the shared cell, so it outlives this
        // call. The cell is filled only once addAction returns, before a press can reach it.
        button = list.addAction(action, QString::fromLatin1(name), caption,
                                [card, made, mode] { card(*made, mode); });
        *made = button;
    };
    // New and copy both pass mode 1, so only the button tells the callback which was pressed.
    cardButton(ListAction::New, "BYeni", QStringLiteral("Yeni - F7"), b.add, 1);
    cardButton(ListAction::Edit, "BDuzelt", QStringLiteral("Düzelt - F8"), b.edit, 2);
    cardButton(ListAction::Copy, "BKopyala", QStringLiteral("Kopyala-F6"), b.copy, 1);
    cardButton(ListAction::Inspect, "BIncele", inspectCaption, b.inspect, 3);
    return b;
}

} // namespace ormo::ui
