/*
 * Records a van sale and its returns, then leads into the settlement of that day. Choosing a
 * representative fills the warehouse labels, BbilhazClick() loads the van's stock into the grid,
 * the user enters quantities there, and BKaydetClick() checks, saves and resets the window. The
 * grid helper stok_ holds the running totals, which toplamla() combines with the discount. The
 * entered lines are not passed to the save call: it receives the heading values and the database,
 * so the grid's edits must be committed first.
 */
#include "staff/windows/plasiyer/tfplassatis.h"

#include "platform/db/db_error.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"
#include "staff/plasiyer/plasiyer_servisi.h"
#include "staff/windows/plasiyer/plasiyer_alanlari.h"
#include "staff/windows/plasiyer/tfplashesapnew.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTime>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// Miktar and Iade are named again in the constructor, in the list given to PlasiyerStokIzgarasi;
// renaming one here means renaming it there too.
std::vector<ormo::ui::GridColumn> satisSutunlari() {
    return {
        {QStringLiteral("Stsirano"), QStringLiteral("Sırano"), ColumnKind::Integer, 55},
        {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 110},
        {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 200},
        {QStringLiteral("Fiyat"), QStringLiteral("Fiyat"), ColumnKind::Float, 80, 0, 2},
        {QStringLiteral("Mevcut"), QStringLiteral("Mevcut"), ColumnKind::Float, 80, 0, 2},
        {QStringLiteral("Miktar"), QStringLiteral("Satılan"), ColumnKind::Float, 80, 0, 2},
        {QStringLiteral("Tutar"), QStringLiteral("Tutar"), ColumnKind::Float, 90, 0, 2},
        {QStringLiteral("Iade"), QStringLiteral("İade"), ColumnKind::Float, 80, 0, 2},
        {QStringLiteral("Iadetutar"), QStringLiteral("İade Tutar"), ColumnKind::Float, 90, 0, 2}};
}

} // namespace

TFPlassatis::TFPlassatis(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FPlassatis"));
    setWindowTitle(QStringLiteral("Plasiyer Satış"));
    QWidget* b = body();
    ormo::db::Connection& c = hooks().database();
    Eplasiyer = ormo::ui::comboField(b, QStringLiteral("Eplasiyer"));
    Etarih = ormo::ui::dateField(b, QStringLiteral("Etarih"));
    Bbilhaz = ormo::ui::button(b, QStringLiteral("Bbilhaz"), QStringLiteral("Bilgi Hazırla"));
    LSirano = ormo::ui::named(new QLabel(QStringLiteral("0"), b), QStringLiteral("LSirano"));
    Liadedepo = ormo::ui::named(new QLabel(QStringLiteral("0"), b), QStringLiteral("Liadedepo"));
    RCarikart = new PlasiyerCariAlani(c, QStringLiteral("RCarikart"), b);
    RIadeCari = new PlasiyerCariAlani(c, QStringLiteral("RIadeCari"), b);
    auto* ust = new QWidget(b);
    ormo::ui::Form(ust)
        .row(QStringLiteral("Plasiyer"),
             {Eplasiyer, new QLabel(QStringLiteral("Depo "), b), LSirano,
              new QLabel(QStringLiteral("İade Depo"), b), Liadedepo})
        .row(QStringLiteral("Tarih"), {Etarih, Bbilhaz})
        .row(QStringLiteral(" Cari Hesap "), {RCarikart})
        .row(QStringLiteral(" İade Cari Hesap "), {RIadeCari});

    DbStSatici = ormo::ui::named(new ormo::ui::GridView(b), QStringLiteral("DbStSatici"));
    stok_ = new PlasiyerStokIzgarasi(DbStSatici, hooks(), satisSutunlari(),
                                     {QStringLiteral("Miktar"), QStringLiteral("Iade")});

    Eiskonto = ormo::ui::numberField(b, QStringLiteral("Eiskonto"));
    Eiadetutar = ormo::ui::numberField(b, QStringLiteral("Eiadetutar"));
    Etopmiktar = ormo::ui::numberField(b, QStringLiteral("Etopmiktar"));
    Earatoplam = ormo::ui::numberField(b, QStringLiteral("Earatoplam"));
    EKdv = ormo::ui::numberField(b, QStringLiteral("EKdv"));
    Etoptutar = ormo::ui::numberField(b, QStringLiteral("Etoptutar"));
    // These are results written by toplamla(); of the amounts below the grid the user types the
    // discount alone.
    for (ormo::ui::NumberEdit* e : {Eiadetutar, Etopmiktar, Earatoplam, EKdv, Etoptutar})
        e->setReadOnly(true);
    auto* sol = new QWidget(b);
    ormo::ui::Form(sol)
        .row(QStringLiteral(" İskonto "), {Eiskonto})
        .row(QStringLiteral(" İade Tutarı "), {Eiadetutar})
        .row(QStringLiteral("Toplam Miktar"), {Etopmiktar});
    auto* sag = new QWidget(b);
    ormo::ui::Form(sag)
        .row(QStringLiteral("Ara Tutar"), {Earatoplam})
        .row(QStringLiteral("Kdv Tutarı"), {EKdv})
        .row(QStringLiteral("Tutar"), {Etoptutar});
    auto* alt = new QHBoxLayout;
    alt->addWidget(sol);
    alt->addStretch(1);
    alt->addWidget(sag);

    auto* d = new QVBoxLayout(b);
    d->addWidget(ust);
    d->addWidget(DbStSatici, 1);
    d->addLayout(alt);

    Bmevcut = addButton(QStringLiteral("Bmevcut"), QStringLiteral("Mevcutlar"),
                        [this] { stok_->ac(true); });
    Bhepsi = addButton(QStringLiteral("Bhepsi"), QStringLiteral("Hepsi"), [this] { stok_->ac(); });
    // An ordinary button with its own F9 key, not the dialog's save button: after a save the
    // window is reset and stays open for the next representative.
    BKaydet = addButton(
        QStringLiteral("BKaydet"), QStringLiteral("Kaydet-F9"), [this] { BKaydetClick(); },
        QKeySequence(Qt::Key_F9));
    Bcik = addLeaveButton(QStringLiteral("Bcik"), QStringLiteral("Çıkış"));
    // Errors end here in a message, because an exception must not pass from a slot into Qt's event
    // loop.
    connect(Bbilhaz, &QPushButton::clicked, this, [this] {
        try {
            BbilhazClick();
        } catch (const std::exception& e) {
            hooks().showError(QString::fromStdString(e.what()));
        }
    });
    // This signal also comes when code changes the selection, so the reset after a save updates
    // the warehouse labels without further help.
    connect(Eplasiyer, &QComboBox::currentIndexChanged, this, &TFPlassatis::plasiyerSecildi);
    connect(stok_, &PlasiyerStokIzgarasi::toplamlarDegisti, this, &TFPlassatis::toplamla);
    // Sent for typing only. Code that sets the discount has to call toplamla() afterwards, as
    // BKaydetClick() does.
    connect(Eiskonto, &QLineEdit::textEdited, this, &TFPlassatis::toplamla);
    setFirstField(Eplasiyer);
    resize(1000, 640);
    keepPlacement(QStringLiteral("Plassatis"));
}

// Saving stays disabled until BbilhazClick() has loaded a stock list, so there are lines to save.
void TFPlassatis::prepareFields() {
    PlasiyerKutusuDoldur(Eplasiyer, hooks().database(), PlasiyerSecimi());
    Etarih->setDate(QDate::currentDate());
    BKaydet->setEnabled(false);
}

// Puts the two warehouse numbers of the chosen card in the labels; with no choice a blank card is
// used and nothing is read. The labels are more than display: BbilhazClick() and BKaydetClick()
// read them back as numbers, so they must hold bare digits without any added text.
void TFPlassatis::plasiyerSecildi() {
    const int p = anahtarKutusuSecili(Eplasiyer);
    const PlasiyerKarti k = p == 0 ? PlasiyerKarti{} : PlasiyerKartiOku(hooks().database(), p);
    LSirano->setText(QString::number(k.Perdepo));
    Liadedepo->setText(QString::number(k.Periadedepo));
}

// Runs when the grid reports new totals and when the discount is typed. All five results come from
// one calculation, so they agree with each other.
void TFPlassatis::toplamla() {
    const PlasiyerToplami t =
        PlasiyerToplamHesapla(stok_->Miktar, stok_->Tutar, stok_->Iadetutar, Eiskonto->value());
    Etopmiktar->setValue(t.Miktar);
    Earatoplam->setValue(t.Aratoplam);
    EKdv->setValue(t.Kdv);
    Etoptutar->setValue(t.Tutar);
    Eiadetutar->setValue(t.Iadetutar);
}

// Prepares the sale for the chosen representative. All checks come before the old list is emptied,
// so a refusal leaves the lines on the screen untouched.
void TFPlassatis::BbilhazClick() {
    const int p = anahtarKutusuSecili(Eplasiyer);
    if (p == 0) {
        hooks().warn(PlasiyerSecinizMesaji(), 10001);
        Eplasiyer->setFocus();
        return;
    }
    if (Etarih->isEmpty()) {
        hooks().warn(PlasiyerTarihMesaji(), 10001);
        Etarih->setFocus();
        return;
    }
    if (!PlasiyerDepoGecerli(LSirano->text().toInt())) {
        hooks().warn(PlasiyerDepoMesaji(), 10001);
        Eplasiyer->setFocus();
        return;
    }
    // The card is read again for its accounts; the user may still choose others before saving.
    const PlasiyerKarti k = PlasiyerKartiOku(hooks().database(), p);
    RCarikart->setCrsirano(k.Persatcr);
    RIadeCari->setCrsirano(k.Periadecr);
    // The old lines are cleared before the van's warehouse is loaded, so quantities entered
    // earlier cannot mix with the new list; the grid is opened last, once the rows exist.
    stok_->bosalt();
    PlasiyerStokDoldur(hooks().database(), k.Perdepo);
    stok_->ac();
    BKaydet->setEnabled(true);
    DbStSatici->setFocus();
}

// Saves the sale, offers the settlement and resets the window. A refused check or a reported
// failure returns before the list is emptied, so the user can correct the entry and press again.
void TFPlassatis::BKaydetClick() {
    // A quantity still being typed in a cell would otherwise be missing from both the return check
    // below and the save.
    DbStSatici->commitEdit();
    // The window's own checks first, in the order the user meets them.
    const bool iade = stok_->Iadetutar != 0;
    QWidget* alan = nullptr;
    QString mesaj;
    if (RCarikart->crsirano() == 0) {
        alan = RCarikart;
        mesaj = PlasiyerCariMesaji();
    } else if (iade && RIadeCari->crsirano() == 0) {
        alan = RIadeCari;
        mesaj = PlasiyerIadeCariMesaji();
    } else if (iade && !PlasiyerDepoGecerli(Liadedepo->text().toInt())) {
        // The return warehouse is a label and takes no input. It comes from the representative's
        // card, so the focus goes to the box where another one can be chosen.
        alan = Eplasiyer;
        mesaj = PlasiyerIadeDepoMesaji();
    }
    if (alan) {
        hooks().warn(mesaj, 10001);
        alan->setFocus();
        return;
    }
    // The values are given by position, and the two accounts are both plain numbers: swapping them
    // would compile and post to the wrong accounts.
    const PlasiyerSatisi s{anahtarKutusuSecili(Eplasiyer), Etarih->date(), RCarikart->crsirano(),
                           RIadeCari->crsirano(), Eiskonto->value()};
    try {
        // Lives only inside the try block, so it is already destroyed when the handler shows its
        // warning.
        WaitWindow bekle(QStringLiteral("Bilgiler Dosyaya Yazılıyor"));
        PlasiyerSatisKaydet(hooks().database(), s);
    } catch (const ormo::db::DbError& e) {
        // Only an Other failure without detail becomes a warning; anything else is rethrown.
        if (e.failure() != ormo::db::DbFailure::Other || !e.detail().isEmpty())
            throw;
        hooks().warn(e.headline(), 10001);
        return;
    }
    // Done once the sale is stored. Emptying the list and disabling the button keep a second F9
    // from writing the same sale again.
    stok_->bosalt();
    BKaydet->setEnabled(false);
    // The day's settlement of the representative.
    PlasiyerHesabiAc(this, s.Persirano, s.Tarih);
    // Reached whether or not the settlement was saved, since the sale is already stored and does
    // not depend on it. Key 0 stands for no representative.
    anahtarKutusuSec(Eplasiyer, 0);
    RCarikart->setCrsirano(0);
    Eiskonto->setValue(0);
    // Setting the discount in code sends no textEdited, so the totals are refreshed by hand.
    toplamla();
    Eplasiyer->setFocus();
}
