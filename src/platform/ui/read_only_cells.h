#pragma once

#include <QStyledItemDelegate>

namespace ormo::ui {

// For the columns of an editable grid that the user reads but does not type into (keys given
// by the program, computed amounts): no editor opens on them.
class ReadOnlyCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

} // namespace ormo::ui
