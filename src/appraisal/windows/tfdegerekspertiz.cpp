/*
 * Enters the appraisal results of one file. Most fields are tied to record columns by a
 * RecordBinding, which fills them from a DegerTalep on loading and reads them back on saving.
 * Nature and status are the exception: their fields show a text, while the codes are kept in
 * NitelikKodu and DurumKodu and copied by hand in both directions. The capitalisation rate is
 * calculated from rent and comparable value and cannot be typed. The caller sets Sirano before the
 * dialog is shown.
 */
#include "appraisal/windows/tfdegerekspertiz.h"

#include "appraisal/degertalep.h"
#include "appraisal/windows/tanim_secimi.h"
#include "platform/db/record_fields.h"
#include "platform/ui/fields.h"
#include "platform/ui/record_binding.h"
#include "platform/ui/window_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::NumberEdit;

// The binding is made in the initialiser list because the body needs it at once to create the
// fields.
TFDegerEkspertiz::TFDegerEkspertiz(QWidget* parent)
    : DegerDiyalog(parent),
      ekspertiz_(std::make_unique<ormo::ui::RecordBinding<DegerTalep>>(DegerTalepAlanlari())) {
    ormo::ui::RecordBinding<DegerTalep>& t = *ekspertiz_;
    setObjectName(QStringLiteral("FDegerEkspertiz"));
    setWindowTitle(QStringLiteral("Değerleme Ekspertiz Girişi ..."));
    QWidget* b = body();
    // The last argument names the column, so it has to match a name in DegerTalepAlanlari; a field
    // added here is then loaded and saved without changes to the load and write methods.
    EEnlem = t.text(b, QStringLiteral("EEnlem"), "Eksenlem");
    EBoylam = t.text(b, QStringLiteral("EBoylam"), "Eksboylam");
    // Left out of the binding: it shows the lookup text Nitelikack, whereas the stored column is
    // the number Eksnitelik.
    ENitelik = ormo::ui::textField(b, QStringLiteral("ENitelik"));
    ENitelik->setReadOnly(true);
    QToolButton* nitelikDugmesi = secimDugmesi(ENitelik, QStringLiteral("BNitelik"), [this] {
        QString metin;
        int kod = 0;
        // Kind 16 holds the natures. A cancelled picker changes neither text nor code, so the two
        // keep belonging together.
        if (TanimSec(this, 16, metin, kod)) {
            ENitelik->setText(metin);
            NitelikKodu = kod;
        }
    });
    EBolumno = t.text(b, QStringLiteral("EBolumno"), "Eksbolumno");
    EMevki = t.text(b, QStringLiteral("EMevki"), "Eksmevki");
    EMahalle = t.text(b, QStringLiteral("EMahalle"), "Eksmahalle");
    EBelediye = t.text(b, QStringLiteral("EBelediye"), "Eksbelediye");
    ENot = t.text(b, QStringLiteral("ENot"), "Eksnot");
    EArsabedeli = t.number(b, QStringLiteral("EArsabedeli"), "Eksarsabedeli", 2);
    EEmsaldegeri = t.number(b, QStringLiteral("EEmsaldegeri"), "Eksemsaldegeri", 2);
    EKiradegeri = t.number(b, QStringLiteral("EKiradegeri"), "Ekskiradegeri", 2);
    // Five decimals, as many as KapitalOrHesapla rounds to. The field is bound like the others, so
    // the calculated rate is saved with the record although the user cannot edit it.
    EKapitaloran = t.number(b, QStringLiteral("EKapitaloran"), "Ekskapitaloran", 5);
    saltOkunur(EKapitaloran);
    ETasdeger = t.number(b, QStringLiteral("ETasdeger"), "Ekstasdeger", 2);
    ETasdegerusd = t.number(b, QStringLiteral("ETasdegerusd"), "Ekstasdegerusd", 2);
    EHizbedel = t.number(b, QStringLiteral("EHizbedel"), "Ekshizbedel", 2);
    // textEdited fires for typing only, not for values set by the program. The rate follows the
    // user's input, but loading a record does not trigger it.
    for (NumberEdit* e : {EEmsaldegeri, EKiradegeri, EHizbedel})
        connect(e, &QLineEdit::textEdited, this, &TFDegerEkspertiz::KapitalOrHesapla);
    EDurum = ormo::ui::textField(b, QStringLiteral("EDurum"));
    EDurum->setReadOnly(true);
    QToolButton* durumDugmesi = secimDugmesi(EDurum, QStringLiteral("BDurum"), [this] {
        QString metin;
        int kod = 0;
        // Kind 15, the statuses; the choice is written to the file only when the dialog is saved.
        if (TanimSec(this, 15, metin, kod)) {
            EDurum->setText(metin);
            DurumKodu = kod;
        }
    });
    ERaptarih = t.date(b, QStringLiteral("ERaptarih"), "Eksraptarih");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Enlem  *"), EEnlem);
    form->addRow(QStringLiteral("Boylam  *"), EBoylam);
    form->addRow(QStringLiteral("Nitelik  *"), ormo::ui::sideBySide({ENitelik, nitelikDugmesi}, b));
    form->addRow(QStringLiteral("Bağımsız Bölüm No"), EBolumno);
    form->addRow(QStringLiteral("Mevkii"), EMevki);
    form->addRow(QStringLiteral("Mahalle / Köy"), EMahalle);
    form->addRow(QStringLiteral("Belediye"), EBelediye);
    form->addRow(QStringLiteral("Not"), ENot);
    auto* degerler = new QFormLayout;
    degerler->addRow(QStringLiteral("Birim Arsa Bedeli (TL/m2)"), EArsabedeli);
    degerler->addRow(QStringLiteral("Emsal Birim Değeri"), EEmsaldegeri);
    degerler->addRow(QStringLiteral("Kira Birim Değeri"), EKiradegeri);
    degerler->addRow(QStringLiteral("Kapitalizasyon Oranı"), EKapitaloran);
    degerler->addRow(QStringLiteral("Taşınmazın Değeri (TL) *"), ETasdeger);
    degerler->addRow(QStringLiteral("Taşınmazın Değeri (Usd)"), ETasdegerusd);
    degerler->addRow(QStringLiteral("Hizmet Bedeli  *"), EHizbedel);
    degerler->addRow(QStringLiteral("Rapor Tarihi  *"), ERaptarih);
    auto* durum = new QGroupBox(QStringLiteral(" Durum "), b);
    durum->setObjectName(QStringLiteral("GDurum"));
    (new QHBoxLayout(durum))->addWidget(ormo::ui::sideBySide({EDurum, durumDugmesi}, durum));
    degerler->addRow(durum);
    auto* duzen = new QHBoxLayout(b);
    duzen->addLayout(form);
    duzen->addLayout(degerler);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EEnlem);
    requireText(EEnlem, QStringLiteral("Enlem bilgisini girmelisiniz !.."));
    requireText(EBoylam, QStringLiteral("Boylam bilgisini girmelisiniz !.."));
    // Tests the code and not the text, since the code is what gets stored; 0 means no nature was
    // chosen.
    addCheck(
        ENitelik, [this] { return NitelikKodu != 0; },
        QStringLiteral("Nitelik bilgisini girmelisiniz !.."));
    // A number field has no separate "not entered" state here: 0 counts as missing, for the fee as
    // for the property value below.
    addCheck(
        EHizbedel, [this] { return EHizbedel->value() != 0; },
        QStringLiteral("Hizmet Bedelini girmelisiniz !.."));
    addCheck(
        ETasdeger, [this] { return ETasdeger->value() != 0; },
        QStringLiteral("Taşınmazın değerini girmelisiniz !.."));
    // An empty date is refused, so a saved appraisal has a report date.
    addCheck(
        ERaptarih, [this] { return !ERaptarih->isEmpty(); },
        QStringLiteral("Ekspertiz rapor tarihini girmelisiniz !.."));
    resize(720, 420);
}

// Defined in this unit, where record_binding.h is included, because deleting through the
// unique_ptr needs the complete type.
TFDegerEkspertiz::~TFDegerEkspertiz() = default;

// Rent times 11 over the comparable value, rounded to five places. Rent 20 and comparable 3000
// give 220 / 3000 = 0.073333..., shown as 0.07333. While the comparable value is still 0 the rate
// is 0, so there is no division by zero during typing.
void TFDegerEkspertiz::KapitalOrHesapla() {
    EKapitaloran->setValue(
        Yuvarla(5, KapitalizasyonOrani(EKiradegeri->value(), EEmsaldegeri->value())));
}

void TFDegerEkspertiz::prepareFields() {
    DegerEkspertizGetir();
}

// When no file has this key, the method returns before touching a field or code.
void TFDegerEkspertiz::DegerEkspertizGetir() {
    const DegerTalep t = DegerTalepOku(hooks().database(), Sirano);
    if (t.Bulundu != 1)
        return;
    ekspertiz_->show(t);
    NitelikKodu = t.Eksnitelik;
    ENitelik->setText(t.Nitelikack);
    // Needed here because show sets the fields by program and so sends no textEdited; without this
    // call the stored rate would be displayed even if it differs from the calculated one.
    KapitalOrHesapla(); // the rate shown is always the one of the stored values
    DurumKodu = t.Durum;
    EDurum->setText(t.Durumack);
}

// Starts from a blank record that gets only the key, the bound fields and the two codes. Request
// and expert columns stay at their defaults in it, which does no harm because DegerEkspertizKaydet
// writes just the appraisal columns and the status. With a call that stores the whole row, those
// defaults would overwrite the request.
bool TFDegerEkspertiz::write() {
    DegerTalep t;
    t.Sirano = Sirano;
    ekspertiz_->take(t);
    // The binding does not know the two codes; without these lines nature and status would be
    // saved as 0.
    t.Eksnitelik = NitelikKodu;
    t.Durum = DurumKodu;
    DegerEkspertizKaydet(hooks().database(), t);
    return true;
}
