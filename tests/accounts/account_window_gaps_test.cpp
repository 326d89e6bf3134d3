/*
 * Drives the account dialogs with typed keys and clicks, checking what passes between a dialog and
 * the picker it opens, and what a numbering warning leaves in the code field. The tests store
 * their cards first, prepare a dialog's record and mode, then send input and read the fields back.
 * A modal window blocks its caller, so the handler that answers one is queued before the key or
 * click that opens it.
 */
#include "accounts/carihar_record.h"
#include "accounts/carikart_kaydet.h"
#include "accounts/windows/account_windows.h"
#include "accounts/windows/cari_kart_baglantilari.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/tfcariharnew.h"
#include "accounts/windows/tfcarinew.h"
#include "accounts/windows/tfcarisec.h"
#include "card_actions_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

class AccountWindowGaps : public CardActionsTest {
protected:
    // The picker and the installed handlers outlive a single test, so they are reset here with
    // empty values, before the base class takes down its own part.
    void TearDown() override {
        CarisecSil();
        PersonelSeciciKur({});
        CariKartDiyaloguKur({});
        for (const char* s : {"TFCariekstre", "TFHeskapat"})
            CariPenceresiKur(QString::fromLatin1(s), {});
        CardActionsTest::TearDown();
    }
};

// The movement dialog's code and title fields hand what was typed to the picker.
TEST_P(AccountWindowGaps, F10AfterTypingSearchesThePickerForTheText) {
    card(QStringLiteral("A100"), QStringLiteral("Ahmet"));
    // The only code of the three that begins with ABC; its key is kept to compare with LSirano
    // after the pick.
    const int abc = card(QStringLiteral("ABC1"), QStringLiteral("Abc Ltd"));
    card(QStringLiteral("B100"), QStringLiteral("Bora"));
    CarisecOlustur();
    TFCariharnew F;
    CariharTemizle(F.Kayit);
    ASSERT_TRUE(F.CariharTipYukle(4));
    F.Islem = 1;
    // Two handlers nest: the outer one runs inside F.exec(), and queues the inner one before F10
    // opens the picker over the dialog.
    driveNextModal([&](QDialog*) {
        F.ECarikod->setFocus();
        typeText(QStringLiteral("ABC"));
        driveNextModal([](QDialog*) {
            EXPECT_EQ(FCarisec->searchText(), QStringLiteral("ABC"));
            EXPECT_EQ(FCarisec->SiralamaTuru, 1);
            EXPECT_EQ(FCarisec->ECarikod->text(), QStringLiteral("ABC1"));
            pressKey(Qt::Key_Return);
        });
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F.ECarikod->text(), QStringLiteral("ABC1"));
        EXPECT_EQ(F.EUnvan->text(), QStringLiteral("Abc Ltd"));
        EXPECT_EQ(F.LSirano->text(), QString::number(abc));
        F.done(-1);
    });
    F.exec();
}

TEST_P(AccountWindowGaps, GivingACodeAfterTheLettersWarningKeepsThePrefix) {
    // An existing code with letters, ABCX, is what brings up the warning when F8 asks for a
    // number.
    card(QStringLiteral("ABCX"), QStringLiteral("Harfli"));
    ScriptedMessages m;
    m.expect(QStringLiteral("Daha Önceden Kodlarda Harfler Kullanmışsınız !..Bu Nedenle Aynı "
                            "Formatta Bir Numaralama Yapmalısınız."));
    TFCarinew F;
    CariKartTemizle(F.Kart);
    F.KayitTipi = 1;
    ASSERT_TRUE(showActive(&F));
    typeText(QStringLiteral("ABC"));
    pressKey(Qt::Key_F8);
    EXPECT_EQ(F.ECarikod->text(), QStringLiteral("ABC"));
    EXPECT_TRUE(m.allAnswered());
    F.hide();
}

// The card dialog picks its sales representative in the staff area's picker.
TEST_P(AccountWindowGaps, ASalesRepresentativeIsPicked) {
    const int a = card(QStringLiteral("A1"), QStringLiteral("Müşteri"));
    db().exec(QStringLiteral("INSERT INTO Personel (Persirano, Perkod, Perissoy) VALUES (5, "
                             "'P5', 'Ayşe Satış')"));
    ormo::accounts::registerWindows();
    TFCarinew F;
    CariKartGetir(db(), a, F.Kart);
    F.KayitTipi = 2;
    ASSERT_TRUE(showActive(&F));
    // Return accepts the picker's current row, and the one inserted staff row should come back as
    // code P5 and key 5.
    driveNextModal([](QDialog*) { pressKey(Qt::Key_Return); });
    F.SbAlsatper->click();
    EXPECT_EQ(F.EAlsatper->text(), QStringLiteral("P5"));
    EXPECT_EQ(F.Lpersirano->text(), QStringLiteral("5"));
    F.hide();
}

ORMO_COMPANY_BACKENDS(AccountWindowGaps);

} // namespace
