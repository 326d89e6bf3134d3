/*
 * Lets the user assign an expert and a status to one file. The caller sets Tip and Sirano before
 * showing the dialog; prepareFields then picks the page for Tip and loads the file, and write
 * stores the result. What is saved are the keys PerSira, CariSira and DurumKodu, not the texts
 * beside them, so code that changes a text must keep its key in step. The outside expert's key can
 * come from a picker or from a typed code, while the status comes from its picker.
 */
#include "appraisal/windows/tfdegereksper.h"

#include "appraisal/degertalep.h"
#include "appraisal/windows/tanim_secimi.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/cari_secici.h"
#include "staff/windows/personel_secici.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Both pages are built whatever Tip is, since Tip is a public member that the caller can set only
// after construction.
TFDegerEksper::TFDegerEksper(QWidget* parent) : DegerDiyalog(parent) {
    setObjectName(QStringLiteral("FDegerEksper"));
    setWindowTitle(QStringLiteral("Eksper Seçimi ..."));
    Sayfalar = new QTabWidget(body());
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));

    SPersonel = new QWidget(Sayfalar);
    SPersonel->setObjectName(QStringLiteral("SPersonel"));
    EPerkod = ormo::ui::textField(SPersonel, QStringLiteral("EPerkod"), 15);
    EPerissoy = ormo::ui::textField(SPersonel, QStringLiteral("EPerissoy"), 30);
    EPerissoy->setReadOnly(true);
    auto* perForm = new QFormLayout(SPersonel);
    perForm->addRow(
        QStringLiteral("Kod"),
        ormo::ui::sideBySide({EPerkod, secimDugmesi(EPerkod, QStringLiteral("BPerkod"),
                                                    [this] {
                                                        // The picker fills locals, so a cancelled choice
                                                        // leaves the key and both texts as they were.
                                                        int sira = 0;
                                                        QString kod, ad;
                                                        if (!PersonelSec(this, sira, kod, ad))
                                                            return;
                                                        PerSira = sira;
                                                        EPerkod->setText(kod);
                                                        EPerissoy->setText(ad);
                                                    })},
                             SPersonel));
    perForm->addRow(QStringLiteral("İsim"), EPerissoy);
    Sayfalar->addTab(SPersonel, QStringLiteral("Eksper Seçimi"));

    SCari = new QWidget(Sayfalar);
    SCari->setObjectName(QStringLiteral("SCari"));
    ECarikod = ormo::ui::textField(SCari, QStringLiteral("ECarikod"), 15);
    EUnvan = ormo::ui::textField(SCari, QStringLiteral("EUnvan"), 50);
    // Shared by the buttons of the code and the title, so either one sets all three values. The
    // account picker returns only key and title; the code is read separately through CariKodu. A
    // database error in that read is shown by the handler in secimDugmesi.
    const auto cariSec = [this] {
        int sira = 0;
        QString unvan;
        if (!CariHesapSec(this, sira, unvan))
            return;
        CariSira = sira;
        // setText clears the modified flag, so leaving the field afterwards does not start the
        // lookup of cariKoduIzle.
        ECarikod->setText(CariKodu(hooks().database(), sira));
        EUnvan->setText(unvan);
    };
    auto* cariForm = new QFormLayout(SCari);
    cariForm->addRow(
        QStringLiteral("Kod"),
        ormo::ui::sideBySide(
            {ECarikod, secimDugmesi(ECarikod, QStringLiteral("BCarikod"), cariSec)}, SCari));
    cariForm->addRow(QStringLiteral("Ünvan"),
                     ormo::ui::sideBySide(
                         {EUnvan, secimDugmesi(EUnvan, QStringLiteral("BUnvan"), cariSec)}, SCari));
    // CariSira is a member, so its address stays valid for as long as the handler can run.
    cariKoduIzle(ECarikod, EUnvan, &CariSira);
    Sayfalar->addTab(SCari, QStringLiteral("Eksper Cari Seçimi"));

    auto* durum = new QGroupBox(QStringLiteral(" Durum "), body());
    durum->setObjectName(QStringLiteral("GDurum"));
    EDurum = ormo::ui::textField(durum, QStringLiteral("EDurum"), 0);
    EDurum->setReadOnly(true);
    (new QHBoxLayout(durum))
        ->addWidget(
            ormo::ui::sideBySide({EDurum, secimDugmesi(EDurum, QStringLiteral("BDurum"),
                                                       [this] {
                                                           QString metin;
                                                           int kod = 0;
                                                           // Kind 15 holds the statuses. Text and code change
                                                           // together, and only when a row was chosen.
                                                           if (TanimSec(this, 15, metin, kod)) {
                                                               EDurum->setText(metin);
                                                               DurumKodu = kod;
                                                           }
                                                       })},
                                 durum));
    auto* tarih = new QGroupBox(QStringLiteral("Tarih"), body());
    ETarih = new ormo::ui::DateEdit(tarih);
    ETarih->setObjectName(QStringLiteral("ETarih"));
    (new QHBoxLayout(tarih))->addWidget(ETarih);

    auto* duzen = new QVBoxLayout(body());
    duzen->addWidget(Sayfalar);
    duzen->addWidget(durum);
    duzen->addWidget(tarih);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    // Speaks up only for Tip 1 with PerSira 0. It tests the key, because the text in the field
    // alone does not identify a staff member.
    addCheck(
        EPerkod, [this] { return Tip != 1 || PerSira != 0; },
        QStringLiteral("Eksper seçmelisiniz !.."));
    resize(420, 300);
}

// Any Tip other than 1 gets the account page. With Tip 2, page 0 is hidden, page 1 is shown and
// made current, and the cursor starts in ECarikod. The file is loaded last.
void TFDegerEksper::prepareFields() {
    Sayfalar->setTabVisible(0, Tip == 1);
    Sayfalar->setTabVisible(1, Tip != 1);
    Sayfalar->setCurrentIndex(Tip == 1 ? 0 : 1);
    setFirstField(Tip == 1 ? EPerkod : ECarikod);
    DegerEksperGetir();
}

// Keys and expert fields are emptied first, so nothing of an earlier file remains if the dialog is
// shown again. When Sirano has no file, the keys stay 0 and the date stays today's.
void TFDegerEksper::DegerEksperGetir() {
    EPerkod->clear();
    EPerissoy->clear();
    ECarikod->clear();
    EUnvan->clear();
    PerSira = 0;
    CariSira = 0;
    DurumKodu = 0;
    ETarih->setDate(QDate::currentDate());
    const DegerTalep t = DegerTalepOku(hooks().database(), Sirano);
    if (t.Bulundu != 1)
        return;
    // Both kinds of expert are loaded although one page is visible; saving writes only the kind of
    // Tip and sets the other to 0.
    EPerkod->setText(t.Eksperkod);
    EPerissoy->setText(t.Eksperadi);
    ECarikod->setText(t.Ekspercarikod);
    EUnvan->setText(t.Ekspercariadi);
    PerSira = t.Eksper;
    CariSira = t.Ekspercari;
    // Replaces today's date, which therefore stands only when no file was read.
    ETarih->setDate(t.Ekspertarih);
    DurumKodu = t.Durum;
    EDurum->setText(t.Durumack);
}

// Tip decides which key is passed on. With Tip 2 and CariSira 57 the file gets external expert 57
// and staff expert 0; a PerSira loaded earlier is not passed. The status is written in the same
// call, so an unchanged DurumKodu stores the loaded status again.
bool TFDegerEksper::write() {
    DegerEksperKaydet(hooks().database(), Sirano, Tip, Tip == 1 ? PerSira : CariSira,
                      ETarih->date(), DurumKodu);
    return true;
}
