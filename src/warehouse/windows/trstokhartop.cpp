#include "warehouse/windows/trstokhartop.h"

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/cari_rapor_penceresi.h"
#include "accounts/windows/cari_secimi.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/report/report.h"
#include "platform/report_data/data_set.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <memory>

namespace {

const char* const kTurBasliklari[TRStokhartop::kTurSayisi] = {
    "Alış Faturaları",    "Satış Faturaları",     "Üretime Girenler",
    "Üretimden Çıkanlar", "Alış İade Faturaları", "Satış İade Faturaları",
    "Alış İrsaliyeleri",  "Satış İrsaliyeleri",   "Hızlı Satış"};
const char* const kTurAdlari[TRStokhartop::kTurSayisi] = {
    "Falfatura", "Fsatfatura",  "Furetgir",     "Furetcik",    "Faliade",
    "Fsatiade",  "Falirsaliye", "Fsatirsaliye", "CbHizlisatis"};

double sayi(const ormo::report::DataSet& d, int satir, const char* alan) {
    return d.value(satir, QLatin1String(alan)).toDouble(); // an empty sum counts as 0
}

} // namespace

const int TRStokhartop::kTurler[kTurSayisi] = {13, 14, 70, 71, 16, 15, 30, 31, 40};

TRStokhartop::TRStokhartop(QWidget* parent)
    : StokRaporPenceresi(*StokRaporAyarlari(QStringLiteral("TRStokhartop")), parent) {
    setObjectName(QStringLiteral("RSthartop"));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    Filtre = std::make_unique<StokFiltreBlogu>(sayfa, form, StokFiltreBlogu::Kart);
    HareketTarihiVeOzelKodu(sayfa, form, Tarbas, Tarbit, EFisOzkod, 5);
    EMiktar = ormo::ui::comboField(sayfa, QStringLiteral("EMiktar"),
                                   {QStringLiteral("Hepsi"),
                                    QStringLiteral("Alış Miktarı Sıfırdan Farklı Olanlar"),
                                    QStringLiteral("Satış Miktarı Sıfırdan Farklı Olanlar"),
                                    QStringLiteral("Alış ve Satışı Sıfırdan Farklı Olanlar"),
                                    QStringLiteral("Alış veya Satışı Sıfırdan Farklı Olanlar")});
    form->addRow(QStringLiteral(" Durum "), EMiktar);
    Personel = std::make_unique<PersonelSecimi>(sayfa, form, QStringLiteral("Eperkod"),
                                                QStringLiteral("LPerSirano"));
    ECaribas = ormo::ui::textField(sayfa, QStringLiteral("ECaribas"), 20);
    ECaribas->setReadOnly(true);
    Sbcariclear = ormo::ui::toolButton(sayfa, QStringLiteral("Sbcariclear"), QStringLiteral("X"),
                                       QStringLiteral("Temizle"));
    form->addRow(QStringLiteral(" Cari Hesap "),
                 ormo::ui::sideBySide({ECaribas, Sbcariclear}, sayfa));
    CariGrup = std::make_unique<CariFiltreBlogu>(sayfa, form, CariFiltreBlogu::Grup);
    SpeedButton3 = ormo::ui::toolButton(sayfa, QStringLiteral("SpeedButton3"), QStringLiteral("X"),
                                        QStringLiteral("Temizle"));
    form->addRow(QString(), SpeedButton3);
    auto* turler = new QGroupBox(QStringLiteral(" Hareket Türleri "), sayfa);
    auto* izgara = new QGridLayout(turler);
    for (int i = 0; i < kTurSayisi; ++i) {
        Turler[i] = ormo::ui::checkField(turler, QString::fromLatin1(kTurAdlari[i]),
                                         QString::fromUtf8(kTurBasliklari[i]));
        Turler[i]->setChecked(true);
        izgara->addWidget(Turler[i], i / 3, i % 3);
    }
    SpeedButton1 = ormo::ui::toolButton(turler, QStringLiteral("SpeedButton1"), QStringLiteral("+"),
                                        QStringLiteral("Hepsini İşaretle"));
    SpeedButton2 = ormo::ui::toolButton(turler, QStringLiteral("SpeedButton2"), QStringLiteral("-"),
                                        QStringLiteral("Hiçbirini İşaretleme"));
    izgara->addWidget(SpeedButton1, 3, 0);
    izgara->addWidget(SpeedButton2, 3, 1);
    form->addRow(turler);
    setOrderings({{QStringLiteral("Stok Kod"), QStringLiteral("ORDER BY Stokkart.Stokkod")},
                  {QStringLiteral("Stok Adı"), QStringLiteral("ORDER BY Stokkart.Stokadi")},
                  {QStringLiteral("Alınana Göre "),
                   QStringLiteral("ORDER BY Girenmiktar, Stokkart.Stsirano")},
                  {QStringLiteral("Satılana Göre"),
                   QStringLiteral("ORDER BY Cikanmiktar, Stokkart.Stsirano")}});
    connect(Sbcariclear, &QToolButton::clicked, this, [this] {
        Lcrsirano = 0;
        ECaribas->clear();
        Lcariunvan.clear();
    });
    connect(SpeedButton3, &QToolButton::clicked, this,
            [this] { CariGrup->ECarigrubu->setCurrentIndex(-1); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { HareketTurleriniIsaretle(true); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { HareketTurleriniIsaretle(false); });
    finishFilters();
    resize(960, 720);
}

TRStokhartop::~TRStokhartop() = default;

void TRStokhartop::HareketTurleriniIsaretle(bool Isaretli) {
    for (QCheckBox* c : Turler)
        c->setChecked(Isaretli);
}

void TRStokhartop::firstShown() {
    Filtre->GruplariAc(Dm->DBK_Ormodb);
    CariGrup->GruplariAc(Dm->DBK_Ormodb);
    clearFilters();
    Filtre->Kodbas.Alan->setFocus();
}

void TRStokhartop::clearFilters() {
    // The account group and the type boxes keep their state.
    Filtre->Temizle();
    EFisOzkod->clear();
    Tarbas->setDate({});
    Tarbit->setDate({});
    SiralamaIlki(RSiralama);
    EMiktar->setCurrentIndex(0);
    Personel->Bosalt();
    Lcrsirano = 0;
    ECaribas->clear();
    Lcariunvan.clear();
}

void TRStokhartop::cariSec() {
    CariSecimIstegi istek;
    istek.SiralamaTuru = 1;
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariSecKodlu(this, istek);
    if (!s.Secildi)
        return;
    ECaribas->setText(s.Carikod);
    Lcrsirano = s.Crsirano;
    Lcariunvan = s.Unvan;
}

void TRStokhartop::pickFor(QWidget* field) {
    if (field == Personel->Kod)
        Personel->Secici(this);
    else if (field == ECaribas)
        cariSec();
    else
        Filtre->Sec(field, this);
}

QStringList TRStokhartop::HareketKosuluEkle(const QString& Ad, QVariantMap& p) const {
    QStringList k{QStringLiteral("Stokhar.Stislem IN (1, 2)")};
    TarihAraligi(k, p, QStringLiteral("Stokhar.Sttarih"), Tarbas, Tarbit,
                 Ad + QStringLiteral("Tar"));
    const KosulToplayici t{k, p};
    t.metin(EFisOzkod, QStringLiteral("Stokhar.Stozelkod ="), Ad + QStringLiteral("Fisozkod"));
    if (Lcrsirano != 0)
        t.ekle(QStringLiteral("Stokhar.Crsirano ="), Ad + QStringLiteral("Cari"), Lcrsirano);
    if (const int per = Personel->Anahtar(); per != 0)
        t.ekle(QStringLiteral("Stokhar.Stsatici ="), Ad + QStringLiteral("Satici"), per);
    if (const int grup = cariGrubu(); grup > 0)
        t.ekle(QStringLiteral("Carikart.Carigrup ="), Ad + QStringLiteral("Carigrup"), grup);
    // The ticked types; none ticked: every type counts.
    QStringList tipler;
    for (int i = 0; i < kTurSayisi; ++i)
        if (Turler[i]->isChecked())
            tipler << QString::number(kTurler[i]);
    if (!tipler.isEmpty())
        k << QStringLiteral("Stokhar.Sttur IN (") + tipler.join(QStringLiteral(", ")) + u')';
    return k;
}

namespace {

// The card's columns every row of the report shows.
const QString kKartSutunlari = QStringLiteral(
    "SELECT Stokkart.Stsirano, Stokkart.Stokkod, Stokkart.Stokadi, Stokkart.Barkod, "
    "Stokkart.Birim, Stokkart.Birim2, Stokkart.Birim3, Stokkart.Birim2kar, Stokkart.Birim3kar");
const QString kCalismaTablosu = QStringLiteral("Sthartoprap");

} // namespace

int TRStokhartop::cariGrubu() const {
    return CariGrup->ECarigrubu->currentIndex() >= 0 ? CariGrup->ECarigrubu->currentData().toInt()
                                                     : 0;
}

QString TRStokhartop::hareketKaynagi() const {
    // The movements in their card's order over the card's index of side, date, type and
    // quantities, grouped as they are read from it alone: a range of their dates would have
    // either engine fetch most of them by their rows and group them in a temporary table. The
    // account's row only where its group is asked for.
    return QStringLiteral("FROM Stokhar") +
           Dm->DBK_Ormodb.dialect().lookUpOverIndex(QStringLiteral("Stokhar_StsiranoMaliyet")) +
           (cariGrubu() > 0 ? QStringLiteral(" LEFT JOIN Carikart ON Carikart.Crsirano = "
                                             "Stokhar.Crsirano WHERE ")
                            : QStringLiteral(" WHERE "));
}

bool TRStokhartop::kartSirasiyla() const {
    return EMiktar->currentIndex() <= 0 &&
           chosenOrder().startsWith(QLatin1String("ORDER BY Stokkart."));
}

ormo::reporting::ReportWindow::QueryParts TRStokhartop::buildQuery() {
    QueryParts q;
    q.select = kKartSutunlari;
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    if (!kartSirasiyla() || yazici_->kartlarYazili()) {
        // The sums written in the chosen order (in the cards' own order, those of the first
        // part's cards while every card's are grouped), each card's columns read by its key:
        // the rows are counted from the work table alone, the cards' join left out.
        for (const auto* toplamlar : {kGirisToplamlari, kCikisToplamlari})
            for (int i = 0; i < 3; ++i)
                q.select += QStringLiteral(", R.") + QLatin1String(toplamlar[i].ad);
        q.from = QStringLiteral("FROM ") + c.work(kCalismaTablosu) +
                 QStringLiteral(" R LEFT JOIN Stokkart ON Stokkart.Stsirano = R.Stsirano");
        q.orderBy = QStringLiteral("ORDER BY R.Satir");
        q.key = QStringLiteral("Satir");
        // While the rest is written, the rows of the first part: read whole where the rest
        // writes the table again from its first row.
        if (yazici_->ilkToplamlarYazili())
            q.key.clear();
        else if (const QString ilk = yazici_->ilkParca(q.parameters); !ilk.isEmpty())
            q.conditions << QStringLiteral("R.") + ilk;
        return q;
    }
    // Listed by a card's column with every card: the cards read on demand over their index of
    // the order, each meeting its grouped sums by its key (none where it has no movement
    // summed).
    for (const auto* toplamlar : {kGirisToplamlari, kCikisToplamlari})
        for (int i = 0; i < 3; ++i)
            q.select += QStringLiteral(", Stokhareket.") + QLatin1String(toplamlar[i].ad);
    q.from = QStringLiteral("FROM Stokkart LEFT JOIN ") + c.work(QStringLiteral("Sthartopgrp")) +
             QStringLiteral(" Stokhareket ON Stokhareket.Stsirano = Stokkart.Stsirano");
    Filtre->Kosullar(q.conditions, q.parameters);
    q.key = QStringLiteral("Stsirano");
    return q;
}

StokHareketToplamSecimi TRStokhartop::secim() const {
    // The sums grouped once, in one pass over the movements. Every card in an order of its own:
    // the grid meets them card by card. Limited or sorted by the sums, which no index of the
    // movements orders: the cards written with them in the chosen order, the first part before
    // the first page and the rest while the window answers.
    StokHareketToplamSecimi s;
    s.Hareketler =
        hareketKaynagi() + HareketKosuluEkle(QStringLiteral("Stokhareket"), s.HareketDegerleri)
                               .join(QStringLiteral(" AND "));
    Filtre->Kosullar(s.KartKosullari, s.KartDegerleri);
    if (kartSirasiyla()) {
        // The order's column, then the key the grid ends its order on.
        s.KartTerimleri = QStringList{chosenOrder().mid(QStringLiteral("ORDER BY ").size()),
                                      QStringLiteral("Stokkart.Stsirano")};
        return s;
    }
    // An empty sum fails every test but "Hepsi": only cards with a sum pass the others.
    s.SadeceToplamlilar = EMiktar->currentIndex() > 0;
    const QString giren = QStringLiteral("Stokhareket.Girenmiktar <> 0");
    const QString cikan = QStringLiteral("Stokhareket.Cikanmiktar <> 0");
    switch (EMiktar->currentIndex()) {
    case 1:
        s.KartKosullari << giren;
        break;
    case 2:
        s.KartKosullari << cikan;
        break;
    case 3:
        s.KartKosullari << giren << cikan;
        break;
    case 4:
        s.KartKosullari << u'(' + giren + QStringLiteral(" OR ") + cikan + u')';
        break;
    default:
        break;
    }
    if (chosenOrder().startsWith(QLatin1String("ORDER BY Stokkart.")))
        s.KartSirasi = chosenOrder();
    else
        s.Toplam = QLatin1String(chosenOrderIndex() == 2 ? "Girenmiktar" : "Cikanmiktar");
    // An empty sum of the order fails the tests that name it.
    const int durum = EMiktar->currentIndex();
    s.BosToplamGecebilir = durum <= 0 || durum == 4 ||
                           (durum == 1 && s.Toplam != QLatin1String("Girenmiktar")) ||
                           (durum == 2 && s.Toplam != QLatin1String("Cikanmiktar"));
    return s;
}

std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRStokhartop::offThreadBuild() {
    // The filters are read here; the sums are grouped, and the first part written, on the
    // build's connection while the window answers. In the cards' own order the query names
    // the sums of the first part's cards once they are grouped, the rest grouped after.
    const StokHareketToplamSecimi s = secim();
    const bool kart = kartSirasiyla();
    OffThreadBuild b;
    b.work = [y = yazici_, s, kart](ormo::db::Connection& c, ormo::report::DataSet&) {
        if (kart)
            y->ilkKartlar(c, s, ormo::db::OrderedParts::firstRows);
        else if (!s.Toplam.isEmpty())
            y->ilkToplamlar(c, s, ormo::db::OrderedParts::firstRows);
        else
            y->basla(c, s, ormo::db::OrderedParts::firstRows);
        return false;
    };
    // The query states how the first part is read once it is written.
    b.queryAfterWork = true;
    // The sums and rows of the report before emptied at once, outside the transaction the work
    // runs in: a DELETE of a period's grouped sums inside it took the server seconds. There too
    // the indexes of the sums this build reads are set.
    b.before = [s](ormo::db::Connection& c) {
        StokHareketToplamYazici::yazilanlariBosalt(c);
        StokHareketToplamYazici::gruplarinDizinleri(c, s);
    };
    return b;
}

bool TRStokhartop::rowsComplete() const {
    return yazici_->bitti();
}

void TRStokhartop::moreRows() {
    yazici_->devam(Dm->DBK_Ormodb, ormo::db::OrderedParts::partRows);
}

ormo::reporting::ReportWindow::RestStep TRStokhartop::restStep() {
    // Every card's sums grouped in one go off the window's thread; after the cards of an empty
    // sum, the whole report too, as the parts by the sums are written a part a turn otherwise.
    if (auto kalan = yazici_->kalanGruplar())
        return [kalan = std::move(kalan)](ormo::db::Connection& c, bool) {
            kalan(c);
            return true;
        };
    if (yazici_->ilkToplamlarYazili())
        return [y = yazici_](ormo::db::Connection& c, bool hepsi) {
            y->devam(c, hepsi ? 0 : ormo::db::OrderedParts::partRows);
            return y->bitti();
        };
    return {};
}

void TRStokhartop::restOfRows() {
    yazici_->devam(Dm->DBK_Ormodb, 0);
}

void TRStokhartop::resultShown() {
    StokRaporPenceresi::resultShown();
    // The cards of an empty sum are listed from their rows read: the whole follows into an
    // empty table.
    yazici_->ilkToplamlarOkundu(Dm->DBK_Ormodb);
}

void TRStokhartop::setVariables(ormo::report::Report& Rapor) {
    for (const char* ad : {"Miktop", "Miktop2", "Satirmiktar", "Satirmiktar2"})
        Rapor.setVariable(QLatin1String(ad), 0.0);
    Rapor.setVariable(QStringLiteral("CariHesUnvan"), Lcariunvan);
    Rapor.setVariable(QStringLiteral("CariHesKod"), ECaribas->text());
    Rapor.setVariable(QStringLiteral("BasTar"), RaporTarihi(Tarbas, QString()));
    Rapor.setVariable(QStringLiteral("BitTar"), RaporTarihi(Tarbit, QString()));
}

void TRStokhartop::prepareReport(ormo::report::Report& Rapor) {
    // Each row's balance, and the running totals from 0 at the first row of every preparation:
    // a second print of the same result shows the same totals. They are carried in the
    // variables, so that a page laid out alone goes on from the totals before it.
    Rapor.setRowHook(
        QStringLiteral("frDbRapor"), [](const ormo::report::DataSet& d, int satir, QVariantMap& v) {
            const auto onceki = [&](const QString& ad) {
                return satir == 0 ? 0.0 : v.value(ad).toDouble();
            };
            const double m = sayi(d, satir, "Girenmiktar") - sayi(d, satir, "Cikanmiktar");
            const double m2 = sayi(d, satir, "Girmik2") - sayi(d, satir, "Cikmik2");
            v.insert(QStringLiteral("Satirmiktar"), m);
            v.insert(QStringLiteral("Satirmiktar2"), m2);
            v.insert(QStringLiteral("Miktop"), onceki(QStringLiteral("Miktop")) + m);
            v.insert(QStringLiteral("Miktop2"), onceki(QStringLiteral("Miktop2")) + m2);
        });
}

void TRStokhartop::BaktarClick() {
    exportGrid(*RxRapor, QStringLiteral("Stok Hareket Toplamları Raporu"));
}
