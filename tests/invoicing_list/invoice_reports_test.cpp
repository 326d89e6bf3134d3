/*
 * Checks how a line quantity is split into label quantities, then drives three invoicing report
 * windows as a user would. The fixture prepares the company tables, staff and stock cards. The
 * window tests insert invoices and lines, fetch a window by class name, set its filter widgets,
 * and build by F9 or by moving from the filter page to the result page. What was built is read
 * from the window's data sets, and in several tests also from the preview text or an exported
 * workbook. Expected messages have to be scripted before the key press that raises them, and a
 * window test ends by checking that none is left over.
 */
#include "invoicing/fatura_etiketleri.h"
#include "invoicing/windows/trfatacik.h"
#include "invoicing/windows/trfatsatir.h"
#include "invoicing/windows/trfatura.h"
#include "list_fixture.h"
#include "platform/db/row_writer.h"
#include "platform/db/serial_date.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "report/read_back.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "support/db/fill_watch.h"
#include "support/gui/gui_driver.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The quantity is cut into full labels plus one for the rest: 25 gives 10, 10 and 5. A small rest
// after full labels is dropped, so 20.5 gives just 10 and 10, yet 0.4 on its own keeps its label.
// A quantity of 0 still gives one label of 0, so no line vanishes from the label list.
TEST(InvoiceLabels, EachLineIsSplitIntoLabelsOfAtMostTheMaximum) {
    const struct {
        double Miktar;
        QList<double> Etiketler;
    } durumlar[] = {
        {25, {10, 10, 5}}, {20.5, {10, 10}}, {0.4, {0.4}}, {0, {0}}, {10, {10}}, {1, {1}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(EtiketMiktarlari(d.Miktar, 10), d.Etiketler) << d.Miktar;
    // A maximum of zero or below yields an empty list instead of a split. The line report window
    // refuses 0 with a message, as tested further down.
    EXPECT_TRUE(EtiketMiktarlari(25, 0).isEmpty());
    EXPECT_TRUE(EtiketMiktarlari(25, -1).isEmpty());
}

class InvoiceReports : public InvoiceListTest {
protected:
    void SetUp() override {
        InvoiceListTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be tested here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Istakip", "Carigrup"});
        TumPencereleriKaydet();
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
        // Person 1 is the salesperson that the invoice list test filters and totals by, and the
        // name is later looked for in the preview.
        for (auto [k, kod, ad] : {std::tuple{1, "P1", "Ayşe Satıcı"}, std::tuple{2, "P2", "Bora"}})
            ormo::db::insertRow(db(), QStringLiteral("Personel"),
                                {{QStringLiteral("Persirano"), k},
                                 {QStringLiteral("Perkod"), QString::fromLatin1(kod)},
                                 {QStringLiteral("Perissoy"), QString::fromUtf8(ad)}});
        // The codes and the names sort in opposite directions: ST-1 comes first by code, but "Un
        // Çuvalı" comes first by name. A label list in the wrong order therefore shows up in the
        // tests.
        for (auto [k, kod, ad] :
             {std::tuple{1, "ST-1", "Zeytinyağı"}, std::tuple{2, "ST-2", "Un Çuvalı"}})
            ormo::db::insertRow(db(), QStringLiteral("Stokkart"),
                                {{QStringLiteral("Stsirano"), k},
                                 {QStringLiteral("Stokkod"), QString::fromLatin1(kod)},
                                 {QStringLiteral("Stokadi"), QString::fromUtf8(ad)},
                                 {QStringLiteral("Alinan"), 0},
                                 {QStringLiteral("Satilan"), 0}});
    }

    // Inserts an invoice dated today that counts as open and not cancelled: nothing is paid and
    // both marks are empty strings, not NULL. Degerler changes or extends these defaults.
    void fatura(int Sirano, int Ftur, int Crsirano, double Tutar,
                const ormo::db::RowValues& Degerler = {}) {
        ormo::db::RowValues v = {{QStringLiteral("Fvade"), ormo::db::toSerial(today_)},
                                 {QStringLiteral("Faratoplam"), Tutar},
                                 {QStringLiteral("Fkdvtop"), 0},
                                 {QStringLiteral("Ffatgisktop"), 0},
                                 {QStringLiteral("Kapanan"), 0},
                                 {QStringLiteral("Iptal"), QString()},
                                 {QStringLiteral("Kapanmis"), QString()}};
        // A column already among the defaults is overwritten and a new one is appended, so no
        // column is named twice in the insert. For example, Iptal = x replaces the empty mark,
        // while Fsatan = 1 is added at the end. Names are compared exactly, so a different letter
        // case would be taken for a new column.
        for (const auto& d : Degerler) {
            auto it =
                std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.first == d.first; });
            if (it != v.end())
                it->second = d.second;
            else
                v.push_back(d);
        }
        invoice(Sirano, Ftur, Crsirano, today_, Tutar, v);
    }
    // The line amount is derived from quantity and price, so 25 at 2 stores 50. The caller chooses
    // the line key because the tests identify rows in the results by it.
    void satir(int Sirano, int Fatura, int Stok, double Miktar, double Fiyat, int Fstur = 2) {
        ormo::db::insertRow(db(), QStringLiteral("Fatsatir"),
                            {{QStringLiteral("FsSirano"), Sirano},
                             {QStringLiteral("Ffatsirano"), Fatura},
                             {QStringLiteral("FsStsirano"), Stok},
                             {QStringLiteral("FsMiktar"), Miktar},
                             {QStringLiteral("FsFiyat"), Fiyat},
                             {QStringLiteral("FsTutar"), Miktar * Fiyat},
                             {QStringLiteral("Fstur"), Fstur}});
    }
    template <class W> static W* ac(const QString& Sinif) { return registeredReport<W>(Sinif); }
    static void rapor(ormo::reporting::ReportWindow& w) { buildByF9(w); }
    // Returns one column as text in row order, so comparing the list checks the sorting as well as
    // the contents.
    static QList<QString> sutun(const ormo::report::DataSet& d, const QString& Alan) {
        QList<QString> out;
        for (int i = 0; i < d.rowCount(); ++i)
            out << d.value(i, Alan).toString();
        return out;
    }
    // "Aktar" as an Excel workbook under the proposed name: the sheets read back.
    static QJsonArray aktar(ormo::reporting::ReportWindow& w, const QString& Ad,
                            const QTemporaryDir& dir) {
        // Filled by the handler below while the export dialog is open. A failed ASSERT inside the
        // handler leaves the lambda alone and the path stays empty, which is why callers check
        // that the returned array is not empty before indexing it.
        QString file;
        // The handler has to be in place before the export button is clicked, because the click
        // does not return until the modal dialog has closed.
        driveNextModal([&](QDialog* d) {
            auto* a = qobject_cast<TFdosyaaktar*>(d);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->EDosyaadi->text(), Ad);
            // Folder and file type are set before the target path is read, so the path matches the
            // file that the confirming click writes.
            a->EDizinadi->setText(dir.path());
            a->EDosyatipi->setCurrentRow(0);
            file = a->HedefDosya();
            QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
        });
        QTest::mouseClick(w.Baktar, Qt::LeftButton);
        return readBackTables(file);
    }
};

TEST_P(InvoiceReports, TheInvoiceListFiltersAndTotalsByType) {
    // Without a filter, 1, 2, 4 and 5 are listed. The totals by type take 100 + 9 = 109 for type 2
    // and 40 for type 1; the 5 of invoice 4 is left out there because it has no account.
    fatura(1, 2, 1, 100);
    fatura(2, 1, 3, 40, {{QStringLiteral("Fsatan"), 1}});
    fatura(3, 2, 2, 7, {{QStringLiteral("Iptal"), QStringLiteral("x")}});
    fatura(4, 2, 0, 5); // no account: listed, not in the type totals
    fatura(5, 2, 3, 9, {{QStringLiteral("Kapanmis"), QStringLiteral("K")}});
    ScriptedMessages m;
    auto* w = ac<TRFatura>(QStringLiteral("TRFatura"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Filtre->Cari->EKodbas, QApplication::focusWidget());
    // Guards the access to the first item on the next line.
    ASSERT_GT(w->Filtre->EHartip->count(), 3);
    EXPECT_EQ(w->Filtre->EHartip->item(0)->text(), QStringLiteral("1-Alış Faturası"));
    rapor(*w);
    EXPECT_EQ(w->Sayfalar->currentIndex(), 1);
    // No filter: every invoice but the cancelled one.
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Faturalar (4 Kayıt) "));
    // The type totals are summed when their page is shown, under the build's filter.
    EXPECT_FALSE(w->DBFattip->model() && w->DBFattip->model()->rowCount() > 0);
    // Showing the page is what triggers the summing; until then its grid has no rows.
    w->Sayfalar->setCurrentWidget(w->SFattip);
    ASSERT_TRUE(w->DBFattip->model());
    EXPECT_EQ(w->DBFattip->model()->rowCount(), 2);
    EXPECT_EQ(sutun(w->tipToplamlari(), QStringLiteral("Ftur")),
              (QList<QString>{QStringLiteral("1"), QStringLiteral("2")}));
    // Row 1 is type 2, as the order checked just above shows.
    EXPECT_DOUBLE_EQ(w->tipToplamlari().value(1, QStringLiteral("TopTutar")).toDouble(), 109);
    const QString pdf = previewedReportText(*w);
    for (const char* t : {"FATURA RAPORU", "Zeytin Ltd", "Satış Faturası", "109,00", "40,00"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << pdf.toStdString();
    // The report variables have to agree with the totals page: type 1 goes into GirFatTop and type
    // 2 into CikFatTop.
    EXPECT_DOUBLE_EQ(w->report().variables().value(QStringLiteral("GirFatTop")).toDouble(), 40);
    EXPECT_DOUBLE_EQ(w->report().variables().value(QStringLiteral("CikFatTop")).toDouble(), 109);

    // Each case changes one filter from a cleared state and names the invoice keys that must
    // remain. Once an account code bound is set, invoice 4 drops out since it has no account. With
    // no type ticked nothing is listed, so an empty choice does not mean all types. An empty
    // Kapanmis counts as open. The staff case fills both the code and the key.
    const struct {
        const char* Ne;
        std::function<void()> Ayarla;
        QList<int> Beklenen;
    } durumlar[] = {
        {"Bitiş Kodu alone bounds above",
         [&] { w->Filtre->Cari->EKodbit->setText(QStringLiteral("120.002")); },
         {1}},
        {"every type unticked", [&] { ormo::ui::tickAll(w->Filtre->EHartip, false); }, {}},
        {"only the cancelled", [&] { w->Filtre->Riptal->setCurrentIndex(2); }, {3}},
        {"closed", [&] { w->RDurum->setCurrentIndex(1); }, {5}},
        {"open", [&] { w->RDurum->setCurrentIndex(2); }, {1, 2, 4}},
        {"the staff member picked",
         [&] {
             w->Filtre->Personel->Kod->setText(QStringLiteral("P1"));
             w->Filtre->Personel->Sirano->setText(QStringLiteral("1"));
         },
         {2}},
    };
    // The order matters: back to the filter page, clear, apply the case, then switch pages to
    // build. RDurum is reset separately so that the closed case cannot leak into the cases after
    // it.
    for (const auto& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        w->RDurum->setCurrentIndex(0);
        d.Ayarla();
        w->Sayfalar->setCurrentIndex(1); // leaving the filter page by its tab builds
        QList<int> anahtarlar;
        for (const QString& s : sutun(w->result(), QStringLiteral("Sirano")))
            anahtarlar << s.toInt();
        // The cases state which invoices remain and not their order, so the keys are sorted before
        // comparing.
        std::sort(anahtarlar.begin(), anahtarlar.end());
        EXPECT_EQ(anahtarlar, d.Beklenen) << d.Ne;
    }
    // Twice away from the filter page: built twice.
    w->Sayfalar->setCurrentIndex(0);
    w->BFilTemizle->click();
    w->RDurum->setCurrentIndex(0);
    w->Sayfalar->setCurrentIndex(1);
    EXPECT_EQ(w->resultRowCount(), 4);
    // Added behind the window's back while the earlier result is showing. The count can go from 4
    // to 5 only if leaving the filter page queries again instead of reusing the previous rows.
    fatura(6, 2, 1, 1);
    w->Sayfalar->setCurrentIndex(0);
    w->Sayfalar->setCurrentIndex(1);
    EXPECT_EQ(w->resultRowCount(), 5);

    // The analysis per salesperson and type; the export writes the invoice list all the same.
    w->Sayfalar->setCurrentIndex(0);
    w->RRaportip->setCurrentIndex(1);
    EXPECT_EQ(w->reportKind(), 78);
    w->Sayfalar->setCurrentIndex(1);
    // Just the first 15 characters are compared, which leaves the record count in the title out of
    // the check.
    EXPECT_EQ(w->Gridgrup->title().left(15), QStringLiteral(" Satış Analizi "));
    // A type without invoices gives no row with neither type nor salesperson.
    double satici1 = 0;
    // Without this the loops below would pass on an empty result.
    ASSERT_GT(w->result().rowCount(), 0);
    for (int i = 0; i < w->result().rowCount(); ++i)
        EXPECT_FALSE(w->result().value(i, QStringLiteral("Ftur")).isNull()) << i;
    for (int i = 0; i < w->result().rowCount(); ++i)
        if (w->result().value(i, QStringLiteral("Fsatan")).toInt() == 1)
            satici1 += w->result().value(i, QStringLiteral("TopTutar")).toDouble();
    // Invoice 2 is the one sold by person 1. The amounts are summed over the rows because the
    // analysis is split by type as well.
    EXPECT_DOUBLE_EQ(satici1, 40);
    EXPECT_TRUE(previewedReportText(*w).contains(QStringLiteral("Ayşe Satıcı")));
    QTemporaryDir dir;
    const QJsonArray t = aktar(*w, QStringLiteral("RFatura"), dir);
    ASSERT_FALSE(t.isEmpty());
    // The five are 1, 2, 4, 5 and 6; the cancelled invoice 3 stays out of the export too.
    EXPECT_EQ(t[0].toArray().size(), 6); // the heading and the five invoices
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(InvoiceReports, TheLineReportListsLinesAndSplitsThemIntoLabels) {
    fatura(1, 2, 1, 0);
    satir(1, 1, 1, 25, 2);
    satir(2, 1, 2, 20.5, 0);
    satir(3, 1, 1, 0.4, 3);
    satir(4, 1, 2, 0, 1);
    ScriptedMessages m;
    auto* w = ac<TRFatsatir>(QStringLiteral("TRFatsatir"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->EStbas.Alan, QApplication::focusWidget());
    rapor(*w);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Fatura Satırları (4 Kayıt) "));
    // Only the zero prices, then none of them.
    w->Sayfalar->setCurrentIndex(0);
    w->RFiysifir->setCurrentIndex(2);
    w->Sayfalar->setCurrentIndex(1);
    EXPECT_EQ(sutun(w->result(), QStringLiteral("Fssirano")),
              (QList<QString>{QStringLiteral("2")}));
    // Going back to the filter page first is what makes the next page switch a new build.
    w->Sayfalar->setCurrentIndex(0);
    w->RFiysifir->setCurrentIndex(1);
    w->Sayfalar->setCurrentIndex(1);
    EXPECT_EQ(w->resultRowCount(), 3);
    EXPECT_TRUE(previewedReportText(*w).contains(QStringLiteral("FATURA SATIRLARI")));

    // Labels of at most 10.
    w->Sayfalar->setCurrentIndex(0);
    w->RFiysifir->setCurrentIndex(0);
    w->Eraportip->setCurrentIndex(1);
    EXPECT_EQ(w->reportKind(), 71);
    EXPECT_TRUE(w->Emakskg->isVisibleTo(w));
    // The message is scripted before F9 and checked right after it, so it has to come from this
    // build and not from a later one.
    w->Emakskg->setValue(0);
    m.expect(QStringLiteral("Maks.Kg Sıfırdan Büyük Olmalıdır !.."));
    rapor(*w);
    EXPECT_TRUE(m.allAnswered());
    w->Emakskg->setValue(10);
    // Stock code order: ST-1's 25 and 0.4, then ST-2's 20.5 and 0.
    w->RSiralama->findChildren<QRadioButton*>()[6]->setChecked(true);
    // Traced from the lines: 25 gives 10, 10, 5 and 0.4 gives itself; then 20.5 gives 10, 10 and 0
    // gives one label of 0. That makes seven.
    const QList<QString> etiketler{
        QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("0.4"),
        QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("0")};
    rapor(*w);
    EXPECT_EQ(sutun(w->etiketler(), QStringLiteral("Miktar")), etiketler);
    // Built again, the labels go into their table emptied before the transaction that writes
    // them (a DELETE inside it keeps the server from loading the table in bulk).
    const FillWatch f = watchFill(db(), db().work(QStringLiteral("Dfatsatir")), [&] { rapor(*w); });
    // One insert for each of the seven labels.
    EXPECT_EQ(f.inserts, 7);
    EXPECT_TRUE(f.emptiedInside.isEmpty()) << f.emptiedInside.join(u'\n').toStdString();
    // The same list again shows that the second build replaced the first one's labels and did not
    // add to them.
    EXPECT_EQ(sutun(w->etiketler(), QStringLiteral("Miktar")), etiketler);
    const QString pdf = previewedReportText(*w);
    EXPECT_TRUE(pdf.contains(QStringLiteral("Zeytinyağı"))) << pdf.toStdString();
    QTemporaryDir dir;
    const QJsonArray t = aktar(*w, QStringLiteral("RFatsatir"), dir);
    ASSERT_FALSE(t.isEmpty());
    // The whole workbook is searched as JSON text, so the name may stand in any sheet or cell.
    EXPECT_TRUE(QJsonDocument(t).toJson().contains("Un Çuvalı"));
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// More labels than a slice of rows: every one, in the stock code order, the last of each line
// with what is left.
TEST_P(InvoiceReports, TheLabelsOfLargeLinesAreEveryOneInTheirOrder) {
    // The ST-2 line is entered first, so the entry order differs from the expected stock code
    // order. 5000 makes exactly 500 labels with no empty one behind them; 2005 makes 200 full ones
    // and one of 5.
    fatura(1, 2, 1, 0);
    satir(1, 1, 2, 2005, 0);
    satir(2, 1, 1, 5000, 2);
    ScriptedMessages m;
    auto* w = ac<TRFatsatir>(QStringLiteral("TRFatsatir"));
    ASSERT_TRUE(w);
    w->Eraportip->setCurrentIndex(1);
    w->Emakskg->setValue(10);
    w->RSiralama->findChildren<QRadioButton*>()[6]->setChecked(true);
    rapor(*w);
    const ormo::report::DataSet e = w->etiketler();
    // The first 500 rows belong to ST-1 and the next 201 to ST-2. Row 700 is the last and holds
    // the 5 left over from 2005. The ASSERTs in the loop stop at the first wrong row instead of
    // reporting hundreds.
    ASSERT_EQ(e.rowCount(), 500 + 201);
    for (int i = 0; i < e.rowCount(); ++i) {
        ASSERT_EQ(e.value(i, QStringLiteral("Stokkod")).toString(),
                  i < 500 ? QStringLiteral("ST-1") : QStringLiteral("ST-2"))
            << i;
        ASSERT_DOUBLE_EQ(e.value(i, QStringLiteral("Miktar")).toDouble(), i == 700 ? 5 : 10) << i;
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(InvoiceReports, TheLineReportsInvoiceOrdersKeepAnInvoicesLinesTogether) {
    // Invoice 1 and 3 today, 2 yesterday; their lines entered in turn.
    const auto gun = [&](int fark) { return ormo::db::toSerial(today_.addDays(fark)); };
    // These go through invoice() directly because fatura() dates everything today, and here the
    // invoice dates must differ.
    invoice(
        1, 2, 1, today_, 0,
        {{QStringLiteral("Fvade"), gun(0)}, {QStringLiteral("Fbelgeno"), QStringLiteral("B2")}});
    invoice(
        2, 2, 1, today_.addDays(-1), 0,
        {{QStringLiteral("Fvade"), gun(1)}, {QStringLiteral("Fbelgeno"), QStringLiteral("B3")}});
    invoice(
        3, 2, 1, today_, 0,
        {{QStringLiteral("Fvade"), gun(0)}, {QStringLiteral("Fbelgeno"), QStringLiteral("B1")}});
    for (auto [s, f] : {std::pair{1, 1}, {2, 3}, {3, 1}, {4, 2}})
        satir(s, f, 1, 1, 1);
    ScriptedMessages m;
    auto* w = ac<TRFatsatir>(QStringLiteral("TRFatsatir"));
    ASSERT_TRUE(w);
    const struct {
        int Sira;
        QList<QString> Satirlar;
    } siralar[] = {
        {0, {QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")}},
        {4, {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4")}},
        {5, {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}},
    };
    for (const auto& s : siralar) {
        w->RSiralama->findChildren<QRadioButton*>()[s.Sira]->setChecked(true);
        rapor(*w);
        EXPECT_EQ(sutun(w->result(), QStringLiteral("Fssirano")), s.Satirlar) << s.Sira;
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(InvoiceReports, OpenInvoicesAverageTheirDueDatesByTheOpenAmount) {
    const QDate D = today_;
    // Due dates are stored as serial day numbers, so adding 40 means forty days later.
    const double d = ormo::db::toSerial(D);
    fatura(1, 2, 1, 1000, {{QStringLiteral("Fvade"), d}});
    fatura(2, 2, 1, 3000, {{QStringLiteral("Fvade"), d + 40}});
    fatura(3, 2, 2, 1000, {{QStringLiteral("Kapanan"), 400}});
    fatura(4, 1, 2, 0.40, {{QStringLiteral("Fvade"), d + 10}}); // a purchase: same sign
    fatura(5, 2, 3, 500, {{QStringLiteral("Kapanmis"), QStringLiteral("K")}}); // closed
    fatura(6, 2, 3, 800, {{QStringLiteral("Kapanan"), 800}});                  // paid
    // Inserted directly because fatura() would give Kapanan, Iptal and Kapanmis a value. It is
    // also the one open invoice of account 3, whose other two are closed or fully paid.
    ormo::db::insertRow(db(), QStringLiteral("Fatura"),
                        {{QStringLiteral("Sirano"), 7},
                         {QStringLiteral("Ftur"), 2},
                         {QStringLiteral("Fcalistipi"), 2},
                         {QStringLiteral("Crsirano"), 3},
                         {QStringLiteral("Ftarih"), d},
                         {QStringLiteral("Fvade"), d + 5},
                         {QStringLiteral("Ftutar"), 70},
                         {QStringLiteral("Degistir"), 0}}); // marks without a value: open
    // Open amounts that add up to 0: no weighted date, and no division by 0.
    ormo::db::insertRow(db(), QStringLiteral("Carikart"),
                        {{QStringLiteral("Crsirano"), 4},
                         {QStringLiteral("Carikod"), QStringLiteral("120.004")},
                         {QStringLiteral("Unvan"), QStringLiteral("Sıfır Ltd")},
                         {QStringLiteral("Borc"), 0},
                         {QStringLiteral("Alacak"), 0}});
    fatura(8, 2, 4, 100, {{QStringLiteral("Fvade"), d + 2}});
    fatura(9, 2, 4, -100, {{QStringLiteral("Fvade"), d + 4}});
    ScriptedMessages m;
    auto* w = ac<TRFatacik>(QStringLiteral("TRFatacik"));
    ASSERT_TRUE(w);
    rapor(*w);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Cari Hesaplar (4 Kayıt) "));
    const ormo::report::DataSet& r = w->result();
    // Row 0 is account 1, row 1 account 2, row 2 account 4 and row 3 account 3.
    ASSERT_EQ(r.rowCount(), 4);
    // 100 and -100 cancel out. The plain average of D+2 and D+4 is still D+3, but the weighted
    // date has to be null.
    EXPECT_DOUBLE_EQ(r.value(2, QStringLiteral("Toptutar")).toDouble(), 0);
    EXPECT_EQ(r.value(2, QStringLiteral("OrtVade")).toDate(), D.addDays(3));
    EXPECT_TRUE(r.value(2, QStringLiteral("OrtAgirlikVade")).isNull());
    // Account 1 has 1000 due on D and 3000 due on D+40. The plain average is D+20; the weighted
    // one is 3000 * 40 / 4000 = 30 days after D.
    EXPECT_DOUBLE_EQ(r.value(0, QStringLiteral("Toptutar")).toDouble(), 4000);
    EXPECT_EQ(r.value(0, QStringLiteral("OrtVade")).toDate(), D.addDays(20));
    EXPECT_EQ(r.value(0, QStringLiteral("OrtAgirlikVade")).toDate(), D.addDays(30));
    // 1000 less the 400 paid leaves 600, and the purchase adds its 0.40 instead of reducing the
    // total.
    EXPECT_DOUBLE_EQ(r.value(1, QStringLiteral("Toptutar")).toDouble(), 600.40);
    EXPECT_DOUBLE_EQ(r.value(3, QStringLiteral("Toptutar")).toDouble(), 70);
    // The 0.40 left open is in the total, not in the detail.
    EXPECT_EQ(sutun(w->ayrinti(2), QStringLiteral("Acikkalan")),
              (QList<QString>{QStringLiteral("600")}));
    const QString pdf = previewedReportText(*w);
    for (const char* t : {"AÇIK FATURALAR", "Zeytin Ltd", "4.000,00", "600,00"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << pdf.toStdString();
    // The weighted order by the date: none first, the partly paid one about D, D+5 (70), D+30.
    w->Sayfalar->setCurrentIndex(0);
    w->RSiralama->findChildren<QRadioButton*>()[4]->setChecked(true);
    w->Sayfalar->setCurrentIndex(1);
    EXPECT_EQ(sutun(w->result(), QStringLiteral("Crsirano")),
              (QList<QString>{QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("1")}));
    QTemporaryDir dir;
    const QJsonArray t = aktar(*w, QStringLiteral("RFatacik"), dir);
    // The workbook holds the list and, on its second sheet, the detail of the current account.
    ASSERT_EQ(t.size(), 2);
    // A heading and the four accounts.
    EXPECT_EQ(t[0].toArray().size(), 5);
    // The detail goes into the same workbook as the list, not into a file of its own.
    EXPECT_EQ(w->SonAyrinti, dir.filePath(QStringLiteral("RFatacik.xlsx")));
    const QJsonArray detay = t[1].toArray();
    ASSERT_GE(detay.size(), 2);
    // After the weighted sort the first row is account 4, so its detail is the one expected on the
    // second sheet. The heading is taken off before the row counts are compared.
    EXPECT_EQ(detay.size() - 1,
              w->ayrinti(w->result().value(0, QStringLiteral("Crsirano")).toInt()).rowCount());
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(InvoiceReports);

} // namespace
