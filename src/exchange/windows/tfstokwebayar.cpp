/*
 * Edits how one product appears in the web shop: its publishing ticks, two menu placements of two
 * levels each, and its pictures. Stsirano has to be set before the window is first shown, because
 * the first showEvent loads everything from it. The picture list reads a work table in place of
 * Stokresim; adding, removing and choosing the main picture each change the pictures and then read
 * the list again. Ticks and menus stay in the widgets until BKaydetClick gathers them and writes
 * the settings. Lookup boxes use 0 for no choice throughout.
 */
#include "exchange/windows/tfstokwebayar.h"

#include "exchange/urun_web_ayarlari.h"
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
#include "stock/renk_beden.h"
#include "stock/windows/stok_arama_kutulari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

ormo::db::Connection& urunSirketi() {
    return Dm->DBK_Ormodb;
}

// Whether the picture is of a kind the shop shows: EMF, WMF and APF are not.
bool WebResmiOkunur(const QString& Dosya) {
    // The ending is lowered first, so "LOGO.EMF" is refused like "logo.emf". These kinds are
    // turned away by name, even where an installed Qt plugin could read them.
    const QString uzanti = QFileInfo(Dosya).suffix().toLower();
    if (uzanti == QLatin1String("emf") || uzanti == QLatin1String("wmf") ||
        uzanti == QLatin1String("apf"))
        return false;
    // canRead judges by what Qt's image plugins can handle, so a missing file or one of an
    // unsupported format gives false.
    return QImageReader(Dosya).canRead();
}

} // namespace

// Builds the widgets and their connections without touching the database. The product isn't known
// yet at this point, so loading waits for the first showEvent.
TFStokwebayar::TFStokwebayar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FStokwebayar"));
    setWindowTitle(QStringLiteral("Ürün İnternet Ayarları ..."));
    auto* ana = new QVBoxLayout(this);
    LStokkod = ormo::ui::named(new QLabel(this), QStringLiteral("LStokkod"));
    LStokadi = ormo::ui::named(new QLabel(this), QStringLiteral("LStokadi"));
    ana->addWidget(ormo::ui::sideBySide({LStokkod, LStokadi}, this));
    auto* ust = new QHBoxLayout;
    auto* secimler = new QVBoxLayout;
    CbWebgoster = ormo::ui::checkField(this, QStringLiteral("CbWebgoster"),
                                       QStringLiteral("Bu Ürünü İnternetde Yayınla"));
    CbWebanaekran = ormo::ui::checkField(this, QStringLiteral("CbWebanaekran"),
                                         QStringLiteral("Açılış Sayfasında Göster"));
    CbWebyeniekran = ormo::ui::checkField(
        this, QStringLiteral("CbWebyeniekran"),
        QStringLiteral("Ürünün Ait Olduğu Grup Ve Markasının Yeni Ürünler Sayfasında Göster"));
    CbWebkampanya = ormo::ui::checkField(this, QStringLiteral("CbWebkampanya"),
                                         QStringLiteral("Kampanyadaki Ürünlerde Göster"));
    for (QCheckBox* c : {CbWebgoster, CbWebanaekran, CbWebyeniekran, CbWebkampanya})
        secimler->addWidget(c);
    ust->addLayout(secimler);
    // Builds one menu group. m1 and m2 are references to the member pointers, so the call itself
    // fills in the members. onek goes into the object names: "Ust" gives EUstmenu1,
    // EUstmenu1Temizle and BTanimlaUst. sayfa is the page the definition window opens on.
    const auto menuGrubu = [&](const QString& baslik, QComboBox*& m1, QComboBox*& m2,
                               const QString& onek, int sayfa) {
        auto* g = new QGroupBox(baslik, this);
        auto* l = new QGridLayout(g);
        m1 = ormo::ui::comboField(g, QStringLiteral("E") + onek + QStringLiteral("menu1"));
        m2 = ormo::ui::comboField(g, QStringLiteral("E") + onek + QStringLiteral("menu2"));
        int satir = 0;
        for (QComboBox* m : {m1, m2}) {
            auto* temizle = ormo::ui::button(g, m->objectName() + QStringLiteral("Temizle"),
                                             QStringLiteral("X"));
            // Selects the value 0, no menu. Doing so in the first-level box also empties the
            // second level, through the index signal connected below.
            connect(temizle, &QPushButton::clicked, this, [m] { AramaSec(m, 0); });
            l->addWidget(m, satir, 0);
            l->addWidget(temizle, satir++, 1);
        }
        auto* tanimla =
            ormo::ui::button(g, QStringLiteral("BTanimla") + onek, QStringLiteral("Tanımla"));
        // this and sayfa are captured by value because the button is clicked long after menuGrubu
        // has returned. The lists are read again after the window closes, whatever its result, as
        // menus may have changed meanwhile.
        connect(tanimla, &QPushButton::clicked, this, [this, sayfa] {
            TFWebayar F(this);
            F.SayfaIndex = sayfa;
            F.exec();
            menuleriOku();
        });
        l->addWidget(tanimla, satir, 0);
        ust->addWidget(g);
    };
    menuGrubu(QStringLiteral(" Üst Menü "), EUstmenu1, EUstmenu2, QStringLiteral("Ust"), 1);
    menuGrubu(QStringLiteral(" Sol Menü "), ESolmenu1, ESolmenu2, QStringLiteral("Sol"), 2);
    ana->addLayout(ust);
    // The second level depends on the first: each change of the index, by the user or by code,
    // fills it again. Code that restores a choice must therefore set the first level before the
    // second.
    connect(EUstmenu1, &QComboBox::currentIndexChanged, this, [this] {
        altMenu(EUstmenu1, EUstmenu2, QStringLiteral("Webustmenu2"),
                QStringLiteral("Ustmenu1sira"));
    });
    connect(ESolmenu1, &QComboBox::currentIndexChanged, this, [this] {
        altMenu(ESolmenu1, ESolmenu2, QStringLiteral("Websolmenu2"),
                QStringLiteral("Solmenu1sira"));
    });

    LRenk = ormo::ui::named(new QLabel(this), QStringLiteral("LRenk"));
    LRenkbaslik = new QLabel(QStringLiteral("Ürün Rengi"), this);
    ERenkler = ormo::ui::comboField(this, QStringLiteral("ERenkler"));
    LBeden = ormo::ui::named(new QLabel(this), QStringLiteral("LBeden"));
    ana->addWidget(ormo::ui::sideBySide({LRenk, LRenkbaslik, ERenkler, LBeden}, this));

    auto* resimler = new QHBoxLayout;
    DbResimler = ormo::ui::named(new ormo::ui::GridView(this), QStringLiteral("DbResimler"));
    DbResimler->gridModel().setColumns(
        {{QStringLiteral("Renkadi"), QStringLiteral("Renk"), ColumnKind::Text, 80},
         {QStringLiteral("Resim"), QStringLiteral("Resim"), ColumnKind::Text, 300}});
    // The row of the main picture, marked by Anasayfares 1, gets a green background. The value is
    // read from the model on drawing, so a reloaded list needs no extra step.
    DbResimler->setRowStyler([this](int row, bool, ormo::ui::CellStyle& s) {
        if (DbResimler->gridModel().value(row, QStringLiteral("Anasayfares")).toInt() == 1)
            s.background = QColor(Qt::green);
    });
    resimler->addWidget(DbResimler, 1);
    auto* sag = new QVBoxLayout;
    EResim = ormo::ui::named(new QLabel(this), QStringLiteral("EResim"));
    EResim->setFixedSize(240, 180);
    // Pictures are stretched to the fixed 240 by 180 area without keeping their proportions, so a
    // square one looks wide here.
    EResim->setScaledContents(true);
    EResim->setFrameShape(QFrame::StyledPanel);
    sag->addWidget(EResim);
    // Says that the current picture is the main one. It starts hidden, and UrunResmiGoster shows
    // it for such a row only.
    Granasayfa = new QGroupBox(this);
    Granasayfa->setObjectName(QStringLiteral("Granasayfa"));
    (new QVBoxLayout(Granasayfa))
        ->addWidget(
            new QLabel(QStringLiteral("Bu ürün ana sayfada bu resimle gösterilecek"), Granasayfa));
    Granasayfa->hide();
    sag->addWidget(Granasayfa);
    sag->addStretch();
    resimler->addLayout(sag);
    ana->addLayout(resimler, 1);

    auto* dugmeler = new QHBoxLayout;
    BEkle = ormo::ui::button(this, QStringLiteral("BEkle"), QStringLiteral("Ekle"));
    BCikar = ormo::ui::button(this, QStringLiteral("BCikar"), QStringLiteral("Çıkar"));
    Banasayres = ormo::ui::button(this, QStringLiteral("Banasayres"),
                                  QStringLiteral("Bu resmi ana sayfa resmi yap"));
    BKaydet = ormo::ui::button(this, QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = ormo::ui::button(this, QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    for (QPushButton* b : {BEkle, BCikar, Banasayres})
        dugmeler->addWidget(b);
    dugmeler->addStretch();
    dugmeler->addWidget(BKaydet);
    dugmeler->addWidget(BCikis);
    ana->addLayout(dugmeler);
    connect(BEkle, &QPushButton::clicked, this, [this] {
        QFileDialog d(this, QStringLiteral("Lütfen Resim Dosyasını Seçiniz"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setFileMode(QFileDialog::ExistingFile);
        // The filter only narrows what the dialog lists. ResimEkle tests the chosen file itself,
        // so it doesn't depend on the filter.
        d.setNameFilter(QStringLiteral("Resimler (*.jpg *.jpeg *.gif *.bmp *.ico *.png)"));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            ResimEkle(d.selectedFiles().front());
    });
    connect(BCikar, &QPushButton::clicked, this, [this] { BCikarClick(); });
    connect(Banasayres, &QPushButton::clicked, this, [this] { BanasayresClick(); });
    connect(BKaydet, &QPushButton::clicked, this, [this] { BKaydetClick(); });
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    // This is tied to the selection model the grid has now. Setting another model on the view
    // would create a new selection model, and the preview would stop following the rows.
    connect(DbResimler->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { UrunResmiGoster(); });
    resize(900, 600);
}

// Qt sends a show event each time the window appears, also after it was minimised. Loading only
// the first time keeps changes not yet saved from being overwritten.
void TFStokwebayar::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (gosterildi_)
        return;
    // Set before loading, so a failed load is reported once and not tried again at the next show
    // event.
    gosterildi_ = true;
    try {
        UrunWebAyarlariOku();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// Reads the first-level lists again without losing the choices. All four values are saved first,
// because refilling a first-level box can change its index and so make altMenu clear the second
// level.
void TFStokwebayar::menuleriOku() {
    const int u1 = AramaDegeri(EUstmenu1), u2 = AramaDegeri(EUstmenu2);
    const int s1 = AramaDegeri(ESolmenu1), s2 = AramaDegeri(ESolmenu2);
    AramaKutusuDoldur(urunSirketi(), EUstmenu1, QStringLiteral("Webustmenu1"), {}, {},
                      QStringLiteral("Siralama"));
    AramaKutusuDoldur(urunSirketi(), ESolmenu1, QStringLiteral("Websolmenu1"), {}, {},
                      QStringLiteral("Siralama"));
    // The first level is restored before its second level: selecting it fills the lower list
    // through altMenu, and only then can the saved lower entry be found there.
    AramaSec(EUstmenu1, u1);
    AramaSec(EUstmenu2, u2);
    AramaSec(ESolmenu1, s1);
    AramaSec(ESolmenu2, s2);
}

// Fills the lower list with the entries that belong to the chosen upper one; with nothing chosen
// it stays empty. For the top menu the condition becomes " WHERE Ustmenu1sira = :Sirano". The
// column name is joined into the text because it can't be bound; it comes from the literals in the
// constructor, while the value is bound.
void TFStokwebayar::altMenu(QComboBox* Ust, QComboBox* Alt, const QString& Tablo,
                            const QString& Sutun) {
    Alt->clear();
    if (const int ust = AramaDegeri(Ust))
        AramaKutusuDoldur(urunSirketi(), Alt, Tablo,
                          QStringLiteral(" WHERE ") + Sutun + QStringLiteral(" = :Sirano"),
                          {{QStringLiteral("Sirano"), ust}}, QStringLiteral("Siralama"));
}

// Loads the product in dependent order: product card, menu lists, colours and sizes, then the
// saved settings, and the pictures last. The menu lists must be filled before the saved choices
// can be selected in them.
void TFStokwebayar::UrunWebAyarlariOku() {
    ormo::db::Connection& c = urunSirketi();
    int renk = 0, beden = 0;
    {
        ormo::db::Query q(c, QStringLiteral("SELECT Stokkod, Stokadi, Renk, Bedentip FROM "
                                            "Stokkart WHERE Stsirano = :S"));
        q.bind(QStringLiteral("S"), Stsirano);
        q.open();
        // If the product isn't found, renk and beden stay 0 and the colour and size fields are
        // hidden below.
        if (!q.eof()) {
            LStokkod->setText(q.asText(QStringLiteral("Stokkod")));
            LStokadi->setText(q.asText(QStringLiteral("Stokadi")));
            renk = q.asInt(QStringLiteral("Renk"));
            beden = q.asInt(QStringLiteral("Bedentip"));
        }
    }
    menuleriOku();
    // renkler_ holds the colour numbers in the same order as the entries of ERenkler. Both are
    // cleared and filled together, because ResimEkle uses the index of the box to look up the
    // number.
    renkler_.clear();
    ERenkler->clear();
    if (renk != 0) {
        LRenk->setText(QStringLiteral("Bu ürün için renk tanımı yapılmış"));
        for (const UrunRengi& r : UrunRenkleri(c, Stsirano)) {
            renkler_.push_back(r.Sirano);
            ERenkler->addItem(r.Kod);
        }
        ERenkler->setCurrentIndex(renkler_.empty() ? -1 : 0);
    } else {
        LRenk->clear();
    }
    LRenk->setVisible(renk != 0);
    LRenkbaslik->setVisible(renk != 0);
    ERenkler->setVisible(renk != 0);
    // The enabled state also serves as a flag: ResimEkle takes a colour only while the box is
    // enabled.
    ERenkler->setEnabled(renk != 0);
    int sayi = 0;
    QString bedenler;
    if (beden != 0) {
        ormo::db::Query b(c);
        BedenListesiAl(b, beden, sayi, bedenler);
    }
    LBeden->setText(bedenler);
    LBeden->setVisible(beden != 0);

    UrunWebAyari a;
    // The leading :: calls the free function; without it the name would mean this method, which
    // takes no arguments. When it returns false, the ticks, the menus and the picture list are
    // left as they are.
    if (!::UrunWebAyarlariOku(c, Stsirano, a))
        return;
    // Not shown anywhere in the window. It is kept so that BKaydetClick can pass it back with the
    // settings.
    durum_ = a.Durum;
    CbWebgoster->setChecked(a.Webgoster);
    CbWebanaekran->setChecked(a.Webanaekran);
    CbWebyeniekran->setChecked(a.Webyeniekran);
    CbWebkampanya->setChecked(a.Webkampanya);
    // As in menuleriOku, each first level is selected before its second, which is filled only by
    // that selection.
    AramaSec(EUstmenu1, a.Webustmenu1);
    AramaSec(EUstmenu2, a.Webustmenu2);
    AramaSec(ESolmenu1, a.Websolmenu1);
    AramaSec(ESolmenu2, a.Websolmenu2);
    resimleriOku(false);
}

// Opens the picture list and picks the row to stand on: the picture with the key Sirano if one is
// given, otherwise the end of the list when Son is true, or its start.
void TFStokwebayar::resimleriOku(bool Son, int Sirano) {
    ormo::db::Connection& c = urunSirketi();
    // The table name in the query is exchanged for the work table's. The replacement needs the
    // exact text "FROM Stokresim"; if the query were worded differently, nothing would be replaced
    // and the list would show the stored pictures instead of those being edited.
    auto liste = std::make_unique<ormo::db::ListQuery>(
        c,
        UrunResimleriSorgusu().replace(QStringLiteral("FROM Stokresim"),
                                       QStringLiteral("FROM ") +
                                           c.work(QStringLiteral("Stokresim"))),
        QStringLiteral("Siralama, Sirano"), QStringLiteral("Sirano"));
    DbResimler->open(std::move(liste), QStringLiteral("Sirano"), Sirano, Son ? INT_MAX : 0);
    // Called directly because a refilled list can end on a row without currentRowChanged being
    // sent, which would leave the old picture on screen.
    UrunResmiGoster();
}

// Picture and main-picture note are reset first, so an empty list or an unreadable file never
// leaves those of the previous row standing.
void TFStokwebayar::UrunResmiGoster() {
    const int r = DbResimler->currentRow();
    EResim->clear();
    Granasayfa->hide();
    if (r < 0)
        return;
    const ormo::ui::GridModel& m = DbResimler->gridModel();
    Granasayfa->setVisible(m.value(r, QStringLiteral("Anasayfares")).toInt() == 1);
    const QString dosya = m.value(r, QStringLiteral("Resim")).toString();
    if (!WebResmiOkunur(dosya)) {
        HataMesaj(QStringLiteral("Resim okunamadı: ") + dosya, 0);
        return;
    }
    QImageReader okuyucu(dosya);
    const QImage resim = okuyucu.read();
    // A file can pass canRead and still fail here, for instance when its data is cut short. The
    // reader's own text tells the reason.
    if (resim.isNull()) {
        HataMesaj(okuyucu.errorString(), 0);
        return;
    }
    EResim->setPixmap(QPixmap::fromImage(resim));
}

// Tests the file, copies it to the picture folder named in Params and adds the copy to the
// product's pictures. The entry holds the path of the copy, so the chosen file itself isn't needed
// afterwards.
void TFStokwebayar::ResimEkle(const QString& Dosya) {
    if (!WebResmiOkunur(Dosya)) {
        UyariMesaj(QStringLiteral("Bu resim dosyası okunamıyor !.."), 0);
        return;
    }
    ormo::db::Connection& c = urunSirketi();
    try {
        const QString dizin =
            c.scalar(QStringLiteral("SELECT ResimDizin FROM Params")).toString().trimmed();
        QString hata;
        const QString kopya = WebResmiKopyala(Dosya, dizin, hata);
        // An empty path means that the copy failed. Nothing has been added yet, so it is enough to
        // show the reason and stop.
        if (kopya.isEmpty()) {
            UyariMesaj(hata, 0);
            return;
        }
        // A product without colours, or a box with no entry selected, gives -1 and so colour 0
        // with an empty name. With renkler_ holding 4 and 9 and the second entry selected, i is 1
        // and the picture is added for colour 9.
        const int i = ERenkler->isEnabled() ? ERenkler->currentIndex() : -1;
        const bool renkli = i >= 0 && i < static_cast<int>(renkler_.size());
        UrunResmiEkle(c, renkli ? renkler_[i] : 0, renkli ? ERenkler->currentText() : QString(),
                      kopya);
        resimleriOku(true);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// Takes the selected picture out of the list after a confirmation. The row is tested first, so the
// question doesn't appear when nothing is selected.
void TFStokwebayar::BCikarClick() {
    const int r = DbResimler->currentRow();
    if (r < 0 || SilmeOnayi() != 1)
        return;
    try {
        UrunResmiCikar(urunSirketi(),
                       DbResimler->gridModel().value(r, QStringLiteral("Sirano")).toInt());
        resimleriOku(true);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// Makes the selected picture the main one. Passing its key to the reload keeps it selected, so its
// green row and the note below the preview appear at once.
void TFStokwebayar::BanasayresClick() {
    const int r = DbResimler->currentRow();
    if (r < 0)
        return;
    const int sirano = DbResimler->gridModel().value(r, QStringLiteral("Sirano")).toInt();
    try {
        UrunAnaResmiYap(urunSirketi(), sirano);
        resimleriOku(false, sirano);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// Writes the settings and closes the window with result 1. A missing main picture or a database
// error leaves it open with the entries intact.
void TFStokwebayar::BKaydetClick() {
    ormo::db::Connection& c = urunSirketi();
    try {
        // Checked before anything is written. The test applies to every save, so a product without
        // pictures can't be saved either, even if it isn't to be published.
        if (!UrunAnaResmiVar(c)) {
            UyariMesaj(QStringLiteral("Bir resmi ana sayfa resmi olarak seçmelisiniz !.."), 0);
            return;
        }
        UrunWebAyari a;
        a.Webgoster = CbWebgoster->isChecked();
        a.Webanaekran = CbWebanaekran->isChecked();
        a.Webyeniekran = CbWebyeniekran->isChecked();
        a.Webkampanya = CbWebkampanya->isChecked();
        a.Webustmenu1 = AramaDegeri(EUstmenu1);
        a.Webustmenu2 = AramaDegeri(EUstmenu2);
        a.Websolmenu1 = AramaDegeri(ESolmenu1);
        a.Websolmenu2 = AramaDegeri(ESolmenu2);
        // Hands back the value read at loading; the user has no field to change it.
        a.Durum = durum_;
        UrunWebAyarlariYaz(c, Stsirano, a);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
        return;
    }
    // 1 equals QDialog::Accepted, so the caller of exec() can tell a save from leaving by "Çıkış",
    // which gives 0.
    done(1);
}
