/*
 * Shows appraisal files of a date range as a pivot table and as a plain list. "İleri" fills the
 * analysis table for the two dates, loads the list and builds the cube from that same table, then
 * turns to the report page. Turning to that page sets up the pivot's look and texts and also
 * empties the dates, so the data has to be gathered before the page changes. Exports and printing
 * work on the pivot as it was last built. The buttons, Esc and the window frame all close through
 * done, which stores the window's placement.
 */
#include "appraisal/windows/trdegeranaliz.h"

#include "appraisal/deger_analiz.h"
#include "appraisal/windows/deger_cikti.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/pivot_look.h"
#include "platform/ui/pivot_texts.h"
#include "platform/ui/pivot_view.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/mainform/hata_yakala.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using ormo::ui::PivotView;

namespace {

// Title of the print preview and of both exports; the exporter also derives the file name from it.
const QString kBaslik = QStringLiteral("Değerleme Analizi");
// Restoring and saving must use the same key, or the placement stored on closing is not found at
// the next opening.
const QString kYerlesim = QStringLiteral("Rdegeranaliz");

ormo::db::Connection& veritabani() {
    return ormo::ui::shellHooks().database();
}

// The stretch comes first and pushes the buttons to the right edge. Adding them to the layout also
// makes the new row widget their parent in place of the page.
QWidget* dugmeler(QWidget* parent, std::initializer_list<QPushButton*> liste) {
    auto* satir = new QWidget(parent);
    auto* l = new QHBoxLayout(satir);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch(1);
    for (QPushButton* b : liste)
        l->addWidget(b);
    return satir;
}

} // namespace

TRDegeranaliz::TRDegeranaliz(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TRDegeranaliz"));
    setWindowTitle(QStringLiteral("Değerleme Analiz ..."));
    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    Sayfalar->setTabPosition(QTabWidget::South);

    using ormo::ui::button;
    // The three pages are created without a parent; addTab hands each one over to the tab widget,
    // which then owns it.
    SFilitre = new QWidget;
    SFilitre->setObjectName(QStringLiteral("SFilitre"));
    ETarih1 = ormo::ui::dateField(SFilitre, QStringLiteral("ETarih1"));
    ETarih2 = ormo::ui::dateField(SFilitre, QStringLiteral("ETarih2"));
    GTarih = ormo::ui::framed(SFilitre, QStringLiteral("GTarih"),
                              QStringLiteral(" Talep Tarih Aralığı "),
                              ormo::ui::sideBySide({ETarih1, ETarih2}));
    BSonra = button(SFilitre, QStringLiteral("BSonra"), QStringLiteral("İleri"));
    BCikis = button(SFilitre, QStringLiteral("BCikis"), QStringLiteral("Çık"));
    BFilTemizle =
        button(SFilitre, QStringLiteral("BFilTemizle"), QStringLiteral("Filitre Temizle"));
    auto* filitre = new QVBoxLayout(SFilitre);
    filitre->addWidget(GTarih);
    filitre->addStretch(1);
    filitre->addWidget(dugmeler(SFilitre, {BFilTemizle, BSonra, BCikis}));
    Sayfalar->addTab(SFilitre, QStringLiteral("Filitre"));

    SRapor = new QWidget;
    SRapor->setObjectName(QStringLiteral("SRapor"));
    PivotGrid = new PivotView(SRapor);
    PivotGrid->setObjectName(QStringLiteral("PivotGrid"));
    BHtml = button(SRapor, QStringLiteral("BHtml"), QStringLiteral("Html"));
    BYazdir = button(SRapor, QStringLiteral("BYazdir"), QStringLiteral("Yazdır"));
    BExcel = button(SRapor, QStringLiteral("BExcel"), QStringLiteral("Excel"));
    BGeri = button(SRapor, QStringLiteral("BGeri"), QStringLiteral("Geri"));
    BCikis2 = button(SRapor, QStringLiteral("BCikis2"), QStringLiteral("Çık"));
    auto* rapor = new QVBoxLayout(SRapor);
    rapor->addWidget(PivotGrid, 1);
    rapor->addWidget(dugmeler(SRapor, {BHtml, BYazdir, BExcel, BGeri, BCikis2}));
    Sayfalar->addTab(SRapor, QStringLiteral("Rapor"));

    SBilgiler = new QWidget;
    SBilgiler->setObjectName(QStringLiteral("SBilgiler"));
    DbBilgiler = new ormo::ui::GridView(SBilgiler);
    DbBilgiler->setObjectName(QStringLiteral("DbBilgiler"));
    DbBilgiler->setLook(ormo::ui::shellHooks().gridLook());
    // The list only reports what the analysis table holds; there is no way to write a change back,
    // so editing is switched off.
    DbBilgiler->setEditTriggers(QAbstractItemView::NoEditTriggers);
    using ormo::ui::ColumnKind;
    // The field names have to match the columns selected in bilgileriAc. Sirano and Rapsirano are
    // selected there too but get no column here.
    DbBilgiler->gridModel().setColumns(
        {{QStringLiteral("Eksper"), QStringLiteral("Eksper")},
         {QStringLiteral("Rapformat"), QStringLiteral("Rapor Formatı")},
         {QStringLiteral("Durumack"), QStringLiteral("Durum")},
         {QStringLiteral("Musteri"), QStringLiteral("Müşteri")},
         {QStringLiteral("Hizbedel"), QStringLiteral("Hiz.bedeli"), ColumnKind::Float},
         {QStringLiteral("Tasdeger"), QStringLiteral("Taş.Değeri"), ColumnKind::Float}});
    BCikis3 = button(SBilgiler, QStringLiteral("BCikis3"), QStringLiteral("Çık"));
    auto* bilgiler = new QVBoxLayout(SBilgiler);
    bilgiler->addWidget(DbBilgiler, 1);
    bilgiler->addWidget(dugmeler(SBilgiler, {BCikis3}));
    Sayfalar->addTab(SBilgiler, QStringLiteral("Bilgiler"));

    auto* l = new QVBoxLayout(this);
    l->addWidget(Sayfalar);
    resize(900, 600);

    // Called for the Html and Excel exports. It captures nothing, so it does not depend on the
    // dialog's members.
    PivotGrid->setExporter(
        [](const QTableView& grid, const QString& baslik, PivotView::Export tur) {
            // Anything other than Html is exported as type 0, so an Xlsx export takes that way.
            const int tip = tur == PivotView::Export::Html ? 1 : 0;
            // The path is built without an extension. AktarimUzantisi adds the one belonging to
            // tip when the file is opened, which happens only after a successful export.
            const QString yol = QDir(DegerCiktiKlasoru()).filePath(DosyaAdiCevir(baslik));
            if (GridDisaAktar(grid, baslik, tip, yol))
                DegerDosyaAc(yol + AktarimUzantisi(2, tip));
        });

    connect(BSonra, &QPushButton::clicked, this, [this] { BSonraClick(); });
    connect(BFilTemizle, &QPushButton::clicked, this, [this] { BFilTemizleClick(); });
    connect(BGeri, &QPushButton::clicked, this, [this] { Sayfalar->setCurrentWidget(SFilitre); });
    connect(BHtml, &QPushButton::clicked, this, [this] { BHtmlClick(); });
    connect(BExcel, &QPushButton::clicked, this, [this] { BExcelClick(); });
    connect(BYazdir, &QPushButton::clicked, this, [this] { BYazdirClick(); });
    for (QPushButton* b : {BCikis, BCikis2, BCikis3})
        connect(b, &QPushButton::clicked, this, [this] { done(-1); });
    // Reacts to a click on the tab as well as to "İleri". A tab click gathers no data, so the page
    // then shows the cube as last built.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int) {
        if (Sayfalar->currentWidget() == SRapor)
            SRaporShow();
    });
}

void TRDegeranaliz::BSonraClick() {
    // If gathering the data throws, the page change below is skipped and the user stays on the
    // filter page with the dates still in place.
    HataYakala([this] {
        DegerAnalizHazirla();
        Sayfalar->setCurrentWidget(SRapor);
    });
}

void TRDegeranaliz::DegerAnalizHazirla() {
    WaitWindow bekle(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
    ormo::db::Connection& c = veritabani();
    // Has to come first, since the list and the cube both read the table filled here.
    DegerAnalizVerileriniDoldur(c, ETarih1->date(), ETarih2->date());
    bilgileriAc();
    DegerKupuKur(PivotGrid->model(), c);
}

// Reads the same table as DegerKupuKur, so after a successful run the list and the pivot describe
// the same rows. Sorting by Sirano keeps the list in a fixed order.
void TRDegeranaliz::bilgileriAc() {
    ormo::db::Query q(veritabani(), QStringLiteral("SELECT Sirano, Rapsirano, Rapformat, Musteri, "
                                                   "Eksper, Durumack, Tasdeger, Hizbedel "
                                                   "FROM ") +
                                        DegerAnalizTablosu(veritabani()) +
                                        QStringLiteral(" ORDER BY Sirano"));
    q.open();
    DbBilgiler->gridModel().load(q);
}

// The dates can be emptied here because the range was already applied when the table was filled;
// the rows on show do not change. Going back with "Geri" therefore starts from empty dates.
void TRDegeranaliz::SRaporShow() {
    BFilTemizleClick();
    PivotGridAyarla(*PivotGrid);
    PivotMetinleriDoldur(PivotMetinleri);
    PivotGrid->setTexts(PivotMetinleri);
}

// Sets null dates, not today's date. Table, list and cube are not touched and stay as they are
// until the next "İleri".
void TRDegeranaliz::BFilTemizleClick() {
    ETarih1->setDate({});
    ETarih2->setDate({});
}

void TRDegeranaliz::BHtmlClick() {
    PivotGrid->exportAs(PivotView::Export::Html, kBaslik);
}

void TRDegeranaliz::BExcelClick() {
    PivotGrid->exportAs(PivotView::Export::Xlsx, kBaslik);
}

void TRDegeranaliz::BYazdirClick() {
    // QMarginsF takes left, top, right and bottom, so the left margin is 20 and the other three
    // are 5.
    PivotGrid->printPreview(kBaslik, QMarginsF(20, 5, 5, 5));
}

// Qt's own reject would close with 0. Closing by the window frame also arrives here, so it gives
// -1 like the buttons.
void TRDegeranaliz::reject() {
    done(-1);
}

void TRDegeranaliz::showEvent(QShowEvent* event) {
    // Only the first show restores the placement; a later one, after the dialog was hidden, would
    // undo a move or resize made since.
    if (!placed_) {
        placed_ = true;
        ormo::ui::restorePlacement(this, ormo::ui::placementIniFile(), kYerlesim);
    }
    QDialog::showEvent(event);
}

void TRDegeranaliz::done(int result) {
    // Saved before the base call, which hides the dialog, so the placement is taken while the
    // window is still open.
    ormo::ui::savePlacement(this, ormo::ui::placementIniFile(), kYerlesim);
    QDialog::done(result);
}

// The cube is deactivated while its definition and rows are changed and activated only when both
// are complete. Dimensions and measures refer to fields by name, so a new one also needs its field
// in facts.fields.
void DegerKupuKur(ormo::ui::PivotModel& Kup, ormo::db::Connection& c) {
    using ormo::ui::PivotCalculation;
    Kup.deactivate();
    Kup.addDimension(
        {QStringLiteral("Eksper"), QStringLiteral("Eksper"), QStringLiteral("Eksper")});
    Kup.addDimension({QStringLiteral("Rapformat"), QStringLiteral("Rapformat"),
                      QStringLiteral("Rapor Formatı")});
    Kup.addDimension(
        {QStringLiteral("Durumack"), QStringLiteral("Durumack"), QStringLiteral("Durum")});
    Kup.addDimension(
        {QStringLiteral("Musteri"), QStringLiteral("Musteri"), QStringLiteral("Müşteri")});
    // Counts reports where the other two measures add amounts: three reports of one expert with
    // fees of 100, 150 and 50 show 3 here and 300 under Hizbedel.
    Kup.addMeasure({QStringLiteral("Rapsirano"), QStringLiteral("Rapsirano"),
                    PivotCalculation::Count, QStringLiteral("Rapor Sayısı"),
                    QStringLiteral("#,##0")});
    Kup.addMeasure({QStringLiteral("Hizbedel"), QStringLiteral("Hizbedel"), PivotCalculation::Sum,
                    QStringLiteral("Hiz.bedeli"), QStringLiteral("#,##0.00")});
    Kup.addMeasure({QStringLiteral("Tasdeger"), QStringLiteral("Tasdeger"), PivotCalculation::Sum,
                    QStringLiteral("Taş.Değeri"), QStringLiteral("#,##0.00")});
    ormo::ui::PivotFacts facts;
    // This one list gives both the SELECT and the order of values in each row, so names and
    // positions cannot drift apart: Rapsirano is value 0 and Hizbedel value 6.
    facts.fields = QStringList{QStringLiteral("Rapsirano"), QStringLiteral("Rapformat"),
                               QStringLiteral("Musteri"),   QStringLiteral("Eksper"),
                               QStringLiteral("Durumack"),  QStringLiteral("Tasdeger"),
                               QStringLiteral("Hizbedel")};
    ormo::db::Query q(c, QStringLiteral("SELECT ") + facts.fields.join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM ") + DegerAnalizTablosu(c));
    // With an empty table the loop does not run, and the cube is activated with its dimensions and
    // measures but no rows.
    for (q.open(); !q.eof(); q.next()) {
        QVariantList row;
        row.reserve(facts.fields.size());
        for (int i = 0; i < facts.fields.size(); ++i)
            row << q.value(i);
        facts.rows.push_back(std::move(row));
    }
    Kup.setFacts(std::move(facts));
    Kup.activate();
}
