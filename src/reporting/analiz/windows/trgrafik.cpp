/*
 * Draws the yearly bar chart of one account or one stock card, month by month, as two series.
 * KartAta sets the kind before showing, and tur_ then picks the page, year box, zero-months box,
 * chart and card table that the other methods use. The first showEvent sets the year, opens the
 * card list and draws; later changes go through YillikGrafikHazirla, which has the figures
 * prepared, reads them back and hands them to the chart. The card list may still be loading on
 * another thread meanwhile, and until it is in, sirano_ stands for the card chosen in the box.
 */
#include "reporting/analiz/windows/trgrafik.h"

#include "platform/db/background_count.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/ui/bar_chart.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "reporting/analiz/aylik_durum.h"
#include "reporting/analiz/windows/grafik_penceresi.h"
#include "reporting/analiz/yillik_grafik.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

ormo::db::Connection& grafikDb() {
    return ormo::ui::shellHooks().database();
}

// The card lists of the navigation: accounts by title, stock cards by name.
const KartSirasi& grafikKartlari(int Tur) {
    static const KartSirasi t[] = {{"Carikart", "Crsirano", "Unvan", "Carikod", "Unvan"},
                                   {"Stokkart", "Stsirano", "Stokadi", "Stokkod", "Stokadi"}};
    // Kind 2 takes the stock entry, any other value the account entry. The table is static, so the
    // reference handed out stays valid.
    return t[Tur == 2 ? 1 : 0];
}

// Builds the page for one kind and hands its three widgets back through the pointer references, so
// both pages share this code while the window keeps a member for each widget.
QWidget* sayfa(QSpinBox*& yil, const QString& yilAdi, ormo::ui::BarChart*& grafik,
               const QString& grafikAdi, QCheckBox*& sifir, const QString& sifirAdi) {
    auto* s = new QWidget;
    yil = ormo::ui::named(new QSpinBox, yilAdi);
    // A year set from code is held to this range too: 2100 would become 2099.
    yil->setRange(2001, 2099);
    sifir = ormo::ui::named(new QCheckBox(QStringLiteral("Sıfır Olan Ayları Göster")), sifirAdi);
    grafik = ormo::ui::named(new ormo::ui::BarChart, grafikAdi);
    auto* ust = new QHBoxLayout;
    ust->addWidget(yil);
    ust->addWidget(sifir);
    ust->addStretch();
    auto* l = new QVBoxLayout(s);
    l->addLayout(ust);
    l->addWidget(grafik, 1);
    return s;
}

} // namespace

TRGrafik::TRGrafik(QWidget* parent) : QDialog(parent), kartlar_(new ormo::ui::GridModel(this)) {
    setObjectName(QStringLiteral("RGrafik"));
    setWindowTitle(QStringLiteral("Grafik Raporu ..."));
    Sayfalar = ormo::ui::named(new QTabWidget, QStringLiteral("Sayfalar"));
    Sayfalar->addTab(sayfa(EYillar, QStringLiteral("EYillar"), Crcirorap,
                           QStringLiteral("Crcirorap"), ESifiraylar1,
                           QStringLiteral("ESifiraylar1")),
                     QStringLiteral("Cari Ciro Değişimi"));
    Sayfalar->addTab(sayfa(EStYillar, QStringLiteral("EStYillar"), Stokgircikrap,
                           QStringLiteral("Stokgircikrap"), ESifiraylar2,
                           QStringLiteral("ESifiraylar2")),
                     QStringLiteral("Stok Giriş-Çıkış"));
    // The members were filled by the two sayfa calls above, so this loop has to come after them.
    for (ormo::ui::BarChart* g : {Crcirorap, Stokgircikrap})
        g->setMinimumSize(640, 380);

    GKartlar = ormo::ui::named(new QGroupBox, QStringLiteral("GKartlar"));
    Dbkartlar = ormo::ui::named(new QComboBox, QStringLiteral("Dbkartlar"));
    Dbkartlar->setMinimumWidth(300);
    // The cards of a company run to a million: only the rows shown are read.
    anahtarKutusuListeden(Dbkartlar, kartlar_);
    BGoster = AnalizDugmesi(QStringLiteral("BGoster"), QStringLiteral("Göster"));
    Bonceki = AnalizDugmesi(QStringLiteral("Bonceki"), QStringLiteral("Önceki"));
    BSonraki = AnalizDugmesi(QStringLiteral("BSonraki"), QStringLiteral("Sonraki"));
    auto* kl = new QHBoxLayout(GKartlar);
    kl->addWidget(Dbkartlar, 1);
    kl->addWidget(BGoster);
    kl->addWidget(Bonceki);
    kl->addWidget(BSonraki);
    // Stays hidden until showEvent has the kind and has begun to open the cards.
    GKartlar->hide();

    BYazdir = AnalizDugmesi(QStringLiteral("BYazdir"), QStringLiteral("Yazdır"));
    BKopyala = AnalizDugmesi(QStringLiteral("BKopyala"), QStringLiteral("Kopyala"));
    Bcikis = AnalizDugmesi(QStringLiteral("Bcikis"), QStringLiteral("Çıkış"));
    auto* alt = new QHBoxLayout;
    alt->addWidget(GKartlar, 1);
    alt->addWidget(BYazdir);
    alt->addWidget(BKopyala);
    alt->addWidget(Bcikis);

    auto* l = new QVBoxLayout(this);
    l->addWidget(Sayfalar, 1);
    l->addLayout(alt);
    resize(1000, 600);

    for (QSpinBox* y : {EYillar, EStYillar})
        connect(y, &QSpinBox::valueChanged, this, [this] {
            if (gosterildi_)
                YillikGrafikHazirla();
        });
    // clicked comes from the user's own click and not from setChecked, so ticking a box in code
    // draws nothing.
    for (QCheckBox* c : {ESifiraylar1, ESifiraylar2})
        connect(c, &QCheckBox::clicked, this, [this] { YillikGrafikHazirla(); });
    connect(BGoster, &QPushButton::clicked, this, [this] { YillikGrafikHazirla(); });
    connect(Bonceki, &QPushButton::clicked, this, [this] { komsu(-1); });
    connect(BSonraki, &QPushButton::clicked, this, [this] { komsu(1); });
    connect(BYazdir, &QPushButton::clicked, this,
            [this] { GrafikPenceresiniYazdir(this, *Grafik()); });
    connect(BKopyala, &QPushButton::clicked, this,
            [this] { GrafigiKopyala(*Grafik(), tur_ == 2); });
    connect(Bcikis, &QPushButton::clicked, this, &QDialog::reject);
}

TRGrafik::~TRGrafik() = default;

// Any Tur other than 2 counts as 1. Showing the window reads both values, so they have to be set
// before that.
void TRGrafik::KartAta(int Tur, int Sirano) {
    tur_ = Tur == 2 ? 2 : 1;
    sirano_ = Sirano;
}

QSpinBox* TRGrafik::yil() const {
    return tur_ == 2 ? EStYillar : EYillar;
}

QCheckBox* TRGrafik::sifirlar() const {
    return tur_ == 2 ? ESifiraylar2 : ESifiraylar1;
}

ormo::ui::BarChart* TRGrafik::Grafik() const {
    return tur_ == 2 ? Stokgircikrap : Crcirorap;
}

// While the cards are being read the box has no rows to ask, so the card given to KartAta is the
// answer. Afterwards the box decides, and 0 means that it stands on no card.
int TRGrafik::SeciliKart() const {
    if (kartlarOkunuyor())
        return sirano_;
    const int r = Dbkartlar->currentIndex();
    return r < 0 ? 0 : kartlar_->value(r, QLatin1String(grafikKartlari(tur_).Anahtar)).toInt();
}

bool TRGrafik::kartlarOkunuyor() const {
    // okuyan_ stays null where the list was opened directly, which counts as not reading.
    return okuyan_ && okuyan_->pending();
}

QString TRGrafik::kartAdi() const {
    if (!kartlarOkunuyor())
        return Dbkartlar->currentText();
    // The box cannot give the name yet, so the one card is read from the database. A card that is
    // gone gives an empty name; a database error goes up to YillikGrafikHazirla, which shows it.
    const std::optional<AylikKart> k = KartOku(grafikDb(), grafikKartlari(tur_), sirano_);
    return k ? k->Ad : QString();
}

// The cards of the kind, read as the list shows them. The card's place among a million by name
// takes their whole count (a fifth of a second on the server): read off the window's thread,
// with the rows about it, while the card's chart is drawn; the box of cards is shown on it then.
void TRGrafik::kartlariAc() {
    const KartSirasi& k = grafikKartlari(tur_);
    const QString anahtar = QLatin1String(k.Anahtar), ad = QLatin1String(k.Ad);
    kartlar_->setColumns({{ad, ad}});
    Dbkartlar->setModelColumn(0);
    // The key follows the name in the order so that cards with equal names keep a fixed place. For
    // accounts this reads Crsirano and Unvan from Carikart, ordered by Unvan, Crsirano.
    auto liste = std::make_unique<ormo::db::ListQuery>(
        grafikDb(),
        QStringLiteral("SELECT %1, %2 FROM %3").arg(anahtar, ad, QLatin1String(k.Tablo)),
        ad + QStringLiteral(", ") + anahtar, anahtar);
    // Without a second connection the list is opened and the card found here, and the window waits
    // for it.
    if (!ormo::db::BackgroundCount::possible(grafikDb())) {
        kartlar_->open(std::move(liste));
        Dbkartlar->setCurrentIndex(kartlar_->findRow(anahtar, sirano_));
        return;
    }
    // Choosing or stepping makes no sense on a list that is still empty, so the whole group is off
    // until the reading ends.
    GKartlar->setEnabled(false);
    // Shared by the two lambdas below: the reading one fills it, the closing one takes it over.
    // The card number is copied into the reading lambda, which so has no need of the window's
    // members.
    auto acilis = std::make_shared<ormo::ui::GridModel::Opening>();
    okuyan_ = std::make_unique<ormo::db::ListCopyWork>(
        *liste, this,
        [acilis, anahtar, kart = sirano_](ormo::db::ListQuery& kopya) {
            *acilis = ormo::ui::GridModel::readOpening(kopya, anahtar, kart, -1);
        },
        [this, acilis, anahtar](std::unique_ptr<ormo::db::ListQuery> kopya, const QString& hata) {
            // Done before the result is looked at, so the buttons come back after a failed reading
            // as well.
            GKartlar->setEnabled(true);
            if (!kopya) {
                ormo::ui::shellHooks().showError(hata);
                return;
            }
            // The model goes on reading rows from this query as the box shows them, so it is moved
            // to the window's own connection before it is opened.
            kopya->moveTo(grafikDb());
            // Kept aside because the next line moves the opening away.
            const int satir = acilis->row;
            kartlar_->open(std::move(kopya), std::move(*acilis));
            // A card no longer there is stood on by none.
            Dbkartlar->setCurrentIndex(
                satir >= 0 && kartlar_->value(satir, anahtar).toInt() == sirano_ ? satir : -1);
        });
}

void TRGrafik::showEvent(QShowEvent* event) {
    if (!gosterildi_) {
        ormo::ui::restorePlacement(this, ormo::ui::placementIniFile(),
                                   QStringLiteral("Grafikrapor"));
        {
            // Setting the year draws nothing yet.
            const QSignalBlocker b(yil());
            BGoster->setEnabled(false);
            yil()->setValue(QDate::currentDate().year());
            BGoster->setEnabled(true);
        }
        try {
            // A failure here is shown and the window still opens; the chart can be drawn without
            // the list.
            kartlariAc();
        } catch (const ormo::db::DbError& e) {
            ormo::ui::shellHooks().showError(e.message());
        }
        // Has to be set before the call below, which returns at once while it is false.
        gosterildi_ = true;
        YillikGrafikHazirla();
        Sayfalar->setTabVisible(0, tur_ == 1);
        Sayfalar->setTabVisible(1, tur_ == 2);
        // Kinds count from 1 and pages from 0: kind 2 is page 1.
        Sayfalar->setCurrentIndex(tur_ - 1);
        GKartlar->show();
    }
    QDialog::showEvent(event);
}

void TRGrafik::done(int result) {
    // Uses the same name as the restoring in showEvent. Closing by the exit button also comes
    // here, since reject calls done.
    ormo::ui::savePlacement(this, ormo::ui::placementIniFile(), QStringLiteral("Grafikrapor"));
    QDialog::done(result);
}

void TRGrafik::YillikGrafikHazirla() {
    if (!gosterildi_)
        return;
    ormo::ui::BarChart* g = Grafik();
    try {
        WaitWindow bekle(QStringLiteral("Dosyalar Temizleniyor..."));
        // Emptied first, so that an error further on leaves a blank chart and not the bars of the
        // card before.
        g->setSeries({});
        // The call below needs its leading :: to reach the free function; the member of the same
        // name would hide it. That function prepares the figures, which YillikGrafikOku then
        // reads, so the two keep this order.
        const int kart = SeciliKart();
        ::YillikGrafikHazirla(grafikDb(), tur_, kart, yil()->value(), sifirlar()->isChecked(),
                              [&bekle](const QString& t) { bekle.setText(t); });
        bekle.setText(QStringLiteral("Rapor Başlığı Hazırlanıyor..."));
        g->setTitle({kartAdi(), tur_ == 1 ? QStringLiteral("Cari Hesabına Ait Yıllık Ciro Raporu")
                                          : QStringLiteral("Stoğa Ait Yıllık Hareket Raporu")});
        bekle.setText(QStringLiteral("Grafik Hazılanıyor..."));
        const YillikGrafik y = YillikGrafikOku(grafikDb());
        const auto noktalar = [](const std::vector<GrafikAyi>& aylar) {
            std::vector<ormo::ui::BarChart::Point> out;
            for (const GrafikAyi& a : aylar)
                out.push_back({a.Ay, a.Miktar});
            return out;
        };
        // The names follow the kind, while incoming stays first and red and outgoing second and
        // green for both.
        g->setSeries({{tur_ == 1 ? QStringLiteral("Aldığımız") : QStringLiteral("Alınan"), Qt::red,
                       noktalar(y.Girenler)},
                      {tur_ == 1 ? QStringLiteral("Verdiğimiz") : QStringLiteral("Satılan"),
                       Qt::green, noktalar(y.Cikanlar)}});
    } catch (const ormo::db::DbError& e) {
        ormo::ui::shellHooks().showError(e.message());
    }
}

void TRGrafik::komsu(int Yon) {
    try {
        const KartSirasi& k = grafikKartlari(tur_);
        // The neighbour is worked out from the card as the database has it now. If it cannot be
        // found there, the box stays where it is and the chart is simply drawn again.
        const std::optional<AylikKart> simdiki = KartOku(grafikDb(), k, SeciliKart());
        if (simdiki) {
            const AylikKart yeni = KomsuKart(grafikDb(), k, *simdiki, Yon);
            // The last argument is the row where the neighbour is expected: stepping back from row
            // 41 gives 40.
            Dbkartlar->setCurrentIndex(kartlar_->findRow(QLatin1String(k.Anahtar), yeni.Sirano,
                                                         Dbkartlar->currentIndex() + Yon));
        }
    } catch (const ormo::db::DbError& e) {
        ormo::ui::shellHooks().showError(e.message());
        // After an error the chart is left as it was, since no new card was chosen.
        return;
    }
    YillikGrafikHazirla();
}
