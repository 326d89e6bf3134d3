// The instalment windows driven offscreen with keys: the customer list opening a customer's
// status, sales by amount from the status window with their checks and quick thousands, the
// cancel of a down payment, the deletes and the rights of the sale commands.

#include "instalment_fixture.h"
#include "instalments/musteri_durumu.h"
#include "instalments/sozlesme_servisi.h"
#include "instalments/windows/tfmussatis.h"
#include "instalments/windows/tfmustaksits.h"
#include "instalments/windows/tfmusteriler.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/ui/anahtar_kutusu.h"
#include "support/gui/gui_driver.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The question F3 asks before a delete. It also comes first when the delete is then refused.
const QString kSilmeOnayi = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

// Adds nothing to the shared fixture; a class of its own gives these tests their own suite name
// and their own set of backends. The tests either press keys in the status window and look at the
// tables, or run the sale dialog directly and look at the record it fills.
class InstalmentWindows : public InstalmentWindowTest {};
ORMO_COMPANY_BACKENDS(InstalmentWindows);

// A sale of 1000 with 100 down leaves 900, which becomes three instalments of 300, while the 100
// goes into the cash box the dialog had already selected.
TEST_P(InstalmentWindows, F5SellsInInstalmentsWithADownPaymentIntoTheDefaultBox) {
    TFMustaksits& w = ac();
    EXPECT_TRUE(w.isEmpty());
    EXPECT_EQ(w.LBakiye->text(), QStringLiteral("0,00"));
    // Set before F5 is pressed, because that key opens the dialog and returns only when it has
    // closed.
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMussatis*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Satış Girişi..."));
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        EXPECT_EQ(F->LAd->text(), QStringLiteral("Ayşe Kaya"));
        EXPECT_TRUE(F->GTaksit->isVisible());
        EXPECT_TRUE(fitsTheScreen(F));
        EXPECT_EQ(emptyVisibleGroups(F), QStringList());
        EXPECT_EQ(F->ETaksayisi->value(), 4) << "the program's proposed count";
        EXPECT_EQ(anahtarKutusuSecili(F->EKasa), 1);
        retypeText(F->ETutar, QStringLiteral("1000"));
        retypeText(F->Eaciklama, QStringLiteral("Koltuk Takımı"));
        retypeText(F->ETaksayisi, QStringLiteral("3"));
        retypeText(F->EPesmiktar, QStringLiteral("100"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F5);
    ASSERT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sozlesme")), 1);
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 300, 300}));
    ormo::db::Query q(db(), QStringLiteral("SELECT Tur, Giren, Aciklama FROM Kasahar"));
    q.open();
    // Reading fields needs a current row, so an empty result ends the test here.
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Tur")), 35);
    EXPECT_EQ(q.asDouble(QStringLiteral("Giren")), 100);
    EXPECT_EQ(q.asText(QStringLiteral("Aciklama")),
              QStringLiteral("Koltuk Takımı, Sözleşme Peşinatı, Ayşe Kaya"));
    q.close();
    // One contract row and three instalment rows.
    EXPECT_EQ(w.rows().rowCount(), 4);
    EXPECT_EQ(w.currentValue(QStringLiteral("Tur")).toInt(), TaksitliSatis)
        << "the saved contract is current";
    EXPECT_EQ(w.currentValue(QStringLiteral("Turadi")).toString(), QStringLiteral("TaksitliSatış"));
    // The whole sale counts as debt and the down payment as credit: 1000 - 100 = 900.
    EXPECT_EQ(w.LBorc->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(w.LAlacak->text(), QStringLiteral("100,00"));
    EXPECT_EQ(w.LBakiye->text(), QStringLiteral("900,00"));
    // This balance follows the date filter, unlike the one above it. Clearing the filter brings in
    // the later instalments, and the two become equal at 900.
    EXPECT_EQ(w.LFilbak->text(), QStringLiteral("0,00")) << "nothing due yet";
    w.SbTemizle->click();
    EXPECT_EQ(w.LFilbak->text(), QStringLiteral("900,00")) << "every date";
}

// A cash sale is stored as a contract whose down payment is its whole amount, so it has no
// instalments and its balance is 0.
TEST_P(InstalmentWindows, F4SellsInCashAndSpaceAddsThousands) {
    ac();
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMussatis*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_FALSE(F->GTaksit->isVisible());
        retypeText(F->ETutar, QStringLiteral("25"));
        // Space multiplies the amount by a thousand: 25 becomes 25000.
        pressKey(Qt::Key_Space);
        EXPECT_EQ(F->ETutar->value(), 25000);
        F->ETutar->setValue(150000000);
        // The key acts on the field with the focus, and setting a value from code does not give
        // it. A thousand times 150000000 would pass the field's limit, so the amount is left
        // unchanged.
        F->ETutar->setFocus();
        pressKey(Qt::Key_Space);
        EXPECT_EQ(F->ETutar->value(), 150000000) << "not above the limit";
        retypeText(F->ETutar, QStringLiteral("750"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Pesmiktar FROM Sozlesme")), 750);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tur FROM Sozlesme")), PesinSatis);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Giren) FROM Kasahar WHERE Tur = 35")), 750);
    EXPECT_TRUE(taksitler().empty());
    EXPECT_EQ(w_->LBakiye->text(), QStringLiteral("0,00"));
}

// Each case prepares one refusal, sees its message, then repairs the same dialog and saves it.
// This shows both the order of the checks and that a refused save can be carried on with.
TEST_P(InstalmentWindows, TheSaleDialogChecksInItsOrder) {
    const QDate bugun = QDate::currentDate();
    struct Durum {
        int Tur;
        // Sets only what the case needs; the remaining fields keep the values the dialog opened
        // with, so that the checks ahead of the wanted one pass.
        std::function<void(TFMussatis&)> hazirla;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {TaksitliSatis, [](TFMussatis& F) { F.ETarih->setDate({}); },
         "Satış Tarihini Girmelisiniz !.."},
        {TaksitliSatis, [](TFMussatis&) {}, "Satış Miktarını Girmelisiniz !.."},
        {TaksitliSatis,
         [](TFMussatis& F) {
             // Both the down payment's date and its cash box are missing here, and the date has to
             // be reported first. The next case keeps the date and reaches the box.
             F.ETutar->setValue(1000);
             F.EPesmiktar->setValue(100);
             F.EPestarih->setDate({});
             anahtarKutusuSec(F.EKasa, 0);
         },
         "Peşinat Tarihini Girmelisiniz !.."},
        {TaksitliSatis,
         [](TFMussatis& F) {
             F.ETutar->setValue(1000);
             F.EPesmiktar->setValue(100);
             anahtarKutusuSec(F.EKasa, 0);
         },
         "Bir Kasa Seçmelisiniz !.."},
        {PesinSatis,
         [](TFMussatis& F) {
             // A cash sale needs a box even with no down payment typed, since its whole amount
             // goes there.
             F.ETutar->setValue(1000);
             anahtarKutusuSec(F.EKasa, 0);
         },
         "Bir Kasa Seçmelisiniz !.."},
        {TaksitliSatis,
         [](TFMussatis& F) {
             // With no down payment entered, the check that answers is the one for the number of
             // instalments.
             F.ETutar->setValue(1000);
             F.ETaksayisi->setValue(0);
         },
         "Taksit Sayısını Girmelisiniz !.."},
        {TaksitliSatis,
         [](TFMussatis& F) {
             F.ETutar->setValue(1000);
             F.ETakbastar->setDate({});
         },
         "Taksit Başlangıç Tarihini Girmelisiniz !.."},
        {TaksitliSatis,
         [](TFMussatis& F) {
             // One hundredth above the amount is refused, while exactly 1000 is accepted further
             // down, so the limit itself is allowed.
             F.ETutar->setValue(1000);
             F.EPesmiktar->setValue(1000.01);
         },
         "Peşinat Satış Miktarından Büyük Olamaz !.."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.mesaj);
        ScriptedMessages m;
        // A fresh dialog for each case, so that nothing set for one refusal reaches the next.
        TFMussatis F;
        SozlesmeTemizle(F.Kayit);
        F.Kayit.Musteri = musteri_;
        F.Kayit.Tur = d.Tur;
        F.Kayit.Mod = 1;
        F.Kayit.Taksitsay = 3;
        driveNextModal([&](QDialog*) {
            d.hazirla(F);
            m.expect(QString::fromUtf8(d.mesaj));
            pressKey(Qt::Key_F9);
            EXPECT_TRUE(F.isVisible());
            // The amount the checks allow: a down payment up to the amount.
            F.ETarih->setDate(bugun);
            F.ETutar->setValue(1000);
            // A cash sale gets 0 here and still ends with 1000 in the record, because the dialog
            // takes its amount as the down payment.
            F.EPesmiktar->setValue(d.Tur == TaksitliSatis ? 1000 : 0);
            F.EPestarih->setDate(bugun);
            F.ETaksayisi->setValue(3);
            F.ETakbastar->setDate(bugun);
            // Box 2 and not the default 1, so the check of the record proves that the choice was
            // carried over.
            anahtarKutusuSec(F.EKasa, 2);
            pressKey(Qt::Key_F9);
        });
        EXPECT_EQ(F.exec(), 1);
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(F.Kayit.Kasasira, 2);
        EXPECT_EQ(F.Kayit.Pesmiktar, 1000);
    }
}

// 1000 less 250 down gives three instalments of 250. The cancel pays the 250 back out and adds a
// fourth instalment for it, so the customer owes the full 1000 again.
TEST_P(InstalmentWindows, ACancelledDownPaymentBecomesAnInstalmentAndTheDeleteReversesNoMore) {
    const SozlesmeKaydi k = satis(TaksitliSatis, 1000, 250, 3);
    TFMustaksits& w = ac();
    satiraGit(k.Sirano, TaksitliSatis);
    {
        ScriptedMessages m;
        // Two messages come in this order: the question, answered with 1 to go on, and then the
        // notice that the instalment was added.
        m.expect(QStringLiteral("Peşinatı İptal Etmek İstediğinize Emin misiniz ?.."), 1)
            .expect(QStringLiteral("Sözleşme Peşinatı İptal Edilip Hesaba Bugün Tarihli Bir "
                                   "Taksit Eklendi."));
        w.APesinatIptal->trigger();
        EXPECT_TRUE(m.allAnswered());
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT Cikan FROM Kasahar WHERE Cikan > 0")), 250);
    ASSERT_EQ(miktarlar(), (std::vector<double>{250, 250, 250, 250}));
    EXPECT_EQ(taksitler().back().Vade, QDate::currentDate());
    EXPECT_EQ(w.currentValue(QStringLiteral("Tur")).toInt(), TaksitliSatis);
    // The contract and its four instalments.
    EXPECT_EQ(w.rows().rowCount(), 5);
    {
        ScriptedMessages m;
        // With the down payment already cancelled, a second attempt gets a message and changes
        // nothing.
        m.expect(PesinatYokMesaji());
        w.APesinatIptal->trigger();
        m.expect(kSilmeOnayi, 1);
        pressKey(Qt::Key_F3);
        EXPECT_TRUE(m.allAnswered());
    }
    // The 250 in and the 250 out stay in the cash table and already balance, so deleting the
    // contract books no further movement.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sozlesme")), 0);
    EXPECT_TRUE(w.isEmpty());
}

// 600 in two gives 300 each. Deleting the first moves its 300 onto the other, which then holds all
// 600 and is refused as the last open one.
TEST_P(InstalmentWindows, F3DeletesAnOpenInstalmentButNotTheLastOne) {
    satis(TaksitliSatis, 600, 0, 2);
    TFMustaksits& w = ac();
    // Read before the delete, so the second instalment's number is still at hand once the first
    // has gone.
    auto t = taksitler();
    satiraGit(t[0].Sirano, kTaksitSatiri);
    ScriptedMessages m;
    m.expect(kSilmeOnayi, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(miktarlar(), (std::vector<double>{600}));
    satiraGit(t[1].Sirano, kTaksitSatiri);
    // The question is asked before the rule is checked, so even a delete that will be refused
    // needs its answer.
    m.expect(kSilmeOnayi, 1)
        .expect(QStringLiteral("Hesapta En Az Bir Ödenmemiş Taksit Kalmalı !.."));
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(miktarlar(), (std::vector<double>{600}));
    // The refused delete leaves the current row where it was.
    EXPECT_EQ(w.currentValue(QStringLiteral("Sirano")).toInt(), t[1].Sirano);
}

TEST_P(InstalmentWindows, RowsShowTheirKindAndWhetherTheyAreDueOrCollected) {
    const QDate bugun = QDate::currentDate();
    const SozlesmeKaydi k = satis(TaksitliSatis, 900, 0, 3, bugun.addMonths(-1));
    const auto t = taksitler();
    // The third instalment is collected ahead of time, which gives the list a paid row beside the
    // unpaid ones.
    tahsilEt(t[2].Sirano);
    TFMustaksits& w = ac();
    EXPECT_TRUE(fitsTheScreen(&w));
    // Asks the grid for the style of a row without painting it. The row is found by a key made of
    // number and kind, as a contract and an instalment could share a number.
    const auto stil = [&](int Sirano, int Tur) {
        const int satir =
            w.rows().findRow(QStringLiteral("Anahtar"), MusteriHareketAnahtari(Sirano, Tur));
        EXPECT_GE(satir, 0);
        ormo::ui::CellStyle s;
        w.grid()->styleCell(w.rows().index(satir, 3), false, s);
        return s;
    };
    // From here on the name satis means this style and hides the fixture's method, so no further
    // sale can be made with it in this test.
    const ormo::ui::CellStyle satis = stil(k.Sirano, TaksitliSatis);
    EXPECT_EQ(satis.background, QColor(Qt::darkGreen));
    EXPECT_EQ(satis.text, QColor(Qt::white));
    EXPECT_TRUE(satis.font.bold());
    const ormo::ui::CellStyle gecmis = stil(t[0].Sirano, kTaksitSatiri);
    EXPECT_EQ(gecmis.text, QColor(Qt::red));
    EXPECT_TRUE(gecmis.font.bold());
    EXPECT_EQ(stil(t[1].Sirano, kTaksitSatiri).text, QColor(Qt::blue)) << "due today, not late";
    const ormo::ui::CellStyle tahsil = stil(t[2].Sirano, kTaksitSatiri);
    EXPECT_EQ(tahsil.text, QColor(Qt::gray));
    EXPECT_FALSE(tahsil.font.bold());
    ASSERT_TRUE(w.moveTo(QStringLiteral("Anahtar"), MusteriHareketAnahtari(t[2].Sirano, 11)));
    EXPECT_EQ(w.currentValue(QStringLiteral("Tahtipadi")).toString(),
              QStringLiteral("NakitTahsil"));
    EXPECT_EQ(w.currentValue(QStringLiteral("Taksittipiadi")).toString(),
              QStringLiteral("Vadesinde"));
    ASSERT_TRUE(w.moveTo(QStringLiteral("Anahtar"), MusteriHareketAnahtari(t[0].Sirano, 11)));
    EXPECT_EQ(w.currentValue(QStringLiteral("Tahtipadi")).toString(), QStringLiteral("Beklemede"));
    // The first two instalments of 300 are counted; the third has been collected.
    EXPECT_EQ(w.LFilbak->text(), QStringLiteral("600,00")) << "due by today";
    // Every order a title offers reads the same rows; the date order puts the sale first.
    for (const char* alan : {"Sirano", "Turadi", "Aciklama", "Aldigi", "Taksit", "Odedigi",
                             "Tahtipadi", "Tahtarih", "IlgiliSozlesme", "Taksittipiadi", "Tarih"}) {
        // The date order stands last in the list on purpose of the checks below the loop: they
        // read rows 0 and 1 in the order the final round leaves behind.
        ASSERT_TRUE(w.sortBy(QLatin1String(alan))) << alan;
        w.refresh();
        EXPECT_EQ(w.rows().rowCount(), 4) << alan;
        EXPECT_TRUE(w.rowsIn(w.currentOrder())->canSlice()) << alan << ": read on demand";
    }
    // The instalment due a month ago comes ahead of the sale itself.
    EXPECT_EQ(w.rows().value(0, QStringLiteral("Tur")).toInt(), kTaksitSatiri);
    EXPECT_EQ(w.rows().value(1, QStringLiteral("Tur")).toInt(), TaksitliSatis)
        << "on the first due date the sale comes before its instalment";
}

// What is typed is searched in the column the list is ordered by, so the same keys mean a date in
// one order and a description in another.
TEST_P(InstalmentWindows, TypedKeysFindByTheDateOrTheDescriptionOfTheOrder) {
    // The sale "Televizyon" today, its instalments due from a month ago.
    satis(TaksitliSatis, 900, 0, 3, QDate::currentDate().addMonths(-1));
    const auto t = taksitler();
    TFMustaksits& w = ac();
    const auto anahtar = [&] { return w.currentValue(QStringLiteral("Anahtar")); };
    // The list opens in date order, so a full date leads straight to the instalment due on it.
    typeText(t[2].Vade.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(anahtar(), MusteriHareketAnahtari(t[2].Sirano, kTaksitSatiri)) << "by its due date";
    QHeaderView* basliklar = w.grid()->horizontalHeader();
    const int aciklama = w.rows().columnOf(QStringLiteral("Aciklama"));
    // Header clicks are handled by the header's viewport, so the point is worked out there, a
    // little inside the title's left edge.
    QTest::mouseClick(basliklar->viewport(), Qt::LeftButton, {},
                      QPoint(basliklar->sectionViewportPosition(aciklama) + 5, 5));
    EXPECT_TRUE(w.searchText().isEmpty()) << "a new order starts a new search";
    typeText(QStringLiteral("tel"));
    // The three typed letters are enough to reach "Televizyon", and the row found is the contract,
    // not one of its instalments.
    EXPECT_EQ(anahtar(), MusteriHareketAnahtari(t[0].Sozlesme, TaksitliSatis))
        << "by its description, whatever the case";
}

// A right that is missing has to switch off the button or action and also its key, so both are
// tried, and the stored data is compared before and after.
TEST_P(InstalmentWindows, WithoutTheirRightsTheSaleCollectionAndCancelKeysDoNothing) {
    const SozlesmeKaydi k = satis(TaksitliSatis, 600, 100, 2);
    const struct {
        // Counted from 1, each character is one right. The first string has 0 at places 7 and 10
        // and ends after 12, so right 13 is missing and counts as refused. The second has 0 at 11
        // and 12 and 1 at 13.
        const char* Haklar;
        bool Satis, Tahsilat, Iptal;
    } durumlar[] = {
        {"111111011011", false, true, false},
        {"1111111111001", true, false, true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Haklar);
        // The rights are set before the window is opened, in each round anew.
        setUserRights(QStringLiteral("Taksit"), QString::fromLatin1(d.Haklar));
        const auto once = durum();
        TFMustaksits& w = ac();
        EXPECT_EQ(w.BSatis->isEnabled(), d.Satis) << "right 7";
        EXPECT_EQ(w.Btahsil->isEnabled(), d.Tahsilat) << "right 11";
        EXPECT_EQ(w.ATahsilIptal->isEnabled(), d.Iptal) << "right 13";
        EXPECT_EQ(w.APesinatIptal->isEnabled(), d.Iptal) << "right 13";
        // On the contract a key that acts would say that it needs an instalment.
        satiraGit(k.Sirano, TaksitliSatis);
        // No message is expected in this block, and none is scripted for the keys that follow.
        ScriptedMessages m;
        if (!d.Satis) {
            pressKey(Qt::Key_F4);
            pressKey(Qt::Key_F5);
            EXPECT_FALSE(w.BSil->isEnabled()) << "right 10";
        }
        if (!d.Tahsilat)
            pressKey(Qt::Key_F12);
        if (!d.Iptal)
            pressKey(Qt::Key_P, Qt::ControlModifier);
        // The keys pressed above must have written nothing.
        EXPECT_EQ(durum(), once);
    }
}

// The sale and the receipt belong to the fixture's customer M1, while A1 exists so that the list
// has another row to start from. Finding M1 by typing shows that Enter opens the chosen customer
// and not simply the first.
TEST_P(InstalmentWindows, TheCustomerListOpensTheChosenCustomersStatus) {
    musteri(QStringLiteral("A1"), QStringLiteral("Zehra"), QStringLiteral("Ak"));
    satis(PesinSatis, 500);
    // The receipt is written straight into its table with 0 for both its cash and its bank
    // movement, so it has no booking behind it.
    ormo::db::Query makbuz(db(), QStringLiteral("INSERT INTO Musteritah (Musteri, Kasahar, "
                                                "Bankahar, Tarih, Tutar) VALUES (:M, 0, 0, :T, "
                                                "120)"));
    makbuz.bind(QStringLiteral("M"), musteri_).bindDate(QStringLiteral("T"), QDate(2026, 2, 1));
    makbuz.execSql();
    TFMusteriler liste;
    ASSERT_TRUE(showActive(&liste));
    EXPECT_TRUE(fitsTheScreen(&liste));
    liste.grid()->setFocus();
    EXPECT_EQ(liste.currentValue(QStringLiteral("Kod")).toString(), QStringLiteral("A1"));
    typeText(QStringLiteral("M"));
    EXPECT_EQ(liste.currentValue(QStringLiteral("Kod")).toString(), QStringLiteral("M1"));
    driveNextModal([&](QDialog* d) {
        // The status window sits inside the dialog as a child, so it is searched for there instead
        // of casting the dialog itself.
        auto* F = d->findChild<TFMustaksits*>();
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LAd->text(), QStringLiteral("Ayşe Kaya"));
        EXPECT_EQ(F->rows().rowCount(), 1);
        // The cash sale counts as paid in full; the receipt of 120 is not added to this sum.
        EXPECT_EQ(F->LAlacak->text(), QStringLiteral("500,00"));
        ASSERT_EQ(F->Dbtahsilat->gridModel().rowCount(), 1) << "the receipts' page";
        EXPECT_TRUE(fitsTheScreen(d));
        EXPECT_EQ(F->Dbtahsilat->gridModel().value(0, QStringLiteral("Tutar")).toDouble(), 120);
        // Closing the dialog is what lets the Enter key press below return.
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_Return);
}

} // namespace
