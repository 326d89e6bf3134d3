/*
 * Drives the closing window, its confirmation and the open-invoice report with keys and clicks,
 * and checks both the screen and the tables. The fixture adds the document and work tables and
 * registers the closing window, so that the movement list can open it. Modal windows block the key
 * press that opens them, so a handler for the next one is set up first and does its checks from
 * inside. The report tests compare the grid, the printed text and the report's data set with
 * invoices inserted directly.
 */
#include "accounts/closing_meeting_transfer_records.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/tfcarihar.h"
#include "accounts/windows/tfheskapat.h"
#include "accounts/windows/tfheskaponay.h"
#include "accounts/windows/trcariacikfatrap.h"
#include "movement_fixture.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/rapor_yukle.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ClosingWindow : public MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Fatura", "Fattip", "Fateski", "Cek", "Cektip", "Senet", "Sentip", "Borbas",
                      "Bortip", "Bankahar", "Bhartip", "Giderbas"});
        createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"Acikfatsat", "Acikfatbas"},
                     true);
        // Registers the opener under the name the movement list uses; TearDown puts an empty one
        // in its place so that it doesn't outlast the test.
        CariPenceresiKur(QStringLiteral("TFHeskapat"), HesapKapamaAc);
    }
    void TearDown() override {
        CariPenceresiKur(QStringLiteral("TFHeskapat"), {});
        MovementTest::TearDown();
    }
    // A movement's closing row with its own due date; returns the row's key.
    int satir(int Cariharkod, int Calisma, double Miktar, const QDate& Vade) {
        HesKapat k;
        HeskapatTemizle(k);
        k.Tip = 2;
        k.Calisma = Calisma;
        k.Tipprompt = Calisma == 2 ? QStringLiteral("Borç Fişi") : QStringLiteral("Tahsilat");
        k.Crsirano = 1;
        k.Belgesira = Cariharkod;
        k.Belgeno = QString::number(Cariharkod);
        // Both dates are set to the due date, so the order of the rows in the window follows the
        // dates a test passes.
        k.Tarih = Vade.startOfDay();
        k.Islemtarih = Vade.startOfDay();
        k.Miktar = Miktar;
        // Mode 1 is the insert mode: HeskapatYaz then stores the new key in k, which is returned
        // below.
        k.Yazmodu = 1;
        ormo::db::Query ekle(db(), HeskapatEkleSql());
        HeskapatYaz(ekle, k);
        return k.Sirano;
    }
    // A column name can't be bound as a parameter, so it is put into the text; the key is bound.
    double alan(const char* Alan, int Sirano) {
        return number(
            QStringLiteral("SELECT %1 FROM Heskapat WHERE Sirano = :K").arg(QLatin1String(Alan)),
            {{QStringLiteral("K"), Sirano}});
    }
    static int mevcut(const ormo::ui::GridView* g) {
        return g->gridModel().value(g->currentRow(), QStringLiteral("Sirano")).toInt();
    }
    // The confirmation the key opens, checked and confirmed with F9.
    static void onayla(Qt::Key Tus, double Kapanan, double Kapatan, const QString& Dugme) {
        // The handler has to be in place before the key is pressed, because pressKey doesn't
        // return until the confirmation has closed.
        driveNextModal([=](QDialog* d) {
            auto* o = qobject_cast<TFheskaponay*>(d);
            ASSERT_NE(o, nullptr);
            EXPECT_DOUBLE_EQ(o->LKapanan->value(), Kapanan);
            EXPECT_DOUBLE_EQ(o->LKapatan->value(), Kapatan);
            EXPECT_EQ(o->BKapat->text(), Dugme);
            // F9 goes to the widget with the focus, so the focus is moved into the confirmation
            // first.
            o->LKapanan->setFocus();
            pressKey(Qt::Key_F9);
        });
        pressKey(Tus);
    }
};

TEST_P(ClosingWindow, ClosesByHandTakesBackClosesAutomaticallyAndRebuilds) {
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    // Movement type 1, used for P and Q, is switched on for closing.
    db().exec(QStringLiteral("UPDATE Chartip SET Chargir = 1 WHERE Carhartip = 1"));
    const int hA = movement(1, 3, 1000), hB = movement(1, 3, 500);
    const int hP = movement(1, 1, 700), hQ = movement(1, 1, 1000);
    // Clears the table so that just the four rows written below, with their chosen due dates, take
    // part.
    db().exec(QStringLiteral("DELETE FROM Heskapat"));
    const int A = satir(hA, 2, 1000, QDate(2026, 3, 1));
    const int B = satir(hB, 2, 500, QDate(2026, 3, 15));
    const int P = satir(hP, 1, 700, QDate(2026, 3, 5));
    const int Q = satir(hQ, 1, 1000, QDate(2026, 3, 20));

    ScriptedMessages m;
    TFCarihar list;
    ASSERT_TRUE(showActive(&list));
    ASSERT_TRUE(list.moveTo(QStringLiteral("Cariharkod"), hB));
    list.DbCarihar->setFocus();
    // Shows that the handler ran at all: if Ctrl+K opened nothing, the checks inside it would be
    // skipped without a failure.
    bool acildi = false;
    driveNextModal([&](QDialog* d) {
        auto* w = qobject_cast<TFHeskapat*>(d);
        ASSERT_NE(w, nullptr);
        acildi = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Hesap Kapatma ..."));
        EXPECT_EQ(w->LCarikod->text(), QStringLiteral("C001"));
        EXPECT_EQ(w->LUnvan->text(), QStringLiteral("Ormo Ltd"));
        EXPECT_EQ(w->DBGirenler->gridModel().rowCount(), 2);
        // The list stood on movement B, yet the window starts on the earliest open row of each
        // side: A of 1 March and P of 5 March. The balance is 1,500 - 1,700 = -200.
        EXPECT_EQ(mevcut(w->DBGirenler), A);
        EXPECT_EQ(mevcut(w->DBCikanlar), P);
        EXPECT_DOUBLE_EQ(w->EBakiye->value(), -200);
        w->DBGirenler->setFocus();

        // By hand: A against P, the smaller remainder closed in full.
        onayla(Qt::Key_F9, 1000, 700, QStringLiteral("Kapat"));
        EXPECT_DOUBLE_EQ(alan("Kapanan", A), 700);
        EXPECT_DOUBLE_EQ(alan("Kapatan", P), 700);
        EXPECT_EQ(mevcut(w->DBGirenler), A);
        EXPECT_EQ(mevcut(w->DBCikanlar), Q);

        // Taken back between A and P.
        w->DBCikanlar->setCurrentRow(0);
        w->DBCikanlar->setFocus();
        onayla(Qt::Key_F6, 700, 700, QStringLiteral("Geri Al"));
        EXPECT_DOUBLE_EQ(alan("Kapanan", A), 0);
        EXPECT_DOUBLE_EQ(alan("Kapatan", P), 0);

        // Automatically: A-P 700, A-Q 300, B-Q 500; no row to be closed is left open.
        pressKey(Qt::Key_F7);
        EXPECT_DOUBLE_EQ(alan("Kapanan", A), 1000);
        EXPECT_DOUBLE_EQ(alan("Kapanan", B), 500);
        EXPECT_DOUBLE_EQ(alan("Kapatan", P), 700);
        EXPECT_DOUBLE_EQ(alan("Kapatan", Q), 800);
        EXPECT_EQ(mevcut(w->DBGirenler), A);
        EXPECT_EQ(mevcut(w->DBCikanlar), Q);
        // Closing moves no money, so the balance is the same as at the start.
        EXPECT_DOUBLE_EQ(w->EBakiye->value(), -200);
        ormo::ui::CellStyle kapali, acik;
        // Row 1 is B on the left, closed in full and grey, and Q on the right, which still has 200
        // open and must not be grey.
        w->DBGirenler->styleCell(w->DBGirenler->gridModel().index(1, 0), false, kapali);
        w->DBCikanlar->styleCell(w->DBCikanlar->gridModel().index(1, 0), false, acik);
        EXPECT_EQ(kapali.background, QColor(Qt::lightGray));
        EXPECT_NE(acik.background, QColor(Qt::lightGray));

        // Rebuilt from the movements, reopened, without a question.
        pressKey(Qt::Key_F4);
        EXPECT_EQ(count(QStringLiteral("Heskapat")), 4);
        EXPECT_EQ(count(QStringLiteral("Heskapat"), QStringLiteral("Kapanan <> 0 OR Kapatan <> 0")),
                  0);
        EXPECT_EQ(w->DBCikanlar->gridModel().rowCount(), 2);
        // Closes the window; until then the Ctrl+K press below is still waiting.
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ClosingWindow, AnAmountAboveItsLimitIsRefusedAndNothingIsWritten) {
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    const int A = satir(1, 2, 1234.5, QDate(2026, 3, 1));
    const int P = satir(2, 1, 2000, QDate(2026, 3, 1));
    ScriptedMessages m;
    TFHeskapat w;
    // The window learns its account from this label, so it has to be filled before the window is
    // shown.
    w.LCrsira->setText(QStringLiteral("1"));
    ASSERT_TRUE(showActive(&w));
    driveNextModal([&](QDialog* d) {
        auto* o = qobject_cast<TFheskaponay*>(d);
        ASSERT_NE(o, nullptr);
        o->LKapanan->setFocus();
        o->LKapanan->selectAll();
        // One cent above the 1,234.50 that A has left. P could give 2,000, so the refusal comes
        // from A's limit alone.
        typeText(QStringLiteral("1234,51"));
        m.expect(QStringLiteral("Kapanan Miktar En Fazla 1.234,5 Olabilir !.."));
        pressKey(Qt::Key_F9);
        // A refused amount leaves the confirmation open for correction. Escape then gives up, and
        // both rows must still be at 0.
        EXPECT_TRUE(o->isVisible());
        pressKey(Qt::Key_Escape);
    });
    w.DBGirenler->setFocus();
    pressKey(Qt::Key_F9);
    EXPECT_DOUBLE_EQ(alan("Kapanan", A), 0);
    EXPECT_DOUBLE_EQ(alan("Kapatan", P), 0);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ClosingWindow, OpenInvoicesOfAnAccountAreListedPrintedAndRendered) {
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
    card(1, QStringLiteral("C001"), QStringLiteral("Işık Tekstil"));
    // The account owes 1,500 while its invoices add up to 2,500. The debt is laid on the newest
    // invoices first: 1,000 on A-3 and the remaining 500 on A-2, so A-1 counts as paid and isn't
    // listed.
    movement(1, 3, 1500);
    const auto fatura = [&](int Sirano, const QDate& Tarih, const QDate& Vade, double Tutar) {
        db().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Crsirano, Ftur, Fcalistipi, "
                                 "Fbelgeno, Ftarih, Fvade, Faratoplam, Ffatgisktop, Fkdvtop, "
                                 "Ftutar, Iptal) VALUES (:S, 1, 2, 2, :No, :T, :V, :Ara, 0, "
                                 ":Kdv, :Tutar, '')"),
                  {{QStringLiteral("S"), Sirano},
                   {QStringLiteral("No"), QStringLiteral("A-%1").arg(Sirano)},
                   {QStringLiteral("T"), ormo::db::toSerial(Tarih)},
                   {QStringLiteral("V"), ormo::db::toSerial(Vade)},
                   {QStringLiteral("Ara"), Tutar * 0.8},
                   {QStringLiteral("Kdv"), Tutar * 0.2},
                   {QStringLiteral("Tutar"), Tutar}});
    };
    fatura(1, QDate(2026, 1, 10), QDate(2026, 2, 10), 700);
    fatura(2, QDate(2026, 2, 1), QDate(2026, 2, 20), 800);
    fatura(3, QDate(2026, 3, 1), QDate(2026, 3, 10), 1000);

    ScriptedMessages m;
    TRCariacikfatrap r;
    r.AcikfatCari = 1;
    ASSERT_TRUE(showActive(&r));
    EXPECT_EQ(r.windowTitle(), QStringLiteral("Cari Hesap Açık Faturalar Raporu ..."));
    EXPECT_EQ(r.ECarikod->text(), QStringLiteral("C001"));
    EXPECT_TRUE(r.RSatis->isChecked());
    ormo::ui::GridModel& g = r.DbFirmaboral->gridModel();
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.value(0, QStringLiteral("Belgeno")).toString(), QStringLiteral("A-2"));
    EXPECT_DOUBLE_EQ(g.value(0, QStringLiteral("Kalan")).toDouble(), 500);
    EXPECT_DOUBLE_EQ(r.EFattoplam->value(), 1500);
    // The average due date is weighted by what is open: 500 due on 20 February and 1,000 due on 10
    // March, 18 days later. 18 * 1,000 / 1,500 = 12 days after 20 February is 4 March.
    EXPECT_EQ(r.EAgortvade->date(), QDate(2026, 3, 4));

    // The month choice sets the range only; the purchases find nothing to list.
    r.EAylar->setFocus();
    r.EAylar->setCurrentIndex(2);
    // Index 2 stands for February of the current year. Its last day is computed, as it changes in
    // leap years. The grid keeps its two rows until the calculation is started.
    r.EAylarChange(2);
    const int yil = QDate::currentDate().year();
    EXPECT_EQ(r.Efatbas->date(), QDate(yil, 2, 1));
    EXPECT_EQ(r.Efatbit->date(), QDate(yil, 2, QDate(yil, 2, 1).daysInMonth()));
    EXPECT_EQ(g.rowCount(), 2);
    // The range is emptied again; with February of the current year left in, the later results
    // would depend on when the test runs.
    r.Efatbas->setDate({});
    r.Efatbit->setDate({});
    r.RAlis->setChecked(true);
    r.BHesapla->setFocus();
    pressKey(Qt::Key_Space);
    EXPECT_EQ(g.rowCount(), 0);
    // With no rows there is no weight to average by, so the date field must be empty and not keep
    // the earlier date.
    EXPECT_FALSE(r.EAgortvade->date().isValid());
    r.RSatis->setChecked(true);
    r.BHesapla->click();

    // "Yazdır": the layouts of kind 163, then the preview.
    bool onizlendi = false;
    // Two windows open one inside the other. The handler for the preview is set before Return is
    // pressed, as that key picks the layout and opens the preview.
    driveNextModal([&](QDialog*) {
        driveNextModal([&](QDialog* p) {
            onizlendi = qobject_cast<ormo::report::ReportPreview*>(p) != nullptr;
            p->reject();
        });
        pressKey(Qt::Key_Return);
    });
    r.BYazdir->click();
    EXPECT_TRUE(onizlendi);

    ormo::report::Report rapor;
    ASSERT_TRUE(RaporYukle(rapor, QStringLiteral("Cari Hesap Açık Faturalar Raporu")));
    // The layout is loaded first and then given its data from the window's current calculation,
    // which is why the sales were recalculated above.
    r.AcikFaturaRaporuHazirla(rapor);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("acik.pdf"));
    const QString metin = pdfText(rapor.prepare(), pdf);
    for (const char* beklenen :
         {"Ormo Değerleme A.Ş.", "Işık Tekstil", "A-2", "500,00", "1.500,00", "04.03.2026"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen << "\n"
                                                                 << metin.toStdString();
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(m.shown().empty());
}

// An account of more open invoices than a slice of rows: the print reads every one, oldest
// first, as the pages reach them.
TEST_P(ClosingWindow, APrintOfManyOpenInvoicesTakesEveryOneInTheirOrder) {
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    card(1, QStringLiteral("C001"), QStringLiteral("Işık Tekstil"));
    constexpr int kFatura = 1234;
    // The debt equals the total of the invoices, 1,234 * 10 = 12,340, so not one of them drops out
    // as paid.
    movement(1, 3, kFatura * 10.0);
    {
        // One transaction around the inserts spares a commit for each of the 1,234 rows.
        ormo::db::Transaction t(db());
        ormo::db::Query ekle(
            db(), QStringLiteral("INSERT INTO Fatura (Sirano, Crsirano, Ftur, Fcalistipi, "
                                 "Fbelgeno, Ftarih, Fvade, Faratoplam, Ffatgisktop, Fkdvtop, "
                                 "Ftutar, Iptal) VALUES (:S, 1, 2, 2, :No, :T, :T, 8, 0, 2, 10, "
                                 "'')"));
        // Dividing by 2 gives neighbours the same date, such as invoices 2 and 3 on 2 January. The
        // order within a day is thereby tested too, and must follow the invoice number.
        for (int i = 1; i <= kFatura; ++i)
            ekle.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("No"), QStringLiteral("A-%1").arg(i))
                .bind(QStringLiteral("T"), ormo::db::toSerial(QDate(2024, 1, 1).addDays(i / 2)))
                .execSql();
        t.commit();
    }
    ScriptedMessages m;
    TRCariacikfatrap r;
    r.AcikfatCari = 1;
    ASSERT_TRUE(showActive(&r));
    ASSERT_EQ(r.DbFirmaboral->gridModel().rowCount(), kFatura);
    ormo::report::Report rapor;
    ASSERT_TRUE(RaporYukle(rapor, QStringLiteral("Cari Hesap Açık Faturalar Raporu")));
    r.AcikFaturaRaporuHazirla(rapor);
    const ormo::report::DataSet* d = rapor.dataSet(QStringLiteral("frDbRapor"));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->rowCount(), kFatura);
    // Walks the data set as the pages would, so a row lost or repeated where one slice ends and
    // the next begins breaks the numbering. ASSERT stops at the first wrong row instead of
    // reporting every one after it.
    for (int i = 0; i < kFatura; ++i) {
        ASSERT_EQ(d->value(i, QStringLiteral("Sayi")).toInt(), i + 1) << i;
        ASSERT_EQ(d->value(i, QStringLiteral("Belgeno")).toString(),
                  QStringLiteral("A-%1").arg(i + 1))
            << i;
    }
    // The last invoice falls 1234 / 2 = 617 days after the first.
    EXPECT_EQ(d->value(kFatura - 1, QStringLiteral("Vade")).toDate(),
              QDate(2024, 1, 1).addDays(kFatura / 2));
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(m.shown().empty());
}

ORMO_COMPANY_BACKENDS(ClosingWindow);

} // namespace
