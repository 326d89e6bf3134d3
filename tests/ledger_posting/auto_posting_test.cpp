// With automatic posting set, a user's new sales invoice opens the posting dialog at once: the
// draft debits the customer 118 and credits VAT 18 and the sale 100; F9 saves the voucher and
// the list shows the invoice posted. The list's ledger items then work on that voucher.

#include "program_session.h"

#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffaturanew.h"
#include "ledger/windows/tfmuhfisnew.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class AutoPosting : public ProgramSession {};

// Drives the posting dialog when it comes up, looking without blocking the windows that come
// before it.
void whenPostingShows(std::function<void(TFMuhFisNew*)> drive) {
    auto* t = new QTimer(qApp);
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, qApp, [t, drive] {
        auto* M = qobject_cast<TFMuhFisNew*>(QApplication::activeModalWidget());
        if (!M || !M->isActiveWindow())
            return;
        t->stop();
        t->deleteLater();
        drive(M);
        if (M->isVisible()) {
            ADD_FAILURE() << "the posting dialog is still open";
            M->done(-1000);
        }
    });
    t->start();
}

TEST_P(AutoPosting, ANewSalesInvoiceIsPostedRightAfterItsSave) {
    ScriptedMessages m;
    login();
    cards();
    for (const char* kod : {"120", "120.001", "391", "391.18", "600", "600.01"})
        db().exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) SELECT "
                                 "COALESCE(MAX(Sirano), 0) + 1, :K, :K2 FROM Hesplan"),
                  {{QStringLiteral("K"), QString::fromLatin1(kod)},
                   {QStringLiteral("K2"), QString::fromLatin1(kod)}});
    db().exec(QStringLiteral("UPDATE Carikart SET Muhsatkod = '120.001'"));
    db().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani) VALUES ('K1', 18)"));
    db().exec(QStringLiteral("UPDATE Stokkart SET Muhsatkod = '600.01', Kdvorani = 'K1'"));
    db().exec(QStringLiteral("INSERT INTO Kdvtan (Kdvor, Kdvhesp) VALUES (18, '391.18')"));
    db().exec(QStringLiteral("UPDATE Params SET Otomuhasebe = 1, Kapatsoru = 0"));
    ASSERT_TRUE(showActive(mainform_.get()));
    mainform_->GirisEylemi(QStringLiteral("Fatura"))->trigger();
    auto* list = mainform_->findChild<TFFatura*>();
    ASSERT_NE(list, nullptr);
    list->DbFatura->setFocus();

    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFFaturanew*>(d);
        ASSERT_NE(F, nullptr);
        typeText(QStringLiteral("F-1"));
        child<QLineEdit>(F, QStringLiteral("Ecarikod"))->setFocus();
        typeText(QStringLiteral("120.001"));
        leaveCell();
        pressKey(Qt::Key_F12);
        typeText(QStringLiteral("S1"));
        leaveCell();
        toColumn(F, QStringLiteral("Dfmiktar"));
        typeText(QStringLiteral("1"));
        leaveCell();
        // The posting follows the save, once the invoice dialog has closed.
        whenPostingShows([](TFMuhFisNew* M) {
            const ormo::ui::GridModel& g = M->DbMuhfis->gridModel();
            ASSERT_EQ(g.rowCount(), 3);
            const struct {
                const char* Kod;
                double Borc, Alacak;
            } satirlar[] = {{"120.001", 118, 0}, {"391.18", 0, 18}, {"600.01", 0, 100}};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(g.value(i, QStringLiteral("Hesapkod")).toString(),
                          QString::fromLatin1(satirlar[i].Kod));
                EXPECT_DOUBLE_EQ(g.value(i, QStringLiteral("Borc")).toDouble(), satirlar[i].Borc);
                EXPECT_DOUBLE_EQ(g.value(i, QStringLiteral("Alacak")).toDouble(),
                                 satirlar[i].Alacak);
            }
            EXPECT_TRUE(M->BKaydet->isEnabled());
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F9);
    });
    m.expect(QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..")); // the print
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());
    ASSERT_EQ(list->rows().rowCount(), 1);
    EXPECT_EQ(list->currentValue(QStringLiteral("Muhasebe")).toString(), QStringLiteral("M"));
    EXPECT_EQ(list->currentValue(QStringLiteral("Muhfisno")).toInt(),
              value(QStringLiteral("SELECT Sirano FROM Fishead")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 3);

    // Posting again is refused. Cutting the link keeps the voucher and clears the mark; the
    // invoice posts anew, and cancelling that voucher deletes it and clears the mark.
    list->DbFatura->setFocus();
    m.expect(QStringLiteral("Bu Fatura Muhasebeleştirilmiş !.."));
    pressKey(Qt::Key_M, Qt::ControlModifier);
    m.expect(
        QStringLiteral("Bu Faturanın Muhasebe Bağlantısını Koparmak İstediğinize Emin misiniz ?.."),
        1);
    m.expect(QStringLiteral(
        "Muhasebe Bağlantısı Kesildi. Muhasebe Fişini Ayrıca Elle Düzenlemeyi Unutmayın."));
    list->MuhasebeBaglantisiKesClick();
    EXPECT_TRUE(list->currentValue(QStringLiteral("Muhasebe")).toString().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 1);
    whenPostingShows([](TFMuhFisNew*) { pressKey(Qt::Key_F9); });
    m.expect(QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..")); // the print
    list->DbFatura->setFocus();
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(list->currentValue(QStringLiteral("Muhasebe")).toString(), QStringLiteral("M"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 2);
    const int ikinci = list->currentValue(QStringLiteral("Muhfisno")).toInt();
    m.expect(QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?.."), 1);
    m.expect(QStringLiteral("00002 Yevmiye Nolu Muhasebe Fişi Silindi !.."));
    pressKey(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(list->currentValue(QStringLiteral("Muhasebe")).toString().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fishead WHERE Sirano = %1").arg(ikinci)),
              0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, AutoPosting, ::testing::ValuesIn(testBackends()),
                         [](const auto& info) { return backendName(info.param); });

} // namespace
