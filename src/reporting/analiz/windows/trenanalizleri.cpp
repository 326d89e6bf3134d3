/*
 * Ranks stock cards by sales and customers by purchases, writing each ranking to a work table that
 * a grid then reads. The choice buttons and title clicks go through EnCokSatanlar or
 * EnIyiMusteriler, which set mod_, switch the page and give hazirla the functions that write the
 * rows. hazirla runs them through yazan_ and kalanYazan_, or directly behind a wait window, and
 * listele opens the result. A request that arrives during a writing waits in sonraki_ until
 * gosterilecek starts it. mod_ also decides which list the Excel export takes and whether a
 * customer can be picked.
 */
#include "reporting/analiz/windows/trenanalizleri.h"

#include "accounts/carikart_kaydet.h"
#include "accounts/carikart_record.h"
#include "accounts/windows/cari_pencereleri.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/list_query.h"
#include "platform/report_data/data_set.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "reporting/analiz/en_analizleri.h"
#include "reporting/analiz/windows/grafik_penceresi.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/shell_hooks.h"

#include <QAction>
#include <QButtonGroup>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <thread>
#include <utility>

namespace {

using ormo::ui::ColumnKind;
using ormo::ui::GridColumn;

ormo::ui::WindowHooks& hooks() {
    return ormo::ui::shellHooks();
}

// The stock list's rows written first, the rest after them: a few pages.
constexpr int kIlkSatirlar = 1000;

// Rows are read only and picked whole. The titles have to be clickable, because the constructor
// hangs the ordering on sectionClicked.
ormo::ui::GridView* grid(const QString& ad, std::vector<GridColumn> sutunlar) {
    auto* g = ormo::ui::named(new ormo::ui::GridView, ad);
    g->setLook(hooks().gridLook());
    g->gridModel().setColumns(std::move(sutunlar));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setSectionsClickable(true);
    return g;
}

} // namespace

TREnanalizleri::TREnanalizleri(QWidget* parent)
    : AnalizPenceresi(QStringLiteral("REnanaliz"), parent) {
    setObjectName(QStringLiteral("REnanaliz"));
    setWindowTitle(QStringLiteral("En ..."));
    SbEnCokSatanlar = AnalizSecimi(QStringLiteral("SbEnCokSatanlar"),
                                   QStringLiteral("En Çok Satılanlar (Tutar)"));
    SbEnCokSatMik =
        AnalizSecimi(QStringLiteral("SbEnCokSatMik"), QStringLiteral("En Çok Satılanlar (Miktar)"));
    SbEniyiMusteri =
        AnalizSecimi(QStringLiteral("SbEniyiMusteri"), QStringLiteral("En İyi Müşteriler"));
    // A button group is exclusive by default, so the methods that fill a list check their own
    // button and leave it to the group to release the other two.
    auto* grup = new QButtonGroup(this);
    auto* secimler = new QHBoxLayout;
    for (QToolButton* b : {SbEnCokSatanlar, SbEnCokSatMik, SbEniyiMusteri}) {
        grup->addButton(b);
        secimler->addWidget(b);
    }
    secimler->addStretch();

    // The field names here matter beyond the display: basligaTiklandi passes the clicked column's
    // field on to find the ordering.
    DbStoklar =
        grid(QStringLiteral("DbStoklar"),
             {{QStringLiteral("StSirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60},
              {QStringLiteral("Kod"), QStringLiteral("Kod"), ColumnKind::Text, 100},
              {QStringLiteral("Aciklama"), QStringLiteral("Stok Adı"), ColumnKind::Text, 220},
              {QStringLiteral("TMiktar"), QStringLiteral("Toplam Satış Miktarı"), ColumnKind::Float,
               120, 0, 2},
              {QStringLiteral("TTutar"), QStringLiteral("Toplam Satış Tutarı"),
               ColumnKind::Currency, 120, 0, 2},
              {QStringLiteral("EnSonTarih"), QStringLiteral("En Son Satış Tarihi"),
               ColumnKind::Date, 110},
              {QStringLiteral("Mevcut"), QStringLiteral("Mevcut"), ColumnKind::Float, 90, 0, 2},
              {QStringLiteral("Satsay"), QStringLiteral("Sat.Sayısı"), ColumnKind::Integer, 70}});
    // seciliCari reads the account number by the field name CrSirano, so that column has to stay
    // in the list under that name.
    DbCariler = grid(
        QStringLiteral("DbCariler"),
        {{QStringLiteral("CrSirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60},
         {QStringLiteral("Kod"), QStringLiteral("Kod"), ColumnKind::Text, 90},
         {QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 200},
         {QStringLiteral("Telefon"), QStringLiteral("Telefon"), ColumnKind::Text, 90},
         {QStringLiteral("TopMiktar"), QStringLiteral("Toplam Satış Tutarı"), ColumnKind::Currency,
          110, 0, 2},
         {QStringLiteral("SonTarih"), QStringLiteral("En Son Satış Tarihi"), ColumnKind::Date, 100},
         {QStringLiteral("Satyapmygun"), QStringLiteral("Satışsız Gün"), ColumnKind::Integer, 70},
         {QStringLiteral("Bakiye"), QStringLiteral("Bakiye"), ColumnKind::Currency, 100, 0, 2},
         {QStringLiteral("SonTahsilTarihi"), QStringLiteral("SonTahsilTarihi"), ColumnKind::Date,
          100},
         {QStringLiteral("SonTahsilGun"), QStringLiteral("Son Tahsilat Geçen Gün"),
          ColumnKind::Integer, 90}});
    SStoklar = new QWidget;
    (new QVBoxLayout(SStoklar))->addWidget(DbStoklar);
    SCariler = new QWidget;
    (new QVBoxLayout(SCariler))->addWidget(DbCariler);
    Sayfalar = ormo::ui::named(new QTabWidget, QStringLiteral("Sayfalar"));
    Sayfalar->addTab(SStoklar, QStringLiteral("Stoklar"));
    Sayfalar->addTab(SCariler, QStringLiteral("Cariler"));

    Msfatura = new QAction(QStringLiteral("Cari Hesap Ekstresi"), DbCariler);
    Msfatura->setObjectName(QStringLiteral("Msfatura"));
    Msfatura->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    CariHesapBilgileri1 = new QAction(QStringLiteral("Cari Hesap Bilgileri"), DbCariler);
    CariHesapBilgileri1->setObjectName(QStringLiteral("CariHesapBilgileri1"));
    CariHesapBilgileri1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    // With WidgetShortcut the keys work while DbCariler itself has the focus, so Ctrl+E and Ctrl+B
    // do nothing from the stock page or the buttons.
    for (QAction* a : {Msfatura, CariHesapBilgileri1}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        DbCariler->addAction(a);
    }
    // The two actions added to the grid also become its right-click menu, with no menu built by
    // hand.
    DbCariler->setContextMenuPolicy(Qt::ActionsContextMenu);

    BExcel = ormo::ui::named(new QPushButton(QStringLiteral("Excel")), QStringLiteral("BExcel"));
    BCikis =
        ormo::ui::named(new QPushButton(QStringLiteral("Çıkış - ESC")), QStringLiteral("BCikis"));
    // In a dialog, Enter would otherwise press one of these buttons while the user is in a grid.
    for (QPushButton* b : {BExcel, BCikis})
        b->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(BExcel);
    alt->addWidget(BCikis);
    auto* l = new QVBoxLayout(this);
    l->addLayout(secimler);
    l->addWidget(Sayfalar, 1);
    l->addLayout(alt);
    resize(1100, 600);

    // A choice button goes back to the starting order of its list; an order picked earlier by a
    // title click is not kept.
    connect(SbEnCokSatanlar, &QToolButton::clicked, this,
            [this] { EnCokSatanlar(1, EnCokSatanTutarSiralamasi()); });
    connect(SbEnCokSatMik, &QToolButton::clicked, this,
            [this] { EnCokSatanlar(2, EnCokSatanMiktarSiralamasi()); });
    connect(SbEniyiMusteri, &QToolButton::clicked, this,
            [this] { EnIyiMusteriler(EnIyiMusteriBaslangicSiralamasi()); });
    // The lambda carries its grid along, so one handler serves both headers.
    for (ormo::ui::GridView* g : {DbStoklar, DbCariler})
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, g](int sutun) { basligaTiklandi(g, sutun); });
    connect(Msfatura, &QAction::triggered, this, &TREnanalizleri::CariEkstresi);
    connect(CariHesapBilgileri1, &QAction::triggered, this, &TREnanalizleri::CariBilgileri);
    connect(BExcel, &QPushButton::clicked, this, &TREnanalizleri::BExcelClick);
    connect(BCikis, &QPushButton::clicked, this, [this] { Kapat(); });
}

void TREnanalizleri::IlkGosterim() {
    EnCokSatanlar(1, EnCokSatanTutarSiralamasi());
}

// Any Mod other than 2 counts as 1, so 0 gives the list by amount. Three writers go to hazirla:
// the first 1000 rows, the rest after them, and the whole list for the case where no second
// connection can be used.
void TREnanalizleri::EnCokSatanlar(int Mod, const QString& Siralama) {
    mod_ = Mod == 2 ? 2 : 1;
    (mod_ == 1 ? SbEnCokSatanlar : SbEnCokSatMik)->setChecked(true);
    // The wanted page is made visible before the other is hidden, so the tab widget is not left
    // without a page in between.
    Sayfalar->setTabVisible(0, true);
    Sayfalar->setTabVisible(1, false);
    Sayfalar->setCurrentWidget(SStoklar);
    // The hidden list is dropped; coming back to it writes it again.
    DbCariler->gridModel().clear();
    // The first rows of the order at once, the rest after them while the window shows those.
    hazirla(
        DbStoklar, EnCokSatanTablosu(),
        [Siralama](ormo::db::Connection& c) { EnCokSatanlariYaz(c, Siralama, kIlkSatirlar); },
        [Siralama](ormo::db::Connection& c) { EnCokSatanlarinKalaniniYaz(c, Siralama); },
        [Siralama](ormo::db::Connection& c) { EnCokSatanlariYaz(c, Siralama); });
}

void TREnanalizleri::EnIyiMusteriler(const QString& Siralama) {
    mod_ = 3;
    SbEniyiMusteri->setChecked(true);
    Sayfalar->setTabVisible(1, true);
    Sayfalar->setTabVisible(0, false);
    Sayfalar->setCurrentWidget(SCariler);
    DbStoklar->gridModel().clear();
    // One writer is given, so the customer list is written in a single stage. The day is fixed
    // when the list is asked for, and stays the same if the request has to wait past midnight.
    hazirla(DbCariler, EnIyiMusteriTablosu(),
            [Siralama, bugun = QDate::currentDate()](ormo::db::Connection& c) {
                EnIyiMusterileriYaz(c, Siralama, bugun);
            });
}

// A second stage follows when kalan is given and the first ended well. Both stages come back
// through gosterilecek before anything is listed.
void TREnanalizleri::hazirla(ormo::ui::GridView* Grid, const QString& Tablo, Yazim yaz, Yazim kalan,
                             Yazim hepsi) {
    // The list before is let go first: its rows are read from the table written anew.
    Grid->gridModel().clear();
    // There is one place for a waiting request and a newer one overwrites it. Of three title
    // clicks made in a row, the first is written to its end, the second is dropped and the third
    // is written next.
    if (yazan_.running() || kalanYazan_.running()) {
        // The lambda is mutable because it moves its writers on into the new call; it is therefore
        // good for one run, which gosterilecek ensures.
        sonraki_ = [this, Grid, Tablo, yaz = std::move(yaz), kalan = std::move(kalan),
                    hepsi = std::move(hepsi)]() mutable {
            hazirla(Grid, Tablo, std::move(yaz), std::move(kalan), std::move(hepsi));
        };
        return;
    }
    ormo::db::Connection& c = hooks().database();
    if (!ormo::db::BackgroundWork::possible(c)) {
        try {
            // Here the window waits for the writing and no second stage follows, so a stock list
            // has to be written whole by hepsi. The customer list has no hepsi and uses yaz, which
            // is whole already.
            WaitWindow bekle(QStringLiteral("Rapor Hazırlanıyor..."));
            (hepsi ? hepsi : yaz)(c);
        } catch (const ormo::db::DbError& e) {
            hooks().showError(e.message());
            return;
        }
        listele(Grid, Tablo);
        return;
    }
    // The list is sorted as it is written: by helper threads too, the connection being one of
    // its own (a million cards sorted in a second less).
    const auto yardimla = [](Yazim y) {
        return [y = std::move(y)](ormo::db::Connection& b) {
            // One core is left for the writing itself and at most three helpers are asked for: 8
            // cores give 3, 2 cores give 1. hardware_concurrency may return 0 when the count is
            // unknown; that becomes -1 and is clamped to 0.
            const QString yardim = b.dialect().sortHelpersSql(
                std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3));
            // An empty text means there is nothing to set on this database, and the writing goes
            // ahead without it.
            if (!yardim.isEmpty())
                b.exec(yardim);
            y(b);
            return true;
        };
    };
    // Taken before kalan is moved away. The wrapper made by yardimla holds a function even when
    // kalan was empty, so it could not be asked later whether there is a second stage.
    const bool kaldi = static_cast<bool>(kalan);
    yazan_.start(
        c, yardimla(std::move(yaz)), this,
        [this, Grid, Tablo, kalan = yardimla(std::move(kalan)), kaldi](const QString& Hata) {
            if (!gosterilecek(Hata))
                return;
            listele(Grid, Tablo);
            if (!kaldi)
                return;
            // Starts after the first rows are listed, so the user can already work in the grid
            // while the rest is added to the same table.
            kalanYazan_.start(
                hooks().database(), kalan, this, [this, Grid, Tablo](const QString& H) {
                    if (!gosterilecek(H))
                        return;
                    // Every row listed, the grid where the user left it.
                    const QModelIndex yer = Grid->currentIndex();
                    // listele opens the table anew and goes to row 0, so the place is read before
                    // it and set after it. The rest is written behind the first rows, so a user on
                    // row 250 finds the same card there.
                    listele(Grid, Tablo);
                    if (yer.isValid() && yer.row() < Grid->gridModel().rowCount())
                        Grid->setCurrentIndex(Grid->gridModel().index(yer.row(), yer.column()));
                });
        });
}

// A waiting request comes before the error: if the list it replaces has failed, that failure is
// not shown, since nobody is waiting for that list.
bool TREnanalizleri::gosterilecek(const QString& Hata) {
    if (sonraki_) {
        // sonraki_ is emptied before the call, because hazirla may store a new request there and
        // would otherwise overwrite the function while it runs.
        std::exchange(sonraki_, nullptr)();
        return false;
    }
    if (!Hata.isEmpty()) {
        hooks().showError(Hata);
        return false;
    }
    return true;
}

void TREnanalizleri::listele(ormo::ui::GridView* Grid, const QString& Tablo) {
    ormo::db::Connection& c = hooks().database();
    try {
        // Sirano serves as both the order and the key, so the grid shows the rows by the number
        // they carry in the work table and no sorting by amount or date is repeated here.
        Grid->gridModel().open(std::make_unique<ormo::db::ListQuery>(
            c, QStringLiteral("SELECT * FROM ") + c.work(Tablo), QStringLiteral("Sirano"),
            QStringLiteral("Sirano")));
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
        return;
    }
    if (!Grid->gridModel().isEmpty())
        Grid->setCurrentRow(0);
}

void TREnanalizleri::basligaTiklandi(ormo::ui::GridView* Grid, int Sutun) {
    // An empty ordering means the list cannot be sorted by that column, and the click is ignored.
    // For stock cards mod_ is passed on, so a title click keeps the choice between amount and
    // quantity.
    const QString alan = Grid->gridModel().column(Sutun).field;
    if (Grid == DbStoklar) {
        const QString s = EnCokSatanSiralamasi(alan);
        if (!s.isEmpty())
            EnCokSatanlar(mod_, s);
    } else {
        const QString s = EnIyiMusteriSiralamasi(alan);
        if (!s.isEmpty())
            EnIyiMusteriler(s);
    }
}

void TREnanalizleri::BExcelClick() {
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(QStringLiteral("RAnaliz"));
    if (d.exec() != 1)
        return;
    // A list still being written is finished first (and one asked for after it): the file
    // takes every row of the list shown.
    while (yazan_.running() || kalanYazan_.running()) {
        // Ending the first writing can start the second stage or a waiting request, so both are
        // looked at again until neither runs.
        if (yazan_.running())
            yazan_.finish();
        if (kalanYazan_.running())
            kalanYazan_.finish();
    }
    // Chosen after the loop, when the grid of the current mode holds its full list.
    const ormo::ui::GridView* g = mod_ == 3 ? DbCariler : DbStoklar;
    TabloDisaAktar(ormo::report::DataSet::fromModel(g->gridModel()), d.HedefYol(),
                   d.EDosyatipi->currentRow(), 1, QStringLiteral("Analizler"));
}

// Gives 0 when the customer list is not the current one or has no rows, and both callers then do
// nothing.
int TREnanalizleri::seciliCari() const {
    const ormo::ui::GridModel& m = DbCariler->gridModel();
    if (mod_ != 3 || m.isEmpty())
        return 0;
    // With no current cell the row is -1, which becomes 0, so the first customer is taken.
    const int r = std::max(0, DbCariler->currentIndex().row());
    return m.value(r, QStringLiteral("CrSirano")).toInt();
}

void TREnanalizleri::CariEkstresi() {
    const int cari = seciliCari();
    if (cari == 0)
        return;
    CariPenceresiAc(QStringLiteral("TFCariekstre"), this, cari);
    // The shortcuts depend on the grid's focus, so it is given back for the next Ctrl+E or Ctrl+B.
    DbCariler->setFocus();
}

void TREnanalizleri::CariBilgileri() {
    const int cari = seciliCari();
    if (cari == 0)
        return;
    CariKart k;
    try {
        CariKartGetir(hooks().database(), cari, k);
    } catch (const ormo::db::DbError&) {
        hooks().warn(QStringLiteral("Kayıt Okunurken Bir Hata Oluştu !.."), 10001);
    }
    CariKartDiyaloguAc(this, k, 3);
}
