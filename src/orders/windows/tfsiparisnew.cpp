/*
 * Builds the widgets of the order dialog, fills them from the Siparis record, and checks and saves
 * what was entered. SiparisTipYukle must have run before prepareFields, which copies the record
 * into the widgets and the order's lines into the work table. While the dialog is open, account,
 * currency and date handlers keep dependent fields in step. On saving, write runs SiparisKontrol,
 * then baslikDoldur moves the fields back into Siparis, and the order service stores it with the
 * lines read from the work table. The Hazir flag is shared by these steps: while it is false,
 * guarded handlers and a further save do nothing.
 */
#include "orders/windows/tfsiparisnew.h"

#include "accounts/cari_bilgi.h"
#include "accounts/cari_risk.h"
#include "orders/irsaliye_satir_yukle.h"
#include "orders/siparis_hesap.h"
#include "orders/siparis_kaydet.h"
#include "orders/siparis_satir_yukle.h"
#include "orders/windows/tfsiparisnew_parcalar.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/belge_onek_sayaci.h"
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

// Goes with each UyariMesaj call in this file and with the question about unsaved changes, so they
// all carry the same number.
constexpr int kYardim = 10001;

QLabel* etiket(QWidget* p, const QString& metin) {
    return new QLabel(metin, p);
}

} // namespace

// The opener fills Siparis and Mod after construction, so nothing called here may depend on them.
// Their values reach the widgets in prepareFields.
TFSiparisnew::TFSiparisnew(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent), d(std::make_unique<Parcalar>()) {
    setObjectName(QStringLiteral("FSiparisnew"));
    setWindowTitle(QStringLiteral("Sipariş Tanımı"));
    kur();
    gridKur();
    setUnsavedQuestion(kYardim);
    setArrowKeysMoveFocus(true);
    resize(1000, 640);
    keepPlacement(QStringLiteral("SipGiris"));
}

// Defaulted here and not in the header, because unique_ptr needs the complete Parcalar to delete
// it and the header only declares that type.
TFSiparisnew::~TFSiparisnew() = default;

// The three page builders must run before the connections below, which dereference the widgets
// those builders create.
void TFSiparisnew::kur() {
    d->Sayfalar = addPages();
    d->Sayfa1 = named(new QWidget, QStringLiteral("Sayfa1"));
    d->TsDiger = named(new QWidget, QStringLiteral("Sayfa2"));
    d->SOdeme = named(new QWidget, QStringLiteral("SOdeme"));
    d->Sayfalar->addTab(d->Sayfa1, QStringLiteral("Sipariş"));
    d->Sayfalar->addTab(d->TsDiger, QStringLiteral("Diğer"));
    d->Sayfalar->addTab(d->SOdeme, QStringLiteral("Ödeme Tablosu"));
    sayfaKur();
    digerSayfaKur();
    odemeSayfaKur();

    d->BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    d->Bsatbil = addButton(QStringLiteral("Bsatbil"), QStringLiteral("Satış Bilgisi"),
                           [this] { satisBilgisi(); });
    d->BSatiriskonto = addButton(
        QStringLiteral("Bsatiskonto"), QStringLiteral("Satır İskontosu-F4"),
        [this] { d->Komutlar->SatirIskontosu(); }, QKeySequence(Qt::Key_F4));
    addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));

    connect(d->SBSipnover, &QToolButton::clicked, this, [this] { SiparisBelgeNoOner(); });
    // The window is opened by its registered name, so this dialog needs no include for it.
    // prepareFields shows the button only when prefixed numbering is on.
    connect(d->SbOnektanimla, &QToolButton::clicked, this,
            [this] { KayitliPencereyiAc(QStringLiteral("TFFatonektan"), this); });
    connect(d->SBCarikod, &QToolButton::clicked, this, [this] { cariSec(1); });
    connect(d->SBCariunvan, &QToolButton::clicked, this, [this] { cariSec(2); });
    connect(d->Ecarikod, &QLineEdit::editingFinished, this, [this] { cariKoduBirakildi(); });
    connect(d->SBTescari, &QToolButton::clicked, this, [this] { teslimYeriSec(1); });
    connect(d->SBTesunvan, &QToolButton::clicked, this, [this] { teslimYeriSec(2); });
    connect(d->SBPersonel, &QToolButton::clicked, this, [this] { personelSec(); });
    // activated is emitted for a choice made by the user, not for one set from code, so selecting
    // the stored currency in prepareFields does not replace the order's saved rate.
    connect(d->EDovcins, &QComboBox::activated, this, [this] { dovizDegisti(); });
    connect(d->EKur, &QLineEdit::editingFinished, this, [this] { toplamlariGoster(); });
    connect(d->EVade, &QLineEdit::editingFinished, this, [this] { vadeDegisti(false); });
    connect(d->EVadegun, &QLineEdit::editingFinished, this, [this] { vadeDegisti(true); });
    // The rate depends on the order date, so a changed date looks it up again. Without a currency
    // the call is skipped, as dovizDegisti would set the rate to 0 and mark the order as changed.
    connect(d->ETarih, &QLineEdit::editingFinished, this, [this] {
        if (d->Hazir && BelgeKutusuAnahtari(d->EDovcins) != 0)
            dovizDegisti();
    });
    // Fields whose F10 opens a picker, plus Ebelgeno, whose F8 proposes a number. eventFilter
    // tells them apart by the watched pointer, so a new field needs both an entry here and a
    // branch there.
    for (QWidget* w : {static_cast<QWidget*>(d->Ebelgeno), static_cast<QWidget*>(d->Ecarikod),
                       static_cast<QWidget*>(d->ECariunvan), static_cast<QWidget*>(d->Epersonel),
                       static_cast<QWidget*>(d->Etescari), static_cast<QWidget*>(d->ETesunvan)})
        w->installEventFilter(this);
    // A shortcut on a QAction works only once the action belongs to a widget, hence the addAction
    // calls. Alt+S jumps to the first general discount rate.
    auto* altS = new QAction(this);
    altS->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    connect(altS, &QAction::triggered, this, [this] { d->Siskor[0]->setFocus(); });
    addAction(altS);
    auto* ctrlH = new QAction(this);
    ctrlH->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(ctrlH, &QAction::triggered, this, [this] { d->Komutlar->HesapMakinesi(); });
    addAction(ctrlH);
}

void TFSiparisnew::sayfaKur() {
    QWidget* p = d->Sayfa1;
    auto* sayfa = new QVBoxLayout(p);
    sayfa->setContentsMargins(4, 4, 4, 4);
    auto* ust = new QHBoxLayout;
    sayfa->addLayout(ust);
    auto* baslik = new QGridLayout;
    ust->addLayout(baslik, 1);
    d->Ebelgeno = ormo::ui::textField(p, QStringLiteral("Ebelgeno"), 10);
    d->SBSipnover = ormo::ui::toolButton(p, QStringLiteral("SBSipnover"), QStringLiteral("F8"));
    d->SbOnektanimla =
        ormo::ui::toolButton(p, QStringLiteral("SbOnektanimla"), QStringLiteral(".."));
    d->LBelnoonek = named(new QLabel(p), QStringLiteral("LBelnoonek"));
    d->LBelnoonek->hide();
    baslik->addWidget(etiket(p, QStringLiteral("Belge No")), 0, 0);
    baslik->addWidget(ormo::ui::sideBySide({d->Ebelgeno, d->SBSipnover, d->SbOnektanimla}), 0, 1);
    d->ETarih = ormo::ui::dateField(p, QStringLiteral("ETarih"));
    d->Esaat = ormo::ui::textField(p, QStringLiteral("Esaat"), 5);
    // In a Qt mask 9 is a required digit and 0 an optional one, so both 9:30 and 09:30 can be
    // typed. The result fits the five characters that baslikDoldur keeps.
    d->Esaat->setInputMask(QStringLiteral("90:00;_"));
    baslik->addWidget(etiket(p, QStringLiteral("Tarih")), 0, 2);
    baslik->addWidget(ormo::ui::sideBySide({d->ETarih, d->Esaat}), 0, 3);
    d->Ecarikod = ormo::ui::textField(p, QStringLiteral("Ecarikod"), 15);
    d->SBCarikod = ormo::ui::toolButton(p, QStringLiteral("SBCarikod"), QStringLiteral("..."));
    d->ECariunvan = ormo::ui::textField(p, QStringLiteral("ECariunvan"), 50);
    d->SBCariunvan = ormo::ui::toolButton(p, QStringLiteral("SBCariunvan"), QStringLiteral("..."));
    // Hidden, but it holds the key of the chosen account. The check and the save read this label
    // and not the visible code, so whatever changes the account must set it too. Ltescrsira and
    // Psirano do the same for the delivery place and the representative.
    d->LSirano = named(new QLabel(QStringLiteral("0"), p), QStringLiteral("LSirano"));
    d->LSirano->hide();
    d->LYetkili = named(new QLabel(p), QStringLiteral("LYetkili"));
    baslik->addWidget(etiket(p, QStringLiteral("Kod")), 1, 0);
    baslik->addWidget(ormo::ui::sideBySide({d->Ecarikod, d->SBCarikod}), 1, 1);
    baslik->addWidget(etiket(p, QStringLiteral("Ünvan")), 1, 2);
    baslik->addWidget(ormo::ui::sideBySide({d->ECariunvan, d->SBCariunvan}), 1, 3);
    baslik->addWidget(d->LYetkili, 2, 3);
    d->EVade = ormo::ui::dateField(p, QStringLiteral("EVade"));
    d->EVadegun = ormo::ui::textField(p, QStringLiteral("EVadegun"), 4);
    baslik->addWidget(etiket(p, QStringLiteral("Teslim Tarihi")), 2, 0);
    baslik->addWidget(ormo::ui::sideBySide({d->EVade, d->EVadegun}), 2, 1);
    d->EOzelkod = ormo::ui::textField(p, QStringLiteral("EOzelkod"), 5);
    d->EReferansno = ormo::ui::textField(p, QStringLiteral("EReferansno"), 10);
    baslik->addWidget(etiket(p, QStringLiteral("Özel Kod")), 3, 0);
    baslik->addWidget(d->EOzelkod, 3, 1);
    baslik->addWidget(etiket(p, QStringLiteral("Referans No")), 3, 2);
    baslik->addWidget(d->EReferansno, 3, 3);

    auto* tip = named(new QGroupBox(p), QStringLiteral("GrTip"));
    auto* tipl = new QVBoxLayout(tip);
    d->LFistipi = named(new QLabel(tip), QStringLiteral("LFistipi"));
    d->LKayittip = named(new QLabel(tip), QStringLiteral("LKayittip"));
    tipl->addWidget(d->LFistipi);
    tipl->addWidget(d->LKayittip);
    ust->addWidget(tip);

    // Left empty here. The stretch of 1 gives this group the spare height of the page.
    d->GrSatirlar = named(new QGroupBox(p), QStringLiteral("GrSatirlar"));
    sayfa->addWidget(d->GrSatirlar, 1);
    // The helper receives the whole Parcalar to fill, and the two callbacks bring edits of the
    // general discounts back to this dialog, the second with the position of the amount that was
    // changed.
    BelgeAltKutulariKur(
        *d, p, sayfa, QStringLiteral("Lsatsirano"), [this] { genelIskontoDegisti(); },
        [this](int Sira) { genelIskontoTutariDegisti(Sira); });
}

void TFSiparisnew::digerSayfaKur() {
    QWidget* o = d->TsDiger;
    auto* diger = new QGridLayout(o);
    d->Likincisayfa = named(new QLabel(o), QStringLiteral("Likincisayfa"));
    diger->addWidget(d->Likincisayfa, 0, 0, 1, 2);
    auto* acik =
        named(new QGroupBox(QStringLiteral(" Açıklama "), o), QStringLiteral("GrAciklama"));
    auto* acikl = new QVBoxLayout(acik);
    for (int i = 0; i < 5; ++i) {
        d->EAciklama[i] = ormo::ui::textField(acik, QStringLiteral("EAciklama%1").arg(i + 1), 40);
        acikl->addWidget(d->EAciklama[i]);
    }
    diger->addWidget(acik, 1, 0, 1, 2);
    d->Epersonel = ormo::ui::textField(o, QStringLiteral("Epersonel"), 15);
    d->SBPersonel = ormo::ui::toolButton(o, QStringLiteral("SBPersonel"), QStringLiteral("..."));
    d->Psirano = named(new QLabel(QStringLiteral("0"), o), QStringLiteral("Psirano"));
    d->Psirano->hide();
    diger->addWidget(etiket(o, QStringLiteral("Satış Temsilcisi")), 2, 0);
    diger->addWidget(ormo::ui::sideBySide({d->Epersonel, d->SBPersonel}), 2, 1);
    d->EDovcins = ormo::ui::comboField(o, QStringLiteral("EDovcins"));
    d->EKur = ormo::ui::numberField(o, QStringLiteral("EKur"), 6);
    d->EDoviz = ormo::ui::numberField(o, QStringLiteral("EDoviz"), 2);
    // Read-only because the amount is derived: baslikDoldur divides the order total by the rate
    // and does not read this field.
    d->EDoviz->setReadOnly(true);
    diger->addWidget(etiket(o, QStringLiteral("Döviz Cinsi / Kur / Tutar")), 3, 0);
    diger->addWidget(ormo::ui::sideBySide({d->EDovcins, d->EKur, d->EDoviz}), 3, 1);
    auto* tes =
        named(new QGroupBox(QStringLiteral(" Teslimat Yeri "), o), QStringLiteral("GrTeslim"));
    auto* tesl = new QHBoxLayout(tes);
    d->Etescari = ormo::ui::textField(tes, QStringLiteral("Etescari"), 15);
    d->SBTescari = ormo::ui::toolButton(tes, QStringLiteral("SBTescari"), QStringLiteral("..."));
    d->ETesunvan = ormo::ui::textField(tes, QStringLiteral("ETesunvan"), 50);
    d->SBTesunvan = ormo::ui::toolButton(tes, QStringLiteral("SBTesunvan"), QStringLiteral("..."));
    d->Ltescrsira = named(new QLabel(QStringLiteral("0"), tes), QStringLiteral("Ltescrsira"));
    d->Ltescrsira->hide();
    tesl->addWidget(ormo::ui::sideBySide({d->Etescari, d->SBTescari}));
    tesl->addWidget(ormo::ui::sideBySide({d->ETesunvan, d->SBTesunvan}));
    diger->addWidget(tes, 4, 0, 1, 2);
    auto* dugmeler = new QHBoxLayout;
    diger->addLayout(dugmeler, 5, 0, 1, 2);
    diger->setRowStretch(6, 1);
    // The second save button. Whatever hides or shows BKaydet must treat this one alike, as
    // prepareFields does for inspection.
    d->BKaydet2 =
        addSaveButton(QStringLiteral("BKaydet2"), QStringLiteral("Kaydet - F9"), dugmeler);
    addLeaveButton(QStringLiteral("BCikis2"), QStringLiteral("Çıkış - ESC"), dugmeler);
}

// Takes the type from Siparis.Stur and keeps its values in d, from where prepareFields shows the
// prompt and baslikDoldur writes Siptip and Calistipi into the record. If no row is found, d keeps
// its earlier values and the caller must not go on.
bool TFSiparisnew::SiparisTipYukle() {
    Query q(
        hooks().database(),
        QStringLiteral("SELECT Siptip, Tipprompt, Calistipi FROM Siptip WHERE Siptip = :Siptip"));
    q.bind(QStringLiteral("Siptip"), Siparis.Stur);
    q.open();
    if (q.eof()) {
        UyariMesaj(QStringLiteral("Sipariş Tipi Bulunamadı !.."), kYardim);
        return false;
    }
    d->Tipprompt = q.asText(QStringLiteral("Tipprompt"));
    d->Siptip = q.asInt(QStringLiteral("Siptip"));
    d->Calistipi = q.asInt(QStringLiteral("Calistipi"));
    // A starting price level until an account is picked: 0 when Calistipi is 1, otherwise 3.
    // cariSec then replaces it with the level of the account.
    d->FiyatSeviyesi = d->Calistipi == 1 ? 0 : 3;
    return true;
}

void TFSiparisnew::ayarlariOku() {
    ormo::db::Connection& c = hooks().database();
    Query p(c, QStringLiteral("SELECT Alfatasagi, Satfatasagi, Risklisatis, Riskcekdahil FROM "
                              "Params"));
    p.open();
    // Without a Params row the four flags keep the values they already have.
    if (!p.eof()) {
        d->Alfatasagi = p.asInt(QStringLiteral("Alfatasagi")) == 1;
        d->Satfatasagi = p.asInt(QStringLiteral("Satfatasagi")) == 1;
        d->Risklisatis = p.asInt(QStringLiteral("Risklisatis")) == 1;
        d->Riskcekdahil = p.asInt(QStringLiteral("Riskcekdahil")) == 1;
    }
    p.close();
    // Params2 may not exist in a database. The test has to come first, because && then skips the
    // SELECT that would fail on a missing table.
    d->OnekliNumara = c.tableExists(QStringLiteral("Params2")) &&
                      c.scalar(QStringLiteral("SELECT Sipbelno FROM Params2")).toInt() == 1;
    d->FiyatAnalizi = hooks().holdsRight(QStringLiteral("Siparis"), 6);
}

// Order matters here: settings first, then the header, the general discounts, the lines and last
// the totals. Hazir stays false meanwhile, so that the guarded handlers do not treat the loading
// as input.
void TFSiparisnew::prepareFields() {
    d->Hazir = false;
    ormo::db::Connection& c = hooks().database();
    ayarlariOku();
    d->SbOnektanimla->setVisible(d->OnekliNumara);
    d->Sayfalar->setCurrentWidget(d->Sayfa1);
    for (QLineEdit* e : {d->Ecarikod, d->ECariunvan, d->Etescari, d->ETesunvan, d->Epersonel})
        e->clear();
    d->LSirano->setText(QStringLiteral("0"));
    d->Ltescrsira->setText(QStringLiteral("0"));
    d->SatisBilgisi = false;
    d->SecilenOnek.clear();
    BelgeKutusuDoldur(d->EDovcins, c, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                      QStringLiteral("Dovkod"));
    d->LFistipi->setText(d->Tipprompt);
    d->Likincisayfa->setText(d->Tipprompt);
    // Set while Mod is still 4, so a copy goes on showing Kopyala although Mod becomes 1 further
    // down.
    d->LKayittip->setText(Mod == 2   ? QStringLiteral("Düzeltme")
                          : Mod == 3 ? QStringLiteral("İncele")
                          : Mod == 4 ? QStringLiteral("Kopyala")
                                     : QStringLiteral("Yeni Kayıt"));
    // Inspection hides both save buttons, and write also refuses Mod 3, so a save started in
    // another way has no effect either.
    d->BKaydet->setVisible(Mod != 3);
    d->BKaydet2->setVisible(Mod != 3);
    d->Bsatbil->setVisible(Mod == 1 || Mod == 4);
    setMode(Mod == 3   ? ormo::ui::EntryMode::Inspect
            : Mod == 2 ? ormo::ui::EntryMode::Edit
                       : ormo::ui::EntryMode::New);
    baslikAlanlariniDoldur();
    SipGenelIskontoHesapla(Siparis);
    // Needs the original Mod, since 4 tells the loader that the lines are for a copy. Setting Mod
    // to 1 before this call would lose that distinction.
    d->SatirSayaci = SipSatirlariYukle(c, Mod, Siparis);
    if (Mod == 4)
        Mod = 1; // a copy is a new order from here on, with new line keys
    yeniSatirEkle();
    yeniSatirEkle();
    odemeleriGoster();
    toplamlariHesapla();
    satirlariAc(0, 0);
    d->Ebelgeno->setFocus();
    d->Hazir = true;
}

// Only copies from the record to the widgets; baslikDoldur is the way back. A field added to one
// usually has to be added to the other.
void TFSiparisnew::baslikAlanlariniDoldur() {
    ormo::db::Connection& c = hooks().database();
    const SiparisKaydi& b = Siparis;
    d->Ebelgeno->setText(b.Sbelgeno);
    CariBilgisi cari;
    CariBilgiAl(c, b.Crsirano, cari, {15, 50, 30, 50});
    d->LSirano->setText(QString::number(b.Crsirano));
    d->Ecarikod->setText(cari.Carikod);
    d->ECariunvan->setText(cari.Unvan);
    d->LYetkili->setText(cari.Yetkili);
    // Remembers the account that the order was loaded with, so that cariKoduBirakildi does not
    // overwrite the order's own discount and representative with those of the account.
    d->SonCari = b.Crsirano;
    CariBilgisi teslim;
    CariBilgiAl(c, b.Stescari, teslim, {15, 50, 30, 50});
    d->Ltescrsira->setText(QString::number(b.Stescari));
    d->Etescari->setText(teslim.Carikod);
    d->ETesunvan->setText(teslim.Unvan);
    d->ETarih->setDate(b.Starih.date());
    d->Esaat->setText(b.SSaat);
    // An invalid stored date becomes a null QDate, which vadeDegisti and baslikDoldur then meet as
    // an empty field.
    d->EVade->setDate(b.Svade.isValid() && b.Svade.date().isValid() ? b.Svade.date() : QDate());
    // The days are not worked out on loading. The field shows 0 until vadeDegisti runs or an
    // account code brings its own number of days.
    d->EVadegun->setText(QStringLiteral("0"));
    d->EOzelkod->setText(b.Sozelkod);
    d->EReferansno->setText(b.Referansno);
    const QString* aciklamalar[] = {&b.Saciklama1, &b.Saciklama2, &b.Saciklama3, &b.Saciklama4,
                                    &b.Saciklama5};
    for (int i = 0; i < 5; ++i)
        d->EAciklama[i]->setText(*aciklamalar[i]);
    d->Psirano->setText(QString::number(b.SSatan));
    // The code is looked up only for a representative other than 0 and where the Personel table
    // exists. If the key has no row, the scalar gives an empty text.
    d->Epersonel->setText(
        b.SSatan != 0 && c.tableExists(QStringLiteral("Personel"))
            ? c.scalar(QStringLiteral("SELECT Perkod FROM Personel WHERE Persirano = :P"),
                       {{QStringLiteral("P"), b.SSatan}})
                  .toString()
            : QString());
    // The position in this array pairs each rate with its field, Ssoniskor1 with Siskor[0] up to
    // Ssoniskor5 with Siskor[4], so the order must not change.
    const double oranlar[] = {b.Ssoniskor1, b.Ssoniskor2, b.Ssoniskor3, b.Ssoniskor4, b.Ssoniskor5};
    for (int i = 0; i < 5; ++i)
        d->Siskor[i]->setValue(oranlar[i]);
    BelgeKutusuSec(d->EDovcins, b.Sdovsira);
    d->EKur->setValue(b.Sdovkur);
    d->EDoviz->setValue(b.Sdoviz);
}

// Uses Siparis.Stutar as it stands, so write calls it only after SiparisKontrol has had the totals
// worked out. The left() calls cut the texts to the same lengths as the entry fields.
void TFSiparisnew::baslikDoldur() {
    SiparisKaydi& b = Siparis;
    b.Sbelgeno = d->Ebelgeno->text().left(10);
    b.Crsirano = d->LSirano->text().toInt();
    b.Stescari = d->Ltescrsira->text().toInt();
    b.Starih = QDateTime(d->ETarih->date(), QTime(0, 0));
    b.SSaat = d->Esaat->text().left(5);
    b.Stur = d->Siptip;
    b.SCalistipi = d->Calistipi;
    b.Sozelkod = d->EOzelkod->text().left(5);
    b.Referansno = d->EReferansno->text().left(10);
    if (!d->Psirano->text().isEmpty())
        b.SSatan = d->Psirano->text().toInt();
    QString* aciklamalar[] = {&b.Saciklama1, &b.Saciklama2, &b.Saciklama3, &b.Saciklama4,
                              &b.Saciklama5};
    for (int i = 0; i < 5; ++i)
        *aciklamalar[i] = d->EAciklama[i]->text().left(40);
    if (!d->EVade->isEmpty())
        b.Svade = QDateTime(d->EVade->date(), QTime(0, 0));
    b.Sdovsira = BelgeKutusuAnahtari(d->EDovcins);
    b.Sdovkur = d->EKur->value();
    // The order total in the chosen currency: 1000 at a rate of 32 gives 31.25. A rate of 0 means
    // no currency and stores 0, which also avoids the division by zero.
    b.Sdoviz = b.Sdovkur != 0 ? b.Stutar / b.Sdovkur : 0;
    const QString simdi = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    // A copy already has Mod 1 here, so it gets the current user and time as its creator. An edit
    // sets only the fields of the last change and leaves the creator as loaded.
    if (Mod == 1) {
        b.Acan = Kullanici.left(8);
        b.Actarih = QDate::currentDate();
        b.Acsaat = simdi;
    } else if (Mod == 2) {
        b.Degistiren = Kullanici.left(8);
        b.Degtarih = QDate::currentDate();
        b.Degsaat = simdi;
    }
}

void TFSiparisnew::SiparisBelgeNoOner() {
    ormo::db::Connection& c = hooks().database();
    try {
        if (d->OnekliNumara) {
            const OnekliBelgeNo no =
                FaturaOnekliNoVer(c, d->Ebelgeno->text(), true, OnekSayaci::Siparis);
            // SecilenOnek changes only when a prefix was really taken. write hands it to the order
            // service, so it must match the number shown.
            if (no.OnekAlindi) {
                d->SecilenOnek = no.Onek;
                d->LBelnoonek->setText(no.Onek);
            }
            d->Ebelgeno->setText(no.BelgeNo.left(10));
            return;
        }
        // The leading :: is needed because the member function of the same name hides the free
        // one. A null text means that the number in the field cannot be continued, which is
        // different from an empty text.
        const QString no = ::SiparisBelgeNoOner(c, d->Ebelgeno->text(), d->Siptip);
        if (no.isNull()) {
            UyariMesaj(QStringLiteral("Daha Önceden Belge Numarasında Bir Harf Kullanmışsınız "
                                      "!..Bu Nedenle Aynı Formatta Bir Numaralama Yapmalısınız."),
                       kYardim);
            d->Ebelgeno->clear();
            return;
        }
        d->Ebelgeno->setText(no.left(10));
    } catch (const ormo::db::DbError&) {
        // A proposal that cannot be read leaves the field as it was.
    }
}

// Returns at the first refusal, so the user sees one warning at a time. Besides checking, it
// brings the totals up to date and sets Siparis.Ssatirsay, and the save relies on both.
bool TFSiparisnew::SiparisKontrol() {
    ormo::db::Connection& c = hooks().database();
    // Posts the cell still being edited first. Otherwise the totals and the query on the work
    // table below would miss the last entry.
    d->DBsatirlar->postPending();
    toplamlariHesapla();
    const auto red = [](const QString& m) {
        UyariMesaj(m, kYardim);
        return false;
    };
    if (d->Ecarikod->text().trimmed().isEmpty())
        return red(QStringLiteral("Cari Hesabı Seçmelisiniz !.."));
    if (d->Ebelgeno->text().trimmed().isEmpty())
        return red(QStringLiteral("Belge Numarasını Girmelisiniz !.."));
    // Asked only for a new order, which by now includes a copy. An edited order would find its own
    // row under the same number and be refused.
    if (Mod == 1 && c.scalar(QStringLiteral("SELECT COUNT(*) FROM Siparis WHERE Sbelgeno = :No"),
                             {{QStringLiteral("No"), d->Ebelgeno->text()}})
                            .toInt() > 0)
        return red(SiparisBelgeNoMevcutMesaji());
    if (!TarihAraligiKontrol(true, d->ETarih->date()))
        return false;
    // The code field can contain text while the key behind it is 0, after cariKoduBirakildi found
    // no such account. The lookup therefore goes by the key and not by the code.
    const int cari = d->LSirano->text().toInt();
    if (!c.scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Crsirano = :K"),
                  {{QStringLiteral("K"), cari}})
             .isValid())
        return red(QStringLiteral("Tanımsız Cari Hesap !.."));
    // Applies to type 1 only, and only with the setting on. An edit on the same account also
    // passes the total the order had when it was read; a new order, or one moved to another
    // account, passes 0.
    if (d->Risklisatis && d->Siptip == 1 &&
        CariRiskLimitiAsilir(c, cari, Siparis.Stutar,
                             Mod == 2 && Siparis.Okunan.Crsirano == cari ? Siparis.Okunan.Stutar
                                                                         : 0,
                             d->Riskcekdahil, QDate::currentDate()))
        return red(SiparisRiskMesaji());
    int kodlu = 0;
    Query q(c, QStringLiteral("SELECT Dsipsatir.Dsstsirano, Dsipsatir.Dsstokkod, "
                              "Stokkart.Stsirano FROM ") +
                   c.work(QStringLiteral("Dsipsatir")) +
                   QStringLiteral(" Dsipsatir LEFT JOIN Stokkart ON Stokkart.Stsirano = "
                                  "Dsipsatir.Dsstsirano ORDER BY Dsipsatir.Dssatirno, "
                                  "Dsipsatir.Sirano"));
    // The LEFT JOIN leaves Stsirano null when the stock card does not exist. Key 42 without a card
    // is refused, and so is a typed code with key 0. A line with neither key nor code is an empty
    // entry line and is passed over.
    for (q.open(); !q.eof(); q.next()) {
        const int st = q.asInt(QStringLiteral("Dsstsirano"));
        const bool kod = !q.asText(QStringLiteral("Dsstokkod")).trimmed().isEmpty();
        if ((st != 0 && q.value(QStringLiteral("Stsirano")).isNull()) || (kod && st == 0))
            return red(QStringLiteral("Dikkat !.. Tanımsız Bir Stok Girmişsiniz!.."));
        if (kod)
            ++kodlu;
    }
    if (kodlu == 0)
        return red(QStringLiteral("Hiç Bir Satıra Bilgi Girmemişsiniz"));
    // Counts only lines with a stock code: three filled lines and two empty ones give 3.
    Siparis.Ssatirsay = kodlu;
    return true;
}

bool TFSiparisnew::write() {
    // Hazir is cleared for the whole save, so a second save request that arrives while a warning
    // is open ends here. It is set again on each failure but not after success, when the dialog
    // closes.
    if (!d->Hazir || Mod == 3)
        return false;
    d->Hazir = false;
    ormo::db::Connection& c = hooks().database();
    // Must come before SiparisKontrol, so that the checks, the line count and the saved lines all
    // see the work table as these two calls leave it.
    if (d->SatisBilgisi) {
        SipMiktarsizSatirlariSil(c);
        satisBilgisi();
    }
    // The cell is remembered before the checks, so that after a refusal the user returns to it. Qt
    // gives -1 when there is no current cell, and max turns that into row 0 or column 0.
    const int satir = std::max(d->DBsatirlar->currentRow(), 0);
    const int sutun = std::max(d->DBsatirlar->currentIndex().column(), 0);
    if (!SiparisKontrol()) {
        satirlariAc(satir, sutun);
        d->Hazir = true;
        return false;
    }
    baslikDoldur();
    SiparisKayitAyarlari a;
    a.Risklisatis = d->Risklisatis;
    a.Riskcekdahil = d->Riskcekdahil;
    a.Onek = d->OnekliNumara ? d->SecilenOnek : QString();
    // Reading the lines, payments and colour and size entries is inside the same try as the save,
    // so a database error in any of them shows its message and leaves the dialog open with the
    // entries.
    try {
        std::vector<SipsatirKaydi> satirlar = SipSatirlariniOku(c);
        SiparisServisi(c).SiparisKaydet(Siparis, satirlar, Mod == 2 ? 2 : 1, SipOdemeleriniOku(c),
                                        IrsRenkBedenleriniOku(c), a);
    } catch (const ormo::db::DbError& e) {
        UyariMesaj(e.message(), kYardim);
        satirlariAc(satir, sutun);
        d->Hazir = true;
        return false;
    }
    return true;
}

// After a successful write Hazir is already false, so only leaving with -1 has to clear it here.
void TFSiparisnew::done(int result) {
    // Leaving: what the closing does to the fields and cells is not followed up.
    if (result == -1)
        d->Hazir = false;
    if (result == 1 || result == -1)
        d->SatisBilgisi = false;
    EntryDialog::done(result);
}

// Arama is 1 when searching from the code and 2 from the title. The helper fills the key and both
// fields, and leaves q on the chosen account for the reads below. SonCari is not touched, so the
// next run of cariKoduBirakildi still brings in that account's discount and representative.
void TFSiparisnew::cariSec(int Arama) {
    Query q(hooks().database());
    if (!BelgeCariSec(this, Arama, *d->LSirano, *d->Ecarikod, *d->ECariunvan, q))
        return;
    d->LYetkili->setText(q.asText(QStringLiteral("Kurumadi"), 30));
    d->FiyatSeviyesi =
        q.asInt(d->Calistipi == 1 ? QStringLiteral("Alfiyat") : QStringLiteral("Satfiyat"));
    setChanged(true);
}

// Resolves a typed code to its account. An unknown code sets the key to 0, which SiparisKontrol
// later refuses, but keeps SonCari: with 12 remembered, a mistyped code followed by the code of 12
// leaves the discount alone, while the code of account 15 replaces it.
void TFSiparisnew::cariKoduBirakildi() {
    if (!d->Hazir)
        return;
    ormo::db::Connection& c = hooks().database();
    Query q(c, QStringLiteral("SELECT Carikart.Crsirano, Carikart.Unvan, Carikart.Vadegun, "
                              "Carikart.Iskorani, Carikart.Kurumadi, Carikart.Csatici FROM "
                              "Carikart WHERE Carikart.Carikod = :Kod"));
    q.bind(QStringLiteral("Kod"), d->Ecarikod->text());
    q.open();
    if (q.eof()) {
        d->LSirano->setText(QStringLiteral("0"));
        d->ECariunvan->clear();
        d->LYetkili->clear();
        d->EVadegun->setText(QStringLiteral("0"));
        return;
    }
    const int cari = q.asInt(QStringLiteral("Crsirano"));
    d->LSirano->setText(QString::number(cari));
    d->ECariunvan->setText(q.asText(QStringLiteral("Unvan"), 50));
    // setText does not emit editingFinished, so the delivery date follows these days only once the
    // days field itself is left.
    d->EVadegun->setText(QString::number(q.asInt(QStringLiteral("Vadegun"))));
    d->LYetkili->setText(q.asText(QStringLiteral("Kurumadi"), 30));
    // The account's discount and representative come with another account only, so that an
    // edit passing through the field keeps what was set on the order.
    if (cari == d->SonCari)
        return;
    d->SonCari = cari;
    // Only the first of the five general rates comes from the account; the other four stay as
    // entered. The call at the end then applies the new rate to the order.
    d->Siskor[0]->setValue(q.asDouble(QStringLiteral("Iskorani")));
    const int temsilci = q.asInt(QStringLiteral("Csatici"));
    q.close();
    d->Psirano->setText(QString::number(temsilci));
    d->Epersonel->setText(
        temsilci != 0 && c.tableExists(QStringLiteral("Personel"))
            ? c.scalar(QStringLiteral("SELECT Perkod FROM Personel WHERE Persirano = :P"),
                       {{QStringLiteral("P"), temsilci}})
                  .toString()
            : QString());
    genelIskontoDegisti();
}

// Works on the delivery fields and their own hidden key, so the account being charged, its price
// level and its discount stay as they are.
void TFSiparisnew::teslimYeriSec(int Arama) {
    Query q(hooks().database());
    if (BelgeCariSec(this, Arama, *d->Ltescrsira, *d->Etescari, *d->ETesunvan, q))
        setChanged(true);
}

void TFSiparisnew::personelSec() {
    int persirano = 0;
    QString perkod, ad;
    if (!PersonelSec(this, persirano, perkod, ad))
        return;
    d->Psirano->setText(QString::number(persirano));
    d->Epersonel->setText(perkod.left(15));
}

// Looks the rate up for the order's date, not for today. Choosing no currency gives key 0 and rate
// 0, which baslikDoldur then stores as a foreign amount of 0.
void TFSiparisnew::dovizDegisti() {
    Query q(hooks().database());
    const int doviz = BelgeKutusuAnahtari(d->EDovcins);
    d->EKur->setValue(doviz != 0 ? DovizKuruGetir(q, QString::number(doviz), 1, d->ETarih->date())
                                 : 0);
    toplamlariGoster();
    setChanged(true);
}

// Keeps the date and the days in step from whichever was edited. With an order date of 1 March, 30
// days give 31 March, and 31 March gives 30 back. Text that is not a number counts as 0 days.
// Setting a field from code emits no editingFinished, so the two do not call each other in turn.
void TFSiparisnew::vadeDegisti(bool Gunden) {
    if (!d->Hazir)
        return;
    if (Gunden)
        d->EVade->setDate(d->ETarih->date().addDays(d->EVadegun->text().toInt()));
    else if (!d->EVade->isEmpty())
        d->EVadegun->setText(QString::number(d->ETarih->date().daysTo(d->EVade->date())));
}

// Returning true consumes the key, so the watched widget never sees it. Keys not handled here fall
// through to EntryDialog at the end, which must stay the last step.
bool TFSiparisnew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return EntryDialog::eventFilter(watched, event);
    const auto* tus = static_cast<QKeyEvent*>(event);
    const bool ctrl = tus->modifiers() & Qt::ControlModifier;
    if (watched == d->DBsatirlar) {
        switch (tus->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // When the current cell holds an editor widget, Enter is consumed without moving on
            // from here; otherwise the step to the next cell would be taken under an open editor.
            if (!d->DBsatirlar->indexWidget(d->DBsatirlar->currentIndex()))
                sonrakiHucre();
            return true;
        case Qt::Key_F10:
            if (ctrl) {
                fiyatHareketleri();
            } else {
                d->Komutlar->StokSec();
            }
            return true;
        // Only with Ctrl do these sort the lines, F1 by stock name and F2 by stock code. Without
        // it they go on to the base class, as do Insert and T.
        case Qt::Key_F1:
        case Qt::Key_F2:
            if (ctrl) {
                sirala(tus->key() == Qt::Key_F1 ? QStringLiteral("Dsstokadi")
                                                : QStringLiteral("Dsstokkod"));
                return true;
            }
            break;
        // Consumed in the grid with or without Ctrl, so a space pressed on a cell runs the command
        // and does not reach the grid's own handling.
        case Qt::Key_Space:
            d->Komutlar->BinleIle();
            return true;
        case Qt::Key_F3:
            d->Komutlar->SatirSil();
            return true;
        case Qt::Key_Insert:
            if (ctrl) {
                d->Komutlar->SatirEkle();
                return true;
            }
            break;
        case Qt::Key_T:
            if (ctrl) {
                d->Komutlar->IskontoluTutarHesapla();
                return true;
            }
            break;
        default:
            break;
        }
    } else if (tus->key() == Qt::Key_F10) {
        // The watched field decides both the picker and the search mode, 1 for a code and 2 for a
        // title. In Ebelgeno, which has no picker, F10 is consumed without effect.
        if (watched == d->Ecarikod || watched == d->ECariunvan)
            cariSec(watched == d->Ecarikod ? 1 : 2);
        else if (watched == d->Etescari || watched == d->ETesunvan)
            teslimYeriSec(watched == d->Etescari ? 1 : 2);
        else if (watched == d->Epersonel)
            personelSec();
        return true;
    } else if (tus->key() == Qt::Key_F8 && watched == d->Ebelgeno) {
        SiparisBelgeNoOner();
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}
