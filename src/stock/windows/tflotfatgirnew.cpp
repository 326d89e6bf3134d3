/*
 * Asks for the lot number and expiry date of one document line. LotGirisiAc() fills the dialog
 * from the line, runs it and hands back the lot and date only after a save. The lot can be typed
 * or chosen through LotSec(), which opens the lot list for the current card. With Calistipi 2 the
 * checks set up in the constructor also compare the lot with its recorded balance; other values
 * skip that comparison.
 */
#include "stock/windows/tflotfatgirnew.h"

#include "platform/db/connection.h"
#include "platform/db/serial_date.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/lot_takip.h"
#include "stock/windows/tflottakip.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFLotfatgirnew::TFLotfatgirnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FLotfatgirnew"));
    setWindowTitle(QStringLiteral("Lot Numarası Girişi ..."));
    LStsirano = ormo::ui::named(new QLabel(body()), QStringLiteral("LStsirano"));
    LStokkod = ormo::ui::named(new QLabel(body()), QStringLiteral("LStokkod"));
    LStokadi = ormo::ui::named(new QLabel(body()), QStringLiteral("LStokadi"));
    // As long as the batch column of the document lines, so what is entered is what is kept.
    ELotno = ormo::ui::textField(body(), QStringLiteral("ELotno"), 20);
    // Lets eventFilter() see F10 before the field does.
    ELotno->installEventFilter(this);
    BLotsec = ormo::ui::button(body(), QStringLiteral("BLotsec"), QStringLiteral("..."));
    // Taking no focus keeps the cursor in the lot field when the button is clicked, and Tab goes
    // on to the date.
    BLotsec->setFocusPolicy(Qt::NoFocus);
    ELottar = ormo::ui::dateField(body(), QStringLiteral("ELottar"));
    EMiktar = ormo::ui::numberField(body(), QStringLiteral("EMiktar"), 3);
    EMiktar->setReadOnly(true);
    EMiktar->setFocusPolicy(Qt::NoFocus);
    ormo::ui::Form(body())
        .row(QStringLiteral("Stok Kod"), {LStokkod})
        .row(QStringLiteral("Stok Adı"), {LStokadi})
        .row(QStringLiteral("Sıra No"), {LStsirano})
        .row(QStringLiteral("Lot Numarası"), {ELotno, BLotsec})
        .row(QStringLiteral(" Son Kullanım Tarihi "), {ELottar})
        .row(QStringLiteral("Miktar"), {EMiktar});
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet-F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(ELotno);
    connect(BLotsec, &QPushButton::clicked, this, [this] { LotSec(); });

    requireText(ELotno, QStringLiteral("Lot Numarası Girmemişsiniz !.."));
    // The lot is looked up together with the card's key, so the same number recorded for another
    // card does not count. The lambdas read the fields when the check runs, not when it is set up,
    // so values filled in after construction are used.
    addCheck(
        ELotno,
        [this] {
            return Calistipi != 2 ||
                   LotBakiyesiOku(hooks().database(), ELotno->text(), LStsirano->text().toInt())
                       .Var;
        },
        QStringLiteral("Bu Lot Numarası Kaydedilmemiş. Önce Alış Faturası İle Girişini "
                       "Yapmalısınız !.."));
    addCheck(
        ELotno,
        [this] {
            if (Calistipi != 2)
                return true;
            const LotBakiyesi b =
                LotBakiyesiOku(hooks().database(), ELotno->text(), LStsirano->text().toInt());
            // Both sides are rounded alike before the comparison, because a double may carry a
            // tiny remainder: 0.1 + 0.2 is held slightly above 0.3 and would otherwise fail
            // against a balance of 0.3. Taking exactly the whole balance is allowed.
            return Yuvarla(6, EMiktar->value()) <= Yuvarla(6, b.Mevcut);
        },
        QStringLiteral("Elinizde Bu Lot Numaralı Kayıtdan Satmak İstediğiniz Kadar Yok !.."));
}

void TFLotfatgirnew::prepareFields() {
    // Only an empty date becomes today's; a date brought along from the line is kept.
    if (ELottar->isEmpty())
        ELottar->setDate(QDate::currentDate());
}

bool TFLotfatgirnew::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ELotno && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        LotSec();
        // Returning true ends the key press here, so neither the field nor the base class handles
        // F10 a second time.
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

void TFLotfatgirnew::LotSec() {
    TFLottakip F(this);
    // The mode and the card are set before the list is shown. Any result other than 1 leaves the
    // fields as they were.
    F.SecimModu = 2;
    F.StokNo = LStsirano->text().toInt();
    if (F.showModal() != 1)
        return;
    // Cut to the same 20 characters the field accepts.
    ELotno->setText(F.currentValue(QStringLiteral("Lotno")).toString().left(20));
    ELottar->setDate(ormo::db::dateFromSerial(F.currentValue(QStringLiteral("Bittar")).toDouble()));
    // The card's key is taken over with the lot because the balance checks read it from this
    // label; the two must belong together.
    LStsirano->setText(F.currentValue(QStringLiteral("Stsirano")).toString());
    LStokkod->setText(F.currentValue(QStringLiteral("Stokkod")).toString());
    LStokadi->setText(F.currentValue(QStringLiteral("Stokadi")).toString());
    ELotno->setFocus();
}

// Returns true only after a save. Lotno and Lottar are both the starting values and the result,
// and on a false return they are unchanged. Without a card, Stsirano 0, it warns and does not open
// the dialog, since a lot is looked up per card.
bool LotGirisiAc(QWidget* parent, int Calistipi, int Stsirano, const QString& Stokkod,
                 const QString& Stokadi, double Miktar, QString& Lotno, QDate& Lottar) {
    if (Stsirano == 0) {
        ormo::ui::shellHooks().warn(
            QStringLiteral("Lot Girmek İçin Önce Bir Ürün Seçmelisiniz !.."), 10001);
        return false;
    }
    TFLotfatgirnew F(parent);
    F.Calistipi = Calistipi;
    F.LStsirano->setText(QString::number(Stsirano));
    F.LStokkod->setText(Stokkod);
    F.LStokadi->setText(Stokadi);
    F.ELotno->setText(Lotno);
    F.ELottar->setDate(Lottar);
    F.EMiktar->setValue(Miktar);
    if (F.exec() != 1)
        return false;
    Lotno = F.ELotno->text();
    Lottar = F.ELottar->date();
    return true;
}
