/*
 * Drives the bulk entry dialog with keys and clicks, and calls its preparing and saving functions
 * directly, then reads the resulting movement, card and cash rows back from the database. The
 * fixture creates three accounts, and its helper opens the dialog from the movement list and hands
 * it to a callback. The two dialog tests prepare the rows from the header amount first and save
 * with F9 last; in between they edit single rows or provoke refusals. The last test skips the
 * windows and checks that one failing row undoes the whole save.
 */
#include "accounts/toplu_cari_hareket.h"
#include "accounts/windows/tfcarihar.h"
#include "accounts/windows/tftopcrhargir.h"
#include "movement_fixture.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "support/db/failing_write.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Three accounts, one with an opening debit of 50, are the starting point of each test. The
// helpers here work on the dialog's own widgets, so the calls under test are the ones a user's
// keys would reach.
class BulkEntry : public MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked for here
        // before any card is written.
        if (IsSkipped())
            return;
        card(1, QStringLiteral("C001"), QStringLiteral("Zeynep Ltd"), 50, 0);
        card(2, QStringLiteral("C002"), QStringLiteral("Ali Veli"));
        // The title has 42 characters; the first test expects 40 of them to be left in the work
        // table.
        card(3, QStringLiteral("C003"),
             QStringLiteral("Mehmet ve Ortakları Ticaret ve Sanayi A.Ş."));
    }
    // The bulk entry opened from the movement list with Ctrl+T.
    void fromList(const std::function<void(TFTopcrhargir*)>& drive) {
        TFCarihar list;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(showActive(&list));
        // Armed before the key is pressed, because a modal dialog keeps pressKey from returning
        // until it is closed.
        driveNextModal([drive](QDialog* d) {
            auto* F = qobject_cast<TFTopcrhargir*>(d);
            ASSERT_NE(F, nullptr);
            drive(F);
        });
        list.DbCarihar->setFocus();
        pressKey(Qt::Key_T, Qt::ControlModifier);
    }
    // Selects by the item's data, not its position. A value that is not in the box gives index -1,
    // which clears the selection instead of failing here.
    static void choose(QComboBox* box, const QVariant& data) {
        box->setCurrentIndex(box->findData(data));
    }
    // Empties the field and types into it, so that the text arrives as key events. The cast is
    // unchecked: the widget passed in has to be a QLineEdit.
    static void retype(QWidget* field, const QString& text) {
        field->setFocus();
        static_cast<QLineEdit*>(field)->clear();
        typeText(text);
    }
    static int rowOf(TFTopcrhargir* F, const QString& code) {
        return F->DbTopCrharGir->gridModel().findRow(QStringLiteral("Carikod"), code);
    }
    // One "account|amount|Islem|description" string per movement in key order, such as
    // "2|100|2|Ali Veli, Aidat", so that a whole table can be compared at once.
    QStringList movements() {
        QStringList out;
        ormo::db::Query q(db(), QStringLiteral("SELECT Crsirano, Miktar, Islem, Aciklama FROM "
                                               "Carihar ORDER BY Cariharkod"));
        for (q.open(); !q.eof(); q.next())
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(q.asInt(QStringLiteral("Crsirano")))
                       .arg(q.asDouble(QStringLiteral("Miktar")))
                       .arg(q.asInt(QStringLiteral("Islem")))
                       .arg(q.asText(QStringLiteral("Aciklama")));
        return out;
    }
};

TEST_P(BulkEntry, OneMovementPerAccountWithAnAmount) {
    ScriptedMessages m;
    pick(2);
    fromList([&](TFTopcrhargir* F) {
        EXPECT_EQ(F->Etarih->date(), QDate::currentDate());
        EXPECT_EQ(F->Eaciklama->text(), QStringLiteral("Toplu Hareket Girişi"));
        EXPECT_EQ(F->Ehartip->currentData().toInt(), 0);
        choose(F->Ehartip, 55); // a debit type without box or ledger account
        retype(F->Emiktar, QStringLiteral("100"));
        retype(F->Eaciklama, QStringLiteral("Aidat"));
        QTest::mouseClick(F->Bhazirla, Qt::LeftButton);
        QTest::mouseClick(F->Bhazirla, Qt::LeftButton); // a second time replaces the rows
        const ormo::ui::GridModel& g = F->DbTopCrharGir->gridModel();
        // Three accounts give three rows; six would mean that the second click had added to the
        // first.
        ASSERT_EQ(g.rowCount(), 3);
        // C002 comes first, so the rows are not in code order. The other rows are therefore looked
        // up by their code.
        EXPECT_EQ(g.value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("Ali Veli"));
        const int zeynep = rowOf(F, QStringLiteral("C001"));
        EXPECT_EQ(g.value(zeynep, QStringLiteral("Bakiye")).toDouble(), 50);
        // Titles longer than the work table's column are cut to it.
        EXPECT_EQ(g.value(rowOf(F, QStringLiteral("C003")), QStringLiteral("Unvan")).toString(),
                  QStringLiteral("Mehmet ve Ortakları Ticaret ve Sanayi A."));

        // Zeynep's amount becomes 0: no movement for her.
        F->DbTopCrharGir->setFocus();
        // The type chosen above is a debit type, so the row's amount stands in the Borc column.
        F->DbTopCrharGir->setCurrentIndex(g.index(zeynep, g.columnOf(QStringLiteral("Borc"))));
        pressKey(Qt::Key_F2);
        // Selects the old 100 so that the typed 0 replaces it.
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("0"));
        pressKey(Qt::Key_Return);
        QApplication::processEvents(); // the cell editor hands its value over queued
        EXPECT_EQ(g.value(zeynep, QStringLiteral("Borc")).toDouble(), 0);
        // Mehmet's row goes to Ali Veli's account; the balance shown stays Mehmet's.
        const int mehmet = rowOf(F, QStringLiteral("C003"));
        F->DbTopCrharGir->setCurrentIndex(g.index(mehmet, 0));
        pressKey(Qt::Key_F10);
        EXPECT_EQ(g.value(mehmet, QStringLiteral("Carikod")).toString(), QStringLiteral("C002"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    // One movement is Ali Veli's own, the other comes from Mehmet's redirected row and carries Ali
    // Veli's title too. Zeynep's row with 0 wrote none.
    EXPECT_EQ(movements(), (QStringList{"2|100|2|Ali Veli, Aidat", "2|100|2|Ali Veli, Aidat"}));
    // Both movements of 100 land on the same card: 0 + 100 + 100 = 200.
    EXPECT_EQ(number(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 2")), 200);
    // Still the opening 50, as no movement was written for this account.
    EXPECT_EQ(number(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 1")), 50);
    EXPECT_EQ(count(QStringLiteral("Heskapat")), 0);
}

TEST_P(BulkEntry, HeaderChecksKeepTheDialogOpen) {
    const int kasa = box(QStringLiteral("K1"));
    const int baskasinin = box(QStringLiteral("K2"));
    // K2 gets a permission row for VELI only, which is what makes it forbidden to the user of this
    // test.
    db().exec(QStringLiteral("INSERT INTO Kasaizin (Kulkod, Kasasira) VALUES ('VELI', :K)"),
              {{QStringLiteral("K"), baskasinin}});
    // The upper limit appears in the second message and is one day before the 01.01.2100 typed
    // below.
    IzinBittar = QDate(2099, 12, 31);
    ScriptedMessages m;
    // The order is that of the F9 presses below: the first seven are each refused with one
    // message, the eighth saves.
    m.expect(QStringLiteral("Bir Tarih Girmelisiniz !.."))
        .expect(QStringLiteral("Girebileceğiniz Tarih Sınırları 01.01.2000 İle 31.12.2099 "
                               "Arasındadır !.. Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) "
                               "Programını Çalıştırın. Kullanıcı Tanımına Gelin. Düzelt Deyin. "
                               "Çalışma Bilgilerinde Tarih Aralığını Düzeltip. Kaydedin."))
        .expect(QStringLiteral("Kasayı Seçmelisiniz !.."))
        .expect(QStringLiteral("Bu Kasayı Görmeye ve İşlem Girmeye Yetkili Değilsiniz !.."))
        .expect(QStringLiteral("Hareket Tipini Seçmelisiniz !.."))
        .expect(QStringLiteral("Muhasebe Kodunu Seçmelisiniz !.."))
        .expect(QStringLiteral("Tanımsız Muhasebe Kodu !.."));
    fromList([&](TFTopcrhargir* F) {
        // The rows are prepared before the first refusal; that they can still be saved at the end
        // shows that a refusal does not lose them.
        retype(F->Emiktar, QStringLiteral("10"));
        QTest::mouseClick(F->Bhazirla, Qt::LeftButton);
        retype(F->Etarih, QString());
        pressKey(Qt::Key_F9);
        retype(F->Etarih, QStringLiteral("01012100"));
        pressKey(Qt::Key_F9);
        retype(F->Etarih, QStringLiteral("01012026"));
        // Type 1 needs a cash box and none is chosen yet.
        choose(F->Ehartip, 1);
        pressKey(Qt::Key_F9);
        choose(F->EKasakod, baskasinin);
        pressKey(Qt::Key_F9);
        // With a permitted box the check gets as far as the missing type.
        choose(F->EKasakod, kasa);
        choose(F->Ehartip, 0);
        pressKey(Qt::Key_F9);
        // Type 5 asks for a ledger account: first the code is empty, then it is one that does not
        // exist.
        choose(F->Ehartip, 5);
        pressKey(Qt::Key_F9);
        retype(F->EKarmuhkodu, QStringLiteral("120.01"));
        EXPECT_EQ(F->Lhesapadi->text(), QStringLiteral("Tanımsız Hesap"));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible());
        choose(F->Ehartip, 4); // neither box nor ledger account needed
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    // One movement for each of the three accounts, all from the single F9 that was accepted.
    EXPECT_EQ(count(QStringLiteral("Carihar"), QStringLiteral("Tur = 4")), 3);
}

TEST_P(BulkEntry, CashTypesGetTheirCashRowsAndAFailureSavesNothing) {
    const int kasa = box(QStringLiteral("K1"));
    // Fills the work table that the save reads, 40 for each account, without opening the dialog.
    TopluCariharHazirla(db(), 40, QStringLiteral("Toplu"));
    TopluCariharBaslik b;
    b.Tarih = QDate(2026, 5, 4);
    b.Tur = 2;
    b.Calistipi = 2;
    b.Kasasira = kasa;
    b.Kasakod = QStringLiteral("K1");
    EXPECT_EQ(TopluCariharKaydet(db(), b, TopluCariharSirasi::Carikod), 3);
    // Each movement of this type has its own cash row, with the amount as money going out of the
    // box.
    EXPECT_EQ(count(QStringLiteral("Kasahar"), QStringLiteral("Cikan = 40 AND Kasasira = :K"),
                    {{QStringLiteral("K"), kasa}}),
              3);
    // The link is kept on the movement as well: the key of its cash row and the code of the box.
    EXPECT_EQ(count(QStringLiteral("Carihar"), QStringLiteral("Kasaharno <> 0 AND Kasakod = 'K1'")),
              3);

    // The third row's movement cannot be written: the two before it are taken back too.
    const QStringList before = movements();
    // Saving in Carikod order puts C003 last, so two movements have already been written when this
    // insert fails. With another order the test could pass without anything to take back.
    const FailingWrite hata(db(), QStringLiteral("Carihar"), QStringLiteral("INSERT"),
                            QStringLiteral("NEW.Crsirano = 3"));
    // Uses the work rows of the first save again; they have to outlive it, or there would be
    // nothing to write and nothing to fail.
    EXPECT_ANY_THROW(TopluCariharKaydet(db(), b, TopluCariharSirasi::Carikod));
    EXPECT_EQ(movements(), before);
    // The three cash rows are those of the first save, so the cash side is rolled back together
    // with the movements.
    EXPECT_EQ(count(QStringLiteral("Kasahar")), 3);
}

} // namespace

ORMO_COMPANY_BACKENDS(BulkEntry);
