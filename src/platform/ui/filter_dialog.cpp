#include "platform/ui/filter_dialog.h"

#include "platform/ui/fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace ormo::ui {

FilterDialog::FilterDialog(WindowHooks& hooks, QWidget* parent) : EntryDialog(hooks, parent) {
    BFiltrele = addSaveButton(QStringLiteral("BFiltrele"), QStringLiteral("Filitrele - F9"));
    BTemizle = addButton(
        QStringLiteral("BTemizle"), QStringLiteral("Temizle - F4"),
        [this] {
            clearFields();
            save();
        },
        QKeySequence(Qt::Key_F4));
}

void FilterDialog::clearFields() {
    for (QWidget* w : body()->findChildren<QWidget*>()) {
        if (auto* number = qobject_cast<NumberEdit*>(w))
            number->setValue(0);
        else if (auto* line = qobject_cast<QLineEdit*>(w);
                 line && !line->parent()->inherits("QAbstractSpinBox"))
            line->clear();
        else if (auto* check = qobject_cast<QCheckBox*>(w))
            check->setChecked(false);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->isEditable() ? combo->clearEditText() : combo->setCurrentIndex(0);
        else if (auto* spin = qobject_cast<QSpinBox*>(w))
            spin->setValue(spin->minimum());
        else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w))
            dspin->setValue(dspin->minimum());
    }
}

} // namespace ormo::ui
