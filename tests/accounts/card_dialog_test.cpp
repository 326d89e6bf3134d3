/*
 * Drives the card dialog with simulated keys and checks what reaches the Carikart table, which
 * messages come up and what the fields show. A test first writes rows and settings with the
 * CardTest helpers, then prepares F.Kart and F.KayitTipi, and shows the dialog last, because the
 * dialog takes its contents from those two when it appears. Tests of saving run through save(),
 * which types, presses F9 and turns the outcome into a number; tests of leaving, inspecting, focus
 * and pictures show the dialog themselves. An expected message has to be queued in
 * ScriptedMessages before the key that raises it.
 */
#include "accounts/carikart_kaydet.h"
#include "accounts/windows/cari_kart_baglantilari.h"
#include "accounts/windows/komsu_bolumler.h"
#include "accounts/windows/tfcarinew.h"
#include "card_fixture.h"
#include "ledger/windows/tfhesapsec.h"
#include "platform/ui/fields.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

namespace {

// Inherits the database and the user ALI from CardTest and adds the ways to start and save a
// dialog. newCard() or existingCard() has to run before the dialog is shown; a later change to
// Kart would miss the moment the fields are filled.
class CardDialog : public CardTest {
protected:
    void TearDown() override {
        // The opener may still hold a lambda that points at a finished test's local variables and
        // writes to its database, so it is emptied before the base class tears down.
        YeniMuhasebeHesabiAciciKur({});
        CardTest::TearDown();
    }

    // Shows the dialog, lets `type` fill it with keys, presses F9: 1 saved, 0 still open.
    int save(TFCarinew& F, const std::function<void()>& type) {
        // -1000 is neither 0 nor 1, so a dialog that never became active fails the comparison
        // instead of passing for a refused save.
        if (!showActive(&F))
            return -1000;
        type();
        pressKey(Qt::Key_F9);
        // A refused save leaves the dialog open and gives 0. The result is read before hide(),
        // which is there to put away a dialog that stayed open.
        const int result = F.isVisible() ? 0 : F.result();
        F.hide();
        return result;
    }
    // Static, so that lambdas without a capture, such as those in the table of checks, can call
    // it.
    static void into(QWidget* field, const QString& text) {
        field->setFocus();
        // Selecting the old text makes the typed text replace it; other widgets just receive the
        // keys.
        if (auto* e = qobject_cast<QLineEdit*>(field))
            e->selectAll();
        typeText(text);
    }
    // Clears the card first, so values a test wants preset, such as Kart.Resim, must be assigned
    // after this call. KayitTipi 1 is a new card.
    void newCard(TFCarinew& F) {
        CariKartTemizle(F.Kart);
        F.KayitTipi = 1;
    }
    // Loads the stored row into Kart, which is what the dialog later compares against. The mode is
    // 2 for editing and 3 for inspecting.
    void existingCard(TFCarinew& F, int key, int mode) {
        CariKartGetir(Dm->DBK_Ormodb, key, F.Kart);
        F.KayitTipi = mode;
    }
};

TEST_P(CardDialog, ANewCardIsSavedWithItsStampsAndKey) {
    // Takes key 1, so the card saved by the dialog has to get key 2.
    card(QStringLiteral("K1"), QStringLiteral("Var"));
    ScriptedMessages m;
    TFCarinew F;
    newCard(F);
    EXPECT_EQ(save(F,
                   [&] {
                       // These checks sit inside the typing step because the dialog must be
                       // visible for them and F9 has not been pressed yet.
                       EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Yeni Kayıt"));
                       EXPECT_FALSE(F.SbCarisec->isVisible());
                       // Typed without into(): the code field has the focus when the dialog opens,
                       // and Return moves on to the title.
                       typeText(QStringLiteral("K2"));
                       pressKey(Qt::Key_Return);
                       typeText(QStringLiteral("Işık Ltd"));
                       EXPECT_EQ(F.windowTitle(), QStringLiteral("Cari Kart Tanımlama - Işık Ltd"));
                   }),
              1);
    EXPECT_EQ(F.Kart.Crsirano, 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Unvan FROM Carikart WHERE Crsirano = 2")),
              QStringLiteral("Işık Ltd"));
    // The card is stamped with the current user, starts at sale price 3 and gets Durum 1; a
    // changed card gets Durum 2 instead, as the editing test shows.
    EXPECT_EQ(count(QStringLiteral("Carikart"),
                    QStringLiteral("Crsirano = 2 AND Acan = 'ALI' AND Satfiyat = 3 AND Durum = 1")),
              1);
}

// Walks through the reasons for refusing a save. A case starts from valid input, spoils one thing,
// and expects one message, its help code and an unchanged number of cards. Help codes are shared
// by several messages (20002, 20005 and 20008), so the text and the code are both compared.
TEST_P(CardDialog, EveryCheckStopsTheSaveWithItsMessageAndHelpCode) {
    card(QStringLiteral("K1"), QStringLiteral("Var"));
    // The card opened by the mode 2 cases; they try to give it the code or title of K1.
    const int other = card(QStringLiteral("K2"), QStringLiteral("İki"));
    const auto none = [](TFCarinew&) {};
    // One refused save. The taken codes and titles are typed in another case than stored, "k1" for
    // "K1" and "VAR" for "Var", and must still be recognised. Muhmecbur 3 expects the sales
    // message alone, so checking stops at the first failure; with 2 the purchase code is the one
    // asked for.
    const struct Case {
        const char* name;
        // 1 opens a new card, 2 edits K2.
        int mode;
        const char* rule; // a card rule of Params set to 1..3 before the dialog shows
        int value;
        // Runs after the free code and title are typed, so it can overwrite them.
        std::function<void(TFCarinew&)> fill; // besides a free code and title
        const char* message;
        int helpCode;
    } cases[] = {
        {"empty code", 1, nullptr, 0, [](TFCarinew& F) { into(F.ECarikod, QStringLiteral(" ")); },
         "Cari Kodu Girmelisiniz !..", 20001},
        {"code taken", 1, nullptr, 0, [](TFCarinew& F) { into(F.ECarikod, QStringLiteral("k1")); },
         "Bu Kodda Bir Cari Kayıt Mevcuttur !..", 20002},
        {"title taken", 1, nullptr, 0, [](TFCarinew& F) { into(F.EUnvan, QStringLiteral("VAR")); },
         "Bu Ünvana Sahip Bir Cari Kayıt Mevcuttur !..", 20002},
        {"tax number", 1, "Carivernokaydet", 1, none,
         "Cari hesabın vergi numarasını girmelisiniz !..", 10001},
        {"staff code", 1, nullptr, 0, [](TFCarinew& F) { into(F.EAlsatper, QStringLiteral("P9")); },
         "Tanımsız Personel Kodu !..", 20004},
        {"code of another card", 2, nullptr, 0,
         [](TFCarinew& F) { into(F.ECarikod, QStringLiteral("K1")); },
         "Bu Koda Sahip Bir Cari Kayıt Önceden Açılmış !..", 20005},
        {"title of another card", 2, nullptr, 0,
         [](TFCarinew& F) { into(F.EUnvan, QStringLiteral("var")); },
         "Bu Ünvana Sahip Bir Cari Kayıt Önceden Açılmış !..", 20005},
        {"sales code first", 1, "Muhmecbur", 3, none,
         "Satış İçin Bir Muhasebe Kodu Girmelisiniz !..", 20006},
        {"purchase code", 1, "Muhmecbur", 2, none, "Alış İçin Bir Muhasebe Kodu Girmelisiniz !..",
         20007},
        {"buyer or seller", 1, "Caricalistipkay", 1, none,
         "Cari hesabın çaışma tipine Alıcı veya Satıcı seçeneklerinden birini seçmelisiniz !..",
         20008},
        {"references of a buyer", 1, "Carirefkaydet", 2,
         [](TFCarinew& F) { F.ECalistip->setCurrentIndex(1); },
         "Cari hesabın 1.referansını girmelisiniz !..", 20008},
        {"ledger code", 1, nullptr, 0,
         [](TFCarinew& F) { into(F.ESatmuhkod, QStringLiteral("120.5")); },
         "Tanımsız Muhasebe Kodu !..", 20008},
        {"group", 1, "Carigrup", 1, none, "Cari Grubunu Seçmelisiniz !..", 20009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so a rule left on by an earlier case would raise its own
        // message here. The case's rule is switched on only after this reset.
        for (const char* rule :
             {"Carivernokaydet", "Muhmecbur", "Caricalistipkay", "Carirefkaydet", "Carigrup"})
            setting(QString::fromLatin1(rule), 0);
        if (c.rule)
            setting(QString::fromLatin1(c.rule), c.value);
        // A fresh object for the case keeps the count of shown messages at one.
        ScriptedMessages m;
        m.expect(QString::fromUtf8(c.message));
        TFCarinew F;
        if (c.mode == 1)
            newCard(F);
        else
            existingCard(F, other, 2);
        EXPECT_EQ(save(F,
                       [&] {
                           // K3 and "Üç" are free, which leaves the case's own fault as the only
                           // reason to refuse. An edited card keeps its stored code and title
                           // until fill() changes one.
                           if (c.mode == 1) {
                               into(F.ECarikod, QStringLiteral("K3"));
                               into(F.EUnvan, QStringLiteral("Üç"));
                           }
                           c.fill(F);
                       }),
                  0);
        // Has to stop the test here, since the next line reads the first message.
        ASSERT_EQ(m.shown().size(), 1u);
        EXPECT_EQ(m.shown()[0].helpCode, c.helpCode);
        EXPECT_EQ(count(QStringLiteral("Carikart")), 2);
    }
    // Counting rows would not reveal an edit that was written despite its message, so the code of
    // K2 is read back.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = :K"),
                     {{QStringLiteral("K"), other}}),
              QStringLiteral("K2"));
}

// With Otomuhhes on, a card saved without a sales code gets the next free account, and the opener
// hook is asked to create it. When no opener is set, the card is still saved, with the code left
// empty.
TEST_P(CardDialog, AnEmptySalesCodeIsProposedAndOpenedAsANewLedgerAccount) {
    // Creates 120.001 to 120.014, padded to three digits. The proposal must therefore be 120.015,
    // which also shows that counting goes on past a single digit.
    for (int n = 1; n <= 14; ++n)
        ledgerAccount(QStringLiteral("120.%1").arg(n, 3, 10, QLatin1Char('0')));
    setting(QStringLiteral("Otomuhhes"), 1);
    QString opened, name;
    // Stands in for the ledger area: it records what it was given, adds the account to Hesplan so
    // that the code exists, and returns true to report it as opened.
    YeniMuhasebeHesabiAciciKur([&](QWidget*, QString& code, const QString& title) {
        opened = code;
        name = title;
        ledgerAccount(code);
        return true;
    });
    ScriptedMessages m;
    TFCarinew F;
    newCard(F);
    EXPECT_EQ(save(F,
                   [&] {
                       into(F.ECarikod, QStringLiteral("K1"));
                       into(F.EUnvan, QStringLiteral("Özgür"));
                   }),
              1);
    EXPECT_EQ(opened, QStringLiteral("120.015"));
    EXPECT_EQ(name, QStringLiteral("Özgür"));
    // Needs no condition, because K1 is the only card so far.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Muhsatkod FROM Carikart")), QStringLiteral("120.015"));

    // Without the ledger area the account cannot be opened and the field stays empty.
    YeniMuhasebeHesabiAciciKur({});
    m.expect(QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !.."));
    m.expect(QStringLiteral("Muhasebe Hesabı Açılamadı !.."));
    TFCarinew G;
    newCard(G);
    EXPECT_EQ(save(G,
                   [&] {
                       into(G.ECarikod, QStringLiteral("K2"));
                       into(G.EUnvan, QStringLiteral("İkinci"));
                   }),
              1);
    // The last message shown is the one about the account that could not be opened; saving goes on
    // after it.
    EXPECT_EQ(m.shown().back().helpCode, 20010);
    EXPECT_EQ(
        count(QStringLiteral("Carikart"), QStringLiteral("Carikod = 'K2' AND Muhsatkod = ''")), 1);
}

// The typed text decides where the chart opens. Starting at 320, the list stands on 320.001 and
// one Down reaches 320.002; starting at the top, the same key would stop at 320.001 and the test
// would fail.
TEST_P(CardDialog, F10PicksALedgerAccountFromTheChartStartingAtTheTypedCode) {
    for (const char* code : {"120.001", "320.001", "320.002"})
        ledgerAccount(QString::fromLatin1(code));
    MuhasebeHesabiSeciciKur(HesapSec);
    ScriptedMessages m;
    TFCarinew F;
    newCard(F);
    ASSERT_TRUE(showActive(&F));
    into(F.EAlmuhkod, QStringLiteral("320"));
    // Has to be registered before F10, because that key press does not return until the chart is
    // closed.
    driveNextModal([](QDialog*) {
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
    });
    pressKey(Qt::Key_F10);
    EXPECT_EQ(F.EAlmuhkod->text(), QStringLiteral("320.002"));
    EXPECT_TRUE(F.changed());
    // TearDown() resets the account opener but not this chooser, so the test clears it.
    MuhasebeHesabiSeciciKur({});
    F.hide();
}

// Both cards are given the title "Eş" directly in the table. Editing the second one must not
// complain about it, because a title that was not touched is not compared with other cards.
TEST_P(CardDialog, EditingComparesOnlyWhatChanged) {
    card(QStringLiteral("K1"), QStringLiteral("Eş"));
    const int second = card(QStringLiteral("K2"), QStringLiteral("Eş"));
    ScriptedMessages m;
    TFCarinew F;
    existingCard(F, second, 2);
    EXPECT_EQ(save(F,
                   [&] {
                       EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Düzelt"));
                       F.ECarikod->setText(QStringLiteral(" K2 ")); // blanks only: unchanged
                       into(F.EAdres1, QStringLiteral("Çarşı"));
                   }),
              1);
    EXPECT_TRUE(m.shown().empty());
    // Written out instead of using count(), which takes no bound values. The stored code is K2
    // without the leading blank, and the change is stamped with the user and Durum 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carikart WHERE Carikod = 'K2' AND "
                                    "Adres1 = :A AND Degistiren = 'ALI' AND Durum = 2"),
                     {{QStringLiteral("A"), QStringLiteral("Çarşı")}})
                  .toInt(),
              1);
}

// Stored price levels 7 and 9 have no entry of their own: they show as entries 3 and 0, and the
// save writes 3 and 0. The credit limit and due days must survive although their page is hidden.
TEST_P(CardDialog, PriceLevelsAndTheHiddenSpecialPageKeepTheirValues) {
    setting(QStringLiteral("Fiy1adi"), QStringLiteral("Liste"));
    // Twenty-one rights on and the last one off, which hides the SOzel page.
    rights(QString(21, u'1') + u'0');
    const int key = card(QStringLiteral("K1"), QStringLiteral("Bir"),
                         {{QStringLiteral("Satfiyat"), 7},
                          {QStringLiteral("Alfiyat"), 9},
                          {QStringLiteral("Risklimiti"), 500},
                          {QStringLiteral("Vadegun"), 30}});
    ScriptedMessages m;
    TFCarinew F;
    existingCard(F, key, 2);
    EXPECT_EQ(save(F,
                   [&] {
                       EXPECT_EQ(F.ESatfiy->currentIndex(), 3);
                       EXPECT_EQ(F.ESatfiy->currentText(), QStringLiteral("Satış Fiyatı-1"));
                       EXPECT_EQ(F.EAlfiy->currentText(), QStringLiteral("Liste"));
                       EXPECT_FALSE(F.Sayfalar->isTabVisible(F.Sayfalar->indexOf(F.SOzel)));
                       into(F.ENot1, QStringLiteral("not"));
                   }),
              1);
    // 500 and 30 come back unchanged, so saving must not blank what the user was not allowed to
    // see.
    EXPECT_EQ(
        count(QStringLiteral("Carikart"), QStringLiteral("Satfiyat = 3 AND Alfiyat = 0 AND "
                                                         "Risklimiti = 500 AND Vadegun = 30")),
        1);
}

// Answer 2 to the question keeps the dialog open and answer 1 closes it without saving. An answer
// is queued just before the Escape that uses it.
TEST_P(CardDialog, LeavingWithChangesAsksFirst) {
    ScriptedMessages m;
    const QString question = QStringLiteral("Bilgileri Kaydetmeden Çıkmak İstiyor musunuz ?..");
    TFCarinew F;
    newCard(F);
    ASSERT_TRUE(showActive(&F));
    typeText(QStringLiteral("K1"));
    m.expect(question, 2);
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(F.isVisible());
    m.expect(question, 1);
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(F.isVisible());
    // Callers read 1 as saved, so leaving must end with another result.
    EXPECT_NE(F.result(), 1);
    EXPECT_EQ(m.shown()[0].helpCode, 20000);
    EXPECT_EQ(count(QStringLiteral("Carikart")), 0);
}

// In mode 3 F9 must do nothing, even though the hidden button alone would not stop the key. Escape
// then closes without a question, as nothing was changed.
TEST_P(CardDialog, InspectingShowsWithoutSaving) {
    const int key = card(QStringLiteral("K1"), QStringLiteral("Bir"));
    ScriptedMessages m;
    TFCarinew F;
    existingCard(F, key, 3);
    ASSERT_TRUE(showActive(&F));
    EXPECT_EQ(F.LKayittip->text(), QStringLiteral("İncele"));
    EXPECT_FALSE(F.BKaydet->isVisible());
    EXPECT_TRUE(F.EUnvan->isReadOnly());
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(F.isVisible());
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(F.isVisible());
    EXPECT_TRUE(m.shown().empty());
}

// The dialog is not shown here, so the lengths have to be set by the time the constructor returns.
TEST_P(CardDialog, FieldsAreAsLongAsTheirColumnsWhereTheCardDoesNotOfferLess) {
    TFCarinew F;
    const std::pair<QLineEdit*, int> lengths[] = {
        {F.ECarikod, 20}, {F.EUnvan, 50},    {F.EWeb, 60},    {F.EWebsifre, 10}, {F.ESunvan, 40},
        {F.ESadres3, 40}, {F.EKurumadi, 20}, {F.ESsehir, 20}, {F.ESverda, 20},   {F.ESverno, 20},
    };
    for (const auto& [field, length] : lengths)
        EXPECT_EQ(field->maxLength(), length) << field->objectName().toStdString();
}

TEST_P(CardDialog, TabGoesThroughTheGeneralPageInItsRows) {
    ScriptedMessages m;
    TFCarinew F;
    newCard(F);
    ASSERT_TRUE(showActive(&F));
    // The field focused on opening plus 23 Tabs gives the 24 names compared below.
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 23; ++i) {
        pressKey(Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"ECarikod",  "EUnvan",    "EAdres1",   "EAdres2",     "EAdres3",
                                  "ESehir",    "EVergida",  "EVergino",  "ETckimlikno", "Etelefon1",
                                  "Etelefon2", "Etelefon3", "ETelefon4", "EFaksno",     "Efaksno2",
                                  "EYetkili",  "Eyetkili2", "Eyetkili3", "Eyetkili4",   "EOzkod1",
                                  "EOzkod2",   "EOzkod3",   "ENot1",     "ENot2"}));
    F.reject();
}

// With C007 stored, typing C and pressing F8 must give a code that starts with C and ends in 8.
// The number of digits between them is left open.
TEST_P(CardDialog, F8ProposesTheNextCodeOfThePrefix) {
    card(QStringLiteral("C007"), QStringLiteral("Bir"));
    ScriptedMessages m;
    TFCarinew F;
    newCard(F);
    ASSERT_TRUE(showActive(&F));
    typeText(QStringLiteral("C"));
    pressKey(Qt::Key_F8);
    EXPECT_TRUE(F.ECarikod->text().startsWith(u'C'));
    EXPECT_TRUE(F.ECarikod->text().endsWith(QLatin1String("8")))
        << F.ECarikod->text().toStdString();
    F.hide();
}

// Covers the four outcomes for a stored picture path: found as stored, found by file name in the
// Resimdizin folder, missing, and present but unreadable.
TEST_P(CardDialog, PicturesAreShownWhereTheyCanBeFound) {
    const QDir folder(folder_->programFolder());
    const QString png = folder.filePath(QStringLiteral("logo.png"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(png));
    QDir().mkpath(folder.filePath(QStringLiteral("Resimler")));
    const QString moved = folder.filePath(QStringLiteral("Resimler/firma.png"));
    ASSERT_TRUE(picture.save(moved));
    const QString wmf = folder.filePath(QStringLiteral("eski.wmf"));
    QFile f(wmf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Plain text under a picture's extension: the file exists, so its path is kept, but no pixmap
    // can be made from it.
    f.write("not a picture Qt reads");
    f.close();
    setting(QStringLiteral("Resimdizin"), folder.filePath(QStringLiteral("Resimler")));

    // The path expected in the label and whether a picture appears are separate, because the
    // unreadable file has the first without the second. For the moved file the name after the last
    // backslash, firma.png, is what is looked up.
    const struct {
        QString stored;
        QString shownPath;
        bool picture;
    } cases[] = {
        {png, png, true},
        {QStringLiteral("C:\\Eski\\firma.png"), moved, true}, // found again in the picture folder
        {QStringLiteral("/yok/kayip.png"), QString(), false}, // gone: dropped
        {wmf, wmf, false},                                    // kept, not shown
    };
    ScriptedMessages m;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        TFCarinew F;
        newCard(F);
        // Set after newCard(), which clears the card, and before showing, when the path is
        // resolved.
        F.Kart.Resim = c.stored;
        ASSERT_TRUE(showActive(&F));
        EXPECT_EQ(F.LResim->text(), c.shownPath);
        EXPECT_EQ(!F.PCariresim->pixmap().isNull(), c.picture);
        F.hide();
    }
}

// Supplies the backends as parameters; the TEST_P bodies above do not run without it.
ORMO_COMPANY_BACKENDS(CardDialog);

} // namespace
