/*
 * Shows one account's statement over a period: its rows are written to a work table, listed in a
 * grid and printed through a chosen layout. The date buttons set the filter and end in
 * EkstreOlustur, which starts the base window's build; the base takes its steps from the overrides
 * here. fillWorkTable writes the rows, showRows lists them and prepareReport feeds the report. A
 * long statement starts with its first rows, while moreRows, restStep or restOfRows write the
 * others through the shared writer yazici_; eksik_ marks that state until showRows finds the
 * writer done. The two stock pages stand apart from this and are read from the database each time
 * they are opened.
 */
#include "accounts/windows/tfcariekstre.h"

#include "accounts/posting_service.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/ekstre_rapor.h"
#include "accounts/windows/tfcariharnew.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/report/page_view.h"
#include "platform/report/report.h"
#include "platform/report_data/report_error.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/rapor_yukle.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/grid_look.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

using ormo::ui::ColumnKind;
using ormo::ui::GridColumn;
using ormo::ui::GridView;

namespace {

// Names the window's saved placement. The column choice of the statement grid uses the same text,
// but as literals of its own in EkstreKolonlariAyarla and EkrandaGsterilecekAlanlar1Click, so a
// change here does not reach them.
const QString kYerlesim = QStringLiteral("Cariekstre");
// The rows a long statement shows its first page from: far more than a page holds.
constexpr int kIlkSatirlar = 300;
// The rows of one part of the rest written on the window's thread, between two of its turns.
constexpr int kParca = 2000;
// The rows of one part written off the window's thread: a window closed or built again waits
// for the part being written.
constexpr int kArkaParca = 20000;

QToolButton* tarihDugmesi(QWidget* parent, const char* ad, const QString& baslik,
                          const QString& ipucu) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(ad));
    b->setText(baslik);
    b->setToolTip(ipucu);
    return b;
}

// The columns are set before any rows are loaded, and the look is passed by address, so the grids
// of this window share one look object. The grid belongs to its parent page, which frees it.
GridView* grid(QWidget* parent, const char* ad, std::vector<GridColumn> sutunlar) {
    auto* g = new GridView(parent);
    g->setObjectName(QString::fromLatin1(ad));
    g->setLook(&OrtakGridGorunumu());
    g->gridModel().setColumns(std::move(sutunlar));
    return g;
}

// Both stock grids have the same fields, and just the title of the first column differs. The field
// names do more than pick the values: a click on a column title passes its field to stokYukle as
// the order of the query, so a field added here must also be one EkstreStokSorgusu can sort by.
std::vector<GridColumn> stokSutunlari(const QString& siraBasligi) {
    return {{QStringLiteral("Stsirano"), siraBasligi, ColumnKind::Integer},
            {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod")},
            {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı")},
            {QStringLiteral("Tipprompt"), QStringLiteral("Hareket Tipi")},
            {QStringLiteral("Sttarih"), QStringLiteral("Tarih"), ColumnKind::Date},
            {QStringLiteral("Stsaat"), QStringLiteral("Saat")},
            {QStringLiteral("Stadet"), QStringLiteral("Miktar"), ColumnKind::Float},
            {QStringLiteral("Stbirim"), QStringLiteral("Birim")},
            {QStringLiteral("Stasilmik"), QStringLiteral("Asıl Miktar"), ColumnKind::Float},
            {QStringLiteral("Stfiyat"), QStringLiteral("Fiyat"), ColumnKind::Float},
            {QStringLiteral("Sttutar"), QStringLiteral("Tutar"), ColumnKind::Float},
            {QStringLiteral("Barkod"), QStringLiteral("Barkod")},
            {QStringLiteral("Stnetfiy"), QStringLiteral("Net Fiyat"), ColumnKind::Float}};
}

} // namespace

// The base window is built first, so its tabs, preview, layout box and buttons already exist when
// the constant pointers are set to them. These are second names for the same widgets, not widgets
// of their own. The rest of the constructor adds the header, the filter, three more pages and the
// menus, and reads nothing from the database.
TFCariekstre::TFCariekstre(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Cari Ekstresi"),
                         .livePreview = true,
                         .previewCaption = QStringLiteral("Cari Hesap Ekstresi"),
                         .placement = kYerlesim},
                   parent),
      SSayfalar(Sayfalar), SEkstre(Onizleme), ESablon(Rapcombo), JvImgBtn1(BYazdir),
      BEkstreAktar(Baktar), Bcikis(BCikis) {
    setObjectName(QStringLiteral("FCariekstre"));
    // A default for the opener to replace; it is read when an export starts, so a folder set at
    // any time before that counts.
    AktarimKlasoru = ProgramKlasoru();

    // Header of the account.
    auto* baslik = new QGroupBox(this);
    auto* bf = new QFormLayout(baslik);
    LCarikod = ormo::ui::named(new QLabel(baslik), QStringLiteral("LCarikod"));
    LUnvan = ormo::ui::named(new QLabel(baslik), QStringLiteral("LUnvan"));
    LAdres1 = ormo::ui::named(new QLabel(baslik), QStringLiteral("LAdres1"));
    LAdres2 = ormo::ui::named(new QLabel(baslik), QStringLiteral("LAdres2"));
    LTelefon = ormo::ui::named(new QLabel(baslik), QStringLiteral("LTelefon"));
    LSehir = ormo::ui::named(new QLabel(baslik), QStringLiteral("LSehir"));
    LBanka = ormo::ui::named(new QLabel(baslik), QStringLiteral("LBanka"));
    bf->addRow(QStringLiteral("Cari Kodu"), LCarikod);
    bf->addRow(QStringLiteral("Ünvanı"), LUnvan);
    bf->addRow(QStringLiteral("Adres"), LAdres1);
    bf->addRow(QString(), LAdres2);
    bf->addRow(QStringLiteral("Telefon"), LTelefon);
    bf->addRow(QStringLiteral("Şehir"), LSehir);
    bf->addRow(QStringLiteral("Banka"), LBanka);

    // The filter.
    GFilitre = new QGroupBox(QStringLiteral(" Filitre "), this);
    GFilitre->setObjectName(QStringLiteral("GFilitre"));
    EBastar = new ormo::ui::DateEdit(GFilitre);
    EBastar->setObjectName(QStringLiteral("EBastar"));
    EBittar = new ormo::ui::DateEdit(GFilitre);
    EBittar->setObjectName(QStringLiteral("EBittar"));
    EDevir = new QCheckBox(QStringLiteral("Devri Göster"), GFilitre);
    EDevir->setObjectName(QStringLiteral("EDevir"));
    CbCekbordro = new QCheckBox(QStringLiteral("Çek Bordrosu İçeriğini Göster"), GFilitre);
    CbCekbordro->setObjectName(QStringLiteral("CbCekbordro"));
    Cbirsaliye = new QCheckBox(QStringLiteral("İrsaliyeleri Göster"), GFilitre);
    Cbirsaliye->setObjectName(QStringLiteral("Cbirsaliye"));
    SbOpenEkstre = tarihDugmesi(GFilitre, "SbOpenEkstre", QStringLiteral("Göster"),
                                QStringLiteral("İstenen Tarih Aralığı"));
    SbHepsi =
        tarihDugmesi(GFilitre, "SbHepsi", QStringLiteral("Tümü"), QStringLiteral("Tümü - F8"));
    Sbyilbasi = tarihDugmesi(GFilitre, "Sbyilbasi", QStringLiteral("Yılbaşı"),
                             QStringLiteral("Yılbaşından Bu Yana"));
    SbSonAy = tarihDugmesi(GFilitre, "SbSonAy", QStringLiteral("Son Ay"), QStringLiteral("Son Ay"));
    auto* ff = new QFormLayout;
    ff->addRow(QStringLiteral("Başlangıç Tarihi"), EBastar);
    ff->addRow(QStringLiteral("Bitiş Tarihi"), EBittar);
    auto* secenekler = new QVBoxLayout;
    secenekler->addWidget(EDevir);
    secenekler->addWidget(CbCekbordro);
    secenekler->addWidget(Cbirsaliye);
    auto* tarihler = new QHBoxLayout;
    for (QToolButton* b : {SbOpenEkstre, SbHepsi, Sbyilbasi, SbSonAy})
        tarihler->addWidget(b);
    auto* fl = new QVBoxLayout(GFilitre);
    auto* ust = new QHBoxLayout;
    ust->addLayout(ff);
    ust->addLayout(secenekler);
    fl->addLayout(ust);
    fl->addLayout(tarihler);

    // The pages after the statement's preview.
    Saldiklari = new QWidget;
    Saldiklari->setObjectName(QStringLiteral("Saldiklari"));
    DbBizdenAldiklari = grid(Saldiklari, "DbBizdenAldiklari", stokSutunlari("Stok Sırano"));
    (new QVBoxLayout(Saldiklari))->addWidget(DbBizdenAldiklari);
    SSattiklari = new QWidget;
    SSattiklari->setObjectName(QStringLiteral("SSattiklari"));
    DBSattiklari = grid(SSattiklari, "DBSattiklari", stokSutunlari("Stok Sıra No"));
    (new QVBoxLayout(SSattiklari))->addWidget(DBSattiklari);
    SHareketler = new QWidget;
    SHareketler->setObjectName(QStringLiteral("SHareketler"));
    // BinceleClick also reads Tur and Karsievrno, which have no column here: it asks the model by
    // field name, so the select behind the grid has to keep giving them. Dovkur is likewise found
    // by name when it is to be hidden, so the order of the columns can change freely.
    RDbCrekstre =
        grid(SHareketler, "RDbCrekstre",
             {{QStringLiteral("Cariharkod"), QStringLiteral("Hareket No"), ColumnKind::Integer},
              {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date},
              {QStringLiteral("Saat"), QStringLiteral("Saat")},
              {QStringLiteral("Fistip"), QStringLiteral("Tip")},
              {QStringLiteral("Giren"), QStringLiteral("Giren"), ColumnKind::Float},
              {QStringLiteral("Cikan"), QStringLiteral("Çıkan"), ColumnKind::Float},
              {QStringLiteral("Vade"), QStringLiteral("Vade"), ColumnKind::Date},
              {QStringLiteral("Karsievrak"), QStringLiteral("Evrak No")},
              {QStringLiteral("Orijin"), QStringLiteral("Girildiği Yer")},
              {QStringLiteral("Aciklama"), QStringLiteral("Açıklama")},
              {QStringLiteral("Dovgiren"), QStringLiteral("Giren(Döv)"), ColumnKind::Float},
              {QStringLiteral("Dovcikan"), QStringLiteral("Çıkan(Döv)"), ColumnKind::Float},
              {QStringLiteral("Dovkur"), QStringLiteral("Kur"), ColumnKind::Float},
              {QStringLiteral("Fisno"), QStringLiteral("Fiş No")}});
    Bincele = ormo::ui::button(SHareketler, QStringLiteral("Bincele"), QStringLiteral("İncele"));
    auto* hl = new QVBoxLayout(SHareketler);
    hl->addWidget(RDbCrekstre, 1);
    auto* il = new QHBoxLayout;
    il->addStretch();
    il->addWidget(Bincele);
    hl->addLayout(il);
    // The three pages were made without a parent; adding them hands them to the tab widget, which
    // frees them with the window. Handlers compare currentWidget with these pointers and not with
    // an index, so the order of the tabs can change.
    SSayfalar->addTab(Saldiklari, QStringLiteral("Bizden Aldığı Ürünler"));
    SSayfalar->addTab(SSattiklari, QStringLiteral("Aldığımız Ürünler"));
    SSayfalar->addTab(SHareketler, QStringLiteral("Hareketler"));

    parameterRow()->addWidget(baslik, 1);
    parameterRow()->addWidget(GFilitre);
    resize(1000, 720);

    // The popup menus.
    Ekstrepopup = new QMenu(this);
    Ekstrepopup->setObjectName(QStringLiteral("Ekstrepopup"));
    Ekstrepopup->addAction(QStringLiteral("Rapor"))->setEnabled(false);
    Ekstrepopup->addAction(QStringLiteral("Tasarla"), this, &TFCariekstre::BTasarlaClick);
    Ekstrepopup->addAction(QStringLiteral("Aktar"))->setEnabled(false);
    Ekstrepopup->addAction(QStringLiteral("İncele"), this, &TFCariekstre::BinceleClick);
    HepsiniGoster = Ekstrepopup->addAction(QStringLiteral("Hepsini Göster "), this,
                                           &TFCariekstre::SbHepsiClick);
    HepsiniGoster->setShortcut(Qt::Key_F8);
    HepsiniGoster->setShortcutContext(Qt::WindowShortcut);
    // The action is added to the window as well as to the menu. A shortcut works through the
    // widgets that hold its action, and a popup menu that is closed would not answer F8.
    addAction(HepsiniGoster);
    Ekstrepopup->addAction(QStringLiteral("Ekranda Gösterilecek Alanlar"), this,
                           &TFCariekstre::EkrandaGsterilecekAlanlar1Click);
    PopMenuAyarla(*Ekstrepopup);
    Aktarpopup = new QMenu(this);
    Aktarpopup->setObjectName(QStringLiteral("Aktarpopup"));
    Aktarpopup->addAction(QStringLiteral("Excel'e Aktar"), this, [this] { EkstreDisaAktar(1); });
    Aktarpopup->addAction(QStringLiteral("Pdf'e Aktar"), this, [this] { EkstreDisaAktar(2); });
    Aktarpopup->addAction(QStringLiteral("Html'e Aktar"), this, [this] { EkstreDisaAktar(3); });
    Aktarpopup->addAction(QStringLiteral("Word'e Aktar"), this, [this] { EkstreDisaAktar(4); });
    PopMenuAyarla(*Aktarpopup);

    // The three grids share one menu. The position of the request is in the coordinates of the
    // grid's viewport, below the column titles, so it is mapped from the viewport and not from the
    // grid.
    for (GridView* g : {DbBizdenAldiklari, DBSattiklari, RDbCrekstre}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& p) { Ekstrepopup->popup(g->viewport()->mapToGlobal(p)); });
        // Enter released in any grid inspects the current statement row.
        connect(g, &GridView::keyReleased, this, [this](QKeyEvent* e) {
            // Qt gives the main key and the one on the number pad different codes, so both are
            // tested.
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
                BinceleClick();
        });
    }
    connect(RDbCrekstre, &GridView::rowActivated, this, [this](int) { BinceleClick(); });
    // A title click builds the statement again; the rows keep their order by date.
    connect(RDbCrekstre->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int) { EkstreOlustur(); });
    // Reads the page again in the order of the clicked column. The number is the direction of the
    // stock movements: 2 for goods the account took from us, 1 for goods it sold to us, the same
    // pairs as in SSayfalarChange.
    connect(DbBizdenAldiklari->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) {
                stokYukle(*DbBizdenAldiklari, 2, DbBizdenAldiklari->gridModel().column(c).field);
            });
    connect(DBSattiklari->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        stokYukle(*DBSattiklari, 1, DBSattiklari->gridModel().column(c).field);
    });

    connect(SbOpenEkstre, &QToolButton::clicked, this, &TFCariekstre::SbOpenEkstreClick);
    connect(SbHepsi, &QToolButton::clicked, this, &TFCariekstre::SbHepsiClick);
    connect(Sbyilbasi, &QToolButton::clicked, this, &TFCariekstre::SbyilbasiClick);
    connect(SbSonAy, &QToolButton::clicked, this, &TFCariekstre::SbSonAyClick);
    connect(SSayfalar, &QTabWidget::currentChanged, this, &TFCariekstre::SSayfalarChange);
    connect(Bincele, &QPushButton::clicked, this, &TFCariekstre::BinceleClick);

    // Creation: this month up to today, with the carried-over row.
    EBastar->setDate(AyBasiSonu(1, QDate::currentDate()));
    EBittar->setDate(QDate::currentDate());
    EDevir->setChecked(true);
}

TFCariekstre::~TFCariekstre() = default;

// The stock grids are emptied before the base window ends the dialog; the statement grid is not
// touched here.
void TFCariekstre::done(int result) {
    // Closing lets go of the stock pages.
    DbBizdenAldiklari->gridModel().clear();
    DBSattiklari->gridModel().clear();
    ReportWindow::done(result);
}

// Reads the controls anew at each call, so two calls differ when the user has changed a date or a
// box in between. A build therefore keeps its own copy in eksikFiltre_ for the work that comes
// after its first rows.
EkstreFiltresi TFCariekstre::filtre() const {
    EkstreFiltresi f;
    f.Crsirano = cari_.Crsirano;
    f.Bastar = EBastar->date();
    f.Bittar = EBittar->date();
    f.Devir = EDevir->isChecked();
    f.Cekbordro = CbCekbordro->isChecked();
    f.Irsaliye = Cbirsaliye->isChecked();
    return f;
}

// The account has to be in cari_ before SbHepsiClick, as the date range, the rows and the stock
// pages all take their key from it. When the read fails the assignment does not happen: cari_ and
// the labels keep what they had and nothing is built.
void TFCariekstre::CariEkstreYukle(int Crsirano) {
    try {
        cari_ = EkstreCarisiOku(Dm->DBK_Ormodb, Crsirano);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
        return;
    }
    LCarikod->setText(cari_.Carikod);
    LUnvan->setText(cari_.Unvan);
    LAdres1->setText(cari_.Adres1);
    LAdres2->setText(cari_.Adres2);
    LTelefon->setText(cari_.Telefon1);
    LSehir->setText(cari_.Sehir);
    LBanka->setText(cari_.Banka1);
    SbHepsiClick();
}

// Both dates go in as the boxes have them and are put back just when a range was found. On no
// range, or after an error has been told, the boxes stay as they were and the callers still go on
// to build with them.
void TFCariekstre::tarihAraligiBul() {
    QDate bas = EBastar->date(), bit = EBittar->date();
    try {
        if (EkstreTarihAraligiBul(Dm->DBK_Ormodb, cari_.Crsirano, bas, bit)) {
            EBastar->setDate(bas);
            EBittar->setDate(bit);
        }
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
}

void TFCariekstre::SbOpenEkstreClick() {
    EkstreOlustur();
}

void TFCariekstre::SbHepsiClick() {
    tarihAraligiBul();
    EkstreOlustur();
}

void TFCariekstre::SbyilbasiClick() {
    // The range is looked up first because it sets both boxes. The start set after it then wins
    // while the end found for the account stays; in the other order the first day of the year
    // would be overwritten.
    tarihAraligiBul();
    EBastar->setDate(YilBasiSonu(QString::number(QDate::currentDate().year()), 1));
    EkstreOlustur();
}

void TFCariekstre::SbSonAyClick() {
    // The same order as in SbyilbasiClick, for the same reason: the account's end date is kept and
    // the start becomes the first day of the current month.
    tarihAraligiBul();
    EBastar->setDate(AyBasiSonu(1, QDate::currentDate()));
    EkstreOlustur();
}

// Both boxes need a valid date. The order of the two is not looked at here.
bool TFCariekstre::parametersComplete() {
    if (EBastar->date().isValid() && EBittar->date().isValid())
        return true;
    UyariMesaj(QStringLiteral("Tarih Aralığını Giriniz !.."), 10001);
    return false;
}

// Runs once per build. Either the whole statement is written here in one go, or the writer begins
// with the first rows and the rest follows through moreRows, restStep or restOfRows.
void TFCariekstre::fillWorkTable() {
    const EkstreFiltresi f = filtre();
    // Cleared before anything can throw, so a build that fails does not leave the mark of an
    // earlier long statement behind.
    eksik_ = false;
    // A step of the last build's rest, stopped by now, keeps the writer it had.
    yazici_ = std::make_shared<EkstreYazici>();
    // A statement that is not to be shown from its first rows is written whole, and eksik_ stays
    // false, so rowsComplete answers true without asking the new writer. The leading :: is needed:
    // without it the name would find this class's own EkstreOlustur, which starts a build.
    if (!EkstreBastanGosterilir(f)) {
        ::EkstreOlustur(Dm->DBK_Ormodb, f);
        return;
    }
    // basla answers true when no row is left to write, hence the negation. The filter is kept
    // beside the mark because prepareReport needs the totals of exactly these rows, even if the
    // controls have changed since.
    eksik_ = !yazici_->basla(Dm->DBK_Ormodb, f, kIlkSatirlar);
    eksikFiltre_ = f;
}

namespace {

// The next part of the rest (0: all of it); an engine error ends the rest, what was written
// staying for the report to read whole, and reaches the caller.
bool sonrakiParca(EkstreYazici& y, ormo::db::Connection& c, int satir) {
    // True means the writer has finished. For 45,300 rows the first 300 come from basla; the other
    // 45,000 then take three parts off the window's thread (20,000, 20,000 and 5,000) or 23 on it
    // (22 of 2,000 and one of 1,000).
    try {
        return y.devam(c, satir);
    } catch (const ormo::db::DbError&) {
        // The writer is let go before the error travels on, so that nobody continues it after a
        // failed part. The bare throw passes on the same exception object, with its own type and
        // message.
        y.birak();
        throw;
    }
}

} // namespace

// Runs on the window's thread and its own connection, hence the small part. The result is dropped
// because rowsComplete asks the writer itself whether it is done.
void TFCariekstre::moreRows() {
    sonrakiParca(*yazici_, Dm->DBK_Ormodb, kParca);
}

// The step holds the writer by shared pointer and does not hold the window. A new build can put
// another writer in yazici_ while an older step still finishes its part on the one it began with.
// It must use the connection handed to it, not the one in Dm, which serves the window's thread.
// With hepsi the row count becomes 0, which asks for all that is left.
ormo::reporting::ReportWindow::RestStep TFCariekstre::restStep() {
    return [y = yazici_](ormo::db::Connection& c, bool hepsi) {
        return sonrakiParca(*y, c, hepsi ? 0 : kArkaParca);
    };
}

// Each call asks for everything that is left, and the loop goes on until the writer says it has
// finished. An engine error leaves the loop as an exception.
void TFCariekstre::restOfRows() {
    while (!sonrakiParca(*yazici_, Dm->DBK_Ormodb, 0)) {
    }
}

// Called for the first rows and again when the rest is in. On the first call of a long statement
// the writer is not done, so eksik_ stays true and prepareReport works from the first rows; on the
// later call it is cleared and the report reads the whole table.
void TFCariekstre::showRows() {
    // Every row is in once the writer is done: the report reads them from the work table as its
    // pages reach them.
    if (eksik_ && yazici_->bitti())
        eksik_ = false;
    try {
        // Read as the page shows them: the report has its own read.
        RDbCrekstre->gridModel().open(
            std::make_unique<ormo::db::ListQuery>(Dm->DBK_Ormodb, EkstreSatirSecimi(Dm->DBK_Ormodb),
                                                  EkstreSatirSirasi(), QStringLiteral("Sirano")));
        // Puts the user on the last row. An empty statement gives 0 - 1 = -1, which is no current
        // row, and BinceleClick then opens nothing.
        RDbCrekstre->setCurrentRow(RDbCrekstre->gridModel().rowCount() - 1);
    } catch (const ormo::db::DbError&) {
        RDbCrekstre->gridModel().clear();
        // Unlike the other readers here, the error is not told but passed on: the grid is emptied
        // and the caller must deal with it.
        throw;
    }
}

// Writes the header values and gives the report its data. It relies on eksik_, so showRows has to
// have run first once the last rows are written; otherwise the report would stay limited to the
// first page's rows.
void TFCariekstre::prepareReport(ormo::report::Report& Rapor) {
    // Before a layout is loaded (the build before the window shows) nothing is printed.
    if (Rapor.layout().bands.empty())
        return;
    EkstreBakiyesi bakiye;
    bool yazildi = false;
    if (eksik_) {
        // The balance of every row, before they are written.
        double girtop = 0, ciktop = 0;
        // The work table holds just the first rows at this point, and a sum over it would give a
        // wrong closing balance. The totals are therefore taken separately, for the filter the
        // build started with.
        EkstreToplamlari(Dm->DBK_Ormodb, eksikFiltre_, girtop, ciktop);
        yazildi = EkstreParametreleriYaz(Dm->DBK_Ormodb, cari_, EBastar->date(), EBittar->date(),
                                         girtop, ciktop, bakiye);
    } else {
        yazildi =
            EkstreParametreleriYaz(Dm->DBK_Ormodb, cari_, EBastar->date(), EBittar->date(), bakiye);
    }
    // A warning and not a stop: the report is still given its rows and the balance as it stands.
    if (!yazildi)
        UyariMesaj(QStringLiteral("Rapor parametreleri hazırlanamadı !.."), 0);
    // The last argument limits the rows the report reads: 300 while the rest is being written, 0
    // for no limit once all are in.
    EkstreRaporVerileri(Rapor, Dm->DBK_Ormodb, bakiye, eksik_ ? kIlkSatirlar : 0);
}

// The layouts come from another connection than the rows. After an error has been told, the
// choices gathered so far are returned, which may be none.
std::vector<ormo::reporting::ReportWindow::LayoutChoice> TFCariekstre::layoutChoices() const {
    std::vector<LayoutChoice> secenekler;
    try {
        for (const EkstreSablonu& s : EkstreSablonlari(Dm->DBK_Zodozezel))
            secenekler.push_back({s.Rapacik, s.Raporadi});
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    return secenekler;
}

// The path is checked before the report is touched, so false for a missing file leaves the loaded
// layout in place. When the catalogue gives no path at all, the message names the reports folder
// and the layout name instead, so the user still sees what was looked for.
bool TFCariekstre::loadLayout(const QString& Raporadi) {
    const QString yol = EkstreSablonYolu(Raporadi);
    if (yol.isEmpty() || !QFile::exists(yol)) {
        UyariMesaj(QStringLiteral("Dosya Bulunamadı : ") +
                       (yol.isEmpty() ? RaporlarKlasoru() + Raporadi : yol),
                   0);
        return false;
    }
    return RaporDosyasiniYukle(report(), yol);
}

void TFCariekstre::firstShown() {
    for (GridView* g : {RDbCrekstre, DbBizdenAldiklari, DBSattiklari})
        GridFontAyarla(*g);
    EkstreKolonlariAyarla();
}

void TFCariekstre::EkstreKolonlariAyarla() {
    try {
        AlanlariUygula(*RDbCrekstre, QStringLiteral("Cariekstre"));
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    // This comes after the user's column choice so that the choice cannot bring the rate column
    // back when DovizliCalisma is off. A negative index means the grid has no such column. The
    // column is hidden here but never shown, so with DovizliCalisma on the user's choice stands.
    const int kur = RDbCrekstre->gridModel().columnOf(QStringLiteral("Dovkur"));
    if (kur >= 0 && !DovizliCalisma)
        RDbCrekstre->setColumnHidden(kur, true);
}

// The user may pick the rate column in the dialog; with DovizliCalisma off it is hidden again
// right after, as on first showing.
void TFCariekstre::EkrandaGsterilecekAlanlar1Click() {
    EkrandaGosterilecekAlanlar(*RDbCrekstre, QStringLiteral("Cariekstre"), this);
    const int kur = RDbCrekstre->gridModel().columnOf(QStringLiteral("Dovkur"));
    if (kur >= 0 && !DovizliCalisma)
        RDbCrekstre->setColumnHidden(kur, true);
}

// Both stock grids are emptied on every change of page, so at most the open one holds rows. Coming
// back to a page reads it again in date order, and an order chosen by a title click is lost.
void TFCariekstre::SSayfalarChange(int) {
    DbBizdenAldiklari->gridModel().clear();
    DBSattiklari->gridModel().clear();
    if (SSayfalar->currentWidget() == Saldiklari)
        stokYukle(*DbBizdenAldiklari, 2, QStringLiteral("Sttarih"));
    else if (SSayfalar->currentWidget() == SSattiklari)
        stokYukle(*DBSattiklari, 1, QStringLiteral("Sttarih"));
}

// Lists all the stock movements of the account in one direction; the dates of the filter are not
// passed, so the period does not narrow them. The account key is bound as a value, while Alan
// becomes part of the query itself: callers pass a field of stokSutunlari.
void TFCariekstre::stokYukle(GridView& Grid, int Stislem, const QString& Alan) {
    const WaitWindow bekle(Stislem == 2 ? QStringLiteral("Carinin Bizden Aldıkları Bulunuyor ...")
                                        : QStringLiteral("Carinin Bize Sattıkları Bulunuyor ..."));
    try {
        ormo::db::Query q(Dm->DBK_Ormodb, EkstreStokSorgusu(Stislem, Alan));
        q.bind(QStringLiteral("Crsirano"), cari_.Crsirano);
        q.open();
        Grid.gridModel().load(q);
        // As in the statement grid, the last row becomes current, or none when the grid is empty.
        Grid.setCurrentRow(Grid.gridModel().rowCount() - 1);
    } catch (const ormo::db::DbError& e) {
        // Emptied first, so that rows of an earlier order or a half-finished load do not stay
        // behind the message.
        Grid.gridModel().clear();
        HataMesaj(e.message(), 10001);
    }
}

// Opens the document behind the current statement row. Tur decides which window it is: an account
// movement is found by Cariharkod, while cheques, notes and invoices are found by Karsievrno. The
// keys are read from the row at the moment of the call.
void TFCariekstre::BinceleClick() {
    const int satir = RDbCrekstre->currentRow();
    if (satir >= 0) {
        const ormo::ui::GridModel& m = RDbCrekstre->gridModel();
        const int tur = m.value(satir, QStringLiteral("Tur")).toInt();
        switch (EkstreIncelemeTuru(tur)) {
        case EkstreInceleme::CariHareket:
            CariHareketIncele(m.value(satir, QStringLiteral("Cariharkod")).toInt(), tur);
            break;
        case EkstreInceleme::AlinanCek:
        case EkstreInceleme::VerilenCek:
            // The statement can itself be opened from a cheque window. The flag stops a second one
            // from opening inside the first; the notes below and CariHareketIncele keep the same
            // rule with flags of their own.
            if (CekFormuAcik)
                UyariMesaj(QStringLiteral("Çekin İçinden Çeki İnceleyemezsiniz !.."), 10001);
            else
                CariPenceresiAc(QStringLiteral("TFceknew"), this,
                                m.value(satir, QStringLiteral("Karsievrno")).toInt());
            break;
        case EkstreInceleme::AlinanSenet:
        case EkstreInceleme::VerilenSenet:
            if (SenetFormuAcik)
                UyariMesaj(QStringLiteral("Senedin İçinden Senedi İnceleyemezsiniz !.."), 10001);
            else
                CariPenceresiAc(QStringLiteral("TFSenetnew"), this,
                                m.value(satir, QStringLiteral("Karsievrno")).toInt());
            break;
        case EkstreInceleme::Fatura:
            CariPenceresiAc(QStringLiteral("TFFatincele"), this,
                            m.value(satir, QStringLiteral("Karsievrno")).toInt());
            break;
        case EkstreInceleme::Yok:
            break;
        }
    }
    // Reached with or without a current row, and after any opened window has returned, so the
    // keyboard is back on the statement rows.
    RDbCrekstre->setFocus();
}

// The record is read into the form before the form is shown, and each failure returns before exec,
// so an empty form does not appear. The form lives on the stack and is gone on return; the
// statement is not built again afterwards.
void TFCariekstre::CariHareketIncele(int Cariharkod, int Tur) {
    if (CariHarFormuAcik) {
        UyariMesaj(QStringLiteral("Cari Hareketin İçinden Cari Hareketi İnceleyemezsiniz !.."),
                   10001);
        return;
    }
    TFCariharnew d(this);
    try {
        CariHareketGetir(Dm->DBK_Ormodb, Cariharkod, d.Kayit);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
        return;
    }
    // A query that ran without an error can still have found nothing, so this is tested apart from
    // the exception above.
    if (d.Kayit.Bulundu != 1) {
        UyariMesaj(QStringLiteral("Cari Harekete Ait Bilgiler Bulunamadı !.."), 10001);
        return;
    }
    if (!d.CariharTipYukle(Tur))
        return;
    d.Islem = 3;
    d.exec();
}

void TFCariekstre::BaktarClick() {
    if (SSayfalar->currentWidget() != SEkstre) {
        // The rest of a long statement has to be written and listed before a grid is exported, or
        // the file would hold just the first rows.
        finishRows();
        const ormo::ui::GridView* g = RDbCrekstre;
        QString baslik = QStringLiteral("Cari Hesap Ekstresi");
        if (SSayfalar->currentWidget() == Saldiklari) {
            g = DbBizdenAldiklari;
            baslik = QStringLiteral("Cari Hesaba Verilen Ürünler");
        } else if (SSayfalar->currentWidget() == SSattiklari) {
            g = DBSattiklari;
            baslik = QStringLiteral("Cari Hesaptan Alınan Ürünler");
        }
        const QString dosya =
            exportGrid(*g, baslik + QStringLiteral(" - Cari Hesap : ") + cari_.Unvan);
        // An empty name means no file came out of the export, and the name of the last one written
        // is kept.
        if (!dosya.isEmpty())
            SonAktarilanDosya = dosya;
        return;
    }
    // Places the menu near the middle of the window. With the window at 100, 80 and a size of 1000
    // by 720 the point is 100 + 500 - 60 = 540 across and 80 + 360 + 50 = 490 down.
    const QPoint yer(x() + width() / 2 - 60, y() + height() / 2 + 50);
    Aktarpopup->popup(yer);
}

// Tur picks both the file name and the format. prepared() stands in a statement of its own because
// it completes the rows: EkstreSatirlari reads the same work table and must come after it.
void TFCariekstre::EkstreDisaAktar(int Tur) {
    const QString yol = QDir(AktarimKlasoru).filePath(EkstreAktarimDosyaAdi(cari_.Unvan, Tur));
    try {
        const ormo::report::PageSource& rapor = prepared(); // every row first
        const ormo::report::ExportNotes notes =
            ::EkstreDisaAktar(Tur, yol, rapor, EkstreSatirlari(Dm->DBK_Ormodb), cari_,
                              EBastar->date(), EBittar->date());
        // Notes do not make the export a failure: they are told, and the file is still recorded
        // and opened.
        if (const QString text = notes.text(); !text.isEmpty())
            UyariMesaj(text, 10001);
        // Reached just when the export did not throw, so after an error the name of the earlier
        // file stays.
        SonAktarilanDosya = yol;
        QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    // Done after success and failure alike: the first row becomes current (-1, none, for an empty
    // list) and the report is shown in the preview again.
    RDbCrekstre->setCurrentRow(RDbCrekstre->gridModel().rowCount() > 0 ? 0 : -1);
    EkstreRaporGoster();
    Raponizle->setFocus();
}

// The rows are built before the window is shown. exec returns when the user closes it, and the
// window is then destroyed with this scope.
void CariEkstresiAc(QWidget* parent, int Crsirano) {
    TFCariekstre d(parent);
    d.CariEkstreYukle(Crsirano);
    d.exec();
}
