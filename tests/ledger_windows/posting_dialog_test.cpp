// The posting dialog driven by keys: the draft of a sales invoice, the Save rule through the
// line operations, the save with the invoice's mark and the voucher's print, and the cancellation
// of the voucher.

#include "posting_fixture.h"

#include "accounts/windows/komsu_bolumler.h"
#include "ledger/windows/muhasebe_kesicileri.h"
#include "ledger/windows/tfmuhasebelestirsatduz.h"
#include "ledger/windows/tfmuhfisnew.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString kKullanilamaz = QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..");

class PostingDialog : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        MuhasebeKesicileriniKur();
        invoice(1, 2, {{100, 18, 2}, {50, 18, 1}});
    }
    void TearDown() override {
        MuhasebeIstegiKesiciKur({});
        MuhasebeFisiKesiciKur({});
        MuhasebeBaglantiKopariciKur({});
        PostingTest::TearDown();
    }
    bool post(std::function<void(TFMuhFisNew*)> drive, int& Muhfisno) {
        driveNextModal([drive](QDialog* d) {
            auto* F = qobject_cast<TFMuhFisNew*>(d);
            ASSERT_NE(F, nullptr);
            drive(F);
        });
        return MuhasebeFisiKes(nullptr, MuhasebeFisiIstegi{1, 1, 2, 177, 0, {}}, Muhfisno);
    }
    static void toLine(TFMuhFisNew* F, int row) {
        F->DbMuhfis->setFocus();
        F->DbMuhfis->setCurrentRow(row);
    }
    static QString code(TFMuhFisNew* F, int row) {
        return F->DbMuhfis->gridModel().value(row, QStringLiteral("Hesapkod")).toString();
    }
};

TEST_P(PostingDialog, LineOperationsKeepTheSaveRuleAndF9SavesVoucherAndMark) {
    ScriptedMessages m;
    int no = 0;
    // Deleting a line unbalances the draft; leaving writes nothing.
    EXPECT_FALSE(post(
        [](TFMuhFisNew* F) {
            EXPECT_EQ(F->Lfistipi->text(), QStringLiteral("Satış Faturası"));
            EXPECT_FALSE(F->EFisno->text().isEmpty());
            EXPECT_EQ(F->DbMuhfis->gridModel().rowCount(), 4);
            EXPECT_TRUE(F->BKaydet->isEnabled());
            toLine(F, 3);
            pressKey(Qt::Key_F3);
            EXPECT_EQ(F->DbMuhfis->gridModel().rowCount(), 3);
            EXPECT_FALSE(F->BKaydet->isEnabled());
            pressKey(Qt::Key_Escape);
        },
        no));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 0);

    ASSERT_TRUE(post(
        [](TFMuhFisNew* F) {
            EXPECT_DOUBLE_EQ(F->RBorcToplam->value(), 177);
            EXPECT_DOUBLE_EQ(F->RAlacakToplam->value(), 177);
            EXPECT_DOUBLE_EQ(F->Rolmasigeren->value(), 177);
            // F8: a credit of 90 instead of 100 disables Save; 100 again enables it.
            for (double alacak : {90.0, 100.0}) {
                toLine(F, 2);
                driveNextModal([alacak](QDialog* d) {
                    auto* S = qobject_cast<TFMuhasebelestirsatduz*>(d);
                    ASSERT_NE(S, nullptr);
                    EXPECT_EQ(S->EHesapkod->text(), QStringLiteral("600.01"));
                    S->EAlacak->setValue(alacak);
                    S->EAlacak->setFocus();
                    pressKey(Qt::Key_F9);
                });
                pressKey(Qt::Key_F8);
                EXPECT_EQ(F->BKaydet->isEnabled(), alacak == 100.0);
            }
            // F10 puts both item lines on the account picked first in the chart; F6 merges
            // them into the earlier line.
            for (int row : {3, 2}) {
                toLine(F, row);
                driveNextModal([](QDialog*) { pressKey(Qt::Key_Return); });
                pressKey(Qt::Key_F10);
                EXPECT_EQ(code(F, row), QStringLiteral("120"));
                EXPECT_TRUE(F->BKaydet->isEnabled());
            }
            pressKey(Qt::Key_F6);
            ASSERT_EQ(F->DbMuhfis->gridModel().rowCount(), 3);
            EXPECT_DOUBLE_EQ(F->DbMuhfis->gridModel().value(2, QStringLiteral("Alacak")).toDouble(),
                             150);
            EXPECT_TRUE(F->BKaydet->isEnabled());
            F->EOzelkod->setFocus();
            typeText(QStringLiteral("OZ1"));
            // The print of the voucher just saved follows the save.
            driveNextModal([F](QDialog* d) {
                auto* P = qobject_cast<TRMuhfisbasim*>(d);
                ASSERT_NE(P, nullptr);
                EXPECT_EQ(P->FisSirano, F->LMuhfisNo->text().toInt());
                EXPECT_GT(P->FisSirano, 0);
                pressKey(Qt::Key_Escape);
            });
            pressKey(Qt::Key_F9);
        },
        no));
    EXPECT_TRUE(m.allAnswered());
    EXPECT_GT(no, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Muhasebe FROM Fatura")).toString(),
              QStringLiteral("M"));
    EXPECT_EQ(count(QStringLiteral("SELECT Muhfisno FROM Fatura")), no);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ozelkod FROM Fishead")).toString(),
              QStringLiteral("OZ1"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 3);

    // The voucher cancelled from the invoice: deleted with its lines, the mark cleared. The
    // dialog left first used up journal number 1.
    m.expect(QStringLiteral("2 Yevmiye Nolu Muhasebe Fişi Silindi !.."));
    EXPECT_TRUE(MuhFisBaglantiKopar(1, no, 1, 177));
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Muhfisno FROM Fatura")), 0);
}

TEST_P(PostingDialog, KindsWithoutABuilderAreNotAvailableYet) {
    ScriptedMessages m;
    m.expect(kKullanilamaz).expect(kKullanilamaz);
    int no = 0;
    // Kinds whose builder comes later.
    EXPECT_FALSE(MuhasebeFisiKes(nullptr, 14, 1, 1, 10, no));
    MuhFisBaglantiKopar(15, 1, 1, 10);
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(PostingDialog);

} // namespace
