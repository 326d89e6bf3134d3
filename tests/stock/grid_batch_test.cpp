/*
 * Exercises quantity entry by colour and size, and the balances of batches. The grid tests type
 * into TFRenkbedenMiktar and check the work table Drenksatir; another call collects stored
 * movements into Drenkasil. The batch tests fill invoice, delivery note and manual movement
 * tables, recompute Lotkart from them, and then check batch entry against such balances. Dialog
 * handlers and expected messages are set up before the call that opens the window, because that
 * call blocks until it closes.
 */
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "stock/lot_takip.h"
#include "stock/renk_beden_miktar.h"
#include "stock/windows/tflotfatgirnew.h"
#include "stock/windows/tflottakip.h"
#include "stock/windows/tfrenkbedenmiktar.h"
#include "stok_pencere_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Both cards use size set 1 with S, M and L. Card 1 has two colours and so six variants; card 2
// has sizes only, stored as three variants with colour 0.
class GridBatch : public StokPencereTest {
protected:
    void SetUp() override {
        StokPencereTest::SetUp();
        // Returning early keeps the inserts below from running when the base fixture has skipped
        // or failed.
        if (IsSkipped() || HasFatalFailure())
            return;
        kartEkle({1, "A001", "Gömlek", "", 0, 0, 0, 0, "", 1});
        kartEkle({2, "A002", "Çorap", "", 0, 0, 0, 0, "", 1});
        renkEkle(1, QStringLiteral("KIRMIZI"));
        renkEkle(2, QStringLiteral("MAVİ"));
        bedenEkle(1, QStringLiteral("STD"),
                  {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")});
        for (int renk : {1, 2})
            for (int n = 1; n <= 3; ++n)
                varyant(1, renk, n);
        for (int n = 1; n <= 3; ++n)
            varyant(2, 0, n);
    }
    // The index follows from the size line, as all variants here belong to set 1: n = 2 gives 102.
    void varyant(int Stsirano, int Renk, int n) {
        db().exec(QStringLiteral("INSERT INTO Renkbeden (Stsirano, Renksirano, Bedensirano, "
                                 "Bedenindeks) VALUES (:S, :R, :N, :I)"),
                  {{QStringLiteral("S"), Stsirano},
                   {QStringLiteral("R"), Renk},
                   {QStringLiteral("N"), n},
                   {QStringLiteral("I"), 100 + n}});
    }
    // The quantity grid of line 1 of a card, driven by `drive`; returns its result.
    int izgara(int Stsirano, const std::function<void(TFRenkbedenMiktar*)>& drive) {
        TFRenkbedenMiktar F;
        F.StokNo = Stsirano;
        F.BedenTipi = 1;
        // Must stay the same line number that hucreler() filters on, otherwise the saved cells
        // would not be found.
        F.FisSatirNo = 1;
        driveNextModal([&](QDialog*) { drive(&F); });
        return F.exec();
    }
    QStringList hucreler() {
        return satirlar(QStringLiteral("SELECT Renkkod, Bedenadi, Miktar, Durum FROM ") +
                        db().work(QStringLiteral("Drenksatir")) +
                        QStringLiteral(" WHERE Fatsatirno = 1 ORDER BY Renksirano, Bedensatir"));
    }
    // An empty Iptal leaves the invoice counted, while "x" marks it as cancelled and keeps its
    // lines out of the balances.
    void fatura(int Sirano, const char* Iptal) {
        db().exec(
            QStringLiteral("INSERT INTO Fatura (Sirano, Iptal) VALUES (:S, :I)"),
            {{QStringLiteral("S"), Sirano}, {QStringLiteral("I"), QString::fromLatin1(Iptal)}});
    }
    // Tur 1 brings stock in and 2 takes it out. A Kaynak of 1 marks a line taken over from a
    // delivery note, whose quantity is counted there and not a second time from the invoice.
    void faturaSatiri(int Fatura, int Stsirano, const char* Lot, const QDate& Tarih, int Tur,
                      double Miktar, int Kaynak = 0) {
        db().exec(QStringLiteral("INSERT INTO Fatsatir (Ffatsirano, FsStsirano, Fslotno, "
                                 "Fslottar, Fstur, Fsasilmik, Fslotkaynak) VALUES (:F, :S, :L, "
                                 ":T, :Y, :M, :K)"),
                  {{QStringLiteral("F"), Fatura},
                   {QStringLiteral("S"), Stsirano},
                   {QStringLiteral("L"), QString::fromLatin1(Lot)},
                   {QStringLiteral("T"), Tarih},
                   {QStringLiteral("Y"), Tur},
                   {QStringLiteral("M"), Miktar},
                   {QStringLiteral("K"), Kaynak}});
    }
    // "L1 1 25" reads as batch, card and balance. Sorting by card first groups the rows the way
    // the recompute is limited, one card at a time.
    QStringList lotlar() {
        return satirlar(QStringLiteral("SELECT Lotno, Stsirano, Mevcut FROM Lotkart ORDER BY "
                                       "Stsirano, Lotno"));
    }
};

// Fills the grid by keyboard, saves it, then opens it again on the kept rows. The second half
// depends on the quantities saved by the first.
TEST_P(GridBatch, AColourSizeLineIsEnteredThroughTheGrid) {
    EXPECT_EQ(
        izgara(1,
               [](TFRenkbedenMiktar* F) {
                   ASSERT_EQ(F->GMiktar->rowCount(), 2);
                   ASSERT_EQ(F->GMiktar->columnCount(), 3);
                   EXPECT_EQ(F->GMiktar->verticalHeaderItem(1)->text(), QStringLiteral("MAVİ"));
                   EXPECT_EQ(F->GMiktar->horizontalHeaderItem(2)->text(), QStringLiteral("L"));
                   // Return moves to the next size, and from the last size to the first one of the
                   // next colour, so after three values the cursor stands on row 1.
                   for (const char* c : {"1", "2", "3"}) {
                       typeText(QString::fromLatin1(c));
                       pressKey(Qt::Key_Return);
                   }
                   EXPECT_EQ(F->GMiktar->currentRow(), 1);
                   // MAVİ S is passed over without typing and is later stored as 0. The 4 goes
                   // into MAVİ M, and the total already reads 1 + 2 + 3 + 4 = 10 before that cell
                   // is left.
                   pressKey(Qt::Key_Return);
                   typeText(QStringLiteral("4"));
                   EXPECT_EQ(F->ToplamMiktar, 10);
                   pressKey(Qt::Key_Return);
                   pressKey(Qt::Key_Return); // from the last cell back to the first
                   EXPECT_EQ(F->GMiktar->currentRow(), 0);
                   EXPECT_EQ(F->GMiktar->currentColumn(), 0);
                   pressKey(Qt::Key_F9);
               }),
        1);
    // All six cells are stored, including those never typed in, which get quantity 0.
    EXPECT_EQ(hucreler(), (QStringList{"KIRMIZI S 1 1", "KIRMIZI M 2 1", "KIRMIZI L 3 1",
                                       "MAVİ S 0 1", "MAVİ M 4 1", "MAVİ L 0 1"}));

    // Opened again it shows what is kept; a changed cell changes only its own row.
    ScriptedMessages m;
    m.expect(QStringLiteral("Miktarlara sadece sayı giriniz."))
        .expect(QStringLiteral("Miktarı doğru giriniz. Satır : 2 , Sütun : 2"));
    izgara(1, [](TFRenkbedenMiktar* F) {
        EXPECT_EQ(F->Hucre(1, 1), QStringLiteral("4"));
        EXPECT_EQ(F->ToplamMiktar, 10);
        // The cursor starts on the first cell, so the 5 replaces the 1 kept there and the total
        // goes from 10 to 14.
        typeText(QStringLiteral("5"));
        EXPECT_EQ(F->ToplamMiktar, 14);
        F->GMiktar->setCurrentCell(1, 1);
        typeText(QStringLiteral("x"));
        EXPECT_EQ(F->ToplamMiktar, 14); // kept while a cell is no number
        // The save is refused and the message counts rows and columns from 1, so cell (1, 1) is
        // reported as row 2, column 2. The cursor remains on it, and the 4 typed next replaces the
        // x.
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible());
        typeText(QStringLiteral("4"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(hucreler(), (QStringList{"KIRMIZI S 5 1", "KIRMIZI M 2 1", "KIRMIZI L 3 1",
                                       "MAVİ S 0 1", "MAVİ M 4 1", "MAVİ L 0 1"}));
}

// Card 2 has no colours, so its grid is a single row headed Miktar and the colour code is stored
// empty, which is why the expected rows begin with a space. The second half loads movements of
// card 1 while those rows are still in Drenksatir.
TEST_P(GridBatch, ASizeOnlyItemHasOneRowAndMovementsAreGathered) {
    izgara(2, [](TFRenkbedenMiktar* F) {
        ASSERT_EQ(F->GMiktar->rowCount(), 1);
        EXPECT_EQ(F->GMiktar->verticalHeaderItem(0)->text(), QStringLiteral("Miktar"));
        typeText(QStringLiteral("2"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Renkkod, Bedenadi, Miktar FROM ") +
                       db().work(QStringLiteral("Drenksatir")) +
                       QStringLiteral(" WHERE Stsirano = 2 ORDER BY Bedensatir")),
              (QStringList{" S 2", " M 0", " L 0"}));

    // Three movements belong to card 1, in depots 0, 1 and 2. The row of card 2 must not show up
    // in the results for card 1.
    for (const char* h : {"(1, 1, 101, 5, 0, 0)", "(1, 2, 102, 0, 2, 1)", "(1, 1, 103, 1, 0, 2)",
                          "(2, 0, 101, 9, 0, 1)"})
        db().exec(QStringLiteral("INSERT INTO Stokrenk (Stsirano, Renkno, Bedenno, Giren, Cikan, "
                                 "Depono) VALUES ") +
                  QString::fromLatin1(h));
    // Depot 0 takes the movements of all depots. Giren arrives as Miktar and Cikan as OldMiktar,
    // so the outgoing 2 of size 102 reads "0 2".
    RenkBedenHareketleriniYukle(db(), 1, 0);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Renksirano, Bedensirano, Miktar, OldMiktar FROM ") +
                       db().work(QStringLiteral("Drenkasil")) +
                       QStringLiteral(" ORDER BY Bedensirano")),
              (QStringList{"1 101 5 0", "2 102 0 2", "1 103 1 0"}));
    // A count of 1 shows two things: only the depot 2 row is taken, and the three rows from the
    // first load are replaced rather than added to.
    RenkBedenHareketleriniYukle(db(), 1, 2);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT Count(*) FROM ") + db().work(QStringLiteral("Drenkasil"))), 1);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT Count(*) FROM ") + db().work(QStringLiteral("Drenksatir"))),
        3); // the document's rows stay
}

// Each batch stands for one rule of the recompute. The last argument limits it to one card, and 0
// covers all cards.
TEST_P(GridBatch, RecomputeGivesTheSumsOfTheBatchMovements) {
    const QDate ocak(2024, 1, 31), subat(2024, 2, 28);
    fatura(1, "");
    fatura(2, "x"); // cancelled
    faturaSatiri(1, 1, "L1", ocak, 1, 10);
    faturaSatiri(1, 1, "L1", subat, 1, 5); // a second expiry date: one balance
    faturaSatiri(1, 1, "L2", ocak, 1, 4);
    faturaSatiri(1, 1, "L2", ocak, 2, 4);    // cancels out
    faturaSatiri(2, 1, "L3", ocak, 1, 50);   // cancelled invoice
    faturaSatiri(1, 2, "L4", ocak, 1, 7, 1); // taken over from a delivery note
    faturaSatiri(1, 2, "L4", ocak, 2, 2);
    faturaSatiri(1, 2, "", ocak, 1, 99); // no batch
    db().exec(QStringLiteral("INSERT INTO Irssatir (IrsStsirano, IrsAsilmik, Irslotno, Irslottar, "
                             "Irstur) VALUES (2, 7, 'L4', :T, 1)"),
              {{QStringLiteral("T"), ocak}});
    // A manual movement equal to an invoice group counts as well.
    db().exec(QStringLiteral("INSERT INTO Lothar (Lotno, Stsirano, Bittarih, Miktar, Hartip) "
                             "VALUES ('L1', 1, :T, 10, 1)"),
              {{QStringLiteral("T"), ocak}});
    // ESKI and L9 have balances but no movements behind them. Each is removed once its own card is
    // recomputed.
    db().exec(QStringLiteral("INSERT INTO Lotkart (Lotno, Stsirano, Mevcut) VALUES ('ESKI', 1, "
                             "3), ('L9', 2, 8)"));

    LotMiktarlariniHesapla(db(), 1); // the other card's balances stay as they were
    // L1 is 10 + 5 from the invoice plus 10 from the manual movement. That movement has the same
    // batch, card, date and quantity as the first invoice line, so merging equal rows would give
    // 15 instead of 25. L2 comes to zero and gets no row.
    EXPECT_EQ(lotlar(), (QStringList{"L1 1 25", "L9 2 8"}));
    // L1 has movements with two expiry dates but one row, which carries the January date. Quantity
    // 10 picks out exactly one invoice line, the one with that date.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Bittar FROM Lotkart WHERE Lotno = 'L1'")),
              sayi(QStringLiteral("SELECT Fslottar FROM Fatsatir WHERE Fsasilmik = 10")));
    // L1 had no Lotkart row before, so this shows that the recompute fills Acan on rows it
    // creates.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Acan FROM Lotkart WHERE Lotno = 'L1'")),
              QStringList{"ALI"});
    // Now card 2 is covered too. L4 counts 7 from the delivery note, skips the invoice line taken
    // over from it, and subtracts the 2 sold, leaving 5.
    LotMiktarlariniHesapla(db(), 0);
    EXPECT_EQ(lotlar(), (QStringList{"L1 1 25", "L4 2 5"}));
}

// Calistipi 2 is a sale, checked against the balance of 5, and 1 is a purchase, which may name a
// batch that does not exist yet.
TEST_P(GridBatch, BatchEntryChecksTheBalanceOfASale) {
    db().exec(QStringLiteral("INSERT INTO Lotkart (Lotno, Stsirano, Bittar, Mevcut) VALUES "
                             "('L1', 1, :T, 5)"),
              {{QStringLiteral("T"), QDate(2025, 6, 30)}});
    struct Durum {
        int Calistipi;
        const char* lot;
        double miktar;
        const char* mesaj; // empty: accepted
    };
    // The limit is inclusive: selling 5 of 5 passes and 6 is refused. The purchase of 100 shows
    // that no balance is asked for there, but an empty batch number is refused even for a
    // purchase.
    const Durum durumlar[] = {
        {2, "L1", 5, ""},
        {2, "L1", 6, "Elinizde Bu Lot Numaralı Kayıtdan Satmak İstediğiniz Kadar Yok !.."},
        {2, "YENİ", 1,
         "Bu Lot Numarası Kaydedilmemiş. Önce Alış Faturası İle Girişini Yapmalısınız !.."},
        {1, "YENİ", 100, ""},
        {1, "", 1, "Lot Numarası Girmemişsiniz !.."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.lot);
        ScriptedMessages m;
        const QString mesaj = QString::fromUtf8(d.mesaj);
        if (!mesaj.isEmpty())
            m.expect(mesaj);
        // The batch number goes in through this variable and nothing is typed in the dialog.
        // Lottar starts as an invalid date, for which the dialog shows today.
        QString Lotno = QString::fromUtf8(d.lot);
        QDate Lottar;
        driveNextModal([&](QDialog* dlg) {
            auto* D = qobject_cast<TFLotfatgirnew*>(dlg);
            EXPECT_EQ(D->ELottar->date(), QDate::currentDate());
            pressKey(Qt::Key_F9);
            // A refused entry keeps the dialog open, and without Escape the call below would never
            // return.
            if (dlg->isVisible())
                pressKey(Qt::Key_Escape);
        });
        EXPECT_EQ(LotGirisiAc(nullptr, d.Calistipi, 1, QStringLiteral("A001"),
                              QStringLiteral("Gömlek"), d.miktar, Lotno, Lottar),
                  mesaj.isEmpty());
        EXPECT_TRUE(m.allAnswered());
    }

    // Card number 0 is refused with a message before any entry dialog appears, so no handler is
    // armed.
    ScriptedMessages m;
    m.expect(QStringLiteral("Lot Girmek İçin Önce Bir Ürün Seçmelisiniz !.."));
    QString Lotno;
    QDate Lottar;
    EXPECT_FALSE(LotGirisiAc(nullptr, 2, 0, {}, {}, 1, Lotno, Lottar));
}

// Two batches exist, but L2 belongs to card 2 and must not be offered for a line of card 1.
TEST_P(GridBatch, ABatchIsPickedFromTheCardsBatches) {
    db().exec(QStringLiteral("INSERT INTO Lotkart (Lotno, Stsirano, Bittar, Mevcut) VALUES "
                             "('L1', 1, :T, 5), ('L2', 2, :T, 3)"),
              {{QStringLiteral("T"), QDate(2025, 6, 30)}});
    QString Lotno;
    QDate Lottar;
    driveNextModal([](QDialog* d) {
        auto* D = qobject_cast<TFLotfatgirnew*>(d);
        // Armed inside the entry dialog because F10 opens a second modal window on top of it. The
        // batch list is a child widget of that window, so it is looked up with findChild instead
        // of casting the dialog.
        driveNextModal([](QDialog* h) {
            auto* L = h->findChild<TFLottakip*>();
            ASSERT_NE(L, nullptr);
            EXPECT_TRUE(L->BSec->isVisible());
            EXPECT_EQ(L->rows().rowCount(), 1); // only the line's card
            pressKey(Qt::Key_Return);
        });
        pressKey(Qt::Key_F10);
        // Return in the list has closed it and filled in both the number and the stored expiry
        // date. The sale of 2 is within the balance of 5, so F9 is accepted and both values come
        // back through the reference arguments.
        EXPECT_EQ(D->ELotno->text(), QStringLiteral("L1"));
        EXPECT_EQ(D->ELottar->date(), QDate(2025, 6, 30));
        pressKey(Qt::Key_F9);
    });
    ASSERT_TRUE(LotGirisiAc(nullptr, 2, 1, QStringLiteral("A001"), QStringLiteral("Gömlek"), 2,
                            Lotno, Lottar));
    EXPECT_EQ(Lotno, QStringLiteral("L1"));
    EXPECT_EQ(Lottar, QDate(2025, 6, 30));
}

ORMO_COMPANY_BACKENDS(GridBatch);

} // namespace
