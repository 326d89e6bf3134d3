/*
 * Records the goods loaded into a representative's van. Choosing the representative shows the
 * van's warehouse, BbilhazClick() loads that warehouse's stock into the grid, and BKaydetClick()
 * commits the entered quantities and saves them. The save call gets the representative, the date
 * and the database but no lines, so what the grid has not committed is not part of the loading.
 * After a save the window empties itself and is locked briefly before it takes the next one.
 */
#include "staff/windows/plasiyer/tfplasyukle.h"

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

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// In milliseconds: 2000 keeps the window locked for two seconds after a saved loading.
constexpr int kYuklemeBeklemesiMs = 2000;

// Miktar is also named in the constructor, in the list given to PlasiyerStokIzgarasi, and the two
// names must match. Loading has no return columns, unlike the van sale.
std::vector<ormo::ui::GridColumn> yuklemeSutunlari() {
    return {{QStringLiteral("Stsirano"), QStringLiteral("Sırano"), ColumnKind::Integer, 60},
            {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 120},
            {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 240},
            {QStringLiteral("Fiyat"), QStringLiteral("Fiyat"), ColumnKind::Float, 90, 0, 2},
            {QStringLiteral("Mevcut"), QStringLiteral("Mevcut"), ColumnKind::Float, 90, 0, 2},
            {QStringLiteral("Miktar"), QStringLiteral("Miktar"), ColumnKind::Float, 90, 0, 2},
            {QStringLiteral("Tutar"), QStringLiteral("Tutar"), ColumnKind::Float, 100, 0, 2}};
}

} // namespace

TFPlasyukle::TFPlasyukle(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FPlasyukle"));
    setWindowTitle(QStringLiteral("Plasiyer Yükleme"));
    QWidget* b = body();
    Eplasiyer = ormo::ui::comboField(b, QStringLiteral("Eplasiyer"));
    LSirano = ormo::ui::named(new QLabel(QStringLiteral("0"), b), QStringLiteral("LSirano"));
    Etarih = ormo::ui::dateField(b, QStringLiteral("Etarih"));
    Bbilhaz = ormo::ui::button(b, QStringLiteral("Bbilhaz"), QStringLiteral("Bilgi Hazırla"));
    auto* ust = new QWidget(b);
    ormo::ui::Form(ust)
        .row(QStringLiteral("Plasiyer"), {Eplasiyer, LSirano})
        .row(QStringLiteral("Tarih"), {Etarih, Bbilhaz});

    DbStSatici = ormo::ui::named(new ormo::ui::GridView(b), QStringLiteral("DbStSatici"));
    stok_ = new PlasiyerStokIzgarasi(DbStSatici, hooks(), yuklemeSutunlari(),
                                     {QStringLiteral("Miktar")});

    Etopmiktar = ormo::ui::numberField(b, QStringLiteral("Etopmiktar"));
    Etoptutar = ormo::ui::numberField(b, QStringLiteral("Etoptutar"));
    // Both totals are copied from stok_ whenever it reports a change, so they are not typed.
    for (ormo::ui::NumberEdit* e : {Etopmiktar, Etoptutar})
        e->setReadOnly(true);
    auto* alt = new QWidget(b);
    ormo::ui::Form(alt)
        .row(QStringLiteral("Toplam Miktar"), {Etopmiktar})
        .row(QStringLiteral("Toplam Tutar"), {Etoptutar});

    auto* d = new QVBoxLayout(b);
    d->addWidget(ust);
    d->addWidget(DbStSatici, 1);
    d->addWidget(alt);

    // The window stays for the next representative: its save is a button of its own.
    BKaydet = addButton(
        QStringLiteral("BKaydet"), QStringLiteral("Kaydet-F9"), [this] { BKaydetClick(); },
        QKeySequence(Qt::Key_F9));
    Bcik = addLeaveButton(QStringLiteral("Bcik"), QStringLiteral("Çıkış"));
    // Reports errors here, since Qt does not support exceptions that leave a slot for the event
    // loop.
    connect(Bbilhaz, &QPushButton::clicked, this, [this] {
        try {
            BbilhazClick();
        } catch (const std::exception& e) {
            hooks().showError(QString::fromStdString(e.what()));
        }
    });
    // The signal also follows a selection made in code, so clearing the box after a save brings
    // the warehouse label back to 0.
    connect(Eplasiyer, &QComboBox::currentIndexChanged, this, &TFPlasyukle::plasiyerSecildi);
    connect(stok_, &PlasiyerStokIzgarasi::toplamlarDegisti, this, [this] {
        Etopmiktar->setValue(stok_->Miktar);
        Etoptutar->setValue(stok_->Tutar);
    });
    setFirstField(Eplasiyer);
    resize(900, 600);
    keepPlacement(QStringLiteral("Plasyukle"));
}

void TFPlasyukle::prepareFields() {
    PlasiyerKutusuDoldur(Eplasiyer, hooks().database(), PlasiyerSecimi());
    Etarih->setDate(QDate::currentDate());
}

// Reads the card only when someone is chosen; otherwise the label shows 0. BbilhazClick() takes
// the warehouse from this label, so it must remain a bare number.
void TFPlasyukle::plasiyerSecildi() {
    const int p = anahtarKutusuSecili(Eplasiyer);
    LSirano->setText(QString::number(p == 0 ? 0 : PlasiyerKartiOku(hooks().database(), p).Perdepo));
}

// Checks the representative, the van's warehouse and the date before touching the list, so a
// refusal keeps the quantities already entered. A missing warehouse sends the focus to the
// representative, because the number comes from that card and cannot be typed.
void TFPlasyukle::BbilhazClick() {
    if (anahtarKutusuSecili(Eplasiyer) == 0) {
        hooks().warn(PlasiyerSecinizMesaji(), 10001);
        Eplasiyer->setFocus();
        return;
    }
    if (!PlasiyerDepoGecerli(LSirano->text().toInt())) {
        hooks().warn(PlasiyerDepoMesaji(), 10001);
        Eplasiyer->setFocus();
        return;
    }
    if (Etarih->isEmpty()) {
        hooks().warn(PlasiyerTarihMesaji(), 10001);
        Etarih->setFocus();
        return;
    }
    // Clear, load, open, in this order: earlier quantities are dropped before the new stock is
    // read in, and the grid opens on the finished list.
    stok_->bosalt();
    PlasiyerStokDoldur(hooks().database(), LSirano->text().toInt());
    stok_->ac();
    DbStSatici->setFocus();
}

// Saves the loading and makes the window ready for another. On a failure the list is not emptied,
// so the quantities remain for another attempt.
void TFPlasyukle::BKaydetClick() {
    // Brings in the cell still being edited; its quantity would otherwise be left out of the saved
    // loading.
    DbStSatici->commitEdit();
    try {
        // Ends with the try block, so the wait window is destroyed before a warning appears.
        WaitWindow bekle(QStringLiteral("Bilgiler Dosyaya Yazılıyor"));
        PlasiyerYuklemeKaydet(hooks().database(), anahtarKutusuSecili(Eplasiyer), Etarih->date());
    } catch (const ormo::db::DbError& e) {
        // An Other failure without detail is a message for the user and is shown as a warning;
        // every other database failure is rethrown.
        if (e.failure() != ormo::db::DbFailure::Other || !e.detail().isEmpty())
            throw;
        hooks().warn(e.headline(), 10001);
        return;
    }
    // Emptied only after the save has succeeded, so the same lines are not there to be loaded
    // twice.
    stok_->bosalt();
    anahtarKutusuSec(Eplasiyer, 0);
    Eplasiyer->setFocus();
    // A pause before the next loading is taken.
    body()->setEnabled(false);
    // The button is switched separately from body(), both here and when the pause ends; a change
    // to one needs the same change to the other.
    BKaydet->setEnabled(false);
    // With this as the context object, Qt drops the call if the window is destroyed during the
    // pause, so the lambda does not touch deleted widgets.
    QTimer::singleShot(kYuklemeBeklemesiMs, this, [this] {
        body()->setEnabled(true);
        BKaydet->setEnabled(true);
        // Disabling the body took the focus away from the box, so it is given back once the fields
        // work again.
        Eplasiyer->setFocus();
    });
}
