/*
 * Drives the invoice window with key presses and checks the labels, the messages and the rows of
 * the Dfatsatir work table that result. calistir opens the window modally and runs the test's
 * lambda inside it. Dialogs opened from there work the same way: a driver is armed with
 * driveNextModal first, then the key that opens the dialog is sent, since a modal call does not
 * return until the dialog closes. Rows are read through satirlar while the window is open,
 * gathered in okunan and compared after it has closed.
 */
#include "invoicing/fatura_record.h"
#include "invoicing/windows/tffaturanew.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/birbilgial.h"
#include "stock/stokkart_record.h"
#include "stock/windows/tffsatirisk.h"
#include "stock/windows/tfrenkbedenmiktar.h"
#include "stock/windows/tfstokekstre.h"
#include "stock/windows/tfstoksec.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The invoice window over a company with cards of every kind of lookup: a code, a barcode, a
// scale label layout, a colour/size item and a card to pick; VAT 18 % on all of them.
class SatirDiyalogu : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here before the company is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Stokkart",  "Stokhar",   "Stokgrup", "Stokaltgr",  "Carikart", "Fattip",
                      "Kdvorans",  "Depolar",   "Personel", "Stfiyat",    "Stekbar",  "Serino",
                      "Renkbeden", "Renkler",   "Bedenler", "Bedensatir", "Params",   "Fatura",
                      "Fatsatir",  "EkranAlan", "Shartip",  "Dovizler"});
        // The work location is attached before the second createTables call, which puts the work
        // tables there; satirlar later reads them through db().work.
        db().attachWork(company_->workLocation());
        ormo::db::Schema is;
        FaturaCalismaTablolariTanimla(is);
        StokCalismaTablolariTanimla(is);
        DepoUretimCalismaTablolariTanimla(is);
        createTables(
            is, {"Dfatsatir", "Dfatsatir2", "Dfatasil", "Drenksatir", "Dcarihar", "DStokekstre"},
            true);

        Kullanici = QStringLiteral("ALI");
        // The invoice date set in calistir, 10 March 2026, has to stay within these two dates.
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 12, 31);
        ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
        ProgramAyarlari.Stokliste = true;
        db().exec(QStringLiteral("INSERT INTO Params (Stokrenk, Pasifstsec) VALUES (0, 0)"));
        // The cards name the group 'A' and not the rate, so this row is what turns them into 18 %
        // VAT.
        db().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES "
                                 "('A', 18, 'Genel')"));
        // The label layout goes in through DBK_Zodozezel, not db(). It says that a code starting
        // with 27 has seven characters of product code, then five of quantity, to be divided by
        // 1000.
        Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO Kantar (Baskodu, Urunkodlen, "
                                              "Mikkodlen, Mikbolen) VALUES ('27', 7, 5, 1000)"));
        // The codes and prices here are the ones typed and added up in the tests. K1's barcode is
        // exactly the seven-character product part of a scale label, prefix 27 included.
        kart(1, "S1", "Vida", "", 10);
        kart(2, "B1", "Kalem", "8690000000017", 5);
        kart(3, "K1", "Peynir", "2712345", 40);
        kart(4, "P1", "Defter", "", 20);
        kart(5, "R1", "Gömlek", "", 50, true);
        db().exec(QStringLiteral("INSERT INTO Renkler (Sirano, Kod, Aciklama, Renk, Durum) VALUES "
                                 "(1, 'MAVİ', 'MAVİ', 0, 1)"));
        db().exec(QStringLiteral("INSERT INTO Bedenler (Sirano, Kod, Aciklama, Durum) VALUES "
                                 "(1, 'STD', 'STD', 1)"));
        // Key 101 is the value that Bedenindeks of the Renkbeden row below refers to; the two must
        // change together.
        db().exec(QStringLiteral("INSERT INTO Bedensatir (Sirano, Bedenno, Satir, Bedenadi, "
                                 "Durum) VALUES (101, 1, 1, 'M', 3)"));
        db().exec(QStringLiteral("INSERT INTO Renkbeden (Stsirano, Renksirano, Bedensirano, "
                                 "Bedenindeks) VALUES (5, 1, 1, 101)"));
        // Creates the card picker that the first test meets as FStoksec when it presses F10 in the
        // code column.
        StoksecOlustur();
    }
    void TearDown() override {
        StoksecSil();
        // Without this reset the window would live until the fixture is destroyed, which is after
        // CompanyTest::TearDown.
        F_.reset();
        CompanyTest::TearDown();
    }

    // Stores a card whose Fiyat4 is the given price and Fiyat1 half of it. Sales lines start from
    // Fiyat4, so S1 enters at 10, and the first entry of the price menu can be told apart by its
    // 5. RenkBeden marks the card as one whose quantity is entered by colour and size.
    void kart(int Sirano, const char* Kod, const char* Ad, const char* Barkod, double Fiyat,
              bool RenkBeden = false) {
        StokKartBilgi k;
        // The record is reset first, so fields not set below hold the same values for each card.
        StokkartTemizle(k);
        k.Stsirano = Sirano;
        k.Stokkod = QString::fromUtf8(Kod);
        k.Stokadi = QString::fromUtf8(Ad);
        k.Barkod = QString::fromLatin1(Barkod);
        k.Birim = QStringLiteral("ADET");
        k.Kdvorani = QStringLiteral("A");
        k.Fiyat1 = Fiyat / 2;
        k.Fiyat4 = Fiyat;
        if (RenkBeden) {
            k.Renk = 1;
            k.Beden = 1;
            k.Bedentip = 1;
        }
        ormo::db::Query q(db(), StokkartEkleSql());
        StokkartYaz(q, k, 1);
    }

    // A new sales invoice (type 2) shown with `ayarla` applied, driven by `drive`.
    void calistir(const std::function<void(TFFaturanew&)>& ayarla,
                  const std::function<void(TFFaturanew&)>& drive) {
        // The window is kept in the fixture and not in a local, so that the drivers can reach it
        // and TearDown decides when it goes.
        F_ = std::make_unique<TFFaturanew>();
        F_->FaturaTipleriniAc();
        FaturaTemizle(F_->Fatura);
        F_->Fatura.Ftarih = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        // The types are loaded by FaturaTipleriniAc above before one is selected. A failure
        // returns from calistir only; the test then fails again on its empty okunan.
        ASSERT_TRUE(F_->FaturaTipiSec(2));
        F_->KayitTipi = 1;
        ayarla(*F_);
        // Armed before exec, which blocks until the window is closed. An ASSERT that fails in
        // drive returns from drive alone, so done(0) still runs and exec comes back.
        driveNextModal([this, &drive](QDialog*) {
            drive(*F_);
            F_->done(0);
        });
        F_->exec();
    }

    static ormo::ui::GridView* grid(TFFaturanew& F) {
        return child<ormo::ui::GridView>(&F, QStringLiteral("DBsatirlar"));
    }
    // Finds the column by its field name, so a changed column order does not break the tests.
    // Focus comes first because the keys that follow are meant for the grid.
    static void hucreyeGit(TFFaturanew& F, int Satir, const char* Alan) {
        ormo::ui::GridView* g = grid(F);
        g->setFocus();
        g->setCurrentIndex(
            g->gridModel().index(Satir, g->gridModel().columnOf(QString::fromLatin1(Alan))));
    }
    // Enter in a cell editor: the grid takes the cell once the events run.
    static void hucreyiBirak() {
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    static QString etiket(TFFaturanew& F, const char* Ad) {
        return child<QLabel>(&F, QString::fromLatin1(Ad))->text();
    }
    // Replaces the text of the focused editor. It is emptied through the "text" property, which
    // needs no knowledge of the editor's class; otherwise the typed text would be added to the
    // value already shown.
    static void yeniden(const QString& Metin) {
        QApplication::focusWidget()->setProperty("text", QString());
        typeText(Metin);
    }
    // Dfstokkod, Dfmiktar, Dffiyat and Dfisktutar of each line with a card, in line order.
    QStringList satirlar() {
        // Lines with Dfstsirano 0 are left out, which drops the empty line that waits below the
        // last entry. Numbers are written in their shortest form, so a discount of 2.90 reads
        // "2.9" in the expected lists.
        ormo::db::Query q(db(), QStringLiteral("SELECT Dfstokkod, Dfmiktar, Dffiyat, Dfisktutar "
                                               "FROM ") +
                                    db().work(QStringLiteral("Dfatsatir")) +
                                    QStringLiteral(" WHERE Dfstsirano <> 0 ORDER BY Dfsatirno"));
        QStringList s;
        for (q.open(); !q.eof(); q.next())
            s << q.asText(QStringLiteral("Dfstokkod")) + u' ' +
                     QString::number(q.asDouble(QStringLiteral("Dfmiktar"))) + u' ' +
                     QString::number(q.asDouble(QStringLiteral("Dffiyat"))) + u' ' +
                     QString::number(q.asDouble(QStringLiteral("Dfisktutar")));
        return s;
    }

    std::unique_ptr<TFFaturanew> F_;
};

TEST_P(SatirDiyalogu, LinesByCodeBarcodeScaleLabelAndPickerWithDiscountsMakeTheTotals) {
    ScriptedMessages m;
    QStringList okunan;
    // With Satfatasagi at 1, Enter after a code goes on to a new line. The other test does not set
    // it, and there the cursor moves to Dfstokadi of the same line.
    calistir([](TFFaturanew& F) { F.Ayarlar.Satfatasagi = 1; },
             [&](TFFaturanew& F) {
                 // Each stock entered moves the cursor to the first column of a new line.
                 hucreyeGit(F, 0, "Dfstokkod");
                 typeText(QStringLiteral("S1"));
                 hucreyiBirak();
                 EXPECT_EQ(grid(F)->currentRow(), 1);
                 typeText(QStringLiteral("8690000000017"));
                 hucreyiBirak();
                 // Scale label: the card of the first seven characters, 01500 / 1000 of it.
                 typeText(QStringLiteral("271234501500"));
                 hucreyiBirak();
                 // Three codes have filled rows 0 to 2, so the picker must be opened from row 3.
                 // Going on from another row would overwrite a line, hence ASSERT.
                 ASSERT_EQ(grid(F)->currentRow(), 3);
                 driveNextModal([](QDialog*) {
                     EXPECT_TRUE(FStoksec->isVisible());
                     typeText(QStringLiteral("P1"));
                     pressKey(Qt::Key_Return);
                 });
                 pressKey(Qt::Key_F10);
                 QCoreApplication::processEvents();
                 EXPECT_EQ(etiket(F, "Lstokadi"), QStringLiteral("Defter"));
                 // Chained discounts 10 % and 5 % on the picked line: 2 + 0.90 of 20.
                 driveNextModal([](QDialog* d) {
                     ASSERT_NE(qobject_cast<TFFsatirisk*>(d), nullptr);
                     typeText(QStringLiteral("10"));
                     // Two steps down are needed because another field lies between the first rate
                     // and the second.
                     pressKey(Qt::Key_Down);
                     pressKey(Qt::Key_Down);
                     typeText(QStringLiteral("5"));
                     pressKey(Qt::Key_F9);
                 });
                 // The label checked above shows that the cursor is still on the picked line, so
                 // F4 opens the discounts of P1. The second rate works on what the first leaves:
                 // 20 - 2 = 18, and 5 % of 18 is 0.90.
                 pressKey(Qt::Key_F4);
                 // Three of the first line.
                 hucreyeGit(F, 0, "Dfmiktar");
                 typeText(QStringLiteral("3"));
                 hucreyiBirak();
                 // Taken inside the driver, after the last edit and before calistir closes the
                 // window.
                 okunan = satirlar();
                 // Gross 30 + 5 + 60 + 20 = 115, line discounts 2.90, VAT 18 % of 112.10.
                 EXPECT_EQ(etiket(F, "Laratoplam"), QStringLiteral("115,00"));
                 EXPECT_EQ(etiket(F, "Lisktoplam"), QStringLiteral("2,90"));
                 EXPECT_EQ(etiket(F, "Lkdvtoplam"), QStringLiteral("20,18"));
                 EXPECT_EQ(etiket(F, "Lgeneltoplam"), QStringLiteral("132,28"));
             });
    EXPECT_EQ(okunan, (QStringList{"S1 3 10 0", "B1 1 5 0", "K1 1.5 40 0", "P1 1 20 2.9"}));
    // No message is scripted in this test, so one that appears is a failure, and its text is
    // printed.
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
}

TEST_P(SatirDiyalogu, PopupCommandsPriceMenuAndColourSizeQuantities) {
    ScriptedMessages m;
    // Scripted in the order the keys below raise them: F10 on a price without a card, then
    // Ctrl+F10 without the right to see the analysis.
    m.expect(QStringLiteral("Fiyat Seçim İçin Önce Stok Seçmelisiniz !.."))
        .expect(QStringLiteral("Stok Fiyat Analizini Görme Yetkiniz Yok !.."));
    QStringList okunan;
    calistir(
        [](TFFaturanew& F) {
            F.Ayarlar.FiyatAdlari =
                QStringList{"Alış-1",  "Alış-2",  "Alış-3",  "Satış-1", "Satış-2",
                            "Satış-3", "Fiyat 7", "Fiyat 8", "Fiyat 9"};
        },
        [&](TFFaturanew& F) {
            ormo::ui::GridView* g = grid(F);
            hucreyeGit(F, 0, "Dffiyat");
            pressKey(Qt::Key_F10); // no card yet
            pressKey(Qt::Key_F10, Qt::ControlModifier);
            EXPECT_TRUE(m.allAnswered());

            hucreyeGit(F, 0, "Dfstokkod");
            typeText(QStringLiteral("S1"));
            hucreyiBirak();
            // One piece at 10 plus 18 % VAT is 11.80, the amount the next dialog must offer.
            EXPECT_EQ(etiket(F, "Lgeneltoplam"), QStringLiteral("11,80"));

            // A total of 5.90 brings the discount to 5 (gross 10, VAT 18 %).
            driveNextModal([](QDialog* d) {
                auto* P = qobject_cast<TFBirbilgial*>(d);
                ASSERT_NE(P, nullptr);
                EXPECT_DOUBLE_EQ(P->ETutar->value(), 11.8);
                yeniden(QStringLiteral("5,90"));
                pressKey(Qt::Key_F9);
            });
            // The new total is taken back to a net amount, 5.90 / 1.18 = 5.00, and the rest of the
            // gross 10 becomes the discount.
            pressKey(Qt::Key_T, Qt::ControlModifier);
            EXPECT_EQ(etiket(F, "Lisktoplam"), QStringLiteral("5,00"));
            EXPECT_EQ(etiket(F, "Lgeneltoplam"), QStringLiteral("5,90"));

            // Prices up by 20 %: 10 becomes 12.5; a cancelled prompt changes nothing.
            driveNextModal([](QDialog*) {
                typeText(QStringLiteral("20"));
                pressKey(Qt::Key_F9);
            });
            // The 20 % is a share of the new price, 10 / (1 - 0.20) = 12.5. The discount stays at
            // half of the gross, so 5 becomes 6.25.
            pressKey(Qt::Key_A, Qt::ControlModifier);
            okunan << satirlar();
            driveNextModal([](QDialog*) { pressKey(Qt::Key_Escape); });
            pressKey(Qt::Key_A, Qt::ControlModifier);
            // This second reading must equal the one before the cancelled prompt; that is why
            // okunan starts with two equal entries.
            okunan << satirlar();

            // The price menu names the first six prices; its first entry sets the card's 5.
            hucreyeGit(F, 0, "Dffiyat");
            pressKey(Qt::Key_F10);
            // The menu does not block as a dialog does: the key call returns with it open, so it
            // is driven directly and without driveNextModal.
            auto* menu = child<QMenu>(&F, QStringLiteral("PopFiyat"));
            ASSERT_TRUE(menu->isVisible());
            QStringList adlar;
            for (QAction* a : menu->actions())
                if (a->isVisible())
                    adlar << a->text();
            EXPECT_EQ(adlar,
                      (QStringList{"Alış-1", "Alış-2", "Alış-3", "Satış-1", "Satış-2", "Satış-3"}));
            // The first Down selects the first entry, Return takes it. That is Fiyat1, 10 / 2 = 5,
            // and the half discount becomes 2.5.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
            okunan << satirlar();

            // With the right, the statement of the line's card (S1).
            F.Ayarlar.FiyatAnaliziAcilir = true;
            // Stays 0 if no dialog opens, so the check against key 1 also proves that the driver
            // ran.
            int ekstre = 0;
            driveNextModal([&](QDialog* d) {
                // The statement is a child inside the dialog and not the dialog itself, so it is
                // searched for and not cast as in the other drivers.
                auto* E = d->findChild<TFstokekstre*>();
                ASSERT_NE(E, nullptr);
                ekstre = E->Stsirano;
                pressKey(Qt::Key_Escape);
            });
            pressKey(Qt::Key_F10, Qt::ControlModifier);
            EXPECT_EQ(ekstre, 1);

            // Entering the quantity column of a colour/size line opens its quantity grid; its
            // total becomes the quantity and the cursor moves past the hidden columns.
            hucreyeGit(F, 1, "Dfstokkod");
            typeText(QStringLiteral("R1"));
            hucreyiBirak();
            ASSERT_EQ(g->currentColumn()->field, QStringLiteral("Dfstokadi"));
            pressKey(Qt::Key_Return);
            // The checks in the driver count for nothing if it never runs; this flag makes a
            // quantity grid that fails to open visible.
            bool acildi = false;
            // The grid opens once the events run after the key.
            pressKey(Qt::Key_Return); // Açıklama -> Miktar
            driveNextModal([&acildi](QDialog* d) {
                auto* R = qobject_cast<TFRenkbedenMiktar*>(d);
                ASSERT_NE(R, nullptr);
                acildi = true;
                EXPECT_EQ(R->LStokkod->text(), QStringLiteral("R1"));
                typeText(QStringLiteral("4"));
                pressKey(Qt::Key_F9);
            });
            QCoreApplication::processEvents();
            EXPECT_TRUE(acildi);
            EXPECT_EQ(g->currentColumn()->field, QStringLiteral("Dfbirim"));
            okunan << satirlar();
        });
    // Four readings give five strings, because the last one holds two lines. R1 has quantity 4
    // from its single colour/size cell and the price 50 of its card.
    EXPECT_EQ(okunan, (QStringList{"S1 1 12.5 6.25", "S1 1 12.5 6.25", "S1 1 5 2.5", "S1 1 5 2.5",
                                   "R1 4 50 0"}));
    EXPECT_TRUE(m.allAnswered());
}

// googletest runs a TEST_P suite only where it is instantiated, so the fixture needs this line.
ORMO_COMPANY_BACKENDS(SatirDiyalogu);

} // namespace
