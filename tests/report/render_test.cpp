#include "platform/report/laid_out_pages.h"
#include "platform/report/layout_io.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/report/report_run.h"
#include "platform/report_data/report_error.h"
#include "platform/report_data/report_variables.h"
#include "report_test_data.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ormo::report;

namespace {

Report groupedReport(int rowsPerAccount) {
    Report r(parseLayout(groupedLayoutText()));
    r.setDataSet(QStringLiteral("frDbRapor"), sampleMovements(rowsPerAccount));
    globalVariables() = {
        {QStringLiteral("SirketAdi"), QStringLiteral("Demo Gayrimenkul Değerleme A.Ş.")},
        {QStringLiteral("Kullanici"), QStringLiteral("ORMO")}};
    r.setVariable(QStringLiteral("Bastar"), QDate(2024, 1, 1));
    r.setVariable(QStringLiteral("Bittar"), QDate(2024, 1, 31));
    return r;
}

int countOf(const QStringList& list, const QString& text) {
    return static_cast<int>(std::count(list.begin(), list.end(), text));
}

} // namespace

TEST(ReportRender, ListReportToPdfKeepsItsTextsAndPages) {
    QTemporaryDir dir;
    Report r = groupedReport(30);
    const PreparedReport prepared = r.prepare();
    ASSERT_GE(prepared.pageCount(), 2);
    const QStringList pages = pdfPages(prepared, dir.path());
    ASSERT_EQ(pages.size(), prepared.pageCount());
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Demo Gayrimenkul Değerleme A.Ş.")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("01.01.2024 - 31.01.2024 Tarihleri Arası")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Özgür Çelik İnşaat Ltd. Şti.")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Sayfa 1 / %1").arg(prepared.pageCount())));
    // The column captions repeat on every page; the title only on the first.
    for (const QString& page : pages)
        EXPECT_TRUE(page.contains(QStringLiteral("Açıklama")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Tarihleri Arası")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Genel Toplam")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Sayfa %1 / %1").arg(prepared.pageCount())));
}

// Laid out a page at a time, the report is the same as laid out at once; the first page is
// ready before the rest, with the page count left empty until it is known.
TEST(ReportRender, LaidOutInTurnsGivesTheSamePages) {
    Report r = groupedReport(30);
    const PreparedReport whole = r.prepare();
    ASSERT_GE(whole.pageCount(), 2);
    ReportRun run(r);
    EXPECT_EQ(run.pagesReady(), 0);
    ASSERT_TRUE(run.layOutPage());
    EXPECT_EQ(run.pagesReady(), 1);
    const PreparedReport first = run.readyPages();
    ASSERT_EQ(first.pageCount(), 1);
    EXPECT_TRUE(first.pageTexts(0).contains(QStringLiteral("Sayfa 1 / ")));
    int turns = 1;
    while (run.layOutPage())
        ++turns;
    EXPECT_TRUE(run.complete());
    EXPECT_EQ(turns + 1, whole.pageCount());
    const PreparedReport again = run.finish();
    ASSERT_EQ(again.pageCount(), whole.pageCount());
    for (int p = 0; p < whole.pageCount(); ++p)
        EXPECT_EQ(again.pageTexts(p), whole.pageTexts(p)) << "page " << p + 1;

    ReportRun rest(r);
    rest.layOutPage();
    EXPECT_EQ(rest.finish().pageCount(), whole.pageCount());
}

TEST(ReportRender, GroupAndReportTotalsAddTheirRows) {
    Report r = groupedReport(4);
    const DataSet data = sampleMovements(4);
    const PreparedReport prepared = r.prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    const QStringList texts = prepared.pageTexts(0);
    // Each group footer prints its debit and credit sums before its caption.
    const struct {
        const char* caption;
        const char* debit;
        const char* credit;
    } groups[] = {{"120.01.001 Toplamı (4 Hareket)", "2.701,00", "1.801,50"},
                  {"120.01.002 Toplamı (4 Hareket)", "5.202,00", "1.801,50"},
                  {"320.01.001 Toplamı (4 Hareket)", "7.703,00", "1.801,50"}};
    for (const auto& g : groups) {
        const int at = static_cast<int>(texts.indexOf(QString::fromUtf8(g.caption)));
        ASSERT_GE(at, 2) << g.caption;
        EXPECT_EQ(texts[at - 2], QString::fromUtf8(g.debit));
        EXPECT_EQ(texts[at - 1], QString::fromUtf8(g.credit));
    }
    // The title comes before the column captions on the first page.
    EXPECT_LT(texts.indexOf(QStringLiteral("Cari Hareketler Raporu")),
              texts.indexOf(QStringLiteral("Borç")));
    EXPECT_EQ(countOf(texts, QStringLiteral("15.606,00")), 1); // all debits
    EXPECT_EQ(countOf(texts, QStringLiteral("5.404,50")), 1);  // all credits
    // A zero amount is left blank through the empty third format section.
    EXPECT_EQ(countOf(texts, QStringLiteral("0,00")), 0);
    EXPECT_EQ(countOf(texts, QStringLiteral("01.01.2024")), 1);
}

// The least, the greatest and the mean of numbers, dates and texts (in Turkish order), over a
// group and over the report.
TEST(ReportRender, LeastGreatestAndMeanOfAGroupAndOfTheReport) {
    Report r(parseLayout(QStringLiteral(R"L(ormo-report 1
band kind=group-header height=5 group="Carikod"
text x=0 y=0 w=40 h=5 text="[Carikod]"
band kind=detail height=5 dataset=frDbRapor
text x=0 y=0 w=40 h=5 text="[Evrakno]"
band kind=group-footer height=5 group="Carikod"
text x=0 y=0 w=40 h=5 text="grup [MAX(Borc)]" format="#,##0.00"
band kind=summary height=40
text x=0 y=0 w=40 h=5 text="[MIN(Alacak)]" format="#,##0.00"
text x=0 y=5 w=40 h=5 text="[MAX(Alacak)]" format="#,##0.00"
text x=0 y=10 w=40 h=5 text="[AVG(Borc)]" format="#,##0.00"
text x=0 y=15 w=40 h=5 text="[MIN(Tarih)]" format="dd.mm.yyyy"
text x=0 y=20 w=40 h=5 text="[MAX(Tarih)]" format="dd.mm.yyyy"
text x=0 y=25 w=40 h=5 text="[MIN(Aciklama)]"
text x=0 y=30 w=40 h=5 text="[MAX(Aciklama)]"
)L")));
    r.setDataSet(QStringLiteral("frDbRapor"), sampleMovements(4));
    const QStringList texts = r.prepare().pageTexts(0);
    ASSERT_GE(texts.size(), 7);
    const QStringList groups = texts.filter(QStringLiteral("grup "));
    EXPECT_EQ(groups, (QStringList{QStringLiteral("grup 1.450,50"), QStringLiteral("grup 2.701,00"),
                                   QStringLiteral("grup 3.951,50")}));
    EXPECT_EQ(
        texts.mid(texts.size() - 7),
        (QStringList{QStringLiteral("0,00"), QStringLiteral("1.201,00"), QStringLiteral("1.300,50"),
                     QStringLiteral("01.01.2024"), QStringLiteral("24.01.2024"),
                     QStringLiteral("Çek Girişi"), QStringLiteral("Tahsilat - Nakit")}));
}

TEST(ReportRender, RowHookKeepsARunningBalance) {
    Layout l = parseLayout(QStringLiteral(R"L(ormo-report 1
band kind=detail height=5 dataset=frDbRapor
text x=0 y=0 w=40 h=5 text="[Bakiye]" format="#,##0.00"
text x=40 y=0 w=40 h=5 text="[SUM(Borc - Alacak)]" format="#,##0.00"
)L"));
    Report r(l);
    r.setDataSet(QStringLiteral("frDbRapor"), sampleMovements(2));
    double balance = 0;
    r.setRowHook(QStringLiteral("FRDBRAPOR"), [&](const DataSet& d, int row, QVariantMap& vars) {
        balance += d.value(row, QStringLiteral("Borc")).toDouble() -
                   d.value(row, QStringLiteral("Alacak")).toDouble();
        vars[QStringLiteral("Bakiye")] = balance;
    });
    const QStringList texts = r.prepare().pageTexts(0);
    ASSERT_EQ(texts.size(), 12);
    // The hook's balance and the running sum of a detail band agree row by row.
    for (int i = 0; i < texts.size(); i += 2)
        EXPECT_EQ(texts[i], texts[i + 1]);
    EXPECT_EQ(texts[10], QStringLiteral("5.701,50"));
}

TEST(ReportRender, LayoutErrorsNameTheirCause) {
    struct Case {
        const char* layout;
        const char* message;
    };
    const Case cases[] = {
        {"ormo-report 1\nband kind=detail height=5\ntext x=0 y=0 w=9 h=5 text=\"[Yok]\"\n",
         "Tanımsız alan ya da değişken: Yok"},
        {"ormo-report 1\nband kind=detail height=5 dataset=frDbBaska\n",
         "Raporun \"frDbBaska\" veri kümesi verilmemiş."},
        {"ormo-report 1\nband kind=group-header height=5 group=\"Carikod\"\n",
         "\"Carikod\" grup başlığının altında satır bandı yok."},
        {"ormo-report 1\nband kind=detail height=5\ntext x=0 y=0 w=9 h=5 text=\"[frDbX.Tutar]\"\n",
         "Tanımsız veri kümesi: frDbX"},
    };
    for (const Case& c : cases) {
        Report r(parseLayout(QString::fromUtf8(c.layout)));
        r.setDataSet(QStringLiteral("frDbRapor"), sampleMovements(1));
        try {
            r.prepare();
            ADD_FAILURE() << "no error for " << c.layout;
        } catch (const ReportError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}

TEST(ReportRender, BarcodesDrawBarsAndRefusalsShowTheReason) {
    Report r(parseLayout(QStringLiteral(R"L(ormo-report 1
band kind=detail height=30 dataset=Etiket
barcode name=Ean x=0 y=0 w=50 h=20 type=ean13 text="[Barkod]"
barcode name=Kare x=60 y=0 w=20 h=20 type=qr text="[Stokadi]"
)L")));
    DataSet ds({QStringLiteral("Barkod"), QStringLiteral("Stokadi")});
    ds.addRow({QStringLiteral("869000000001"), QStringLiteral("Çay 1 kg")});
    ds.addRow({QStringLiteral("12AB"), QStringLiteral("Şeker")});
    r.setDataSet(QStringLiteral("Etiket"), ds);
    const PreparedReport p = r.prepare();
    const auto& items = p.pages[0].items;
    ASSERT_EQ(items.size(), 4u);
    ASSERT_TRUE(items[0].barcode);
    EXPECT_GT(items[0].barcode->bars.size(), 20u);
    ASSERT_TRUE(items[1].barcode);
    EXPECT_TRUE(items[1].barcode->fixedRatio);
    EXPECT_EQ(items[2].kind, ElementKind::Text); // a letter in an EAN: the reason instead
    EXPECT_FALSE(items[2].text.isEmpty());
    EXPECT_FALSE(renderPageImage(p, 0, 100).isNull());
}

TEST(ReportRender, RenderedPageIsKeptAsAPicture) {
    Report r = groupedReport(12);
    const PreparedReport prepared = r.prepare();
    const QImage page = renderPageImage(prepared, 0, 110);
    const QString path =
        QDir(artifactFolder()).filePath(QStringLiteral("cari-hareketler-raporu.png"));
    ASSERT_TRUE(page.save(path));
    // Something is drawn, and the page is mostly paper.
    int dark = 0;
    for (int y = 0; y < page.height(); y += 4)
        for (int x = 0; x < page.width(); x += 4)
            if (qGray(page.pixel(x, y)) < 128)
                ++dark;
    EXPECT_GT(dark, 200);
}

namespace {

// A running balance kept in the variables, and a page footer of the page's own sums.
Report balancedReport(int rowsPerAccount) {
    Report r(parseLayout(QStringLiteral(R"L(ormo-report 1
page size=A5 orientation=portrait left=10 top=10 right=10 bottom=10
band kind=page-header height=6
text x=0 y=0 w=60 h=5 text="Sayfa [PAGE] / [PAGES]"
band kind=group-header height=6 group="Carikod"
text x=0 y=0 w=100 h=5 text="[Carikod] [Unvan]"
band kind=detail height=5 dataset=frDbRapor
text x=0 y=0 w=40 h=5 text="[Evrakno]"
text x=40 y=0 w=40 h=5 text="[Bakiye]" format="#,##0.00"
text x=80 y=0 w=40 h=5 text="[SUM(Borc)]" format="#,##0.00"
band kind=group-footer height=6 group="Carikod"
text x=0 y=0 w=60 h=5 text="[COUNT()] / [SUM(Alacak)]" format="#,##0.00"
band kind=page-footer height=6
text x=0 y=0 w=60 h=5 text="[SUM(Borc)]" format="#,##0.00"
)L")));
    r.setDataSet(QStringLiteral("frDbRapor"), sampleMovements(rowsPerAccount));
    r.setRowHook(QStringLiteral("FRDBRAPOR"), [](const DataSet& d, int row, QVariantMap& vars) {
        const double before = row == 0 ? 0 : vars.value(QStringLiteral("Bakiye")).toDouble();
        vars[QStringLiteral("Bakiye")] = before + d.value(row, QStringLiteral("Borc")).toDouble() -
                                         d.value(row, QStringLiteral("Alacak")).toDouble();
    });
    return r;
}

// Each drawn thing of the page: what it says and where it stands.
QStringList itemsOf(const PreparedPage& page) {
    QStringList out;
    for (const PageItem& item : page.items)
        out << QStringLiteral("%1 %2,%3 %4x%5 %6")
                   .arg(static_cast<int>(item.kind))
                   .arg(item.rect.x())
                   .arg(item.rect.y())
                   .arg(item.rect.width())
                   .arg(item.rect.height())
                   .arg(item.text);
    return out;
}

} // namespace

// Counted first and laid out page by page as a preview asks for them, in any order, the pages
// are those of the report laid out at once, item for item; only a few are kept.
TEST(ReportRender, PagesLaidOutAloneAreThoseOfTheWholeReport) {
    const struct {
        const char* name;
        Report (*make)(int);
        int rows;
    } cases[] = {{"grouped, totals, title and summary", groupedReport, 60},
                 {"running balance and page sums", balancedReport, 90},
                 {"one page", groupedReport, 2}};
    for (const auto& c : cases) {
        Report r = c.make(c.rows);
        const PreparedReport whole = r.prepare();
        LaidOutPages pages(r);
        EXPECT_EQ(pages.title(), whole.title) << c.name;
        ASSERT_GE(pages.pageCount(), std::min(1, whole.pageCount())) << c.name;
        // A page asked for while the count goes on leaves the count as it was.
        const bool countedFirst = pages.counted(); // a report of one page is counted at once
        const QStringList first = itemsOf(pages.page(0));
        while (pages.countFor(1)) {
        }
        ASSERT_TRUE(pages.counted());
        ASSERT_EQ(pages.pageCount(), whole.pageCount()) << c.name;
        const int last = whole.pageCount() - 1;
        std::vector<int> order{last, 0, last / 2, last, 1, last - 1};
        for (int p = 0; p < whole.pageCount(); ++p)
            order.push_back(p);
        for (const int p : order) {
            if (p < 0 || p > last)
                continue;
            EXPECT_EQ(itemsOf(pages.page(p)), itemsOf(whole.pages[static_cast<size_t>(p)]))
                << c.name << ", page " << p + 1;
        }
        EXPECT_LE(pages.keptPages(), LaidOutPages::kKeptPages) << c.name;
        // Before the count was known, only the page count was left empty.
        QStringList known = itemsOf(whole.pages[0]);
        for (QString& t : known)
            if (!countedFirst)
                t.replace(QStringLiteral("Sayfa 1 / %1").arg(whole.pageCount()),
                          QStringLiteral("Sayfa 1 / "));
        EXPECT_EQ(first, known) << c.name;
    }
}

namespace {

// The pages of a report laid out at once, one of which cannot be laid out.
class FailingPage final : public PageSource {
public:
    FailingPage(const PreparedReport& report, int failing) : whole_(report), failing_(failing) {}
    const QString& title() const override { return whole_.title(); }
    const PageSetup& setup() const override { return whole_.setup(); }
    int pageCount() const override { return whole_.pageCount(); }
    const PreparedPage& page(int index) const override {
        if (index == failing_)
            throw ReportError(QStringLiteral("Sayfa dizilemedi."));
        return whole_.page(index);
    }

private:
    WholePages whole_;
    int failing_;
};

// Printed on a printer to a PDF file, pages from..to (1-based, 0: the ends).
void printToFile(const PageSource& pages, const QString& pdf, int from, int to) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    configurePrinter(pages.title(), pages.setup(), printer);
    printPages(pages, printer, from, to);
}

} // namespace

// Printed or saved from pages laid out only as they are taken, a long report is the one laid
// out at once, page for page (its page count, running balances and totals alike), while only
// a few of its pages are held at any time. A page that cannot be laid out leaves no file.
TEST(ReportRender, PagesPrintedAndSavedOneAtATimeAreThoseOfTheWholeReport) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sayfalar.pdf"));
    const QString once = dir.filePath(QStringLiteral("birden.pdf"));
    const struct {
        const char* name;
        Report (*make)(int);
        int rows;
        bool printed; // else saved as PDF
        int from, to;
    } cases[] = {{"grouped, saved", groupedReport, 500, false, 0, 0},
                 {"running balance and page sums, saved", balancedReport, 300, false, 0, 0},
                 {"running balance and page sums, printed", balancedReport, 300, true, 0, 0},
                 {"a range printed", groupedReport, 500, true, 3, 5},
                 {"a range past the end printed", balancedReport, 300, true, 20, 900}};
    for (const auto& c : cases) {
        Report r = c.make(c.rows);
        const PreparedReport whole = r.prepare();
        ASSERT_GT(whole.pageCount(), 3 * LaidOutPages::kKeptPages) << c.name;
        LaidOutPages pages(r);
        pages.countFor(0);
        if (c.printed) {
            printToFile(pages, pdf, c.from, c.to);
            printToFile(WholePages(whole), once, c.from, c.to);
        } else {
            writePdf(pages, pdf);
            writePdf(whole, once);
        }
        const QStringList expected = pdfFilePages(once);
        const int from = std::max(1, c.from);
        const int last = c.to > 0 ? std::min(c.to, whole.pageCount()) : whole.pageCount();
        ASSERT_EQ(expected.size(), last - from + 1) << c.name;
        EXPECT_TRUE(expected.join(u'\f').contains(
            QStringLiteral("Sayfa %1 / %2").arg(from).arg(whole.pageCount())))
            << c.name;
        EXPECT_EQ(pdfFilePages(pdf), expected) << c.name;
        EXPECT_LE(pages.keptPages(), LaidOutPages::kKeptPages) << c.name;
    }

    const PreparedReport whole = balancedReport(300).prepare();
    QFile::remove(pdf);
    EXPECT_THROW(writePdf(FailingPage(whole, 7), pdf), ReportError);
    EXPECT_FALSE(QFile::exists(pdf)) << "no file in part";
    EXPECT_THROW(printToFile(FailingPage(whole, 7), pdf, 0, 0), ReportError);
}

// The same text outside the sections (a page footer) reads the column of the section being
// printed, wherever that section's data set holds it.
TEST(ReportRender, ANameOutsideTheSectionsReadsTheSectionBeingPrinted) {
    Report r(parseLayout(QStringLiteral(R"L(ormo-report 1
page size=A5 orientation=portrait left=10 top=10 right=10 bottom=10
band kind=detail height=5 dataset=Birinci
text x=0 y=0 w=40 h=5 text="[Ad]"
band kind=detail height=5 dataset=Ikinci
text x=0 y=0 w=40 h=5 text="[Ad]"
band kind=page-footer height=6
text x=0 y=0 w=60 h=5 text="son: [Ad]"
)L")));
    DataSet birinci({QStringLiteral("Ad"), QStringLiteral("No")});
    DataSet ikinci({QStringLiteral("No"), QStringLiteral("Ad")});
    for (int i = 1; i <= 60; ++i) {
        birinci.addRow({QStringLiteral("B-%1").arg(i), i});
        ikinci.addRow({1000 + i, QStringLiteral("I-%1").arg(i)});
    }
    r.setDataSet(QStringLiteral("Birinci"), birinci);
    r.setDataSet(QStringLiteral("Ikinci"), ikinci);
    const PreparedReport whole = r.prepare();
    ASSERT_GE(whole.pageCount(), 3);
    const auto footer = [&](int page) { return whole.pageTexts(page).last(); };
    EXPECT_TRUE(footer(0).startsWith(QStringLiteral("son: B-"))) << footer(0).toStdString();
    EXPECT_EQ(footer(whole.pageCount() - 1), QStringLiteral("son: I-60"));
}
