/*
 * Builds the entry dialog of a delivery note and moves a note between three places: the header
 * record Baslik, the input fields and the work table Dirssatir that holds the lines. IrsTipAl sets
 * the note type first, then prepareFields loads the fields and lines for the mode in Mod. While
 * the user edits, discounts and totals are worked out in Baslik and toplamlariGoster copies them
 * to the screen. On saving, write checks the input and fills Baslik from the fields. It does not
 * store the note itself; IrsSatirlari and SecilenSiparisler give out the lines and the orders
 * taken in. Hidden labels keep the database keys behind the visible codes.
 */
#include "orders/windows/tfirsaliyenew.h"

#include "accounts/cari_bilgi.h"
#include "orders/irsaliye_hesap.h"
#include "orders/irsaliye_kaydet.h"
#include "orders/irsaliye_satir_yukle.h"
#include "orders/siparis_satir_aktar.h"
#include "orders/windows/tfirsaliyenew_parcalar.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/belge_secicileri.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/belge_onek_sayaci.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/lookups_rates.h"
#include "staff/windows/personel_secici.h"
#include "stock/windows/belge_baslik_araclari.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::named;

namespace {

// Shared by the unsaved-changes question and the warnings raised here.
constexpr int kYardim = 10001;

QString ikiOndalik(double v) {
    return ormo::numeric::groupedNumber(v, 2);
}

QLabel* etiket(QWidget* p, const QString& metin) {
    return new QLabel(metin, p);
}

} // namespace

// kur creates the widgets that d points to and connects them, so it has to run before anything
// that reaches through those pointers. Note data comes later, in prepareFields.
TFirsaliyenew::TFirsaliyenew(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent), d(std::make_unique<Parcalar>()) {
    setObjectName(QStringLiteral("Firsaliyenew"));
    setWindowTitle(QStringLiteral("İrsaliye Girişi"));
    kur();
    gridKur();
    setUnsavedQuestion(kYardim);
    setArrowKeysMoveFocus(true);
    resize(1000, 640);
    keepPlacement(QStringLiteral("IrsGiris"));
}

// Defaulted here because the unique_ptr d can only be destroyed where Parcalar is a complete type.
TFirsaliyenew::~TFirsaliyenew() = default;

// Runs once per dialog and sets up layout, buttons and connections only. Values and the visibility
// that depends on mode or settings are set in prepareFields, so the same dialog can be shown again
// for another note.
void TFirsaliyenew::kur() {
    d->Sayfalar = addPages();
    d->TsIrsaliye = named(new QWidget, QStringLiteral("TsIrsaliye"));
    d->TsDiger = named(new QWidget, QStringLiteral("TsDiger"));
    d->Sayfalar->addTab(d->TsIrsaliye, QStringLiteral("İrsaliye"));
    d->Sayfalar->addTab(d->TsDiger, QStringLiteral("Diğer"));

    QWidget* p = d->TsIrsaliye;
    auto* sayfa = new QVBoxLayout(p);
    sayfa->setContentsMargins(4, 4, 4, 4);
    auto* ust = new QHBoxLayout;
    sayfa->addLayout(ust);

    auto* baslik = new QGridLayout;
    ust->addLayout(baslik, 1);
    d->Ebelgeno = ormo::ui::textField(p, QStringLiteral("Ebelgeno"), 10);
    d->SBBelgeno = ormo::ui::toolButton(p, QStringLiteral("SBBelgeno"), QStringLiteral("F8"));
    d->SbOnektanimla =
        ormo::ui::toolButton(p, QStringLiteral("SbOnektanimla"), QStringLiteral(".."));
    // Stays hidden; BelgeNoVer puts the prefix it was given here and in SecilenOnek.
    d->LBelnoonek = named(new QLabel(p), QStringLiteral("LBelnoonek"));
    d->LBelnoonek->hide();
    d->LBelgeno = etiket(p, QStringLiteral("Belge No"));
    baslik->addWidget(d->LBelgeno, 0, 0);
    baslik->addWidget(ormo::ui::sideBySide({d->Ebelgeno, d->SBBelgeno, d->SbOnektanimla}), 0, 1);
    d->ETarih = ormo::ui::dateField(p, QStringLiteral("ETarih"));
    d->Esaat = ormo::ui::textField(p, QStringLiteral("Esaat"), 2);
    d->Edakika = ormo::ui::textField(p, QStringLiteral("Edakika"), 2);
    baslik->addWidget(etiket(p, QStringLiteral("Tarih")), 0, 2);
    baslik->addWidget(d->ETarih, 0, 3);
    baslik->addWidget(etiket(p, QStringLiteral("Saat")), 0, 4);
    baslik->addWidget(ormo::ui::sideBySide({d->Esaat, etiket(p, QStringLiteral(":")), d->Edakika}),
                      0, 5);
    d->Ecarikod = ormo::ui::textField(p, QStringLiteral("Ecarikod"), 15);
    d->SBCarikod = ormo::ui::toolButton(p, QStringLiteral("SBCarikod"), QStringLiteral("..."));
    d->ECariunvan = ormo::ui::textField(p, QStringLiteral("ECariunvan"), 50);
    d->SBCariunvan = ormo::ui::toolButton(p, QStringLiteral("SBCariunvan"), QStringLiteral("..."));
    // Holds the account's key as text, "0" for no account. The saved note takes its account from
    // this label, not from the code field, so code that changes Ecarikod has to keep the two in
    // step.
    d->LSirano = named(new QLabel(p), QStringLiteral("LSirano"));
    d->LSirano->hide();
    d->LYetkili = named(new QLabel(p), QStringLiteral("LYetkili"));
    baslik->addWidget(etiket(p, QStringLiteral("Kod")), 1, 0);
    baslik->addWidget(ormo::ui::sideBySide({d->Ecarikod, d->SBCarikod}), 1, 1);
    baslik->addWidget(etiket(p, QStringLiteral("Ünvan")), 1, 2);
    baslik->addWidget(ormo::ui::sideBySide({d->ECariunvan, d->SBCariunvan}), 1, 3, 1, 3);
    baslik->addWidget(d->LYetkili, 2, 3, 1, 3);
    d->EVade = ormo::ui::dateField(p, QStringLiteral("EVade"));
    d->EVadegun = ormo::ui::textField(p, QStringLiteral("EVadegun"), 4);
    baslik->addWidget(etiket(p, QStringLiteral("Teslim Tarihi")), 2, 0);
    baslik->addWidget(ormo::ui::sideBySide({d->EVade, d->EVadegun}), 2, 1);
    d->EOzelkod = ormo::ui::textField(p, QStringLiteral("EOzelkod"), 5);
    baslik->addWidget(etiket(p, QStringLiteral("Özel Kod")), 3, 0);
    baslik->addWidget(d->EOzelkod, 3, 1);
    d->LDepo = etiket(p, QStringLiteral("Depo"));
    d->EDepokod = ormo::ui::comboField(p, QStringLiteral("EDepokod"));
    baslik->addWidget(d->LDepo, 3, 2);
    baslik->addWidget(d->EDepokod, 3, 3);
    d->EDovcins = ormo::ui::comboField(p, QStringLiteral("EDovcins"));
    d->EKur = ormo::ui::numberField(p, QStringLiteral("EKur"), 6);
    d->EDoviz = ormo::ui::numberField(p, QStringLiteral("EDoviz"), 2);
    // Read-only because toplamlariGoster derives it from the note total and the rate; a typed
    // value would be overwritten at the next recalculation.
    d->EDoviz->setReadOnly(true);
    baslik->addWidget(etiket(p, QStringLiteral("Döviz Cinsi")), 4, 0);
    baslik->addWidget(d->EDovcins, 4, 1);
    baslik->addWidget(etiket(p, QStringLiteral("Kur")), 4, 2);
    baslik->addWidget(d->EKur, 4, 3);
    baslik->addWidget(etiket(p, QStringLiteral("Döviz Tutari")), 4, 4);
    baslik->addWidget(d->EDoviz, 4, 5);

    d->GrTip = named(new QGroupBox(QStringLiteral(" İrsaliye Tipi "), p), QStringLiteral("GrTip"));
    auto* tip = new QVBoxLayout(d->GrTip);
    d->LFistipi = named(new QLabel(d->GrTip), QStringLiteral("LFistipi"));
    d->LKayittip = named(new QLabel(d->GrTip), QStringLiteral("LKayittip"));
    tip->addWidget(d->LFistipi);
    tip->addWidget(d->LKayittip);
    ust->addWidget(d->GrTip);

    d->GrSatirlar = named(new QGroupBox(p), QStringLiteral("GrSatirlar"));
    sayfa->addWidget(d->GrSatirlar, 1);

    // The two callbacks work in opposite directions: a changed rate leads to new amounts, a
    // changed amount leads back to a rate. The second one is told the level, counted from 1.
    BelgeAltKutulariKur(
        *d, p, sayfa, QStringLiteral("LSatirno"), [this] { genelIskontoDegisti(); },
        [this](int Sira) { genelIskontoTutariDegisti(Sira); });

    // Page "Diğer".
    QWidget* o = d->TsDiger;
    auto* diger = new QGridLayout(o);
    auto* acik =
        named(new QGroupBox(QStringLiteral(" Açıklama "), o), QStringLiteral("GrAciklama"));
    auto* acikl = new QVBoxLayout(acik);
    for (int i = 0; i < 5; ++i) {
        d->EAciklama[i] = ormo::ui::textField(acik, QStringLiteral("EAciklama%1").arg(i + 1), 40);
        acikl->addWidget(d->EAciklama[i]);
    }
    diger->addWidget(acik, 0, 0, 1, 2);
    d->Epersonel = ormo::ui::textField(o, QStringLiteral("Epersonel"), 15);
    d->SBPersonel = ormo::ui::toolButton(o, QStringLiteral("SBPersonel"), QStringLiteral("..."));
    // Key of the chosen staff member, "0" for none. IrsBaslikDoldur saves this key; the code in
    // Epersonel is only for display.
    d->Psirano = named(new QLabel(QStringLiteral("0"), o), QStringLiteral("Psirano"));
    d->Psirano->hide();
    diger->addWidget(etiket(o, QStringLiteral("Alıcı/Satıcı")), 1, 0);
    diger->addWidget(ormo::ui::sideBySide({d->Epersonel, d->SBPersonel}), 1, 1);
    auto* tes =
        named(new QGroupBox(QStringLiteral(" Teslimat Yeri "), o), QStringLiteral("GrTeslim"));
    auto* tesl = new QGridLayout(tes);
    d->Etescari = ormo::ui::textField(tes, QStringLiteral("Etescari"), 15);
    d->SBTescari = ormo::ui::toolButton(tes, QStringLiteral("SBTescari"), QStringLiteral("..."));
    d->ETesunvan = ormo::ui::textField(tes, QStringLiteral("ETesunvan"), 50);
    d->SBTesunvan = ormo::ui::toolButton(tes, QStringLiteral("SBTesunvan"), QStringLiteral("..."));
    // Key of the delivery account, kept in the same way as LSirano and saved as Tescari.
    d->Ltescrsira = named(new QLabel(QStringLiteral("0"), tes), QStringLiteral("Ltescrsira"));
    d->Ltescrsira->hide();
    tesl->addWidget(ormo::ui::sideBySide({d->Etescari, d->SBTescari}), 0, 0);
    tesl->addWidget(ormo::ui::sideBySide({d->ETesunvan, d->SBTesunvan}), 0, 1);
    for (int i = 0; i < 4; ++i) {
        // The first three labels are address lines and the fourth is the city, the order in which
        // teslimYeriSec fills them.
        d->LAdres[i] = named(new QLabel(tes), i < 3 ? QStringLiteral("LAdres%1").arg(i + 1)
                                                    : QStringLiteral("Lsehir"));
        tesl->addWidget(d->LAdres[i], 1 + i, 0, 1, 2);
    }
    diger->addWidget(tes, 2, 0, 1, 2);
    auto* dugmeler2 = new QHBoxLayout;
    diger->addLayout(dugmeler2, 3, 0, 1, 2);
    diger->setRowStretch(4, 1);
    // A second save button, so that the note can be saved from this page without going back to the
    // first one.
    d->BKaydet2 =
        addSaveButton(QStringLiteral("BKaydet2"), QStringLiteral("Kaydet - F9"), dugmeler2);
    addLeaveButton(QStringLiteral("BCikis2"), QStringLiteral("Çıkış - ESC"), dugmeler2);

    d->BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    d->BSiparis = addButton(
        QStringLiteral("BSiparis"), QStringLiteral("Sipariş - F5"), [this] { siparisAl(); },
        QKeySequence(Qt::Key_F5));
    d->BSatiriskonto = addButton(
        QStringLiteral("BSatiriskonto"), QStringLiteral("Satır İskontosu-F4"),
        [this] { satirIskontosu(); }, QKeySequence(Qt::Key_F4));
    addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));

    connect(d->SBBelgeno, &QToolButton::clicked, this, [this] { BelgeNoVer(); });
    connect(d->SbOnektanimla, &QToolButton::clicked, this,
            [this] { KayitliPencereyiAc(QStringLiteral("TFFatonektan"), this); });
    connect(d->SBCarikod, &QToolButton::clicked, this, [this] { cariSec(1); });
    connect(d->SBCariunvan, &QToolButton::clicked, this, [this] { cariSec(2); });
    // editingFinished comes on Enter or when the field loses focus, so a typed code is looked up
    // once it is complete and not at each keystroke. Setting the text from code does not trigger
    // it.
    connect(d->Ecarikod, &QLineEdit::editingFinished, this, [this] { cariKoduBirakildi(); });
    connect(d->SBTescari, &QToolButton::clicked, this, [this] { teslimYeriSec(1); });
    connect(d->SBTesunvan, &QToolButton::clicked, this, [this] { teslimYeriSec(2); });
    connect(d->SBPersonel, &QToolButton::clicked, this, [this] { personelSec(); });
    // activated is sent only for a choice made by the user. Selecting the stored currency while a
    // note is loaded therefore does not replace the stored rate with a freshly fetched one.
    connect(d->EDovcins, &QComboBox::activated, this, [this] { dovizDegisti(); });
    // The rate affects only the converted total, so redisplaying is enough and the lines need no
    // recalculation.
    connect(d->EKur, &QLineEdit::editingFinished, this, [this] { toplamlariGoster(); });
    // These fields take F8 or F10 in eventFilter, which does there what the small button beside
    // the field does.
    for (QWidget* w : {static_cast<QWidget*>(d->Ebelgeno), static_cast<QWidget*>(d->Ecarikod),
                       static_cast<QWidget*>(d->ECariunvan), static_cast<QWidget*>(d->Epersonel),
                       static_cast<QWidget*>(d->Etescari), static_cast<QWidget*>(d->ETesunvan)})
        w->installEventFilter(this);
    // Alt+S jumps to the first general discount rate. The action has to be added to the dialog, or
    // its shortcut would not work.
    auto* altS = new QAction(this);
    altS->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    connect(altS, &QAction::triggered, this, [this] { d->Siskor[0]->setFocus(); });
    addAction(altS);
}

// Must succeed before the dialog is prepared: prepareFields shows the Tipprompt read here, and the
// account and order pickers depend on Icalistipi. For an unknown type it returns false and leaves
// d and Baslik as they were.
bool TFirsaliyenew::IrsTipAl(int Tip) {
    Query q(hooks().database(), QStringLiteral("SELECT Irstip, Tipprompt, Sttur, Calistipi FROM "
                                               "Irstip WHERE Irstip = :Tip"));
    q.bind(QStringLiteral("Tip"), Tip);
    q.open();
    if (q.eof())
        return false;
    d->Irstip = Tip;
    d->Tipprompt = q.asText(QStringLiteral("Tipprompt"));
    Baslik.Itur = Tip;
    Baslik.Sttur = q.asInt(QStringLiteral("Sttur"));
    Baslik.Icalistipi = q.asInt(QStringLiteral("Calistipi"));
    // Starting price level by type: types 1 and 3 get 0, others get 3, so type 2 starts at 3.
    // Choosing an account in cariSec replaces it with that account's own level.
    d->FiyatSeviyesi = Tip == 1 || Tip == 3 ? 0 : 3;
    return true;
}

int TFirsaliyenew::Irstip() const {
    return d->Irstip;
}

// Reads from the database, not from the grid, so a cell still being edited must be posted first.
// IrsaliyeKontrol does that during write.
std::vector<IrssatirKaydi> TFirsaliyenew::IrsSatirlari() const {
    return IrsSatirlariniOku(hooks().database());
}

// Holds the orders of the last confirmed choice only: siparisAl empties the list before it adds
// new ones, and prepareFields empties it for each note.
std::vector<int> TFirsaliyenew::SecilenSiparisler() const {
    return d->SecilenSiparisler;
}

// Expects Mod, Baslik and the type to be set by the caller. The modes are 1 new, 2 change, 3 copy,
// 4 inspect, 9 new template and 10 change template. The order of steps matters: boxes are filled
// before keys are selected in them, and lines are loaded before totals are formed.
void TFirsaliyenew::prepareFields() {
    // While this is false, write refuses, so a half-loaded note cannot be saved.
    d->Hazir = false;
    ormo::db::Connection& c = hooks().database();
    d->SecilenSiparisler.clear();
    d->Sayfalar->setCurrentWidget(d->TsIrsaliye);
    for (QLineEdit* e : {d->Ecarikod, d->ECariunvan, d->Etescari, d->ETesunvan, d->Epersonel})
        e->clear();
    for (QLabel* l : d->LAdres)
        l->clear();
    d->LYetkili->clear();
    d->LSirano->setText(QStringLiteral("0"));
    d->Ltescrsira->setText(QStringLiteral("0"));
    d->LDepo->setVisible(ProgramAyarlari.Depo);
    d->EDepokod->setVisible(ProgramAyarlari.Depo);
    d->SbOnektanimla->setVisible(OnekliNumara);
    // Both boxes need their entries before baslikAlanlariniDoldur, which selects the stored
    // warehouse and currency by key.
    BelgeKutusuDoldur(d->EDepokod, c, QStringLiteral("Depolar"), QStringLiteral("Sirano"),
                      QStringLiteral("Depoadi"));
    BelgeKutusuDoldur(d->EDovcins, c, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                      QStringLiteral("Dovkod"));
    d->LFistipi->setText(d->Tipprompt);
    baslikAlanlariniDoldur();
    // The loader gets the mode as the caller set it, including 3 for a copy, so the switch to 1
    // below has to come after this call.
    d->SatirSayaci = IrsSatirlariYukle(c, Mod, Baslik);
    if (Mod == 3)
        Mod = 1; // a copy is a new note from here on
    yeniSatirEkle();
    // Templates need no document number. The number field is hidden for them, IrsaliyeKontrol does
    // not ask for it and the focus starts on the date instead.
    const bool sablon = Mod == 9 || Mod == 10;
    for (QWidget* w : {static_cast<QWidget*>(d->Ebelgeno), static_cast<QWidget*>(d->LBelgeno),
                       static_cast<QWidget*>(d->SBBelgeno)})
        w->setVisible(!sablon);
    // An inspected note offers no way to save or to take in orders; write refuses mode 4 as well.
    d->BKaydet->setVisible(Mod != 4);
    d->BKaydet2->setVisible(Mod != 4);
    d->BSiparis->setVisible(Mod != 4);
    // The base dialog knows only three modes. Modes 1 and 9 both count as new, 2 and 10 as edit.
    setMode(Mod == 4                ? ormo::ui::EntryMode::Inspect
            : Mod == 2 || Mod == 10 ? ormo::ui::EntryMode::Edit
                                    : ormo::ui::EntryMode::New);
    d->LKayittip->setText(Mod == 2    ? QStringLiteral("Düzeltme")
                          : Mod == 4  ? QStringLiteral("İnceleme")
                          : Mod == 9  ? QStringLiteral("Şablon Girişi")
                          : Mod == 10 ? QStringLiteral("Şablon Düzeltme")
                                      : QStringLiteral("Yeni Kayıt"));
    IrsGenelIskontoHesapla(Baslik);
    toplamlariHesapla();
    satirlariAc(0, 0);
    (sablon ? static_cast<QWidget*>(d->ETarih) : d->Ebelgeno)->setFocus();
    // Set last, when fields, lines and totals agree; from here on write accepts the note.
    d->Hazir = true;
}

// The way from Baslik to the fields; IrsBaslikDoldur is the way back. A header field added to one
// usually has to be added to the other, or it is shown but not saved.
void TFirsaliyenew::baslikAlanlariniDoldur() {
    ormo::db::Connection& c = hooks().database();
    const IrsaliyeKaydi& b = Baslik;
    d->Ebelgeno->setText(b.Ibelgeno);
    CariBilgisi cari;
    CariBilgiAl(c, b.Crsirano, cari, {15, 50, 30, 50});
    d->LSirano->setText(QString::number(b.Crsirano));
    d->Ecarikod->setText(cari.Carikod);
    d->ECariunvan->setText(cari.Unvan);
    d->LYetkili->setText(cari.Yetkili);
    CariBilgisi teslim;
    CariBilgiAl(c, b.Tescari, teslim, {15, 50, 30, 50});
    d->Ltescrsira->setText(QString::number(b.Tescari));
    d->Etescari->setText(teslim.Carikod);
    d->ETesunvan->setText(teslim.Unvan);
    d->ETarih->setDate(b.Itarih.date());
    // The time is stored as hh:mm. From "14:35", left(2) gives "14" and mid(3, 2) gives "35",
    // skipping the colon at position 2.
    d->Esaat->setText(b.Isaat.left(2));
    d->Edakika->setText(b.Isaat.mid(3, 2));
    // A note without a valid delivery date hands the field a null date; on the way back
    // IrsBaslikDoldur asks the field whether it is empty.
    d->EVade->setDate(b.Ivade.isValid() && b.Ivade.date().isValid() ? b.Ivade.date() : QDate());
    d->EVadegun->setText(QStringLiteral("0"));
    d->EOzelkod->setText(b.Iozelkod);
    const QString* aciklamalar[] = {&b.Iaciklama1, &b.Iaciklama2, &b.Iaciklama3, &b.Iaciklama4,
                                    &b.Iaciklama5};
    for (int i = 0; i < 5; ++i)
        d->EAciklama[i]->setText(*aciklamalar[i]);
    d->Psirano->setText(QString::number(b.Isatan));
    QString perkod;
    // The Personel table may be absent from a database, so its existence is tested before the
    // query. Without the table or without a key the code stays empty.
    if (b.Isatan != 0 && c.tableExists(QStringLiteral("Personel")))
        perkod = c.scalar(QStringLiteral("SELECT Perkod FROM Personel WHERE Persirano = :P"),
                          {{QStringLiteral("P"), b.Isatan}})
                     .toString();
    d->Epersonel->setText(perkod);
    const double oranlar[] = {b.Isoniskor1, b.Isoniskor2, b.Isoniskor3, b.Isoniskor4, b.Isoniskor5};
    for (int i = 0; i < 5; ++i)
        d->Siskor[i]->setValue(oranlar[i]);
    BelgeKutusuSec(d->EDepokod, b.Idepo);
    // Idovkod holds the key of the currency row as text, not the currency code. An empty text
    // converts to 0, which stands for no currency.
    BelgeKutusuSec(d->EDovcins, b.Idovkod.toInt());
    d->EDoviz->setValue(b.Idoviz);
    d->EKur->setValue(b.Idovkur);
}

// Moves the fields into Baslik once IrsaliyeKontrol has passed. Quantity, discount and tax totals
// are not read here, as the calculations already keep them in Baslik. Texts are cut to a fixed
// length.
void TFirsaliyenew::IrsBaslikDoldur() {
    IrsaliyeKaydi& b = Baslik;
    b.Ibelgeno = d->Ebelgeno->text().left(10);
    b.Crsirano = d->LSirano->text().toInt();
    b.Tescari = d->Ltescrsira->text().toInt();
    // The date is stored at midnight; the time of day goes separately into Isaat.
    b.Itarih = QDateTime(d->ETarih->date(), QTime(0, 0));
    b.Isaat = QString(d->Esaat->text() + QStringLiteral(":") + d->Edakika->text()).left(5);
    b.Itur = d->Irstip;
    b.Iozelkod = d->EOzelkod->text().left(5);
    b.Isatan = d->Psirano->text().toInt();
    QString* aciklamalar[] = {&b.Iaciklama1, &b.Iaciklama2, &b.Iaciklama3, &b.Iaciklama4,
                              &b.Iaciklama5};
    for (int i = 0; i < 5; ++i)
        *aciklamalar[i] = d->EAciklama[i]->text().left(40);
    if (!d->EVade->isEmpty())
        b.Ivade = QDateTime(d->EVade->date(), QTime(0, 0));
    if (BelgeKutusuAnahtari(d->EDepokod) != 0)
        b.Idepo = BelgeKutusuAnahtari(d->EDepokod);
    // With no currency chosen the text is null rather than "0".
    b.Idovkod = BelgeKutusuAnahtari(d->EDovcins) != 0
                    ? QString::number(BelgeKutusuAnahtari(d->EDovcins))
                    : QString();
    b.Idoviz = d->EDoviz->value();
    b.Idovkur = d->EKur->value();
    const QString simdi = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    // A new note, which includes a copy, gets its creator, creation time and a fresh Keyvalue,
    // replacing what a copied header brought along. A change stamps only the last editor and
    // leaves the creation data and Keyvalue alone. Templates, modes 9 and 10, get neither stamp.
    if (Mod == 1) {
        b.Acan = Kullanici.left(8);
        b.Actarih = QDate::currentDate();
        b.Acsaat = simdi;
        b.Keyvalue = KeyvalueUret();
    } else if (Mod == 2) {
        b.Degistiren = Kullanici.left(8);
        b.Degtarih = QDate::currentDate();
        b.Degsaat = simdi;
    }
}

// Proposes a number in one of two ways: from the delivery-note prefix counter when OnekliNumara is
// on, otherwise worked out from the notes in Irsaliye for this type. Both start from the text
// already in the field.
void TFirsaliyenew::BelgeNoVer() {
    ormo::db::Connection& c = hooks().database();
    if (OnekliNumara) {
        const OnekliBelgeNo no =
            FaturaOnekliNoVer(c, d->Ebelgeno->text(), true, OnekSayaci::Irsaliye);
        // The prefix is remembered because its counter is moved on only later, in write, once the
        // note has passed its checks.
        if (no.OnekAlindi) {
            SecilenOnek = no.Onek;
            d->LBelnoonek->setText(no.Onek);
        }
        d->Ebelgeno->setText(no.BelgeNo.left(10));
        return;
    }
    const QString no = OnekliBelgeNoHesapla(
        c, {QStringLiteral("Irsaliye"), QStringLiteral("Ibelgeno"), QStringLiteral("Itur")},
        d->Ebelgeno->text(), d->Irstip);
    // A null result means no number could be formed; the user is told why and the field is
    // emptied, so IrsaliyeKontrol will ask for a number.
    if (no.isNull()) {
        UyariMesaj(QStringLiteral("Daha Önceden Belge Numarasında Bir Harf Kullanmışsınız !.. Bu "
                                  "Nedenle Aynı Formatta Bir Numaralama Yapmalısınız."),
                   kYardim);
        d->Ebelgeno->clear();
        return;
    }
    d->Ebelgeno->setText(no.left(10));
}

// Runs the checks in order and stops at the first that fails. Besides checking, it posts the open
// cell, refreshes the totals and stores the line count in Baslik, so it has to run before the note
// is handed on.
bool TFirsaliyenew::IrsaliyeKontrol() {
    ormo::db::Connection& c = hooks().database();
    // The value still in an open cell has to reach the work table first, since the totals and the
    // query below should include it.
    d->DBsatirlar->postPending();
    toplamlariHesapla();
    // Shows the warning and yields false, so that a failed check is a single return.
    const auto red = [](const QString& m) {
        UyariMesaj(m, kYardim);
        return false;
    };
    if (d->Ecarikod->text().trimmed().isEmpty())
        return red(QStringLiteral("Cari Hesabı Seçmelisiniz !.."));
    const bool sablon = Mod == 9 || Mod == 10;
    if (!sablon && d->Ebelgeno->text().trimmed().isEmpty())
        return red(QStringLiteral("Belge Numarasını Girmelisiniz !.."));
    const auto sayi = [&](const QString& sql, const QVariant& v) {
        return c.scalar(sql, {{QStringLiteral("V"), v}}).toInt();
    };
    // An unknown code leaves the key at 0 and an account may have been deleted meanwhile; both are
    // caught by looking the key up again.
    if (sayi(QStringLiteral("SELECT COUNT(*) FROM Carikart WHERE Crsirano = :V"),
             d->LSirano->text().toInt()) == 0)
        return red(QStringLiteral("Tanımsız Cari Hesap !.."));
    if (sayi(QStringLiteral("SELECT COUNT(*) FROM Carikart WHERE Carikod = :V"),
             d->Ecarikod->text()) == 0)
        return red(QStringLiteral("Tanımsız Cari Kod !.."));
    if (!TarihAraligiKontrol(true, d->ETarih->date()))
        return false;
    // A copy is a new note: its number is checked as well, and the save checks it again.
    if (Mod == 1 && sayi(QStringLiteral("SELECT COUNT(*) FROM Irsaliye WHERE Ibelgeno = :V"),
                         d->Ebelgeno->text()) > 0)
        return red(IrsaliyeBelgeNoMevcutMesaji());
    // Counts the lines that have a stock code; lines without one are not counted. Two coded lines
    // and an empty one give 2.
    int kodlu = 0;
    // The left join keeps lines whose stock card is missing, with a null Stsirano; an inner join
    // would drop them unnoticed. The ordering makes the first faulty line in line order the one
    // reported.
    Query q(c, QStringLiteral("SELECT Dirssatir.Distsirano, Dirssatir.Distokkod, "
                              "Stokkart.Stsirano FROM ") +
                   c.work(QStringLiteral("Dirssatir")) +
                   QStringLiteral(" Dirssatir LEFT JOIN Stokkart ON Stokkart.Stsirano = "
                                  "Dirssatir.Distsirano ORDER BY Dirssatir.Disatirno, "
                                  "Dirssatir.Sirano"));
    for (q.open(); !q.eof(); q.next()) {
        const int st = q.asInt(QStringLiteral("Distsirano"));
        const QString kod = q.asText(QStringLiteral("Distokkod")).trimmed();
        // The line has a stock key, but no card with that key exists.
        if (st != 0 && q.value(QStringLiteral("Stsirano")).isNull())
            return red(QStringLiteral("Dikkat !.. Tanımsız Bir Stok Girmişsiniz!..") + kod);
        // A code was entered but never resolved to a stock key.
        if (!kod.isEmpty() && st == 0)
            return red(QStringLiteral("Dikkat !.. Tanımsız Bir Stok Girmişsiniz!.."));
        if (!kod.isEmpty())
            ++kodlu;
    }
    if (kodlu == 0)
        return red(QStringLiteral("Hiç Bir Satıra Bilgi Girmemişsiniz"));
    Baslik.Isatirsay = kodlu;
    return true;
}

// Returning true means that Baslik is checked and filled. It returns false while the dialog is
// loading or taking in orders, for an inspected note and after a failed check.
bool TFirsaliyenew::write() {
    if (!d->Hazir || Mod == 4)
        return false;
    // Taken before the checks, so that after a refusal the grid opens on the row the user was in.
    // With no current row this is -1, which std::max turns into 0.
    const int satir = d->DBsatirlar->currentRow();
    if (!IrsaliyeKontrol()) {
        satirlariAc(std::max(satir, 0), 0);
        return false;
    }
    IrsBaslikDoldur();
    // Comes after IrsBaslikDoldur because it needs the final number in Baslik.Ibelgeno. A refused
    // note does not get this far and so uses up no number; templates are left out.
    if (OnekliNumara && !SecilenOnek.isEmpty() && Mod != 9 && Mod != 10)
        FaturaOnekSayaciIlerlet(hooks().database(), SecilenOnek, Baslik.Ibelgeno,
                                OnekSayaci::Irsaliye);
    return true;
}

void TFirsaliyenew::done(int result) {
    // Leaving: what the closing does to the fields and cells is not followed up.
    if (result == -1)
        d->Hazir = false;
    EntryDialog::done(result);
}

// Arama says which field the search starts from: 1 the code, 2 the title. On a choice the picker
// leaves the account's record in q, from which the contact and price level are read.
void TFirsaliyenew::cariSec(int Arama) {
    Query q(hooks().database());
    if (!BelgeCariSec(this, Arama, *d->LSirano, *d->Ecarikod, *d->ECariunvan, q))
        return;
    d->LYetkili->setText(q.asText(QStringLiteral("Yetkili"), 30));
    // Work type 1 takes the account's Alfiyat level, any other type its Satfiyat level.
    d->FiyatSeviyesi =
        q.asInt(Baslik.Icalistipi == 1 ? QStringLiteral("Alfiyat") : QStringLiteral("Satfiyat"));
    setChanged(true);
}

// Looks up a typed code. If it is unknown the key goes back to 0, so that the previous account
// does not stay attached to the new code; siparisAl then refuses to open the order choice.
void TFirsaliyenew::cariKoduBirakildi() {
    Query q(hooks().database());
    if (CariKartiBul(q, CariAnahtari::Carikod, d->Ecarikod->text())) {
        d->LSirano->setText(QString::number(q.asInt(QStringLiteral("Crsirano"))));
        d->ECariunvan->setText(q.asText(QStringLiteral("Unvan"), 50));
        d->LYetkili->setText(q.asText(QStringLiteral("Yetkili"), 30));
    } else {
        d->LSirano->setText(QStringLiteral("0"));
        d->ECariunvan->setText(QStringLiteral("Tanımsız Cari Hesap"));
        d->LYetkili->clear();
    }
}

// Uses the same picker as cariSec but on the delivery fields. Of what is shown, only the key in
// Ltescrsira goes into the note; the address labels are for reading.
void TFirsaliyenew::teslimYeriSec(int Arama) {
    Query q(hooks().database());
    if (!BelgeCariSec(this, Arama, *d->Ltescrsira, *d->Etescari, *d->ETesunvan, q))
        return;
    const char* adresler[] = {"Adres1", "Adres2", "Adres3", "Sehir"};
    for (int i = 0; i < 4; ++i)
        d->LAdres[i]->setText(q.asText(QString::fromLatin1(adresler[i])));
    setChanged(true);
}

// Cancelling leaves the present choice untouched. Key and code are set together because one is
// saved and the other shown.
void TFirsaliyenew::personelSec() {
    int persirano = 0;
    QString perkod, ad;
    if (!PersonelSec(this, persirano, perkod, ad))
        return;
    d->Psirano->setText(QString::number(persirano));
    d->Epersonel->setText(perkod.left(15));
    setChanged(true);
}

// Fetches the rate for the date of the note, not for today. Without a currency the rate becomes 0,
// and toplamlariGoster then shows 0 as the converted total.
void TFirsaliyenew::dovizDegisti() {
    Query q(hooks().database());
    const int doviz = BelgeKutusuAnahtari(d->EDovcins);
    d->EKur->setValue(doviz != 0 ? DovizKuruGetir(q, QString::number(doviz), 1, d->ETarih->date())
                                 : 0);
    toplamlariGoster();
    setChanged(true);
}

// Takes in either single order lines or whole orders, depending on what the choice returned. Only
// whole orders go through IrsSiparisAl, which also takes over staff member, delivery date and
// general discounts.
void TFirsaliyenew::siparisAl() {
    if (d->LSirano->text().toInt() == 0) {
        UyariMesaj(QStringLiteral("Önce Bir Cari Hesap Seçmelisiniz !.."), kYardim);
        return;
    }
    const SiparisSecimi secim = SiparisSec(
        this, {d->LSirano->text(), d->Ecarikod->text(), d->ECariunvan->text(), Baslik.Icalistipi});
    if (secim.Sonuc != 1)
        return;
    ormo::db::Connection& c = hooks().database();
    ormo::ui::GridView* g = d->DBsatirlar;
    g->postPending();
    d->SecilenSiparisler.clear();
    // The line the cursor is on marks where the import starts; the same variable is then handed on
    // from order to order.
    int imlec = satirAnahtari(std::max(g->currentRow(), 0));
    // Blocks saving while the work table is being changed.
    d->Hazir = false;
    // A database error is shown and not passed on, so the steps below still run. Without that,
    // Hazir would stay false and the note could no longer be saved.
    try {
        if (!secim.Satirlar.empty()) {
            d->SecilenSiparisler = SecilenSiparisSatirlariniEkle(c, secim.Satirlar, imlec,
                                                                 kurallar(), DirssatirTanimi());
            toplamlariHesapla();
        } else {
            for (int siparis : secim.Siparisler)
                IrsSiparisAl(siparis, imlec);
        }
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
    }
    // The next line number follows the highest one now in the work table: after 7 comes 8.
    // COALESCE turns the null of an empty table into 0, which gives 1.
    d->SatirSayaci = c.scalar(QStringLiteral("SELECT COALESCE(MAX(Disatirno), 0) FROM ") +
                              c.work(QStringLiteral("Dirssatir")))
                         .toInt() +
                     1;
    satirlariAc(0, 0);
    d->Hazir = true;
    setChanged(true);
}

// Takes in one whole order. Staff member and delivery date are overwritten each time, so with
// several orders the last one decides, while the discount amounts add up.
void TFirsaliyenew::IrsSiparisAl(int Siparis, int& Imlec) {
    ormo::db::Connection& c = hooks().database();
    d->SecilenSiparisler.push_back(Siparis);
    const SiparisBaslikBilgisi b =
        SiparisSatirlariniEkle(c, Siparis, Imlec, kurallar(), DirssatirTanimi());
    Baslik.Isatan = b.Fsatan;
    d->Psirano->setText(QString::number(b.Fsatan));
    QString perkod;
    if (b.Fsatan != 0 && c.tableExists(QStringLiteral("Personel")))
        perkod = c.scalar(QStringLiteral("SELECT Perkod FROM Personel WHERE Persirano = :P"),
                          {{QStringLiteral("P"), b.Fsatan}})
                     .toString();
    d->Epersonel->setText(perkod.left(15));
    // The delivery date is counted from the date of the note: 10 March with 15 days gives 25
    // March.
    d->EVade->setDate(d->ETarih->date().addDays(b.VadeGunu));
    // Each order adds its general discount amounts; the rates follow from them level by level.
    std::array<double, 5> tutarlar{};
    // Adds the order's amounts to those on screen, so 100 shown and 40 from the order make 140.
    // They are collected before the totals are recalculated with the new lines.
    for (int i = 0; i < 5; ++i)
        tutarlar[static_cast<size_t>(i)] = d->Sisktop[i]->value() + b.SonIskontoTutarlari[i];
    toplamlariHesapla();
    // Goes upwards from level 1, as each level applies to what the levels before it leave. The
    // returned rate is not used here; toplamlariGoster reads the rates from Baslik.
    for (int seviye = 1; seviye <= 5; ++seviye)
        IrsGenelIskontoOranBul(Baslik, seviye, tutarlar);
    IrsGenelIskontoHesapla(Baslik);
    toplamlariGoster();
}

// Copies all five rates, not just the edited one, so that Baslik and the fields agree before the
// amounts are worked out again.
void TFirsaliyenew::genelIskontoDegisti() {
    double* oranlar[] = {&Baslik.Isoniskor1, &Baslik.Isoniskor2, &Baslik.Isoniskor3,
                         &Baslik.Isoniskor4, &Baslik.Isoniskor5};
    for (int i = 0; i < 5; ++i)
        *oranlar[i] = d->Siskor[i]->value();
    IrsGenelIskontoHesapla(Baslik);
    toplamlariGoster();
}

// Seviye runs from 1 to 5 while the arrays start at 0, so level 3 is Siskor[2]. Once the rate is
// found, all amounts are recalculated, because a changed level shifts the base of those after it.
void TFirsaliyenew::genelIskontoTutariDegisti(int Seviye) {
    std::array<double, 5> tutarlar{};
    for (int i = 0; i < 5; ++i)
        tutarlar[static_cast<size_t>(i)] = d->Sisktop[i]->value();
    d->Siskor[Seviye - 1]->setValue(IrsGenelIskontoOranBul(Baslik, Seviye, tutarlar));
    IrsGenelIskontoHesapla(Baslik);
    toplamlariGoster();
}

// Only displays what Baslik holds and sums no lines, so Baslik must be up to date before the call.
// It also rewrites the rate and amount fields, so a typed value that did not reach Baslik is lost.
void TFirsaliyenew::toplamlariGoster() {
    const IrsaliyeKaydi& b = Baslik;
    const double tutarlar[] = {b.Isonisktop1, b.Isonisktop2, b.Isonisktop3, b.Isonisktop4,
                               b.Isonisktop5};
    const double oranlar[] = {b.Isoniskor1, b.Isoniskor2, b.Isoniskor3, b.Isoniskor4, b.Isoniskor5};
    for (int i = 0; i < 5; ++i) {
        d->Siskor[i]->setValue(oranlar[i]);
        d->Sisktop[i]->setValue(tutarlar[i]);
        // Shows what remains after this level, or a plain 0 where the level has no discount.
        d->Lsonisk[i]->setText(tutarlar[i] != 0 ? ikiOndalik(IrsGenelIskontoKalani(b, i + 1))
                                                : QStringLiteral("0"));
    }
    d->Ltopmiktar->setText(ikiOndalik(b.Itopmiktar));
    d->Laratoplam->setText(ikiOndalik(b.Iaratoplam));
    d->Lisktoplam->setText(ikiOndalik(b.Iirsgisktop));
    d->Lkdvtoplam->setText(ikiOndalik(b.Ikdvtop));
    d->Lgeneltoplam->setText(ikiOndalik(b.Itutar));
    // Total divided by rate: 1,000 at a rate of 40 shows 25. A rate of 0 means no currency and
    // gives 0 instead of a division by zero. IrsBaslikDoldur later saves this field as Idoviz.
    const double kur = d->EKur->value();
    d->EDoviz->setValue(kur != 0 ? b.Itutar / kur : 0);
}

// Handles the keys of the line grid and of the fields registered in kur. Returning true consumes a
// key; whatever is not handled goes on to EntryDialog.
bool TFirsaliyenew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return EntryDialog::eventFilter(watched, event);
    const auto* tus = static_cast<QKeyEvent*>(event);
    if (watched == d->DBsatirlar) {
        switch (tus->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // From an open cell editor the key comes on here as well; the cell moves on once
            // the editor has handed its value over.
            if (!d->DBsatirlar->indexWidget(d->DBsatirlar->currentIndex()))
                sonrakiHucre();
            return true;
        case Qt::Key_F10: {
            // F10 depends on the column: in Dilotno it opens the lot entry, in any other column,
            // or with none current, the stock choice.
            const ormo::ui::GridColumn* sutun = d->DBsatirlar->currentColumn();
            if (sutun && sutun->field == QLatin1String("Dilotno"))
                lotGir();
            else
                stokSec();
            return true;
        }
        // Space is consumed here and so does not reach the grid as typed text.
        case Qt::Key_Space:
            binleIle();
            return true;
        case Qt::Key_F3:
            satirSil();
            return true;
        case Qt::Key_Insert:
            // Only Ctrl+Insert adds a line; plain Insert leaves the switch and goes on to the base
            // class. Ctrl+T below works the same way.
            if (tus->modifiers() & Qt::ControlModifier) {
                satirEkle();
                return true;
            }
            break;
        case Qt::Key_T:
            if (tus->modifiers() & Qt::ControlModifier) {
                iskontoluTutarHesapla();
                return true;
            }
            break;
        default:
            break;
        }
    } else if (tus->key() == Qt::Key_F10) {
        // Passes the same 1 or 2 as the buttons beside the fields. F10 is consumed in the number
        // field too, though it opens nothing there.
        if (watched == d->Ecarikod || watched == d->ECariunvan)
            cariSec(watched == d->Ecarikod ? 1 : 2);
        else if (watched == d->Etescari || watched == d->ETesunvan)
            teslimYeriSec(watched == d->Etescari ? 1 : 2);
        else if (watched == d->Epersonel)
            personelSec();
        return true;
    } else if (tus->key() == Qt::Key_F8 && watched == d->Ebelgeno) {
        BelgeNoVer();
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}
