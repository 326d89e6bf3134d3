// The order dialog driven by keys: lines by code, barcode and colour/size barcode on the shared
// line component, units, prices, discounts, the number proposal, the payment plan and the save
// with the cards' open orders; edit, copy and inspect; the save's refusals.

#include "invoicing/windows/tffaturanew.h"
#include "orders/siparis_kaydet.h"
#include "orders/windows/tfsiparis.h"
#include "orders/windows/tfsiparisnew.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/report/document_report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "reporting/formlar.h"
#include "reporting/windows/form_belgesi.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/birbilgial.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stok_yeniden_hesap.h"
#include "stock/stokkart_record.h"
#include "stock/windows/tfstokekstre.h"
#include "stock/windows/tfstoksec.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A company with an account whose discount is 5 %, cards found by code, barcode and colour/size
// barcode, one in boxes of 12 priced 118 with VAT included, the account's own last price for
// another, and orders A0009 and A0010 already received.
class SiparisDiyalogu : public CompanyTest {
protected:
    // The base fixture may skip the test or fail fatally, and either one returns only from its own
    // SetUp, so both states are asked here before the database is touched. Work tables come after
    // attachWork, cards before the orders that use them.
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Stokkart",   "Stokhar",   "Stokgrup", "Stokaltgr",    "Carikart",
                      "Kdvorans",   "Depolar",   "Personel", "Stfiyat",      "Stekbar",
                      "Serino",     "Renkbeden", "Renkler",  "Bedenler",     "Bedensatir",
                      "Params",     "Params2",   "Siparis",  "Sipsatir",     "Sipodeme",
                      "Sipsatrenk", "Siptip",    "Duzhar",   "Anahtarsayac", "Ayrilannumara",
                      "Fatbelno",   "Cek",       "Senet",    "EkranAlan",    "Dovizler"});
        db().attachWork(company_->workLocation());
        ormo::db::Schema is;
        SiparisIrsaliyeCalismaTablolariTanimla(is);
        StokCalismaTablolariTanimla(is);
        PersonelRaporlamaCalismaTablolariTanimla(is);
        createTables(is, {"Dsipsatir", "Dsipsatir2", "Dsipasil", "Drenksatir", "Dtahsil"}, true);

        // These are program-wide globals that the dialogs read. The date range is wide enough that
        // today's orders pass; the refusal test narrows IzinBastar to provoke the date message.
        Kullanici = QStringLiteral("ALI");
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 12, 31);
        ProgramAyarlari.Stokliste = true;
        // Params is emptied first so that one row with known settings remains. Card 2 has two
        // prices for account 1, 6 and then 7, and the tests expect the later 7. Account 120.2
        // starts with a debt of 50 on a limit of 100, which the risk cases build on. The texts
        // hold Turkish letters, hence fromUtf8 when they are run.
        for (const char* sql :
             {"DELETE FROM Params",
              "INSERT INTO Params (Stokrenk, Pasifstsec, Risklisatis, Riskcekdahil, Satfatasagi) "
              "VALUES (0, 0, 1, 1, 1)",
              "INSERT INTO Params2 (Sipbelno) VALUES (0)",
              "INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES ('A', 18, 'Genel')",
              "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Iskorani, Risklimiti, Borc, "
              "Alacak) VALUES (1, '120.1', 'Alıcı', 5, 0, 0, 0), (2, '120.2', 'Riskli', 0, 100, "
              "50, 0)",
              "INSERT INTO Stfiyat (Sirano, Stsirano, Crsirano, Fiytur, Fiyat) VALUES (1, 2, 1, "
              "2, 6), (2, 2, 1, 2, 7), (3, 2, 2, 2, 9)",
              "INSERT INTO Renkler (Sirano, Kod, Aciklama, Renk, Durum) VALUES (1, 'MAVİ', "
              "'MAVİ', 0, 1)",
              "INSERT INTO Bedenler (Sirano, Kod, Aciklama, Durum) VALUES (1, 'STD', 'STD', 1)",
              "INSERT INTO Bedensatir (Sirano, Bedenno, Satir, Bedenadi, Durum) VALUES (101, 1, "
              "1, 'M', 3)",
              "INSERT INTO Renkbeden (Stsirano, Renksirano, Bedensirano, Bedenindeks, Barkod) "
              "VALUES (3, 1, 101, 1, 'RB1')"})
            db().exec(QString::fromUtf8(sql));
        // The sale price of 118 includes the 18 % VAT of group A, so a line must carry 118 / 1.18
        // = 100. A quantity in the second unit counts twelve times in the first.
        kart(1, "S1", "Vida", "", 118, [](StokKartBilgi& k) {
            k.Birim2 = QStringLiteral("KOLİ");
            k.Birim2kar = 12;
            k.Kdvdahil4 = 1;
        });
        kart(2, "B1", "Kalem", "8690000000017", 10);
        // The colour and size flags belong with the Renkbeden row inserted above, where barcode
        // RB1 points to card 3.
        kart(3, "R1", "Gömlek", "", 50, [](StokKartBilgi& k) {
            k.Renk = 1;
            k.Beden = 1;
            k.Bedentip = 1;
        });
        kart(4, "P1", "Defter", "", 20);
        kart(5, "P2", "Kitap", "", 30);
        // These two saves take the keys 1 and 2, so the first order a test adds is number 3;
        // several queries below rely on that. Each holds one P1, so the received quantity of card
        // 4 starts at 2, not at 0.
        for (const char* no : {"A0009", "A0010"})
            kayitli(QString::fromLatin1(no), {{4, 1}});
        StoksecOlustur();
    }
    // GoogleTest calls TearDown after a SetUp that returned early too, so StoksecSil is also
    // reached when StoksecOlustur was not. It runs while the company of the base fixture still
    // exists.
    void TearDown() override {
        StoksecSil();
        CompanyTest::TearDown();
    }

    // Stores one card with key Sirano, which the tests later use as a literal. Ayar runs after the
    // defaults and before the insert, so it can override anything set here.
    void kart(int Sirano, const char* Kod, const char* Ad, const char* Barkod, double Fiyat,
              const std::function<void(StokKartBilgi&)>& Ayar = {}) {
        StokKartBilgi k;
        StokkartTemizle(k);
        k.Stsirano = Sirano;
        k.Stokkod = QString::fromUtf8(Kod);
        k.Stokadi = QString::fromUtf8(Ad);
        k.Barkod = QString::fromLatin1(Barkod);
        k.Birim = QStringLiteral("ADET");
        k.Kdvorani = QStringLiteral("A");
        k.Fiyat4 = Fiyat;
        if (Ayar)
            Ayar(k);
        ormo::db::Query q(db(), StokkartEkleSql());
        StokkartYaz(q, k, 1);
    }
    // A received order of account 1 with (card, quantity) lines, saved through the service.
    int kayitli(const QString& No, const std::vector<std::pair<int, double>>& Satirlar) {
        // The record is cleared first so that fields not named here hold the defaults of
        // SiparisTemizle and not stray values.
        SiparisKaydi b;
        SiparisTemizle(b);
        b.Sbelgeno = No;
        b.Crsirano = 1;
        b.Stur = 1;
        b.SCalistipi = 2;
        std::vector<SipsatirKaydi> s;
        for (const auto& [kart, miktar] : Satirlar) {
            SipsatirKaydi l;
            // The size is taken before the line is appended, so the first line gets 0 + 1 = 1 and
            // the numbers run without gaps.
            l.Ssatirno = static_cast<int>(s.size()) + 1;
            l.SsStsirano = kart;
            // Both quantities are equal because these lines are in the card's first unit. A line
            // in boxes would differ: 3 boxes of 12 have a base quantity of 36.
            l.SsMiktar = l.Ssasilmik = miktar;
            // The price is fixed at 10 whatever the card says; P1 itself costs 20. The quotation
            // test looks for this 10.
            l.SsFiyat = 10;
            s.push_back(l);
        }
        // The service writes the new key into b, which is why Sirano is read only after the save.
        SiparisServisi(db()).SiparisKaydet(b, s, 1, {});
        return b.Sirano;
    }

    // The dialog on order Sirano (0: a new received order) in mode Mod, driven by `drive`;
    // the dialog's result.
    int calistir(int Mod, int Sirano, const std::function<void(TFSiparisnew&)>& drive) {
        // Each call builds a fresh dialog, so nothing carries over between calls except what was
        // saved. The tests use mode 1 for a new order, 2 to edit, 3 to inspect and 4 to copy.
        TFSiparisnew F;
        SiparisTemizle(F.Siparis);
        F.Siparis.Stur = 1;
        // An existing order replaces the cleared record whole, its kind included. This has to
        // happen before SiparisTipYukle and exec, which work on F.Siparis.
        if (Sirano != 0) {
            SiparisServisi s(db());
            EXPECT_TRUE(s.SiparisGetir(Sirano, F.Siparis));
        }
        F.Mod = Mod;
        EXPECT_TRUE(F.SiparisTipYukle());
        // The driver has to be armed before exec, which blocks until the dialog closes; the steps
        // then run inside its event loop. Capturing locals by reference is fine for that reason.
        driveNextModal([&](QDialog*) {
            drive(F);
            // A save that succeeded has already closed the dialog with 1. One that was refused
            // leaves it open, so it is closed with 0 here; otherwise exec would not return.
            if (F.isVisible())
                F.done(0);
        });
        return F.exec();
    }

    // Takes any QWidget because the invoice dialog has a line grid of the same object name and is
    // driven with the same helpers.
    static ormo::ui::GridView* grid(QWidget& F) {
        return child<ormo::ui::GridView>(&F, QStringLiteral("DBsatirlar"));
    }
    // The column is looked up by field name, so the tests do not depend on the order of the
    // columns. The grid gets the focus first because key presses go to the focused widget.
    static void hucreyeGit(QWidget& F, int Satir, const char* Alan) {
        ormo::ui::GridView* g = grid(F);
        g->setFocus();
        g->setCurrentIndex(
            g->gridModel().index(Satir, g->gridModel().columnOf(QString::fromLatin1(Alan))));
    }
    // The cell's editor opened with F2, emptied, the text typed and Enter.
    static void hucreyeYaz(QWidget& F, int Satir, const char* Alan, const QString& Metin) {
        // The cell must be current before F2, which opens the editor on the current cell.
        hucreyeGit(F, Satir, Alan);
        pressKey(Qt::Key_F2);
        // After F2 the editor has the focus. Its text is cleared through the property, so the
        // helper need not know the editor's class; without this the typed text could join the old
        // value.
        QApplication::focusWidget()->setProperty("text", QString());
        typeText(Metin);
        // Enter commits the cell. Pending events are then processed so that whatever the commit
        // queued is done before the next key or check.
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Returns the text as shown, so totals are compared in the display format with a decimal
    // comma, such as 484,59.
    static QString etiket(TFSiparisnew& F, const char* Ad) {
        return child<QLabel>(&F, QString::fromLatin1(Ad))->text();
    }
    // Tab leaves the field, and leaving it is what makes the dialog act on the value: after the
    // account code, for instance, the account's discount is expected in Siskor1.
    static void alanaYaz(QWidget& F, const char* Ad, const QString& Metin) {
        auto* e = child<QLineEdit>(&F, QString::fromLatin1(Ad));
        retypeText(e, Metin);
        pressKey(Qt::Key_Tab);
    }
    // Rounding to four places lets EXPECT_EQ compare amounts such as 484.59 without floating-point
    // noise. NULL and a missing row both read as 0, so an expected 0 does not prove that a row
    // exists.
    double sayi(const QString& sql) { return Yuvarla(4, scalar(sql).toDouble()); }
    // The card's Alinansip, checked against a recount.
    double alinansip(int Stsirano) {
        // The stored figure is read before the recount, because the recount writes to the same
        // column. A mismatch means that a save adjusted the running quantity wrongly. The value
        // returned is the one the save left.
        const QString sql =
            QStringLiteral("SELECT Alinansip FROM Stokkart WHERE Stsirano = %1").arg(Stsirano);
        const double kayitli = sayi(sql);
        StokMiktarHesapla(db(), Stsirano);
        EXPECT_EQ(sayi(sql), kayitli) << "recount of " << Stsirano;
        return kayitli;
    }
};

TEST_P(SiparisDiyalogu, NewOrderByKeysSavesLinesPaymentsAndOpenQuantities) {
    // No message is expected in this test, so the list of shown texts has to be empty at the end.
    ScriptedMessages m;
    const int sonuc = calistir(1, 0, [&](TFSiparisnew& F) {
        auto* belgeno = child<QLineEdit>(&F, QStringLiteral("Ebelgeno"));
        belgeno->setFocus();
        // The typed letter is the prefix for the proposal. With A0009 and A0010 stored, F8 has to
        // give A0011, the number after the highest.
        typeText(QStringLiteral("A"));
        pressKey(Qt::Key_F8);
        EXPECT_EQ(belgeno->text(), QStringLiteral("A0011"));
        // The account brings its discount as general discount 1.
        alanaYaz(F, "Ecarikod", QStringLiteral("120.1"));
        // The 5 comes from Iskorani of account 120.1. It is overwritten with 10 further down, so
        // the totals there do not contain it.
        EXPECT_EQ(child<ormo::ui::NumberEdit>(&F, QStringLiteral("Siskor1"))->value(), 5);

        // By code: 118 with VAT included is 100; three boxes of 12.
        hucreyeYaz(F, 0, "Dsstokkod", QStringLiteral("S1"));
        // Accepting a code moves the cursor on to the next row. The steps below therefore name
        // their row each time and do not rely on where the cursor stands.
        EXPECT_EQ(grid(F)->currentRow(), 1);
        hucreyeYaz(F, 0, "Dsmiktar", QStringLiteral("3"));
        // The unit is chosen from a list: F2 opens it, Down moves from ADET to KOLİ and Enter
        // takes it. The price is not multiplied by the box: 3 at 100 make the 300 used in the
        // total below.
        hucreyeGit(F, 0, "Dsbirim");
        pressKey(Qt::Key_F2);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
        // By barcode: the account's last price 7 wins over the card's 10.
        hucreyeYaz(F, 1, "Dsstokkod", QStringLiteral("8690000000017"));
        // By colour/size barcode: one row of quantity 1.
        hucreyeYaz(F, 2, "Dsstokkod", QStringLiteral("RB1"));
        // A typed discount amount of 50 on 200 is 25 %.
        hucreyeYaz(F, 3, "Dsstokkod", QStringLiteral("P1"));
        // The quantity has to be in place before the discount amount, since the rate is worked out
        // from the line's gross: 10 * 20 = 200, and 50 / 200 = 25 %.
        hucreyeYaz(F, 3, "Dsmiktar", QStringLiteral("10"));
        hucreyeYaz(F, 3, "Dsisktutar", QStringLiteral("50"));
        EXPECT_DOUBLE_EQ(grid(F)->gridModel().value(3, QStringLiteral("Dsiskoran")).toDouble(), 25);

        // 300 + 7 + 50 + 200 - 50 = 507 after line discounts; general 10 and 10: 50.70 and
        // 45.63, leaving 456.30 and 410.67; 18 % VAT on it.
        alanaYaz(F, "Siskor1", QStringLiteral("10"));
        // The second discount applies to what the first one left: 456.30 * 10 % = 45.63, not 10 %
        // of 507.
        alanaYaz(F, "Siskor2", QStringLiteral("10"));
        // This total is gross, before line discounts: 300 + 7 + 50 + 200 = 557.
        EXPECT_EQ(etiket(F, "Laratoplam"), QStringLiteral("557,00"));
        EXPECT_EQ(etiket(F, "Lsonisk1"), QStringLiteral("456,30"));
        EXPECT_EQ(etiket(F, "Lsonisk2"), QStringLiteral("410,67"));
        // Line and general discounts together: 50 + 50.70 + 45.63 = 146.33.
        EXPECT_EQ(etiket(F, "Lisktoplam"), QStringLiteral("146,33"));
        // 410.67 * 0.18 = 73.9206, shown as 73,92; added to 410.67 it gives the 484,59 checked
        // next.
        EXPECT_EQ(etiket(F, "Lkdvtoplam"), QStringLiteral("73,92"));
        EXPECT_EQ(etiket(F, "Lgeneltoplam"), QStringLiteral("484,59"));

        // Two payment rows.
        auto* sayfalar = child<QTabWidget>(&F, QStringLiteral("Sayfalar"));
        // The payment page has to be the current one first, because a button on a hidden page
        // cannot take the focus and Space would go elsewhere.
        sayfalar->setCurrentWidget(child<QWidget>(&F, QStringLiteral("SOdeme")));
        // The two amounts add up to the order's total, 300 + 184.59 = 484.59. The second is typed
        // with a decimal comma, as a user would.
        for (const char* tutar : {"300", "184,59"}) {
            // Armed before the button is pressed, since the amount box is modal and blocks inside
            // that key press. The amount is captured by value.
            driveNextModal([tutar](QDialog* d) {
                auto* B = qobject_cast<TFBirbilgial*>(d);
                // Inside a lambda ASSERT_NE leaves only the lambda, so the test itself goes on to
                // the checks after it.
                ASSERT_NE(B, nullptr);
                retypeText(B->ETakmik, QString::fromLatin1(tutar));
                pressKey(Qt::Key_F9);
            });
            child<QPushButton>(&F, QStringLiteral("BEkle"))->setFocus();
            pressKey(Qt::Key_Space);
        }
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(sonuc, 1);
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    // Orders 1 and 2 come from SetUp, so the new order has key 3.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Sbelgeno FROM Siparis WHERE Sirano = 3")).toString(),
              QStringLiteral("A0011"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT Stutar FROM Siparis WHERE Sirano = 3")), 484.59);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ssipgisktop FROM Siparis WHERE Sirano = 3")), 146.33);
    // The two general discounts as one rate: 1 - 0.9 * 0.9 = 0.19. The line discount of 50 is not
    // part of it, though it is part of Ssipgisktop.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ssoniskor FROM Siparis WHERE Sirano = 3")), 19);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ssatirsay FROM Siparis WHERE Sirano = 3")), 4);
    // The price is stored without VAT, 118 / 1.18, even though the card's price includes it.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SsFiyat FROM Sipsatir WHERE SsStsirano = 1")), 100);
    // Three boxes of 12 are stored as 36 in the base unit. The card's received quantity below
    // counts in that unit as well.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ssasilmik FROM Sipsatir WHERE SsStsirano = 1")), 36);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SsFiyat FROM Sipsatir WHERE SsStsirano = 2")), 7);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sipodeme WHERE Siparisno = 3")), 2);
    // The line found through RB1 also writes its colour and size split, here a single piece.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Cikan) FROM Sipsatrenk WHERE Sipno = 3")), 1);
    EXPECT_EQ(alinansip(1), 36);
    EXPECT_EQ(alinansip(2), 1);
    EXPECT_EQ(alinansip(3), 1);
}

TEST_P(SiparisDiyalogu, EditCopyAndInspect) {
    // The order gets key 3, and its lines are 5 of S1, 2 of B1 and 3 of P1. The checks below are
    // changes against these quantities.
    const int sirano = kayitli(QStringLiteral("E1"), {{1, 5}, {2, 2}, {4, 3}});
    ScriptedMessages m;
    // 5 to 8, the second line's card swapped, the third dropped; the calculator's 4 * 3 into
    // the first line's price and its 2 * 5 into the first general discount.
    const auto hesapla = [](const char* Tuslar) {
        // The keys go straight to the calculator: Enter works out the result and Escape closes it.
        // The driver is armed before Ctrl+H because the calculator is modal.
        driveNextModal([Tuslar](QDialog* d) {
            QTest::keyClicks(d, QString::fromLatin1(Tuslar));
            QTest::keyClick(d, Qt::Key_Return);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        pressKey(Qt::Key_H, Qt::ControlModifier);
    };
    EXPECT_EQ(calistir(2, sirano,
                       [&](TFSiparisnew& F) {
                           hucreyeYaz(F, 0, "Dsmiktar", QStringLiteral("8"));
                           // Typing another code over the line swaps its card but keeps its
                           // quantity, so the 2 pieces move from B1 to P2.
                           hucreyeYaz(F, 1, "Dsstokkod", QStringLiteral("P2"));
                           hucreyeGit(F, 2, "Dsstokkod");
                           // F3 removes the current line, so the cursor has to stand on the third
                           // row first.
                           pressKey(Qt::Key_F3);
                           hucreyeGit(F, 0, "Dsfiyat");
                           hesapla("4*3");
                           // The calculator writes to whatever has the focus, so the focus must
                           // leave the grid before the second calculation.
                           child<QLineEdit>(&F, QStringLiteral("Siskor1"))->setFocus();
                           hesapla("2*5");
                           pressKey(Qt::Key_F9);
                       }),
              1);
    // 8 pieces at the calculated price of 12 make 96. The general discount of 10 % is not taken
    // off the line's subtotal.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SsAratutar FROM Sipsatir WHERE SsStsirano = 1")), 96);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ssoniskor1 FROM Siparis WHERE Sirano = %1").arg(sirano)),
              10);
    // An edit replaces the order's earlier share and does not add to it: 8, not 5 + 8 = 13. B1,
    // whose line now holds another card, falls back to 0.
    EXPECT_EQ(alinansip(1), 8);
    EXPECT_EQ(alinansip(2), 0);
    EXPECT_EQ(alinansip(5), 2);
    EXPECT_EQ(alinansip(4), 2); // A0009 and A0010 only
    // One edit leaves one change record of this kind.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Duzhar WHERE Tip = 3 AND Islem = 1")), 1);

    // A copy is a new order with new keys; its source stays as it is.
    const double kaynak = sayi(QStringLiteral("SELECT SUM(SsSirano) FROM Sipsatir WHERE "
                                              "Ssipsirano = %1")
                                   .arg(sirano));
    // The copy gets a number of its own, as the save refuses one that is already in use.
    EXPECT_EQ(calistir(4, sirano,
                       [&](TFSiparisnew& F) {
                           alanaYaz(F, "Ebelgeno", QStringLiteral("E2"));
                           pressKey(Qt::Key_F9);
                       }),
              1);
    // Four orders now: A0009, A0010, E1 and its copy, which has key 4.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Siparis")), 4);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM Sipsatir WHERE Ssipsirano = %1").arg(sirano)), 2);
    // The sum of the line keys serves as a fingerprint. Had the copy taken over or rewritten the
    // source's lines, the count could still be 2 but the sum would differ.
    EXPECT_EQ(
        sayi(
            QStringLiteral("SELECT SUM(SsSirano) FROM Sipsatir WHERE Ssipsirano = %1").arg(sirano)),
        kaynak);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sipsatir WHERE Ssipsirano = 4")), 2);
    // Source and copy both count, 8 + 8 = 16.
    EXPECT_EQ(alinansip(1), 16);

    // Inspecting shows the lines and cannot save.
    EXPECT_NE(
        calistir(3, sirano,
                 [&](TFSiparisnew& F) {
                     // The save button is hidden in this mode, and F9 below must not get round
                     // that. The dialog stays open and calistir closes it with 0.
                     EXPECT_FALSE(child<QPushButton>(&F, QStringLiteral("BKaydet"))->isVisible());
                     EXPECT_EQ(grid(F)->gridModel().value(0, QStringLiteral("Dsmiktar")).toDouble(),
                               8);
                     pressKey(Qt::Key_F9);
                     EXPECT_TRUE(F.isVisible());
                 }),
        1);
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
}

// The sales information lists the cards sold in the last year, in code order; the save keeps
// the lines given a quantity. Ctrl+F2 sorts the typed lines by code, numbering them 1 … n, two
// lines of one card too. Ctrl+F10 asks for the price statement on the price column only.
TEST_P(SiparisDiyalogu, SalesInformationAndSortOrderTheLines) {
    // Dates are stored as serial day numbers, so the SQL can subtract days from today's number
    // directly.
    const QString bugun = QString::number(ormo::db::toSerial(QDate::currentDate()));
    // P1 was sold 100 days ago, B1 5 days ago and P2 400 days ago. P2 lies outside the year and
    // must be missing from the list, whose first two rows are B1 and P1.
    db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Sttarih, Stadet) "
                             "VALUES (1, 4, 2, %1 - 100, 6), (2, 2, 2, %1 - 5, 4), (3, 5, 2, %1 - "
                             "400, 9)")
                  .arg(bugun));
    ScriptedMessages m;
    // Queued once for both dialogs of this test. It belongs to the last Ctrl+F10; a message shown
    // earlier would be caught by the isEmpty check before that key.
    m.expect(QStringLiteral("Stok Fiyat Analizini Görme Yetkiniz Yok !.."));
    EXPECT_EQ(calistir(1, 0,
                       [&](TFSiparisnew& F) {
                           alanaYaz(F, "Ebelgeno", QStringLiteral("SB1"));
                           alanaYaz(F, "Ecarikod", QStringLiteral("120.1"));
                           child<QPushButton>(&F, QStringLiteral("Bsatbil"))->setFocus();
                           pressKey(Qt::Key_Space);
                           const ormo::ui::GridModel& g = grid(F)->gridModel();
                           EXPECT_EQ(g.value(0, QStringLiteral("Dsstokkod")).toString(),
                                     QStringLiteral("B1"));
                           // The 4 pieces sold 5 days ago fall into the last week. The 6 of P1,
                           // sold 100 days ago, count for the year but not for the month.
                           EXPECT_EQ(g.value(0, QStringLiteral("Dssonhafta")).toDouble(), 4);
                           EXPECT_EQ(g.value(1, QStringLiteral("Dsstokkod")).toString(),
                                     QStringLiteral("P1"));
                           EXPECT_EQ(g.value(1, QStringLiteral("Dssonay")).toDouble(), 0);
                           EXPECT_EQ(g.value(1, QStringLiteral("Dssonyil")).toDouble(), 6);
                           // P1 alone gets a quantity. B1 stays in the grid without one and has to
                           // be dropped by the save, which the single stored line confirms.
                           hucreyeYaz(F, 1, "Dsmiktar", QStringLiteral("3"));
                           pressKey(Qt::Key_F9);
                       }),
              1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sipsatir s JOIN Siparis p ON p.Sirano = "
                                  "s.Ssipsirano WHERE p.Sbelgeno = 'SB1'")),
              1);
    // The 2 from SetUp plus the 3 saved here.
    EXPECT_EQ(alinansip(4), 5);
    EXPECT_EQ(alinansip(2), 0);

    EXPECT_EQ(calistir(1, 0,
                       [&](TFSiparisnew& F) {
                           // P2 is typed twice with B1 between, so the sort has to move a row and
                           // also keep two lines of one card apart with numbers of their own.
                           hucreyeYaz(F, 0, "Dsstokkod", QStringLiteral("P2"));
                           hucreyeYaz(F, 1, "Dsstokkod", QStringLiteral("B1"));
                           hucreyeYaz(F, 2, "Dsstokkod", QStringLiteral("P2"));
                           hucreyeGit(F, 0, "Dsstokkod");
                           pressKey(Qt::Key_F2, Qt::ControlModifier);
                           const ormo::ui::GridModel& g = grid(F)->gridModel();
                           QStringList sirali;
                           for (int i = 0; i < 3; ++i)
                               sirali << g.value(i, QStringLiteral("Dsstokkod")).toString() + u' ' +
                                             g.value(i, QStringLiteral("Dssatirno")).toString();
                           EXPECT_EQ(sirali, (QStringList{"B1 1", "P2 2", "P2 3"}));
                           // The cursor is still in the code column, so the key must do nothing.
                           // The same key on the price column then brings the message, as no
                           // rights have been given in this test.
                           pressKey(Qt::Key_F10, Qt::ControlModifier);
                           EXPECT_TRUE(m.shownTexts().isEmpty());
                           hucreyeGit(F, 0, "Dsfiyat");
                           pressKey(Qt::Key_F10, Qt::ControlModifier);
                           // Closed without saving, so the expected result is 0 and the missing
                           // document number does not matter.
                           F.done(0);
                       }),
              0);
    EXPECT_EQ(m.shownTexts(), QStringList{"Stok Fiyat Analizini Görme Yetkiniz Yok !.."});
}

// Under the right to the price analysis, Ctrl+F10 on the price column opens the statement of
// the line's card for the order's account, its purchase invoices open to inspect.
TEST_P(SiparisDiyalogu, PriceStatementOfTheLineCardForTheOrdersAccount) {
    // Opening the statement needs these two tables on top of those from SetUp.
    createTables(SirketVeritabaniSemasi(), {"Shartip"});
    ormo::db::Schema is;
    DepoUretimCalismaTablolariTanimla(is);
    createTables(is, {"DStokekstre"}, true);
    logIn(QStringLiteral("Siparis"), QStringLiteral("111111111111"));
    ScriptedMessages m;
    // The starting values match no expected result, so the checks at the end fail if the statement
    // never opened.
    struct Ekstre {
        int Stsirano = 0, Crsirano = -1;
        bool AlisIzni = false;
    } e;
    calistir(1, 0, [&](TFSiparisnew& F) {
        alanaYaz(F, "Ecarikod", QStringLiteral("120.1"));
        hucreyeYaz(F, 0, "Dsstokkod", QStringLiteral("B1"));
        hucreyeGit(F, 0, "Dsfiyat");
        driveNextModal([&](QDialog* d) {
            // The statement is looked for inside the modal dialog, as a child and not as the
            // dialog itself.
            auto* E = d->findChild<TFstokekstre*>();
            ASSERT_NE(E, nullptr);
            // The values are copied out while the statement is open; after Escape its pointer must
            // not be used.
            e = {E->Stsirano, E->LCrsirano->text().toInt(), E->AlisIzni};
            pressKey(Qt::Key_Escape);
        });
        pressKey(Qt::Key_F10, Qt::ControlModifier);
        F.done(0);
    });
    // Card 2 is B1 and account 1 is 120.1, so both come from the order being typed.
    EXPECT_EQ(e.Stsirano, 2);
    EXPECT_EQ(e.Crsirano, 1);
    EXPECT_TRUE(e.AlisIzni);
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
}

// The save's refusals, in their order; nothing is written by any of them.
TEST_P(SiparisDiyalogu, RefusalsKeepTheDialogOpenAndWriteNothing) {
    const QString bugun = QString::number(ormo::db::toSerial(QDate::currentDate()));
    // A received cheque at the bank that fell due yesterday does not count towards the risk.
    db().exec(QStringLiteral("INSERT INTO Cek (Ccrsirano, Ctur, Cdurum, Cvade, Ctutar) VALUES "
                             "(2, 2, 2, %1 - 1, 500)")
                  .arg(bugun));
    // One row for each attempted save. An empty mesaj stands for a save only when the start date
    // is acik; the date case also leaves it empty, because its text is built in the loop.
    struct Durum {
        const char* ad;
        const char* belgeno;
        const char* cari;
        const char* kod;
        double miktar;
        QDate izinBaslangic;
        QString mesaj; // empty: saved
    };
    const QDate acik(2000, 1, 1);
    // N1 is used again and again, which works only because a refused save leaves nothing behind;
    // the last row is the one that stores it. The duplicate A0009 comes from SetUp.
    const Durum durumlar[] = {
        {"no lines", "N1", "120.1", "", 1, acik,
         QStringLiteral("Hiç Bir Satıra Bilgi Girmemişsiniz")},
        {"unknown stock", "N1", "120.1", "YOK", 1, acik,
         QStringLiteral("Dikkat !.. Tanımsız Bir Stok Girmişsiniz!..")},
        {"duplicate number", "A0009", "120.1", "P1", 1, acik, SiparisBelgeNoMevcutMesaji()},
        {"date range", "N1", "120.1", "P1", 1, QDate(2099, 1, 1), QString()},
        {"risk", "N1", "120.2", "P1", 3, acik, SiparisRiskMesaji()},
        {"within the risk", "N1", "120.2", "P1", 2, acik, QString()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The start date is set before the expected text is built, since that text prints the
        // limits now in force. With 2099 as the start, today falls outside the range.
        IzinBastar = d.izinBaslangic;
        // A new script for each case, so an unanswered or extra message is charged to the case
        // that caused it.
        ScriptedMessages m;
        const bool tarih = d.izinBaslangic != acik;
        if (tarih)
            m.expect(QStringLiteral("Girebileceğiniz Tarih Sınırları ") +
                     ormo::shortDateText(IzinBastar) + QStringLiteral(" İle ") +
                     ormo::shortDateText(IzinBittar) + QStringLiteral(" Arasındadır !..") +
                     QStringLiteral(" Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) "
                                    "Programını Çalıştırın. Kullanıcı Tanımına Gelin. Düzelt "
                                    "Deyin. ") +
                     QStringLiteral("Çalışma Bilgilerinde Tarih Aralığını Düzeltip. Kaydedin."));
        else if (!d.mesaj.isEmpty())
            m.expect(d.mesaj);
        const double once = sayi(QStringLiteral("SELECT COUNT(*) FROM Siparis"));
        const bool kaydedilir = d.mesaj.isEmpty() && !tarih;
        const int sonuc = calistir(1, 0, [&](TFSiparisnew& F) {
            alanaYaz(F, "Ebelgeno", QString::fromLatin1(d.belgeno));
            alanaYaz(F, "Ecarikod", QString::fromLatin1(d.cari));
            // An empty code leaves the grid untouched, which is the case without lines.
            if (*d.kod) {
                hucreyeYaz(F, 0, "Dsstokkod", QString::fromLatin1(d.kod));
                // 20 a piece with 18 % VAT: 2 make 47.20 on a balance of 50 of 100.
                hucreyeYaz(F, 0, "Dsmiktar", QString::number(d.miktar));
            }
            // For the risk, 3 pieces make 60 + 18 % = 70.80, and with the debt of 50 that is
            // 120.80, over the limit of 100. Two make 47.20, so 97.20 still fits. The cheque of
            // 500, if counted, would have refused this one too.
            pressKey(Qt::Key_F9);
            EXPECT_EQ(F.isVisible(), !kaydedilir);
        });
        EXPECT_EQ(sonuc == 1, kaydedilir);
        EXPECT_TRUE(m.allAnswered());
        // The count is taken against the one before the attempt, so the check does not depend on
        // how many cases have run already.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Siparis")),
                  once + (kaydedilir ? 1 : 0));
        if (kaydedilir)
            db().exec(QStringLiteral("DELETE FROM Ayrilannumara"));
    }
    // The limit is a global that outlives this test, so the wide range is put back.
    IzinBastar = acik;
}

// A TEST_P body runs only for the parameters of an instantiation, so this line is what makes the
// tests above run.
ORMO_COMPANY_BACKENDS(SiparisDiyalogu);

// The order list over the same company: the first list, new, edit, delete and the state
// commands, by keys and menu entries.
class SiparisListesi : public SiparisDiyalogu {
protected:
    // The base SetUp has to come first: it creates the Params row updated here and the orders the
    // list shows. The checks after it are the same as there, since a skip ends only the inner
    // call.
    void SetUp() override {
        SiparisDiyalogu::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Fatura", "Fatsatir", "Irssatir", "Uretimisemrimod", "Fattip"});
        logIn(QStringLiteral("Siparis"), QString(20, u'1'));
        // No limit by days and no deleting of invoiced orders is the starting point; tests that
        // need otherwise change the row before they open the list.
        db().exec(QStringLiteral("UPDATE Params SET Sipsgun = 0, Sipfatsil = 0"));
    }
    // The list is destroyed while the database it reads is still there.
    void TearDown() override {
        list_.reset();
        SiparisDiyalogu::TearDown();
    }
    // A second call replaces the window, so a reference returned by an earlier call must not be
    // used afterwards. The grid gets the focus because the tests work with keys.
    TFSiparis& ac() {
        list_ = std::make_unique<TFSiparis>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->grid()->setFocus();
        return *list_;
    }
    // Writes the state behind the list's back. An open list has to be read again before its
    // commands see the change.
    void durum(int Sirano, int Durum) {
        db().exec(QStringLiteral("UPDATE Siparis SET SDurum = :D WHERE Sirano = :S"),
                  {{QStringLiteral("D"), Durum}, {QStringLiteral("S"), Sirano}});
    }
    // A column name cannot be bound as a parameter, so it is joined into the text; the callers
    // pass literals. For a deleted order the result is an invalid QVariant, which the delete test
    // checks.
    QVariant sip(const char* Sutun, int Sirano) {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(Sutun) +
                          QStringLiteral(" FROM Siparis WHERE Sirano = :S"),
                      {{QStringLiteral("S"), Sirano}});
    }
    // The entry of the list's popup menu or of one of its submenus.
    static void menu(TFSiparis& L, const QString& Baslik) {
        // A lambda can call itself only through a named std::function. Submenus are searched
        // before the entry's own text is compared, and the first match wins. The text has to match
        // exactly, trailing spaces included.
        const std::function<QAction*(QMenu*)> bul = [&](QMenu* m) -> QAction* {
            for (QAction* a : m->actions()) {
                if (a->menu())
                    if (QAction* b = bul(a->menu()))
                        return b;
                if (a->text() == Baslik)
                    return a;
            }
            return nullptr;
        };
        QAction* a = bul(L.popupMenu());
        ASSERT_NE(a, nullptr) << Baslik.toStdString();
        // The entry is triggered without showing the menu, so there is no popup loop to drive.
        a->trigger();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<TFSiparis> list_;
};

TEST_P(SiparisListesi, OpensOnTheLastOrderOfTheRecentDaysAndANewOrderShowsUnderAll) {
    ScriptedMessages m;
    // The setting is in place before the list is opened. Order 1 is then dated 40 days back,
    // outside the 30, so orders 2 and 3 remain.
    db().exec(QStringLiteral("UPDATE Params SET Sipsgun = 30"));
    db().exec(QStringLiteral("UPDATE Siparis SET Starih = :T WHERE Sirano = 1"),
              {{QStringLiteral("T"), ormo::db::toSerial(QDate::currentDate().addDays(-40))}});
    const int yeni = kayitli(QStringLiteral("A0011"), {{4, 2}});
    TFSiparis& L = ac();
    EXPECT_EQ(L.rows().rowCount(), 2);
    EXPECT_EQ(L.currentKey().toInt(), yeni);
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Tümü"));
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Giriş Sırasına Göre"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Durumadi")).toString(), QStringLiteral("Beklemede"));
    // Showing all orders lifts the limit by days as well, and the 40-day-old order is back.
    menu(L, QStringLiteral("Tüm Siparişleri Göster"));
    EXPECT_EQ(L.rows().rowCount(), 3);

    // Under the undelivered filter a new order switches the list to all and stands on it.
    durum(yeni, 1);
    menu(L, QStringLiteral("Teslim Edilmemiş Siparişleri Göster"));
    // The new order is in state 1 now and drops out, leaving orders 1 and 2.
    EXPECT_EQ(L.rows().rowCount(), 2);
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Sadece Faturalaştırılmamışlar"));
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFSiparisnew*>(d);
        alanaYaz(F, "Ebelgeno", QStringLiteral("B1"));
        alanaYaz(F, "Ecarikod", QStringLiteral("120.1"));
        hucreyeYaz(F, 0, "Dsstokkod", QStringLiteral("P1"));
        hucreyeYaz(F, 0, "Dsmiktar", QStringLiteral("3"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    // The order just saved would pass the undelivered filter too; the four rows, the invoiced
    // order among them, show that the list really switched.
    EXPECT_EQ(L.FiltreTuru, 1);
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Tümü"));
    EXPECT_EQ(L.rows().rowCount(), 4);
    EXPECT_EQ(L.currentValue(QStringLiteral("Sbelgeno")).toString(), QStringLiteral("B1"));
    EXPECT_EQ(L.currentKey().toInt(),
              scalar(QStringLiteral("SELECT MAX(Sirano) FROM Siparis")).toInt());
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
}

TEST_P(SiparisListesi, EditIsRefusedOnceDeliveredAndDeleteAsksBySettingAndWorkOrder) {
    ScriptedMessages m;
    TFSiparis& L = ac();
    for (int d : {1, 11, 12}) {
        durum(2, d);
        // The list still holds the old state, so it is read again and the cursor put back on order
        // 2 before the key.
        L.ListeyiYenile();
        L.SiparisBul(2);
        m.expect(QStringLiteral("Faturalanmış Siparişi Düzeltemezsiniz !.."));
        pressKey(Qt::Key_F8);
        EXPECT_TRUE(m.allAnswered()) << d;
    }
    // State 3 opens the dialog, inspecting opens in every state.
    durum(2, 3);
    L.ListeyiYenile();
    // No message is queued for these keys. The flag proves that a dialog opened, since the
    // driver's body would otherwise simply not run.
    for (Qt::Key k : {Qt::Key_F8, Qt::Key_F4}) {
        bool acildi = false;
        driveNextModal([&](QDialog* d) {
            acildi = true;
            d->done(0);
        });
        pressKey(k);
        EXPECT_TRUE(acildi);
    }

    // A cancelled order: refused with Sipfatsil 0, asked twice with 1.
    durum(2, 11);
    L.ListeyiYenile();
    L.SiparisBul(2);
    m.expect(QStringLiteral("Faturalanmış Siparişi Silemezsiniz !.. Eğer yinede silmek "
                            "istiyorsanız parametelerde fatura parametrelerinde onayınızı "
                            "verdikten sonra silmeyi tekrar deneyin."));
    pressKey(Qt::Key_F3);
    EXPECT_EQ(sip("Sirano", 2).toInt(), 2);
    // The list is closed and opened again after the setting has changed. From here on L2 is the
    // list; L refers to a window that ac has destroyed.
    db().exec(QStringLiteral("UPDATE Params SET Sipfatsil = 1"));
    db().exec(QStringLiteral("INSERT INTO Uretimisemrimod (Siparisno, Isemrisira) VALUES (2, 77)"));
    L.close();
    TFSiparis& L2 = ac();
    L2.SiparisBul(2);
    // The question is answered with 1, yet the delete still stops at the work order, whose number
    // 77 appears in the message.
    m.expect(QStringLiteral("Faturalanmış Bu Siparişi Silmek İstediğinize Emin misiniz ?.."), 1)
        .expect(QStringLiteral("Bu sipariş için üretim modülünden iş emri açılmış. Önce 77 "
                               "numaralı iş emrini silin."));
    pressKey(Qt::Key_F3);
    EXPECT_EQ(sip("Sirano", 2).toInt(), 2);
    db().exec(QStringLiteral("DELETE FROM Uretimisemrimod"));
    // With the work order gone both questions are asked, first the one for invoiced orders and
    // then the general one, and both need a 1.
    m.expect(QStringLiteral("Faturalanmış Bu Siparişi Silmek İstediğinize Emin misiniz ?.."), 1)
        .expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_FALSE(sip("Sirano", 2).isValid());
    // A single change record in all: neither refused attempt left one.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Duzhar")), 1);
    // After the delete the cursor stands on the order that is left.
    EXPECT_EQ(L2.currentKey().toInt(), 1);
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
}

TEST_P(SiparisListesi, StateCommandsConversionAndRenumberingUnderAFilter) {
    ScriptedMessages m;
    TFSiparis& L = ac();
    durum(2, 3);
    L.ListeyiYenile();
    L.SiparisBul(2);
    // Order 2 is partly invoiced here, state 3. It cannot be cancelled and keeps its state, but
    // the closing command that follows accepts it and sets 12.
    m.expect(QStringLiteral("Sadece beklemedeki siparişi iptal edebilirsiniz."));
    menu(L, QStringLiteral("Siparişi İptal Et"));
    EXPECT_EQ(m.shown().back().helpCode, 0);
    EXPECT_EQ(sip("SDurum", 2).toInt(), 3);
    menu(L, QStringLiteral("Sipariş Kapandı Durumuna Al"));
    EXPECT_EQ(sip("SDurum", 2).toInt(), 12);
    EXPECT_EQ(L.currentValue(QStringLiteral("Durumadi")).toString(), QStringLiteral("Kapanmış"));

    // A quotation of kind 4 becomes a given order with its lines' quotation prices.
    db().exec(QStringLiteral("UPDATE Siparis SET Stur = 4 WHERE Sirano = 1"));
    // Zeroed so that the 10 found later can have come only from the conversion, which takes over
    // the line's price.
    db().exec(QStringLiteral("UPDATE Sipsatir SET Sstekliffiyat = 0"));
    L.ListeyiYenile();
    L.SiparisBul(1);
    // Order 1 is a quotation already, so turning it into one is refused.
    m.expect(QStringLiteral("Bu İşlemi Bir Sipariş Üzerinde Yapmalısınız."));
    menu(L, QStringLiteral("Siparişi Teklife Dönüştür"));
    m.expect(QStringLiteral("Teklifi Siparişe Dönüştürmek İstiyormusunuz ?.."), 1)
        .expect(QStringLiteral("Teklif Siparişe Dönüştürüldü."));
    menu(L, QStringLiteral("Teklifi Siparişe Dönüştür"));
    // The kind goes from 4 to 2, and the cursor stays on the converted order.
    EXPECT_EQ(sip("Stur", 1).toInt(), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Sstekliffiyat FROM Sipsatir WHERE Ssipsirano = 1")), 10);
    EXPECT_EQ(L.currentKey().toInt(), 1);

    // Not approved: invoicing is refused without right 11.
    m.expect(QStringLiteral("Bu Sipariş Onaylanmamış. Önce Onaylattırın !.."));
    QAction* faturala = nullptr;
    for (QAction* a : L.popupMenu()->actions())
        if (a->text() == QStringLiteral("Siparişi Faturala"))
            faturala = a;
    ASSERT_NE(faturala, nullptr);
    // The list was opened by a user with the full set of rights, so the flag is switched off by
    // hand to reach the refusal.
    L.OnaysizFaturala = false;
    faturala->trigger();
    m.expect(QStringLiteral("Sipariş Onaylandı. Faturalaştırabilirsiniz."));
    menu(L, QStringLiteral("Siparişi Onayla"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Onayadi")).toString(), QStringLiteral("Evet"));
    // A second approval changes nothing and only reports the first.
    m.expect(QStringLiteral("Bu Sipariş Önceden Onaylanmış !.."));
    menu(L, QStringLiteral("Siparişi Onayla"));

    // Renumbering under the delivered filter changes only the delivered orders' numbers.
    durum(2, 1);
    // The trailing space belongs to the entry's text; without it the exact comparison in menu
    // would find nothing.
    menu(L, QStringLiteral("Faturalanmış Siparişleri Göster "));
    EXPECT_EQ(L.rows().rowCount(), 1);
    // Two confirmations are needed, and both are answered with 1 here.
    m.expect(QStringLiteral("Tüm Siparişlerin Belge Numaraları Yenilenecektir !.. Bu İşlem "
                            "Sonucunda Belge Numaraları Geri Dönmeyecek Şekilde Değişecektir. "
                            "Devam Etmek İstediğinize Emin misiniz ?.."),
             1)
        .expect(QStringLiteral("Sipariş Numaraları Daha Sonra Geri Alınamayacak !.. Devam Etmek "
                               "İstediğinize Emin misiniz ?.."),
                1);
    menu(L, QStringLiteral("Sipariş Numaralarını Yenile"));
    // A0010 becomes 2, which is the order's key and not its place in the list, where it is the
    // only row. Order 1 is outside the filter and keeps its number.
    EXPECT_EQ(sip("Sbelgeno", 2).toString(), QStringLiteral("2"));
    EXPECT_EQ(sip("Sbelgeno", 1).toString(), QStringLiteral("A0009"));
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
}

// Ctrl+S hands the approved order to the invoice dialog as a sale on its open lines: half of it
// invoiced leaves the order partly invoiced, the rest offered next time invoices it whole.
TEST_P(SiparisListesi, InvoicingHalfThenTheRestGivesPartlyThenWhollyInvoiced) {
    createTables(SirketVeritabaniSemasi(),
                 {"Carihar", "Chartip", "Kasa", "Kasahar", "Msiranum", "Heskapat", "Stokrenk",
                  "Fatirsno", "Lotkart", "Irsaliye"});
    {
        // The invoice's work tables are created one by one, and a name that the schema does not
        // define is passed over.
        ormo::db::Schema is;
        FaturaCalismaTablolariTanimla(is);
        for (const char* ad : {"Dfatsatir", "Dfatsatir2", "Dfatasil", "Dcarihar"})
            if (const ormo::db::TableDef* t = is.find(QString::fromLatin1(ad)))
                ormo::db::createTable(db(), *t, true);
    }
    const int s = kayitli(QStringLiteral("A0011"), {{4, 4}});
    ScriptedMessages m;
    TFSiparis& L = ac();
    L.SiparisBul(s);
    m.expect(QStringLiteral("Sipariş Onaylandı. Faturalaştırabilirsiniz."));
    menu(L, QStringLiteral("Siparişi Onayla"));
    // Ctrl+S on the order; the dialog offers Acik of P1, Miktar of it is invoiced as No.
    const auto faturala = [&](const char* No, double Acik, double Miktar) {
        // If Ctrl+S opened nothing, none of the checks inside the driver would run; the flag turns
        // that into a failure.
        bool acildi = false;
        driveNextModal([&](QDialog* d) {
            auto* F = qobject_cast<TFFaturanew*>(d);
            ASSERT_NE(F, nullptr);
            acildi = true;
            EXPECT_EQ(F->SiparisNo, s);
            EXPECT_EQ(F->TipKodu, 2);
            EXPECT_EQ(F->Fatura.Crsirano, 1);
            EXPECT_EQ(F->KayitTipi, 1);
            const ormo::ui::GridModel& g = grid(*F)->gridModel();
            EXPECT_EQ(g.value(0, QStringLiteral("Dfstsirano")).toInt(), 4);
            EXPECT_EQ(g.value(0, QStringLiteral("Dfmiktar")).toDouble(), Acik);
            // When all that is offered is to be invoiced the cell is left alone, so the second
            // round tests the proposed quantity as it stands.
            if (Miktar != Acik)
                hucreyeYaz(*F, 0, "Dfmiktar", QString::number(Miktar));
            alanaYaz(*F, "Ebelgeno", QString::fromLatin1(No));
            pressKey(Qt::Key_F9);
        });
        // Ctrl+S has to reach the list, so its grid takes the focus again after the approval or
        // the previous invoice dialog.
        L.grid()->setFocus();
        pressKey(Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(acildi) << No;
        EXPECT_EQ(L.currentKey().toInt(), s);
        // The key of the invoice saved under No. It is 0 when there is none, which the ASSERT_NE
        // after each call relies on.
        return scalar(QStringLiteral("SELECT Sirano FROM Fatura WHERE Fbelgeno = :B"),
                      {{QStringLiteral("B"), QString::fromLatin1(No)}})
            .toInt();
    };
    // 2 of 4 are invoiced, so the order goes to state 3 and refers to this invoice.
    const int f1 = faturala("F1", 4, 2);
    ASSERT_NE(f1, 0);
    EXPECT_EQ(sip("SDurum", s).toInt(), 3);
    EXPECT_EQ(sip("Sfatno", s).toInt(), f1);
    EXPECT_EQ(L.currentValue(QStringLiteral("Durumadi")).toString(),
              QStringLiteral("Kısmi Faturalanmış"));
    // 4 - 2 = 2 remain and are offered. Invoicing them moves the order to state 1, and Sfatno now
    // names the later invoice instead of the first.
    const int f2 = faturala("F2", 2, 2);
    ASSERT_NE(f2, 0);
    EXPECT_NE(f2, f1);
    EXPECT_EQ(sip("SDurum", s).toInt(), 1);
    EXPECT_EQ(sip("Sfatno", s).toInt(), f2);
    EXPECT_EQ(L.currentValue(QStringLiteral("Durumadi")).toString(),
              QStringLiteral("Faturalanmış"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(FsMiktar) FROM Fatsatir")), 4);
    // The delivered quantity adds up over both invoices, 2 + 2, and equals the quantity ordered.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SsTesmik FROM Sipsatir WHERE Ssipsirano = %1").arg(s)),
              4);
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
}

TEST_P(SiparisListesi, TheCommandsWantTheirRights) {
    ScriptedMessages m;
    // The rights are set before the list is opened. This string has ten digits, so it holds no
    // eleventh right, the one for invoicing without approval.
    setUserRights(QStringLiteral("Siparis"), QStringLiteral("1001111110"));
    TFSiparis& L = ac();
    EXPECT_FALSE(L.BYeni->isEnabled());
    EXPECT_FALSE(L.BDuzelt->isEnabled());
    EXPECT_TRUE(L.Bincele->isEnabled());
    EXPECT_FALSE(L.OnaysizFaturala);
    // The keys must be as dead as the disabled buttons: no dialog and no message. No driver is
    // armed here to close a dialog.
    for (Qt::Key k : {Qt::Key_F7, Qt::Key_F8})
        pressKey(k);
    EXPECT_TRUE(m.shown().empty());
}

TEST_P(SiparisListesi, TheShippedOrderFormPrintsTheOrderWithItsLines) {
    // The form file goes into this folder, which the temporary program folder may not have yet.
    QDir().mkpath(folder_->programFolder() + QStringLiteral("Raporlar"));
    ASSERT_TRUE(FormDosyasiYarat(QStringLiteral("SIP1"), 8));
    FormKaydi f;
    f.Formkod = QStringLiteral("SIP1");
    ormo::report::DocumentReport belge;
    ASSERT_TRUE(BelgeYukle(belge, f));
    // Parameters are set before prepare, which builds the pages from them. Order 2 is A0010.
    belge.setParameter(QStringLiteral("SIPARISNO"), 2);
    belge.setParameter(QStringLiteral("YAZIYLA"), YaziyaCevir(QString(), QString(), 12));
    const QString pdf =
        pdfText(belge.prepare(), folder_->programFolder() + QStringLiteral("siparis.pdf"));
    // The texts cover the heading, the order's number, its account and its line, and the page
    // count shows that everything fits on one page.
    for (const char* t : {"SİPARİŞ", "A0010", "120.1", "Alıcı", "P1", "Defter", "Sayfa 1 / 1"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    // The other order of the same account must not appear, which shows that the form is limited by
    // SIPARISNO.
    EXPECT_FALSE(pdf.contains(QStringLiteral("A0009")));
}

// The derived fixture needs an instantiation of its own. The tests written for SiparisDiyalogu are
// not repeated by it, because they are registered under that class.
ORMO_COMPANY_BACKENDS(SiparisListesi);

} // namespace
