/*
 * Opens two account windows from the invoice list, the closing window by Ctrl+A and the open
 * invoices report by its menu action, and checks that both come up for the account of the current
 * invoice. The dialogs are modal, so a callback is handed to driveNextModal first, then the key or
 * action opens the window, and the callback checks it and leaves with Esc. Flags set in the
 * callbacks prove that the windows really opened.
 */
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/tfheskapat.h"
#include "accounts/windows/trcariacikfatrap.h"
#include "invoicing/windows/tffatura.h"
#include "list_fixture.h"
#include "platform/db/table_def.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class InvoiceClosingLinks : public InvoiceListTest {
protected:
    void SetUp() override {
        InvoiceListTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::db::Schema calisma;
        CariCalismaTablolariTanimla(calisma);
        for (const char* t : {"Acikfatsat", "Acikfatbas"})
            ormo::db::createTable(db(), *calisma.find(QString::fromLatin1(t)), true);
        // Registers the opener under the window's name; TearDown replaces it with an empty one so
        // it does not stay behind after the test.
        CariPenceresiKur(QStringLiteral("TFHeskapat"), HesapKapamaAc);
    }
    void TearDown() override {
        CariPenceresiKur(QStringLiteral("TFHeskapat"), {});
        InvoiceListTest::TearDown();
    }
    // Matches the whole visible text. A miss records a failure but does not stop the test, so
    // callers must check for nullptr before using the result.
    static QAction* eylem(TFFatura& l, const QString& metin) {
        for (QAction* a : l.findChildren<QAction*>())
            if (a->text() == metin)
                return a;
        ADD_FAILURE() << "no action " << metin.toStdString();
        return nullptr;
    }
};

TEST_P(InvoiceClosingLinks, ClosingAndOpenInvoicesOpenForTheInvoicesAccount) {
    invoice(1, 1, 2, today_, 400);
    // The movement of 150 on account 2 that the report must later show as open.
    db().exec(QStringLiteral("INSERT INTO Carihar (Cariharkod, Crsirano, Tarih, Miktar, Islem, "
                             "Tur, Dovtutar) VALUES (1, 2, 46000, 150, 1, 13, 0)"));
    ScriptedMessages m;
    TFFatura list;
    ASSERT_TRUE(showActive(&list));
    ASSERT_TRUE(list.FaturaBul(1));
    list.DbFatura->setFocus();

    bool kapama = false;
    // An ASSERT inside the callback leaves just the callback, so the test checks kapama after the
    // key press as well.
    driveNextModal([&](QDialog* d) {
        auto* w = qobject_cast<TFHeskapat*>(d);
        ASSERT_NE(w, nullptr);
        kapama = true;
        EXPECT_EQ(w->LCarikod->text(), QStringLiteral("120.002"));
        // What a closing made in the window writes on the invoice.
        db().exec(QStringLiteral("UPDATE Fatura SET Kapanmis = 'K', Kapanan = 400"));
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(kapama);
    // The list shows it, still on the invoice.
    EXPECT_EQ(list.currentKey().toInt(), 1);
    // The database was changed behind the list while the window was open, so K appears here
    // because the list read its row again.
    EXPECT_EQ(list.currentValue(QStringLiteral("Kapanmis")).toString(), QStringLiteral("K"));

    // A purchase invoice: purchases are computed, and the account's credit of 150 is open.
    bool rapor = false;
    driveNextModal([&](QDialog* d) {
        auto* r = qobject_cast<TRCariacikfatrap*>(d);
        ASSERT_NE(r, nullptr);
        rapor = true;
        EXPECT_EQ(r->LSirano->text(), QStringLiteral("2"));
        EXPECT_TRUE(r->RAlis->isChecked());
        // Must be fatal: the next check reads row 0.
        ASSERT_EQ(r->DbFirmaboral->gridModel().rowCount(), 1);
        EXPECT_DOUBLE_EQ(r->DbFirmaboral->gridModel().value(0, QStringLiteral("Kalan")).toDouble(),
                         150);
        pressKey(Qt::Key_Escape);
    });
    QAction* a = eylem(list, QStringLiteral("Cari Hesap Açık Faturaları"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    EXPECT_TRUE(rapor);
    // Neither window may have shown a message on the way.
    EXPECT_TRUE(m.shown().empty());
}

ORMO_COMPANY_BACKENDS(InvoiceClosingLinks);

} // namespace
