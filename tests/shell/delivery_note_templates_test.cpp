// The delivery-note templates of the demo company through the delivery-note list, by keys: a
// template added, changed and deleted, a note made from one with its stock, all notes made until
// the first dialog not confirmed, and templates built from the last sales invoices once.

#include "login_fixture.h"

#include "orders/windows/tfirsaliye.h"
#include "orders/windows/tfirsaliyenew.h"
#include "orders/windows/tfirssablon.h"
#include "platform/db/query.h"
#include "shell/login/windows/sirket_secimi.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

class DeliveryNoteTemplates : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        ScriptedMessages none;
        ASSERT_EQ(selectCompany([](TFSirketSec& d) {
                      confirmLogin(d, QStringLiteral("ORMO"), QStringLiteral("ormo"),
                                   QStringLiteral("DEMO"));
                  }),
                  1);
    }
    int sayi(const QString& sql) { return Dm->DBK_Ormodb.scalar(sql).toInt(); }
    static void alan(QWidget& F, const char* Ad, const QString& Metin) {
        auto* e = child<QLineEdit>(&F, QString::fromLatin1(Ad));
        e->setFocus();
        e->clear();
        typeText(Metin);
        pressKey(Qt::Key_Return);
    }
    // A line of the note dialog's first free row: the card by code, then F9.
    static void satirVeKaydet(QWidget& F, int Satir, const QString& Kod) {
        auto* grid = child<QTableView>(&F, QStringLiteral("DBsatirlar"));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(Satir, 0));
        typeText(Kod);
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
        pressKey(Qt::Key_F9);
    }
};

TEST_F(DeliveryNoteTemplates, AddedChangedUsedAndDeletedThroughTheNoteList) {
    ScriptedMessages m;
    TFirsaliye L;
    ASSERT_TRUE(showActive(&L));
    const int sablon = sayi(QStringLiteral("SELECT COUNT(*) FROM Irssabbas"));
    ASSERT_EQ(sablon, 2);
    const int notlar = sayi(QStringLiteral("SELECT COUNT(*) FROM Irsaliye"));
    const int hareket = sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar"));
    driveNextModal([&](QDialog* host) {
        auto* S = host->findChild<TFIrssablon*>();
        ASSERT_NE(S, nullptr);
        EXPECT_EQ(S->rows().rowCount(), 2);

        // A new template of a customer with one line.
        driveNextModal([&](QDialog* d) {
            EXPECT_EQ(static_cast<TFirsaliyenew*>(d)->Mod, 9);
            alan(*d, "Ecarikod", QStringLiteral("120.009"));
            satirVeKaydet(*d, 0, QStringLiteral("HZM-002"));
        });
        pressKey(Qt::Key_F7);
        EXPECT_EQ(S->rows().rowCount(), 3);
        const int yeni = S->currentKey().toInt();
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT COUNT(*) FROM Irssabsat WHERE Irsaliyeno = %1").arg(yeni)),
            1);

        // Changed: a second line.
        driveNextModal([&](QDialog* d) {
            EXPECT_EQ(static_cast<TFirsaliyenew*>(d)->Mod, 10);
            satirVeKaydet(*d, 1, QStringLiteral("HZM-003"));
        });
        pressKey(Qt::Key_F8);
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT COUNT(*) FROM Irssabsat WHERE Irsaliyeno = %1").arg(yeni)),
            2);

        // F4: a note of today from the template, with its stock.
        driveNextModal([&](QDialog* d) {
            EXPECT_EQ(static_cast<TFirsaliyenew*>(d)->Mod, 1);
            alan(*d, "Ebelgeno", QStringLiteral("SAB0001"));
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F4);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Irsaliye")), notlar + 1);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Irssatir INNER JOIN Irsaliye ON "
                                      "Irsaliye.Sirano = Irssatir.Irsaliyeno WHERE "
                                      "Irsaliye.Ibelgeno = 'SAB0001'")),
                  2);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), hareket + 2);

        // F12: the first template's note is made, the second dialog is left: the run stops.
        // (The second dialog's driver is queued once the first dialog has closed.)
        driveNextModal([&](QDialog* d) {
            alan(*d, "Ebelgeno", QStringLiteral("SAB0002"));
            pressKey(Qt::Key_F9);
            driveNextModal([](QDialog* d2) { d2->done(0); });
        });
        pressKey(Qt::Key_F12);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Irsaliye")), notlar + 2);

        // Deleted with its lines.
        S->moveTo(QStringLiteral("Sirano"), yeni);
        m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
        pressKey(Qt::Key_F3);
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT COUNT(*) FROM Irssabsat WHERE Irsaliyeno = %1").arg(yeni)),
            0);
        EXPECT_EQ(S->rows().rowCount(), 2);

        // Built from the last sales invoices: once for the accounts without one, then nothing.
        S->SonFaturalardanOlustur();
        const int kurulan = S->rows().rowCount();
        EXPECT_GT(kurulan, 2);
        S->SonFaturalardanOlustur();
        EXPECT_EQ(S->rows().rowCount(), kurulan);
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
}

TEST_F(DeliveryNoteTemplates, EachCommandWantsItsRightOfTheNoteList) {
    ScriptedMessages m;
    // Notes may be changed (3) but neither added (2) nor deleted (5).
    Dm->DBK_Zodozezel.exec(QStringLiteral("UPDATE User SET Irsaliye = '10110' WHERE Userkod = "
                                          "'ORMO'"));
    TFirsaliye L;
    TFIrssablon S(L);
    S.setWindowFlag(Qt::Window);
    ASSERT_TRUE(showActive(&S));
    for (QPushButton* b : {S.BYeni, S.BOlustur, S.BTumu, S.BSil})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(S.BDuzelt->isEnabled());
    const int sablon = sayi(QStringLiteral("SELECT COUNT(*) FROM Irssabbas"));
    const int notlar = sayi(QStringLiteral("SELECT COUNT(*) FROM Irsaliye"));
    S.grid()->setFocus();
    for (Qt::Key k : {Qt::Key_F7, Qt::Key_F4, Qt::Key_F12, Qt::Key_F3})
        pressKey(k);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Irssabbas")), sablon);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Irsaliye")), notlar);
    EXPECT_TRUE(m.shown().empty());
}

} // namespace
