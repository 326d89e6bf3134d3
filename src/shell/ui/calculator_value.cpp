/*
 * Offers the value to a number field first and to a grid second; a null or other control is
 * refused and left unchanged.
 */
#include "shell/ui/calculator_value.h"

#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"

bool HesapMakinesiDegerAta(QWidget* Kontrol, double Deger) {
    if (auto* sayi = qobject_cast<ormo::ui::NumberEdit*>(Kontrol)) {
        sayi->setValue(Deger);
        return true;
    }
    auto* grid = qobject_cast<ormo::ui::GridView*>(Kontrol);
    if (!grid || !grid->gridModel().editable())
        return false;
    const ormo::ui::GridColumn* sutun = grid->currentColumn();
    const int satir = grid->currentRow();
    if (!sutun || satir < 0 || sutun->kind != ormo::ui::ColumnKind::Float)
        return false;
    // The order matters: the open edit is finished, Deger goes into the cell, and then the row is
    // posted with it.
    grid->commitEdit();
    grid->gridModel().setValue(satir, sutun->field, Deger);
    grid->postRow(satir);
    return true;
}
