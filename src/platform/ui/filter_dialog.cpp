/*
 * Builds what list filters share on top of EntryDialog: the confirm and clear buttons, the opening
 * groups, the tick-all pair and the emptying of the fields. The constructor makes the two buttons,
 * and a derived dialog then fills the body. Where it uses addDocumentRanges, that comes before its
 * other groups, because it sets the layout they go into.
 */
#include "platform/ui/filter_dialog.h"

#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ormo::ui {

FilterDialog::FilterDialog(WindowHooks& hooks, QWidget* parent) : EntryDialog(hooks, parent) {
    BFiltrele = addSaveButton(QStringLiteral("BFiltrele"), QStringLiteral("Filitrele - F9"));
    BTemizle = addButton(
        QStringLiteral("BTemizle"), QStringLiteral("Temizle - F4"),
        [this] {
            // Resolved at the click, so a derived dialog's own clearFields runs here before save
            // confirms the emptied fields.
            clearFields();
            save();
        },
        QKeySequence(Qt::Key_F4));
}

QVBoxLayout* FilterDialog::addDocumentRanges(QLineEdit*& codeFrom, QToolButton*& pickFrom,
                                             QLineEdit*& codeTo, QToolButton*& pickTo,
                                             const std::function<void(QLineEdit*)>& pick,
                                             const QString& numberTitle, QLineEdit*& numberFrom,
                                             QLineEdit*& numberTo) {
    // A widget holds one layout only, so the body must have none yet. The groups find the body
    // through this column's parentWidget.
    auto* column = new QVBoxLayout(body());
    addAccountCodeRange(column, codeFrom, pickFrom, codeTo, pickTo, pick);
    addTextRange(column, numberTitle, QStringLiteral("Ebelbas"), numberFrom,
                 QStringLiteral("Ebelbit"), numberTo);
    return column;
}

void FilterDialog::addTickAllButtons(QBoxLayout* row, QListWidget* list, QPushButton*& all,
                                     QPushButton*& none) {
    all = addButtonIn(row, QStringLiteral("BHepsi"), QStringLiteral("Hepsi"),
                      [list] { tickAll(list, true); });
    none = addButtonIn(row, QStringLiteral("BHicbiri"), QStringLiteral("Hiçbiri"),
                       [list] { tickAll(list, false); });
}

QPushButton* FilterDialog::finishDocumentFilter(QWidget* firstField) {
    setFirstField(firstField);
    setArrowKeysMoveFocus(true);
    BTemizle->setText(QStringLiteral("Temizle-F4"));
    return addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
}

// The tests go from special to general: NumberEdit is a QLineEdit too, but takes a 0 so that its
// number follows its text. The search covers all depths and also meets the line inside a spin box,
// which is skipped there because the spin box goes to its minimum in its own branch. A tick list
// matches no branch and keeps its ticks.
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
