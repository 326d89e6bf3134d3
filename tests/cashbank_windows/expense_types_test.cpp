/*
 * Drives the expense type list through real key presses, first as a definitions window and then as
 * a picker, and finally the definitions window that encloses such lists. Modal dialogs block the
 * key that opens them, so each test queues its steps with driveNextModal before pressing that key,
 * and the queued steps must end by closing the dialog. Expected messages are scripted beforehand
 * in ScriptedMessages. Results are read both from the window's current row and from the tables, so
 * a refusal that still wrote something would show.
 */
#include "cash_windows_fixture.h"
#include "cashbank/windows/cashbank_windows.h"
#include "cashbank/windows/tftursec.h"
#include "cashbank/windows/tfturtanim.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "shell/definitions/definition_tables.h"
#include "shell/definitions/windows/tftanimlar.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class ExpenseTypes : public CashWindowsTest {};
ORMO_COMPANY_BACKENDS(ExpenseTypes);

TEST_P(ExpenseTypes, TheDefaultsTwiceGiveNineRowsAndTheDialogRefusesRepeatsInAnyCase) {
    ScriptedMessages m;
    TFGidersec list;
    // Mod 2 opens the list for defining: the title says so and the choose button is hidden. Left
    // at its default, as in the picker test below, the same class shows the choosing title.
    list.Mod = 2;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Gider Tanımlama ..."));
    EXPECT_FALSE(list.BSec->isVisible());
    list.PTanimliKodlar->trigger();
    // The second run must recognise the codes the first one added; the count stays at nine instead
    // of doubling.
    list.PTanimliKodlar->trigger();
    EXPECT_EQ(list.rows().rowCount(), 9);

    struct Durum {
        const char* ad;
        const char* Kod;
        const char* Aciklama;
        QString mesaj;
    } durumlar[] = {
        {"no code", "", "Bir Şey", QStringLiteral("Bir Kod Girmelisiniz !..")},
        {"no name", "Yeni", "", QStringLiteral("Bir Açıklama Girmelisiniz !..")},
        {"a default's code in capitals", "KIRTASİYE", "Başka",
         QStringLiteral("Bu Kod Önceden Tanımlanmış.")},
        {"a default's name in small letters", "Yeni", "su giderleri",
         QStringLiteral("Bu İsimde Bir Gider Önceden Tanımlanmış.")},
    };
    for (const Durum& d : durumlar) {
        m.expect(d.mesaj);
        driveNextModal([&](QDialog* dlg) {
            auto* F = qobject_cast<TFTurtanim*>(dlg);
            ASSERT_NE(F, nullptr);
            typeInto(F->EKod, QString::fromUtf8(d.Kod));
            typeInto(F->EAciklama, QString::fromUtf8(d.Aciklama));
            pressKey(Qt::Key_F9);
            EXPECT_TRUE(F->isVisible()) << d.ad;
            // A refused save leaves the dialog open, so it is closed by hand; otherwise the F7
            // below would not return and the next case could not start.
            F->done(-1);
        });
        list.grid()->setFocus();
        pressKey(Qt::Key_F7);
    }
    // Counted in the table itself: none of the four refusals left a row behind.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Gidertur")), 9);

    driveNextModal([&](QDialog* dlg) {
        auto* F = qobject_cast<TFTurtanim*>(dlg);
        ASSERT_NE(F, nullptr);
        typeInto(F->EKod, QStringLiteral("Aidat"));
        typeInto(F->EAciklama, QStringLiteral("Aidat Giderleri"));
        typeInto(F->EKdvorani, QStringLiteral("8"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    // After the save the list stands on the new row, so its values can be read without searching.
    EXPECT_EQ(list.currentValue(QStringLiteral("Gidkod")).toString(), QStringLiteral("Aidat"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Gikdvorani")).toInt(), 8);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ExpenseTypes, TheChoosingPickerSearchesBySortedColumnAndAnEmptyListDoesNotClose) {
    TFGidersec bos;
    // With no rows there is nothing to choose, so Enter must leave the picker open; the result -1
    // then comes from done.
    driveNextModal([&](QDialog* dlg) {
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(dlg->isVisible());
        dlg->done(-1);
    });
    EXPECT_EQ(bos.showModal(), -1);

    addType(true, QStringLiteral("Su"), QStringLiteral("Zebra Su"), 8);
    addType(true, QStringLiteral("Elektrik"), QStringLiteral("Işık Giderleri"), 18);
    TFGidersec list;
    driveNextModal([&](QDialog*) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Gider Seçimi ..."));
        // The typed letters match the name "Işık Giderleri", not the code "Elektrik", and the
        // small ı has to find the capital I.
        typeText(QStringLiteral("ışı"));
        EXPECT_EQ(list.currentValue(QStringLiteral("Gidkod")).toString(),
                  QStringLiteral("Elektrik"));
        pressKey(Qt::Key_Return);
    });
    ASSERT_EQ(list.showModal(), 1);
    EXPECT_EQ(list.currentValue(QStringLiteral("Gidkod")).toString(), QStringLiteral("Elektrik"));
}

} // namespace

TEST_P(ExpenseTypes, ClosingTheDefinitionsWindowRemovesTypesWithoutACode) {
    ormo::db::Schema tanimlar;
    TanimTablolariTanimla(tanimlar);
    createTables(tanimlar, {"Percalbol", "Persube", "Periztip", "Dovizler", "Istakip", "Stgrup2"});
    ormo::cashbank::registerWindows(); // what start-up runs for this area
    const int kodlu = addType(true, QStringLiteral("KIRA"), QStringLiteral("Kira"), 20, {});
    addType(true, QStringLiteral("X"), QStringLiteral("Kodsuz Gider"), 20, {});
    addType(false, QStringLiteral("Y"), QStringLiteral("Kodsuz Gelir"), 20, {});
    // The codes are emptied directly in the tables after the types were saved with one, which
    // gives the window rows without a code to clear away.
    db().exec(QStringLiteral("UPDATE Gidertur SET Gidkod = NULL WHERE Gidkod = 'X'"));
    db().exec(QStringLiteral("UPDATE Gelirtur SET Gelkod = NULL WHERE Gelkod = 'Y'"));
    ScriptedMessages m; // nothing is asked
    TFTanimlar F;
    driveNextModal([](QDialog*) { pressKey(Qt::Key_Escape); }); // even leaving removes them
    EXPECT_EQ(F.exec(), -1);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Gelirtur")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Sirano FROM Gidertur")).toInt(), kodlu);
}
