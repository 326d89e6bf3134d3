/*
 * Drives the invoice list window by keys and mouse and checks its messages, its rows and its
 * current record. Invoices and settings are stored before the window opens, since it reads them on
 * opening. ScriptedMessages holds the messages a step should raise, in order, and they are queued
 * before the key that causes them. Modal dialogs work the same way: their driver is set first,
 * then the key that opens them is pressed.
 */
#include "invoicing/windows/tffatura.h"
#include "list_fixture.h"
#include "platform/db/serial_date.h"
#include "shell/core/process_values.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");
const QString kKullanilamaz = QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..");

class InvoiceListWindow : public InvoiceListTest {
protected:
    QList<int> listed(TFFatura& l) {
        QList<int> out;
        for (int r = 0; r < l.rows().rowCount(); ++r)
            out << l.rows().value(r, QStringLiteral("Sirano")).toInt();
        return out;
    }
    // The keys pressed next act on the current row of the focused grid, so both are set here. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void at(TFFatura& l, int Sirano) {
        ASSERT_TRUE(l.FaturaBul(Sirano));
        l.DbFatura->setFocus();
    }
    void clickHeader(TFFatura& l, const QString& field) {
        // A header takes its mouse events on its viewport, so the click goes there, five pixels
        // inside the column's left edge.
        QHeaderView* h = l.DbFatura->horizontalHeader();
        const int sutun = l.rows().columnOf(field);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
    }
};

TEST_P(InvoiceListWindow, RefusesChangingWhatIsPostedCancelledForeignOrClosedInOrder) {
    const QDate t = today_;
    // An invoice state with the message that editing and deleting it must give. Most states break
    // two rules at once, which shows the rule that is asked first.
    struct Durum {
        ormo::db::RowValues degerler;
        const char* duzeltme;
        const char* silme;
    };
    const Durum durumlar[] = {
        // Posted and cancelled: the posting is told first.
        {{{QStringLiteral("Muhasebe"), QStringLiteral("M")},
          {QStringLiteral("Iptal"), QStringLiteral("x")}},
         "Bu Fatura Muhasebeleştirilmiş. Düzeltemezsiniz !..",
         "Bu Fatura Muhasebeleştirilmiş. Silemezsiniz !.."},
        {{{QStringLiteral("Iptal"), QStringLiteral("x")},
          {QStringLiteral("Kapanmis"), QStringLiteral("K")}},
         "Bu Fatura İptal Edilmiştir !.. Düzeltemezsiniz !..",
         "Bu Fatura İptal Edilmiştir !.. Silemezsiniz !.."},
        // Editing tells another area's invoice before its closing, deleting the other way.
        {{{QStringLiteral("Degistir"), 4}, {QStringLiteral("Kapanmis"), QStringLiteral("K")}},
         "Bu Faturayı Buradan Düzeltemezsiniz !..",
         "Bu Fatura Kapatılmış !.. Silemezsiniz !.."},
        {{{QStringLiteral("Degistir"), 2}},
         "Bu Faturayı Buradan Düzeltemezsiniz !..",
         "Bu Faturayı Buradan Silemezsiniz !.."},
    };
    int sirano = 0;
    for (const Durum& d : durumlar)
        invoice(++sirano, 2, 1, t, 100, d.degerler);
    ScriptedMessages m;
    TFFatura list;
    ASSERT_TRUE(showActive(&list));
    // Counts again from the start, so that the n-th state meets the n-th stored invoice.
    sirano = 0;
    for (const Durum& d : durumlar) {
        at(list, ++sirano);
        // F8 edits and F3 deletes, so the edit message is queued first. Checking after each
        // invoice keeps a missing message from being blamed on a later one.
        m.expect(QString::fromUtf8(d.duzeltme)).expect(QString::fromUtf8(d.silme));
        pressKey(Qt::Key_F8);
        pressKey(Qt::Key_F3);
        EXPECT_TRUE(m.allAnswered()) << sirano;
    }
    // No refused deletion has removed a row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Fatura")).toInt(), 4);
}

TEST_P(InvoiceListWindow, AnEmptyListIgnoresRowActionsAndAMissingTypeStopsANewInvoice) {
    ScriptedMessages m;
    TFFatura list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.EFattip->currentData().toInt(), 2); // the second type
    // With no current row these keys must do nothing at all, not even show a message.
    for (Qt::Key k : {Qt::Key_F8, Qt::Key_F4, Qt::Key_F6, Qt::Key_F3, Qt::Key_F2})
        pressKey(k);
    pressKey(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(m.shown().empty());

    // The type goes while the window is open and its box still offers it, so F7 has to look the
    // type up again.
    db().exec(QStringLiteral("DELETE FROM Fattip WHERE Fattip = 2"));
    m.expect(QStringLiteral("Fatura Hareket Tipi Bulunamadı !.."));
    pressKey(Qt::Key_F7); // no window opens
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Fatura")).toInt(), 0);
}

TEST_P(InvoiceListWindow, SettingsDaysFilterAndTitleSortsShapeTheList) {
    const QDate t = today_;
    invoice(1, 2, 1, t.addDays(-30), 50);
    invoice(2, 2, 2, t.addDays(-2), 10);
    invoice(3, 1, 3, t, 30);
    invoice(4, 2, 2, t.addDays(-5), 20);
    // The window takes its first filter from this setting. Seven days leave out invoice 1, thirty
    // days old.
    db().exec(QStringLiteral("UPDATE Params SET Fatsgun = 7"));
    ScriptedMessages m;
    TFFatura list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(listed(list), (QList<int>{2, 3, 4}));
    EXPECT_EQ(list.LFilitre->text(), QStringLiteral("Filitreli"));
    EXPECT_EQ(list.LSiralama->text(), QStringLiteral("Giriş Sırasına Göre"));
    EXPECT_EQ(list.currentKey().toInt(), 4); // the last row

    at(list, 3);
    clickHeader(list, QStringLiteral("Ftutar"));
    EXPECT_EQ(list.LSiralama->text(), QStringLiteral("Tutara Göre"));
    // Amounts 10, 20 and 30. The current record stays invoice 3 although its row has moved.
    EXPECT_EQ(listed(list), (QList<int>{2, 4, 3}));
    EXPECT_EQ(list.currentKey().toInt(), 3);
    clickHeader(list, QStringLiteral("Faciklama1")); // not a sort
    EXPECT_EQ(list.LSiralama->text(), QStringLiteral("Tutara Göre"));

    // The amount sort has no search; the title sort searches the title.
    typeText(QStringLiteral("Ç"));
    // Invoices 2 and 4 belong to "Çam A.Ş.", so a working search would have left invoice 3.
    EXPECT_EQ(list.currentKey().toInt(), 3);
    clickHeader(list, QStringLiteral("Unvan"));
    // Ada comes before Çam. Of the two Çam invoices, 4 is five days old and stands before 2, two
    // days old, although its Sirano is higher.
    EXPECT_EQ(listed(list), (QList<int>{3, 4, 2}));
    at(list, 2);
    typeText(QStringLiteral("ad"));
    // Small letters find "Ada Gıda", so the search doesn't mind case.
    EXPECT_EQ(list.currentKey().toInt(), 3);
    EXPECT_FALSE(list.searchText().isEmpty());
    pressKey(Qt::Key_F5);
    EXPECT_TRUE(list.searchText().isEmpty());

    // Unticking the purchase invoices in the filter hides them; clearing shows all again.
    driveNextModal([](QDialog* d) {
        auto* tipler = d->findChild<QListWidget*>(QStringLiteral("LTipler"));
        ASSERT_NE(tipler, nullptr);
        tipler->setFocus();
        // The first row of the list is type 1, the purchase invoices; Space unticks it and F9
        // accepts the filter.
        tipler->setCurrentRow(0);
        pressKey(Qt::Key_Space);
        pressKey(Qt::Key_F9);
    });
    list.DbFatura->setFocus();
    pressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(listed(list), (QList<int>{4, 2})); // still by title
    EXPECT_EQ(list.LFilitre->text(), QStringLiteral("Filitreli"));
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F4); });
    list.DbFatura->setFocus();
    pressKey(Qt::Key_F, Qt::ControlModifier);
    // F4 drops the seven days from the settings too, so invoice 1 is back among the four.
    EXPECT_EQ(listed(list).size(), 4);
    EXPECT_EQ(list.LFilitre->text(), QStringLiteral("Tümü"));
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(InvoiceListWindow);

} // namespace
