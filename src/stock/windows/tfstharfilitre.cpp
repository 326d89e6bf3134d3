/*
 * Edits a StokHarFiltresi in a modal dialog and writes it back when the dialog returns 1.
 * StokHarFiltreDuzenle drives the whole run: it creates the dialog, fills the type list, copies
 * the filter in, waits, and copies the fields out. The constructor loads the groups but not the
 * movement types, so the types must be filled before their ticks are set. Types are matched by
 * position: item i of the list belongs to slot i of the filter's arrays.
 */
#include "stock/windows/tfstharfilitre.h"

#include "accounts/filtre_kosulu.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "stock/stok_hareket_listesi.h"
#include "stock/stok_secim.h"
#include "stock/stokhar_record.h"
#include "stock/windows/stok_rapor_alanlari.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Taken from the declared array, so a resized Tipler carries through to the loops below. Secili is
// indexed with the same bound and must have at least as many slots.
constexpr int kSlotSayisi = static_cast<int>(std::tuple_size_v<decltype(StokHarFiltresi::Tipler)>);
constexpr int kTumKayitlar = -2;

} // namespace

TFStharfilitre::TFStharfilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStharfilitre"));
    setWindowTitle(QStringLiteral("Stok Hareket Filitresi ..."));
    QWidget* b = body();

    auto* gStok = new QGroupBox(QStringLiteral(" Stok Filitresi "), b);
    auto* lStok = new QHBoxLayout(gStok);
    EStkodbas = ormo::ui::textField(gStok, QStringLiteral("EStkodbas"));
    BStkodbas = ormo::ui::toolButton(gStok, QStringLiteral("BStkodbas"), QStringLiteral("..."));
    EStkodbit = ormo::ui::textField(gStok, QStringLiteral("EStkodbit"));
    BStkodbit = ormo::ui::toolButton(gStok, QStringLiteral("BStkodbit"), QStringLiteral("..."));
    lStok->addWidget(new QLabel(QStringLiteral("Başlangıç Kodu"), gStok));
    lStok->addWidget(EStkodbas);
    lStok->addWidget(BStkodbas);
    lStok->addWidget(new QLabel(QStringLiteral("Bitiş Kodu"), gStok));
    lStok->addWidget(EStkodbit);
    lStok->addWidget(BStkodbit);
    for (auto [alan, dugme] : {std::pair{EStkodbas, BStkodbas}, std::pair{EStkodbit, BStkodbit}}) {
        // The structured binding is copied into a plain pointer because lambdas could not capture
        // such bindings before C++20.
        QLineEdit* hedef = alan;
        connect(dugme, &QToolButton::clicked, this, [this, hedef] { stokSec(hedef); });
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), hedef);
        // Each code field has its own F10 shortcut. Widget context makes it fire just while that
        // field has the focus; with a window-wide context the two equal keys would be ambiguous.
        f10->setContext(Qt::WidgetShortcut);
        connect(f10, &QShortcut::activated, this, [this, hedef] { stokSec(hedef); });
    }

    QVBoxLayout* y = addDocumentRanges(
        EKodbas, BKodbas, EKodbit, BKodbit, [this](QLineEdit* alan) { cariSec(alan); },
        QStringLiteral(" Fiş No "), Ebelbas, Ebelbit);
    // addDocumentRanges has already placed its own groups, so the stock box is inserted at
    // position 0 to stand above them. The later groups follow below in the order they are added.
    y->insertWidget(0, gStok);
    ormo::ui::addDateRange(y, QStringLiteral(" Hareket Tarih Aralığı "), QStringLiteral("ETarbas"),
                           ETarbas, QStringLiteral("ETarbit"), ETarbit);

    auto* gGrup = new QGroupBox(QStringLiteral(" Stok Grubu "), b);
    auto* lGrup = new QHBoxLayout(gGrup);
    EGrup = ormo::ui::comboField(gGrup, QStringLiteral("EGrup"));
    BGrupSil = ormo::ui::toolButton(gGrup, QStringLiteral("BGrupSil"), QStringLiteral("X"));
    connect(BGrupSil, &QToolButton::clicked, this, [this] { setGrup(0); });
    lGrup->addWidget(EGrup, 1);
    lGrup->addWidget(BGrupSil);
    y->addWidget(gGrup);

    ormo::ui::addLastDays(y, ESongun);
    QHBoxLayout* tipDugmeleri =
        ormo::ui::addTickList(y, QStringLiteral(" Hareket Tipleri "), LTipler);
    addTickAllButtons(tipDugmeleri, LTipler, BHepsi, BHicbiri);
    BCikis = finishDocumentFilter(EStkodbas);

    StokGrupKutusuDoldur(hooks().database(), EGrup);
}

void TFStharfilitre::HareketTipleriniDoldur() {
    ormo::ui::fillTickList(LTipler, StokHarTipListesi(hooks().database()));
}

int TFStharfilitre::Grup() const {
    const int g = EGrup->currentIndex() < 0 ? 0 : EGrup->currentData().toInt();
    return g == kTumKayitlar ? 0 : g;
}

// Counterpart of Grup: 0 selects nothing rather than the row with key -2. A key no longer in the
// list also ends at no selection, since findData returns -1, and Grup then reads it back as 0. The
// list must therefore be filled before this is called.
void TFStharfilitre::setGrup(int Sirano) {
    EGrup->setCurrentIndex(Sirano == 0 ? -1 : EGrup->findData(Sirano));
}

// The cleared state has every type ticked, not unticked, because an unticked type is stored as
// flag 0 while an unrestricted filter has flag 1 in each slot.
void TFStharfilitre::clearFields() {
    for (QLineEdit* e : {EStkodbas, EStkodbit, EKodbas, EKodbit, Ebelbas, Ebelbit})
        e->clear();
    ETarbas->setDate({});
    ETarbit->setDate({});
    ESongun->setValue(0);
    setGrup(0);
    for (int i = 0; i < LTipler->count(); ++i)
        LTipler->item(i)->setCheckState(Qt::Checked);
}

// The text already in the field is the search start. A cancelled pick leaves it unchanged, and the
// focus returns to the field either way. cariSec follows the same pattern for account codes.
void TFStharfilitre::stokSec(QLineEdit* alan) {
    StokSecimIstegi istek;
    istek.Siralama = QStringLiteral("STOKKOD");
    istek.Aranan = alan->text();
    istek.SadeceSecim = true;
    const StokSecimSonucu s = StokKartSec(this, istek);
    if (s.Sonuc == 1)
        alan->setText(s.Stokkod);
    alan->setFocus();
}

void TFStharfilitre::cariSec(QLineEdit* alan) {
    CariSecimIstegi istek;
    istek.SiralamaTuru = 1;
    istek.Aranan = alan->text();
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariHesapSec(this, istek);
    if (s.Secildi)
        alan->setText(s.Carikod);
    alan->setFocus();
}

int StokHarFiltreDuzenle(QWidget* parent, StokHarFiltresi& Filtre) {
    TFStharfilitre d(parent);
    d.HareketTipleriniDoldur();
    d.EStkodbas->setText(Filtre.StKodbas);
    d.EStkodbit->setText(Filtre.StKodbit);
    d.EKodbas->setText(Filtre.Kodbas);
    d.EKodbit->setText(Filtre.Kodbit);
    d.Ebelbas->setText(Filtre.Fisbas);
    d.Ebelbit->setText(Filtre.Fisbit);
    d.ETarbas->setDate(Filtre.Bastar);
    d.ETarbit->setDate(Filtre.Bittar);
    d.setGrup(Filtre.Grup);
    d.ESongun->setValue(Filtre.Songun);
    // Items without a slot open ticked, as there is no stored flag for them. For the others the
    // flag decides: with Secili[2] equal to 0 the third item opens unticked.
    for (int i = 0; i < d.LTipler->count(); ++i) {
        const bool secili = i >= kSlotSayisi || Filtre.Secili[i] == 1;
        d.LTipler->item(i)->setCheckState(secili ? Qt::Checked : Qt::Unchecked);
    }
    const int sonuc = d.exec();
    // Any result other than 1 returns before the first assignment, so the caller's filter keeps
    // its values.
    if (sonuc != 1)
        return sonuc;
    Filtre.StKodbas = d.EStkodbas->text().left(20);
    Filtre.StKodbit = d.EStkodbit->text().left(20);
    Filtre.Kodbas = d.EKodbas->text().left(20);
    Filtre.Kodbit = d.EKodbit->text().left(20);
    Filtre.Fisbas = d.Ebelbas->text().left(10);
    Filtre.Fisbit = d.Ebelbit->text().left(10);
    Filtre.Bastar = d.ETarbas->date();
    Filtre.Bittar = d.ETarbit->date();
    Filtre.Grup = d.Grup();
    Filtre.Songun = static_cast<int>(d.ESongun->value());
    // Both arrays are reset first, so slots beyond the end of a short list hold type 0 and flag 1
    // instead of leftovers from an earlier run.
    Filtre.Tipler.fill(0);
    Filtre.Secili.fill(1);
    // Stops at the shorter of list and array. If item 3 starts with "12-" and is unticked, slot 3
    // gets flag 0 and type 12.
    for (int i = 0; i < d.LTipler->count() && i < kSlotSayisi; ++i) {
        const QListWidgetItem* item = d.LTipler->item(i);
        Filtre.Secili[i] = item->checkState() == Qt::Checked ? 1 : 0;
        Filtre.Tipler[i] = TipOgesiKodu(item->text());
    }
    return sonuc;
}
