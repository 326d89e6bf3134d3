// A user logs in, opens "Fatura", writes a sales invoice with a stock line, corrects it and
// deletes it; the account's balance and the stock card follow each step.

#include "program_session.h"

#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffaturanew.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The delete step below registers this text before pressing F3 and checks at the end that the
// question really came up.
const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class InvoiceBar : public ProgramSession {};

TEST_P(InvoiceBar, ASalesInvoiceIsWrittenCorrectedAndDeletedWithItsPostings) {
    ScriptedMessages m;
    login();
    ASSERT_TRUE(Dm->DBK_Ormodb.connected());
    cards();
    ASSERT_TRUE(showActive(mainform_.get()));
    mainform_->GirisEylemi(QStringLiteral("Fatura"))->trigger();
    auto* list = mainform_->findChild<TFFatura*>();
    ASSERT_NE(list, nullptr);
    // The test never picks a type, so the list must already stand on 2; the signs checked later,
    // balance up and stock down, hold for a sale.
    EXPECT_EQ(list->EFattip->currentData().toInt(), 2);
    list->DbFatura->setFocus();

    // The handler has to be registered before F7, because the dialog runs inside that key press
    // and is closed by F9 before pressKey() returns.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFFaturanew*>(d);
        ASSERT_NE(F, nullptr);
        typeText(QStringLiteral("F-1"));
        child<QLineEdit>(F, QStringLiteral("Ecarikod"))->setFocus();
        typeText(QStringLiteral("120.001"));
        leaveCell();
        pressKey(Qt::Key_F12); // to the lines
        typeText(QStringLiteral("S1"));
        leaveCell();
        toColumn(F, QStringLiteral("Dfmiktar"));
        typeText(QStringLiteral("2"));
        leaveCell();
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    ASSERT_EQ(list->rows().rowCount(), 1);
    EXPECT_EQ(list->currentValue(QStringLiteral("Fbelgeno")).toString(), QStringLiteral("F-1"));
    EXPECT_EQ(list->currentValue(QStringLiteral("Carikod")).toString(), QStringLiteral("120.001"));
    const double tutar = value(QStringLiteral("SELECT Ftutar FROM Fatura"));
    // The exact total depends on the cards' prices and rates, so only a floor is checked here; the
    // correction is then measured against this value.
    EXPECT_GE(tutar, 200);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Borc FROM Carikart")), tutar);
    // None of these queries has a WHERE clause, so a second invoice or card in this test would
    // make them ambiguous. Two units sold and none bought give 0 - 2 = -2.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Alinan - Satilan FROM Stokkart")), -2);

    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFFaturanew*>(d);
        ASSERT_NE(F, nullptr);
        pressKey(Qt::Key_F12);
        toColumn(F, QStringLiteral("Dfmiktar"));
        typeText(QStringLiteral("5"));
        leaveCell();
        pressKey(Qt::Key_F9);
    });
    list->DbFatura->setFocus();
    pressKey(Qt::Key_F8);
    const double yeniTutar = value(QStringLiteral("SELECT Ftutar FROM Fatura"));
    // Only the quantity changes, from 2 to 5, so the total grows by 5 / 2 = 2.5: 240 would become
    // 600.
    EXPECT_DOUBLE_EQ(yeniTutar, tutar * 2.5);
    // The balance equals the new total alone; if the correction added a posting without taking
    // back the old one, it would be 3.5 times the first total.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Borc FROM Carikart")), yeniTutar);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Alinan - Satilan FROM Stokkart")), -5);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 1);

    // With the answer 1 the deletion goes ahead, as the emptied tables show.
    m.expect(kSilSoru, 1);
    list->DbFatura->setFocus();
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(list->isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fatura")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fatsatir")), 0);
    // Deleting the header is not enough: the movements must go too and both cards return to 0.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 0);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Borc FROM Carikart")), 0);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Alinan - Satilan FROM Stokkart")), 0);
    EXPECT_TRUE(m.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(Backends, InvoiceBar, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
