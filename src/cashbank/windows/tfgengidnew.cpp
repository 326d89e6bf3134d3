/*
 * Lets the user enter, change, copy or inspect one general expense held in Kayit, and works out
 * its VAT and foreign currency amounts while typing. GiderListeleriAc loads the choices, then
 * GiderKaydiGoster shows the record and settles the mode. Edits in the amount fields run small
 * handlers that set the dependent fields. write checks the entry and copies it back to Kayit
 * without storing it. The VAT mode and the total with VAT are not part of the record, so they are
 * derived again at each load.
 */
#include "cashbank/windows/tfgengidnew.h"

#include "cashbank/bagli_kasa_hareketi.h"
#include "cashbank/kayit_damgasi.h"
#include "cashbank/windows/tftursec.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::named;
using ormo::ui::numberField;
using ormo::ui::textField;

namespace {

// Both texts serve as list entries and as the value dahil() compares with, so they are defined
// once. GiderKaydiGoster relies on their order in the list: 0 for Hariç, 1 for Dahil.
const QString kHaric = QStringLiteral("Hariç");
const QString kDahil = QStringLiteral("Dahil");

} // namespace

TFGengidnew::TFGengidnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FGengidnew"));
    setWindowTitle(QStringLiteral("Genel Gider Girişi"));
    QWidget* b = body();
    LMod = named(new QLabel(b), QStringLiteral("LMod"));
    EFisno = textField(b, QStringLiteral("EFisno"), 10);
    EGidkod = textField(b, QStringLiteral("EGidkod"), 15);
    EGidadi = textField(b, QStringLiteral("EGidadi"), 40);
    for (QLineEdit* e : {EGidkod, EGidadi}) {
        // Code and name come from the type picker, so they cannot be typed and always belong to
        // the key in LGidsira. F10 in either field opens the picker through the event filter.
        e->setReadOnly(true);
        e->installEventFilter(this);
    }
    BGidkod = ormo::ui::toolButton(b, QStringLiteral("BGidkod"), QStringLiteral("..."));
    connect(BGidkod, &QToolButton::clicked, this, &TFGengidnew::turSec);
    LGidsira = named(new QLabel(QStringLiteral("0"), b), QStringLiteral("LGidsira"));
    LGidsira->hide();
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    Esaat = textField(b, QStringLiteral("Esaat"));
    Esaat->setInputMask(QStringLiteral("90:00;_"));
    EMiktar = numberField(b, QStringLiteral("EMiktar"), 2);

    GrDoviz = named(new QGroupBox(b), QStringLiteral("GrDoviz"));
    EDovcins = ormo::ui::comboField(GrDoviz, QStringLiteral("EDovcins"));
    EKur = numberField(GrDoviz, QStringLiteral("EKur"), 6);
    EDoviz = numberField(GrDoviz, QStringLiteral("EDoviz"), 2);
    ormo::ui::Form(GrDoviz)
        .row(QStringLiteral("Döviz Cinsi"), {EDovcins})
        .row(QStringLiteral("Kur"), {EKur})
        .row(QStringLiteral("Döviz Tutarı"), {EDoviz});

    Ekdvoran = numberField(b, QStringLiteral("Ekdvoran"), 0);
    Ekdvdur = ormo::ui::comboField(b, QStringLiteral("Ekdvdur"), {kHaric, kDahil});
    EKdvlitutar = numberField(b, QStringLiteral("EKdvlitutar"), 2);
    Ekdvtutar = numberField(b, QStringLiteral("Ekdvtutar"), 2);
    SbYeniden = ormo::ui::button(b, QStringLiteral("SbYeniden"), QStringLiteral("Yeniden Hesapla"));
    EPerkod = ormo::ui::comboField(b, QStringLiteral("EPerkod"));

    GrKasa = named(new QGroupBox(b), QStringLiteral("GrKasa"));
    EKasakod = ormo::ui::comboField(GrKasa, QStringLiteral("EKasakod"));
    SpeedButton1 = ormo::ui::toolButton(GrKasa, QStringLiteral("SpeedButton1"), QStringLiteral("X"),
                                        QStringLiteral("Kasa Yok"));
    ormo::ui::Form(GrKasa).row(QStringLiteral("Kasa"), {EKasakod, SpeedButton1});

    EOzelkod = textField(b, QStringLiteral("EOzelkod"), 5);
    EAciklama = textField(b, QStringLiteral("EAciklama"), 40);
    Eiskodu = ormo::ui::comboField(b, QStringLiteral("Eiskodu"));
    Sbiskodusil = ormo::ui::toolButton(b, QStringLiteral("Sbiskodusil"), QStringLiteral("X"));

    // The currency and cash groups are placed between three separate forms because prepareFields
    // may hide each of them as a whole.
    auto* layout = new QVBoxLayout(b);
    layout->addWidget(LMod);
    auto* ust = new QWidget(b);
    ormo::ui::Form(ust)
        .row(QStringLiteral(" Fiş No "), {EFisno})
        .row(QStringLiteral("Kod"), {EGidkod, BGidkod})
        .row(QStringLiteral("Gider Adı"), {EGidadi})
        .row(QStringLiteral("Tarih"), {ETarih})
        .row(QStringLiteral("Saat"), {Esaat})
        .row(QStringLiteral("Gider Miktarı"), {EMiktar});
    layout->addWidget(ust);
    layout->addWidget(GrDoviz);
    auto* alt = new QWidget(b);
    ormo::ui::Form(alt)
        .row(QStringLiteral("Kdv Oranı"), {Ekdvoran, Ekdvdur})
        .row(QStringLiteral("Kdvli Tutar"), {EKdvlitutar})
        .row(QStringLiteral("Kdv Tutarı"), {Ekdvtutar, SbYeniden})
        .row(QStringLiteral(" Personel "), {EPerkod});
    layout->addWidget(alt);
    layout->addWidget(GrKasa);
    auto* son = new QWidget(b);
    ormo::ui::Form(son)
        .row(QStringLiteral("Özel Kod"), {EOzelkod})
        .row(QStringLiteral("Açıklama"), {EAciklama})
        .row(QStringLiteral("İş Kodu"), {Eiskodu, Sbiskodusil});
    layout->addWidget(son);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EFisno);
    setArrowKeysMoveFocus(true);

    // Only what the user types moves the other amounts: a value set by the dialog itself does
    // not start another computation.
    connect(EMiktar, &QLineEdit::textEdited, this, &TFGengidnew::tutarDegisti);
    connect(EKur, &QLineEdit::textEdited, this, &TFGengidnew::tutarDegisti);
    connect(EDoviz, &QLineEdit::textEdited, this, &TFGengidnew::dovizDegisti);
    connect(EKdvlitutar, &QLineEdit::textEdited, this, &TFGengidnew::kdvliTutarDegisti);
    // activated is emitted for the user's choice and not for one made by the program. Loading a
    // record therefore keeps its stored rate of exchange instead of fetching another.
    connect(EDovcins, &QComboBox::activated, this, &TFGengidnew::dovizCinsiDegisti);
    connect(Ekdvoran, &QLineEdit::editingFinished, this, [this] {
        // A VAT amount already present is kept when the rate field is left, since it may have been
        // stored or typed by hand. SbYeniden computes it afresh on request.
        if (Ekdvtutar->value() == 0)
            GiderKdvHesapla();
    });
    connect(SbYeniden, &QPushButton::clicked, this, &TFGengidnew::GiderKdvHesapla);
    // Entry 0 stands for no choice and is read back as key 0.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { EKasakod->setCurrentIndex(0); });
    connect(Sbiskodusil, &QToolButton::clicked, this, [this] { Eiskodu->setCurrentIndex(0); });
}

// The lists must be loaded before GiderKaydiGoster selects entries in them by key. The entry mode
// is not set here but in GiderKaydiGoster, because a copy first has to be turned into a new
// record.
void TFGengidnew::prepareFields() {
    GrDoviz->setVisible(DovizliCalisma);
    GrKasa->setVisible(Kayit.Fistip != 2);
    GiderListeleriAc();
    LGidsira->setText(QStringLiteral("0"));
    GiderKaydiGoster();
    EFisno->setFocus();
}

// Fills the four choice lists, each with a key behind the shown text. The cash list goes another
// way than the rest: KasaListesiAc prepares its query and uses a second one for the permissions.
void TFGengidnew::GiderListeleriAc() {
    Query isler(hooks().database(),
                QStringLiteral("SELECT Sirano, Aciklama FROM Istakip ORDER BY Aciklama"));
    anahtarKutusuTablodan(Eiskodu, isler, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    Query dovizler(hooks().database(),
                   QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
    anahtarKutusuTablodan(EDovcins, dovizler, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                          QStringLiteral("Dovkod"));
    Query personel(hooks().database(),
                   QStringLiteral("SELECT PerSirano, Perissoy FROM Personel ORDER BY Perissoy"));
    anahtarKutusuTablodan(EPerkod, personel, QStringLiteral("Personel"),
                          QStringLiteral("PerSirano"), QStringLiteral("Perissoy"));
    Query kasalar(hooks().database());
    Query izinler(hooks().database());
    KasaListesiAc(kasalar, izinler);
    anahtarKutusuDoldur(EKasakod, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
}

void TFGengidnew::GiderKaydiGoster() {
    GenelGider& k = Kayit;
    // Mode 4 is a copy. It drops the key, slip number, Kasaharno, reference and stamps of its
    // source, so that saving cannot touch the original or what belongs to it. Mod then becomes 1,
    // and from here on the checks, the stamp and the opener see a new record.
    if (Mod == 4) {
        Mod = 1;
        k.Sirano = 0;
        k.Fisno.clear();
        k.Kasaharno = 0;
        k.Referans.clear();
        k.Acan.clear();
        k.Actarih = {};
        k.Acsaat.clear();
        k.Degistiren.clear();
        k.Degtarih = {};
        k.Degsaat.clear();
    }
    setMode(Mod == 3 ? ormo::ui::EntryMode::Inspect
                     : (Mod == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New));
    // The table keeps no VAT mode: a stored VAT that is the rate on top of the amount reads as
    // "Hariç", any other as "Dahil".
    const bool ustunde =
        k.Kdvtutari == 0 || Yuvarla(2, k.Miktar * k.Kdvorani / 100) == Yuvarla(2, k.Kdvtutari);
    // Has to be set before the total further down, which asks dahil() for the mode.
    Ekdvdur->setCurrentIndex(k.Sirano == 0 || ustunde ? 0 : 1);
    EFisno->setText(k.Fisno);
    ETarih->setDate(k.Tarih.date());
    Esaat->setText(k.Saat);
    EMiktar->setValue(k.Miktar);
    anahtarKutusuSec(EDovcins, k.Dovsirano);
    EKur->setValue(k.Dovkur);
    EDoviz->setValue(k.Doviz);
    Ekdvoran->setValue(k.Kdvorani);
    Ekdvtutar->setValue(k.Kdvtutari);
    // Rebuilds the total the record does not hold. Amount 100 with VAT 18 shows 118 under Hariç;
    // under Dahil the amount already contains the VAT and is shown unchanged.
    EKdvlitutar->setValue(dahil() ? k.Miktar : k.Miktar + k.Kdvtutari);
    anahtarKutusuSec(EPerkod, k.Persirano);
    anahtarKutusuSec(EKasakod, k.Kasasira);
    EOzelkod->setText(k.Ozkod);
    EAciklama->setText(k.Aciklama);
    anahtarKutusuSec(Eiskodu, k.Iskodu);
    EGidkod->clear();
    EGidadi->clear();
    LGidsira->setText(QString::number(k.Gidsirano));
    if (k.Gidsirano != 0) {
        Query q(hooks().database(),
                QStringLiteral("SELECT Gidkod, Aciklama FROM Gidertur WHERE Sirano = :Sirano"));
        q.bind(QStringLiteral("Sirano"), k.Gidsirano);
        q.open();
        if (!q.eof()) {
            // A stored expense keeps its own rate; the type's rate comes when a type is chosen.
            EGidkod->setText(q.asText(QStringLiteral("Gidkod")));
            EGidadi->setText(q.asText(QStringLiteral("Aciklama")));
        }
    }
    LMod->setText(Mod == 1 ? QStringLiteral("Yeni Kayıt")
                           : (Mod == 2 ? QStringLiteral("Düzeltme") : QStringLiteral("İncele")));
}

// Takes over a type chosen in the picker, including its VAT rate. The description is proposed only
// when the field is empty, so a text the user wrote survives a change of type.
void TFGengidnew::GiderTuruAta(int Sirano, const QString& Kod, const QString& Aciklama,
                               int Kdvorani) {
    LGidsira->setText(QString::number(Sirano));
    EGidkod->setText(Kod);
    EGidadi->setText(Aciklama);
    Ekdvoran->setValue(Kdvorani);
    if (EAciklama->text().isEmpty())
        EAciklama->setText(QString(Kod + QStringLiteral(" GİDERİ")).left(40));
    setChanged(true);
}

void TFGengidnew::turSec() {
    TFGidersec F(this);
    F.Mod = 1;
    if (F.showModal() == 1)
        GiderTuruAta(F.currentKey().toInt(), F.currentValue(QStringLiteral("Gidkod")).toString(),
                     F.currentValue(QStringLiteral("Aciklama")).toString(),
                     F.currentValue(QStringLiteral("Gikdvorani")).toInt());
    EGidkod->setFocus();
}

bool TFGengidnew::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == EGidkod || watched == EGidadi) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        turSec();
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

bool TFGengidnew::dahil() const {
    return Ekdvdur->currentText() == kDahil;
}

void TFGengidnew::GiderKdvHesapla() {
    const double m = EMiktar->value();
    const double r = Ekdvoran->value();
    Ekdvtutar->setValue(Yuvarla(2, dahil() ? m - m / ((r + 100) / 100) : m * (r + 100) / 100 - m));
}

// Runs when the amount or the rate of exchange is typed. An amount of 3250 at a rate of 32.5 gives
// 100 in foreign currency; a rate of 0 gives 0 and avoids the division.
void TFGengidnew::tutarDegisti() {
    EDoviz->setValue(EKur->value() == 0 ? 0 : EMiktar->value() / EKur->value());
    GiderKdvHesapla();
}

// The opposite direction of tutarDegisti: 100 in foreign currency at 32.5 gives an amount of 3250.
void TFGengidnew::dovizDegisti() {
    EMiktar->setValue(EKur->value() * EDoviz->value());
}

// Works back from a typed total. At 18 percent a total of 118 under Hariç gives amount 100, under
// Dahil amount 118, and the VAT is 18 in both cases.
void TFGengidnew::kdvliTutarDegisti() {
    // Under "Hariç" the total holds the VAT on top: the amount is what is left without it.
    const double toplam = EKdvlitutar->value();
    EMiktar->setValue(dahil() ? toplam : Yuvarla(2, toplam / ((Ekdvoran->value() + 100) / 100)));
    GiderKdvHesapla();
}

// Fetches the rate for the expense's own date, not for today, so a back-dated slip gets the rate
// of its day. Without a chosen currency the rate stays as it is.
void TFGengidnew::dovizCinsiDegisti() {
    const int doviz = anahtarKutusuSecili(EDovcins);
    if (doviz == 0)
        return;
    Query q(hooks().database());
    EKur->setValue(DovizKuruGetir(q, QString::number(doviz), 1, ETarih->date()));
}

bool TFGengidnew::uyar(QWidget* alan, const QString& mesaj, int yardim) {
    hooks().warn(mesaj, yardim);
    alan->setFocus();
    return false;
}

// Checks in a fixed order and stops at the first failure. For Fistip 1 the conditions together
// demand exactly one source of payment, either a cash account or Sirketkkarti; for other values
// they only forbid having both.
bool TFGengidnew::GiderKontrol() {
    if (LGidsira->text() == QLatin1String("0"))
        return uyar(EGidkod, QStringLiteral("Gider Kodu Girmelisiniz !.."));
    const int kasa = anahtarKutusuSecili(EKasakod);
    Query q(hooks().database());
    if (Kayit.Fistip == 1) {
        if (kasa == 0 && Kayit.Sirketkkarti == 0)
            return uyar(EKasakod, QStringLiteral("Kasa Seçmelisiniz !.."));
        // The permission for the chosen cash account is checked again on saving, since a loaded
        // record may carry one that this user may not use.
        if (kasa != 0 && !KasaYetkiKontrol(q, kasa, Kullanici, true)) {
            EKasakod->setFocus();
            return false;
        }
    }
    if (!TarihAraligiKontrol(true, ETarih->date())) {
        ETarih->setFocus();
        return false;
    }
    if (kasa != 0 && Kayit.Sirketkkarti != 0)
        return uyar(EKasakod, QStringLiteral("Kredi kartı veya kasanın birini seçmelisiniz !.."),
                    0);
    // Slip numbers stay unique on every kind of company database.
    if (Mod == 1 && !EFisno->text().isEmpty() &&
        FisNoKullaniliyor(q, QStringLiteral("Genelgid"), EFisno->text(), 0))
        return uyar(EFisno, FisNoMevcutMesaji());
    return true;
}

// Writes the fields into Kayit, with texts cut to the field lengths. Columns that have no field
// here, such as Fistip and Sirketkkarti, keep what the opener loaded.
void TFGengidnew::GiderKaydiDoldur() {
    GenelGider& k = Kayit;
    k.Fisno = EFisno->text().left(10);
    k.Gidsirano = LGidsira->text().toInt();
    k.Tarih = QDateTime(ETarih->date(), QTime(0, 0));
    k.Saat = Esaat->text().left(5);
    k.Miktar = EMiktar->value();
    k.Ozkod = EOzelkod->text().left(5);
    k.Aciklama = EAciklama->text().left(40);
    k.Doviz = EDoviz->value();
    k.Dovkur = EKur->value();
    // With the cash group hidden the record keeps its own cash key. isVisibleTo asks whether the
    // group itself was hidden, so the answer does not depend on the dialog being on screen at this
    // moment.
    k.Kasasira = GrKasa->isVisibleTo(this) ? anahtarKutusuSecili(EKasakod) : k.Kasasira;
    k.Dovsirano = anahtarKutusuSecili(EDovcins);
    k.Iskodu = anahtarKutusuSecili(Eiskodu);
    k.Persirano = anahtarKutusuSecili(EPerkod);
    // The rate field has no decimals, so the cast to int loses nothing.
    k.Kdvorani = static_cast<int>(Ekdvoran->value());
    k.Kdvtutari = Ekdvtutar->value();
    KayitDamgala(k, Mod, k.Referans, Kullanici);
}

// Inspect mode ends here before Kayit is touched. Otherwise the record is filled only after the
// checks have passed, so a refused entry leaves it unchanged.
bool TFGengidnew::write() {
    if (Mod == 3 || !GiderKontrol())
        return false;
    GiderKaydiDoldur();
    return true;
}
