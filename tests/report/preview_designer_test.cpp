/*
 * Drives the report preview and the report designer with key presses, mouse events, button clicks
 * and triggered actions, on a report loaded from a layout file in a temporary folder. The preview
 * tests lay the report out with prepare() first to learn its page count, then either hand those
 * pages to the window or give it the report to lay out itself. The designer tests change the
 * working layout through the widgets, then read that layout or the file on disk to see what took
 * effect.
 */
#include "platform/report/design_canvas.h"
#include "platform/report/designer.h"
#include "platform/report/layout_io.h"
#include "platform/report/page_view.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "report_test_data.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace ormo::report;

namespace {

// Writes the layout to a file before loading it, because the designer tests save to that path and
// read it back. The caller owns the folder and has to keep it alive as long as the report's file
// is needed. Tests that need more pages replace the data set afterwards under the same name.
Report loadedReport(const QTemporaryDir& dir, QString* path) {
    *path = dir.filePath(QStringLiteral("Carihar.frf"));
    saveLayoutFile(parseLayout(groupedLayoutText()), *path);
    Report r;
    r.load(*path);
    r.setDataSet(QStringLiteral("frDbRapor"), sampleMovements(3));
    r.setVariable(QStringLiteral("SirketAdi"), QStringLiteral("Demo A.Ş."));
    r.setVariable(QStringLiteral("Kullanici"), QStringLiteral("ORMO"));
    r.setVariable(QStringLiteral("Bastar"), QDate(2024, 1, 1));
    r.setVariable(QStringLiteral("Bittar"), QDate(2024, 1, 31));
    return r;
}

// The first element of that name in band order, or null when there is none. The pointer leads into
// the given layout, so the layout has to outlive it.
const Element* named(const Layout& l, const QString& name) {
    for (const Band& b : l.bands)
        for (const Element& e : b.elements)
            if (e.name == name)
                return &e;
    return nullptr;
}

} // namespace

TEST(ReportPreviewWindow, OpensWithEveryPage) {
    QTemporaryDir dir;
    QString path;
    Report r = loadedReport(dir, &path);
    // The helper's few rows would not fill a second page; this larger set does, as the assertion
    // on the page count confirms.
    r.setDataSet(QStringLiteral("frDbRapor"), sampleMovements(40));
    auto prepared = std::make_shared<PreparedReport>(r.prepare());
    ASSERT_GT(prepared->pageCount(), 1);
    ReportPreview preview(prepared);
    preview.show();
    // Waiting runs the event loop, so pages the window adds from events can still arrive; the wait
    // ends as soon as the counts agree.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview.pageCount() == prepared->pageCount(); }));
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Cari Hareketler Raporu - Önizleme"));
    preview.close();
}

// Given the report, the preview shows its first page before the rest is laid out, then every
// page; saving to PDF meanwhile takes every page.
TEST(ReportPreviewWindow, ShowsTheFirstPageThenEveryPage) {
    QTemporaryDir dir;
    QString path;
    Report r = loadedReport(dir, &path);
    r.setDataSet(QStringLiteral("frDbRapor"), sampleMovements(40));
    const int pages = r.prepare().pageCount();
    ASSERT_GT(pages, 2);
    {
        // The block destroys this window before the second preview starts on the same report.
        ReportPreview preview(r);
        EXPECT_FALSE(preview.laidOut());
        preview.show();
        EXPECT_EQ(preview.pageCount(), 1);
        EXPECT_TRUE(showsTopOfFirstPage(
            *preview.findChild<ormo::report::PageView*>())); // without scrolling
        EXPECT_TRUE(QTest::qWaitFor([&] { return preview.pageCount() == pages; }));
        EXPECT_TRUE(preview.laidOut());
        preview.close();
    }
    // This preview is never shown and no events are run for it, so print() itself has to bring the
    // layout to its end before the file is complete.
    ReportPreview preview(r);
    const QString pdf = dir.filePath(QStringLiteral("ekstre.pdf"));
    preview.printer()->setOutputFormat(QPrinter::PdfFormat);
    preview.printer()->setOutputFileName(pdf);
    preview.findChild<ormo::report::PageView*>()->print();
    EXPECT_TRUE(preview.laidOut());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset the
    // search.
    const QString raw = QString::fromLatin1(file.readAll());
    // Counts page objects: "/Type /Page" must be followed by something other than "s", which
    // leaves out the "/Type /Pages" nodes of the page tree.
    EXPECT_EQ(raw.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), pages);
}

// A long report scrolls page by page by keys and keeps only a few drawn pages, however far
// the user goes; the tools move to the last page and back.
TEST(ReportPreviewWindow, ALongReportKeepsOnlyTheLastPagesDrawn) {
    QTemporaryDir dir;
    QString path;
    Report r = loadedReport(dir, &path);
    r.setDataSet(QStringLiteral("frDbRapor"), sampleMovements(1500));
    auto prepared = std::make_shared<PreparedReport>(r.prepare());
    const int pages = prepared->pageCount();
    // With more than three times the kept number of pages, a view that never dropped a page would
    // break the limit checked below.
    ASSERT_GT(pages, 3 * PageView::kKeptPages);
    ReportPreview preview(prepared);
    preview.show();
    auto* view = preview.findChild<PageView*>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(showsTopOfFirstPage(*view));
    auto* yer = preview.findChild<QLabel*>(QStringLiteral("SayfaYeri"));
    ASSERT_TRUE(yer);
    EXPECT_EQ(yer->text(), QStringLiteral("1 / %1").arg(pages));
    for (int i = 0; i < 4 * PageView::kKeptPages; ++i) {
        QTest::keyClick(view, Qt::Key_PageDown);
        // Draws at once; a mere update request could merge several key presses into one paint, and
        // the pages passed on the way would never be drawn.
        view->repaint();
    }
    EXPECT_GT(view->currentPage(), PageView::kKeptPages);
    EXPECT_LE(view->keptPages(), PageView::kKeptPages);
    // Each tool is found by its visible text, and the page numbers are 1-based. If no action had
    // that text nothing would be triggered, and the checks on the current page would then fail.
    for (const auto& [tool, page] : {std::pair{"Son Sayfa", pages}, {"İlk Sayfa", 1}}) {
        for (QAction* a : preview.findChildren<QAction*>())
            if (a->text() == QString::fromUtf8(tool))
                a->trigger();
        EXPECT_EQ(view->currentPage(), page) << tool;
        EXPECT_EQ(yer->text(), QStringLiteral("%1 / %2").arg(page).arg(pages)) << tool;
    }
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view->currentPage(), pages);
}

// Given the report, a long preview counts its pages while it answers keys, and Ctrl+End then
// stands on the last page, laid out alone; only a few drawn pages are kept.
TEST(ReportPreviewWindow, ALongReportGoesToItsLastPageOnceCounted) {
    QTemporaryDir dir;
    QString path;
    Report r = loadedReport(dir, &path);
    r.setDataSet(QStringLiteral("frDbRapor"), sampleMovements(1500));
    const int pages = r.prepare().pageCount();
    ASSERT_GT(pages, 3 * PageView::kKeptPages);
    ReportPreview preview(r);
    preview.show();
    auto* view = preview.findChild<PageView*>();
    ASSERT_TRUE(view);
    // No events have been run by the test since show(), so the count must still be short of the
    // full number here.
    EXPECT_LT(view->pageCount(), pages) << "counted while shown";
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview.laidOut(); }));
    EXPECT_EQ(view->pageCount(), pages);
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    view->repaint();
    EXPECT_EQ(view->currentPage(), pages);
    auto* yer = preview.findChild<QLabel*>(QStringLiteral("SayfaYeri"));
    ASSERT_TRUE(yer);
    // Both %1 places take the same number, so a report of 40 pages would read "40 / 40".
    EXPECT_EQ(yer->text(), QStringLiteral("%1 / %1").arg(pages));
    EXPECT_LE(view->keptPages(), PageView::kKeptPages);
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view->currentPage(), 1);
}

// Follows one edit from the widgets to the working layout, the saved file and a printed page.
// Saving must also clear the modified state.
TEST(ReportDesignerWindow, AChangedFieldIsSavedAndPrinted) {
    QTemporaryDir dir;
    QString path;
    Report r = loadedReport(dir, &path);
    ReportDesigner d(r);
    d.show();
    ASSERT_TRUE(d.selectElement(QStringLiteral("Baslik")));
    EXPECT_EQ(d.EMetin->text(), QStringLiteral("Cari Hareketler Raporu"));
    // Selecting the old text first makes the typed text replace it rather than join it.
    d.EMetin->selectAll();
    QTest::keyClicks(d.EMetin, QStringLiteral("Cari Hesap Ekstresi"));
    // Four steps to the right and one down by keys on the design area.
    d.Tasarim->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(d.Tasarim, Qt::Key_Right);
    QTest::keyClick(d.Tasarim, Qt::Key_Down);
    QTest::keyClick(d.Tasarim, Qt::Key_Right, Qt::ShiftModifier); // one step wider
    EXPECT_DOUBLE_EQ(d.EX->value(), 2.0);
    EXPECT_DOUBLE_EQ(d.EY->value(), 8.5);
    d.CKoyu->setChecked(true);
    EXPECT_TRUE(d.isModified());
    QTest::mouseClick(d.BKaydet, Qt::LeftButton);
    EXPECT_FALSE(d.isModified());

    const Layout saved = loadLayoutFile(path);
    const Element* e = named(saved, QStringLiteral("Baslik"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text, QStringLiteral("Cari Hesap Ekstresi"));
    // The position comes from the plain arrow keys and the width from the one pressed with Shift;
    // the height was not touched.
    EXPECT_EQ(e->rect, QRectF(2, 8.5, 186.5, 7));
    EXPECT_TRUE(e->font.bold);
    // A fresh report loaded from the path shows that the new title comes from the file and not
    // from the designer's memory. It needs its own data set and the variables of the first report,
    // since the layout file supplies neither.
    Report again;
    again.load(path);
    again.setDataSet(QStringLiteral("frDbRapor"), sampleMovements(1));
    again.variables() = r.variables();
    EXPECT_TRUE(again.prepare().pageTexts(0).contains(QStringLiteral("Cari Hesap Ekstresi")));
}

TEST(ReportDesignerWindow, FieldsAreAddedMovedByMouseAndRemoved) {
    QTemporaryDir dir;
    QString path;
    Report r = loadedReport(dir, &path);
    ReportDesigner d(r);
    d.show();
    ASSERT_TRUE(d.selectElement(QStringLiteral("GenelBorc")));
    // The index stays in use after the selection moves to the new field, which is added to the
    // same band.
    const int band = d.Tasarim->selectedBand();
    const size_t before = d.workingLayout().bands[static_cast<size_t>(band)].elements.size();
    QTest::mouseClick(d.BAlanEkle, Qt::LeftButton);
    const Band& b = d.workingLayout().bands[static_cast<size_t>(band)];
    ASSERT_EQ(b.elements.size(), before + 1);
    EXPECT_EQ(b.elements.back().text, QStringLiteral("Yeni Alan"));
    // Drag the new field 10 mm to the right.
    const QRectF area = d.Tasarim->elementArea(band, static_cast<int>(before));
    const QPoint from = area.center().toPoint();
    // The zoom is used as pixels per millimetre, so 10 mm is ten times the zoom, cut to whole
    // pixels.
    const QPoint to = from + QPoint(static_cast<int>(10 * d.Tasarim->zoom()), 0);
    QTest::mousePress(d.Tasarim, Qt::LeftButton, {}, from);
    // The move is built by hand so that it carries the left button as held down, which marks it as
    // part of a drag.
    QMouseEvent move(QEvent::MouseMove, to, d.Tasarim->mapToGlobal(to), Qt::LeftButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(d.Tasarim, &move);
    QTest::mouseRelease(d.Tasarim, Qt::LeftButton, {}, to);
    EXPECT_DOUBLE_EQ(b.elements.back().rect.x(), 10.0);
    // The live preview follows every change.
    EXPECT_FALSE(d.Onizleme->pixmap().isNull());
    QTest::mouseClick(d.BSil, Qt::LeftButton);
    // The elements are read from the working layout again after the removal instead of through the
    // earlier reference.
    EXPECT_EQ(d.workingLayout().bands[static_cast<size_t>(band)].elements.size(), before);
}

TEST(ReportDesignerWindow, LeavingWithChangesAsksFirst) {
    QTemporaryDir dir;
    QString path;
    Report r = loadedReport(dir, &path);
    // Both sides of the final comparison pass through loadLayoutFile and writeLayout, so they
    // differ only if the layout itself does.
    const QString original = writeLayout(loadLayoutFile(path));
    {
        // The answers are queued in the order the questions will come, 3 for the first close and 2
        // for the second. Declared before the designer, the script also outlives it.
        ScriptedMessages m;
        m.expect(QStringLiteral("Tasarımda yapılan değişiklikler kaydedilsin mi?"), 3);
        m.expect(QStringLiteral("Tasarımda yapılan değişiklikler kaydedilsin mi?"), 2);
        ReportDesigner d(r);
        d.show();
        d.selectElement(QStringLiteral("Sirket"));
        // One key step makes the change without which closing would have nothing to ask about.
        QTest::keyClick(d.Tasarim, Qt::Key_Left);
        QTest::mouseClick(d.BKapat, Qt::LeftButton); // "İptal": stays open
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.BKapat, Qt::LeftButton); // "Hayır": leaves without saving
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(m.allAnswered());
    }
    EXPECT_EQ(writeLayout(loadLayoutFile(path)), original);
}
