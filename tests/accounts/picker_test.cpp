/*
 * Drives the account picker and its neighbouring windows with simulated keys and clicks over five
 * cards, then checks the lists, the chosen key and the stored rows. The windows are modal: a
 * callback is registered with driveNextModal first, the call that opens the window then blocks,
 * and the callback has to close it. The picker is the global FCarisec, created in SetUp and
 * removed in TearDown. Within a test its sort order carries over from one showing to the next,
 * while its filter and chosen group do not.
 */
#include "accounts/cari_bilgi.h"
#include "accounts/carikart_record.h"
#include "accounts/windows/account_windows.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/tfcariislemsec.h"
#include "accounts/windows/tfcarisec.h"
#include "accounts/windows/tfcfilitre.h"
#include "picker_fixture.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/startup/ortak_pencereler.h"
#include "shell/ui/cari_secici.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shown when nothing is installed to do the work: for F8 without a card dialog, and for
// CariHesapSec without a picker.
const QString kYok = QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..");

class Picker : public PickerTest {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        grupEkle(5, QStringLiteral("Toptancı"));
        grupEkle(6, QStringLiteral("Bayi"));
        // The five cards cover groups 5, 6 and none (0), one passive card (B002), authority levels
        // 0, 3 and 5, and five different debts so that a sort by balance has a single right order.
        // The titles with Ş, S and Ç are there for Turkish sorting and matching.
        kartEkle({1, "A001", "ŞAHİN TİCARET", "", 0, 0, 5, 300});
        kartEkle({2, "A002", "Çelik Ltd", "", 0, 0, 6, 100});
        kartEkle({3, "B001", "Sahil Market", "", 0, 0, 0, 200});
        kartEkle({4, "B002", "Kapalı Firma", "", 1, 3, 5, 50});
        kartEkle({5, "C001", "Ormo", "", 0, 5, 0, -10, "Ayşe Yılmaz"});
        CarisecOlustur();
    }
    void TearDown() override {
        CarisecSil();
        // The handler installed by the card dialog test captures that test's locals by reference,
        // so an empty one replaces it before another test can open a card.
        CariKartDiyaloguKur({});
        PickerTest::TearDown();
    }

    // Asks for an account as another area does; `drive` acts in the picker.
    bool sec(const std::function<void(TFCarisec*)>& drive, int& Crsirano, QString& Unvan) {
        // Must be registered before CariHesapSec, which does not return until the picker closes.
        // FCarisec is read only when the callback runs, and gives `drive` the typed picker instead
        // of a plain QDialog.
        driveNextModal([drive](QDialog*) { drive(FCarisec); });
        return CariHesapSec(nullptr, Crsirano, Unvan);
    }
    void sec(const std::function<void(TFCarisec*)>& drive) {
        int k = 0;
        QString u;
        sec(drive, k, u);
    }
    static QStringList listelenen(TFCarisec* F) {
        QStringList out;
        for (int r = 0; r < F->rows().rowCount(); ++r)
            out << F->rows().value(r, QStringLiteral("Carikod")).toString();
        return out;
    }
    // One text for each group row, the name and the card count joined by a space, such as "Bayi
    // 1".
    static QStringList gruplar(TFCarisec* F) {
        QStringList out;
        const auto& g = F->Dbgrupsec->gridModel();
        for (int r = 0; r < g.rowCount(); ++r)
            out << g.value(r, QStringLiteral("Grupadi")).toString() + u' ' +
                       g.value(r, QStringLiteral("Carisayisi")).toString();
        return out;
    }
    // Clicks 5 pixels inside the left edge of the column's header section, at half the header's
    // height. The click goes to the viewport because that is the widget of a QHeaderView that
    // receives mouse events.
    static void basligaTikla(TFCarisec* F, const QString& alan) {
        QHeaderView* h = F->DbCarikart->horizontalHeader();
        const int sutun = F->rows().columnOf(alan);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
    }
    // The caption of the first tab tells which group is chosen and whether the list is filtered.
    static QString sayfa(TFCarisec* F) { return F->Sayfalar->tabText(0); }
};

TEST_P(Picker, FindsByCodeByTitleAndTurkishIncrementalSearch) {
    int k = 0;
    QString u;
    ASSERT_TRUE(sec(
        [](TFCarisec* F) {
            EXPECT_EQ(F->windowTitle(), QStringLiteral("Cari Hesap Seçimi ..."));
            // A new picker sorts by code, so the typed text is looked up among the codes. The box
            // title shows it in capitals, and the first code that starts with B0 is B001, ahead of
            // B002.
            typeText(QStringLiteral("b0"));
            EXPECT_EQ(F->Gridgrup->title(), QStringLiteral("B0"));
            EXPECT_EQ(F->ECarikod->text(), QStringLiteral("B001"));
            pressKey(Qt::Key_Return);
        },
        k, u));
    EXPECT_EQ(k, 3);
    EXPECT_EQ(u, QStringLiteral("Sahil Market"));

    ASSERT_TRUE(sec(
        [](TFCarisec* F) {
            basligaTikla(F, QStringLiteral("Unvan"));
            EXPECT_EQ(F->SiralamaTuru, 2);
            // Turkish title order: Çelik, Kapalı, Ormo, Sahil, ŞAHİN, with Ş sorted after S.
            EXPECT_EQ(listelenen(F), (QStringList{"A002", "B002", "C001", "B001", "A001"}));
            typeText(QStringLiteral("şah")); // Ş is not S
            // Sahil stands before ŞAHİN in this sort, so a search that took Ş for S would have
            // stopped at B001.
            EXPECT_EQ(F->EUnvan->text(), QStringLiteral("ŞAHİN TİCARET"));
            pressKey(Qt::Key_Enter);
        },
        k, u));
    EXPECT_EQ(k, 1);

    // A caller's text positions the list in the caller's sort; Esc chooses nothing.
    FCarisec->SiralamaTuru = 2;
    FCarisec->setSearchText(QStringLiteral("çel"));
    EXPECT_FALSE(sec(
        [](TFCarisec* F) {
            EXPECT_EQ(F->LSirano->text(), QStringLiteral("2"));
            EXPECT_EQ(F->ECarikod->text(), QStringLiteral("A002"));
            pressKey(Qt::Key_F5);
            EXPECT_TRUE(F->Gridgrup->title().isEmpty());
            pressKey(Qt::Key_Escape);
        },
        k, u));
    // Still the key from the second showing: a cancelled picker leaves the caller's value as it
    // was.
    EXPECT_EQ(k, 1);
    EXPECT_EQ(FCarisec->SiralamaTuru, 2); // kept between showings
}

TEST_P(Picker, GroupsListTheirCardsInTheCurrentSortUntilTheNextShowing) {
    FCarisec->SiralamaTuru = 8;
    sec([](TFCarisec* F) {
        // This sort follows the balance upwards. Alacak is 0 on each card, so the order is that of
        // Borc: -10, 50, 100, 200, 300.
        EXPECT_EQ(listelenen(F), (QStringList{"C001", "B002", "A002", "B001", "A001"}));
        pressKey(Qt::Key_F10);
        ASSERT_EQ(F->Sayfalar->currentWidget(), F->SGruplar);
        // Two fixed rows stand before the named groups: all cards, and the cards whose Carigrup is
        // 0 (B001 and C001). The passive B002 is counted too, which makes 2 for Toptancı, and 2 +
        // 1 + 2 gives the 5 of the first row.
        EXPECT_EQ(gruplar(F), (QStringList{"___TÜM KAYITLAR___ 5", "__GRUP SEÇİLMEMİŞ__ 2",
                                           "Bayi 1", "Toptancı 2"}));
        typeText(QStringLiteral("top"));
        EXPECT_EQ(F->Grupgrup->title(), QStringLiteral("TOP"));
        pressKey(Qt::Key_Return);
        EXPECT_EQ(F->Sayfalar->currentWidget(), F->SCariler);
        EXPECT_EQ(sayfa(F), QStringLiteral("Cari Kartlar (Toptancı)"));
        EXPECT_EQ(listelenen(F), (QStringList{"B002", "A001"}));
        pressKey(Qt::Key_Escape);
    });
    sec([](TFCarisec* F) {
        EXPECT_EQ(sayfa(F), QStringLiteral("Cari Kartlar"));
        EXPECT_EQ(listelenen(F).size(), 5);
        pressKey(Qt::Key_F10);
        // Row 1 is the fixed row for cards without a group, so C001 (-10) and B001 (200) remain,
        // still sorted by balance.
        F->Dbgrupsec->setCurrentRow(1);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(sayfa(F), QStringLiteral("Cari Kartlar (__GRUP SEÇİLMEMİŞ__)"));
        EXPECT_EQ(listelenen(F), (QStringList{"C001", "B001"}));
        pressKey(Qt::Key_Escape);
    });
}

TEST_P(Picker, RightsLevelAndPassiveCardsFollowTheUserAndTheSettings) {
    sec([](TFCarisec* F) {
        EXPECT_TRUE(F->BYeni->isEnabled());
        EXPECT_TRUE(F->MEkstre->isEnabled());
        EXPECT_EQ(listelenen(F).size(), 5);
        pressKey(Qt::Key_Escape);
    });
    // Another user logs in: the next showing has that user's rights and level.
    kullaniciEkle(QStringLiteral("VELI"), QStringLiteral("1001"), 3);
    Kullanici = QStringLiteral("VELI");
    sec([](TFCarisec* F) {
        EXPECT_FALSE(F->BYeni->isEnabled());
        EXPECT_FALSE(F->BKopyala->isEnabled());
        EXPECT_FALSE(F->BDuzelt->isEnabled());
        EXPECT_TRUE(F->BIncele->isEnabled());
        EXPECT_FALSE(F->MEkstre->isEnabled());
        // A card is listed when its Yetkiseviye is at least the user's level. VELI has 3, so B002
        // (3) and C001 (5) stay and the three cards at 0 drop out; ALI's level 0 let all five
        // through.
        EXPECT_EQ(listelenen(F), (QStringList{"B002", "C001"}));
        pressKey(Qt::Key_Escape);
    });

    Kullanici = QStringLiteral("ALI");
    // The UPDATE below would change nothing in an empty table, so a row is inserted when there is
    // none.
    if (kodlar(QStringLiteral("SELECT COUNT(*) FROM Params")).value(0) == u'0')
        db().exec(QStringLiteral("INSERT INTO Params (Carirenk) VALUES (0)"));
    db().exec(QStringLiteral("UPDATE Params SET Carirenk = 1, Pasifcrsec = 1"));
    sec([](TFCarisec* F) {
        EXPECT_TRUE(F->GrupRenkli);
        // Pasifcrsec = 1 keeps the passive B002 out of the list.
        EXPECT_EQ(listelenen(F), (QStringList{"A001", "A002", "B001", "C001"}));
        // Registered before Ctrl+F, because that key press opens the modal filter dialog and
        // returns only once the dialog is closed.
        driveNextModal([](QDialog* d) {
            auto* D = qobject_cast<TFCFilitre*>(d);
            ASSERT_NE(D, nullptr);
            // Index 1 asks for the passive cards and wins over Pasifcrsec: B002 is listed although
            // the setting hides it. This choice alone adds no filter suffix to the tab caption.
            D->ECarihesdur->setCurrentIndex(1);
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(listelenen(F), QStringList{"B002"});
        EXPECT_EQ(sayfa(F), QStringLiteral("Cari Kartlar"));
        driveNextModal([](QDialog*) {
            typeText(QStringLiteral("tic")); // title contains, "i" matching "İ"
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(sayfa(F), QStringLiteral("Cari Kartlar - Filitreli"));
        EXPECT_EQ(listelenen(F), QStringList{"A001"});
        pressKey(Qt::Key_Escape);
    });
    sec([](TFCarisec* F) { // every showing starts unfiltered
        EXPECT_EQ(listelenen(F).size(), 4);
        pressKey(Qt::Key_Escape);
    });
}

TEST_P(Picker, CardMaintenanceGoesThroughTheCardDialog) {
    ScriptedMessages m;
    m.expect(kYok);
    sec([](TFCarisec*) {
        pressKey(Qt::Key_F8);
        pressKey(Qt::Key_Escape);
    });

    // The values are copied at the time of the call, since the handler goes on to change the card
    // it was given.
    struct Cagri {
        int Mod;
        int Crsirano;
        QString Carikod;
        double Borc;
    };
    std::vector<Cagri> cagrilar;
    // Takes the place of the card dialog. It turns down every mode but 1, where it stores card 9
    // and hands the new key back through kart, which tells the picker the row to move to.
    CariKartDiyaloguKur([&](QWidget*, CariKart& kart, int Mod) {
        cagrilar.push_back({Mod, kart.Crsirano, kart.Carikod, kart.Borc});
        if (Mod != 1)
            return false;
        kartEkle({9, "Z009", "Yeni Kart"});
        kart.Crsirano = 9;
        return true;
    });
    FCarisec->SiralamaTuru = 1;
    sec([&](TFCarisec* F) {
        typeText(QStringLiteral("a001"));
        // F8, F4 and F6 reach the handler as modes 2, 3 and 1, in this order.
        pressKey(Qt::Key_F8);
        pressKey(Qt::Key_F4);
        pressKey(Qt::Key_F6); // a copy saved as card 9: the list moves to it
        EXPECT_EQ(F->LSirano->text(), QStringLiteral("9"));
        EXPECT_EQ(listelenen(F).size(), 6);
        // The row disappears while the picker still has it as the current one. F8 then finds no
        // card and shows the message without calling the handler, so the count of calls stays at
        // 3.
        db().exec(QStringLiteral("DELETE FROM Carikart WHERE Crsirano = 9"));
        m.expect(QStringLiteral("Cari Hesaba Ait Bilgiler Bulunamadı !.."));
        pressKey(Qt::Key_F8);
        pressKey(Qt::Key_Escape);
    });
    ASSERT_EQ(cagrilar.size(), 3u);
    EXPECT_EQ(cagrilar[0].Mod, 2);
    EXPECT_EQ(cagrilar[0].Crsirano, 1);
    EXPECT_EQ(cagrilar[1].Mod, 3);
    EXPECT_EQ(cagrilar[2].Mod, 1);
    // A copy is opened as a new card: its key is 0 and its debt 0 instead of 300, while the code
    // is carried over.
    EXPECT_EQ(cagrilar[2].Crsirano, 0);
    EXPECT_EQ(cagrilar[2].Carikod, QStringLiteral("A001"));
    EXPECT_EQ(cagrilar[2].Borc, 0);

    FCarisec->SadeceSecim = 1;
    sec([](TFCarisec* F) {
        EXPECT_FALSE(F->BYeni->isVisible());
        EXPECT_FALSE(F->BDuzelt->isVisible());
        pressKey(Qt::Key_F7);
        pressKey(Qt::Key_Escape);
    });
    // SadeceSecim hides the maintenance buttons, and F7 must not get past it either: no fourth
    // call has arrived.
    EXPECT_EQ(cagrilar.size(), 3u);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(Picker, BulkPassiveAssignmentMakesExactlyTheChosenCardsPassive) {
    // Despite the name, these are the codes of the passive cards: Aktif is 1 on a passive card.
    const auto aktifler = [this] {
        return kodlar(QStringLiteral("Select Carikod From Carikart Where Aktif = 1 Order By "
                                     "Carikod"));
    };
    const auto secili = [](TFCariislemsec* D) {
        QStringList out;
        const auto& g = D->DbSecilenCari->gridModel();
        for (int r = 0; r < g.rowCount(); ++r)
            out << g.value(r, QStringLiteral("Carikod")).toString();
        return out;
    };
    ScriptedMessages m;
    m.expect(QStringLiteral("Bu Cari Seçilmiş !.."));
    {
        TFCariislemsec d;
        driveNextModal([&](QDialog*) {
            EXPECT_EQ(secili(&d), QStringList{"B002"});
            auto& sol = d.DbCariler->gridModel();
            d.DbCariler->setCurrentRow(sol.findRow(QStringLiteral("Carikod"), "B001"));
            d.BEkle->click();
            d.BEkle->click(); // twice: refused
            EXPECT_EQ(secili(&d), (QStringList{"B002", "B001"}));
            // Row 0 is B002, passive since SetUp. Taking it out of the list and saving has to make
            // it active again.
            d.DbSecilenCari->setCurrentRow(0);
            d.BCikar->click();
            d.DbCariler->setCurrentRow(sol.findRow(QStringLiteral("Carikod"), "C001"));
            d.BEkle->click();
            d.BKaydet->click();
        });
        EXPECT_EQ(d.exec(), 1);
    }
    // Saving replaces the whole set and does not just add to it: B001 and C001 became passive, and
    // B002 is no longer so.
    EXPECT_EQ(aktifler(), (QStringList{"B001", "C001"}));
    {
        TFCariislemsec d;
        driveNextModal([&](QDialog*) {
            EXPECT_EQ(secili(&d), (QStringList{"C001", "B001"}));
            d.BCikis->click();
        });
        EXPECT_NE(d.exec(), 1);
    }
    EXPECT_EQ(aktifler(), (QStringList{"B001", "C001"}));
    {
        TFCariislemsec d;
        driveNextModal([&](QDialog*) {
            d.DbSecilenCari->setCurrentRow(0);
            // The current row is set only once, so after the first removal the remaining row has
            // to become current for the second click to work.
            d.BCikar->click();
            d.BCikar->click();
            d.BCikar->click(); // on an empty list nothing happens
            d.BKaydet->click();
        });
        EXPECT_EQ(d.exec(), 1);
    }
    EXPECT_TRUE(aktifler().isEmpty());
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(Picker, CariBilgiAlCutsToTheCallersWidths) {
    CariBilgisi b;
    // Card 5 is cut to 3, 2 and 4 characters: C001 to C00, Ormo to Or, Ayşe Yılmaz to Ayşe.
    // Characters are counted and not UTF-8 bytes, of which "Ayşe" has five.
    CariBilgiAl(db(), 5, b, {3, 2, 4, 10});
    EXPECT_EQ(b.Carikod, QStringLiteral("C00"));
    EXPECT_EQ(b.Unvan, QStringLiteral("Or"));
    EXPECT_EQ(b.Yetkili, QStringLiteral("Ayşe"));
    // The same struct is passed again with a key that no card has: its fields must be emptied, or
    // the caller would go on with the data of card 5.
    CariBilgiAl(db(), 77, b);
    EXPECT_TRUE(b.Carikod.isEmpty() && b.Unvan.isEmpty() && b.Yetkili.isEmpty());
}

TEST_P(Picker, StartUpMakesThePickerThatOtherAreasReach) {
    // Removes the picker made in SetUp, so that the first CariHesapSec call finds none and must
    // return false with a message.
    CarisecSil();
    ScriptedMessages m;
    m.expect(kYok);
    int k = 0;
    QString u;
    EXPECT_FALSE(CariHesapSec(nullptr, k, u));

    ormo::accounts::registerWindows(); // what start-up runs for this area
    // Has to follow registerWindows, as it creates the windows registered until then, the picker
    // among them.
    KayitliOrtakPencereleriOlustur();
    ASSERT_NE(FCarisec, nullptr);
    EXPECT_TRUE(sec([](TFCarisec*) { pressKey(Qt::Key_Return); }, k, u));
    EXPECT_EQ(k, 1); // a new picker sorts by code
    KayitliOrtakPencereleriSil();
    EXPECT_EQ(FCarisec, nullptr);
    EXPECT_TRUE(m.allAnswered());
}

} // namespace

ORMO_COMPANY_BACKENDS(Picker);
