/*
 * A null editor leaves the view with nothing to open for typing.
 */
#include "platform/ui/read_only_cells.h"

namespace ormo::ui {

QWidget* ReadOnlyCells::createEditor(QWidget*, const QStyleOptionViewItem&,
                                     const QModelIndex&) const {
    return nullptr;
}

} // namespace ormo::ui
