#pragma once

#include "platform/ui/entry_dialog.h"

namespace ormo::ui {

// A list's filter: "Filitrele - F9" confirms with 1, "Temizle - F4" empties every field and
// confirms, Esc leaves with -1 and the list keeps its filter. The list rebuilds its query from
// the fields in its current sort.
class FilterDialog : public EntryDialog {
    Q_OBJECT
public:
    explicit FilterDialog(WindowHooks& hooks, QWidget* parent = nullptr);

    QPushButton* BFiltrele;
    QPushButton* BTemizle;

protected:
    // Empties every field of the dialog: texts, numbers and dates cleared, boxes unticked,
    // choices back to their first entry.
    virtual void clearFields();
};

} // namespace ormo::ui
