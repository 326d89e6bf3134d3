/*
 * Lets the user enter, edit or view one bank movement, held in Kayit, on a form shared by the
 * movement types. The constructor builds the groups of fields once; prepareFields fills the lists,
 * shows the groups that Kayit.Hartip calls for and copies the record into them. While the user
 * works, lookups turn typed codes into keys kept in labels, and rate, amount and currency amount
 * are worked out from one another. On saving, write checks the input and copies it back to Kayit.
 * Hartip and Kayitmodu must be set before the dialog is shown.
 */
#include "cashbank/windows/tfbanharnew.h"

#include "cashbank/windows/tfbansec.h"
#include "cashbank/windows/tftursec.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/windows_colour.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::named;
using ormo::ui::textField;

namespace {

QGroupBox* grup(QWidget* ust, const QString& ad, const QString& baslik) {
    return named(new QGroupBox(baslik, ust), ad);
}

QLabel* etiket(QWidget* ust, const QString& ad) {
    return named(new QLabel(ust), ad);
}

// One labelled row of the group's fields, the group added under the others.
void grupSatiri(QVBoxLayout* duzen, QGroupBox* g, const QString& baslik,
                std::initializer_list<QWidget*> alanlar) {
    ormo::ui::Form(g).row(baslik, alanlar);
    duzen->addWidget(g);
}

QString tutarMetni(double t) {
    return ormo::numeric::groupedNumber(t, 2);
}

} // namespace

// Builds the groups for all types at once and connects them. Nothing here depends on the movement,
// since Kayit is read later, in prepareFields.
TFBanharnew::TFBanharnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FBanharnew"));
    setWindowTitle(QStringLiteral("Banka Hareket Girişi"));
    QWidget* b = body();
    Sayfalar = named(new QTabWidget(b), QStringLiteral("Sayfalar"));
    (new QVBoxLayout(b))->addWidget(Sayfalar);
    SGenel = named(new QWidget(Sayfalar), QStringLiteral("SGenel"));
    Sayfalar->addTab(SGenel, QStringLiteral("Genel"));
    // Two columns: the document, its accounts and notes on the left, the type's own groups on the
    // right, so that the dialog fits a screen of 768 pixels.
    auto* duzen = new QVBoxLayout(SGenel);
    auto* sutunlar = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    auto* sag = new QVBoxLayout;
    sutunlar->addLayout(sol, 1);
    sutunlar->addLayout(sag, 1);
    duzen->addLayout(sutunlar);
    // The blocks are created under the body but become children of SGenel when a column's layout
    // takes them. BankaKaydiDoldur relies on this when it asks whether a group is visible to
    // SGenel.
    auto* ust = new QWidget(b);
    EFisno = textField(ust, QStringLiteral("EFisno"), 20);
    EMiktar = ormo::ui::numberField(ust, QStringLiteral("EMiktar"), 2);
    ETarih = ormo::ui::dateField(ust, QStringLiteral("ETarih"));
    Esaat = textField(ust, QStringLiteral("Esaat"), 2);
    Edakika = textField(ust, QStringLiteral("Edakika"), 2);
    ormo::ui::Form(ust)
        .row(QStringLiteral("Fiş No"), {EFisno})
        .row(QStringLiteral("Tutar"), {EMiktar})
        .row(QStringLiteral("Tarih"), {ETarih})
        .row(QStringLiteral("Saat"), {Esaat, Edakika});
    sol->addWidget(ust);

    GHesap = grup(b, QStringLiteral("GHesap"), {});
    EBankakod = textField(GHesap, QStringLiteral("EBankakod"), 15);
    LSirano = etiket(GHesap, QStringLiteral("LSirano"));
    Lisim = etiket(GHesap, QStringLiteral("Lisim"));
    LHesap = etiket(GHesap, QStringLiteral("LHesap"));
    LBakiye = etiket(GHesap, QStringLiteral("LBakiye"));
    BBankasec = ormo::ui::toolButton(GHesap, QStringLiteral("BBankasec"), QStringLiteral("..."));
    grupSatiri(sol, GHesap, QStringLiteral("Banka"),
               {EBankakod, BBankasec, Lisim, LHesap, LBakiye});

    GHesap2 = grup(b, QStringLiteral("GHesap2"), QStringLiteral(" Borçlu Banka Hesabı "));
    Ebanka2 = textField(GHesap2, QStringLiteral("Ebanka2"), 15);
    LBan2 = etiket(GHesap2, QStringLiteral("LBan2"));
    Lisim2 = etiket(GHesap2, QStringLiteral("Lisim2"));
    LHesap2 = etiket(GHesap2, QStringLiteral("LHesap2"));
    Lbakiye2 = etiket(GHesap2, QStringLiteral("Lbakiye2"));
    BBanka2sec = ormo::ui::toolButton(GHesap2, QStringLiteral("BBanka2sec"), QStringLiteral("..."));
    grupSatiri(sol, GHesap2, QStringLiteral("Banka"),
               {Ebanka2, BBanka2sec, Lisim2, LHesap2, Lbakiye2});

    GCari = grup(b, QStringLiteral("GCari"), QStringLiteral(" Cari Hesap "));
    ECarikod = textField(GCari, QStringLiteral("ECarikod"), 20);
    BCarikodsec = ormo::ui::toolButton(GCari, QStringLiteral("BCarikodsec"), QStringLiteral("..."));
    LCrsirano = etiket(GCari, QStringLiteral("LCrsirano"));
    EUnvan = textField(GCari, QStringLiteral("EUnvan"), 50);
    BUnvansec = ormo::ui::toolButton(GCari, QStringLiteral("BUnvansec"), QStringLiteral("..."));
    Lcrbakiye = etiket(GCari, QStringLiteral("Lcrbakiye"));
    grupSatiri(sol, GCari, QStringLiteral("Kod"),
               {ECarikod, BCarikodsec, EUnvan, BUnvansec, Lcrbakiye});

    GKasa = grup(b, QStringLiteral("GKasa"), QStringLiteral("Kasa"));
    EKasakod = ormo::ui::comboField(GKasa, QStringLiteral("EKasakod"));
    Lkasamuh = etiket(GKasa, QStringLiteral("Lkasamuh"));
    LKasadov = etiket(GKasa, QStringLiteral("LKasadov"));
    grupSatiri(sol, GKasa, QStringLiteral("Kasa"), {EKasakod, Lkasamuh, LKasadov});

    GGider = grup(b, QStringLiteral("GGider"), QStringLiteral(" Gider Kodu "));
    Egidertur = ormo::ui::comboField(GGider, QStringLiteral("Egidertur"));
    BGiderTanimla =
        named(new QPushButton(QStringLiteral("Tanımla"), GGider), QStringLiteral("BGiderTanimla"));
    EKarmuhkodu = textField(GGider, QStringLiteral("EKarmuhkodu"), 20);
    BKarmuhsec = ormo::ui::toolButton(GGider, QStringLiteral("BKarmuhsec"), QStringLiteral("..."));
    BKarmuhtemizle =
        ormo::ui::toolButton(GGider, QStringLiteral("BKarmuhtemizle"), QStringLiteral("Temizle"));
    Lhesapadi = etiket(GGider, QStringLiteral("Lhesapadi"));
    ormo::ui::Form(GGider)
        .row(QStringLiteral("Gider"), {Egidertur, BGiderTanimla})
        .row(QStringLiteral("Karşı Hesap"), {EKarmuhkodu, BKarmuhsec, BKarmuhtemizle, Lhesapadi});
    sag->addWidget(GGider);

    GGelir = grup(b, QStringLiteral("GGelir"), QStringLiteral(" Gelir Kodu "));
    EGelirkod = ormo::ui::comboField(GGelir, QStringLiteral("EGelirkod"));
    BGelirTanimla =
        named(new QPushButton(QStringLiteral("Tanımla"), GGelir), QStringLiteral("BGelirTanimla"));
    EGelkarkod = textField(GGelir, QStringLiteral("EGelkarkod"), 20);
    BGelkarsec = ormo::ui::toolButton(GGelir, QStringLiteral("BGelkarsec"), QStringLiteral("..."));
    BGelkartemizle =
        ormo::ui::toolButton(GGelir, QStringLiteral("BGelkartemizle"), QStringLiteral("Temizle"));
    LGelhesadi = etiket(GGelir, QStringLiteral("LGelhesadi"));
    ormo::ui::Form(GGelir)
        .row(QStringLiteral("Gelir"), {EGelirkod, BGelirTanimla})
        .row(QStringLiteral("Karşı Hesap"), {EGelkarkod, BGelkarsec, BGelkartemizle, LGelhesadi});
    sag->addWidget(GGelir);

    GFon = grup(b, QStringLiteral("GFon"), QStringLiteral(" Fon Bilgileri "));
    EFonadi = textField(GFon, QStringLiteral("EFonadi"), 20);
    EFonfiyat = ormo::ui::numberField(GFon, QStringLiteral("EFonfiyat"), 5);
    EFonmiktar = ormo::ui::numberField(GFon, QStringLiteral("EFonmiktar"), 5);
    grupSatiri(sag, GFon, QStringLiteral("Fon"), {EFonadi, EFonfiyat, EFonmiktar});

    GDoviz = grup(b, QStringLiteral("GDoviz"), QString());
    EDovcins = ormo::ui::comboField(GDoviz, QStringLiteral("EDovcins"));
    EKur = ormo::ui::numberField(GDoviz, QStringLiteral("EKur"), 5);
    EDoviz = ormo::ui::numberField(GDoviz, QStringLiteral("EDoviz"), 2);
    // Holds the key of the bank account's currency as a number, not its code; BankaKaydiDoldur
    // reads it back to set Dovizli.
    LBandovcins = etiket(GDoviz, QStringLiteral("LBandovcins"));
    ormo::ui::Form(GDoviz)
        .row(QStringLiteral("Döviz Cinsi"), {EDovcins, LBandovcins})
        .row(QStringLiteral("Kur"), {EKur})
        .row(QStringLiteral("Döviz Tutarı"), {EDoviz});
    sag->addWidget(GDoviz);

    auto* alt = new QWidget(b);
    EOzelkod = textField(alt, QStringLiteral("EOzelkod"), 10);
    EAciklama = textField(alt, QStringLiteral("EAciklama"), 70);
    BAciklama = ormo::ui::toolButton(alt, QStringLiteral("BAciklama"), QStringLiteral("..."));
    LKayittip = etiket(alt, QStringLiteral("LKayittip"));
    LFistipi = etiket(alt, QStringLiteral("LFistipi"));
    ormo::ui::Form(alt)
        .row(QStringLiteral("Özel Kod"), {EOzelkod})
        .row(QStringLiteral("Açıklama"), {EAciklama, BAciklama})
        .row(QString(), {LKayittip, LFistipi});
    sol->addWidget(alt);

    GPersonel = grup(b, QStringLiteral("GPersonel"), QStringLiteral("Personel"));
    EPersonel = ormo::ui::comboField(GPersonel, QStringLiteral("EPersonel"));
    BPersoneltemizle = ormo::ui::toolButton(GPersonel, QStringLiteral("BPersoneltemizle"),
                                            QStringLiteral("Temizle"));
    grupSatiri(sag, GPersonel, QStringLiteral("Personel"), {EPersonel, BPersoneltemizle});
    sol->addStretch(1);
    sag->addStretch(1);
    SPosta = postaSayfasiKur();

    // These labels are storage, not display: they hold the keys found for the typed codes. An
    // empty one means that the code was not found, and the checks before saving depend on that.
    for (QLabel* l : {LSirano, LCrsirano, LBan2})
        l->hide();
    // These fields open their picker with F10, through eventFilter.
    for (QLineEdit* e : {EBankakod, Ebanka2, ECarikod, EUnvan, EKarmuhkodu})
        e->installEventFilter(this);
    connect(BGiderTanimla, &QPushButton::clicked, this, [this] { turTanimla(true); });
    connect(BGelirTanimla, &QPushButton::clicked, this, [this] { turTanimla(false); });
    // editingFinished comes when the user leaves the field or presses Enter, not when the program
    // calls setText. Methods that put a code into a field therefore call its lookup themselves.
    connect(EBankakod, &QLineEdit::editingFinished, this, &TFBanharnew::BankaHesapBilgiYukle);
    connect(Ebanka2, &QLineEdit::editingFinished, this, &TFBanharnew::BankaHesap2BilgiYukle);
    // A customer entered by the user also fills the sender lines of the mail page (the first
    // true), while the lookups made when filling or checking the form leave those lines alone.
    connect(ECarikod, &QLineEdit::editingFinished, this, [this] { BankaCariBilgiYukle(true); });
    connect(EUnvan, &QLineEdit::editingFinished, this, [this] { BankaCariBilgiYukle(true, true); });
    connect(BBankasec, &QToolButton::clicked, this, [this] { bankaSec(EBankakod); });
    connect(BBanka2sec, &QToolButton::clicked, this, [this] { bankaSec(Ebanka2); });
    connect(BCarikodsec, &QToolButton::clicked, this, [this] { cariSec(ECarikod); });
    connect(BUnvansec, &QToolButton::clicked, this, [this] { cariSec(EUnvan); });
    // activated comes from a choice by the user alone, so selecting a key in code does not run
    // these handlers.
    connect(EKasakod, &QComboBox::activated, this, &TFBanharnew::KasaBilgiYukle);
    connect(EPersonel, &QComboBox::activated, this, &TFBanharnew::KasaBilgiYukle);
    connect(BPersoneltemizle, &QToolButton::clicked, this,
            [this] { anahtarKutusuSec(EPersonel, 0); });
    // Since this runs on the user's choice alone, opening a stored movement keeps its own counter
    // account instead of taking the type's present one.
    connect(Egidertur, &QComboBox::activated, this, [this] { turHesabiAl(true); });
    connect(EGelirkod, &QComboBox::activated, this, [this] { turHesabiAl(false); });
    // Both counter account groups behave alike, so they share one set of handlers. The lambdas
    // copy the pointers, because the loop's variables are gone when a signal arrives.
    for (const auto& [kod, ad, sec, temizle] :
         {std::tuple{EKarmuhkodu, Lhesapadi, BKarmuhsec, BKarmuhtemizle},
          std::tuple{EGelkarkod, LGelhesadi, BGelkarsec, BGelkartemizle}}) {
        connect(kod, &QLineEdit::editingFinished, this,
                [this, kod, ad] { karsiHesapAdiGoster(kod, ad); });
        connect(sec, &QToolButton::clicked, this, [this, kod, ad] { karsiHesapSec(kod, ad); });
        connect(temizle, &QToolButton::clicked, this, [kod, ad] {
            kod->clear();
            ad->clear();
        });
    }
    connect(EDovcins, &QComboBox::activated, this, &TFBanharnew::dovizSecildi);
    connect(EKur, &QLineEdit::editingFinished, this, &TFBanharnew::kurdanCik);
    connect(EMiktar, &QLineEdit::editingFinished, this, &TFBanharnew::tutardanCik);
    connect(EDoviz, &QLineEdit::editingFinished, this, &TFBanharnew::dovizdenCik);
    connect(EFonfiyat, &QLineEdit::editingFinished, this, &TFBanharnew::fonHesapla);
    connect(EFonmiktar, &QLineEdit::editingFinished, this, &TFBanharnew::fonHesapla);
    // The button replaces the note even when one was typed; BankaHareketKontrol writes the default
    // into an empty note alone.
    connect(BAciklama, &QToolButton::clicked, this,
            [this] { EAciklama->setText(varsayilanAciklama()); });
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EFisno);
    setArrowKeysMoveFocus(true);
}

// Prepares the form for the record in Kayit. The order matters: the lists are filled first, then
// the groups are shown or hidden by type, and the values are put in last, because a key can be
// selected just in a list that is already filled.
void TFBanharnew::prepareFields() {
    // 3 is viewing and 2 editing; any other value counts as a new entry.
    setMode(Kayit.Kayitmodu == 3   ? ormo::ui::EntryMode::Inspect
            : Kayit.Kayitmodu == 2 ? ormo::ui::EntryMode::Edit
                                   : ormo::ui::EntryMode::New);
    Query q(hooks().database());
    BankaharTipYukle(q, Kayit);
    const quint32 renk =
        Kayit.Calismatip == 1 ? EkranRenkleri.Tahekrrenk : EkranRenkleri.Odeekrrenk;
    QPalette p = palette();
    p.setColor(QPalette::Window, ormo::ui::colourFromWindows(renk));
    p.setColor(QPalette::Button, ormo::ui::colourFromWindows(renk));
    setPalette(p);
    setAutoFillBackground(true);
    Sayfalar->setCurrentWidget(SGenel);
    Query izinler(hooks().database());
    KasaListesiAc(q, izinler);
    anahtarKutusuDoldur(EKasakod, q, QStringLiteral("Sirano"), QStringLiteral("Kasaadi"));
    // Closed once the box list is copied, since q is used again for the currencies and staff
    // below.
    q.close();
    turlerDoldur();
    q.setSql(QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
    anahtarKutusuTablodan(EDovcins, q, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                          QStringLiteral("Dovkod"));
    q.setSql(QStringLiteral("SELECT PerSirano, Perissoy FROM Personel ORDER BY Perissoy"));
    anahtarKutusuTablodan(EPersonel, q, QStringLiteral("Personel"), QStringLiteral("PerSirano"),
                          QStringLiteral("Perissoy"));
    // The type decides which groups take part, and this is more than looks: a hidden group's key
    // is written as 0 by BankaKaydiDoldur. A type 4 movement, for example, shows the customer and
    // the mail page but neither cash box nor second account, so Kasasira and Hesap2 end as 0. A
    // new type has to be added here and in BankaHareketKontrol.
    const int t = Kayit.Hartip;
    GDoviz->setVisible(DovizliCalisma);
    GFon->setVisible(t == 18 || t == 19);
    // Types 11 and 15 use both accounts in fixed roles. With 11 the first is the card's blocked
    // account and the second receives the money; with 15 the first is the currency account and the
    // second the local one. The checks of type 15 follow these roles.
    GHesap->setTitle(t == 11   ? QStringLiteral("Kredi Kartı Bloke Hesabı")
                     : t == 15 ? QStringLiteral("Döviz Hesabı")
                               : QString());
    GHesap2->setTitle(t == 11   ? QStringLiteral("Paranın Yatacağı Hesap")
                      : t == 15 ? QStringLiteral("YTL Hesabı")
                                : QStringLiteral(" Borçlu Banka Hesabı "));
    GKasa->setVisible(t == 1 || t == 2);
    GCari->setVisible(t == 4 || t == 5);
    GHesap2->setVisible(t == 6 || t == 11 || t == 15);
    GGider->setVisible(t == 9 || t == 14);
    GGelir->setVisible(t == 17);
    GPersonel->setVisible(t != 12);
    Sayfalar->setTabVisible(Sayfalar->indexOf(SPosta), t == 4 || t == 5);
    BankaEkraniDoldur();
    EFisno->setFocus();
}

// Fills both type lists again and puts the chosen keys back, so that a visit to the definitions
// does not lose the choice on the form.
void TFBanharnew::turlerDoldur() {
    const int gider = anahtarKutusuSecili(Egidertur);
    const int gelir = anahtarKutusuSecili(EGelirkod);
    Query q(hooks().database(),
            QStringLiteral("SELECT Sirano, Aciklama FROM Gidertur ORDER BY Aciklama"));
    anahtarKutusuTablodan(Egidertur, q, QStringLiteral("Gidertur"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    q.setSql(QStringLiteral("SELECT Sirano, Aciklama FROM Gelirtur ORDER BY Aciklama"));
    anahtarKutusuTablodan(EGelirkod, q, QStringLiteral("Gelirtur"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    anahtarKutusuSec(Egidertur, gider);
    anahtarKutusuSec(EGelirkod, gelir);
}

// The type picker in definition mode, then the lookup again, whatever it returned.
void TFBanharnew::turTanimla(bool Gider) {
    if (Gider) {
        TFGidersec F(this);
        F.Mod = 2;
        F.showModal();
    } else {
        TFGelirsec F(this);
        F.Mod = 2;
        F.showModal();
    }
    turlerDoldur();
}

// The picker searches what was typed, by code or by title as the field asks; from the code
// field the account's sales representative becomes the staff member.
void TFBanharnew::cariSec(QLineEdit* Alan) {
    CariSecimIstegi istek;
    istek.SiralamaTuru = Alan == ECarikod ? 1 : 2;
    istek.Aranan = Alan->text();
    const CariSecimSonucu s = CariHesapSec(this, istek);
    if (s.Secildi) {
        // The picker's answer is looked up by code even when the search began in the title field;
        // the lookup then fills the title from the card.
        ECarikod->setText(s.Carikod);
        BankaCariBilgiYukle(true);
        // An empty LCrsirano means that the lookup found no card, and then the staff member stays
        // as chosen.
        if (Alan == ECarikod && !LCrsirano->text().isEmpty())
            anahtarKutusuSec(
                EPersonel,
                hooks()
                    .database()
                    .scalar(
                        QStringLiteral("SELECT Csatici FROM Carikart WHERE Crsirano = :Crsirano"),
                        {{QStringLiteral("Crsirano"), LCrsirano->text().toInt()}})
                    .toInt());
    }
    Alan->setFocus();
}

// Copies Kayit into the fields. Codes are set first and their lookups run after, because each
// lookup reads its code from the field and not from the record.
void TFBanharnew::BankaEkraniDoldur() {
    BankaHareket& k = Kayit;
    // Types other than 1 and 2 have no cash box, so a key left in the record is cleared in Kayit
    // itself before it can be shown.
    if (k.Hartip != 1 && k.Hartip != 2)
        k.Kasasira = 0;
    EFisno->setText(k.Fisno);
    ETarih->setDate(k.Tarih);
    // The time is stored as hour, colon, minute: "09:45" gives "09" from position 0 and "45" from
    // position 3.
    Esaat->setText(k.Saat.mid(0, 2));
    Edakika->setText(k.Saat.mid(3, 2));
    EMiktar->setValue(k.Miktar);
    EOzelkod->setText(k.Ozelkod);
    EAciklama->setText(k.Aciklama);
    anahtarKutusuSec(EKasakod, k.Kasasira);
    // Called by hand, since selecting the key in code does not raise activated.
    KasaBilgiYukle();
    anahtarKutusuSec(Egidertur, k.Gidsirano);
    anahtarKutusuSec(EGelirkod, k.Gelsirano);
    LKayittip->setText(k.Kayitmodu == 1 ? QStringLiteral("Yeni Kayıt")
                                        : QStringLiteral("Düzeltme"));
    LFistipi->setText(k.Tipprompt);
    ormo::db::Connection& c = hooks().database();
    // Finds an account's code by its key; key 0 stands for no account and runs no query.
    const auto kod = [&](int Sirano) {
        return Sirano == 0 ? QString()
                           : c.scalar(QStringLiteral("SELECT Bankakod FROM Bankalar WHERE "
                                                     "Sirano = :Sirano"),
                                      {{QStringLiteral("Sirano"), Sirano}})
                                 .toString();
    };
    // A code already in the record wins over the one found by the key, so a caller can preset
    // either.
    EBankakod->setText(k.Bankakod.isEmpty() ? kod(k.Hesap) : k.Bankakod);
    Ebanka2->setText(kod(k.Hesap2));
    ECarikod->setText(k.Crsirano == 0
                          ? QString()
                          : c.scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE "
                                                    "Crsirano = :Crsirano"),
                                     {{QStringLiteral("Crsirano"), k.Crsirano}})
                                .toString());
    // This lookup selects the account's own currency when it has one, which is why the stored
    // currency is selected after it.
    BankaHesapBilgiYukle();
    BankaHesap2BilgiYukle();
    // Called without Gonderici, so that the sender lines are not replaced by the card's present
    // address.
    BankaCariBilgiYukle();
    postaEkraniDoldur();
    // Expense and income movements share the one field Karsimuhhes; the type decides which group
    // shows it, and the other stays empty.
    EKarmuhkodu->setText(k.Hartip == 9 || k.Hartip == 14 ? k.Karsimuhhes : QString());
    EGelkarkod->setText(k.Hartip == 17 ? k.Karsimuhhes : QString());
    karsiHesapAdiGoster(EKarmuhkodu, Lhesapadi);
    karsiHesapAdiGoster(EGelkarkod, LGelhesadi);
    // Last, so that the stored rate and amounts win over any looked up while filling.
    anahtarKutusuSec(EDovcins, k.Dovsira);
    EKur->setValue(k.DovKur);
    EDoviz->setValue(k.Dovtutar);
    anahtarKutusuSec(EPersonel, k.Persirano);
}

// Shows the ledger account and currency of the chosen cash box. The left joins keep a box that has
// neither; with no matching box both labels are emptied.
void TFBanharnew::KasaBilgiYukle() {
    Query q(hooks().database(),
            QStringLiteral("SELECT Kasa.Kasakod, Hesplan.Hesapkod, Dovizler.Dovkod FROM Kasa "
                           "LEFT JOIN Hesplan ON Kasa.Muhsira = Hesplan.Sirano LEFT JOIN "
                           "Dovizler ON Kasa.Dovsira = Dovizler.Sirano WHERE Kasa.Sirano = "
                           ":Sirano"));
    q.bind(QStringLiteral("Sirano"), anahtarKutusuSecili(EKasakod));
    q.open();
    Lkasamuh->setText(q.eof() ? QString() : q.asText(QStringLiteral("Hesapkod")));
    LKasadov->setText(q.eof() ? QString() : q.asText(QStringLiteral("Dovkod")));
}

// An empty code clears the name without asking the database.
void TFBanharnew::karsiHesapAdiGoster(QLineEdit* kod, QLabel* ad) {
    ad->setText(kod->text().isEmpty()
                    ? QString()
                    : hooks()
                          .database()
                          .scalar(QStringLiteral("SELECT Hesapadi FROM Hesplan WHERE Hesapkod = "
                                                 ":Hesapkod"),
                                  {{QStringLiteral("Hesapkod"), kod->text()}})
                          .toString());
}

// Leaving the picker without a choice keeps the typed code and its name, unlike bankaSec, which
// empties its field.
void TFBanharnew::karsiHesapSec(QLineEdit* kod, QLabel* ad) {
    SecilenHesap h;
    if (MuhasebeHesabiSec(this, kod->text(), h)) {
        kod->setText(h.Hesapkod);
        ad->setText(h.Hesapadi);
    }
    kod->setFocus();
}

// The chosen type's own ledger account becomes the counter account.
void TFBanharnew::turHesabiAl(bool Gider) {
    // This overwrites a counter account typed before, so the type should be chosen first and the
    // account changed afterwards.
    QLineEdit* kod = Gider ? EKarmuhkodu : EGelkarkod;
    kod->setText(
        hooks()
            .database()
            .scalar(
                (Gider ? QStringLiteral("SELECT Hesapkod FROM Gidertur WHERE Sirano = :Sirano")
                       : QStringLiteral("SELECT Hesapkod FROM Gelirtur WHERE Sirano = :Sirano")),
                {{QStringLiteral("Sirano"), anahtarKutusuSecili(Gider ? Egidertur : EGelirkod)}})
            .toString());
    karsiHesapAdiGoster(kod, Gider ? Lhesapadi : LGelhesadi);
}

void TFBanharnew::dovizSecildi() {
    const int doviz = anahtarKutusuSecili(EDovcins);
    if (doviz == 0)
        return;
    Query q(hooks().database());
    // The rate is the one for the date standing in ETarih at the moment of the choice, so the date
    // belongs before the currency.
    EKur->setValue(DovizKuruGetir(q, QString::number(doviz), 1, ETarih->date()));
    kurdanCik();
}

// After a change of rate the amount stays and the currency amount follows: 2000 at 40 gives 50.
// While the amount is still zero it is worked out instead: 100 in currency at 40 gives 4000. A
// rate of 0 changes nothing and is kept out of the division.
void TFBanharnew::kurdanCik() {
    const double kur = EKur->value();
    if (kur == 0)
        return;
    if (EMiktar->value() == 0)
        EMiktar->setValue(EDoviz->value() * kur);
    else
        EDoviz->setValue(EMiktar->value() / kur);
}

// A new amount keeps the rate and moves the currency amount: 3000 at 40 gives 75. Without a rate
// the currency amount stays as it is.
void TFBanharnew::tutardanCik() {
    if (EKur->value() != 0)
        EDoviz->setValue(EMiktar->value() / EKur->value());
}

// With both amounts known it is the rate that gives way: 4000 against 80 in currency makes it 50.
// With no amount yet, the rate is kept and the amount is computed. A currency amount of 0 beside
// an amount changes nothing, as it would divide by zero.
void TFBanharnew::dovizdenCik() {
    if (EMiktar->value() == 0)
        EMiktar->setValue(EKur->value() * EDoviz->value());
    else if (EDoviz->value() != 0)
        EKur->setValue(EMiktar->value() / EDoviz->value());
}

// The fund's price times its quantity replaces the amount, so 400 units at 1.25 give 500. While
// either field is zero the amount becomes 0 as well.
void TFBanharnew::fonHesapla() {
    EMiktar->setValue(EFonfiyat->value() * EFonmiktar->value());
}

// Finds the first account by the code in its field and sets its key, name, number, currency and
// balance. It is used while typing, when filling the form and again before saving.
void TFBanharnew::BankaHesapBilgiYukle() {
    Query q(hooks().database(), QStringLiteral("SELECT Sirano, Bankaadi, Hesapno, Yatan, "
                                               "Cekilen, Kkartbak, Dovcins FROM Bankalar "
                                               "WHERE Bankakod = :Bankakod"));
    q.bind(QStringLiteral("Bankakod"), EBankakod->text());
    q.open();
    if (q.eof()) {
        Lisim->setText(QStringLiteral("Tanımsız Banka Hesabı !.."));
        // The empty key is what makes BankaHareketKontrol refuse the account; the text in Lisim is
        // for the user alone.
        LSirano->clear();
        LHesap->clear();
        LBakiye->setText(QStringLiteral("0"));
        LBandovcins->setText(QStringLiteral("0"));
        return;
    }
    LSirano->setText(QString::number(q.asInt(QStringLiteral("Sirano"))));
    Lisim->setText(q.asText(QStringLiteral("Bankaadi")));
    LHesap->setText(q.asText(QStringLiteral("Hesapno")));
    const int dovcins = q.asInt(QStringLiteral("Dovcins"));
    LBandovcins->setText(QString::number(dovcins));
    // An account kept in a currency brings that currency with it; one without (0) leaves the
    // user's choice alone.
    if (dovcins != 0)
        anahtarKutusuSec(EDovcins, dovcins);
    // Type 11 works on the card's blocked money, so it shows Kkartbak. Other types show deposits
    // less withdrawals: 1500 in and 400 out give 1100.
    LBakiye->setText(tutarMetni(Kayit.Hartip == 11 ? q.asDouble(QStringLiteral("Kkartbak"))
                                                   : q.asDouble(QStringLiteral("Yatan")) -
                                                         q.asDouble(QStringLiteral("Cekilen"))));
    // Just a warning here, so that the user can go on typing; saving is refused by the same
    // condition in BankaHareketKontrol.
    if (Kayit.Hartip == 15 && dovcins == 0)
        hooks().warn(QStringLiteral("Döviz Hesabını Doğru Seçin !.."), 10001);
}

void TFBanharnew::BankaHesap2BilgiYukle() {
    Query q(hooks().database(), QStringLiteral("SELECT Sirano, Bankaadi, Hesapno, Yatan, Cekilen "
                                               "FROM Bankalar WHERE Bankakod = :Bankakod"));
    q.bind(QStringLiteral("Bankakod"), Ebanka2->text());
    q.open();
    if (q.eof()) {
        // An empty second account is normal for many types, so the text for an undefined one
        // appears just when a code was typed.
        Lisim2->setText(Ebanka2->text().isEmpty() ? QString()
                                                  : QStringLiteral("Tanımsız Banka Hesabı !.."));
        LBan2->clear();
        LHesap2->clear();
        Lbakiye2->setText(QStringLiteral("0"));
        return;
    }
    LBan2->setText(QString::number(q.asInt(QStringLiteral("Sirano"))));
    Lisim2->setText(q.asText(QStringLiteral("Bankaadi")));
    LHesap2->setText(q.asText(QStringLiteral("Hesapno")));
    Lbakiye2->setText(
        tutarMetni(q.asDouble(QStringLiteral("Yatan")) - q.asDouble(QStringLiteral("Cekilen"))));
}

// Looks the customer up by title (Unvanla) or by code, then fills both fields from the card so
// that they name the same customer.
void TFBanharnew::BankaCariBilgiYukle(bool Gonderici, bool Unvanla) {
    Query q(
        hooks().database(),
        QStringLiteral("SELECT Crsirano, Carikod, Unvan, Borc, Alacak, Adres1, Adres2, Adres3, "
                       "Sehir FROM Carikart WHERE ") +
            (Unvanla ? QStringLiteral("Unvan = :Aranan") : QStringLiteral("Carikod = :Aranan")));
    q.bind(QStringLiteral("Aranan"), (Unvanla ? EUnvan : ECarikod)->text());
    q.open();
    if (q.eof()) {
        // An unknown customer clears the typed text along with the key, so a title without a card
        // never stays on the form.
        LCrsirano->clear();
        ECarikod->clear();
        EUnvan->clear();
        Lcrbakiye->setText(QStringLiteral("0"));
        return;
    }
    LCrsirano->setText(QString::number(q.asInt(QStringLiteral("Crsirano"))));
    ECarikod->setText(q.asText(QStringLiteral("Carikod")));
    EUnvan->setText(q.asText(QStringLiteral("Unvan")));
    // The columns go to the sender lines in this order, each cut to 40 characters. Without a
    // visible mail page they are left alone.
    if (Gonderici && postaGorunur()) {
        const char* alanlar[] = {"Unvan", "Adres1", "Adres2", "Adres3", "Sehir"};
        for (int i = 0; i < 5; ++i)
            EPosGonderici[i]->setText(q.asText(QString::fromLatin1(alanlar[i])).left(40));
    }
    const double borc = q.asDouble(QStringLiteral("Borc"));
    const double alacak = q.asDouble(QStringLiteral("Alacak"));
    // The balance is shown as a positive amount with its direction in words: debit 900 and credit
    // 650 give 250 owed to us, the reverse gives 250 owed by us, and equal sides give 0.
    Lcrbakiye->setText(borc > alacak ? tutarMetni(borc - alacak) + QStringLiteral(" (Bize Borçlu)")
                       : alacak > borc
                           ? tutarMetni(alacak - borc) + QStringLiteral(" (Bizden Alacaklı)")
                           : QStringLiteral("0"));
}

void TFBanharnew::bankaSec(QLineEdit* alan) {
    // The picker is a shared window; without it the button and F10 do nothing and the field keeps
    // its text.
    if (!FBansec)
        return;
    FBansec->setSearchText(alan->text());
    const bool secildi = FBansec->Goster(this) == 1;
    // Leaving the picker without a choice empties the field, and the lookup below then clears the
    // old account's key and labels too.
    alan->setText(secildi ? FBansec->currentValue(QStringLiteral("Bankakod")).toString()
                          : QString());
    alan == EBankakod ? BankaHesapBilgiYukle() : BankaHesap2BilgiYukle();
    alan->setFocus();
}

// The event's type is tested before the cast to a key event, since the watched fields send all
// their events through here. Returning true ends the handling of F10; whatever is not matched goes
// on to the base class.
bool TFBanharnew::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == EBankakod || watched == Ebanka2 || watched == ECarikod || watched == EUnvan ||
         watched == EKarmuhkodu) &&
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        if (watched == ECarikod || watched == EUnvan)
            cariSec(static_cast<QLineEdit*>(watched));
        else if (watched == EKarmuhkodu)
            karsiHesapSec(EKarmuhkodu, Lhesapadi);
        else
            bankaSec(static_cast<QLineEdit*>(watched));
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

// Builds the note from what the form shows at the moment, so the lookups must have run before. An
// expense of type 9 with account "Banka A", number "123", expense "Kira" and type text "Masraf"
// gives "Banka A,123,Kira, Masraf". Type 13 names the staff member, and types 4 and 5 start with
// the first 15 characters of the customer's title.
QString TFBanharnew::varsayilanAciklama() const {
    const int t = Kayit.Hartip;
    const QString tip = Kayit.Tipprompt;
    if (t == 13)
        return EPersonel->currentText() + u',' + tip;
    if (t == 4 || t == 5)
        return QStringList{EUnvan->text().left(15), LHesap->text(), tip}.join(u',');
    if (t == 9 || t == 17)
        return QStringList{Lisim->text().left(15).trimmed(), LHesap->text().trimmed(),
                           (t == 9 ? Egidertur : EGelirkod)->currentText()}
                   .join(u',') +
               QStringLiteral(", ") + tip;
    return QStringList{Lisim->text(), LHesap->text(), tip}.join(u',');
}

// The result is false in all cases, so a check can warn, put the cursor in the field at fault and
// refuse in one return statement.
bool TFBanharnew::uyar(QWidget* alan, const QString& mesaj, int yardim) {
    hooks().warn(mesaj, yardim);
    alan->setFocus();
    return false;
}

// An unknown account and one without a currency both return 0; Var tells them apart.
int TFBanharnew::hesapDovizi(const QString& Bankakod, bool& Var) {
    Query q(hooks().database(),
            QStringLiteral("SELECT Dovcins FROM Bankalar WHERE Bankakod = :Banka"));
    q.bind(QStringLiteral("Banka"), Bankakod);
    q.open();
    Var = !q.eof();
    return Var ? q.asInt(QStringLiteral("Dovcins")) : 0;
}

// Checks the input and stops at the first fault, with the cursor in its field. Kayit is not
// changed here, but the lookups refresh the labels from which BankaKaydiDoldur later takes the
// keys, so this has to run before it.
bool TFBanharnew::BankaHareketKontrol() {
    const int t = Kayit.Hartip;
    if (EBankakod->text().isEmpty())
        return uyar(EBankakod, QStringLiteral("Önce Bir Banka Seçmelisiniz !.."), 11002);
    // Looked up again so that the key belongs to the code now in the field, even if the user saves
    // with the cursor still there. This also selects the account's currency again when it has one.
    BankaHesapBilgiYukle();
    if (LSirano->text().isEmpty())
        return uyar(EBankakod, QStringLiteral("Tanımlı Bir Banka Girmelisiniz !.."), 11003);
    // Compared after rounding, so that a remainder too small to be booked does not pass as an
    // amount.
    if (Yuvarla(2, EMiktar->value()) == 0)
        return uyar(EMiktar, QStringLiteral("Miktarı Girmelisiniz !.."), 11004);
    if (!TarihAraligiKontrol(true, ETarih->date())) {
        ETarih->setFocus();
        return false;
    }
    if (t == 1 || t == 2) {
        const int kasa = anahtarKutusuSecili(EKasakod);
        if (kasa == 0)
            return uyar(EKasakod, QStringLiteral("Tanımlı Bir Kasa Seçmelisiniz !.."), 11005);
        Query q(hooks().database());
        // Having a box chosen is not enough: the current user also needs the right to it.
        if (!KasaYetkiKontrol(q, kasa, Kullanici, true)) {
            EKasakod->setFocus();
            return false;
        }
    }
    if (t == 6 || t == 11 || t == 15) {
        BankaHesap2BilgiYukle();
        // The keys are compared, not the typed codes. An empty second key is let through here,
        // because two unresolved accounts would look equal; the checks below report it properly.
        if (t == 6 && !LBan2->text().isEmpty() && LBan2->text() == LSirano->text())
            return uyar(Ebanka2, QStringLiteral("Aynı hesaptan virman yapamazsınız !.."), 11006);
        if (Ebanka2->text().isEmpty())
            return uyar(Ebanka2, QStringLiteral("Tanımlı Bir Banka Seçmelisiniz (2) !.."), 11006);
        bool var = false;
        const int doviz2 = hesapDovizi(Ebanka2->text(), var);
        if (!var)
            return uyar(Ebanka2, QStringLiteral("Tanımsız Banka (2) !.."), 11007);
        // Type 15 needs a second account without a currency and a first one with a currency: 0 and
        // 2 pass, while 2 and 2 are refused here and 0 and 0 just below.
        if (t == 15 && doviz2 != 0)
            return uyar(Ebanka2, QStringLiteral("YTL Hesabını Doğru Seçin !.."), 11012);
        if (t == 15 && hesapDovizi(EBankakod->text(), var) == 0)
            return uyar(EBankakod, QStringLiteral("Döviz Hesabını Doğru Seçin !.."), 10001);
    }
    if (t == 13 && anahtarKutusuSecili(EPersonel) == 0)
        return uyar(EPersonel, QStringLiteral("Personel Seçmelisiniz !.."), 11011);
    if ((t == 9 || t == 14) && anahtarKutusuSecili(Egidertur) == 0)
        return uyar(Egidertur, QStringLiteral("Gider Seçmelisiniz !.."), 11011);
    if (t == 17 && anahtarKutusuSecili(EGelirkod) == 0)
        return uyar(EGelirkod, QStringLiteral("Gelir Seçmelisiniz !.."), 11011);
    if (t == 4 || t == 5) {
        if (ECarikod->text().isEmpty())
            return uyar(ECarikod, QStringLiteral("Tanımlı Bir Cari Hesap Girmelisiniz !.."), 11008);
        // Refreshes the customer's key without touching the sender lines. A code that is not found
        // is cleared by the lookup, so the user starts again from an empty field.
        BankaCariBilgiYukle();
        if (LCrsirano->text().isEmpty())
            return uyar(ECarikod, QStringLiteral("Tanımsız Cari Hesap !.."), 11009);
    }
    // Just new entries are checked, since an edited one would find its own row. An empty number is
    // allowed and may occur many times.
    if (Kayit.Kayitmodu == 1 && !EFisno->text().isEmpty() &&
        hooks().database()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Bankahar WHERE Fisno = "
                                       ":Fisno"),
                        {{QStringLiteral("Fisno"), EFisno->text()}})
                .toInt() > 0)
        return uyar(EFisno, QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."), 11010);
    // Done last, when the accounts, customer and type named in the note have passed their checks.
    if (EAciklama->text().isEmpty())
        EAciklama->setText(varsayilanAciklama());
    return true;
}

// Copies the fields into Kayit. The keys come from the labels and lists as BankaHareketKontrol
// left them, and an empty label is read as 0.
void TFBanharnew::BankaKaydiDoldur() {
    BankaHareket& k = Kayit;
    k.Fisno = EFisno->text().left(20);
    k.Hesap = LSirano->text().toInt();
    k.Bankakod = EBankakod->text();
    // Visibility is asked relative to SGenel, because a plain isVisible would be false for the
    // whole page while the mail page is in front, and the keys would be lost.
    k.Hesap2 = GHesap2->isVisibleTo(SGenel) ? LBan2->text().toInt() : 0;
    k.Miktar = EMiktar->value();
    // Longer input is cut to what is kept: a note of 70 characters keeps its first 50.
    k.Ozelkod = EOzelkod->text().left(5);
    k.Aciklama = EAciklama->text().left(50);
    k.Tarih = ETarih->date();
    // Missing digits are filled with zeros, so "9" and "5" become "09:05" and empty fields
    // "00:00". BankaEkraniDoldur relies on this fixed layout.
    k.Saat = Esaat->text().rightJustified(2, u'0') + u':' + Edakika->text().rightJustified(2, u'0');
    k.Tur = k.Hartip;
    k.Crsirano = GCari->isVisibleTo(SGenel) ? LCrsirano->text().toInt() : 0;
    k.Gidsirano = GGider->isVisibleTo(SGenel) ? anahtarKutusuSecili(Egidertur) : 0;
    k.Gelsirano = GGelir->isVisibleTo(SGenel) ? anahtarKutusuSecili(EGelirkod) : 0;
    k.Kasasira = GKasa->isVisibleTo(SGenel) ? anahtarKutusuSecili(EKasakod) : 0;
    k.Dovsira = anahtarKutusuSecili(EDovcins);
    k.DovKur = EKur->value();
    k.Dovtutar = EDoviz->value();
    k.Persirano = GPersonel->isVisibleTo(SGenel) ? anahtarKutusuSecili(EPersonel) : 0;
    // Set to 1 just when the movement's currency is also the account's: currency 2 on an account
    // in 2 gives 1, currency 2 on an account without one gives 0, and no currency gives 0.
    k.Dovizli = k.Dovsira != 0 && LBandovcins->text().toInt() == k.Dovsira ? 1 : 0;
    postaKaydiDoldur();
    // Other types keep whatever Karsimuhhes held before, as they have no field for it.
    if (k.Hartip == 9 || k.Hartip == 14)
        k.Karsimuhhes = EKarmuhkodu->text().left(20);
    else if (k.Hartip == 17)
        k.Karsimuhhes = EGelkarkod->text().left(20);
    // Read from the key set above, so that code and key name the same box; it has to come after
    // Kasasira.
    k.Kasakod = k.Kasasira == 0 ? QString()
                                : hooks()
                                      .database()
                                      .scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE "
                                                             "Sirano = :Sirano"),
                                              {{QStringLiteral("Sirano"), k.Kasasira}})
                                      .toString();
}

// Viewing (3) refuses to save before any check runs. The checks come before the copying, so a
// refused entry leaves Kayit as it was; true means that Kayit holds the checked input.
bool TFBanharnew::write() {
    if (Kayit.Kayitmodu == 3 || !BankaHareketKontrol())
        return false;
    BankaKaydiDoldur();
    return true;
}
