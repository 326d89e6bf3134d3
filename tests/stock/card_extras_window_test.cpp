// The windows for one card's special prices, price history, extra barcodes and extra fields,
// the price calculator of the card dialog and the bulk update of the card list, driven offscreen.

#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/cari_secici.h"
#include "stock/kart_ek_servisleri.h"
#include "stock/stok_kart_kaydet.h"
#include "stock/stokkart_record.h"
#include "stock/windows/stock_windows.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfstekbarkod.h"
#include "stock/windows/tfstfiynew.h"
#include "stock/windows/tfstgrupbildegisnew.h"
#include "stock/windows/tfstokekalan.h"
#include "stock/windows/tfstokfiyat.h"
#include "stock/windows/tfstokfiydeg.h"
#include "stock/windows/tfstokfiyhesap.h"
#include "stock/windows/tfstokkart.h"
#include "stock/windows/tfstoknew.h"
#include "stock/windows/tfstoksec.h"
#include "stok_pencere_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives the stock dialogs with typed keys and clicks against a seeded company database, then
// checks the widgets and the rows written. A dialog's script is queued with driveNextModal before
// the key or call that opens it, because a modal call returns only after the script has closed the
// dialog; for a dialog opened from another one, the inner script is queued inside the outer.
// Expected message boxes are queued in ScriptedMessages in the order they must appear, and
// allAnswered confirms they came. Windows read the same database the checks query, so a stored row
// proves the whole path from key press to table.
const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

// Cards 1 and 3 are in group 5 and have no barcode; card 2 is in group 6 and carries 8690002. The
// barcode test needs another card's own barcode and the bulk update needs a card outside the
// filtered group, so changing these rows changes what those tests prove.
class CardExtrasWindows : public StokPencereTest {
protected:
    void SetUp() override {
        StokPencereTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so it is asked for
        // here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Stfiyat", "Stekalan", "Fiyatdeg", "Stokbirim", "Duzhar", "Hesplan",
                      "EkranAlan", "Ureticiler", "Markalar"});
        grupEkle(5, QStringLiteral("Hırdavat"));
        grupEkle(6, QStringLiteral("Vidalar"));
        kartEkle({1, "H001", "Çekiç", "", 5});
        kartEkle({2, "H002", "Vida", "8690002", 6});
        kartEkle({3, "H003", "Keser", "", 5});
        // The account's key (7) and its code (120.7) differ on purpose for the checks: a stored 7
        // shows that the typed code was resolved to the key.
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES (7, "
                                 "'120.7', 'Demir Ticaret')"));
        ormo::stock::registerWindows();
    }
    void TearDown() override {
        // An empty function under each name takes the opener back, so no hook set for this test
        // stays behind for the next one.
        for (const char* s :
             {"TFStokfiyat1", "TFStokfiyat2", "TFStokfiydeg", "TFStekbarkod", "TFStokekalan"})
            StokPenceresiKur(QString::fromLatin1(s), {});
        StoksecSil();
        StokKartDiyaloguKur({});
        StokFiltreDiyaloguKur({});
        StokPencereTest::TearDown();
    }
    // Replaces the content of a field as a user would. typeText names no widget and goes to the
    // focused one, so the focus is set first; a line edit is selected whole so that the new text
    // overwrites the old value instead of joining it.
    static void into(QWidget* alan, const QString& metin) {
        alan->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(alan))
            e->selectAll();
        typeText(metin);
    }
};

// One entry dialog is refused three times before it saves: without a code, without a price, and
// with a code no account has. It stays open after each refusal, which is why the later keys still
// reach it.
TEST_P(CardExtrasWindows, ASalePriceIsEnteredCheckedAndListedUnderItsTypeOnly) {
    ScriptedMessages m;
    TFStokkart L;
    ASSERT_TRUE(showActive(&L));
    ASSERT_EQ(L.currentKey().toInt(), 1);
    // The order follows the checks of the dialog: the code is asked for before the price, and
    // whether the account exists is looked at last.
    m.expect(QStringLiteral("Cari Kodu Girmelisiniz !.."))
        .expect(QStringLiteral("Fiyatı Girmelisiniz !.."))
        .expect(TanimsizCariMesaji());
    driveNextModal([&](QDialog* d) {
        auto* F = d->findChild<TFStokfiyat*>();
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->Kart.LStokkod->text(), QStringLiteral("H001"));
        driveNextModal([&](QDialog* y) {
            auto* Y = static_cast<TFStfiynew*>(y);
            EXPECT_EQ(Y->windowTitle(), QStringLiteral("Satış Fiyatı Girişi"));
            EXPECT_EQ(Y->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
            pressKey(Qt::Key_F9); // no code
            into(Y->ECarikod, QStringLiteral("999"));
            pressKey(Qt::Key_F9); // no price
            // The comma is the decimal sign and Space multiplies by a thousand, so 2,5 becomes
            // 2500.
            into(Y->EFiyat, QStringLiteral("2,5"));
            pressKey(Qt::Key_Space);
            EXPECT_EQ(Y->EFiyat->value(), 2500);
            pressKey(Qt::Key_F9); // no such account
            EXPECT_EQ(Y->LCrsirano->text(), QStringLiteral("0"));
            // Return in the code field looks the account up at once and fills in its title,
            // without waiting for the save.
            retypeText(Y->ECarikod, QStringLiteral("120.7"));
            pressKey(Qt::Key_Return);
            EXPECT_EQ(Y->ECariUnvan->text(), QStringLiteral("Demir Ticaret"));
            // A thousand times this value would be 200 trillion; Space has to leave the price as
            // it is rather than store or cut such a number.
            Y->EFiyat->setValue(200000000000.0);
            Y->EFiyat->setFocus();
            pressKey(Qt::Key_Space);
            EXPECT_EQ(Y->EFiyat->value(), 200000000000.0);
            into(Y->EFiyat, QStringLiteral("2,5"));
            pressKey(Qt::Key_Space);
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F7);
        // The list under the dialog shows the new price without being reopened.
        ASSERT_EQ(F->rows().rowCount(), 1);
        EXPECT_EQ(F->currentValue(QStringLiteral("Unvan")).toString(),
                  QStringLiteral("Demir Ticaret"));
        pressKey(Qt::Key_Escape);
    });
    L.DbStokkart->setFocus();
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Stsirano, Crsirano, Fiytur, Fiyat FROM Stfiyat")),
              QStringList{QStringLiteral("1 7 2 2500")});

    // The purchase prices of the card hold none; a price of a vanished account is not listed.
    db().exec(QStringLiteral("INSERT INTO Stfiyat (Stsirano, Crsirano, Fiytur, Fiyat) VALUES (1, "
                             "99, 2, 5)"));
    // Type 1 is the purchase price and 2 the sale price. Two rows of type 2 now exist for the
    // card, but account 99 has no Carikart row, so the sale list shows one and the purchase list
    // none.
    for (const auto& [tur, satir] : {std::pair{1, 0}, {2, 1}}) {
        TFStokfiyat F;
        F.Stsirano = 1;
        F.FiyatTuru = tur;
        ASSERT_TRUE(showActive(&F));
        EXPECT_EQ(F.rows().rowCount(), satir) << tur;
        if (tur != 2)
            continue;
        // An edit changes the price; a delete after the confirmation removes it.
        driveNextModal([](QDialog* y) {
            auto* Y = static_cast<TFStfiynew*>(y);
            EXPECT_EQ(Y->LKayittip->text(), QStringLiteral("Düzeltme"));
            into(Y->EFiyat, QStringLiteral("3"));
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F8);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Fiyat FROM Stfiyat WHERE Crsirano = 7")), 3);
        // The 1 is the answer given to the question, here yes.
        m.expect(kSilSoru, 1);
        pressKey(Qt::Key_F3);
        EXPECT_TRUE(m.allAnswered());
        EXPECT_TRUE(F.isEmpty());
    }
    // The delete removes the row of account 7 alone; the unlisted price of account 99 stays in the
    // table.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Crsirano FROM Stfiyat")),
              QStringList{QStringLiteral("99")});
}

// F10 in the code or the title asks the account picker, searching by that field's text.
TEST_P(CardExtrasWindows, F10PicksThePricesAccountByCodeOrTitle) {
    QStringList istekler;
    // Stands in for the account picker: it notes each request as order:text and returns account 7
    // whatever was searched.
    CariSeciciKur([&](QWidget*, const CariSecimIstegi& I) {
        istekler << QString::number(I.SiralamaTuru) + u':' + I.Aranan;
        return CariSecimSonucu{true, 7, QStringLiteral("120.7"), QStringLiteral("Demir Ticaret")};
    });
    TFStfiynew F;
    // Nothing here sets the price type, yet the title and the saved Fiytur say purchase, so a
    // cleared record counts as type 1.
    StfiyatTemizle(F.Kayit);
    F.Kayit.Stsirano = 1;
    driveNextModal([&](QDialog*) {
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Alış Fiyatı Girişi"));
        // Typed without setting a focus: the dialog starts in the code field, as the first noted
        // request 1:12 confirms.
        typeText(QStringLiteral("12"));
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F.ECariUnvan->text(), QStringLiteral("Demir Ticaret"));
        into(F.ECariUnvan, QStringLiteral("Dem"));
        pressKey(Qt::Key_F10);
        into(F.EFiyat, QStringLiteral("4"));
        pressKey(Qt::Key_F9);
    });
    const int sonuc = F.exec();
    // The picker is taken back before the assertion, which may leave the test early; the lambda
    // refers to the local istekler and must not outlive it.
    CariSeciciKur(nullptr);
    ASSERT_EQ(sonuc, 1);
    EXPECT_EQ(F.Kayit.Crsirano, 7);
    EXPECT_EQ(F.Kayit.Fiytur, 1);
    EXPECT_EQ(istekler, (QStringList{QStringLiteral("1:12"), QStringLiteral("2:Dem")}));
}

// The first half uses the calculator alone, the second through the card dialog. Ten percent on 20
// gives 22 with sign index 0 and 18 with index 1.
TEST_P(CardExtrasWindows, TheCalculatorRaisesOrLowersAPriceAndTheCardDialogTakesIt) {
    for (const auto& [isaret, sonuc] : {std::pair{0, 22.0}, {1, 18.0}}) {
        TFStokfiyhesap F;
        // The calculation starts from the first price. The target is price 4 although it already
        // holds 30, so the default is not the first empty price. Targets count from 1: target 4 is
        // EFiyat[3] and the column Fiyat4.
        F.Fiyatlar = {20, 0, 0, 30, 0, 0};
        // The sign is copied in by an init-capture because a structured binding cannot be captured
        // directly before C++20.
        driveNextModal([&, isaret = isaret](QDialog*) {
            EXPECT_EQ(F.EOrfiy->value(), 20);
            F.Eisaret->setCurrentIndex(isaret);
            into(F.EOran, QStringLiteral("10"));
            pressKey(Qt::Key_F9);
        });
        ASSERT_EQ(F.exec(), 1);
        EXPECT_DOUBLE_EQ(F.YeniFiyat(), sonuc);
        EXPECT_EQ(F.HedefFiyat(), 4);
    }

    TFStoknew K;
    StokKartGetir(db(), 1, K.Kart);
    // Set in the loaded record only; the dialog works from this record, not from a fresh read of
    // the card.
    K.Kart.Fiyat1 = 20;
    K.Kayittipi = 2;
    driveNextModal([&](QDialog*) {
        driveNextModal([](QDialog* h) {
            auto* H = static_cast<TFStokfiyhesap*>(h);
            into(H->EOran, QStringLiteral("10"));
            pressKey(Qt::Key_F9);
        });
        // The calculator only fills the price field. The new price reaches the table with the F9
        // of the card dialog that follows.
        pressKey(Qt::Key_F4);
        EXPECT_EQ(K.EFiyat[3]->value(), 22);
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(K.exec(), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fiyat4 FROM Stokkart WHERE Stsirano = 1")), 22);
    // The change is in the card's price history, which lists it.
    TFStokfiydeg H;
    H.Stsirano = 1;
    ASSERT_TRUE(showActive(&H));
    // A single row: the price changed in the dialog is logged, the 20 put into the record before
    // it opened is not.
    ASSERT_EQ(H.rows().rowCount(), 1);
    EXPECT_EQ(H.rows().value(0, QStringLiteral("Yenifiyat")).toDouble(), 22);
}

// The check covers the cards' own barcodes and the extra ones already stored. A variant's barcode
// does not count: 8690777 belongs to card 3 in Renkbeden and is still accepted for card 1, then
// refused the second time.
TEST_P(CardExtrasWindows, AnExtraBarcodeIsRefusedWhenAnyCardCarriesIt) {
    db().exec(QStringLiteral("INSERT INTO Renkbeden (Stsirano, Renksirano, Bedensirano, Barkod) "
                             "VALUES (3, 1, 1, '8690777')"));
    ScriptedMessages m;
    TFStekbarkod L;
    L.StokNo = 1;
    ASSERT_TRUE(showActive(&L));
    // Makes one attempt through the add dialog. An empty mesaj means the barcode must be saved;
    // otherwise the message is expected, the dialog must stay open with the typed text, and Escape
    // gives up.
    const auto ekle = [&](const QString& barkod, const QString& mesaj) {
        if (!mesaj.isEmpty())
            m.expect(mesaj);
        driveNextModal([&](QDialog* d) {
            auto* E = static_cast<TFStekbarekle*>(d);
            typeText(barkod);
            pressKey(Qt::Key_F9);
            // After a save F9 has already closed the dialog, and an Escape would go to another
            // window.
            if (mesaj.isEmpty())
                return;
            EXPECT_TRUE(E->isVisible());
            EXPECT_EQ(E->EBarkod->text(), barkod);
            pressKey(Qt::Key_Escape);
        });
        L.BEkle->click();
        EXPECT_TRUE(m.allAnswered()) << barkod.toStdString();
    };
    ekle(QStringLiteral("8690002"), BarkodTanimliMesaji()); // another card's own
    ekle(QString(), BarkoduGirmelisinizMesaji());
    ekle(QStringLiteral("8690777"), {}); // only a variant's
    ekle(QStringLiteral("8690777"), BarkodTanimliMesaji());
    ASSERT_EQ(L.rows().rowCount(), 1);
    EXPECT_EQ(L.currentValue(QStringLiteral("Barkod")).toString(), QStringLiteral("8690777"));
    m.expect(kSilSoru, 1);
    L.BSil->click();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(L.isEmpty());
}

TEST_P(CardExtrasWindows, ExtraFieldsAreCreatedThenEditedUnderTheirCaptions) {
    db().exec(QStringLiteral("UPDATE Params SET Stekal1 = 'Renk Kodu'"));
    // 31 characters for a field of 30. The twelve Turkish letters take two bytes each in UTF-8, so
    // a limit counted in bytes instead of characters would cut the text earlier and fail the
    // check.
    const QString uzun = QStringLiteral("ÇĞİÖŞÜçğıöşü0123456789abcdefghi"); // 31
    // Both passes open the same card. The first finds no row and creates one, the second finds
    // that row and edits it.
    for (const char* kip : {"Yeni Kayıt", "Düzeltme"}) {
        TFStokekalan F;
        F.Stsirano = 1;
        driveNextModal([&](QDialog*) {
            EXPECT_EQ(F.LKayittip->text(), QString::fromUtf8(kip));
            EXPECT_EQ(F.LAlan[0]->text(), QStringLiteral("Renk Kodu"));
            EXPECT_EQ(F.LAlan[1]->text(), QString());
            if (F.Kayittipi == 1) {
                into(F.EAlan[0], uzun);
            } else {
                EXPECT_EQ(F.EAlan[0]->text(), uzun.left(30));
                into(F.EAlan[14], QStringLiteral("Son"));
            }
            pressKey(Qt::Key_F9);
        });
        ASSERT_EQ(F.exec(), 1);
    }
    // One row with both values: the second pass updated the row and kept Alan1, which it did not
    // touch.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Stsirano, Alan1, Alan15 FROM Stekalan")),
              QStringList{QStringLiteral("1 ") + uzun.left(30) + QStringLiteral(" Son")});
    // Without a settings row the captions keep their plain names.
    db().exec(QStringLiteral("DELETE FROM Params"));
    TFStokekalan F;
    F.Stsirano = 2;
    driveNextModal([&](QDialog*) {
        EXPECT_EQ(F.LAlan[14]->text(), QStringLiteral("Alan-15"));
        pressKey(Qt::Key_Escape);
    });
    F.exec();
}

TEST_P(CardExtrasWindows, TheBulkUpdateWritesTheListedCardsOnlyAndNeedsTheMaintenanceRight) {
    db().exec(QStringLiteral("INSERT INTO Ureticiler (Sirano, Aciklama) VALUES (1, 'Usta')"));
    db().exec(QStringLiteral("INSERT INTO Markalar (Sirano, Aciklama, Uretici) VALUES (4, "
                             "'Çelik', 1)"));
    // Gives all cards the same start, so that any value differing afterwards was written by the
    // update.
    db().exec(QStringLiteral("UPDATE Stokkart SET Minseviye = 2, Durum = 1, Marka = 0"));
    const auto kartlar = [&] {
        return satirlar(QStringLiteral("SELECT Stsirano, Marka, Minseviye, Durum FROM Stokkart "
                                       "ORDER BY Stsirano"));
    };
    ScriptedMessages m;
    auto L = std::make_unique<TFStokkart>();
    ASSERT_TRUE(showActive(L.get()));
    // Group 5 leaves cards 1 and 3 in the list; card 2 keeps its values in both cases below.
    L->Filtre.Stokgrup = 5;
    L->StokListeTazele();
    ASSERT_EQ(L->rows().rowCount(), 2);
    const struct {
        const char* ad;
        const char* min;
        QStringList sonra;
    } cases[] = {
        {"a brand, the level left at 0", "0", {"1 4 2 2", "2 0 2 1", "3 4 2 2"}},
        {"a level of 5", "5", {"1 4 5 2", "2 0 2 1", "3 4 5 2"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.ad);
        driveNextModal([&](QDialog* d) {
            auto* G = static_cast<TFStgrupbildegisnew*>(d);
            // The manufacturer is chosen first because the brands offered depend on it; brand 4
            // belongs to manufacturer 1.
            G->EUreticiler->setCurrentIndex(G->EUreticiler->findData(1));
            G->EMarka->setCurrentIndex(G->EMarka->findData(4));
            into(G->EMinmiktar, QString::fromLatin1(tc.min));
            pressKey(Qt::Key_F9);
        });
        L->DbStokkart->setFocus();
        pressKey(Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(kartlar(), tc.sonra);
    }
    L.reset();

    // Without the maintenance right the dialog does not open and nothing changes.
    kullaniciEkle(QStringLiteral("VELI"), QStringLiteral("110111111111111111111111"));
    Kullanici = QStringLiteral("VELI");
    // Back to 1, so that a single card at 2 afterwards would show that the update ran.
    db().exec(QStringLiteral("UPDATE Stokkart SET Durum = 1"));
    TFStokkart V;
    ASSERT_TRUE(showActive(&V));
    m.expect(QStringLiteral("Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : VELI ,Yetki "
                            "Kodu : Stok"));
    V.DbStokkart->setFocus();
    pressKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Durum FROM Stokkart WHERE Durum = 2")),
              QStringList{});
}

// The windows for one card are shown from the card list, not from the registry the window-fit
// walk opens: each fits the smallest screen the program is used on.
TEST_P(CardExtrasWindows, EveryWindowOfOneCardFitsTheScreen) {
    std::vector<std::unique_ptr<QWidget>> pencereler;
    pencereler.push_back(std::make_unique<TFStokfiyat>());
    pencereler.push_back(std::make_unique<TFStfiynew>());
    pencereler.push_back(std::make_unique<TFStokfiyhesap>());
    pencereler.push_back(std::make_unique<TFStokfiydeg>());
    pencereler.push_back(std::make_unique<TFStekbarkod>());
    pencereler.push_back(std::make_unique<TFStekbarekle>());
    pencereler.push_back(std::make_unique<TFStokekalan>());
    for (const auto& w : pencereler) {
        w->show();
        // Lets the pending layout and resize events run; before that the window need not have its
        // final size.
        QCoreApplication::processEvents();
        EXPECT_LE(w->width(), 1366) << w->objectName().toStdString();
        EXPECT_LE(w->height(), 768 - 30) << w->objectName().toStdString();
        w->hide();
    }
}

// Instantiates the parameterised tests for the company database backends; a TEST_P body does not
// run without an instantiation.
ORMO_COMPANY_BACKENDS(CardExtrasWindows);

} // namespace
