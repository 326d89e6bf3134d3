/*
 * Drives the analysis windows by key and mouse and compares what they show with figures worked out
 * from a few inserted rows. A test first fills the tables through the fixture, then shows a window
 * and reads it back through its grid cells, chart points or list model. Steps for a modal dialog
 * are queued before the action that opens it, because that action does not return until the dialog
 * closes. Lists and card boxes are read off the window's thread, so a test waits for them before
 * it looks at their rows.
 */
#include "analiz_fixture.h"

#include "accounts/carikart_record.h"
#include "accounts/windows/cari_pencereleri.h"
#include "platform/db/transaction.h"
#include "platform/ui/bar_chart.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "reporting/analiz/windows/analiz_pencereleri.h"
#include "reporting/analiz/windows/tfstaylikdur.h"
#include "reporting/analiz/windows/trenanalizleri.h"
#include "reporting/analiz/windows/trgrafik.h"
#include "reporting/analiz/windows/tryonetici.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "stock/windows/stok_pencereleri.h"
#include "support/gui/drawn_text.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class AnalizPencereleri : public AnalizTest {
protected:
    void SetUp() override {
        AnalizTest::SetUp();
        ormo::reporting::registerAnalysisWindows();
    }
    // The figures of a month's row of the grid, as shown.
    static QStringList satir(const TFStaylikdur& w, int ay) {
        // Row 0 holds the headings and column 0 the month names, so the month number is the row
        // index and the figures start at column 1. A stock card gives five figures, an account or
        // bank three; the balance is the last.
        QStringList out;
        for (int k = 1; k < w.Sgbakiye->columnCount(); ++k)
            out << w.Sgbakiye->item(ay, k)->text();
        return out;
    }
    // Pairs of month and value for one series. A series that does not exist makes at() throw,
    // which fails the test instead of reading out of range.
    static std::vector<std::pair<int, double>> noktalar(const ormo::ui::BarChart& g, size_t seri) {
        std::vector<std::pair<int, double>> out;
        for (const auto& p : g.series().at(seri).points)
            out.emplace_back(p.x, p.value);
        return out;
    }
    // Focus moves to the button first, as it would for a user, and so leaves the field that had
    // it. On a check box each call flips the state.
    static void tikla(QAbstractButton* b) {
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
    }
    // "Yazdır" through the printer set-up into a PDF file; the file's text.
    static QString yazdir(QAbstractButton* b) {
        // The directory is removed when this function returns, so the PDF's text is read before
        // that and only the text is handed back.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(S("grafik.pdf"));
        driveNextModal([&](QDialog* d) {
            // A failed ASSERT here leaves only the lambda; the check that the file exists still
            // runs afterwards and reports the missing print.
            ASSERT_NE(qobject_cast<QPrintDialog*>(d), nullptr);
            // The last entry of the printer list is taken as the one that prints into a file.
            if (auto* yazicilar = d->findChild<QComboBox*>(S("printers")))
                yazicilar->setCurrentIndex(yazicilar->count() - 1);
            auto* dosya = d->findChild<QLineEdit*>(S("filename"));
            ASSERT_NE(dosya, nullptr);
            dosya->setFocus();
            // Selects the suggested file name, so that the typed path replaces it instead of being
            // added to it.
            QTest::keyClick(dosya, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dosya, pdf);
            QTest::keyClick(dosya, Qt::Key_Return);
        });
        tikla(b);
        EXPECT_TRUE(QFile::exists(pdf));
        return pdfFileText(pdf);
    }
};

TEST_P(AnalizPencereleri, TheMonthlyGridFiltersStepsAndKeepsItsChoicesOverAYearChange) {
    stok(1, "S1", "Vida");
    stok(2, "S2", "Somun");
    cari(7, "C7", "Işık Ltd.");
    cari(8, "C8", "Çınar A.Ş.");
    // Card 1 takes in 10 at 5 (50,00) from account 7 in January and gives out 15 at 6 (90,00) to
    // account 8 in February, so its balance runs 10, then 10 - 15 = -5. With account 7 alone the
    // February movement drops out and the balance stays 10.
    stokHareketi(1, gun(1, 10), 1, 10, 5, 7);
    stokHareketi(1, gun(2, 3), 2, 15, 6, 8);
    stokHareketi(2, gun(3, 3), 1, 2, 1, 7);
    ScriptedMessages m;
    // The stock picker's entry opens the window modally over its card.
    driveNextModal([&](QDialog* d) {
        auto* w = qobject_cast<TFStaylikdur*>(d);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), S("Aylık Giriş Çıkış..."));
        EXPECT_EQ(w->EYil->value(), yil());
        EXPECT_EQ(w->Sgbakiye->item(0, 5)->text(), S("Mevcut"));
        EXPECT_EQ(w->Sgbakiye->item(2, 0)->text(), S("Şubat"));
        EXPECT_EQ(satir(*w, 1),
                  (QStringList{S("10,00"), S("50,00"), S("0,00"), S("0,00"), S("10,00")}));
        // More out than in: the balance goes below zero.
        EXPECT_EQ(satir(*w, 2),
                  (QStringList{S("0,00"), S("0,00"), S("15,00"), S("90,00"), S("-5,00")}));
        EXPECT_EQ(w->Sgbakiye->item(2, 3)->background().color(), QColor(241, 238, 199));
        EXPECT_EQ(w->Sgbakiye->item(3, 3)->background().color(), QColor(Qt::white));
        EXPECT_EQ(w->Sgbakiye->item(2, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignBottom));
        // A figure is drawn only where it fits its cell.
        const QModelIndex hucre = w->Sgbakiye->model()->index(1, 2);
        EXPECT_EQ(drawnText(*w->Sgbakiye, hucre), S("50,00"));
        // Too narrow for "50,00": the cell has to be painted empty, since a figure cut short could
        // be read as a smaller amount. The item keeps its text; only the drawing changes.
        w->Sgbakiye->setColumnWidth(2, 12);
        EXPECT_EQ(drawnText(*w->Sgbakiye, hucre), QString());
        w->Sgbakiye->setColumnWidth(2, 100);
        // The accounts of the card's movements, by title; the first chosen limits both sides.
        ASSERT_EQ(w->EKodlar->count(), 3);
        EXPECT_EQ(w->EKodlar->itemText(1), S("Çınar A.Ş."));
        // Entry 0 stands for no account, and the titles follow with Ç before I, so two steps down
        // reach Işık Ltd., account 7.
        w->EKodlar->setFocus();
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Down);
        EXPECT_EQ(w->SeciliCari(), 7);
        EXPECT_EQ(satir(*w, 2)[4], S("10,00"));
        // Another year keeps card and account.
        w->EYil->setFocus();
        // One step up is next year, which has no movements. The step back has to calculate again
        // with the account still chosen, so February keeps showing nothing out and a balance of
        // 10.
        pressKey(Qt::Key_Up);
        EXPECT_EQ(satir(*w, 1)[0], S("0,00"));
        pressKey(Qt::Key_Down);
        EXPECT_EQ(w->SeciliCari(), 7);
        EXPECT_EQ(w->Lstokkod->text(), S("S1"));
        EXPECT_EQ(satir(*w, 2),
                  (QStringList{S("0,00"), S("0,00"), S("0,00"), S("0,00"), S("10,00")}));
        tikla(w->BCariIptal);
        EXPECT_EQ(w->SeciliCari(), 0);
        EXPECT_EQ(satir(*w, 2)[4], S("-5,00"));
        // "Önceki" on the first card recalculates it; "Sonraki" on the last stays there.
        tikla(w->BOnceki);
        EXPECT_EQ(w->Lstsirano->text(), S("1"));
        EXPECT_EQ(satir(*w, 2)[4], S("-5,00"));
        tikla(w->BSonraki);
        EXPECT_EQ(w->Lstokkod->text(), S("S2"));
        EXPECT_EQ(w->LStokadi->text(), S("Somun"));
        EXPECT_EQ(satir(*w, 3)[4], S("2,00"));
        tikla(w->BSonraki);
        EXPECT_EQ(w->Lstsirano->text(), S("2"));
        EXPECT_EQ(satir(*w, 3)[4], S("2,00"));
        // Closes the modal window; without it the call that opened the window would not return.
        pressKey(Qt::Key_Escape);
    });
    // Opens the window by name for stock card 1 and blocks until it closes, so the steps queued
    // above run inside this call.
    StokPenceresiAc(S("TFStaylikdur"), nullptr, 1);
}

TEST_P(AnalizPencereleri, TheMonthlyGridOfAccountsAndBanksStepsBanksOfOneNameInCodeOrder) {
    cari(1, "C1", "Işık Ltd.");
    cariHareketi(1, gun(1, 5), 1, 100);
    cariHareketi(1, gun(2, 5), 2, 250);
    // Both banks carry one name, and their codes run against their keys: B1 has key 5, B2 key 3.
    // Stepping on from 5 to 3 therefore shows that the code decides between equal names, not the
    // key.
    banka(5, "B1", "Ziraat", "100");
    banka(3, "B2", "Ziraat", "200");
    bankaHareketi(3, gun(4, 2), 1, 40);
    ScriptedMessages m;
    TFStaylikdur c;
    // The first argument picks the kind of card: 2 is an account here and 3 a bank. TRGrafik
    // numbers its kinds differently.
    c.KartAta(2, 1);
    ASSERT_TRUE(showActive(&c));
    EXPECT_FALSE(c.GCariler->isVisible());
    EXPECT_EQ(c.Sgbakiye->columnCount(), 4);
    EXPECT_EQ(c.Sgbakiye->item(0, 3)->text(), S("Bakiye"));
    // February shows only its own 250 out, but the balance carries January over: 100 - 250 = -150.
    EXPECT_EQ(satir(c, 2), (QStringList{S("0,00"), S("250,00"), S("-150,00")}));
    EXPECT_EQ(c.Lstokkod->text(), S("C1"));
    EXPECT_EQ(c.LStokadi->text(), S("Işık Ltd."));

    TFStaylikdur b;
    b.KartAta(3, 5);
    ASSERT_TRUE(showActive(&b));
    EXPECT_EQ(b.Lstokkod->text(), S("Ziraat"));
    EXPECT_EQ(b.LStokadi->text(), S("100"));
    tikla(b.BSonraki);
    EXPECT_EQ(b.Lstsirano->text(), S("3"));
    EXPECT_EQ(b.LStokadi->text(), S("200"));
    EXPECT_EQ(satir(b, 4), (QStringList{S("40,00"), S("0,00"), S("40,00")}));
    tikla(b.BOnceki);
    EXPECT_EQ(b.Lstsirano->text(), S("5"));
}

TEST_P(AnalizPencereleri, TheYearlyChartDrawsRoundedBarsPrintsAndCopies) {
    cari(1, "C1", "Işık Ltd.");
    cari(2, "C2", "Çınar A.Ş.");
    // The two March amounts add up to 1234.5, which the chart has to show as 1235. Rounding a half
    // to the even number would give 1234.
    cariHareketi(1, gun(3, 2), 1, 1000);
    cariHareketi(1, gun(3, 9), 1, 234.5);
    cariHareketi(2, gun(5, 9), 2, 7);
    ScriptedMessages m;
    TRGrafik w;
    // For this window 1 is an account and 2 a stock card.
    w.KartAta(1, 1);
    ASSERT_TRUE(showActive(&w));
    ormo::ui::BarChart& g = *w.Crcirorap;
    EXPECT_TRUE(w.Sayfalar->isTabVisible(0));
    EXPECT_FALSE(w.Sayfalar->isTabVisible(1));
    EXPECT_TRUE(w.GKartlar->isVisible());
    // The chart is of the card at once; the box of cards stands on it once read (off the
    // window's thread).
    EXPECT_EQ(g.title(), (QStringList{S("Işık Ltd."), S("Cari Hesabına Ait Yıllık Ciro Raporu")}));
    // The wait runs the event loop, so the cards read on the other thread can reach the box; until
    // then it is disabled and its text is not yet dependable.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.GKartlar->isEnabled(); }));
    EXPECT_EQ(w.Dbkartlar->currentText(), S("Işık Ltd."));
    // Only credits in March: a zero debit bar beside 1,235.
    using Noktalar = std::vector<std::pair<int, double>>;
    EXPECT_EQ(noktalar(g, 0), (Noktalar{{3, 1235}}));
    EXPECT_EQ(noktalar(g, 1), (Noktalar{{3, 0}}));
    EXPECT_EQ(ormo::ui::BarChart::valueText(1235), S("1.235"));
    EXPECT_EQ(g.series()[0].title, S("Aldığımız"));
    EXPECT_EQ(g.series()[0].colour, QColor(Qt::red));

    const QString pdf = yazdir(w.BYazdir);
    EXPECT_TRUE(pdf.contains(S("Işık Ltd."))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Cari Hesabına Ait Yıllık Ciro Raporu")));
    tikla(w.BKopyala);
    const QImage resim = QApplication::clipboard()->image();
    ASSERT_FALSE(resim.isNull());
    // Opposite corners lie outside the drawing, so they show whether the background was painted
    // white or left unfilled.
    for (const QPoint& p : {QPoint(0, 0), QPoint(resim.width() - 1, resim.height() - 1)})
        EXPECT_EQ(resim.pixelColor(p), QColor(Qt::white));
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat(S("image/svg+xml")));

    // An empty year draws nothing; with the box, twelve zero bars.
    w.EYillar->setFocus();
    pressKey(Qt::Key_Up);
    EXPECT_TRUE(g.series()[0].points.empty());
    tikla(w.ESifiraylar1);
    EXPECT_EQ(noktalar(g, 0).size(), 12u);
    EXPECT_EQ(noktalar(g, 1), noktalar(g, 0));
    // With the box ticked the points start at January, so index 4 is May.
    EXPECT_EQ(noktalar(g, 1)[4], (std::pair<int, double>{5, 0}));
    // Unticks the box again; otherwise the later comparisons with a single point would meet
    // twelve.
    tikla(w.ESifiraylar1);
    w.EYillar->setFocus();
    pressKey(Qt::Key_Down);
    // "Sonraki" on the last card by title stays; "Önceki" goes to the one before.
    tikla(w.BSonraki);
    // By title Çınar A.Ş. (card 2) comes before Işık Ltd. (card 1), so card 1 is the last although
    // its key is the lower.
    EXPECT_EQ(w.SeciliKart(), 1);
    tikla(w.Bonceki);
    EXPECT_EQ(w.SeciliKart(), 2);
    EXPECT_EQ(g.title().value(0), S("Çınar A.Ş."));
    EXPECT_EQ(noktalar(g, 1), (Noktalar{{5, 7}}));
    tikla(w.Bonceki);
    EXPECT_EQ(w.SeciliKart(), 2);

    // A stock card's chart goes to the clipboard as SVG too.
    stok(1, "S1", "Vida");
    // The quantity 7.4 is drawn as 7; the price plays no part in this series.
    stokHareketi(1, gun(2, 1), 2, 7.4, 10);
    TRGrafik s;
    s.KartAta(2, 1);
    ASSERT_TRUE(showActive(&s));
    EXPECT_TRUE(s.Sayfalar->isTabVisible(1));
    EXPECT_EQ(s.Stokgircikrap->title().value(1), S("Stoğa Ait Yıllık Hareket Raporu"));
    EXPECT_EQ(noktalar(*s.Stokgircikrap, 1), (Noktalar{{2, 7}}));
    tikla(s.BKopyala);
    // The clipboard owns this object, so the pointer holds only until something else is copied.
    const QMimeData* veri = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(veri->hasFormat(S("image/svg+xml")));
    EXPECT_TRUE(veri->data(S("image/svg+xml")).contains("Vida"));
    EXPECT_TRUE(veri->hasImage());
}

TEST_P(AnalizPencereleri, TheChartOverOneOfManyCardsReadsOnlyTheCardsAboutIt) {
    // Cards for several slices of the list: the box of cards opens on the chosen one, its
    // neighbours a key away, without reading every title for its width or its list.
    const int kartlar = 1000;
    // The numbers in the titles are padded to four digits so that title order equals key order and
    // the neighbour of 500 is 501. Unpadded, "Kart 1000" would sort between "Kart 100" and "Kart
    // 101".
    for (int i = 1; i <= kartlar; ++i)
        stok(i, qPrintable(S("S%1").arg(i)), qPrintable(S("Kart %1").arg(i, 4, 10, QChar(u'0'))));
    ScriptedMessages m;
    TRGrafik w;
    w.KartAta(2, 500);
    ASSERT_TRUE(showActive(&w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.GKartlar->isEnabled(); }));
    // The box's model is reached as a GridModel for its count of rows read, which the last check
    // needs.
    const auto* kartListesi = qobject_cast<const ormo::ui::GridModel*>(w.Dbkartlar->model());
    ASSERT_NE(kartListesi, nullptr);
    EXPECT_EQ(w.Dbkartlar->currentText(), S("Kart 0500"));
    EXPECT_EQ(w.SeciliKart(), 500);
    w.Dbkartlar->setFocus();
    pressKey(Qt::Key_Down);
    EXPECT_EQ(w.SeciliKart(), 501);
    // Moving in the box changes the chosen card; the chart's title is checked once this button has
    // been pressed.
    tikla(w.BGoster);
    EXPECT_EQ(w.Stokgircikrap->title().value(0), S("Kart 0501"));
    tikla(w.BSonraki);
    EXPECT_EQ(w.SeciliKart(), 502);
    // The list dropped down lays out the rows it shows.
    w.Dbkartlar->showPopup();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.Dbkartlar->view()->isVisible());
    w.Dbkartlar->hidePopup();
    // The count covers everything done above, the drop-down included. A pass over all titles would
    // read at least 1000 rows, twice the limit of 500.
    EXPECT_LT(kartListesi->rowsRead(), kartlar / 2);
}

TEST_P(AnalizPencereleri, TheDashboardDrawsPurchasesAndSalesOnEveryYearChange) {
    // An invoice and a contract of 100.4 each make the March bar 200, as rounding each to 100
    // before adding gives; rounding their sum of 200.8 would give 201. The invoice of 500 has a
    // value in Iptal and must not count.
    fatura(2, gun(3, 1), 100.4, 0);
    sozlesme(gun(3, 20), 100.4, 0);
    fatura(2, gun(3, 5), 500, 0, S("x"));
    cari(1, "C1", "Işık Ltd.");
    cariHareketi(1, gun(2, 3), 1, 40, 1);
    ScriptedMessages m;
    TRYonetici w;
    ASSERT_TRUE(showActive(&w));
    EXPECT_EQ(w.EYillar->value(), yil());
    EXPECT_TRUE(w.SbAyTopsat->isChecked());
    using Noktalar = std::vector<std::pair<int, double>>;
    EXPECT_EQ(noktalar(*w.RGrafik, 1), (Noktalar{{3, 200}}));
    EXPECT_EQ(w.RGrafik->series()[1].colour, QColor(0, 64, 128));
    EXPECT_EQ(w.RGrafik->title().value(2), S("Alış Toplamı : 0  -   Satış Toplamı : 200"));
    tikla(w.SbTahsilat);
    EXPECT_EQ(w.RGrafik->title(), QStringList{S("Aylara Göre Tahsilat Değişimi")});
    EXPECT_EQ(w.RGrafik->axisTitle(), S("Toplam (YTL)"));
    EXPECT_EQ(noktalar(*w.RGrafik, 0), (Noktalar{{2, 40}}));
    w.EYillar->setFocus();
    // A change of year goes back to the purchase and sales chart, even though the collections were
    // on show. Last year has no rows, so its series are empty.
    pressKey(Qt::Key_Down);
    EXPECT_TRUE(w.SbAyTopsat->isChecked());
    EXPECT_EQ(w.RGrafik->title().value(0), S("Aylara Göre Ürün Alış-Satış Tutarları"));
    EXPECT_TRUE(w.RGrafik->series()[1].points.empty());
    tikla(w.SbTahOde);
    EXPECT_EQ(w.RGrafik->series()[0].title, S("Tahilat"));
    EXPECT_TRUE(yazdir(w.BYazdir).contains(S("Aylara Göre Tahsilat-Ödeme Raporu")));
    // Still last year, so both totals are 0, whatever was inserted for this one.
    EXPECT_EQ(w.RGrafik->title().value(1), S("Tahsilat Toplamı : 0  - Ödeme Toplam : 0"));
}

// Lists asked for one after another while the first is still written: the window goes on at
// once, and the last one asked for is the one shown, in its order.
TEST_P(AnalizPencereleri, TheBestSellersShowTheLastListAskedForWhileOneWasWritten) {
    // The two cards change places between the lists: S1 leads by amount (100 against 30), S2 by
    // quantity (30 against 2). The first row therefore tells which list is shown.
    stok(1, "S1", "Vida", 0, 100, 30);
    stok(2, "S2", "Somun");
    stokHareketi(1, gun(1, 5), 2, 2, 50, 0, 2); // amount 100, quantity 2
    stokHareketi(2, gun(1, 7), 2, 30, 1, 0, 3); // amount 30, quantity 30
    cari(1, "C1", "Işık Ltd.");
    cariHareketi(1, gun(1, 20), 2, 300, 14);
    TREnanalizleri w;
    ASSERT_TRUE(showActive(&w));
    // The second list is asked for without waiting for the first. Mod() is 1 for the list by
    // amount, 2 by quantity and 3 for customers.
    tikla(w.SbEnCokSatMik);
    tikla(w.SbEnCokSatanlar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Hazirlaniyor(); }));
    const ormo::ui::GridModel& stoklar = w.DbStoklar->gridModel();
    ASSERT_EQ(stoklar.rowCount(), 2);
    EXPECT_EQ(w.Mod(), 1);
    EXPECT_EQ(stoklar.value(0, S("Kod")).toString(), S("S1")) << "by amount, the last asked for";
    EXPECT_EQ(w.DbStoklar->currentIndex().row(), 0);
    tikla(w.SbEnCokSatMik);
    tikla(w.SbEniyiMusteri);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Hazirlaniyor(); }));
    EXPECT_EQ(w.Mod(), 3);
    EXPECT_TRUE(stoklar.isEmpty());
    ASSERT_EQ(w.DbCariler->gridModel().rowCount(), 1);
    EXPECT_EQ(w.DbCariler->gridModel().value(0, S("Kod")).toString(), S("C1"));
    // An export while a list is written takes it once written.
    QTemporaryDir dir;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_TRUE(a);
        a->EDizinadi->setText(dir.path());
        a->EDosyatipi->setCurrentRow(0);
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    // click() returns without running the event loop, so the export is asked for right after the
    // list. That nothing is being written once the export is over shows that it waited.
    w.SbEnCokSatMik->click();
    tikla(w.BExcel);
    EXPECT_FALSE(w.Hazirlaniyor());
    EXPECT_EQ(stoklar.rowCount(), 2);
    EXPECT_EQ(stoklar.value(0, S("Kod")).toString(), S("S2"));
}

// A list longer than its first part: its first rows show while the rest is written after them,
// and the grid then lists every row in the one order, where the user stood; a list asked for
// meanwhile follows the rest and is the one shown.
TEST_P(AnalizPencereleri, TheBestSellersShowTheirFirstRowsWhileTheRestIsWritten) {
    constexpr int kKart = 1200;
    {
        // One transaction spares a commit for each of the 2,400 inserts. It is committed and
        // closed before the window opens and reads the rows.
        ormo::db::Transaction t(db());
        for (int i = 1; i <= kKart; ++i) {
            const QByteArray kod = "S" + QByteArray::number(i);
            stok(i, kod.constData(), "Kart");
            stokHareketi(i, gun(1, 5), 2, 1, i, 0, 2); // amount i, quantity 1
        }
        t.commit();
    }
    TREnanalizleri w;
    ASSERT_TRUE(showActive(&w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Hazirlaniyor(); }));
    const ormo::ui::GridModel& stoklar = w.DbStoklar->gridModel();
    ASSERT_FALSE(stoklar.isEmpty());
    EXPECT_EQ(stoklar.value(0, S("Kod")).toString(), S("S1200"));
    // Whether the rest is still being written at this moment depends on timing, so the partial
    // list is checked only if it is caught; the checks after the wait hold either way.
    if (w.KalanYaziliyor()) {
        EXPECT_EQ(stoklar.rowCount(), 1000) << "the first part alone";
        w.DbStoklar->setCurrentIndex(stoklar.index(5, 1));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.KalanYaziliyor(); }));
    ASSERT_EQ(stoklar.rowCount(), kKart);
    // Amounts fall from 1200, so row r holds card 1200 - r. Rows 999 and 1000 are the last of the
    // first part and the first of the rest: S201 and S200 there show that no card is lost or
    // doubled at the seam.
    for (const auto& [satir, kod] :
         {std::pair{999, "S201"}, std::pair{1000, "S200"}, std::pair{kKart - 1, "S1"}})
        EXPECT_EQ(stoklar.value(satir, S("Kod")).toString(), S(kod)) << satir;
    // By quantity every card ties: in the order of their keys.
    tikla(w.SbEnCokSatMik);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Hazirlaniyor(); }));
    EXPECT_EQ(w.Mod(), 2);
    EXPECT_EQ(stoklar.value(0, S("Kod")).toString(), S("S1"));
    // A title clicked while the rest is written: its order once that is done.
    tikla(w.SbEnCokSatanlar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Hazirlaniyor(); }));
    // Raises the header's signal directly, which has the effect of a click without needing the
    // section's position on screen.
    if (w.KalanYaziliyor())
        w.DbStoklar->horizontalHeader()->sectionClicked(stoklar.columnOf(S("Kod")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Hazirlaniyor() && !w.KalanYaziliyor(); }));
    ASSERT_EQ(stoklar.rowCount(), kKart);
    EXPECT_EQ(stoklar.value(0, S("Kod")).toString(), S("S1")) << "by code";
    // Codes compare as text, so S10 follows S1 and comes before S2.
    EXPECT_EQ(stoklar.value(1, S("Kod")).toString(), S("S10"));
}

TEST_P(AnalizPencereleri, BestSellersSortByTitlesExportAndOpenTheCustomersStatementAndCard) {
    ScriptedMessages m;
    std::vector<std::pair<QString, int>> acilan;
    CariPenceresiKur(S("TFCariekstre"),
                     [&](QWidget*, int k) { acilan.emplace_back(S("ekstre"), k); });
    CariKartDiyaloguKur([&](QWidget*, CariKart& k, int Mod) {
        acilan.emplace_back(S("kart %1").arg(Mod), k.Crsirano);
        return false;
    });
    {
        // Nothing listed: the popup items do nothing.
        TREnanalizleri w;
        ASSERT_TRUE(showActive(&w));
        tikla(w.SbEniyiMusteri);
        EXPECT_EQ(w.Mod(), 3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Hazirlaniyor(); }));
        w.DbCariler->setFocus();
        pressKey(Qt::Key_E, Qt::ControlModifier);
        pressKey(Qt::Key_B, Qt::ControlModifier);
        EXPECT_TRUE(acilan.empty());
    }
    stok(1, "S1", "Vida", 0, 100, 30);
    stok(2, "S2", "Somun");
    stok(3, "S3", "Pasif", 1);
    stokHareketi(1, gun(1, 5), 2, 2, 50, 0, 2);
    stokHareketi(2, gun(1, 7), 2, 30, 1, 0, 3);
    // Its 999 pieces at 9 would lead both lists, so the card's absence from them shows that a card
    // with Aktif 1 is left out.
    stokHareketi(3, gun(1, 9), 2, 999, 9, 0, 2);
    cari(1, "C1", "Işık Ltd.");
    cariHareketi(1, gun(1, 20), 2, 300, 14);
    TREnanalizleri w;
    ASSERT_TRUE(showActive(&w));
    // Each list is written off the window's thread: the window answers meanwhile.
    const auto yazildi = [&] { return QTest::qWaitFor([&] { return !w.Hazirlaniyor(); }); };
    ASSERT_TRUE(yazildi());
    ormo::ui::GridModel& stoklar = w.DbStoklar->gridModel();
    const auto kodlar = [&] {
        QStringList out;
        for (int r = 0; r < stoklar.rowCount(); ++r)
            out << stoklar.value(r, S("Kod")).toString();
        return out;
    };
    EXPECT_EQ(w.Mod(), 1);
    EXPECT_TRUE(w.Sayfalar->isTabVisible(0));
    EXPECT_FALSE(w.Sayfalar->isTabVisible(1));
    EXPECT_EQ(kodlar(), (QStringList{S("S1"), S("S2")}));
    const int tutar = stoklar.columnOf(S("TTutar"));
    EXPECT_EQ(stoklar.headerData(tutar, Qt::Horizontal).toString(), S("Toplam Satış Tutarı"));
    // The click lands five pixels inside the amount column's title, at a position that allows for
    // scrolling. It turns the order from falling to rising, so S2 with 30 comes before S1 with
    // 100.
    QTest::mouseClick(
        w.DbStoklar->horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(w.DbStoklar->horizontalHeader()->sectionViewportPosition(tutar) + 5, 5));
    // A new order is also written off the window's thread, so the rows are read only after another
    // wait.
    ASSERT_TRUE(yazildi());
    EXPECT_EQ(kodlar(), (QStringList{S("S2"), S("S1")}));
    tikla(w.SbEnCokSatMik);
    EXPECT_EQ(w.Mod(), 2);
    ASSERT_TRUE(yazildi());
    EXPECT_EQ(kodlar(), (QStringList{S("S2"), S("S1")}));

    QTemporaryDir dir;
    QString dosya;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->EDosyaadi->text(), S("RAnaliz"));
        a->EDizinadi->setText(dir.path());
        a->EDosyatipi->setCurrentRow(0);
        // The target path is taken while the dialog is open, for the checks that follow once it
        // has closed.
        dosya = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    tikla(w.BExcel);
    EXPECT_TRUE(dosya.endsWith(S(".xlsx")));
    EXPECT_TRUE(QFile::exists(dosya));

    tikla(w.SbEniyiMusteri);
    ASSERT_TRUE(yazildi());
    EXPECT_EQ(w.DbCariler->gridModel().rowCount(), 1);
    EXPECT_EQ(w.DbStoklar->gridModel().rowCount(), 0);
    w.DbCariler->setFocus();
    pressKey(Qt::Key_E, Qt::ControlModifier);
    pressKey(Qt::Key_B, Qt::ControlModifier);
    // Ctrl+E asks for the statement and Ctrl+B for the card in mode 3, both for account 1. The
    // empty window at the start added nothing to the list.
    EXPECT_EQ(acilan, (std::vector<std::pair<QString, int>>{{S("ekstre"), 1}, {S("kart 3"), 1}}));
    CariPenceresiKur(S("TFCariekstre"), {});
    CariKartDiyaloguKur({});
}

// A TEST_P suite runs only for the parameters it is instantiated with, so a new test above needs
// no entry of its own here.
ORMO_COMPANY_BACKENDS(AnalizPencereleri);

} // namespace
