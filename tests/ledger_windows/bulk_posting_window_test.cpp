// The bulk posting window driven as a user drives it: the filter page's "Seç" gathers the
// invoices, a row takes another account from the picker until the page is entered again, a
// double click releases one, "Özel Seç" ticks a kind, "Fişleri Oluştur" with nothing ticked is
// refused, and with both ticked the posting dialog shows the one voucher, F9 saves it and the
// completion message counts the invoices.

#include "bulk_posting_fixture.h"

#include "ledger/windows/muhasebe_kesicileri.h"
#include "ledger/windows/tfmuhasebelestir.h"
#include "ledger/windows/tfmuhfisnew.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class BulkPostingWindow : public BulkPosting {};

// The states of the invoice grid's rows, in order.
QStringList durumlar(const ormo::ui::GridView* g) {
    QStringList r;
    for (int i = 0; i < g->gridModel().rowCount(); ++i)
        r << g->gridModel().value(i, QStringLiteral("Secim")).toString();
    return r;
}

TEST_P(BulkPostingWindow, SelectTickReleaseAndOneVoucherForThePage) {
    fatura(1, 1, 1);
    fatura(2, 1, 2);
    fatura(3, 2, 1);
    db().exec(QStringLiteral("UPDATE Fatura SET Iptal = 'x' WHERE Sirano = 3"));
    const QString yevmiye =
        QString::number(scalar(QStringLiteral("SELECT Mfisyevno FROM Msiranum")).toInt() + 1);
    ScriptedMessages m;
    m.expect(QStringLiteral("Herhangi Bir Kayıt Seçilmemiş."));
    m.expect(QStringLiteral("2 Adet Fatura Muhasebeleştirildi. Yevmiye No :") + yevmiye);
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMuhasebelestir*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->Sayfalar->currentWidget(), F->Sayfa1);
        F->EBastar->setDate(kTopluGun);
        F->EBittar->setDate(kTopluGun);
        QTest::mouseClick(F->BSec, Qt::LeftButton);
        ASSERT_EQ(F->Sayfalar->currentWidget(), F->SFatbas);
        const QString sec = TopluSecilmis(), bir = TopluBirakilmis();
        EXPECT_EQ(durumlar(F->DbFatura), QStringList({sec, sec})); // the cancelled one left out
        EXPECT_EQ(F->DbFatsatir->gridModel().rowCount(), 4);

        // Another account for the first invoice: the picker left changes nothing, one chosen
        // goes into the row; entering the page again gathers the rows as they were.
        const auto hesap = [F] {
            return F->DbFatura->gridModel().value(0, QStringLiteral("Hesapkod")).toString();
        };
        F->DbFatura->setCurrentRow(0);
        for (Qt::Key tus : {Qt::Key_Escape, Qt::Key_Return}) {
            driveNextModal([tus](QDialog*) { pressKey(tus); });
            F->DbFatura->actions().first()->trigger();
            EXPECT_EQ(hesap() == QStringLiteral("320.01"), tus == Qt::Key_Escape);
        }
        F->DbFatura->setCurrentRow(1);
        Q_EMIT F->DbFatura->rowActivated(1);
        F->Sayfalar->setCurrentWidget(F->Sayfa1);
        QTest::mouseClick(F->BSec, Qt::LeftButton);
        EXPECT_EQ(hesap(), QStringLiteral("320.01"));
        EXPECT_EQ(durumlar(F->DbFatura), QStringList({sec, sec}));

        // A double click releases the current invoice and its lines leave the line grid.
        F->DbFatura->setCurrentRow(1);
        Q_EMIT F->DbFatura->rowActivated(1);
        EXPECT_EQ(durumlar(F->DbFatura), QStringList({sec, bir}));
        EXPECT_EQ(F->DbFatsatir->gridModel().rowCount(), 2);
        // Nothing ticked: refused, no dialog.
        F->findChild<QPushButton*>(QStringLiteral("BTumbirak1"))->click();
        EXPECT_EQ(durumlar(F->DbFatura), QStringList({bir, bir}));
        F->findChild<QPushButton*>(QStringLiteral("BFisOlustur1"))->click();
        // Purchase invoices only: both.
        F->OzelSec(1);
        EXPECT_EQ(durumlar(F->DbFatura), QStringList({sec, sec}));

        driveNextModal([](QDialog* d2) {
            auto* P = qobject_cast<TFMuhFisNew*>(d2);
            ASSERT_NE(P, nullptr);
            EXPECT_EQ(P->EAciklama->text(), QStringLiteral("19.03.2026 Tarihli Faturalar (ALIŞ)"));
            EXPECT_EQ(P->Lfistipi->text(), QStringLiteral("Toplu Muhasebeleştirme"));
            QStringList satirlar;
            const ormo::ui::GridModel& g = P->DbMuhfis->gridModel();
            for (int i = 0; i < g.rowCount(); ++i)
                satirlar << g.value(i, QStringLiteral("Satirno")).toString() + u' ' +
                                g.value(i, QStringLiteral("Hesapkod")).toString();
            EXPECT_EQ(satirlar, QStringList({"1 153.01", "2 153.01", "3 191.18", "4 191.18",
                                             "5 320.01", "6 320.01"}));
            EXPECT_TRUE(P->BKaydet->isEnabled());
            driveNextModal([](QDialog* d3) {
                EXPECT_NE(qobject_cast<TRMuhfisbasim*>(d3), nullptr);
                pressKey(Qt::Key_Escape);
            });
            pressKey(Qt::Key_F9);
        });
        F->findChild<QPushButton*>(QStringLiteral("BFisOlustur1"))->click();
        EXPECT_EQ(F->Sayfalar->currentWidget(), F->Sayfa1);
        pressKey(Qt::Key_Escape);
    });
    TopluMuhasebelestirmeAc(nullptr);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Muhasebe = 'M'")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 6);
}

ORMO_COMPANY_BACKENDS(BulkPostingWindow);

} // namespace
