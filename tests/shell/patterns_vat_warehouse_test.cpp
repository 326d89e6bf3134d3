/*
 * Drives two definition screens with real key presses and compares the database tables with what
 * was typed. VAT rates are edited directly in a grid, which writes a row when it is left;
 * warehouses are edited in a separate entry dialog opened from a list, which refuses missing or
 * duplicate codes and names. Modal dialogs block their caller, so the code that operates one is
 * registered before the key or call that opens it. The steps within a test build on each other's
 * rows, so their order matters.
 */
#include "patterns_fixture.h"
#include "platform/db/query.h"
#include "shell/definitions/windows/tfdepolar.h"
#include "shell/definitions/windows/tfkdvtanim.h"
#include "shell/ui/calculator_value.h"
#include "shell/ui/shell_hooks.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class VatAndWarehouses : public PatternsTest {
protected:
    // Reads the first field of each row as text, in the order the SQL gives; a NULL becomes an
    // empty string.
    QStringList column(const QString& sql) {
        ormo::db::Query q(db(), sql);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out;
    }
};

TEST_P(VatAndWarehouses, VatRatesAreEditedInTheGrid) {
    ScriptedMessages m;
    db().exec(QStringLiteral(
        "INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES ('1', 20, 'Genel')"));
    TFKdvtanim F;
    // Registered first because showModal returns only after the dialog has closed; the lambda runs
    // while it is open.
    driveNextModal([&](QDialog*) {
        EXPECT_EQ(F.DbKdvtanim->gridModel().rowCount(), 1);
        F.BYeni->click(); // an empty row to type into, its first cell open
        typeText(QStringLiteral("2"));
        pressKey(Qt::Key_Tab);
        // Selects what the cell already holds, so that 10 replaces it instead of being added to
        // it.
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("10"));
        pressKey(Qt::Key_Tab);
        typeText(QStringLiteral("İndirimli"));
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Up); // leaving the row writes it, without "Kaydet"
        EXPECT_EQ(column(QStringLiteral("SELECT Kdvacik FROM Kdvorans ORDER BY Sirano")),
                  (QStringList{"Genel", "İndirimli"}));
        EXPECT_FALSE(HesapMakinesiDegerAta(F.DbKdvtanim, 18)); // no float column here

        // Goes back to the first row to test the other way of writing: this edit is still pending
        // when the save button is clicked.
        F.DbKdvtanim->setCurrentIndex(F.DbKdvtanim->gridModel().index(0, 0));
        F.DbKdvtanim->setFocus();
        pressKey(Qt::Key_F2); // the group of the first row, typed over
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("3"));
        pressKey(Qt::Key_Return);
        F.BKaydet->click(); // writes the row being edited and closes
    });
    EXPECT_EQ(F.showModal(), 1);
    // Ordered by Sirano, the first row has gone from 1 to 3 and the second still has 2.
    EXPECT_EQ(column(QStringLiteral("SELECT Kdvgrubu FROM Kdvorans ORDER BY Sirano")),
              (QStringList{"3", "2"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kdvorani FROM Kdvorans WHERE Kdvacik = "
                                    "'İndirimli'"))
                  .toInt(),
              10);

    TFKdvtanim G;
    // Answer 2 keeps the row and answer 1 deletes it, so the row count goes 2, 2, 1.
    m.expect(kSilSoru, 2).expect(kSilSoru, 1);
    driveNextModal([&](QDialog* d) {
        G.BSil->click();
        EXPECT_EQ(G.DbKdvtanim->gridModel().rowCount(), 2);
        G.BSil->click();
        EXPECT_EQ(G.DbKdvtanim->gridModel().rowCount(), 1);
        G.BYeni->click();
        typeText(QStringLiteral("9")); // typed but not written: Esc leaves it
        // The first Escape may end just the cell editor, so a second one is sent if the dialog is
        // still open.
        pressKey(Qt::Key_Escape);
        if (d->isVisible())
            pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(G.showModal(), -1);
    // Two rows less the deleted one; the row with the typed 9 never reached the table.
    EXPECT_EQ(count(QStringLiteral("Kdvorans")), 1);
}

TEST_P(VatAndWarehouses, WarehousesWithUniqueCodesAndNames) {
    ScriptedMessages m;
    TFDepolar list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Depo Tanımları ..."));
    // Arms the driver before the key is pressed, because the key opens the modal dialog. The inner
    // lambda copies drive, so it does not depend on the reference parameter. The cast gives null
    // if another dialog opens.
    const auto entry = [&](Qt::Key key, const std::function<void(TFDepolarnew*)>& drive) {
        driveNextModal([drive](QDialog* d) { drive(qobject_cast<TFDepolarnew*>(d)); });
        pressKey(key);
    };
    // The first F9 finds no code and the second finds a code but no name, so the messages come in
    // this order.
    m.expect(QStringLiteral("Depo Kodunu Girmelisiniz !.."))
        .expect(QStringLiteral("Depo Adını Girmelisiniz !.."));
    entry(Qt::Key_F7, [](TFDepolarnew* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Depo Tanımlama .."));
        pressKey(Qt::Key_F9);
        typeText(QStringLiteral("M01"));
        pressKey(Qt::Key_F9);
        // The refused save has moved the focus to the missing field, and the next text is typed
        // there without a click.
        EXPECT_EQ(QApplication::focusWidget(), F->EDepoadi);
        typeText(QStringLiteral("Merkez"));
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("Atatürk Cad. 1"));
        pressKey(Qt::Key_F9);
    });
    entry(Qt::Key_F7, [](TFDepolarnew* F) {
        typeText(QStringLiteral("A01"));
        F->EDepoadi->setText(QStringLiteral("Ambar"));
        F->ESehir->setText(QStringLiteral("İzmir"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(list.currentValue(QStringLiteral("Depokod")).toString(), QStringLiteral("A01"));
    EXPECT_EQ(column(QStringLiteral("SELECT Sirano FROM Depolar ORDER BY Sirano")),
              (QStringList{"1", "2"}));
    // A01 was saved second but stands in row 0, so the list does not follow Sirano.
    EXPECT_EQ(list.rows().value(0, QStringLiteral("Depoadi")), QStringLiteral("Ambar"));

    // Case does not make a value unique: m01 collides with the stored M01, and MERKEZ with Merkez.
    m.expect(QStringLiteral("Bu Kodda Bir Depo Tanımlanmış !.."))
        .expect(QStringLiteral("Bu İsimde Bir Depo Tanımlanmış !.."));
    entry(Qt::Key_F7, [](TFDepolarnew* F) {
        typeText(QStringLiteral("m01"));
        F->EDepoadi->setText(QStringLiteral("Şube"));
        pressKey(Qt::Key_F9);
        EXPECT_EQ(QApplication::focusWidget(), F->EDepokod);
        F->EDepokod->setText(QStringLiteral("S01"));
        F->EDepoadi->setText(QStringLiteral("MERKEZ"));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible());
        pressKey(Qt::Key_Escape); // leaves without saving and without asking
        EXPECT_FALSE(F->isVisible());
    });
    EXPECT_EQ(count(QStringLiteral("Depolar")), 2);

    list.moveTo(QStringLiteral("Depokod"), QStringLiteral("M01"));
    entry(Qt::Key_F8, [](TFDepolarnew* F) {
        EXPECT_EQ(F->EAdres1->text(), QStringLiteral("Atatürk Cad. 1"));
        // Nothing is scripted for this save: a record must not be counted as a duplicate of
        // itself.
        pressKey(Qt::Key_F9); // its own code and name
    });
    EXPECT_TRUE(m.allAnswered());
    // A01 belongs to the other warehouse, so changing M01 to it is refused.
    m.expect(QStringLiteral("Bu Kodda Bir Depo Tanımlanmış !.."));
    entry(Qt::Key_F8, [](TFDepolarnew* F) {
        F->EDepokod->setText(QStringLiteral("A01"));
        pressKey(Qt::Key_F9);
        // This code would be free, but Escape drops it, and the row with Sirano 1 keeps M01.
        F->EDepokod->setText(QStringLiteral("M02"));
        typeText(QStringLiteral("x"));
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT Depokod FROM Depolar WHERE Sirano = 1")),
              QStringLiteral("M01"));

    list.moveTo(QStringLiteral("Depokod"), QStringLiteral("A01"));
    m.expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Depolar")), 1);
    EXPECT_EQ(list.currentValue(QStringLiteral("Depokod")).toString(), QStringLiteral("M01"));
    EXPECT_TRUE(m.allAnswered());

    // The placement is looked up after closing, and the ini file is opened only then.
    list.close();
    QSettings placement(ormo::ui::placementIniFile(), QSettings::IniFormat);
    EXPECT_TRUE(placement.contains(QStringLiteral("Depotan/Geometry")));
}

ORMO_COMPANY_BACKENDS(VatAndWarehouses);

} // namespace
