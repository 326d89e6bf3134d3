/*
 * Checks that a cash movement and the row of the document behind it, such as an account, expense,
 * bank or staff movement, are created, edited and deleted together from the cash box window. The
 * fixture opens that window on box 1, and its ac helper picks a movement type, drives the dialog
 * that belongs to it and saves with F9. The tests then join the two tables to prove the link and
 * compare the balance shown. Further tests cover movements the box must refuse to change and the
 * printed receipt.
 */
#include "accounts/windows/tfcariharnew.h"
#include "cash_box_fixture.h"
#include "cashbank/genel_gider.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "cashbank/kasa/kasa_makbuzu.h"
#include "cashbank/windows/tfbanharnew.h"
#include "cashbank/windows/tfgengelnew.h"
#include "cashbank/windows/tfgengidnew.h"
#include "cashbank/windows/tfkasahar.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/util/amounts_in_words.h"
#include "staff/personel_kart.h"
#include "staff/windows/tfperharnew.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

// Keeps one movement window open on box 1 for the whole test. Rows a test writes past the window
// need a refresh before the window can stand on them.
class CashBoxOwners : public CashBoxTest {
protected:
    void SetUp() override {
        CashBoxTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        H_ = std::make_unique<TFKasahar>();
        H_->Kasasira = 1;
        H_->Kasakod = QStringLiteral("TL");
        H_->Kasaadi = QStringLiteral("Merkez");
        // The window is told its box before it is shown, since it opens on that box's movements.
        ASSERT_TRUE(showActive(H_.get()));
    }
    void TearDown() override {
        H_.reset();
        CashBoxTest::TearDown();
    }
    // The type's new movement (or the current one's edit or delete by Tus) with its dialog
    // driven by `doldur`, then F9.
    template <class D> void ac(int Tur, Qt::Key Tus, const std::function<void(D&)>& doldur) {
        // Only a new movement takes its type from the combo box; edit and delete act on the row
        // the list stands on.
        if (Tus == Qt::Key_F7)
            sec(H_->KHartip, Tur);
        H_->grid()->setFocus();
        driveNextModal([doldur](QDialog* d) {
            auto* F = qobject_cast<D*>(d);
            // Leaves only the callback when another dialog opened, so neither doldur nor F9
            // reaches it.
            ASSERT_NE(F, nullptr);
            doldur(*F);
            pressKey(Qt::Key_F9);
        });
        pressKey(Tus);
    }
    // The next modal picker chooses the row it opens on.
    static void secici() {
        driveNextModal([](QDialog*) { pressKey(Qt::Key_Return); });
    }
    std::unique_ptr<TFKasahar> H_;
};
ORMO_COMPANY_BACKENDS(CashBoxOwners);

TEST_P(CashBoxOwners, CollectionsExpensesIncomesAndDepositsGoThroughTheirOwnersBothWays) {
    ScriptedMessages m;
    TFKasahar& H = *H_;
    ac<TFCariharnew>(1, Qt::Key_F7, [](TFCariharnew& F) {
        yaz(F.ECarikod, QStringLiteral("C1"));
        pressKey(Qt::Key_Return);
        yaz(F.EMiktar, QStringLiteral("250"));
    });
    // The join follows the link in both directions: the account row names the cash movement, and
    // the cash movement names the account row. A link missing on either side gives 0.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar c JOIN Kasahar k ON k.Sirano = "
                                  "c.Kasaharno AND k.Hareketno = c.Cariharkod WHERE k.Tur = 1 "
                                  "AND k.Giren = 250 AND k.Kasasira = 1 AND c.Crsirano = 1")),
              1);
    EXPECT_EQ(H.currentValue(QStringLiteral("Tur")).toInt(), 1);

    ac<TFGengidnew>(5, Qt::Key_F7, [](TFGengidnew& F) {
        // Queued inside the dialog's callback, because the outer driver is already used up, and
        // before F10, which opens the picker.
        secici();
        F.EGidkod->setFocus();
        pressKey(Qt::Key_F10);
        yaz(F.EMiktar, QStringLiteral("100"));
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgid g JOIN Kasahar k ON k.Sirano = "
                                  "g.Kasaharno WHERE k.Tur = 5 AND k.Kasasira = 1 AND g.Fistip = "
                                  "1 AND g.Gidsirano = 1")),
              1);

    ac<TFGengelnew>(6, Qt::Key_F7, [](TFGengelnew& F) {
        secici();
        F.EGelkod->setFocus();
        pressKey(Qt::Key_F10);
        yaz(F.EMiktar, QStringLiteral("80"));
    });
    // An edited income moves its cash movement with it.
    ac<TFGengelnew>(6, Qt::Key_F8, [](TFGengelnew& F) { yaz(F.EMiktar, QStringLiteral("90")); });
    // Both rows have to show 90 instead of the 80 first entered; an edit that reached only one of
    // them would give 0.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgel g JOIN Kasahar k ON k.Sirano = "
                                  "g.Kasaharno WHERE k.Tur = 6 AND k.Giren = 90 AND g.Miktar = "
                                  "90")),
              1);

    ac<TFBanharnew>(3, Qt::Key_F7, [](TFBanharnew& F) {
        yaz(F.EFisno, QStringLiteral("BF-1"));
        F.EMiktar->setValue(40);
        yaz(F.EBankakod, QStringLiteral("AKB"));
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Bankahar b JOIN Kasahar k ON k.Sirano = "
                                  "b.Kasaharno AND k.Hareketno = b.Sirano WHERE k.Tur = 3 AND "
                                  "k.Cikan = 40 AND b.Hesap = 1")),
              1);
    // 250 collected, less 100 spent, plus 90 income, less 40 paid into the bank, leaves 200.
    EXPECT_EQ(bakiye(H), QStringLiteral("200,00"));
    EXPECT_TRUE(m.allAnswered());

    // Copying a bank movement is the bank's.
    m.expect(QStringLiteral("Bu Hareketi Buradan Kopyalayamazsınız !.."));
    // The list still stands on the deposit entered last, so the copy is asked for on a bank
    // movement.
    pressKey(Qt::Key_F6);
    EXPECT_TRUE(m.allAnswered());

    // Each delete takes the owner's row with the cash movement.
    for (int i = 0; i < 4; ++i) {
        // Four movements were entered and each round removes the last one left, so the loop passes
        // through each of the owners once.
        H.moveToLast();
        H.grid()->setFocus();
        m.expect(kSilSoru);
        pressKey(Qt::Key_F3);
    }
    EXPECT_TRUE(m.allAnswered());
    // Counting the owners' tables along with Kasahar shows that no row is left behind on either
    // side.
    for (const char* tablo : {"Kasahar", "Carihar", "Genelgid", "Genelgel", "Bankahar"})
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tablo)), 0) << tablo;
    EXPECT_EQ(bakiye(H), QStringLiteral("0,00"));
}

// A deposit the bank window entered carries its closing row; deleted here, it takes it along.
TEST_P(CashBoxOwners, AStaffPaymentIsEnteredEditedAndDeletedWithItsStaffMovement) {
    // The shared fixture creates the staff table but puts nobody in it, so the card is saved here
    // first.
    PerKart p;
    PersonelTemizle(p);
    p.Perkod = QStringLiteral("P1");
    p.Perissoy = QStringLiteral("Ayşe Demir");
    PersonelKartKaydet(db(), p, 1);
    ScriptedMessages m;
    TFKasahar& H = *H_;
    ac<TFPerharnew>(20, Qt::Key_F7, [](TFPerharnew& F) {
        EXPECT_EQ(F.LFistipi->text(), QStringLiteral("Ödeme"));
        yaz(F.EPerkod, QStringLiteral("P1"));
        // The name appears as soon as the code is typed; Return then builds the description from
        // the code, the name and the movement type.
        EXPECT_EQ(F.Lisim->text(), QStringLiteral("Ayşe Demir"));
        pressKey(Qt::Key_Return);
        EXPECT_EQ(F.EAciklama->text(), QStringLiteral("P1,Ayşe Demir,Ödeme"));
        yaz(F.EMiktar, QStringLiteral("100"));
    });
    // The rows must agree on three things: the key each holds of the other and a common Keyvalue.
    // The marker %1 stands in two places, and one arg() call fills both, so the paid amount is
    // checked on the cash and on the staff side.
    const QString bagli = QStringLiteral(
        "SELECT COUNT(*) FROM Perhar p JOIN Kasahar k ON k.Sirano = p.Kasaharno AND k.Hareketno "
        "= p.Perharkod AND k.Keyvalue = p.Keyvalue WHERE k.Tur = 20 AND k.Cikan = %1 AND "
        "k.Kasasira = 1 AND p.PhTur = 2 AND p.PhMiktar = %1");
    EXPECT_EQ(sayi(bagli.arg(100)), 1);
    // Reads the card's stored total anew on each call: 100 after the entry, 150 after the edit and
    // 0 after the delete. An edit that added the new amount without taking back the old one would
    // give 250.
    const auto aldigi = [&] { return tutar(QStringLiteral("SELECT Peraldigi FROM Personel")); };
    EXPECT_EQ(aldigi(), 100);
    // The receipt reads the staff movement.
    const QVariantMap makbuz =
        KasaMakbuzDegiskenleri(db(), H.currentKey().toInt(), 20, QStringLiteral("Personele Ödeme"));
    EXPECT_EQ(makbuz.value(QStringLiteral("Kod")).toString(), QStringLiteral("P1"));
    EXPECT_EQ(makbuz.value(QStringLiteral("Miktar")).toDouble(), 100);

    ac<TFPerharnew>(20, Qt::Key_F8, [](TFPerharnew& F) {
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Düzeltme"));
        yaz(F.EMiktar, QStringLiteral("150"));
    });
    EXPECT_EQ(sayi(bagli.arg(150)), 1);
    EXPECT_EQ(aldigi(), 150);
    // The payment is the only movement, so the box goes below zero; this is shown, not refused.
    EXPECT_EQ(bakiye(H), QStringLiteral("-150,00"));

    m.expect(kSilSoru);
    H.grid()->setFocus();
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Perhar")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0);
    EXPECT_EQ(aldigi(), 0);
}

TEST_P(CashBoxOwners, ADepositOfTheBankWindowDeletedHereLeavesNoClosingRow) {
    ScriptedMessages m;
    BankaHareket b;
    BankaharTemizle(b);
    b.Kayitmodu = 1;
    b.Tur = 1;
    b.Hesap = 1;
    b.Kasasira = 1;
    b.Miktar = 60; // today's, as a new movement starts
    BankaHareketServisi(db()).BankaharGirisKaydet(b);
    // The closing row has to exist before the delete, or its absence afterwards would prove
    // nothing.
    ASSERT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 5")), 1);
    // The service wrote the movement past the open window, so the list has to read its rows again
    // before it can stand on it.
    H_->refresh();
    H_->moveToLast();
    ASSERT_EQ(H_->currentValue(QStringLiteral("Hareketno")).toInt(), b.Sirano);
    H_->grid()->setFocus();
    m.expect(kSilSoru);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    for (const char* tablo : {"Kasahar", "Bankahar", "Heskapat"})
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tablo)), 0) << tablo;
}

TEST_P(CashBoxOwners, MovementsOfOtherDocumentsAreRefusedHereAndLeftAsTheyAre) {
    // These rows make 13 and 14 payments of an expense document, one linked from Giderbas and the
    // other from Genelgid. As long as the link stands, the delete is refused.
    db().exec(QStringLiteral("INSERT INTO Giderbas (Sirano, Kasaharno) VALUES (1, 13)"));
    db().exec(QStringLiteral("INSERT INTO Genelgid (Sirano, Kasaharno) VALUES (1, 14)"));
    const struct {
        // Virkasahar ties the incoming transfer 11 to the outgoing 10.
        int Sirano, Tur, Degis, Virkasahar;
        Qt::Key Tus;
        const char* Mesaj;
        // The button the test answers with. The question about the missing staff movement gets 2,
        // which leaves the row in place.
        int Cevap = 1;
    } kRetler[] = {
        {10, 88, 0, 0, Qt::Key_F6, "Bu Hareketi Buradan Kopyalayamazsınız !.."},
        {11, 89, 0, 10, Qt::Key_F8, "Bu hareketi girildiği yerden düzeltiniz !.."},
        {11, 89, 0, 10, Qt::Key_F3, "Bu hareketi girildiği kasadan silin."},
        {12, 92, 0, 0, Qt::Key_F3,
         "Bu Hareketi Silemezsiniz. Eğer Yanlış Yaptıysanız Ters Hareket İle Düzeltiniz."},
        {15, 1, 2, 0, Qt::Key_F8, "Bu hareketi buradan düzeltemezsinz !.."},
        {15, 1, 2, 0, Qt::Key_F3,
         "Bu hareketi buradan silemezsiniz !.. Girdiğiniz yerden silebilirsiniz."},
        {13, 38, 0, 0, Qt::Key_F3,
         "Bu işlemi gider hareketlerinde ödeme iptali ile silebilirsiniz !.."},
        {14, 37, 0, 0, Qt::Key_F3,
         "Bu işlemi gider hareketlerinde ödeme iptali ile silebilirsiniz !.."},
        // A staff payment whose staff movement is gone: the link stays unless the user cuts it.
        {16, 20, 0, 0, Qt::Key_F3,
         "Personel Hareketine Ait Bilgiler Bulunamadı !.. Bağlantıyı Koparıp Kasa Hareketini "
         "Silmek İstediğinize Emin misiniz ?..",
         2},
        {16, 20, 0, 0, Qt::Key_F8, "Personel Hareketine Ait Bilgiler Bulunamadı !.."},
        {16, 20, 0, 0, Qt::Key_F6, "Personel Hareketine Ait Bilgiler Bulunamadı !.."},
    };
    for (const auto& r : kRetler) {
        // 11, 15 and 16 appear more than once because several keys are tried on them; the row is
        // inserted at the first mention.
        if (sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Sirano = %1").arg(r.Sirano)))
            continue; // a row the table names twice
        KasaHareket k;
        KasaharTemizle(k);
        k.Sirano = r.Sirano;
        k.Kasasira = 1;
        k.Tur = r.Tur;
        k.Degis = r.Degis;
        k.Virkasahar = r.Virkasahar;
        k.Giren = 10;
        ormo::db::Query q(db(), KasaharEkleSql());
        KasaharYaz(q, k);
    }
    TFKasahar& H = *H_;
    ScriptedMessages m;
    for (const auto& r : kRetler) {
        H.refreshAt(QStringLiteral("Sirano"), r.Sirano);
        // Makes sure the list found the row. Otherwise the key would act on another movement and
        // the message checked would say nothing about this one.
        ASSERT_EQ(H.currentKey().toInt(), r.Sirano);
        H.grid()->setFocus();
        m.expect(QString::fromUtf8(r.Mesaj), r.Cevap);
        pressKey(r.Tus);
        EXPECT_TRUE(m.allAnswered()) << r.Tur << " " << r.Tus;
    }
    // Seven different numbers, 10 to 16, were stored, and none of the refusals removed one.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 7);

    // The incoming transfer goes once its outgoing one is gone; a paid invoice's payment once
    // the link is cut.
    db().exec(QStringLiteral("DELETE FROM Kasahar WHERE Sirano = 10"));
    // Cuts the link of 13 only; the one of 14 is kept in Genelgid and stays.
    db().exec(QStringLiteral("UPDATE Giderbas SET Kasaharno = 0"));
    for (int sirano : {11, 13}) {
        H.refreshAt(QStringLiteral("Sirano"), sirano);
        H.grid()->setFocus();
        // With 10 gone, 11 is deleted after the ordinary question. For 13 the window cannot find
        // the document that should own the payment, so it asks whether to cut the link first.
        m.expect(sirano == 11 ? kSilSoru
                              : QStringLiteral("Gider Ödeme Bağlantısı Bulunamadı !.. Bağlantıyı "
                                               "Koparıp Hareketi Silmek İstediğinize Emin misiniz "
                                               "?.."));
        pressKey(Qt::Key_F3);
    }
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Sirano IN (11, 13)")), 0);
}

TEST_P(CashBoxOwners, AReceiptPrintsTheMovementWithItsAmountInWords) {
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    const GenelGider g = giderYaz(1, 1250, [](GenelGider& y) {
        y.Fisno = QStringLiteral("GF-3");
        y.Aciklama = QStringLiteral("Kırtasiye");
    });
    TFKasahar& H = *H_;
    // The expense was saved after the window had opened, so the list is read again and placed on
    // its cash movement.
    H.refreshAt(QStringLiteral("Sirano"), g.Kasaharno);
    H.grid()->setFocus();
    bool onizlendi = false;
    driveNextModal([&](QDialog* d) {
        auto* K = qobject_cast<TFkulrapors*>(d);
        ASSERT_NE(K, nullptr);
        // F2 opens the choice of reports, and Return there opens the preview inside it. The second
        // driver has to be queued before that Return, and its flag proves that the preview was
        // reached.
        driveNextModal([&](QDialog* p) {
            onizlendi = true;
            p->reject();
        });
        K->Dbrapors->setFocus();
        pressKey(Qt::Key_Return);
    });
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(onizlendi);

    ormo::report::Report rapor;
    // The same receipt is prepared without the dialogs, for the movement the list stands on, so
    // that its text can be read.
    ASSERT_TRUE(H.MakbuzHazirla(rapor, QStringLiteral("Kasa Makbuzu")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("makbuz.pdf"));
    // simplified() turns line breaks and runs of blanks into single spaces. The expected texts get
    // the same treatment, so a long amount in words matches even where the receipt wraps it.
    const QString metin = pdfText(rapor.prepare(), pdf).simplified();
    for (const QString& s :
         {QStringLiteral("Genel Gider Makbuzu"), QStringLiteral("GF-3"), QStringLiteral("G1"),
          QStringLiteral("Masraf"), QStringLiteral("Kırtasiye"), QStringLiteral("1.250,00"),
          YaziyaCevir(QString(), QString(), 1250)})
        EXPECT_TRUE(metin.contains(s.simplified())) << s.toStdString() << "\n"
                                                    << metin.toStdString();
}

} // namespace
