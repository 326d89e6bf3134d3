/*
 * Fills a queue of barcode labels and sends it to a print preview, a barcode printer or text
 * files. The queue is a work table on `Dm->DBK_Ormodb`; the methods that pick or drop rows change
 * that table and then call KuyruguYenile(), which reloads the grid at the right from it. Rows come
 * from the product list, the colour and size page, ranges of cards, an invoice, price changes or a
 * generated series. The group page adds nothing itself: it sets `SeciliGrup` and `SeciliAltGrup`,
 * from which listeyiKur() builds the product list. Two small dialogs at the end choose the invoice
 * and describe the series.
 */
#include "reporting/windows/tfbarkodbas.h"

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/document_report.h"
#include "platform/report/preview.h"
#include "platform/report_data/data_set.h"
#include "platform/report_data/report_error.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "reporting/barkod_basimi.h"
#include "reporting/etiket_kuyrugu.h"
#include "reporting/formlar.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/barkod_etiket_pencereleri.h"
#include "reporting/windows/form_belgesi.h"
#include "reporting/windows/form_tasarim.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/ui/birbilgial.h"
#include "shell/ui/shell_hooks.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using ormo::ui::ColumnKind;

namespace {

// Not the table's real name: Connection::work() turns it into the one to put in the SQL, so a
// query on the queue must go through that call.
const QString kKuyruk = QStringLiteral("Dbarkodbas");

// The fields a queue entry takes from a list row. They are looked up by name in the row, so the
// same list serves the product page and the colour and size page.
const QStringList& urunAlanlari() {
    static const QStringList a{
        QStringLiteral("Stsirano"),     QStringLiteral("Stokkod"),   QStringLiteral("Stokadi"),
        QStringLiteral("Barkod"),       QStringLiteral("Birim"),     QStringLiteral("Fiyat1"),
        QStringLiteral("Fiyat2"),       QStringLiteral("Fiyat3"),    QStringLiteral("Fiyat4"),
        QStringLiteral("Fiyat5"),       QStringLiteral("Fiyat6"),    QStringLiteral("Ozkod1"),
        QStringLiteral("Ozkod2"),       QStringLiteral("Ozkod3"),    QStringLiteral("Stoknot"),
        QStringLiteral("Kisaismi"),     QStringLiteral("Lokasyon"),  QStringLiteral("Miktar"),
        QStringLiteral("Kdvor"),        QStringLiteral("Acilismik"), QStringLiteral("Renkaciklama"),
        QStringLiteral("Bedenaciklama")};
    return a;
}

// Reads the row from the model and not from the visible columns: the product grid shows four
// columns, yet the map gets all 22 names of urunAlanlari(). Each name becomes a key, even if the
// row has nothing under it.
QVariantMap satirDegerleri(const ormo::ui::GridView& grid, int satir) {
    QVariantMap m;
    for (const QString& a : urunAlanlari())
        m.insert(a, grid.gridModel().value(satir, a));
    return m;
}

// The orders of the item list, each total in both halves of its union and read over indexes
// of each: a card's own row (`Ekbar` 0) before its extra barcodes in their keys' order.
constexpr ormo::ui::ListWindow::SortColumn kSiralar[] = {
    {"Stokkod", "Stokkod, Stsirano, Ekbar", true},
    {"Stokadi", "Stokadi, Stsirano, Ekbar", true},
    {"Barkod", "Barkod, Ekbar, Stsirano", true},
};

} // namespace

// --- TFBarkodbas -----------------------------------------------------------------------------

TFBarkodbas::TFBarkodbas(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FBarkodbas"));
    setWindowTitle(QStringLiteral("Barkod Basımı"));
    setPlacementSection(QStringLiteral("FBarkodbas"));
    // The list window's own grid becomes the first page, so its search, sorting and on-demand
    // reading serve the products; the other pages are added after it and bring their own grids.
    Sayfalar = gridPages();
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    SUrunler = Sayfalar->widget(0);
    SUrunler->setObjectName(QStringLiteral("SUrunler"));
    Sayfalar->setTabText(0, QStringLiteral("Ürün Barkodları"));
    DbUrunler = grid();
    DbUrunler->setObjectName(QStringLiteral("DbUrunler"));
    addColumn(QStringLiteral("Stokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 110);
    addColumn(QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 220);
    addColumn(QStringLiteral("Barkod"), {}, ColumnKind::Text, 110);
    addColumn(QStringLiteral("Miktar"), {}, ColumnKind::Float, 70);
    addSortColumns(kSiralar);
    setSearchField(QStringLiteral("Stokkod"));

    SGruplar =
        addPage(QStringLiteral("SGruplar"), QStringLiteral("Stok Kartlar (Gruplanmış Şekilde)"));
    auto* grupKutusu = new QGroupBox(SGruplar);
    grupKutusu->setObjectName(QStringLiteral("Grupgrup"));
    SGruplar->layout()->addWidget(grupKutusu);
    auto* grupDuzen = new QHBoxLayout(grupKutusu);
    DbGruplar = addGrid(
        grupKutusu, QStringLiteral("DbGruplar"),
        {{QStringLiteral("Grupadi"), QStringLiteral("Stok Grubu Adı"), ColumnKind::Text, 220},
         {QStringLiteral("Stoksayisi"), QStringLiteral("Stok Sayısı"), ColumnKind::Integer, 80}});
    DbAltgruplar = addGrid(
        grupKutusu, QStringLiteral("DbAltgruplar"),
        {{QStringLiteral("Grupadi"), QStringLiteral("Stok Alt Grubu Adı"), ColumnKind::Text, 200},
         {QStringLiteral("Stoksayisi"), QStringLiteral("Stok Sayısı"), ColumnKind::Integer, 80}});
    grupDuzen->addWidget(DbGruplar);
    grupDuzen->addWidget(DbAltgruplar);
    // The list window's search works on the product grid, so the groups get one of their own. It
    // refers to `DbGruplar` and its box, which must therefore exist by now.
    grupArama_.emplace(hooks(), *DbGruplar, *grupKutusu);
    grupArama_->setField(QStringLiteral("Grupadi"));

    SRenkbeden = addPage(QStringLiteral("SRenkbeden"), QStringLiteral("Renk-Beden Barkodları"));
    DbRenkbeden =
        addGrid(SRenkbeden, QStringLiteral("DbRenkbeden"),
                {{QStringLiteral("Stokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 110},
                 {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 200},
                 {QStringLiteral("Kod"), QStringLiteral("Renk Kodu"), ColumnKind::Text, 80},
                 {QStringLiteral("Barkod"), {}, ColumnKind::Text, 110},
                 {QStringLiteral("Miktar"), {}, ColumnKind::Float, 70}});
    SRenkbeden->layout()->addWidget(DbRenkbeden);

    // The queue beside the pages, with the buttons that move rows between them.
    auto* orta = new QVBoxLayout;
    BEkle = ormo::ui::button(this, QStringLiteral("BEkle"), QStringLiteral(">"));
    BCikar = ormo::ui::button(this, QStringLiteral("BCikar"), QStringLiteral("<"));
    BTumunuEkle = ormo::ui::button(this, QStringLiteral("BTumunuEkle"), QStringLiteral(">>"));
    BTumunuCikar = ormo::ui::button(this, QStringLiteral("BTumunuCikar"), QStringLiteral("<<"));
    orta->addStretch();
    for (QPushButton* b : {BEkle, BCikar, BTumunuEkle, BTumunuCikar}) {
        b->setFixedWidth(40);
        orta->addWidget(b);
    }
    orta->addStretch();
    Gridkuyruk = new QGroupBox(QStringLiteral(" Basılacak Barkodlar "), this);
    Gridkuyruk->setObjectName(QStringLiteral("Gridkuyruk"));
    auto* kuyrukDuzen = new QVBoxLayout(Gridkuyruk);
    DbKuyruk = addGrid(
        Gridkuyruk, QStringLiteral("DbKuyruk"),
        {{QStringLiteral("Basilacak"), QStringLiteral("Etiket Adedi"), ColumnKind::Integer, 70},
         {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 90},
         {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 170},
         {QStringLiteral("Barkod"), {}, ColumnKind::Text, 110}});
    kuyrukDuzen->addWidget(DbKuyruk);
    // An edited label count is written straight to its row of the queue table, found by `Sirano`.
    // No column shows `Sirano`, but KuyruguYenile() must keep selecting it, or this writer and
    // birCikar() could not tell which row is meant.
    DbKuyruk->setRowWriter([this](int satir) {
        const ormo::ui::GridModel& m = DbKuyruk->gridModel();
        BarkodKuyrugundaAdetDegistir(Dm->DBK_Ormodb,
                                     m.value(satir, QStringLiteral("Sirano")).toInt(),
                                     m.value(satir, QStringLiteral("Basilacak")).toInt());
    });
    DbKuyruk->setErrorHandler([this](const QString& m) { hooks().showError(m); });

    auto* miktarKutusu = new QGroupBox(QStringLiteral(" Basılacak Miktar "), this);
    // The two buttons share a parent, so Qt lets just one of them be checked. That is why
    // mevcutKadar() needs to look at `RMevcut` alone.
    R1Adet = new QRadioButton(QStringLiteral("1 Adet"), miktarKutusu);
    R1Adet->setObjectName(QStringLiteral("R1Adet"));
    RMevcut = new QRadioButton(QStringLiteral("Mevcut Kadar"), miktarKutusu);
    RMevcut->setObjectName(QStringLiteral("RMevcut"));
    R1Adet->setChecked(true);
    auto* miktarDuzen = new QHBoxLayout(miktarKutusu);
    miktarDuzen->addWidget(R1Adet);
    miktarDuzen->addWidget(RMevcut);

    BKartSecim =
        ormo::ui::toolButton(this, QStringLiteral("BKartSecim"), QStringLiteral("Kart Seçim"), {});
    BKartSecim->setPopupMode(QToolButton::InstantPopup);
    auto* secim = new QMenu(BKartSecim);
    // The four choices below fill the queue directly from the database, whichever page is open,
    // and need no current row in a grid.
    secim->addAction(QStringLiteral("Kod Aralığında Kart Seç"), this,
                     [this] { guarded([this] { KodAraligindaSec(); }); });
    secim->addAction(QStringLiteral("Stok Adı Aralığında Kart Seç"), this,
                     [this] { guarded([this] { AdAraligindaSec(); }); });
    secim->addAction(QStringLiteral("Bir Faturadaki Stokları Seç"), this,
                     [this] { guarded([this] { FaturadakileriSec(); }); });
    secim->addAction(QStringLiteral("Bir Tarihde Fiyatı Değişmiş Ürünleri Seç"), this,
                     [this] { guarded([this] { FiyatiDegisenleriSec(); }); });
    BKartSecim->setMenu(secim);

    auto* sag = new QVBoxLayout;
    sag->addWidget(Gridkuyruk, 1);
    auto* secimSatiri = new QHBoxLayout;
    secimSatiri->addWidget(miktarKutusu);
    secimSatiri->addWidget(BKartSecim);
    sag->addLayout(secimSatiri);
    // The pages stay where the list window put them; the queue stands at their right.
    QHBoxLayout* ust = gridRow(3);
    ust->addLayout(orta);
    ust->addLayout(sag, 2);

    BSiraBarkod = addButton(QStringLiteral("BSiraBarkod"), QStringLiteral("Sıra Barkod Bas"),
                            [this] { SiraBarkodBas(); });
    BWindows = addButton(
        QStringLiteral("BWindows"), QStringLiteral("Windows Yazıcıya-F2"),
        [this] { WindowsYaziciyaBas(); }, QKeySequence(Qt::Key_F2));
    BBarkodYazici = addButton(
        QStringLiteral("BBarkodYazici"), QStringLiteral("Barkod Yazıcıya-F9"),
        [this] { BarkodYazicisinaBas(); }, QKeySequence(Qt::Key_F9));
    BDosya = addButton(QStringLiteral("BDosya"), QStringLiteral("Dosyaya Kaydet"),
                       [this] { DosyayaKaydet(); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});

    // The queue's own menu offers the same Windows printing as F2, and is the one place in this
    // window from which the label form is designed.
    auto* kuyrukMenusu = new QMenu(DbKuyruk);
    kuyrukMenusu->addAction(QStringLiteral("Windows Yazıcıdan Barkod Yaz"), this,
                            [this] { guarded([this] { WindowsYaziciyaBas(); }); });
    kuyrukMenusu->addAction(QStringLiteral("Windows Yazıcı Barkod Form Tasarla"), this,
                            [this] { guarded([this] { FormTasarla(); }); });
    // Qt emits customContextMenuRequested only under this policy; with the default one the menu
    // would not open.
    DbKuyruk->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        DbKuyruk, &QWidget::customContextMenuRequested, this,
        [kuyrukMenusu, this](const QPoint& p) { kuyrukMenusu->popup(DbKuyruk->mapToGlobal(p)); });

    // Activating a row does the same as the arrow button beside it: in the product or colour and
    // size list it adds the row, in the queue it takes the row out.
    connect(BEkle, &QPushButton::clicked, this, [this] { guarded([this] { birEkle(); }); });
    connect(BCikar, &QPushButton::clicked, this, [this] { guarded([this] { birCikar(); }); });
    connect(BTumunuEkle, &QPushButton::clicked, this,
            [this] { guarded([this] { tumunuEkle(); }); });
    connect(BTumunuCikar, &QPushButton::clicked, this,
            [this] { guarded([this] { tumunuCikar(); }); });
    connect(DbUrunler, &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { birEkle(); }); });
    connect(DbRenkbeden, &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { birEkle(); }); });
    connect(DbKuyruk, &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { birCikar(); }); });
    connect(DbGruplar, &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { grupSec(false); }); });
    connect(DbAltgruplar, &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { grupSec(true); }); });
    // Enter on a group with subgroups goes to them, else it chooses the group; on a subgroup
    // it chooses that one. Other keys look the group names up.
    connect(DbGruplar, &ormo::ui::GridView::keyReleased, this, [this](QKeyEvent* tus) {
        if (tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter) {
            grupArama_->typeKey(*tus);
            return;
        }
        const int g = DbGruplar->currentRow();
        // The rows numbered -1 (all records) and 0 (no group) that gruplariAc() makes up are
        // chosen at once; a real group moves the focus on if it has subgroups. The subgroup grid
        // can be asked here because it follows the current group.
        if (g >= 0 && DbGruplar->gridModel().value(g, QStringLiteral("Sirano")).toInt() > 0 &&
            !DbAltgruplar->gridModel().isEmpty())
            DbAltgruplar->setFocus();
        else
            guarded([this] { grupSec(false); });
    });
    connect(DbAltgruplar, &ormo::ui::GridView::keyReleased, this, [this](QKeyEvent* tus) {
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)
            guarded([this] { grupSec(true); });
    });
    // Keeps the subgroup grid in step with the current group, whether the row was changed by
    // mouse, key or search. grupSec() and the Enter handler above rely on this, as they read both
    // grids together.
    connect(DbGruplar->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { guarded([this] { altGruplariAc(); }); });
    // A text typed for one page means nothing on the next, so both searches are emptied. The
    // groups are read again at each visit to their page, which keeps their card counts current.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int) {
        setSearchText({});
        grupArama_->setText({});
        if (Sayfalar->currentWidget() == SGruplar)
            guarded([this] { gruplariAc(); });
    });
    resize(1180, 600);
}

TFBarkodbas::~TFBarkodbas() = default;

void TFBarkodbas::showEvent(QShowEvent* event) {
    // The set-up runs at the first show only. The flag is set before the work, so a further show
    // event arriving meanwhile does not start it again, and a window hidden and shown later keeps
    // its queue and chosen group.
    if (!hazir_) {
        hazir_ = true;
        // Stays false when `Params` has no row or `Renkbeden` is not 1; the colour and size page
        // is then hidden and its list is not opened at all.
        bool renkBeden = false;
        guarded([&] {
            ormo::db::Query ayar(hooks().database(),
                                 QStringLiteral("Select Renkbeden From Params"));
            ayar.open();
            renkBeden = !ayar.eof() && ayar.asInt(QStringLiteral("Renkbeden")) == 1;
        });
        Sayfalar->setTabVisible(Sayfalar->indexOf(SRenkbeden), renkBeden);
        if (renkBeden)
            guarded([this] {
                // Sorted by barcode, with `Sirano` as the key that tells rows with the same
                // barcode apart.
                DbRenkbeden->open(std::make_unique<ormo::db::ListQuery>(
                                      hooks().database(), RenkBedenListesi(),
                                      QStringLiteral("Barkod"), QStringLiteral("Sirano")),
                                  {}, {}, 0);
            });
        // The product query is in place before ListWindow::showEvent() runs at the end of this
        // method, so the base class meets a window that already has its list.
        listeyiKur();
        guarded([this] {
            // The queue starts empty: entries left in the work table would otherwise be printed
            // along with the new ones. The reload then brings the grid into line with the emptied
            // table.
            BarkodKuyrugunuTemizle(Dm->DBK_Ormodb);
            KuyruguYenile();
        });
        Sayfalar->setCurrentWidget(SUrunler);
    }
    ListWindow::showEvent(event);
}

void TFBarkodbas::listeyiKur() {
    // Copied into locals because the binder below is kept by the list and may run again later; it
    // then binds the numbers its SQL was built with, even if the members have changed since. A
    // negative number means no filter. Group 5 with subgroup -1 binds `Grup` = 5 and nothing else,
    // while group 0, the cards without a group, is bound like a real one.
    const int grup = SeciliGrup, alt = SeciliAltGrup;
    setQuery(BarkodUrunListesi(hooks().database().dialect(), grup, alt), QStringLiteral("Satir"),
             [grup, alt](ormo::db::Query& q) {
                 if (grup >= 0)
                     q.bind(QStringLiteral("Grup"), grup);
                 if (alt >= 0)
                     q.bind(QStringLiteral("Altgrup"), alt);
             });
    // A new query starts in stock code order, the first entry of `kSiralar`.
    setDefaultOrder(QLatin1String(kSiralar[0].orderBy));
}

bool TFBarkodbas::mevcutKadar() const {
    return RMevcut->isChecked();
}

// Labels for one card: 1, or the stock quantity rounded to a whole number, halves away from zero.
// With "Mevcut Kadar" checked, 2.5 gives 3 and 0.4 gives 0; with "1 Adet" both give 1.
int TFBarkodbas::adet(double Miktar) const {
    return mevcutKadar() ? static_cast<int>(std::lround(Miktar)) : 1;
}

// Counts the rows of the grid, not the labels: one row with `Basilacak` 10 counts as 1. It reads
// no table, so it is right only if KuyruguYenile() has followed the last change to the queue.
int TFBarkodbas::KuyrukSayisi() const {
    return DbKuyruk->gridModel().rowCount();
}

// Reads the whole queue again. `Sona` asks load() for row 1 << 30 (1073741824), far past the end
// of a real queue; otherwise the present row number is taken before the load replaces the rows.
// The order is by stock name, with `Sirano` deciding between equal names, so a newly added entry
// is not necessarily the last row.
void TFBarkodbas::KuyruguYenile(bool Sona) {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    ormo::db::Query q(c,
                      QStringLiteral("SELECT Sirano, Basilacak, Stokkod, Stokadi, Barkod FROM ") +
                          c.work(kKuyruk) + QStringLiteral(" ORDER BY Stokadi, Sirano"));
    q.open();
    DbKuyruk->load(q, {}, {}, Sona ? 1 << 30 : DbKuyruk->currentRow());
}

void TFBarkodbas::birEkle() {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    const bool urun = Sayfalar->currentWidget() == SUrunler;
    ormo::ui::GridView* g = urun ? DbUrunler : DbRenkbeden;
    const int satir = g->currentRow();
    // On the group page `g` points at the colour and size grid merely because `urun` is false; the
    // second test stops there, so that a row of a page not in view is not added.
    if (satir < 0 || (!urun && Sayfalar->currentWidget() != SRenkbeden))
        return;
    const QVariantMap m = satirDegerleri(*g, satir);
    // The last argument tells the queue where the row came from: 1 for the product list, 2 for the
    // colour and size list. A missing or empty `Miktar` converts to 0.
    BarkodKuyrugaEkle(c, m, adet(m.value(QStringLiteral("Miktar")).toDouble()), urun ? 1 : 2);
    KuyruguYenile(true);
}

// Removes the whole entry, however many labels it asks for. The reload asks for the same row
// number again: after row 3 is deleted, the entry that followed it has become row 3, so repeated
// clicks work their way down the queue.
void TFBarkodbas::birCikar() {
    const int satir = DbKuyruk->currentRow();
    if (satir < 0)
        return;
    BarkodKuyrugundanSil(Dm->DBK_Ormodb,
                         DbKuyruk->gridModel().value(satir, QStringLiteral("Sirano")).toInt());
    KuyruguYenile();
}

// Hands over the filter and not the rows of the grid, because the product list is read as the view
// shows it and may hold just a part of its rows. Text typed in the search is not passed on, so it
// does not narrow what is added. On the group page nothing happens.
void TFBarkodbas::tumunuEkle() {
    if (Sayfalar->currentWidget() == SUrunler)
        UrunListesiniKuyrugaEkle(Dm->DBK_Ormodb, SeciliGrup, SeciliAltGrup, mevcutKadar());
    else if (Sayfalar->currentWidget() == SRenkbeden)
        RenkBedenListesiniKuyrugaEkle(Dm->DBK_Ormodb, mevcutKadar());
    else
        return;
    KuyruguYenile(true);
}

// Empties the table without asking, whichever row is current.
void TFBarkodbas::tumunuCikar() {
    BarkodKuyrugunuTemizle(Dm->DBK_Ormodb);
    KuyruguYenile();
}

// Joins two made-up rows to the real groups: -1 counts the cards of all groups, 0 those whose
// group is 0 or NULL. `Sira` (0, 1, 2) keeps these two on top, since the names are compared only
// within the same `Sira`. `Barkod > ''` leaves out empty and NULL barcodes alike. The numbers
// matter later: grupSec() stores them and listeyiKur() takes -1 as no filter.
void TFBarkodbas::gruplariAc() {
    ormo::db::Connection& c = hooks().database();
    ormo::db::Query q(
        c, QStringLiteral(
               "SELECT -1 AS Sirano, '___TÜM KAYITLAR___' AS Grupadi, COUNT(Stsirano) AS "
               "Stoksayisi, 0 AS Sira FROM Stokkart WHERE Barkod > '' UNION ALL SELECT 0, "
               "'__GRUP SEÇİLMEMİŞ__', COUNT(Stsirano), 1 FROM Stokkart WHERE Barkod > '' AND "
               "(Stokgrup = 0 OR Stokgrup IS NULL) UNION ALL SELECT Stokgrup.Sirano, "
               "Stokgrup.Aciklama, (SELECT COUNT(*) FROM Stokkart WHERE Stokkart.Stokgrup = "
               "Stokgrup.Sirano AND Stokkart.Barkod > ''), 2 FROM Stokgrup ORDER BY Sira, ") +
               c.dialect().collateTurkish(QStringLiteral("Grupadi")));
    q.open();
    DbGruplar->load(q, {}, {}, DbGruplar->currentRow());
    // Called directly as well, so that the subgroups are read again even if the load leaves the
    // current row where it was.
    altGruplariAc();
}

// Without a current group row it asks for group -1, the number of the all-records row. The load
// starts at row 0, since a row number kept from another group's list would point at an unrelated
// subgroup.
void TFBarkodbas::altGruplariAc() {
    const int g = DbGruplar->currentRow();
    const int grup = g < 0 ? -1 : DbGruplar->gridModel().value(g, QStringLiteral("Sirano")).toInt();
    ormo::db::Connection& c = hooks().database();
    ormo::db::Query q(c, QStringLiteral("SELECT Stokaltgr.Sirano AS Sirano, Stokaltgr.Aciklama AS "
                                        "Grupadi, (SELECT COUNT(*) FROM Stokkart WHERE "
                                        "Stokkart.StokAltgr = Stokaltgr.Sirano AND "
                                        "Stokkart.Barkod > '') AS Stoksayisi FROM Stokaltgr "
                                        "WHERE Stokaltgr.Grupsira = :Grup ORDER BY ") +
                             c.dialect().collateTurkish(QStringLiteral("Stokaltgr.Aciklama")));
    q.bind(QStringLiteral("Grup"), grup);
    q.open();
    DbAltgruplar->load(q, {}, {}, 0);
}

void TFBarkodbas::grupSec(bool AltGrup) {
    const int g = DbGruplar->currentRow();
    if (g < 0)
        return;
    const ormo::ui::GridModel& gm = DbGruplar->gridModel();
    const int grup = gm.value(g, QStringLiteral("Sirano")).toInt();
    SeciliGrup = grup;
    SeciliAltGrup = -1;
    // The bracket opened here is closed further down, once the subgroup has been added. Group "A"
    // with subgroup "B" gives "Ürün Barkodları (A - B)", the group alone "Ürün Barkodları (A)";
    // for all records (-1) no bracket is opened, hence the same test on `grup` before closing it.
    QString baslik = grup < 0 ? QStringLiteral("Ürün Barkodları")
                              : QStringLiteral("Ürün Barkodları (") +
                                    gm.value(g, QStringLiteral("Grupadi")).toString();
    if (AltGrup) {
        const int a = DbAltgruplar->currentRow();
        if (a < 0)
            return;
        SeciliAltGrup = DbAltgruplar->gridModel().value(a, QStringLiteral("Sirano")).toInt();
        baslik += QStringLiteral(" - ") +
                  DbAltgruplar->gridModel().value(a, QStringLiteral("Grupadi")).toString();
    }
    if (grup >= 0)
        baslik += u')';
    // listeyiKur() takes the filter from the two members, so they must be set by now; refresh()
    // then reads the rows of the new query.
    listeyiKur();
    refresh();
    Sayfalar->setTabText(0, baslik);
    // Changing the page runs the currentChanged handler, which clears both searches. The focus is
    // given afterwards, when the product grid is on the visible page.
    Sayfalar->setCurrentWidget(SUrunler);
    DbUrunler->setFocus();
}

// `Tur` chooses both the fields the dialog asks for and the pair read back: 6 is a range of stock
// codes, 7 a range of names, and the last argument tells the two apart. A result other than 1
// leaves the queue as it was.
void TFBarkodbas::aralikSec(int Tur) {
    TFBirbilgial F(this);
    F.BilgiTuru = Tur;
    if (F.exec() != 1)
        return;
    if (Tur == 6)
        AraliktakiKartlariEkle(Dm->DBK_Ormodb, F.EStbaskod->text(), F.EStbitkod->text(), false);
    else
        AraliktakiKartlariEkle(Dm->DBK_Ormodb, F.EStadbas->text(), F.EStadbit->text(), true);
    KuyruguYenile(true);
}

void TFBarkodbas::KodAraligindaSec() {
    aralikSec(6);
}

void TFBarkodbas::AdAraligindaSec() {
    aralikSec(7);
}

void TFBarkodbas::FaturadakileriSec() {
    TFBarkodbasfatsec F(this);
    // The list is tested too, since without a row there is no key to take. `F` is still alive
    // after it closes, so currentKey() can be read below; it is the invoice's `Sirano`, the key
    // named in that window's setQuery().
    if (F.showModal() != 1 || F.isEmpty())
        return;
    FaturaKartlariniEkle(Dm->DBK_Ormodb, F.currentKey().toInt(), mevcutKadar());
    KuyruguYenile(true);
}

void TFBarkodbas::FiyatiDegisenleriSec() {
    TFBirbilgial F(this);
    // Must be set before exec(), as it tells the shared dialog which question to ask; the two
    // dates are read from it afterwards.
    F.BilgiTuru = 10;
    if (F.exec() != 1)
        return;
    FiyatiDegisenleriEkle(Dm->DBK_Ormodb, F.Eikibastar->date(), F.Eikibittar->date(),
                          mevcutKadar());
    KuyruguYenile(true);
}

void TFBarkodbas::SiraBarkodBas() {
    TFSiraSeriUret F(this);
    if (F.exec() != 1)
        return;
    // Adds the series to the queue and prints nothing yet. The prefix comes first, then the first
    // number, how many numbers to make and how many labels each gets: 100, 5 and 2 ask for five
    // numbers with two labels each.
    SiraBarkodlariEkle(Dm->DBK_Ormodb, F.EBarkodbasi->text(), F.EBasno->text().toLongLong(),
                       F.EAdet->value(), F.EBirimAdet->value());
    KuyruguYenile(true);
}

// Shows the labels of the queue in a preview, laid out by the given form. The cheap tests come
// first, so a missing form file or an empty queue ends with a message before any label data is
// prepared.
void TFBarkodbas::belgeyleBas(const QString& Formkod) {
    const QString dosya = RaporDosyaYolu(Formkod, QStringLiteral(".rep"));
    if (dosya.isEmpty() || !QFile::exists(dosya)) {
        HataMesaj(dosya + QStringLiteral(" dosyası bulunamadı."), 10001);
        return;
    }
    if (KuyrukSayisi() == 0) {
        UyariMesaj(QStringLiteral("Önce Basılacak Kartları Seçmelisiniz !.."), 10001);
        return;
    }
    // Must come before the select below: it prepares the label data from the queue, and the report
    // reads `DBarkod`, not the queue itself.
    EtiketVerisiniHazirla(Dm->DBK_Ormodb);
    FormKaydi form;
    FormTemizle(form);
    form.Formkod = Formkod;
    form.Formtip = 3;
    ormo::report::DocumentReport belge;
    if (!BelgeYukle(belge, form))
        return;
    try {
        // The labels as the queue gave them.
        ormo::db::Connection& c = Dm->DBK_Ormodb;
        ormo::db::Query etiketler(c, QStringLiteral("SELECT * FROM ") +
                                         c.work(QStringLiteral("DBarkod")) +
                                         QStringLiteral(" ORDER BY Sirano"));
        etiketler.open();
        // The report finds its rows under the name `frBarkod`, so this must match the name used in
        // the form files, and be set before prepare() lays out the pages.
        belge.report().setDataSet(QStringLiteral("frBarkod"),
                                  ormo::report::DataSet::fromQuery(etiketler));
        ormo::report::PreparedReport p = belge.prepare();
        p.title = QStringLiteral("Ormo Barkod Yazımı");
        ormo::report::showPreview(p, this);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
    }
}

// With no form of type 3 on record the form "Barkod" is used directly; as soon as there is one,
// even a single one, the user picks from a menu. belgeyleBas() runs from the menu's callback with
// the code of the chosen form.
void TFBarkodbas::WindowsYaziciyaBas() {
    ormo::db::Query q(Dm->DBK_Zodozezel,
                      QStringLiteral("Select Forms.Sirano From Forms Where Formtip = 3"));
    q.open();
    const bool formVar = !q.eof();
    q.close();
    if (!formVar) {
        belgeyleBas(QStringLiteral("Barkod"));
        return;
    }
    QMenu menu(this);
    FormMenusuDoldur(menu, 3, QStringLiteral("Barkod Basım İçin Lütfen Bir Form Seçiniz."),
                     [this](const FormKaydi& f) { belgeyleBas(f.Formkod); });
    const QRect r = frameGeometry();
    // Opens a little left of the window's centre and below it. A frame at 100, 50 sized 1180 by
    // 600 gives x = 100 + 590 - 60 = 630 and y = 50 + 300 + 50 = 400.
    menu.exec(QPoint(r.left() + r.width() / 2 - 60, r.top() + r.height() / 2 + 50));
}

void TFBarkodbas::FormTasarla() {
    const QString dosya = RaporDosyaYolu(QStringLiteral("Barkod"), QStringLiteral(".rep"));
    if (!QFile::exists(dosya)) {
        HataMesaj(QStringLiteral("Barkod.rep Dosyası bulunamadı."), 10001);
        return;
    }
    // Cleared first so that no field is left unset, then given the code and type of the label
    // form. The call below needs its `::`, because inside the class the plain name means this
    // method, which takes no arguments.
    FormKaydi form;
    FormTemizle(form);
    form.Formkod = QStringLiteral("Barkod");
    form.Formtip = 3;
    ::FormTasarla(form, this);
}

void TFBarkodbas::BarkodYazicisinaBas() {
    TFBarkodyazetisec F(this);
    // Set before exec(), so that the dialog opens with it. KuyruguBas() runs on the same object
    // after it closes, because the choices made in it are kept there.
    F.AdetGoster = false;
    if (F.exec() == 1)
        F.KuyruguBas(Dm->DBK_Ormodb);
}

void TFBarkodbas::DosyayaKaydet() {
    if (KuyrukSayisi() == 0) {
        HataMesaj(QStringLiteral("Önce Basılacak Kayıtları Seçin !.."), 10001);
        return;
    }
    // The folder name is joined on without a separator, so ProgramKlasoru() has to end in one.
    // mkpath() also succeeds when the folder already exists, so saving again is no error.
    const QString klasor = ProgramKlasoru() + QStringLiteral("Barkodtx/");
    if (!QDir().mkpath(klasor)) {
        HataMesaj(QStringLiteral("Barkodtx dizini yaratılamadı !.."), 10001);
        return;
    }
    QString hata;
    if (!EtiketDosyalariniYaz(Dm->DBK_Ormodb, klasor, hata))
        HataMesaj(hata, 10001);
}

// --- TFBarkodbasfatsec -----------------------------------------------------------------------

TFBarkodbasfatsec::TFBarkodbasfatsec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FBarkodbasfatsec"));
    setWindowTitle(QStringLiteral("Fatura Seçimi ..."));
    gridBox()->setTitle(QStringLiteral(" Faturalar "));
    DbFaturalar = grid();
    DbFaturalar->setObjectName(QStringLiteral("DbFaturalar"));
    addColumn(QStringLiteral("Fbelgeno"), QStringLiteral("Fatura No"), ColumnKind::Text, 90);
    addColumn(QStringLiteral("Ftarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80);
    addColumn(QStringLiteral("Fsaat"), QStringLiteral("Saat"), ColumnKind::Text, 50);
    addColumn(QStringLiteral("Carikod"), QStringLiteral("Cari Kod"), ColumnKind::Text, 90);
    addColumn(QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 200);
    addColumn(QStringLiteral("Tipprompt"), QStringLiteral("Fatura Tipi"), ColumnKind::Text, 120);
    addColumn(QStringLiteral("Ftutar"), {}, ColumnKind::Float, 90);
    // The left joins keep an invoice whose customer or type is not found; those columns are then
    // empty. `Sirano` is the key the caller gets back through currentKey().
    setQuery(QStringLiteral("SELECT Fatura.Sirano, Fatura.Fbelgeno, Fatura.Ftarih, Fatura.Fsaat, "
                            "Carikart.Carikod, Carikart.Unvan, Fattip.Tipprompt, Fatura.Ftutar "
                            "FROM Fatura LEFT JOIN Carikart ON Carikart.Crsirano = "
                            "Fatura.Crsirano LEFT JOIN Fattip ON Fattip.Fattip = Fatura.Ftur"),
             QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Fatura.Sirano"));
    BSec = addAction(ormo::ui::ListAction::Choose, QStringLiteral("BSec"), QStringLiteral("Seç"),
                     [this] {
                         // The 1 is what FaturadakileriSec() expects from showModal() for a
                         // choice; an empty list cannot give it. Activating a row takes the same
                         // path through setActivateButton().
                         if (!isEmpty())
                             leave(1);
                     });
    setActivateButton(BSec);
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış"), {});
    resize(820, 460);
}

void TFBarkodbasfatsec::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    // At the first show the cursor goes to the end of the list, which is sorted by `Sirano`, so to
    // the highest number. It is done after the base class has handled the event, and later shows
    // leave the user's row alone.
    if (ilk_) {
        ilk_ = false;
        moveToLast();
    }
}

// --- TFSiraSeriUret --------------------------------------------------------------------------

TFSiraSeriUret::TFSiraSeriUret(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FSiraSeriUret"));
    setWindowTitle(QStringLiteral("Sıra Seri Barkod Üret ..."));
    EBasno = ormo::ui::textField(body(), QStringLiteral("EBasno"), 12);
    // Lets in digits only, so no sign, space or decimal point reaches toLongLong(). An empty field
    // is still possible and is left to the check below.
    EBasno->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), EBasno));
    EAdet = ormo::ui::named(new QSpinBox(body()), QStringLiteral("EAdet"));
    EAdet->setRange(0, 100000);
    EBirimAdet = ormo::ui::named(new QSpinBox(body()), QStringLiteral("EBirimAdet"));
    EBirimAdet->setRange(0, 32767);
    EBarkodbasi = ormo::ui::textField(body(), QStringLiteral("EBarkodbasi"), 11);
    ormo::ui::Form(body())
        .row(QStringLiteral("Başlagıç Numarası"), {EBasno})
        .row(QStringLiteral("Etiket Adedi"), {EAdet})
        .row(QStringLiteral("Her Numaradan Basılacak Adet"), {EBirimAdet})
        .row(QStringLiteral("Barkod Başı"), {EBarkodbasi});
    BUret = addSaveButton(QStringLiteral("BUret"), QStringLiteral("Seri No Üret"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(EBasno);
    // toLongLong() gives 0 for an empty text, so this one test catches both a blank field and a
    // zero. The spin boxes may also stand at 0, and their checks turn that into a message instead
    // of an empty series.
    addCheck(
        EBasno, [this] { return EBasno->text().toLongLong() >= 1; },
        QStringLiteral("Başlangıç Numarasını Girmemişsiniz !.."));
    addCheck(
        EAdet, [this] { return EAdet->value() >= 1; },
        QStringLiteral("Etiket Adedini Girmemişsiniz !.."));
    addCheck(
        EBirimAdet, [this] { return EBirimAdet->value() >= 1; },
        QStringLiteral("Birim Adedini Girmemişsiniz !.."));
    resize(360, 200);
}

// The start number is set to 0, which its check refuses, so the user has to type one; both counts
// start at 1 and pass as they are. The prefix is proposed from `Params`, blank if that has no row,
// and can be changed.
void TFSiraSeriUret::prepareFields() {
    EBasno->setText(QStringLiteral("0"));
    EAdet->setValue(1);
    EBirimAdet->setValue(1);
    ormo::db::Query q(hooks().database(), QStringLiteral("Select Barkodbasi From Params"));
    q.open();
    EBarkodbasi->setText(q.eof() ? QString() : q.asText(QStringLiteral("Barkodbasi")));
}
