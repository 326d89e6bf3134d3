/*
 * Drives the chart of accounts windows with keys and menu entries against a company database, then
 * checks the result both in the list and in the tables. A modal dialog blocks the call that opens
 * it, so a handler is queued with driveNextModal before the key or click, and it must close the
 * dialog for the test to go on. Message boxes work the same way: the expected text is queued in
 * ScriptedMessages first, and allAnswered at the end of a test shows that every one appeared.
 * Accounts and postings are inserted before a window is opened, because the list is checked as
 * soon as it is shown.
 */
#include "chart_fixture.h"

#include "accounts/windows/cari_kart_baglantilari.h"
#include "admin/standard_chart.h"
#include "ledger/windows/ledger_windows.h"
#include "ledger/windows/tfhesapsec.h"
#include "ledger/windows/tfhesplan.h"
#include "ledger/windows/tfhesplfilitre.h"
#include "ledger/windows/tfhesplnew.h"
#include "ledger/windows/tfmuhotohesata.h"
#include "platform/ui/fields.h"
#include "shell/ui/hesap_secici.h"
#include "support/gui/gui_driver.h"
#include "support/gui/list_checks.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class ChartWindow : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before anything relies on what the base prepares.
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::ledger::registerWindows();
    }
    void TearDown() override {
        // Both setters receive an empty value before the base class tears down, so what was
        // installed for this test is not carried into the next one.
        MuhasebeHesabiSeciciKur({});
        YeniMuhasebeHesabiAciciKur({});
        ChartTest::TearDown();
    }

    // Keys go to whichever widget has the focus, so the field is focused first. In a line edit the
    // old text is selected, and typing replaces it: "120.015" becomes "120.016" rather than both
    // run together. Other widgets keep their content.
    static void typeInto(QWidget* field, const QString& text) {
        field->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(field))
            e->selectAll();
        typeText(text);
    }
    // The text must match the menu entry exactly, Turkish letters and trailing dots included.
    static QAction* entry(ormo::ui::ListWindow& list, const QString& text) {
        for (QAction* a : list.popupMenu()->actions())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }
    // The next entry dialog gets the code and name typed (when given) and F9.
    static void entryTyped(const QString& code, const QString& name, bool staysOpen = false) {
        // The handler runs later, when the dialog opens, so it captures by value; references to
        // the arguments would be dangling by then.
        driveNextModal([=](QDialog* d) {
            auto* F = qobject_cast<TFHesplnew*>(d);
            ASSERT_NE(F, nullptr);
            // The test is for null, not empty: QString() leaves what the dialog filled in by
            // itself.
            if (!code.isNull())
                typeInto(F->EHesapKod, code);
            if (!name.isNull())
                typeInto(F->EHesapadi, name);
            pressKey(Qt::Key_F9);
            // For an entry that F9 must refuse: the dialog has to be still visible, and done(-1)
            // then ends its event loop so the key press that opened it can return.
            if (staysOpen) {
                EXPECT_TRUE(F->isVisible());
                F->done(-1);
            }
        });
    }
    // Leaves exactly one Params row. An invalid QVariant stores NULL, which is a different setting
    // from 0: with NULL the list hides its balance columns, with 0 it shows them. Call it before
    // creating the window.
    void setBalances(const QVariant& value) {
        db().exec(QStringLiteral("DELETE FROM Params"));
        db().exec(QStringLiteral("INSERT INTO Params (HesplBakGos) VALUES (:V)"),
                  {{QStringLiteral("V"), value}});
    }
};
ORMO_COMPANY_BACKENDS(ChartWindow);

TEST_P(ChartWindow, TheStandardPlanLoadsOnceAndAccountsAreAddedCopiedEditedViewedAndDeleted) {
    ormo::admin::loadStandardChart(Dm->DBK_Zodozezel);
    ScriptedMessages m;
    TFHesplan list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Hesap Planı ..."));
    entry(list, QStringLiteral("Standart Tek Düzen Hesap Planını Aç"))->trigger();
    // This count is the baseline for the second trigger, which must add nothing, and for the row
    // count at the end.
    const int yuklenen = list.rows().rowCount();
    EXPECT_GT(yuklenen, 250);
    entry(list, QStringLiteral("Standart Tek Düzen Hesap Planını Aç"))->trigger();
    EXPECT_EQ(list.rows().rowCount(), yuklenen);

    list.grid()->setFocus();
    // The code is typed with a leading space and is still refused as a duplicate of 100 from the
    // standard plan, so the comparison ignores the space.
    m.expect(QStringLiteral("Dikkat !.. Bu Hesap Kodu Önceden Tanımlanmış !.."));
    entryTyped(QStringLiteral(" 100"), QStringLiteral("Kasa"), true);
    pressKey(Qt::Key_F7);
    // Surrounding spaces are dropped on saving: " 100.01 " is stored as "100.01", and the list
    // moves to the new row.
    entryTyped(QStringLiteral(" 100.01 "), QStringLiteral("Merkez Kasa"));
    pressKey(Qt::Key_F7);
    EXPECT_EQ(list.currentValue(QStringLiteral("Hesapkod")).toString(), QStringLiteral("100.01"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Seviye")).toInt(), 2);

    // A copy starts from the current account and is saved as a new one.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFHesplnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        EXPECT_EQ(F->EHesapadi->text(), QStringLiteral("Merkez Kasa"));
        // Only the code is typed. The name stays as copied, which is why 100.02 is later expected
        // to be called "Merkez Kasa" too.
        typeInto(F->EHesapKod, QStringLiteral("100.02"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    EXPECT_EQ(list.currentValue(QStringLiteral("Hesapkod")).toString(), QStringLiteral("100.02"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Hesapadi")).toString(),
              QStringLiteral("Merkez Kasa"));

    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFHesplnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
        typeInto(F->EHesapadi, QStringLiteral("Şube Kasası"));
        pressKey(Qt::Key_F9);
    });
    // F8 edits the current row, which is 100.02 since the copy was saved.
    pressKey(Qt::Key_F8);
    EXPECT_EQ(list.currentValue(QStringLiteral("Hesapadi")).toString(),
              QStringLiteral("Şube Kasası"));

    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFHesplnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("İncele"));
        // Viewing offers no save button, so Escape is the way out here.
        EXPECT_FALSE(F->BKaydet->isVisible());
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F4);

    // The second argument is the scripted answer to the question; with 1 the deletion goes ahead.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Hesplan WHERE Hesapkod = '100.02'")), 0);
    // One more than the baseline: the refused 100 added nothing, 100.01 stayed, and 100.02 was
    // added and deleted again.
    EXPECT_EQ(list.rows().rowCount(), yuklenen + 1);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ChartWindow, BalancesShowOnlyWhenAskedAndTheParentCheckNamesTheAccount) {
    const int s120 = account(QStringLiteral("120"), QStringLiteral("ALICILAR"));
    const int s12001 = account(QStringLiteral("120.01"), QStringLiteral("Yurt İçi"));
    account(QStringLiteral("320"), QStringLiteral("SATICILAR"));
    // Debit 50 and credit 20 on the sub-account, read back below as Borc and Alacak.
    line(s12001, 50, 20);
    ScriptedMessages m;
    {
        // The inner block destroys this window before the setting changes, so the second window
        // starts with the new one. With NULL stored, Borc reads 0 although 50 has been posted.
        setBalances(QVariant());
        TFHesplan list;
        ASSERT_TRUE(showActive(&list));
        EXPECT_TRUE(list.grid()->isColumnHidden(3));
        EXPECT_EQ(list.currentValue(QStringLiteral("Borc")).toDouble(), 0);
        // So far the only movement is on 120.01, which has no sub-accounts, so the check finds
        // nothing to report.
        m.expect(QStringLiteral("Alt Hesabı Varken Ana Hesaba Girilmiş Bir Hesap Bulunamadı !.."));
        entry(list, QStringLiteral("Ana Hesapda Hareket Varmı Kontrolü"))->trigger();
    }
    setBalances(0);
    // Posts directly to 120, which has the sub-account 120.01. This is the situation the check
    // looks for.
    line(s120, 7, 0);
    TFHesplan list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_FALSE(list.grid()->isColumnHidden(3));
    ASSERT_TRUE(list.moveTo(QStringLiteral("Hesapkod"), QStringLiteral("120.01")));
    EXPECT_EQ(list.currentValue(QStringLiteral("Borc")).toDouble(), 50);
    EXPECT_EQ(list.currentValue(QStringLiteral("Alacak")).toDouble(), 20);
    m.expect(QStringLiteral("Alt Hesabı Varken Ana Hesaba Hareket Girilmiş Bir Hesap : 120"));
    entry(list, QStringLiteral("Ana Hesapda Hareket Varmı Kontrolü"))->trigger();
    // The check also moves the list from 120.01 to the account it names. The debit there is 7 and
    // not 57, because a parent shows its own postings without those of its sub-accounts.
    EXPECT_EQ(list.currentValue(QStringLiteral("Hesapkod")).toString(), QStringLiteral("120"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Borc")).toDouble(), 7);

    // Sorted by name, searched in it; the filter's name-contains keeps that order.
    clickHeader(list, QStringLiteral("Hesapadi"));
    EXPECT_EQ(list.SiralamaNo, 2);
    list.grid()->setFocus();
    // Typing in the grid searches the sorted column, here the name, without regard to case: "sat"
    // lands on SATICILAR, account 320.
    typeText(QStringLiteral("sat"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Hesapkod")).toString(), QStringLiteral("320"));
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFHesplfilitre*>(d);
        ASSERT_NE(F, nullptr);
        // "lar" is in ALICILAR and SATICILAR but not in "Yurt İçi", so two of the three accounts
        // remain, in name order.
        typeInto(F->EAdicinde, QStringLiteral("lar"));
        pressKey(Qt::Key_F9);
    });
    entry(list, QStringLiteral("Filitre"))->trigger();
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Hesap Planı [Filitreli]"));
    ASSERT_EQ(list.rows().rowCount(), 2);
    EXPECT_EQ(list.rows().value(0, QStringLiteral("Hesapkod")).toString(), QStringLiteral("120"));
    EXPECT_EQ(list.rows().value(1, QStringLiteral("Hesapkod")).toString(), QStringLiteral("320"));
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ChartWindow, ThePickerStartsAtTheTypedCodeAndAnEmptyOneChoosesNothing) {
    SecilenHesap h;
    driveNextModal([](QDialog* d) {
        // There are no accounts yet, so Return has nothing to choose and the picker stays open.
        // The handler must close it itself, and the call then returns false.
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        d->done(-1);
    });
    EXPECT_FALSE(MuhasebeHesabiSec(nullptr, QString(), h));

    // With no name given the account is named after its code, as the check of Hesapadi below
    // relies on.
    for (const char* kod : {"100", "320", "320.01", "320.02"})
        account(QString::fromLatin1(kod));
    driveNextModal([](QDialog*) {
        // The picker opens on the typed 320, so one step down reaches 320.01. Had it opened on the
        // first row, the same keys would have chosen 320.
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
    });
    ASSERT_TRUE(MuhasebeHesabiSec(nullptr, QStringLiteral("320"), h));
    EXPECT_EQ(h.Hesapkod, QStringLiteral("320.01"));
    EXPECT_EQ(h.Hesapadi, QStringLiteral("320.01"));
    EXPECT_EQ(h.Sirano, scalar(QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod = "
                                              "'320.01'"))
                            .toInt());

    TFHesapsec F;
    F.HesapListesiAc(QStringLiteral("SIRANO"));
    EXPECT_EQ(F.SiralamaNo, 6);
    // Asked for right after SIRANO gave 6, BORC gives 0, so the number from the earlier call does
    // not linger.
    F.HesapListesiAc(QStringLiteral("BORC"));
    EXPECT_EQ(F.SiralamaNo, 0);
}

TEST_P(ChartWindow, ACardsNewLedgerCodeOpensTheEntryWithTheProposalAndReturnsTheSavedCode) {
    account(QStringLiteral("120"));
    // Passed in as the proposed code and overwritten with the saved one. The dialog changes it to
    // 120.016 so that the two can be told apart.
    QString kod = QStringLiteral("120.015");
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFHesplnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->EHesapKod->text(), QStringLiteral("120.015"));
        EXPECT_EQ(F->EHesapadi->text(), QStringLiteral("Özgür Ltd"));
        typeInto(F->EHesapKod, QStringLiteral("120.016"));
        pressKey(Qt::Key_F9);
    });
    ASSERT_TRUE(YeniMuhasebeHesabiAc(nullptr, kod, QStringLiteral("Özgür Ltd")));
    EXPECT_EQ(kod, QStringLiteral("120.016"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Hesapadi FROM Hesplan WHERE Hesapkod = '120.016'")),
              QStringLiteral("Özgür Ltd"));
}

TEST_P(ChartWindow, TheBulkAssignmentWritesTheChosenCodeIntoOneGroupsEmptyCards) {
    setUserRights(QStringLiteral("Stok"), QStringLiteral("111"));
    account(QStringLiteral("153"));
    db().exec(QStringLiteral("INSERT INTO Stokgrup (Sirano, Aciklama) VALUES (1, 'Boya'), (2, "
                             "'Hırdavat')"));
    // Card A is in group 1 without a code, B is in group 1 with one, C is in group 2, and D has no
    // group. Only A may change when group 1 is assigned.
    db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokgrup, Muhalkod) VALUES "
                             "(1, 'A', 1, ''), (2, 'B', 1, '153.09'), (3, 'C', 2, ''), "
                             "(4, 'D', NULL, '')"));
    ScriptedMessages m;
    TFMuhotohesata F;
    driveNextModal([&](QDialog* d) {
        ASSERT_EQ(d, &F);
        // The groups come with their cards counted (off the window's thread), every card first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return F.EStokgrup->count() == 3; }));
        QStringList gruplar;
        for (int i = 0; i < F.EStokgrup->count(); ++i)
            gruplar << F.EStokgrup->itemText(i);
        // The counts are of cards, not of cards still lacking a code: "Boya (2)" includes B, which
        // has one, and the total of 4 includes D, which belongs to no group.
        EXPECT_EQ(gruplar,
                  (QStringList{QStringLiteral("___TÜM KAYITLAR___ (4)"), QStringLiteral("Boya (2)"),
                               QStringLiteral("Hırdavat (1)")}));
        EXPECT_EQ(F.EStokgrup->currentIndex(), -1);
        // The first F9 fails on the missing account. The window stays open after each refusal, so
        // the same handler goes on to the next step.
        m.expect(QStringLiteral("Hesap Kodunu Seçmemişsiniz !.."));
        pressKey(Qt::Key_F9);
        // This handler is for the account picker opened by the click. 153 is the only account, so
        // Return is enough.
        driveNextModal([](QDialog*) { pressKey(Qt::Key_Return); });
        F.SbHesapkodu->click();
        EXPECT_EQ(F.EHesapkodu->text(), QStringLiteral("153"));
        // An account alone is not enough: the part and the group are still unchosen, which brings
        // a different message.
        m.expect(QStringLiteral("Seçenekleri Gözden Geçiriniz !.."));
        pressKey(Qt::Key_F9);
        F.EKisim->setCurrentIndex(0);
        // Looked up by the group number stored as item data, because the visible text also carries
        // the card count.
        F.EStokgrup->setCurrentIndex(F.EStokgrup->findData(1));
        EXPECT_EQ(F.EStokgrup->currentText(), QStringLiteral("Boya (2)"));
        m.expect(QStringLiteral("Hesap Atama Tamamlandı !.."));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(F.exec(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Muhalkod FROM Stokkart WHERE Stsirano = 1")),
              QStringLiteral("153"));
    // A code already on a card is kept, even though the card is in the chosen group.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Muhalkod FROM Stokkart WHERE Stsirano = 2")),
              QStringLiteral("153.09"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Muhalkod FROM Stokkart WHERE Stsirano = 3")),
              QString());
    EXPECT_TRUE(m.allAnswered());
}

} // namespace
