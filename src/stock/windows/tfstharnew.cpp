/*
 * Carries one stock movement between the record Hareket and the widgets of an entry form. Once the
 * type is loaded, prepareFields fills the lists and shows the record; codes typed or picked are
 * looked up into labels and hidden fields, and TutarHesapla keeps base quantity and amount in step
 * with them. On saving, write catches up on lookups still pending, lets kontrol refuse bad input
 * and only then has kayitAl copy the widgets into Hareket. The hidden labels LSirano and LStsirano
 * hold the keys found, with "0" for none, and both the checks and the copying rely on them.
 */
#include "stock/windows/tfstharnew.h"

#include "accounts/change_log_row.h"
#include "accounts/windows/secim_kutusu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/currency_fields.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/windows_colour.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stock_movement_service.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::comboField;
using ormo::ui::dateField;
using ormo::ui::named;
using ormo::ui::numberField;
using ormo::ui::textField;
using ormo::ui::toolButton;

namespace {

constexpr int kYardim = 10001;
// The type that takes a cash box. For 7 the box group is shown, a new record gets the default box,
// kontrol demands a box and the user's right to it, and kayitAl keeps its key; other types are
// given box 0.
constexpr int kPesinSatis = 7;

// Types that move stock without an account: opening, count, production and the like.
bool hesapsizTip(int Sthartip) {
    for (int t : {10, 11, 12, 18, 20, 70, 71})
        if (Sthartip == t)
            return true;
    return false;
}

QLabel* etiket(QWidget* parent, const QString& ad) {
    return named(new QLabel(parent), ad);
}

} // namespace

// Creates the widgets first, then places them, then connects the signals. No table is read here:
// lists and values come with prepareFields, when the type in Hareket is known.
TFStharnew::TFStharnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStharnew"));
    setWindowTitle(QStringLiteral("Stok Hareket Girişi"));
    StokharTemizle(Hareket);
    QWidget* b = body();

    LFistipi = etiket(b, QStringLiteral("LFistipi"));
    LFistipi->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    LKayittip = etiket(b, QStringLiteral("LKayittip"));
    EFisno = textField(b, QStringLiteral("EFisno"), 10);
    ETarih = dateField(b, QStringLiteral("ETarih"));
    Esaat = textField(b, QStringLiteral("Esaat"));
    // Hours and minutes around a fixed colon: 9 demands a digit, 0 allows one, and the underscore
    // marks a place not yet filled.
    Esaat->setInputMask(QStringLiteral("90:00;_"));

    Grcari = named(new QGroupBox(b), QStringLiteral("Grcari"));
    ECarikod = textField(Grcari, QStringLiteral("ECarikod"), 15);
    BCarisec = toolButton(Grcari, QStringLiteral("BCarisec"), QStringLiteral("..."));
    LSirano = etiket(Grcari, QStringLiteral("LSirano"));
    LSirano->hide();
    Lisim = etiket(Grcari, QStringLiteral("Lisim"));
    LUnvan = etiket(Grcari, QStringLiteral("LUnvan"));
    LAdres1 = etiket(Grcari, QStringLiteral("LAdres1"));
    Ladres2 = etiket(Grcari, QStringLiteral("Ladres2"));
    LBakiye = etiket(Grcari, QStringLiteral("LBakiye"));
    auto* cari = new QGridLayout(Grcari);
    cari->addWidget(new QLabel(QStringLiteral("Cari Kod"), Grcari), 0, 0);
    cari->addWidget(ECarikod, 0, 1);
    cari->addWidget(BCarisec, 0, 2);
    cari->addWidget(new QLabel(QStringLiteral("İsim"), Grcari), 1, 0);
    cari->addWidget(Lisim, 1, 1, 1, 2);
    cari->addWidget(new QLabel(QStringLiteral("Ünvan"), Grcari), 2, 0);
    cari->addWidget(LUnvan, 2, 1, 1, 2);
    cari->addWidget(LAdres1, 3, 1, 1, 2);
    cari->addWidget(Ladres2, 4, 1, 1, 2);
    cari->addWidget(new QLabel(QStringLiteral("Bakiye"), Grcari), 5, 0);
    cari->addWidget(LBakiye, 5, 1, 1, 2);

    EStkod = textField(b, QStringLiteral("EStkod"), 15);
    BStoksec = toolButton(b, QStringLiteral("BStoksec"), QStringLiteral("..."));
    LStsirano = etiket(b, QStringLiteral("LStsirano"));
    LStsirano->hide();
    Lstisim = etiket(b, QStringLiteral("Lstisim"));
    LMiktar = etiket(b, QStringLiteral("LMiktar"));
    EBirim = comboField(b, QStringLiteral("EBirim"));
    EAdet = numberField(b, QStringLiteral("EAdet"), 4);
    EFiyat = numberField(b, QStringLiteral("EFiyat"), 6);
    ETutar = numberField(b, QStringLiteral("ETutar"), 2);
    // The amount is a result of TutarHesapla, so it takes neither typing nor focus; anything
    // entered here would be overwritten by the next calculation.
    ETutar->setReadOnly(true);
    ETutar->setFocusPolicy(Qt::NoFocus);
    EAsilmik = numberField(b, QStringLiteral("EAsilmik"), 4);
    Ebir2kar = numberField(b, QStringLiteral("Ebir2kar"), 4);
    Ebir3kar = numberField(b, QStringLiteral("Ebir3kar"), 4);
    // Base quantity and unit factors are kept in number fields that only the code uses. Without
    // focus they also stay out of the way of the arrow keys and Tab.
    for (QWidget* w : {static_cast<QWidget*>(EAsilmik), static_cast<QWidget*>(Ebir2kar),
                       static_cast<QWidget*>(Ebir3kar)}) {
        w->hide();
        w->setFocusPolicy(Qt::NoFocus);
    }

    EOzelkod = textField(b, QStringLiteral("EOzelkod"), 10);
    EAciklama = textField(b, QStringLiteral("EAciklama"), 40);

    // Puts a titled group around one combo box. The box comes back through the reference kutu,
    // which sets the member, while the group is returned so that prepareFields can show or hide
    // it.
    const auto grup = [b](const QString& ad, const QString& baslik, QComboBox*& kutu,
                          const QString& kutuAdi) {
        auto* g = named(new QGroupBox(baslik, b), ad);
        kutu = comboField(g, kutuAdi);
        auto* l = new QHBoxLayout(g);
        l->addWidget(kutu, 1);
        return g;
    };
    GrDepo = grup(QStringLiteral("GrDepo"), QStringLiteral("Depo"), EDepokod,
                  QStringLiteral("EDepokod"));
    GrIskodu = grup(QStringLiteral("GrIskodu"), QStringLiteral("İş Kodu"), Eiskodu,
                    QStringLiteral("Eiskodu"));
    GrKasa = grup(QStringLiteral("GrKasa"), QStringLiteral("Kasa"), EKasakod,
                  QStringLiteral("EKasakod"));

    GrDoviz = named(new QGroupBox(b), QStringLiteral("GrDoviz"));
    EDovcins = comboField(GrDoviz, QStringLiteral("EDovcins"));
    EKur = numberField(GrDoviz, QStringLiteral("EKur"), 6);
    EDoviz = numberField(GrDoviz, QStringLiteral("EDoviz"), 6);
    auto* doviz = new QFormLayout(GrDoviz);
    doviz->addRow(QStringLiteral("Döviz Cinsi"), EDovcins);
    doviz->addRow(QStringLiteral("Kur"), EKur);
    doviz->addRow(QStringLiteral("Döviz Tutarı"), EDoviz);

    auto* ust = new QHBoxLayout;
    ust->addWidget(LFistipi, 1);
    ust->addWidget(LKayittip);
    auto* fis = new QFormLayout;
    fis->addRow(QStringLiteral("Fiş No"), EFisno);
    fis->addRow(QStringLiteral("Tarih"), ETarih);
    fis->addRow(QStringLiteral("Saat"), Esaat);
    auto* stok = new QGridLayout;
    stok->addWidget(new QLabel(QStringLiteral("Stok Kod"), b), 0, 0);
    stok->addWidget(EStkod, 0, 1);
    stok->addWidget(BStoksec, 0, 2);
    stok->addWidget(new QLabel(QStringLiteral("İsim"), b), 1, 0);
    stok->addWidget(Lstisim, 1, 1, 1, 2);
    stok->addWidget(new QLabel(QStringLiteral("Mevcut Miktar"), b), 2, 0);
    stok->addWidget(LMiktar, 2, 1, 1, 2);
    stok->addWidget(new QLabel(QStringLiteral("Birim"), b), 3, 0);
    stok->addWidget(EBirim, 3, 1, 1, 2);
    stok->addWidget(new QLabel(QStringLiteral("Miktar"), b), 4, 0);
    stok->addWidget(EAdet, 4, 1, 1, 2);
    stok->addWidget(new QLabel(QStringLiteral("Fiyat"), b), 5, 0);
    stok->addWidget(EFiyat, 5, 1, 1, 2);
    stok->addWidget(new QLabel(QStringLiteral("Tutar"), b), 6, 0);
    stok->addWidget(ETutar, 6, 1, 1, 2);
    auto* alt = new QFormLayout;
    alt->addRow(QStringLiteral("Özel Kod"), EOzelkod);
    alt->addRow(QStringLiteral("Açıklama"), EAciklama);
    auto* layout = new QVBoxLayout(b);
    layout->addLayout(ust);
    layout->addLayout(fis);
    layout->addWidget(Grcari);
    layout->addLayout(stok);
    layout->addWidget(GrDepo);
    layout->addWidget(GrIskodu);
    layout->addWidget(GrKasa);
    layout->addWidget(GrDoviz);
    layout->addLayout(alt);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EFisno);
    setArrowKeysMoveFocus(true);

    connect(BStoksec, &QToolButton::clicked, this, &TFStharnew::stokSec);
    connect(BCarisec, &QToolButton::clicked, this, &TFStharnew::cariSec);
    // editingFinished can come without any change of the text, so the modified flag decides
    // whether the code is looked up again. setText clears that flag, which keeps codes filled in
    // by the program from starting a second lookup.
    connect(EStkod, &QLineEdit::editingFinished, this, [this] {
        if (EStkod->isModified()) {
            EStkod->setModified(false);
            StokKartGoster();
        }
    });
    connect(ECarikod, &QLineEdit::editingFinished, this, [this] {
        if (ECarikod->isModified()) {
            ECarikod->setModified(false);
            CariGosterKoddan();
        }
        // Leaving the account field proposes a description from card code, account code and type
        // name, cut to the field's length: S1, C1 and Sayim give "S1,C1,Sayim". A text already
        // there is kept, and a record being viewed gets none.
        if (EAciklama->text().isEmpty() && Hareket.Kayittipi != 3)
            EAciklama->setText(QString(EStkod->text() + u',' + ECarikod->text() + u',' + tipAdi_)
                                   .left(EAciklama->maxLength()));
    });
    // textEdited reports the user's typing and not a text set by code. Code that changes quantity,
    // price or factors therefore has to call TutarHesapla itself, as the card lookup does.
    connect(EAdet, &QLineEdit::textEdited, this, &TFStharnew::TutarHesapla);
    // The helper ties price, rate and foreign price together. Its afterForeign hook brings the
    // amount up to date; in the other direction a typed price recalculates the amount first and
    // the foreign price after it.
    doviz_ = new ormo::ui::CurrencyFields(EFiyat, EKur, EDoviz, this);
    doviz_->afterForeign = [this] { TutarHesapla(); };
    connect(EFiyat, &QLineEdit::textEdited, this, [this] {
        TutarHesapla();
        doviz_->computeForeign();
    });
    // currentIndexChanged also fires when code alters the list, which is why StokKartGoster blocks
    // the signals of this box while it rebuilds the units.
    connect(EBirim, &QComboBox::currentIndexChanged, this, &TFStharnew::TutarHesapla);
    // activated comes from the user's choice alone. Selecting the stored currency in kayitGoster
    // thus leaves the record's own rate as it was, where currentIndexChanged would fetch another
    // one over it.
    connect(EDovcins, &QComboBox::activated, this, &TFStharnew::kurGetir);
    connect(ETarih, &QLineEdit::editingFinished, this,
            [this] { ETarih->setText(TarihTamamla(ETarih->displayText())); });
    for (QWidget* w : {static_cast<QWidget*>(ECarikod), static_cast<QWidget*>(EStkod)})
        w->installEventFilter(this);
}

// The three lookup queries opened by listeleriAc belong to the shared Dm and outlive this window,
// so they are closed here by hand. The test covers a Dm that is null by then.
TFStharnew::~TFStharnew() {
    if (Dm) {
        Dm->K_Dovizler.close();
        Dm->K_istakip.close();
        Dm->K_Depolar.close();
    }
}

// Has to run before the window is prepared, because colours, account group and cash box all follow
// the type in Hareket. An unknown type returns false before the record or the heading is touched.
bool TFStharnew::StokHareketTipiYukle(int Sthartip) {
    Query q(hooks().database(),
            QStringLiteral("SELECT Shartip.* FROM Shartip WHERE Sthartip = :Sthartip"));
    q.bind(QStringLiteral("Sthartip"), Sthartip);
    q.open();
    if (q.eof())
        return false;
    tipAdi_ = StokHareketTipYukle(q, Hareket);
    LFistipi->setText(tipAdi_);
    return true;
}

// The order of the steps counts: the lists are filled and the default cash box is set before
// kayitGoster, which can only select entries that exist, and the amount is calculated last from
// what is then shown.
void TFStharnew::prepareFields() {
    const int mod = Hareket.Kayittipi;
    // Any Kayittipi other than 2 or 3 opens the form as a new entry.
    setMode(mod == 3   ? ormo::ui::EntryMode::Inspect
            : mod == 2 ? ormo::ui::EntryMode::Edit
                       : ormo::ui::EntryMode::New);
    // The currency helper rests while the fields are filled, so that price, rate and foreign price
    // appear as the record has them and are not derived from one another halfway. It is switched
    // on again after the last calculation.
    doviz_->setActive(false);
    // The window colour follows Calistipi, the same value by which StokKartGoster chooses the card
    // price to propose.
    const quint32 renk =
        Hareket.Calistipi == 1 ? EkranRenkleri.Odeekrrenk : EkranRenkleri.Tahekrrenk;
    QPalette p = palette();
    p.setColor(QPalette::Window, ormo::ui::colourFromWindows(renk));
    p.setColor(QPalette::Button, ormo::ui::colourFromWindows(renk));
    setPalette(p);
    setAutoFillBackground(true);
    // For a type without an account this hides the group and also relaxes the checks, since
    // kontrol asks for an account only while CariGoster is true.
    CariGoster = !hesapsizTip(Hareket.Sthartip);
    Grcari->setVisible(CariGoster);
    GrDoviz->setVisible(DovizliCalisma);
    GrKasa->setVisible(Hareket.Sthartip == kPesinSatis);
    GrDepo->setVisible(ProgramAyarlari.Depo);
    GrIskodu->setVisible(ProgramAyarlari.IsTakibi);
    listeleriAc();
    // Only a new cash sale that has no box yet gets the default one; a copy that brings its own
    // box keeps it. This must precede kayitGoster, which selects the box by StKasasira.
    if (Hareket.Sthartip == kPesinSatis && mod == 1 && Hareket.StKasasira == 0) {
        Hareket.StKasasira = ProgramAyarlari.Defkasa;
        Hareket.Stkasakod = hooks()
                                .database()
                                .scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = "
                                                       ":Kasa"),
                                        {{QStringLiteral("Kasa"), Hareket.StKasasira}})
                                .toString();
    }
    for (QLabel* l : {LSirano, LStsirano, LMiktar, LBakiye})
        l->setText(QStringLiteral("0"));
    for (QLabel* l : {Lisim, LUnvan, LAdres1, Ladres2, Lstisim})
        l->clear();
    kayitGoster();
    TutarHesapla();
    doviz_->setActive(true);
    EFisno->setFocus();
}

// Currencies, job codes and warehouses are read through the queries of Dm, the cash boxes through
// two local ones that end with this call. Every entry is filled with its Sirano, the key by which
// KutuSec and KutuSecili work afterwards.
void TFStharnew::listeleriAc() {
    ormo::db::Connection& c = hooks().database();
    KutuTablodanDoldur(EDovcins, Dm->K_Dovizler, QStringLiteral("Dovizler"),
                       QStringLiteral("Sirano"), QStringLiteral("Dovkod"));
    KutuTablodanDoldur(Eiskodu, Dm->K_istakip, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                       QStringLiteral("Aciklama"));
    KutuTablodanDoldur(EDepokod, Dm->K_Depolar, QStringLiteral("Depolar"), QStringLiteral("Sirano"),
                       QStringLiteral("Depoadi"));
    // Only the boxes this user may use are offered.
    Query kasalar(c);
    Query izinler(c);
    KasaListesiAc(kasalar, izinler);
    KutuDoldur(EKasakod, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
}

// Two steps depend on their order. The price goes in before the card lookup, because
// StokKartGoster proposes a card price wherever it finds 0, and the unit is selected after it,
// because the lookup rebuilds the unit list.
void TFStharnew::kayitGoster() {
    const StokHarBilgi& h = Hareket;
    EFisno->setText(h.Stfisno);
    ETarih->setDate(h.Sttarih);
    Esaat->setText(h.Stsaat);
    EOzelkod->setText(h.Stozelkod);
    EAciklama->setText(h.Staciklama);
    EAdet->setValue(h.Stadet);
    EFiyat->setValue(h.Stfiyat);
    QString stokkod, stokadi;
    // The record holds keys while the form shows codes, so the key is turned back into its code
    // and the lookup then starts from that. With key 0 the code stays empty and the lookup resets
    // the card's labels.
    if (h.Stsirano != 0) {
        Query q(hooks().database());
        StokKodAdiGetir(q, h.Stsirano, stokkod, stokadi);
    }
    EStkod->setText(stokkod);
    StokKartGoster();
    // findText returns -1 for a unit the card does not have, and qMax turns that into 0, the first
    // unit. On an empty list index 0 selects nothing.
    EBirim->setCurrentIndex(qMax(0, EBirim->findText(h.Stbirim)));
    ECarikod->clear();
    if (h.Crsirano != 0)
        ECarikod->setText(hooks()
                              .database()
                              .scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE "
                                                     "Crsirano = :Crsirano"),
                                      {{QStringLiteral("Crsirano"), h.Crsirano}})
                              .toString());
    CariGosterKoddan();
    KutuSec(EDepokod, h.Stdepono);
    KutuSec(Eiskodu, h.Stiskodu);
    KutuSec(EKasakod, h.StKasasira);
    KutuSec(EDovcins, h.Stdoviz);
    EKur->setValue(h.Stdovkur);
    EDoviz->setValue(h.Stdovfiy);
    LKayittip->setText(h.Kayittipi == 3   ? QStringLiteral("İnceleme")
                       : h.Kayittipi == 2 ? QStringLiteral("Düzeltme")
                                          : QStringLiteral("Yeni Kayıt"));
}

// Replaces everything that hangs on the card: key, name, stock, units, factors and, where none is
// given, the price. All but the price is reset first, so an unknown or empty code leaves key "0"
// and no units, and kontrol then refuses the save.
void TFStharnew::StokKartGoster() {
    // Clearing and adding entries would call TutarHesapla with the card only half loaded. Signals
    // stay blocked until the factors are in; both returns unblock them and calculate once, so a
    // new return must do the same.
    EBirim->blockSignals(true);
    EBirim->clear();
    LStsirano->setText(QStringLiteral("0"));
    LMiktar->setText(QStringLiteral("0"));
    Lstisim->clear();
    Ebir2kar->setValue(0);
    Ebir3kar->setValue(0);
    const QString kod = EStkod->text();
    Query q(hooks().database(), QStringLiteral("SELECT Stsirano, Stokadi, Alinan, Satilan, Birim, "
                                               "Birim2, Birim3, Birim2kar, Birim3kar, Fiyat1, "
                                               "Fiyat4 FROM Stokkart WHERE Stokkod = :Stokkod"));
    q.bind(QStringLiteral("Stokkod"), kod);
    q.open();
    if (kod.isEmpty() || q.eof()) {
        if (!kod.isEmpty())
            Lstisim->setText(QStringLiteral("Tanımsız Stok Kart !.."));
        EBirim->blockSignals(false);
        TutarHesapla();
        return;
    }
    LStsirano->setText(QString::number(q.asInt(QStringLiteral("Stsirano"))));
    Lstisim->setText(q.asText(QStringLiteral("Stokadi")));
    // Stock on hand is Alinan less Satilan: 120 and 45.5 give 74.5.
    LMiktar->setText(ormo::numeric::groupedNumber(
        q.asDouble(QStringLiteral("Alinan")) - q.asDouble(QStringLiteral("Satilan")), 2));
    const char* birimler[] = {"Birim", "Birim2", "Birim3"};
    // An empty unit gets no entry, so position and unit number can differ and the number goes
    // along as data. If Birim2 is empty, Birim3 stands second in the list but still carries 3, and
    // TutarHesapla takes Ebir3kar for it.
    for (int i = 0; i < 3; ++i) {
        const QString birim = q.asText(QString::fromLatin1(birimler[i]));
        if (!birim.isEmpty())
            EBirim->addItem(birim, i + 1);
    }
    Ebir2kar->setValue(q.asDouble(QStringLiteral("Birim2kar")));
    Ebir3kar->setValue(q.asDouble(QStringLiteral("Birim3kar")));
    // Only a price of 0 is replaced, so the price of a stored record, or one typed already,
    // survives a change of card. Calistipi 1 proposes Fiyat1, any other value Fiyat4.
    if (EFiyat->value() == 0)
        EFiyat->setValue(q.asDouble(Hareket.Calistipi == 1 ? QStringLiteral("Fiyat1")
                                                           : QStringLiteral("Fiyat4")));
    EBirim->blockSignals(false);
    TutarHesapla();
}

// Works like the card lookup: an unknown code puts a notice in the name label and an empty one
// just clears it, and both set the key to "0", on which kontrol relies.
void TFStharnew::CariGosterKoddan() {
    const QString kod = ECarikod->text();
    Query q(hooks().database(), QStringLiteral("SELECT Crsirano, Yetkili, Unvan, Adres1, Adres2, "
                                               "Sehir, Borc, Alacak FROM Carikart WHERE Carikod "
                                               "= :Carikod"));
    q.bind(QStringLiteral("Carikod"), kod);
    q.open();
    if (kod.isEmpty() || q.eof()) {
        Lisim->setText(kod.isEmpty() ? QString() : QStringLiteral("Tanımsız Cari Hesap !.."));
        LSirano->setText(QStringLiteral("0"));
        for (QLabel* l : {LUnvan, LAdres1, Ladres2})
            l->clear();
        LBakiye->setText(QStringLiteral("0"));
        return;
    }
    LSirano->setText(QString::number(q.asInt(QStringLiteral("Crsirano"))));
    Lisim->setText(q.asText(QStringLiteral("Yetkili")));
    LUnvan->setText(q.asText(QStringLiteral("Unvan")));
    LAdres1->setText(q.asText(QStringLiteral("Adres1")));
    Ladres2->setText(q.asText(QStringLiteral("Adres2")) + QStringLiteral(" - ") +
                     q.asText(QStringLiteral("Sehir")));
    // The balance is credit less debit: Alacak 500 and Borc 800 give -300, so a negative figure
    // means more debit than credit.
    LBakiye->setText(ormo::numeric::groupedNumber(
        q.asDouble(QStringLiteral("Alacak")) - q.asDouble(QStringLiteral("Borc")), 2));
}

// Converts the quantity to base units, then multiplies by the price. A quantity of 3 in unit 2
// with factor 12 at 2.5 gives a base quantity of 36 and an amount of 90. Without a unit the data
// reads as 0 and the factor is 1.
void TFStharnew::TutarHesapla() {
    const int birim = EBirim->currentData().toInt();
    const double carpan = birim == 2 ? Ebir2kar->value() : birim == 3 ? Ebir3kar->value() : 1;
    EAsilmik->setValue(EAdet->value() * carpan);
    // The price is that of the base unit: the amount is what the save posts for the movement.
    ETutar->setValue(EAsilmik->value() * EFiyat->value());
}

// What is typed so far becomes the search text. Closing the picker without a choice empties the
// code, and the lookup then clears the card. The flag is taken back because the lookup is done
// here and need not be repeated on leaving the field.
void TFStharnew::stokSec() {
    StokSecimIstegi istek;
    istek.Siralama = QStringLiteral("STOKKOD");
    istek.Aranan = EStkod->text();
    const StokSecimSonucu s = StokKartSec(this, istek);
    EStkod->setText(s.Sonuc == 1 ? s.Stokkod : QString());
    EStkod->setModified(false);
    StokKartGoster();
    EStkod->setFocus();
}

void TFStharnew::cariSec() {
    CariSecimIstegi istek;
    istek.SiralamaTuru = 1;
    istek.Aranan = ECarikod->text();
    const CariSecimSonucu s = CariHesapSec(this, istek);
    ECarikod->setText(s.Secildi ? s.Carikod : QString());
    ECarikod->setModified(false);
    CariGosterKoddan();
    ECarikod->setFocus();
}

// Takes the rate for the date in the form, not for today. Without a currency, or in a database
// that has no Dovkur table, the present rate stays. A later change of the date does not fetch
// again; only a choice in the list does.
void TFStharnew::kurGetir() {
    const int doviz = KutuSecili(EDovcins);
    if (doviz == 0 || !hooks().database().tableExists(QStringLiteral("Dovkur")))
        return;
    Query q(hooks().database());
    doviz_->setRate(DovizKuruGetir(q, QString::number(doviz), 1, ETarih->date()));
}

// The result is always false, so a check can warn, set the focus and refuse in one return
// statement.
bool TFStharnew::uyar(QWidget* alan, const QString& mesaj) {
    hooks().warn(mesaj, kYardim);
    if (alan)
        alan->setFocus();
    return false;
}

// Stops at the first failed check, so the user gets one message at a time with the focus on the
// field concerned. The checks read the hidden keys, which is why write has to finish pending
// lookups beforehand.
bool TFStharnew::kontrol() {
    ormo::db::Connection& c = hooks().database();
    if (CariGoster && ECarikod->text().isEmpty())
        return uyar(ECarikod, QStringLiteral("Cari Kodu Girmelisiniz !.."));
    // The writer refuses a movement without its card or account: it is said here, where the
    // user can still put it right.
    if (CariGoster && LSirano->text().toInt() == 0)
        return uyar(ECarikod, QStringLiteral("Tanımsız Cari Hesap !.."));
    if (EStkod->text().isEmpty())
        return uyar(EStkod, QStringLiteral("Stok Kodu Girmelisiniz !.."));
    if (LStsirano->text().toInt() == 0)
        return uyar(EStkod, QStringLiteral("Tanımsız Stok Kart !.."));
    if (EAdet->value() == 0)
        return uyar(EAdet, QStringLiteral("Miktarı Girmelisiniz !.."));
    if (EFiyat->value() == 0)
        return uyar(EFiyat, QStringLiteral("Fiyatı Girmelisiniz !.."));
    if (Hareket.Sthartip == kPesinSatis) {
        if (KutuSecili(EKasakod) == 0)
            return uyar(EKasakod, QStringLiteral("Kasa Seçmelisiniz !.."));
        Query q(c);
        if (!KasaYetkiKontrol(q, KutuSecili(EKasakod), Kullanici, true)) {
            EKasakod->setFocus();
            return false;
        }
    }
    if (!TarihAraligiKontrol(true, ETarih->date())) {
        ETarih->setFocus();
        return false;
    }
    // The slip number is compared for new records and copies only, since an edited movement would
    // find its own row. An empty number is accepted without comparison.
    if (Hareket.Kayittipi == 1 && !EFisno->text().isEmpty() &&
        c.scalar(QStringLiteral("SELECT Stharkod FROM Stokhar WHERE Stfisno = :Stfisno"),
                 {{QStringLiteral("Stfisno"), EFisno->text()}})
            .isValid())
        return uyar(EFisno, QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."));
    if (DepoZorunlu && KutuSecili(EDepokod) == 0)
        return uyar(EDepokod, QStringLiteral("Bir Depo Girmelisiniz !.."));
    return true;
}

// Runs only after kontrol has agreed. Fields of Hareket that are not set here keep what the opener
// or the type put there, and texts are cut to a fixed length each.
void TFStharnew::kayitAl() {
    StokHarBilgi& h = Hareket;
    h.Stfisno = EFisno->text().left(10);
    h.Stsirano = LStsirano->text().toInt();
    h.Crsirano = LSirano->text().toInt();
    h.Stadet = EAdet->value();
    h.Stfiyat = EFiyat->value();
    // The form has no entry for a discount, so the net price equals the price.
    h.Stnetfiy = EFiyat->value();
    h.Stozelkod = EOzelkod->text().left(5);
    h.Staciklama = EAciklama->text().left(40);
    h.Sttarih = ETarih->date();
    h.Stsaat = Esaat->text().left(5);
    h.Sttur = h.Sthartip;
    h.Stislem = h.Calistipi;
    h.Stasilmik = EAsilmik->value();
    h.Stbirim = EBirim->currentText().left(10);
    h.Stdepono = KutuSecili(EDepokod);
    h.Stiskodu = KutuSecili(Eiskodu);
    // The box list is filled for every type, even when its group is hidden, so a selection is
    // taken over for a cash sale only. Key 0 leaves the code empty as well.
    h.StKasasira = h.Sthartip == kPesinSatis ? KutuSecili(EKasakod) : 0;
    h.Stkasakod.clear();
    if (h.StKasasira != 0)
        h.Stkasakod = hooks()
                          .database()
                          .scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = :Kasa"),
                                  {{QStringLiteral("Kasa"), h.StKasasira}})
                          .toString()
                          .left(10);
    h.Stdoviz = KutuSecili(EDovcins);
    h.Stdovkur = EKur->value();
    h.Stdovfiy = EDoviz->value();
    if (h.Kayittipi == 1) {
        // A copy is a movement of its own: new stamps and a key value no other row shares.
        h.Acan = Kullanici.left(8);
        h.Actarih = QDate::currentDate();
        h.Acsaat = SimdikiSaat();
        h.Degistiren.clear();
        h.Degtarih = QDate();
        h.Degsaat.clear();
        h.Keyvalue = KeyvalueUret();
    } else if (h.Kayittipi == 2) {
        // An edit renews the change stamps alone; the creation stamps and Keyvalue remain those of
        // the existing row.
        h.Degistiren = Kullanici.left(8);
        h.Degtarih = QDate::currentDate();
        h.Degsaat = SimdikiSaat();
    }
}

// When kontrol refuses, Hareket is still as it was, because kayitAl comes last and the steps
// before it change widgets only.
bool TFStharnew::write() {
    // F9 in a code field saves before the field is left: the typed code counts.
    if (EStkod->isModified()) {
        EStkod->setModified(false);
        StokKartGoster();
    }
    if (ECarikod->isModified()) {
        ECarikod->setModified(false);
        CariGosterKoddan();
    }
    TutarHesapla();
    if (!kontrol())
        return false;
    kayitAl();
    return true;
}

// F10 in a code field opens the picker that belongs to it, on release of the key and not in view
// mode. The event goes on to EntryDialog in every case, so its own key handling is kept.
bool TFStharnew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && Hareket.Kayittipi != 3) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        if (tus->key() == Qt::Key_F10) {
            if (watched == ECarikod)
                cariSec();
            else if (watched == EStkod)
                stokSec();
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
