// The movement list posts through the ledger's own dialog: a cash collection of 250 gives the
// cash box's debit and the customer's credit, saves with the movement's mark and is cancelled
// again; with automatic posting a new movement opens the dialog at once.

#include "accounts/windows/komsu_bolumler.h"
#include "accounts/windows/tfcarihar.h"
#include "accounts/windows/tfcariharnew.h"
#include "ledger/windows/muhasebe_kesicileri.h"
#include "ledger/windows/tfmuhfisnew.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "movement_fixture.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Adds the ledger side to the movement fixture: its tables, a small chart of accounts and the real
// posting handlers.
class MovementPosting : public MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        // An ASSERT or a skip in the base SetUp only leaves that function. Without this check the
        // statements below would run on a company database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The ledger tables that posting reads and writes, created next to the movement tables of
        // the base fixture.
        createTables(SirketVeritabaniSemasi(),
                     {"Hesplan", "Fishead", "Fissat", "Msiranum", "Bankalar", "Kdvtan"});
        // The voucher dialog keeps its draft lines in this table of the work database.
        createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"DMuhfis"}, true);
        // One account for each side of a cash collection: 100.01 is debited for the cash box and
        // 120.01 is credited for the customer.
        db().exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, "
                                 "'100.01', 'Merkez Kasa'), (2, '120.01', 'Ormo Ltd')"));
        card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
        // Needs no WHERE, as only one card exists. The card names its ledger account by code,
        // while the cash box below names it by the Sirano of the account, here 1.
        db().exec(QStringLiteral("UPDATE Carikart SET Muhsatkod = '120.01'"));
        kasa_ = box(QStringLiteral("K1"));
        db().exec(QStringLiteral("UPDATE Kasa SET Muhsira = 1"));
        ProgramAyarlari.Defkasa = kasa_;
        // Registers the ledger's own handlers, so Ctrl+M in the list opens the real voucher
        // dialog.
        MuhasebeKesicileriniKur();
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    }
    // The handlers and the default cash box belong to the process, not to the fixture. They are
    // cleared so that the next test starts without them, and before the base class takes down the
    // database they work on.
    void TearDown() override {
        MuhasebeIstegiKesiciKur({});
        MuhasebeFisiKesiciKur({});
        MuhasebeBaglantiKopariciKur({});
        ProgramAyarlari.Defkasa = 0;
        MovementTest::TearDown();
    }
    // Checks the draft of a collection of 250 and saves it with F9.
    static void collectionPosts(TFMuhFisNew* F, int Cariharkod) {
        const ormo::ui::GridModel& g = F->DbMuhfis->gridModel();
        // Fatal on purpose, since the checks below read rows 0 and 1 by index.
        ASSERT_EQ(g.rowCount(), 2);
        EXPECT_EQ(g.value(0, QStringLiteral("Hesapkod")).toString(), QStringLiteral("100.01"));
        EXPECT_DOUBLE_EQ(g.value(0, QStringLiteral("Borc")).toDouble(), 250);
        EXPECT_EQ(g.value(1, QStringLiteral("Hesapkod")).toString(), QStringLiteral("120.01"));
        EXPECT_DOUBLE_EQ(g.value(1, QStringLiteral("Alacak")).toDouble(), 250);
        // The description is composed of the movement's key, its kind and the title of the
        // account.
        EXPECT_EQ(F->EAciklama->text(),
                  QString::number(Cariharkod) + QStringLiteral(" Nolu Tahsilat, Ormo Ltd"));
        EXPECT_EQ(F->Lfistipi->text(), QStringLiteral("Tahsilat"));
        // Debit and credit are both 250, so the draft balances and may be saved; F9 depends on it.
        EXPECT_TRUE(F->BKaydet->isEnabled());
        pressKey(Qt::Key_F9);
    }
    int kasa_ = 0;
};

// Posts a stored collection, checks the voucher and its print, and then cancels it, after which no
// trace of the voucher may remain.
TEST_P(MovementPosting, ACashCollectionPostsAsTwoLinesAndIsCancelled) {
    // Kasasira leads to the debit line: the box K1 points to account 1, which is 100.01.
    const int kod =
        movement(1, 1, 250, QStringLiteral("T1"), {{QStringLiteral("Kasasira"), kasa_}});
    ScriptedMessages m;
    TFCarihar list;
    ASSERT_TRUE(showActive(&list));
    ASSERT_TRUE(list.moveTo(QStringLiteral("Cariharkod"), kod));
    list.DbCarihar->setFocus();
    // Three levels are nested here: Ctrl+M opens the voucher dialog, and its F9 saves and opens
    // the print. The callback for the print is queued before collectionPosts presses F9.
    driveNextModal([kod](QDialog* d) {
        auto* F = qobject_cast<TFMuhFisNew*>(d);
        ASSERT_NE(F, nullptr);
        // The saved voucher's print follows, its totals carried line by line to the foot.
        driveNextModal([](QDialog* p) {
            auto* P = qobject_cast<TRMuhfisbasim*>(p);
            ASSERT_NE(P, nullptr);
            const QStringList texts = P->hazirRapor().pageTexts(0);
            EXPECT_TRUE(texts.contains(QStringLiteral("Satır Sayısı: 2")))
                << texts.join(u'|').toStdString();
            // The amount stands in the lines and again in the totals, so a lower limit is checked
            // and not one exact place.
            EXPECT_GE(texts.count(QStringLiteral("250,00")), 6) << texts.join(u'|').toStdString();
            EXPECT_TRUE(texts.contains(QStringLiteral("Sayfa 1 / 1")));
            pressKey(Qt::Key_Escape);
        });
        collectionPosts(F, kod);
    });
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(list.currentValue(QStringLiteral("Muhasebe")).toString(), QStringLiteral("M"));
    // The movement stores the voucher's Sirano, which links the two and lets the cancellation find
    // it.
    const int v = list.currentValue(QStringLiteral("Muhfisno")).toInt();
    EXPECT_EQ(v, scalar(QStringLiteral("SELECT Sirano FROM Fishead")).toInt());
    EXPECT_EQ(count(QStringLiteral("Fissat")), 2);

    // The journal number is read now, while the voucher still exists, because the cancellation
    // deletes the row it comes from.
    m.expect(QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?.."), 1)
        .expect(scalar(QStringLiteral("SELECT Yevmiyeno FROM Fishead")).toString() +
                QStringLiteral(" Yevmiye Nolu Muhasebe Fişi Silindi !.."));
    list.MMuhasebeIptal->trigger();
    EXPECT_TRUE(m.allAnswered());
    // The cancellation also clears the mark, so the movement counts as unposted again.
    EXPECT_TRUE(list.currentValue(QStringLiteral("Muhasebe")).toString().isEmpty());
    EXPECT_EQ(count(QStringLiteral("Fishead")), 0);
    EXPECT_EQ(count(QStringLiteral("Fissat")), 0);
}

TEST_P(MovementPosting, WithAutomaticPostingANewMovementAsksForItsPostingAtOnce) {
    db().exec(QStringLiteral("UPDATE Params SET Otomuhasebe = 1"));
    pick(1);
    // The posting is asked for once the movement is saved; the dialog it opens is the one the
    // cash collection above drives.
    int tip = 0, belge = 0;
    // Replaces the ledger's handler with one that only records the call. The count inside shows
    // that the movement is already stored when its posting is requested. Returning false stands
    // for a posting that was not completed.
    MuhasebeFisiKesiciKur([&](QWidget*, int BelgeTipi, int Belgesira, int, double Tutar, int&) {
        tip = BelgeTipi;
        belge = Belgesira;
        EXPECT_DOUBLE_EQ(Tutar, 250);
        EXPECT_EQ(count(QStringLiteral("Carihar")), 1);
        return false;
    });
    ScriptedMessages m;
    TFCarihar list;
    ASSERT_TRUE(showActive(&list));
    // Fills in the new movement: F10 in the account field takes card 1 from the scripted picker,
    // and F9 saves.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFCariharnew*>(d);
        ASSERT_NE(F, nullptr);
        F->ECarikod->setFocus();
        pressKey(Qt::Key_F10);
        F->EMiktar->setFocus();
        static_cast<QLineEdit*>(F->EMiktar)->clear();
        typeText(QStringLiteral("250"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(tip, 2);
    // The key handed to the handler is that of the one stored movement.
    EXPECT_EQ(belge, scalar(QStringLiteral("SELECT Cariharkod FROM Carihar")).toInt());
    // A refused posting leaves the movement saved, without a mark and without a voucher.
    EXPECT_TRUE(list.currentValue(QStringLiteral("Muhasebe")).toString().isEmpty());
    EXPECT_EQ(count(QStringLiteral("Fishead")), 0);
}

ORMO_COMPANY_BACKENDS(MovementPosting);

} // namespace
