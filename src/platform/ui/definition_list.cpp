/*
 * Wires the buttons of a definition list to two flows, entry and remove, which leave the dialog,
 * the delete and the reload after it to virtual methods of the concrete list.
 */
#include "platform/ui/definition_list.h"

#include "platform/ui/window_hooks.h"

#include <QPushButton>

namespace ormo::ui {

DefinitionList::DefinitionList(WindowHooks& hooks, QWidget* parent) : ListWindow(hooks, parent) {
    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { entry(true); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { entry(false); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { remove(); });
    BCikis = addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çık"), {});
    setActivateButton(BDuzelt);
}

void DefinitionList::entry(bool isNew) {
    // An empty list is not checked here: openEntry(false) has to cope with it and return an
    // unsaved result, which skips the reload.
    const SavedEntry saved = openEntry(isNew);
    if (saved.saved) {
        if (saved.field.isEmpty())
            refresh();
        else
            refreshAt(saved.field, saved.value);
    }
    grid()->setFocus();
}

void DefinitionList::remove() {
    // The empty check comes first, so no confirmation is asked when there is no row.
    if (isEmpty() || !hooks().confirmDelete())
        return;
    if (deleteCurrent())
        afterDelete();
}

} // namespace ormo::ui
