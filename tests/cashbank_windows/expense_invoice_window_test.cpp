/*
 * Drives the expense list and the invoice, payment, filter and source windows with keys, then
 * compares what they show with the rows in the tables. Background invoices and slips are saved
 * through the services without a window. A key that opens a dialog returns only when that dialog
 * has closed, so its script and the expected messages are set up before the key is pressed. List
 * keys act on the current row, which is why the tests move to a row and focus the grid first.
 */
#include "cash_windows_fixture.h"
#include "cashbank/genel_gider.h"
#include "cashbank/gider_faturalari/gider_faturasi.h"
#include "cashbank/gider_odeme.h"
#include "cashbank/muhasebe_isaretleri.h"
#include "cashbank/windows/tfgengidnew.h"
#include "cashbank/windows/tfgiderbas.h"
#include "cashbank/windows/tfgiderfatnew.h"
#include "cashbank/windows/tfgiderfilitre.h"
#include "cashbank/windows/tfgidermodulu.h"
#include "cashbank/windows/tfgiderodeme.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/cari_secici.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTime>

namespace {

// Asked before a row of the list is deleted; the tests answer it with 1, which lets the delete go
// on.
const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

// Adds the tables an invoice reaches beyond the expenses themselves: headers, supplier accounts
// and their movements, and bank movements. Both suppliers start with a zero balance, so a test can
// compare a credit with the exact amount it expects.
class ExpenseInvoiceWindows : public CashWindowsTest {
protected:
    void SetUp() override {
        CashWindowsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        createTables(sema, {"Giderbas", "Carikart", "Carihar", "Chartip", "Duzhar", "Heskapat",
                            "Bankahar", "Dovizler", "EkranAlan"});
        // The work database has to be attached before Dfatsatir, the table of the dialog's lines,
        // can be created in it.
        db().attachWork(company_->workLocation());
        ormo::db::Schema is;
        FaturaCalismaTablolariTanimla(is);
        createTables(is, {"Dfatsatir"}, true);
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                                 "Dovbakiye) VALUES (1, '320.1', 'Aslan Ltd', 0, 0, 0), (2, "
                                 "'320.2', 'Kaplan AŞ', 0, 0, 0)"));
        yakit_ = addType(true, QStringLiteral("YAKIT"), QStringLiteral("Yakıt Giderleri"), 18);
    }
    void TearDown() override {
        // The account chooser is set for the whole process, so it is emptied here and a later test
        // does not meet this one's answer.
        CariSeciciKur({});
        CashWindowsTest::TearDown();
    }
    // Stands in for the account picker: no window opens, the given number is the choice and true
    // means one was made. Its title matches neither supplier, so a real title seen later has been
    // read from the account card.
    static void cariSecilir(int crsirano) {
        CariSeciciKur([crsirano](QWidget*, int& sira, QString& unvan) {
            sira = crsirano;
            unvan = QStringLiteral("Seçilen");
            return true;
        });
    }
    // Types into one cell of the dialog's lines as a user does: F2, the text, Enter.
    static void hucre(TFGiderfatnew& F, int satir, const char* alan, const QString& metin) {
        ormo::ui::GridModel& m = F.Dbgidersat->gridModel();
        F.Dbgidersat->setFocus();
        F.Dbgidersat->setCurrentIndex(m.index(satir, m.columnOf(QString::fromLatin1(alan))));
        pressKey(Qt::Key_F2);
        // Selects what the cell already holds, so the typed text replaces it.
        pressKey(Qt::Key_A, Qt::ControlModifier);
        typeText(metin);
        pressKey(Qt::Key_Return);
        QApplication::processEvents(); // the cell editor hands its value over queued
    }
    static double deger(TFGiderfatnew& F, int satir, const char* alan) {
        return F.Dbgidersat->gridModel().value(satir, QString::fromLatin1(alan)).toDouble();
    }
    double alacak(int Crsirano) {
        return scalar(
                   QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = %1").arg(Crsirano))
            .toDouble();
    }
    // Saves an invoice through the service and returns its number. Only kind 11 is booked on an
    // account, that of supplier 1; other kinds get none. Without lines just the header data is
    // given, and Kaynak with Kaynaksira ties the invoice to a source.
    int fatura(int Tip, const QString& Fisno, double Tutar, int satirSayisi = 0, int Kaynak = 0,
               int Kaynaksira = 0) {
        GiderBas g;
        GiderbasTemizle(g);
        g.Kayitmodu = 1;
        g.Tip = Tip;
        g.Crsirano = Tip == 11 ? 1 : 0;
        g.Fisno = Fisno;
        g.Tutar = Tutar;
        g.Kaynak = Kaynak;
        g.Kaynaksira = Kaynaksira;
        std::vector<GiderSatiri> s;
        for (int i = 1; i <= satirSayisi; ++i) {
            GiderSatiri l;
            l.Dfsatirno = i;
            l.Dfstsirano = yakit_;
            // The total is shared evenly, so 90 over 3 lines is 30 each. With no lines the loop
            // does not run and nothing is divided by zero.
            l.Dfaratutar = l.Dftutar = Tutar / satirSayisi;
            s.push_back(l);
        }
        GiderFaturaServisi(db()).GiderFaturasiKaydet(g, s);
        return g.Sirano;
    }
    // Saves a slip and returns its number. Type 1 is paid at once from box 1; other types are
    // saved without a box.
    int fis(int Fistip, double Miktar, int Kaynak = 0, int Kaynaksira = 0) {
        GenelGider g;
        GenelgidTemizle(g);
        g.Fistip = Fistip;
        g.Gidsirano = yakit_;
        g.Miktar = Miktar;
        g.Kasasira = Fistip == 1 ? 1 : 0;
        g.Kaynak = Kaynak;
        g.Kaynaksira = Kaynaksira;
        GenelGiderServisi(db()).GenelGiderKaydet(g, 1);
        return g.Sirano;
    }
    // The list's key joins number and type, because invoices and slips are numbered in separate
    // tables. Slip 7 of type 2 is 702 and invoice 7 of kind 10 is 710. This holds while types stay
    // below 100.
    static bool satiraGit(TFGiderbas& list, int Tip, int Sirano) {
        return list.moveTo(QStringLiteral("Satir"), Sirano * 100 + Tip);
    }
    int yakit_ = 0;
};
ORMO_COMPANY_BACKENDS(ExpenseInvoiceWindows);

// One test follows the invoice through its whole life, as each step works on the row the step
// before it left current in the list.
TEST_P(ExpenseInvoiceWindows, AnInvoiceOnAnAccountIsEnteredEditedCopiedAndDeleted) {
    ScriptedMessages m;
    TFGiderbas list;
    ASSERT_TRUE(showActive(&list));
    // F7 enters a record of the kind chosen here; 11 is the one whose dialog shows the account
    // group.
    list.ETip->setCurrentIndex(list.ETip->findData(11));
    // One message for each refused F9: first the document number is missing, then the number is
    // there but no account has been chosen.
    m.expect(QStringLiteral("Belge No Girmelisiniz !.."))
        .expect(QStringLiteral("Cari Hesap Seçmelisiniz !.."));
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFGiderfatnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(F->GrCari->isVisible());
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        pressKey(Qt::Key_F9);
        typeInto(F->Ebelgeno, QStringLiteral("FT0001"));
        typeInto(F->Ecarikod, QStringLiteral("320.1")); // typing chooses no account
        pressKey(Qt::Key_F9);
        // Set only now, after the refusal; from here F10 in the account field gets supplier 1.
        cariSecilir(1);
        F->Ecarikod->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->Ecarikod->text(), QStringLiteral("320.1"));
        EXPECT_EQ(F->LSirano->text(), QStringLiteral("1"));

        // Entering the code fills in the type's title and its VAT rate of 18, which the amounts
        // below depend on.
        hucre(*F, 0, "Dfstokkod", QStringLiteral("YAKIT"));
        EXPECT_EQ(F->Dbgidersat->gridModel().value(0, QStringLiteral("Dfstokadi")).toString(),
                  QStringLiteral("Yakıt Giderleri"));
        EXPECT_EQ(deger(*F, 0, "Dfkdvoran"), 18);
        hucre(*F, 0, "Dfaratutar", QStringLiteral("100"));
        hucre(*F, 0, "Dfiskoran", QStringLiteral("10"));
        // The discount comes off before VAT: 10% of 100 is 10, 18% of the remaining 90 is 16.2,
        // and 90 + 16.2 = 106.2.
        EXPECT_DOUBLE_EQ(deger(*F, 0, "Dfisktutar"), 10);
        EXPECT_DOUBLE_EQ(deger(*F, 0, "Dfkdvtutar"), 16.2);
        EXPECT_DOUBLE_EQ(deger(*F, 0, "Dftutar"), 106.2);
        EXPECT_DOUBLE_EQ(F->EAratoplam->value(), 100);
        EXPECT_DOUBLE_EQ(F->EIsktoplam->value(), 10);
        EXPECT_DOUBLE_EQ(F->EKdvtoplam->value(), 16.2);
        // The rates in the footer agree with the sums: 10 of 100 is 10%, and 16.2 of the
        // discounted 90 is 18%.
        EXPECT_DOUBLE_EQ(F->EIskor->value(), 10);
        EXPECT_DOUBLE_EQ(F->EKdvor->value(), 18);
        EXPECT_DOUBLE_EQ(F->ESatToplam->value(), 106.2);
        // These two change the payable amount and not the lines: 106.2 + 5 - 20 = 91.2.
        typeInto(F->EVergisongider, QStringLiteral("5"));
        typeInto(F->EStopaj, QStringLiteral("20"));
        EXPECT_DOUBLE_EQ(F->ETutar->value(), 91.2);
        // A second line without a type is dropped by the save.
        hucre(*F, 1, "Dfaratutar", QStringLiteral("7"));
        // The line has no type and so no VAT rate; its bare 7 is added to 91.2.
        EXPECT_DOUBLE_EQ(F->ETutar->value(), 98.2);
        // F3 removes the current line, so the second one is made current first. The total falls
        // back to 91.2 and the first line is untouched.
        F->Dbgidersat->setCurrentIndex(F->Dbgidersat->gridModel().index(1, 0));
        pressKey(Qt::Key_F3);
        EXPECT_DOUBLE_EQ(F->ETutar->value(), 91.2);
        pressKey(Qt::Key_F9);
    });
    list.grid()->setFocus();
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());
    ASSERT_EQ(list.rows().rowCount(), 1);
    EXPECT_EQ(list.currentValue(QStringLiteral("Fisno")).toString(), QStringLiteral("FT0001"));
    // The supplier is credited with the payable 91.2, after the extra charge and the withholding.
    // The expense row checked further down keeps the line's own 106.2.
    EXPECT_DOUBLE_EQ(alacak(1), 91.2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Tur = 91 AND Islem = 1 "
                                    "AND Miktar = 91.2 AND Crsirano = 1"))
                  .toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 9 AND Miktar = "
                                    "91.2 AND Crsirano = 1"))
                  .toInt(),
              1);
    // The line is stored as an expense row of type 11, beside the header in Giderbas.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Genelgid WHERE Fistip = 11 AND "
                                    "Miktar = 106.2 AND Isktutar = 10 AND Kdvtutari = 16.2"))
                  .toInt(),
              1);

    // The edit moves the credit to the other supplier.
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFGiderfatnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
        EXPECT_EQ(F->ECariunvan->text(), QStringLiteral("Aslan Ltd"));
        EXPECT_DOUBLE_EQ(deger(*F, 0, "Dftutar"), 106.2);
        cariSecilir(2);
        // The chooser opens from the title field too, not only from the code field used for the
        // new invoice.
        F->ECariunvan->setFocus();
        pressKey(Qt::Key_F10);
        pressKey(Qt::Key_F9);
    });
    list.grid()->setFocus();
    pressKey(Qt::Key_F8);
    // The whole credit has left supplier 1. Together with the single account movement counted
    // below, this shows that the old booking was replaced and not added to.
    EXPECT_DOUBLE_EQ(alacak(1), 0);
    EXPECT_DOUBLE_EQ(alacak(2), 91.2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar")).toInt(), 1);

    // The copy starts new with the lines and writes new rows only.
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFGiderfatnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        // The number is not copied, so the script has to type a new one before F9 can be accepted.
        EXPECT_TRUE(F->Ebelgeno->text().isEmpty());
        EXPECT_DOUBLE_EQ(deger(*F, 0, "Dftutar"), 106.2);
        typeInto(F->Ebelgeno, QStringLiteral("FT0002"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    ASSERT_EQ(list.rows().rowCount(), 2);
    // The list stands on the copy after the save, and the delete further down relies on that.
    EXPECT_EQ(list.currentValue(QStringLiteral("Fisno")).toString(), QStringLiteral("FT0002"));
    // Both invoices are now on supplier 2: 2 x 91.2 = 182.4.
    EXPECT_DOUBLE_EQ(alacak(2), 182.4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Genelgid")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Heskapat")).toInt(), 2);

    // The delete takes back everything the copy wrote.
    m.expect(kSilSoru, 1);
    // Acts on the copy, still the current row. The counts of 1 below are what the first invoice
    // owns and must survive.
    pressKey(Qt::Key_F3);
    EXPECT_EQ(list.rows().rowCount(), 1);
    EXPECT_DOUBLE_EQ(alacak(2), 91.2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Genelgid")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Heskapat")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar")).toInt(), 1);
    EXPECT_TRUE(m.allAnswered());
}

// Kind 10 and slip type 2 are both saved without a box or an account, so they can be paid from the
// list.
TEST_P(ExpenseInvoiceWindows, AnInvoiceAndASlipPaidLaterArePaidFromABoxAndUnpaidAgain) {
    const int f = fatura(10, QStringLiteral("F1"), 40);
    const int s = fis(2, 25);
    TFGiderbas list;
    ASSERT_TRUE(showActive(&list));
    // Tur tells the two payments apart among the cash movements, 38 for an invoice and 37 for a
    // slip; tablo is where the paid row keeps its link.
    const struct {
        int Tip;
        int Sirano;
        int Tur;
        const char* tablo;
    } durumlar[] = {{10, f, 38, "Giderbas"}, {2, s, 37, "Genelgid"}};
    for (const auto& d : durumlar) {
        // A fresh script for each case, so that a message left unanswered is charged to the right
        // one.
        ScriptedMessages m;
        ASSERT_TRUE(satiraGit(list, d.Tip, d.Sirano));
        m.expect(QStringLiteral("Kasa Seçmelisiniz."))
            .expect(QStringLiteral("Ödeme Kaydedildi !.."));
        driveNextModal([&](QDialog* dlg) {
            auto* F = qobject_cast<TFGiderodeme*>(dlg);
            ASSERT_NE(F, nullptr);
            // Index 0 is no box, which earns the first message; the second F9, with box 2, saves.
            F->EKasakod->setCurrentIndex(0);
            pressKey(Qt::Key_F9);
            F->EKasakod->setCurrentIndex(F->EKasakod->findData(2));
            typeInto(F->EAciklama, QStringLiteral("Nakit"));
            pressKey(Qt::Key_F9);
        });
        list.grid()->setFocus();
        pressKey(Qt::Key_O, Qt::ControlModifier);
        // Checks the link from both ends: the expense holds the movement's number in Kasaharno,
        // and the movement holds the expense's in Hareketno. Both must name box 2.
        const QString hareket =
            QStringLiteral("SELECT COUNT(*) FROM Kasahar k JOIN %1 g ON g.Kasaharno = k.Sirano "
                           "WHERE k.Tur = %2 AND k.Kasasira = 2 AND g.Kasasira = 2 AND "
                           "k.Hareketno = %3")
                .arg(QString::fromLatin1(d.tablo))
                .arg(d.Tur)
                .arg(d.Sirano);
        EXPECT_EQ(scalar(hareket).toInt(), 1) << d.tablo;
        // The open list already shows the payment, without being opened again.
        EXPECT_NE(list.currentValue(QStringLiteral("Kasaharno")).toInt(), 0);
        EXPECT_EQ(list.currentValue(QStringLiteral("Kasaadi")).toString(), QStringLiteral("Şube"));

        m.expect(QStringLiteral("Ödemeyi Geri Almak İstiyormusunuz ?.."), 1)
            .expect(QStringLiteral("Ödeme Geri Alındı !.."));
        // The row is still current after the payment. Undoing it deletes the movement and sets the
        // link back to 0.
        pressKey(Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Tur = %1").arg(d.Tur))
                      .toInt(),
                  0);
        EXPECT_EQ(list.currentValue(QStringLiteral("Kasaharno")).toInt(), 0);
        EXPECT_TRUE(m.allAnswered()) << d.tablo;
    }
}

// The rows are built so that each one is refused for its own reason: posted, already paid, paid in
// cash, on an account, or from the bank.
TEST_P(ExpenseInvoiceWindows, TheListRefusesWhatBelongsElsewhereOrIsPaidOrPosted) {
    const int posted = fatura(10, QStringLiteral("P1"), 10);
    // The posting mark is set directly, so the invoice counts as posted without the ledger taking
    // part.
    GiderMuhasebeIsaretiKoy(db(), 10, posted, 5);
    const int paid = fis(2, 20);
    // Pays the slip without the payment window; its cash movement is part of the row count taken
    // below.
    GiderOdemeYaz(db(), {paid,
                         2,
                         20,
                         {},
                         1,
                         QDate::currentDate(),
                         QStringLiteral("10:00"),
                         {},
                         QStringLiteral("ALI")});
    const int cash = fis(1, 30);
    const int onAccount = fatura(11, QStringLiteral("C1"), 40);
    const int bank = fis(3, 50);
    const QString odemeIptal =
        QStringLiteral("Önce bu gidere ait ödemeyi iptal edin. İptal için hareketin üzerinde "
                       "farenin sağ tuşuna basıp ödemeyi iptal et seçeneğini tıklayın.");

    TFGiderbas list;
    ASSERT_TRUE(showActive(&list));
    // Makes an action that presses the key later. Key and modifiers are captured by value, as the
    // action outlives this call.
    const auto tus = [](Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        return [k, mod] { pressKey(k, mod); };
    };
    // A case names its row by type and number, then the action and the one message it must bring.
    // The last case uses a cash slip that is neither posted nor from the bank, so posting it gets
    // past those refusals to the message about the ledger.
    struct Durum {
        const char* ad;
        int Tip;
        int Sirano;
        std::function<void()> islem;
        QString mesaj;
    } durumlar[] = {
        {"editing a posted invoice", 10, posted, tus(Qt::Key_F8),
         QStringLiteral("Bu Hareket Muhasebeleştirilmiş !..")},
        {"deleting a posted invoice", 10, posted, tus(Qt::Key_F3),
         QStringLiteral("Bu Hareket Muhasebeleştirilmiş. Silemezsiniz !..")},
        {"posting a posted invoice", 10, posted, tus(Qt::Key_M, Qt::ControlModifier),
         QStringLiteral("Bu Hareket Muhasebeleştirilmiş !..")},
        {"editing a paid slip", 2, paid, tus(Qt::Key_F8), odemeIptal},
        {"deleting a paid slip", 2, paid, tus(Qt::Key_F3), odemeIptal},
        {"paying a paid slip", 2, paid, tus(Qt::Key_O, Qt::ControlModifier),
         QStringLiteral("Bu Gider Ödenmiş !..")},
        {"paying a cash slip", 1, cash, tus(Qt::Key_O, Qt::ControlModifier),
         QStringLiteral("Bu Bir Peşin Ödemeli Gider. Tekrar Ödeyemezsiniz.")},
        {"unpaying a cash slip", 1, cash, tus(Qt::Key_L, Qt::ControlModifier),
         QStringLiteral("Bu Bir Peşin Ödemeli Gider. İptal Edemezsiniz.")},
        {"paying an invoice on an account", 11, onAccount, tus(Qt::Key_O, Qt::ControlModifier),
         QStringLiteral("Bu Gideri Cariden Ödeyebelirsiniz.")},
        {"unpaying an unpaid invoice", 11, onAccount, tus(Qt::Key_L, Qt::ControlModifier),
         QStringLiteral("Bu Gider Ödemesi Cariden İptal Edilebilir.")},
        {"cancelling an unposted posting", 11, onAccount, [&] { list.MuhasebeFiiptal1->trigger(); },
         QStringLiteral("Bu Hareket Daha Muhasebeleştirilmemiş !..")},
        {"editing a bank expense", 3, bank, tus(Qt::Key_F8),
         QStringLiteral("Bu Hareketi Banka Hareketleri Kısmından Düzeltebilirsiniz.")},
        {"posting a bank expense", 3, bank, tus(Qt::Key_M, Qt::ControlModifier),
         QStringLiteral("Bu kaydı banka hareketlerinden muhasebeleştirebilirsiniz !..")},
        {"posting while the ledger is not there", 1, cash, tus(Qt::Key_M, Qt::ControlModifier),
         QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..")},
    };
    // The rows of the three tables are added up before the refusals and again after them; a
    // refusal that still wrote or deleted a row would change the sum.
    const int once = scalar(QStringLiteral("SELECT COUNT(*) FROM Kasahar")).toInt() +
                     scalar(QStringLiteral("SELECT COUNT(*) FROM Genelgid")).toInt() +
                     scalar(QStringLiteral("SELECT COUNT(*) FROM Giderbas")).toInt();
    for (const Durum& d : durumlar) {
        ScriptedMessages m;
        m.expect(d.mesaj);
        ASSERT_TRUE(satiraGit(list, d.Tip, d.Sirano)) << d.ad;
        // The shortcuts go to the widget with the focus, so the grid is given it before each
        // action.
        list.grid()->setFocus();
        d.islem();
        EXPECT_TRUE(m.allAnswered()) << d.ad;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Kasahar")).toInt() +
                  scalar(QStringLiteral("SELECT COUNT(*) FROM Genelgid")).toInt() +
                  scalar(QStringLiteral("SELECT COUNT(*) FROM Giderbas")).toInt(),
              once);

    // A bank expense whose bank movement is gone goes after "Evet".
    ScriptedMessages m;
    // The slip was saved without any row in Bankahar, so the missing movement is asked about first
    // and the usual delete question follows. Both need a yes.
    m.expect(QStringLiteral("Banka Hareketi Bulunamadı !.. Bağlantıyı Koparıp Hareketi Silmek "
                            "İstediğinize Emin misiniz ?.."),
             1)
        .expect(kSilSoru, 1);
    ASSERT_TRUE(satiraGit(list, 3, bank));
    pressKey(Qt::Key_F3);
    // The key can no longer be found, which proves that the row itself is gone.
    EXPECT_FALSE(satiraGit(list, 3, bank));
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ExpenseInvoiceWindows, F8SuggestsTheNextDocumentNumber) {
    // The next number keeps the prefix and the width: FT0099 gives FT0100. With nothing typed the
    // last number's prefix serves, so A123 gives A124, and with no invoices the count starts at 1.
    // After the prefix FT the number FTX1 leaves X1, which is not a number, so a message comes and
    // the field ends up empty.
    const struct {
        const char* ad;
        QStringList numaralar;
        const char* yazilan;
        const char* oneri;
        bool harf;
    } durumlar[] = {
        {"typed prefix",
         {QStringLiteral("FT0098"), QStringLiteral("FT0099")},
         "FT",
         "FT0100",
         false},
        {"the last number's prefix", {QStringLiteral("A123")}, "", "A124", false},
        {"no invoice yet", {}, "", "1", false},
        {"a letter", {QStringLiteral("FTX1")}, "FT", "", true},
    };
    for (const auto& d : durumlar) {
        // Suggestions are drawn from the stored invoices, so those of the case before must go
        // first.
        db().exec(QStringLiteral("DELETE FROM Giderbas"));
        for (const QString& n : d.numaralar)
            fatura(10, n, 1);
        ScriptedMessages m;
        if (d.harf)
            m.expect(QStringLiteral("Daha Önceden Belge Numarasında Bir Harf Kullanmışsınız !.. Bu "
                                    "Nedenle Aynı Formatta Bir Numaralama Yapmalısınız."));
        TFGiderfatnew F;
        GiderbasTemizle(F.Kayit);
        F.Kayit.Tip = 10;
        F.Kayit.Kayitmodu = 1;
        driveNextModal([&](QDialog*) {
            // An invoice of kind 10 has no account, and the group for choosing one stays hidden.
            EXPECT_FALSE(F.GrCari->isVisible());
            typeInto(F.Ebelgeno, QString::fromUtf8(d.yazilan));
            pressKey(Qt::Key_F8);
            EXPECT_EQ(F.Ebelgeno->text(), QString::fromUtf8(d.oneri)) << d.ad;
            // Leaves without saving; the suggestion is only text in the field.
            pressKey(Qt::Key_Escape);
        });
        F.exec();
        EXPECT_TRUE(m.allAnswered()) << d.ad;
    }
}

// The three rows are one invoice of each kind and a slip, so a filter on invoice kinds can be seen
// to leave slips alone.
TEST_P(ExpenseInvoiceWindows, UntickingAKindInTheFilterHidesItsInvoicesAndKeepsTheSlips) {
    const int f10 = fatura(10, QStringLiteral("A1"), 10);
    const int f11 = fatura(11, QStringLiteral("A2"), 20);
    const int s2 = fis(2, 5);
    TFGiderbas list;
    ASSERT_TRUE(showActive(&list));
    ASSERT_EQ(list.rows().rowCount(), 3);
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFGiderfilitre*>(d);
        ASSERT_NE(F, nullptr);
        // The kind is found by the number its text begins with, so the order of the items does not
        // matter.
        for (int i = 0; i < F->EHartip->count(); ++i)
            if (F->EHartip->item(i)->text().startsWith(QStringLiteral("10-")))
                F->EHartip->item(i)->setCheckState(Qt::Unchecked);
        pressKey(Qt::Key_F9);
    });
    list.grid()->setFocus();
    pressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(list.rows().rowCount(), 2);
    // Looking each row up by its key shows which one went; the count alone would not.
    EXPECT_FALSE(satiraGit(list, 10, f10));
    EXPECT_TRUE(satiraGit(list, 11, f11));
    EXPECT_TRUE(satiraGit(list, 2, s2));

    // Shown again, the filter keeps the kind unticked; "Temizle-F4" shows everything.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFGiderfilitre*>(d);
        ASSERT_NE(F, nullptr);
        // Checked must be the exact opposite of being kind 10: that one is still unticked and
        // every other kind is ticked.
        for (int i = 0; i < F->EHartip->count(); ++i)
            EXPECT_EQ(F->EHartip->item(i)->checkState() == Qt::Checked,
                      !F->EHartip->item(i)->text().startsWith(QStringLiteral("10-")));
        // F4 also closes the dialog, as the script presses nothing after it.
        pressKey(Qt::Key_F4);
    });
    pressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(list.rows().rowCount(), 3);

    // The typed search moves the list to the document number.
    ASSERT_TRUE(satiraGit(list, 10, f10));
    list.grid()->setFocus();
    // The list was put on A1 just before, so ending on A2 can only come from the typed text.
    typeText(QStringLiteral("A2"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Fisno")).toString(), QStringLiteral("A2"));
}

// The invoice is stored as one header and three expense rows that carry the same source, which is
// how it could be counted twice.
TEST_P(ExpenseInvoiceWindows, TheSourceWindowCountsAnInvoiceOfThreeLinesOnce) {
    // Source 5/7 has the invoice of 90 and the slip of 15, together 105. The slip of 40 belongs to
    // 5/8 and must stay out. Were the three lines of 30 listed as well, there would be five rows
    // and a total of 195.
    fatura(10, QStringLiteral("A1"), 90, 3, 5, 7);
    fis(2, 15, 5, 7);
    fis(2, 40, 5, 8);
    TFGidermodulu F;
    // The source is set before the window is shown, so the first rows it reads are already limited
    // to it.
    F.Kaynak = 5;
    F.Kaynaksira = 7;
    ASSERT_TRUE(showActive(&F));
    EXPECT_EQ(F.rows().rowCount(), 2);
    EXPECT_DOUBLE_EQ(F.EToplam->value(), 105);

    // A new slip of the source is entered here and carries it.
    F.ETip->setCurrentIndex(F.ETip->findData(2));
    driveNextModal([](QDialog* d) {
        auto* G = qobject_cast<TFGengidnew*>(d);
        ASSERT_NE(G, nullptr);
        typeInto(G->EFisno, QStringLiteral("Y1"));
        // This script is queued from inside the slip's own script, for the picker that F10 opens
        // on top of that dialog.
        pickerChooses();
        G->EGidkod->setFocus();
        pressKey(Qt::Key_F10);
        typeInto(G->EMiktar, QStringLiteral("12"));
        pressKey(Qt::Key_F9);
    });
    F.grid()->setFocus();
    pressKey(Qt::Key_F7);
    EXPECT_EQ(F.rows().rowCount(), 3);
    // 105 + 12 = 117: the new slip counts with its amount, without the VAT of its type.
    EXPECT_DOUBLE_EQ(F.EToplam->value(), 117);
    // The user typed no source, so the window passed its own on; the source number is stored in
    // Aracsira as well.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Genelgid WHERE Fisno = 'Y1' AND Kaynak "
                                    "= 5 AND Kaynaksira = 7 AND Aracsira = 7"))
                  .toInt(),
              1);
}

} // namespace
