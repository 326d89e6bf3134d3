/*
 * Collects many transfers in a grid and saves them together against one counter account. The
 * window keeps its rows in two places: the grid model, and the work table Dtopcrhar, to which
 * satirYaz writes a row when the grid posts it. prepareFields resets the table and loads the grid
 * from it; typing, the account picker and the thousands key then change the grid and post the row.
 * write first posts what is still pending, since its checks and the save get the connection and
 * not the grid.
 */
#include "accounts/windows/tftopvirgir.h"

#include "accounts/cari_virman.h"
#include "accounts/windows/cari_secimi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::ColumnKind;

namespace {

constexpr int kYardim = 10001;
// Amounts from this value up are not multiplied again, so a result of binKati stays below
// 1,000,000,000,000.
constexpr double kBinKatSiniri = 1000000000.0;

} // namespace

TFTopvirgir::TFTopvirgir(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FTopvirgir"));
    setWindowTitle(QStringLiteral("Toplu Virman Girişi"));
    QWidget* b = body();
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    ECari = ormo::ui::comboField(b, QStringLiteral("ECari"));
    auto* baslik = new QFormLayout;
    baslik->addRow(QStringLiteral("Tarih"), ETarih);
    baslik->addRow(QStringLiteral("Cari Hesap"), ECari);

    DBTopvir = new ormo::ui::GridView(b);
    DBTopvir->setObjectName(QStringLiteral("DBTopvir"));
    DBTopvir->setLook(hooks().gridLook());
    DBTopvir->setSelectionBehavior(QAbstractItemView::SelectItems);
    ormo::ui::GridModel& m = DBTopvir->gridModel();
    // Sirano and Crsirano have no column here, yet satirYaz and SatirCariSec read and set them by
    // field name. Renaming a field here also breaks the comparisons in binKati and eventFilter.
    m.setColumns(
        {{QStringLiteral("Carikod"), QStringLiteral("Cari Kod"), ColumnKind::Text, 100},
         {QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 220},
         {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 200, 40},
         {QStringLiteral("Alacak"), QStringLiteral("Alacaklı"), ColumnKind::Float, 100},
         {QStringLiteral("Borc"), QStringLiteral("Borçlu"), ColumnKind::Float, 100}});
    // A row's account comes only from the picker.
    auto* salt = new ormo::ui::ReadOnlyCells(DBTopvir);
    for (const char* alan : {"Carikod", "Unvan"})
        DBTopvir->setItemDelegateForColumn(m.columnOf(QString::fromLatin1(alan)), salt);
    DBTopvir->setRowWriter([this](int satir) { satirYaz(satir); });
    DBTopvir->setErrorHandler([this](const QString& metin) { hooks().showError(metin); });
    // The filter sees a key before the grid does, which lets F10 and Space get a meaning of their
    // own. While a cell is being edited the keys go to its editor instead, so a space can still be
    // typed there.
    DBTopvir->installEventFilter(this);
    connect(DBTopvir, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.column() == DBTopvir->gridModel().columnOf(QStringLiteral("Carikod")))
            SatirCariSec();
    });
    // Qt's delegates close an editor with SubmitModelCache on Enter. Tab and Escape bring other
    // hints, so they do not run sonrakiHucre.
    connect(DBTopvir->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint ipucu) {
                if (ipucu == QAbstractItemDelegate::SubmitModelCache)
                    sonrakiHucre();
            });
    auto* l = new QVBoxLayout(b);
    l->addLayout(baslik);
    l->addWidget(DBTopvir, 1);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCik = addLeaveButton(QStringLiteral("BCik"), QStringLiteral("Çık"));
    setFirstField(ETarih);
    keepPlacement(QStringLiteral("Topvirgir"));
    resize(720, 480);
}

void TFTopvirgir::prepareFields() {
    ormo::db::Connection& c = hooks().database();
    // Must come before gridiAc, which shows the table as this call leaves it.
    TopluVirmanTemizle(c);
    gridiAc();
    ETarih->setDate(QDate::currentDate());
    ECari->clear();
    Query q(c, QStringLiteral("SELECT Crsirano, Unvan FROM Carikart ORDER BY Unvan"));
    // The entry carries the account number as its data, so write can tell apart two accounts that
    // have the same title.
    for (q.open(); !q.eof(); q.next())
        ECari->addItem(q.asText(QStringLiteral("Unvan")), q.asInt(QStringLiteral("Crsirano")));
    // Qt makes the first entry added to an empty combo box current. Going back to -1 forces a
    // deliberate choice, as write refuses to save without one.
    ECari->setCurrentIndex(-1);
}

void TFTopvirgir::gridiAc() {
    ormo::db::Connection& c = hooks().database();
    Query q(c, QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("Dtopcrhar")) +
                   QStringLiteral(" ORDER BY Sirano"));
    q.open();
    ormo::ui::GridModel& m = DBTopvir->gridModel();
    m.load(q);
    DBTopvir->setCurrentRow(0);
}

// Copies one grid row into a TopluVirmanSatiri and stores it under its Sirano.
void TFTopvirgir::satirYaz(int satir) {
    ormo::ui::GridModel& m = DBTopvir->gridModel();
    TopluVirmanSatiri s;
    s.Sirano = m.value(satir, QStringLiteral("Sirano")).toInt();
    if (s.Sirano == 0) { // a row appended in the grid
        s.Sirano = TopluVirmanSatirEkle(hooks().database());
        // The new key goes back into the grid, so that a later post of the same row finds it and
        // does not add a second record.
        m.setValue(satir, QStringLiteral("Sirano"), s.Sirano);
    }
    s.Crsirano = m.value(satir, QStringLiteral("Crsirano")).toInt();
    s.Carikod = m.value(satir, QStringLiteral("Carikod")).toString();
    s.Unvan = m.value(satir, QStringLiteral("Unvan")).toString();
    s.Aciklama = m.value(satir, QStringLiteral("Aciklama")).toString();
    s.Borc = m.value(satir, QStringLiteral("Borc")).toDouble();
    s.Alacak = m.value(satir, QStringLiteral("Alacak")).toDouble();
    TopluVirmanSatiriYaz(hooks().database(), s);
}

void TFTopvirgir::SatirCariSec() {
    const int satir = DBTopvir->currentRow();
    if (satir < 0)
        return;
    CariSecimIstegi istek;
    istek.SiralamaTuru = 1;
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariSecKodlu(this, istek);
    if (!s.Secildi)
        return;
    ormo::ui::GridModel& m = DBTopvir->gridModel();
    m.setValue(satir, QStringLiteral("Crsirano"), s.Crsirano);
    m.setValue(satir, QStringLiteral("Carikod"), s.Carikod);
    m.setValue(satir, QStringLiteral("Unvan"), s.Unvan.left(40));
    // Posted once after all three account fields are set, so the work table never gets the number
    // of one account with the code of another.
    DBTopvir->postRow(satir);
    setChanged(true);
}

// Moves on after Enter: to the next column, else to the first column of the next row, else to a
// new row. With five columns and three rows, Enter in column 4 of row 0 leads to column 0 of row
// 1; in column 4 of row 2 it appends row 3.
void TFTopvirgir::sonrakiHucre() {
    const QModelIndex i = DBTopvir->currentIndex();
    if (!i.isValid())
        return;
    ormo::ui::GridModel& m = DBTopvir->gridModel();
    if (i.column() + 1 < m.columnCount()) {
        DBTopvir->setCurrentIndex(m.index(i.row(), i.column() + 1));
        return;
    }
    if (i.row() + 1 < m.rowCount()) {
        DBTopvir->setCurrentIndex(m.index(i.row() + 1, 0));
        return;
    }
    const int yeni = m.appendRow();
    DBTopvir->setCurrentIndex(m.index(yeni, 0));
}

// Multiplies the amount in the current cell by 1000. Pressed on 5 it gives 5,000, then 5,000,000,
// then 5,000,000,000; a fourth press changes nothing, as the limit is passed.
void TFTopvirgir::binKati() {
    const QModelIndex i = DBTopvir->currentIndex();
    ormo::ui::GridModel& m = DBTopvir->gridModel();
    if (!i.isValid())
        return;
    const QString alan = m.column(i.column()).field;
    if (alan != QLatin1String("Borc") && alan != QLatin1String("Alacak"))
        return;
    // Takes in an edit still pending, so the value read next is the one last typed.
    DBTopvir->postPending();
    const double deger = m.value(i.row(), alan).toDouble();
    if (deger < kBinKatSiniri) {
        m.setValue(i.row(), alan, deger * 1000);
        DBTopvir->postRow(i.row());
    }
}

bool TFTopvirgir::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBTopvir && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Without a current cell the field name is empty and neither key below matches.
        const QString alan =
            DBTopvir->currentIndex().isValid()
                ? DBTopvir->gridModel().column(DBTopvir->currentIndex().column()).field
                : QString();
        if (k->key() == Qt::Key_F10 && alan == QLatin1String("Carikod")) {
            SatirCariSec();
            return true;
        }
        // Space is taken over in the two amount columns alone; elsewhere it keeps its usual effect
        // in the grid.
        if (k->key() == Qt::Key_Space &&
            (alan == QLatin1String("Borc") || alan == QLatin1String("Alacak"))) {
            binKati();
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}

bool TFTopvirgir::write() {
    DBTopvir->postPending();
    ormo::db::Connection& c = hooks().database();
    // 0 stands for no counter account chosen.
    const int karsi = ECari->currentIndex() >= 0 ? ECari->currentData().toInt() : 0;
    if (karsi == 0) {
        hooks().warn(QStringLiteral("Bir Cari Hesap Seçmelisiniz !.."), kYardim);
        ECari->setFocus();
        return false;
    }
    if (TopluVirmanIkiYonlu(c)) {
        hooks().warn(QStringLiteral("Sadece Borç veya Alacak miktarı girmelisiniz !.."), kYardim);
        DBTopvir->setFocus();
        return false;
    }
    // A row with an amount and no account would move money to no account.
    if (TopluVirmanHesapsizSatir(c)) {
        hooks().warn(QStringLiteral("Cari Hesabı Seçilmemiş Satır Var !.."), kYardim);
        DBTopvir->setFocus();
        return false;
    }
    TopluVirmanKaydet(c, karsi, ETarih->date());
    return true;
}
