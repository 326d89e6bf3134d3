// The manual voucher entry driven by keys: an account typed into the grid, the VAT lines after a
// cash line, F9 with the numbers taken at save; a stored line deleted stays on Esc and goes on
// F9; and the chain trial balance, sub-ledger, voucher, in which a second trial balance does not
// open.

#include "manual_voucher_fixture.h"
#include "voucher_entry_keys.h"

#include "ledger/windows/tfmuhfisgirisi.h"
#include "ledger/windows/trmuavin.h"
#include "ledger/windows/trmuhmizan.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "reporting/sunulan_raporlar.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

class ManualVoucherWindow : public ManualVoucher {
protected:
    void SetUp() override {
        ManualVoucher::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    }
};

TEST_P(ManualVoucherWindow, TypedLinesSplitTheVatAndF9SavesWithNumbersFromTheCounters) {
    ScriptedMessages m;
    int key = 0;
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMuhfisgirisi*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Fiş"));
        EXPECT_EQ(F->LKdvdurum->text(), QStringLiteral("Kdv Hesap Şekli : Dahil"));
        EXPECT_TRUE(F->EFisno->text().isEmpty());
        ASSERT_EQ(F->DbMuhfis->gridModel().rowCount(), 3);
        EXPECT_EQ(F->DbMuhfis->gridModel().value(2, QStringLiteral("Satirno")).toInt(), 3);
        // The code typed without its points finds the account.
        fisHucresi(F, 0, "Hesapkod", QStringLiteral("10001001"));
        fisHucresi(F, 0, "Borc", QStringLiteral("118"));
        fisHucresi(F, 1, "Hesapkod", QStringLiteral("600.01"));
        EXPECT_EQ(fisSatirlari(F),
                  QStringList({"100.01.001 118 0", "600.01 0 100", "391.18 0 18"}));
        EXPECT_DOUBLE_EQ(F->ETopalacak->value(), 118);
        EXPECT_DOUBLE_EQ(F->EBakborc->value(), 0);
        pressKey(Qt::Key_F9);
    });
    key = MuhasebeFisiGirisiAc(nullptr, 1, 0);
    ASSERT_GT(key, 0);
    EXPECT_EQ(kayitli(key).size(), 3);
    EXPECT_FALSE(scalar(QStringLiteral("SELECT Fisno FROM Fishead")).toString().isEmpty());

    // A stored line deleted with F3: Esc keeps it, F9 removes it (the voucher balanced again
    // by F8 on the sales line).
    for (bool kaydet : {false, true}) {
        driveNextModal([kaydet](QDialog* d) {
            auto* F = qobject_cast<TFMuhfisgirisi*>(d);
            ASSERT_NE(F, nullptr);
            EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
            F->DbMuhfis->setFocus();
            F->DbMuhfis->setCurrentRow(2);
            pressKey(Qt::Key_F3);
            F->DbMuhfis->setCurrentRow(1);
            pressKey(Qt::Key_F8);
            EXPECT_EQ(fisSatirlari(F), QStringList({"100.01.001 118 0", "600.01 0 118"}));
            pressKey(kaydet ? Qt::Key_F9 : Qt::Key_Escape);
        });
        EXPECT_EQ(MuhasebeFisiGirisiAc(nullptr, 2, key) != 0, kaydet);
        EXPECT_EQ(kayitli(key).size(), kaydet ? 2 : 3);
    }
    // Inspection: no save, and F3 deletes nothing.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMuhfisgirisi*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("İnceleme"));
        EXPECT_FALSE(F->BKaydet->isVisible());
        const int satirlar = F->DbMuhfis->gridModel().rowCount();
        F->DbMuhfis->setFocus();
        F->DbMuhfis->setCurrentRow(0);
        pressKey(Qt::Key_F3);
        EXPECT_EQ(F->DbMuhfis->gridModel().rowCount(), satirlar);
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(MuhasebeFisiGirisiAc(nullptr, 3, key), 0);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ManualVoucherWindow, TrialBalanceToSubLedgerToVoucherAndNoSecondTrialBalance) {
    const QDate bugun = QDate::currentDate();
    const int v = fis(QStringLiteral("1"), QDate(bugun.year(), 1, 10), "100.01.001", "600.01", 100);
    ScriptedMessages m;
    driveNextModal([](QDialog* d) {
        auto* M = qobject_cast<TRMuhmizan*>(d);
        ASSERT_NE(M, nullptr);
        M->BSonra->click();
        auto* grid = M->RxRapor;
        auto* model = qobject_cast<const ormo::ui::GridModel*>(grid->model());
        ASSERT_NE(model, nullptr);
        const int satir = model->findRow(QStringLiteral("Hesapkod"), QStringLiteral("100.01.001"));
        ASSERT_GE(satir, 0);
        grid->setCurrentIndex(model->index(satir, 0));
        driveNextModal([](QDialog* d2) {
            auto* S = qobject_cast<TRMuavin*>(d2);
            ASSERT_NE(S, nullptr);
            EXPECT_EQ(S->DbMuavin->gridModel().rowCount(), 1);
            EXPECT_DOUBLE_EQ(S->EBakiye->value(), 100);
            S->DbMuavin->setCurrentRow(0);
            driveNextModal([](QDialog* d3) {
                auto* F = qobject_cast<TFMuhfisgirisi*>(d3);
                ASSERT_NE(F, nullptr);
                F->DbMuhfis->setFocus();
                F->DbMuhfis->setCurrentRow(1);
                // The trial balance is open up the chain: Ctrl+M opens nothing.
                pressKey(Qt::Key_M, Qt::ControlModifier);
                EXPECT_EQ(TFMuhfisgirisi::Acik, F);
                pressKey(Qt::Key_Escape);
            });
            S->BDuzelt->click();
            pressKey(Qt::Key_Escape);
        });
        M->BMuavin->click();
        pressKey(Qt::Key_Escape);
    });
    TRMuhmizan mizan;
    mizan.exec();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(kayitli(v).size(), 2);
}

TEST_P(ManualVoucherWindow, TheSubLedgerReportCarriesTheRunningBalance) {
    const QDate bugun = QDate::currentDate();
    const int yil = bugun.year();
    fis(QStringLiteral("1"), QDate(yil, 1, 10), "120.01", "600.01", 100);
    fis(QStringLiteral("2"), QDate(yil, 1, 11), "102", "120.01", 30);
    fis(QStringLiteral("3"), QDate(yil, 1, 12), "102", "120.01", 50);
    ScriptedMessages m;
    TRMuavin F;
    MuavinKur(F, QStringLiteral("120"), QStringLiteral("Alıcılar"),
              accountOf(QStringLiteral("120")));
    ASSERT_TRUE(showActive(&F));
    EXPECT_EQ(F.DbMuavin->gridModel().rowCount(), 3);
    EXPECT_DOUBLE_EQ(F.EBorc->value(), 100);
    EXPECT_DOUBLE_EQ(F.EAlacak->value(), 80);
    EXPECT_DOUBLE_EQ(F.EBakiye->value(), 20);
    const QString metin =
        pdfText(F.prepared(), folder_->programFolder() + QStringLiteral("muavin.pdf"));
    const qsizetype yuz = metin.indexOf(QStringLiteral("100,00"));
    const qsizetype yetmis = metin.indexOf(QStringLiteral("70,00"));
    const qsizetype yirmi = metin.lastIndexOf(QStringLiteral("20,00"));
    EXPECT_TRUE(yuz >= 0 && yuz < yetmis && yetmis < yirmi) << metin.toStdString();
    F.close();
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(ManualVoucherWindow);

} // namespace
