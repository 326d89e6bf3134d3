// The manual voucher entry driven by keys: an account typed into the grid, the VAT lines after a
// cash line, F9 with the numbers taken at save; a stored line deleted stays on Esc and goes on
// F9; and the chain trial balance, sub-ledger, voucher, in which a second trial balance does not
// open.

#include "manual_voucher_fixture.h"
#include "voucher_entry_keys.h"

#include "ledger/windows/tfmuhfisgirisi.h"
#include "ledger/windows/tfmuhhesaylik.h"
#include "ledger/windows/trmuavin.h"
#include "ledger/windows/trmuhmizan.h"
#include "platform/report/preview.h"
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
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Adds the report layouts to the manual voucher fixture, because the trial balance and the
// sub-ledger are also previewed or printed here.
class ManualVoucherWindow : public ManualVoucher {
protected:
    void SetUp() override {
        ManualVoucher::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Runs after the base SetUp, which provides the database connection and the program folder
        // passed here.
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
        // The number is taken when the voucher is saved, so an abandoned entry uses none up.
        EXPECT_TRUE(F->EFisno->text().isEmpty());
        ASSERT_EQ(F->DbMuhfis->gridModel().rowCount(), 3);
        EXPECT_EQ(F->DbMuhfis->gridModel().value(2, QStringLiteral("Satirno")).toInt(), 3);
        // The code typed without its points finds the account.
        fisHucresi(F, 0, "Hesapkod", QStringLiteral("10001001"));
        // The debit of 118 includes VAT. When the sales account is entered on the next line, the
        // amount is split: 118 / 1.18 = 100 goes to 600.01 and the remaining 18 to 391.18 on the
        // third line.
        fisHucresi(F, 0, "Borc", QStringLiteral("118"));
        fisHucresi(F, 1, "Hesapkod", QStringLiteral("600.01"));
        EXPECT_EQ(fisSatirlari(F),
                  QStringList({"100.01.001 118 0", "600.01 0 100", "391.18 0 18"}));
        EXPECT_DOUBLE_EQ(F->ETopalacak->value(), 118);
        // Debit 118 against credit 100 + 18 leaves no balance.
        EXPECT_DOUBLE_EQ(F->EBakborc->value(), 0);
        pressKey(Qt::Key_F9);
    });
    // The second argument selects the mode: 1 opens a new voucher with key 0, while 2 edits and 3
    // inspects the voucher whose key is given. The result is the key after a save and 0 when
    // nothing was saved.
    key = MuhasebeFisiGirisiAc(nullptr, 1, 0);
    ASSERT_GT(key, 0);
    EXPECT_EQ(kayitli(key).size(), 3);
    EXPECT_FALSE(scalar(QStringLiteral("SELECT Fisno FROM Fishead")).toString().isEmpty());

    // A stored line deleted with F3: Esc keeps it, F9 removes it (the voucher balanced again
    // by F8 on the sales line).
    for (bool kaydet : {false, true}) {
        // The pass that ends with Esc comes first. It must leave all three lines stored, since the
        // F9 pass starts from them again.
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
        // A key comes back only from the pass that saved.
        EXPECT_EQ(MuhasebeFisiGirisiAc(nullptr, 2, key) != 0, kaydet);
        EXPECT_EQ(kayitli(key).size(), kaydet ? 2 : 3);
    }
    // Inspection: no save, and F3 deletes nothing.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMuhfisgirisi*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("İnceleme"));
        EXPECT_FALSE(F->BKaydet->isVisible());
        // Taken before F3, so the check does not depend on how many lines the voucher has left at
        // this point.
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

TEST_P(ManualVoucherWindow, TheVatModeKeysDecideWhetherTheTypedAmountHoldsTheVat) {
    // Both cases must end in the same three lines. With VAT included, 118 is split into 100 and
    // 18. With VAT excluded, 100 is the net amount: 18 is added, and the cash line itself rises to
    // 118.
    const struct {
        Qt::Key Tus;
        const char* Durum;
        const char* Tutar;
    } cases[] = {
        {Qt::Key_D, "Kdv Hesap Şekli : Dahil", "118"},
        {Qt::Key_H, "Kdv Hesap Şekli : Hariç", "100"},
    };
    for (const auto& c : cases) {
        driveNextModal([&c](QDialog* d) {
            auto* F = qobject_cast<TFMuhfisgirisi*>(d);
            ASSERT_NE(F, nullptr);
            F->DbMuhfis->setFocus();
            // A new voucher opens in "Dahil", so Ctrl+D alone would change nothing visible.
            // Switching to "Hariç" first makes the D case prove that its key works.
            pressKey(Qt::Key_H, Qt::ControlModifier);
            pressKey(c.Tus, Qt::ControlModifier);
            EXPECT_EQ(F->LKdvdurum->text(), QString::fromUtf8(c.Durum));
            fisHucresi(F, 0, "Hesapkod", QStringLiteral("100.01.001"));
            fisHucresi(F, 0, "Borc", QString::fromLatin1(c.Tutar));
            fisHucresi(F, 1, "Hesapkod", QStringLiteral("600.01"));
            EXPECT_EQ(fisSatirlari(F),
                      QStringList({"100.01.001 118 0", "600.01 0 100", "391.18 0 18"}))
                << c.Durum;
            pressKey(Qt::Key_Escape);
        });
        EXPECT_EQ(MuhasebeFisiGirisiAc(nullptr, 1, 0), 0);
    }
    // Both entries were left with Esc, so no voucher head may exist.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 0);
}

// Ctrl+A on a line shows its account's months: the running balance changes sides in March, an
// opening voucher stands under "Açılış".
TEST_P(ManualVoucherWindow, CtrlAShowsTheMonthlyStateOfTheLinesAccount) {
    // The vouchers are dated in the current year, so the expected months hold whenever the test
    // runs.
    const int yil = QDate::currentDate().year();
    const int ocak = fis(QStringLiteral("1"), QDate(yil, 1, 10), "100", "600.01", 100);
    fis(QStringLiteral("2"), QDate(yil, 3, 5), "120.01", "100", 150);
    // The last argument makes this the opening voucher. Its 25 therefore appears in the opening
    // row and not under January, although it is dated 1 January.
    const int acilis = fis(QStringLiteral("3"), QDate(yil, 1, 1), "102", "120.01", 25, 4);
    // Row title, then "Borç", "Alacak", "Borç Bakiye", "Alacak Bakiye".
    const struct {
        int Fis;
        const char* Hesap;
        QStringList Beklenen;
    } cases[] = {
        {ocak,
         "100",
         {"Açılış 0,00 0,00 0,00 0", "Ocak 100,00 0,00 100,00 0", "Şubat 0,00 0,00 100,00 0",
          "Mart 0,00 150,00 0 50,00", "Kapanış 0,00 0,00 0 50,00"}},
        {acilis,
         "102",
         {"Açılış 25,00 0,00 25,00 0", "Ocak 0,00 0,00 25,00 0", "Şubat 0,00 0,00 25,00 0",
          "Mart 0,00 0,00 25,00 0", "Kapanış 0,00 0,00 25,00 0"}},
    };
    for (const auto& c : cases) {
        QStringList gorulen;
        driveNextModal([&gorulen, &c](QDialog* d) {
            auto* F = qobject_cast<TFMuhfisgirisi*>(d);
            ASSERT_NE(F, nullptr);
            F->DbMuhfis->setFocus();
            // Ctrl+A works on the current line, so the line of the wanted account is found by its
            // code instead of relying on its position.
            F->DbMuhfis->setCurrentRow(F->DbMuhfis->gridModel().findRow(
                QStringLiteral("Hesapkod"), QString::fromLatin1(c.Hesap)));
            driveNextModal([&gorulen](QDialog* d2) {
                auto* A = qobject_cast<TFMuhhesaylik*>(d2);
                ASSERT_NE(A, nullptr);
                // Row 0 is the opening, rows 1 to 3 are January to March and row 13 is the
                // closing. The months between have no postings and are left out.
                for (int satir : {0, 1, 2, 3, 13}) {
                    QStringList r{A->SGBakiye->verticalHeaderItem(satir)->text()};
                    for (int sutun = 0; sutun < 4; ++sutun)
                        r << A->SGBakiye->item(satir, sutun)->text();
                    gorulen << r.join(u' ');
                }
                pressKey(Qt::Key_Escape);
            });
            // Returns when the monthly window has closed, so the Escape that follows goes to the
            // voucher.
            pressKey(Qt::Key_A, Qt::ControlModifier);
            pressKey(Qt::Key_Escape);
        });
        MuhasebeFisiGirisiAc(nullptr, 2, c.Fis);
        // Compared as one text with a line for each row, which makes a failure readable as a
        // whole.
        EXPECT_EQ(gorulen.join(u'\n').toStdString(), c.Beklenen.join(u'\n').toStdString());
    }
}

TEST_P(ManualVoucherWindow, TrialBalanceToSubLedgerToVoucherAndNoSecondTrialBalance) {
    const QDate bugun = QDate::currentDate();
    const int v = fis(QStringLiteral("1"), QDate(bugun.year(), 1, 10), "100.01.001", "600.01", 100);
    ScriptedMessages m;
    const QString pdf = folder_->programFolder() + QStringLiteral("mizan.pdf");
    driveNextModal([&pdf](QDialog* d) {
        auto* M = qobject_cast<TRMuhmizan*>(d);
        ASSERT_NE(M, nullptr);
        M->BSonra->click();
        // "Önizle" shows the chosen layout; printed, the sub-account with its debit.
        bool onizlendi = false;
        driveNextModal([&onizlendi](QDialog* p) {
            onizlendi = qobject_cast<ormo::report::ReportPreview*>(p) != nullptr;
            p->reject();
        });
        M->Bonizle->click();
        EXPECT_TRUE(onizlendi);
        const QString metin = pdfText(M->report().prepare(), pdf);
        EXPECT_TRUE(metin.contains(QStringLiteral("100.01.001")) &&
                    metin.contains(QStringLiteral("100,00")))
            << metin.toStdString();
        auto* grid = M->RxRapor;
        auto* model = qobject_cast<const ormo::ui::GridModel*>(grid->model());
        ASSERT_NE(model, nullptr);
        // The row is looked up by code because the trial balance also lists other accounts.
        const int satir = model->findRow(QStringLiteral("Hesapkod"), QStringLiteral("100.01.001"));
        ASSERT_GE(satir, 0);
        grid->setCurrentIndex(model->index(satir, 0));
        driveNextModal([](QDialog* d2) {
            auto* S = qobject_cast<TRMuavin*>(d2);
            ASSERT_NE(S, nullptr);
            EXPECT_EQ(S->DbMuavin->gridModel().rowCount(), 1);
            // The voucher's debit of 100 is the only movement on the account, so it is also the
            // balance.
            EXPECT_DOUBLE_EQ(S->EBakiye->value(), 100);
            S->DbMuavin->setCurrentRow(0);
            driveNextModal([](QDialog* d3) {
                auto* F = qobject_cast<TFMuhfisgirisi*>(d3);
                ASSERT_NE(F, nullptr);
                F->DbMuhfis->setFocus();
                F->DbMuhfis->setCurrentRow(1);
                // The trial balance is open up the chain: Ctrl+M opens nothing.
                pressKey(Qt::Key_M, Qt::ControlModifier);
                // The voucher is still the open one after Ctrl+M. No handler is waiting for a
                // further dialog at this point.
                EXPECT_EQ(TFMuhfisgirisi::Acik, F);
                pressKey(Qt::Key_Escape);
            });
            S->BDuzelt->click();
            // The windows close from the inside out: the voucher first, then the sub-ledger here,
            // then the trial balance, each letting the click that opened the next one return.
            pressKey(Qt::Key_Escape);
        });
        M->BMuavin->click();
        pressKey(Qt::Key_Escape);
    });
    TRMuhmizan mizan;
    mizan.exec();
    EXPECT_TRUE(m.allAnswered());
    // Opening the voucher through the chain and leaving it with Esc must not change its two lines.
    EXPECT_EQ(kayitli(v).size(), 2);
}

TEST_P(ManualVoucherWindow, TheSubLedgerReportCarriesTheRunningBalance) {
    const QDate bugun = QDate::currentDate();
    const int yil = bugun.year();
    // On 120.01 this is a debit of 100, followed by credits of 30 and 50, so the balance runs 100,
    // 70, 20.
    fis(QStringLiteral("1"), QDate(yil, 1, 10), "120.01", "600.01", 100);
    fis(QStringLiteral("2"), QDate(yil, 1, 11), "102", "120.01", 30);
    fis(QStringLiteral("3"), QDate(yil, 1, 12), "102", "120.01", 50);
    ScriptedMessages m;
    TRMuavin F;
    // The sub-ledger is set up for the parent 120, while the postings are on 120.01. All three
    // must appear, so the sub-accounts are included.
    MuavinKur(F, QStringLiteral("120"), QStringLiteral("Alıcılar"),
              accountOf(QStringLiteral("120")));
    ASSERT_TRUE(showActive(&F));
    EXPECT_EQ(F.DbMuavin->gridModel().rowCount(), 3);
    EXPECT_DOUBLE_EQ(F.EBorc->value(), 100);
    EXPECT_DOUBLE_EQ(F.EAlacak->value(), 80);
    EXPECT_DOUBLE_EQ(F.EBakiye->value(), 20);
    const QString metin =
        pdfText(F.prepared(), folder_->programFolder() + QStringLiteral("muavin.pdf"));
    // The balances must be printed in running order. The last "20,00" is searched for so that an
    // earlier occurrence does not count. A missing text gives -1, which breaks the chain of
    // comparisons below for whichever of the three it is.
    const qsizetype yuz = metin.indexOf(QStringLiteral("100,00"));
    const qsizetype yetmis = metin.indexOf(QStringLiteral("70,00"));
    const qsizetype yirmi = metin.lastIndexOf(QStringLiteral("20,00"));
    EXPECT_TRUE(yuz >= 0 && yuz < yetmis && yetmis < yirmi) << metin.toStdString();
    F.close();
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(ManualVoucherWindow);

} // namespace
