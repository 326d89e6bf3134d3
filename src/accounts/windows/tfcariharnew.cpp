/*
 * Builds the entry dialog for one account movement, fills it from Kayit and writes the checked
 * input back into Kayit. CariharTipYukle reads Tur and Calistipi for the movement type.
 * prepareFields needs both when it colours the window, fills the combos and shows the record. On
 * saving, write runs CariharnewKontrol first and CariharnewKayitAl only if that passes. Islem
 * steers all of this: 1 stamps a new movement, 2 an edited one, and 3 opens the dialog for
 * inspection. Hidden labels such as LSirano and LKarmuhsirano hold the record numbers behind the
 * visible codes, so a code and its label must change together.
 */
#include "accounts/windows/tfcariharnew.h"

#include "accounts/cari_bilgi.h"
#include "accounts/change_log_row.h"
#include "accounts/windows/komsu_bolumler.h"
#include "accounts/windows/secim_kutusu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/currency_fields.h"
#include "platform/ui/fields.h"
#include "platform/ui/record_binding.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/windows_colour.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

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

// Dereferences Dm without a test, so it may be called only while the data module exists. The
// destructor checks Dm first for this reason.
TDm& veriModulu() {
    return *Dm;
}

} // namespace

// Fields made through h (EFisno, EMiktar, EOzelkod, EAciklama) are tied to a named record field
// and travel with hareket_->show and hareket_->take. The others, made with textField, comboField,
// dateField or numberField, are copied by hand. A new field of that kind needs a line in both
// CariharnewKayitGoster and CariharnewKayitAl, or its value is lost.
TFCariharnew::TFCariharnew(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent),
      hareket_(std::make_unique<ormo::ui::RecordBinding<CariHareket>>(CariHareketAlanlari())) {
    ormo::ui::RecordBinding<CariHareket>& h = *hareket_;
    setObjectName(QStringLiteral("FCariharnew"));
    setWindowTitle(QStringLiteral("Cari Hareket Girişi"));
    // Stays true for the lifetime of the dialog; the destructor sets it back to false.
    CariHarFormuAcik = true;
    QWidget* b = body();

    EFisno = h.text(b, QStringLiteral("EFisno"), "Carifisno");

    Grcari = named(new QGroupBox(b), QStringLiteral("Grcari"));
    ECarikod = textField(Grcari, QStringLiteral("ECarikod"), 15);
    BCarikodsec = toolButton(Grcari, QStringLiteral("BCarikodsec"), QStringLiteral("..."));
    EUnvan = textField(Grcari, QStringLiteral("EUnvan"));
    BUnvansec = toolButton(Grcari, QStringLiteral("BUnvansec"), QStringLiteral("..."));
    LBakiye = named(new QLabel(Grcari), QStringLiteral("LBakiye"));
    LBakdoviz = named(new QLabel(Grcari), QStringLiteral("LBakdoviz"));
    LBakdovcins = named(new QLabel(Grcari), QStringLiteral("LBakdovcins"));
    // Never shown: it carries the Crsirano of the displayed account as text. CariharnewCariGoster
    // writes it and CariharnewKayitAl reads it back.
    LSirano = named(new QLabel(Grcari), QStringLiteral("LSirano"));
    LSirano->hide();
    auto* cari = new QGridLayout(Grcari);
    cari->addWidget(new QLabel(QStringLiteral("Kod"), Grcari), 0, 0);
    cari->addWidget(ECarikod, 0, 1);
    cari->addWidget(BCarikodsec, 0, 2);
    cari->addWidget(new QLabel(QStringLiteral("Ünvan"), Grcari), 1, 0);
    cari->addWidget(EUnvan, 1, 1);
    cari->addWidget(BUnvansec, 1, 2);
    cari->addWidget(new QLabel(QStringLiteral("Bakiye"), Grcari), 2, 0);
    auto* bakiye = new QHBoxLayout;
    bakiye->addWidget(LBakiye, 1);
    bakiye->addWidget(LBakdoviz);
    bakiye->addWidget(LBakdovcins);
    cari->addLayout(bakiye, 2, 1, 1, 2);

    ETarih = dateField(b, QStringLiteral("ETarih"));
    Esaat = textField(b, QStringLiteral("Esaat"));
    // In the mask, 9 demands a digit and 0 only permits one, so the last hour digit and the
    // minutes may stay blank. The underscore is the placeholder for a position not yet typed.
    Esaat->setInputMask(QStringLiteral("90:00;_"));
    EMiktar = h.number(b, QStringLiteral("EMiktar"), "Miktar", 2);

    GrDoviz = named(new QGroupBox(b), QStringLiteral("GrDoviz"));
    EDovcins = comboField(GrDoviz, QStringLiteral("EDovcins"));
    EKur = numberField(GrDoviz, QStringLiteral("EKur"), 6);
    EDoviz = numberField(GrDoviz, QStringLiteral("EDoviz"), 6);
    Sbkur = toolButton(GrDoviz, QStringLiteral("Sbkur"), QStringLiteral("Kur"));
    auto* doviz = new QFormLayout(GrDoviz);
    doviz->addRow(QStringLiteral("Döviz Cinsi"), EDovcins);
    auto* kur = new QHBoxLayout;
    kur->addWidget(EKur, 1);
    kur->addWidget(Sbkur);
    doviz->addRow(QStringLiteral("Kur"), kur);
    doviz->addRow(QStringLiteral("Döviz Tutarı"), EDoviz);

    GrKasakodsec = named(new QGroupBox(b), QStringLiteral("GrKasakodsec"));
    EKasakod = comboField(GrKasakodsec, QStringLiteral("EKasakod"));
    Lkasamuh = named(new QLabel(GrKasakodsec), QStringLiteral("Lkasamuh"));
    LKasadov = named(new QLabel(GrKasakodsec), QStringLiteral("LKasadov"));
    auto* kasa = new QHBoxLayout(GrKasakodsec);
    kasa->addWidget(new QLabel(QStringLiteral("Kasa"), GrKasakodsec));
    kasa->addWidget(EKasakod, 1);
    kasa->addWidget(Lkasamuh);
    kasa->addWidget(LKasadov);

    Grpersonel = named(new QGroupBox(b), QStringLiteral("Grpersonel"));
    Eiskodu = comboField(Grpersonel, QStringLiteral("Eiskodu"));
    BIskodutemizle = toolButton(Grpersonel, QStringLiteral("BIskodutemizle"), QStringLiteral("X"));
    EPerkodu = comboField(Grpersonel, QStringLiteral("EPerkodu"));
    BPertemizle = toolButton(Grpersonel, QStringLiteral("BPertemizle"), QStringLiteral("X"));
    auto* personel = new QGridLayout(Grpersonel);
    personel->addWidget(new QLabel(QStringLiteral("İş Kodu"), Grpersonel), 0, 0);
    personel->addWidget(Eiskodu, 0, 1);
    personel->addWidget(BIskodutemizle, 0, 2);
    personel->addWidget(new QLabel(QStringLiteral("Personel"), Grpersonel), 1, 0);
    personel->addWidget(EPerkodu, 1, 1);
    personel->addWidget(BPertemizle, 1, 2);

    GrKarhesmuh = named(new QGroupBox(QStringLiteral(" Karşı Hesap Muhasebe Kodu "), b),
                        QStringLiteral("GrKarhesmuh"));
    EKarmuhkodu = textField(GrKarhesmuh, QStringLiteral("EKarmuhkodu"));
    BKarmuhsec = toolButton(GrKarhesmuh, QStringLiteral("BKarmuhsec"), QStringLiteral("..."));
    // Never shown: it holds the record number of the counter account, with the text "0" meaning
    // none. CariharnewKontrol compares against exactly that text, so the label must be reset to
    // "0" and not cleared.
    LKarmuhsirano =
        named(new QLabel(QStringLiteral("0"), GrKarhesmuh), QStringLiteral("LKarmuhsirano"));
    LKarmuhsirano->hide();
    Lhesapadi = named(new QLabel(GrKarhesmuh), QStringLiteral("Lhesapadi"));
    auto* karsi = new QHBoxLayout(GrKarhesmuh);
    karsi->addWidget(EKarmuhkodu);
    karsi->addWidget(BKarmuhsec);
    karsi->addWidget(Lhesapadi, 1);

    Grbanka = named(new QGroupBox(b), QStringLiteral("Grbanka"));
    EBanka = comboField(Grbanka, QStringLiteral("EBanka"));
    LBankaadi = named(new QLabel(Grbanka), QStringLiteral("LBankaadi"));
    auto* banka = new QHBoxLayout(Grbanka);
    banka->addWidget(new QLabel(QStringLiteral("Banka"), Grbanka));
    banka->addWidget(EBanka, 1);
    banka->addWidget(LBankaadi);

    Grkkarti = named(new QGroupBox(b), QStringLiteral("Grkkarti"));
    ESirketkkarti = comboField(Grkkarti, QStringLiteral("ESirketkkarti"));
    auto* kart = new QHBoxLayout(Grkkarti);
    kart->addWidget(new QLabel(QStringLiteral("K.Kartı"), Grkkarti));
    kart->addWidget(ESirketkkarti, 1);

    EOzelkod = h.text(b, QStringLiteral("EOzelkod"), "Ozelkod");
    EVade = dateField(b, QStringLiteral("EVade"));
    EAciklama = h.text(b, QStringLiteral("EAciklama"), "Aciklama");
    BAciklamaoner = toolButton(b, QStringLiteral("BAciklamaoner"), QStringLiteral("..."));

    LFistipi = named(new QLabel(b), QStringLiteral("LFistipi"));
    LFistipi->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    LKayittip = named(new QLabel(b), QStringLiteral("LKayittip"));

    auto* ust = new QHBoxLayout;
    ust->addWidget(LFistipi, 1);
    ust->addWidget(LKayittip);
    auto* fis = new QFormLayout;
    fis->addRow(QStringLiteral("Fiş No"), EFisno);
    auto* tarih = new QFormLayout;
    tarih->addRow(QStringLiteral("Tarih"), ETarih);
    tarih->addRow(QStringLiteral("Saat"), Esaat);
    tarih->addRow(QStringLiteral("Tutar"), EMiktar);
    auto* aciklama = new QHBoxLayout;
    aciklama->addWidget(EAciklama, 1);
    aciklama->addWidget(BAciklamaoner);
    auto* alt = new QFormLayout;
    alt->addRow(QStringLiteral("Özel Kod"), EOzelkod);
    alt->addRow(QStringLiteral("Vade"), EVade);
    alt->addRow(QStringLiteral("Açıklama"), aciklama);
    // Two columns: the document and its account on the left, where the money goes and who
    // handles it on the right, so that the dialog fits a screen of 768 pixels.
    auto* sol = new QVBoxLayout;
    sol->addLayout(fis);
    sol->addWidget(Grcari);
    sol->addLayout(tarih);
    sol->addWidget(GrDoviz);
    sol->addStretch(1);
    auto* sag = new QVBoxLayout;
    sag->addWidget(GrKasakodsec);
    sag->addWidget(Grbanka);
    sag->addWidget(Grkkarti);
    sag->addWidget(GrKarhesmuh);
    sag->addWidget(Grpersonel);
    sag->addStretch(1);
    auto* sutunlar = new QHBoxLayout;
    sutunlar->addLayout(sol, 1);
    sutunlar->addLayout(sag, 1);
    auto* layout = new QVBoxLayout(b);
    layout->addLayout(ust);
    layout->addLayout(sutunlar);
    layout->addLayout(alt);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EFisno);

    connect(BCarikodsec, &QToolButton::clicked, this, [this] { cariSec(ECarikod); });
    connect(BUnvansec, &QToolButton::clicked, this, [this] { cariSec(EUnvan); });
    connect(ECarikod, &QLineEdit::editingFinished, this,
            [this] { CariharnewCariGoster(ECarikod->text(), 0); });
    connect(BKarmuhsec, &QToolButton::clicked, this, &TFCariharnew::karsiHesapSec);
    // textEdited fires only for typing, not for setText. Code that fills EKarmuhkodu itself must
    // therefore also set the number and the name, as karsiHesapSec does, or call karsiHesapAra.
    connect(EKarmuhkodu, &QLineEdit::textEdited, this, &TFCariharnew::karsiHesapAra);
    // currentIndexChanged also fires when code changes the selection, so the labels beside the
    // combo follow while a record is being loaded, not only when the user picks.
    connect(EKasakod, &QComboBox::currentIndexChanged, this, &TFCariharnew::kasaGoster);
    connect(EBanka, &QComboBox::currentIndexChanged, this, &TFCariharnew::bankaGoster);
    connect(ESirketkkarti, &QComboBox::currentIndexChanged, this, &TFCariharnew::bankaGoster);
    // activated fires only on a choice by the user. With currentIndexChanged, showing a stored
    // movement could fetch a rate and replace the one saved with it.
    connect(EDovcins, &QComboBox::activated, this, &TFCariharnew::kurGetir);
    connect(Sbkur, &QToolButton::clicked, this, &TFCariharnew::kurGetir);
    doviz_ = new ormo::ui::CurrencyFields(EMiktar, EKur, EDoviz, this);
    // Bound to typing only, so setting the amount from the record does not recompute the currency
    // amount.
    connect(EMiktar, &QLineEdit::textEdited, doviz_, &ormo::ui::CurrencyFields::computeForeign);
    connect(ETarih, &QLineEdit::editingFinished, this,
            [this] { ETarih->setText(TarihTamamla(ETarih->displayText())); });
    connect(BAciklamaoner, &QToolButton::clicked, this, &TFCariharnew::aciklamaOner);
    connect(BIskodutemizle, &QToolButton::clicked, this, [this] { Eiskodu->setCurrentIndex(0); });
    connect(BPertemizle, &QToolButton::clicked, this, [this] { EPerkodu->setCurrentIndex(0); });
}

// The three lists are closed here because CariharnewListeAc passes queries that belong to the
// shared data module, not to this dialog. At shutdown Dm may already be gone, hence the test.
TFCariharnew::~TFCariharnew() {
    if (Dm) {
        veriModulu().K_Personel.close();
        veriModulu().K_istakip.close();
        veriModulu().K_Dovizler.close();
        veriModulu().QK_Temp.close();
    }
    CariHarFormuAcik = false;
}

// Looks up the type in Chartip and takes the title and Calistipi from its row. If there is no such
// row it warns and returns false with Tur and Calistipi unchanged, so the caller has to test the
// result before going on.
bool TFCariharnew::CariharTipYukle(int Tip) {
    Query q(hooks().database(),
            QStringLiteral("SELECT Chartip.* FROM Chartip WHERE Carhartip = :Carhartip"));
    q.bind(QStringLiteral("Carhartip"), Tip);
    q.open();
    if (q.eof()) {
        hooks().warn(QStringLiteral("Cari Hareket Tipi Bulunamadı !.."), kYardim);
        return false;
    }
    LFistipi->setText(q.asText(QStringLiteral("Tipprompt")));
    Tur = Tip;
    Calistipi = q.asInt(QStringLiteral("Calistipi"));
    return true;
}

// Brings the dialog into its starting state for Islem, Tur and Calistipi, then shows Kayit. The
// order matters: the combos must hold their entries before CariharnewKayitGoster can select one,
// and the clearing must come before it because it would wipe what the record put there.
void TFCariharnew::prepareFields() {
    // Only 3 and 2 are told apart here; any other Islem opens the dialog in New mode.
    setMode(Islem == 3   ? ormo::ui::EntryMode::Inspect
            : Islem == 2 ? ormo::ui::EntryMode::Edit
                         : ormo::ui::EntryMode::New);
    // The colour follows Calistipi and not Tur, so all types with the same Calistipi look alike: 1
    // takes Tahekrrenk, any other value Odeekrrenk.
    const quint32 renk = Calistipi == 1 ? EkranRenkleri.Tahekrrenk : EkranRenkleri.Odeekrrenk;
    QPalette p = palette();
    p.setColor(QPalette::Window, ormo::ui::colourFromWindows(renk));
    p.setColor(QPalette::Button, ormo::ui::colourFromWindows(renk));
    setPalette(p);
    setAutoFillBackground(true);
    GrDoviz->setVisible(DovizliCalisma);

    CariharnewListeAc();
    LSirano->setText(QStringLiteral("0"));
    ECarikod->clear();
    EUnvan->clear();
    LBakiye->setText(QStringLiteral("0"));
    LBakdoviz->clear();
    LBakdovcins->clear();
    Lkasamuh->clear();
    LKasadov->clear();
    LBankaadi->clear();
    // Needed because CariharnewKayitGoster fills this field only when the record has a counter
    // account; otherwise the code from an earlier showing would remain.
    EKarmuhkodu->clear();
    LKarmuhsirano->setText(QStringLiteral("0"));
    Lhesapadi->clear();
    CariharnewKayitGoster();
}

// Fills the combos with record numbers as values and names as texts, which is what KutuSec and
// KutuSecili work with. The Kasa, bank and card queries live only for this call, while staff, job
// and currency lists use the data module's own queries.
void TFCariharnew::CariharnewListeAc() {
    ormo::db::Connection& c = hooks().database();
    Query kasalar(c);
    Query izinler(c);
    KasaListesiAc(kasalar, izinler);
    KutuDoldur(EKasakod, kasalar, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
    Query bankalar(c, QStringLiteral("SELECT Bankalar.* FROM Bankalar ORDER BY Bankaadi"));
    KutuTablodanDoldur(EBanka, bankalar, QStringLiteral("Bankalar"), QStringLiteral("Sirano"),
                       QStringLiteral("Bankaadi"));
    Query kartlar(c, QStringLiteral("SELECT Sirketkkart.* FROM Sirketkkart ORDER BY Banka"));
    KutuTablodanDoldur(ESirketkkarti, kartlar, QStringLiteral("Sirketkkart"),
                       QStringLiteral("Sirano"), QStringLiteral("Banka"));
    KutuTablodanDoldur(EPerkodu, veriModulu().K_Personel, QStringLiteral("Personel"),
                       QStringLiteral("PerSirano"), QStringLiteral("Perissoy"));
    KutuTablodanDoldur(Eiskodu, veriModulu().K_istakip, QStringLiteral("Istakip"),
                       QStringLiteral("Sirano"), QStringLiteral("Aciklama"));
    KutuTablodanDoldur(EDovcins, veriModulu().K_Dovizler, QStringLiteral("Dovizler"),
                       QStringLiteral("Sirano"), QStringLiteral("Dovkod"));
}

// Copies Kayit into the controls. The currency helper is off from the first line to the last so
// that it does not work on half-filled fields; an early return added in between would leave it off
// for the whole entry.
void TFCariharnew::CariharnewKayitGoster() {
    doviz_->setActive(false);
    const CariHareket& k = Kayit;
    hareket_->show(k);
    LSirano->setText(QString::number(k.Crsirano));
    ETarih->setDate(k.Tarih.date());
    Esaat->setText(k.Saat);
    KutuSec(Eiskodu, k.Iskodu);
    KutuSec(EKasakod, k.Kasasira);
    // The stored number goes in first, then the code is fetched and karsiHesapAra looks the number
    // up again from that code. Without the Hesplan table the stored number simply stays, and
    // CariharnewKontrol then refuses to save it.
    LKarmuhsirano->setText(QString::number(k.Khesmuhsno));
    if (k.Khesmuhsno != 0 && hooks().database().tableExists(QStringLiteral("Hesplan"))) {
        Query q(hooks().database());
        EKarmuhkodu->setText(HesapKodGetir(q, k.Khesmuhsno));
        karsiHesapAra();
    }
    KutuSec(EPerkodu, k.Persirano);
    EVade->setDate(k.Valor.date());
    // The empty code makes the lookup go by Crsirano, so the code and title shown are those the
    // account has now.
    CariharnewCariGoster(QString(), k.Crsirano);
    LKayittip->setText(Islem == 3   ? QStringLiteral("İncele")
                       : Islem == 2 ? QStringLiteral("Düzeltme")
                                    : QStringLiteral("Yeni Kayıt"));
    gruplariAyarla();
    // Kkbanka has two meanings: a row of Sirketkkart for type 84 and a row of Bankalar for type
    // 85. CariharnewKayitAl makes the same split, so the two places must change together.
    if (Tur == 84)
        KutuSec(ESirketkkarti, k.Kkbanka);
    else if (Tur == 85)
        KutuSec(EBanka, k.Kkbanka);
    // Has to come after CariharnewCariGoster, which may have put the account's own currency into
    // an empty EDovcins. Set here, the currency, rate and amount of the movement win.
    KutuSec(EDovcins, k.Dovsira);
    EKur->setValue(k.Dovkur);
    EDoviz->setValue(k.Dovtutar);
    doviz_->setActive(true);
}

// Shows the groups that Tur calls for. A case changes only the groups it names: with 85 the bank
// appears, Kasa and card disappear, and GrKarhesmuh keeps its visibility. A type without a case
// gets all four. Hiding does not empty a combo, so its value can still be read on saving.
void TFCariharnew::gruplariAyarla() {
    const auto goster = [](std::initializer_list<QGroupBox*> gruplar, bool gorunur) {
        for (QGroupBox* g : gruplar)
            g->setVisible(gorunur);
    };
    switch (Tur) {
    case 5:
    case 6:
        goster({GrKarhesmuh}, true);
        goster({GrKasakodsec, Grbanka}, false);
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 22:
    case 23:
    case 24:
        goster({GrKarhesmuh, Grbanka, Grkkarti}, false);
        goster({GrKasakodsec}, true);
        break;
    case 84:
        goster({Grkkarti}, true);
        goster({GrKasakodsec, Grbanka}, false);
        break;
    case 85:
        goster({Grbanka}, true);
        goster({GrKasakodsec, Grkkarti}, false);
        break;
    default:
        goster({GrKarhesmuh, GrKasakodsec, Grbanka, Grkkarti}, true);
        break;
    }
}

// Finds the account by Carikod, or by Crsirano when the code is empty, and fills the account
// fields from it. Leaving an empty code field passes 0 as Crsirano, so the lookup then goes by
// that number. If nothing is found, the title, number and balance are emptied but ECarikod keeps
// what was typed, so that it can be corrected.
void TFCariharnew::CariharnewCariGoster(const QString& Carikod, int Crsirano) {
    Query q(hooks().database());
    const CariEkleri doviz{.Personel = false, .Doviz = true};
    const bool bulundu = Carikod.isEmpty()
                             ? CariKartiBul(q, CariAnahtari::Crsirano, Crsirano, doviz)
                             : CariKartiBul(q, CariAnahtari::Carikod, Carikod, doviz);
    if (!bulundu) {
        LSirano->clear();
        EUnvan->clear();
        LBakiye->setText(QStringLiteral("0"));
        LBakdoviz->clear();
        LBakdovcins->clear();
        return;
    }
    ECarikod->setText(q.asText(QStringLiteral("Carikod"), 20));
    EUnvan->setText(q.asText(QStringLiteral("Unvan"), 50));
    LSirano->setText(QString::number(q.asInt(QStringLiteral("Crsirano"))));
    LBakdoviz->setText(ormo::numeric::groupedNumber(q.asDouble(QStringLiteral("Dovbakiye")), 2));
    KutuSec(EPerkodu, q.asInt(QStringLiteral("Csatici")));
    // Both sums are rounded before they are compared, otherwise a tiny remainder would prevent the
    // equal case. With Borc 1500 and Alacak 1200 the label shows 300 and "(Bize Borçlu)"; the
    // other way round it shows 300 and "(Bizden Alacaklı)", so the number itself is never
    // negative.
    const double borc = Yuvarla(2, q.asDouble(QStringLiteral("Borc")));
    const double alacak = Yuvarla(2, q.asDouble(QStringLiteral("Alacak")));
    // Shown as every amount is, the currency balance beside it included.
    if (borc > alacak)
        LBakiye->setText(ormo::numeric::groupedNumber(borc - alacak, 2) +
                         QStringLiteral(" (Bize Borçlu)"));
    else if (borc == alacak)
        LBakiye->setText(ormo::numeric::groupedNumber(0, 2));
    else
        LBakiye->setText(ormo::numeric::groupedNumber(alacak - borc, 2) +
                         QStringLiteral(" (Bizden Alacaklı)"));
    if (DovizliCalisma) {
        // The account's currency is only a default. One already chosen stays when another account
        // is picked.
        if (KutuSecili(EDovcins) == 0)
            KutuSec(EDovcins, q.asInt(QStringLiteral("Dovcins")));
        LBakdovcins->setText(q.asText(QStringLiteral("Dovkod")));
    } else {
        LBakdoviz->clear();
        LBakdovcins->clear();
    }
}

// Alan decides both the text searched for and the order of the list: 1 for the code field, 2 for
// the title field. Cancelling the picker leaves the dialog as it was.
void TFCariharnew::cariSec(QLineEdit* Alan) {
    // The picker searches what was typed, by code or by title as the field asks.
    CariSecimIstegi istek;
    istek.SiralamaTuru = Alan == ECarikod ? 1 : 2;
    istek.Aranan = Alan->text();
    const CariSecimSonucu s = CariHesapSec(this, istek);
    if (!s.Secildi)
        return;
    CariharnewCariGoster(s.Carikod, s.Crsirano);
    // The account was filled in by code and not typed, so the change is reported explicitly.
    setChanged(true);
}

void TFCariharnew::karsiHesapSec() {
    SecilenHesap h;
    if (!MuhasebeHesabiSec(this, EKarmuhkodu->text(), h))
        return;
    EKarmuhkodu->setText(h.Hesapkod);
    LKarmuhsirano->setText(QString::number(h.Sirano));
    Lhesapadi->setText(h.Hesapadi);
}

// Number and name are reset before anything else, so every early return leaves "0" and no name,
// and the number of an earlier code can never stand beside a newly typed one. It runs on each
// keystroke, so a half-typed code normally shows no name until it matches a whole Hesapkod.
void TFCariharnew::karsiHesapAra() {
    LKarmuhsirano->setText(QStringLiteral("0"));
    Lhesapadi->clear();
    ormo::db::Connection& c = hooks().database();
    if (EKarmuhkodu->text().isEmpty() || !c.tableExists(QStringLiteral("Hesplan")))
        return;
    Query q(c, QStringLiteral("SELECT Sirano, Hesapadi FROM Hesplan WHERE Hesapkod = :Kod"));
    q.bind(QStringLiteral("Kod"), EKarmuhkodu->text());
    q.open();
    if (q.eof())
        return;
    LKarmuhsirano->setText(QString::number(q.asInt(QStringLiteral("Sirano"))));
    Lhesapadi->setText(q.asText(QStringLiteral("Hesapadi")));
}

// Shows the ledger code and currency of the chosen Kasa. The labels are cleared first, so no
// selection or a missing row leaves them blank.
void TFCariharnew::kasaGoster() {
    Lkasamuh->clear();
    LKasadov->clear();
    const int kasa = KutuSecili(EKasakod);
    if (kasa == 0)
        return;
    ormo::db::Connection& c = hooks().database();
    const bool hesaplar = c.tableExists(QStringLiteral("Hesplan"));
    const bool dovizler = c.tableExists(QStringLiteral("Dovizler"));
    // Hesplan and Dovizler may be absent from the database, so each is joined only if it exists.
    // Without Hesplan the select list becomes "Kasa.Kasakod, NULL AS Hesapkod, Dovizler.Dovkod";
    // the alias keeps the column name valid for the reads below. The left joins keep the Kasa row
    // even when it has no matching account or currency.
    QString sql =
        QStringLiteral("SELECT Kasa.Kasakod, ") +
        (hesaplar ? QStringLiteral("Hesplan.Hesapkod, ") : QStringLiteral("NULL AS Hesapkod, ")) +
        (dovizler ? QStringLiteral("Dovizler.Dovkod") : QStringLiteral("NULL AS Dovkod")) +
        QStringLiteral(" FROM Kasa");
    if (hesaplar)
        sql += QStringLiteral(" LEFT JOIN Hesplan ON Kasa.Muhsira = Hesplan.Sirano");
    if (dovizler)
        sql += QStringLiteral(" LEFT JOIN Dovizler ON Kasa.Dovsira = Dovizler.Sirano");
    Query q(c, sql + QStringLiteral(" WHERE Kasa.Sirano = :Kasa"));
    q.bind(QStringLiteral("Kasa"), kasa);
    q.open();
    if (q.eof())
        return;
    Lkasamuh->setText(q.asText(QStringLiteral("Hesapkod")));
    LKasadov->setText(q.asText(QStringLiteral("Dovkod")));
}

void TFCariharnew::bankaGoster() {
    LBankaadi->clear();
    const int banka = KutuSecili(EBanka);
    if (banka == 0)
        return;
    Query q(hooks().database(),
            QStringLiteral("SELECT Bankalar.* FROM Bankalar WHERE Sirano = :Banka"));
    q.bind(QStringLiteral("Banka"), banka);
    q.open();
    if (!q.eof())
        LBankaadi->setText(q.asText(QStringLiteral("Bankakod")));
}

// Fetches the rate of the chosen currency for the date in ETarih, or 0 if there is no Dovkur
// table. Changing the date afterwards does not fetch again; that takes the Sbkur button or a new
// choice of currency.
void TFCariharnew::kurGetir() {
    Query q(hooks().database());
    const double kur =
        hooks().database().tableExists(QStringLiteral("Dovkur"))
            ? DovizKuruGetir(q, QString::number(KutuSecili(EDovcins)), 1, ETarih->date())
            : 0;
    doviz_->setRate(kur);
}

// Suggests a text only while the field is empty, so nothing typed is overwritten. For type 1, code
// 120 and title Deneme it gives "120,Deneme, TAHSİLAT"; types other than 1 and 2 get just the code
// and title. The result is cut to the length the field accepts.
void TFCariharnew::aciklamaOner() {
    if (!EAciklama->text().isEmpty())
        return;
    QString metin = ECarikod->text() + u',' + EUnvan->text();
    if (Tur == 1)
        metin += QStringLiteral(", TAHSİLAT");
    else if (Tur == 2)
        metin += QStringLiteral(", ÖDEME");
    EAciklama->setText(metin.left(EAciklama->maxLength()));
}

// Always returns false, so that a check can warn, move the focus and refuse in a single return
// statement.
bool TFCariharnew::uyar(QWidget* alan, const QString& mesaj) {
    hooks().warn(mesaj, kYardim);
    if (alan)
        alan->setFocus();
    return false;
}

// Stops at the first failed check, so the user gets one refusal at a time, with the focus on the
// field concerned. It changes nothing in Kayit.
bool TFCariharnew::CariharnewKontrol() {
    ormo::db::Connection& c = hooks().database();
    Query q(c);
    // Tested after rounding to two places: 0.004 counts as 0 and is refused. A negative amount is
    // not zero and passes this test.
    if (Yuvarla(2, EMiktar->value()) == 0)
        return uyar(EMiktar, QStringLiteral("Tutarı Girmelisiniz !.."));
    if (ECarikod->text().isEmpty())
        return uyar(ECarikod, QStringLiteral("Cari Kodu Girmelisiniz !.."));
    if (!CariKodVarmi(q, ECarikod->text()))
        return uyar(ECarikod, QStringLiteral("Tanımsız Cari Hesap !.."));
    if (!TarihAraligiKontrol(true, ETarih->date())) {
        ETarih->setFocus();
        return false;
    }
    // Other types show the Kasa group too, but only 1 and 2 require a choice and the user's right
    // to that Kasa.
    if (Tur == 1 || Tur == 2) {
        if (KutuSecili(EKasakod) == 0)
            return uyar(EKasakod, QStringLiteral("Kasa Seçmelisiniz !.."));
        if (!KasaYetkiKontrol(q, KutuSecili(EKasakod), Kullanici, true)) {
            EKasakod->setFocus();
            return false;
        }
    }
    if (Tur == 85 && KutuSecili(EBanka) == 0)
        return uyar(EBanka, QStringLiteral("Kredi Kartı Tutarının Bloke Edileceği Banka Hesabını "
                                           "Seçmelisiniz !.."));
    // Every kind of company database keeps its numbers unique, not only the file one. The
    // collections that close one invoice all carry its number: one of them is no repeat for the
    // next.
    if (Islem == 1 && !EFisno->text().isEmpty()) {
        QString sql = QStringLiteral("SELECT Cariharkod FROM Carihar WHERE Carifisno = :Fisno");
        QVariantMap p{{QStringLiteral("Fisno"), EFisno->text()}};
        // With Degis 3 and Karsievrno 57, rows carrying Degis 3 and 57 are left out of the search,
        // while a row with 58, or with another Degis, still counts as a repeat. COALESCE is needed
        // because a comparison with NULL is never true, and rows with empty columns would escape
        // the check.
        if (Kayit.Degis == 3 && Kayit.Karsievrno != 0) {
            sql += QStringLiteral(" AND (COALESCE(Degis, 0) <> 3 OR COALESCE(Karsievrno, 0) <> "
                                  ":Fatura)");
            p.insert(QStringLiteral("Fatura"), Kayit.Karsievrno);
        }
        if (c.scalar(sql, p).isValid())
            return uyar(EFisno, QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."));
    }
    if (LKarmuhsirano->text() != QLatin1String("0") &&
        (!c.tableExists(QStringLiteral("Hesplan")) ||
         !c.scalar(QStringLiteral("SELECT Sirano FROM Hesplan WHERE Sirano = :Sirano"),
                   {{QStringLiteral("Sirano"), LKarmuhsirano->text().toInt()}})
              .isValid()))
        return uyar(EKarmuhkodu, QStringLiteral("Tanımsız Muhasebe Hesap Kodu !.."));
    return true;
}

// Writes the controls into Kayit in place, so members not assigned here or by take keep what they
// held. Call it only after CariharnewKontrol has passed. Kasa and counter account are read even
// when gruplariAyarla has hidden their groups.
void TFCariharnew::CariharnewKayitAl() {
    CariHareket& k = Kayit;
    hareket_->take(k);
    if (!LSirano->text().isEmpty())
        k.Crsirano = LSirano->text().toInt();
    k.Carikod = ECarikod->text().left(20);
    k.Tarih = QDateTime(ETarih->date(), QTime(0, 0));
    k.Saat = Esaat->text().left(5);
    k.Tur = Tur;
    k.Islem = Calistipi;
    k.Kasasira = KutuSecili(EKasakod);
    // Cleared first so that a movement whose Kasa was deselected does not keep the old code beside
    // a Kasasira of 0.
    k.Kasakod.clear();
    if (k.Kasasira != 0)
        k.Kasakod = hooks()
                        .database()
                        .scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = :Kasa"),
                                {{QStringLiteral("Kasa"), k.Kasasira}})
                        .toString()
                        .left(10);
    k.Iskodu = KutuSecili(Eiskodu);
    k.Khesmuhsno = LKarmuhsirano->text().toInt();
    k.Persirano = KutuSecili(EPerkodu);
    k.Dovsira = KutuSecili(EDovcins);
    k.Dovkur = EKur->value();
    k.Dovtutar = EDoviz->value();
    // An empty or incomplete due date becomes a null QDateTime instead of a made-up day.
    k.Valor = EVade->date().isValid() ? QDateTime(EVade->date(), QTime(0, 0)) : QDateTime();
    // For types other than 84 and 85 this is 0, whatever the two combos contain.
    k.Kkbanka = Tur == 84 ? KutuSecili(ESirketkkarti) : Tur == 85 ? KutuSecili(EBanka) : 0;
    // A new movement may start from a Kayit filled from another one, so the traces of its last
    // change are wiped and it gets a Keyvalue of its own. An edit leaves Acan, the opening time
    // and Keyvalue alone. With any other Islem no stamp is touched.
    if (Islem == 1) {
        k.Acan = Kullanici;
        k.Actarih = QDate::currentDate();
        k.Acsaat = SimdikiSaat();
        k.Degistiren.clear();
        k.Degtarih = QDate();
        k.Degsaat.clear();
        k.Keyvalue = KeyvalueUret();
    } else if (Islem == 2) {
        k.Degistiren = Kullanici;
        k.Degtarih = QDate::currentDate();
        k.Degsaat = SimdikiSaat();
    }
}

// Checks the input and takes it into Kayit; it issues no insert or update itself. False means a
// check refused and Kayit is unchanged.
bool TFCariharnew::write() {
    // F9 in the code field saves before the field is left: the typed code counts.
    if (ECarikod->isModified()) {
        // Setting a line edit's text by code resets its modified flag, so an account already found
        // is not looked up again. An unknown code leaves the field untouched, which is why the
        // flag is dropped explicitly; CariharnewKontrol then refuses that code.
        ECarikod->setModified(false);
        CariharnewCariGoster(ECarikod->text(), 0);
    }
    if (!CariharnewKontrol())
        return false;
    CariharnewKayitAl();
    return true;
}

bool TFCariharnew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        // F10 opens the picker that belongs to the focused field, the same one as its button. It
        // is off during inspection, where a pick would change the fields shown.
        if (tus->key() == Qt::Key_F10 && Islem != 3) {
            if (watched == ECarikod || watched == EUnvan)
                cariSec(watched == ECarikod ? ECarikod : EUnvan);
            else if (watched == EKarmuhkodu)
                karsiHesapSec();
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        const bool liste = qobject_cast<QComboBox*>(watched) != nullptr;
        // Plain Up and Down move between fields, and returning true keeps the key from the field
        // itself. Combos are left out because they need the arrows to change their selection, and
        // with a modifier held the key goes on as usual.
        if (!liste && tus->modifiers() == Qt::NoModifier &&
            (tus->key() == Qt::Key_Up || tus->key() == Qt::Key_Down)) {
            if (tus->key() == Qt::Key_Up)
                focusPreviousChild();
            else
                focusNextChild();
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
