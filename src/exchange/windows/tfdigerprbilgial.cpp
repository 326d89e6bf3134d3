#include "exchange/windows/tfdigerprbilgial.h"

#include "exchange/aktarim_motoru.h"
#include "exchange/aktarim_yazici.h"
#include "exchange/eta_kaynagi.h"
#include "exchange/link_kaynagi.h"
#include "exchange/vega_dos_kaynagi.h"
#include "exchange/windows/tfdigprogramyardim.h"
#include "exchange/windows/tfimpshowbilgi.h"
#include "platform/db/connection.h"
#include "platform/messages/messages.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

constexpr int kYardim = 10001;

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
    auto* e = new QLineEdit(QDir::homePath(), grup);
    e->setObjectName(QString::fromLatin1(ad));
    auto* sec = new QPushButton(QStringLiteral("..."), grup);
    sec->setFixedWidth(32);
    QObject::connect(sec, &QPushButton::clicked, grup, [e, grup] {
        const QString d = QFileDialog::getExistingDirectory(grup, {}, e->text());
        if (!d.isEmpty())
            e->setText(d);
    });
    satir->addWidget(e);
    satir->addWidget(sec);
    kutu->addWidget(grup);
    return e;
}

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
    kutu->addStretch();
    kutu->addLayout(satir);
}

const std::array<const char*, kAktarimAdimSayisi> kSatirAdlari{
    "Cari Kartlar",    "Cari Hareketler", "Gider Tanımları", "Stok Kartlar",
    "Stok Hareketler", "Faturalar",       "Çekler"};

} // namespace

TFDigerprbilgial::TFDigerprbilgial(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFDigerprbilgial"));
    setWindowTitle(QStringLiteral("Diğer Programlardan Bilgi Al .."));
    auto* kutu = new QVBoxLayout(this);
    Sayfalar = new QStackedWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    Sayfalar->addWidget(SKaynaksec = kaynakSayfasi());
    Sayfalar->addWidget(SEta = etaSayfasi());
    Sayfalar->addWidget(SVega7Bilgi = vegaSayfasi());
    Sayfalar->addWidget(SLink = linkSayfasi());
    Sayfalar->addWidget(SBilgial = ozetSayfasi());
    kutu->addWidget(Sayfalar);
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Çıkış"))
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : {BEtageri, BVega7basa, BLinkgeri, BBilgialbasa})
        connect(b, &QPushButton::clicked, this, &TFDigerprbilgial::BasaDon);
    connect(Bileri1, &QPushButton::clicked, this, &TFDigerprbilgial::Bileri1Click);
    connect(BEtaileri, &QPushButton::clicked, this, [this] { kaynakIleri(Eta); });
    connect(BVega7ileri, &QPushButton::clicked, this, [this] { kaynakIleri(VegaDos); });
    connect(BLinkileri, &QPushButton::clicked, this, [this] { kaynakIleri(Link); });
    connect(BEtayapilacak, &QPushButton::clicked, this,
            [this] { DigerProgramYardimiGoster(this, 2); });
    connect(BDigproyardim, &QPushButton::clicked, this,
            [this] { DigerProgramYardimiGoster(this, 1); });
    connect(BBilgial, &QPushButton::clicked, this, &TFDigerprbilgial::BBilgialClick);
    setFixedSize(560, 420);
    BasaDon();
}

TFDigerprbilgial::~TFDigerprbilgial() = default;

QWidget* TFDigerprbilgial::kaynakSayfasi() {
    auto* s = new QWidget(this);
    s->setObjectName(QStringLiteral("SKaynaksec"));
    auto* kutu = new QVBoxLayout(s);
    auto* grup = new QGroupBox(QStringLiteral(" Bilgi Alınacak Program "), s);
    grup->setObjectName(QStringLiteral("EProgram"));
    auto* liste = new QVBoxLayout(grup);
    EProgram = new QButtonGroup(s);
    const QStringList adlar{
        QStringLiteral("Eta Dos Sürüm 7.x"), QStringLiteral("LBS Lks - Windows"),
        QStringLiteral("Vega Dos - 7.x"),    QStringLiteral("Fet Okyanus"),
        QStringLiteral("Vega Windows"),      QStringLiteral("Link Yeni Nesil")};
    for (int i = 0; i < adlar.size(); ++i) {
        auto* r = new QRadioButton(adlar[i], grup);
        r->setObjectName(QStringLiteral("EProgram%1").arg(i));
        EProgram->addButton(r, i);
        liste->addWidget(r);
    }
    kutu->addWidget(grup);
    Bileri1 = dugme(s, "Bileri1", QStringLiteral("İleri"));
    BCikis1 = dugme(s, "BCikis1", QStringLiteral("Çıkış"));
    altDugmeler(kutu, {Bileri1, BCikis1});
    return s;
}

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

void TFDigerprbilgial::resimKoy(int Satir, int Durum) {
    static const QString resimler[] = {QStringLiteral("○"), QStringLiteral("●"),
                                       QStringLiteral("✔")};
    Resimler[Satir]->setText(resimler[Durum]);
    Resimler[Satir]->setProperty("durum", Durum);
}

int TFDigerprbilgial::SatirDurumu(AktarimAdimTuru Tur) const {
    return Resimler[static_cast<int>(Tur)]->property("durum").toInt();
}

void TFDigerprbilgial::BasaDon() {
    Sayfalar->setCurrentWidget(SKaynaksec);
    if (EProgram->checkedButton())
        EProgram->checkedButton()->setFocus();
    else
        EProgram->button(0)->setFocus();
}

void TFDigerprbilgial::Bileri1Click() {
    const int secilen = EProgram->checkedId();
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
    default:
        // The database sources come with their own connection pages.
        KullanilamayanBolumMesaji();
        return;
    }
    Sayfalar->setCurrentWidget(sayfa);
    ilk->setFocus();
}

void TFDigerprbilgial::kaynakIleri(int Kaynak) {
    QString hata;
    if (Kaynak == Eta)
        hata = EtaSecimiDenetle({EEtaDizin->text(), CbEtacarikart->isChecked(),
                                 CbEtacarihar->isChecked(), CbEtaStokKart->isChecked()});
    else if (Kaynak == VegaDos)
        hata = VegaSecimiDenetle({EVega7dizin->text(), CbVega7musteri->isChecked(),
                                  Cbvega7krmushar->isChecked(), Cbvega7stokaktar->isChecked()});
    else
        hata =
            LinkSecimiDenetle({ELinkdizin->text(), ELinksirket->text(), Cblinkstkart->isChecked()});
    if (!hata.isEmpty()) {
        UyariMesaj(hata, kYardim);
        return;
    }
    kaynak_ = Kaynak;
    OzetSayfasiHazirla();
}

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
    else
        sunulan = {{StokKart, Cblinkstkart}};
    for (int i = 0; i < kAktarimAdimSayisi; ++i) {
        Satirlar[i]->hide();
        Resimler[i]->hide();
    }
    for (const Satir& s : sunulan) {
        const int i = static_cast<int>(s.Tur);
        Satirlar[i]->show();
        Resimler[i]->show();
        if (!s.Kutu)
            continue;
        Anahtarlar[i] = s.Kutu->isChecked();
        resimKoy(i, Anahtarlar[i] ? Secildi : Secilmedi);
    }
    Sayfalar->setCurrentWidget(SBilgial);
    BBilgial->setFocus();
}

std::vector<std::unique_ptr<AktarimAdimi>> TFDigerprbilgial::adimlar() {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    const auto kdv = [&c](int Oran) { return KdvOraninGrubu(c, Oran); };
    using enum AktarimAdimTuru;
    const auto acik = [this](AktarimAdimTuru t) { return Anahtarlar[static_cast<int>(t)]; };
    if (kaynak_ == Eta)
        return EtaAdimlari({EEtaDizin->text(), acik(CariKart), acik(CariHareket), acik(StokKart)},
                           kdv);
    if (kaynak_ == VegaDos)
        return VegaAdimlari(
            {EVega7dizin->text(), acik(CariKart), acik(CariHareket), acik(StokKart)}, kdv,
            [&c](int No) { return KaynakMusteriAnahtari(c, No) != 0; });
    return LinkAdimlari({ELinkdizin->text(), ELinksirket->text(), acik(StokKart)});
}

void TFDigerprbilgial::dugmeler(bool Acik) {
    for (QPushButton* b : {BBilgialbasa, BBilgial, BBilgialcikis})
        b->setEnabled(Acik);
}

void TFDigerprbilgial::BBilgialClick() {
    AktarimMotoru motor(adimlar());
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
    dugmeler(false);
    AktarimYazici yazici(Dm->DBK_Ormodb, {Kullanici.left(8), QDate::currentDate(),
                                          QTime::currentTime().toString(QStringLiteral("hh:mm"))});
    TFImpshowbilgi ilerleme(this);
    ilerleme.AdimSonu = [this](AktarimAdimTuru Tur, const QString& Hata) {
        if (Hata.isEmpty())
            resimKoy(static_cast<int>(Tur), Tamam);
        else
            HataMesaj(Hata, kYardim);
    };
    motor.Yaz(yazici, ilerleme);
    dugmeler(true);
}
