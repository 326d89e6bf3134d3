/*
 * Runs a wizard that brings records over from another accounting program into this system's
 * database. The first page picks the source, each source has a page for its folder or connection
 * and its tick boxes, and a shared summary page starts the run. An accepted source page sets
 * kaynak_ and copies the ticks into Anahtarlar, and from these two the import steps are built when
 * the run starts. The steps are checked as a whole before anything is written, and the summary
 * rows then show how each one ended. Three of the sources are read through DB_Data, which has to
 * be opened on the source's page before its data can be taken.
 */
#include "exchange/windows/tfdigerprbilgial.h"

#include "exchange/aktarim_motoru.h"
#include "exchange/aktarim_yazici.h"
#include "exchange/eta_kaynagi.h"
#include "exchange/fet_kaynagi.h"
#include "exchange/link_kaynagi.h"
#include "exchange/lks_kaynagi.h"
#include "exchange/vega_dos_kaynagi.h"
#include "exchange/vegaw_kaynagi.h"
#include "exchange/veritabani_kaynagi.h"
#include "exchange/windows/tfdigprogramyardim.h"
#include "exchange/windows/tfimpshowbilgi.h"
#include "instalments/kaynak_taksitleri.h"
#include "platform/db/connection.h"
#include "platform/db/kaynak_baglantisi.h"
#include "platform/messages/messages.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/settings/ormo_ini.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

constexpr int kYardim = 10001;

// The parent owns the button, so callers may drop the pointer, as they do with most of the exit
// buttons.
QPushButton* dugme(QWidget* parent, const char* ad, const QString& metin) {
    auto* b = new QPushButton(metin, parent);
    b->setObjectName(QString::fromLatin1(ad));
    return b;
}

QCheckBox* kutucuk(QWidget* parent, const char* ad, const QString& metin) {
    auto* c = new QCheckBox(metin, parent);
    c->setObjectName(QString::fromLatin1(ad));
    return c;
}

// A folder entry with its folder-picking button.
QLineEdit* dizinKutusu(QWidget* parent, QVBoxLayout* kutu, const char* ad, const QString& baslik) {
    auto* grup = new QGroupBox(baslik, parent);
    auto* satir = new QHBoxLayout(grup);
    // The home folder is only a starting value; unlike the server names, a chosen folder is not
    // written to the ini file.
    auto* e = new QLineEdit(QDir::homePath(), grup);
    e->setObjectName(QString::fromLatin1(ad));
    auto* sec = new QPushButton(QStringLiteral("..."), grup);
    sec->setFixedWidth(32);
    // The group is the connection's context object, so the lambda, which uses both the group and
    // the entry inside it, is disconnected when the group goes.
    QObject::connect(sec, &QPushButton::clicked, grup, [e, grup] {
        const QString d = QFileDialog::getExistingDirectory(grup, {}, e->text());
        // A cancelled picker returns an empty string; the entry then keeps its text.
        if (!d.isEmpty())
            e->setText(d);
    });
    satir->addWidget(e);
    satir->addWidget(sec);
    kutu->addWidget(grup);
    return e;
}

// The boxes are created on the page first and move into the group here, so from then on the group
// owns them. Their order in the list is their order on the screen.
QGroupBox* secimGrubu(QWidget* parent, QVBoxLayout* kutu,
                      std::initializer_list<QCheckBox*> Kutular) {
    auto* grup = new QGroupBox(QStringLiteral(" Aktarılacak Bilgiler "), parent);
    auto* icerik = new QVBoxLayout(grup);
    for (QCheckBox* c : Kutular) {
        c->setParent(grup);
        icerik->addWidget(c);
    }
    kutu->addWidget(grup);
    return grup;
}

// The buttons at the bottom right of a page.
void altDugmeler(QVBoxLayout* kutu, std::initializer_list<QPushButton*> Dugmeler) {
    auto* satir = new QHBoxLayout;
    satir->addStretch();
    for (QPushButton* b : Dugmeler)
        satir->addWidget(b);
    // The stretch takes up the free height and pushes the row to the bottom. A page must therefore
    // call this after adding its other content, or that content would end up below the buttons.
    kutu->addStretch();
    kutu->addLayout(satir);
}

// Entries made without metin start empty. The user and password entries are made that way, so they
// have to be typed again in each new dialog.
QLineEdit* satirKutusu(QWidget* parent, QFormLayout* form, const char* ad, const QString& etiket,
                       const QString& metin = {}) {
    auto* e = new QLineEdit(metin, parent);
    e->setObjectName(QString::fromLatin1(ad));
    form->addRow(etiket, e);
    return e;
}

// The list comes back empty. Companies are filled in once the source database has opened, and
// periods once a company is picked.
QComboBox* liste(QWidget* parent, QVBoxLayout* kutu, const char* ad, const QString& baslik) {
    auto* grup = new QGroupBox(baslik, parent);
    auto* satir = new QHBoxLayout(grup);
    auto* c = new QComboBox(grup);
    c->setObjectName(QString::fromLatin1(ad));
    satir->addWidget(c);
    kutu->addWidget(grup);
    return c;
}

// Where the names of the sources' servers and databases are kept between runs (never a
// password).
QString iniOku(const char* Anahtar, const QString& Varsayilan = {}) {
    // Keys live in one group, so "LksSunucu" is read as "DigerProgramlar/LksSunucu". Varsayilan is
    // used only when the key does not exist: a name that was saved empty comes back empty, not as
    // the default.
    QSettings ini(IniDosyasi(), QSettings::IniFormat);
    return ini.value(QStringLiteral("DigerProgramlar/") + QString::fromLatin1(Anahtar), Varsayilan)
        .toString();
}

// The keys must match those given to iniOku in the page builders, or a saved name would not
// reappear. The callers write only after a connection has opened, so a failed attempt does not
// replace the last names that worked.
void iniYaz(std::initializer_list<std::pair<const char*, QString>> Degerler) {
    QSettings ini(IniDosyasi(), QSettings::IniFormat);
    for (const auto& [anahtar, deger] : Degerler)
        ini.setValue(QStringLiteral("DigerProgramlar/") + QString::fromLatin1(anahtar), deger);
}

// The labels stand in the order of AktarimAdimTuru's numeric values, because the summary rows are
// indexed by that value cast to int. Adding or moving a kind of step means changing both, or a row
// would show the label of another step.
const std::array<const char*, kAktarimAdimSayisi> kSatirAdlari{
    "Cari Kartlar",    "Cari Hareketler", "Gider Tanımları", "Stok Kartlar",
    "Stok Hareketler", "Faturalar",       "Çekler"};

} // namespace

// The page builders fill the button and entry members, so they all have to run before the
// connections below, which use those members.
TFDigerprbilgial::TFDigerprbilgial(QWidget* parent)
    : QDialog(parent),
      DB_Data(std::make_unique<ormo::db::KaynakBaglantisi>(QStringLiteral("DB_Data"))) {
    setObjectName(QStringLiteral("TFDigerprbilgial"));
    setWindowTitle(QStringLiteral("Diğer Programlardan Bilgi Al .."));
    auto* kutu = new QVBoxLayout(this);
    Sayfalar = new QStackedWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    Sayfalar->addWidget(SKaynaksec = kaynakSayfasi());
    Sayfalar->addWidget(SEta = etaSayfasi());
    Sayfalar->addWidget(SVega7Bilgi = vegaSayfasi());
    Sayfalar->addWidget(SLink = linkSayfasi());
    Sayfalar->addWidget(SLksbilgi = lksSayfasi());
    Sayfalar->addWidget(SFetokyanus = fetSayfasi());
    Sayfalar->addWidget(SVegawin = vegawSayfasi());
    Sayfalar->addWidget(SBilgial = ozetSayfasi());
    kutu->addWidget(Sayfalar);
    // Most exit buttons have no member, so they are found by their caption among all the dialog's
    // buttons. An exit button with any other text would stay unconnected, so a change of caption
    // has to be made here too.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Çıkış"))
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
    // These are the buttons that lead back to the first page, one for each source page and one for
    // the summary.
    for (QPushButton* b :
         {BEtageri, BVega7basa, BLinkgeri, BLksbasa, BFetbasa, BVegawbasa, BBilgialbasa})
        connect(b, &QPushButton::clicked, this, &TFDigerprbilgial::BasaDon);
    connect(Bileri1, &QPushButton::clicked, this, &TFDigerprbilgial::Bileri1Click);
    connect(BEtaileri, &QPushButton::clicked, this, [this] { kaynakIleri(Eta); });
    connect(BVega7ileri, &QPushButton::clicked, this, [this] { kaynakIleri(VegaDos); });
    connect(BLinkileri, &QPushButton::clicked, this, [this] { kaynakIleri(Link); });
    connect(BLksileri, &QPushButton::clicked, this, [this] { kaynakIleri(Lks); });
    connect(BFetileri, &QPushButton::clicked, this, [this] { kaynakIleri(Fet); });
    connect(BVegawileri, &QPushButton::clicked, this, [this] { kaynakIleri(VegaWindows); });
    connect(BLksVeriTabAc, &QPushButton::clicked, this, &TFDigerprbilgial::BLksVeriTabAcClick);
    connect(BFetvertabac, &QPushButton::clicked, this, &TFDigerprbilgial::BFetvertabacClick);
    connect(BVegawvertabac, &QPushButton::clicked, this, &TFDigerprbilgial::BVegawvertabacClick);
    // The activated signal comes only from a choice by the user. Clearing or filling the list in
    // code, or setting its index to -1, therefore does not trigger a query for the periods.
    connect(ELksSirket, &QComboBox::activated, this, &TFDigerprbilgial::ELksSirketChange);
    connect(EVegawinsirket, &QComboBox::activated, this, &TFDigerprbilgial::EVegawinsirketChange);
    connect(BEtayapilacak, &QPushButton::clicked, this,
            [this] { DigerProgramYardimiGoster(this, 2); });
    connect(BDigproyardim, &QPushButton::clicked, this,
            [this] { DigerProgramYardimiGoster(this, 1); });
    connect(BBilgial, &QPushButton::clicked, this, &TFDigerprbilgial::BBilgialClick);
    setFixedSize(600, 600);
    BasaDon();
}

// Defined here, where kaynak_baglantisi.h is included, so that the unique_ptr destroys the
// connection with its full type known.
TFDigerprbilgial::~TFDigerprbilgial() = default;

QWidget* TFDigerprbilgial::kaynakSayfasi() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("SKaynaksec"));
    auto* kutu = new QVBoxLayout(s);
    auto* grup = new QGroupBox(QStringLiteral(" Bilgi Alınacak Program "), s);
    grup->setObjectName(QStringLiteral("EProgram"));
    auto* liste = new QVBoxLayout(grup);
    EProgram = new QButtonGroup(s);
    // A button's id is its place in this list, and Bileri1Click compares that id with the source
    // constants. The order must therefore follow their values: Eta, Lks, VegaDos, Fet,
    // VegaWindows, Link.
    const QStringList adlar{
        QStringLiteral("Eta Dos Sürüm 7.x"), QStringLiteral("LBS Lks - Windows"),
        QStringLiteral("Vega Dos - 7.x"),    QStringLiteral("Fet Okyanus"),
        QStringLiteral("Vega Windows"),      QStringLiteral("Link Yeni Nesil")};
    for (int i = 0; i < adlar.size(); ++i) {
        auto* r = new QRadioButton(adlar[i], grup);
        r->setObjectName(QStringLiteral("EProgram%1").arg(i));
        // No button is ticked at the start, so the group's checkedId is -1 until the user chooses.
        EProgram->addButton(r, i);
        liste->addWidget(r);
    }
    kutu->addWidget(grup);
    Bileri1 = dugme(s, "Bileri1", QStringLiteral("İleri"));
    BCikis1 = dugme(s, "BCikis1", QStringLiteral("Çıkış"));
    altDugmeler(kutu, {Bileri1, BCikis1});
    return s;
}

// The folder and the boxes are read from these widgets again on leaving the page, and the folder
// once more when the steps are built. Between the two the summary page is in front, so a changed
// folder has to pass the check on this page again.
QWidget* TFDigerprbilgial::etaSayfasi() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("SEta"));
    auto* kutu = new QVBoxLayout(s);
    EEtaDizin = dizinKutusu(s, kutu, "EEtaDizin", QStringLiteral(" Eta Şirket Dizini "));
    CbEtacarikart = kutucuk(s, "CbEtacarikart", QStringLiteral("Cari Kartları Aktar"));
    CbEtacarihar = kutucuk(s, "CbEtacarihar", QStringLiteral("Cari Hareketleri Aktar"));
    CbEtaStokKart = kutucuk(s, "CbEtaStokKart", QStringLiteral("Stok Kartları Aktar"));
    secimGrubu(s, kutu, {CbEtacarikart, CbEtacarihar, CbEtaStokKart});
    BEtayapilacak = dugme(s, "BEtayapilacak", QStringLiteral("Yapılacak İşlemler"));
    kutu->addWidget(BEtayapilacak, 0, Qt::AlignLeft);
    BEtageri = dugme(s, "BEtageri", QStringLiteral("Başa Git"));
    BEtaileri = dugme(s, "BEtaileri", QStringLiteral("İleri"));
    altDugmeler(kutu, {BEtageri, BEtaileri, dugme(s, "BEtacikis", QStringLiteral("Çıkış"))});
    return s;
}

// The boxes here speak of credit customers and their remaining instalments, but they feed the same
// rows as other sources' account cards and account movements: CbVega7musteri goes to CariKart and
// Cbvega7krmushar to CariHareket.
QWidget* TFDigerprbilgial::vegaSayfasi() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("SVega7Bilgi"));
    auto* kutu = new QVBoxLayout(s);
    EVega7dizin = dizinKutusu(s, kutu, "EVega7dizin", QStringLiteral(" Vega Şirket Dizini "));
    CbVega7musteri = kutucuk(s, "CbVega7musteri", QStringLiteral("Kredi Müşterilerini Aktar"));
    Cbvega7krmushar =
        kutucuk(s, "Cbvega7krmushar", QStringLiteral("Kredi Müşteri Kalan Taksitlerini Aktar"));
    Cbvega7stokaktar = kutucuk(s, "Cbvega7stokaktar", QStringLiteral("Stok Kartları Aktar"));
    secimGrubu(s, kutu, {CbVega7musteri, Cbvega7krmushar, Cbvega7stokaktar});
    BDigproyardim = dugme(s, "BDigproyardim", QStringLiteral("Yapılacak İşlemler"));
    kutu->addWidget(BDigproyardim, 0, Qt::AlignLeft);
    BVega7basa = dugme(s, "BVega7basa", QStringLiteral("Başa Git"));
    BVega7ileri = dugme(s, "BVega7ileri", QStringLiteral("İleri"));
    altDugmeler(kutu, {BVega7basa, BVega7ileri, dugme(s, "BitBtn2", QStringLiteral("Çıkış"))});
    return s;
}

QWidget* TFDigerprbilgial::linkSayfasi() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("SLink"));
    auto* kutu = new QVBoxLayout(s);
    ELinkdizin = dizinKutusu(s, kutu, "ELinkdizin", QStringLiteral(" Link Şirket Dizini "));
    auto* sirket = new QGroupBox(QStringLiteral(" Aktarılacak Şirket No "), s);
    auto* satir = new QHBoxLayout(sirket);
    // The company number is kept as text and goes unconverted to LinkSecimiDenetle and later to
    // LinkAdimlari.
    ELinksirket = new QLineEdit(sirket);
    ELinksirket->setObjectName(QStringLiteral("ELinksirket"));
    satir->addWidget(ELinksirket);
    kutu->addWidget(sirket);
    Cblinkstkart = kutucuk(s, "Cblinkstkart", QStringLiteral("Stok Kartları Aktar"));
    secimGrubu(s, kutu, {Cblinkstkart});
    BLinkgeri = dugme(s, "BLinkgeri", QStringLiteral("Başa Git"));
    BLinkileri = dugme(s, "BLinkileri", QStringLiteral("İleri"));
    altDugmeler(kutu, {BLinkgeri, BLinkileri, dugme(s, "BLinkcikis", QStringLiteral("Çıkış"))});
    return s;
}

QWidget* TFDigerprbilgial::ozetSayfasi() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("SBilgial"));
    auto* kutu = new QVBoxLayout(s);
    auto* grup = new QGroupBox(QStringLiteral(" Alınacak Bilgiler "), s);
    auto* tablo = new QGridLayout(grup);
    // One row is built for each kind of step, with the kind's number as row index.
    // OzetSayfasiHazirla later hides the rows that the chosen source does not offer, so the rows
    // are never rebuilt.
    for (int i = 0; i < kAktarimAdimSayisi; ++i) {
        Satirlar[i] = new QLabel(QString::fromUtf8(kSatirAdlari[i]), grup);
        Resimler[i] = new QLabel(grup);
        Resimler[i]->setObjectName(QStringLiteral("Sb%1").arg(i));
        tablo->addWidget(Satirlar[i], i, 0);
        tablo->addWidget(Resimler[i], i, 1);
        resimKoy(i, Secilmedi);
    }
    kutu->addWidget(grup);
    BBilgialbasa = dugme(s, "BBilgialbasa", QStringLiteral("Başa Git"));
    BBilgial = dugme(s, "BBilgial", QStringLiteral("Bilgi Al"));
    BBilgialcikis = dugme(s, "BBilgialcikis", QStringLiteral("Çıkış"));
    altDugmeler(kutu, {BBilgialbasa, BBilgial, BBilgialcikis});
    return s;
}

// Yeni is both the state and the index of its picture: 0 gives ○, 1 gives ● and 2 gives ✔. It has
// to stay within 0 to 2, and Secilmedi, Secildi and Tamam must keep the order of the pictures.
void TFDigerprbilgial::resimKoy(int Satir, int Yeni) {
    static const QString resimler[] = {QStringLiteral("○"), QStringLiteral("●"),
                                       QStringLiteral("✔")};
    Resimler[Satir]->setText(resimler[Yeni]);
    // The number is stored beside the picture so that SatirDurumu can return the state without
    // comparing label texts.
    Resimler[Satir]->setProperty("durum", Yeni);
}

// Reads back what resimKoy stored. ozetSayfasi calls resimKoy for each row, so the property exists
// as soon as the dialog is built.
int TFDigerprbilgial::SatirDurumu(AktarimAdimTuru Tur) const {
    return Resimler[static_cast<int>(Tur)]->property("durum").toInt();
}

// Going back changes only the page and the focus. Entries, ticks, kaynak_ and an open DB_Data stay
// as they are, so the user can return to a source without typing everything again.
void TFDigerprbilgial::BasaDon() {
    Sayfalar->setCurrentWidget(SKaynaksec);
    if (EProgram->checkedButton())
        EProgram->checkedButton()->setFocus();
    else
        EProgram->button(0)->setFocus();
}

// Only opens the chosen source's page and puts the focus on its first entry. kaynak_ is not set
// yet; that waits until the page's own check has passed.
void TFDigerprbilgial::Bileri1Click() {
    const int secilen = EProgram->checkedId();
    // checkedId is -1 when no program is ticked.
    if (secilen < 0) {
        UyariMesaj(QStringLiteral("Lütfen Bilgilerin Alınacağı Programı Seçin !.."), kYardim);
        return;
    }
    QWidget* sayfa = nullptr;
    QWidget* ilk = nullptr;
    switch (secilen) {
    case Eta:
        sayfa = SEta;
        ilk = EEtaDizin;
        break;
    case VegaDos:
        sayfa = SVega7Bilgi;
        ilk = EVega7dizin;
        break;
    case Link:
        sayfa = SLink;
        ilk = ELinkdizin;
        break;
    case Lks:
        // LKS starts again: the database must be opened anew.
        DB_Data->Kapat();
        // The companies and periods came from the connection just closed. With both lists empty,
        // veritabaniIleri refuses to go on until the database has been opened and a company and
        // period picked again.
        ELksSirket->clear();
        ELksDonem->clear();
        sayfa = SLksbilgi;
        ilk = ELksdb;
        break;
    case Fet:
        sayfa = SFetokyanus;
        ilk = EFetVeritabani;
        break;
    // VegaWindows is the one id left over. A seventh program would also land here unless it gets
    // its own case.
    default:
        sayfa = SVegawin;
        ilk = EVegawinsirket;
        break;
    }
    Sayfalar->setCurrentWidget(sayfa);
    ilk->setFocus();
}

// Leaves a source page for the summary. kaynak_ changes only after the check has passed, so a
// refused page leaves the earlier source in place.
void TFDigerprbilgial::kaynakIleri(int Secilen) {
    // The database sources are checked by veritabaniIleri, which shows its own messages and so
    // only returns yes or no. The folder sources below return their error as text, to be shown
    // here.
    if (Secilen == Lks || Secilen == Fet || Secilen == VegaWindows) {
        if (!veritabaniIleri(Secilen))
            return;
        kaynak_ = Secilen;
        OzetSayfasiHazirla();
        return;
    }
    QString hata;
    if (Secilen == Eta)
        hata = EtaSecimiDenetle({EEtaDizin->text(), CbEtacarikart->isChecked(),
                                 CbEtacarihar->isChecked(), CbEtaStokKart->isChecked()});
    else if (Secilen == VegaDos)
        hata = VegaSecimiDenetle({EVega7dizin->text(), CbVega7musteri->isChecked(),
                                  Cbvega7krmushar->isChecked(), Cbvega7stokaktar->isChecked()});
    else
        hata =
            LinkSecimiDenetle({ELinkdizin->text(), ELinksirket->text(), Cblinkstkart->isChecked()});
    // An empty text means the selection was accepted.
    if (!hata.isEmpty()) {
        UyariMesaj(hata, kYardim);
        return;
    }
    kaynak_ = Secilen;
    OzetSayfasiHazirla();
}

// Sets up the summary for kaynak_ and freezes the ticks into Anahtarlar, from which the steps are
// built later. With Eta and only CbEtacarikart ticked, the CariKart row shows ●, CariHareket and
// StokKart show ○, and the GiderTanim row is hidden because Eta's list does not name it.
void TFDigerprbilgial::OzetSayfasiHazirla() {
    using enum AktarimAdimTuru;
    // The box behind each offered row; a row offered without a box keeps its picture and its
    // switch.
    struct Satir {
        AktarimAdimTuru Tur;
        QCheckBox* Kutu;
    };
    std::vector<Satir> sunulan;
    if (kaynak_ == Eta)
        sunulan = {{CariKart, CbEtacarikart}, {CariHareket, CbEtacarihar},
                   {StokKart, CbEtaStokKart}, {StokHareket, nullptr},
                   {Fatura, nullptr},         {Cek, nullptr}};
    else if (kaynak_ == VegaDos)
        sunulan = {{CariKart, CbVega7musteri},
                   {CariHareket, Cbvega7krmushar},
                   {StokKart, Cbvega7stokaktar},
                   {StokHareket, nullptr},
                   {Fatura, nullptr},
                   {Cek, nullptr}};
    else if (kaynak_ == Lks)
        sunulan = {{CariKart, CbLkscarikart},
                   {CariHareket, CbLkscarihar},
                   {GiderTanim, CbLksGidertanim},
                   {StokKart, CbLksstokkart},
                   {StokHareket, CbLksStokHarAktar},
                   {Fatura, nullptr},
                   {Cek, nullptr}};
    else if (kaynak_ == Fet)
        sunulan = {{CariKart, Cbfetmustaktar}, {CariHareket, CbFettakaktar},
                   {StokKart, CbFetStokaktar}, {StokHareket, nullptr},
                   {Fatura, CbFetfatura},      {Cek, CbFetCekler}};
    else if (kaynak_ == VegaWindows)
        sunulan = {{CariKart, CbVegawcrkart},
                   {CariHareket, CbVegawcrhar},
                   {StokKart, CbVegawStkart},
                   {StokHareket, CbVegawSthar},
                   {Fatura, CbVegawFatura}};
    else
        sunulan = {{StokKart, Cblinkstkart}};
    // All rows are hidden first, since the ones shown may still be those of a source chosen
    // earlier.
    for (int i = 0; i < kAktarimAdimSayisi; ++i) {
        Satirlar[i]->hide();
        Resimler[i]->hide();
    }
    for (const Satir& s : sunulan) {
        const int i = static_cast<int>(s.Tur);
        Satirlar[i]->show();
        Resimler[i]->show();
        // Switches skipped here, like those of hidden rows, may still hold a value from another
        // source. That does not reach the steps, because adimlar and veritabaniAdimlari read only
        // the switches that have a box for the current source. A switch newly passed on there
        // needs a box in the list above.
        if (!s.Kutu)
            continue;
        Anahtarlar[i] = s.Kutu->isChecked();
        // This also resets a row left at ✔ by an earlier run, so a second pass through the source
        // page starts with fresh pictures.
        resimKoy(i, Anahtarlar[i] ? Secildi : Secilmedi);
    }
    Sayfalar->setCurrentWidget(SBilgial);
    BBilgial->setFocus();
}

// Turns kaynak_, the source page's entries and Anahtarlar into the steps for the engine. It
// expects OzetSayfasiHazirla to have run for this source, as it does whenever the summary is
// reached. The switches are passed by position and are all bool, so two swapped ones would still
// compile and import the wrong kind of record.
std::vector<std::unique_ptr<AktarimAdimi>> TFDigerprbilgial::adimlar() {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    // c refers to the database object held by Dm, not to a local copy, so this lambda and the
    // customer check below stay valid after the function has returned its steps.
    const auto kdv = [&c](int Oran) { return KdvOraninGrubu(c, Oran); };
    using enum AktarimAdimTuru;
    const auto acik = [this](AktarimAdimTuru t) { return Anahtarlar[static_cast<int>(t)]; };
    if (kaynak_ == Eta)
        return EtaAdimlari({EEtaDizin->text(), acik(CariKart), acik(CariHareket), acik(StokKart)},
                           kdv);
    // The last argument answers whether a customer number of the source is known in this system's
    // database: KaynakMusteriAnahtari gives a nonzero key for it.
    if (kaynak_ == VegaDos)
        return VegaAdimlari(
            {EVega7dizin->text(), acik(CariKart), acik(CariHareket), acik(StokKart)}, kdv,
            [&c](int No) { return KaynakMusteriAnahtari(c, No) != 0; });
    if (kaynak_ == Link)
        return LinkAdimlari({ELinkdizin->text(), ELinksirket->text(), acik(StokKart)});
    // What remains are Lks, Fet and VegaWindows, which read through DB_Data.
    return veritabaniAdimlari();
}

// Switches the summary's three buttons together, so that a run in progress cannot be started again
// or left through them.
void TFDigerprbilgial::dugmeler(bool Acik) {
    for (QPushButton* b : {BBilgialbasa, BBilgial, BBilgialcikis})
        b->setEnabled(Acik);
}

// Checks first and writes second. Each early return stands before the buttons are disabled and the
// writer is made, so a refused run has written nothing and leaves the buttons usable.
void TFDigerprbilgial::BBilgialClick() {
    // This matters most for Fet: its page has no company to pick, so veritabaniIleri lets it
    // through even when the database was never opened.
    if ((kaynak_ == Lks || kaynak_ == Fet || kaynak_ == VegaWindows) && !DB_Data->Acik()) {
        UyariMesaj(kaynak_ == Lks   ? QStringLiteral("Lks Veritabanı Açılmamış !..")
                   : kaynak_ == Fet ? QStringLiteral("Fet Veritabanı Açılmamış !..")
                                    : QStringLiteral("Vega Veritabanı Açılmamış !.."),
                   kYardim);
        return;
    }
    AktarimMotoru motor(adimlar());
    // Denetle goes over the steps before any writing and returns all the errors found. A single
    // one stops the whole run, so the user can correct the source and start again without a
    // half-finished import.
    const std::vector<AktarimHatasi> hatalar = motor.Denetle();
    if (!hatalar.empty()) {
        QStringList satirlar;
        for (const AktarimHatasi& h : hatalar)
            satirlar << AktarimHatasiMetni(h);
        HataMesaj(QStringLiteral("Kaynakta hatalı satırlar var; hiçbir bilgi aktarılmadı.\n") +
                      satirlar.join(u'\n'),
                  kYardim);
        return;
    }
    // The source's types this system has no type of its own for, each once with its count.
    const QStringList uyarilar = motor.Uyarilar();
    // Warnings are shown but do not stop the run.
    if (!uyarilar.isEmpty())
        UyariMesaj(uyarilar.join(u'\n'), kYardim);
    dugmeler(false);
    // User, date and time are taken once, so the whole run carries the same stamp even if it
    // passes midnight. The user name is cut to 8 characters: "administrator" becomes "administ".
    AktarimYazici yazici(Dm->DBK_Ormodb, {Kullanici.left(8), QDate::currentDate(),
                                          QTime::currentTime().toString(QStringLiteral("hh:mm"))});
    TFImpshowbilgi ilerleme(this);
    // Has to be set before Yaz, which reports through ilerleme. An empty Hata marks the step as
    // done; otherwise the error is shown and the row keeps the picture it had, so a failed step
    // does not show ✔.
    ilerleme.AdimSonu = [this](AktarimAdimTuru Tur, const QString& Hata) {
        if (Hata.isEmpty())
            resimKoy(static_cast<int>(Tur), Tamam);
        else
            HataMesaj(Hata, kYardim);
    };
    motor.Yaz(yazici, ilerleme);
    // Instalments of Fet sales that did not come in wait under their sale, named here.
    if (kaynak_ == Fet && Anahtarlar[static_cast<int>(AktarimAdimTuru::Fatura)]) {
        // The waiting sales are looked up after Yaz, because only then is it known which
        // instalments found their sale. The list is read from this system's database, not from the
        // source.
        QStringList satislar;
        for (int s : BekleyenKaynakSatislari(Dm->DBK_Ormodb))
            satislar << QString::number(s);
        if (!satislar.isEmpty())
            UyariMesaj(QStringLiteral("Satışı Aktarılmayan Taksitler Var. Fet Satış No : ") +
                           satislar.join(QStringLiteral(", ")),
                       kYardim);
    }
    // Vega's invoices take nothing over: their row only turns to done.
    if (kaynak_ == VegaWindows && Anahtarlar[static_cast<int>(AktarimAdimTuru::Fatura)])
        resimKoy(static_cast<int>(AktarimAdimTuru::Fatura), Tamam);
    // No return lies between disabling the buttons and this line, so they also come back after a
    // run whose steps reported errors.
    dugmeler(true);
}

// Builds the page with the most ways to connect: by server and database name, by an ODBC source,
// or from a local file. BLksVeriTabAcClick decides which of the entries count.
QWidget* TFDigerprbilgial::lksSayfasi() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("SLksbilgi"));
    auto* kutu = new QVBoxLayout(s);
    auto* grup = new QGroupBox(QStringLiteral(" Lks Veritabanı "), s);
    auto* form = new QFormLayout(grup);
    // The saved name is offered first, and "LKSDB" only if none was ever saved.
    ELksdb = satirKutusu(grup, form, "ELksdb", QStringLiteral("Veritabanı"),
                         iniOku("LksVeritabani", QStringLiteral("LKSDB")));
    ELksSunucu =
        satirKutusu(grup, form, "ELksSunucu", QStringLiteral("Sunucu"), iniOku("LksSunucu"));
    // User and password are not read from the ini file, and iniYaz is not given them either.
    ELksKullanici = satirKutusu(grup, form, "ELksKullanici", QStringLiteral("Kullanıcı"));
    ELksSifre = satirKutusu(grup, form, "ELksSifre", QStringLiteral("Şifre"));
    ELksSifre->setEchoMode(QLineEdit::Password);
    ELksOdbc = satirKutusu(grup, form, "ELksOdbc", QStringLiteral("ODBC Kaynağı"),
                           iniOku("LksOdbc", QStringLiteral("LOGOODBC")));
    auto* secenek = new QHBoxLayout;
    // These are independent boxes, not radio buttons, so several can be ticked at once. When CbJet
    // and Cblksodbc both are, CbJet wins in BLksVeriTabAcClick.
    Cblksodbc = kutucuk(grup, "Cblksodbc", QStringLiteral("ODBC Bağlan"));
    CbLksNative = kutucuk(grup, "CbLksNative", QStringLiteral("Native Bağlan"));
    CbJet = kutucuk(grup, "CbJet", QStringLiteral("MsJet Bağlan (Logodata.mdb)"));
    for (QCheckBox* c : {Cblksodbc, CbLksNative, CbJet})
        secenek->addWidget(c);
    form->addRow(secenek);
    BLksVeriTabAc = dugme(grup, "BLksVeriTabAc", QStringLiteral("Veritabanını Aç"));
    form->addRow(BLksVeriTabAc);
    kutu->addWidget(grup);
    // Both lists stay empty until the database has been opened, and the periods depend on the
    // company picked.
    ELksSirket = liste(s, kutu, "ELksSirket", QStringLiteral(" Aktarılacak Şirket "));
    ELksDonem = liste(s, kutu, "ELksDonem", QStringLiteral(" Aktarılacak Dönem  "));
    CbLkscarikart = kutucuk(s, "CbLkscarikart", QStringLiteral("Cari Kartları Aktar"));
    CbLkscarihar = kutucuk(s, "CbLkscarihar", QStringLiteral("Cari Hareketleri Aktar"));
    CbLksGidertanim = kutucuk(s, "CbLksGidertanim", QStringLiteral("Gider Tanımları"));
    CbLksstokkart = kutucuk(s, "CbLksstokkart", QStringLiteral("Stok Kartları Aktar"));
    CbLksStokHarAktar = kutucuk(s, "CbLksStokHarAktar", QStringLiteral("Stok Hareketleri Aktar"));
    CheckBox1 = kutucuk(s, "CheckBox1", QStringLiteral("Faturaları Aktar"));
    secimGrubu(s, kutu,
               {CbLkscarikart, CbLkscarihar, CbLksGidertanim, CbLksstokkart, CbLksStokHarAktar,
                CheckBox1});
    BLksbasa = dugme(s, "BLksbasa", QStringLiteral("Başa Git"));
    BLksileri = dugme(s, "BLksileri", QStringLiteral("İleri"));
    altDugmeler(kutu, {BLksbasa, BLksileri, dugme(s, "BLkscikis", QStringLiteral("Çıkış"))});
    return s;
}

// Unlike the other two database pages, this one has no company or period list; the database named
// here is taken as a whole.
QWidget* TFDigerprbilgial::fetSayfasi() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("SFetokyanus"));
    auto* kutu = new QVBoxLayout(s);
    auto* grup = new QGroupBox(QStringLiteral(" Parametreler "), s);
    auto* form = new QFormLayout(grup);
    EFetVeritabani = satirKutusu(grup, form, "EFetVeritabani", QStringLiteral("Veritabanı"),
                                 iniOku("FetVeritabani", QStringLiteral("Fet2007")));
    EFetSunucu =
        satirKutusu(grup, form, "EFetSunucu", QStringLiteral("Sunucu"), iniOku("FetSunucu"));
    EFetveruser = satirKutusu(grup, form, "EFetveruser", QStringLiteral("Kullanıcı"));
    EFetverpass = satirKutusu(grup, form, "EFetverpass", QStringLiteral("Şifre"));
    EFetverpass->setEchoMode(QLineEdit::Password);
    BFetvertabac = dugme(grup, "BFetvertabac", QStringLiteral("Veritabanını Aç"));
    form->addRow(BFetvertabac);
    kutu->addWidget(grup);
    Cbfetmustaktar = kutucuk(s, "Cbfetmustaktar", QStringLiteral("Müşteri Kartlarını Aktar"));
    // The instalments box feeds the CariHareket row of the summary.
    CbFettakaktar = kutucuk(s, "CbFettakaktar", QStringLiteral("Taksitleri Aktar"));
    CbFetStokaktar = kutucuk(s, "CbFetStokaktar", QStringLiteral("Stok Kartları Aktar"));
    CbFetfatura = kutucuk(s, "CbFetfatura", QStringLiteral("Faturalar"));
    CbFetCekler = kutucuk(s, "CbFetCekler", QStringLiteral("Çekler"));
    secimGrubu(s, kutu, {Cbfetmustaktar, CbFettakaktar, CbFetStokaktar, CbFetfatura, CbFetCekler});
    BFetbasa = dugme(s, "BFetbasa", QStringLiteral("Başa Git"));
    BFetileri = dugme(s, "BFetileri", QStringLiteral("İleri"));
    altDugmeler(kutu, {BFetbasa, BFetileri, dugme(s, "BFetcikis", QStringLiteral("Çıkış"))});
    return s;
}

// The order on this page is to open the database, pick a company and then a period. Each step
// fills the list that the next one needs.
QWidget* TFDigerprbilgial::vegawSayfasi() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("SVegawin"));
    auto* kutu = new QVBoxLayout(s);
    auto* grup = new QGroupBox(QStringLiteral(" Vega Veritabanı "), s);
    auto* form = new QFormLayout(grup);
    EVegaSunucu =
        satirKutusu(grup, form, "EVegaSunucu", QStringLiteral("Sunucu Adı"), iniOku("VegaSunucu"));
    EVegawin =
        satirKutusu(grup, form, "EVegawin", QStringLiteral("Veritabanı"), iniOku("VegaVeritabani"));
    EVegaKullanici = satirKutusu(grup, form, "EVegaKullanici", QStringLiteral("Kullanıcı"));
    EVegaSifre = satirKutusu(grup, form, "EVegaSifre", QStringLiteral("Şifre"));
    EVegaSifre->setEchoMode(QLineEdit::Password);
    BVegawvertabac = dugme(grup, "BVegawvertabac", QStringLiteral("Veritabanını Aç"));
    form->addRow(BVegawvertabac);
    kutu->addWidget(grup);
    EVegawinsirket = liste(s, kutu, "EVegawinsirket", QStringLiteral(" Aktarılacak Şirket "));
    EVegawdonem = liste(s, kutu, "EVegawdonem", QStringLiteral(" Aktarılacak Dönem "));
    CbVegawcrkart = kutucuk(s, "CbVegawcrkart", QStringLiteral("Cari Kartları Aktar"));
    CbVegawcrhar = kutucuk(s, "CbVegawcrhar", QStringLiteral("Cari Hareketleri Aktar"));
    CbVegawStkart = kutucuk(s, "CbVegawStkart", QStringLiteral("Stok Kartları Aktar"));
    CbVegawSthar = kutucuk(s, "CbVegawSthar", QStringLiteral("Stok Hareketleri Aktar"));
    CbVegawFatura = kutucuk(s, "CbVegawFatura", QStringLiteral("Faturalar"));
    secimGrubu(s, kutu, {CbVegawcrkart, CbVegawcrhar, CbVegawStkart, CbVegawSthar, CbVegawFatura});
    BVegawbasa = dugme(s, "BVegawbasa", QStringLiteral("Başa Git"));
    BVegawileri = dugme(s, "BVegawileri", QStringLiteral("İleri"));
    altDugmeler(kutu, {BVegawbasa, BVegawileri, dugme(s, "Bvegawcik", QStringLiteral("Çıkış"))});
    return s;
}

// Opens DB_Data for all three database sources. Arguments that do not apply are passed empty: a
// Dsn only for an ODBC source, a Dosya only for a local file. On failure it shows the caller's
// text itself, so callers just return.
bool TFDigerprbilgial::kaynakAc(const QString& Sunucu, const QString& Veritabani,
                                const QString& KulKod, const QString& Sifre, const QString& Dsn,
                                const QString& Dosya, const QString& Hata) {
    ormo::db::KaynakAdresi a;
    a.Dsn = Dsn;
    a.Dosya = Dosya;
    // A local file needs the MDBTools driver. For a server, the driver name can be set under
    // DigerProgramlar/OdbcSurucu in the ini file, with the library's default otherwise.
    a.Surucu = Dosya.isEmpty() ? iniOku("OdbcSurucu", ormo::db::VarsayilanKaynakSurucusu())
                               : QStringLiteral("MDBTools");
    a.Sunucu = Sunucu.trimmed();
    a.Veritabani = Veritabani.trimmed();
    a.Kullanici = KulKod.trimmed();
    // The names are trimmed but the password is not, since a space at either end may belong to it.
    a.Sifre = Sifre;
    if (!DB_Data->Ac(a)) {
        HataMesaj(Hata, kYardim);
        return false;
    }
    return true;
}

// Lists and connection are cleared before the attempt, so after a failure no company of the
// earlier database can still be picked.
void TFDigerprbilgial::BLksVeriTabAcClick() {
    ELksSirket->clear();
    ELksDonem->clear();
    DB_Data->Kapat();
    const bool jet = CbJet->isChecked();
    const QString acilamadi =
        QStringLiteral("Lks Veritabanı Açılamadı !.. Sql Server Açık mı ? Kontrol Ediniz. !..");
    // With CbJet ticked, the database name and the Dsn are passed empty and the file is
    // Logodata.mdb in the program folder. Without it the file is empty, and the Dsn is filled only
    // if Cblksodbc is ticked. So with CbJet clear and Cblksodbc ticked, the entry "LOGOODBC" goes
    // in as the Dsn.
    if (!kaynakAc(ELksSunucu->text(), jet ? QString() : ELksdb->text(), ELksKullanici->text(),
                  ELksSifre->text(),
                  !jet && Cblksodbc->isChecked() ? ELksOdbc->text().trimmed() : QString(),
                  jet ? QDir(ProgramKlasoru()).filePath(QStringLiteral("Logodata.mdb")) : QString(),
                  acilamadi))
        return;
    iniYaz({{"LksVeritabani", ELksdb->text().trimmed()},
            {"LksSunucu", ELksSunucu->text().trimmed()},
            {"LksOdbc", ELksOdbc->text().trimmed()}});
    QStringList firmalar;
    // An open connection does not prove that this is an Lks database; reading its companies does.
    // If that fails, the connection is closed again so that Acik() does not let the import start.
    if (!LksFirmalari(*DB_Data, jet, firmalar)) {
        DB_Data->Kapat();
        HataMesaj(acilamadi, kYardim);
        return;
    }
    ELksSirket->addItems(firmalar);
    // Filling an empty list selects its first entry without the activated signal, which would show
    // a company while the period list stays empty. Index -1 makes the user pick one, and that
    // choice loads the periods.
    ELksSirket->setCurrentIndex(-1);
    UyariMesaj(
        QStringLiteral("Lks Veritabanı Açıldı. Lütfen Aktarılacak Şirket ve Dönemi Seçiniz."),
        kYardim);
}

// Periods belong to one company, so the old ones go first. The number is read out of the entry's
// text, and without a positive number or an open connection the list simply stays empty.
void TFDigerprbilgial::ELksSirketChange() {
    ELksDonem->clear();
    const int firma = KaynakOgeNumarasi(ELksSirket->currentText());
    if (firma > 0 && DB_Data->Acik())
        ELksDonem->addItems(LksDonemleri(*DB_Data, CbJet->isChecked(), firma));
    // Again nothing is preselected, so that the period is a deliberate choice.
    ELksDonem->setCurrentIndex(-1);
}

// Opens the Fet database and tests it in the same handler, as there are no lists whose loading
// would show that it is the right one.
void TFDigerprbilgial::BFetvertabacClick() {
    DB_Data->Kapat();
    if (!kaynakAc(EFetSunucu->text(), EFetVeritabani->text(), EFetveruser->text(),
                  EFetverpass->text(), {}, {},
                  QStringLiteral("Fet Veritabanı Açılamadı !.. Sql Server Açık mı ? Kontrol "
                                 "Ediniz. !..")))
        return;
    iniYaz({{"FetVeritabani", EFetVeritabani->text().trimmed()},
            {"FetSunucu", EFetSunucu->text().trimmed()}});
    // Counting the customer cards is the test. An empty table still gives a valid value, 0; only a
    // query that fails, for instance because the table is absent, gives an invalid one and closes
    // the connection again.
    if (!DB_Data
             ->Deger(QStringLiteral("SELECT COUNT(*) FROM ") +
                     DB_Data->Ad(QStringLiteral("tbl_MusteriKart")))
             .isValid()) {
        DB_Data->Kapat();
        HataMesaj(QStringLiteral("Fet Veritabanı Açılamadı !.. Veritabanı, Kullanıcı ve Şifre "
                                 "Bilgilerinizi Kontrol Ediniz. !.."),
                  kYardim);
        return;
    }
    UyariMesaj(QStringLiteral("Okyanus Veritabanı Açıldı. Lütfen Aktaracağınız Bilgiyi Seçin."),
               kYardim);
}

// Follows the same order as the Lks handler: clear the lists, close, open, save the names, then
// load the companies. The names are saved before the companies are read, so they are kept even if
// that reading fails.
void TFDigerprbilgial::BVegawvertabacClick() {
    EVegawinsirket->clear();
    EVegawdonem->clear();
    DB_Data->Kapat();
    const QString acilamadi =
        QStringLiteral("Vega Veritabanı Açılamadı !.. Sql Server Açık mı ? Kontrol Ediniz. !..");
    if (!kaynakAc(EVegaSunucu->text(), EVegawin->text(), EVegaKullanici->text(), EVegaSifre->text(),
                  {}, {}, acilamadi))
        return;
    iniYaz({{"VegaSunucu", EVegaSunucu->text().trimmed()},
            {"VegaVeritabani", EVegawin->text().trimmed()}});
    QStringList firmalar;
    // If the company list cannot be read, the connection is closed, so a database of another kind
    // does not count as open.
    if (!VegawFirmalari(*DB_Data, firmalar)) {
        DB_Data->Kapat();
        HataMesaj(acilamadi, kYardim);
        return;
    }
    EVegawinsirket->addItems(firmalar);
    // No company is preselected, because only a choice by the user loads the periods.
    EVegawinsirket->setCurrentIndex(-1);
    UyariMesaj(QStringLiteral("Vega Veritabanı Açıldı. Lütfen Aktarılacak Şirket ve Dönemi "
                              "Seçiniz."),
               kYardim);
}

// Works as ELksSirketChange does, but there is no file variant to pass on.
void TFDigerprbilgial::EVegawinsirketChange() {
    EVegawdonem->clear();
    const int firma = KaynakOgeNumarasi(EVegawinsirket->currentText());
    if (firma > 0 && DB_Data->Acik())
        EVegawdonem->addItems(VegawDonemleri(*DB_Data, firma));
    EVegawdonem->setCurrentIndex(-1);
}

// Checks what the database pages need before the summary and shows the reason itself when it
// returns false. A company or period number of 0 counts as nothing chosen. Fet has nothing to
// choose and passes straight through.
bool TFDigerprbilgial::veritabaniIleri(int Secilen) {
    if (Secilen == Lks) {
        if (KaynakOgeNumarasi(ELksSirket->currentText()) == 0) {
            UyariMesaj(QStringLiteral("Aktarılacak Lks Şirketini Seçmelisiniz !.."), kYardim);
            return false;
        }
        if (KaynakOgeNumarasi(ELksDonem->currentText()) == 0) {
            UyariMesaj(QStringLiteral("Aktarılacak Lks Dönemini Seçmelisiniz !.."), kYardim);
            return false;
        }
    } else if (Secilen == VegaWindows && KaynakOgeNumarasi(EVegawinsirket->currentText()) == 0) {
        UyariMesaj(QStringLiteral("Aktarılacak Vega Şirketini Seçmelisiniz !.."), kYardim);
        return false;
    }
    // One existing account card is enough for the warning, so the query asks for a single row;
    // with an empty table scalar gives an invalid value and no message appears. The warning does
    // not hold the user back, and the function still returns true. For Lks the %1 becomes "Lks
    // den", for Vega "Vegadan".
    if (Secilen != Fet && Dm->DBK_Ormodb
                              .scalar(QStringLiteral("SELECT Crsirano FROM Carikart "
                                                     "ORDER BY Crsirano LIMIT 1"))
                              .isValid())
        UyariMesaj(QStringLiteral("Dikkat !.. Ormo Şirketinizde Önceden Açılmış Cari Kartlar Var. "
                                  "Bu nedenle %1 bilgileriniz eksik aktarılabilir. Bu işlemi "
                                  "boş bir şirkette yapmanızı öneririz.")
                       .arg(Secilen == Lks ? QStringLiteral("Lks den") : QStringLiteral("Vegadan")),
                   kYardim);
    return true;
}

// The database half of adimlar. Each step list gets both connections: DB_Data to read the source
// from and c for this system's own database.
std::vector<std::unique_ptr<AktarimAdimi>> TFDigerprbilgial::veritabaniAdimlari() {
    using enum AktarimAdimTuru;
    const auto acik = [this](AktarimAdimTuru t) { return Anahtarlar[static_cast<int>(t)]; };
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    // Company and period numbers are taken from the lists again here. They still match the
    // summary, because reopening the Lks page through Bileri1Click empties the lists and forces a
    // new choice. GiderTanim is passed only for Lks, between the account movements and the stock
    // cards.
    if (kaynak_ == Lks)
        return LksAdimlari(*DB_Data, c,
                           {CbJet->isChecked(), KaynakOgeNumarasi(ELksSirket->currentText()),
                            KaynakOgeNumarasi(ELksDonem->currentText()), acik(CariKart),
                            acik(CariHareket), acik(GiderTanim), acik(StokKart),
                            acik(StokHareket)});
    // Fet also receives the default cash desk from the program settings, a value the user is not
    // asked for on the page.
    if (kaynak_ == Fet)
        return FetAdimlari(*DB_Data, c,
                           {acik(CariKart), acik(CariHareket), acik(StokKart), acik(Fatura),
                            acik(Cek), ProgramAyarlari.Defkasa});
    // Vega's "Faturalar" takes nothing over: its row only turns to done.
    return VegawAdimlari(*DB_Data, c,
                         {KaynakOgeNumarasi(EVegawinsirket->currentText()),
                          KaynakOgeNumarasi(EVegawdonem->currentText()), acik(CariKart),
                          acik(CariHareket), acik(StokKart), acik(StokHareket)});
}
