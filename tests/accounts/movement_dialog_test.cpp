/*
 * Drives the movement entry dialog with simulated keys and checks its order of validation, its
 * modes, its layout and the amounts it works out. A test prepares a record, and a helper loads the
 * type, arms a driver and runs the dialog modally; the result code and the record left in the
 * dialog are then compared. Warnings go through a scripted message list, whose expected texts are
 * queued before the keys that cause them. Accounts, boxes and earlier movements go into the
 * database first, because the checks look them up there.
 */
#include "accounts/windows/tfcariharnew.h"
#include "movement_fixture.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "support/gui/gui_driver.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class MovementDialog : public MovementTest {
protected:
    // Shows a dialog of the type in the mode on `kayit` and lets `drive` work in it.
    int run(int tur, int islem, const CariHareket& kayit,
            const std::function<void(TFCariharnew*)>& drive, CariHareket* sonuc = nullptr) {
        TFCariharnew F;
        // The record goes in before the type is loaded, and both are in place before exec. When
        // the type cannot be loaded the result is 0 and drive is not called.
        F.Kayit = kayit;
        if (!F.CariharTipYukle(tur))
            return 0;
        // The dialog's Islem is the mode: 1 new, 2 edit, 3 inspect. The record has a field of the
        // same name, which belongs to the movement and not to the mode.
        F.Islem = islem;
        // exec blocks until the dialog closes, so the driver has to be armed before it.
        driveNextModal([&](QDialog*) { drive(&F); });
        const int r = F.exec();
        if (sonuc)
            *sonuc = F.Kayit;
        return r;
    }
    static CariHareket cleared() {
        CariHareket k;
        CariharTemizle(k);
        return k;
    }
    // Taking the focus first also makes the previous field lose it, which can set off that field's
    // own calculation. The cast is unchecked, so the widget passed in must derive from QLineEdit.
    static void retype(QWidget* field, const QString& text) {
        field->setFocus();
        static_cast<QLineEdit*>(field)->clear();
        typeText(text);
    }
};

TEST_P(MovementDialog, ChecksRunInOrderUntilTheMovementIsComplete) {
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    box(QStringLiteral("K1"));
    // K2 gets a permission row for another user, so the current user may not post to it. K1 has no
    // row and is accepted: a box without permission rows is open.
    const int baskasinin = box(QStringLiteral("K2"));
    db().exec(QStringLiteral("INSERT INTO Kasaizin (Kulkod, Kasasira) VALUES ('VELI', :K)"),
              {{QStringLiteral("K"), baskasinin}});
    // Puts F-9 into use beforehand, with type 4 while the dialog enters type 1, so the duplicate
    // check is seen to reach across types.
    movement(1, 4, 10, QStringLiteral("F-9"));
    IzinBastar = QDate(2026, 1, 1);
    IzinBittar = QDate(2026, 12, 31);
    const QString tarihUyarisi =
        QStringLiteral("Girebileceğiniz Tarih Sınırları 01.01.2026 İle 31.12.2026 Arasındadır "
                       "!.. Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) Programını "
                       "Çalıştırın. Kullanıcı Tanımına Gelin. Düzelt Deyin. Çalışma Bilgilerinde "
                       "Tarih Aralığını Düzeltip. Kaydedin.");

    ScriptedMessages m;
    // An F9 press stops at the first check that fails, so each correction below uncovers the next
    // text. The order is amount, account, date, box, document number.
    m.expect(QStringLiteral("Tutarı Girmelisiniz !.."))
        .expect(QStringLiteral("Cari Kodu Girmelisiniz !.."))
        .expect(QStringLiteral("Tanımsız Cari Hesap !.."))
        .expect(tarihUyarisi)
        .expect(QStringLiteral("Kasa Seçmelisiniz !.."))
        .expect(QStringLiteral("Bu Kasayı Görmeye ve İşlem Girmeye Yetkili Değilsiniz !.."))
        .expect(QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."));
    CariHareket sonuc;
    const int r = run(
        1, 1, cleared(),
        [&](TFCariharnew* F) {
            EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
            typeText(QStringLiteral("F-9"));
            pressKey(Qt::Key_F9);                        // no amount
            retype(F->EMiktar, QStringLiteral("-25,5")); // negative amounts pass
            pressKey(Qt::Key_F9);
            retype(F->ECarikod, QStringLiteral("YOK"));
            pressKey(Qt::Key_F9);
            retype(F->ECarikod, QStringLiteral("C001"));
            pressKey(Qt::Key_Return); // leaving the code shows the account
            EXPECT_EQ(F->EUnvan->text(), QStringLiteral("Ormo Ltd"));
            // Dates are typed as digits in day, month, year order: 01012025 is 1 January 2025,
            // outside the 2026 limits, and 15032026 is inside them.
            retype(F->ETarih, QStringLiteral("01012025"));
            pressKey(Qt::Key_F9);
            retype(F->ETarih, QStringLiteral("15032026"));
            pressKey(Qt::Key_F9); // no box
            F->EKasakod->setCurrentIndex(F->EKasakod->findText(QStringLiteral("K2")));
            pressKey(Qt::Key_F9);
            F->EKasakod->setCurrentIndex(F->EKasakod->findText(QStringLiteral("K1")));
            pressKey(Qt::Key_F9); // "F-9" is used by another account's movement
            EXPECT_TRUE(F->isVisible());
            retype(F->EFisno, QStringLiteral("F-10"));
            F->EAciklama->setFocus();
            F->BAciklamaoner->click();
            EXPECT_EQ(F->EAciklama->text(), QStringLiteral("C001,Ormo Ltd, TAHSİLAT"));
            pressKey(Qt::Key_F9);
        },
        &sonuc);
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sonuc.Crsirano, 1);
    EXPECT_EQ(sonuc.Miktar, -25.5);
    EXPECT_EQ(sonuc.Tur, 1);
    EXPECT_EQ(sonuc.Islem, 1);
    EXPECT_EQ(sonuc.Carifisno, QStringLiteral("F-10"));
    EXPECT_EQ(sonuc.Tarih.date(), QDate(2026, 3, 15));
    EXPECT_EQ(sonuc.Kasakod, QStringLiteral("K1"));
    EXPECT_EQ(sonuc.Acan, QStringLiteral("ALI"));
    EXPECT_FALSE(sonuc.Keyvalue.isEmpty());
    EXPECT_FALSE(CariHarFormuAcik);
}

// A collection (1) and a payment (2) move cash: the box is asked for; a debit note (5) does not.
TEST_P(MovementDialog, ABoxIsAskedForCollectionsAndPaymentsOnly) {
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    box(QStringLiteral("K1"));
    for (const int tur : {1, 2, 5}) {
        SCOPED_TRACE(tur);
        const bool kasali = tur != 5;
        ScriptedMessages m;
        if (kasali)
            m.expect(QStringLiteral("Kasa Seçmelisiniz !.."));
        CariHareket sonuc;
        const int r = run(
            tur, 1, cleared(),
            [&](TFCariharnew* F) {
                retype(F->EFisno, QStringLiteral("K-%1").arg(tur));
                retype(F->EMiktar, QStringLiteral("10"));
                retype(F->ECarikod, QStringLiteral("C001"));
                pressKey(Qt::Key_Return);
                retype(F->ETarih, QStringLiteral("15032026"));
                pressKey(Qt::Key_F9);
                if (kasali) {
                    EXPECT_TRUE(F->isVisible());
                    // After the warning the dialog stays open with the focus in the field that
                    // still has to be filled.
                    EXPECT_EQ(QApplication::focusWidget(), F->EKasakod);
                    F->EKasakod->setCurrentIndex(F->EKasakod->findText(QStringLiteral("K1")));
                    pressKey(Qt::Key_F9);
                }
            },
            &sonuc);
        EXPECT_EQ(r, 1);
        EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
        EXPECT_EQ(sonuc.Tur, tur);
    }
}

TEST_P(MovementDialog, EditKeepsItsNumberAndInspectCannotSave) {
    card(1, QStringLiteral("C001"), QStringLiteral("Ormo Ltd"));
    CariHareket kayit = cleared();
    kayit.Crsirano = 1;
    kayit.Carifisno = QStringLiteral("F-1");
    kayit.Miktar = 40;
    kayit.Aciklama = QStringLiteral("Eski");
    // The stored movement carries F-1, as the edited record does. Saving in mode 2 with the number
    // unchanged passes without a warning, whereas a new entry with a used number is refused.
    movement(1, 4, 40, QStringLiteral("F-1"));
    ScriptedMessages m;
    CariHareket sonuc;
    EXPECT_EQ(run(
                  4, 2, kayit,
                  [](TFCariharnew* F) {
                      EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
                      EXPECT_EQ(F->EAciklama->text(), QStringLiteral("Eski"));
                      pressKey(Qt::Key_F9);
                  },
                  &sonuc),
              1);
    EXPECT_EQ(sonuc.Degistiren, QStringLiteral("ALI"));
    // F9 does nothing in this mode, so the dialog is left with Esc, and that gives -1.
    EXPECT_EQ(run(4, 3, kayit,
                  [](TFCariharnew* F) {
                      EXPECT_EQ(F->LKayittip->text(), QStringLiteral("İncele"));
                      EXPECT_FALSE(F->BKaydet->isVisible());
                      pressKey(Qt::Key_F9);
                      EXPECT_TRUE(F->isVisible());
                      pressKey(Qt::Key_Escape);
                  }),
              -1);
    EXPECT_TRUE(m.shown().empty());
}

TEST_P(MovementDialog, EveryTypeFitsA768PixelScreenWithoutEmptyGroups) {
    ScriptedMessages m;
    // The hand-entered types, the cash receipts among them.
    for (int tur : {1, 2, 3, 4, 5, 6, 7, 8, 22, 23, 24, 28}) {
        int yukseklik = 0;
        run(tur, 1, cleared(), [&](TFCariharnew* F) {
            // The height is taken while the dialog is on the screen. The limit below leaves 738
            // pixels for it: 738 + 30 = 768.
            yukseklik = F->frameGeometry().height();
            EXPECT_EQ(emptyVisibleGroups(F), QStringList()) << tur;
            pressKey(Qt::Key_Escape);
        });
        // With a title bar of 30 pixels the buttons stay on the screen.
        EXPECT_LE(yukseklik + 30, 768) << tur;
    }
}

TEST_P(MovementDialog, BalanceOfTheAccountIsShownWithItsSide) {
    struct Case {
        double borc, alacak;
        const char* shown;
    };
    // The balance has two decimals and the thousands point, as every amount shown.
    const Case cases[] = {{300, 100, "200,00 (Bize Borçlu)"},
                          {100, 300, "200,00 (Bizden Alacaklı)"},
                          {150, 150, "0,00"},
                          {1700.5, 200, "1.500,50 (Bize Borçlu)"},
                          {9300, 0, "9.300,00 (Bize Borçlu)"},
                          {0.25, 1234567.75, "1.234.567,50 (Bizden Alacaklı)"}};
    ScriptedMessages m;
    int k = 0;
    for (const Case& c : cases) {
        ++k;
        card(k, QStringLiteral("C%1").arg(k), QStringLiteral("Hesap"), c.borc, c.alacak);
        CariHareket kayit = cleared();
        kayit.Crsirano = k;
        run(4, 3, kayit, [&](TFCariharnew* F) {
            EXPECT_EQ(F->LBakiye->text(), QString::fromUtf8(c.shown)) << c.borc << " " << c.alacak;
            pressKey(Qt::Key_Escape);
        });
    }
}

TEST_P(MovementDialog, CurrencyFieldsComputeEachOther) {
    DovizliCalisma = true;
    ScriptedMessages m;
    run(4, 1, cleared(), [](TFCariharnew* F) {
        EXPECT_TRUE(F->GrDoviz->isVisible());
        retype(F->EMiktar, QStringLiteral("100"));
        retype(F->EKur, QStringLiteral("25"));
        // The result 100 / 25 = 4 is already there while the rate field has the focus. The
        // currency amount is worked back into the main amount on leaving it: 5 * 25 = 125.
        EXPECT_EQ(F->EDoviz->value(), 4);
        retype(F->EDoviz, QStringLiteral("5"));
        pressKey(Qt::Key_Return); // leaving it
        EXPECT_EQ(F->EMiktar->value(), 125);
        retype(F->EMiktar, QStringLiteral("100"));
        // A rate of 0 counts as not given, so on leaving the currency amount the main amount stays
        // and the rate is computed instead: 100 / 4 = 25.
        retype(F->EKur, QStringLiteral("0"));
        retype(F->EDoviz, QStringLiteral("4"));
        pressKey(Qt::Key_Return);
        EXPECT_EQ(F->EKur->value(), 25);
        pressKey(Qt::Key_Escape);
    });
    // MovementTest::SetUp does not set this switch, so it is turned off here, for the hidden group
    // below and for tests that run later in the same process.
    DovizliCalisma = false;
    run(4, 1, cleared(), [](TFCariharnew* F) {
        EXPECT_FALSE(F->GrDoviz->isVisible());
        pressKey(Qt::Key_Escape);
    });
}

TEST_P(MovementDialog, GroupsFollowTheType) {
    struct Case {
        int tur;
        bool kasa, karsi, banka, kart;
    };
    // Type 85 shows the counter account and the bank without a box or card, while type 40 shows
    // all four groups.
    const Case cases[] = {{1, true, false, false, false}, {24, true, false, false, false},
                          {5, false, true, false, true},  {84, false, true, false, true},
                          {85, false, true, true, false}, {40, true, true, true, true}};
    ScriptedMessages m;
    for (const Case& c : cases) {
        run(c.tur, 1, cleared(), [&](TFCariharnew* F) {
            EXPECT_EQ(F->GrKasakodsec->isVisible(), c.kasa) << c.tur;
            EXPECT_EQ(F->GrKarhesmuh->isVisible(), c.karsi) << c.tur;
            EXPECT_EQ(F->Grbanka->isVisible(), c.banka) << c.tur;
            EXPECT_EQ(F->Grkkarti->isVisible(), c.kart) << c.tur;
            pressKey(Qt::Key_Escape);
        });
    }
    // Queued after the loop because loading an unknown type shows this text itself, with no dialog
    // open. It then returns false, the case in which run gives up with 0.
    m.expect(QStringLiteral("Cari Hareket Tipi Bulunamadı !.."));
    TFCariharnew F;
    EXPECT_FALSE(F.CariharTipYukle(9999));
}

} // namespace

ORMO_COMPANY_BACKENDS(MovementDialog);
