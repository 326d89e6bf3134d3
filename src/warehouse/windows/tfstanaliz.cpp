#include "warehouse/windows/tfstanaliz.h"

#include "platform/db/query.h"
#include "platform/report_data/format.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/anahtar_kutusu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit* sonuc(const char* ad) {
    auto* e = ormo::ui::named(new QLineEdit, QString::fromLatin1(ad));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QString para(double deger) {
    return ormo::report::formatNumber(deger, QStringLiteral("#,##0.00"));
}

QString tarih(const QDate& d) {
    return d.isValid() ? ormo::report::formatValue(d, QString()) : QString();
}

} // namespace

TFStanaliz::TFStanaliz(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FStanaliz"));
    setWindowTitle(QStringLiteral("Stok Analiz Kartı"));
    LStoksira = ormo::ui::named(new QLabel, QStringLiteral("LStoksira"));
    LStokkod = ormo::ui::named(new QLabel, QStringLiteral("LStokkod"));
    LStokadi = ormo::ui::named(new QLabel, QStringLiteral("LStokadi"));
    auto* kart = new QHBoxLayout;
    for (QLabel* l : {LStoksira, LStokkod, LStokadi}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        kart->addWidget(l);
    }
    kart->addStretch();

    EDovcins = ormo::ui::named(new QComboBox, QStringLiteral("EDovcins"));
    auto* kdv = new QGroupBox(QStringLiteral(" KDV "));
    kdv->setObjectName(QStringLiteral("Ekdvdurumu"));
    EKdvDahil = new QRadioButton(QStringLiteral("Dahil"), kdv);
    EKdvHaric = new QRadioButton(QStringLiteral("Hariç"), kdv);
    EKdvDahil->setChecked(true);
    auto* kdvSatiri = new QHBoxLayout(kdv);
    kdvSatiri->addWidget(EKdvDahil);
    kdvSatiri->addWidget(EKdvHaric);
    auto* secim = new QHBoxLayout;
    secim->addWidget(new QLabel(QStringLiteral("Döviz Cinsi")));
    secim->addWidget(EDovcins, 1);
    secim->addWidget(kdv);

    Eendualfiy = sonuc("Eendualfiy");
    Eendussatfiy = sonuc("Eendussatfiy");
    Eenyukalfiy = sonuc("Eenyukalfiy");
    Eenyuksatfiy = sonuc("Eenyuksatfiy");
    Eensonalfiy = sonuc("Eensonalfiy");
    Eensonsatfiy = sonuc("Eensonsatfiy");
    Eensonaltar = sonuc("Eensonaltar");
    Eensonsattar = sonuc("Eensonsattar");
    Ealtoplam = sonuc("Ealtoplam");
    Ealtutar = sonuc("Ealtutar");
    Ealort = sonuc("Ealort");
    Esattoplam = sonuc("Esattoplam");
    Esattutar = sonuc("Esattutar");
    Esatort = sonuc("Esatort");
    ETekalis = sonuc("ETekalis");
    ETeksatis = sonuc("ETeksatis");
    const auto grup = [](const QString& baslik,
                         std::initializer_list<std::pair<const char*, QLineEdit*>> alanlar) {
        auto* g = new QGroupBox(baslik);
        auto* f = new QFormLayout(g);
        for (const auto& [etiket, alan] : alanlar)
            f->addRow(QString::fromUtf8(etiket), alan);
        return g;
    };
    auto* izgara = new QGridLayout;
    izgara->addWidget(grup(QStringLiteral(" En Düşük "),
                           {{"Alış Fiyatı", Eendualfiy}, {"Satış Fiyatı", Eendussatfiy}}),
                      0, 0);
    izgara->addWidget(grup(QStringLiteral(" En Yüksek  "),
                           {{"Alış Fiyatı", Eenyukalfiy}, {"Satış Fiyatı", Eenyuksatfiy}}),
                      0, 1);
    izgara->addWidget(grup(QStringLiteral(" En Son  "), {{"Alış Fiyatı", Eensonalfiy},
                                                         {"Satış Fiyatı", Eensonsatfiy},
                                                         {"Alış Tarihi", Eensonaltar},
                                                         {"Satış Tarihi", Eensonsattar}}),
                      0, 2, 2, 1);
    izgara->addWidget(grup(QStringLiteral(" Alış "),
                           {{"Toplam", Ealtoplam}, {"Tutar", Ealtutar}, {"Ortalama", Ealort}}),
                      1, 0);
    izgara->addWidget(grup(QStringLiteral(" Satış "),
                           {{"Toplam", Esattoplam}, {"Tutar", Esattutar}, {"Ortalama", Esatort}}),
                      1, 1);
    auto* adetler = new QFormLayout;
    adetler->addRow(QStringLiteral("Tekil Alış Adedi"), ETekalis);
    adetler->addRow(QStringLiteral("Tekil Satış Adedi"), ETeksatis);

    BHesapla = ormo::ui::button(this, QStringLiteral("BHesapla"), QStringLiteral("Hesapla"));
    BTemizle = ormo::ui::button(this, QStringLiteral("BTemizle"), QStringLiteral("Temizle"));
    BCikis = ormo::ui::button(this, QStringLiteral("BCikis"), QStringLiteral("Çık"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addLayout(adetler);
    dugmeler->addStretch();
    for (QPushButton* b : {BHesapla, BTemizle, BCikis})
        dugmeler->addWidget(b);

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(kart);
    ana->addLayout(secim);
    ana->addLayout(izgara);
    ana->addLayout(dugmeler);
    resize(720, 420);

    connect(BHesapla, &QPushButton::clicked, this, &TFStanaliz::Hesapla);
    // Only the currency is cleared; the figures stay until "Hesapla".
    connect(BTemizle, &QPushButton::clicked, this, [this] { EDovcins->setCurrentIndex(0); });
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
}

void TFStanaliz::KartAta(int Stsirano) {
    stsirano_ = Stsirano;
    LStoksira->setText(QString::number(Stsirano));
    ormo::db::Query q(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT Stokkod, Stokadi FROM Stokkart WHERE Stsirano = :S"));
    q.bind(QStringLiteral("S"), Stsirano);
    q.open();
    LStokkod->setText(q.eof() ? QString() : q.asText(QStringLiteral("Stokkod")));
    LStokadi->setText(q.eof() ? QString() : q.asText(QStringLiteral("Stokadi")));
}

void TFStanaliz::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    ormo::db::Query d(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
    anahtarKutusuTablodan(EDovcins, d, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                          QStringLiteral("Dovkod"));
    Hesapla();
}

void TFStanaliz::Hesapla() {
    const int stok = stsirano_, doviz = anahtarKutusuSecili(EDovcins);
    const bool haric = EKdvHaric->isChecked();
    // A second click starts over with its own choices; the reckoning before shows nothing.
    hesaplayan_.readThenShow(
        Dm->DBK_Ormodb,
        [stok, doviz, haric](ormo::db::Connection& c) {
            return StokAnaliziHesapla(c, stok, doviz, haric);
        },
        this, [this](const StokAnalizi& a) { goster(a); },
        [](const QString& hata) { HataMesaj(hata, 10001); });
}

void TFStanaliz::goster(const StokAnalizi& Analiz) {
    analiz_ = Analiz;
    const auto yaz = [](const StokAnalizYonu& y, QLineEdit* dusuk, QLineEdit* yuksek,
                        QLineEdit* son, QLineEdit* sontar, QLineEdit* toplam, QLineEdit* tutar,
                        QLineEdit* ort, QLineEdit* adet) {
        dusuk->setText(para(y.EnDusuk));
        yuksek->setText(para(y.EnYuksek));
        son->setText(para(y.Son));
        sontar->setText(tarih(y.SonTarih));
        toplam->setText(para(y.Miktar));
        tutar->setText(para(y.Tutar));
        ort->setText(para(y.Ortalama));
        adet->setText(QString::number(y.Adet));
    };
    yaz(analiz_.Alis, Eendualfiy, Eenyukalfiy, Eensonalfiy, Eensonaltar, Ealtoplam, Ealtutar,
        Ealort, ETekalis);
    yaz(analiz_.Satis, Eendussatfiy, Eenyuksatfiy, Eensonsatfiy, Eensonsattar, Esattoplam,
        Esattutar, Esatort, ETeksatis);
}
