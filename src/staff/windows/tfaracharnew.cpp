/*
 * Edits the one vehicle movement held in Kayit, which the opener must fill before exec().
 * prepareFields() copies the record into the fields, the checks added in the constructor guard the
 * save, and write() copies the fields back and stores the record through the vehicle service. The
 * chosen account and product are held as keys in crsirano_ and stsirano_, while the read-only
 * fields beside them only show their texts. Kayit.Tur decides which of the two groups is visible.
 */
#include "staff/windows/tfaracharnew.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "staff/arac_servisi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using ormo::db::Query;
using ormo::ui::named;
using ormo::ui::textField;

TFAracharnew::TFAracharnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FAracharnew"));
    setWindowTitle(QStringLiteral("Araç Hareket Girişi..."));
    QWidget* b = body();
    LHartip = named(new QLabel(b), QStringLiteral("LHartip"));
    EFisno = textField(b, QStringLiteral("EFisno"), 10);
    EArackod = ormo::ui::comboField(b, QStringLiteral("EArackod"));
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    ESaat = textField(b, QStringLiteral("ESaat"), 2);
    EDakika = textField(b, QStringLiteral("EDakika"), 2);
    GCari = named(new QGroupBox(QStringLiteral(" Cari Hesap "), b), QStringLiteral("GCari"));
    ECarihesap = textField(GCari, QStringLiteral("ECarihesap"), 50);
    // Read-only because the text merely mirrors crsirano_: a name typed here would not change the
    // key that is saved. The product field below is read-only for the same reason.
    ECarihesap->setReadOnly(true);
    BCarihesap = ormo::ui::toolButton(GCari, QStringLiteral("BCarihesap"), QStringLiteral("..."));
    LCarikod = named(new QLabel(GCari), QStringLiteral("LCarikod"));
    ormo::ui::Form(GCari).row(QString(), {ECarihesap, BCarihesap, LCarikod});
    GStok = named(new QGroupBox(QStringLiteral(" Ürün "), b), QStringLiteral("GStok"));
    EStokkod = textField(GStok, QStringLiteral("EStokkod"), 50);
    EStokkod->setReadOnly(true);
    BStokkod = ormo::ui::toolButton(GStok, QStringLiteral("BStokkod"), QStringLiteral("..."));
    LStokkod = named(new QLabel(GStok), QStringLiteral("LStokkod"));
    ormo::ui::Form(GStok).row(QString(), {EStokkod, BStokkod, LStokkod});
    Emiktar = ormo::ui::numberField(b, QStringLiteral("Emiktar"), 5);
    EFiyat = ormo::ui::numberField(b, QStringLiteral("EFiyat"), 6);
    ETutar = ormo::ui::numberField(b, QStringLiteral("ETutar"), 2);
    ETesalan = textField(b, QStringLiteral("ETesalan"), 20);
    ETeseden = textField(b, QStringLiteral("ETeseden"), 20);
    EVarisyeri = textField(b, QStringLiteral("EVarisyeri"), 20);
    EKm = ormo::ui::numberField(b, QStringLiteral("EKm"), 2);
    EAciklama = textField(b, QStringLiteral("EAciklama"), 40);
    auto* GPersonel =
        named(new QGroupBox(QStringLiteral(" Personel "), b), QStringLiteral("GPersonel"));
    EPerkodu = ormo::ui::comboField(GPersonel, QStringLiteral("EPerkodu"));
    BPersonelSil =
        ormo::ui::toolButton(GPersonel, QStringLiteral("BPersonelSil"), QStringLiteral("X"));
    ormo::ui::Form(GPersonel).row(QString(), {EPerkodu, BPersonelSil});
    ormo::ui::Form(b)
        .row(QStringLiteral("Hareket Tipi"), {LHartip})
        .row(QStringLiteral("Fiş No"), {EFisno})
        .row(QStringLiteral("Araç"), {EArackod})
        .row(QStringLiteral("Tarih"), {ETarih})
        .row(QStringLiteral("Saat"), {ESaat, EDakika})
        .row(GCari)
        .row(GStok)
        .row(QStringLiteral("Miktar"), {Emiktar})
        .row(QStringLiteral("Fiyat"), {EFiyat})
        .row(QStringLiteral("Tutar"), {ETutar})
        .row(QStringLiteral("Teslim Alan"), {ETesalan})
        .row(QStringLiteral("Teslim Eden"), {ETeseden})
        .row(QStringLiteral("Varış Yeri"), {EVarisyeri})
        .row(QStringLiteral("Km"), {EKm})
        .row(QStringLiteral("Açıklama"), {EAciklama})
        .row(GPersonel);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EFisno);
    setArrowKeysMoveFocus(true);

    addCheck(
        EArackod, [this] { return anahtarKutusuSecili(EArackod) != 0; }, PlakaGirilmeliMesaji());
    // The condition runs when the user saves, so it sees the Tur the opener set and the account
    // chosen last. Type 9, for example, is refused while crsirano_ is 0; a type that takes a
    // product passes without an account.
    addCheck(
        ECarihesap, [this] { return !CariTuru(Kayit.Tur) || crsirano_ != 0; },
        QStringLiteral("Bir Cari Hesap Seçmelisiniz !.."));
    // A new movement only; an empty slip number is no number.
    addCheck(
        EFisno,
        [this] {
            // A changed movement already has its own slip number in the table, so looking it up
            // would refuse every such save that keeps its number.
            return Kayit.Kayittip == 2 || !AracServisi(hooks().database()).FisnoVar(EFisno->text());
        },
        AracFisnoMevcutMesaji());

    // Lets eventFilter() see the keys of both fields, where F10 opens the same chooser as the
    // button beside the field.
    for (QLineEdit* e : {ECarihesap, EStokkod})
        e->installEventFilter(this);
    connect(BCarihesap, &QToolButton::clicked, this, &TFAracharnew::cariSec);
    connect(BStokkod, &QToolButton::clicked, this, &TFAracharnew::stokSec);
    connect(BPersonelSil, &QToolButton::clicked, this, [this] { anahtarKutusuSec(EPerkodu, 0); });
    // textEdited is sent for the user's typing only, not for values set by the program. Loading a
    // movement therefore keeps its stored amount, even where that differs from price times
    // quantity.
    connect(Emiktar, &QLineEdit::textEdited, this, &TFAracharnew::tutarHesapla);
    connect(EFiyat, &QLineEdit::textEdited, this, &TFAracharnew::tutarHesapla);
    resize(520, 640);
}

bool TFAracharnew::CariTuru(int Tur) {
    // The visible group and the account check both depend on this answer: for type 11 the account
    // group is shown and an account is required, for type 2 the product group is shown instead.
    return Tur == 1 || Tur == 9 || Tur == 11;
}

void TFAracharnew::prepareFields() {
    AracHareket& k = Kayit;
    // Any Kayittip other than 2 counts as new, which includes a copy.
    setMode(k.Kayittip == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New);
    ormo::db::Connection& c = hooks().database();
    Query q(c, QStringLiteral("SELECT Sirano, Aracplaka FROM Araclar ORDER BY Aracplaka"));
    q.open();
    anahtarKutusuDoldur(EArackod, q, QStringLiteral("Sirano"), QStringLiteral("Aracplaka"));
    q.setSql(QStringLiteral("SELECT Persirano, Perissoy FROM Personel ORDER BY Perissoy"));
    q.open();
    anahtarKutusuDoldur(EPerkodu, q, QStringLiteral("Persirano"), QStringLiteral("Perissoy"));
    LHartip->setText(AracServisi(c).AracharTipYukle(k));
    const bool cari = CariTuru(k.Tur);
    GCari->setVisible(cari);
    GStok->setVisible(!cari);
    EFisno->setText(k.Fisno);
    anahtarKutusuSec(EArackod, k.Aracsira);
    ETarih->setDate(k.Tarih);
    // The time is held as hours, a separator and minutes: "08:45" is split into "08" and "45", the
    // character at position 2 being skipped. write() joins the two fields again with a colon. An
    // empty time leaves both fields empty.
    ESaat->setText(k.Saat.mid(0, 2));
    EDakika->setText(k.Saat.mid(3, 2));
    // Both keys are loaded whatever the type, the hidden group's too, because write() reads them
    // without asking which group is visible.
    cariGoster(k.Crsirano);
    stokGoster(k.Stsirano);
    Emiktar->setValue(k.Miktar);
    EFiyat->setValue(k.Fiyat);
    ETutar->setValue(k.Tutar);
    ETesalan->setText(k.Tesalan);
    ETeseden->setText(k.Teseden);
    EVarisyeri->setText(k.Varisyeri);
    EKm->setValue(k.Km);
    EAciklama->setText(k.Aciklama);
    anahtarKutusuSec(EPerkodu, k.Personel);
    EFisno->setFocus();
}

void TFAracharnew::cariGoster(int Crsirano) {
    // Everything is reset first and the key is set only once the card is found, so key and texts
    // agree: either 0 with empty fields, or the key with its card's texts. An account whose card
    // is gone thus counts as not chosen, and for an account type the check asks for another.
    crsirano_ = 0;
    ECarihesap->clear();
    LCarikod->clear();
    if (Crsirano == 0)
        return;
    Query q(hooks().database(),
            QStringLiteral("SELECT Carikod, Unvan FROM Carikart WHERE Crsirano = :Crsirano"));
    q.bind(QStringLiteral("Crsirano"), Crsirano);
    q.open();
    if (q.eof())
        return;
    crsirano_ = Crsirano;
    ECarihesap->setText(q.asText(QStringLiteral("Unvan")));
    LCarikod->setText(q.asText(QStringLiteral("Carikod")));
}

// A movement without a product shows an empty product.
void TFAracharnew::stokGoster(int Stsirano) {
    stsirano_ = 0;
    EStokkod->clear();
    LStokkod->clear();
    if (Stsirano == 0)
        return;
    Query q(hooks().database(),
            QStringLiteral("SELECT Stokkod, Stokadi FROM Stokkart WHERE Stsirano = :Stsirano"));
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    q.open();
    if (q.eof())
        return;
    // As with the account, a key without a card stays 0 here.
    stsirano_ = Stsirano;
    EStokkod->setText(q.asText(QStringLiteral("Stokadi")));
    LStokkod->setText(q.asText(QStringLiteral("Stokkod")));
}

void TFAracharnew::cariSec() {
    CariSecimIstegi istek;
    istek.SiralamaTuru = 2;
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariHesapSec(this, istek);
    // Leaving the chooser without a choice keeps the account shown before.
    if (s.Secildi)
        cariGoster(s.Crsirano);
    ECarihesap->setFocus();
}

// The chosen product's sales price becomes the price.
void TFAracharnew::stokSec() {
    StokSecimIstegi istek;
    istek.Siralama = QStringLiteral("STOKADI");
    istek.SadeceSecim = true;
    const StokSecimSonucu s = StokKartSec(this, istek);
    // A key of 0 is turned away here because stokGoster(0) would clear the product already shown.
    if (s.Sonuc == 1 && s.Stsirano != 0) {
        stokGoster(s.Stsirano);
        // This replaces a price the user may have typed before choosing the product.
        EFiyat->setValue(hooks()
                             .database()
                             .scalar(QStringLiteral("SELECT Fiyat4 FROM Stokkart WHERE Stsirano = "
                                                    ":Stsirano"),
                                     {{QStringLiteral("Stsirano"), s.Stsirano}})
                             .toDouble());
        // Setting the price from the program sends no textEdited, so the amount has to be worked
        // out by hand here.
        tutarHesapla();
    }
    EStokkod->setFocus();
}

void TFAracharnew::tutarHesapla() {
    // A price of 12.5 and a quantity of 40 give 500. An amount typed directly stands until the
    // price or quantity is edited or a product is chosen.
    ETutar->setValue(EFiyat->value() * Emiktar->value());
}

bool TFAracharnew::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ECarihesap || watched == EStokkod) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        watched == ECarihesap ? cariSec() : stokSec();
        // The key is used up here, so F10 does not go on to the field or the dialog.
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

bool TFAracharnew::write() {
    AracHareket& k = Kayit;
    k.Fisno = EFisno->text();
    k.Aracsira = anahtarKutusuSecili(EArackod);
    k.Plaka = EArackod->currentText().left(10);
    k.Tarih = ETarih->date();
    k.Saat = QString(ESaat->text() + u':' + EDakika->text()).left(5);
    k.Crsirano = crsirano_;
    // The account is written even when it is 0, but with no product shown the record keeps the
    // product fields it came with.
    if (stsirano_ != 0) {
        k.Stsirano = stsirano_;
        k.Stokkod = LStokkod->text().left(20);
    }
    k.Miktar = Emiktar->value();
    k.Fiyat = EFiyat->value();
    k.Tutar = ETutar->value();
    k.Tesalan = ETesalan->text();
    k.Teseden = ETeseden->text();
    k.Varisyeri = EVarisyeri->text();
    k.Km = EKm->value();
    k.Aciklama = EAciklama->text();
    k.Personel = anahtarKutusuSecili(EPerkodu);
    try {
        // k is Kayit itself, so the key given by the save reaches the opener, which uses it to
        // find the row in the list.
        AracServisi(hooks().database()).AracharKaydet(k);
    } catch (const ormo::db::DbError& e) {
        // A check another user's save made fail meanwhile: the movement stays to be changed.
        if (e.failure() != ormo::db::DbFailure::Other || !e.detail().isEmpty())
            throw;
        // Only a failure of kind Other without a detail gets here, and its headline is shown as
        // the message. Any other database failure is thrown on. Returning false keeps the dialog
        // open with everything typed still in place.
        hooks().warn(e.headline(), 10001);
        EFisno->setFocus();
        return false;
    }
    return true;
}
