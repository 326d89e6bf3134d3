/*
 * Builds the filter for account movements and carries a CariharFiltre through it.
 * CariharFiltreDuzenle creates the dialog, has it load the movement types, sets fields and ticks
 * from the record, and writes them back only on result 1. Movement types are tied to the record by
 * their position in the list, so the list must be filled before any tick is set. Account codes can
 * be taken from the shared picker FCarisec.
 */
#include "accounts/windows/tfcrhfilitre.h"

#include "accounts/carihar_filtre.h"
#include "accounts/windows/tfcarisec.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Taken from the array's type, so the loops below follow any change of its size.
constexpr int kSlotSayisi = static_cast<int>(std::tuple_size_v<decltype(CariharFiltre::Tipler)>);

} // namespace

// The movement types are not loaded here; CariharTipListesiDoldur must be called before the dialog
// is shown.
TFCrhfilitre::TFCrhfilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCrhfilitre"));
    setWindowTitle(QStringLiteral("Cari Hareket Filitresi ..."));
    QWidget* b = body();
    QVBoxLayout* y = addDocumentRanges(
        EKodbas, BKodbas, EKodbit, BKodbit, [this](QLineEdit* alan) { kodSec(alan); },
        QStringLiteral(" Fiş No "), Ebelbas, Ebelbit);
    ormo::ui::addDateRange(y, QStringLiteral(" Hareket Tarih Aralığı "), QStringLiteral("ETarbas"),
                           ETarbas, QStringLiteral("ETarbit"), ETarbit);

    auto* gKasa = new QGroupBox(QStringLiteral(" Kasa "), b);
    auto* lKasa = new QHBoxLayout(gKasa);
    EKasakod = new QComboBox(gKasa);
    EKasakod->setObjectName(QStringLiteral("EKasakod"));
    BKasaSil = ormo::ui::toolButton(gKasa, QStringLiteral("BKasaSil"), QStringLiteral("X"));
    connect(BKasaSil, &QToolButton::clicked, this, [this] { setKasa(0); });
    lKasa->addWidget(EKasakod, 1);
    lKasa->addWidget(BKasaSil);
    y->addWidget(gKasa);

    ormo::ui::addLastDays(y, ESongun);

    QHBoxLayout* tipDugmeleri =
        ormo::ui::addTickList(y, QStringLiteral(" Hareket Tipleri "), LTipler);
    BGiren = addButtonIn(tipDugmeleri, QStringLiteral("BGiren"), QStringLiteral("Giren"),
                         [this] { CariharTipYonSec(1); });
    BCikan = addButtonIn(tipDugmeleri, QStringLiteral("BCikan"), QStringLiteral("Çıkan"),
                         [this] { CariharTipYonSec(2); });
    addTickAllButtons(tipDugmeleri, LTipler, BHepsi, BHicbiri);
    BCikis = finishDocumentFilter(EKodbas);

    // The blank item with key 0 means no cash desk and must stay first, because setKasa falls back
    // to index 0. Each other item carries its Sirano as data, which Kasa() returns.
    EKasakod->addItem(QString(), 0);
    ormo::db::Query kasalar(hooks().database(), QStringLiteral("Select Kasa.* From Kasa"));
    for (kasalar.open(); !kasalar.eof(); kasalar.next())
        EKasakod->addItem(kasalar.asText(QStringLiteral("Kasaadi")),
                          kasalar.asInt(QStringLiteral("Sirano")));
}

void TFCrhfilitre::CariharTipListesiDoldur() {
    ormo::ui::fillTickList(LTipler, CariharTipListesi(hooks().database()));
}

// Replaces the whole selection instead of adding to it: types of the other direction lose their
// tick, and a type whose direction is neither 1 nor 2 is cleared by both buttons. The code is
// taken from the item's text, so that text must stay readable by TipOgesiKodu.
void TFCrhfilitre::CariharTipYonSec(int Yon) {
    for (int i = 0; i < LTipler->count(); ++i) {
        QListWidgetItem* item = LTipler->item(i);
        const int yon = CariharTipYonu(hooks().database(), TipOgesiKodu(item->text()));
        item->setCheckState(yon == Yon ? Qt::Checked : Qt::Unchecked);
    }
}

void TFCrhfilitre::TipleriSec(bool Secili) {
    ormo::ui::tickAll(LTipler, Secili);
}

int TFCrhfilitre::Kasa() const {
    return EKasakod->currentData().toInt();
}

// findData gives -1 for a key not in the list, for instance a desk deleted since the filter was
// stored; qMax turns it into 0, the blank item, and Kasa() then returns 0.
void TFCrhfilitre::setKasa(int Sirano) {
    EKasakod->setCurrentIndex(qMax(0, EKasakod->findData(Sirano)));
}

// The empty state has every movement type ticked, not none.
void TFCrhfilitre::clearFields() {
    for (QLineEdit* e : {EKodbas, EKodbit, Ebelbas, Ebelbit})
        e->clear();
    ETarbas->setDate({});
    ETarbit->setDate({});
    ESongun->setValue(0);
    setKasa(0);
    for (int i = 0; i < LTipler->count(); ++i)
        LTipler->item(i)->setCheckState(Qt::Checked);
}

// FCarisec is null before CarisecOlustur and after CarisecSil. If the picker closes without a
// choice the field keeps its text, and the focus returns to it either way.
void TFCrhfilitre::kodSec(QLineEdit* alan) {
    if (!FCarisec) {
        KullanilamayanBolumMesaji();
        return;
    }
    if (FCarisec->Goster(this) == 1)
        alan->setText(FCarisec->ECarikod->text());
    alan->setFocus();
}

int CariharFiltreDuzenle(QWidget* parent, CariharFiltre& Filtre) {
    TFCrhfilitre d(parent);
    d.CariharTipListesiDoldur();
    d.EKodbas->setText(Filtre.Carikod1);
    d.EKodbit->setText(Filtre.Carikod2);
    d.Ebelbas->setText(Filtre.Fisno1);
    d.Ebelbit->setText(Filtre.Fisno2);
    d.ETarbas->setDate(Filtre.Tarih1);
    d.ETarbit->setDate(Filtre.Tarih2);
    d.setKasa(Filtre.Kasasira);
    d.ESongun->setValue(Filtre.Songun);
    for (int i = 0; i < d.LTipler->count(); ++i) {
        // The slot test comes first, so Secili is never read past its end; items beyond the slots
        // show as ticked.
        const bool secili = i >= kSlotSayisi || Filtre.Secili[i] == 1;
        d.LTipler->item(i)->setCheckState(secili ? Qt::Checked : Qt::Unchecked);
    }
    const int sonuc = d.exec();
    if (sonuc == 1) {
        Filtre.Carikod1 = d.EKodbas->text().left(20);
        Filtre.Carikod2 = d.EKodbit->text().left(20);
        Filtre.Fisno1 = d.Ebelbas->text().left(10);
        Filtre.Fisno2 = d.Ebelbit->text().left(10);
        Filtre.Tarih1 = d.ETarbas->date();
        Filtre.Tarih2 = d.ETarbit->date();
        Filtre.Kasasira = d.Kasa();
        Filtre.Songun = static_cast<int>(d.ESongun->value());
        // Items past the last slot are never excluded.
        Filtre.Tipler.fill(0);
        // Both arrays are reset before the loop so that slots beyond the list keep no old values.
        // With three types and the second unticked, Secili becomes 1, 0, 1 and then 1 for the
        // rest, while Tipler holds three codes followed by zeros.
        Filtre.Secili.fill(1);
        for (int i = 0; i < d.LTipler->count() && i < kSlotSayisi; ++i) {
            const QListWidgetItem* item = d.LTipler->item(i);
            Filtre.Secili[i] = item->checkState() == Qt::Checked ? 1 : 0;
            Filtre.Tipler[i] = TipOgesiKodu(item->text());
        }
    }
    return sonuc;
}
