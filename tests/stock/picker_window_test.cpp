/*
 * Drives the stock card picker window from the keyboard and mouse, as another part of the program
 * would when it asks for a card, and checks the result it hands back. The fixture fills a small
 * stock, makes one picker that every showing in a test shares, and queues the test's actions
 * before the modal call blocks. Filters, sort order and pick mode can therefore carry over from
 * one showing to the next, and the order of showings inside a test matters. The last test needs no
 * window: it runs the picker's list query directly against the same cards.
 */
#include "shell/core/process_values.h"
#include "shell/ui/birbilgial.h"
#include "shell/ui/stok_secici.h"
#include "stock/stok_secim.h"
#include "stock/stokkart_record.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfdepogor.h"
#include "stock/windows/tfstoksec.h"
#include "stok_pencere_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/fields.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The message expected on asking for a new card while no card dialog has been installed through
// StokKartDiyaloguKur.
const QString kYok = QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..");

// The expected lists and counts below rest on these five cards: A001 and A002 in group 5, A002
// also in its sub-group 51, B001 and B002 in no group, C001 in group 6. A card or group added to
// SetUp changes the results of nearly every test.
class Picker : public StokPencereTest {
protected:
    void SetUp() override {
        StokPencereTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        grupEkle(5, QStringLiteral("Hırdavat"));
        grupEkle(6, QStringLiteral("Çiviler"));
        altGrupEkle(51, 5, QStringLiteral("Somunlar"));
        kartEkle({1, "A001", "PAS ÇELİK VİDA", "869000000001", 5});
        kartEkle({2, "A002", "Somun", "869000000002", 5, 51});
        kartEkle({3, "B001", "Şeker Paketi", "", 0});
        // The last value marks B002 as passive. It is listed until a setting or command hides
        // passive cards.
        kartEkle({4, "B002", "Eski Ürün", "", 0, 0, 1});
        kartEkle({5, "C001", "Çivi", "", 6});
        // B001 has no barcode of its own, so a search that reaches it by barcode can only have
        // gone through this extra one in Stekbar.
        db().exec(QStringLiteral("INSERT INTO Stekbar (Stsirano, Barkod) VALUES (3, "
                                 "'2000000000033')"));
        // Made last, over the filled tables. A test that changes something read at creation must
        // call StoksecSil and StoksecOlustur again.
        StoksecOlustur();
    }
    // gtest runs this even when SetUp returned early, so StoksecSil can be reached without a
    // StoksecOlustur before it.
    void TearDown() override {
        StoksecSil();
        // Drops the installed card dialog function. One test installs a lambda that refers to its
        // own local variable, which must not be called after that test.
        StokKartDiyaloguKur({});
        StokPencereTest::TearDown();
    }

    // Asks for a card as another area does; `drive` acts in the picker.
    StokSecimSonucu sec(const std::function<void(TFStoksec*)>& drive) {
        // Queued first because StokKartSec does not return until the picker closes. The dialog
        // passed in is ignored in favour of the global FStoksec, which gives the typed window.
        // Each drive ends with Return, Enter or Escape to close it.
        driveNextModal([drive](QDialog*) { drive(FStoksec); });
        return StokKartSec(nullptr);
    }
    // Takes the codes from the row model in list order, so comparing the result checks the sorting
    // as well as the filtering.
    static QStringList listelenen(TFStoksec* F) {
        QStringList out;
        for (int r = 0; r < F->rows().rowCount(); ++r)
            out << F->rows().value(r, QStringLiteral("Stokkod")).toString();
        return out;
    }
    // Clicks the title of the column that shows the given field, wherever it stands. The position
    // is relative to the header's viewport, which receives the mouse events, and 5 pixels in keeps
    // the click off the section's left border.
    static void basligaTikla(TFStoksec* F, const QString& alan) {
        QHeaderView* h = F->DbStokkart->horizontalHeader();
        const int sutun = F->rows().columnOf(alan);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
    }
    // The first tab's text, which tells the filter or group in force, such as "Stok Kartlar
    // (Hırdavat - Somunlar)".
    static QString sayfa(TFStoksec* F) { return F->Sayfalar->tabText(0); }
};

// Three showings of one picker: the second leaves a name filter that the third finds, and the
// third leaves a sort that is checked after it closes.
TEST_P(Picker, FindsACardByCodeByANameFragmentAndByBarcode) {
    StokSecimSonucu s = sec([](TFStoksec* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Stok Kart Seç"));
        EXPECT_EQ(listelenen(F), (QStringList{"A001", "A002", "B001", "B002", "C001"}));
        // Typing on the list seeks without filtering: the text appears in upper case as the box
        // title and the cursor moves to the first code beginning with it, B001 before B002.
        typeText(QStringLiteral("b0"));
        EXPECT_EQ(F->Gridgrup->title(), QStringLiteral("B0"));
        EXPECT_EQ(F->EStokkod->text(), QStringLiteral("B001"));
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(s.Sonuc, 1);
    EXPECT_EQ(s.Stsirano, 3);
    EXPECT_EQ(s.Stokadi, QStringLiteral("Şeker Paketi"));

    // A fragment with Turkish letters in another case, through the name box.
    s = sec([](TFStoksec* F) {
        pressKey(Qt::Key_F12);
        EXPECT_EQ(QApplication::focusWidget(), F->EAdicinde);
        typeText(QStringLiteral("çeli"));
        // In the name box Return applies the filter and leaves the picker open. The second Return,
        // below, chooses the row.
        pressKey(Qt::Key_Return);
        EXPECT_EQ(listelenen(F), QStringList{"A001"});
        EXPECT_EQ(sayfa(F), QStringLiteral("Stok Kartlar - Filitreli"));
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(s.Stokkod, QStringLiteral("A001"));

    // The name filter stays for the next showing until it is cleared.
    s = sec([](TFStoksec* F) {
        EXPECT_EQ(listelenen(F), QStringList{"A001"});
        F->BAdicindeTemizle->click();
        EXPECT_EQ(listelenen(F).size(), 5);
        // By barcode: sort by its title, then type; an extra barcode finds its card too.
        basligaTikla(F, QStringLiteral("Barkod"));
        EXPECT_EQ(F->SiralamaKodu, 3);
        typeText(QStringLiteral("869000000002"));
        EXPECT_EQ(F->EStokkod->text(), QStringLiteral("A002"));
        // A second click on the title empties the search text and goes back to the first row.
        // Without it the next digits would be added to the twelve already typed.
        basligaTikla(F, QStringLiteral("Barkod"));
        EXPECT_TRUE(F->Gridgrup->title().isEmpty());
        EXPECT_EQ(F->DbStokkart->currentRow(), 0);
        // The beginning of 2000000000033, the extra barcode, so the search also accepts a part
        // typed from the left.
        typeText(QStringLiteral("20000"));
        EXPECT_EQ(F->EStokkod->text(), QStringLiteral("B001"));
        pressKey(Qt::Key_Enter);
    });
    EXPECT_EQ(s.Sonuc, 1);
    EXPECT_EQ(s.Stsirano, 3);
    EXPECT_EQ(FStoksec->SiralamaKodu, 3); // the sort survives to the next showing
}

TEST_P(Picker, WithoutTheListSettingItOpensEmptyOnTheNameBox) {
    // Set after SetUp has made the picker, so the setting has to take effect at the showing and
    // not only at creation.
    ProgramAyarlari.Stokliste = false;
    const StokSecimSonucu s = sec([](TFStoksec* F) {
        EXPECT_TRUE(F->rows().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), F->EAdicinde);
        F->DbStokkart->setFocus();
        pressKey(Qt::Key_Return); // nothing to choose on an empty list
        EXPECT_TRUE(F->isVisible());
        F->EAdicinde->setFocus();
        // Matches "Somun" in another case. The sub-group's name "Somunlar" plays no part: the card
        // is found by its own name.
        typeText(QStringLiteral("SOMUN"));
        pressKey(Qt::Key_Return);
        EXPECT_EQ(listelenen(F), QStringList{"A002"});
        pressKey(Qt::Key_Escape);
    });
    // Escape gives -1 even though a card was listed and could have been chosen.
    EXPECT_EQ(s.Sonuc, -1);
}

TEST_P(Picker, GroupsAndSubGroupsNarrowTheList) {
    sec([](TFStoksec* F) {
        pressKey(Qt::Key_F10);
        ASSERT_EQ(F->Sayfalar->currentWidget(), F->SGruplar);
        QStringList gruplar;
        const auto& g = F->Dbgrupsec->gridModel();
        for (int r = 0; r < g.rowCount(); ++r)
            gruplar << g.value(r, QStringLiteral("Grupadi")).toString() + u' ' +
                           g.value(r, QStringLiteral("Stoksayisi")).toString();
        // The two fixed rows come first, then the groups by name, so Çiviler (6) precedes Hırdavat
        // (5). The counts include the passive card: 2 without a group, 1 and 2 make the 5 of the
        // first row.
        EXPECT_EQ(gruplar, (QStringList{"___TÜM KAYITLAR___ 5", "__GRUP SEÇİLMEMİŞ__ 2",
                                        "Çiviler 1", "Hırdavat 2"}));
        F->Dbgrupsec->setCurrentRow(1);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(F->Sayfalar->currentWidget(), F->SKartlar);
        EXPECT_EQ(sayfa(F), QStringLiteral("Stok Kartlar (__GRUP SEÇİLMEMİŞ__)"));
        EXPECT_EQ(listelenen(F), (QStringList{"B001", "B002"}));

        // A group with sub-groups hands Enter on to them.
        pressKey(Qt::Key_F10);
        typeText(QStringLiteral("hır"));
        EXPECT_EQ(F->Dbgrupsec->currentRow(), 3);
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(F->Dbaltgrupsec->hasFocus());
        // Takes the sub-group the cursor is on, Somunlar, the only one, and returns to the cards
        // with both levels applied.
        pressKey(Qt::Key_Return);
        EXPECT_EQ(sayfa(F), QStringLiteral("Stok Kartlar (Hırdavat - Somunlar)"));
        EXPECT_EQ(listelenen(F), QStringList{"A002"});

        pressKey(Qt::Key_F10);
        // The row of all records drops the group and the sub-group together.
        F->Dbgrupsec->setCurrentRow(0);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(sayfa(F), QStringLiteral("Stok Kartlar"));
        EXPECT_EQ(listelenen(F).size(), 5);
        pressKey(Qt::Key_Escape);
    });
}

// A title's click goes to the first row of the new order without looking for the row the cursor
// was on: far into a long list its place would be counted, every row before it, on the window's
// thread, only to leave it.
TEST_P(Picker, ATitleClickStandsOnTheFirstRowWithoutSeekingTheRowLeft) {
    {
        // One transaction for the 600 inserts, so they are committed once; the block ends it
        // before the picker is made again.
        ormo::db::Transaction t(db());
        for (int i = 1; i <= 600; ++i) {
            // Padded to four digits, so the text order of the codes is their number order.
            const QByteArray kod = QStringLiteral("D%1").arg(i, 4, 10, QLatin1Char('0')).toUtf8();
            // 7 and 600 share no factor, so i * 7 % 600 gives each number from 0 to 599 once.
            // Every name is therefore unique, which lets a single row be recognised by its name,
            // and the name order differs from the code order.
            const QByteArray ad =
                QStringLiteral("Kart %1").arg(i * 7 % 600, 4, 10, QLatin1Char('0')).toUtf8();
            kartEkle({100 + i, kod.constData(), ad.constData()});
        }
        t.commit();
    }
    StoksecSil();
    StoksecOlustur();
    sec([this](TFStoksec* F) {
        F->DbStokkart->setFocus();
        F->DbStokkart->setCurrentRow(300);
        const QString birakilan = F->rows().value(300, QStringLiteral("Stokadi")).toString();
        // By code the five fixture cards fill rows 0 to 4 and D0001 is row 5, so row 300 is D0296,
        // and 296 * 7 = 2072 leaves 272.
        ASSERT_EQ(birakilan, QStringLiteral("Kart 0272"));
        QStringList arananlar;
        // Collects each statement that has the left row's name among its bound values, the sign of
        // a search for that row's place.
        db().setStatementWatch([&](const QString& sql, const QVariantMap& degerler) {
            for (const QVariant& d : degerler)
                if (d.toString() == birakilan)
                    arananlar << sql;
        });
        basligaTikla(F, QStringLiteral("Stokadi"));
        // The new order may arrive after the click returns, so its first row is waited for: C001,
        // "Çivi".
        EXPECT_TRUE(QTest::qWaitFor([F] {
            return F->rows().value(0, QStringLiteral("Stokkod")) == QStringLiteral("C001");
        }));
        // Removed before the lambda's captured locals go out of scope.
        db().setStatementWatch({});
        EXPECT_EQ(arananlar, QStringList());
        EXPECT_EQ(F->DbStokkart->currentRow(), 0);
        // Çivi and Eski Ürün come first, then the added cards, beginning with D0600, whose 4200 %
        // 600 is 0.
        EXPECT_EQ(F->rows().value(2, QStringLiteral("Stokadi")).toString(),
                  QStringLiteral("Kart 0000"));
        pressKey(Qt::Key_Escape);
    });
}

TEST_P(Picker, PassiveCardsFollowTheSettingAndTheStateCommands) {
    // With this setting the picker opens without B002. Shift+F6 then lists the passive cards
    // alone, and Shift+F5 returns to the four active ones.
    db().exec(QStringLiteral("UPDATE Params SET Pasifstsec = 1"));
    StoksecSil();
    StoksecOlustur(); // the setting is read when the picker is made
    sec([](TFStoksec* F) {
        EXPECT_EQ(listelenen(F), (QStringList{"A001", "A002", "B001", "C001"}));
        pressKey(Qt::Key_F6, Qt::ShiftModifier);
        EXPECT_EQ(listelenen(F), QStringList{"B002"});
        pressKey(Qt::Key_F5, Qt::ShiftModifier);
        EXPECT_EQ(listelenen(F).size(), 4);
        pressKey(Qt::Key_Escape);
    });
}

TEST_P(Picker, CardCommandsFollowThePickersOwnRights) {
    // The picker's positions of Stok: 1 new, copy and new groups; 2 edit and rename groups;
    // 5 statement and group delete. Viewing needs none.
    struct Case {
        // Positions count from 1 at the left: "01001" has 2 and 5 set, so editing and the
        // statement are open but new cards are not. The long string sets everything except 1 and
        // 5, which shows that no other position opens those buttons.
        const char* rights;
        bool yeni, duzelt, ekstre;
    };
    const Case cases[] = {
        {"01001", false, true, true},
        {"10000", true, false, false},
        {"0111011111111111111111", false, true, false},
    };
    int user = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        // The picker is not made again between users, so the rights have to be taken at each
        // showing.
        Kullanici = QStringLiteral("VELI%1").arg(++user);
        kullaniciEkle(Kullanici, QString::fromLatin1(c.rights));
        sec([&c](TFStoksec* F) {
            for (QPushButton* b : {F->BYeni, F->BKopyala, F->BYeniGrup, F->BYeniAltGrup})
                EXPECT_EQ(b->isEnabled(), c.yeni) << b->objectName().toStdString();
            for (QPushButton* b : {F->BDuzelt, F->BGrupDuzelt, F->BAltGrupDuzelt})
                EXPECT_EQ(b->isEnabled(), c.duzelt) << b->objectName().toStdString();
            for (QPushButton* b : {F->BEkstre, F->BGrupSil})
                EXPECT_EQ(b->isEnabled(), c.ekstre) << b->objectName().toStdString();
            EXPECT_TRUE(F->BIncele->isEnabled());
            if (!c.yeni) {
                pressKey(Qt::Key_F7); // nothing opens, nothing is said
                pressKey(Qt::Key_F6);
            }
            pressKey(Qt::Key_Escape);
        });
    }

    // A user who may add cards, so F7 gets past the rights check and as far as the dialog.
    Kullanici = QStringLiteral("ALI");
    {
        ScriptedMessages m;
        m.expect(kYok);
        sec([](TFStoksec*) {
            pressKey(Qt::Key_F7); // the card dialog is not part of this build
            pressKey(Qt::Key_Escape);
        });
        EXPECT_TRUE(m.allAnswered());
    }

    // A copy starts as a new card without totals; the list then stands on the saved card.
    int mod = 0;
    // Stands in for the card dialog: it notes the mode, gives the copy a code, writes it to
    // Stokkart and returns true for saved.
    StokKartDiyaloguKur([this, &mod](QWidget*, StokKartBilgi& Yeni, int Mod) {
        mod = Mod;
        EXPECT_EQ(Yeni.Stsirano, 0);
        EXPECT_EQ(Yeni.Alinan, 0);
        Yeni.Stokkod = QStringLiteral("A009");
        ormo::db::Query ekle(db(), StokkartEkleSql());
        StokkartYaz(ekle, Yeni, 1);
        return true;
    });
    // Gives the source card a total, so that Alinan being 0 in the copy shows it was dropped.
    db().exec(QStringLiteral("UPDATE Stokkart SET Alinan = 7 WHERE Stsirano = 2"));
    sec([this](TFStoksec* F) {
        // Row 1 is A002. The copy keeps its name, Somun, and only the code is changed by the
        // dialog function.
        F->DbStokkart->setCurrentRow(1);
        pressKey(Qt::Key_F6);
        EXPECT_EQ(F->EStokkod->text(), QStringLiteral("A009"));
        EXPECT_EQ(F->EStokadi->text(), QStringLiteral("Somun"));
        // A card gone since the list was read is reported, and no dialog opens.
        db().exec(QStringLiteral("DELETE FROM Stokkart WHERE Stokkod = 'A009'"));
        ScriptedMessages m;
        m.expect(QStringLiteral("Stok Hesaba Ait Bilgiler Bulunamadı !.."));
        pressKey(Qt::Key_F8);
        EXPECT_TRUE(m.allAnswered());
        pressKey(Qt::Key_Escape);
    });
    // Still the mode of the copy, the last call that reached the dialog function.
    EXPECT_EQ(mod, 1);
}

TEST_P(Picker, PickListCollectsQuantitiesForTheInvoice) {
    const StokSecimSonucu s = sec([](TFStoksec* F) {
        // Queued from inside the picker's own drive, before F5, because the quantity dialog blocks
        // in its turn.
        driveNextModal([](QDialog* d) {
            auto* D = qobject_cast<TFBirbilgial*>(d);
            ASSERT_NE(D, nullptr);
            EXPECT_EQ(D->EMiktar->value(), 1);
            // Selects the offered 1 so that the typed 3 replaces it instead of joining it.
            D->EMiktar->selectAll();
            typeText(QStringLiteral("3"));
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F5);
        EXPECT_TRUE(F->CokluSecim);
        F->DbStokkart->setCurrentRow(4);
        // Accepts the offered quantity, hence the 1 beside C001 below.
        driveNextModal([](QDialog*) { pressKey(Qt::Key_F9); });
        pressKey(Qt::Key_F5);
        pressKey(Qt::Key_Escape);
    });
    // Once something has been collected, Escape returns 2 and not -1: the rows are waiting in the
    // work table.
    EXPECT_EQ(s.Sonuc, 2);
    // The collected cards lie in the Dcarihar work table, with the card's key in Crsirano, its
    // code in Carikod and its name in Unvan.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Crsirano, Carikod, Unvan, Miktar FROM ") +
                       db().work(QStringLiteral("Dcarihar")) +
                       QStringLiteral(" ORDER BY Crsirano")),
              (QStringList{"1 A001 PAS ÇELİK VİDA 3", "5 C001 Çivi 1"}));

    // The next pick list starts empty; Seç after adding also gives 2.
    const StokSecimSonucu t = sec([](TFStoksec* F) {
        EXPECT_FALSE(F->CokluSecim);
        driveNextModal([](QDialog*) { pressKey(Qt::Key_F9); });
        pressKey(Qt::Key_F5);
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(t.Sonuc, 2);
    // One row, not three: the two from the first pick list are gone.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Count(*) FROM ") + db().work(QStringLiteral("Dcarihar"))),
              1);
}

TEST_P(Picker, WarehouseViewOfTheCurrentCard) {
    db().exec(QStringLiteral("INSERT INTO Depolar (Sirano, Depokod, Depoadi) VALUES (1, 'D1', "
                             "'Merkez'), (2, 'D2', 'Şube'), (3, 'D3', 'Boş')"));
    // 10 in and 4 out in warehouse 1, 5 in a warehouse that is not defined, 3 moved from 1 to 2.
    for (const char* h :
         {"(1, 1, 1, 10, 1)", "(2, 1, 2, 4, 1)", "(3, 1, 1, 5, 0)", "(4, 2, 1, 99, 1)"})
        db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Stasilmik, "
                                 "Stdepono) VALUES ") +
                  QString::fromLatin1(h));
    // A transfer counts as out of Depo1 and into Depo2. Warehouse 1 has 10 in and 4 + 3 = 7 out,
    // leaving 3, and warehouse 2 has 3 in. The 99 belongs to card 2 and must not show, while the
    // empty D3 is still listed with zeros.
    db().exec(QStringLiteral("INSERT INTO Depohar (Dfsirano, Stsirano, Miktar, AsilMik, Depo1, "
                             "Depo2) VALUES (1, 1, 3, 3, 1, 2)"));
    sec([](TFStoksec*) {
        driveNextModal([](QDialog* d) {
            auto* D = qobject_cast<TFdepogor*>(d);
            ASSERT_NE(D, nullptr);
            EXPECT_EQ(D->LStokkod->text(), QStringLiteral("A001"));
            QStringList satirlar;
            const auto& g = D->DbDepo->gridModel();
            for (int r = 0; r < g.rowCount(); ++r)
                satirlar << QStringLiteral("%1 %2/%3/%4")
                                .arg(g.value(r, QStringLiteral("Depokod")).toString())
                                .arg(g.value(r, QStringLiteral("Giren")).toDouble())
                                .arg(g.value(r, QStringLiteral("Cikan")).toDouble())
                                .arg(g.value(r, QStringLiteral("Mevcut")).toDouble());
            EXPECT_EQ(satirlar, (QStringList{"D1 10/7/3", "D2 3/0/3", "D3 0/0/0"}));
            pressKey(Qt::Key_Escape);
        });
        pressKey(Qt::Key_D, Qt::ControlModifier);
        pressKey(Qt::Key_Escape);
    });
}

TEST_P(Picker, FilterConditionsAreJoinedAndBound) {
    kartEkle({6, "D001", "O'Neil Kablo", "", 6});
    kartEkle({7, "E001", "Boya %50 İndirimli", "", 6});
    kartEkle({8, "E002", "Boya_Beyaz", "", 6});
    kartEkle({9, "E003", "Boya Beyaz 50", "", 6}); // what a wildcard % or _ would find too
    db().exec(
        QStringLiteral("UPDATE Stokkart SET Ozkod1 = 'X', Marka = 3 WHERE Stsirano IN (1, 5)"));
    // Each look-up of its own cards, so that one filter standing for another shows.
    for (const char* s :
         {"Sezon = 4 WHERE Stsirano IN (2, 3)", "Ureticisi = 4 WHERE Stsirano IN (1, 3)",
          "Cinsiyet = 4 WHERE Stsirano IN (3, 5)", "Uruntipi = 4 WHERE Stsirano IN (2, 5)"})
        db().exec(QStringLiteral("UPDATE Stokkart SET ") + QString::fromLatin1(s));
    // One filter case: kur changes a cleared filter, and beklenen holds the codes in code order.
    // For grup, -1 means any group and 0 the cards without one; for altGrup, -1 means any.
    struct Durum {
        const char* ad;
        std::function<void(StokFiltre&)> kur;
        bool pasifGoster;
        int grup, altGrup;
        QStringList beklenen;
    };
    const Durum durumlar[] = {
        {"code range",
         [](StokFiltre& f) {
             // Both ends belong to the range, and the passive B002 is included because this case
             // shows passive cards.
             f.Kodbas = "A002";
             f.Kodbit = "B002";
         },
         true,
         -1,
         -1,
         {"A002", "B001", "B002"}},
        {"apostrophe", [](StokFiltre& f) { f.Adicinde = "o'nei"; }, true, -1, -1, {"D001"}},
        // A typed % or _ stands for itself, not for any text or letter.
        {"percent", [](StokFiltre& f) { f.Adicinde = "%50"; }, true, -1, -1, {"E001"}},
        {"underscore", [](StokFiltre& f) { f.Adicinde = "a_b"; }, true, -1, -1, {"E002"}},
        {"exclamation", [](StokFiltre& f) { f.Adicinde = "!"; }, true, -1, -1, {}},
        {"special code and brand",
         [](StokFiltre& f) {
             f.Ozkod1 = "X";
             f.Marka = 3;
         },
         true,
         -1,
         -1,
         {"A001", "C001"}},
        {"season", [](StokFiltre& f) { f.Sezon = 4; }, true, -1, -1, {"A002", "B001"}},
        {"producer", [](StokFiltre& f) { f.Ureticisi = 4; }, true, -1, -1, {"A001", "B001"}},
        {"gender", [](StokFiltre& f) { f.Cinsiyet = 4; }, true, -1, -1, {"B001", "C001"}},
        {"product type", [](StokFiltre& f) { f.Uruntipi = 4; }, true, -1, -1, {"A002", "C001"}},
        {"passive only", [](StokFiltre& f) { f.Durum = 1; }, false, -1, -1, {"B002"}},
        {"passive hidden", [](StokFiltre&) {}, false, 0, -1, {"B001"}},
        {"sub-group", [](StokFiltre&) {}, true, 5, 51, {"A002"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        StokFiltre f;
        // Cleared before kur runs, so a case is narrowed only by the fields it sets itself.
        StokFiltreTemizle(f);
        d.kur(f);
        const StokListeSorgusu s = StokSecSorgusu(f, d.pasifGoster, d.grup, d.altGrup);
        ormo::db::Query q(db(), s.Metin + QStringLiteral(" ORDER BY Stokkart.Stokkod"));
        // The text carries placeholders, so the values are bound after the query is made from it
        // and before it is opened. The order is added by the caller, as Metin is used here without
        // one of its own.
        s.Bagla(q);
        QStringList kodlar;
        for (q.open(); !q.eof(); q.next())
            kodlar << q.asText(QStringLiteral("Stokkod"));
        EXPECT_EQ(kodlar, d.beklenen);
    }
    ormo::db::Query k(db());
    db().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani) VALUES ('K2', 18)"));
    EXPECT_EQ(KdvOraniBul(k, QStringLiteral("K2")), 18);
    // An unknown VAT group gives a rate of 0, not an error.
    EXPECT_EQ(KdvOraniBul(k, QStringLiteral("K9")), 0);
}

// TEST_P bodies run only through an instantiation of their suite; a new test in this suite is
// covered by this line.
ORMO_COMPANY_BACKENDS(Picker);

} // namespace
