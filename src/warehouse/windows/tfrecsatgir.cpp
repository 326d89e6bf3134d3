/*
 * Edits one recipe line, either a stock item with unit, quantity and type or an expense with an
 * amount. Diyalogtipi chooses which of two field groups prepareFields shows and fills from Satir,
 * and write checks the entry and puts it back into Satir. Nothing is stored here: the opener sets
 * Satir and Diyalogtipi beforehand and applies Satir when the dialog ends with 1. A stock item
 * comes from the picker, and its key is kept in the hidden label LSirano.
 */
#include "warehouse/windows/tfrecsatgir.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::named;
using ormo::ui::textField;

TFRecSatGir::TFRecSatGir(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FRecSatGir"));
    setWindowTitle(QStringLiteral("Ürün Girişi"));
    QWidget* b = body();
    auto* dikey = new QVBoxLayout(b);
    dikey->setContentsMargins(0, 0, 0, 0);
    LReckod = named(new QLabel(b), QStringLiteral("LReckod"));
    LRecadi = named(new QLabel(b), QStringLiteral("LRecadi"));
    dikey->addWidget(ormo::ui::sideBySide({LReckod, LRecadi}, b));

    Grurungir = named(new QGroupBox(b), QStringLiteral("Grurungir"));
    ormo::ui::Form s(Grurungir);
    EStokkod = textField(Grurungir, QStringLiteral("EStokkod"), 20);
    SbStokkod = ormo::ui::toolButton(Grurungir, QStringLiteral("SbStokkod"), QStringLiteral("..."));
    s.row(QStringLiteral("Stok Kodu"), {EStokkod, SbStokkod});
    EStokadi = textField(Grurungir, QStringLiteral("EStokadi"), 40);
    SbStokadi = ormo::ui::toolButton(Grurungir, QStringLiteral("SbStokadi"), QStringLiteral("..."));
    s.row(QStringLiteral("Stok Adı"), {EStokadi, SbStokadi});
    EBirim = textField(Grurungir, QStringLiteral("EBirim"), 10);
    s.row(QStringLiteral("Birim"), {EBirim});
    EMiktar = named(new ormo::ui::NumberEdit(7, Grurungir), QStringLiteral("EMiktar"));
    s.row(QStringLiteral("Miktar"), {EMiktar});
    // The position in this list is the value of Satir.Urcins, 0 to 3, so entries must not be
    // reordered or inserted without converting stored lines.
    Etip = ormo::ui::comboField(Grurungir, QStringLiteral("Etip"),
                                {QStringLiteral("Hammadde"), QStringLiteral("Mamül"),
                                 QStringLiteral("Gider"), QStringLiteral("Sarf")});
    s.row(QStringLiteral("Tipi"), {Etip});
    // Hidden storage for the chosen item's key. The text "0" means that no item has been chosen,
    // and write tests for exactly that.
    LSirano = named(new QLabel(QStringLiteral("0"), Grurungir), QStringLiteral("LSirano"));
    LSirano->hide();
    dikey->addWidget(Grurungir);

    Grgider = named(new QGroupBox(QStringLiteral(" Gider "), b), QStringLiteral("Grgider"));
    ormo::ui::Form g(Grgider);
    EGiderkod = ormo::ui::comboField(Grgider, QStringLiteral("EGiderkod"));
    g.row(QStringLiteral("Gider"), {EGiderkod});
    EGidermik = named(new ormo::ui::NumberEdit(4, Grgider), QStringLiteral("EGidermik"));
    g.row(QStringLiteral("Tutar"), {EGidermik});
    dikey->addWidget(Grgider);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setArrowKeysMoveFocus(true);
    // Without the filter, F10 in these two fields would not reach eventFilter below.
    for (QLineEdit* e : {EStokkod, EStokadi})
        e->installEventFilter(this);
    connect(SbStokkod, &QToolButton::clicked, this, [this] { stokSec(EStokkod); });
    connect(SbStokadi, &QToolButton::clicked, this, [this] { stokSec(EStokadi); });
    resize(460, 260);
}

// F10 in the code or name field opens the picker, just like the button beside it. Returning true
// ends the key press there; everything else goes on to the base class.
bool TFRecSatGir::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested first, because the cast to QKeyEvent is valid for key events and
    // not for others.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10 &&
        (watched == EStokkod || watched == EStokadi)) {
        stokSec(static_cast<QLineEdit*>(watched));
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

// Lets the user pick an item, starting from what the given field holds, and takes over its key,
// code, name and unit.
void TFRecSatGir::stokSec(QLineEdit* Alan) {
    StokSecimIstegi istek;
    // The picker is sorted by the column the user searched in: by code from EStokkod, by name from
    // EStokadi.
    istek.Siralama = Alan == EStokkod ? QStringLiteral("STOKKOD") : QStringLiteral("STOKADI");
    istek.Aranan = Alan->text();
    istek.SadeceSecim = true;
    const StokSecimSonucu s = StokKartSec(this, istek);
    // Leaving the picker without a choice keeps the fields and the key from before.
    if (s.Sonuc != 1)
        return;
    // The key is replaced together with the code and name, so the hidden value and the visible
    // text describe the same item.
    LSirano->setText(QString::number(s.Stsirano));
    EStokkod->setText(s.Stokkod);
    EStokadi->setText(s.Stokadi);
    // The unit is looked up on the stock card by the key just chosen.
    EBirim->setText(hooks()
                        .database()
                        .scalar(QStringLiteral("SELECT Birim FROM Stokkart WHERE Stsirano = :S"),
                                {{QStringLiteral("S"), s.Stsirano}})
                        .toString());
    // The quantity is what is left to enter once the item is known.
    EMiktar->setFocus();
}

// Both groups always exist; one is shown, and the other is hidden and left unfilled.
void TFRecSatGir::prepareFields() {
    const bool gider = Diyalogtipi == 2;
    Grgider->setVisible(gider);
    Grurungir->setVisible(!gider);
    if (gider) {
        ormo::db::Query q(hooks().database());
        q.setSql(QStringLiteral("SELECT Sirano, Aciklama FROM Gidertur ORDER BY Aciklama"));
        q.open();
        anahtarKutusuDoldur(EGiderkod, q, QStringLiteral("Sirano"), QStringLiteral("Aciklama"));
        // An expense line carries its expense key in Stsirano, where write also puts it, so an
        // existing line finds its entry again. For a line of another kind, key 0 and amount 0 are
        // used.
        anahtarKutusuSec(EGiderkod, Satir.Tur == 3 ? Satir.Stsirano : 0);
        EGidermik->setValue(Satir.Tur == 3 ? Satir.Miktar : 0);
        setFirstField(EGiderkod);
    } else {
        LSirano->setText(QString::number(Satir.Stsirano));
        EStokkod->setText(Satir.Stokkod);
        EStokadi->setText(Satir.Stokadi);
        EBirim->setText(Satir.Birim);
        // Keeps the index within the four entries: -1 becomes 0 and 5 becomes 3.
        Etip->setCurrentIndex(std::clamp(Satir.Urcins, 0, 3));
        EMiktar->setValue(Satir.Miktar);
        setFirstField(EStokkod);
    }
}

// Checks the entry and moves it into Satir. On false Satir is untouched, as both checks come
// before the first assignment.
bool TFRecSatGir::write() {
    if (Diyalogtipi == 1) {
        // Warns, puts the focus on the field at fault and returns false, so a check can return its
        // result directly.
        const auto uyar = [this](QWidget* Alan, const QString& Mesaj) {
            hooks().warn(Mesaj, 10001);
            Alan->setFocus();
            return false;
        };
        if (LSirano->text() == QStringLiteral("0"))
            return uyar(EStokkod, QStringLiteral("Lütfen Bir Stok Seçiniz !.."));
        // A quantity of exactly 0 is refused; 0.5 passes.
        if (EMiktar->value() == 0)
            return uyar(EMiktar, QStringLiteral("Miktarı girmelisiniz !.."));
    }
    // The branch goes by the line's kind and not by Diyalogtipi. The two agree because the opener
    // passes type 2 exactly when Tur is 3, and each branch must read the group that was filled.
    if (Satir.Tur == 3) {
        Satir.Miktar = EGidermik->value();
        Satir.Gidersira = anahtarKutusuSecili(EGiderkod);
        Satir.Stsirano = Satir.Gidersira;
        // The expense's name is kept twice, cut to 20 characters here and to 40 in Stokadi, the
        // field in which a stock line has its name.
        Satir.Gideradi = EGiderkod->currentText().left(20);
        Satir.Stokadi = EGiderkod->currentText().left(40);
        // An expense has neither stock code nor unit, so nothing from an earlier state of the line
        // may remain in them.
        Satir.Stokkod.clear();
        Satir.Birim.clear();
        Satir.Urcins = 3;
    } else {
        Satir.Miktar = EMiktar->value();
        // The key comes from the hidden label, which the check above has found to be other than
        // "0" in a type 1 dialog.
        Satir.Stsirano = LSirano->text().toInt();
        Satir.Stokkod = EStokkod->text().left(20);
        Satir.Stokadi = EStokadi->text().left(40);
        Satir.Birim = EBirim->text().left(10);
        // The reverse of the setCurrentIndex call in prepareFields.
        Satir.Urcins = Etip->currentIndex();
    }
    return true;
}
