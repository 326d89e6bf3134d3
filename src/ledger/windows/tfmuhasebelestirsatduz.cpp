/*
 * Lets the user change the account, amounts and description of one voucher line. The fields
 * themselves are the result: the account picker fills three of them together, and write() judges
 * from them whether saving may close the dialog. Nothing is stored in the database here, so the
 * opener reads the fields afterwards.
 */
#include "ledger/windows/tfmuhasebelestirsatduz.h"

#include "ledger/windows/tfhesapsec.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/shell_hooks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TFMuhasebelestirsatduz::TFMuhasebelestirsatduz(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMuhasebelestirsatduz"));
    setWindowTitle(QStringLiteral("Satır Düzenle ..."));
    QWidget* g = body();
    ormo::ui::Form f(g);
    EHesapkod = ormo::ui::textField(g, QStringLiteral("EHesapkod"), 20);
    // The code cannot be typed, so code, name and key change together through the picker.
    EHesapkod->setReadOnly(true);
    SbHesapkod = ormo::ui::toolButton(g, QStringLiteral("SbHesapkod"), QStringLiteral("..."));
    connect(SbHesapkod, &QToolButton::clicked, this, [this] { EHesapkodButtonClick(); });
    LHesapadi = ormo::ui::named(new QLabel(g), QStringLiteral("LHesapadi"));
    LSirano = ormo::ui::named(new QLabel(QStringLiteral("0"), g), QStringLiteral("LSirano"));
    LSirano->hide();
    f.row(QStringLiteral("Hesap"), {EHesapkod, SbHesapkod, LHesapadi});
    EBorc = ormo::ui::numberField(g, QStringLiteral("EBorc"));
    f.row(QStringLiteral("Borç"), {EBorc});
    EAlacak = ormo::ui::numberField(g, QStringLiteral("EAlacak"));
    f.row(QStringLiteral("Alacak"), {EAlacak});
    EAciklama = ormo::ui::textField(g, QStringLiteral("EAciklama"), 50);
    f.row(QStringLiteral("Açıklama"), {EAciklama});
    buttonRow()->addStretch();
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış "));
    setArrowKeysMoveFocus(true);
    setFirstField(EBorc);
}

// Leaving the picker without a choice keeps the account shown before.
void TFMuhasebelestirsatduz::EHesapkodButtonClick() {
    SecilenHesap h;
    if (!HesapSec(this, EHesapkod->text(), h))
        return;
    EHesapkod->setText(h.Hesapkod);
    LSirano->setText(QString::number(h.Sirano));
    LHesapadi->setText(h.Hesapadi);
}

// Debit 100 with credit 0 passes; 100 with 50 is refused. Two zero amounts pass, and then the
// account key alone decides.
bool TFMuhasebelestirsatduz::write() {
    // A line carries one amount and an account; otherwise the dialog simply stays.
    if (EBorc->value() != 0 && EAlacak->value() != 0)
        return false;
    return LSirano->text() != QLatin1String("0");
}
