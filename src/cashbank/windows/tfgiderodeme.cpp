/*
 * Asks for the date, time, cash box and description of an expense payment and stores it. The
 * opener puts the expense's own data into Odeme beforehand; write() adds the values entered here
 * and the current user, then passes the whole record to GiderOdemeYaz. Missing input is caught by
 * the checks registered in the constructor, while the right to use the chosen cash box is tested
 * in write().
 */
#include "cashbank/windows/tfgiderodeme.h"

#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <QVBoxLayout>

using ormo::ui::named;

TFGiderodeme::TFGiderodeme(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FGiderodeme"));
    setWindowTitle(QStringLiteral("Gider Ödeme ..."));
    QWidget* b = body();
    LGider = named(new QLabel(b), QStringLiteral("LGider"));
    LTarih = named(new QLabel(b), QStringLiteral("LTarih"));
    LMiktar = named(new QLabel(b), QStringLiteral("LMiktar"));
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    Esaat = ormo::ui::textField(b, QStringLiteral("Esaat"));
    // In a Qt mask 9 demands a digit and 0 merely permits one, so the first hour digit is the
    // required one.
    Esaat->setInputMask(QStringLiteral("90:00;_"));
    EKasakod = ormo::ui::comboField(b, QStringLiteral("EKasakod"));
    EAciklama = ormo::ui::textField(b, QStringLiteral("EAciklama"), 40);
    auto* alanlar = new QWidget(b);
    ormo::ui::Form(alanlar)
        .row(QStringLiteral("Gider"), {LGider})
        .row(QStringLiteral("Tarih"), {LTarih})
        .row(QStringLiteral("Miktar"), {LMiktar})
        .row(QStringLiteral("Tarih"), {ETarih})
        .row(QStringLiteral("Saat"), {Esaat})
        .row(QStringLiteral("Kasa"), {EKasakod})
        .row(QStringLiteral(" Açıklama "), {EAciklama});
    (new QVBoxLayout(b))->addWidget(alanlar);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(ETarih);
    setArrowKeysMoveFocus(true);
    // Key 0 stands for no cash box chosen.
    addCheck(
        EKasakod, [this] { return anahtarKutusuSecili(EKasakod) != 0; },
        QStringLiteral("Kasa Seçmelisiniz."));
    addCheck(
        ETarih, [this] { return !ETarih->isEmpty(); }, QStringLiteral("Tarih Girmelisiniz."));
}

// Proposes the user's default cash box and the current date and time. The three labels are left
// alone because the opener has set them.
void TFGiderodeme::prepareFields() {
    ormo::db::Query kasalar(hooks().database(),
                            QStringLiteral("SELECT Sirano, Kasaadi FROM Kasa ORDER BY Sirano"));
    kasalar.open();
    anahtarKutusuDoldur(EKasakod, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
    anahtarKutusuSec(EKasakod, ProgramAyarlari.Defkasa);
    ETarih->setDate(QDate::currentDate());
    Esaat->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    EAciklama->clear();
    ETarih->setFocus();
}

bool TFGiderodeme::write() {
    const int kasa = anahtarKutusuSecili(EKasakod);
    ormo::db::Query q(hooks().database());
    // Tested before Odeme is touched: a refused cash box leaves the record as the opener filled it
    // and nothing is written.
    if (!KasaYetkiKontrol(q, kasa, Kullanici, true))
        return false;
    Odeme.Kasasira = kasa;
    Odeme.Tarih = ETarih->date();
    // Five characters hold hh:mm; the 40 below matches the length given to the description field.
    Odeme.Saat = Esaat->text().left(5);
    Odeme.Aciklama = EAciklama->text().left(40);
    Odeme.Kullanici = Kullanici;
    GiderOdemeYaz(hooks().database(), Odeme);
    // Reached once GiderOdemeYaz has returned; an exception from it would skip both the message
    // and the true result.
    hooks().warn(QStringLiteral("Ödeme Kaydedildi !.."), 10001);
    return true;
}
