/*
 * Enters one kind of movement for many accounts at once. The rows live in a work table and the
 * grid is only a view of it: prepareFields starts it, BhazirlaClick has it prepared from the
 * amount and description, and edited rows go back through satirYaz. On saving, write posts the
 * last edit, checks the heading fields and hands them to TopluCariharKaydet without passing any
 * grid rows. Pending edits must therefore be posted before the table is read or saved. The sort
 * order in sira_ also decides which column the typed search looks in.
 */
#include "accounts/windows/tftopcrhargir.h"

#include "accounts/windows/komsu_bolumler.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/turkish_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::ColumnKind;

namespace {

constexpr int kYardim = 10001;
// Base name only; the table actually read is the one c.work() returns for it.
const QString kTablo = QStringLiteral("Dtopcrhar");

} // namespace

TFTopcrhargir::TFTopcrhargir(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FTopcrhargir"));
    setWindowTitle(QStringLiteral("Toplu Cari Hareket Girişi"));
    QWidget* b = body();

    Etarih = new ormo::ui::DateEdit(b);
    Etarih->setObjectName(QStringLiteral("Etarih"));
    Ehartip = new QComboBox(b);
    Ehartip->setObjectName(QStringLiteral("Ehartip"));
    Emiktar = new ormo::ui::NumberEdit(2, b);
    Emiktar->setObjectName(QStringLiteral("Emiktar"));
    Eaciklama = new QLineEdit(b);
    Eaciklama->setObjectName(QStringLiteral("Eaciklama"));
    Eaciklama->setMaxLength(40);
    EKasakod = new QComboBox(b);
    EKasakod->setObjectName(QStringLiteral("EKasakod"));

    auto* karsi = new QGroupBox(QStringLiteral(" Karşı Muhasebe Kodu "), b);
    EKarmuhkodu = new QLineEdit(karsi);
    EKarmuhkodu->setObjectName(QStringLiteral("EKarmuhkodu"));
    BKarmuhsec = new QToolButton(karsi);
    BKarmuhsec->setObjectName(QStringLiteral("BKarmuhsec"));
    BKarmuhsec->setText(QStringLiteral("..."));
    BKarmuhsec->setFocusPolicy(Qt::NoFocus);
    // Hidden holder of the contra account's serial number. "0" means that no account has been
    // found for the code.
    LKarmuhsirano = new QLabel(QStringLiteral("0"), karsi);
    LKarmuhsirano->setObjectName(QStringLiteral("LKarmuhsirano"));
    LKarmuhsirano->hide();
    Lhesapadi = new QLabel(karsi);
    Lhesapadi->setObjectName(QStringLiteral("Lhesapadi"));
    auto* karsiSatir = new QHBoxLayout(karsi);
    karsiSatir->addWidget(EKarmuhkodu);
    karsiSatir->addWidget(BKarmuhsec);
    karsiSatir->addWidget(Lhesapadi, 1);

    auto* baslik = new QFormLayout;
    baslik->addRow(QStringLiteral("Tarih"), Etarih);
    baslik->addRow(QStringLiteral("Hareket Tipi"), Ehartip);
    baslik->addRow(QStringLiteral("Miktar"), Emiktar);
    baslik->addRow(QStringLiteral("Açıklama"), Eaciklama);
    baslik->addRow(QStringLiteral("Kasa"), EKasakod);

    DbTopCrharGir = new ormo::ui::GridView(b);
    DbTopCrharGir->setObjectName(QStringLiteral("DbTopCrharGir"));
    DbTopCrharGir->setLook(hooks().gridLook());
    DbTopCrharGir->setSelectionBehavior(QAbstractItemView::SelectItems);
    ormo::ui::GridModel& m = DbTopCrharGir->gridModel();
    m.setColumns(
        {{QStringLiteral("Carikod"), QStringLiteral("Cari Kod"), ColumnKind::Text, 100},
         {QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 220},
         {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 220, 40},
         {QStringLiteral("Bakiye"), QString(), ColumnKind::Float, 100},
         {QStringLiteral("Borc"), QStringLiteral("Miktar"), ColumnKind::Float, 100}});
    // Leaves only the description and the amount open to typing. The account is changed through
    // CariDegistir, which keeps key, code and name together.
    auto* salt = new ormo::ui::ReadOnlyCells(DbTopCrharGir);
    for (const char* alan : {"Carikod", "Unvan", "Bakiye"})
        DbTopCrharGir->setItemDelegateForColumn(m.columnOf(QString::fromLatin1(alan)), salt);
    // Posting a changed row ends in satirYaz, so postPending and postRow are what bring the work
    // table up to date.
    DbTopCrharGir->setRowWriter([this](int satir) { satirYaz(satir); });
    DbTopCrharGir->setErrorHandler([this](const QString& metin) { hooks().showError(metin); });
    // The filter sees key presses before the grid does, for Enter and F10; the search listens to
    // key releases instead.
    DbTopCrharGir->installEventFilter(this);
    connect(DbTopCrharGir, &ormo::ui::GridView::keyReleased, this, &TFTopcrhargir::aramaTusu);
    connect(DbTopCrharGir, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.column() == DbTopCrharGir->gridModel().columnOf(QStringLiteral("Carikod")))
            CariDegistir();
    });
    // Enter in a cell's editor stores the cell and goes on to the next one.
    connect(DbTopCrharGir->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint ipucu) {
                // Only this hint moves on. Leaving the editor with Escape, or by losing focus,
                // closes it with another hint and the current cell stays.
                if (ipucu == QAbstractItemDelegate::SubmitModelCache)
                    sonrakiHucre();
            });
    // Clicks on the other headings do nothing, since only these three columns have a sort order.
    connect(DbTopCrharGir->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) {
        const QString alan = DbTopCrharGir->gridModel().column(s).field;
        if (alan == QLatin1String("Carikod"))
            Sirala(TopluCariharSirasi::Carikod);
        else if (alan == QLatin1String("Unvan"))
            Sirala(TopluCariharSirasi::Unvan);
        else if (alan == QLatin1String("Bakiye"))
            Sirala(TopluCariharSirasi::Bakiye);
    });
    auto* ipucu = new QLabel(QStringLiteral("Arama yapmak istediğiniz kolonun başlığını tıklayın.\n"
                                            "Daha sonra o kolonda arayacağınız kaydı yazın."),
                             b);
    auto* gridKutusu = new QGroupBox(b);
    gridKutusu->setObjectName(QStringLiteral("Gridgrup"));
    auto* gridDuzen = new QVBoxLayout(gridKutusu);
    gridDuzen->addWidget(DbTopCrharGir);

    auto* layout = new QVBoxLayout(b);
    layout->addLayout(baslik);
    layout->addWidget(karsi);
    layout->addWidget(ipucu);
    layout->addWidget(gridKutusu, 1);

    Bhazirla = addButton(QStringLiteral("Bhazirla"), QStringLiteral("Hazırla"),
                         [this] { BhazirlaClick(); });
    Bkaydet = addSaveButton(QStringLiteral("Bkaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(Etarih);

    // textEdited fires for the user's typing but not for setText or clear, so filling the code
    // from the program does not start the lookup.
    connect(EKarmuhkodu, &QLineEdit::textEdited, this, &TFTopcrhargir::EKarmuhkoduChange);
    connect(BKarmuhsec, &QToolButton::clicked, this, &TFTopcrhargir::karsiHesapSec);
    resize(760, 560);
}

// Brings the window to its starting state. TopluCariharTemizle runs before the grid is read, so
// the grid shows the work table as that call leaves it, and the sort order is set first because
// gridiAc uses it.
void TFTopcrhargir::prepareFields() {
    ormo::db::Connection& c = hooks().database();
    TopluCariharTemizle(c);
    sira_ = TopluCariharSirasi::Unvan;
    gridiAc();
    EKarmuhkodu->clear();
    LKarmuhsirano->setText(QStringLiteral("0"));
    Lhesapadi->clear();
    Etarih->setDate(QDate::currentDate());
    Eaciklama->setText(QStringLiteral("Toplu Hareket Girişi"));

    Query tipler(c, QStringLiteral("SELECT Chartip.* FROM Chartip WHERE Chargir = 1 ORDER BY "
                                   "Carhartip"));
    Ehartip->clear();
    // The blank first entry carries 0, which TopluCariharKontrol treats as no type chosen.
    Ehartip->addItem(QString(), 0);
    for (tipler.open(); !tipler.eof(); tipler.next())
        Ehartip->addItem(tipler.asText(QStringLiteral("Tipprompt")),
                         tipler.asInt(QStringLiteral("Carhartip")));
    // Only the boxes this user may use are offered.
    Query kasalar(c);
    Query izinler(c);
    KasaListesiAc(kasalar, izinler);
    EKasakod->clear();
    // Here too 0 stands for no choice. It is refused only for types 1 and 2.
    EKasakod->addItem(QString(), 0);
    for (; !kasalar.eof(); kasalar.next())
        EKasakod->addItem(kasalar.asText(QStringLiteral("Kasaadi")),
                          kasalar.asInt(QStringLiteral("Sirano")));
}

// Replaces the grid's content with the work table in the current order and goes to the first row.
// An edit not yet posted would be lost, which is why Sirala and BhazirlaClick post first.
void TFTopcrhargir::gridiAc() {
    ormo::db::Connection& c = hooks().database();
    Query q(c, QStringLiteral("SELECT * FROM ") + c.work(kTablo) + QStringLiteral(" ORDER BY ") +
                   TopluCariharSiraAlani(sira_));
    q.open();
    DbTopCrharGir->gridModel().load(q);
    DbTopCrharGir->setCurrentRow(0);
}

void TFTopcrhargir::Sirala(TopluCariharSirasi Sira) {
    DbTopCrharGir->postPending();
    sira_ = Sira;
    gridiAc();
}

// The amount and the description reach the rows only through this button. write does not hand them
// over, so changing either field afterwards has no effect until the rows are prepared again.
void TFTopcrhargir::BhazirlaClick() {
    DbTopCrharGir->postPending();
    TopluCariharHazirla(hooks().database(), Emiktar->value(), Eaciklama->text());
    gridiAc();
}

// Called by the grid for a row to be stored. Sirano and Crsirano are not columns but come from the
// row's data by name. The balance is left out, as it is only displayed.
void TFTopcrhargir::satirYaz(int satir) {
    const ormo::ui::GridModel& m = DbTopCrharGir->gridModel();
    TopluCariharSatiri s;
    s.Sirano = m.value(satir, QStringLiteral("Sirano")).toInt();
    s.Crsirano = m.value(satir, QStringLiteral("Crsirano")).toInt();
    s.Carikod = m.value(satir, QStringLiteral("Carikod")).toString();
    s.Unvan = m.value(satir, QStringLiteral("Unvan")).toString();
    s.Aciklama = m.value(satir, QStringLiteral("Aciklama")).toString();
    s.Borc = m.value(satir, QStringLiteral("Borc")).toDouble();
    TopluCariharSatiriYaz(hooks().database(), s);
}

// Replaces the account of the current row. Without a row, or when the selection is cancelled,
// nothing changes.
void TFTopcrhargir::CariDegistir() {
    const int satir = DbTopCrharGir->currentRow();
    if (satir < 0)
        return;
    int crsirano = 0;
    QString unvan;
    if (!CariHesapSec(this, crsirano, unvan))
        return;
    QString kod;
    Query q(hooks().database());
    // Reads the code, and the name again, by the chosen key, so that both belong to the same
    // account.
    CariKodAdiGetir(q, crsirano, kod, unvan);
    ormo::ui::GridModel& m = DbTopCrharGir->gridModel();
    // Key, code and name are set together and posted once, so the work table does not receive the
    // key of one account with the code of another.
    m.setValue(satir, QStringLiteral("Crsirano"), crsirano);
    m.setValue(satir, QStringLiteral("Carikod"), kod);
    // A name of 45 characters keeps its first 40.
    m.setValue(satir, QStringLiteral("Unvan"), unvan.left(40));
    DbTopCrharGir->postRow(satir);
}

// Looks the code up after each edit. The old result is cleared first, so a half-typed code cannot
// keep the serial number of the account found before. The match is on the whole code: on the way
// to "100", the texts "1" and "10" are looked up as codes of their own.
void TFTopcrhargir::EKarmuhkoduChange() {
    LKarmuhsirano->setText(QStringLiteral("0"));
    Lhesapadi->clear();
    if (EKarmuhkodu->text().isEmpty())
        return;
    ormo::db::Connection& c = hooks().database();
    // The table of accounts may be absent from the database; a typed code then counts as undefined
    // instead of raising a query error.
    if (c.tableExists(QStringLiteral("Hesplan"))) {
        Query q(c, QStringLiteral("SELECT Sirano, Hesapadi FROM Hesplan WHERE Hesapkod = :Kod"));
        q.bind(QStringLiteral("Kod"), EKarmuhkodu->text());
        q.open();
        if (!q.eof()) {
            LKarmuhsirano->setText(QString::number(q.asInt(QStringLiteral("Sirano"))));
            Lhesapadi->setText(q.asText(QStringLiteral("Hesapadi")));
            return;
        }
    }
    // Reached both when the table is absent and when no account has the code. The serial number is
    // still "0" here, and the check before saving relies on that.
    Lhesapadi->setText(QStringLiteral("Tanımsız Hesap"));
}

// Setting the code here does not trigger EKarmuhkoduChange, so the serial number and the name have
// to be filled by hand.
void TFTopcrhargir::karsiHesapSec() {
    SecilenHesap h;
    if (!MuhasebeHesabiSec(this, EKarmuhkodu->text(), h))
        return;
    EKarmuhkodu->setText(h.Hesapkod);
    LKarmuhsirano->setText(QString::number(h.Sirano));
    Lhesapadi->setText(h.Hesapadi);
}

// Tests the heading fields in a fixed order and stops at the first failure, with the focus on the
// field concerned. It only reads, so it can be run again after a correction.
bool TFTopcrhargir::TopluCariharKontrol() {
    // Returns false so that a failed test can warn, set the focus and leave in one statement.
    const auto uyar = [this](QWidget* alan, const QString& mesaj) {
        hooks().warn(mesaj, kYardim);
        alan->setFocus();
        return false;
    };
    ormo::db::Connection& c = hooks().database();
    const int tur = Ehartip->currentData().toInt();
    const int kasa = EKasakod->currentData().toInt();
    if (Etarih->isEmpty())
        return uyar(Etarih, QStringLiteral("Bir Tarih Girmelisiniz !.."));
    // The same limits as a single movement: the user's dates and boxes.
    if (!TarihAraligiKontrol(true, Etarih->date())) {
        Etarih->setFocus();
        return false;
    }
    // Types 1 and 2 cannot be saved without a cash box. With no type chosen this test is passed
    // over, and the missing type is reported further down.
    if ((tur == 1 || tur == 2) && kasa == 0)
        return uyar(EKasakod, QStringLiteral("Kasayı Seçmelisiniz !.."));
    Query q(c);
    // A chosen box is tested against the user's rights whatever the type, including types that do
    // not require one.
    if (kasa != 0 && !KasaYetkiKontrol(q, kasa, Kullanici, true)) {
        EKasakod->setFocus();
        return false;
    }
    if (tur == 0)
        return uyar(Ehartip, QStringLiteral("Hareket Tipini Seçmelisiniz !.."));
    // Only types 5 and 6 need a contra account.
    if (tur == 5 || tur == 6) {
        if (EKarmuhkodu->text().isEmpty())
            return uyar(EKarmuhkodu, QStringLiteral("Muhasebe Kodunu Seçmelisiniz !.."));
        // Looks the stored serial number up again instead of relying on the name shown. This
        // catches a typed code without a match, whose serial number is 0, and an account removed
        // since it was found.
        if (!c.tableExists(QStringLiteral("Hesplan")) ||
            !c.scalar(QStringLiteral("SELECT Sirano FROM Hesplan WHERE Sirano = :Sirano"),
                      {{QStringLiteral("Sirano"), LKarmuhsirano->text().toInt()}})
                 .isValid())
            return uyar(EKarmuhkodu, QStringLiteral("Tanımsız Muhasebe Kodu !.."));
    }
    return true;
}

bool TFTopcrhargir::write() {
    // The row being edited must be in the work table before anything else, because the save works
    // from there and would otherwise miss the last change.
    DbTopCrharGir->postPending();
    if (!TopluCariharKontrol())
        return false;
    ormo::db::Connection& c = hooks().database();
    TopluCariharBaslik b;
    b.Tarih = Etarih->date();
    b.Tur = Ehartip->currentData().toInt();
    b.Calistipi = c.scalar(QStringLiteral("SELECT Calistipi FROM Chartip WHERE Carhartip = :Tur"),
                           {{QStringLiteral("Tur"), b.Tur}})
                      .toInt();
    b.Kasasira = EKasakod->currentData().toInt();
    // Without a box the code keeps its initial value and no query is made.
    if (b.Kasasira != 0)
        b.Kasakod = c.scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = :Kasa"),
                             {{QStringLiteral("Kasa"), b.Kasasira}})
                        .toString();
    // Passed on for all types, though TopluCariharKontrol verifies it only for 5 and 6; it is 0
    // when no account was found.
    b.Khesmuhsno = LKarmuhsirano->text().toInt();
    // Gets the grid's current order along with the heading fields.
    TopluCariharKaydet(c, b, sira_);
    return true;
}

// Goes one cell to the right, read-only cells included, and from the last column to the start of
// the next row. With five columns, row 2 column 1 leads to row 2 column 2, and row 2 column 4 to
// row 3 column 0. In the last cell of the last row it stays put.
void TFTopcrhargir::sonrakiHucre() {
    ormo::ui::GridView* g = DbTopCrharGir;
    const QModelIndex i = g->currentIndex();
    if (!i.isValid())
        return;
    const int sutunlar = g->gridModel().columnCount();
    if (i.column() + 1 < sutunlar)
        g->setCurrentIndex(g->gridModel().index(i.row(), i.column() + 1));
    else if (i.row() + 1 < g->gridModel().rowCount())
        g->setCurrentIndex(g->gridModel().index(i.row() + 1, 0));
}

// Type-ahead search. arama_ keeps the text typed so far between key releases, and the title of the
// box around the grid shows it. The keys returned on here have their own work in the window and
// must not clear the search.
void TFTopcrhargir::aramaTusu(QKeyEvent* tus) {
    if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter || tus->key() == Qt::Key_F10 ||
        tus->key() == Qt::Key_F9)
        return;
    // searchKey works on a copy, so arama_ stays as it was when the current column turns out not
    // to be searchable.
    QString metin = arama_;
    bool alindi = false;
    hooks().searchKey(*tus, metin, alindi);
    // The layout made the group box the grid's parent, and the casts below depend on that. Putting
    // another widget between the two would break them.
    QWidget* kutu = DbTopCrharGir->parentWidget();
    // A key the search does not take ends it: the text and the title are emptied, and the next
    // letter starts afresh.
    if (!alindi) {
        arama_.clear();
        static_cast<QGroupBox*>(kutu)->setTitle(QString());
        return;
    }
    const ormo::ui::GridColumn* sutun = DbTopCrharGir->currentColumn();
    if (!sutun ||
        (sutun->field != QLatin1String("Carikod") && sutun->field != QLatin1String("Unvan")))
        return;
    arama_ = metin;
    static_cast<QGroupBox*>(kutu)->setTitle(metin);
    // In balance order there is no text column to search, so the typed text is shown but the row
    // does not move.
    if (sira_ == TopluCariharSirasi::Bakiye)
        return;
    // The column searched follows the sort order, not the current cell. Sorted by name, typing
    // "AK" with the cursor on a code still finds the first name that begins with AK.
    const QString alan =
        sira_ == TopluCariharSirasi::Carikod ? QStringLiteral("Carikod") : QStringLiteral("Unvan");
    const ormo::ui::GridModel& m = DbTopCrharGir->gridModel();
    // Both sides go through trUpper, so upper and lower case match each other.
    const QString aranan = ormo::db::trUpper(metin);
    // Takes the first match from the top in the current order. Without one the current row stays
    // and the typed text is kept.
    for (int r = 0; r < m.rowCount(); ++r) {
        if (ormo::db::trUpper(m.value(r, alan).toString()).startsWith(aranan)) {
            DbTopCrharGir->setCurrentRow(r);
            DbTopCrharGir->setFocus();
            return;
        }
    }
}

// Handles Enter and F10 pressed on the grid itself. Returning true ends the event, so Enter
// neither reaches the grid nor goes on to the dialog. Keys typed in an open cell editor go to the
// editor instead, and there the closeEditor connection does the moving.
bool TFTopcrhargir::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DbTopCrharGir && event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            sonrakiHucre();
            return true;
        }
        if (tus->key() == Qt::Key_F10) {
            const ormo::ui::GridColumn* sutun = DbTopCrharGir->currentColumn();
            if (sutun && sutun->field == QLatin1String("Carikod"))
                CariDegistir();
            // F10 is swallowed in the other columns too, where it does nothing.
            return true;
        }
    }
    // The remaining events go to the base class, which keeps its own filtering working.
    return EntryDialog::eventFilter(watched, event);
}
