#include "accounts/windows/tfcarinew.h"

#include "accounts/carikart_kaydet.h"
#include "accounts/windows/cari_kart_baglantilari.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/komsu_bolumler.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/definitions/windows/tfkartgruptan.h"
#include "shell/definitions/windows/tftiptanimla.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/lookups_rates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::NumberEdit;

namespace {

const QString kBaslik = QStringLiteral("Cari Kart Tanımlama");
constexpr int kOzelKodTipi = 6; // the current-account special codes (Cariozkod)
constexpr int kCariGrupTipi = 2;

// One page: rows of a caption and its controls.
class Sayfa {
public:
    Sayfa(QTabWidget* sayfalar, const QString& ad, const QString& baslik)
        : sayfa_(new QWidget(sayfalar)), izgara_(new QGridLayout(sayfa_)) {
        sayfa_->setObjectName(ad);
        sayfalar->addTab(sayfa_, baslik);
    }
    QWidget* sayfa() const { return sayfa_; }

    void satir(const QString& baslik, std::initializer_list<QWidget*> alanlar) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : alanlar) {
            w->setParent(sayfa_);
            l->addWidget(w);
        }
        izgara_->addWidget(new QLabel(baslik, sayfa_), satir_, 0);
        izgara_->addLayout(l, satir_++, 1);
    }
    QGroupBox* kutu(const QString& ad, const QString& baslik,
                    std::initializer_list<std::pair<QString, std::vector<QWidget*>>> satirlar) {
        auto* g = new QGroupBox(baslik, sayfa_);
        g->setObjectName(ad);
        auto* iz = new QGridLayout(g);
        int r = 0;
        for (const auto& [etiket, alanlar] : satirlar) {
            auto* l = new QHBoxLayout;
            for (QWidget* w : alanlar) {
                w->setParent(g);
                l->addWidget(w);
            }
            iz->addWidget(new QLabel(etiket, g), r, 0);
            iz->addLayout(l, r++, 1);
        }
        izgara_->addWidget(g, satir_++, 0, 1, 2);
        return g;
    }
    void bitir() { izgara_->setRowStretch(satir_, 1); }

private:
    QWidget* sayfa_;
    QGridLayout* izgara_;
    int satir_ = 0;
};

QLineEdit* metinAlani(const char* ad, int uzunluk) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(ad));
    e->setMaxLength(uzunluk);
    return e;
}

NumberEdit* sayiAlani(const char* ad, int ondalik) {
    auto* e = new NumberEdit(ondalik);
    e->setObjectName(QString::fromLatin1(ad));
    return e;
}

QComboBox* secimListesi(const char* ad, const QStringList& secenekler = {}) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromLatin1(ad));
    c->addItems(secenekler);
    return c;
}

QToolButton* dugme(const char* ad, const QString& yazi, const QString& ipucu = {}) {
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(ad));
    b->setText(yazi);
    b->setToolTip(ipucu);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

int secimDegeri(const QComboBox* c) {
    return c->currentIndex() < 0 ? 0 : c->currentData().toInt();
}

void secimYap(QComboBox* c, int deger) {
    c->setCurrentIndex(c->findData(deger));
}

// The price names of the settings, a missing name by its number.
QString fiyatAdi(const QString& ad, int no) {
    if (!ad.isEmpty())
        return ad;
    return no <= 3 ? QStringLiteral("Alış Fiyatı-") + QString::number(no)
                   : QStringLiteral("Satış Fiyatı-") + QString::number(no - 3);
}

QString dosyaAdi(const QString& yol) {
    const qsizetype ayrac = qMax(yol.lastIndexOf(u'/'), yol.lastIndexOf(u'\\'));
    return yol.mid(ayrac + 1);
}

} // namespace

TFCarinew::TFCarinew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCarinew"));
    setWindowTitle(kBaslik);
    auto* govde = new QVBoxLayout(body());
    govde->setContentsMargins(0, 0, 0, 0);
    Sayfalar = new QTabWidget(body());
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    govde->addWidget(Sayfalar);

    // "Genel Bilgiler"
    Sayfa genel(Sayfalar, QStringLiteral("SGenel"), QStringLiteral("Genel Bilgiler"));
    SGenel = genel.sayfa();
    ECarikod = metinAlani("ECarikod", 20);
    SbCarisec = dugme("SbCarisec", QStringLiteral("..."));
    BKodver = new QPushButton(QStringLiteral("F8 - Kod Ver"));
    BKodver->setObjectName(QStringLiteral("BKodver"));
    BKodver->setAutoDefault(false);
    BKodver->setFocusPolicy(Qt::NoFocus);
    genel.satir(QStringLiteral("Kod"), {ECarikod, SbCarisec, BKodver});
    EUnvan = metinAlani("EUnvan", 50);
    genel.satir(QStringLiteral("Ünvan"), {EUnvan});
    EAdres1 = metinAlani("EAdres1", 50);
    EAdres2 = metinAlani("EAdres2", 50);
    EAdres3 = metinAlani("EAdres3", 50);
    genel.satir(QStringLiteral("Adres"), {EAdres1});
    genel.satir(QString(), {EAdres2});
    genel.satir(QString(), {EAdres3});
    ESehir = metinAlani("ESehir", 20);
    genel.satir(QStringLiteral("Şehir"), {ESehir});
    EVergida = metinAlani("EVergida", 20);
    EVergino = metinAlani("EVergino", 20);
    ETckimlikno = metinAlani("ETckimlikno", 20);
    genel.satir(QStringLiteral("Vergi Dairesi"), {EVergida});
    genel.satir(QStringLiteral("Vergi No"), {EVergino});
    genel.satir(QStringLiteral("Tc Kimlik No"), {ETckimlikno});
    Etelefon1 = metinAlani("Etelefon1", 15);
    Etelefon2 = metinAlani("Etelefon2", 15);
    Etelefon3 = metinAlani("Etelefon3", 15);
    ETelefon4 = metinAlani("ETelefon4", 15);
    genel.satir(QStringLiteral(" Telefon "), {Etelefon1, Etelefon2, Etelefon3, ETelefon4});
    EFaksno = metinAlani("EFaksno", 15);
    Efaksno2 = metinAlani("Efaksno2", 15);
    genel.satir(QStringLiteral(" Faks "), {EFaksno, Efaksno2});
    EYetkili = metinAlani("EYetkili", 30);
    Eyetkili2 = metinAlani("Eyetkili2", 30);
    Eyetkili3 = metinAlani("Eyetkili3", 30);
    Eyetkili4 = metinAlani("Eyetkili4", 30);
    genel.satir(QStringLiteral("Yetkililer"), {EYetkili, Eyetkili2});
    genel.satir(QString(), {Eyetkili3, Eyetkili4});
    EOzkod1 = metinAlani("EOzkod1", 25);
    EOzkod2 = metinAlani("EOzkod2", 25);
    EOzkod3 = metinAlani("EOzkod3", 25);
    SbOzkod1 = dugme("SbOzkod1", QStringLiteral("..."));
    SbOzkod2 = dugme("SbOzkod2", QStringLiteral("..."));
    SbOzkod3 = dugme("SbOzkod3", QStringLiteral("..."));
    genel.satir(QStringLiteral(" Özel Kod "),
                {EOzkod1, SbOzkod1, EOzkod2, SbOzkod2, EOzkod3, SbOzkod3});
    ENot1 = metinAlani("ENot1", 50);
    ENot2 = metinAlani("ENot2", 50);
    genel.satir(QStringLiteral("Not"), {ENot1});
    genel.satir(QString(), {ENot2});
    PCariresim = new QLabel;
    PCariresim->setObjectName(QStringLiteral("PCariresim"));
    PCariresim->setToolTip(QStringLiteral("Resim Seçimi İçin Burayı Tıklayın"));
    PCariresim->setFixedSize(120, 90);
    PCariresim->setFrameShape(QFrame::Box);
    PCariresim->setScaledContents(true);
    SBResimsil = dugme("SBResimsil", QStringLiteral("X"), QStringLiteral("Seçili Resmi Temizle"));
    LResim = new QLabel;
    LResim->setObjectName(QStringLiteral("LResim"));
    genel.satir(QStringLiteral(" Resim "), {PCariresim, SBResimsil, LResim});
    LResim->hide();
    EBorcdevri = sayiAlani("EBorcdevri", 2);
    EAlacakdevri = sayiAlani("EAlacakdevri", 2);
    genel.satir(QString(), {EBorcdevri, EAlacakdevri});
    EBorcdevri->hide();
    EAlacakdevri->hide();
    genel.bitir();

    // "Diğer"
    Sayfa diger(Sayfalar, QStringLiteral("SDiger"), QStringLiteral("Diğer"));
    SDiger = diger.sayfa();
    EAlfiy = secimListesi("EAlfiy");
    ESatfiy = secimListesi("ESatfiy");
    diger.satir(QStringLiteral(" Alışta Uygulanacak Fiyat "), {EAlfiy});
    diger.satir(QStringLiteral(" Satışta Uygulanacak Fiyat "), {ESatfiy});
    Email1 = metinAlani("Email1", 40);
    Email2 = metinAlani("Email2", 40);
    diger.satir(QStringLiteral(" E-Posta Adresi "), {Email1, Email2});
    EWeb = metinAlani("EWeb", 60);
    diger.satir(QStringLiteral(" Web "), {EWeb});
    Ebanka1 = metinAlani("Ebanka1", 35);
    Ebanka2 = metinAlani("Ebanka2", 35);
    EBanka3 = metinAlani("EBanka3", 35);
    diger.satir(QStringLiteral(" Banka Hesapları "), {Ebanka1});
    diger.satir(QString(), {Ebanka2});
    diger.satir(QString(), {EBanka3});
    ECarihesdur = secimListesi("ECarihesdur", {QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    diger.satir(QStringLiteral(" Cari Hesap Durumu "), {ECarihesdur});
    ECalistip = secimListesi("ECalistip", {QStringLiteral("Alıcı+Satıcı"), QStringLiteral("Alıcı"),
                                           QStringLiteral("Satıcı")});
    diger.satir(QStringLiteral(" Cari Hesap Tipi "), {ECalistip});
    EDovcins = secimListesi("EDovcins");
    GDovcins = diger.kutu(QStringLiteral("GDovcins"), QStringLiteral(" Çalıştığı Döviz "),
                          {{QString(), {EDovcins}}});
    Ecarigrup = secimListesi("Ecarigrup");
    Sbgruptemize = dugme("Sbgruptemize", QStringLiteral("X"), QStringLiteral("Temizle"));
    BSturgrtanim = new QPushButton(QStringLiteral("Tanımla"));
    BSturgrtanim->setObjectName(QStringLiteral("BSturgrtanim"));
    BSturgrtanim->setAutoDefault(false);
    BSturgrtanim->setFocusPolicy(Qt::NoFocus);
    diger.satir(QStringLiteral(" Cari Grubu "), {Ecarigrup, Sbgruptemize, BSturgrtanim});
    EAlsatper = metinAlani("EAlsatper", 20);
    SbAlsatper = dugme("SbAlsatper", QStringLiteral("..."));
    SbTemizle = dugme("SbTemizle", QStringLiteral("X"), QStringLiteral("Temizle"));
    Lpersirano = new QLabel(QStringLiteral("0"));
    Lpersirano->setObjectName(QStringLiteral("Lpersirano"));
    diger.satir(QStringLiteral(" Alıcı / Satıcı "), {EAlsatper, SbAlsatper, SbTemizle, Lpersirano});
    Lpersirano->hide();
    diger.bitir();

    // "Özel"
    Sayfa ozel(Sayfalar, QStringLiteral("SOzel"), QStringLiteral("Özel"));
    SOzel = ozel.sayfa();
    ERisklimiti = sayiAlani("ERisklimiti", 2);
    ozel.satir(QStringLiteral(" Risk Limiti "), {ERisklimiti});
    EVadegun = sayiAlani("EVadegun", 0);
    ozel.satir(QStringLiteral(" Vade (Gün) "), {EVadegun});
    Eiskoran = sayiAlani("Eiskoran", 2);
    Eiskoran2 = sayiAlani("Eiskoran2", 2);
    Eiskoran3 = sayiAlani("Eiskoran3", 2);
    ozel.satir(QStringLiteral(" İskonto Oranları "), {Eiskoran, Eiskoran2, Eiskoran3});
    Eozfatoran = sayiAlani("Eozfatoran", 0);
    ozel.satir(QStringLiteral(" Özel Fat.Oranı %"), {Eozfatoran});
    EOdemegun = secimListesi("EOdemegun", {QStringLiteral("Gününde"), QStringLiteral("Pazar"),
                                           QStringLiteral("Pazartesi"), QStringLiteral("Salı"),
                                           QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"),
                                           QStringLiteral("Cuma"), QStringLiteral("Cumartesi")});
    ozel.satir(QStringLiteral(" Ödeme Günü "), {EOdemegun});
    Etevkifat = sayiAlani("Etevkifat", -1);
    ETevkifpayda = sayiAlani("ETevkifpayda", -1);
    ozel.satir(QStringLiteral(" Tevkifat Oranı "),
               {Etevkifat, new QLabel(QStringLiteral("/")), ETevkifpayda,
                new QLabel(QStringLiteral("Ör: 1 / 3"))});
    EYetkiseviye = sayiAlani("EYetkiseviye", 0);
    ozel.satir(QStringLiteral(" Yetki Seviyesi "), {EYetkiseviye});
    EOtomasyon = metinAlani("EOtomasyon", 20);
    ozel.satir(QStringLiteral(" Otomasyon Kodu "), {EOtomasyon});
    Ewebkod = metinAlani("Ewebkod", 50);
    EWebsifre = metinAlani("EWebsifre", 10);
    EWebsifre->setEchoMode(QLineEdit::Password);
    ozel.kutu(QStringLiteral("GWeb"), QStringLiteral(" Web Bağlantı "),
              {{QStringLiteral("Kod"), {Ewebkod}}, {QStringLiteral("Şifre"), {EWebsifre}}});
    EKurumadi = metinAlani("EKurumadi", 20);
    ozel.satir(QStringLiteral(" Kurum Adı "), {EKurumadi});
    EStokiskoran = sayiAlani("EStokiskoran", 0);
    ozel.satir(QStringLiteral(" Stok Fire Oranı % "), {EStokiskoran});
    EReferans1 = metinAlani("EReferans1", 25);
    EReferans2 = metinAlani("EReferans2", 25);
    EReferans3 = metinAlani("EReferans3", 25);
    EReferans4 = metinAlani("EReferans4", 25);
    EReferans5 = metinAlani("EReferans5", 25);
    GReferanslar = ozel.kutu(QStringLiteral("GReferanslar"), QStringLiteral(" Cari Referansları "),
                             {{QStringLiteral("1"), {EReferans1}},
                              {QStringLiteral("2"), {EReferans2}},
                              {QStringLiteral("3"), {EReferans3}},
                              {QStringLiteral("4"), {EReferans4}},
                              {QStringLiteral("5"), {EReferans5}}});
    EDigerprid = sayiAlani("EDigerprid", 0);
    ozel.satir(QStringLiteral(" Diğer Program Sıra No "), {EDigerprid});
    EWebdensatis =
        secimListesi("EWebdensatis", {QStringLiteral("Yapamaz"), QStringLiteral("Yapabilir")});
    ozel.satir(QStringLiteral(" Webden Satış "), {EWebdensatis});
    ozel.bitir();

    // "Muhasebe"
    Sayfa muhasebe(Sayfalar, QStringLiteral("SMuhasebe"), QStringLiteral("Muhasebe"));
    SMuhasebe = muhasebe.sayfa();
    EAlmuhkod = metinAlani("EAlmuhkod", 20);
    ESatmuhkod = metinAlani("ESatmuhkod", 20);
    SbAlmuhkod = dugme("SbAlmuhkod", QStringLiteral("..."));
    SbSatmuhkod = dugme("SbSatmuhkod", QStringLiteral("..."));
    SbAlmuhkodver = dugme("SbAlmuhkodver", QStringLiteral("Kod Ver"));
    SbMuhsatkodver = dugme("SbMuhsatkodver", QStringLiteral("Kod Ver"));
    muhasebe.kutu(QStringLiteral("GMuhasebe"), QStringLiteral(" Muhasebe Kodu "),
                  {{QStringLiteral("Alış"), {EAlmuhkod, SbAlmuhkod, SbAlmuhkodver}},
                   {QStringLiteral("Satış"), {ESatmuhkod, SbSatmuhkod, SbMuhsatkodver}}});
    muhasebe.bitir();

    // "Şube"
    Sayfa sube(Sayfalar, QStringLiteral("SSube"), QStringLiteral("Şube"));
    SSube = sube.sayfa();
    ESunvan = metinAlani("ESunvan", 50);
    sube.satir(QStringLiteral(" Ünvan "), {ESunvan});
    ESadres1 = metinAlani("ESadres1", 50);
    ESadres2 = metinAlani("ESadres2", 50);
    ESadres3 = metinAlani("ESadres3", 50);
    sube.satir(QStringLiteral(" Adres "), {ESadres1});
    sube.satir(QString(), {ESadres2});
    sube.satir(QString(), {ESadres3});
    ESsehir = metinAlani("ESsehir", 20);
    sube.satir(QStringLiteral("Şehir"), {ESsehir});
    ESverda = metinAlani("ESverda", 20);
    ESverno = metinAlani("ESverno", 20);
    sube.satir(QStringLiteral("Vergi Dairesi"), {ESverda});
    sube.satir(QStringLiteral("Vergi No"), {ESverno});
    sube.bitir();

    // "İstihbarat"
    Sayfa istihbarat(Sayfalar, QStringLiteral("SIstihbarat"), QStringLiteral("İstihbarat"));
    SIstihbarat = istihbarat.sayfa();
    Ecariistihbarat = new QPlainTextEdit;
    Ecariistihbarat->setObjectName(QStringLiteral("Ecariistihbarat"));
    EKaraliste = new QCheckBox(QStringLiteral("Bu Cariyi Kara Listeye At"));
    EKaraliste->setObjectName(QStringLiteral("EKaraliste"));
    istihbarat.satir(QString(), {Ecariistihbarat});
    istihbarat.satir(QString(), {EKaraliste});
    istihbarat.bitir();

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    LKayittip = new QLabel(this);
    LKayittip->setObjectName(QStringLiteral("LKayittip"));
    buttonRow()->insertWidget(0, LKayittip);
    buttonRow()->insertStretch(1);
    setFirstField(ECarikod);
    setUnsavedQuestion(20000);

    metinler_ = {
        {ECarikod, &CariKart::Carikod, 20},
        {EUnvan, &CariKart::Unvan, 50},
        {EAdres1, &CariKart::Adres1, 50},
        {EAdres2, &CariKart::Adres2, 50},
        {EAdres3, &CariKart::Adres3, 50},
        {ESehir, &CariKart::Sehir, 20},
        {EVergida, &CariKart::Vergi_da, 20},
        {EVergino, &CariKart::Vergi_no, 20},
        {ETckimlikno, &CariKart::Tckimlikno, 20},
        {Etelefon1, &CariKart::Telefon1, 15},
        {Etelefon2, &CariKart::Telefon2, 15},
        {Etelefon3, &CariKart::Telefon3, 15},
        {ETelefon4, &CariKart::Telefon4, 15},
        {EFaksno, &CariKart::Faxno, 15},
        {Efaksno2, &CariKart::Faxno2, 15},
        {EYetkili, &CariKart::Yetkili, 30},
        {Eyetkili2, &CariKart::Yetkili2, 30},
        {Eyetkili3, &CariKart::Yetkili3, 30},
        {Eyetkili4, &CariKart::Yetkili4, 30},
        {EOzkod1, &CariKart::Crozkod1, 25},
        {EOzkod2, &CariKart::Crozkod2, 25},
        {EOzkod3, &CariKart::Crozkod3, 25},
        {ENot1, &CariKart::Not1, 50},
        {ENot2, &CariKart::Not2, 50},
        {Email1, &CariKart::Email1, 40},
        {Email2, &CariKart::Email2, 40},
        {EWeb, &CariKart::Web, 60},
        {Ebanka1, &CariKart::Banka1, 35},
        {Ebanka2, &CariKart::Banka2, 35},
        {EBanka3, &CariKart::Banka3, 35},
        {EOtomasyon, &CariKart::Otomasyon, 20},
        {Ewebkod, &CariKart::Webkod, 50},
        {EWebsifre, &CariKart::Webpass, 10},
        {EKurumadi, &CariKart::Kurumadi, 50},
        {EReferans1, &CariKart::Referans1, 25},
        {EReferans2, &CariKart::Referans2, 25},
        {EReferans3, &CariKart::Referans3, 25},
        {EReferans4, &CariKart::Referans4, 25},
        {EReferans5, &CariKart::Referans5, 25},
        {EAlmuhkod, &CariKart::Muhalkod, 20},
        {ESatmuhkod, &CariKart::Muhsatkod, 20},
        {ESunvan, &CariKart::SUnvan, 40},
        {ESadres1, &CariKart::SAdres1, 40},
        {ESadres2, &CariKart::SAdres2, 40},
        {ESadres3, &CariKart::SAdres3, 40},
        {ESsehir, &CariKart::SSehir, 40},
        {ESverda, &CariKart::SVerda, 40},
        {ESverno, &CariKart::SVerno, 40},
    };
    sayilar_ = {
        {EBorcdevri, &CariKart::Borcdevri, nullptr},
        {EAlacakdevri, &CariKart::Alacakdevri, nullptr},
        {ERisklimiti, &CariKart::Risklimiti, nullptr},
        {EVadegun, nullptr, &CariKart::Vadegun},
        {Eiskoran, &CariKart::Iskorani, nullptr},
        {Eiskoran2, &CariKart::Iskorani2, nullptr},
        {Eiskoran3, &CariKart::Iskorani3, nullptr},
        {Eozfatoran, nullptr, &CariKart::Ozfatoran},
        {Etevkifat, &CariKart::Tevkifator, nullptr},
        {ETevkifpayda, &CariKart::Tevkifpayda, nullptr},
        {EYetkiseviye, nullptr, &CariKart::Yetkiseviye},
        {EStokiskoran, &CariKart::Stokiskoran, nullptr},
        {EDigerprid, nullptr, &CariKart::Digerprid},
    };

    connect(BKodver, &QPushButton::clicked, this, [this] { BKodverClick(); });
    connect(SbCarisec, &QToolButton::clicked, this, [this] { digerKartSec(); });
    connect(EUnvan, &QLineEdit::textChanged, this, [this](const QString& unvan) {
        setWindowTitle(kBaslik + QStringLiteral(" - ") + unvan);
    });
    for (auto [b, e] : {std::pair{SbOzkod1, EOzkod1}, {SbOzkod2, EOzkod2}, {SbOzkod3, EOzkod3}})
        connect(b, &QToolButton::clicked, this, [this, e = e] { ozelKodSec(e); });
    connect(SbAlmuhkod, &QToolButton::clicked, this, [this] { muhasebeHesabiSec(EAlmuhkod); });
    connect(SbSatmuhkod, &QToolButton::clicked, this, [this] { muhasebeHesabiSec(ESatmuhkod); });
    connect(SbAlmuhkodver, &QToolButton::clicked, this,
            [this] { MuhasebeKoduVer(EAlmuhkod, QStringLiteral("320.")); });
    connect(SbMuhsatkodver, &QToolButton::clicked, this,
            [this] { MuhasebeKoduVer(ESatmuhkod, QStringLiteral("120.")); });
    connect(SbAlsatper, &QToolButton::clicked, this, [this] { personelSec(); });
    connect(SbTemizle, &QToolButton::clicked, this, [this] {
        EAlsatper->clear();
        Lpersirano->setText(QStringLiteral("0"));
        setChanged(true);
    });
    connect(Sbgruptemize, &QToolButton::clicked, this, [this] {
        Ecarigrup->setCurrentIndex(-1);
        setChanged(true);
    });
    connect(BSturgrtanim, &QPushButton::clicked, this, [this] { grupTanimla(); });
    connect(SBResimsil, &QToolButton::clicked, this, [this] {
        LResim->clear();
        PCariresim->clear();
        setChanged(true);
    });
    PCariresim->installEventFilter(this);
    kontrolleriKur();
    resize(640, 620);
}

TFCarinew::~TFCarinew() = default;

void TFCarinew::kontrolleriKur() {
    requireText(ECarikod, QStringLiteral("Cari Kodu Girmelisiniz !.."), 20001);
    const auto select = QStringLiteral("SELECT Crsirano FROM Carikart WHERE ");
    addCheck(
        ECarikod,
        [this, select] {
            return KayitTipi != 1 || !kayitVar(select + QStringLiteral("Carikod = :Deger"),
                                               QStringLiteral("Deger"), ECarikod->text().trimmed());
        },
        QStringLiteral("Bu Kodda Bir Cari Kayıt Mevcuttur !.."), 20002);
    addCheck(
        EUnvan,
        [this, select] {
            return KayitTipi != 1 || !kayitVar(select + QStringLiteral("Unvan = :Deger"),
                                               QStringLiteral("Deger"), EUnvan->text().trimmed());
        },
        QStringLiteral("Bu Ünvana Sahip Bir Cari Kayıt Mevcuttur !.."), 20002);
    addCheck(
        EVergino, [this] { return Carivernokaydet != 1 || !EVergino->text().trimmed().isEmpty(); },
        QStringLiteral("Cari hesabın vergi numarasını girmelisiniz !.."), 10001);
    addCheck(
        EAlsatper,
        [this] { return EAlsatper->text().trimmed().isEmpty() || personelVar(EAlsatper->text()); },
        QStringLiteral("Tanımsız Personel Kodu !.."), 20004);
    // Edit: only a changed code or title is compared, so a card keeps what it had.
    addCheck(
        ECarikod,
        [this, select] {
            const QString kod = ECarikod->text().trimmed();
            return KayitTipi != 2 || kod == Kart.Carikod.trimmed() ||
                   !kayitVar(select + QStringLiteral("Crsirano <> :Haric AND Carikod = :Deger"),
                             QStringLiteral("Deger"), kod, Kart.Crsirano);
        },
        QStringLiteral("Bu Koda Sahip Bir Cari Kayıt Önceden Açılmış !.."), 20005);
    addCheck(
        EUnvan,
        [this, select] {
            const QString unvan = EUnvan->text().trimmed();
            return KayitTipi != 2 || unvan == Kart.Unvan.trimmed() ||
                   !kayitVar(select + QStringLiteral("Crsirano <> :Haric AND Unvan = :Deger"),
                             QStringLiteral("Deger"), unvan, Kart.Crsirano);
        },
        QStringLiteral("Bu Ünvana Sahip Bir Cari Kayıt Önceden Açılmış !.."), 20005);
    // Not a check: empty ledger codes are proposed where the settings ask for it.
    addCheck(
        nullptr,
        [this] {
            if ((Otomuhhes == 1 || Otomuhhes == 3) && ESatmuhkod->text().trimmed().isEmpty())
                MuhasebeKoduVer(ESatmuhkod, QStringLiteral("120."));
            if ((Otomuhhes == 2 || Otomuhhes == 3) && EAlmuhkod->text().trimmed().isEmpty())
                MuhasebeKoduVer(EAlmuhkod, QStringLiteral("320."));
            return true;
        },
        QString());
    addCheck(
        ESatmuhkod,
        [this] {
            return !(Muhmecbur == 1 || Muhmecbur == 3) || !ESatmuhkod->text().trimmed().isEmpty();
        },
        QStringLiteral("Satış İçin Bir Muhasebe Kodu Girmelisiniz !.."), 20006);
    addCheck(
        EAlmuhkod,
        [this] {
            return !(Muhmecbur == 2 || Muhmecbur == 3) || !EAlmuhkod->text().trimmed().isEmpty();
        },
        QStringLiteral("Alış İçin Bir Muhasebe Kodu Girmelisiniz !.."), 20007);
    addCheck(
        ECalistip, [this] { return Caricalistipkay != 1 || ECalistip->currentIndex() != 0; },
        QStringLiteral("Cari hesabın çaışma tipine Alıcı veya Satıcı seçeneklerinden birini "
                       "seçmelisiniz !.."),
        20008);
    const QLineEdit* const referanslar[] = {EReferans1, EReferans2, EReferans3, EReferans4,
                                            EReferans5};
    for (int n = 1; n <= 5; ++n) {
        QLineEdit* e = const_cast<QLineEdit*>(referanslar[n - 1]);
        addCheck(
            e,
            [this, n, e] {
                return ECalistip->currentIndex() != 1 || Carirefkaydet < n ||
                       !e->text().trimmed().isEmpty();
            },
            QStringLiteral("Cari hesabın %1.referansını girmelisiniz !..").arg(n), 20008);
    }
    for (QLineEdit* e : {EAlmuhkod, ESatmuhkod})
        addCheck(
            e, [e] { return HesapKodVarmi(Dm->QK_Temp, e->text().trimmed()); },
            QStringLiteral("Tanımsız Muhasebe Kodu !.."), 20008);
    addCheck(
        Ecarigrup, [this] { return Carigrup != 1 || secimDegeri(Ecarigrup) != 0; },
        QStringLiteral("Cari Grubunu Seçmelisiniz !.."), 20009);
}

bool TFCarinew::kayitVar(const QString& sql, const QString& parametre, const QString& deger,
                         int haric) {
    Query q(hooks().database(), sql);
    q.bind(parametre, deger);
    if (sql.contains(QLatin1String(":Haric")))
        q.bind(QStringLiteral("Haric"), haric);
    q.open();
    return !q.eof();
}

bool TFCarinew::personelVar(const QString& kod) {
    if (!hooks().database().tableExists(QStringLiteral("Personel")))
        return false;
    return kayitVar(QStringLiteral("SELECT Persirano FROM Personel WHERE Perkod = :Deger"),
                    QStringLiteral("Deger"), kod.trimmed());
}

void TFCarinew::showEvent(QShowEvent* event) {
    EntryDialog::showEvent(event);
    // Inspecting still lets the user turn to another card.
    if (!event->spontaneous() && KayitTipi == 3)
        SbCarisec->setEnabled(true);
}

void TFCarinew::prepareFields() {
    setMode(KayitTipi == 2   ? ormo::ui::EntryMode::Edit
            : KayitTipi == 3 ? ormo::ui::EntryMode::Inspect
                             : ormo::ui::EntryMode::New);
    Sayfalar->setTabVisible(Sayfalar->indexOf(SMuhasebe), true);
    GReferanslar->hide();
    Sayfalar->setTabVisible(Sayfalar->indexOf(SIstihbarat), false);
    CariOzelSayfaYetki();
    listeleriAc();
    GDovcins->setVisible(DovizliCalisma);
    Sayfalar->setCurrentIndex(0);
    CariKartEkranaYukle();
    CariResimYukle();
    CariParametreOku();
}

void TFCarinew::CariOzelSayfaYetki() {
    Query& k = Dm->K_Users;
    k.bind(QStringLiteral("UserKod"), Kullanici);
    k.open();
    const QString yetki = k.eof() ? QString() : k.asText(QStringLiteral("Cari"));
    k.close();
    Sayfalar->setTabVisible(Sayfalar->indexOf(SOzel), yetki.mid(21, 1) != QLatin1String("0"));
}

void TFCarinew::listeleriAc() {
    ormo::db::Connection& c = hooks().database();
    Ecarigrup->clear();
    Query g(c, QStringLiteral("SELECT Sirano, Aciklama FROM Carigrup ORDER BY Aciklama"));
    for (g.open(); !g.eof(); g.next())
        Ecarigrup->addItem(g.asText(QStringLiteral("Aciklama")), g.asInt(QStringLiteral("Sirano")));
    EDovcins->clear();
    if (c.tableExists(QStringLiteral("Dovizler"))) {
        Query d(c, QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
        for (d.open(); !d.eof(); d.next())
            EDovcins->addItem(d.asText(QStringLiteral("Dovkod")),
                              d.asInt(QStringLiteral("Sirano")));
    }
}

void TFCarinew::CariKartEkranaYukle() {
    for (const MetinAlani& m : metinler_)
        m.alan->setText(Kart.*m.uye);
    for (const SayiAlani& s : sayilar_)
        s.alan->setValue(s.ondalik ? Kart.*s.ondalik : Kart.*s.tam);
    ECarihesdur->setCurrentIndex(Kart.Aktif == 0 || Kart.Aktif == 1 ? Kart.Aktif : -1);
    ECalistip->setCurrentIndex(Kart.Calistip >= 0 && Kart.Calistip <= 2 ? Kart.Calistip : -1);
    EOdemegun->setCurrentIndex(Kart.Odemegun >= 0 && Kart.Odemegun <= 7 ? Kart.Odemegun : -1);
    EWebdensatis->setCurrentIndex(Kart.Webdensatis == 1 ? 1 : 0);
    secimYap(EDovcins, Kart.Dovcins);
    secimYap(Ecarigrup, Kart.Carigrup);
    Lpersirano->setText(QString::number(Kart.Csatici));
    QString perkod = Kart.Csaticikod;
    if (hooks().database().tableExists(QStringLiteral("Personel"))) {
        Query p(hooks().database(),
                QStringLiteral("SELECT Perkod FROM Personel WHERE Persirano = :Sira"));
        p.bind(QStringLiteral("Sira"), Kart.Csatici);
        p.open();
        if (!p.eof())
            perkod = p.asText(QStringLiteral("Perkod"), 20);
    }
    EAlsatper->setText(perkod);
    LResim->setText(Kart.Resim);
    Ecariistihbarat->setPlainText(Kart.Cariistihbarat);
    EKaraliste->setChecked(Kart.Karaliste == 1);
}

void TFCarinew::CariKartEkrandanAl() {
    for (const MetinAlani& m : metinler_)
        Kart.*m.uye = m.alan->text().left(m.genislik);
    Kart.Carikod = Kart.Carikod.trimmed();
    Kart.Unvan = Kart.Unvan.trimmed();
    for (const SayiAlani& s : sayilar_) {
        if (s.ondalik)
            Kart.*s.ondalik = s.alan->value();
        else
            Kart.*s.tam = qRound(s.alan->value());
    }
    Kart.Alfiyat = EAlfiy->currentIndex() < 0 ? 0 : EAlfiy->currentIndex();
    Kart.Satfiyat = ESatfiy->currentIndex() < 0 ? 3 : ESatfiy->currentIndex();
    Kart.Aktif = qMax(0, ECarihesdur->currentIndex());
    Kart.Calistip = qMax(0, ECalistip->currentIndex());
    Kart.Odemegun = qMax(0, EOdemegun->currentIndex());
    Kart.Webdensatis = qMax(0, EWebdensatis->currentIndex());
    Kart.Dovcins = secimDegeri(EDovcins);
    Kart.Carigrup = secimDegeri(Ecarigrup);
    Kart.Csatici = Lpersirano->text().toInt();
    Kart.Csaticikod = EAlsatper->text().left(20);
    Kart.Resim = LResim->text().left(100);
    Kart.Cariistihbarat = Ecariistihbarat->toPlainText();
    Kart.Karaliste = EKaraliste->isChecked() ? 1 : 0;
}

void TFCarinew::CariParametreOku() {
    Query p(hooks().database(), QStringLiteral("SELECT Params.* FROM Params"));
    p.open();
    const auto tam = [&p](const char* alan) {
        return p.eof() ? 0 : p.asInt(QString::fromLatin1(alan));
    };
    Muhmecbur = tam("Muhmecbur");
    Otomuhhes = tam("Otomuhhes");
    Carigrup = tam("Carigrup");
    Carirefkaydet = tam("Carirefkaydet");
    Carivernokaydet = tam("Carivernokaydet");
    Caricalistipkay = tam("Caricalistipkay");
    QStringList adlar;
    for (int n = 1; n <= 6; ++n)
        adlar << fiyatAdi(p.eof() ? QString() : p.asText(QStringLiteral("Fiy%1adi").arg(n)), n);
    p.close();
    for (QComboBox* c : {EAlfiy, ESatfiy}) {
        c->clear();
        c->addItems(adlar);
    }
    EAlfiy->setCurrentIndex(Kart.Alfiyat > 5 ? 0 : qMax(-1, Kart.Alfiyat));
    ESatfiy->setCurrentIndex(Kart.Satfiyat > 5 ? 3 : qMax(-1, Kart.Satfiyat));
    static const char* const kModlar[] = {"Yeni Kayıt", "Düzelt", "İncele"};
    LKayittip->setText(QString::fromUtf8(kModlar[qBound(1, KayitTipi, 3) - 1]));
    SbCarisec->setVisible(KayitTipi != 1);
}

void TFCarinew::CariResimYukle() {
    QString yol = LResim->text();
    if (!yol.isEmpty() && !QFileInfo::exists(yol)) {
        Query p(hooks().database(), QStringLiteral("SELECT Resimdizin FROM Params"));
        p.open();
        const QString dizin = p.eof() ? QString() : p.asText(QStringLiteral("Resimdizin"));
        p.close();
        if (!dizin.isEmpty())
            yol = dizin + u'/' + dosyaAdi(yol);
    }
    if (!yol.isEmpty() && QFileInfo::exists(yol)) {
        LResim->setText(yol);
        resmiGoster(yol);
    } else {
        LResim->clear();
        PCariresim->clear();
    }
}

void TFCarinew::resmiGoster(const QString& yol) {
    // Formats this platform cannot read keep their path and show no picture.
    const QImage resim = QImageReader(yol).read();
    if (resim.isNull())
        PCariresim->clear();
    else
        PCariresim->setPixmap(QPixmap::fromImage(resim));
}

void TFCarinew::resimSec() {
    const QString yol = QFileDialog::getOpenFileName(
        this, QStringLiteral("Lütfen Resim Dosyasını Seçiniz"), QFileInfo(LResim->text()).path(),
        QStringLiteral("All (*.jpg *.apf *.gif *.bmp *.ico *.emf *.wmf);;JPEG (*.jpg);;"
                       "APF (*.apf);;GIF (*.gif);;Bitmaps (*.bmp);;Icons (*.ico);;"
                       "Enhanced Metafiles (*.emf);;Metafiles (*.wmf)"),
        nullptr, QFileDialog::DontUseNativeDialog);
    if (yol.isEmpty())
        return;
    setChanged(true);
    LResim->setText(yol);
    resmiGoster(yol);
}

bool TFCarinew::write() {
    CariKartEkrandanAl();
    const QString saat = QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).left(5);
    if (KayitTipi == 1) {
        Kart.Acan = Kullanici.left(8);
        Kart.Actarih = QDate::currentDate();
        Kart.Acsaat = saat;
    } else {
        Kart.Degistiren = Kullanici.left(8);
        Kart.Degtarih = QDate::currentDate();
        Kart.Degsaat = saat;
    }
    CariKartKaydet(Kart, KayitTipi == 1 ? 1 : 2);
    return true;
}

void TFCarinew::BKodverClick() {
    const QString kod = BelgeNoUret(Dm->QK_Temp, QStringLiteral("Carikart"),
                                    QStringLiteral("Carikod"), ECarikod->text(), 20);
    ECarikod->setText(kod);
    setChanged(true);
}

void TFCarinew::MuhasebeKoduVer(QLineEdit* Alan, const QString& Onek) {
    const QString onek = Alan->text().trimmed().isEmpty() ? Onek : Alan->text().trimmed();
    QString kod = MuhasebeKoduOner(Dm->QK_Temp, onek);
    if (!kod.isEmpty() && !YeniMuhasebeHesabiAc(this, kod, EUnvan->text().left(50))) {
        hooks().warn(QStringLiteral("Muhasebe Hesabı Açılamadı !.."), 20010);
        kod.clear();
    }
    Alan->setText(kod.left(20));
    setChanged(true);
}

void TFCarinew::digerKartSec() {
    if (KayitTipi == 1)
        return;
    int Crsirano = 0;
    QString unvan;
    if (!CariHesapSec(this, Crsirano, unvan))
        return;
    CariKartGetir(Crsirano, Kart);
    CariKartEkranaYukle();
}

void TFCarinew::personelSec() {
    QString kod;
    int sira = 0;
    if (!PersonelSec(this, kod, sira))
        return;
    EAlsatper->setText(kod.left(20));
    Lpersirano->setText(QString::number(sira));
    setChanged(true);
}

void TFCarinew::ozelKodSec(QLineEdit* alan) {
    TFTiptanimla F(this);
    F.TipNo = kOzelKodTipi;
    F.BSec->show();
    if (F.showModal() != 1 || F.isEmpty())
        return;
    alan->setText(F.currentValue(QStringLiteral("Aciklama")).toString().left(25));
    setChanged(true);
}

void TFCarinew::muhasebeHesabiSec(QLineEdit* alan) {
    SecilenHesap hesap;
    if (!MuhasebeHesabiSec(this, alan->text(), hesap))
        return;
    alan->setText(hesap.Hesapkod.left(20));
    setChanged(true);
}

void TFCarinew::grupTanimla() {
    const int secili = secimDegeri(Ecarigrup);
    TFKartgruptan F(this);
    F.GrupTipi = kCariGrupTipi;
    F.Islem = 1;
    F.exec();
    listeleriAc();
    secimYap(Ecarigrup, secili);
    secimYap(EDovcins, Kart.Dovcins);
}

bool TFCarinew::secici(QWidget* alan) {
    if (mode() == ormo::ui::EntryMode::Inspect && alan != ECarikod)
        return false;
    if (alan == EAlmuhkod || alan == ESatmuhkod)
        muhasebeHesabiSec(static_cast<QLineEdit*>(alan));
    else if (alan == EAlsatper)
        personelSec();
    else if (alan == EOzkod1 || alan == EOzkod2 || alan == EOzkod3)
        ozelKodSec(static_cast<QLineEdit*>(alan));
    else if (alan == ECarikod && SbCarisec->isVisible())
        digerKartSec();
    else
        return false;
    return true;
}

bool TFCarinew::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PCariresim && event->type() == QEvent::MouseButtonRelease) {
        if (mode() != ormo::ui::EntryMode::Inspect)
            resimSec();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        auto* alan = qobject_cast<QWidget*>(watched);
        const bool liste =
            qobject_cast<QComboBox*>(watched) || qobject_cast<QPlainTextEdit*>(watched);
        if (tus->modifiers() == Qt::NoModifier) {
            switch (tus->key()) {
            case Qt::Key_F8:
                if (watched == ECarikod && mode() != ormo::ui::EntryMode::Inspect) {
                    BKodverClick();
                    return true;
                }
                break;
            case Qt::Key_F10:
                if (secici(alan))
                    return true;
                break;
            case Qt::Key_Up:
                if (!liste) {
                    focusPreviousChild();
                    return true;
                }
                break;
            case Qt::Key_Down:
                if (!liste) {
                    focusNextChild();
                    return true;
                }
                break;
            default:
                break;
            }
        }
    }
    return EntryDialog::eventFilter(watched, event);
}

void TFCarinewKur() {
    CariKartDiyaloguKur([](QWidget* parent, CariKart& Kayit, int Mod) {
        TFCarinew F(parent);
        F.Kart = Kayit;
        F.KayitTipi = Mod;
        if (F.exec() != 1)
            return false;
        Kayit = F.Kart;
        return true;
    });
}
