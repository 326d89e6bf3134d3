/*
 * Runs the printer definition list and its entry dialog by key presses and compares the outcome
 * with the Printers table, once per database backend. A scripted list of installed printers stands
 * in for the machine's own, so the steps do not depend on where the test runs. Each dialog is
 * driven by a callback queued before the key that opens it, and the stored rows are then read with
 * direct SQL. The steps form one sequence: later ones rely on the rows and numbers left by earlier
 * ones.
 */
#include "platform/printing/sistem_yazicilari.h"
#include "reporting/windows/tfyazicitanim.h"
#include "reporting_fixture.h"
#include "shell/ui/shell_hooks.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// Expected twice in the deletion step, once for each answer.
const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class PrinterDefinitions : public ReportingTest {
protected:
    void SetUp() override {
        ReportingTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here before going on.
        if (IsSkipped())
            return;
        installed({QStringLiteral("Lazer-1"), QStringLiteral("Nokta Vuruşlu")}, 1);
    }
    void TearDown() override {
        // The printer source is set through a free function and outlives the fixture, so it is
        // cleared here or the scripted list would stay for the next test.
        SistemYazicilariKaynagiAta({});
        ReportingTest::TearDown();
    }
    void installed(const QStringList& names, int def) {
        // Captured by value, because the source is called long after the arguments of installed()
        // are gone. The default's index goes out through d.
        SistemYazicilariKaynagiAta([names, def](int& d) {
            d = def;
            return names;
        });
    }
    QVariant printer(const QString& column, int sirano) {
        // A column name cannot be a bound parameter, so it is put into the text; the row number is
        // bound.
        return Dm->DBK_Zodozezel.scalar(
            QStringLiteral("SELECT %1 FROM Printers WHERE Sirano = :S").arg(column),
            {{QStringLiteral("S"), sirano}});
    }
    int count() {
        return Dm->DBK_Zodozezel.scalar(QStringLiteral("SELECT COUNT(*) FROM Printers")).toInt();
    }
    void entry(Qt::Key key, const std::function<void(TFYaziciyeni*)>& drive) {
        // Queued before the key is pressed: the modal dialog holds up pressKey until it closes, so
        // nothing after that line could drive it.
        driveNextModal([drive](QDialog* d) { drive(qobject_cast<TFYaziciyeni*>(d)); });
        pressKey(key);
    }
    static void retype(const QString& text) {
        // Selecting everything first makes the typing replace the focused field's text instead of
        // adding to it.
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeText(text);
    }
};

// Rows through the test: 1 is EPSON-LX30, 2 is A-LAZER; row 1 is deleted behind the list, B and C
// are added, then B is deleted, which leaves two.
TEST_P(PrinterDefinitions, DefinedChangedAndDeletedByKeys) {
    ScriptedMessages m;
    TFYazicitanim list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Yazıcı Tanımları ..."));
    // An empty list: edit and delete do nothing (an unexpected message would fail).
    pressKey(Qt::Key_F8);
    pressKey(Qt::Key_F3);

    // Queued in the order the two failing F9 presses below raise them: the empty code first, then
    // the line count that is not a number.
    m.expect(QStringLiteral("Lütfen Bir Kod Giriniz !.."))
        .expect(QStringLiteral("'6x' geçerli bir tamsayı değil"));
    entry(Qt::Key_F7, [](TFYaziciyeni* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Yazıcı Bilgileri ..."));
        EXPECT_EQ(F->EYazici->currentText(), QStringLiteral("Nokta Vuruşlu")); // the default
        pressKey(Qt::Key_F9);
        EXPECT_EQ(QApplication::focusWidget(), F->EKod);
        typeText(QStringLiteral("EPSON-LX300-UZUN")); // cut to 10 by the field
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("Epson"));
        pressKey(Qt::Key_Down);
        typeText(QStringLiteral("LX-300"));
        pressKey(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), F->ESatir);
        pressKey(Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), F->EModel);
        pressKey(Qt::Key_Down);
        retype(QStringLiteral("6x"));
        pressKey(Qt::Key_F9);
        EXPECT_EQ(QApplication::focusWidget(), F->ESatir);
        retype(QStringLiteral("66"));
        pressKey(Qt::Key_Down);
        retype(QStringLiteral("80"));
        // Set directly rather than typed, as the text is control characters. Index 3 is the field
        // stored in Ydarbas, checked below.
        F->EKontrol[3]->setText(QStringLiteral("\x1b\x0f")); // condensed on
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(count(), 1);
    // The first ten characters of EPSON-LX300-UZUN.
    EXPECT_EQ(printer(QStringLiteral("Yazicikod"), 1).toString(), QStringLiteral("EPSON-LX30"));
    EXPECT_EQ(printer(QStringLiteral("Yazasiladi"), 1).toString(), QStringLiteral("Nokta Vuruşlu"));
    EXPECT_EQ(printer(QStringLiteral("YModeli"), 1).toString(), QStringLiteral("LX-300"));
    EXPECT_EQ(printer(QStringLiteral("Ysatirsay"), 1).toInt(), 66);
    EXPECT_EQ(printer(QStringLiteral("Ykolonsay"), 1).toInt(), 80);
    EXPECT_EQ(printer(QStringLiteral("Ydarbas"), 1).toString(), QStringLiteral("\x1b\x0f"));

    // No printer installed: the dialog refuses to save; Esc leaves without a row.
    installed({}, 0);
    m.expect(QStringLiteral("Lütfen Bir Yazıcı Seçiniz !.."));
    entry(Qt::Key_F7, [](TFYaziciyeni* F) {
        typeText(QStringLiteral("YOK"));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible());
        // The refused save leaves the dialog open, so it must be closed here for entry() to
        // return.
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(count(), 1);

    installed({QStringLiteral("Lazer-1")}, 0);
    entry(Qt::Key_F7, [](TFYaziciyeni*) {
        typeText(QStringLiteral("A-LAZER"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(printer(QStringLiteral("Yazicikod"), 2).toString(), QStringLiteral("A-LAZER"));
    // Ordered by code, standing on the new row.
    EXPECT_EQ(list.rows().value(0, QStringLiteral("Yazicikod")), QStringLiteral("A-LAZER"));
    EXPECT_EQ(list.currentKey().toInt(), 2);

    // A stored printer that is gone from the machine is still shown and kept.
    list.moveTo(QStringLiteral("Sirano"), 1);
    entry(Qt::Key_F8, [](TFYaziciyeni* F) {
        EXPECT_EQ(F->EKod->text(), QStringLiteral("EPSON-LX30"));
        EXPECT_EQ(F->ESatir->text(), QStringLiteral("66"));
        EXPECT_EQ(F->EYazici->currentText(), QStringLiteral("Nokta Vuruşlu"));
        EXPECT_EQ(F->EKontrol[3]->text(), QStringLiteral("\x1b\x0f"));
        F->ESatir->setFocus();
        retype(QStringLiteral("72"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(printer(QStringLiteral("Ysatirsay"), 1).toInt(), 72);
    EXPECT_EQ(printer(QStringLiteral("Yazasiladi"), 1).toString(), QStringLiteral("Nokta Vuruşlu"));

    // A row deleted meanwhile by another user.
    Dm->DBK_Zodozezel.exec(QStringLiteral("DELETE FROM Printers WHERE Sirano = 1"));
    m.expect(QStringLiteral("Yazıcıya Ait Bilgiler Bulunamadı !.."));
    pressKey(Qt::Key_F8);
    EXPECT_TRUE(m.allAnswered());
    // The list still held the deleted row until this refresh; of two rows, one is left.
    list.BYenile->click();
    EXPECT_EQ(list.rows().rowCount(), 1);

    // Deleting: "Hayır" keeps the row; "Evet" deletes it and stands on the row that followed.
    installed({QStringLiteral("Lazer-1")}, 0);
    for (const char* kod : {"B", "C"})
        entry(Qt::Key_F7, [kod](TFYaziciyeni*) {
            typeText(QString::fromLatin1(kod));
            pressKey(Qt::Key_F9);
        });
    list.moveTo(QStringLiteral("Yazicikod"), QStringLiteral("B"));
    // The number is the answer given: 2 keeps the row, so the count stays 3, and 1 deletes it,
    // leaving 2.
    m.expect(kSilSoru, 2).expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(), 3);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(list.currentValue(QStringLiteral("Yazicikod")).toString(), QStringLiteral("C"));
    EXPECT_TRUE(m.allAnswered());

    // Closed before the ini file is read, so that the placement looked for is that of a closed
    // window.
    list.close();
    QSettings placement(ormo::ui::placementIniFile(), QSettings::IniFormat);
    EXPECT_TRUE(placement.contains(QStringLiteral("Yazici/Geometry")));
}

INSTANTIATE_TEST_SUITE_P(Backends, PrinterDefinitions, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
