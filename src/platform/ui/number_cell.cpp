/*
 * Edits a number in a cell as right-aligned text. The editor is filled from the model's edit role,
 * and on commit its text is parsed, rounded and handed to the writer with the row number, while
 * the model passed in is left unused.
 */
#include "platform/ui/number_cell.h"

#include "platform/numeric/number_text.h"

#include <QLineEdit>
#include <cmath>

namespace ormo::ui {

NumberCell::NumberCell(Writer write, int decimals, const QString& editorName, QObject* parent)
    : QStyledItemDelegate(parent), write_(std::move(write)), decimals_(decimals),
      editorName_(editorName) {}

QWidget* NumberCell::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                  const QModelIndex&) const {
    auto* e = new QLineEdit(parent);
    e->setObjectName(editorName_);
    e->setFrame(false);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

// The view installs itself on a new editor after creating it and before filling it.
void NumberCell::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Qt runs the filter installed last first, so installing this one again at each fill puts it
    // ahead of the view's.
    if (keyFilter_) {
        editor->removeEventFilter(keyFilter_);
        editor->installEventFilter(keyFilter_);
    }
    static_cast<QLineEdit*>(editor)->setText(
        ormo::numeric::plainNumber(index.data(Qt::EditRole).toDouble()));
}

void NumberCell::setModelData(QWidget* editor, QAbstractItemModel*,
                              const QModelIndex& index) const {
    double deger = 0;
    if (!ormo::numeric::parseNumber(static_cast<QLineEdit*>(editor)->text(), deger))
        return;
    // With 2 decimals, 1.239 becomes 123.9, rounds to 124 and is written as 1.24.
    const double carpan = std::pow(10.0, decimals_);
    write_(index.row(), std::round(deger * carpan) / carpan);
}

} // namespace ormo::ui
