#pragma once

#include "platform/ui/list_window.h"

namespace ormo::ui {

// Where a list moves after an entry was saved: the row whose field has the value, or (field
// empty) the row it stood on.
struct SavedEntry {
    bool saved = false;
    QString field;
    QVariant value;
};

// A small definition list: "Yeni - F7" and "Düzelt - F8" open the window's entry dialog and
// reload the list after a save, "Sil - F3" deletes the current row after the delete
// confirmation, Esc leaves. A concrete list states its columns, query, dialog and delete.
class DefinitionList : public ListWindow {
    Q_OBJECT
public:
    explicit DefinitionList(WindowHooks& hooks, QWidget* parent = nullptr);

    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BCikis;

protected:
    // The entry dialog for a new row or for the current one (none on an empty list).
    virtual SavedEntry openEntry(bool isNew) = 0;
    // Deletes the current row after the confirmation; false when it refused (and said why).
    virtual bool deleteCurrent() = 0;
    // After a delete: the list read again; the row it stands on is the window's choice.
    virtual void afterDelete() { refresh(); }

private:
    void entry(bool isNew);
    void remove();
};

} // namespace ormo::ui
