#pragma once

#include <QString>
#include <functional>

class QPushButton;

namespace ormo::ui {

class ListWindow;

// The buttons a picker's bar starts with: "Seç - Enter" (a double click too), then new, edit,
// copy and inspect, which run `card` with their button and its mode (1 new or copy, 2 edit,
// 3 inspect). The picker adds its own after them.
struct PickerButtons {
    QPushButton* choose;
    QPushButton* add;
    QPushButton* edit;
    QPushButton* copy;
    QPushButton* inspect;
};
PickerButtons addPickerButtons(ListWindow& list, std::function<void()> choose,
                               const std::function<void(QPushButton*, int)>& card,
                               const QString& inspectCaption);

} // namespace ormo::ui
