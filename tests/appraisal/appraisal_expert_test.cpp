/*
 * Drives the expert selection and the appraisal entry dialogs from the file list, then compares
 * the Degertalep row with what was typed. Each test adds a file, makes it current in the list,
 * queues the steps for the next dialog and triggers the action, which returns once the dialog has
 * closed. The expected messages are scripted beforehand and checked at the end, so a refusal that
 * never came fails the test. The database is read directly as well as through the list, which
 * shows whether the list was refreshed after the dialog.
 */
#include "appraisal/windows/tfdegereksper.h"
#include "appraisal/windows/tfdegerekspertiz.h"
#include "appraisal/windows/tfdegerteklif.h"
#include "appraisal_gui.h"
#include "platform/ui/fields.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class AppraisalExpert : public AppraisalWindows {
protected:
    // Queues the steps for a dialog of type D, so it has to be called before the action that opens
    // it. A window of another type fails the assertion, which leaves just the handler and not the
    // test body.
    template <class D> void inDialog(const std::function<void(D*)>& drive) {
        driveNextModal([drive](QDialog* d) {
            auto* F = qobject_cast<D*>(d);
            ASSERT_NE(F, nullptr);
            drive(F);
        });
    }
    // Reads one field of one file. The column name is joined into the SQL since a bound parameter
    // can stand for a value but not for a name. This overload hides the one-argument column() of
    // AppraisalWindows within this fixture.
    QVariant column(int sirano, const char* name) {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(name) +
                          QStringLiteral(" FROM Degertalep WHERE Sirano = :S"),
                      {{QStringLiteral("S"), sirano}});
    }
};

TEST_P(AppraisalExpert, AStaffAndAnExternalExpertReplaceEachOther) {
    const int sirano = addFile(QStringLiteral("R1"));
    addFile(QStringLiteral("R0"), 1, {}, 0); // listed after it: the file becomes current again
    ScriptedMessages m;
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    list.moveTo(QStringLiteral("Sirano"), sirano);

    // Answers the first F9 below, pressed while no expert is chosen: the dialog must refuse and
    // stay open, and the second F9 then saves.
    m.expect(QStringLiteral("Eksper seçmelisiniz !.."));
    inDialog<TFDegerEksper>([](TFDegerEksper* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Eksper Seçimi ..."));
        EXPECT_TRUE(F->Sayfalar->isTabVisible(0));
        EXPECT_FALSE(F->Sayfalar->isTabVisible(1));
        EXPECT_EQ(QApplication::focusWidget(), F->EPerkod);
        EXPECT_TRUE(F->ETarih->isEmpty()); // never assigned
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible());
        pickerChooses(QStringLiteral("A"));
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->EPerkod->text(), QStringLiteral("P3"));
        EXPECT_EQ(F->EPerissoy->text(), QStringLiteral("Ayşe Yılmaz"));
        typeInto(F->ETarih, QStringLiteral("16.03.2024"));
        F->EDurum->setFocus();
        // The search "E" lands on "Eksperde", the status with code 2, which is the Durum value
        // read back after saving.
        pickerChooses(QStringLiteral("E"));
        pressKey(Qt::Key_F10);
        pressKey(Qt::Key_F9);
    });
    list.MsKendiEksper->trigger();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(column(sirano, "Eksper").toInt(), 3);
    EXPECT_EQ(column(sirano, "Durum").toInt(), 2);
    EXPECT_EQ(list.currentKey().toInt(), sirano);
    EXPECT_EQ(list.currentValue(QStringLiteral("Eksperpersonel")).toString(),
              QStringLiteral("Ayşe Yılmaz"));

    // The scripted picker hands back just key 9 and the title, so the code E009 checked in the
    // dialog has to come from the account card.
    accountPickerChooses(9, QStringLiteral("Dış Eksper Ltd"));
    inDialog<TFDegerEksper>([](TFDegerEksper* F) {
        EXPECT_FALSE(F->Sayfalar->isTabVisible(0));
        EXPECT_EQ(QApplication::focusWidget(), F->ECarikod);
        EXPECT_EQ(F->ETarih->date(), QDate(2024, 3, 16));
        EXPECT_EQ(F->EDurum->text(), QStringLiteral("Eksperde"));
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->ECarikod->text(), QStringLiteral("E009"));
        EXPECT_EQ(F->EUnvan->text(), QStringLiteral("Dış Eksper Ltd"));
        pressKey(Qt::Key_F9);
    });
    list.MsDisaridanAta->trigger();
    // A file has one expert at a time: choosing the account sets Ekspercari to 9 and puts the
    // staff key, 3 until now, back to 0.
    EXPECT_EQ(column(sirano, "Eksper").toInt(), 0);
    EXPECT_EQ(column(sirano, "Ekspercari").toInt(), 9);
    EXPECT_TRUE(list.currentValue(QStringLiteral("Eksperpersonel")).toString().isEmpty());
    EXPECT_EQ(list.currentValue(QStringLiteral("Ekspercarihes")).toString(),
              QStringLiteral("Dış Eksper Ltd"));

    // Esc writes nothing, and the list still refreshes onto the file.
    inDialog<TFDegerEksper>([](TFDegerEksper* F) {
        typeInto(F->ETarih, QStringLiteral("01.01.2025"));
        pressKey(Qt::Key_Escape);
    });
    list.MsDisaridanAta->trigger();
    EXPECT_EQ(list.currentKey().toInt(), sirano);
    EXPECT_EQ(list.currentValue(QStringLiteral("Ekspertarih")).toDouble(),
              column(sirano, "Ekspertarih").toDouble());
}

// The external expert's code typed and left with Enter chooses the account.
TEST_P(AppraisalExpert, ATypedCodeChoosesTheExternalExpert) {
    const int sirano = addFile(QStringLiteral("R1"));
    ScriptedMessages m;
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    list.moveTo(QStringLiteral("Sirano"), sirano);
    inDialog<TFDegerEksper>([](TFDegerEksper* F) {
        typeInto(F->ECarikod, QStringLiteral("E009"));
        pressKey(Qt::Key_Return);
        EXPECT_EQ(F->EUnvan->text(), QStringLiteral("Dış Eksper Ltd"));
        pressKey(Qt::Key_F9);
    });
    list.MsDisaridanAta->trigger();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(column(sirano, "Ekspercari").toInt(), 9);
}

TEST_P(AppraisalExpert, AppraisalChecksInOrderAndTheRateFollowsRentAndComparable) {
    const int sirano = addFile(QStringLiteral("R1"));
    ScriptedMessages m;
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    // Saving stops at the first missing value, so the order of these messages is the order of the
    // checks. Six presses of F9 are refused, each after one more value has been filled in, and the
    // seventh saves.
    for (const char* uyari :
         {"Enlem bilgisini girmelisiniz !..", "Boylam bilgisini girmelisiniz !..",
          "Nitelik bilgisini girmelisiniz !..", "Hizmet Bedelini girmelisiniz !..",
          "Taşınmazın değerini girmelisiniz !..", "Ekspertiz rapor tarihini girmelisiniz !.."})
        m.expect(QString::fromUtf8(uyari));
    inDialog<TFDegerEkspertiz>([&](TFDegerEkspertiz* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Değerleme Ekspertiz Girişi ..."));
        pressKey(Qt::Key_F9);
        typeInto(F->EEnlem, QStringLiteral("39.92077"));
        pressKey(Qt::Key_F9);
        typeInto(F->EBoylam, QStringLiteral("32.85411"));
        pressKey(Qt::Key_F9);
        F->ENitelik->setFocus();
        pickerChooses(QStringLiteral("K"));
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->ENitelik->text(), QStringLiteral("Konut"));
        pressKey(Qt::Key_F9);
        typeInto(F->EEmsaldegeri, QStringLiteral("3000"));
        typeInto(F->EKiradegeri, QStringLiteral("1000"));
        // The rate follows the typing, before anything is saved: a comparable of 3000 and a rent
        // of 1000 give 3.66667. The comparison tolerates almost no difference, so the field has to
        // hold the value rounded to five decimals and not a longer fraction.
        EXPECT_DOUBLE_EQ(F->EKapitaloran->value(), 3.66667);
        typeInto(F->EHizbedel, QStringLiteral("-100")); // only 0 is refused
        pressKey(Qt::Key_F9);
        typeInto(F->ETasdeger, QStringLiteral("1500000"));
        pressKey(Qt::Key_F9);
        typeInto(F->ERaptarih, QStringLiteral("20.03.2024"));
        pressKey(Qt::Key_F9);
    });
    list.BEkspertiz->click();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(column(sirano, "Eksenlem").toString(), QStringLiteral("39.92077"));
    EXPECT_EQ(column(sirano, "Eksnitelik").toInt(), 1);
    EXPECT_DOUBLE_EQ(column(sirano, "Ekskapitaloran").toDouble(), 3.66667);
    EXPECT_DOUBLE_EQ(column(sirano, "Ekshizbedel").toDouble(), -100);
    EXPECT_EQ(column(sirano, "Durum").toInt(), 1); // the status stays as read

    // A stored rate that does not fit the values is shown recomputed; no comparable gives 0.
    db().exec(QStringLiteral("UPDATE Degertalep SET Ekskapitaloran = 99"));
    inDialog<TFDegerEkspertiz>([](TFDegerEkspertiz* F) {
        EXPECT_DOUBLE_EQ(F->EKapitaloran->value(), 3.66667);
        EXPECT_EQ(F->ENitelik->text(), QStringLiteral("Konut"));
        typeInto(F->EEmsaldegeri, QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(F->EKapitaloran->value(), 0);
        pressKey(Qt::Key_Escape);
    });
    list.BEkspertiz->click();
    // Showing the recomputed rate does not store it: after Esc the row still holds 99.
    EXPECT_DOUBLE_EQ(column(sirano, "Ekskapitaloran").toDouble(), 99);
}

ORMO_COMPANY_BACKENDS(AppraisalExpert);

} // namespace
