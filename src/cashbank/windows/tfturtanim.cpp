/*
 * Edits one expense or income type; the TurTablosu tells TurKaydet which of the two tables to
 * write. The opener sets Islem, and for an edit Kayit, before the dialog is shown. prepareFields
 * puts Kayit into the fields, and write puts it back after a successful save. The ledger account
 * can be typed or picked with the button or F10.
 */
#include "cashbank/windows/tfturtanim.h"

#include "accounts/windows/komsu_bolumler.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::named;

// Tur is kept as a reference and has to outlive the dialog.
TFTurtanim::TFTurtanim(const TurTablosu& Tur, bool Gider, QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent), tur_(Tur) {
    setObjectName(Gider ? QStringLiteral("FGidertannew") : QStringLiteral("FGelirtannew"));
    setWindowTitle(Gider ? QStringLiteral("Gider Tanımlama ...")
                         : QStringLiteral("Gelir Tanımlama ..."));
    EKod = ormo::ui::textField(body(), QStringLiteral("EKod"), 15);
    EAciklama = ormo::ui::textField(body(), QStringLiteral("EAciklama"), 40);
    EKdvorani = ormo::ui::numberField(body(), QStringLiteral("EKdvorani"), 0);
    EMuhkod = ormo::ui::textField(body(), QStringLiteral("EMuhkod"), 20);
    BMuhkod = ormo::ui::toolButton(body(), QStringLiteral("BMuhkod"), QStringLiteral("..."));
    connect(BMuhkod, &QToolButton::clicked, this, &TFTurtanim::hesapSec);
    EMuhkod->installEventFilter(this);
    ormo::ui::Form(body())
        .row(QStringLiteral("Kod"), {EKod})
        .row(QStringLiteral("Açıklama"), {EAciklama})
        .row(QStringLiteral("Kdv Oranı"), {EKdvorani})
        .row(QStringLiteral("Muhasebe Kodu"), {EMuhkod, BMuhkod});
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(EKod);
    setArrowKeysMoveFocus(true);
    // write does not test for an empty code or name itself; these two registrations stand for that
    // check.
    requireText(EKod, QStringLiteral("Bir Kod Girmelisiniz !.."));
    requireText(EAciklama, QStringLiteral("Bir Açıklama Girmelisiniz !.."));
}

void TFTurtanim::prepareFields() {
    // A new type starts from an empty record, so nothing the opener left in Kayit, its Sirano
    // included, gets into the save.
    if (Islem == 1)
        Kayit = TurKaydi{};
    EKod->setText(Kayit.Kod);
    EAciklama->setText(Kayit.Aciklama);
    EKdvorani->setValue(Kayit.Kdvorani);
    EMuhkod->setText(Kayit.Hesapkod);
}

bool TFTurtanim::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EMuhkod && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        hesapSec();
        // F10 is used up here and goes no further.
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

void TFTurtanim::hesapSec() {
    SecilenHesap h;
    if (MuhasebeHesabiSec(this, EMuhkod->text(), h)) {
        EMuhkod->setText(h.Hesapkod);
        // The text was set by the program, not typed, so the change is marked by hand.
        setChanged(true);
    }
}

bool TFTurtanim::write() {
    // Working on a copy carries Sirano along for an edit and leaves Kayit as it was if the save is
    // refused.
    TurKaydi k = Kayit;
    k.Kod = EKod->text();
    k.Aciklama = EAciklama->text();
    k.Kdvorani = static_cast<int>(EKdvorani->value());
    k.Hesapkod = EMuhkod->text();
    const QString red = TurKaydet(hooks().database(), tur_, Islem, k);
    if (!red.isEmpty()) {
        // The refusal text decides where the cursor goes: to the code if that code exists already,
        // to the name for any other reason.
        hooks().warn(red, 10001);
        (red == TurKoduVarMesaji() ? EKod : EAciklama)->setFocus();
        return false;
    }
    Kayit = k;
    return true;
}
