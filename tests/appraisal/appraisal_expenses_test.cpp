/*
 * Drives the expense dialog of an appraisal file by keyboard and checks the rows it leaves in
 * Genelgid. The fixture adds the cash tables and one expense type to the appraisal database, then
 * the test clicks the list's expense button. That click blocks in a modal dialog, so each dialog's
 * steps are queued before the click or key that opens it. The expense is read back from the
 * database after it is added, changed and deleted.
 */
#include "appraisal/windows/tfdegerteklif.h"
#include "appraisal_gui.h"
#include "cashbank/cash_tables.h"
#include "cashbank/gelir_gider_turleri.h"
#include "cashbank/windows/tfgengidnew.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/util/util_tables.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class AppraisalExpenses : public AppraisalWindows {
protected:
    void SetUp() override {
        AppraisalWindows::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::db::Schema declared;
        KasaTablolariTanimla(declared);
        KasaizinTablosuTanimla(declared);
        AnahtarSayacTablosuTanimla(declared);
        createTables(declared,
                     {"Kasa", "Kasahar", "Kasaizin", "Genelgid", "Gidertur", "Gidhartip"});
        TurKaydi k{0, QStringLiteral("Harç"), QStringLiteral("Tapu Harcı"), 0, {}};
        ASSERT_EQ(TurKaydet(db(), GiderTurleri(), 1, k), QString());
        bas_ = IzinBastar;
        bit_ = IzinBittar;
        // These two dates are shared by the whole process, so their old values are kept first and
        // TearDown puts them back for the tests that follow.
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 1, 1);
        TumPencereleriKaydet();
    }
    void TearDown() override {
        IzinBastar = bas_;
        IzinBittar = bit_;
        AppraisalWindows::TearDown();
    }
    // Drives the expense dialog the next key opens.
    static void expense(const std::function<void(TFGengidnew&)>& steps) {
        // The steps are copied into the handler because it runs later, inside the dialog's own
        // event loop, when the caller's argument may be gone.
        driveNextModal([steps](QDialog* d) {
            auto* F = qobject_cast<TFGengidnew*>(d);
            ASSERT_NE(F, nullptr);
            steps(*F);
            pressKey(Qt::Key_F9);
        });
    }
    QDate bas_;
    QDate bit_;
};
ORMO_COMPANY_BACKENDS(AppraisalExpenses);

TEST_P(AppraisalExpenses, AFilesExpensesCarryItsKeyAndNoCashMovement) {
    const int dosya = addFile(QStringLiteral("R1"));
    // The second file gives the key check below its meaning: an expense booked on the wrong file
    // would not match Karsisira.
    addFile(QStringLiteral("R2"));
    ScriptedMessages m;
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    ASSERT_TRUE(list.moveTo(QStringLiteral("Sirano"), dosya));
    driveNextModal([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Dosya Giderleri ..."));
        expense([](TFGengidnew& F) {
            pickerChooses(QString());
            F.EGidkod->setFocus();
            pressKey(Qt::Key_F10);
            typeInto(F.EMiktar, QStringLiteral("75"));
        });
        pressKey(Qt::Key_F7);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Genelgid WHERE Karsisira = :K AND "
                                        "Kasaharno = 0 AND Fistip = 0 AND Miktar = 75"),
                         {{QStringLiteral("K"), dosya}})
                      .toInt(),
                  1);
        expense([](TFGengidnew& F) { typeInto(F.EMiktar, QStringLiteral("80")); });
        pressKey(Qt::Key_F8);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Miktar FROM Genelgid")).toDouble(), 80);
        // Answer 1 confirms the deletion; the expectation is queued before F3 because the question
        // comes up while that key is handled.
        m.expect(kSilSoru, 1);
        pressKey(Qt::Key_F3);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Genelgid")).toInt(), 0);
        pressKey(Qt::Key_Escape);
    });
    list.BGider->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Kasahar")).toInt(), 0);
    EXPECT_TRUE(m.allAnswered());
}

} // namespace
