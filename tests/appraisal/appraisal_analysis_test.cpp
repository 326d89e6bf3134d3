/*
 * Checks the appraisal analysis from its work table up to its window. Files are written to the
 * company database, gathered by date range into the work table and read back directly, through a
 * pivot model, or through the window's report and list pages. Fees differ from file to file, so a
 * fee tells which file was taken. Further tests cover the exports, the print preview, a gathering
 * that fails halfway and the window's registration. The wait window, the message sink and the file
 * opener are shared by the process, so tests that replace them put them back.
 */
#include "appraisal/deger_analiz.h"
#include "appraisal/windows/trdegeranaliz.h"
#include "appraisal_analysis_fixture.h"
#include "platform/db/query.h"
#include "platform/messages/message_sink.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/pivot_toolbar.h"
#include "platform/ui/pivot_view.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "zip_entries.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using ormo::ui::PivotArea;
using ormo::ui::PivotModel;

namespace {

// The gathered appraiser's name carries its source: (P) for a staff member, (C) for an external
// one.
const QString kAyse = QStringLiteral("Ayşe Yılmaz (P)");
const QString kDis = QStringLiteral("Dış Eksper Ltd (C)");
// The captions of the totals also serve as paths: kToplam addresses the row that sums each column,
// kSatirToplami the column that sums each row.
const QString kToplam = QStringLiteral("Sütun Toplamı");
const QString kSatirToplami = QStringLiteral("Satır Toplamı");

class AppraisalAnalysis : public AppraisalAnalysisTest {
protected:
    // The three files of March 2024 and one of February.
    void marchFiles() {
        // After the date come format, status, staff appraiser, external appraiser, customer,
        // property value and fee. The March fees add up to 100 + 50 + 75 = 225; R0's 10 shows
        // whether the date filter let February in. R2 has no customer, R3 has an external
        // appraiser.
        file({"R1", QDate(2024, 3, 1), 1, 1, 3, 0, 7, 1000, 100});
        file({"R2", QDate(2024, 3, 5), 1, 2, 3, 0, 0, 0, 50});
        file({"R3", QDate(2024, 3, 10), 1, 1, 0, 9, 7, 0, 75});
        file({"R0", QDate(2024, 2, 1), 1, 1, 3, 0, 7, 0, 10});
    }
    // A missing row or column fails the test but does not stop it, so -1 is returned instead of
    // reading the model at a negative index.
    double cell(const PivotModel& m, const QStringList& row, const QStringList& column,
                const char* measure) {
        const int r = m.rowOf(row), c = m.columnOf(column, QString::fromLatin1(measure));
        EXPECT_GE(r, 0) << row.join(u'/').toStdString();
        EXPECT_GE(c, 0) << column.join(u'/').toStdString();
        return r < 0 || c < 0 ? -1 : m.value(r, c);
    }
    // Drives the button's menu from the keyboard. The assertions leave this helper alone, not the
    // calling test, which goes on to check where the dimension ended up.
    static void chooseFromMenu(QWidget* button, const QString& entry) {
        ASSERT_NE(button, nullptr);
        button->setFocus();
        pressKey(Qt::Key_Menu);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text() == entry) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        // FAIL returns at once, so the menu is closed first; a popup left open would take the
        // input of the steps that follow.
        menu->close();
        FAIL() << "no entry " << entry.toStdString();
    }
};

TEST_P(AppraisalAnalysis, TheFilesTheAnalysisTakes) {
    addStaff(4, QStringLiteral("P4"), QStringLiteral("Personel Yok")); // carries no file
    addCustomer(11, QStringLiteral("E011"), QString(50, u'Ş'));        // the longest title
    addLookup(QStringLiteral("Degerrapor"), QStringLiteral("Rapsira"), 2, QStringLiteral("Kamu"));
    marchFiles();
    // Each of these four breaks one condition: no format, status 8, no appraiser, and an external
    // appraiser without a customer. Their fee is 0, so one wrongly taken would show as an extra 0
    // in the lists below. R2 has no customer either, but its staff appraiser keeps it in.
    file({"Rformatsiz", QDate(2024, 3, 2), 0, 1, 3, 0, 7});
    file({"Rdurumsuz", QDate(2024, 3, 2), 1, 8, 3, 0, 7});
    file({"Rekspersiz", QDate(2024, 3, 2), 1, 1, 0, 0, 7});
    file({"Rmusterisiz", QDate(2024, 3, 2), 1, 1, 0, 9, 0});
    // The fee of 1 singles this file out in the query further down.
    file({"Ruzun", QDate(2024, 3, 20), 2, 2, 0, 11, 7, 5, 1});

    struct Case {
        QDate from, to;
        QStringList files; // their fees, in key order
    };
    // Both bounds are inclusive: R1 lies on the first day and R2 on the last, and the range from 1
    // to 5 March takes both. An invalid date leaves its side open.
    const Case cases[] = {
        {{}, {}, {"100", "50", "75", "10", "1"}}, // no dates: every file
        {QDate(2024, 3, 1), {}, {"100", "50", "75", "1"}},
        {{}, QDate(2024, 3, 5), {"100", "50", "10"}},
        {QDate(2024, 3, 1), QDate(2024, 3, 5), {"100", "50"}},
    };
    for (const Case& c : cases) {
        DegerAnalizVerileriniDoldur(db(), c.from, c.to);
        QStringList fees;
        for (const QString& f :
             column(QStringLiteral("SELECT Hizbedel FROM ") + DegerAnalizTablosu(db()) +
                    QStringLiteral(" ORDER BY Hizbedel DESC")))
            fees << QString::number(f.toDouble());
        // The table is read by falling fee, so the expected fees are sorted the same way, as
        // numbers: 100, 50, 75 becomes 100, 75, 50. As text, 50 would come before 100.
        QStringList expected = c.files;
        std::sort(expected.begin(), expected.end(),
                  [](const QString& a, const QString& b) { return a.toDouble() > b.toDouble(); });
        EXPECT_EQ(fees, expected) << c.from.toString().toStdString() << " - "
                                  << c.to.toString().toStdString();
    }

    DegerAnalizVerileriniDoldur(db(), {}, {});
    ormo::db::Query q(db(), QStringLiteral("SELECT Rapsirano, Rapformat, Musteri, Eksper, "
                                           "Durumack, Tasdeger FROM ") +
                                DegerAnalizTablosu(db()) + QStringLiteral(" WHERE Hizbedel = 1"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Rapsirano")), 2); // the format row's own key
    EXPECT_EQ(q.asText(QStringLiteral("Rapformat")), QStringLiteral("Kamu"));
    // The title alone is 50 letters long, so the cut leaves nothing of the (C) suffix.
    EXPECT_EQ(q.asText(QStringLiteral("Eksper")), QString(50, u'Ş')); // cut to the column
    EXPECT_EQ(q.asText(QStringLiteral("Durumack")), QStringLiteral("Eksperde"));
    EXPECT_EQ(q.asDouble(QStringLiteral("Tasdeger")), 5);

    // The cube: the staff file without a customer under ".", a format counting its files.
    PivotModel kup;
    DegerKupuKur(kup, db());
    EXPECT_EQ(kup.dimensions(),
              (QStringList{QStringLiteral("Eksper"), QStringLiteral("Rapformat"),
                           QStringLiteral("Durumack"), QStringLiteral("Musteri")}));
    EXPECT_EQ(kup.measures(), (QStringList{QStringLiteral("Rapsirano"), QStringLiteral("Hizbedel"),
                                           QStringLiteral("Tasdeger")}));
    EXPECT_EQ(kup.measure(QStringLiteral("Hizbedel")).caption, QStringLiteral("Hiz.bedeli"));
    // The appraiser starts in the rows. Moving it out before the customer goes in leaves row paths
    // of one name, as the lookups below expect.
    kup.moveDimension(QStringLiteral("Eksper"), PivotArea::Fields);
    kup.moveDimension(QStringLiteral("Musteri"), PivotArea::Rows);
    kup.moveDimension(QStringLiteral("Rapformat"), PivotArea::Columns);
    EXPECT_EQ(cell(kup, {QStringLiteral(".")}, {QStringLiteral("Banka")}, "Rapsirano"), 1);
    EXPECT_EQ(cell(kup, {QStringLiteral(".")}, {QStringLiteral("Banka")}, "Hizbedel"), 50);
    // R0 to R3 share this format and Ruzun has the other, which makes 4 here and 5 in the grand
    // total. The measure counts files: a sum of the format keys would be higher, as Ruzun's key is
    // already 2. The property values are R1's 1000 and Ruzun's 5.
    EXPECT_EQ(cell(kup, {kToplam}, {QStringLiteral("Banka")}, "Rapsirano"), 4);
    EXPECT_EQ(cell(kup, {kToplam}, {kSatirToplami}, "Rapsirano"), 5);
    EXPECT_EQ(cell(kup, {kToplam}, {kSatirToplami}, "Tasdeger"), 1005);
}

TEST_P(AppraisalAnalysis, AUserArrangesTheReportExportsAndPrintsIt) {
    marchFiles();
    ScriptedMessages m;
    TRDegeranaliz w;
    ASSERT_TRUE(showActive(&w));
    typeInto(w.ETarih1, QStringLiteral("01.03.2024"));
    typeInto(w.ETarih2, QStringLiteral("31.03.2024"));
    // The focus moves off the date field before the key is pressed, so the space reaches the
    // button and starts the gathering.
    w.BSonra->setFocus();
    pressKey(Qt::Key_Space);
    ASSERT_EQ(w.Sayfalar->currentWidget(), w.SRapor);
    EXPECT_TRUE(w.ETarih1->text().remove(u'.').trimmed().isEmpty()); // the report page clears
    EXPECT_FALSE(w.ETarih2->date().isValid());
    EXPECT_EQ(w.PivotMetinleri.size(), 267);

    PivotModel& kup = w.PivotGrid->model();
    EXPECT_EQ(kup.dimensionsIn(PivotArea::Rows), QStringList{QStringLiteral("Eksper")});
    EXPECT_EQ(kup.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Rapor Sayısı"));
    // With no dimension in the columns the column path is empty and the measure alone picks the
    // column. R1 and R2 belong to the staff appraiser, R3 to the external one.
    EXPECT_EQ(cell(kup, {kAyse}, {}, "Rapsirano"), 2);
    EXPECT_EQ(cell(kup, {kDis}, {}, "Rapsirano"), 1);
    EXPECT_EQ(cell(kup, {kToplam}, {}, "Hizbedel"), 225);
    // The page "Bilgiler" lists the gathered files.
    w.Sayfalar->setCurrentWidget(w.SBilgiler);
    QStringList bilgiler;
    for (int r = 0; r < w.DbBilgiler->gridModel().rowCount(); ++r)
        bilgiler << QString::number(
            w.DbBilgiler->gridModel().value(r, QStringLiteral("Hizbedel")).toDouble());
    // The list keeps the order in which the files were added, not that of the fees, and R0 is out
    // by its date.
    EXPECT_EQ(bilgiler, (QStringList{"100", "50", "75"}));
    w.Sayfalar->setCurrentWidget(w.SRapor);

    // The status splits the same three files: R2 is at the appraiser, R1 and R3 are newly
    // requested. The totals must stay at 3 files and a fee of 225.
    chooseFromMenu(w.PivotGrid->toolbar(PivotArea::Fields)->button(QStringLiteral("Durumack")),
                   QStringLiteral("Sütunlar"));
    EXPECT_EQ(kup.area(QStringLiteral("Durumack")), PivotArea::Columns);
    EXPECT_EQ(cell(kup, {kAyse}, {QStringLiteral("Eksperde")}, "Rapsirano"), 1);
    EXPECT_EQ(cell(kup, {kAyse}, {QStringLiteral("Talep Alındı")}, "Rapsirano"), 1);
    EXPECT_EQ(cell(kup, {kAyse}, {kSatirToplami}, "Rapsirano"), 2);
    EXPECT_EQ(cell(kup, {kToplam}, {QStringLiteral("Talep Alındı")}, "Rapsirano"), 2);
    EXPECT_EQ(cell(kup, {kToplam}, {kSatirToplami}, "Rapsirano"), 3);
    EXPECT_EQ(cell(kup, {kToplam}, {kSatirToplami}, "Hizbedel"), 225);
    EXPECT_EQ(cell(kup, {kToplam}, {kSatirToplami}, "Tasdeger"), 1000);
    // Zeros are blank: Ayşe's Eksperde file has no property value.
    EXPECT_TRUE(kup.index(kup.rowOf({kAyse}),
                          kup.columnOf({QStringLiteral("Eksperde")}, QStringLiteral("Tasdeger")))
                    .data()
                    .toString()
                    .isEmpty());

    QTest::mouseClick(w.BHtml, Qt::LeftButton);
    // The opener's record grows with each export, so its size proves that one click opened one
    // file, and last() is the newest.
    ASSERT_EQ(opened_.size(), 1);
    ASSERT_TRUE(opened_.last().endsWith(QStringLiteral(".html")));
    EXPECT_TRUE(opened_.last().startsWith(cache_.path()));
    QFile html(opened_.last());
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString sayfa = QString::fromUtf8(html.readAll());
    for (const QString& t : {QStringLiteral("Değerleme Analizi"), kAyse, kToplam, kSatirToplami})
        EXPECT_TRUE(sayfa.contains(t)) << t.toStdString();

    QTest::mouseClick(w.BExcel, Qt::LeftButton);
    ASSERT_EQ(opened_.size(), 2);
    ASSERT_TRUE(opened_.last().endsWith(QStringLiteral(".xlsx")));
    // An xlsx file is a zip archive. The captions are looked for in the sheet's own part, and 225
    // as a stored cell value, so the total was written as a finished figure.
    const auto entries = zipEntries(opened_.last());
    const QString sheet =
        QString::fromUtf8(entries.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(sheet.contains(kToplam));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Değerleme Analizi")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>225</v>")));

    bool previewed = false;
    // The preview is modal and the click below does not return until it closes, so the handler is
    // set up beforehand and rejects the dialog itself. The flag proves that the handler ran, since
    // its assertions leave the lambda alone.
    driveNextModal([&](QDialog* d) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(d);
        ASSERT_NE(preview, nullptr);
        previewed = true;
        const QMarginsF kenar = preview->printer()->pageLayout().margins(QPageLayout::Millimeter);
        EXPECT_NEAR(kenar.left(), 20, 0.1);
        EXPECT_NEAR(kenar.top(), 5, 0.1);
        EXPECT_NEAR(kenar.right(), 5, 0.1);
        EXPECT_NEAR(kenar.bottom(), 5, 0.1);
        d->reject();
    });
    QTest::mouseClick(w.BYazdir, Qt::LeftButton);
    EXPECT_TRUE(previewed);

    QTest::mouseClick(w.BGeri, Qt::LeftButton);
    EXPECT_EQ(w.Sayfalar->currentWidget(), w.SFilitre);
    EXPECT_FALSE(w.ETarih1->date().isValid());
    QTest::mouseClick(w.BCikis, Qt::LeftButton);
    EXPECT_EQ(w.result(), -1);
    EXPECT_TRUE(m.allAnswered());
}

// Records what was shown and whether the wait window and the wait cursor were still up.
class WaitWatch : public ormo::ui::MessageSink {
public:
    // Takes over as the message sink for its lifetime and gives the previous one back at the end,
    // so it must not outlive that one.
    WaitWatch() : previous_(ormo::ui::setMessageSink(this)) {}
    ~WaitWatch() override { ormo::ui::setMessageSink(previous_); }
    int show(const ormo::ui::MessageRequest& request) override {
        kinds.push_back(request.kind);
        // The state is read while the message is being shown, because a check after the click
        // would miss a wait window that closed too late. Once seen, it stays recorded. The wait
        // window may not exist at all, hence the null test.
        waitShown = waitShown || (FBekleMesaj && FBekleMesaj->isVisible());
        cursorSet = cursorSet || QApplication::overrideCursor() != nullptr;
        return 1;
    }
    std::vector<ormo::ui::MessageKind> kinds;
    bool waitShown = false, cursorSet = false;

private:
    ormo::ui::MessageSink* previous_;
};

TEST_P(AppraisalAnalysis, AGatheringThatFailsLeavesNoWaitWindow) {
    marchFiles();
    // The wait window is a global that may already exist in this process. One is made here if
    // needed, as the checks would prove nothing without it, and the test deletes it only if it
    // made it.
    const bool ownWait = FBekleMesaj == nullptr;
    if (ownWait)
        FBekleMesaj = new TFBekleMesaj();
    // Without its work table the gathering fails in the middle of its work, after the dates have
    // been accepted.
    db().exec(QStringLiteral("DROP TABLE ") + DegerAnalizTablosu(db()));
    {
        // Declared before the window and so destroyed after it: a message shown while the window
        // closes is still caught.
        WaitWatch watch;
        TRDegeranaliz w;
        ASSERT_TRUE(showActive(&w));
        QTest::mouseClick(w.BSonra, Qt::LeftButton);
        ASSERT_EQ(watch.kinds.size(), 1u);
        EXPECT_EQ(watch.kinds.front(), ormo::ui::MessageKind::Error);
        EXPECT_FALSE(watch.waitShown);
        EXPECT_FALSE(watch.cursorSet);
        // A failed gathering stays on the filter page, so the user can try again from there.
        EXPECT_EQ(w.Sayfalar->currentWidget(), w.SFilitre);
    }
    EXPECT_FALSE(FBekleMesaj->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    if (ownWait) {
        delete FBekleMesaj;
        FBekleMesaj = nullptr;
    }
}

ORMO_COMPANY_BACKENDS(AppraisalAnalysis);

// The registry is filled first and then asked by class name. No company database is involved, so
// this is a plain test outside the backend runs.
TEST(AppraisalAnalysisRegistry, TheMenuEntryOpensTheAnalysis) {
    TumPencereleriKaydet();
    EXPECT_NE(KayitliDiyalog(QStringLiteral("TRDegeranaliz")), nullptr);
}

} // namespace
