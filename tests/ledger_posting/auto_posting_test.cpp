// With automatic posting set, a user's new sales invoice opens the posting dialog at once: the
// draft debits the customer 118 and credits VAT 18 and the sale 100; F9 saves the voucher and
// the list shows the invoice posted. The list's ledger items then work on that voucher.

#include "posting_session.h"

#include "invoicing/windows/tffatura.h"
#include "ledger/windows/tfmuhfisnew.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class AutoPosting : public PostingSession {};

// The voucher's print follows its save; leaving it with Esc.
void leavePrint() {
    whenShows<TRMuhfisbasim>([](TRMuhfisbasim*) { pressKey(Qt::Key_Escape); });
}

TEST_P(AutoPosting, ANewSalesInvoiceIsPostedRightAfterItsSave) {
    ScriptedMessages m;
    login();
    cards();
    ledgerAccounts();
    db().exec(QStringLiteral("UPDATE Params SET Otomuhasebe = 1, Kapatsoru = 0"));
    TFFatura* list = invoiceList();
    ASSERT_NE(list, nullptr);

    newSalesInvoice([] {
        // The posting follows the save, once the invoice dialog has closed.
        whenShows<TFMuhFisNew>([](TFMuhFisNew* M) {
            const ormo::ui::GridModel& g = M->DbMuhfis->gridModel();
            ASSERT_EQ(g.rowCount(), 3);
            const struct {
                const char* Kod;
                double Borc, Alacak;
            } satirlar[] = {{"120.001", 118, 0}, {"391.18", 0, 18}, {"600.01", 0, 100}};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(g.value(i, QStringLiteral("Hesapkod")).toString(),
                          QString::fromLatin1(satirlar[i].Kod));
                EXPECT_DOUBLE_EQ(g.value(i, QStringLiteral("Borc")).toDouble(), satirlar[i].Borc);
                EXPECT_DOUBLE_EQ(g.value(i, QStringLiteral("Alacak")).toDouble(),
                                 satirlar[i].Alacak);
            }
            EXPECT_TRUE(M->BKaydet->isEnabled());
            leavePrint();
            pressKey(Qt::Key_F9);
        });
    });
    EXPECT_TRUE(m.allAnswered());
    ASSERT_EQ(list->rows().rowCount(), 1);
    EXPECT_EQ(list->currentValue(QStringLiteral("Muhasebe")).toString(), QStringLiteral("M"));
    EXPECT_EQ(list->currentValue(QStringLiteral("Muhfisno")).toInt(),
              value(QStringLiteral("SELECT Sirano FROM Fishead")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 3);

    // Posting again is refused. Cutting the link keeps the voucher and clears the mark; the
    // invoice posts anew, and cancelling that voucher deletes it and clears the mark.
    list->DbFatura->setFocus();
    m.expect(QStringLiteral("Bu Fatura Muhasebeleştirilmiş !.."));
    pressKey(Qt::Key_M, Qt::ControlModifier);
    m.expect(
        QStringLiteral("Bu Faturanın Muhasebe Bağlantısını Koparmak İstediğinize Emin misiniz ?.."),
        1);
    m.expect(QStringLiteral(
        "Muhasebe Bağlantısı Kesildi. Muhasebe Fişini Ayrıca Elle Düzenlemeyi Unutmayın."));
    list->MuhasebeBaglantisiKesClick();
    EXPECT_TRUE(list->currentValue(QStringLiteral("Muhasebe")).toString().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 1);
    whenShows<TFMuhFisNew>([](TFMuhFisNew*) {
        leavePrint();
        pressKey(Qt::Key_F9);
    });
    list->DbFatura->setFocus();
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(list->currentValue(QStringLiteral("Muhasebe")).toString(), QStringLiteral("M"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 2);
    const int ikinci = list->currentValue(QStringLiteral("Muhfisno")).toInt();
    m.expect(QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?.."), 1);
    m.expect(QStringLiteral("00002 Yevmiye Nolu Muhasebe Fişi Silindi !.."));
    pressKey(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(list->currentValue(QStringLiteral("Muhasebe")).toString().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fishead WHERE Sirano = %1").arg(ikinci)),
              0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, AutoPosting, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
