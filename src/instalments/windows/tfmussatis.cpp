/*
 * Takes a sale by its amount and puts it into a contract record. Kayit is both the input and the
 * result: the opener sets its kind and starting values, prepareFields shows them, and write copies
 * the fields back once kontrol has passed them. The kind, Kayit.Tur, is not chosen in the dialog
 * but decides which fields are shown, checked and copied. It must therefore be set before the
 * fields are prepared.
 */
#include "instalments/windows/tfmussatis.h"

#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ormo::ui::named;

namespace {

// Quick thousands: the space key multiplies the amount while it is below this.
constexpr double kBinlikSiniri = 100000000;

} // namespace

TFMussatis::TFMussatis(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMussatis"));
    setWindowTitle(QStringLiteral("Satış Girişi..."));
    QWidget* b = body();
    Lsirano = named(new QLabel(QStringLiteral("Sırano"), b), QStringLiteral("Lsirano"));
    LKod = named(new QLabel(QStringLiteral("Kod"), b), QStringLiteral("LKod"));
    LAd = named(new QLabel(QStringLiteral("İsim"), b), QStringLiteral("LAd"));
    LKayittip = named(new QLabel(QStringLiteral("Yeni Kayıt"), b), QStringLiteral("LKayittip"));
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    ETutar = ormo::ui::numberField(b, QStringLiteral("ETutar"), 2);
    Eaciklama = ormo::ui::textField(b, QStringLiteral("Eaciklama"), 40);
    EKasa = ormo::ui::comboField(b, QStringLiteral("EKasa"));
    ETaksayisi = ormo::ui::numberField(b, QStringLiteral("ETaksayisi"), 0);
    ETakbastar = ormo::ui::dateField(b, QStringLiteral("ETakbastar"));
    EPesmiktar = ormo::ui::numberField(b, QStringLiteral("EPesmiktar"), 0);
    EPestarih = ormo::ui::dateField(b, QStringLiteral("EPestarih"));
    // Both amount fields pass their keys through eventFilter, which gives the space key its
    // meaning.
    for (QWidget* w : {static_cast<QWidget*>(ETutar), static_cast<QWidget*>(EPesmiktar)})
        w->installEventFilter(this);
    ormo::ui::Form f(b);
    f.row(QStringLiteral("Müşteri"), {Lsirano, LKod, LAd})
        .row(QString(), {LKayittip})
        .row(QStringLiteral("Satış Tarihi"), {ETarih})
        .row(QStringLiteral("Satış Tutarı"), {ETutar})
        .row(ormo::ui::framed(b, QStringLiteral("GAciklama"), QStringLiteral(" Açıklama "),
                              Eaciklama))
        .row(QStringLiteral("Kasa"), {EKasa});
    // EKasa stays outside this group, because a cash sale needs a cash box too.
    ormo::ui::Form taksit = f.group(QStringLiteral("GTaksit"), QString());
    taksit.row(QStringLiteral("Taksit Sayısı"), {ETaksayisi})
        .row(QStringLiteral("Taksit Baş.Tarihi"), {ETakbastar})
        .row(QStringLiteral("Peşinat Miktarı"), {EPesmiktar})
        .row(QStringLiteral("Peşinat Tarihi"), {EPestarih});
    GTaksit = qobject_cast<QGroupBox*>(taksit.widget());
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(ETarih);
    setArrowKeysMoveFocus(true);
}

void TFMussatis::prepareFields() {
    setMode(ormo::ui::EntryMode::New);
    ormo::db::Query kasalar(hooks().database());
    ormo::db::Query izinler(hooks().database());
    KasaListesiAc(kasalar, izinler);
    // The box list must be filled before anahtarKutusuSec below can pick an entry from it.
    anahtarKutusuDoldur(EKasa, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
    const SozlesmeKaydi& k = Kayit;
    ETarih->setDate(k.Tarih);
    ETutar->setValue(k.Tutar);
    Eaciklama->setText(k.Aciklama);
    ETaksayisi->setValue(k.Taksitsay);
    ETakbastar->setDate(k.Takbastar);
    EPestarih->setDate(k.Pestarih);
    EPesmiktar->setValue(k.Pesmiktar);
    // A record with no cash box yet, key 0, starts on the default box of the program settings.
    anahtarKutusuSec(EKasa, k.Kasasira != 0 ? k.Kasasira : ProgramAyarlari.Defkasa);
    // A cash sale has no instalments: its group stays empty.
    GTaksit->setVisible(k.Tur == TaksitliSatis);
    for (QWidget* w : {static_cast<QWidget*>(ETaksayisi), static_cast<QWidget*>(ETakbastar),
                       static_cast<QWidget*>(EPesmiktar), static_cast<QWidget*>(EPestarih)})
        w->setEnabled(k.Tur == TaksitliSatis);
    ETarih->setFocus();
}

// Space turns 15 into 15000, and a second press into 15000000. From 100000000 on the amount stays
// as it is.
bool TFMussatis::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ETutar || watched == EPesmiktar) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        auto* alan = static_cast<ormo::ui::NumberEdit*>(watched);
        if (alan->value() < kBinlikSiniri) {
            alan->setValue(alan->value() * 1000);
            // The cursor goes to the end so that typing carries on after the new zeros.
            alan->setCursorPosition(static_cast<int>(alan->text().size()));
        }
        // The key is swallowed at the limit too, so no space reaches the number field.
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

// Returns false in every case, so that kontrol can warn and fail in one statement. The focus is
// set after the message, once its box no longer holds it.
bool TFMussatis::uyar(QWidget* alan, const QString& mesaj) {
    BilgiKutusu(mesaj);
    alan->setFocus();
    return false;
}

// Reads the fields and changes nothing in Kayit. The plain field checks come first, and the
// database is asked about rights only when they have passed.
bool TFMussatis::kontrol() {
    const bool taksitli = Kayit.Tur == TaksitliSatis;
    // For a cash sale the hidden field is left out and 0 stands in, so the down payment checks
    // below cannot stop the sale.
    const double pesinat = taksitli ? EPesmiktar->value() : 0;
    const int kasa = anahtarKutusuSecili(EKasa);
    if (ETarih->isEmpty())
        return uyar(ETarih, QStringLiteral("Satış Tarihini Girmelisiniz !.."));
    if (ETutar->value() == 0)
        return uyar(ETutar, QStringLiteral("Satış Miktarını Girmelisiniz !.."));
    // A date and a cash box are needed only when money comes in now. An instalment sale with no
    // down payment may go through with no box chosen.
    if (pesinat != 0) {
        if (EPestarih->isEmpty())
            return uyar(EPestarih, QStringLiteral("Peşinat Tarihini Girmelisiniz !.."));
        if (kasa == 0)
            return uyar(EKasa, QStringLiteral("Bir Kasa Seçmelisiniz !.."));
    }
    if (!taksitli && kasa == 0)
        return uyar(EKasa, QStringLiteral("Bir Kasa Seçmelisiniz !.."));
    if (taksitli) {
        if (ETaksayisi->value() < 1)
            return uyar(ETaksayisi, QStringLiteral("Taksit Sayısını Girmelisiniz !.."));
        if (ETakbastar->isEmpty())
            return uyar(ETakbastar, QStringLiteral("Taksit Başlangıç Tarihini Girmelisiniz !.."));
    }
    // A down payment equal to the sale is allowed: 500 on a sale of 500 passes, 501 does not.
    if (pesinat > ETutar->value())
        return uyar(EPesmiktar, QStringLiteral("Peşinat Satış Miktarından Büyük Olamaz !.."));
    // The money goes into a box the user may use, on a date the user may work on.
    if (pesinat != 0 || !taksitli) {
        // The checks above have made sure that a cash box is chosen whenever this point is
        // reached.
        ormo::db::Query q(hooks().database());
        if (!KasaYetkiKontrol(q, kasa, Kullanici, true)) {
            EKasa->setFocus();
            return false;
        }
        // The date checked is the day the money moves: the down payment's for instalments, the
        // sale's own for cash.
        if (!TarihAraligiKontrol(true, taksitli ? EPestarih->date() : ETarih->date())) {
            (taksitli ? EPestarih : ETarih)->setFocus();
            return false;
        }
    }
    return true;
}

// A failed check returns before the first assignment, so the record keeps what the opener put in
// it.
bool TFMussatis::write() {
    if (!kontrol())
        return false;
    SozlesmeKaydi& k = Kayit;
    k.Tarih = ETarih->date();
    // The sale is entered as one figure, which serves as both the total and the amount.
    k.Toplam = k.Tutar = ETutar->value();
    k.Aciklama = Eaciklama->text().left(40);
    k.Kasasira = anahtarKutusuSecili(EKasa);
    if (k.Tur == TaksitliSatis) {
        k.Taksitsay = static_cast<int>(ETaksayisi->value());
        k.Takbastar = ETakbastar->date();
        k.Pestarih = EPestarih->date();
        k.Pesmiktar = EPesmiktar->value();
    } else {
        // The whole cash sale is its down payment.
        k.Pestarih = k.Tarih;
        // A cash sale of 250 thus gets a down payment of 250. Taksitsay and Takbastar are not
        // touched and keep the opener's values.
        k.Pesmiktar = k.Tutar;
    }
    return true;
}
