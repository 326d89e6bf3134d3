/*
 * Collects the values of a bulk card update and hands them over as one TopluKartDegerleri through
 * Degerler. Some lists depend on another: brands on the producer, sub-groups on the group, and
 * each second menu level on its first. A change of the parent's index refills the dependent list,
 * while prepareFields loads the independent ones. The define buttons open other windows that can
 * change these tables, so their handlers reload the lists afterwards. Nothing is written to the
 * cards here.
 */
#include "stock/windows/tfstgrupbildegisnew.h"

#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/definitions/windows/tftiptanimla.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/web_ayar_acici.h"
#include "stock/windows/stok_arama_kutulari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::comboField;

TFStgrupbildegisnew::TFStgrupbildegisnew(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStgrupbildegisnew"));
    setWindowTitle(QStringLiteral("Toplu Bilgi Güncelleme ..."));
    ormo::ui::Form f(body());
    QWidget* b = body();
    // Builds a define button whose click runs islem. Without a focus policy the button is skipped
    // by Tab, and clicking it leaves the focus in the field being worked on.
    const auto tanimla = [this, b](const char* ad, std::function<void()> islem) {
        QPushButton* d = ormo::ui::button(b, QString::fromLatin1(ad), QStringLiteral("Tanımla"));
        d->setFocusPolicy(Qt::NoFocus);
        connect(d, &QPushButton::clicked, this, [islem = std::move(islem)] { islem(); });
        return d;
    };
    // Index -1 means no choice, which Degerler passes on as a lookup left empty. On Eurungrup the
    // index change also runs altGruplar, so clearing the group empties the sub-groups too.
    const auto temizle = [this, b](const char* ad, QComboBox* kutu) {
        QToolButton* t = ormo::ui::toolButton(b, QString::fromLatin1(ad), QStringLiteral("X"),
                                              QStringLiteral("Temizle"));
        connect(t, &QToolButton::clicked, this, [kutu] { kutu->setCurrentIndex(-1); });
        return t;
    };
    EUruntipi = comboField(b, QStringLiteral("EUruntipi"));
    f.row(QStringLiteral(" Ürün Tipi "),
          {EUruntipi, tanimla("BUruntipi", [this] { tipTanimla(1); })});
    EUreticiler = comboField(b, QStringLiteral("EUreticiler"));
    f.row(QStringLiteral(" Üretici "),
          {EUreticiler, tanimla("BUretici", [this] { tipTanimla(2); })});
    // Brands are defined in the same window as producers, hence the same type number 2 on both
    // buttons.
    EMarka = comboField(b, QStringLiteral("EMarka"));
    f.row(QStringLiteral(" Marka "), {EMarka, tanimla("BMarka", [this] { tipTanimla(2); })});
    ECinsiyet = comboField(b, QStringLiteral("ECinsiyet"));
    f.row(QStringLiteral(" Cinsiyet "),
          {ECinsiyet, tanimla("BCinsiyet", [this] { tipTanimla(3); })});
    ESezon = comboField(b, QStringLiteral("ESezon"));
    f.row(QStringLiteral(" Sezon Kodu "), {ESezon, tanimla("BSezon", [this] { tipTanimla(4); })});
    Eurungrup = comboField(b, QStringLiteral("Eurungrup"));
    f.row(QStringLiteral(" Ürün Grubu "), {Eurungrup, temizle("SbGrupTemizle", Eurungrup),
                                           tanimla("BGrup", [this] { grupTanimla(1); })});
    EUrunaltgrup = comboField(b, QStringLiteral("EUrunaltgrup"));
    f.row(QStringLiteral(" Ürün Alt Grubu "),
          {EUrunaltgrup, temizle("SbAltGrupTemizle", EUrunaltgrup),
           tanimla("BAltGrup", [this] { grupTanimla(3); })});
    EUstmenu1 = comboField(b, QStringLiteral("EUstmenu1"));
    EUstmenu2 = comboField(b, QStringLiteral("EUstmenu2"));
    f.row(QStringLiteral(" İnternetde Üst Menü Bağlantısı "),
          {EUstmenu1, EUstmenu2, tanimla("BUstmenu", [this] { webMenuTanimla(1); })});
    ESolmenu1 = comboField(b, QStringLiteral("ESolmenu1"));
    ESolmenu2 = comboField(b, QStringLiteral("ESolmenu2"));
    f.row(QStringLiteral(" İnternetde Sol Menü Bağlantısı "),
          {ESolmenu1, ESolmenu2, tanimla("BSolmenu", [this] { webMenuTanimla(2); })});
    EMinmiktar = ormo::ui::numberField(b, QStringLiteral("EMinmiktar"), 2);
    EMaxmiktar = ormo::ui::numberField(b, QStringLiteral("EMaxmiktar"), 2);
    f.row(QStringLiteral("Min. Miktar"), {EMinmiktar});
    f.row(QStringLiteral("Max.Miktar"), {EMaxmiktar});
    Cbinternet = ormo::ui::checkField(b, QStringLiteral("Cbinternet"),
                                      QStringLiteral("Bu Ürünü İnternetde Yayınla"));
    f.row(QString(), {Cbinternet});
    BGuncelle = addSaveButton(QStringLiteral("BGuncelle"), QStringLiteral("Güncelle"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EUruntipi);

    // Connected after all the boxes exist, because the handlers read the parent box and refill the
    // dependent one.
    connect(EUreticiler, &QComboBox::currentIndexChanged, this, [this] { markalar(); });
    connect(Eurungrup, &QComboBox::currentIndexChanged, this, [this] { altGruplar(); });
    connect(EUstmenu1, &QComboBox::currentIndexChanged, this, [this] {
        menuler(EUstmenu1, EUstmenu2, QStringLiteral("Webustmenu2"),
                QStringLiteral("Ustmenu1sira"));
    });
    connect(ESolmenu1, &QComboBox::currentIndexChanged, this, [this] {
        menuler(ESolmenu1, ESolmenu2, QStringLiteral("Websolmenu2"),
                QStringLiteral("Solmenu1sira"));
    });
}

// Loads just the lists that need no parent; brands, sub-groups and second menu levels come from
// markalar, altGruplar and menuler. It also serves as the reload after a define window closes, so
// it must stay repeatable.
void TFStgrupbildegisnew::prepareFields() {
    ormo::db::Connection& c = hooks().database();
    for (auto [kutu, tablo] : {std::pair{EUreticiler, "Ureticiler"},
                               {ESezon, "Sezonlar"},
                               {ECinsiyet, "Cinsiyet"},
                               {EUruntipi, "Uruntipi"},
                               {Eurungrup, "Stokgrup"}})
        AramaKutusuDoldur(c, kutu, QString::fromLatin1(tablo));
    // The two empty arguments are the WHERE text and its bound values, which markalar fills in.
    // The menus are sorted by their Siralama column.
    AramaKutusuDoldur(c, EUstmenu1, QStringLiteral("Webustmenu1"), {}, {},
                      QStringLiteral("Siralama"));
    AramaKutusuDoldur(c, ESolmenu1, QStringLiteral("Websolmenu1"), {}, {},
                      QStringLiteral("Siralama"));
}

TopluKartDegerleri TFStgrupbildegisnew::Degerler() const {
    TopluKartDegerleri d;
    d.Ureticisi = AramaDegeri(EUreticiler);
    d.Marka = AramaDegeri(EMarka);
    d.Uruntipi = AramaDegeri(EUruntipi);
    d.Cinsiyet = AramaDegeri(ECinsiyet);
    d.Sezon = AramaDegeri(ESezon);
    // A tick box has no empty state here: unticked is handed over as false, whereas an empty
    // lookup or a level of 0 stands for no value.
    d.Webgoster = Cbinternet->isChecked();
    d.Stokgrup = AramaDegeri(Eurungrup);
    d.Stokaltgr = AramaDegeri(EUrunaltgrup);
    d.Minseviye = EMinmiktar->value();
    d.Maxseviye = EMaxmiktar->value();
    d.Webustmenu1 = AramaDegeri(EUstmenu1);
    d.Webustmenu2 = AramaDegeri(EUstmenu2);
    d.Websolmenu1 = AramaDegeri(ESolmenu1);
    d.Websolmenu2 = AramaDegeri(ESolmenu2);
    return d;
}

// The list is cleared before the producer is tested, so brands of the previous producer cannot
// remain when none is chosen. With producer key 7 the list holds the Markalar rows whose Uretici
// is 7.
void TFStgrupbildegisnew::markalar() {
    EMarka->clear();
    if (const int uretici = AramaDegeri(EUreticiler))
        AramaKutusuDoldur(hooks().database(), EMarka, QStringLiteral("Markalar"),
                          QStringLiteral(" WHERE Uretici = :Uretici"),
                          {{QStringLiteral("Uretici"), uretici}});
}

// The chosen sub-group stays while the new group has sub-groups.
void TFStgrupbildegisnew::altGruplar() {
    // Unlike markalar and menuler, this does not clear the list before a refill; it empties it
    // itself only when no group is chosen.
    const int grup = AramaDegeri(Eurungrup);
    if (grup == 0) {
        EUrunaltgrup->clear();
        return;
    }
    AramaKutusuDoldur(hooks().database(), EUrunaltgrup, QStringLiteral("Stokaltgr"),
                      QStringLiteral(" WHERE Grupsira = :Grup"), {{QStringLiteral("Grup"), grup}});
}

// Shared by the top and left menus. Tablo and Baglanti become part of the SQL text, since table
// and column names cannot be bound as parameters, so callers must pass fixed names; the parent key
// is bound. With key 4 in EUstmenu1, EUstmenu2 gets the Webustmenu2 rows whose Ustmenu1sira is 4,
// in Siralama order.
void TFStgrupbildegisnew::menuler(QComboBox* Ust, QComboBox* Alt, const QString& Tablo,
                                  const QString& Baglanti) {
    Alt->clear();
    if (const int ust = AramaDegeri(Ust))
        AramaKutusuDoldur(hooks().database(), Alt, Tablo,
                          QStringLiteral(" WHERE ") + Baglanti + QStringLiteral(" = :Sirano"),
                          {{QStringLiteral("Sirano"), ust}}, QStringLiteral("Siralama"));
}

void TFStgrupbildegisnew::webMenuTanimla(int Sayfa) {
    WebAyarlariniAc(this, Sayfa);
    prepareFields();
}

// TipNo picks what is defined: 1 product type, 2 producer and brand, 3 gender, 4 season. The
// window's result is not examined, so the lists are reloaded however it was closed. markalar is
// called explicitly because prepareFields does not load brands, and an unchanged producer index
// would send no signal.
void TFStgrupbildegisnew::tipTanimla(int TipNo) {
    TFTiptanimla F(this);
    F.TipNo = TipNo;
    F.showModal();
    prepareFields();
    markalar();
}

// Type 1 reloads the groups; the other value in use, 3, reloads the sub-groups of the current
// group. Eurungrup is passed in both cases.
void TFStgrupbildegisnew::grupTanimla(int GrupTipi) {
    YeniGrupTanimla(this, Eurungrup, GrupTipi);
    if (GrupTipi == 1)
        AramaKutusuDoldur(hooks().database(), Eurungrup, QStringLiteral("Stokgrup"));
    else
        altGruplar();
}
