/*
 * Works the exchange rate, definition and unit set windows with keys and clicks, then checks the
 * grids and the rows written. A modal dialog holds up the code that opens it, so driveNextModal is
 * given its steps before the key, click or exec() that shows it. ScriptedMessages is told
 * beforehand which messages are due and how to answer them, and allAnswered() later confirms that
 * they came. The tests run in sequence on one window, each step relying on the rows and focus left
 * by the one before.
 */
#include "patterns_fixture.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "shell/definitions/windows/tfdovkur.h"
#include "shell/definitions/windows/tfstokbirim.h"
#include "shell/definitions/windows/tftanimlar.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/lookups_rates.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class DefinitionWindows : public PatternsTest {
protected:
    void SetUp() override {
        PatternsTest::SetUp();
        // Without this check the tables would be created even after the base SetUp had skipped or
        // failed, since either one merely returns from the base function.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Closing the definitions window clears codeless income and expense types.
        createTables(SirketVeritabaniSemasi(), {"Dovkur", "Stokkart", "Gidertur", "Gelirtur"});
    }
    QStringList column(const QString& sql) {
        ormo::db::Query q(db(), sql);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out;
    }
    // Queues the steps for a dialog of class D and presses the key that opens it. The order
    // matters, because the key press opens a modal dialog. drive is captured by value, so the
    // queued steps own their copy; a dialog of another class would reach them as a null pointer.
    template <class D> void entry(Qt::Key key, const std::function<void(D*)>& drive) {
        driveNextModal([drive](QDialog* d) { drive(qobject_cast<D*>(d)); });
        pressKey(key);
    }
};

TEST_P(DefinitionWindows, RatesAreEnteredOncePerCurrencyAndDayAndDeleted) {
    db().exec(QStringLiteral("INSERT INTO Dovizler (Sirano, Dovkod, Dovacik) VALUES (1, 'USD', "
                             "'Amerikan Doları'), (2, '', 'Kodsuz')"));
    const QDate gun(2024, 3, 5);
    ScriptedMessages m;
    TFDovkur list;
    ASSERT_TRUE(showActive(&list));
    // Two of the F9 presses below are refused, first for the missing currency and then for the
    // missing date, so the messages are queued in that order.
    m.expect(QStringLiteral("Döviz Cinsini Seçmelisiniz !.."))
        .expect(QStringLiteral("Tarihi Girmelisiniz !.."));
    entry<TFDovkurnew>(Qt::Key_F7, [&](TFDovkurnew* F) {
        EXPECT_EQ(F->EDovcins->count(), 1); // a currency without a code cannot be chosen
        EXPECT_EQ(F->ETarih->date(), QDate::currentDate());
        pressKey(Qt::Key_F9);
        // A refused save puts the focus on the field at fault, which is why the Down key that
        // follows already acts on the currency box.
        EXPECT_EQ(QApplication::focusWidget(), F->EDovcins);
        pressKey(Qt::Key_Down);
        EXPECT_EQ(F->LDovkod->text(), QStringLiteral("USD"));
        // An invalid QDate empties the field, which otherwise starts with today's date and would
        // pass the check.
        F->ETarih->setDate({});
        pressKey(Qt::Key_F9);
        EXPECT_EQ(QApplication::focusWidget(), F->ETarih);
        F->ETarih->setDate(gun);
        pressKey(Qt::Key_Down); // the arrows move between the fields
        EXPECT_EQ(QApplication::focusWidget(), F->EKur[0]);
        // The space typed after the digits stands for three zeros: "35 " becomes 35000, shown in
        // the grid as 35.000,000000.
        typeText(QStringLiteral("35 "));
        EXPECT_DOUBLE_EQ(F->EKur[0]->value(), 35000);
        pressKey(Qt::Key_Return);
        // The comma is the decimal sign, so this rate is stored as 36.5.
        typeText(QStringLiteral("36,5"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(list.rows().rowCount(), 1);
    // The currency is looked up by its key as text, "1", and the next argument picks the first or
    // second rate typed above.
    EXPECT_DOUBLE_EQ(DovizKuruGetir(Dm->QK_Temp, QStringLiteral("1"), 1, gun), 35000);
    EXPECT_DOUBLE_EQ(DovizKuruGetir(Dm->QK_Temp, QStringLiteral("1"), 2, gun), 36.5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Dovcins FROM Dovkur")).toString(),
              QStringLiteral("USD"));
    const ormo::ui::GridModel& rows = list.rows();
    EXPECT_EQ(rows.data(rows.index(0, rows.columnOf(QStringLiteral("Kur1")))).toString(),
              QStringLiteral("35.000,000000")); // rates show six decimals

    m.expect(QStringLiteral("Bu Tarihde Kur Girilmiş !.."));
    entry<TFDovkurnew>(Qt::Key_F7, [&](TFDovkurnew* F) {
        F->EDovcins->setCurrentIndex(0);
        F->ETarih->setDate(gun);
        pressKey(Qt::Key_F9);
        // A refused duplicate leaves the dialog open with its entries, so Escape is needed to get
        // out of it.
        EXPECT_TRUE(F->isVisible());
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(count(QStringLiteral("Dovkur")), 1);

    // The answer 1 confirms the deletion.
    m.expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Dovkur")), 0);
    pressKey(Qt::Key_F3); // nothing to delete, nothing asked
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(DefinitionWindows, TheDefinitionPagesAddRowsPresetsAndCurrencies) {
    ScriptedMessages m;
    TFTanimlar F;
    // These steps are only queued here; they run once F.exec() further down has opened the window.
    driveNextModal([&](QDialog*) {
        EXPECT_EQ(F.Sayfalar->count(), 7);
        EXPECT_EQ(F.Sayfalar->tabText(0), QStringLiteral("Personel - İş Tanımları"));
        F.BOndeger->click();
        F.BOndeger->click(); // pressed again it adds nothing
        EXPECT_EQ(F.grid(0)->gridModel().rowCount(), 7);
        EXPECT_EQ(F.grid(0)->gridModel().value(0, QStringLiteral("Aciklama")).toString(),
                  QStringLiteral("Satış"));

        F.Sayfalar->setCurrentIndex(3); // "Dövizler"
        EXPECT_FALSE(F.BOndeger->isVisible());
        ormo::ui::GridView* g = F.grid(3);
        g->setFocus();
        pressKey(Qt::Key_Down); // below the last row of an empty table: a new row with its key
        EXPECT_EQ(count(QStringLiteral("Dovizler")), 1);
        pressKey(Qt::Key_F2);
        typeText(QStringLiteral("USD"));
        pressKey(Qt::Key_Tab);
        typeText(QStringLiteral("Amerikan Doları"));
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Down); // the next row; the typed one is written
        // One of the two rows is the currency just typed, the other the empty row that Down opened
        // after it.
        EXPECT_EQ(count(QStringLiteral("Dovizler")), 2);
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT Dovacik FROM Dovizler WHERE Dovkod = 'USD'")).toString(),
            QStringLiteral("Amerikan Doları"));

        F.Sayfalar->setCurrentIndex(4); // "Projeler", empty: "Sil" asks nothing
        F.BSil->click();
        F.Sayfalar->setCurrentIndex(3);
        // The question is scripted only after the empty page's delete button was pressed, so it is
        // meant for the currency row alone.
        m.expect(kSilSoru, 1);
        F.BSil->click(); // the empty row left at the end
        // Saving closes the window, and exec() returns 1.
        F.BKaydet->click();
    });
    EXPECT_EQ(F.exec(), 1);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(column(QStringLiteral("SELECT Dovkod FROM Dovizler")), QStringList{"USD"});
    EXPECT_EQ(count(QStringLiteral("Percalbol")), 7);
}

TEST_P(DefinitionWindows, AUnitSetIsTypedAsAnEquationAndTheCardsUnitsImportedOnce) {
    // Three cards with different units, of which "Adet" gets its set by hand first. The import
    // then has two left to add, which makes three sets in all.
    db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Birim, Birim2) VALUES "
                             "(1, 'A', 'Kg', ''), (2, 'B', 'Metre', ''), (3, 'C', 'Adet', '')"));
    ScriptedMessages m;
    TFStokbirim list;
    ASSERT_TRUE(showActive(&list));
    list.grid()->setFocus();
    // Meant for the first F9 below, pressed while the second unit has a name but neither direction
    // nor quantity.
    m.expect(QStringLiteral("2. Birim değerlerini dikkatli yazın."));
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFStokbirimnew*>(d);
        typeText(QStringLiteral("Adet"));
        EXPECT_EQ(F->LBirim2->text(), QStringLiteral("Adet"));
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), F->EBirim2);
        typeText(QStringLiteral("Koli"));
        pressKey(Qt::Key_F9); // no direction yet
        F->EBirim2ces->setFocus();
        pressKey(Qt::Key_Down); // "*"
        pressKey(Qt::Key_Tab);
        typeText(QStringLiteral("12"));
        // The set is worked out from the fields before anything is saved: "*" with 12 gives the
        // factor 12.
        EXPECT_DOUBLE_EQ(F->Set().Birim2kar, 12);
        // Emptying the main unit empties the further ones; typed again they come back.
        F->EBirim1->clear();
        EXPECT_TRUE(F->EBirim2->text().isEmpty());
        F->EBirim1->setText(QStringLiteral("Adet"));
        // Only the unit names are put in again here. Direction and quantity are not retyped, and
        // the factor saved by F9 must still be 12.
        F->EBirim2->setText(QStringLiteral("Koli"));
        pressKey(Qt::Key_F9);
    });
    list.BYeni->click();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(column(QStringLiteral("SELECT Birim2kar FROM Stokbirim WHERE Birim1 = 'Adet'")),
              QStringList{"12"});

    // Finds an entry of the list's popup menu by its exact text. It gives null when there is none,
    // so callers assert the result before triggering it.
    const auto popup = [&](const QString& text) -> QAction* {
        for (QAction* a : list.popupMenu()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };
    QAction* duzelt = popup(QStringLiteral("Düzelt"));
    ASSERT_NE(duzelt, nullptr);
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFStokbirimnew*>(d);
        // Mod 2 marks the dialog as changing a stored set, whose values are already filled in.
        // Escape leaves the row as it was.
        EXPECT_EQ(F->Mod, 2);
        EXPECT_EQ(F->EBirim1->text(), QStringLiteral("Adet"));
        pressKey(Qt::Key_Escape);
    });
    duzelt->trigger();
    QAction* aktar = popup(QStringLiteral("Tanımlı Birimleri Aktar"));
    ASSERT_NE(aktar, nullptr);
    aktar->trigger();
    aktar->trigger(); // nothing added the second time
    EXPECT_EQ(list.rows().rowCount(), 3);
    EXPECT_EQ(count(QStringLiteral("Stokbirim")), 3);

    list.close();

    // The stock card dialog's choice: Enter on a row.
    driveNextModal([](QDialog* d) {
        // The choice dialog holds the list window as a child, so it is searched for inside the
        // dialog instead of casting the dialog itself.
        auto* l = d->findChild<TFStokbirim*>();
        ASSERT_NE(l, nullptr);
        l->moveTo(QStringLiteral("Birim1"), QStringLiteral("Metre"));
        l->grid()->setFocus();
        pressKey(Qt::Key_Return);
    });
    BirimSeti secilen;
    // Enter on the row closes the dialog with success and hands the chosen set back through
    // secilen.
    EXPECT_TRUE(BirimSetiSec(nullptr, secilen));
    EXPECT_EQ(secilen.Birim1, QStringLiteral("Metre"));
}

ORMO_COMPANY_BACKENDS(DefinitionWindows);

} // namespace
