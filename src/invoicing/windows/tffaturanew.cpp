#include "invoicing/windows/tffaturanew.h"

#include "invoicing/fatura_satir_girisi.h"
#include "invoicing/fatura_tipleri.h"
#include "invoicing/windows/tffaturanew_parcalar.h"
#include "platform/db/db_error.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/number_text.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

using ormo::ui::DateEdit;
using ormo::ui::NumberEdit;

namespace {

constexpr int kCikisYardim = 50000;

QLabel* baslikEtiketi(const QString& metin, QWidget* parent) {
    return new QLabel(metin, parent);
}

QLineEdit* metinAlani(QWidget* parent, const QString& ad, int uzunluk) {
    auto* e = adli(new QLineEdit(parent), ad);
    if (uzunluk > 0)
        e->setMaxLength(uzunluk);
    return e;
}

} // namespace

QToolButton* kucukDugme(QWidget* parent, const QString& ad, const QString& metin) {
    auto* b = adli(new QToolButton(parent), ad);
    b->setText(metin);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void tablodanDoldur(QComboBox* kutu, ormo::db::Query& q, const QString& tablo,
                    const QString& anahtar, const QString& gosterilen) {
    kutu->clear();
    kutu->addItem(QString(), 0);
    if (!q.connection().tableExists(tablo))
        return;
    q.close();
    for (q.open(); !q.eof(); q.next())
        kutu->addItem(q.asText(gosterilen), q.asInt(anahtar));
    q.close();
}

void anahtarSec(QComboBox* kutu, int anahtar) {
    const int i = kutu->findData(anahtar);
    kutu->setCurrentIndex(i >= 0 ? i : 0);
}

int seciliAnahtar(const QComboBox* kutu) {
    return kutu->currentData().toInt();
}

FaturaSayiHucresi::FaturaSayiHucresi(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFrame(false);
}

double FaturaSayiHucresi::sayi() const {
    double v = 0;
    return ormo::ui::parseNumber(text(), v) ? v : 0;
}

void FaturaSayiHucresi::setSayi(double Sayi) {
    setText(Sayi == 0 ? QString() : ormo::ui::plainNumber(Sayi));
}

TFFaturanew::TFFaturanew(QWidget* parent)
    : QDialog(parent), d(std::make_unique<Parcalar>(ormo::ui::shellHooks())) {
    setObjectName(QStringLiteral("FFaturanew"));
    setWindowTitle(QStringLiteral("Fatura Girişi ..."));
    d->Sayfalar = adli(new QTabWidget(this), QStringLiteral("Sayfalar"));
    d->TsFatura = adli(new QWidget, QStringLiteral("TsFatura"));
    d->TsDiger = adli(new QWidget, QStringLiteral("TsDiger"));
    d->TsIhracat = adli(new QWidget, QStringLiteral("TsIhracat"));
    d->Sayfalar->addTab(d->TsFatura, QStringLiteral("Fatura"));
    d->Sayfalar->addTab(d->TsDiger, QStringLiteral("Diğer"));
    d->Sayfalar->addTab(d->TsIhracat, QStringLiteral("İhracat"));
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(d->Sayfalar);
    faturaSayfasiKur();
    digerSayfasiKur();
    ihracatSayfasiKur();
    tuslariKur();
    resize(1100, 720);
}

TFFaturanew::~TFFaturanew() = default;

void TFFaturanew::faturaSayfasiKur() {
    QWidget* s = d->TsFatura;
    d->LFistipi = adli(new QLabel(s), QStringLiteral("LFistipi"));
    d->LFistipi->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    d->LKayittip = adli(new QLabel(s), QStringLiteral("LKayittip"));
    d->LKayittip->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold"));

    // Created in the order the cursor walks through them.
    d->Ebelgeno = metinAlani(s, QStringLiteral("Ebelgeno"), 10);
    d->SBFatnover = kucukDugme(s, QStringLiteral("SBFatnover"), QStringLiteral("F8"));
    d->SbOnektanimla = kucukDugme(s, QStringLiteral("SbOnektanimla"), QStringLiteral(".."));
    d->LBelnoonek = adli(new QLabel(s), QStringLiteral("LBelnoonek"));
    d->LBelnoonek->hide();
    d->ETarih = adli(new DateEdit(s), QStringLiteral("ETarih"));
    d->Esaat = metinAlani(s, QStringLiteral("Esaat"), 0);
    d->Esaat->setInputMask(QStringLiteral("90:00;_"));
    d->EVade = adli(new DateEdit(s), QStringLiteral("EVade"));
    // Whole days only, so the due date can always be worked out from them.
    d->EVadegun = metinAlani(s, QStringLiteral("EVadegun"), 4);
    d->EVadegun->setValidator(new QIntValidator(0, 9999, d->EVadegun));
    d->Ecarikod = metinAlani(s, QStringLiteral("Ecarikod"), 15);
    d->SBCarikod = kucukDugme(s, QStringLiteral("SBCarikod"), QStringLiteral("..."));
    d->ECariunvan = metinAlani(s, QStringLiteral("ECariunvan"), 50);
    d->SBCariunvan = kucukDugme(s, QStringLiteral("SBCariunvan"), QStringLiteral("..."));
    d->LSirano = adli(new QLabel(s), QStringLiteral("LSirano"));
    d->LSirano->hide();
    d->ESatfiy = adli(new QComboBox(s), QStringLiteral("ESatfiy"));
    d->Aciklama[0] = metinAlani(s, QStringLiteral("Eaciklama1"), 40);
    d->Eirsno = metinAlani(s, QStringLiteral("Eirsno"), 20);
    d->Eirstar = adli(new DateEdit(s), QStringLiteral("Eirstar"));
    d->LDepo = baslikEtiketi(QStringLiteral("Depo"), s);
    d->EDepokod = adli(new QComboBox(s), QStringLiteral("EDepokod"));
    d->EOzelkod = metinAlani(s, QStringLiteral("EOzelkod"), 5);
    d->Epersonel = metinAlani(s, QStringLiteral("Epersonel"), 15);
    d->Epersonel->setReadOnly(true);
    d->SBPersonel = kucukDugme(s, QStringLiteral("SBPersonel"), QStringLiteral("..."));
    d->SBPersoneltemizle = kucukDugme(s, QStringLiteral("SBPersoneltemizle"), QStringLiteral("X"));
    d->Psirano = adli(new QLabel(QStringLiteral("0"), s), QStringLiteral("Psirano"));
    d->Psirano->hide();

    auto* ust = new QHBoxLayout;
    ust->addWidget(d->LFistipi, 1);
    ust->addWidget(d->LKayittip);
    auto* baslik = new QGridLayout;
    const auto yan = [](std::initializer_list<QWidget*> w) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        for (QWidget* x : w)
            h->addWidget(x);
        return h;
    };
    baslik->addWidget(baslikEtiketi(QStringLiteral("Belge No"), s), 0, 0);
    baslik->addLayout(yan({d->Ebelgeno, d->SBFatnover, d->SbOnektanimla}), 0, 1);
    baslik->addWidget(baslikEtiketi(QStringLiteral("Tarih"), s), 0, 2);
    baslik->addLayout(yan({d->ETarih, baslikEtiketi(QStringLiteral("Saat"), s), d->Esaat}), 0, 3);
    baslik->addWidget(baslikEtiketi(QStringLiteral("Vade"), s), 0, 4);
    baslik->addLayout(yan({d->EVade, d->EVadegun}), 0, 5);
    baslik->addWidget(baslikEtiketi(QStringLiteral("Cari Kod"), s), 1, 0);
    baslik->addLayout(yan({d->Ecarikod, d->SBCarikod}), 1, 1);
    baslik->addWidget(baslikEtiketi(QStringLiteral("Ünvan"), s), 1, 2);
    baslik->addLayout(yan({d->ECariunvan, d->SBCariunvan}), 1, 3);
    baslik->addWidget(baslikEtiketi(QStringLiteral("Fiyat"), s), 1, 4);
    baslik->addWidget(d->ESatfiy, 1, 5);
    baslik->addWidget(baslikEtiketi(QStringLiteral("Açıklama"), s), 2, 0);
    baslik->addWidget(d->Aciklama[0], 2, 1);
    baslik->addWidget(baslikEtiketi(QStringLiteral("İrsaliye No"), s), 2, 2);
    baslik->addLayout(yan({d->Eirsno, d->Eirstar}), 2, 3);
    baslik->addWidget(d->LDepo, 2, 4);
    baslik->addWidget(d->EDepokod, 2, 5);
    baslik->addWidget(baslikEtiketi(QStringLiteral("Özel Kod"), s), 3, 0);
    baslik->addWidget(d->EOzelkod, 3, 1);
    baslik->addWidget(baslikEtiketi(QStringLiteral("Alıcı/Satıcı"), s), 3, 2);
    baslik->addLayout(yan({d->Epersonel, d->SBPersonel, d->SBPersoneltemizle}), 3, 3);

    d->GrSatirlar = adli(new QGroupBox(s), QStringLiteral("GrSatirlar"));
    gridKur();
    d->LSatirno = adli(new QLabel(s), QStringLiteral("LSatirno"));
    d->LSatirsay = adli(new QLabel(s), QStringLiteral("LSatirsay"));
    d->Lstokadi = adli(new QLabel(s), QStringLiteral("Lstokadi"));
    d->Lmiktar = adli(new QLabel(s), QStringLiteral("Lmiktar"));
    auto* durum = new QHBoxLayout;
    durum->addWidget(baslikEtiketi(QStringLiteral("Satır"), s));
    durum->addWidget(d->LSatirno);
    durum->addWidget(d->LSatirsay);
    durum->addSpacing(20);
    durum->addWidget(d->Lstokadi, 1);
    durum->addWidget(baslikEtiketi(QStringLiteral("Mevcut"), s));
    durum->addWidget(d->Lmiktar);

    d->GrDugmeler = adli(new QGroupBox(s), QStringLiteral("GrDugmeler"));
    d->BSiparis = adli(new QPushButton(QStringLiteral("Sipariş - F5"), d->GrDugmeler),
                       QStringLiteral("BSiparis"));
    d->BIrsaliye = adli(new QPushButton(QStringLiteral("İrsaliye - F6"), d->GrDugmeler),
                        QStringLiteral("BIrsaliye"));
    d->BSatiriskonto = adli(new QPushButton(QStringLiteral("Satır İskontosu-F4"), d->GrDugmeler),
                            QStringLiteral("BSatiriskonto"));
    d->BKaydet[0] = adli(new QPushButton(QStringLiteral("Kaydet - F9"), d->GrDugmeler),
                         QStringLiteral("BKaydet"));
    d->BCikis[0] = adli(new QPushButton(QStringLiteral("Çıkış - ESC"), d->GrDugmeler),
                        QStringLiteral("BCikis"));
    auto* dugmeler = new QGridLayout(d->GrDugmeler);
    dugmeler->addWidget(d->BSiparis, 0, 0);
    dugmeler->addWidget(d->BIrsaliye, 0, 1);
    dugmeler->addWidget(d->BSatiriskonto, 1, 0, 1, 2);
    dugmeler->addWidget(d->BKaydet[0], 2, 0);
    dugmeler->addWidget(d->BCikis[0], 2, 1);
    dugmeler->addWidget(baslikEtiketi(QStringLiteral("(Ctrl+H Hesap Makinesi)"), d->GrDugmeler), 3,
                        0, 1, 2);

    d->GrIskonto =
        adli(new QGroupBox(QStringLiteral("İskontolar (Alt+S)"), s), QStringLiteral("GrIskonto"));
    auto* iskonto = new QGridLayout(d->GrIskonto);
    iskonto->addWidget(baslikEtiketi(QStringLiteral("%"), d->GrIskonto), 0, 1);
    iskonto->addWidget(baslikEtiketi(QStringLiteral("Tutar"), d->GrIskonto), 0, 2);
    iskonto->addWidget(baslikEtiketi(QStringLiteral("Kalan"), d->GrIskonto), 0, 3);
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        d->Fiskor[i] = adli(new NumberEdit(2, d->GrIskonto), QStringLiteral("Fiskor") + n);
        d->Fisktop[i] = adli(new NumberEdit(2, d->GrIskonto), QStringLiteral("Fisktop") + n);
        d->Lsonisk[i] =
            adli(new QLabel(QStringLiteral("0"), d->GrIskonto), QStringLiteral("Lsonisk") + n);
        iskonto->addWidget(baslikEtiketi(n + QStringLiteral(".İsk."), d->GrIskonto), i + 1, 0);
        iskonto->addWidget(d->Fiskor[i], i + 1, 1);
        iskonto->addWidget(d->Fisktop[i], i + 1, 2);
        iskonto->addWidget(d->Lsonisk[i], i + 1, 3);
    }

    d->GrToplam = adli(new QGroupBox(s), QStringLiteral("GrToplam"));
    auto* toplam = new QGridLayout(d->GrToplam);
    const auto toplamSatiri = [&](int satir, const QString& baslik, const QString& ad) {
        auto* l = adli(new QLabel(QStringLiteral("0,00"), d->GrToplam), ad);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* b = baslikEtiketi(baslik, d->GrToplam);
        toplam->addWidget(b, satir, 0);
        toplam->addWidget(l, satir, 1);
        return std::pair{b, l};
    };
    d->Ltopmiktar =
        toplamSatiri(0, QStringLiteral("Toplam Miktar"), QStringLiteral("Ltopmiktar")).second;
    d->Laratoplam =
        toplamSatiri(1, QStringLiteral("Ara Toplam"), QStringLiteral("Laratoplam")).second;
    d->Lisktoplam = toplamSatiri(2, QStringLiteral("İskonto"), QStringLiteral("Lisktoplam")).second;
    auto otv = toplamSatiri(3, QStringLiteral("Ö.T.V."), QStringLiteral("Lotvtoplam"));
    d->LOtvbaslik = otv.first;
    d->Lotvtoplam = otv.second;
    d->Lkdvtoplam = toplamSatiri(4, QStringLiteral("K.D.V."), QStringLiteral("Lkdvtoplam")).second;
    d->Lkdvtevkifat =
        toplamSatiri(5, QStringLiteral("Kdv Tevkifat"), QStringLiteral("Lkdvtevkifat")).second;
    d->Lgeneltoplam =
        toplamSatiri(6, QStringLiteral("Genel Toplam"), QStringLiteral("Lgeneltoplam")).second;
    QFont kalin = d->Lgeneltoplam->font();
    kalin.setBold(true);
    d->Lgeneltoplam->setFont(kalin);

    // The line group takes the height the header leaves; the bottom keeps the discount group
    // left of the totals at the right edge.
    auto* alt = new QHBoxLayout;
    alt->addWidget(d->GrDugmeler);
    alt->addStretch(1);
    alt->addWidget(d->GrIskonto);
    alt->addSpacing(5);
    alt->addWidget(d->GrToplam);
    alt->addSpacing(5);
    auto* sayfa = new QVBoxLayout(s);
    sayfa->addLayout(ust);
    sayfa->addLayout(baslik);
    sayfa->addWidget(d->GrSatirlar, 1);
    sayfa->addLayout(durum);
    sayfa->addSpacing(10);
    sayfa->addLayout(alt);

    connect(d->BSiparis, &QPushButton::clicked, this, &TFFaturanew::siparisSec);
    connect(d->BIrsaliye, &QPushButton::clicked, this, &TFFaturanew::irsaliyeSec);
    connect(d->BSatiriskonto, &QPushButton::clicked, this, &TFFaturanew::satirIskontosu);
}

void TFFaturanew::digerSayfasiKur() {
    QWidget* s = d->TsDiger;
    auto* g = new QGridLayout;
    int r = 0;
    for (int i = 1; i < 5; ++i) {
        d->Aciklama[i] = metinAlani(s, QStringLiteral("EAciklama") + QString::number(i + 1), 40);
        g->addWidget(baslikEtiketi(QStringLiteral("Açıklama ") + QString::number(i + 1), s), r, 0);
        g->addWidget(d->Aciklama[i], r++, 1, 1, 3);
    }
    d->Eiskodu = adli(new QComboBox(s), QStringLiteral("Eiskodu"));
    g->addWidget(baslikEtiketi(QStringLiteral("Proje"), s), r, 0);
    g->addWidget(d->Eiskodu, r++, 1, 1, 3);
    d->EVersongid = adli(new NumberEdit(2, s), QStringLiteral("EVersongid"));
    g->addWidget(baslikEtiketi(QStringLiteral("Vergi Sonrası Gider"), s), r, 0);
    g->addWidget(d->EVersongid, r++, 1);
    d->ETevkifator = adli(new NumberEdit(4, s), QStringLiteral("ETevkifator"));
    d->ETevkifpayda = adli(new NumberEdit(4, s), QStringLiteral("ETevkifpayda"));
    g->addWidget(baslikEtiketi(QStringLiteral("Tevkifat Oranı"), s), r, 0);
    auto* tevkifat = new QHBoxLayout;
    tevkifat->addWidget(d->ETevkifator);
    tevkifat->addWidget(baslikEtiketi(QStringLiteral("/"), s));
    tevkifat->addWidget(d->ETevkifpayda);
    tevkifat->addWidget(baslikEtiketi(QStringLiteral("Ör: 1 / 3"), s));
    g->addLayout(tevkifat, r++, 1, 1, 3);
    d->Etescari = metinAlani(s, QStringLiteral("Etescari"), 15);
    d->Etescari->setReadOnly(true);
    d->SBTescari = kucukDugme(s, QStringLiteral("SBTescari"), QStringLiteral("..."));
    d->ETesunvan = metinAlani(s, QStringLiteral("ETesunvan"), 50);
    d->ETesunvan->setReadOnly(true);
    d->SBTesunvan = kucukDugme(s, QStringLiteral("SBTesunvan"), QStringLiteral("..."));
    d->Ltescrsira = adli(new QLabel(QStringLiteral("0"), s), QStringLiteral("Ltescrsira"));
    d->Ltescrsira->hide();
    g->addWidget(baslikEtiketi(QStringLiteral("Teslimat Yeri"), s), r, 0);
    auto* teslim = new QHBoxLayout;
    teslim->addWidget(d->Etescari);
    teslim->addWidget(d->SBTescari);
    teslim->addWidget(d->ETesunvan, 1);
    teslim->addWidget(d->SBTesunvan);
    g->addLayout(teslim, r++, 1, 1, 3);
    const auto dovizSatiri = [&](const QString& baslik, QComboBox*& cins, NumberEdit*& kur,
                                 NumberEdit*& doviz, const QString& ek, int basamak) {
        cins = adli(new QComboBox(s), QStringLiteral("EDovcins") + ek);
        kur = adli(new NumberEdit(basamak, s), QStringLiteral("EKur") + ek);
        doviz = adli(new NumberEdit(2, s), QStringLiteral("EDoviz") + ek);
        doviz->setReadOnly(true);
        doviz->setFocusPolicy(Qt::NoFocus);
        g->addWidget(baslikEtiketi(baslik, s), r, 0);
        g->addWidget(cins, r, 1);
        g->addWidget(kur, r, 2);
        g->addWidget(doviz, r++, 3);
    };
    dovizSatiri(QStringLiteral("Fatura Dövizi"), d->EDovcins, d->EKur, d->EDoviz, QString(), 6);
    dovizSatiri(QStringLiteral("Döviz - 2"), d->EDovcins2, d->EKur2, d->EDoviz2,
                QStringLiteral("2"), 4);
    d->EPardovtip = adli(new QComboBox(s), QStringLiteral("EPardovtip"));
    d->EParite = adli(new NumberEdit(6, s), QStringLiteral("EParite"));
    g->addWidget(baslikEtiketi(QStringLiteral("Parite"), s), r, 0);
    g->addWidget(d->EPardovtip, r, 1);
    g->addWidget(d->EParite, r++, 2);
    d->ETeslimtarihi = adli(new DateEdit(s), QStringLiteral("ETeslimtarihi"));
    g->addWidget(baslikEtiketi(QStringLiteral("Teslim Tarihi"), s), r, 0);
    g->addWidget(d->ETeslimtarihi, r++, 1);

    d->LSecSiparis = adli(new QListWidget(s), QStringLiteral("LSecSiparis"));
    d->Lsecirs = adli(new QListWidget(s), QStringLiteral("Lsecirs"));
    d->Eirsaliyeno = adli(new QPlainTextEdit(s), QStringLiteral("Eirsaliyeno"));
    d->Eirsaliyeno->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{d->LSecSiparis, d->Lsecirs, d->Eirsaliyeno})
        w->setFocusPolicy(Qt::NoFocus);
    auto* secilenler = new QHBoxLayout;
    const auto liste = [&](const QString& baslik, QWidget* w) {
        auto* v = new QVBoxLayout;
        v->addWidget(baslikEtiketi(baslik, s));
        v->addWidget(w);
        secilenler->addLayout(v);
    };
    liste(QStringLiteral("Seçilen Siparişler"), d->LSecSiparis);
    liste(QStringLiteral("Seçilen İrsaliyeler"), d->Lsecirs);
    liste(QStringLiteral("İrsaliyeler"), d->Eirsaliyeno);

    d->BKaydet[1] =
        adli(new QPushButton(QStringLiteral("Kaydet - F9"), s), QStringLiteral("Bkaydet2"));
    d->BCikis[1] =
        adli(new QPushButton(QStringLiteral("Çıkış - ESC"), s), QStringLiteral("BCikis2"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(d->BKaydet[1]);
    dugmeler->addWidget(d->BCikis[1]);
    auto* sayfa = new QVBoxLayout(s);
    sayfa->addLayout(g);
    sayfa->addLayout(secilenler, 1);
    sayfa->addLayout(dugmeler);
}

void TFFaturanew::ihracatSayfasiKur() {
    QWidget* s = d->TsIhracat;
    auto* g = new QGridLayout;
    int r = 0;
    const auto alan = [&](const QString& baslik, QWidget* w) {
        g->addWidget(baslikEtiketi(baslik, s), r, 0);
        g->addWidget(w, r++, 1);
    };
    d->ECikisyeri = metinAlani(s, QStringLiteral("ECikisyeri"), 30);
    alan(QStringLiteral("Çıkış Yeri"), d->ECikisyeri);
    d->EVarisyeri = metinAlani(s, QStringLiteral("EVarisyeri"), 30);
    alan(QStringLiteral("Varış Yeri"), d->EVarisyeri);
    d->ETasimasekli = metinAlani(s, QStringLiteral("ETasimasekli"), 30);
    alan(QStringLiteral("Taşıma Şekli"), d->ETasimasekli);
    d->EKonteynerno = metinAlani(s, QStringLiteral("EKonteynerno"), 30);
    alan(QStringLiteral("Konteyner No"), d->EKonteynerno);
    d->EUrunmensei = metinAlani(s, QStringLiteral("EUrunmensei"), 30);
    alan(QStringLiteral("Ürün Menşei"), d->EUrunmensei);
    d->EGumrukvermakno = metinAlani(s, QStringLiteral("EGumrukvermakno"), 30);
    alan(QStringLiteral("Gümrük Vergisi Makbuz No"), d->EGumrukvermakno);
    d->EGumrukvertar = adli(new DateEdit(s), QStringLiteral("EGumrukvertar"));
    alan(QStringLiteral("Gümrük Vergisi Makbuz Tarihi"), d->EGumrukvertar);
    d->EKutusayisielle = adli(new NumberEdit(2, s), QStringLiteral("EKutusayisielle"));
    alan(QStringLiteral("Kutu Sayısı"), d->EKutusayisielle);
    d->ENetagirlikelle = adli(new NumberEdit(2, s), QStringLiteral("ENetagirlikelle"));
    alan(QStringLiteral("Net Ağırlık"), d->ENetagirlikelle);
    d->EBrutagirlikelle = adli(new NumberEdit(2, s), QStringLiteral("EBrutagirlikelle"));
    alan(QStringLiteral("Brüt Ağırlık"), d->EBrutagirlikelle);
    d->BKaydet[2] =
        adli(new QPushButton(QStringLiteral("Kaydet - F9"), s), QStringLiteral("BKaydet3"));
    d->BCikis[2] =
        adli(new QPushButton(QStringLiteral("Çıkış - ESC"), s), QStringLiteral("BCikis3"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(d->BKaydet[2]);
    dugmeler->addWidget(d->BCikis[2]);
    auto* sayfa = new QVBoxLayout(s);
    sayfa->addLayout(g);
    sayfa->addStretch(1);
    sayfa->addLayout(dugmeler);
}

void TFFaturanew::tuslariKur() {
    for (int i = 0; i < 3; ++i) {
        d->BKaydet[i]->setFocusPolicy(Qt::NoFocus);
        d->BCikis[i]->setFocusPolicy(Qt::NoFocus);
        d->BKaydet[i]->setAutoDefault(false);
        d->BCikis[i]->setAutoDefault(false);
        connect(d->BKaydet[i], &QPushButton::clicked, this, &TFFaturanew::kaydetKomutu);
        connect(d->BCikis[i], &QPushButton::clicked, this, &TFFaturanew::reject);
    }
    for (QPushButton* b : {d->BSiparis, d->BIrsaliye, d->BSatiriskonto}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
    }
    const auto tus = [this](const QKeySequence& k, std::function<void()> f) {
        auto* s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        s->setAutoRepeat(false);
        connect(s, &QShortcut::activated, this, [this, f = std::move(f)] {
            try {
                f();
            } catch (const ormo::db::DbError& e) {
                d->hooks.showError(e.message());
            }
        });
    };
    // A button counts while it is not hidden: the one of another page is merely not shown.
    const auto dugmeAcik = [](QWidget* b) { return !b->isHidden() && b->isEnabled(); };
    tus(Qt::Key_F9, [this] {
        if (!d->BKaydet[0]->isHidden())
            kaydetKomutu();
    });
    tus(Qt::Key_F4, [this, dugmeAcik] {
        if (!d->GrDugmeler->isHidden() && dugmeAcik(d->BSatiriskonto))
            satirIskontosu();
    });
    tus(Qt::Key_F5, [this, dugmeAcik] {
        if (dugmeAcik(d->BSiparis))
            siparisSec();
    });
    tus(Qt::Key_F6, [this, dugmeAcik] {
        if (dugmeAcik(d->BIrsaliye))
            irsaliyeSec();
    });
    tus(Qt::Key_F8, [this] {
        if (focusWidget() == d->Ebelgeno)
            belgeNoOner();
    });
    tus(Qt::Key_F12, [this] {
        if (d->DBsatirlar->hasFocus() || d->DBsatirlar->isAncestorOf(focusWidget())) {
            d->DBsatirlar->postPending();
            d->Sayfalar->setCurrentWidget(d->TsFatura);
            d->Ebelgeno->setFocus();
        } else {
            d->Sayfalar->setCurrentWidget(d->TsFatura);
            d->DBsatirlar->setFocus();
        }
    });
    tus(QKeySequence(Qt::ALT | Qt::Key_D), [this] {
        d->Sayfalar->setCurrentWidget(d->TsDiger);
        d->EDovcins->setFocus();
    });
    tus(QKeySequence(Qt::ALT | Qt::Key_S), [this] {
        d->Sayfalar->setCurrentWidget(d->TsFatura);
        d->Fiskor[0]->setFocus();
    });
    tus(QKeySequence(Qt::CTRL | Qt::Key_H), [this] { hesapMakinesi(); });

    connect(d->SBFatnover, &QToolButton::clicked, this, &TFFaturanew::belgeNoOner);
    connect(d->SbOnektanimla, &QToolButton::clicked, this, &TFFaturanew::onekListesi);
    connect(d->SBCarikod, &QToolButton::clicked, this, &TFFaturanew::cariSec);
    connect(d->SBCariunvan, &QToolButton::clicked, this, &TFFaturanew::cariSec);
    connect(d->SBTescari, &QToolButton::clicked, this, &TFFaturanew::teslimYeriSec);
    connect(d->SBTesunvan, &QToolButton::clicked, this, &TFFaturanew::teslimYeriSec);
    connect(d->SBPersonel, &QToolButton::clicked, this, &TFFaturanew::personelSec);
    connect(d->SBPersoneltemizle, &QToolButton::clicked, this, [this] {
        d->Psirano->setText(QStringLiteral("0"));
        d->Epersonel->clear();
        degisti();
    });

    // Enter, Up and Down walk the header; F10 opens a field's picker.
    const QList<QWidget*> alanlar = {d->TsFatura, d->TsDiger, d->TsIhracat};
    for (QWidget* sayfa : alanlar)
        for (QWidget* w : sayfa->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
                w->installEventFilter(this);
                if (auto* e = qobject_cast<QLineEdit*>(w))
                    connect(e, &QLineEdit::textEdited, this, &TFFaturanew::degisti);
                else
                    connect(static_cast<QComboBox*>(w), &QComboBox::activated, this,
                            &TFFaturanew::degisti);
            }

    connect(d->Ecarikod, &QLineEdit::editingFinished, this, [this] {
        if (d->Ecarikod->isModified()) {
            d->Ecarikod->setModified(false);
            FaturaCariBilgiYukle(1);
        }
    });
    connect(d->ECariunvan, &QLineEdit::editingFinished, this, [this] {
        if (d->ECariunvan->isModified()) {
            d->ECariunvan->setModified(false);
            FaturaCariBilgiYukle(2);
        }
    });
    connect(d->ETarih, &QLineEdit::editingFinished, this, &TFFaturanew::tarihDegisti);
    connect(d->EVadegun, &QLineEdit::editingFinished, this, &TFFaturanew::vadeTarihiHesapla);
    connect(d->EVade, &QLineEdit::editingFinished, this, &TFFaturanew::vadeGunuHesapla);
    connect(d->EGumrukvertar, &QLineEdit::editingFinished, this, &TFFaturanew::vadeGunuHesapla);
    connect(d->Ebelgeno, &QLineEdit::editingFinished, this, &TFFaturanew::aciklamaOner);
    connect(d->EDovcins, &QComboBox::activated, this, [this] { dovizSecildi(1); });
    connect(d->EDovcins2, &QComboBox::activated, this, [this] { dovizSecildi(2); });
    connect(d->EKur, &QLineEdit::textEdited, this, [this] { kurDegisti(1); });
    connect(d->EKur2, &QLineEdit::textEdited, this, [this] { kurDegisti(2); });
    for (int i = 0; i < 5; ++i) {
        connect(d->Fiskor[i], &QLineEdit::textEdited, this,
                [this, i] { sonIskontoOraniDegisti(i + 1); });
        connect(d->Fisktop[i], &QLineEdit::editingFinished, this,
                [this, i] { sonIskontoTutariBirakildi(i + 1); });
    }
    connect(d->ETevkifator, &QLineEdit::textEdited, this, &TFFaturanew::tevkifatDegisti);
    connect(d->ETevkifpayda, &QLineEdit::textEdited, this, &TFFaturanew::tevkifatDegisti);
    connect(d->EVersongid, &QLineEdit::textEdited, this, &TFFaturanew::tevkifatDegisti);
}

void TFFaturanew::degisti() {
    d->Degisti = true;
}

bool TFFaturanew::eventFilter(QObject* watched, QEvent* event) {
    if (watched == d->DBsatirlar && event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            // From an open cell editor the key comes on here as well; the cell moves on once
            // the editor has handed its value over.
            if (!d->DBsatirlar->indexWidget(d->DBsatirlar->currentIndex()))
                sonrakiHucre();
            return true;
        }
        if (tus->key() == Qt::Key_F10) {
            const bool ctrl = tus->modifiers() & Qt::ControlModifier;
            const ormo::ui::GridColumn* sutun = d->DBsatirlar->currentColumn();
            if (sutun && sutun->field == QLatin1String("Dffiyat")) {
                if (ctrl)
                    stokFiyatAnalizi();
                else
                    stokFiyatSec();
            } else {
                stokSec(ctrl);
            }
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w)))
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        const bool duz =
            tus->modifiers() == Qt::NoModifier || tus->modifiers() == Qt::KeypadModifier;
        if (duz && (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)) {
            // The field is left as with Tab, so its leave handler runs before the next one.
            focusNextChild();
            return true;
        }
        const bool liste = qobject_cast<QComboBox*>(w) != nullptr;
        if (duz && !liste && (tus->key() == Qt::Key_Up || tus->key() == Qt::Key_Down)) {
            if (tus->key() == Qt::Key_Up)
                focusPreviousChild();
            else
                focusNextChild();
            return true;
        }
        if (tus->key() == Qt::Key_F10) {
            if (w == d->Ecarikod || w == d->ECariunvan)
                cariSec();
            else if (w == d->Epersonel)
                personelSec();
            else if (w == d->Etescari || w == d->ETesunvan)
                teslimYeriSec();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        d->hooks.fieldEntered(w);
    } else if (event->type() == QEvent::FocusOut) {
        d->hooks.fieldLeft(w);
    }
    return QDialog::eventFilter(watched, event);
}

void TFFaturanew::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    try {
        FormShow();
    } catch (const ormo::db::DbError& e) {
        d->hooks.showError(e.message());
        d->Hazir = true;
    }
}

void TFFaturanew::FormShow() {
    d->BSiparis->setVisible(ProgramAyarlari.SiparisSec);
    d->BIrsaliye->setVisible(ProgramAyarlari.IrsaliyeSec);
    d->Sayfalar->setTabVisible(d->Sayfalar->indexOf(d->TsDiger), TipKodu != 11);
    FaturaSutunlariniAyarla();
    d->GrIskonto->show();
    d->Hazir = false;
    d->Sayfalar->setCurrentWidget(d->TsFatura);
    for (int i = 0; i < 5; ++i) {
        d->Fiskor[i]->setValue(0);
        d->Fisktop[i]->setValue(0);
    }
    d->LSirano->clear();
    d->Ecarikod->clear();
    d->ECariunvan->clear();
    d->Epersonel->clear();
    d->Psirano->setText(QStringLiteral("0"));
    d->LBelnoonek->clear();
    d->SatirSayaci = 1;
    d->Lstokadi->clear();
    d->Lmiktar->clear();
    const bool otv = Ayarlar.Otvvaryok == 1;
    d->Lotvtoplam->setVisible(otv);
    d->LOtvbaslik->setVisible(otv);
    if (KayitTipi == 1)
        d->Aciklama[0]->clear();
    d->LDepo->setVisible(ProgramAyarlari.Depo);
    d->EDepokod->setVisible(ProgramAyarlari.Depo);
    d->SbOnektanimla->setVisible(Ayarlar.Fatbelno == 1);

    // An inspection is loaded as an edit, without any save command.
    for (QPushButton* b : d->BKaydet)
        b->setVisible(KayitTipi != 4);
    FaturaTanimlariniAc();
    FaturaFormuDoldur();
    FaturaSatirlariniYukle();
    toplamlariHesapla();
    if (KayitTipi == 6)
        KullanilamayanBolumMesaji();

    satirlariAc(0, 0);
    d->DBsatirlar->setFocus();
    d->Ebelgeno->setFocus();
    d->Degisti = false;
    d->Hazir = true;
    d->KaydetSayaci = 0;
}

bool TFFaturanew::kapatilabilir() {
    if (d->Degisti && !d->BKaydet[0]->isHidden()) {
        const int cevap =
            MesajGoster(QStringLiteral("Bilgileri Kaydetmeden Çıkmak İstiyor musunuz ?.."), 3, true,
                        true, true, QStringLiteral("Evet"), QStringLiteral("Hayır"),
                        QStringLiteral("İptal"), kCikisYardim, 2);
        if (cevap != 1)
            return false;
    }
    d->Hazir = false;
    return true;
}

void TFFaturanew::reject() {
    if (kapatilabilir())
        done(-1);
}
