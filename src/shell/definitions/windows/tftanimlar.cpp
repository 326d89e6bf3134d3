/*
 * Edits seven small definition tables, one grid to a tab, each tab described by a Sayfa built from
 * kSayfalar. A page with a Tablo works on the main database by its key column; the page with a
 * null Tablo works on the Kantar rules in Dm->DBK_Zodozezel, which are changed and deleted by
 * their former values. oku() loads a page, the grid calls satirYaz() to write a row, and the Down
 * key leads through eventFilter() to satirEkle(). For Kantar, Okunan must match the grid's stored
 * rows one to one.
 */
#include "shell/definitions/windows/tftanimlar.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "shell/data/tdm.h"
#include "shell/ui/shell_hooks.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::GridColumn;

namespace {

struct SayfaTanimi {
    const char* Ad;
    const char* Baslik; // UTF-8
    const char* Tablo;  // empty: Kantar
};

// The order here is the order of the tabs and of Sayfa_. The table name also gives the grid its
// object name, as in DbDovizler.
const SayfaTanimi kSayfalar[] = {
    {"SPerisgrup", "Personel - İş Tanımları", "Percalbol"},
    {"Spersube", "Personel - Şube Tanımları", "Persube"},
    {"SPerizin", "Personel - İzin Tanımları", "Periztip"},
    {"SDovizler", "Dövizler", "Dovizler"},
    {"Sistanim", "Projeler", "Istakip"},
    {"SSturkalite", "Stok Ürün Kaliteleri", "Stgrup2"},
    {"SBarkodtanim", "Barkod Tanımları", ""},
};

// A null t stands for Kantar, which has no key column. Otherwise the key is column 0, and the
// constructor and satirEkle() rely on that position.
std::vector<GridColumn> sutunlar(const KucukTanimTablosu* t) {
    if (!t)
        return {
            {QStringLiteral("Baskodu"), QStringLiteral("Baskodu"), ColumnKind::Text, 70, 2},
            {QStringLiteral("Urunkodlen"), QStringLiteral("Urunkodlen"), ColumnKind::Integer, 80},
            {QStringLiteral("Mikkodlen"), QStringLiteral("Mikkodlen"), ColumnKind::Integer, 80},
            {QStringLiteral("Mikbolen"), QStringLiteral("Mikbolen"), ColumnKind::Integer, 80}};
    std::vector<GridColumn> s{{t->Anahtar, QStringLiteral("No"), ColumnKind::Integer, 50}};
    if (t->Tablo == QLatin1String("Dovizler")) {
        s.push_back(
            {QStringLiteral("Dovkod"), QStringLiteral("Döviz Kod"), ColumnKind::Text, 80, 5});
        s.push_back(
            {QStringLiteral("Dovacik"), QStringLiteral("Döviz Adı"), ColumnKind::Text, 220, 30});
    } else {
        s.push_back({t->Metin, QStringLiteral("Açıklama"), ColumnKind::Text, 280, 50});
    }
    return s;
}

// Both oku() and satirYaz() read rules through this, so the copies in Okunan and the values
// written are converted alike.
KantarKurali kural(const ormo::ui::GridModel& m, int satir) {
    return {m.value(satir, QStringLiteral("Baskodu")).toString(),
            m.value(satir, QStringLiteral("Urunkodlen")).toInt(),
            m.value(satir, QStringLiteral("Mikkodlen")).toInt(),
            m.value(satir, QStringLiteral("Mikbolen")).toInt()};
}

} // namespace

TFTanimlar::TFTanimlar(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FTanimlar"));
    setWindowTitle(QStringLiteral("Tanımlamalar..."));
    Sayfalar = addPages();
    for (const SayfaTanimi& t : kSayfalar) {
        auto* sayfa = ormo::ui::named(new QWidget(Sayfalar), QString::fromLatin1(t.Ad));
        auto* duzen = new QVBoxLayout(sayfa);
        Sayfa s;
        s.Tablo = *t.Tablo ? KucukTanimTablosuBul(QString::fromLatin1(t.Tablo)) : nullptr;
        s.Grid = ormo::ui::named(new ormo::ui::GridView(sayfa),
                                 QStringLiteral("Db") +
                                     QString::fromLatin1(*t.Tablo ? t.Tablo : "Kantar"));
        s.Grid->setLook(hooks().gridLook());
        s.Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
        s.Grid->gridModel().setColumns(sutunlar(s.Tablo));
        s.Grid->gridModel().setEditable(true);
        if (s.Tablo)
            s.Grid->setItemDelegateForColumn(0, new ormo::ui::ReadOnlyCells(s.Grid));
        // The size before push_back is the index this page will get, 0 for the first. The row
        // writer captures that index and not a reference, because s is a local that is moved into
        // the vector, and the vector may move its elements as it grows.
        const size_t n = Sayfa_.size();
        s.Grid->setRowWriter([this, n](int satir) { satirYaz(Sayfa_.at(n), satir); });
        s.Grid->setErrorHandler([this](const QString& metin) { hooks().showError(metin); });
        s.Grid->installEventFilter(this);
        s.Grid->viewport()->installEventFilter(this);
        duzen->addWidget(s.Grid);
        duzen->addWidget(new QLabel(QStringLiteral("Yeni bir kayıt eklemek için açıklama satırını "
                                                   "tıklayıp\naşağı yön tuşuna basınız...."),
                                    sayfa));
        Sayfalar->addTab(sayfa, QString::fromUtf8(t.Baslik));
        Sayfa_.push_back(std::move(s));
    }
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BSil = addButton(QStringLiteral("BSil"), QStringLiteral("Sil"), [this] { sil(); });
    BOndeger = addButton(QStringLiteral("BOndeger"), QStringLiteral("Ön Değerler"),
                         [this] { onDegerler(); });
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int i) {
        // The Kantar page has no table, so the pointer is tested before OnDegerler.
        BOndeger->setVisible(Sayfa_.at(static_cast<size_t>(i)).Tablo &&
                             !Sayfa_.at(static_cast<size_t>(i)).Tablo->OnDegerler.isEmpty());
    });
    resize(560, 420);
    keepPlacement(QStringLiteral("Tanimlamalar"));
}

TFTanimlar::Sayfa& TFTanimlar::gecerli() {
    // Tabs and pages are added in the same loop, so a tab's index is its page's index. With no
    // current tab the index is -1 and at() throws.
    return Sayfa_.at(static_cast<size_t>(Sayfalar->currentIndex()));
}

void TFTanimlar::oku(Sayfa& s, bool anahtarSirasi) {
    ormo::db::Query q(s.Tablo ? hooks().database() : Dm->DBK_Zodozezel);
    if (s.Tablo)
        q.setSql(QStringLiteral("SELECT * FROM ") + s.Tablo->Tablo + QStringLiteral(" ORDER BY ") +
                 (anahtarSirasi ? s.Tablo->Anahtar : s.Tablo->Sira));
    else
        q.setSql(QStringLiteral("SELECT * FROM Kantar"));
    q.open();
    const int satir = s.Grid->currentRow();
    s.Grid->load(q, {}, {}, satir);
    // Rebuilt after each load so that Okunan[i] is the stored form of grid row i; satirYaz() and
    // sil() look rules up by that index.
    s.Okunan.clear();
    if (!s.Tablo)
        for (int i = 0; i < s.Grid->gridModel().rowCount(); ++i)
            s.Okunan.push_back(kural(s.Grid->gridModel(), i));
}

void TFTanimlar::prepareFields() {
    for (Sayfa& s : Sayfa_)
        oku(s);
    Sayfalar->setCurrentIndex(0);
    // setCurrentIndex(0) emits nothing when the first tab is already current, so the signal is
    // sent by hand to set the visibility of BOndeger.
    Q_EMIT Sayfalar->currentChanged(0);
}

void TFTanimlar::satirYaz(Sayfa& s, int satir) {
    const ormo::ui::GridModel& m = s.Grid->gridModel();
    if (!s.Tablo) {
        const KantarKurali k = kural(m, satir);
        if (m.isNewRow(satir))
            KantarKuraliEkle(Dm->DBK_Zodozezel, k);
        else
            KantarKuraliDuzelt(Dm->DBK_Zodozezel, s.Okunan.at(static_cast<size_t>(satir)), k);
        // Comes after the write, so a write that throws leaves the former values in place. With 3
        // stored rules, new row 3 fails 3 < 3 and is appended; a second change of it then finds
        // its entry and replaces it.
        if (static_cast<size_t>(satir) < s.Okunan.size())
            s.Okunan[static_cast<size_t>(satir)] = k;
        else
            s.Okunan.push_back(k);
        return;
    }
    ormo::db::RowValues d;
    for (const QString& alan : s.Tablo->Alanlar)
        d.push_back({alan, m.value(satir, alan).toString()});
    // No insert is needed for these tables, as satirEkle() has already created the record and put
    // its key in the row.
    TanimSatiriYaz(hooks().database(), *s.Tablo, m.value(satir, s.Tablo->Anahtar), d);
}

void TFTanimlar::satirEkle(Sayfa& s) {
    ormo::ui::GridModel& m = s.Grid->gridModel();
    s.Grid->postPending();
    const int satir = m.appendRow();
    // A Kantar row skips this and stays new until satirYaz() inserts it, since a rule has no key
    // to create it by.
    if (s.Tablo) {
        // The row exists at once with its key and an empty text.
        m.setValue(satir, s.Tablo->Anahtar, TanimSatiriEkle(hooks().database(), *s.Tablo));
        for (const QString& alan : s.Tablo->Alanlar)
            m.setValue(satir, alan, QString());
        // The cells set above match the record just created, so nothing is left to write for this
        // row.
        m.markPosted(satir);
    }
    s.Grid->setCurrentRow(satir);
    // Column 0 is the read-only key on pages with a table, so typing starts in column 1; on Kantar
    // column 0 can be typed into.
    s.Grid->setCurrentIndex(m.index(satir, s.Tablo ? 1 : 0));
}

bool TFTanimlar::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    for (Sayfa& s : Sayfa_) {
        if (!w || (w != s.Grid && !s.Grid->isAncestorOf(w)))
            continue;
        // A cell's editor reports its keys here too: Down moves on while the user types.
        if (event->type() == QEvent::ChildAdded && w == s.Grid->viewport()) {
            if (auto* editor = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                editor->installEventFilter(this);
            break;
        }
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down)
            break;
        const bool yaziliyor = w != s.Grid;
        ormo::ui::GridModel& m = s.Grid->gridModel();
        const int son = m.rowCount() - 1;
        const int satir = s.Grid->currentRow();
        // The typed text is committed first, so that isModified() below can take it into account
        // and the move does not leave it behind.
        if (yaziliyor)
            s.Grid->commitEdit();
        // With 4 rows son is 3. Down on row 1 is left to the grid when the grid itself has the
        // key, but from an editor it moves to row 2 in the same column. On row 3 both go on to the
        // new row. An empty grid has son -1, which the test below accepts before asking about a
        // row.
        if (satir != son) {
            if (!yaziliyor)
                break;
            s.Grid->setCurrentIndex(m.index(satir + 1, s.Grid->currentIndex().column()));
            return true;
        }
        // Below the last row: a new row, unless the last one is a new rule not typed into.
        if (son < 0 || !m.isNewRow(son) || m.isModified(son))
            guarded([&] { satirEkle(s); });
        // The key is used up even when no row was added.
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

void TFTanimlar::sil() {
    Sayfa& s = gecerli();
    ormo::ui::GridModel& m = s.Grid->gridModel();
    if (m.isEmpty() || !hooks().confirmDelete())
        return;
    const int satir = s.Grid->currentRow();
    guarded([&] {
        if (!s.Tablo) {
            // A new rule is not stored yet, so reading the page again is enough. A stored one is
            // deleted by the values in Okunan, because the grid may already hold changed ones.
            if (!m.isNewRow(satir))
                KantarKuraliSil(Dm->DBK_Zodozezel, s.Okunan.at(static_cast<size_t>(satir)));
        } else {
            TanimSatiriSil(hooks().database(), *s.Tablo, m.value(satir, s.Tablo->Anahtar));
        }
        oku(s);
    });
}

void TFTanimlar::onDegerler() {
    Sayfa& s = gecerli();
    if (!s.Tablo)
        return;
    guarded([&] {
        // Pending input is written first, because oku() loads the grid anew. The page is then
        // shown in key order instead of the table's usual Sira order.
        s.Grid->postPending();
        OnDegerleriEkle(hooks().database(), *s.Tablo);
        oku(s, true);
    });
}

bool TFTanimlar::write() {
    // Pages that are not in front may hold a pending row too, so the loop covers them all.
    for (Sayfa& s : Sayfa_)
        s.Grid->postPending();
    return true;
}

// An exception ends islem but not the caller: after a failed delete sil() does not read the page
// again, while done() still closes the window. Only types derived from std::exception are caught.
void TFTanimlar::guarded(const std::function<void()>& islem) {
    try {
        islem();
    } catch (const std::exception& e) {
        hooks().showError(QString::fromUtf8(e.what()));
    }
}

// QDialog leads both accepting and rejecting here, so the clean-up runs whether or not the user
// saved. It comes before the base call, while the dialog is still open to show an error.
void TFTanimlar::done(int result) {
    guarded([this] { KodsuzGelirGiderSil(hooks().database()); });
    EntryDialog::done(result);
}
