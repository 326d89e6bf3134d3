/*
 * Takes one representative's settlement of one day from the screen to the database. The caller
 * sets Kayit and Mod before exec(); prepareFields() shows the record, hesapla() keeps the derived
 * amounts in step with typing, and write() checks the fields, copies them back to Kayit and hands
 * it to the service. A new settlement stays locked until BbilhazClick() has fetched the day's
 * sales and the card's accounts, while an edited one can be calculated at once. The account of the
 * cash sales is held as a number in the hidden label Lsirano, which both the checks and the
 * copying read.
 */
#include "staff/windows/plasiyer/tfplashesapnew.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"
#include "staff/plasiyer/plasiyer_servisi.h"
#include "staff/windows/plasiyer/plasiyer_alanlari.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTime>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Makes one amount field; salt makes it read-only, for the amounts that are fetched or calculated
// and not typed.
ormo::ui::NumberEdit* tutar(QWidget* parent, const char* ad, bool salt = false) {
    ormo::ui::NumberEdit* e = ormo::ui::numberField(parent, QString::fromLatin1(ad));
    e->setReadOnly(salt);
    return e;
}

} // namespace

TFPlashesapnew::TFPlashesapnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FPlashesapnew"));
    setWindowTitle(QStringLiteral("Plasiyer Hesabı"));
    QWidget* b = body();
    ormo::db::Connection& c = hooks().database();
    Eplasiyer = ormo::ui::comboField(b, QStringLiteral("Eplasiyer"));
    Lplasiyer = ormo::ui::named(new QLabel(b), QStringLiteral("Lplasiyer"));
    Lsirano = ormo::ui::named(new QLabel(b), QStringLiteral("Lsirano"));
    Lsirano->hide();
    Etarih = ormo::ui::dateField(b, QStringLiteral("Etarih"));
    Bbilhaz = ormo::ui::button(b, QStringLiteral("Bbilhaz"), QStringLiteral("Bilgi Hazırla"));
    ESattutar = tutar(b, "ESattutar", true);
    Enakitsat = tutar(b, "Enakitsat", true);
    ENakithesap = new PlasiyerCariAlani(c, QStringLiteral("ENakithesap"), b);
    Eceklesat = tutar(b, "Eceklesat");
    Esenetlesat = tutar(b, "Esenetlesat");
    Ekkartsat = tutar(b, "Ekkartsat");
    Eacikhesap = tutar(b, "Eacikhesap");
    Eaciknak = tutar(b, "Eaciknak");
    Eacikcek = tutar(b, "Eacikcek");
    Eaciksenet = tutar(b, "Eaciksenet");
    Eiadetoplam = tutar(b, "Eiadetoplam");
    Eiadecari = new PlasiyerCariAlani(c, QStringLiteral("Eiadecari"), b);
    EToplamNakit = tutar(b, "EToplamNakit", true);
    Ekasa = ormo::ui::comboField(b, QStringLiteral("Ekasa"));
    Eacikcari = new PlasiyerCariAlani(c, QStringLiteral("Eacikcari"), b);
    Ecektoplam = tutar(b, "Ecektoplam", true);
    Ecekcrhesap = new PlasiyerCariAlani(c, QStringLiteral("Ecekcrhesap"), b);
    Enot1 = ormo::ui::textField(b, QStringLiteral("Enot1"), 40);
    Enot2 = ormo::ui::textField(b, QStringLiteral("Enot2"), 40);
    // The amounts the user types. The list drives both the recalculation and the space bar, so a
    // new typed amount belongs here as well as in ekranaYaz(), kayda() and hesapla().
    tutarlar_ = {Eceklesat, Esenetlesat, Ekkartsat,  Eacikhesap,
                 Eaciknak,  Eacikcek,    Eaciksenet, Eiadetoplam};

    auto* ust = new QWidget(b);
    ormo::ui::Form(ust)
        .row(QStringLiteral("Plasiyer"), {Eplasiyer, Lplasiyer})
        .row(QStringLiteral("Tarih"), {Etarih, Bbilhaz});
    auto* satis = new QGroupBox(QStringLiteral(" Bu Günkü Satış Sonucu "), b);
    ormo::ui::Form(satis)
        .row(QStringLiteral(" Bu Günkü Satış Sonucu "), {ESattutar})
        .row(QStringLiteral("Nakit Satış"), {Enakitsat})
        .row(QStringLiteral("Nakit Satış Hesabı"), {ENakithesap})
        .row(QStringLiteral("Çekle Satış"), {Eceklesat})
        .row(QStringLiteral("Senetle Satış"), {Esenetlesat})
        .row(QStringLiteral("K.Kartlı Satış"), {Ekkartsat})
        .row(QStringLiteral("Açık Hesap Satış"), {Eacikhesap})
        .row(QStringLiteral("Açık Hesap"), {Eacikcari});
    auto* onceki = new QGroupBox(QStringLiteral(" Önceki Günlerden Kalan "), b);
    ormo::ui::Form(onceki)
        .row(QStringLiteral("Açık Hesap Nakit Tahsilat"), {Eaciknak})
        .row(QStringLiteral("Açık Hesap Çekle Tahsilat"), {Eacikcek})
        .row(QStringLiteral("Açık Hesap Senetle Tahsilat"), {Eaciksenet});
    auto* iadeler = new QGroupBox(QStringLiteral(" İadeler "), b);
    ormo::ui::Form(iadeler)
        .row(QStringLiteral("İade Toplamı"), {Eiadetoplam})
        .row(QStringLiteral("İade Hesabı"), {Eiadecari});
    auto* getirilen = new QGroupBox(QStringLiteral(" Toplam "), b);
    ormo::ui::Form(getirilen)
        .row(QStringLiteral("Toplam Getirdiği Nakit"), {EToplamNakit})
        .row(QStringLiteral("Kasa Hesabı"), {Ekasa})
        .row(QStringLiteral("Toplam Getirdiği Değerli Kağıt"), {Ecektoplam})
        .row(QStringLiteral("Cari Hesap"), {Ecekcrhesap})
        .row(QStringLiteral(" Not "), {Enot1})
        .row(QString(), {Enot2});
    auto* sag = new QVBoxLayout;
    sag->addWidget(onceki);
    sag->addWidget(iadeler);
    sag->addWidget(getirilen);
    auto* orta = new QHBoxLayout;
    orta->addWidget(satis, 1);
    orta->addLayout(sag, 1);
    auto* d = new QVBoxLayout(b);
    d->addWidget(ust);
    d->addLayout(orta);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet-F9"));
    Bcik = addLeaveButton(QStringLiteral("Bcik"), QStringLiteral("Çıkış"));
    setArrowKeysMoveFocus(true);
    // The exception is stopped here because Qt does not support one passing from a slot into its
    // event loop.
    connect(Bbilhaz, &QPushButton::clicked, this, [this] {
        try {
            BbilhazClick();
        } catch (const std::exception& e) {
            hooks().showError(QString::fromStdString(e.what()));
        }
    });
    for (ormo::ui::NumberEdit* e : tutarlar_) {
        // textEdited comes from the user's typing and not from a value set in code, so filling the
        // fields starts no calculation; code that changes an amount has to call hesapla() itself.
        connect(e, &QLineEdit::textEdited, this, &TFPlashesapnew::hesapla);
        e->installEventFilter(this);
    }
    // Keeps the hidden number in step with the chooser; kayda() stores this label as Crsirano,
    // apart from Nakitcari.
    connect(ENakithesap, &PlasiyerCariAlani::secildi, this,
            [this](int Crsirano) { Lsirano->setText(QString::number(Crsirano)); });
    setFirstField(Eplasiyer);
    resize(860, 560);
    keepPlacement(QStringLiteral("Plashesnew"));
}

// The two boxes are filled before ekranaYaz(), which can select a key only among entries already
// there. Lsirano is set after it, because ekranaYaz() clears that label.
void TFPlashesapnew::prepareFields() {
    ormo::db::Connection& c = hooks().database();
    PlasiyerKutusuDoldur(Eplasiyer, c, PlasiyerSecimi());
    ormo::db::Query kasalar(c);
    ormo::db::Query izinler(c);
    KasaListesiAc(kasalar, izinler);
    anahtarKutusuDoldur(Ekasa, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
    ekranaYaz();
    // A stored settlement already has its figures. For a new one this stays false, so hesapla()
    // returns at once and typing cannot enable the save button before BbilhazClick() has run.
    hazir_ = Mod == 2;
    if (Mod == 2) {
        Lsirano->setText(QString::number(Kayit.Crsirano));
        Lplasiyer->setText(PlasiyerKartiOku(c, Kayit.Persirano).Perissoy);
        hesapla();
    } else {
        BKaydet->setEnabled(false);
    }
}

// Shows Kayit as it stands, including its stored totals. A record without a valid date gets today.
void TFPlashesapnew::ekranaYaz() {
    const PlasiyerHesap& k = Kayit;
    anahtarKutusuSec(Eplasiyer, k.Persirano);
    Etarih->setDate(k.Tarih.isValid() ? k.Tarih : QDate::currentDate());
    ESattutar->setValue(k.Satistop);
    Enakitsat->setValue(k.Nakittop);
    ENakithesap->setCrsirano(k.Nakitcari);
    Eceklesat->setValue(k.Cektop);
    Esenetlesat->setValue(k.Senettop);
    Ekkartsat->setValue(k.Kkarttop);
    Eacikhesap->setValue(k.Aciktop);
    Eaciknak->setValue(k.Onceaciktah);
    Eacikcek->setValue(k.Oncecektah);
    Eaciksenet->setValue(k.Oncesentah);
    Eiadetoplam->setValue(k.Iadetoplam);
    Eiadecari->setCrsirano(k.Iadecari);
    EToplamNakit->setValue(k.Toplamnak);
    anahtarKutusuSec(Ekasa, k.Kasasira);
    Eacikcari->setCrsirano(k.Acikcari);
    Ecektoplam->setValue(k.Degkagtop);
    Ecekcrhesap->setCrsirano(k.Degkagcr);
    Enot1->setText(k.Not1);
    Enot2->setText(k.Not2);
    // Empty text reads as 0, which write() refuses as a missing account. An edit gets its stored
    // number right afterwards in prepareFields(); a new settlement gets it from BbilhazClick() or
    // from the chooser.
    Lsirano->clear();
}

// Copies the screen into the record. Nakittop, Degkagtop and Toplamnak are not read from their
// fields: PlashesapHesapla() works them out at the end from the amounts just copied, so it must
// stay last.
void TFPlashesapnew::kayda() {
    PlasiyerHesap& k = Kayit;
    k.Persirano = anahtarKutusuSecili(Eplasiyer);
    k.Tarih = Etarih->date();
    k.Satistop = ESattutar->value();
    k.Cektop = Eceklesat->value();
    k.Senettop = Esenetlesat->value();
    k.Kkarttop = Ekkartsat->value();
    k.Aciktop = Eacikhesap->value();
    k.Onceaciktah = Eaciknak->value();
    k.Oncecektah = Eacikcek->value();
    k.Oncesentah = Eaciksenet->value();
    k.Iadetoplam = Eiadetoplam->value();
    k.Crsirano = Lsirano->text().toInt();
    // An empty chooser keeps what the record had.
    if (ENakithesap->crsirano() != 0)
        k.Nakitcari = ENakithesap->crsirano();
    if (Eiadecari->crsirano() != 0)
        k.Iadecari = Eiadecari->crsirano();
    if (Eacikcari->crsirano() != 0)
        k.Acikcari = Eacikcari->crsirano();
    // Copied even when it is 0, unlike the three accounts above, so an emptied chooser also
    // empties the account in the record.
    k.Degkagcr = Ecekcrhesap->crsirano();
    k.Kasasira = anahtarKutusuSecili(Ekasa);
    k.Not1 = Enot1->text();
    k.Not2 = Enot2->text();
    PlashesapHesapla(k);
}

// Recalculates the three derived amounts in a temporary record, so Kayit stays as it was loaded
// until the user saves. The amounts read here must be the ones kayda() copies, or the screen and
// the saved settlement would differ. hesaplaniyor_ turns away a call that arrives while the fields
// are being set.
void TFPlashesapnew::hesapla() {
    if (!hazir_ || hesaplaniyor_)
        return;
    hesaplaniyor_ = true;
    PlasiyerHesap h;
    h.Satistop = ESattutar->value();
    h.Cektop = Eceklesat->value();
    h.Senettop = Esenetlesat->value();
    h.Kkarttop = Ekkartsat->value();
    h.Aciktop = Eacikhesap->value();
    h.Onceaciktah = Eaciknak->value();
    h.Oncecektah = Eacikcek->value();
    h.Oncesentah = Eaciksenet->value();
    h.Iadetoplam = Eiadetoplam->value();
    PlashesapHesapla(h);
    Enakitsat->setValue(h.Nakittop);
    Ecektoplam->setValue(h.Degkagtop);
    EToplamNakit->setValue(h.Toplamnak);
    // Zero cash sales can be saved; a negative result means the other kinds of sale exceed what
    // the day's total allows.
    BKaydet->setEnabled(h.Nakittop >= 0);
    hesaplaniyor_ = false;
}

// Fetches the day's sales total and the accounts on the representative's card, then unlocks the
// calculation. The typed amounts are left alone, so it can be pressed again after a change of date
// or representative; accounts chosen by hand are replaced by those of the card.
void TFPlashesapnew::BbilhazClick() {
    ormo::db::Connection& c = hooks().database();
    const int p = anahtarKutusuSecili(Eplasiyer);
    if (p == 0) {
        hooks().warn(PlasiyerSecinizMesaji(), 1);
        Eplasiyer->setFocus();
        return;
    }
    if (Etarih->isEmpty()) {
        hooks().warn(PlasiyerTarihMesaji(), 10001);
        Etarih->setFocus();
        return;
    }
    // Asked for a new settlement only: when editing, the day already has one, namely the
    // settlement being edited.
    if (Mod == 1 && PlashesapGunuVar(c, p, Etarih->date())) {
        hooks().warn(PlashesapGunuVarMesaji(), 10001);
        return;
    }
    ESattutar->setValue(PlasiyerGunlukSatis(c, p, Etarih->date()));
    const PlasiyerKarti k = PlasiyerKartiOku(c, p);
    // The label is set by hand next to the chooser, so that the number to be saved does not depend
    // on the chooser reporting a choice.
    Lsirano->setText(QString::number(k.Persatcr));
    ENakithesap->setCrsirano(k.Persatcr);
    Eacikcari->setCrsirano(k.Peracikcr);
    Ecekcrhesap->setCrsirano(k.Percekcr);
    Eiadecari->setCrsirano(k.Periadecr);
    Lplasiyer->setText(k.Perissoy);
    // Must come before hesapla(), which does nothing while this is false.
    hazir_ = true;
    hesapla();
    Ekkartsat->setFocus();
}

// Runs the checks that need only the fields first, then the date range and the user's right to the
// cash box, and saves last. Each refusal puts the focus on the field to correct and returns false.
// The first group finds one fault at a time, in the order of the conditions.
bool TFPlashesapnew::write() {
    QWidget* alan = nullptr;
    QString mesaj;
    if (anahtarKutusuSecili(Eplasiyer) == 0) {
        alan = Eplasiyer;
        mesaj = PlasiyerSecinizMesaji();
    } else if (Lsirano->text().toInt() == 0) {
        alan = ENakithesap;
        mesaj = PlashesapCariMesaji();
    } else if (anahtarKutusuSecili(Ekasa) == 0) {
        alan = Ekasa;
        mesaj = PlashesapKasaMesaji();
    } else if (Eiadetoplam->value() != 0 && Eiadecari->crsirano() == 0 && Kayit.Iadecari == 0) {
        // A return account is required only when there are returns, and the one already in the
        // record counts, since kayda() keeps it for an empty chooser. With returns of 50, an empty
        // chooser and Kayit.Iadecari 12, the check passes and 12 is saved.
        alan = Eiadecari;
        mesaj = PlashesapIadeCariMesaji();
    }
    if (alan) {
        hooks().warn(mesaj, 10001);
        alan->setFocus();
        return false;
    }
    if (!TarihAraligiKontrol(true, Etarih->date())) {
        Etarih->setFocus();
        return false;
    }
    ormo::db::Query q(hooks().database());
    if (!KasaYetkiKontrol(q, anahtarKutusuSecili(Ekasa), Kullanici, true)) {
        Ekasa->setFocus();
        return false;
    }
    // Kayit is changed from here on, even if the save fails; another attempt copies the fields
    // again.
    kayda();
    try {
        PlashesapServisi(hooks().database()).PlashesapYaz(Kayit, Mod, Lplasiyer->text());
    } catch (const ormo::db::DbError& e) {
        // A failure of kind Other without detail is shown as a plain warning, and the entry stays
        // open to be corrected. Any other database failure is passed on to the caller.
        if (e.failure() != ormo::db::DbFailure::Other || !e.detail().isEmpty())
            throw;
        hooks().warn(e.headline(), 10001);
        return false;
    }
    return true;
}

// Multiplies an amount by 1000 when space is pressed in one of the fields of tutarlar_: 12 becomes
// 12000. The key is consumed there, so no blank reaches the field; in other fields, such as the
// notes, it passes on as usual.
bool TFPlashesapnew::eventFilter(QObject* watched, QEvent* event) {
    // The space bar types thousands.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        for (ormo::ui::NumberEdit* e : tutarlar_)
            if (watched == e) {
                // Keeps repeated presses bounded: a value of 1e14 or more stays as it is, so the
                // result remains below 1e17. The key is still consumed.
                if (std::fabs(e->value()) < 1e14) {
                    e->setValue(e->value() * 1000);
                    // A value set in code sends no textEdited, so the derived amounts have to be
                    // refreshed here.
                    hesapla();
                }
                return true;
            }
    }
    return EntryDialog::eventFilter(watched, event);
}

// The representative and the day are set after PlashesapTemizle(), which would otherwise clear
// them. They only prefill the dialog: with Mod 1 the user still has to press "Bilgi Hazırla"
// before saving.
bool PlasiyerHesabiAc(QWidget* parent, int Persirano, const QDate& Tarih) {
    TFPlashesapnew F(parent);
    PlashesapTemizle(F.Kayit);
    F.Kayit.Persirano = Persirano;
    F.Kayit.Tarih = Tarih;
    F.Mod = 1;
    return F.exec() == 1;
}
