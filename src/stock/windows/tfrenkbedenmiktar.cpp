/*
 * Edits one line's quantities in a grid of colours by sizes. prepareFields() reads the grid's
 * shape, then the saved cells, and sums them; while the user types, eventFilter() steps through
 * the cells on Enter and renews the total on key release. Cell text is read through Hucre(), so a
 * cell still being edited counts too. Saving needs whole numbers in the cells, which the check
 * built on yanlisHucre() ensures before write() stores them.
 */
#include "stock/windows/tfrenkbedenmiktar.h"

#include "platform/numeric/number_text.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"
#include "stock/windows/hucre_duzenleyici.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A quantity as typed: digits with a decimal comma or point.
bool sayiOku(const QString& metin, double& deger) {
    QString s = metin.trimmed();
    s.replace(u',', u'.');
    bool tamam = false;
    deger = s.toDouble(&tamam);
    return tamam;
}

// Reads a cell as it will be stored. Blank text counts as 0, while "3,5", letters or a number too
// large for int are refused with deger at 0.
bool tamSayiOku(const QString& metin, int& deger) {
    const QString s = metin.trimmed();
    if (s.isEmpty()) {
        deger = 0;
        return true;
    }
    bool tamam = false;
    deger = s.toInt(&tamam);
    return tamam;
}

} // namespace

TFRenkbedenMiktar::TFRenkbedenMiktar(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FRenkbedenMiktar"));
    setWindowTitle(QStringLiteral("Renk - Beden Miktarı Girişi ..."));
    auto* ana = new QVBoxLayout(body());
    GMiktar = new QTableWidget(body());
    GMiktar->setObjectName(QStringLiteral("GMiktar"));
    GMiktar->verticalHeader()->setFixedWidth(225);
    GMiktar->setSelectionMode(QAbstractItemView::SingleSelection);
    GMiktar->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    // The delegate is kept as a member because Hucre() asks it for cell text and eventFilter() for
    // the open editor.
    duzenleyici_ = new HucreDuzenleyici(this, 0, GMiktar);
    GMiktar->setItemDelegate(duzenleyici_);
    // With no editor open the keys go to the grid itself, so it needs the filter as well.
    GMiktar->installEventFilter(this);
    ana->addWidget(GMiktar, 1);
    auto* alt = new QFormLayout;
    LStokkod = new QLabel(body());
    LStokkod->setObjectName(QStringLiteral("LStokkod"));
    LStokadi = new QLabel(body());
    LStokadi->setObjectName(QStringLiteral("LStokadi"));
    LToplam = new QLabel(body());
    LToplam->setObjectName(QStringLiteral("LToplam"));
    alt->addRow(QStringLiteral("Stok Kod"), LStokkod);
    alt->addRow(QStringLiteral("Stok Adı"), LStokadi);
    alt->addRow(QStringLiteral("Toplam Miktar"), LToplam);
    ana->addLayout(alt);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCik = addLeaveButton(QStringLiteral("BCik"), QStringLiteral("Çık - ESC"));
    setFirstField(GMiktar);
    // Test and message both call yanlisHucre(), so the message names the very cell that failed.
    addCheck(
        GMiktar, [this] { return yanlisHucre().isEmpty(); }, [this] { return yanlisHucre(); });
    resize(720, 420);
}

// Asks the delegate by model index rather than the table item, so it also works for a cell that
// has no item.
QString TFRenkbedenMiktar::Hucre(int Satir, int Sutun) const {
    return duzenleyici_->metin(GMiktar->model()->index(Satir, Sutun));
}

// The current cell can be set only once the grid has its rows and columns.
void TFRenkbedenMiktar::prepareFields() {
    RenkBedenIzgarasiHazirla();
    GMiktar->setCurrentCell(0, 0);
}

// The shape has to be read first: izgara_ gives the row and column counts and is passed on to load
// the saved quantities, and write() later saves against the same izgara_.
void TFRenkbedenMiktar::RenkBedenIzgarasiHazirla() {
    ToplamMiktar = 0;
    ormo::db::Connection& c = hooks().database();
    izgara_ = RenkBedenIzgarasiOku(c, StokNo, BedenTipi);
    const int satirlar = izgara_.satirSayisi();
    const int sutunlar = izgara_.sutunSayisi();
    GMiktar->clear();
    GMiktar->setRowCount(satirlar);
    GMiktar->setColumnCount(sutunlar);
    // An item without colours has its row headed "Miktar", and one without sizes its column
    // likewise.
    GMiktar->setVerticalHeaderLabels(izgara_.RenkSiralari.isEmpty()
                                         ? QStringList{QStringLiteral("Miktar")}
                                         : izgara_.RenkKodlari);
    GMiktar->setHorizontalHeaderLabels(izgara_.BedenSiralari.isEmpty()
                                           ? QStringList{QStringLiteral("Miktar")}
                                           : izgara_.BedenAdlari);
    const QVector<QVector<double>> kayitli = RenkBedenSatirYukle(c, izgara_, StokNo, FisSatirNo);
    // Columns are filled up to RenkBedenSutunSiniri, the same bound the total uses; change the two
    // together.
    for (int r = 0; r < satirlar; ++r)
        for (int s = 0; s < qMin(sutunlar, RenkBedenSutunSiniri); ++s)
            GMiktar->setItem(r, s, new QTableWidgetItem(QString::number(kayitli[r][s])));
    RenkBedenToplamHesapla();
}

// Sums the cells as they stand, blanks skipped: 2, blank and 3 give 5. Text that is no number
// brings a message and an early return, which leaves ToplamMiktar and LToplam at their last good
// values, so the sum is built in a local first.
void TFRenkbedenMiktar::RenkBedenToplamHesapla() {
    double toplam = 0;
    for (int r = 0; r < GMiktar->rowCount(); ++r) {
        for (int s = 0; s < qMin(GMiktar->columnCount(), RenkBedenSutunSiniri); ++s) {
            const QString metin = Hucre(r, s).trimmed();
            if (metin.isEmpty())
                continue;
            double deger = 0;
            if (!sayiOku(metin, deger)) {
                HataMesaj(QStringLiteral("Miktarlara sadece sayı giriniz."), 10001);
                return;
            }
            toplam += deger;
        }
    }
    ToplamMiktar = toplam;
    LToplam->setText(ormo::numeric::groupedNumber(ToplamMiktar, 2));
}

// The first cell, by row and then column, that holds no whole number; counted from 1.
QString TFRenkbedenMiktar::yanlisHucre() const {
    for (int r = 0; r < GMiktar->rowCount(); ++r) {
        for (int s = 0; s < GMiktar->columnCount(); ++s) {
            int deger = 0;
            // Blank cells pass as 0. "2,5" stops here although the running total can add it, since
            // write() keeps whole numbers.
            if (!tamSayiOku(Hucre(r, s), deger))
                return QStringLiteral("Miktarı doğru giriniz. Satır : %1 , Sütun : %2")
                    .arg(r + 1)
                    .arg(s + 1);
        }
    }
    return {};
}

// Moves right, then to the start of the next row, and from the last cell back to the first. In a
// grid of 2 rows and 3 columns, (0,2) leads to (1,0) and (1,2) to (0,0).
void TFRenkbedenMiktar::sonrakiHucre() {
    int r = GMiktar->currentRow();
    int s = GMiktar->currentColumn() + 1;
    if (s >= GMiktar->columnCount()) {
        s = 0;
        r = r + 1 >= GMiktar->rowCount() ? 0 : r + 1;
    }
    GMiktar->setFocus();
    GMiktar->setCurrentCell(r, s);
}

// Handles keys for the grid and for the open cell editor alike; other objects and keys go to the
// base class.
bool TFRenkbedenMiktar::eventFilter(QObject* watched, QEvent* event) {
    const bool hucre = watched == GMiktar || watched == duzenleyici_->acik();
    if (hucre && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        const int k = tus->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        // Returning true swallows Enter, so neither the grid nor the base dialog acts on it as
        // well.
        if (event->type() == QEvent::KeyPress && enter) {
            sonrakiHucre();
            return true;
        }
        // The sum waits for the release because on the press the character is not yet in the text.
        // Releases from a held key are skipped, so the total is renewed once, when the key is let
        // go.
        if (event->type() == QEvent::KeyRelease && !enter && k != Qt::Key_Escape &&
            k != Qt::Key_F9 && !tus->isAutoRepeat())
            RenkBedenToplamHesapla();
    }
    return EntryDialog::eventFilter(watched, event);
}

// Relies on the check having passed: the result of tamSayiOku() is not tested here, and an
// unreadable cell would go in as 0.
bool TFRenkbedenMiktar::write() {
    QVector<QVector<int>> hucreler(GMiktar->rowCount(), QVector<int>(GMiktar->columnCount(), 0));
    for (int r = 0; r < GMiktar->rowCount(); ++r)
        for (int s = 0; s < GMiktar->columnCount(); ++s)
            tamSayiOku(Hucre(r, s), hucreler[r][s]);
    // Brings ToplamMiktar up to date before the dialog closes, as the caller takes it for the
    // line's quantity and the cells may have changed without a key release.
    RenkBedenToplamHesapla();
    RenkBedenIzgarasiYaz(hooks().database(), izgara_, StokNo, FisSatirNo, hucreler);
    return true;
}
