/*
 * Shows the rows of Uretbas in a list and starts what can be done with the current one. New, edit,
 * inspect and copy go through ac, which fills an editor dialog and lends it ReceteKaydet as its
 * save callback; deleting and costing have handlers of their own. Handlers that work on an
 * existing recipe stop on an empty list and ask buttonActs first, then take the recipe's key from
 * the current row. The database is reached through the window hooks, and after a save or a delete
 * the list is read again at a chosen key.
 */
#include "warehouse/windows/tfrecete.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/shell_hooks.h"
#include "warehouse/recete_servisi.h"
#include "warehouse/windows/tfrecetemaliyet.h"
#include "warehouse/windows/tfrecetenew.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const QString kSirano = QStringLiteral("Sirano");
const QString kBaslik = QStringLiteral("Üretim Reçeteleri");

const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 70},
    {"Kod", "Kod", ColumnKind::Text, 140},
    {"Aciklama", "Açıklama", ColumnKind::Text, 280},
    {"Tarih", "Tarih", ColumnKind::Date, 90},
};

} // namespace

TFRecete::TFRecete(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FRecete"));
    setWindowTitle(kBaslik);
    setPlacementSection(QStringLiteral("Recete"));
    grid()->setObjectName(QStringLiteral("DBRecete"));
    gridBox()->setObjectName(QStringLiteral("Gridgrup"));
    addColumns(kSutunlar);
    setQuery(QStringLiteral("SELECT Uretbas.* FROM Uretbas"), kSirano);
    setDefaultOrder(QStringLiteral("Uretbas.Sirano"));
    // Sorting by code, name or date ends with Sirano, so rows with equal values keep a fixed
    // order: recipes 7 and 12 of the same date stay 7, 12 at each reading.
    addSortColumn(kSirano, QStringLiteral("Uretbas.Sirano"));
    addSortColumn(QStringLiteral("Kod"), QStringLiteral("Uretbas.Kod, Uretbas.Sirano"));
    addSortColumn(QStringLiteral("Aciklama"), QStringLiteral("Uretbas.Aciklama, Uretbas.Sirano"));
    addSortColumn(QStringLiteral("Tarih"), QStringLiteral("Uretbas.Tarih, Uretbas.Sirano"));
    setSearchField(kSirano);

    auto* ust = new QHBoxLayout;
    ust->addStretch();
    Sbrefresh = ormo::ui::toolButton(this, QStringLiteral("Sbrefresh"), QStringLiteral("Yenile"));
    ust->addWidget(Sbrefresh);
    topLayout()->addLayout(ust);

    // The lambda reads BYeni when it runs, not when it is made, so it may name the member that
    // this very statement assigns. The same holds for the buttons below. The second argument is
    // the editor's mode.
    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { ac(BYeni, 1); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { ac(BDuzelt, 2); });
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"),
                        QStringLiteral("İncele - F4"), [this] { ac(Bincele, 4); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { ac(BKopyala, 3); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BMaliyet = addButton(QStringLiteral("BMaliyet"), QStringLiteral("Maliyet"),
                         [this] { BMaliyetClick(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    // The menu entries are built from the buttons, so they have to come after them, and before the
    // rights that name both.
    QAction* mYeni = addButtonEntry(QStringLiteral("Yeni Kayıt"), BYeni);
    QAction* mDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    QAction* mIncele = addButtonEntry(QStringLiteral("İncele"), Bincele);
    QAction* mKopyala = addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    QAction* mSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    QAction* mMaliyet = addButtonEntry(QStringLiteral("Maliyet"), BMaliyet);

    setRightsField(QStringLiteral("Stok"));
    // A button and its menu entry share one right, so neither can stay open when the other is
    // closed. Copying goes with making a new recipe, costing with editing.
    setRight(12, {BYeni, mYeni, BKopyala, mKopyala});
    setRight(13, {BDuzelt, mDuzelt, BMaliyet, mMaliyet});
    setRight(14, {Bincele, mIncele});
    setRight(15, {BSil, mSil});

    connect(Sbrefresh, &QToolButton::clicked, this, [this] { guarded([this] { refresh(); }); });
    // After the list's own sorting: a fresh search in the sorted column (by date in the one
    // searched before), on the last row.
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // Guards the lookup below: with the four columns of kSutunlar, sections 0 to 3 pass, while
        // -1 or 4 leaves the search as it is.
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        const QString alan = rows().column(sutun).field;
        if (alan != QStringLiteral("Tarih"))
            setSearchField(alan);
        setSearchText({});
        moveToLast();
    });
    // The destructor makes the matching call with 2 and the same caption, so both have to go on
    // using kBaslik.
    PencereMenuGuncelle(1, kBaslik);
    resize(720, 460);
}

TFRecete::~TFRecete() {
    PencereMenuGuncelle(2, kBaslik);
}

// Rights are applied before the rows are read, and the list opens on its last row.
void TFRecete::prepare() {
    applyRights();
    refreshToLast();
    grid()->setFocus();
}

// Mod is the editor's mode: 1 new, 2 edit, 3 copy, 4 inspect. A new recipe needs no current row,
// so an empty list stops the other three modes and lets 1 through.
void TFRecete::ac(QPushButton* Dugme, int Mod) {
    if (!buttonActs(Dugme) || (Mod != 1 && isEmpty()))
        return;
    TFRecetenew F(this);
    // The record is cleared in all modes, so a new recipe starts blank and a read one starts from
    // a known state.
    UretbasTemizle(F.Kayit);
    if (Mod != 1) {
        ormo::db::Query q(hooks().database());
        UretbasOku(currentKey().toInt(), q, F.Kayit);
    }
    // Set after the reading, so that the mode asked for stands whatever the record held before.
    // The dialog takes it from here when it fills its fields.
    F.Kayit.Kayitmodu = Mod;
    // The callback runs inside exec, while this list and the dialog on the stack both still exist.
    F.Kaydet = [this](TFRecetenew& D) { return ReceteKaydet(D); };
    F.exec();
    grid()->setFocus();
}

bool TFRecete::ReceteKaydet(TFRecetenew& F) {
    ormo::db::Connection& c = hooks().database();
    try {
        // The header and pictures come from the dialog, but the lines are read back from the
        // database, where the dialog has been editing them.
        ReceteServisi(c).ReceteKaydet(F.Kayit, ReceteSatirlariOku(c), F.Eresimler);
    } catch (const ormo::db::DbError& e) {
        // The duplicate code is recognised by its text, so the service and this test must use the
        // same message function. It gets a warning; other database errors are shown as errors.
        if (e.message() == ReceteKoduMevcutMesaji())
            hooks().warn(e.message(), 10001);
        else
            hooks().showError(e.message());
        return false;
    }
    // Relies on Kayit.Sirano holding the saved recipe's key once the service has returned, also
    // for a new recipe or a copy.
    refreshAt(kSirano, F.Kayit.Sirano);
    return true;
}

void TFRecete::BSilClick() {
    if (isEmpty() || !buttonActs(BSil))
        return;
    const int sirano = currentKey().toInt();
    ormo::db::Connection& c = hooks().database();
    // Asked before the confirmation, so the user isn't made to confirm a deletion that would be
    // refused.
    if (ReceteUretimEmrindeVar(c, sirano)) {
        hooks().warn(ReceteUretimEmriMesaji(), 0);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // Taken while the row is still in the list; after the deletion there would be no position to
    // find a neighbour from.
    const QVariant sonraki = neighbourKey();
    // The service can still answer that a work order names the recipe, as one may have been
    // entered while the confirmation was open.
    if (ReceteServisi(c).ReceteSil(sirano) == ReceteServisi::Silme::EmirVar)
        hooks().warn(ReceteUretimEmriMesaji(), 0);
    refreshAt(kSirano, sonraki);
    grid()->setFocus();
}

void TFRecete::BMaliyetClick() {
    if (isEmpty() || !buttonActs(BMaliyet))
        return;
    TFRecetemaliyet F(this);
    // The three values have to be set before exec, because the cost window reads them when it is
    // first shown.
    F.Sirano = currentKey().toInt();
    F.Kod = currentValue(QStringLiteral("Kod")).toString();
    F.Adi = currentValue(QStringLiteral("Aciklama")).toString();
    F.exec();
    grid()->setFocus();
}
