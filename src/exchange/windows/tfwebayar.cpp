/*
 * Edits the settings of the web shop on a set of tabs. The constructor only builds controls; the
 * first showEvent fills the group, menu and price lists and then the stored settings, which need
 * those lists to be there. The fields are gathered and written together by BKaydetClick, while the
 * menu tabs write each change to the database at once, so leaving with "Çıkış" does not undo menu
 * edits. Two pairs of lists are matched by position and must stay in step: gruplar_ with the
 * entries of EUyecarigrup, and EGorunum with the names from WebGorunumSutunlari.
 */
#include "exchange/windows/tfwebayar.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "shell/data/tdm.h"
#include "shell/definitions/windows/tfkartgruptan.h"
#include "shell/ui/birbilgial.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

constexpr int kWebCariGrupTipi = 2;

// Every database call in this window goes through this one connection, so Dm has to exist before
// the window is first shown.
ormo::db::Connection& webSirketi() {
    return Dm->DBK_Ormodb;
}

// Gives the two buttons the ids 0 and 1 in the order of the captions, and these ids are what is
// saved: for stock, "Göster" is 0 and "Gösterme" is 1. Swapping the captions would turn the
// meaning of stored settings round. The first button starts checked, so a choice exists even when
// no settings are read.
QButtonGroup* webSecenekleri(QWidget* parent, QFormLayout* f, const QString& baslik,
                             const QString& ilk, const QString& ikinci) {
    auto* g = new QButtonGroup(parent);
    auto* kutu = new QGroupBox(baslik, parent);
    auto* l = new QHBoxLayout(kutu);
    int i = 0;
    for (const QString& s : {ilk, ikinci}) {
        auto* r = new QRadioButton(s, kutu);
        g->addButton(r, i++);
        l->addWidget(r);
    }
    g->button(0)->setChecked(true);
    f->addRow(kutu);
    return g;
}

QPlainTextEdit* webMetinSayfasi(QTabWidget* t, const QString& baslik, const QString& ad) {
    auto* e = ormo::ui::named(new QPlainTextEdit(t), ad);
    t->addTab(e, baslik);
    return e;
}

void webRenkSayfasiAc() {
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("https://www.w3schools.com/colors/colors_names.asp")));
}

} // namespace

// The order of the addTab calls fixes the tab numbers that SayfaIndex refers to: 0 is "Genel", 3
// "Firma Bilgileri", 9 "Görünüm". A tab put in between shifts the later ones for whoever opens the
// window at a given page.
TFWebayar::TFWebayar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FWebayar"));
    setWindowTitle(QStringLiteral("Web Ayarları"));
    auto* ana = new QVBoxLayout(this);
    Sayfalar = ormo::ui::named(new QTabWidget(this), QStringLiteral("Sayfalar"));
    Sayfalar->addTab(genelSayfasi(), QStringLiteral("Genel"));
    Sayfalar->addTab(menuSayfasi(0), QStringLiteral("Üst Menü"));
    Sayfalar->addTab(menuSayfasi(1), QStringLiteral("Sol Menü"));
    Sayfalar->addTab(firmaSayfasi(), QStringLiteral("Firma Bilgileri"));
    EUlasim =
        webMetinSayfasi(Sayfalar, QStringLiteral("Bize Ulaşın Sayfası"), QStringLiteral("EUlasim"));
    EHakkinda = webMetinSayfasi(Sayfalar, QStringLiteral("Hakkında"), QStringLiteral("EHakkinda"));
    EKosullar = webMetinSayfasi(Sayfalar, QStringLiteral("Koşullar"), QStringLiteral("EKosullar"));
    ESorucevap =
        webMetinSayfasi(Sayfalar, QStringLiteral("Soru Cevap"), QStringLiteral("ESorucevap"));
    auto* meta = new QWidget(Sayfalar);
    auto* ml = new QFormLayout(meta);
    EMetakeys = ormo::ui::named(new QPlainTextEdit(meta), QStringLiteral("EMetakeys"));
    EMetadesc = ormo::ui::named(new QPlainTextEdit(meta), QStringLiteral("EMetadesc"));
    EGooglesv = ormo::ui::textField(meta, QStringLiteral("EGooglesv"), 100);
    ml->addRow(QStringLiteral(" Anahtarlar (Keywords) "), EMetakeys);
    ml->addRow(QStringLiteral(" Tanım (Description) "), EMetadesc);
    ml->addRow(QStringLiteral("Google site verification"), EGooglesv);
    Sayfalar->addTab(meta, QStringLiteral("Meta Tags"));
    Sayfalar->addTab(gorunumSayfasi(), QStringLiteral("Görünüm"));
    ana->addWidget(Sayfalar, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    auto* kaydet = ormo::ui::button(this, QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    auto* cikis = ormo::ui::button(this, QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(cikis);
    ana->addLayout(dugmeler);
    connect(kaydet, &QPushButton::clicked, this, [this] { BKaydetClick(); });
    // Leaves without calling BKaydetClick, so changes in the fields are dropped.
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 640);
}

// The price and group combos are created empty here; showEvent fills them once the window is
// opened.
QWidget* TFWebayar::genelSayfasi() {
    auto* w = new QWidget(this);
    auto* f = new QFormLayout(w);
    EStokdurum = webSecenekleri(w, f, QStringLiteral(" Stokda Olmayan Ürünleri "),
                                QStringLiteral("Göster"), QStringLiteral("Gösterme"));
    EDeffiyat = ormo::ui::comboField(w, QStringLiteral("EDeffiyat"));
    f->addRow(QStringLiteral(" Sayfa İlk Açıldığında Gösterilecek Fiyat "), EDeffiyat);
    ECarideffiy = ormo::ui::comboField(w, QStringLiteral("ECarideffiy"));
    f->addRow(QStringLiteral(" Yeni Üyeye Atanacak Fiyat "), ECarideffiy);
    EHemensiparis = webSecenekleri(w, f, QStringLiteral(" Kayıt Olduğu Anda Onaylanmadan Sipariş "),
                                   QStringLiteral("Giremesin"), QStringLiteral("Girebilsin"));
    EUyecarigrup = ormo::ui::comboField(w, QStringLiteral("EUyecarigrup"));
    auto* tanimla = ormo::ui::button(w, QStringLiteral("BSturgrtanim"), QStringLiteral("Tanımla"));
    auto* temizle = ormo::ui::button(w, QStringLiteral("Sbgruptemize"), QStringLiteral("Temizle"));
    f->addRow(QStringLiteral("Üyelerin Atılacağı Cari Grubu"),
              ormo::ui::sideBySide({EUyecarigrup, tanimla, temizle}, w));
    connect(tanimla, &QPushButton::clicked, this, [this] {
        TFKartgruptan F(this);
        F.GrupTipi = kWebCariGrupTipi;
        F.Islem = 1;
        F.exec();
        // The groups are read again whatever the group window returned, since entries may have
        // been changed in it. The current selection survives because gruplariOku finds it by
        // number.
        gruplariOku();
    });
    // Entry 0 is the blank one that gruplariOku puts first, and it is saved as group 0.
    connect(temizle, &QPushButton::clicked, this, [this] { EUyecarigrup->setCurrentIndex(0); });
    EBannerdosya = ormo::ui::textField(w, QStringLiteral("EBannerdosya"), 255);
    f->addRow(QStringLiteral("Flash Dosyası"), EBannerdosya);
    CbUstmenuolsun =
        ormo::ui::checkField(w, QStringLiteral("CbUstmenuolsun"), QStringLiteral("Üst menü olsun"));
    CbSolmenuolsun =
        ormo::ui::checkField(w, QStringLiteral("CbSolmenuolsun"), QStringLiteral("Sol menü olsun"));
    f->addRow(ormo::ui::sideBySide({CbUstmenuolsun, CbSolmenuolsun}, w));
    // The position of a caption decides which flag it sets: CbGonder[i] is copied to gonder[i] on
    // saving. The captions must therefore follow the order in which WebAyarlariniKaydet reads the
    // flags.
    const char* const gonder[kWebGonderSayisi] = {"Üst menüyü yeniden hazırlayıp gönder",
                                                  "Etiketleri hazırlayıp yeniden gönder",
                                                  "Sol menüyü yeniden hazırlayıp gönder",
                                                  "Cari Hareket Tiplerini Yeniden Yaz",
                                                  "Ulaşım bilgilerini hazırlayıp yeniden gönder",
                                                  "Hakkında bilgilerini hazırlayıp yeniden gönder",
                                                  "Koşullar bilgilerini hazırlayıp yeniden gönder",
                                                  "Soru ve Cevapları hazırlayıp yeniden gönder"};
    auto* kutular = new QGridLayout;
    for (int i = 0; i < kWebGonderSayisi; ++i) {
        CbGonder[i] = ormo::ui::checkField(w, QStringLiteral("CbGonder%1").arg(i + 1),
                                           QString::fromUtf8(gonder[i]));
        // Two boxes to a row: i = 5 goes to row 2, column 1.
        kutular->addWidget(CbGonder[i], i / 2, i % 2);
    }
    CbGorunumgonder = ormo::ui::checkField(w, QStringLiteral("CbGorunumgonder"),
                                           QStringLiteral("Görünümü yeniden hazırlayıp gönder"));
    // This is the row below the others as long as the count is even: with 8 boxes the last is in
    // row 3 and this one in row 4. With 9, the last box would already be in row 4, column 0, and
    // the two would overlap.
    kutular->addWidget(CbGorunumgonder, kWebGonderSayisi / 2, 0);
    f->addRow(kutular);
    return w;
}

QWidget* TFWebayar::firmaSayfasi() {
    auto* w = new QWidget(this);
    auto* f = new QFormLayout(w);
    // Takes the member pointer by reference, so the created field is stored in the class. Captions
    // go through fromUtf8 because they hold Turkish letters; the object names are plain ASCII.
    const auto alan = [&](QLineEdit*& e, const char* ad, const char* baslik, int uzunluk) {
        e = ormo::ui::textField(w, QString::fromLatin1(ad), uzunluk);
        f->addRow(QString::fromUtf8(baslik), e);
    };
    alan(EUnvan, "EUnvan", "Firma Ünvanı", 50);
    alan(EAdres1, "EAdres1", "Adres-1", 50);
    alan(EAdres2, "EAdres2", "Adres-2", 50);
    alan(ESehir, "ESehir", "Şehir", 50);
    alan(ETelefon, "ETelefon", "Telefon", 50);
    EFirmazeminren = ormo::ui::textField(w, QStringLiteral("EFirmazeminren"), 50);
    auto* renk =
        ormo::ui::button(w, QStringLiteral("BZeminrenk"), QStringLiteral("Zemin Renkleri"));
    connect(renk, &QPushButton::clicked, this, [] { webRenkSayfasiAc(); });
    f->addRow(QStringLiteral("Zemin Rengi"), ormo::ui::sideBySide({EFirmazeminren, renk}, w));
    BFirmabilgihazirla = ormo::ui::button(w, QStringLiteral("BFirmabilgihazirla"),
                                          QStringLiteral("Bilgiyi Yeniden Hazırla"));
    connect(BFirmabilgihazirla, &QPushButton::clicked, this, [this] { BFirmabilgihazirlaClick(); });
    f->addRow(BFirmabilgihazirla);
    EFirmadiv = ormo::ui::textField(w, QStringLiteral("EFirmadiv"), 255);
    f->addRow(EFirmadiv);
    EFirmabilgi = ormo::ui::named(new QPlainTextEdit(w), QStringLiteral("EFirmabilgi"));
    f->addRow(EFirmabilgi);
    CbFirmabilhazgon =
        ormo::ui::checkField(w, QStringLiteral("CbFirmabilhazgon"),
                             QStringLiteral("Firma bilgilerini hazırlayıp yeniden gönder"));
    f->addRow(CbFirmabilhazgon);
    return w;
}

// Builds the appearance fields group by group while n counts on across the groups, so field n gets
// the name of column n and lands in EGorunum[n]. Loading, saving and the "İlk Değerler" buttons
// all rely on that match.
QWidget* TFWebayar::gorunumSayfasi() {
    auto* w = new QWidget(this);
    auto* l = new QGridLayout(w);
    // The captions are listed in column order. The groups hold 2, 4, 6, 7 and 7 fields, 26 in all,
    // and WebGorunumSutunlari must have at least that many names, as it is indexed without a
    // check. A field added here needs a column and a first value at the same position.
    const struct {
        const char* baslik;
        std::vector<const char*> alanlar;
    } gruplar[] = {
        {" Ana Ekran (Ana Div) ", {"Top", "Background Color"}},
        {" Ana Tablo (AnaTable) ", {"Width", "Left Margin", "Right Margin", "Background Color"}},
        {" Sepet ", {"Height", "Width", "Background Color", "Right", "Bottom", "Border"}},
        {" Sepet Button ",
         {"Font-Family", "Font-Size", "Font-Weight", "Width", "Height", "Color",
          "Background Color"}},
        {" Ürün ", {"Padding", "Margin", "Width", "Height", "Border", "Background", "Hover"}},
    };
    const QStringList& sutunlar = WebGorunumSutunlari();
    int n = 0, g = 0;
    for (const auto& grup : gruplar) {
        auto* kutu = new QGroupBox(QString::fromUtf8(grup.baslik), w);
        auto* f = new QFormLayout(kutu);
        // The group owns the indexes from ilk up to but not including son; for " Sepet " these are
        // 6 and 12, so its button resets fields 6 to 11.
        const int ilk = n;
        for (const char* a : grup.alanlar) {
            QLineEdit* e = ormo::ui::textField(kutu, QStringLiteral("E") + sutunlar[n], 35);
            EGorunum.push_back(e);
            f->addRow(QString::fromLatin1(a), e);
            ++n;
        }
        auto* ilkDegerler = ormo::ui::button(kutu, QStringLiteral("BIlk%1").arg(g + 1),
                                             QStringLiteral("İlk Değerler"));
        const int son = n;
        // Both bounds are captured by value because n has moved on by the time the button is
        // clicked. Only the text on screen changes; the values are stored on saving.
        connect(ilkDegerler, &QPushButton::clicked, this, [this, ilk, son] {
            for (int i = ilk; i < son; ++i)
                EGorunum[i]->setText(WebGorunumIlkDegerleri()[i]);
        });
        f->addRow(ilkDegerler);
        // Three groups to a row, so the five of them end at row 1, column 1. Row 1, column 2 stays
        // free for the colour button added below; a sixth group would land on it.
        l->addWidget(kutu, g / 3, g % 3);
        ++g;
    }
    auto* renk = ormo::ui::button(w, QStringLiteral("BRenkkod"), QStringLiteral("Renk Kodları"));
    connect(renk, &QPushButton::clicked, this, [] { webRenkSayfasiAc(); });
    l->addWidget(renk, 1, 2, Qt::AlignBottom);
    return w;
}

// Builds one menu tab with the main entries on the left and the sub-entries of the current one on
// the right. Page 0 is the top menu and page 1 the left menu. The entry in Menuler is filled here,
// and the other menu methods look up their tables and grids through it.
QWidget* TFWebayar::menuSayfasi(int Sayfa) {
    MenuSayfasi& m = Menuler[Sayfa];
    m.Ust = Sayfa == 0 ? WebMenu::Ust1 : WebMenu::Sol1;
    m.Alt = Sayfa == 0 ? WebMenu::Ust2 : WebMenu::Sol2;
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    const QString onek = Sayfa == 0 ? QStringLiteral("Ust") : QStringLiteral("Sol");
    for (const bool alt : {false, true}) {
        auto* kutu = new QVBoxLayout;
        auto* grid = ormo::ui::named(new ormo::ui::GridView(w),
                                     QStringLiteral("Db") + onek +
                                         (alt ? QStringLiteral("menu2") : QStringLiteral("menu1")));
        std::vector<ormo::ui::GridColumn> sutunlar{
            {QStringLiteral("Siralama"), QStringLiteral("Sıra No"), ColumnKind::Integer, 50},
            {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 200}};
        // Only main entries have the count column. Its caption differs between the pages, but the
        // field is the same.
        if (!alt)
            sutunlar.push_back(
                {QStringLiteral("Stoksayisi"),
                 Sayfa == 0 ? QStringLiteral("Stok Sayısı") : QStringLiteral("Ürün Sayısı"),
                 ColumnKind::Integer, 70});
        grid->gridModel().setColumns(sutunlar);
        (alt ? m.Dbalt : m.Dbust) = grid;
        kutu->addWidget(grid, 1);
        auto* dugmeler = new QHBoxLayout;
        const QString ad = onek + (alt ? QStringLiteral("2") : QStringLiteral("1"));
        // Joins the name parts, as in "BEkleUst1" or "BSilSol2", so the buttons of the four grids
        // have different object names. The lambda is used only inside this loop pass, so it may
        // capture by reference; the click handlers outlive it and capture their values.
        const auto dugme = [&](const QString& nesne, const QString& baslik, auto islem) {
            auto* b = ormo::ui::button(w, nesne + ad, baslik);
            connect(b, &QPushButton::clicked, this, islem);
            dugmeler->addWidget(b);
        };
        dugme(QStringLiteral("BEkle"), QStringLiteral("Ekle"),
              [this, Sayfa, alt] { MenuEkle(Sayfa, alt); });
        dugme(QStringLiteral("BDuzelt"), QStringLiteral("Düzelt"),
              [this, Sayfa, alt] { MenuDuzelt(Sayfa, alt); });
        dugme(QStringLiteral("BSil"), QStringLiteral("Sil"),
              [this, Sayfa, alt] { MenuSil(Sayfa, alt); });
        // Moving and sorting exist only for the main entries of the left menu, which is why
        // MenuTasi and MenuIsimSirasi work on page 1 without taking a page.
        if (Sayfa == 1 && !alt) {
            dugme(QStringLiteral("BYukari"), QStringLiteral("Yukarı"), [this] { MenuTasi(-1); });
            dugme(QStringLiteral("BAsagi"), QStringLiteral("Aşağı"), [this] { MenuTasi(1); });
            dugme(QStringLiteral("BIsim"), QStringLiteral("İsim Sırasına Göre Sırala"),
                  [this] { MenuIsimSirasi(); });
        }
        kutu->addLayout(dugmeler);
        l->addLayout(kutu, 1);
    }
    // Connected after the loop, when both grids exist. Moving to another main entry reloads the
    // sub-entries for it. The connection is to the current selection model, and giving the grid a
    // different model would replace that object and cut the link.
    connect(m.Dbust->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, Sayfa] { menuyuOku(Sayfa, true, 0); });
    return w;
}

// Loads the data once, on the first show. The flag is set before loading, so a later show neither
// repeats a failed load nor adds the prices to the combos a second time.
void TFWebayar::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    try {
        // The order matters: WebAyarlariOku selects the group and the prices in lists that must
        // already be filled. A database error skips the remaining steps, shows the message and
        // leaves the window open.
        gruplariOku();
        for (int s = 0; s < 2; ++s)
            menuyuOku(s, false, 0);
        const QStringList fiyatlar = WebFiyatListesi(webSirketi());
        EDeffiyat->addItems(fiyatlar);
        ECarideffiy->addItems(fiyatlar);
        WebAyarlariOku();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
    // A page number outside the existing tabs opens the first one. This also runs after a failed
    // load.
    Sayfalar->setCurrentIndex(SayfaIndex >= 0 && SayfaIndex < Sayfalar->count() ? SayfaIndex : 0);
}

// Fills the combo and gruplar_ side by side, so the number at an index belongs to the entry at
// that index. Index 0 is a blank entry with number 0, meaning no group.
void TFWebayar::gruplariOku() {
    // The selected number has to be taken before both lists are cleared. On the first call
    // gruplar_ is still empty and 0 is used.
    const int secili = gruplar_.empty() || EUyecarigrup->currentIndex() < 0
                           ? 0
                           : gruplar_[EUyecarigrup->currentIndex()];
    gruplar_ = {0};
    EUyecarigrup->clear();
    EUyecarigrup->addItem(QString());
    ormo::db::Query q(webSirketi(),
                      QStringLiteral("SELECT Sirano, Aciklama FROM Carigrup ORDER BY Aciklama"));
    q.setReadWhole(true);
    for (q.open(); !q.eof(); q.next()) {
        gruplar_.push_back(q.asInt(QStringLiteral("Sirano")));
        EUyecarigrup->addItem(q.asText(QStringLiteral("Aciklama")));
    }
    q.close();
    // Searching by number keeps the selection when positions shift: with {0, 7, 3} and group 3
    // chosen, a new group 9 may give {0, 7, 9, 3}, and the index moves from 2 to 3. A group that
    // is gone falls back to the blank entry.
    const auto it = std::find(gruplar_.begin(), gruplar_.end(), secili);
    EUyecarigrup->setCurrentIndex(it == gruplar_.end() ? 0 : int(it - gruplar_.begin()));
}

// Puts the stored settings into the fields. When there are none to read, the fields keep the state
// they were built with, but the appearance values are still loaded.
void TFWebayar::WebAyarlariOku() {
    WebAyar a;
    // The leading :: is needed to reach the free function; without it the name would resolve to
    // this method.
    if (::WebAyarlariOku(webSirketi(), a)) {
        // Any stored value other than 1 selects the first option, so an unexpected number cannot
        // ask for a button that does not exist.
        EStokdurum->button(a.Stokdurum == 1 ? 1 : 0)->setChecked(true);
        EHemensiparis->button(a.Hemensiparis == 1 ? 1 : 0)->setChecked(true);
        EDeffiyat->setCurrentIndex(a.Deffiyat);
        ECarideffiy->setCurrentIndex(a.Carideffiy);
        // A stored group that is no longer in the list shows as blank, and saving the window then
        // stores 0 in its place.
        const auto it = std::find(gruplar_.begin(), gruplar_.end(), a.Uyecarigrup);
        EUyecarigrup->setCurrentIndex(it == gruplar_.end() ? 0 : int(it - gruplar_.begin()));
        EBannerdosya->setText(a.Bannerdosya);
        CbUstmenuolsun->setChecked(a.Ustmenuolsun);
        CbSolmenuolsun->setChecked(a.Solmenuolsun);
        EUnvan->setText(a.Unvan);
        EAdres1->setText(a.Adres1);
        EAdres2->setText(a.Adres2);
        ESehir->setText(a.Sehir);
        ETelefon->setText(a.Telefon);
        EFirmadiv->setText(a.Firmadiv);
        EFirmabilgi->setPlainText(a.Firmabilgi);
        // An empty colour is shown as white and will be saved as that text, not as empty.
        EFirmazeminren->setText(a.Firmazeminren.isEmpty() ? QStringLiteral("#FFFFFF")
                                                          : a.Firmazeminren);
        CbFirmabilhazgon->setChecked(a.Firmabilhazgon);
        EUlasim->setPlainText(a.Ulasim);
        EHakkinda->setPlainText(a.Hakkinda);
        EKosullar->setPlainText(a.Kosullar);
        ESorucevap->setPlainText(a.Sorucevap);
        EMetakeys->setPlainText(a.Metakeys);
        EMetadesc->setPlainText(a.Metadesc);
        EGooglesv->setText(a.Googlesv);
    }
    const QStringList g = WebGorunumOku(webSirketi());
    // Stops at the shorter of the two lists, so fields without a stored value are left as they
    // are.
    for (int i = 0; i < g.size() && i < static_cast<int>(EGorunum.size()); ++i)
        EGorunum[i]->setText(g[i]);
}

// Collects the fields in the reverse direction of WebAyarlariOku. A setting added to one of the
// two must be added to the other, or it will not survive a load and save.
void TFWebayar::BKaydetClick() {
    WebAyar a;
    a.Stokdurum = EStokdurum->checkedId() == 1 ? 1 : 0;
    a.Hemensiparis = EHemensiparis->checkedId() == 1 ? 1 : 0;
    // A combo without a selection reports -1, for instance when the price list could not be
    // loaded; that is saved as 0.
    a.Deffiyat = std::max(0, EDeffiyat->currentIndex());
    a.Carideffiy = std::max(0, ECarideffiy->currentIndex());
    const int g = EUyecarigrup->currentIndex();
    // The index is checked against gruplar_ because the list is empty if loading the groups failed
    // before it began; 0 is then saved.
    a.Uyecarigrup = g >= 0 && g < static_cast<int>(gruplar_.size()) ? gruplar_[g] : 0;
    a.Bannerdosya = EBannerdosya->text();
    a.Ustmenuolsun = CbUstmenuolsun->isChecked();
    a.Solmenuolsun = CbSolmenuolsun->isChecked();
    a.Unvan = EUnvan->text();
    a.Adres1 = EAdres1->text();
    a.Adres2 = EAdres2->text();
    a.Sehir = ESehir->text();
    a.Telefon = ETelefon->text();
    a.Firmadiv = EFirmadiv->text();
    a.Firmabilgi = EFirmabilgi->toPlainText();
    a.Firmazeminren = EFirmazeminren->text();
    a.Firmabilhazgon = CbFirmabilhazgon->isChecked();
    a.Ulasim = EUlasim->toPlainText();
    a.Hakkinda = EHakkinda->toPlainText();
    a.Kosullar = EKosullar->toPlainText();
    a.Sorucevap = ESorucevap->toPlainText();
    a.Metakeys = EMetakeys->toPlainText();
    a.Metadesc = EMetadesc->toPlainText();
    a.Googlesv = EGooglesv->text();
    // These send flags come only from the boxes ticked in this session and are not restored on
    // loading. CbFirmabilhazgon differs: it is part of the settings and is read back.
    WebGonderBayraklari gonder{};
    for (int i = 0; i < kWebGonderSayisi; ++i)
        gonder[i] = CbGonder[i]->isChecked();
    QStringList gorunum;
    // Keeps the order of EGorunum, which is how each text finds its column.
    for (QLineEdit* e : EGorunum)
        gorunum << e->text();
    try {
        // On a database error the method returns before done(1), so the window stays open with
        // everything that was typed.
        WebAyarlariniKaydet(webSirketi(), a, gonder, gorunum, CbGorunumgonder->isChecked());
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
        return;
    }
    done(1);
}

// Builds the company block from what is in the fields now, saved or not, and overwrites any manual
// edits in the two result fields. It also ticks the send box. Nothing reaches the database until
// "Kaydet".
void TFWebayar::BFirmabilgihazirlaClick() {
    const WebFirmaBlogu b =
        WebFirmaBloguHazirla(EUnvan->text(), EAdres1->text(), EAdres2->text(), ESehir->text(),
                             ETelefon->text(), EFirmazeminren->text());
    EFirmadiv->setText(b.Firmadiv);
    EFirmabilgi->setPlainText(b.Firmabilgi);
    CbFirmabilhazgon->setChecked(true);
}

// Returns 0 when no row is current, and the callers take 0 as nothing selected.
int TFWebayar::menuSirano(int Sayfa, bool Alt) const {
    ormo::ui::GridView* g = Alt ? Menuler[Sayfa].Dbalt : Menuler[Sayfa].Dbust;
    const int r = g->currentRow();
    return r < 0 ? 0 : g->gridModel().value(r, QStringLiteral("Sirano")).toInt();
}

// Loads one grid of a page. For sub-entries it takes the current main entry as parent, so the main
// grid must be loaded first; with no main entry the parent is 0.
void TFWebayar::menuyuOku(int Sayfa, bool Alt, int Sirano, bool Son) {
    const MenuSayfasi& m = Menuler[Sayfa];
    const WebMenu menu = Alt ? m.Alt : m.Ust;
    ormo::ui::GridView* g = Alt ? m.Dbalt : m.Dbust;
    const int ust = Alt ? menuSirano(Sayfa, false) : 0;
    // The parent number is captured by value, so the query stays tied to the entry that was
    // current at this call even if the selection moves later.
    auto liste = std::make_unique<ormo::db::ListQuery>(
        webSirketi(), WebMenuSorgusu(menu), QString::fromLatin1(WebMenuSirasi),
        QStringLiteral("Sirano"), [ust, Alt](ormo::db::Query& q) {
            // Only the sub-entry query is given a parent value.
            if (Alt)
                q.bind(QStringLiteral("Ust"), ust);
        });
    // The grid takes over ownership of the query here, so liste must not be used afterwards.
    g->open(std::move(liste), QStringLiteral("Sirano"), Sirano, Son ? INT_MAX : 0);
    // A new main list can have another current entry, or none, so its sub-entries are loaded again
    // too. The inner call has Alt set and goes no deeper.
    if (!Alt)
        menuyuOku(Sayfa, true, 0);
}

// Adds an entry under the current main entry, or a main entry itself. A sub-entry needs a parent,
// so without a current main entry nothing happens, not even the text dialog.
void TFWebayar::MenuEkle(int Sayfa, bool Alt) {
    const int ust = Alt ? menuSirano(Sayfa, false) : 0;
    if (Alt && ust == 0)
        return;
    TFBirbilgial F(this);
    F.BilgiTuru = 5;
    // Cancelling and entering only blanks both end without a change.
    if (F.exec() != 1 || F.EAciklama->text().trimmed().isEmpty())
        return;
    try {
        const MenuSayfasi& m = Menuler[Sayfa];
        const int yeni =
            WebMenuEkle(webSirketi(), Alt ? m.Alt : m.Ust, F.EAciklama->text().trimmed(), ust);
        // The number returned by the insert is passed on so that the grid can go to the new entry.
        menuyuOku(Sayfa, Alt, yeni, true);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// Changes the text of the current entry. The number is taken before the dialog opens and is used
// both for the update and for finding the row again after the reload.
void TFWebayar::MenuDuzelt(int Sayfa, bool Alt) {
    const int sirano = menuSirano(Sayfa, Alt);
    if (sirano == 0)
        return;
    ormo::ui::GridView* g = Alt ? Menuler[Sayfa].Dbalt : Menuler[Sayfa].Dbust;
    TFBirbilgial F(this);
    F.BilgiTuru = 5;
    F.EAciklama->setText(
        g->gridModel().value(g->currentRow(), QStringLiteral("Aciklama")).toString());
    if (F.exec() != 1 || F.EAciklama->text().trimmed().isEmpty())
        return;
    try {
        const MenuSayfasi& m = Menuler[Sayfa];
        WebMenuDuzelt(webSirketi(), Alt ? m.Alt : m.Ust, sirano, F.EAciklama->text().trimmed());
        menuyuOku(Sayfa, Alt, sirano);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// Deletes the current entry after a confirmation. A main entry that still has sub-entries in the
// grid is refused before the user is asked.
void TFWebayar::MenuSil(int Sayfa, bool Alt) {
    const int sirano = menuSirano(Sayfa, Alt);
    if (sirano == 0)
        return;
    const MenuSayfasi& m = Menuler[Sayfa];
    // The sub-menus are looked at first and again inside the delete.
    if (!Alt && m.Dbalt->gridModel().rowCount() > 0) {
        UyariMesaj(QStringLiteral("Önce bu menünün alt seçeneklerini silin !.."), 0);
        return;
    }
    if (SilmeOnayi() != 1)
        return;
    try {
        // A false result gives the same warning as the check above. The list is reloaded in both
        // cases, and for a main entry that brings in sub-entries the grid did not show yet.
        if (!WebMenuSil(webSirketi(), Alt ? m.Alt : m.Ust, sirano))
            UyariMesaj(QStringLiteral("Önce bu menünün alt seçeneklerini silin !.."), 0);
        menuyuOku(Sayfa, Alt, 0);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// Moves the current main entry of the left menu: -1 comes from "Yukarı" and 1 from "Aşağı".
// Reloading with the same number keeps the moved entry current, so repeated clicks carry on with
// it.
void TFWebayar::MenuTasi(int Yon) {
    const int sirano = menuSirano(1, false);
    if (sirano == 0)
        return;
    try {
        WebMenuTasi(webSirketi(), WebMenu::Sol1, sirano, Yon);
        menuyuOku(1, false, sirano);
        // The click left the focus on the button; giving it back lets the arrow keys work in the
        // list.
        Menuler[1].Dbust->setFocus();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

void TFWebayar::MenuIsimSirasi() {
    try {
        // Read before sorting because the row position may change, while the number still
        // identifies the entry afterwards.
        const int sirano = menuSirano(1, false);
        WebMenuIsimSirasi(webSirketi(), WebMenu::Sol1);
        menuyuOku(1, false, sirano);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// QDialog answers Enter by clicking its default button, which could save or close the window while
// someone is typing in a one-line field. Swallowing the key here prevents that. The multi-line
// editors handle Enter themselves, so new lines still work, and other keys such as Escape keep
// their usual effect.
void TFWebayar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}
