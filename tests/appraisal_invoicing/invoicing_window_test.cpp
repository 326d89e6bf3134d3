/*
 * Takes a user through invoicing in the real windows: from the customer list to the choice of
 * files, the preparation of the lines, the invoice window and the later cancelling. The windows
 * open inside one another, so their drivers are nested, and each is registered before the key that
 * opens its window. Screen totals are compared with the rows the save leaves in Fatura, Fatsatir,
 * Carikart and Degertalep. Further tests watch the statements the customer list sends while it
 * opens and check the buttons of a user with fewer rights.
 */
#include "appraisal/windows/tfdegerfatura.h"
#include "appraisal/windows/tfdegerfaturanew.h"
#include "appraisal/windows/tfdegfathazirla.h"
#include "invoicing/windows/tffaturanew.h"
#include "invoicing_fixture.h"
#include "platform/ui/grid_view.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/query_plan.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The program's wait window for as long as this lives.
struct ProgramBeklemesi {
    // Puts the given window into the global FBekleMesaj and keeps the earlier pointer, which the
    // destructor puts back. The window is not owned here, so it has to outlive this object.
    explicit ProgramBeklemesi(TFBekleMesaj* w) : onceki(FBekleMesaj) { FBekleMesaj = w; }
    ~ProgramBeklemesi() { FBekleMesaj = onceki; }
    TFBekleMesaj* onceki;
};

class AppraisalInvoicingWindows : public AppraisalInvoicingTest {
protected:
    // The key goes to the widget that has the focus, so the focus is moved first. Space, the
    // default, presses a button or selects a radio button.
    static void press(QWidget* w, Qt::Key key = Qt::Key_Space) {
        w->setFocus();
        pressKey(key);
    }
    // Collects one column from top to bottom, so a comparison with a list checks the order of the
    // rows as well as their contents.
    static QStringList texts(const ormo::ui::GridModel& m, const char* field) {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << m.value(r, QString::fromLatin1(field)).toString();
        return out;
    }
    // Rounded to two places, so sums kept as floating point can be compared exactly with the
    // expected amounts.
    double value(const QString& sql, const QVariantMap& p = {}) {
        return Yuvarla(2, scalar(sql, p).toDouble());
    }
};

TEST_P(AppraisalInvoicingWindows, AUserBillsChosenFilesInTheInvoiceWindowAndCancelsThemAgain) {
    // Three files of customer 1 with fees of 6000 together; the file of customer 2 added after
    // them must not turn up in the choice.
    const int r1 = addFile(1, QStringLiteral("R-001"), 1000, QStringLiteral("Ankara"),
                           QStringLiteral("Çankaya"));
    const int r2 =
        addFile(1, QStringLiteral("R-002"), 2000, QStringLiteral("İzmir"), QStringLiteral("Konak"));
    const int r3 = addFile(1, QStringLiteral("R-003"), 3000, QStringLiteral("Bursa"),
                           QStringLiteral("Nilüfer"));
    addFile(2, QStringLiteral("A-001"), 500);

    ScriptedMessages m;
    // The program's wait window, to see what the save showed in it.
    TFBekleMesaj bekle;
    // Declared after bekle and therefore destroyed before it, so the global pointer does not
    // outlive the window.
    const ProgramBeklemesi kur(&bekle);
    TFDegerfatura w;
    ASSERT_TRUE(showActive(&w));
    EXPECT_EQ(texts(w.rows(), "Unvan"),
              (QStringList{QStringLiteral("Alfa Bankası"), QStringLiteral("Beta Bankası")}));
    // Beta is the second row because the list is sorted by name, so one step down selects customer
    // 1.
    press(w.grid(), Qt::Key_Down);

    driveNextModal([&](QDialog* host) {
        // The choice window sits inside a host dialog and has to be looked up as its child,
        // whereas the next two windows are the dialogs themselves.
        auto* S = host->findChild<TFDegerfaturanew*>();
        ASSERT_NE(S, nullptr);
        EXPECT_EQ(S->LUnvan->text(), QStringLiteral("Beta Bankası"));
        EXPECT_EQ(texts(S->rows(), "Raporno"),
                  (QStringList{QStringLiteral("R-001"), QStringLiteral("R-002"),
                               QStringLiteral("R-003")}));
        // The files start out chosen: 1000 + 2000 + 3000.
        EXPECT_EQ(S->LSecilen->text(), QStringLiteral("6.000,00"));
        // Enter leaves a file out and takes it again; R-003 stays out.
        press(S->grid(), Qt::Key_Down);
        // The current row is R-002, so leaving it out moves its 2000 to the remaining sum. The
        // second Enter takes it back, and after a step down the third leaves R-003 out, which
        // makes 1000 + 2000 = 3000 chosen.
        pressKey(Qt::Key_Return);
        EXPECT_EQ(S->currentValue(QStringLiteral("Durumack")).toString(),
                  QStringLiteral("Bırakılmış"));
        EXPECT_EQ(S->LKalan->text(), QStringLiteral("2.000,00"));
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(S->LSecilen->text(), QStringLiteral("3.000,00"));

        driveNextModal([&](QDialog* d) {
            auto* H = qobject_cast<TFDegfathazirla*>(d);
            ASSERT_NE(H, nullptr);
            const ormo::ui::GridModel& g = H->DbSatirlar->gridModel();
            EXPECT_EQ(texts(g, "Aciklama"),
                      QStringList{QStringLiteral("Gayrimenkul Değerleme Hizmet Bedeli")});
            // The window opens with the one-line layout already prepared: 18 % of 3000 is 540.
            EXPECT_EQ(H->EKdv->text(), QStringLiteral("540,00"));
            // Choosing a layout does not by itself give new lines in these steps; BHazirla is
            // pressed after it to prepare them.
            press(H->RDosyano);
            press(H->BHazirla);
            EXPECT_EQ(texts(g, "Aciklama"),
                      (QStringList{QStringLiteral("R-001 Nolu Rapor Hizmet Bedeli"),
                                   QStringLiteral("Ankara / Çankaya"),
                                   QStringLiteral("R-002 Nolu Rapor Hizmet Bedeli"),
                                   QStringLiteral("İzmir / Konak")}));
            press(H->RMaktu);
            press(H->BHazirla);
            // The six lines are the shared fee, the deed fee, two empty ones and one for each of
            // the two files. The subtotal is 3000 + 2 x 150 = 3300.
            EXPECT_EQ(g.rowCount(), 6);
            EXPECT_EQ(H->EAratoplam->text(), QStringLiteral("3.300,00"));
            // The deed fee typed anew: the line and the totals follow when the row is left.
            H->DbSatirlar->setFocus();
            // Row 1 is the deed fee. F2 opens its price for editing, and Ctrl+A selects the old
            // 150 so that the typed 200 replaces it.
            H->DbSatirlar->setCurrentIndex(g.index(1, g.columnOf(QStringLiteral("Fiyat"))));
            pressKey(Qt::Key_F2);
            pressKey(Qt::Key_A, Qt::ControlModifier);
            typeText(QStringLiteral("200"));
            pressKey(Qt::Key_Return);
            QApplication::processEvents(); // the cell editor hands its value over queued
            pressKey(Qt::Key_Down);
            // Two files at 200 make 400, so the subtotal is 3000 + 400 = 3400. With 18 % VAT, 612,
            // the invoice comes to 4012.
            EXPECT_EQ(g.value(1, QStringLiteral("Tutar")).toDouble(), 400);
            EXPECT_EQ(H->EAratoplam->text(), QStringLiteral("3.400,00"));
            EXPECT_EQ(H->EGeneltoplam->text(), QStringLiteral("4.012,00"));

            driveNextModal([&](QDialog* f) {
                auto* F = qobject_cast<TFFaturanew*>(f);
                ASSERT_NE(F, nullptr);
                // The invoice window has to receive these values ready set, because the stored
                // invoice is looked up by the same Ftur and Degistir below.
                EXPECT_EQ(F->Fatura.Ftur, 6);
                EXPECT_EQ(F->Fatura.Degistir, 4);
                EXPECT_EQ(F->Fatura.Crsirano, 1);
                pressKey(Qt::Key_F9);
            });
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F9);
    });
    // This key sets the nested drivers going: Enter opens the choice of files, the F9 at its end
    // opens the preparation, and the F9 there opens the invoice window, whose own F9 saves.
    press(w.grid(), Qt::Key_Return);
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
    // The lines were saved under the wait window, its bar over the six lines.
    EXPECT_EQ(bekle.Rmesajtip->text(), QStringLiteral("Fatura satırları kayıt ediliyor..."));
    EXPECT_EQ(bekle.ProgBekle->maximum(), 6);
    EXPECT_EQ(bekle.ProgBekle->value(), 6);
    EXPECT_FALSE(bekle.isVisible());

    const int fatura = invoiceOf(r1);
    ASSERT_NE(fatura, 0);
    EXPECT_EQ(invoiceOf(r2), fatura);
    EXPECT_EQ(invoiceOf(r3), 0);
    const QVariantMap p = {{QStringLiteral("S"), fatura}};
    EXPECT_EQ(value(QStringLiteral("SELECT Ftutar FROM Fatura WHERE Sirano = :S AND Ftur = 6 AND "
                                   "Degistir = 4"),
                    p),
              4012);
    // The four lines without an amount are stored too, not just the two that carry a price.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fatsatir WHERE Ffatsirano = :S"), p), 6);
    EXPECT_EQ(value(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 1")), 4012);
    // The customer stays with the file left out; the invoice is on the second page.
    EXPECT_EQ(w.currentValue(QStringLiteral("Topdeger")).toDouble(), 3000);
    ASSERT_EQ(w.DbFaturalar->gridModel().rowCount(), 1);

    auto* sayfalar = child<QTabWidget>(&w, QStringLiteral("Sayfalar"));
    press(sayfalar, Qt::Key_Right);
    ASSERT_EQ(sayfalar->currentIndex(), 1);
    // The answer 2 declines, and the invoice must still be linked to its files afterwards; the
    // answer 1 further down confirms.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 2);
    press(w.BFatsil);
    EXPECT_EQ(invoiceOf(r1), fatura);
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    press(w.BFatsil);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(invoiceCount(), 0);
    EXPECT_EQ(invoiceOf(r1), 0);
    EXPECT_EQ(invoiceOf(r2), 0);
    // Cancelling takes back the whole 4012 that the save had added to the customer's debit.
    EXPECT_EQ(value(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 1")), 0);
    EXPECT_EQ(w.DbFaturalar->gridModel().rowCount(), 0);
    // The row is searched by account key, since its place in the list depends on the sort order.
    // Both freed files count again beside R-003.
    EXPECT_EQ(
        w.rows()
            .value(w.rows().findRow(QStringLiteral("Crsirano"), 1), QStringLiteral("Topdeger"))
            .toDouble(),
        6000);
}

// The list holds the accounts with files still to invoice, each with the sum of those alone, and
// asks for the files of the accounts it shows only, each over the index of the waiting files: it
// never reads every waiting file of the company to list a page.
TEST_P(AppraisalInvoicingWindows, TheListSumsTheWaitingFilesOfTheAccountsItShowsOnly) {
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                             "Dovbakiye) VALUES (3, '120.3', 'Gama Bankası', 0, 0, 0)"));
    // Account 1 keeps one waiting file of 700 beside an invoiced one of 9000, account 2 has
    // nothing left waiting and must drop out, and account 3 has to show 40 + 2 = 42.
    addFile(1, QStringLiteral("B-001"), 700);
    const int faturali = addFile(1, QStringLiteral("B-002"), 9000);
    const int yalniz = addFile(2, QStringLiteral("A-001"), 500);
    addFile(3, QStringLiteral("G-001"), 40);
    addFile(3, QStringLiteral("G-002"), 2);
    // No invoice 77 is stored; a key other than 0 is enough for the file to count as invoiced.
    for (const int dosya : {faturali, yalniz})
        db().exec(QStringLiteral("UPDATE Degertalep SET Fatsirano = 77 WHERE Sirano = :S"),
                  {{QStringLiteral("S"), dosya}});

    std::vector<std::pair<QString, QVariantMap>> okunan;
    // Records the statements that name Degertalep while the window opens, with their values, so
    // that they can be explained later. Statements starting with SET are left out because they are
    // not reads.
    db().setStatementWatch([&](const QString& sql, const QVariantMap& v) {
        if (sql.contains(QStringLiteral("Degertalep")) && !sql.startsWith(QStringLiteral("SET ")))
            okunan.emplace_back(sql, v);
    });
    TFDegerfatura w;
    ASSERT_TRUE(showActive(&w));
    // The watch is taken off before the plans are asked for, or those statements would be added to
    // the list being walked through. It also refers to a local variable that ends with this test.
    db().setStatementWatch({});
    EXPECT_EQ(texts(w.rows(), "Unvan"),
              (QStringList{QStringLiteral("Beta Bankası"), QStringLiteral("Gama Bankası")}));
    EXPECT_EQ(texts(w.rows(), "Topdeger"),
              (QStringList{QStringLiteral("700"), QStringLiteral("42")}));

    // Without a recorded statement the loop below would check nothing and the test would pass for
    // no reason.
    ASSERT_FALSE(okunan.empty());
    for (const auto& [sql, degerler] : okunan) {
        const QueryPlan plan = explainStatement(db(), sql, degerler);
        EXPECT_FALSE(plan.scanned.contains(QStringLiteral("Degertalep"), Qt::CaseInsensitive) ||
                     plan.walked.contains(QStringLiteral("Degertalep"), Qt::CaseInsensitive))
            << sql.toStdString() << "\n"
            << plan.text.toStdString();
        if (GetParam() != TestBackend::Sqlite)
            continue; // the server's plan does not name the columns a step seeks
        // On SQLite the plan text names the columns sought, so a step on Degertalep without
        // Crsirano=? would be reading the waiting files across accounts.
        for (const QString& adim : tableSteps(db(), sql, degerler, QStringLiteral("Degertalep")))
            EXPECT_TRUE(adim.contains(QStringLiteral("Crsirano=?")))
                << "a read of the waiting files of every account: " << adim.toStdString() << "\n"
                << sql.toStdString();
    }
}

TEST_P(AppraisalInvoicingWindows, WithoutTheRightsTheActionsAreDisabled) {
    addFile(1, QStringLiteral("R-001"), 1000);
    // The last three places are 0 where the fixture's login has 1. The rights are changed before
    // the window is made, and a file is waiting, so an empty list cannot be the reason for the
    // disabled BFatura.
    setRights(QStringLiteral("111111111000"));
    TFDegerfatura w;
    ASSERT_TRUE(showActive(&w));
    EXPECT_FALSE(w.BFatura->isEnabled());
    EXPECT_FALSE(w.BFatsil->isEnabled());
}

} // namespace

ORMO_COMPANY_BACKENDS(AppraisalInvoicingWindows);
