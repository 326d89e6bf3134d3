/*
 * Lays out three code fields and the two ends of a barcode range in a dialog that neither looks up
 * nor checks what is typed, so an empty or reversed range reaches the opener as it stands.
 */
#include "stock/windows/tfstokaraliksec.h"

#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "shell/ui/shell_hooks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFStokaraliksec::TFStokaraliksec(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStokaraliksec"));
    setWindowTitle(QStringLiteral("Stok Ürün Aralığı Seçimi"));
    ormo::ui::Form f(body());
    EOzelkod1 = ormo::ui::textField(body(), QStringLiteral("EOzelkod1"), 10);
    EOzelkod2 = ormo::ui::textField(body(), QStringLiteral("EOzelkod2"), 10);
    EOzelkod3 = ormo::ui::textField(body(), QStringLiteral("EOzelkod3"), 10);
    f.row(QStringLiteral(" Özel Kod "), {EOzelkod1, EOzelkod2, EOzelkod3});
    EBarbas = ormo::ui::textField(body(), QStringLiteral("EBarbas"), 20);
    EBarbit = ormo::ui::textField(body(), QStringLiteral("EBarbit"), 20);
    f.row(QStringLiteral(" Barkod Aralığı "),
          {new QLabel(QStringLiteral("Başlangıç"), body()), EBarbas,
           new QLabel(QStringLiteral("Son"), body()), EBarbit});
    // Neither prepareFields nor write is overridden in this class, so what F9 and ESC do is left
    // wholly to EntryDialog.
    BDevam = addSaveButton(QStringLiteral("BDevam"), QStringLiteral("Devam - F9"));
    BIptal = addLeaveButton(QStringLiteral("BIptal"), QStringLiteral("İptal -ESC"));
    setFirstField(EOzelkod1);
}
