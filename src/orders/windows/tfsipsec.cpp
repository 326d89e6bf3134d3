/*
 * Lets the user pick orders in an upper grid and single lines of them in a lower one. The choice
 * lives in two lists of ticked keys, apart from the grids' own selection; with no order ticked,
 * the current one counts. Ticking an order or changing the current row leads to SatirlariAc, which
 * works out the orders taken and reloads the lower grid only if they differ from those shown.
 * CariSirano and CalismaTipi have to be set before prepare runs, because it builds the order query
 * from them. BSecClick checks approval before it closes the window.
 */
#include "orders/windows/tfsipsec.h"

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// The names must be fields of Siparis, as prepare selects Siparis.*.
const ormo::ui::ColumnSpec kSiparisSutunlari[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Sbelgeno", "Belge No", ColumnKind::Text, 90},
    {"Starih", "Tarih", ColumnKind::Date, 80},
    {"Ssaat", "Saat", ColumnKind::Text, 45},
    {"Svade", "Teslim Tarihi", ColumnKind::Date, 85},
    {"Saratoplam", "Ara Toplam", ColumnKind::Float, 95},
    {"Skdvtop", "Kdv Toplam", ColumnKind::Float, 90},
    {"Stutar", "Tutar", ColumnKind::Float, 95},
    {"Sdurum", "Durum", ColumnKind::Integer, 50},
};

// The names must match fields of kSipsecSatirSecimi, including Kalanmiktar and Mevcut, which exist
// only as aliases in that query.
std::vector<ormo::ui::GridColumn> sipsecSatirSutunlari() {
    return {
        {QStringLiteral("Ssatirno"), QStringLiteral("Satır"), ColumnKind::Integer, 40},
        {QStringLiteral("SsStsirano"), QStringLiteral("Stok Sıra"), ColumnKind::Integer, 60},
        {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 90},
        {QStringLiteral("Barkod"), QStringLiteral("Barkod"), ColumnKind::Text, 90},
        {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 160},
        {QStringLiteral("SsBirim"), QStringLiteral("Birim"), ColumnKind::Text, 50},
        {QStringLiteral("SsSatacik"), QStringLiteral("Açıklama"), ColumnKind::Text, 120},
        {QStringLiteral("SsFiyat"), QStringLiteral("Fiyat"), ColumnKind::Float, 75},
        {QStringLiteral("SsMiktar"), QStringLiteral("Miktar"), ColumnKind::Float, 65},
        {QStringLiteral("SsTutar"), QStringLiteral("Tutar"), ColumnKind::Float, 85},
        {QStringLiteral("SsTesmik"), QStringLiteral("Teslim Edilen Miktar"), ColumnKind::Float, 85},
        {QStringLiteral("Kalanmiktar"), QStringLiteral("Kalan Miktar"), ColumnKind::Float, 75},
        {QStringLiteral("Mevcut"), QStringLiteral("Mevcut"), ColumnKind::Float, 70}};
}

// What is still open is the open base quantity in the line's own unit.
const QString kSipsecSatirSecimi = QStringLiteral(
    "SELECT Sipsatir.*, CASE WHEN Sipsatir.Ssasilmik <> 0 THEN (Sipsatir.Ssasilmik - "
    "Sipsatir.SsTesmik) * Sipsatir.SsMiktar / Sipsatir.Ssasilmik ELSE Sipsatir.SsMiktar - "
    "Sipsatir.SsTesmik END AS Kalanmiktar, Stokkart.Stokkod, Stokkart.Barkod, "
    "Stokkart.Stokadi, Stokkart.Birim, Stokkart.Birim2, Stokkart.Birim3, Stokkart.Birim2kar, "
    "Stokkart.Birim3kar, Stokkart.Alinan - Stokkart.Satilan AS Mevcut, Stokkart.Maxvade, "
    "Stokkart.Minfiyat, Stokkart.Maxfiyat FROM Sipsatir INNER JOIN Stokkart ON "
    "Sipsatir.SsStsirano = Stokkart.Stsirano");

// " WHERE <Alan> IN (:K0, :K1, …)" over the keys, bound by the returned binder.
QString anahtarKosulu(const QString& Alan, const std::vector<int>& Anahtarlar) {
    // Only placeholders go into the text; the values are bound separately. Three keys give ":K0,
    // :K1, :K2". An empty list would give "IN ()", which is not valid SQL, so callers make sure
    // there is at least one key.
    QStringList yerler;
    for (size_t i = 0; i < Anahtarlar.size(); ++i)
        yerler << QStringLiteral(":K%1").arg(i);
    return QStringLiteral(" WHERE ") + Alan + QStringLiteral(" IN (") +
           yerler.join(QStringLiteral(", ")) + QLatin1Char(')');
}
// Needs the same list that anahtarKosulu was given, since the position in the list makes the
// parameter name.
void anahtarlariBagla(ormo::db::Query& q, const std::vector<int>& Anahtarlar) {
    for (size_t i = 0; i < Anahtarlar.size(); ++i)
        q.bind(QStringLiteral("K%1").arg(i), Anahtarlar[i]);
}

} // namespace

TFsipsec::TFsipsec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fsipsec"));
    setWindowTitle(QStringLiteral("Sipariş Seç"));
    setPlacementSection(QStringLiteral("Sipsec"));
    grid()->setObjectName(QStringLiteral("DbSiparis"));
    GridFontAyarla(*grid());
    gridBox()->setTitle(QStringLiteral(" Cari Hesaba Ait Siparişler  "));
    addColumns(kSiparisSutunlari);
    setDefaultOrder(QStringLiteral("Siparis.Sirano"));

    auto* ust = new QHBoxLayout;
    ECarikod = ormo::ui::textField(this, QStringLiteral("ECarikod"), 20);
    EUnvan = ormo::ui::textField(this, QStringLiteral("EUnvan"), 50);
    // The fields are read-only but can hold the focus. With the event filter on them, F9 and the
    // space key work there just as in the order grid.
    for (QLineEdit* e : {ECarikod, EUnvan}) {
        e->setReadOnly(true);
        e->installEventFilter(this);
    }
    ust->addWidget(new QLabel(QStringLiteral("Cari Hesap"), this));
    ust->addWidget(ECarikod);
    ust->addWidget(new QLabel(QStringLiteral("Ünvan"), this));
    ust->addWidget(EUnvan, 1);
    topLayout()->addLayout(ust);

    auto* kutu = new QGroupBox(QStringLiteral(" Sipariş İçeriği "), this);
    kutu->setObjectName(QStringLiteral("GrSipsatir"));
    auto* kl = new QVBoxLayout(kutu);
    kl->setContentsMargins(2, 2, 2, 2);
    Dbsipsatir = addGrid(kutu, QStringLiteral("Dbsipsatir"), sipsecSatirSutunlari());
    GridFontAyarla(*Dbsipsatir);
    kl->addWidget(Dbsipsatir);
    // The cast relies on the window's main layout being a box layout. The position counts the
    // items already placed by the base window, so a change there would move this box.
    static_cast<QBoxLayout*>(layout())->insertWidget(2, kutu, 1);
    auto* not_ = new QLabel(
        QStringLiteral("Birden Fazla Seçim İçin \r\nCtrl Tuşuna Basarak Seçim Yapınız..."), this);
    not_->setObjectName(QStringLiteral("LNot"));

    // Ticks are not part of the grid's selection, so this style is what makes them visible. It
    // reads the list while painting, which is why each change of a tick is followed by an update
    // of the viewport.
    grid()->setRowStyler([this](int satir, bool, ormo::ui::CellStyle& stil) {
        if (siparisIsaretleri_.contains(rows().value(satir, QStringLiteral("Sirano")).toInt())) {
            stil.text = QColor(Qt::darkGreen);
            stil.font.setBold(true);
        }
    });
    // A line with nothing left is grey; a ticked line bold.
    Dbsipsatir->setRowStyler([this](int satir, bool secili, ormo::ui::CellStyle& stil) {
        const ormo::ui::GridModel& m = Dbsipsatir->gridModel();
        // For a line of 10 with a base quantity of 120 and 60 delivered, the query gives (120 -
        // 60) * 10 / 120 = 5 left. Zero means fully delivered, and a delivery above the order
        // gives a negative value; both turn grey.
        if (m.value(satir, QStringLiteral("Kalanmiktar")).toDouble() <= 0) {
            stil.background = QColor(Qt::lightGray);
            if (secili)
                stil.text = QColor(Qt::red);
        }
        // Separate from the test above: a line with nothing left can still be ticked and is then
        // grey and bold.
        if (satirIsaretleri_.contains(m.value(satir, QStringLiteral("SsSirano")).toInt()))
            stil.font.setBold(true);
    });

    BSec = addAction(ListAction::Choose, QStringLiteral("BSec"),
                     QStringLiteral("Seç ve Dön- ENTER"), [this] { BSecClick(); });
    BCik = addAction(ListAction::Exit, QStringLiteral("BCik"), QStringLiteral("Çık - ESC"), {});
    buttonRow()->insertWidget(0, not_);
    setActivateButton(BSec);
    // Key presses arrive at the grid itself but mouse presses at its viewport, so the filter has
    // to sit on both.
    for (QWidget* w : {static_cast<QWidget*>(grid()), static_cast<QWidget*>(Dbsipsatir)}) {
        w->installEventFilter(this);
        static_cast<ormo::ui::GridView*>(w)->viewport()->installEventFilter(this);
    }
    // While orders are ticked, moving the current row does not alter the orders taken and
    // SatirlariAc returns early. With no tick, the lower grid follows the current row.
    connect(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { SatirlariAc(); });
    resize(960, 600);
}

// Starts each showing without ticks and sets the query for the order list. An empty CariSirano
// counts as 0, which leaves out the account condition.
void TFsipsec::prepare() {
    if (CariSirano.trimmed().isEmpty())
        CariSirano = QStringLiteral("0");
    const int cari = CariSirano.toInt();
    siparisIsaretleri_.clear();
    satirIsaretleri_.clear();
    gosterilenler_.clear();
    // Orders (no quotations) waiting or partly delivered, of the document's working type.
    setQuery(QStringLiteral("SELECT Siparis.* FROM Siparis WHERE (Siparis.Sdurum = 0 OR "
                            "Siparis.Sdurum = 3) AND Siparis.Stur < 3 AND Siparis.Scalistipi = "
                            ":Calistip") +
                 (cari != 0 ? QStringLiteral(" AND Siparis.Crsirano = :Crsirano") : QString()),
             QStringLiteral("Sirano"), [this, cari](ormo::db::Query& q) {
                 q.bind(QStringLiteral("Calistip"), CalismaTipi);
                 // The parameter is in the text only when an account is given, so this test must
                 // stay the same as the one that adds the condition.
                 if (cari != 0)
                     q.bind(QStringLiteral("Crsirano"), cari);
             });
    // SatirlariAc depends on the current order, so it is put off to the event loop and runs after
    // prepare has returned.
    QMetaObject::invokeMethod(
        this, [this] { SatirlariAc(); }, Qt::QueuedConnection);
}

// Ticks are kept in the order they were made, so they are sorted here: 31 ticked before 12 gives
// 12, 31. That also lets SatirlariAc compare two choices without regard to the order of clicking.
// The current key is asked for only when the list has a row.
std::vector<int> TFsipsec::SecilenSiparisler() const {
    std::vector<int> s(siparisIsaretleri_.begin(), siparisIsaretleri_.end());
    std::sort(s.begin(), s.end());
    if (s.empty() && !isEmpty())
        s.push_back(currentKey().toInt());
    return s;
}

// Unlike the orders, lines have no fallback to the current one: no tick means an empty result. The
// ticked keys are read back through the database to get them by order and line number instead of
// by click.
std::vector<int> TFsipsec::SecilenSatirlar() const {
    std::vector<int> s;
    if (satirIsaretleri_.isEmpty())
        return s;
    const std::vector<int> isaretli(satirIsaretleri_.begin(), satirIsaretleri_.end());
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT SsSirano FROM Sipsatir") +
                          anahtarKosulu(QStringLiteral("SsSirano"), isaretli) +
                          QStringLiteral(" ORDER BY Ssipsirano, Ssatirno, SsSirano"));
    anahtarlariBagla(q, isaretli);
    for (q.open(); !q.eof(); q.next())
        s.push_back(q.asInt(QStringLiteral("SsSirano")));
    return s;
}

void TFsipsec::SatirlariAc() {
    const std::vector<int> siparisler = SecilenSiparisler();
    // The second test matters on first use: with no order listed both lists are empty and equal,
    // yet the lower grid has not been opened.
    if (siparisler == gosterilenler_ && Dbsipsatir->gridModel().onDemand())
        return;
    gosterilenler_ = siparisler;
    // Ticked lines may belong to orders that are no longer shown, so a different set of orders
    // drops all line ticks.
    satirIsaretleri_.clear();
    guarded([&] {
        // No order listed: no lines.
        const std::vector<int> anahtar = siparisler.empty() ? std::vector<int>{-1} : siparisler;
        Dbsipsatir->gridModel().open(std::make_unique<ormo::db::ListQuery>(
            hooks().database(),
            kSipsecSatirSecimi + anahtarKosulu(QStringLiteral("Sipsatir.Ssipsirano"), anahtar),
            QStringLiteral("Sipsatir.Ssipsirano, Sipsatir.Ssatirno, Sipsatir.SsSirano"),
            QStringLiteral("SsSirano"),
            [anahtar](ormo::db::Query& q) { anahtarlariBagla(q, anahtar); }));
    });
}

// removeOne returns false when the key is not in the list, and only then is it added. A key is
// therefore in the list at most once.
void TFsipsec::isaretDegistir(QList<int>& Isaretler, int Anahtar) {
    if (!Isaretler.removeOne(Anahtar))
        Isaretler.append(Anahtar);
}

// Ticking does not touch the grid's data, so the viewport is told to repaint. When the last tick
// is removed, the lines of the current order are shown again.
void TFsipsec::SiparisIsaretle() {
    if (isEmpty())
        return;
    isaretDegistir(siparisIsaretleri_, currentKey().toInt());
    grid()->viewport()->update();
    SatirlariAc();
}

void TFsipsec::BSecClick() {
    const std::vector<int> siparisler = SecilenSiparisler();
    if (siparisler.empty())
        return;
    // Without this right, a single unapproved order refuses the whole choice and the window stays
    // open. NULL is tested by itself because in SQL a comparison of NULL with 1 is not true, and
    // such an order would slip through as approved.
    if (!hooks().holdsRight(QStringLiteral("Siparis"), 11)) {
        ormo::db::Query q(hooks().database(),
                          QStringLiteral("SELECT Sirano FROM Siparis") +
                              anahtarKosulu(QStringLiteral("Sirano"), siparisler) +
                              QStringLiteral(" AND (Onaydurum IS NULL OR Onaydurum <> 1)"));
        anahtarlariBagla(q, siparisler);
        q.open();
        if (!q.eof()) {
            UyariMesaj(QStringLiteral("Bu Sipariş Onaylanmamış. Önce Onaylattırın !.."), 10001);
            return;
        }
    }
    leave(1);
}

// Takes a point in viewport coordinates and returns -1 when it is not on a row, such as below the
// last line.
int TFsipsec::tiklananSatir(ormo::ui::GridView* Grid, const QPoint& Yer) const {
    const QModelIndex i = Grid->indexAt(Yer);
    return i.isValid() ? i.row() : -1;
}

bool TFsipsec::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* fare = static_cast<QMouseEvent*>(event);
        for (ormo::ui::GridView* g : {grid(), Dbsipsatir}) {
            if (watched != g->viewport() || !(fare->modifiers() & Qt::ControlModifier))
                continue;
            const int satir = tiklananSatir(g, fare->position().toPoint());
            // A Ctrl+click beside the rows is consumed without changing any tick.
            if (satir < 0)
                return true;
            // In the order grid this already triggers SatirlariAc through the current row. With
            // nothing ticked, the clicked order's lines are loaded here, and the tick that follows
            // gives the same set, so they are not loaded twice.
            g->setCurrentRow(satir);
            if (g == grid()) {
                isaretDegistir(siparisIsaretleri_,
                               rows().value(satir, QStringLiteral("Sirano")).toInt());
                SatirlariAc();
            } else {
                isaretDegistir(satirIsaretleri_,
                               g->gridModel().value(satir, QStringLiteral("SsSirano")).toInt());
            }
            g->viewport()->update();
            // The press ends here. Passed on, it would also run the grid's own Ctrl+click handling
            // of the selection.
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        if (tus->key() == Qt::Key_F9) {
            BSec->click();
            return true;
        }
        // Space ticks orders only, so in the lower grid it is left to the base class.
        if (tus->key() == Qt::Key_Space && watched != Dbsipsatir) {
            SiparisIsaretle();
            return true;
        }
    }
    return ListWindow::eventFilter(watched, event);
}
