/*
 * Drives the stock movement list and its entry dialog by keyboard and mouse, then checks the rows
 * and totals they leave in the database. A test usually writes its movements through the fixture,
 * shows the list, queues the messages it expects in ScriptedMessages and presses a key. A key that
 * opens a dialog blocks until the dialog closes, so the steps to perform inside it are registered
 * beforehand. The messages must be queued before the key as well, in the order they will appear,
 * and allAnswered() confirms at the end that each one came. Results are read from the card,
 * account and box totals as well as from the list.
 */
#include "accounts/windows/cari_pencereleri.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/windows/stock_windows.h"
#include "stock/windows/tfstharfilitre.h"
#include "stock/windows/tfstharnew.h"
#include "stock/windows/tfstokhar.h"
#include "stok_hareket_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Asked before a movement is deleted. In the scripts below answer 1 goes ahead and answer 2
// declines.
const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

// Starts each test with two cards and one account, and with card A and account 1 as what F10
// picks. The helpers work on the focused widget, as a user's keys would.
class StokHareketListesi : public StokHareketTest {
protected:
    void SetUp() override {
        StokHareketTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        cardsAndAccount();
        pick(QStringLiteral("A"), 1);
    }

    // Opens a dialog of class D with a key and runs drive inside it. drive has to close the
    // dialog, because pressKey returns only after that; the checks after the call then see the
    // saved state.
    template <class D>
    void inDialog(Qt::Key key, const std::function<void(D*)>& drive,
                  Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Registered before the key is pressed, since the modal loop starts inside pressKey. A
        // dialog of another class fails the test here and drive is not run.
        driveNextModal([drive](QDialog* d) {
            auto* F = qobject_cast<D*>(d);
            ASSERT_NE(F, nullptr);
            drive(F);
        });
        pressKey(key, mods);
    }
    void movementDialog(Qt::Key key, const std::function<void(TFStharnew*)>& drive) {
        inDialog<TFStharnew>(key, drive);
    }
    // Typing goes to the focused widget, so the focus is set first. The cast is unchecked: field
    // must be a QLineEdit or derived from it.
    static void retype(QWidget* field, const QString& text) {
        field->setFocus();
        static_cast<QLineEdit*>(field)->clear();
        typeText(text);
    }
    // The account and the card through their pickers (F10), the quantity and the price.
    static void enter(TFStharnew* F, const QString& miktar, const QString& fiyat, bool koli) {
        // F10 acts on the focused field, so each picker needs its own field focused first. The
        // fixture's scripted pickers answer at once with what pick() named.
        F->ECarikod->setFocus();
        pressKey(Qt::Key_F10);
        F->EStkod->setFocus();
        pressKey(Qt::Key_F10);
        // One step down moves from the base unit "Adet" to "Koli", after which the quantity typed
        // counts boxes of 12.
        if (koli) {
            F->EBirim->setFocus();
            pressKey(Qt::Key_Down);
        }
        retype(F->EAdet, miktar);
        retype(F->EFiyat, fiyat);
    }
    // The keys come in display order, so comparing them checks the sorting as well as which rows
    // are listed.
    QList<int> keys(TFStokhar& list) {
        QList<int> out;
        for (int r = 0; r < list.rows().rowCount(); ++r)
            out << list.rows().value(r, QStringLiteral("Stharkod")).toInt();
        return out;
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The grid gets the
    // focus because the list's keys are pressed there.
    void at(TFStokhar& list, int key) {
        ASSERT_TRUE(list.moveTo(QStringLiteral("Stharkod"), key));
        list.DbStokhar->setFocus();
    }
};

// Follows one purchase through new, edit, copy, view and delete, checking after each step that
// stock and account move by the right difference; a cash sale then posts to the box as well.
TEST_P(StokHareketListesi, APurchaseIsEnteredEditedCopiedViewedAndDeletedAndACashSalePosts) {
    ScriptedMessages m;
    TFStokhar list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.Sthartipsec->currentText(), QStringLiteral("Genel Giriş"));

    movementDialog(Qt::Key_F7, [](TFStharnew* F) {
        EXPECT_EQ(F->LFistipi->text(), QStringLiteral("Genel Giriş"));
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        EXPECT_TRUE(F->Grcari->isVisible());
        EXPECT_FALSE(F->GrKasa->isVisible());
        // Typed without setting a focus: the dialog opens on the document number, and the copy
        // below is refused for repeating this P-1.
        typeText(QStringLiteral("P-1"));
        enter(F, QStringLiteral("2"), QStringLiteral("5"), true);
        EXPECT_EQ(F->Lisim->text(), QString());
        EXPECT_EQ(F->LUnvan->text(), QStringLiteral("S001 Ltd"));
        EXPECT_EQ(F->Lstisim->text(), QStringLiteral("A Kartı"));
        EXPECT_EQ(F->EBirim->currentText(), QStringLiteral("Koli"));
        // 2 Koli of 12 are 24 base units. The price applies to the base unit, so the total is 24 x
        // 5 = 120 and not 2 x 5.
        EXPECT_EQ(F->EAsilmik->value(), 24);
        EXPECT_EQ(F->ETutar->value(), 120) << "the amount the save posts: 24 base units at 5";
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(list.rows().rowCount(), 1);
    // The list stands on the row just saved. The key is kept to tell the original from its copy
    // later.
    const int kod = list.currentKey().toInt();
    EXPECT_EQ(list.currentValue(QStringLiteral("Stokkod")).toString(), QStringLiteral("A"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Kisaadi")).toString(), QStringLiteral("Giriş"));
    EXPECT_EQ(onHand(1), 24);
    EXPECT_EQ(alacak(1), 120);

    movementDialog(Qt::Key_F8, [](TFStharnew* F) {
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
        EXPECT_EQ(F->EBirim->currentText(), QStringLiteral("Koli"));
        EXPECT_EQ(F->LMiktar->text(), QStringLiteral("24,00"));
        // 3 Koli make 36 units and 36 x 5 = 180. The edit replaces the old posting; adding to it
        // would give 60 units and 300.
        retype(F->EAdet, QStringLiteral("3"));
        pressKey(Qt::Key_F9); // its own number is no repeat
    });
    EXPECT_EQ(onHand(1), 36);
    EXPECT_EQ(alacak(1), 180);

    // The copy opens with the number P-1 still in it, so the first F9 is refused and the dialog
    // stays open. Only after the change to P-2 does the second F9 save.
    m.expect(QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."));
    movementDialog(Qt::Key_F6, [](TFStharnew* F) {
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        EXPECT_EQ(F->EAdet->value(), 3);
        pressKey(Qt::Key_F9);
        retype(F->EFisno, QStringLiteral("P-2"));
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(list.rows().rowCount(), 2);
    const int kopya = list.currentKey().toInt();
    EXPECT_NE(kopya, kod);
    // Original and copy count alike: 36 + 36 units and 180 + 180 on the account, with one Carihar
    // row for each.
    EXPECT_EQ(onHand(1), 72);
    EXPECT_EQ(alacak(1), 360);
    EXPECT_EQ(count(QStringLiteral("Carihar")), 2);

    movementDialog(Qt::Key_F4, [](TFStharnew* F) {
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("İnceleme"));
        EXPECT_FALSE(F->BKaydet->isVisible());
        // In view mode F9 neither saves nor closes, so Escape is needed to end the dialog.
        pressKey(Qt::Key_F9);
        pressKey(Qt::Key_Escape);
    });

    // Three deletes are answered in turn: the first is declined and leaves both rows, the next two
    // are accepted.
    m.expect(kSilSoru, 2).expect(kSilSoru, 1).expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(list.rows().rowCount(), 2);
    pressKey(Qt::Key_F3);
    // The copy was the current row, so it goes first and the original remains.
    EXPECT_EQ(keys(list), QList<int>{kod});
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(list.isEmpty());
    // Deleting takes back the whole posting: stock and credit return to 0 and the account rows go
    // too.
    EXPECT_EQ(onHand(1), 0);
    EXPECT_EQ(alacak(1), 0);
    EXPECT_EQ(count(QStringLiteral("Carihar")), 0);

    // A cash sale: the sale and its settlement on the account, and the money in the box.
    ProgramAyarlari.Defkasa = box(QStringLiteral("K1"));
    // The type chosen above the list decides what F7 enters; 7 is the cash sale.
    list.Sthartipsec->setCurrentIndex(list.Sthartipsec->findData(7));
    list.DbStokhar->setFocus();
    movementDialog(Qt::Key_F7, [](TFStharnew* F) {
        EXPECT_TRUE(F->GrKasa->isVisible());
        // Preset from Defkasa, so the sale can be saved without choosing a box.
        EXPECT_EQ(F->EKasakod->currentText(), QStringLiteral("K1"));
        enter(F, QStringLiteral("2"), QStringLiteral("10"), false);
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(list.rows().rowCount(), 1);
    // Nothing was in stock, so selling 2 gives -2. The amount 2 x 10 = 20 stands on both sides of
    // the account, which therefore owes nothing, and the same 20 is in the box.
    EXPECT_EQ(onHand(1), -2);
    EXPECT_EQ(borc(1), 20);
    EXPECT_EQ(alacak(1), 20);
    EXPECT_EQ(count(QStringLiteral("Carihar"), QStringLiteral("Tur = 35 AND Islem = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("Carihar"), QStringLiteral("Tur = 36 AND Islem = 1")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT SUM(Giren) FROM Kasahar")), 20);
    EXPECT_TRUE(m.allAnswered());
}

// Each refusal stops the save and puts the focus on its field; the types that move stock
// without an account neither show nor ask for one.
TEST_P(StokHareketListesi, TheDialogRefusesAMissingPriceOrBoxAndTypesWithoutAnAccountAskForNone) {
    box(QStringLiteral("K1")); // a box to choose, none preset
    // Each case gives the type, the price typed, the warning expected and the field that must end
    // up focused. That field is given as a function because the dialog does not exist yet when the
    // table is built. The second case relies on Defkasa being 0, so that no box is preset.
    const struct {
        const char* ad;
        int tip;
        const char* fiyat;
        const char* uyari;
        QWidget* (*alan)(TFStharnew*);
    } cases[] = {
        {"no price", 1, "0", "Fiyatı Girmelisiniz !..",
         [](TFStharnew* F) -> QWidget* { return F->EFiyat; }},
        {"a cash sale without its box", 7, "10", "Kasa Seçmelisiniz !..",
         [](TFStharnew* F) -> QWidget* { return F->EKasakod; }},
    };
    TFStokhar list;
    ASSERT_TRUE(showActive(&list));
    ScriptedMessages m;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ad);
        m.expect(QString::fromUtf8(c.uyari));
        list.Sthartipsec->setCurrentIndex(list.Sthartipsec->findData(c.tip));
        list.DbStokhar->setFocus();
        movementDialog(Qt::Key_F7, [&](TFStharnew* F) {
            enter(F, QStringLiteral("2"), QString::fromLatin1(c.fiyat), false);
            pressKey(Qt::Key_F9);
            // The refused save leaves the dialog open, so Escape has to close it before pressKey
            // can return.
            EXPECT_TRUE(F->isVisible());
            EXPECT_TRUE(c.alan(F)->hasFocus());
            pressKey(Qt::Key_Escape);
        });
        EXPECT_TRUE(m.allAnswered());
    }
    // Neither refused save wrote a row.
    EXPECT_EQ(count(QStringLiteral("Stokhar")), 0);

    // Openings, counts and production movements are taken without an account.
    for (int tip : {12, 18, 70, 71}) {
        SCOPED_TRACE(tip);
        TFStharnew F;
        // The dialog is used without the list here, so its record is prepared by hand. It is
        // cleared first, because clearing it later would wipe the type and Kayittipi.
        StokharTemizle(F.Hareket);
        ASSERT_TRUE(F.StokHareketTipiYukle(tip));
        F.Hareket.Kayittipi = 1;
        driveNextModal([](QDialog* d) {
            auto* D = qobject_cast<TFStharnew*>(d);
            ASSERT_NE(D, nullptr);
            EXPECT_FALSE(D->Grcari->isVisible());
            D->EStkod->setFocus();
            pressKey(Qt::Key_F10);
            retype(D->EAdet, QStringLiteral("2"));
            retype(D->EFiyat, QStringLiteral("10"));
            pressKey(Qt::Key_F9);
        });
        // exec() returns 1 when F9 accepted the entry. The account stays 0 although the picker has
        // account 1 ready, since the dialog does not ask for one.
        EXPECT_EQ(F.exec(), 1);
        EXPECT_EQ(F.Hareket.Stsirano, 1);
        EXPECT_EQ(F.Hareket.Crsirano, 0);
    }
    EXPECT_TRUE(m.allAnswered());
}

// The price, the rate and the currency price compute each other; a currency price left gives
// the price, and the total follows it.
TEST_P(StokHareketListesi, CurrencyFieldsComputeThePriceAndItsTotal) {
    // Set before the dialog opens, because the test needs its currency group visible.
    DovizliCalisma = true;
    ScriptedMessages m;
    TFStharnew F;
    StokharTemizle(F.Hareket);
    ASSERT_TRUE(F.StokHareketTipiYukle(12));
    F.Hareket.Kayittipi = 1;
    driveNextModal([](QDialog* d) {
        auto* D = qobject_cast<TFStharnew*>(d);
        ASSERT_NE(D, nullptr);
        ASSERT_TRUE(D->GrDoviz->isVisible());
        D->EStkod->setFocus();
        pressKey(Qt::Key_F10);
        retype(D->EAdet, QStringLiteral("2"));
        retype(D->EFiyat, QStringLiteral("10"));
        // Price 10 at rate 4 gives a currency price of 10 / 4 = 2.5.
        retype(D->EKur, QStringLiteral("4"));
        EXPECT_EQ(D->EDoviz->value(), 2.5);
        retype(D->EDoviz, QStringLiteral("3"));
        // Leaving the field is what carries the currency price over: 3 x 4 = 12, and for 2 units
        // the total is 24.
        pressKey(Qt::Key_Return); // leaving it
        EXPECT_EQ(D->EFiyat->value(), 12);
        EXPECT_EQ(D->ETutar->value(), 24);
        // A rate of 0 gives a currency price of 0 instead of a division by zero.
        retype(D->EKur, QStringLiteral("0"));
        EXPECT_EQ(D->EDoviz->value(), 0);
        // With no rate, the currency price typed gives the rate instead: 12 / 6 = 2, and the price
        // stays 12.
        retype(D->EDoviz, QStringLiteral("6"));
        pressKey(Qt::Key_Return);
        EXPECT_EQ(D->EKur->value(), 2);
        EXPECT_EQ(D->EFiyat->value(), 12);
        pressKey(Qt::Key_Escape);
    });
    F.exec();
    // Switched off again so that later tests run without currency fields.
    DovizliCalisma = false;
    EXPECT_TRUE(m.allAnswered());
}

// While the invoice exists, the list refuses to edit, copy or delete its movement. Once the
// invoice is gone, the delete is offered after a question about cutting the link.
TEST_P(StokHareketListesi, AnInvoiceMovementIsTheInvoicesUntilTheInvoiceIsGone) {
    // Karsievr 9 names the invoice inserted next, and the Fatsatir row points back to the movement
    // by its key.
    const int kod = movement(1, 13, 10, QStringLiteral("F-9"), QDate::currentDate(),
                             {{QStringLiteral("Karsievr"), 9}});
    db().exec(QStringLiteral("INSERT INTO Fatura (Sirano) VALUES (9)"));
    db().exec(QStringLiteral("INSERT INTO Fatsatir (Ffatsirano, Fsstharno, FsStsirano) VALUES (9, "
                             ":S, 1)"),
              {{QStringLiteral("S"), kod}});
    ScriptedMessages m;
    TFStokhar list;
    ASSERT_TRUE(showActive(&list));
    at(list, kod);
    const QString soru = QStringLiteral("Fatura Bağlantısı Bulunamadı !.. Bağlantıyı Koparıp "
                                        "Hareketi Silmek İstediğinize Emin misiniz ?..");
    m.expect(QStringLiteral("Bu Hareketi Fatura Kısmından Düzeltebilirsiniz !.."))
        .expect(QStringLiteral("Bu Hareketi Fatura Kısmından Düzeltebilirsiniz !.."))
        .expect(QStringLiteral("Bu Hareketi Fatura Kısmından Silebilirsiniz !.."));
    pressKey(Qt::Key_F8);
    pressKey(Qt::Key_F6);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Stokhar")), 1);

    // Only the invoice goes; its line stays and still names the movement, which makes the link a
    // broken one.
    db().exec(QStringLiteral("DELETE FROM Fatura"));
    // Declining to cut the link ends in the same refusal as before, and the movement stays.
    m.expect(soru, 2).expect(QStringLiteral("Bu Hareketi Fatura Kısmından Silebilirsiniz !.."));
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Stokhar")), 1);
    // Cutting the link does not replace the usual delete question; both must be accepted. The
    // orphaned invoice line is then removed together with the movement.
    m.expect(soru, 1).expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Stokhar")), 0);
    EXPECT_EQ(count(QStringLiteral("Fatsatir")), 0);
    EXPECT_EQ(onHand(1), 0);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StokHareketListesi, AnInstalmentSalesLineKeepsItsMovementAHandEnteredSaleDoesNot) {
    // Not among the tables the fixture creates, so this test adds it.
    createTables(SirketVeritabaniSemasi(), {"Sozsatir"});
    // Both movements are of type 3. Only the Sozsatir row inserted below tells the instalment line
    // from the sale entered by hand.
    const int satir = movement(1, 3, 2);
    const int elle = movement(1, 3, 1);
    db().exec(QStringLiteral("INSERT INTO Sozsatir (Sozno, Stsirano, Miktar, Stharkod) VALUES "
                             "(1, 1, 2, :S)"),
              {{QStringLiteral("S"), satir}});
    ScriptedMessages m;
    TFStokhar list;
    ASSERT_TRUE(showActive(&list));
    at(list, satir);
    m.expect(QStringLiteral("Bu Hareketi Müşteri İşlemleri Kısmından Düzeltebilirsiniz !.."))
        .expect(QStringLiteral("Bu Hareketi Müşteri İşlemleri Kısmından Silebilirsiniz !.."));
    pressKey(Qt::Key_F8);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Stokhar")), 2);
    at(list, elle);
    m.expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    // The hand-entered sale is gone after the ordinary question, and the instalment line is still
    // listed.
    EXPECT_EQ(keys(list), QList<int>{satir});
}

TEST_P(StokHareketListesi, TheFilterWorksByNumbersGroupDaysAndTypes) {
    const QDate bugun = QDate::currentDate();
    // Each filter has something to separate: a5 and fat are on card 1 of group 1, a7 is on a card
    // without a group, the ages are 40, 10 and 0 days, and only fat has type 13.
    const int a5 = movement(1, 1, 1, QStringLiteral("A0005"), bugun.addDays(-40));
    const int a7 = movement(2, 2, 1, QStringLiteral("A0007"), bugun.addDays(-10));
    const int fat = movement(1, 13, 1, QStringLiteral("A0012"), bugun);
    ScriptedMessages m;
    TFStokhar list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(keys(list), (QList<int>{a5, a7, fat}));
    EXPECT_EQ(list.currentKey().toInt(), fat); // the newest, at the bottom

    // Opens the filter with Ctrl+F, lets the caller change it and applies it with F9. The filter
    // keeps its values between calls, so each step has to undo the one before it.
    const auto filtre = [&](const std::function<void(TFStharfilitre*)>& drive) {
        list.DbStokhar->setFocus();
        inDialog<TFStharfilitre>(
            Qt::Key_F,
            [drive](TFStharfilitre* d) {
                drive(d);
                pressKey(Qt::Key_F9);
            },
            Qt::ControlModifier);
    };
    filtre([](TFStharfilitre* d) {
        // A0005 itself is the lower limit and is kept, while A0012 lies above A0010 and drops out.
        retype(d->Ebelbas, QStringLiteral("A0005"));
        retype(d->Ebelbit, QStringLiteral("A0010"));
    });
    EXPECT_EQ(keys(list), (QList<int>{a5, a7}));
    filtre([](TFStharfilitre* d) {
        EXPECT_EQ(d->Ebelbas->text(), QStringLiteral("A0005"));
        d->Ebelbas->clear();
        d->Ebelbit->clear();
        d->EGrup->setFocus();
        d->EGrup->setCurrentIndex(d->EGrup->findData(1));
    });
    EXPECT_EQ(keys(list), (QList<int>{a5, fat}));
    filtre([](TFStharfilitre* d) {
        d->EGrup->setCurrentIndex(d->EGrup->findData(-2)); // every group: no condition
        // The last 30 days leave out a5, which is 40 days old.
        retype(d->ESongun, QStringLiteral("30"));
    });
    EXPECT_EQ(keys(list), (QList<int>{a7, fat}));
    filtre([](TFStharfilitre* d) {
        // The entry for every group, -2 in the combo box, comes back from Grup() as 0. A day count
        // of 0 likewise lifts the limit.
        EXPECT_EQ(d->Grup(), 0);
        retype(d->ESongun, QStringLiteral("0"));
        // The hyphen belongs to the search text: "13" alone would also match a type such as 131.
        const QList<QListWidgetItem*> fatura =
            d->LTipler->findItems(QStringLiteral("13-"), Qt::MatchStartsWith);
        ASSERT_EQ(fatura.size(), 1);
        fatura.front()->setCheckState(Qt::Unchecked);
    });
    EXPECT_EQ(keys(list), (QList<int>{a5, a7}));
    filtre([](TFStharfilitre* d) {
        const QList<QListWidgetItem*> fatura =
            d->LTipler->findItems(QStringLiteral("13-"), Qt::MatchStartsWith);
        ASSERT_EQ(fatura.size(), 1);
        // The unchecked type is remembered when the filter is opened again, and checking it brings
        // all three movements back.
        EXPECT_EQ(fatura.front()->checkState(), Qt::Unchecked);
        fatura.front()->setCheckState(Qt::Checked);
    });
    EXPECT_EQ(keys(list), (QList<int>{a5, a7, fat}));
    EXPECT_TRUE(m.allAnswered());
}

// Both refusals are tried on edit and on delete, and the movement and its stock must be untouched
// afterwards.
TEST_P(StokHareketListesi, AClosedDateRangeOrABarredBoxRefusesTheStoredMovement) {
    const int kasa = box(QStringLiteral("K1"));
    const int pesin = movement(1, 7, 1, QStringLiteral("P-7"), QDate::currentDate(),
                               {{QStringLiteral("StKasasira"), kasa}});
    ScriptedMessages m;
    TFStokhar list;
    ASSERT_TRUE(showActive(&list));
    at(list, pesin);
    // Naming VELI for the box shuts out ALI, who has no row of his own. Without any row the box is
    // open again, as the next part of the test needs.
    db().exec(QStringLiteral("INSERT INTO Kasaizin (Kulkod, Kasasira) VALUES ('VELI', :K)"),
              {{QStringLiteral("K"), kasa}});
    const QString kasaYok =
        QStringLiteral("Bu Kasayı Görmeye ve İşlem Girmeye Yetkili Değilsiniz !..");
    m.expect(kasaYok).expect(kasaYok);
    pressKey(Qt::Key_F8);
    pressKey(Qt::Key_F3);
    db().exec(QStringLiteral("DELETE FROM Kasaizin"));
    // The permitted range now ends yesterday, so today's movement lies outside it. The message
    // quotes both limits, so its text is built from the same values.
    IzinBittar = QDate::currentDate().addDays(-1);
    const QString tarihYok =
        QStringLiteral("Girebileceğiniz Tarih Sınırları ") + ormo::shortDateText(IzinBastar) +
        QStringLiteral(" İle ") + ormo::shortDateText(IzinBittar) +
        QStringLiteral(" Arasındadır !.. Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) "
                       "Programını Çalıştırın. Kullanıcı Tanımına Gelin. Düzelt Deyin. Çalışma "
                       "Bilgilerinde Tarih Aralığını Düzeltip. Kaydedin.");
    m.expect(tarihYok).expect(tarihYok);
    pressKey(Qt::Key_F8);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Stokhar")), 1);
    EXPECT_EQ(onHand(1), -1);
    EXPECT_TRUE(m.allAnswered());
}

// The movements are entered in an order that matches none of the sorted results expected below, so
// a title click that did nothing would be noticed.
TEST_P(StokHareketListesi, TitlesSortByTheirCodesAndTheSearchFindsInThatOrder) {
    const int b1 = movement(2, 1, 1, QStringLiteral("X2"), QDate(2026, 3, 2));
    const int a1 = movement(1, 1, 1, QStringLiteral("X1"), QDate(2026, 3, 1));
    const int b2 = movement(2, 1, 1, QStringLiteral("X3"), QDate(2026, 3, 1));
    ScriptedMessages m;
    TFStokhar list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(list.SiralamaKodu, 1);
    // Clicks the title of the named column, 5 pixels inside its left edge and at half height. The
    // focus then returns to the grid, where the search text is typed.
    const auto baslik = [&](const char* alan) {
        QHeaderView* h = list.DbStokhar->horizontalHeader();
        const int sutun = list.rows().columnOf(QString::fromLatin1(alan));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
        list.DbStokhar->setFocus();
    };
    baslik("Stokadi");
    EXPECT_EQ(list.SiralamaKodu, 3);
    EXPECT_EQ(keys(list), (QList<int>{a1, b2, b1})); // by name, then date
    // The search ignores case and stops at the first match in the current order: b2, the earlier
    // of the two movements of "B Kartı".
    typeText(QStringLiteral("b"));
    EXPECT_EQ(list.currentKey().toInt(), b2);
    baslik("Sttarih");
    EXPECT_EQ(list.SiralamaKodu, 6);
    // With the list sorted by date, the text typed is read as a date; only b1 is from 2 March.
    typeText(QStringLiteral("02.03.2026"));
    EXPECT_EQ(list.currentKey().toInt(), b1);
    baslik("Stfisno");
    EXPECT_EQ(list.SiralamaKodu, 2);
    // By document number the order is X1, X2, X3.
    EXPECT_EQ(keys(list), (QList<int>{a1, b1, b2}));
    baslik("Stadet"); // no sort of its own
    EXPECT_EQ(list.SiralamaKodu, 2);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StokHareketListesi, TheWarehouseRepairNeedsTheEditRightAndAsksFirst) {
    const int kod = movement(1, 1, 1);
    // Reads the stored row again at each call, so it shows what the command wrote and not what the
    // list displays.
    const auto depo = [&] {
        return number(QStringLiteral("SELECT Stdepono FROM Stokhar WHERE Stharkod = :K"),
                      {{QStringLiteral("K"), kod}});
    };
    // Only the eighth digit is 0. The command is refused before its question appears, so a single
    // message is expected.
    setUserRights(QStringLiteral("Stok"), QStringLiteral("1111111011"));
    ScriptedMessages m;
    TFStokhar list;
    ASSERT_TRUE(showActive(&list));
    const QString soru = QStringLiteral("Deposu Olmayan Kayıtlar 1 Sıra Numaralı Depoya Atanacak. "
                                        "Devam Etmek İstiyormusunuz ?..");
    m.expect(QStringLiteral("Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki "
                            "Kodu : Stok"));
    list.MDepoOnar->trigger();
    setUserRights(QStringLiteral("Stok"), QStringLiteral("1111111111"));
    // Declining leaves the movement without a warehouse.
    m.expect(soru, 2);
    list.MDepoOnar->trigger();
    EXPECT_EQ(depo(), 0);
    // Accepting assigns warehouse 1 and ends with a notice, so two messages are queued for one
    // command.
    m.expect(soru, 1).expect(
        QStringLiteral("Deposu Olmayan Kayıtlar 1 Sıra Numaralı Depoya Atandı. Stok Kartlar "
                       "Ekranından Tüm Kayıtlar İçin Miktar Kontrol ve Depo Kontrolü "
                       "Çalıştırın."));
    list.MDepoOnar->trigger();
    EXPECT_EQ(depo(), 1);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StokHareketListesi, TheAccountCardsQuickSaleEntersAMovementForItsAccount) {
    // The accounts side opens the dialog by its name, so the stock windows have to be registered
    // first.
    ormo::stock::registerWindows();
    ScriptedMessages m;
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFStharnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LFistipi->text(), QStringLiteral("Perakende Satış"));
        EXPECT_EQ(F->ECarikod->text(), QStringLiteral("S001"));
        F->EStkod->setFocus();
        pressKey(Qt::Key_F10);
        retype(F->EAdet, QStringLiteral("4"));
        retype(F->EFiyat, QStringLiteral("3"));
        pressKey(Qt::Key_F9);
    });
    // Type 3 and account 1 are passed in, which is why the dialog already shows the account and
    // only the card is picked. The result is 1 after a save; 4 units at 3 put 12 on the debit
    // side.
    EXPECT_EQ(CariBelgePenceresiAc(QStringLiteral("TFStharnew"), nullptr, 3, 1), 1);
    EXPECT_EQ(count(QStringLiteral("Stokhar"), QStringLiteral("Sttur = 3 AND Crsirano = 1")), 1);
    EXPECT_EQ(onHand(1), -4);
    EXPECT_EQ(borc(1), 12);
    EXPECT_TRUE(m.allAnswered());
}

// A pending production movement becomes the next delivery note of the UR series of the account
// picked; a production movement whose work order is gone is the list's once the link is given up.
TEST_P(StokHareketListesi, APendingProductionMovementGetsItsDeliveryNote) {
    createTables(SirketVeritabaniSemasi(), {"Urfsat"});
    setUserRights(QStringLiteral("Irsaliye"), QStringLiteral("11"));
    const int bekleyen = movement(1, 131, 4, QStringLiteral("U-1"));
    const int uretim = movement(1, 70, 1, QStringLiteral("U-2"));
    // The highest note of the series so far, from which the next number UR0042 follows.
    db().exec(QStringLiteral("INSERT INTO Irsaliye (Sirano, Ibelgeno, Itur) VALUES (1, 'UR0041', "
                             "2)"));
    // Taken while both movements exist, to compare with the stock after one is deleted and the
    // other converted.
    const double eldeki = onHand(1);
    pick(QString(), 1);
    ScriptedMessages m;
    TFStokhar list;
    ASSERT_TRUE(showActive(&list));
    QAction* komut = nullptr;
    for (QAction* a : list.popupMenu()->actions())
        if (a->text() == QStringLiteral("Beklemedeki Üretim Fişinin İrsaliyesini Oluştur"))
            komut = a;
    // The command is found by its menu text; without it the test has to stop here, because the
    // pointer is used below.
    ASSERT_NE(komut, nullptr);
    at(list, uretim);
    const QString red =
        QStringLiteral("Bu işlemi sadece beklemedeki üretim fişlerinde yapabilirsiniz !..");
    m.expect(red);
    komut->trigger();
    const QString soru = QStringLiteral("Üretim Fişi Bağlantısı Bulunamadı !.. Bağlantıyı Koparıp "
                                        "Hareketi Silmek İstediğinize Emin misiniz ?..");
    // With a row in Urfsat the movement belongs to its work order and the delete is refused
    // outright. Once that row is deleted, the question about cutting the link comes instead.
    db().exec(QStringLiteral("INSERT INTO Urfsat (Sirano, Urembasno, Stharno) VALUES (1, 1, :S)"),
              {{QStringLiteral("S"), uretim}});
    m.expect(QStringLiteral("Bu Hareketi Üretim Kısmından Silebilirsiniz !.."));
    pressKey(Qt::Key_F3);
    db().exec(QStringLiteral("DELETE FROM Urfsat"));
    m.expect(soru, 1).expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Stokhar"), QStringLiteral("Stharkod = :S"),
                    {{QStringLiteral("S"), uretim}}),
              0);
    EXPECT_TRUE(m.allAnswered());

    at(list, bekleyen);
    komut->trigger();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ibelgeno FROM Irsaliye WHERE Sirano = 2")).toString(),
              QStringLiteral("UR0042"));
    // The same movement is kept and changed in place: its key stays, type 131 becomes 31 and the
    // picked account is filled in.
    EXPECT_EQ(list.currentKey().toInt(), bekleyen);
    EXPECT_EQ(list.currentValue(QStringLiteral("Sttur")).toInt(), 31);
    EXPECT_EQ(list.currentValue(QStringLiteral("Carikod")).toString(), QStringLiteral("S001"));
    // The difference of 1 is the deleted production movement. Turning the pending 4 units into a
    // delivery note leaves the stock as it was.
    EXPECT_EQ(onHand(1), eldeki - 1);
    // Now a note's movement, and a delivery note needs its right.
    m.expect(red);
    komut->trigger();
    // The row is no longer pending either, yet the message is about the missing right, so the
    // right is checked before the type.
    setUserRights(QStringLiteral("Irsaliye"), QStringLiteral("10"));
    at(list, bekleyen);
    m.expect(QStringLiteral("Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki "
                            "Kodu : Irsaliye"));
    komut->trigger();
    EXPECT_EQ(count(QStringLiteral("Irsaliye"), QStringLiteral("Sirano > 0")), 2);
    EXPECT_TRUE(m.allAnswered());
}

// Supplies the backends the TEST_P cases run on; without an instantiation none of them would run.
ORMO_COMPANY_BACKENDS(StokHareketListesi);

} // namespace
