/*
 * Drives the expense dialog with keys while it runs modally, then hands its record to the expense
 * service and reads the tables back. The dialog only fills Kayit and ends with 1; writing the row
 * and its cash movement is the service's part. Mod picks how it opens: 1 new, 2 edit, 3 view, 4
 * copy. Every script is queued before exec, which does not return until the dialog closes.
 */
#include "cash_windows_fixture.h"
#include "cashbank/genel_gider.h"
#include "cashbank/kasahar_record.h"
#include "cashbank/windows/tfgengidnew.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Only one expense type is added, so a picker confirmed without a search text lands on it.
class ExpenseDialog : public CashWindowsTest {
protected:
    void SetUp() override {
        CashWindowsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kira_ = addType(true, QStringLiteral("Kira"), QStringLiteral("Kira Giderleri"), 18);
    }
    // A new cash expense from box 1, as the cash window opens it.
    static void yeniNakit(TFGengidnew& F) {
        GenelgidTemizle(F.Kayit);
        F.Kayit.Fistip = 1;
        F.Kayit.Kasasira = 1;
        F.Mod = 1;
    }
    int kira_ = 0;
};
ORMO_COMPANY_BACKENDS(ExpenseDialog);

TEST_P(ExpenseDialog, ACashExpenseOf100At18PercentCarriesItsVatAndPaysFromItsBox) {
    ScriptedMessages m;
    TFGengidnew F;
    yeniNakit(F);
    // Answers the first F9 in the script, pressed while no expense type is chosen.
    m.expect(QStringLiteral("Gider Kodu Girmelisiniz !.."));
    driveNextModal([&](QDialog*) {
        EXPECT_EQ(F.Ekdvdur->currentText(), QStringLiteral("Hariç"));
        EXPECT_EQ(F.LGidsira->text(), QStringLiteral("0"));
        EXPECT_EQ(F.LMod->text(), QStringLiteral("Yeni Kayıt"));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible());
        // Queued before F10, since that key opens the picker and comes back only after it has
        // closed.
        pickerChooses();
        F.EGidkod->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F.EGidadi->text(), QStringLiteral("Kira Giderleri"));
        EXPECT_EQ(F.EAciklama->text(), QStringLiteral("Kira GİDERİ"));
        typeInto(F.EMiktar, QStringLiteral("100"));
        // The amount is without VAT here: 100 x 18 / 100 = 18.
        EXPECT_EQ(F.Ekdvtutar->value(), 18);
        // Index 1 takes the same 100 as including VAT: 100 - 100 / 1.18 = 15.25 after rounding.
        // The button works the amounts out again.
        F.Ekdvdur->setCurrentIndex(1);
        F.SbYeniden->click();
        EXPECT_EQ(F.Ekdvtutar->value(), 15.25);
        F.Ekdvdur->setCurrentIndex(0);
        // Typing the total with VAT works backwards: 236 / 1.18 = 200, which leaves 36 of VAT.
        typeInto(F.EKdvlitutar, QStringLiteral("236"));
        EXPECT_EQ(F.EMiktar->value(), 200);
        EXPECT_EQ(F.Ekdvtutar->value(), 36);
        // Back to 100, because the record and the cash movement are checked against it below.
        typeInto(F.EMiktar, QStringLiteral("100"));
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(F.exec(), 1);
    EXPECT_EQ(F.Kayit.Gidsirano, kira_);
    EXPECT_EQ(F.Kayit.Kdvorani, 18);
    EXPECT_EQ(F.Kayit.Kdvtutari, 18);
    EXPECT_EQ(F.Kayit.Acan, QStringLiteral("ALI"));
    EXPECT_EQ(F.Kayit.Referans.size(), 20);

    GenelGiderServisi s(db());
    s.GenelGiderKaydet(F.Kayit, 1);
    KasaHareket k;
    ormo::db::Query q(db());
    // The save leaves the movement's number in Kasaharno, the link from the expense to the cash
    // box.
    KasaharOku(F.Kayit.Kasaharno, q, k);
    EXPECT_EQ(k.Tur, 5);
    EXPECT_EQ(k.Kasasira, 1);
    // The box pays the 100 of the amount field; the 18 of VAT is not added.
    EXPECT_EQ(k.Cikan, 100);

    // Edit: the type's rate changed since, the stored one stays; the box moves.
    db().exec(QStringLiteral("UPDATE Gidertur SET Gikdvorani = 1"));
    TFGengidnew E;
    s.GenelGiderGetir(F.Kayit.Sirano, E.Kayit);
    E.Mod = 2;
    driveNextModal([&](QDialog*) {
        EXPECT_EQ(E.LMod->text(), QStringLiteral("Düzeltme"));
        EXPECT_EQ(E.Ekdvoran->value(), 18);
        EXPECT_EQ(E.Ekdvdur->currentText(), QStringLiteral("Hariç"));
        // The box is looked up by its number, as the position in the list is not the number; index
        // 0 stands for no box.
        E.EKasakod->setCurrentIndex(E.EKasakod->findData(2));
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(E.exec(), 1);
    s.GenelGiderKaydet(E.Kayit, 2);
    // The same movement number is read again, so the edit must have changed that movement in place
    // and not written a second one.
    KasaharOku(F.Kayit.Kasaharno, q, k);
    EXPECT_EQ(k.Kasasira, 2);
    EXPECT_EQ(E.Kayit.Kdvorani, 18);
    EXPECT_EQ(E.Kayit.Degistiren, QStringLiteral("ALI"));

    // Copy: a new row with its own number, key and cash movement.
    TFGengidnew C;
    s.GenelGiderGetir(F.Kayit.Sirano, C.Kayit);
    // Mode 4 has become 1 by the time the dialog closes, so the copy is saved as a new row.
    C.Mod = 4;
    driveNextModal([&](QDialog*) {
        EXPECT_TRUE(C.EFisno->text().isEmpty());
        EXPECT_EQ(C.LMod->text(), QStringLiteral("Yeni Kayıt"));
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(C.exec(), 1);
    EXPECT_EQ(C.Mod, 1);
    s.GenelGiderKaydet(C.Kayit, 1);
    EXPECT_NE(C.Kayit.Sirano, F.Kayit.Sirano);
    EXPECT_NE(C.Kayit.Referans, E.Kayit.Referans);
    // The original's movement, now on box 2, and the copy's.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Tur = 5 AND Cikan = 100")),
              2);

    // Delete: the row and its cash movement.
    EXPECT_TRUE(s.GenelGiderSil(F.Kayit.Sirano));
    // What remains is the copy with its movement, so the delete followed the link of its own row
    // only.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgid")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 1);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ExpenseDialog, RefusalsKeepTheDialogOpenAndViewSavesNothing) {
    GenelGider kayitli;
    GenelgidTemizle(kayitli);
    kayitli.Gidsirano = kira_;
    kayitli.Fisno = QStringLiteral("F1");
    GenelGiderServisi(db()).GenelGiderKaydet(kayitli, 1);
    const QString tarihMesaji =
        QStringLiteral("Girebileceğiniz Tarih Sınırları 01.01.2020 İle 31.12.2030 Arasındadır !.. "
                       "Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) Programını Çalıştırın. "
                       "Kullanıcı Tanımına Gelin. Düzelt Deyin. Çalışma Bilgilerinde Tarih "
                       "Aralığını Düzeltip. Kaydedin.");
    // Each case spoils one thing in a record that could otherwise be saved, so the message can be
    // put down to that one thing.
    struct Durum {
        const char* ad;
        std::function<void(TFGengidnew&)> hazirla;
        QString mesaj;
    } durumlar[] = {
        {"a cash expense without a box", [](TFGengidnew& F) { F.EKasakod->setCurrentIndex(0); },
         QStringLiteral("Kasa Seçmelisiniz !..")},
        {"a date out of the allowed range",
         [](TFGengidnew& F) { F.ETarih->setDate(QDate(2019, 12, 31)); }, tarihMesaji},
        {"a slip number already used",
         [](TFGengidnew& F) { typeInto(F.EFisno, QStringLiteral("F1")); },
         QStringLiteral("Bu Numarada Bir Fiş Mevcuttur !..")},
    };
    for (const Durum& d : durumlar) {
        ScriptedMessages m;
        m.expect(d.mesaj);
        TFGengidnew F;
        yeniNakit(F);
        // The type is set in the record directly; without it the refusal would be about the
        // missing type.
        F.Kayit.Gidsirano = kira_;
        driveNextModal([&](QDialog*) {
            d.hazirla(F);
            pressKey(Qt::Key_F9);
            EXPECT_TRUE(F.isVisible()) << d.ad;
            // A refused dialog stays open, so the script has to end it or exec would never return.
            // The -1 tells this from the 1 of an accepted save.
            F.done(-1);
        });
        EXPECT_EQ(F.exec(), -1) << d.ad;
        EXPECT_TRUE(m.allAnswered()) << d.ad;
    }

    TFGengidnew V;
    GenelGiderServisi(db()).GenelGiderGetir(kayitli.Sirano, V.Kayit);
    V.Mod = 3;
    driveNextModal([&](QDialog*) {
        EXPECT_EQ(V.LMod->text(), QStringLiteral("İncele"));
        EXPECT_FALSE(V.BKaydet->isVisible());
        // The key is tried as well as the button, since hiding a button does not by itself stop
        // its shortcut.
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(V.isVisible());
        V.done(-1);
    });
    EXPECT_EQ(V.exec(), -1);
}

} // namespace
