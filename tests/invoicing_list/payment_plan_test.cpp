/*
 * Drives the payment plan dialog from the invoice list and checks how an amount is split into
 * instalments and when the plan may be saved. Five invoices are stored, then the dialog is opened
 * on each with Ctrl+O, filled in by keyboard and compared with the expected rows. The first
 * invoice also goes through editing, refresh, refusal and saving; the others are left with Escape.
 * The rows live in the work table Dtahsil, which the dialog must find empty each time.
 */
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tfodemeplani.h"
#include "list_fixture.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class PaymentPlan : public InvoiceListTest {
protected:
    void SetUp() override {
        InvoiceListTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The schema defines a group of work tables, but only Dtahsil is created from it. The base
        // SetUp has already attached the work database it goes into.
        ormo::db::Schema calisma;
        PersonelRaporlamaCalismaTablolariTanimla(calisma);
        ormo::db::createTable(db(), *calisma.find(QStringLiteral("Dtahsil")), true);
    }
    // Ctrl+A selects the old content, so the typed text replaces it instead of being added to it.
    static void retype(QWidget* field, const QString& text) {
        field->setFocus();
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeText(text);
    }
    // Types into the instalment's amount cell and leaves it with Enter.
    static void amount(TFOdemeplani* F, int row, const QString& text) {
        ormo::ui::GridModel& m = F->DbTaksitler->gridModel();
        F->DbTaksitler->setFocus();
        F->DbTaksitler->setCurrentIndex(m.index(row, m.columnOf(QStringLiteral("Miktar"))));
        typeText(text);
        pressKey(Qt::Key_Return);
    }
};

TEST_P(PaymentPlan, InstalmentsSplitTheAmountAndKaydetFollowsTheirTotal) {
    // An invoice amount, the count and start date typed into the dialog, and the rows expected
    // from them.
    struct Durum {
        double tutar;
        int sayi;
        QDate baslangic;
        std::vector<double> miktarlar;
        std::vector<QDate> tarihler; // empty: not looked at
    };
    const QDate b(2026, 5, 10);
    // Parts are cut to whole numbers and the last one takes the rest: 1001 / 4 is 250.25, giving
    // three times 250 and then 251. 10 / 4 is 2.5, giving 2, 2, 2 and 10 - 6 = 4. Months are
    // counted from the start date and not from the row before, so 31 January goes to 28 February
    // and then back to 31 March.
    const Durum durumlar[] = {
        {1000, 4, b, {250, 250, 250, 250}, {b, b.addMonths(1), b.addMonths(2), b.addMonths(3)}},
        {1001, 4, b, {250, 250, 250, 251}, {}},
        {10, 4, b, {2, 2, 2, 4}, {}},
        {500, 1, b, {500}, {b}},
        {900,
         3,
         QDate(2027, 1, 31),
         {300, 300, 300},
         {QDate(2027, 1, 31), QDate(2027, 2, 28), QDate(2027, 3, 31)}},
    };
    int sirano = 0;
    for (const Durum& d : durumlar) {
        ++sirano;
        invoice(sirano, 2, 2, QDate(2026, 4, 1), d.tutar,
                {{QStringLiteral("Fbelgeno"), QStringLiteral("F-%1").arg(sirano)}});
    }
    ScriptedMessages m;
    TFFatura list;
    ASSERT_TRUE(showActive(&list));
    sirano = 0;
    for (const Durum& d : durumlar) {
        ++sirano;
        SCOPED_TRACE(sirano);
        ASSERT_TRUE(list.FaturaBul(sirano));
        list.DbFatura->setFocus();
        // The checks run inside the dialog's driver. If Ctrl+O opened nothing they would be passed
        // over in silence, so this flag is tested afterwards.
        bool driven = false;
        driveNextModal([&](QDialog* dialog) {
            auto* F = qobject_cast<TFOdemeplani*>(dialog);
            ASSERT_NE(F, nullptr);
            driven = true;
            EXPECT_EQ(F->windowTitle(), QStringLiteral("Ödeme Planı Tanımlama ..."));
            EXPECT_EQ(F->LBelgeno->text(), QStringLiteral("F-%1").arg(sirano));
            EXPECT_EQ(F->LTarih->text(), QStringLiteral("01.04.2026"));
            EXPECT_EQ(F->LUnvan->text(), QStringLiteral("Çam A.Ş."));
            // The dialog starts with four instalments from today, whatever the invoice's own date
            // or the plan before.
            EXPECT_EQ(F->ETaksitsay->value(), 4);
            EXPECT_EQ(F->EBastar->date(), QDate::currentDate());
            ormo::ui::GridModel& g = F->DbTaksitler->gridModel();
            EXPECT_EQ(g.rowCount(), 0); // the last plan is gone
            EXPECT_FALSE(F->BKaydet->isEnabled());
            retype(F->ETaksitsay, QString::number(d.sayi));
            // Enter moves from the count to the start date, which the next two keys then replace.
            pressKey(Qt::Key_Return);
            pressKey(Qt::Key_A, Qt::ControlModifier);
            typeText(d.baslangic.toString(QStringLiteral("dd.MM.yyyy")));
            F->BHazirla->click();
            // Fatal on purpose: the loop below indexes the expected values by grid row.
            ASSERT_EQ(g.rowCount(), static_cast<int>(d.miktarlar.size()));
            for (int r = 0; r < g.rowCount(); ++r) {
                EXPECT_EQ(g.value(r, QStringLiteral("Satirno")).toInt(), r + 1);
                EXPECT_DOUBLE_EQ(g.value(r, QStringLiteral("Miktar")).toDouble(),
                                 d.miktarlar[static_cast<size_t>(r)]);
                if (!d.tarihler.empty()) {
                    EXPECT_EQ(
                        ormo::db::dateFromSerial(g.value(r, QStringLiteral("Tarih")).toDouble()),
                        d.tarihler[static_cast<size_t>(r)]);
                }
            }
            EXPECT_TRUE(F->BKaydet->isEnabled());
            // The editing steps need the four rows of 250 from the first invoice.
            if (sirano != 1) {
                pressKey(Qt::Key_Escape);
                return;
            }
            // An amount that breaks the total closes "Kaydet"; putting it back opens it.
            EXPECT_EQ(F->LToplam->text(), QStringLiteral("1.000,00"));
            // 250 + 260 + 250 + 250 = 1010, no longer the invoice's 1000.
            amount(F, 1, QStringLiteral("260"));
            EXPECT_DOUBLE_EQ(g.value(1, QStringLiteral("Miktar")).toDouble(), 260);
            EXPECT_EQ(F->LToplam->text(), QStringLiteral("1.010,00"));
            EXPECT_FALSE(F->BKaydet->isEnabled());
            // Enter went to the next column of the same row.
            EXPECT_EQ(F->DbTaksitler->currentIndex().row(), 1);
            EXPECT_EQ(F->DbTaksitler->currentIndex().column(),
                      g.columnOf(QStringLiteral("Aciklama")));
            pressKey(Qt::Key_Return); // from the last column back to the first
            EXPECT_EQ(F->DbTaksitler->currentIndex().column(), 0);
            amount(F, 1, QStringLiteral("250"));
            EXPECT_TRUE(F->BKaydet->isEnabled());
            // The refresh reads what was written.
            F->SBYenile->click();
            EXPECT_DOUBLE_EQ(g.value(1, QStringLiteral("Miktar")).toDouble(), 250);
            // No new rows from the grid.
            F->DbTaksitler->setFocus();
            // Row 3 is the last one, where a grid that takes new records would add a row on the
            // down key.
            F->DbTaksitler->setCurrentIndex(g.index(3, 0));
            pressKey(Qt::Key_Down);
            EXPECT_EQ(g.rowCount(), 4);
            // A count below 1 is refused; the plan stays.
            m.expect(QStringLiteral("Taksit Sayısı En Az 1 Olmalıdır !.."));
            retype(F->ETaksitsay, QStringLiteral("0"));
            F->BHazirla->click();
            EXPECT_EQ(g.rowCount(), 4);
            pressKey(Qt::Key_F9); // "Kaydet" closes the window
            // The result 1 is QDialog's Accepted, which tells saving apart from leaving with
            // Escape.
            EXPECT_EQ(F->result(), 1);
        });
        pressKey(Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(driven);
    }
    EXPECT_TRUE(m.allAnswered());
    // Making and saving plans adds no invoice and removes none.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Fatura")).toInt(), 5);
}

ORMO_COMPANY_BACKENDS(PaymentPlan);

} // namespace
