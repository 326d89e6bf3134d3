/*
 * Leads the user through importing one Excel sheet into the open company: open the workbook, read
 * a sheet, check it, import it. Each handler first closes the later steps, then enables the next
 * button only if its own work succeeded. The state carried between the steps is the open workbook
 * and the import object built on one of its sheets; the object that passed the check is the one
 * that imports. The grid is only a preview and feeds neither the check nor the import. Database
 * errors are caught in the handlers and shown, and a finished import closes the window.
 */
#include "exchange/windows/tfexceldenal.h"

#include "exchange/aktarim_yazici.h"
#include "exchange/excel_aktarim.h"
#include "platform/db/db_error.h"
#include "platform/messages/messages.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_placement.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/message_windows.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

constexpr int kExcelUyari = 10001;
constexpr int kExcelYardim = 10002;
// The same key saves the window placement in done() and restores it in the constructor; the two
// must agree.
const QString kExcelalYerlesim = QStringLiteral("Exceldenal");

// Turns a cell into preview text. Fifteen significant digits keep a 13-digit number such as
// 8690123456789 whole, where the default of six would show 8.69012e+12; it also hides binary
// noise, so 0.1 stays 0.1. An empty cell gives an empty string, for which BSayfaClick creates no
// grid item.
QString hucreMetni(const ormo::sheet::Cell& h) {
    switch (h.kind) {
    case ormo::sheet::Cell::Kind::Number:
        return QString::number(h.number, 'g', 15);
    case ormo::sheet::Cell::Kind::Text:
        return h.text;
    case ormo::sheet::Cell::Kind::Empty:
        break;
    }
    return {};
}

} // namespace

TFExceldenal::TFExceldenal(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FExceldenal"));
    setWindowTitle(QStringLiteral("Excel'den Bilgi Al ..."));
    auto* ust = new QGridLayout;
    EDosyaadi = ormo::ui::textField(this, QStringLiteral("EDosyaadi"));
    EDosyaadi->setReadOnly(true);
    BDosyasec = ormo::ui::button(this, QStringLiteral("BDosyasec"), QStringLiteral("Dosyayı Seç"));
    EDosyatipi = ormo::ui::comboField(this, QStringLiteral("EDosyatipi"),
                                      {QStringLiteral("Excel 3.0"), QStringLiteral("Excel 4.0"),
                                       QStringLiteral("Excel 5.0"), QStringLiteral("Excel 8.0")});
    EDosyatipi->setCurrentIndex(3);
    BDosyaac = ormo::ui::button(this, QStringLiteral("BDosyaac"), QStringLiteral("Dosyayı Aç"));
    ESayfa = ormo::ui::comboField(this, QStringLiteral("ESayfa"));
    BSayfa = ormo::ui::button(this, QStringLiteral("BSayfa"), QStringLiteral("Sayfayı Aç"));
    ust->addWidget(new QLabel(QStringLiteral("Excel Dosyası"), this), 0, 0);
    ust->addWidget(EDosyaadi, 0, 1);
    ust->addWidget(BDosyasec, 0, 2);
    ust->addWidget(new QLabel(QStringLiteral("Dosya Tipi"), this), 1, 0);
    ust->addWidget(EDosyatipi, 1, 1);
    ust->addWidget(BDosyaac, 1, 2);
    ust->addWidget(new QLabel(QStringLiteral("Sayfa"), this), 2, 0);
    ust->addWidget(ESayfa, 2, 1);
    ust->addWidget(BSayfa, 2, 2);
    ust->setColumnStretch(1, 1);

    DBGrid1 = ormo::ui::named(new QTableWidget(this), QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setColumnCount(ormo::sheet::kColumns);
    QStringList basliklar;
    // Headings are single letters counted up from A, so column 2 is C. This works for at most 26
    // columns.
    for (int c = 0; c < ormo::sheet::kColumns; ++c)
        basliklar << QString(QChar(u'A' + c));
    DBGrid1->setHorizontalHeaderLabels(basliklar);

    BKontrol = ormo::ui::button(this, QStringLiteral("BKontrol"), QStringLiteral("Kontrol Et"));
    BBilgial = ormo::ui::button(this, QStringLiteral("BBilgial"), QStringLiteral("Bilgileri Al"));
    BCik = ormo::ui::button(this, QStringLiteral("BCik"), QStringLiteral("Çık"));
    BYardim = ormo::ui::button(this, QStringLiteral("BYardim"), QStringLiteral("?"));
    auto* alt = new QHBoxLayout;
    alt->addWidget(BYardim);
    alt->addStretch(1);
    for (QPushButton* b : {BKontrol, BBilgial, BCik})
        alt->addWidget(b);

    auto* l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(DBGrid1, 1);
    l->addLayout(alt);

    // The casts give the braced list one element type, which the loop needs because a combo box
    // and buttons are mixed. These four stay closed until a workbook has been opened.
    for (QWidget* w : {static_cast<QWidget*>(ESayfa), static_cast<QWidget*>(BSayfa),
                       static_cast<QWidget*>(BKontrol), static_cast<QWidget*>(BBilgial)})
        w->setEnabled(false);
    connect(BDosyasec, &QPushButton::clicked, this, &TFExceldenal::EDosyaadiButtonClick);
    connect(BDosyaac, &QPushButton::clicked, this, &TFExceldenal::BDosyaacClick);
    connect(BSayfa, &QPushButton::clicked, this, &TFExceldenal::BSayfaClick);
    connect(BKontrol, &QPushButton::clicked, this, &TFExceldenal::BKontrolClick);
    connect(BBilgial, &QPushButton::clicked, this, &TFExceldenal::BBilgialClick);
    connect(BCik, &QPushButton::clicked, this, &QDialog::reject);
    connect(BYardim, &QPushButton::clicked, this,
            [] { HataKoduGoster(Dm->K_TGTemp, kExcelYardim); });
    // The path field is read-only, so its text changes only through EDosyaadiButtonClick. Choosing
    // a different file closes the later steps; choosing the same path again emits no signal and
    // leaves them as they are.
    connect(EDosyaadi, &QLineEdit::textChanged, this, &TFExceldenal::dosyaDegisti);
    resize(900, 560);
    ormo::ui::restorePlacement(this, ormo::ui::placementIniFile(), kExcelalYerlesim);
}

// Defined here because the header only forward-declares the workbook and import types, and
// unique_ptr needs them complete to delete them.
TFExceldenal::~TFExceldenal() = default;

// Both accept() and reject() end here, so the placement is saved on either way out. The import
// object was built on *kitap_, so it is released before the workbook.
void TFExceldenal::done(int r) {
    ormo::ui::savePlacement(this, ormo::ui::placementIniFile(), kExcelalYerlesim);
    aktarim_.reset();
    kitap_.reset();
    QDialog::done(r);
}

// Only disables the controls; the workbook and the import object stay until BDosyaacClick drops
// them. The user has to press "Dosyayı Aç" to go on.
void TFExceldenal::dosyaDegisti() {
    ESayfa->setEnabled(false);
    BSayfa->setEnabled(false);
    BKontrol->setEnabled(false);
    BBilgial->setEnabled(false);
}

void TFExceldenal::EDosyaadiButtonClick() {
    const QString yol = QFileDialog::getOpenFileName(
        this, QStringLiteral("Excel Dosyası"), EDosyaadi->text(),
        QStringLiteral("Excel Dosyası (*.xls *.xlsx);;Tüm Dosyalar (*.*)"));
    // Cancelling the file dialog returns an empty path, and the earlier choice is then kept.
    if (!yol.isEmpty())
        EDosyaadi->setText(yol);
}

// Everything from the previous file is dropped before the first check, so an early return leaves
// no old sheet, preview or import object behind. As in done(), the import object goes before its
// workbook.
void TFExceldenal::BDosyaacClick() {
    dosyaDegisti();
    ESayfa->clear();
    DBGrid1->setRowCount(0);
    aktarim_.reset();
    kitap_.reset();
    if (EDosyaadi->text().isEmpty()) {
        UyariMesaj(QStringLiteral("Excel Dosyasını Seçmelisiniz !.."), kExcelUyari);
        return;
    }
    if (EDosyatipi->currentIndex() <= 0) {
        UyariMesaj(QStringLiteral("Excel Dosya Tipini Seçmelisiniz !.."), kExcelUyari);
        return;
    }
    if (!QFileInfo::exists(EDosyaadi->text())) {
        UyariMesaj(QStringLiteral("Dosya Bulunamadı  !.."), kExcelUyari);
        return;
    }
    // The result is null when the workbook cannot be opened. Only the path is passed on; the
    // chosen file type is not.
    kitap_ = ormo::sheet::Workbook::open(EDosyaadi->text());
    if (!kitap_) {
        UyariMesaj(QStringLiteral("Dosya Açılırken Bir Hata Oluştu  !.."), kExcelUyari);
        return;
    }
    // The position in this list is later used as the sheet index for readRows and ExcelAktarimi,
    // so the names must stay in the order sheets() gives them.
    ESayfa->addItems(kitap_->sheets());
    if (ESayfa->count() == 0) {
        UyariMesaj(QStringLiteral("Excel Dosyasında Tanımlı Sayfa Bulunamadı !.."), kExcelUyari);
        return;
    }
    ESayfa->setCurrentIndex(0);
    ESayfa->setEnabled(true);
    BSayfa->setEnabled(true);
}

// Fills the preview from the chosen sheet and creates the import object for it. The old object is
// dropped first, so after a failed read there is nothing to check or import.
void TFExceldenal::BSayfaClick() {
    BKontrol->setEnabled(false);
    BBilgial->setEnabled(false);
    aktarim_.reset();
    if (!kitap_ || ESayfa->currentIndex() < 0) {
        UyariMesaj(QStringLiteral("Excel Çalışma Sayfası Seçmelisiniz !.."), kExcelUyari);
        return;
    }
    DBGrid1->setRowCount(0);
    // Sheet rows count from 1 and grid rows from 0, so sheet row 1 goes to grid row 0. Setting the
    // row count to Satir keeps the two in step even if a row number is skipped. From row 501 on
    // the callback returns false, because the preview is full. Hucreler is indexed without a test
    // and must hold at least kColumns cells.
    const bool okundu = kitap_->readRows(
        ESayfa->currentIndex(), [this](int Satir, const std::vector<ormo::sheet::Cell>& Hucreler) {
            if (Satir > kGosterilen)
                return false;
            DBGrid1->setRowCount(Satir);
            for (int c = 0; c < ormo::sheet::kColumns; ++c)
                if (const QString m = hucreMetni(Hucreler[c]); !m.isEmpty())
                    DBGrid1->setItem(Satir - 1, c, new QTableWidgetItem(m));
            return true;
        });
    if (!okundu) {
        UyariMesaj(QStringLiteral("Sayfa Açılırken Bir Hata Oluştu  !.."), kExcelUyari);
        return;
    }
    // Built only after the preview was read without error. It receives the file name without its
    // folder: /veri/Ocak.xlsx becomes Ocak.xlsx.
    aktarim_ = std::make_unique<ExcelAktarimi>(Dm->DBK_Ormodb, *kitap_, ESayfa->currentIndex(),
                                               QFileInfo(EDosyaadi->text()).fileName());
    BKontrol->setEnabled(true);
}

// Runs the check and enables the import only when there is neither a refusal nor a faulty row. The
// import button is closed first, so a database error or a failed check leaves it closed even if an
// earlier check had passed.
void TFExceldenal::BKontrolClick() {
    BBilgial->setEnabled(false);
    if (!aktarim_)
        return;
    ExcelDenetimi d;
    try {
        // The wait window lives only inside the try block, so it is gone before any message below
        // or in the catch is shown.
        WaitWindow bekle(QStringLiteral("Dosya Kontrol Ediliyor..."));
        d = aktarim_->Denetle();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
        return;
    }
    // A refusal is shown alone, and the row errors are then not looked at.
    if (!d.Red.isEmpty()) {
        UyariMesaj(d.Red, kExcelUyari);
        return;
    }
    // All errors are listed in one message. The preview may be shorter than the sheet, so the row
    // to stand on is capped: with 500 rows shown, an error in row 12 selects grid row 11, and one
    // in row 730 selects the last, 499.
    if (!d.Hatalar.empty()) {
        QStringList satirlar;
        for (const AktarimHatasi& h : d.Hatalar)
            satirlar << AktarimHatasiMetni(h);
        // The sheet stands on the first faulty row.
        DBGrid1->setCurrentCell(std::min(d.Hatalar.front().Satir, DBGrid1->rowCount()) - 1, 0);
        UyariMesaj(satirlar.join(u'\n'), kExcelUyari);
        return;
    }
    BBilgial->setEnabled(true);
    UyariMesaj(QStringLiteral("Dosyada Hata Bulunamadı."), kExcelUyari);
}

// The button is closed before the import starts and stays closed after a database error, so trying
// again goes through BKontrolClick. The import object is kept for that.
void TFExceldenal::BBilgialClick() {
    if (!aktarim_)
        return;
    BBilgial->setEnabled(false);
    ExcelSayilari sayilar;
    try {
        WaitWindow bekle(QStringLiteral("Excel'den Bilgiler Alınıyor..."), true);
        // Taken once before the import, so a single start time is handed over however long the
        // work lasts.
        const QString saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        // The user name is cut to eight characters: "Muhasebeci" is passed as "Muhasebe". The
        // lambda holds the wait window by reference, which is valid because Al() is called while
        // that window is still in scope.
        sayilar =
            aktarim_->Al({Kullanici.left(8), QDate::currentDate(), saat}, [&bekle](qint64 Yapilan,
                                                                                   qint64 Toplam) {
                bekle.setProgress(static_cast<int>(Yapilan), static_cast<int>(Toplam));
                bekle.setResult(QStringLiteral("%1 / %2 Satır Aktarıldı").arg(Yapilan).arg(Toplam));
            });
    } catch (const ormo::db::DbError& e) {
        // What the earlier transactions wrote stays; the same serial finishes it.
        HataMesaj(e.message(), 0);
        return;
    }
    // Reached only when Al() did not throw. accept() then leads to done(), which saves the
    // placement and releases the workbook.
    UyariMesaj(ExcelAktarimMesaji(sayilar), kExcelUyari);
    accept();
}
