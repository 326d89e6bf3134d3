/*
 * Loads one account's prices into the work table DCrfiyat, lets the user type new ones in a grid,
 * and turns the changed ones into special price rows. The account key is read from LCrsirano at
 * each step, so the label must be filled before prepareFields runs. Edited grid rows go back to
 * the work table through the row writer, and write then collects the changes from there, not from
 * the grid. Deleting the account's prices ends with the same load, which brings the grid in step
 * again.
 */
#include "accounts/windows/tfcarifiyatgir.h"

#include "accounts/cari_fiyat_sablonu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "stock/cari_ozel_fiyat.h"

#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

const QString kFiyat = QStringLiteral("Fiyat");

} // namespace

TFCariFiyatgir::TFCariFiyatgir(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCariFiyatgir"));
    setWindowTitle(QStringLiteral("Cari Fiyat Şablonu..."));
    QWidget* b = body();
    LCrsirano = ormo::ui::named(new QLabel(b), QStringLiteral("LCrsirano"));
    LCarikod = ormo::ui::named(new QLabel(b), QStringLiteral("LCarikod"));
    Lunvan = ormo::ui::named(new QLabel(b), QStringLiteral("Lunvan"));
    auto* cari = new QHBoxLayout;
    cari->addWidget(LCarikod);
    cari->addWidget(Lunvan, 1);
    cari->addWidget(LCrsirano);

    DbCrFiyat = new ormo::ui::GridView(b);
    DbCrFiyat->setObjectName(QStringLiteral("DbCrFiyat"));
    DbCrFiyat->setLook(hooks().gridLook());
    DbCrFiyat->setSelectionBehavior(QAbstractItemView::SelectItems);
    ormo::ui::GridModel& m = DbCrFiyat->gridModel();
    m.setColumns(
        {{QStringLiteral("Stokkod"), QStringLiteral("Stok Kod"), ColumnKind::Text, 110},
         {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 240},
         {QStringLiteral("Eskifiyat"), QStringLiteral("Şu Anki Fiyat"), ColumnKind::Float, 100},
         {kFiyat, QStringLiteral("Yeni Fiyat"), ColumnKind::Float, 100},
         {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 160}});
    // The price column is left out of this list and keeps the grid's default delegate, the one
    // whose closeEditor signal is connected below.
    auto* salt = new ormo::ui::ReadOnlyCells(DbCrFiyat);
    for (const char* alan : {"Stokkod", "Stokadi", "Eskifiyat", "Aciklama"})
        DbCrFiyat->setItemDelegateForColumn(m.columnOf(QString::fromLatin1(alan)), salt);
    // Sirano is not among the shown columns; it comes with the SELECT * of the load and tells
    // which work row takes the price.
    DbCrFiyat->setRowWriter([this](int satir) {
        const ormo::ui::GridModel& g = DbCrFiyat->gridModel();
        CariFiyatSatiriYaz(hooks().database(), g.value(satir, QStringLiteral("Sirano")).toInt(),
                           g.value(satir, kFiyat).toDouble());
    });
    DbCrFiyat->setErrorHandler([this](const QString& metin) { hooks().showError(metin); });
    DbCrFiyat->installEventFilter(this);
    // Enter in the price's editor stores it and goes on to the next row.
    connect(DbCrFiyat->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint ipucu) {
                // Qt's delegate gives this hint for Enter; Tab, Escape and loss of focus give
                // others, so they do not move the row on from here.
                if (ipucu == QAbstractItemDelegate::SubmitModelCache)
                    sonrakiSatir();
            });

    auto* layout = new QVBoxLayout(b);
    layout->addLayout(cari);
    layout->addWidget(DbCrFiyat, 1);

    BTumunuSil = addButton(QStringLiteral("BTumunuSil"),
                           QStringLiteral("Cariye Uygulanan Tüm Fiyatları İptal Et"),
                           [this] { TumFiyatlariSil(); });
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet-F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(DbCrFiyat);
    resize(780, 520);
}

// A label that is empty or holds no number gives 0.
int TFCariFiyatgir::crsirano() const {
    return LCrsirano->text().toInt();
}

void TFCariFiyatgir::prepareFields() {
    CariFiyatYukle();
}

// The member has the same name as the free function that fills the work table; without the leading
// :: the call would look for the member instead. The fill must come before the SELECT, which reads
// its result.
void TFCariFiyatgir::CariFiyatYukle() {
    ormo::db::Connection& c = hooks().database();
    ::CariFiyatYukle(c, crsirano());
    ormo::db::Query q(c, QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("DCrfiyat")) +
                             QStringLiteral(" ORDER BY Stokkod"));
    q.open();
    DbCrFiyat->gridModel().load(q);
    // The cursor starts on the new price of the first row, the column the user has come to fill.
    DbCrFiyat->setCurrentIndex(
        DbCrFiyat->gridModel().index(0, DbCrFiyat->gridModel().columnOf(kFiyat)));
}

bool TFCariFiyatgir::write() {
    // The row still being edited reaches the work table here; otherwise its price would be missing
    // from the changes collected two lines below.
    DbCrFiyat->postPending();
    ormo::db::Connection& c = hooks().database();
    CariOzelFiyatlariEkle(c, crsirano(), CariFiyatDegisenler(c), QDate::currentDate());
    return true;
}

// Both questions must be answered with 1; another answer leaves the special prices as they are.
// The pending row is posted before asking, so no half-finished edit is open when the reload
// replaces the rows.
void TFCariFiyatgir::TumFiyatlariSil() {
    DbCrFiyat->postPending();
    if (EvetHayirIptalSor(QStringLiteral(
            "Bu Cari İçin Yapılmış Tüm Fiyat Tanımlarını Silmek İstiyor musunuz ?..")) != 1)
        return;
    if (EvetHayirIptalSor(QStringLiteral(
            "Fiyatları Sonradan Geri Getiremezsiniz. Silmek İstediğinize Emin misiniz ?..")) != 1)
        return;
    CariOzelFiyatlariSil(hooks().database(), crsirano());
    hooks().warn(QStringLiteral("Bu Cariye Ait Fiyatlar Silindi !.."), 10001);
    CariFiyatYukle();
}

// Keeps the column and stops at the end: with 3 rows, row 1 goes on to row 2, while from row 2 the
// test 3 < 3 fails and the cursor stays.
void TFCariFiyatgir::sonrakiSatir() {
    const QModelIndex i = DbCrFiyat->currentIndex();
    if (i.isValid() && i.row() + 1 < DbCrFiyat->gridModel().rowCount())
        DbCrFiyat->setCurrentIndex(DbCrFiyat->gridModel().index(i.row() + 1, i.column()));
}

bool TFCariFiyatgir::eventFilter(QObject* watched, QEvent* event) {
    // Handles Enter while the grid itself has the focus and no editor is open. Returning true ends
    // the key here, so neither the grid nor the base dialog acts on it as well.
    if (watched == DbCrFiyat && event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            sonrakiSatir();
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
