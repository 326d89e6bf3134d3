/*
 * Drives the list of current-account movements through real key presses and header clicks, and
 * checks the grid, the stored tables and the messages shown. A test stores its cards and movements
 * first and then shows the list, since the list loads its rows when it appears. Modal dialogs are
 * handled by a callback queued before the key that opens them. ScriptedMessages holds the expected
 * messages with the answers to give, so a test can prove both that a question came and what each
 * answer leads to. Posting handlers and the default cash box are process-wide values that the
 * tests set themselves.
 */
#include "accounts/carihar_record.h"
#include "accounts/windows/komsu_bolumler.h"
#include "accounts/windows/tfcarihar.h"
#include "accounts/windows/tfcariharnew.h"
#include "accounts/windows/tfcrhfilitre.h"
#include "movement_fixture.h"
#include "platform/report/preview.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/fields.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The last question before a deletion. Answer 1 deletes and answer 2 keeps the row, as the first
// test shows.
const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");
// Shown in place of a posting while no posting handler is registered.
const QString kKullanilamaz = QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..");

// Helpers shared by the tests of the list. Keys go to the focused widget, so the helpers that
// prepare typing also set the focus.
class MovementList : public MovementTest {
protected:
    // The movement dialog that `key` opens from the list.
    void inDialog(Qt::Key key, const std::function<void(TFCariharnew*)>& drive,
                  Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The callback has to be queued before the key press, because the press returns only after
        // the modal dialog has been closed.
        driveNextModal([drive](QDialog* d) {
            auto* F = qobject_cast<TFCariharnew*>(d);
            // A failed ASSERT leaves this callback only, so drive is not run on a dialog of the
            // wrong class, while the test itself goes on after the key press.
            ASSERT_NE(F, nullptr);
            drive(F);
        });
        pressKey(key, mods);
    }
    // Replaces the content of a field by typing, so that the field's own input handling runs. The
    // widget must derive from QLineEdit, because the cast is unchecked. Without the clear, the new
    // text would be added to the old value.
    static void retype(QWidget* field, const QString& text) {
        field->setFocus();
        static_cast<QLineEdit*>(field)->clear();
        typeText(text);
    }
    // The credit total kept on the account card, not a sum over the movements. It shows whether
    // saving, editing and deleting carried their amounts to the card.
    double alacak(int Crsirano) {
        return number(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"),
                      {{QStringLiteral("K"), Crsirano}});
    }
    void clickHeader(TFCarihar& list, int column) {
        // The click goes to the header's viewport, which is the widget that receives the mouse
        // events of the sections. Five pixels right of the section's left edge at half height lies
        // inside the column, and the column must be scrolled into view.
        QHeaderView* h = list.DbCarihar->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column) + 5, h->height() / 2));
    }
    // Movement keys in the order the grid shows them, so that comparing the list checks the filter
    // and the sort together.
    QList<int> keys(TFCarihar& list) {
        QList<int> out;
        for (int r = 0; r < list.rows().rowCount(); ++r)
            out << list.rows().value(r, QStringLiteral("Cariharkod")).toInt();
        return out;
    }
    // Selects a row and gives the grid the focus, so that the next key acts on this movement. A
    // failed ASSERT ends this helper only; the caller continues with whatever row is current.
    void at(TFCarihar& list, int key) {
        ASSERT_TRUE(list.moveTo(QStringLiteral("Cariharkod"), key));
        list.DbCarihar->setFocus();
    }
};

// Follows one collection through every action and checks its side rows each time. The credit on
// the card goes 100 when entered, 150 when edited, 300 with the copy and back to 150 when the copy
// is deleted.
TEST_P(MovementList, CashCollectionIsEnteredEditedCopiedInspectedAndDeleted) {
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    // Set before the dialog opens, since a new movement takes its cash box from here.
    ProgramAyarlari.Defkasa = box(QStringLiteral("K1"));
    pick(1);
    ScriptedMessages m;
    TFCarihar list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(list.EHareketTipi->currentText(), QStringLiteral("Nakit Tahsilat"));
    EXPECT_TRUE(list.isEmpty());

    // The texts go in by keyboard from the field that has the focus on opening. That this is the
    // document number shows later, when the edit dialog reads T-1 back.
    inDialog(Qt::Key_F7, [](TFCariharnew* F) {
        EXPECT_EQ(F->LFistipi->text(), QStringLiteral("Nakit Tahsilat"));
        typeText(QStringLiteral("T-1"));
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_F10); // the account picker
        EXPECT_EQ(F->ECarikod->text(), QStringLiteral("C001"));
        EXPECT_EQ(F->EKasakod->currentText(), QStringLiteral("K1")); // the default box
        retype(F->EMiktar, QStringLiteral("100"));
        retype(F->EAciklama, QStringLiteral("Peşin"));
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(list.rows().rowCount(), 1);
    // After saving, the list stands on the new movement, so its key can be read from the current
    // row.
    const int kod = list.currentKey().toInt();
    EXPECT_EQ(list.currentValue(QStringLiteral("Carikod")).toString(), QStringLiteral("C001"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Kisaadi")).toString(), QStringLiteral("Tahsilat"));
    EXPECT_EQ(list.LKayitsay->text(), QStringLiteral("1"));
    EXPECT_EQ(alacak(1), 100);
    // The cash box row points back to its movement through Hareketno, and a collection is money
    // coming in, hence Giren.
    EXPECT_EQ(number(QStringLiteral("SELECT Giren FROM Kasahar WHERE Hareketno = :K"),
                     {{QStringLiteral("K"), kod}}),
              100);
    // Saving also writes one Heskapat row, found by type 2 and the movement's key.
    EXPECT_EQ(count(QStringLiteral("Heskapat"), QStringLiteral("Tip = 2 AND Belgesira = :K"),
                    {{QStringLiteral("K"), kod}}),
              1);

    inDialog(Qt::Key_F8, [](TFCariharnew* F) {
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
        EXPECT_EQ(F->LBakiye->text(), QStringLiteral("100,00 (Bizden Alacaklı)"));
        EXPECT_EQ(F->EFisno->text(), QStringLiteral("T-1"));
        retype(F->EMiktar, QStringLiteral("150"));
        pressKey(Qt::Key_F9); // its own number is no duplicate
    });
    // An edit replaces the old amount: 100 is taken back and 150 added. Adding without taking back
    // would give 250. The cash box and Heskapat rows are updated in place, so their number stays
    // at one.
    EXPECT_EQ(alacak(1), 150);
    EXPECT_EQ(count(QStringLiteral("Kasahar")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT Giren FROM Kasahar")), 150);
    EXPECT_EQ(number(QStringLiteral("SELECT Miktar FROM Heskapat")), 150);

    // The copy starts with the number T-1 of its source, so the first F9 is refused with this
    // message and the dialog stays open. The second F9 saves under T-2.
    m.expect(QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."));
    inDialog(Qt::Key_F6, [](TFCariharnew* F) {
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        EXPECT_EQ(F->EMiktar->value(), 150);
        EXPECT_TRUE(F->EAciklama->text().isEmpty()) << "a copy is described anew";
        pressKey(Qt::Key_F9);
        retype(F->EFisno, QStringLiteral("T-2"));
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(list.rows().rowCount(), 2);
    const int kopya = list.currentKey().toInt();
    EXPECT_NE(kopya, kod);
    // Two movements of 150 each now count on the card.
    EXPECT_EQ(alacak(1), 300);
    EXPECT_EQ(count(QStringLiteral("Kasahar")), 2);

    inDialog(Qt::Key_F4, [](TFCariharnew* F) {
        // In the inspection dialog F9 must do nothing, just as the save button is hidden. Escape
        // then closes it, and the row count of 2 checked below shows that nothing was added.
        EXPECT_FALSE(F->BKaydet->isVisible());
        pressKey(Qt::Key_F9);
        pressKey(Qt::Key_Escape);
    });

    // The first F3 is answered with 2 and leaves both rows. The second is answered with 1 and
    // deletes the current row, which is the copy.
    m.expect(kSilSoru, 2).expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(list.rows().rowCount(), 2);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(keys(list), QList<int>{kod});
    // Deleting takes the copy's 150 off the card and removes its cash box and Heskapat rows, while
    // those of the first movement remain.
    EXPECT_EQ(alacak(1), 150);
    EXPECT_EQ(count(QStringLiteral("Kasahar")), 1);
    EXPECT_EQ(count(QStringLiteral("Heskapat")), 1);
    EXPECT_TRUE(m.allAnswered());
}

// Each row of the table presses one key on one movement and expects the listed messages in order.
// A movement that belongs to another area, or that is posted, may not be changed here; if its
// source row is missing, the user may cut the link and delete it after all.
TEST_P(MovementList, MovementsOfOtherAreasAndPostedOnesAreRefused) {
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    // An invoice movement without an invoice behind it, so deleting it leads to the question about
    // the lost link.
    const int fatura = movement(1, 13, 10);
    const int muhasebeli =
        movement(1, 4, 20, {}, {{QStringLiteral("Muhasebe"), QStringLiteral("M")}});
    // Degis tells where a movement came from: 3 is written by closing invoices and 2 by the cash
    // box.
    const int kapatma = movement(1, 4, 30, {}, {{QStringLiteral("Degis"), 3}});
    // Kasaharno 7 names a cash box row, so the movement counts as linked. The next one has the
    // same origin but no such number, and only that one gets the question about the lost link.
    const int kasadan =
        movement(1, 4, 40, {}, {{QStringLiteral("Degis"), 2}, {QStringLiteral("Kasaharno"), 7}});
    const int kasasiz = movement(1, 4, 45, {}, {{QStringLiteral("Degis"), 2}});
    const int banka = movement(1, 47, 50);
    // The number beside each message is the answer to give, and deleted says whether the movement
    // must be gone afterwards.
    struct Case {
        int key;
        Qt::Key action;
        std::vector<std::pair<QString, int>> messages;
        bool deleted;
    };
    // The common end of the questions about a lost link. It starts with a space because it is
    // appended to the sentence naming the missing source.
    const QString soru =
        QStringLiteral(" Bağlantıyı Koparıp Hareketi Silmek İstediğinize Emin misiniz ?..");
    // The order matters: the movements of bank and cash box are first tried with a refusing answer
    // and deleted in the last two rows. At the question about the link, 1 cuts it and leads on to
    // the usual deletion question. For invoice and bank, 2 ends with the hint to the owning area,
    // and for the cash box, 3 ends without a further message.
    const std::vector<Case> cases = {
        {fatura,
         Qt::Key_F8,
         {{QStringLiteral("Bu Hareketi Fatura Kısmından Düzeltebilirsiniz !.."), 1}},
         false},
        {fatura,
         Qt::Key_F6,
         {{QStringLiteral("Bu Hareketi Fatura Kısmından Düzeltebilirsiniz !.."), 1}},
         false},
        {fatura,
         Qt::Key_F3,
         {{QStringLiteral("Fatura Bağlantısı Bulunamadı !..") + soru, 2},
          {QStringLiteral("Bu Hareketi Fatura Kısmından Silebilirsiniz !.."), 1}},
         false},
        {muhasebeli,
         Qt::Key_F8,
         {{QStringLiteral("Bu Cari Hareket Muhasebeleştirilmiş. Düzeltemezsiniz !.."), 1}},
         false},
        {muhasebeli,
         Qt::Key_F3,
         {{QStringLiteral("Bu Cari Hareket Muhasebeleştirilmiş. Silemezsiniz !.."), 1}},
         false},
        {kapatma,
         Qt::Key_F8,
         {{QStringLiteral("Fatura Kapatma Hareketini Düzeltemezsiniz."), 1}},
         false},
        {kapatma,
         Qt::Key_F3,
         {{QStringLiteral("Bu Hareket Fatura Kapatma Geri Alınınca Otomatik Olarak Silinir."), 1}},
         false},
        {kasadan,
         Qt::Key_F8,
         {{QStringLiteral("Bu Hareketi Kasadan Düzeltebilirsiniz !.."), 1}},
         false},
        {kasadan,
         Qt::Key_F6,
         {{QStringLiteral("Bu Hareketi Kasadan Düzeltebilirsiniz !.."), 1}},
         false},
        {kasadan,
         Qt::Key_F3,
         {{QStringLiteral("Bu Hareketi Kasadan Silebilirsiniz !.."), 1}},
         false},
        {kasasiz,
         Qt::Key_F3,
         {{QStringLiteral("Kasa Bağlantısı Bulunamadı !..") + soru, 3}},
         false},
        {banka,
         Qt::Key_F3,
         {{QStringLiteral("Banka Hareketi Bulunamadı !..") + soru, 2},
          {QStringLiteral("Bu Hareketi Banka Kısmından Silebilirsiniz !.."), 1}},
         false},
        {banka,
         Qt::Key_F3,
         {{QStringLiteral("Banka Hareketi Bulunamadı !..") + soru, 1}, {kSilSoru, 1}},
         true},
        {kasasiz,
         Qt::Key_F3,
         {{QStringLiteral("Kasa Bağlantısı Bulunamadı !..") + soru, 1}, {kSilSoru, 1}},
         true},
    };
    ScriptedMessages disarida; // nothing outside the cases
    TFCarihar list;
    ASSERT_TRUE(showActive(&list));
    for (const Case& c : cases) {
        // Adds the movement's key to each failure inside the loop, since all cases share the same
        // lines.
        SCOPED_TRACE(c.key);
        // A fresh script for each case, so an expectation left unanswered fails its own case and
        // does not reach the next.
        ScriptedMessages m;
        for (const auto& [text, answer] : c.messages)
            m.expect(text, answer);
        // Counted anew for each case because the last two delete rows. The total and the row's own
        // key are both checked, so deleting the wrong movement would be noticed.
        const int before = count(QStringLiteral("Carihar"));
        at(list, c.key);
        pressKey(c.action);
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(count(QStringLiteral("Carihar")), before - (c.deleted ? 1 : 0));
        EXPECT_EQ(count(QStringLiteral("Carihar"), QStringLiteral("Cariharkod = :K"),
                        {{QStringLiteral("K"), c.key}}),
                  c.deleted ? 0 : 1);
    }

    // A posted movement may be copied: the copy is a new, unposted one.
    at(list, muhasebeli);
    inDialog(Qt::Key_F6, [](TFCariharnew*) { pressKey(Qt::Key_F9); });
    EXPECT_NE(list.currentKey().toInt(), muhasebeli);
    EXPECT_EQ(list.currentValue(QStringLiteral("Muhasebe")).toString(), QString());
    EXPECT_EQ(list.currentValue(QStringLiteral("Miktar")).toDouble(), 20);
}

// The rights must be stored before the list is built. Both the buttons and the menu entries have
// to follow them, and the keys must not go around a disabled button.
TEST_P(MovementList, RightsDecideWhichActionsAreOpen) {
    rights(QStringLiteral("1111111100")); // new, copy and edit; no view, no delete
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    movement(1, 4, 10);
    ScriptedMessages m;
    TFCarihar list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_TRUE(list.BYeni->isEnabled());
    EXPECT_TRUE(list.BKopyala->isEnabled());
    EXPECT_TRUE(list.BDuzelt->isEnabled());
    EXPECT_FALSE(list.Bincele->isEnabled());
    EXPECT_FALSE(list.BSil->isEnabled());
    EXPECT_TRUE(list.MToplu->isEnabled());
    EXPECT_FALSE(list.MIncele->isEnabled());
    EXPECT_FALSE(list.MSil->isEnabled());
    list.DbCarihar->setFocus();
    // F3 would ask its question and F4 would open a dialog if the keys ignored the rights. The row
    // must survive and no message may have appeared.
    pressKey(Qt::Key_F3);
    pressKey(Qt::Key_F4);
    EXPECT_EQ(count(QStringLiteral("Carihar")), 1);
    EXPECT_TRUE(m.shown().empty());
}

// Two limits work together: the number of days from the parameters, which applies as soon as the
// list opens, and the filter dialog, which can replace it.
TEST_P(MovementList, FilterAndLastDaysLimitTheList) {
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    const int eski = movement(1, 4, 10, QStringLiteral("150"));
    // Moves the movement 40 days back, outside the 30 days set below.
    db().exec(
        QStringLiteral("UPDATE Carihar SET Tarih = :T WHERE Cariharkod = :K"),
        {{QStringLiteral("T"), QDate::currentDate().addDays(-40)}, {QStringLiteral("K"), eski}});
    const int a = movement(1, 4, 20, QStringLiteral("100"));
    const int b = movement(1, 4, 30, QStringLiteral("1999"));
    const int c = movement(1, 4, 40, QStringLiteral("201"));
    // Must be stored before the list is created, since the first load already uses it. The list
    // then reads as filtered although nobody opened the filter.
    db().exec(QStringLiteral("UPDATE Params SET Cariharsgun = 30"));
    ScriptedMessages m;
    TFCarihar list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(keys(list), (QList<int>{a, b, c}));
    EXPECT_EQ(list.LFilitre->text(), QStringLiteral("Filitreli"));
    EXPECT_EQ(list.LSiralama->text(), QStringLiteral("Tarihe Göre"));

    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFCrhfilitre*>(d);
        ASSERT_NE(F, nullptr);
        // Zero days lifts the limit, so the movement from 40 days ago returns. Without this line
        // the number range would still yield only a and b.
        retype(F->ESongun, QStringLiteral("0"));
        retype(F->Ebelbas, QStringLiteral("100"));
        retype(F->Ebelbit, QStringLiteral("200"));
        pressKey(Qt::Key_F9);
    });
    list.DbCarihar->setFocus();
    pressKey(Qt::Key_F, Qt::ControlModifier);
    // Document numbers compare as texts: "150" and "1999" lie between "100" and "200", "201"
    // does not.
    EXPECT_EQ(keys(list), (QList<int>{eski, a, b}));
    EXPECT_EQ(list.LFilitre->text(), QStringLiteral("Filitreli"));

    // F4 in the filter dialog drops all conditions, the number range and the days alike, so all
    // four movements appear in date order.
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F4); });
    pressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(keys(list), (QList<int>{eski, a, b, c}));
    EXPECT_EQ(list.LFilitre->text(), QStringLiteral("Tümü"));
}

// A header click sorts by its column, and typing in the grid then searches in that same column.
TEST_P(MovementList, EveryColumnSortsAndTheSearchFollowsTheSort) {
    card(1, QStringLiteral("C001"), QStringLiteral("Zeytin"));
    card(2, QStringLiteral("C002"), QStringLiteral("Armut"));
    card(3, QStringLiteral("C003"), QStringLiteral("Balık"));
    // Stored in the order z, ar, ba, whereas both title and amount sort to ar, ba, z. The expected
    // order therefore cannot come from the order of entry.
    const int z = movement(1, 4, 30, QStringLiteral("3"));
    const int ar = movement(2, 6, 10, QStringLiteral("1"));
    const int ba = movement(3, 22, 20, QStringLiteral("2"));
    ScriptedMessages hata; // a failing query would show its error
    TFCarihar list;
    ASSERT_TRUE(showActive(&list));
    // Header column and the caption it must show. Column 8 has an empty caption but is clicked
    // too, so its query must also run.
    const std::vector<std::pair<int, QString>> captions = {
        {0, QStringLiteral("Giriş Sırasına Göre")},
        {1, QStringLiteral("Fiş Numarasına Göre")},
        {2, QStringLiteral("Fiş Tipine Göre")},
        {3, QStringLiteral("Cari Koda Göre")},
        {4, QStringLiteral("Ünvana Göre")},
        {5, QStringLiteral("Tarihe Göre")},
        {6, QStringLiteral("Miktara Göre")},
        {7, QStringLiteral("Açıklamaya Göre")},
        {8, QString()},
        {9, QStringLiteral("Yevmiye Noya Göre")}};
    for (const auto& [column, caption] : captions) {
        clickHeader(list, column);
        EXPECT_EQ(list.LSiralama->text(), caption) << column;
        // Sorting must not lose rows, for example movements whose sorted field is empty.
        EXPECT_EQ(list.rows().rowCount(), 3) << column;
    }
    clickHeader(list, 4);
    EXPECT_EQ(keys(list), (QList<int>{ar, ba, z}));
    list.DbCarihar->setFocus();
    // The search ignores case: typing ba finds Balık, and the box title shows the typed text in
    // capitals.
    typeText(QStringLiteral("ba"));
    EXPECT_EQ(list.currentKey().toInt(), ba);
    EXPECT_EQ(list.gridBox()->title(), QStringLiteral("BA"));
    clickHeader(list, 6);
    EXPECT_EQ(keys(list), (QList<int>{ar, ba, z}));
    list.DbCarihar->setFocus();
    // After the sort by amount the same typing searches amounts, so 30 finds z and no longer looks
    // at titles.
    typeText(QStringLiteral("30"));
    EXPECT_EQ(list.currentKey().toInt(), z);

    // A filter keeps the sort it was applied in.
    clickHeader(list, 2);
    // Accepts the filter unchanged, which reloads the list.
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F9); });
    list.DbCarihar->setFocus();
    pressKey(Qt::Key_F, Qt::ControlModifier);
    // The sort is kept under a number of its own, not the column's: column 2 is sort 9.
    EXPECT_EQ(list.SiralamaTuru, 9);
}

// Posting is handed to a registered handler. Without one the user gets a notice; with one, the
// handler receives the movement and reports the voucher number back.
TEST_P(MovementList, LedgerPostingGoesThroughTheLedgerArea) {
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    ProgramAyarlari.Defkasa = box(QStringLiteral("K1"));
    const int fis = movement(1, 4, 10);
    db().exec(QStringLiteral("UPDATE Params SET Otomuhasebe = 1"));
    pick(1);
    ScriptedMessages m;
    TFCarihar list;
    ASSERT_TRUE(showActive(&list));
    // No handler is registered yet, so the automatic posting after saving ends in this notice. The
    // movement itself is saved all the same.
    m.expect(kKullanilamaz); // the automatic posting after a new movement
    inDialog(Qt::Key_F7, [](TFCariharnew* F) {
        F->ECarikod->setFocus();
        pressKey(Qt::Key_F10);
        retype(F->EMiktar, QStringLiteral("75"));
        pressKey(Qt::Key_F9);
    });
    const int yeni = list.currentKey().toInt();
    EXPECT_TRUE(m.allAnswered());

    int gorulen = 0;
    // The handler returns whether the movement was posted and passes the voucher number out
    // through its last parameter. It receives document type 2, the movement's key, its kind and
    // its amount.
    MuhasebeFisiKesiciKur(
        [&](QWidget*, int BelgeTipi, int Belgesira, int Tur, double Tutar, int& Muhfisno) {
            EXPECT_EQ(BelgeTipi, 2);
            EXPECT_EQ(Belgesira, yeni);
            EXPECT_EQ(Tur, 1);
            EXPECT_EQ(Tutar, 75);
            ++gorulen;
            Muhfisno = 77;
            // As the posting's save does, the mark comes with the voucher.
            return CariharMuhasebeIsaretle(db(), Belgesira, Muhfisno);
        });
    // The list still stands on the new movement, so Ctrl+M posts that one, and the row must show
    // the mark without a manual refresh.
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(gorulen, 1);
    EXPECT_EQ(list.currentValue(QStringLiteral("Muhasebe")).toString(), QStringLiteral("M"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Muhfisno")).toInt(), 77);
    // Two refusals in the order they are provoked: first for the movement just posted, then for
    // fis, whose type 4 is not among the kinds that may be posted from here.
    m.expect(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."))
        .expect(
            QStringLiteral("Dikkat !.. Buradan Yalnızca Tahsilat, Ödeme ve Dekont Hareketlerini "
                           "Muhasebeleştirebilirsiniz !.."));
    pressKey(Qt::Key_M, Qt::ControlModifier);
    at(list, fis);
    pressKey(Qt::Key_M, Qt::ControlModifier);
    // The handler refers to local variables of this test and would outlive them, so it is removed
    // before the test ends.
    MuhasebeFisiKesiciKur({});
    // Still 1: both refusals came before the handler was called.
    EXPECT_EQ(gorulen, 1);
    EXPECT_TRUE(m.allAnswered());
}

// The view shows movements whose document number occurs more than once. Here X1 is on two of them
// and X2 on one, and the two without a number do not count as duplicates of each other.
TEST_P(MovementList, DuplicateNumbersViewIsReadOnly) {
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    const int a = movement(1, 4, 10, QStringLiteral("X1"));
    movement(1, 4, 20, QStringLiteral("X2"));
    const int c = movement(1, 4, 30, QStringLiteral("X1"));
    movement(1, 4, 40);
    movement(1, 4, 50);
    ScriptedMessages m;
    TFCarihar list;
    ASSERT_TRUE(showActive(&list));
    list.MFisAyni->trigger();
    QList<int> ayni = keys(list);
    // Sorted by key because the order of this view is not what is tested.
    std::sort(ayni.begin(), ayni.end());
    EXPECT_EQ(ayni, (QList<int>{a, c}));
    EXPECT_FALSE(list.BYeni->isVisible());
    EXPECT_FALSE(list.BDuzelt->isVisible());
    EXPECT_FALSE(list.BSil->isVisible());
    EXPECT_FALSE(list.EHareketTipi->isVisible());
    list.DbCarihar->setFocus();
    // With the buttons hidden their keys must be dead as well. The refresh must repeat the view of
    // duplicates and not load all five movements.
    pressKey(Qt::Key_F7);
    pressKey(Qt::Key_F3);
    list.SBRefresh->click();
    EXPECT_EQ(list.rows().rowCount(), 2);
    EXPECT_TRUE(m.shown().empty());
}

// Printing opens two dialogs in turn, the choice of a layout and then the preview.
TEST_P(MovementList, PrintsOneMovementThroughAChosenLayout) {
    // Registers the supplied reports before the list can ask for its layouts.
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    movement(1, 4, 1250.5, QStringLiteral("F-1"));
    ScriptedMessages m;
    TFCarihar list;
    ASSERT_TRUE(showActive(&list));
    bool previewed = false;
    driveNextModal([&](QDialog*) { // the layouts of the movement list
        // Queued from inside the first dialog and before Return, because that key opens the
        // preview while the first callback is still running.
        driveNextModal([&](QDialog* p) {
            // The result is kept in a flag checked after the click, so the test also fails when no
            // preview opens at all.
            previewed = qobject_cast<ormo::report::ReportPreview*>(p) != nullptr;
            p->reject();
        });
        pressKey(Qt::Key_Return);
    });
    QTest::mouseClick(list.BYaz, Qt::LeftButton);
    EXPECT_TRUE(previewed);
    // The amount in words is passed to the report as a global variable: 1250.5 is written as 1250
    // lira and 50 kuruş.
    EXPECT_EQ(ormo::report::globalVariables().value(QStringLiteral("Tutyazi")).toString(),
              QStringLiteral("BinİkiYüzElliTLirasıElliKuruş"));
}

} // namespace

ORMO_COMPANY_BACKENDS(MovementList);
