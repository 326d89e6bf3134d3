/*
 * Edits one stock card in a tabbed dialog, in new, edit or inspect mode. The caller fills Kart and
 * Kayittipi before exec; prepareFields then loads the settings, the choice lists and the card, and
 * write gathers the fields back into Kart and passes it to StokKartKaydet. Plain text and number
 * fields are tied to the record by the binding kart_, while combo boxes, unit signs, the long
 * description and the picture are moved by hand in kartiGoster and kartiAl, so a new field of that
 * kind needs a line in both. The checks set up in kontrolleriKur read the settings that
 * ayarlariOku loads.
 */
#include "stock/windows/tfstoknew.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/record_binding.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/definitions/birim_setleri.h"
#include "shell/definitions/windows/tfkdvtanim.h"
#include "shell/definitions/windows/tfstokbirim.h"
#include "shell/definitions/windows/tftiptanimla.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/resim_alani.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/kayit_damgasi.h"
#include "shell/util/lookups_rates.h"
#include "stock/renk_beden.h"
#include "stock/stock_error.h"
#include "stock/stok_kart_kaydet.h"
#include "stock/windows/stok_arama_kutulari.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfresimgoster.h"
#include "stock/windows/tfstokfiyhesap.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::button;
using ormo::ui::comboField;
using ormo::ui::Form;
using ormo::ui::NumberEdit;
using ormo::ui::textField;
using ormo::ui::toolButton;

namespace {

const QString kBaslik = QStringLiteral("Stok Kart Tanımlama");
constexpr int kOzelKodTipi = 7; // the stock special codes
// The three Muh arrays run in parallel with EMuh and SbMuh: index n means the same account in
// each. kontrolleriKur also relies on 0 being purchase and 1 being sale, so a change of order must
// be made everywhere at once, kMuhDenetimSirasi included.
const char* const kMuhAlanlari[10] = {"Muhalkod",   "Muhsatkod",  "Muhsarf",  "Muhfire",
                                      "Muhaliade",  "Muhsatiade", "Muhalind", "Muhsatind",
                                      "Muhurgiren", "Muhurcikan"};
const char* const kMuhBasliklari[10] = {
    "Alış",       "Satış",        "Sarf",          "Fire",          "Alış İade",
    "Satış İade", "Alış İndirim", "Satış İndirim", "Üretime Giren", "Üretimden Çıkan"};
const char* const kMuhAdlari[10] = {"EMuhalis",    "EMuhsatis",   "EMuhsarf",  "EMuhfire",
                                    "EMuhaliade",  "Emuhsatiade", "Emuhalind", "Emuhsatind",
                                    "EMuhurgiren", "EMuhurcikan"};
// The order the ledger codes are checked in: purchase, sale, the discounts, consumption,
// wastage, the returns, production.
const int kMuhDenetimSirasi[10] = {0, 1, 6, 7, 2, 3, 4, 5, 8, 9};

// The choice is matched on item data, not on the shown text. A value that is not in the list gives
// index -1, which leaves the box with nothing selected.
void secimYap(QComboBox* c, const QVariant& deger) {
    c->setCurrentIndex(c->findData(deger));
}

// Lets loops reach the six numbered price members by index. The pointer leads into the record
// passed in, so writing through it changes that record, and it is valid only as long as the record
// lives. n must be 0 to 5; it is not checked.
double* fiyatAlani(StokKartBilgi& k, int n) {
    double* const f[6] = {&k.Fiyat1, &k.Fiyat2, &k.Fiyat3, &k.Fiyat4, &k.Fiyat5, &k.Fiyat6};
    return f[n];
}
// The currency code that belongs to price n, with the same 0 to 5 index and the same lifetime rule
// as fiyatAlani.
QString* turAlani(StokKartBilgi& k, int n) {
    QString* const f[6] = {&k.Fiy1tur, &k.Fiy2tur, &k.Fiy3tur, &k.Fiy4tur, &k.Fiy5tur, &k.Fiy6tur};
    return f[n];
}
int* kdvAlani(StokKartBilgi& k, int n) {
    int* const f[6] = {&k.Kdvdahil1, &k.Kdvdahil2, &k.Kdvdahil3,
                       &k.Kdvdahil4, &k.Kdvdahil5, &k.Kdvdahil6};
    return f[n];
}

} // namespace

// Builds the widgets and links them; settings, lists and card data come later, in prepareFields.
// The binding is created in the initializer list because the k.text and k.number calls below
// register each field with it under a record column name.
TFStoknew::TFStoknew(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent),
      kart_(std::make_unique<ormo::ui::RecordBinding<StokKartBilgi>>(StokKartAlanlari())) {
    setObjectName(QStringLiteral("FStoknew"));
    setWindowTitle(kBaslik);
    auto* govde = new QVBoxLayout(body());
    govde->setContentsMargins(0, 0, 0, 0);
    LBaslik = ormo::ui::named(new QLabel(body()), QStringLiteral("LBaslik"));
    govde->addWidget(LBaslik);
    Sayfalar = new QTabWidget(body());
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    govde->addWidget(Sayfalar);
    ormo::ui::RecordBinding<StokKartBilgi>& k = *kart_;

    // "Genel Bilgiler"
    Form genel = Form::page(Sayfalar, QStringLiteral("SGenel"), QStringLiteral("Genel Bilgiler"));
    QWidget* g = SGenel = genel.widget();
    EStokkod = k.text(g, QStringLiteral("EStokkod"), "Stokkod");
    SbStoksec = toolButton(g, QStringLiteral("SbStoksec"), QStringLiteral("..."));
    BKodver = button(g, QStringLiteral("BKodver"), QStringLiteral("F8 - Kod Ver"));
    // Without focus of its own the button leaves the cursor in the field being typed when it is
    // clicked.
    BKodver->setFocusPolicy(Qt::NoFocus);
    genel.row(QStringLiteral("Kod"), {EStokkod, SbStoksec, BKodver});
    EStokadi = k.text(g, QStringLiteral("EStokadi"), "Stokadi");
    genel.row(QStringLiteral("Açıklama"), {EStokadi});
    EBirim1 = k.text(g, QStringLiteral("EBirim1"), "Birim");
    SbBirim = toolButton(g, QStringLiteral("SbBirim"), QStringLiteral("..."));
    genel.row(QStringLiteral(" Hareket Birimi "), {EBirim1, SbBirim});
    EBirim2 = k.text(g, QStringLiteral("EBirim2"), "Birim2");
    // The sign field is not bound to the record: kartiGoster fills it from Birim2ces, and kartiAl
    // writes it back only when the unit has a quantity.
    EBirim2car = textField(g, QStringLiteral("EBirim2car"), 1);
    EBirim2mik = k.number(g, QStringLiteral("EBirim2mik"), "Birim2mik", 5);
    LBirimadi2 = ormo::ui::named(new QLabel(g), QStringLiteral("LBirimadi2"));
    Ebirim3 = k.text(g, QStringLiteral("Ebirim3"), "Birim3");
    EBirim3car = textField(g, QStringLiteral("EBirim3car"), 1);
    EBirim3mik = k.number(g, QStringLiteral("EBirim3mik"), "Birim3mik", 5);
    LBirimadi3 = ormo::ui::named(new QLabel(g), QStringLiteral("LBirimadi3"));
    // These two hold the factors that are saved. They are computed by BirimCarpani from the sign
    // and the typed quantity, which is why they stay hidden and carry ten decimals against the
    // five of the visible quantity.
    Ebir2kar = k.number(g, QStringLiteral("Ebir2kar"), "Birim2kar", 10);
    EBir3kar = k.number(g, QStringLiteral("EBir3kar"), "Birim3kar", 10);
    genel.row(QStringLiteral(" Diğer Birimler "),
              {EBirim2, LBirimadi2, EBirim2car, EBirim2mik, Ebir2kar});
    genel.row(QString(), {Ebirim3, LBirimadi3, EBirim3car, EBirim3mik, EBir3kar});
    // The names and signs of the second and third units come from a unit set chosen in birimSec,
    // so they cannot be typed here.
    for (QLineEdit* e : {EBirim2, Ebirim3})
        e->setReadOnly(true);
    for (QLineEdit* e : {EBirim2car, EBirim3car})
        e->setEnabled(false);
    Ebir2kar->hide();
    EBir3kar->hide();

    // ResimAlani creates the picture, its delete button and its path label; the members below only
    // point at its widgets so that they can be placed in the row.
    resim_ = new ResimAlani(g, QStringLiteral("PStokresim"), QStringLiteral("SbResimsil"),
                            QStringLiteral("Resimler (*.jpg *.jpeg *.png *.gif *.bmp *.ico)"));
    PStokresim = resim_->Resim;
    SbResimsil = resim_->Sil;
    SbResimgoster = toolButton(g, QStringLiteral("SbResimgoster"), QStringLiteral("..."),
                               QStringLiteral("Resmi Büyük Göster ..."));
    LResim = resim_->Yol;
    genel.row(QStringLiteral(" Resim "), {PStokresim, SbResimsil, SbResimgoster, LResim});

    EKdvoran = comboField(g, QStringLiteral("EKdvoran"));
    SbKdvtanim = toolButton(g, QStringLiteral("SbKdvtanim"), QStringLiteral("F10"));
    genel.row(QStringLiteral(" Kdv Oranı "), {EKdvoran, SbKdvtanim});
    EMinmiktar = k.number(g, QStringLiteral("EMinmiktar"), "Minseviye", 2);
    EMaxmiktar = k.number(g, QStringLiteral("EMaxmiktar"), "Maxseviye", 2);
    genel.row(QStringLiteral("Min. Miktar"),
              {EMinmiktar, new QLabel(QStringLiteral("Max.Miktar"), g), EMaxmiktar});
    EOzkod1 = k.text(g, QStringLiteral("EOzkod1"), "Ozkod1");
    EOzkod2 = k.text(g, QStringLiteral("EOzkod2"), "Ozkod2");
    EOzkod3 = k.text(g, QStringLiteral("EOzkod3"), "Ozkod3");
    SbOzkod1 = toolButton(g, QStringLiteral("SbOzkod1"), QStringLiteral("..."));
    SbOzkod2 = toolButton(g, QStringLiteral("SbOzkod2"), QStringLiteral("..."));
    SbOzkod3 = toolButton(g, QStringLiteral("SbOzkod3"), QStringLiteral("..."));
    genel.row(QStringLiteral(" Özel Kod "),
              {EOzkod1, SbOzkod1, EOzkod2, SbOzkod2, EOzkod3, SbOzkod3});
    // The barcode has always been typed in 20 characters.
    EBarkod = k.text(g, QStringLiteral("EBarkod"), "Barkod", 20);
    SbBarkod1 = toolButton(g, QStringLiteral("SbBarkod1"), QStringLiteral("1"),
                           QStringLiteral("Otomatik Barkod Ver"));
    SbBarkod2 = toolButton(g, QStringLiteral("SbBarkod2"), QStringLiteral("2"),
                           QStringLiteral("2. Seriden Otomatik Barkod Ver"));
    genel.row(QStringLiteral(" Barkod "), {EBarkod, SbBarkod1, SbBarkod2});
    ENot1 = k.text(g, QStringLiteral("ENot1"), "Stoknot");
    genel.row(QStringLiteral(" Not "), {ENot1});
    // Indexes 0 to 2 are the purchase prices and 3 to 5 the sale prices. The row captions at n 0
    // and n 3 and the default names in ayarlariOku depend on this split.
    const char* const fiyatlar[6] = {"Fiyat1", "Fiyat2", "Fiyat3", "Fiyat4", "Fiyat5", "Fiyat6"};
    for (int n = 0; n < 6; ++n) {
        LFiyat[n] = ormo::ui::named(new QLabel(g), QStringLiteral("LFiyat%1").arg(n + 1));
        // Seven decimals are kept; two show always, as in the stock card list.
        EFiyat[n] = k.number(g, QStringLiteral("EFiyat%1").arg(n + 1), fiyatlar[n], 7);
        EFiyat[n]->setShownDecimals(2);
        EFiytur[n] = comboField(g, QStringLiteral("EFiy%1tur").arg(n + 1));
        Sbdovsil[n] = toolButton(g, QStringLiteral("Sbdovsil%1").arg(n + 1), QStringLiteral("X"));
        // The item order matters: index 1 is stored as 1 in the Kdvdahil member, the other as 0.
        EKdvdah[n] = comboField(g, QStringLiteral("EKdvdah%1").arg(n + 1),
                                {QStringLiteral("Kdv Hariç"), QStringLiteral("Kdv Dahil")});
        genel.row(n == 0   ? QStringLiteral(" Alış Fiyatları ")
                  : n == 3 ? QStringLiteral(" Satış Fiyatları ")
                           : QString(),
                  {LFiyat[n], EFiyat[n], EFiytur[n], Sbdovsil[n], EKdvdah[n]});
    }
    EMaxvade = k.number(g, QStringLiteral("EMaxvade"), "Maxvade", 0);
    genel.row(QStringLiteral("Maksimum Vade (Gün)"), {EMaxvade});

    // "Özel Bilgiler"
    Form ozel = Form::page(Sayfalar, QStringLiteral("SOzel"), QStringLiteral("Özel Bilgiler"));
    QWidget* o = SOzel = ozel.widget();
    Een = k.number(o, QStringLiteral("Een"), "En", 5);
    EBoy = k.number(o, QStringLiteral("EBoy"), "Boy", 5);
    EKalinlik = k.number(o, QStringLiteral("EKalinlik"), "Kalinlik", 5);
    EAgirlik = k.number(o, QStringLiteral("EAgirlik"), "Agirlik", 5);
    EYogunluk = k.number(o, QStringLiteral("EYogunluk"), "Yogunluk", 5);
    const auto baslik = [o](const char* metin) { return new QLabel(QString::fromUtf8(metin), o); };
    ozel.row(QStringLiteral(" Boyutlar "),
             {baslik("En"), Een, baslik("Boy"), EBoy, baslik("Kalınlık"), EKalinlik,
              baslik("Ağırlık"), EAgirlik, baslik("Yoğunluk"), EYogunluk});
    Ekisaadi = k.text(o, QStringLiteral("Ekisaadi"), "Kisaismi", 15);
    ozel.row(QStringLiteral(" Kısa İsmi "), {Ekisaadi});
    ESipariskodu = k.text(o, QStringLiteral("ESipariskodu"), "Sipariskodu");
    ozel.row(QStringLiteral(" Sipariş / Üretici / Tedarikçi Kodu"), {ESipariskodu});
    // The index itself is stored in Otvsekli, so new kinds may only be added at the end. Index 2
    // is the one that uses the rate field.
    EOtvsekil = comboField(o, QStringLiteral("EOtvsekil"),
                           {QStringLiteral("Yok"), QStringLiteral("Kilo Üzerinden"),
                            QStringLiteral("Tutardan Oranla")});
    EOtvorani = k.number(o, QStringLiteral("EOtvorani"), "Otvorani", 2);
    LOtvorani =
        ormo::ui::named(new QLabel(QStringLiteral("Oranı"), o), QStringLiteral("LOtvorani"));
    Form otv = ozel.group(QStringLiteral("GOtv"), QStringLiteral(" ÖTV "));
    otv.row(QStringLiteral("Uygulama Şekli"), {EOtvsekil, LOtvorani, EOtvorani});
    GOtv = otv.widget();
    ETerpluNo = k.text(o, QStringLiteral("ETerpluNo"), "Teraziplu");
    ozel.row(QStringLiteral(" Terazi PLU No"), {ETerpluNo});
    Eurungrup = comboField(o, QStringLiteral("Eurungrup"));
    BGrupTanimla = button(o, QStringLiteral("BGrupTanimla"), QStringLiteral("Tanımla"));
    SbGrupTemizle = toolButton(o, QStringLiteral("SbGrupTemizle"), QStringLiteral("X"),
                               QStringLiteral("Temizle"));
    ozel.row(QStringLiteral(" Ürün Grubu "), {Eurungrup, SbGrupTemizle, BGrupTanimla});
    EUrunaltgrup = comboField(o, QStringLiteral("EUrunaltgrup"));
    BAltGrupTanimla = button(o, QStringLiteral("BAltGrupTanimla"), QStringLiteral("Tanımla"));
    SbAltGrupTemizle = toolButton(o, QStringLiteral("SbAltGrupTemizle"), QStringLiteral("X"),
                                  QStringLiteral("Temizle"));
    ozel.row(QStringLiteral(" Ürün Alt Grubu "), {EUrunaltgrup, SbAltGrupTemizle, BAltGrupTanimla});
    for (QPushButton* b : {BGrupTanimla, BAltGrupTanimla})
        b->setFocusPolicy(Qt::NoFocus);
    Ekalite = comboField(o, QStringLiteral("Ekalite"));
    ozel.row(QStringLiteral(" Kalite "), {Ekalite});
    ELokasyon = k.text(o, QStringLiteral("ELokasyon"), "Lokasyon");
    ozel.row(QStringLiteral(" Lokasyon "), {ELokasyon});
    EKarorani = k.number(o, QStringLiteral("EKarorani"), "Karorani", 0);
    ozel.row(QStringLiteral(" Kar Oranı "), {EKarorani});
    EStaciklama = ormo::ui::named(new QPlainTextEdit(o), QStringLiteral("EStaciklama"));
    EStaciklama->setMaximumHeight(60);
    ozel.row(QStringLiteral(" Stok Açıklaması "), {EStaciklama});
    EOtomasyon = k.text(o, QStringLiteral("EOtomasyon"), "Otomasyon");
    ozel.row(QStringLiteral(" Otomasyon "), {EOtomasyon});
    ENetagirlik = k.number(o, QStringLiteral("ENetagirlik"), "Netagirlik", 5);
    EBrutagirlik = k.number(o, QStringLiteral("EBrutagirlik"), "Brutagirlik", 5);
    EHacim = k.number(o, QStringLiteral("EHacim"), "Hacim", 5);
    ozel.row(QStringLiteral("Net Ağırlık"), {ENetagirlik});
    ozel.row(QStringLiteral("Brüt Ağırlık"), {EBrutagirlik});
    ozel.row(QStringLiteral("Hacim"), {EHacim});
    // The index is stored in Aktif, where 1 stands for "Pasif" and 0 for "Aktif", the reverse of
    // what the member name suggests.
    EStokdurum = comboField(o, QStringLiteral("EStokdurum"),
                            {QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    ozel.row(QStringLiteral(" Stok Durumu "), {EStokdurum});
    ERapsirano = k.number(o, QStringLiteral("ERapsirano"), "Rapsirano", 0);
    ozel.row(QStringLiteral(" Rapor Sıra No "), {ERapsirano});

    // "Muhasebe"
    Form muhasebe = Form::page(Sayfalar, QStringLiteral("SMuhasebe"), QStringLiteral("Muhasebe"));
    SMuhasebe = muhasebe.widget();
    for (int n = 0; n < 10; ++n) {
        EMuh[n] = k.text(SMuhasebe, QString::fromLatin1(kMuhAdlari[n]), kMuhAlanlari[n]);
        // The button takes its object name from the field, for example "SbEMuhalis" for
        // "EMuhalis".
        SbMuh[n] = toolButton(SMuhasebe, QStringLiteral("Sb") + QString::fromLatin1(kMuhAdlari[n]),
                              QStringLiteral("..."));
        muhasebe.row(QString::fromUtf8(kMuhBasliklari[n]), {EMuh[n], SbMuh[n]});
        connect(SbMuh[n], &QToolButton::clicked, this, [this, n] { muhasebeSec(EMuh[n]); });
    }

    LKayittip = ormo::ui::named(new QLabel(this), QStringLiteral("LKayittip"));
    buttonRow()->addWidget(LKayittip);
    buttonRow()->addStretch(1);
    BFiyatHesapla = addButton(
        QStringLiteral("BFiyatHesapla"), QStringLiteral("Fiyat Hesapla - F4"),
        [this] { fiyatHesapla(); }, QKeySequence(Qt::Key_F4));
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EStokkod);
    setUnsavedQuestion(30000);
    setArrowKeysMoveFocus(true);

    connect(BKodver, &QPushButton::clicked, this, [this] { BKodverClick(); });
    connect(SbStoksec, &QToolButton::clicked, this, [this] { baskaKartSec(); });
    connect(EStokadi, &QLineEdit::textChanged, this,
            [this](const QString& ad) { setWindowTitle(kBaslik + QStringLiteral(" - ") + ad); });
    connect(SbBirim, &QToolButton::clicked, this, [this] { birimSec(); });
    // editingFinished comes from the user's typing and not from setValue, so the factors that
    // birimSec sets directly are not recomputed here. The current factor is passed along as the
    // third argument.
    connect(EBirim2mik, &QLineEdit::editingFinished, this, [this] {
        Ebir2kar->setValue(
            BirimCarpani(EBirim2car->text(), EBirim2mik->value(), Ebir2kar->value()));
    });
    connect(EBirim3mik, &QLineEdit::editingFinished, this, [this] {
        EBir3kar->setValue(
            BirimCarpani(EBirim3car->text(), EBirim3mik->value(), EBir3kar->value()));
    });
    // The init-capture e = e is needed because a structured binding cannot be captured directly by
    // a lambda before C++20.
    for (auto [b, e] : {std::pair{SbOzkod1, EOzkod1}, {SbOzkod2, EOzkod2}, {SbOzkod3, EOzkod3}})
        connect(b, &QToolButton::clicked, this, [this, e = e] { ozelKodSec(e); });
    connect(SbBarkod1, &QToolButton::clicked, this, [this] {
        EBarkod->setText(OtomatikBarkodUret(Dm->QK_Temp, 1));
        setChanged(true);
    });
    connect(SbBarkod2, &QToolButton::clicked, this, [this] {
        EBarkod->setText(OtomatikBarkodUret(Dm->QK_Temp, 2));
        setChanged(true);
    });
    connect(SbKdvtanim, &QToolButton::clicked, this, [this] { kdvTanimla(); });
    for (int n = 0; n < 6; ++n) {
        // textChanged also fires when code sets a price, so the currency and VAT boxes follow
        // values from the price calculator as well as typed ones.
        connect(EFiyat[n], &QLineEdit::textChanged, this, [this] { fiyatAlanlari(); });
        connect(Sbdovsil[n], &QToolButton::clicked, this, [this, n] {
            // Index -1 means no currency; kartiAl then saves an empty code.
            EFiytur[n]->setCurrentIndex(-1);
            setChanged(true);
        });
    }
    for (NumberEdit* e : {Een, EBoy, EKalinlik, EYogunluk})
        connect(e, &QLineEdit::editingFinished, this, [this] { agirlikHesapla(); });
    connect(EOtvsekil, &QComboBox::currentIndexChanged, this, [this] { otvOraniGoster(); });
    // activated reports the user's choice only. Selecting the group from code in kartiGoster
    // therefore does not reload the sub-groups a second time.
    connect(Eurungrup, &QComboBox::activated, this,
            [this] { altGruplariAc(AramaDegeri(EUrunaltgrup)); });
    // The sub-group list depends on the group, so it is reloaded as soon as the group is cleared.
    connect(SbGrupTemizle, &QToolButton::clicked, this, [this] {
        Eurungrup->setCurrentIndex(-1);
        altGruplariAc(0);
        setChanged(true);
    });
    connect(SbAltGrupTemizle, &QToolButton::clicked, this, [this] {
        EUrunaltgrup->setCurrentIndex(-1);
        setChanged(true);
    });
    connect(BGrupTanimla, &QPushButton::clicked, this, [this] { grupTanimla(1); });
    connect(BAltGrupTanimla, &QPushButton::clicked, this, [this] { grupTanimla(3); });
    connect(resim_, &ResimAlani::degisti, this, [this] { setChanged(true); });
    connect(SbResimgoster, &QToolButton::clicked, this, [this] {
        if (!LResim->text().isEmpty())
            ResimGoster(this, LResim->text());
    });
    // Comes after all fields are built, because the checks store pointers to them.
    kontrolleriKur();
    resize(720, 720);
}

TFStoknew::~TFStoknew() = default;

// Registers the save conditions. The lambdas read the fields and the settings when they run, not
// now; this matters because MuhKodZorunlu, KdvZorunlu and GrupZorunlu are loaded only later by
// ayarlariOku.
void TFStoknew::kontrolleriKur() {
    requireText(EStokkod, QStringLiteral("Stok Kodu Girmelisiniz !.."));
    // Groups the name, sign and factor fields of one extra unit, so that units 2 and 3 share the
    // same checks.
    struct Birim {
        QLineEdit* ad;
        QLineEdit* yon;
        NumberEdit* kar;
        int no;
    };
    for (const Birim& b :
         {Birim{EBirim2, EBirim2car, Ebir2kar, 2}, {Ebirim3, EBirim3car, EBir3kar, 3}}) {
        const QString onek = QStringLiteral("Birim-%1 ").arg(b.no);
        // An unnamed unit counts as unused and passes each check below. The struct is captured by
        // value because the list that the loop runs over is gone by the time the check is called.
        const auto adli = [b] { return !b.ad->text().trimmed().isEmpty(); };
        addCheck(
            b.ad,
            [this, b, adli] {
                // Spaces at the ends and letter case are ignored, so "KG " and "kg" count as the
                // same unit.
                return !adli() || b.ad->text().trimmed().compare(EBirim1->text().trimmed(),
                                                                 Qt::CaseInsensitive) != 0;
            },
            onek + QStringLiteral("İsmi Birim-1 İle Aynı Olamaz !.."));
        // Only unit 3 is compared with unit 2. For unit 2 this would compare the field with itself
        // and refuse every named unit.
        if (b.no == 3)
            addCheck(
                b.ad,
                [this, b, adli] {
                    return !adli() || b.ad->text().trimmed().compare(EBirim2->text().trimmed(),
                                                                     Qt::CaseInsensitive) != 0;
                },
                onek + QStringLiteral("İsmi Birim-2 İle Aynı Olamaz !.."));
        addCheck(
            b.ad, [b, adli] { return !adli() || !b.yon->text().isEmpty(); },
            onek + QStringLiteral("Çarpan Tipini Girmelisiniz !.."));
        // Tests the hidden factor, not the quantity on screen, since the factor is what the
        // conversion uses. A zero factor is refused for a named unit.
        addCheck(
            b.ad, [b, adli] { return !adli() || b.kar->value() != 0; },
            onek + QStringLiteral("Miktarını Girmelisiniz !.."));
    }
    // MuhKodZorunlu 1 demands the sale code, 2 the purchase code and 3 both. With 2, for example,
    // an empty sale code passes here while an empty purchase code fails the next check.
    addCheck(
        EMuh[1],
        [this] {
            return !(MuhKodZorunlu == 1 || MuhKodZorunlu == 3) ||
                   !EMuh[1]->text().trimmed().isEmpty();
        },
        QStringLiteral("Satış İçin Bir Muhasebe Kodu Girmelisiniz !.."), 20006);
    addCheck(
        EMuh[0],
        [this] {
            return !(MuhKodZorunlu == 2 || MuhKodZorunlu == 3) ||
                   !EMuh[0]->text().trimmed().isEmpty();
        },
        QStringLiteral("Alış İçin Bir Muhasebe Kodu Girmelisiniz !.."), 20006);
    for (int n : kMuhDenetimSirasi) {
        QLineEdit* e = EMuh[n];
        addCheck(
            e, [e] { return HesapKodVarmi(Dm->QK_Temp, e->text().trimmed()); },
            QStringLiteral("Tanımsız Hesap Kod !.."));
    }
    // Looks at the index rather than the rate, so a group with a rate of 0 is still a valid
    // choice.
    addCheck(
        EKdvoran, [this] { return !KdvZorunlu || EKdvoran->currentIndex() >= 0; },
        QStringLiteral("Kdv Oranı Seçmelisiniz !.."));
    addCheck(
        Eurungrup, [this] { return !GrupZorunlu || AramaDegeri(Eurungrup) != 0; },
        QStringLiteral("Stok Grubunu Seçmelisiniz !.."), 20009);
}

// The order matters. setMode comes first because birimAlanlari asks for the mode; the settings
// supply the defaults that kartiGoster puts into the card; and the lists must be filled before
// kartiGoster, since secimYap can select only items that already exist.
void TFStoknew::prepareFields() {
    setMode(Kayittipi == 2   ? ormo::ui::EntryMode::Edit
            : Kayittipi == 3 ? ormo::ui::EntryMode::Inspect
                             : ormo::ui::EntryMode::New);
    ayarlariOku();
    GOtv->setVisible(ProgramAyarlari.Otvvaryok);
    listeleriAc();
    Sayfalar->setCurrentWidget(SGenel);
    kartiGoster();
    // Called directly because textChanged does not fire when a price keeps its text, as with
    // prices that stay 0, and the currency boxes must still follow DovizliCalisma.
    fiyatAlanlari();
    // The number is shown in the heading here and is not put into Kart; for an existing card the
    // heading uses the card's own Stsirano.
    if (Kayittipi == 1) {
        LBaslik->setText(QString::number(StokSiraNoAl(hooks().database())) +
                         QStringLiteral(" Sıra Nolu Kaydı Giriyorsunuz"));
        LKayittip->setText(QStringLiteral("Yeni Kayıt"));
    } else {
        LBaslik->setText(QString::number(Kart.Stsirano) +
                         (Kayittipi == 2 ? QStringLiteral(" Sıra Nolu Kaydı Düzeltiyorsunuz")
                                         : QStringLiteral(" Sıra Nolu Kaydı İnceliyorsunuz")));
        LKayittip->setText(Kayittipi == 2 ? QStringLiteral("Düzeltme")
                                          : QStringLiteral("İnceleme"));
    }
    // Switching to another card makes sense only for an existing one. The button stays enabled in
    // inspect mode too, where secici also lets F10 open it from the code field.
    SbStoksec->setVisible(Kayittipi != 1);
    SbStoksec->setEnabled(true);
}

// Reads the first row of Params. With an empty table the demands are off, the default density is
// 0, the default VAT group is empty and the prices get their generic captions.
void TFStoknew::ayarlariOku() {
    Query p(hooks().database(),
            QStringLiteral("SELECT Muhstokmecbur, Defstyog, Stokgrup, Defkdvoran, Kdvkon, Fiy1adi, "
                           "Fiy2adi, Fiy3adi, Fiy4adi, Fiy5adi, Fiy6adi FROM Params"));
    p.open();
    const bool var = !p.eof();
    MuhKodZorunlu = var ? p.asInt(QStringLiteral("Muhstokmecbur")) : 0;
    VarsayilanYogunluk = var ? p.asDouble(QStringLiteral("Defstyog")) : 0;
    GrupZorunlu = var && p.asInt(QStringLiteral("Stokgrup")) == 1;
    VarsayilanKdv = var ? p.asText(QStringLiteral("Defkdvoran")) : QString();
    KdvZorunlu = var && p.asInt(QStringLiteral("Kdvkon")) == 1;
    for (int n = 0; n < 6; ++n) {
        const QString ad = var ? p.asText(QStringLiteral("Fiy%1adi").arg(n + 1)) : QString();
        // A price without a name in Params gets a numbered one that starts again at the sale
        // prices: n 1 gives "Alış-2", n 3 gives "Satış-1". write also passes this caption on with
        // a price change.
        LFiyat[n]->setText(!ad.isEmpty() ? ad
                           : n < 3       ? QStringLiteral("Alış-%1").arg(n + 1)
                                         : QStringLiteral("Satış-%1").arg(n - 2));
    }
}

// Fills the boxes whose content does not depend on another field; sub-groups are left to
// altGruplariAc. Each box is emptied first, so the function can run again without doubling its
// items.
void TFStoknew::listeleriAc() {
    ormo::db::Connection& c = hooks().database();
    // Shows the column ad and keeps the column deger as item data, which is what secimYap looks
    // for.
    const auto doldur = [&c](QComboBox* kutu, const QString& sql, const QString& ad,
                             const QString& deger) {
        kutu->clear();
        Query q(c, sql);
        for (q.open(); !q.eof(); q.next())
            kutu->addItem(q.asText(ad), q.value(deger));
    };
    // The box shows the rate but holds the group code. Kart.Kdvorani therefore carries the group
    // code, not the percentage.
    doldur(EKdvoran,
           QStringLiteral("SELECT Kdvgrubu, Kdvorani FROM Kdvorans ORDER BY Kdvorani, Kdvgrubu"),
           QStringLiteral("Kdvorani"), QStringLiteral("Kdvgrubu"));
    AramaKutusuDoldur(c, Eurungrup, QStringLiteral("Stokgrup"));
    // A database without this table leaves the quality box as it is instead of failing on the
    // query.
    if (c.tableExists(QStringLiteral("Stgrup2")))
        doldur(Ekalite, QStringLiteral("SELECT Sgr2sira, Sgr2acik FROM Stgrup2 ORDER BY Sgr2acik"),
               QStringLiteral("Sgr2acik"), QStringLiteral("Sgr2sira"));
    // The codes are read once and then copied to all six price rows. Text and data are the same
    // code, so selecting by data and saving by text agree.
    QStringList dovizler;
    if (c.tableExists(QStringLiteral("Dovizler"))) {
        Query d(c, QStringLiteral("SELECT Dovkod FROM Dovizler ORDER BY Dovkod"));
        for (d.open(); !d.eof(); d.next())
            dovizler << d.asText(QStringLiteral("Dovkod"));
    }
    for (QComboBox* t : EFiytur) {
        t->clear();
        for (const QString& d : dovizler)
            t->addItem(d, d);
    }
}

// Lists only the sub-groups of the chosen group, then tries to select Secili. The group must be
// set before the call, because its value is the query parameter.
void TFStoknew::altGruplariAc(int Secili) {
    EUrunaltgrup->clear();
    AramaKutusuDoldur(hooks().database(), EUrunaltgrup, QStringLiteral("Stokaltgr"),
                      QStringLiteral(" WHERE Grupsira = :Grup"),
                      {{QStringLiteral("Grup"), AramaDegeri(Eurungrup)}});
    AramaSec(EUrunaltgrup, Secili);
}

// Copies Kart to the fields. The defaults are written into Kart itself before show, so they appear
// on screen and are saved like typed values. A density of 0 is replaced in every mode, the VAT
// group only on a new card.
void TFStoknew::kartiGoster() {
    if (Kart.Yogunluk == 0)
        Kart.Yogunluk = VarsayilanYogunluk;
    // A new card takes the default VAT group; a copy keeps its source's.
    if (Kayittipi == 1 && Kart.Kdvorani.isEmpty())
        Kart.Kdvorani = VarsayilanKdv;
    kart_->show(Kart);
    EBirim2car->setText(Kart.Birim2ces);
    EBirim3car->setText(Kart.Birim3ces);
    // Has to follow show and precede typing: it reads the unit names to decide which quantities
    // may be edited.
    birimAlanlari();
    secimYap(EKdvoran, Kart.Kdvorani);
    for (int n = 0; n < 6; ++n) {
        secimYap(EFiytur[n], *turAlani(Kart, n));
        EKdvdah[n]->setCurrentIndex(*kdvAlani(Kart, n) == 1 ? 1 : 0);
    }
    // Keeps a stored value inside the three items: -1 becomes 0 and 5 becomes 2.
    EOtvsekil->setCurrentIndex(qBound(0, Kart.Otvsekli, 2));
    // currentIndexChanged is silent when the index stays the same, so the rate field is shown or
    // hidden directly.
    otvOraniGoster();
    // The group goes first because altGruplariAc filters by the group now selected.
    secimYap(Eurungrup, Kart.Stokgrup);
    altGruplariAc(Kart.StokAltgr);
    secimYap(Ekalite, Kart.Kalite);
    EStaciklama->setPlainText(Kart.Staciklama);
    EStokdurum->setCurrentIndex(Kart.Aktif == 1 ? 1 : 0);
    resim_->yukle(hooks().database(), Kart.Resim);
}

// The reverse of kartiGoster. take must run first, since the lines below it clean up or test
// values that it has just read.
void TFStoknew::kartiAl() {
    kart_->take(Kart);
    Kart.Stokkod = Kart.Stokkod.trimmed();
    // A sign is kept only with a quantity: 12 with "*" saves "*", while 0 saves an empty sign.
    Kart.Birim2ces = Kart.Birim2mik != 0 ? EBirim2car->text() : QString();
    Kart.Birim3ces = Kart.Birim3mik != 0 ? EBirim3car->text() : QString();
    Kart.Kdvorani =
        EKdvoran->currentIndex() < 0 ? QString() : EKdvoran->currentData().toString().left(2);
    for (int n = 0; n < 6; ++n) {
        *turAlani(Kart, n) = EFiytur[n]->currentIndex() < 0 ? QString() : EFiytur[n]->currentText();
        *kdvAlani(Kart, n) = EKdvdah[n]->currentIndex() == 1 ? 1 : 0;
    }
    // With nothing selected the index is -1, which is saved as 0, "Yok".
    Kart.Otvsekli = qMax(0, EOtvsekil->currentIndex());
    Kart.Stokgrup = AramaDegeri(Eurungrup);
    // A sub-group has no meaning without its group, so it is dropped when the group is 0.
    Kart.StokAltgr = Kart.Stokgrup == 0 ? 0 : AramaDegeri(EUrunaltgrup);
    Kart.Kalite = AramaDegeri(Ekalite);
    // Longer text is cut without a message; the same holds for the picture path at 100 characters.
    Kart.Staciklama = EStaciklama->toPlainText().left(175);
    Kart.Aktif = EStokdurum->currentIndex() == 1 ? 1 : 0;
    Kart.Resim = LResim->text().left(100);
}

// Saves the card and returns whether it worked. okunan keeps the card as it was before the fields
// are taken, both to find changed prices and to undo on failure. renkKopyasi_ is negative until
// the colour question has been answered, so a second try after a failed save does not ask again.
bool TFStoknew::write() {
    const StokKartBilgi okunan = Kart;
    kartiAl();
    QList<FiyatDegisimi> degisimler;
    // Price changes are collected for existing cards only, with the new price before the old.
    // Changing the first price from 10 to 12 gives {1, caption, 12, 10}. The extra copy eski
    // exists because fiyatAlani needs a record that is not const.
    if (Kayittipi == 2) {
        StokKartBilgi eski = okunan;
        for (int n = 0; n < 6; ++n)
            if (*fiyatAlani(Kart, n) != *fiyatAlani(eski, n))
                degisimler.push_back(
                    {n + 1, LFiyat[n]->text(), *fiyatAlani(Kart, n), *fiyatAlani(eski, n)});
    }
    // Stamps the card before it is handed to the save; the flag is true only for a new card.
    KayitDamgasiBas(Kart, Kayittipi == 1);
    // Asked before the save, so that the copy and its variants are written together and no
    // lock waits for the answer.
    if (RenkKaynagi > 0 && renkKopyasi_ < 0)
        renkKopyasi_ = RenkTanimiVar(hooks().database(), RenkKaynagi) &&
                       EvetHayirSor(QStringLiteral("Bu stok için renk tanımı yapılmış. Renkleride "
                                                   "kopyalamak istiyor musunuz ?..")) == 1;
    try {
        // The last argument is the card whose colours are copied along; 0 means that none are.
        StokKartKaydet(hooks().database(), Kart, Kayittipi == 1 ? 1 : 2, degisimler,
                       renkKopyasi_ == 1 ? RenkKaynagi : 0);
    } catch (const StokKayitHatasi& h) {
        // Puts back the unsaved card so that the next try compares prices with the original values
        // again. The fields keep what the user typed, and the cursor goes to the stock code.
        Kart = okunan;
        hooks().warn(h.message(), 10001);
        EStokkod->setFocus();
        return false;
    }
    return true;
}

// Proposes a new code starting from the text now in the field. An empty answer leaves the field as
// it was. F8 runs the same path from eventFilter.
void TFStoknew::BKodverClick() {
    const QString kod = BelgeNoUret(Dm->QK_Temp, QStringLiteral("Stokkart"),
                                    QStringLiteral("Stokkod"), EStokkod->text(), 20);
    if (kod.isEmpty())
        return;
    EStokkod->setText(kod);
    setChanged(true);
}

// Replaces all three units together from the chosen set; cancelling changes nothing.
void TFStoknew::birimSec() {
    BirimSeti set;
    if (!BirimSetiSec(this, set))
        return;
    EBirim1->setText(set.Birim1);
    EBirim2->setText(set.Birim2);
    Ebirim3->setText(set.Birim3);
    // An unnamed unit gets no sign, "*" is kept and any other sign becomes "/". A named unit
    // therefore always passes the sign check in kontrolleriKur.
    const auto yon = [](const QString& y, const QString& ad) {
        return ad.isEmpty() ? QString() : y == QLatin1String("*") ? y : QStringLiteral("/");
    };
    EBirim2car->setText(yon(set.Birim2ces, set.Birim2));
    EBirim3car->setText(yon(set.Birim3ces, set.Birim3));
    EBirim2mik->setValue(set.Birim2mik);
    EBirim3mik->setValue(set.Birim3mik);
    // The factors are taken from the set as they are, since setValue on the quantities does not
    // start the recalculation tied to editingFinished.
    Ebir2kar->setValue(set.Birim2kar);
    EBir3kar->setValue(set.Birim3kar);
    birimAlanlari();
    setChanged(true);
}

// The factors of named units are typed; those of empty units are read-only.
void TFStoknew::birimAlanlari() {
    // Names the first unit beside each factor, for example "= KG".
    const QString esit = QStringLiteral("= ") + EBirim1->text();
    LBirimadi2->setText(esit);
    LBirimadi3->setText(esit);
    // The mode is tested here as well, because this sets the read-only state outright and would
    // otherwise open a named unit's quantity while a card is only being viewed.
    EBirim2mik->setReadOnly(EBirim2->text().isEmpty() || mode() == ormo::ui::EntryMode::Inspect);
    EBirim3mik->setReadOnly(Ebirim3->text().isEmpty() || mode() == ormo::ui::EntryMode::Inspect);
}

// Shows the VAT choice only beside a price other than 0, and the currency also when DovizliCalisma
// is on. Hiding does not clear: kartiAl still saves what a hidden box holds.
void TFStoknew::fiyatAlanlari() {
    for (int n = 0; n < 6; ++n) {
        const bool fiyatli = EFiyat[n]->value() != 0;
        EFiytur[n]->setVisible(fiyatli || DovizliCalisma);
        Sbdovsil[n]->setVisible(fiyatli || DovizliCalisma);
        EKdvdah[n]->setVisible(fiyatli);
    }
}

void TFStoknew::agirlikHesapla() {
    EAgirlik->setValue(EYogunluk->value() * Een->value() * EBoy->value() * EKalinlik->value());
}

void TFStoknew::otvOraniGoster() {
    const bool oranli = EOtvsekil->currentIndex() == 2;
    LOtvorani->setVisible(oranli);
    EOtvorani->setVisible(oranli);
}

// Opens the definition window as a picker for the special code field it is given. Cancelling or an
// empty list leaves the field alone; a chosen text is cut to 25 characters.
void TFStoknew::ozelKodSec(QLineEdit* alan) {
    TFTiptanimla F(this);
    F.TipNo = kOzelKodTipi;
    F.BSec->show();
    if (F.showModal() != 1 || F.isEmpty())
        return;
    alan->setText(F.currentValue(QStringLiteral("Aciklama")).toString().left(25));
    setChanged(true);
}

// Shared by the ten ledger buttons and by F10. The current text is handed to the picker, and the
// field changes only after a choice.
void TFStoknew::muhasebeSec(QLineEdit* alan) {
    SecilenHesap hesap;
    if (!MuhasebeHesabiSec(this, alan->text(), hesap))
        return;
    alan->setText(hesap.Hesapkod);
    setChanged(true);
}

void TFStoknew::kdvTanimla() {
    const QVariant secili = EKdvoran->currentData();
    TFKdvtanim F(this);
    if (F.showModal() == 1) {
        listeleriAc();
        secimYap(EKdvoran, secili);
    }
}

void TFStoknew::grupTanimla(int GrupTipi) {
    // Read before anything is refilled, because altGruplariAc empties the sub-group box.
    const int altGrup = AramaDegeri(EUrunaltgrup);
    YeniGrupTanimla(this, Eurungrup, GrupTipi);
    AramaKutusuDoldur(hooks().database(), Eurungrup, QStringLiteral("Stokgrup"));
    altGruplariAc(altGrup);
}

// Loads another existing card into the open dialog. A new card has no such switch, hence the early
// return for mode 1.
void TFStoknew::baskaKartSec() {
    if (Kayittipi == 1)
        return;
    StokSecimIstegi istek;
    istek.SadeceSecim = true;
    const StokSecimSonucu s = StokKartSec(this, istek);
    if (s.Sonuc != 1)
        return;
    StokKartGetir(hooks().database(), s.Stsirano, Kart);
    if (Kart.Bulundu != 1)
        return;
    kartiGoster();
    fiyatAlanlari();
    // Must come last: filling the fields is not an edit by the user, so the freshly loaded card
    // starts as unchanged.
    setChanged(false);
}

// Opens the picker that belongs to the focused field and returns true if there was one, which
// tells eventFilter to swallow F10. The stock code is tested before the mode because choosing
// another card is allowed while viewing; the pickers after it would change the card.
bool TFStoknew::secici(QWidget* alan) {
    if (alan == EStokkod && SbStoksec->isVisible()) {
        baskaKartSec();
        return true;
    }
    if (mode() == ormo::ui::EntryMode::Inspect)
        return false;
    for (int n = 0; n < 10; ++n)
        if (alan == EMuh[n]) {
            muhasebeSec(EMuh[n]);
            return true;
        }
    if (alan == EOzkod1 || alan == EOzkod2 || alan == EOzkod3)
        ozelKodSec(static_cast<QLineEdit*>(alan));
    else if (alan == EBirim1)
        birimSec();
    else if (alan == EKdvoran)
        kdvTanimla();
    else
        return false;
    return true;
}

// Handles the dialog's own keys before the focused field sees them; returning true stops the key
// there. Ctrl+Shift+Enter goes to the first unit, and Ctrl+Enter opens the general page at the VAT
// rate.
bool TFStoknew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        auto* alan = qobject_cast<QWidget*>(watched);
        const bool enter = tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;
        if (enter && tus->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
            EBirim1->setFocus();
            return true;
        }
        if (enter && tus->modifiers() == Qt::ControlModifier) {
            // The page is brought forward first, since a field on a hidden page cannot show the
            // cursor.
            Sayfalar->setCurrentWidget(SGenel);
            EKdvoran->setFocus();
            return true;
        }
        if (tus->modifiers() == Qt::NoModifier) {
            switch (tus->key()) {
            case Qt::Key_F8:
                if (mode() != ormo::ui::EntryMode::Inspect) {
                    BKodverClick();
                    return true;
                }
                break;
            case Qt::Key_F10:
                if (secici(alan))
                    return true;
                break;
            case Qt::Key_Space:
                // Space multiplies a number by a thousand.
                if (auto* sayi = qobject_cast<NumberEdit*>(watched); sayi && !sayi->isReadOnly()) {
                    // Typing 2 and pressing space gives 2000, a second space 2000000. From 1e14 on
                    // the value stays as it is, but the key is still swallowed so that no space
                    // gets into the number.
                    if (std::abs(sayi->value()) < 1e14) {
                        sayi->setValue(sayi->value() * 1000);
                        setChanged(true);
                    }
                    return true;
                }
                break;
            default:
                break;
            }
        }
    }
    // Keys not used above go on to EntryDialog, which has its own handling.
    return EntryDialog::eventFilter(watched, event);
}

// Registers the function that opens this dialog, so callers need not know the class. It edits a
// copy: Kayit receives the result only when exec returns 1, and a cancelled dialog leaves the
// caller's record untouched. Mode 1 first passes the copy through StokKartKopyaHazirla. Kart and
// Kayittipi must be set before exec, because prepareFields reads both.
void TFStoknewKur() {
    StokKartDiyaloguKur([](QWidget* parent, StokKartBilgi& Kayit, int Mod) {
        TFStoknew F(parent);
        F.Kart = Kayit;
        if (Mod == 1)
            StokKartKopyaHazirla(F.Kart);
        F.Kayittipi = Mod;
        if (F.exec() != 1)
            return false;
        Kayit = F.Kart;
        return true;
    });
}

// Gives the calculator the six prices on screen, including unsaved ones, and writes its result to
// one of them. HedefFiyat counts from 1, so 4 leads to EFiyat[3], the first sale price. The new
// price reaches the database only with the next save.
void TFStoknew::fiyatHesapla() {
    TFStokfiyhesap F(this);
    for (size_t n = 0; n < F.Fiyatlar.size(); ++n)
        F.Fiyatlar[n] = EFiyat[n]->value();
    if (F.exec() != 1)
        return;
    EFiyat[F.HedefFiyat() - 1]->setValue(F.YeniFiyat());
    setChanged(true);
}
