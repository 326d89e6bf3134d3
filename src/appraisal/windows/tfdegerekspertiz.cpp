#include "appraisal/windows/tfdegerekspertiz.h"

#include "appraisal/degertalep.h"
#include "appraisal/windows/tanim_secimi.h"
#include "platform/ui/fields.h"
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

namespace {

NumberEdit* sayi(QWidget* parent, const char* ad, int ondalik = 2) {
    auto* e = new NumberEdit(ondalik, parent);
    e->setObjectName(QString::fromLatin1(ad));
    return e;
}

} // namespace

TFDegerEkspertiz::TFDegerEkspertiz(QWidget* parent) : DegerDiyalog(parent) {
    setObjectName(QStringLiteral("FDegerEkspertiz"));
    setWindowTitle(QStringLiteral("Değerleme Ekspertiz Girişi ..."));
    QWidget* b = body();
    EEnlem = ormo::ui::textField(b, "EEnlem", 20);
    EBoylam = ormo::ui::textField(b, "EBoylam", 20);
    ENitelik = ormo::ui::textField(b, "ENitelik", 0);
    ENitelik->setReadOnly(true);
    QToolButton* nitelikDugmesi = secimDugmesi(ENitelik, QStringLiteral("BNitelik"), [this] {
        QString metin;
        int kod = 0;
        if (TanimSec(this, 16, metin, kod)) {
            ENitelik->setText(metin);
            NitelikKodu = kod;
        }
    });
    EBolumno = ormo::ui::textField(b, "EBolumno", 15);
    EMevki = ormo::ui::textField(b, "EMevki", 30);
    EMahalle = ormo::ui::textField(b, "EMahalle", 30);
    EBelediye = ormo::ui::textField(b, "EBelediye", 30);
    ENot = ormo::ui::textField(b, "ENot", 100);
    EArsabedeli = sayi(b, "EArsabedeli");
    EEmsaldegeri = sayi(b, "EEmsaldegeri");
    EKiradegeri = sayi(b, "EKiradegeri");
    EKapitaloran = sayi(b, "EKapitaloran", 5);
    saltOkunur(EKapitaloran);
    ETasdeger = sayi(b, "ETasdeger");
    ETasdegerusd = sayi(b, "ETasdegerusd");
    EHizbedel = sayi(b, "EHizbedel");
    for (NumberEdit* e : {EEmsaldegeri, EKiradegeri, EHizbedel})
        connect(e, &QLineEdit::textEdited, this, &TFDegerEkspertiz::KapitalOrHesapla);
    EDurum = ormo::ui::textField(b, "EDurum", 0);
    EDurum->setReadOnly(true);
    QToolButton* durumDugmesi = secimDugmesi(EDurum, QStringLiteral("BDurum"), [this] {
        QString metin;
        int kod = 0;
        if (TanimSec(this, 15, metin, kod)) {
            EDurum->setText(metin);
            DurumKodu = kod;
        }
    });
    ERaptarih = new ormo::ui::DateEdit(b);
    ERaptarih->setObjectName(QStringLiteral("ERaptarih"));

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
    addCheck(
        ENitelik, [this] { return NitelikKodu != 0; },
        QStringLiteral("Nitelik bilgisini girmelisiniz !.."));
    addCheck(
        EHizbedel, [this] { return EHizbedel->value() != 0; },
        QStringLiteral("Hizmet Bedelini girmelisiniz !.."));
    addCheck(
        ETasdeger, [this] { return ETasdeger->value() != 0; },
        QStringLiteral("Taşınmazın değerini girmelisiniz !.."));
    addCheck(
        ERaptarih, [this] { return !ERaptarih->isEmpty(); },
        QStringLiteral("Ekspertiz rapor tarihini girmelisiniz !.."));
    resize(720, 420);
}

void TFDegerEkspertiz::KapitalOrHesapla() {
    EKapitaloran->setValue(
        Yuvarla(5, KapitalizasyonOrani(EKiradegeri->value(), EEmsaldegeri->value())));
}

void TFDegerEkspertiz::prepareFields() {
    DegerEkspertizGetir();
}

void TFDegerEkspertiz::DegerEkspertizGetir() {
    const DegerTalep t = DegerTalepOku(hooks().database(), Sirano);
    if (t.Bulundu != 1)
        return;
    EEnlem->setText(t.Eksenlem);
    EBoylam->setText(t.Eksboylam);
    NitelikKodu = t.Eksnitelik;
    ENitelik->setText(t.Nitelikack);
    EBolumno->setText(t.Eksbolumno);
    EMevki->setText(t.Eksmevki);
    EMahalle->setText(t.Eksmahalle);
    EBelediye->setText(t.Eksbelediye);
    ENot->setText(t.Eksnot);
    EArsabedeli->setValue(t.Eksarsabedeli);
    EEmsaldegeri->setValue(t.Eksemsaldegeri);
    EKiradegeri->setValue(t.Ekskiradegeri);
    EKapitaloran->setValue(t.Ekskapitaloran);
    ETasdeger->setValue(t.Ekstasdeger);
    ETasdegerusd->setValue(t.Ekstasdegerusd);
    EHizbedel->setValue(t.Ekshizbedel);
    KapitalOrHesapla(); // the rate shown is always the one of the stored values
    DurumKodu = t.Durum;
    EDurum->setText(t.Durumack);
    ERaptarih->setDate(t.Eksraptarih);
}

bool TFDegerEkspertiz::write() {
    DegerTalep t;
    t.Sirano = Sirano;
    t.Eksenlem = EEnlem->text();
    t.Eksboylam = EBoylam->text();
    t.Eksnitelik = NitelikKodu;
    t.Eksraptarih = ERaptarih->date();
    t.Eksbolumno = EBolumno->text();
    t.Eksmevki = EMevki->text();
    t.Eksmahalle = EMahalle->text();
    t.Eksbelediye = EBelediye->text();
    t.Eksnot = ENot->text();
    t.Eksarsabedeli = EArsabedeli->value();
    t.Ekskiradegeri = EKiradegeri->value();
    t.Eksemsaldegeri = EEmsaldegeri->value();
    t.Ekskapitaloran = EKapitaloran->value();
    t.Ekstasdeger = ETasdeger->value();
    t.Ekstasdegerusd = ETasdegerusd->value();
    t.Ekshizbedel = EHizbedel->value();
    t.Durum = DurumKodu;
    DegerEkspertizKaydet(hooks().database(), t);
    return true;
}
