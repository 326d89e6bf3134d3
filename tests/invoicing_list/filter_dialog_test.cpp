/*
 * Runs the invoice filter dialog through FaturaFiltreDuzenle and checks what it writes back into
 * the FaturaFiltre it was given. Each run sets a callback for the next modal dialog, which types
 * and presses keys as a user would. F9 and F4 end with 1 and change the filter, while Esc ends
 * with -1 and leaves it alone; the three runs share one filter, so each starts from the result of
 * the one before.
 */
#include "invoicing/fatura_record.h"
#include "invoicing/windows/tffatfilitre.h"
#include "invoicing/windows/tffatura_sorgu.h"
#include "list_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class InvoiceFilterDialog : public InvoiceListTest {
protected:
    // Finds a type by the number in front of its text. The dash is part of the match, so a search
    // for 5 does not stop at "51-".
    static int row(TFFatfilitre* d, int Tip) {
        for (int i = 0; i < d->LTipler->count(); ++i)
            if (d->LTipler->item(i)->text().startsWith(QString::number(Tip) + u'-'))
                return i;
        ADD_FAILURE() << "no type " << Tip;
        return -1;
    }
    static bool ticked(TFFatfilitre* d, int Tip) {
        return d->LTipler->item(row(d, Tip))->checkState() == Qt::Checked;
    }
};

TEST_P(InvoiceFilterDialog, TicksFollowTypeNumbersAndTheStaffKeyStays) {
    ScriptedMessages none;
    FaturaFiltre f;
    FaturaFiltresiTemizle(f);
    // Type 4 hidden from a slot that is not its place in the list.
    f.Tipler[0] = 4;
    // Tipler and Gosterilen are read in pairs: slot 0 names type 4 and says it is not shown.
    f.Gosterilen[0] = 0;
    f.Satan = 3;
    driveNextModal([this](QDialog* dialog) {
        auto* d = qobject_cast<TFFatfilitre*>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(ticked(d, 1));
        EXPECT_FALSE(ticked(d, 4));
        // The filter holds the staff key 3 without a code, so the code field is empty while the
        // key is kept beside it.
        EXPECT_TRUE(d->EPerkod->text().isEmpty());
        EXPECT_EQ(d->LPersirano->text(), QStringLiteral("3"));
        typeText(QStringLiteral("120.001"));
        pressKey(Qt::Key_Return);
        // Return moves to the next field. The first text lands in Kodbas, one field is passed
        // over, and the "1" lands in Belbas.
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("1"));
        d->LTipler->setFocus();
        d->LTipler->setCurrentRow(row(d, 2));
        pressKey(Qt::Key_Space); // untick the sales invoices
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(FaturaFiltreDuzenle(nullptr, f), 1);
    EXPECT_EQ(f.Kodbas, QStringLiteral("120.001"));
    EXPECT_EQ(f.Belbas, QStringLiteral("1"));
    EXPECT_EQ(f.Satan, 3);
    EXPECT_EQ(f.Iptal, 0);
    // Type 4 was hidden from the start and must survive the save; type 2 was unticked in the
    // dialog.
    for (int tip : {2, 4})
        EXPECT_TRUE(FaturaTipiGizli(f, tip)) << tip;
    for (int tip : {1, 3, 51})
        EXPECT_FALSE(FaturaTipiGizli(f, tip)) << tip;

    // Esc keeps the filter as it was.
    const FaturaFiltre once = f;
    driveNextModal([](QDialog*) {
        typeText(QStringLiteral("X"));
        pressKey(Qt::Key_Escape);
    });
    // The X typed before Esc must not reach Kodbas.
    EXPECT_EQ(FaturaFiltreDuzenle(nullptr, f), -1);
    EXPECT_EQ(f.Kodbas, once.Kodbas);

    // "Temizle-F4" empties everything, shows every type again and confirms.
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F4); });
    EXPECT_EQ(FaturaFiltreDuzenle(nullptr, f), 1);
    EXPECT_TRUE(f.Kodbas.isEmpty());
    EXPECT_TRUE(f.Belbas.isEmpty());
    EXPECT_EQ(f.Satan, 0);
    EXPECT_EQ(f.Songun, 0);
    for (int tip : {2, 4})
        EXPECT_FALSE(FaturaTipiGizli(f, tip)) << tip;
}

ORMO_COMPANY_BACKENDS(InvoiceFilterDialog);

} // namespace
