/*
 * Builds a small dialog with the single field EOnek and buttons to confirm or leave. It does
 * nothing with the text itself; the caller reads EOnek afterwards.
 */
#include "orders/windows/tfirsoneksec.h"

#include "platform/ui/fields.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

TFIrsoneksec::TFIrsoneksec(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FIrsoneksec"));
    setWindowTitle(QStringLiteral("Önek Seçimi ..."));
    auto* grup = new QGroupBox(QStringLiteral(" İrsaliye Ön Eki "), body());
    auto* kutu = new QVBoxLayout(grup);
    EOnek = ormo::ui::textField(grup, QStringLiteral("EOnek"), 10);
    kutu->addWidget(EOnek);
    // Being a child of the body does not place the group; this layout does.
    auto* govde = new QVBoxLayout(body());
    govde->addWidget(grup);
    addSaveButton(QStringLiteral("BBas"), QStringLiteral("Bas - F9"));
    addLeaveButton(QStringLiteral("BCik"), QStringLiteral("Çık"));
    setFirstField(EOnek);
}
