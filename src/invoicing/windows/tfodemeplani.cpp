/*
 * Spreads the amount Hedef over instalments held in the work table Dtahsil and lets the user edit
 * them in a grid. The table is the master and the grid a loaded copy: preparing a plan writes the
 * table and reads it back, while an edited grid row goes to the table through satirYaz. After each
 * such change ToplamHesapla sums the table and opens or closes BKaydet. The opener has to set
 * Hedef and the invoice's details before prepareFields runs.
 */
#include "invoicing/windows/tfodemeplani.h"

#include "invoicing/odeme_plani.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"

#include <QChildEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// The constructor restores the window's placement under this name and the destructor saves it
// there, so both must use the same one.
const QString kBolum = QStringLiteral("Odemeplani");

// A due date typed as dd.MM.yyyy into its cell; the model keeps the stored serial.
class TarihHucresi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        return new ormo::ui::DateEdit(parent);
    }
    // The cast relies on createEditor, which makes a DateEdit for each cell of the column.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<ormo::ui::DateEdit*>(editor)->setDate(
            ormo::db::dateFromSerial(index.data(Qt::EditRole).toDouble()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const QDate d = static_cast<ormo::ui::DateEdit*>(editor)->date();
        // A date that is empty or not valid is kept as serial 0, so the cell holds a number in
        // either case.
        model->setData(index, d.isValid() ? ormo::db::toSerial(d) : 0.0, Qt::EditRole);
    }
};

QLabel* bilgi(QWidget* parent, const char* ad) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(ad));
    return l;
}

} // namespace

TFOdemeplani::TFOdemeplani(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FOdemeplani"));
    setWindowTitle(QStringLiteral("Ödeme Planı Tanımlama ..."));
    QWidget* b = body();

    LBelgeno = bilgi(b, "LBelgeno");
    LTarih = bilgi(b, "LTarih");
    LTutar = bilgi(b, "LTutar");
    LUnvan = bilgi(b, "LUnvan");
    LHedef = bilgi(b, "LHedef");
    ETaksitsay = ormo::ui::numberField(b, QStringLiteral("ETaksitsay"), 0);
    EBastar = ormo::ui::dateField(b, QStringLiteral("EBastar"));

    auto* ust = new QHBoxLayout;
    ormo::ui::Form fatura(new QWidget(b));
    fatura.row(QStringLiteral("Bege No"), {LBelgeno});
    fatura.row(QStringLiteral("Tarih"), {LTarih});
    fatura.row(QStringLiteral("Fatura Tutarı"), {LTutar});
    fatura.row(QStringLiteral("Cari Hesap"), {LUnvan});
    ormo::ui::Form plan(new QWidget(b));
    plan.row(QStringLiteral("Olması Gereken Toplam"), {LHedef});
    plan.row(QStringLiteral("Taksit Sayısı"), {ETaksitsay});
    plan.row(QStringLiteral("Başlangıç Tarihi"), {EBastar});
    ust->addWidget(fatura.widget());
    ust->addWidget(plan.widget());

    DbTaksitler = new ormo::ui::GridView(b);
    DbTaksitler->setObjectName(QStringLiteral("DbTaksitler"));
    DbTaksitler->setLook(hooks().gridLook());
    DbTaksitler->setSelectionBehavior(QAbstractItemView::SelectItems);
    ormo::ui::GridModel& m = DbTaksitler->gridModel();
    // The names are those of the work table's columns, by which satirYaz asks for the values.
    // Indsira has no column here, yet satirYaz needs it from the model, so the query in
    // TaksitleriOku has to go on selecting it.
    m.setColumns(
        {{QStringLiteral("Satirno"), QStringLiteral("Taksit"), ColumnKind::Integer, 50},
         {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 90},
         {QStringLiteral("Miktar"), QStringLiteral("Tutar"), ColumnKind::Float, 110},
         {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 260, 60}});
    DbTaksitler->setItemDelegateForColumn(m.columnOf(QStringLiteral("Satirno")),
                                          new ormo::ui::ReadOnlyCells(DbTaksitler));
    DbTaksitler->setItemDelegateForColumn(m.columnOf(QStringLiteral("Tarih")),
                                          new TarihHucresi(DbTaksitler));
    // The grid hands over the number of the row to be written; satirYaz fetches the values from
    // the model itself.
    DbTaksitler->setRowWriter([this](int satir) { satirYaz(satir); });
    DbTaksitler->setErrorHandler([this](const QString& metin) { hooks().showError(metin); });
    DbTaksitler->installEventFilter(this);
    // Cell editors are children of the viewport, and their ChildAdded event goes there. Without
    // this second filter, eventFilter would never learn of a new editor.
    DbTaksitler->viewport()->installEventFilter(this);
    // Leaving a column of the row being edited writes the row, and the total follows.
    connect(DbTaksitler->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& yeni, const QModelIndex& eski) {
                // Only a step within the same row is written here; a move to another row does not
                // pass this test.
                if (eski.isValid() && yeni.row() == eski.row() && yeni.column() != eski.column())
                    DbTaksitler->postRow(eski.row());
            });

    LToplam = bilgi(b, "LToplam");
    SBYenile = new QToolButton(b);
    SBYenile->setObjectName(QStringLiteral("SBYenile"));
    SBYenile->setText(QStringLiteral("Yenile"));
    connect(SBYenile, &QToolButton::clicked, this, [this] {
        // The row being edited has to reach the table first, because the read that follows
        // replaces the grid's contents with what the table holds.
        DbTaksitler->postPending();
        TaksitleriOku();
        ToplamHesapla();
    });
    auto* alt = new QHBoxLayout;
    alt->addWidget(SBYenile);
    alt->addStretch(1);
    alt->addWidget(new QLabel(QStringLiteral("Taksit Toplamı"), b));
    alt->addWidget(LToplam);

    auto* duzen = new QVBoxLayout(b);
    duzen->addLayout(ust);
    duzen->addWidget(DbTaksitler, 1);
    duzen->addLayout(alt);

    BHazirla = addButton(QStringLiteral("BHazirla"), QStringLiteral("Taksitleri Hazırla"),
                         [this] { OdemePlaniHazirla(); });
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(ETaksitsay);
    resize(640, 480);
    ormo::ui::restorePlacement(this, hooks().placementFile(), kBolum);
}

TFOdemeplani::~TFOdemeplani() {
    ormo::ui::savePlacement(this, hooks().placementFile(), kBolum);
}

// The work table is emptied before it is read, so the window opens without the rows of an earlier
// plan. The 4 instalments and today's date are only proposals: no plan is made until BHazirla is
// pressed.
void TFOdemeplani::prepareFields() {
    LBelgeno->setText(Belgeno);
    LTarih->setText(Tarih.toString(QStringLiteral("dd.MM.yyyy")));
    LTutar->setText(ormo::numeric::groupedNumber(Hedef, 2));
    LUnvan->setText(Unvan);
    LHedef->setText(ormo::numeric::groupedNumber(Hedef, 2));
    ETaksitsay->setValue(4);
    EBastar->setDate(QDate::currentDate());
    OdemePlaniTemizle(hooks().database());
    TaksitleriOku();
    ToplamHesapla();
}

// Checks the entries, then leaves the work to the free function of the same name. The leading ::
// is needed there, since inside the class the plain name means this method, which takes no
// arguments. The new rows are then read back and summed.
void TFOdemeplani::OdemePlaniHazirla() {
    // The cast cuts off a fraction, so 0.9 counts as 0 and is refused below.
    const int sayi = static_cast<int>(ETaksitsay->value());
    if (sayi < 1) {
        UyariMesaj(QStringLiteral("Taksit Sayısı En Az 1 Olmalıdır !.."), 10001);
        ETaksitsay->setFocus();
        return;
    }
    if (EBastar->isEmpty()) {
        UyariMesaj(QStringLiteral("Başlangıç Tarihini Girmelisiniz !.."), 10001);
        EBastar->setFocus();
        return;
    }
    ::OdemePlaniHazirla(hooks().database(), Hedef, sayi, EBastar->date());
    TaksitleriOku();
    ToplamHesapla();
}

void TFOdemeplani::TaksitleriOku() {
    ormo::db::Connection& c = hooks().database();
    // The position is noted before the load, which replaces the rows it refers to.
    const QModelIndex once = DbTaksitler->currentIndex();
    // Indsira settles the order of rows with the same Satirno, so they do not change places from
    // one read to the next.
    ormo::db::Query q(c, QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("Dtahsil")) +
                             QStringLiteral(" ORDER BY Satirno, Indsira"));
    q.open();
    ormo::ui::GridModel& m = DbTaksitler->gridModel();
    m.load(q);
    // Keeps the position within the new rows: from row 5 with 4 rows left, the cursor goes to row
    // 3. With no earlier position row and column are both -1 and become 0. An empty grid is
    // skipped, as it has no cell to stand on.
    if (!m.isEmpty())
        DbTaksitler->setCurrentIndex(
            m.index(qBound(0, once.row(), m.rowCount() - 1), qMax(once.column(), 0)));
}

// Sums the table and not the grid, so a change still in the cell editor counts only once its row
// has been written. Whether the sum matches Hedef is decided by OdemePlaniTamam alone.
void TFOdemeplani::ToplamHesapla() {
    const double toplam = OdemePlaniToplami(hooks().database());
    LToplam->setText(ormo::numeric::groupedNumber(toplam, 2));
    BKaydet->setEnabled(OdemePlaniTamam(toplam, Hedef));
}

// Writes date, amount and text of one grid row to the table row found by Indsira. Satirno is not
// passed on, which fits its read-only column. The sum follows at once, so BKaydet reflects the row
// just written.
void TFOdemeplani::satirYaz(int Satir) {
    const ormo::ui::GridModel& m = DbTaksitler->gridModel();
    OdemePlaniSatiriYaz(
        hooks().database(), m.value(Satir, QStringLiteral("Indsira")).toInt(),
        ormo::db::dateFromSerial(m.value(Satir, QStringLiteral("Tarih")).toDouble()),
        m.value(Satir, QStringLiteral("Miktar")).toDouble(),
        m.value(Satir, QStringLiteral("Aciklama")).toString());
    ToplamHesapla();
}

// Moves one cell to the right and from the last column back to the first of the same row: with 4
// columns, 1 leads to 2 and 3 leads to 0. Enter therefore goes round in one instalment and does
// not step down to the next.
void TFOdemeplani::sonrakiSutun() {
    const QModelIndex c = DbTaksitler->currentIndex();
    if (!c.isValid())
        return;
    // The typed value must be in the model before the cell is left, since writing the row takes
    // its values from there.
    DbTaksitler->commitEdit();
    const int sutun = c.column() + 1 < DbTaksitler->gridModel().columnCount() ? c.column() + 1 : 0;
    DbTaksitler->setCurrentIndex(DbTaksitler->gridModel().index(c.row(), sutun));
    // The first column closes the round: the row is written as a column change would.
    if (sutun == 0)
        DbTaksitler->postRow(c.row());
}

// Makes Enter move through the cells of the grid. The test covers the grid and its descendants, so
// a key pressed in a cell's editor counts as well.
bool TFOdemeplani::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && (w == DbTaksitler || DbTaksitler->isAncestorOf(w))) {
        // A cell's editor reports its keys here too, before the grid's own handling of Enter
        // (installed as the editor is made) closes it.
        if (event->type() == QEvent::ChildAdded && w == DbTaksitler->viewport()) {
            // Qt calls the filter installed last first, so installation waits for the next turn of
            // the event loop, when the grid has added its own. The editor is also the timer's
            // context: if it is gone by then, the call is dropped.
            if (auto* e = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                QTimer::singleShot(0, e, [this, e] { e->installEventFilter(this); });
        } else if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                // Moving on may write a row, and a database error must not leave an event handler
                // as an exception, which Qt does not support. It is shown as a message instead.
                try {
                    sonrakiSutun();
                } catch (const ormo::db::DbError& e) {
                    hooks().showError(e.message());
                }
                // The key ends here even after an error, so Enter in the grid cannot go on to
                // press a button of the dialog.
                return true;
            }
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
