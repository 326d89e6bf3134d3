/*
 * Tests the card list window by pressing its keys and comparing the rows, labels and tables
 * afterwards. A test writes its cards first and then calls open(), because the window reads the
 * rows and the user's rights when it is opened. Dialogs started from the list run inside the key
 * press that opens them, so their handling is registered with driveNextModal() beforehand. The
 * window is kept in the fixture and destroyed before the database goes away.
 */
#include "accounts/windows/tfcarikart.h"
#include "accounts/windows/tfcarinew.h"
#include "accounts/windows/tfcfilitre.h"
#include "card_fixture.h"
#include "report/zip_entries.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Takes the place of the desktop when the export opens its workbook, and keeps the addresses it
// was given. The handler is called by its name, so open() has to be a slot; a Q_OBJECT class
// inside a .cpp file is also why the .moc file is included at the end.
class FileCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

// Owns the window under test and reads it through its row model, so that the tests compare codes
// and keys and not pixels.
class CardList : public CardTest {
protected:
    void TearDown() override {
        // The window works on the company database, so it must be gone before CardTest closes
        // that.
        list_.reset();
        CardTest::TearDown();
    }

    // Call it after the cards, settings and rights are in place. The check is an EXPECT because
    // ASSERT macros cannot be used in a function that returns a value.
    TFCarikart& open() {
        list_ = std::make_unique<TFCarikart>();
        EXPECT_TRUE(showActive(list_.get()));
        return *list_;
    }
    // The codes in the order shown, so one comparison covers both which cards are listed and how
    // they are sorted.
    QStringList codes() const {
        QStringList out;
        for (int r = 0; r < list_->rows().rowCount(); ++r)
            out << list_->rows().value(r, QStringLiteral("Carikod")).toString();
        return out;
    }
    // A click on a column title, as the header reports it.
    void clickTitle(const QString& field) {
        const int column = list_->rows().columnOf(field);
        // An unknown field gives a negative column. This ends the helper only; the calling test
        // goes on and fails at its next comparison.
        ASSERT_GE(column, 0);
        Q_EMIT list_->DbCarikart->horizontalHeader()->sectionClicked(column);
    }
    // Runs a key that must not open a dialog; true when one came up anyway (it is closed).
    bool opensDialog(Qt::Key key) {
        bool opened = false;
        QObject scope; // the dialog that may come up is awaited here
        expectModalsWhile(&scope);
        // If the key opens a dialog, pressKey() blocks and this timer fires inside the dialog's
        // own loop, closing it so that the key press can return. The timer is tied to `scope`, so
        // it cannot run later and write to a variable that is gone.
        QTimer::singleShot(0, &scope, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                d->done(-1);
            }
        });
        pressKey(key);
        // Without a dialog the timer is still waiting; it runs here and finds no modal window.
        QCoreApplication::processEvents();
        return opened;
    }
    // Static, so the handlers given to driveNextModal() can use it without capturing the fixture.
    static void into(QWidget* field, const QString& text) {
        field->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(field))
            e->selectAll();
        typeText(text);
    }

    std::unique_ptr<TFCarikart> list_;
};

// Takes one list through its whole set of keys: F7 new, F6 copy, F8 edit, F4 inspect and F3
// delete. The steps build on each other: keys 2 and 3 are expected because card 1 came from the
// fixture.
TEST_P(CardList, ACardIsCreatedCopiedEditedInspectedAndDeletedFromTheList) {
    const int first = card(QStringLiteral("K1"), QStringLiteral("Ahmet"),
                           {{QStringLiteral("Borc"), 100},
                            {QStringLiteral("Alacak"), 40},
                            {QStringLiteral("Dovbakiye"), 7},
                            {QStringLiteral("Alinancek"), 9},
                            {QStringLiteral("Sehir"), QStringLiteral("Bursa")}});
    // This movement is what later makes the card impossible to delete.
    movement(first, 2, 100);
    ScriptedMessages m;
    TFCarikart& L = open();
    EXPECT_EQ(L.LKayitsay->text(), QStringLiteral("1"));
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Ünvana Göre"));
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Tümü"));

    driveNextModal([](QDialog*) {
        typeText(QStringLiteral("K2"));
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("Zeynep"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}));
    // The list moves to the card just saved, which has key 2.
    EXPECT_EQ(L.currentKey().toInt(), 2);
    EXPECT_EQ(L.LKayitsay->text(), QStringLiteral("2"));

    // The new card is current now, so the list has to go back to the first one before F6 copies
    // it.
    L.CariyeGit(first);
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFCarinew*>(d);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        // The city shows that the copy starts from the current card, though the dialog calls it a
        // new one.
        EXPECT_EQ(F->ESehir->text(), QStringLiteral("Bursa"));
        into(F->ECarikod, QStringLiteral("K3"));
        into(F->EUnvan, QStringLiteral("Ahmet Şube"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    EXPECT_EQ(L.currentKey().toInt(), 3);
    // The copy takes over the city but none of the sums: 100, 40, 7 and 9 on the original all
    // become 0, as the new card has no movements of its own.
    EXPECT_EQ(count(QStringLiteral("Carikart"),
                    QStringLiteral("Crsirano = 3 AND Sehir = 'Bursa' AND Borc = 0 AND Alacak = 0 "
                                   "AND Dovbakiye = 0 AND Alinancek = 0")),
              1);

    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFCarinew*>(d);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzelt"));
        into(F->EUnvan, QStringLiteral("Ahmet Çarşı"));
        pressKey(Qt::Key_F9);
    });
    // The copy is still current, so F8 edits card 3.
    pressKey(Qt::Key_F8);
    EXPECT_EQ(L.currentValue(QStringLiteral("Unvan")), QStringLiteral("Ahmet Çarşı"));

    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFCarinew*>(d);
        EXPECT_FALSE(F->BKaydet->isVisible());
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F4);

    L.CariyeGit(first);
    // Card 1 has a movement: a message refuses the deletion, and no question follows.
    m.expect(QStringLiteral("Hareketi Olan Kartı Silemezsiniz !.."));
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(QStringLiteral("Carikart")), 3);

    L.CariyeGit(2);
    // Answer 1 confirms. Card 2 has no movements, so it goes.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("K1"), QStringLiteral("K3")}));
    // A deletion leaves a record in Duzhar that names the deleted card's key.
    EXPECT_EQ(
        count(QStringLiteral("Duzhar"), QStringLiteral("Tip = 7 AND Islem = 2 AND Harsirano = 2")),
        1);
    // Catches a queued message that never came up, which the checks on the tables would miss.
    EXPECT_TRUE(m.allAnswered());
}

// Three cards whose order differs by column. "Ceylan, Çelik, Demir" and "Bursa, Çorum, Denizli"
// hold only with Turkish sorting; comparing by character code would put Ç behind D.
TEST_P(CardList, TitlesSortAndTheTypedTextFindsARow) {
    card(QStringLiteral("B2"), QStringLiteral("Çelik"),
         {{QStringLiteral("Sehir"), QStringLiteral("Denizli")},
          {QStringLiteral("Borc"), 50},
          {QStringLiteral("Telefon1"), QStringLiteral("3")}});
    card(QStringLiteral("A9"), QStringLiteral("Ceylan"),
         {{QStringLiteral("Sehir"), QStringLiteral("Çorum")},
          {QStringLiteral("Alacak"), 20},
          {QStringLiteral("Telefon1"), QStringLiteral("1")}});
    card(QStringLiteral("C1"), QStringLiteral("Demir"),
         {{QStringLiteral("Sehir"), QStringLiteral("Bursa")},
          {QStringLiteral("Borc"), 10},
          {QStringLiteral("Telefon1"), QStringLiteral("2")}});
    ScriptedMessages m;
    TFCarikart& L = open();
    EXPECT_EQ(codes(),
              (QStringList{QStringLiteral("A9"), QStringLiteral("B2"), QStringLiteral("C1")}));

    // Telefon1 has to stay last: the typing check after the loop needs the list sorted by a column
    // that has no caption and no search. The balance order is -20, 10, 50, so it is debit minus
    // credit.
    const struct {
        const char* field;
        const char* caption;
        QStringList order;
    } cases[] = {
        {"Carikod", "Cari Koda Göre", {"A9", "B2", "C1"}},
        {"Crsirano", "Cari Sıra Numarasına Göre", {"B2", "A9", "C1"}},
        {"Sehir", "Şehire Göre", {"C1", "A9", "B2"}},
        {"Bakiye", "Bakiyeye Göre", {"A9", "C1", "B2"}},
        {"Unvan", "Ünvana Göre", {"A9", "B2", "C1"}},
        {"Telefon1", "", {"A9", "C1", "B2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Card 3 is made current before the click, so that the last check can tell whether sorting
        // kept it.
        L.CariyeGit(3);
        clickTitle(QString::fromLatin1(c.field));
        EXPECT_EQ(codes(), c.order);
        EXPECT_EQ(L.LSiralama->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(L.currentKey().toInt(), 3); // the card stays current
    }
    // Sorted by a column of no kind, typing does not search.
    L.DbCarikart->setFocus();
    typeText(QStringLiteral("Ç"));
    EXPECT_EQ(L.currentKey().toInt(), 3);
    // A filter rebuilds such a list sorted by title.
    driveNextModal([](QDialog*) { pressKey(Qt::Key_Escape); });
    // Closing the filter dialog with Escape is enough to bring back the order by title, and with
    // it the search.
    pressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Ünvana Göre"));
    L.DbCarikart->setFocus();
    // Two letters separate Çelik from Ceylan, and the box title shows them in capitals.
    typeText(QStringLiteral("çe"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Unvan")), QStringLiteral("Çelik"));
    EXPECT_EQ(L.gridBox()->title(), QStringLiteral("ÇE"));
}

// The group page starts with two fixed rows, for all cards and for cards without a group, followed
// by the rows of Carigrup. Enter on a row returns to the card page, limited to that group.
TEST_P(CardList, GroupsOpenTheirCards) {
    group(1, QStringLiteral("Bayiler"), 0x0000FF);
    group(2, QStringLiteral("Müşteriler"));
    card(QStringLiteral("K1"), QStringLiteral("Bir"), {{QStringLiteral("Carigrup"), 1}});
    card(QStringLiteral("K2"), QStringLiteral("İki"));
    card(QStringLiteral("K3"), QStringLiteral("Üç"), {{QStringLiteral("Carigrup"), 2}});
    card(QStringLiteral("K4"), QStringLiteral("Dört"), {{QStringLiteral("Carigrup"), 2}});
    ScriptedMessages m;
    TFCarikart& L = open();
    pressKey(Qt::Key_F10);
    ASSERT_EQ(L.Sayfalar->currentWidget(), L.SGruplar);
    const ormo::ui::GridModel& g = L.Dbgrupsec->gridModel();
    ASSERT_EQ(g.rowCount(), 4);
    const QStringList names{QStringLiteral("___TÜM KAYITLAR___"),
                            QStringLiteral("__GRUP SEÇİLMEMİŞ__"), QStringLiteral("Bayiler"),
                            QStringLiteral("Müşteriler")};
    // Four cards in total: K2 has no group, K1 is in the first and K3 and K4 are in the second.
    const int counts[] = {4, 1, 1, 2};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(g.value(r, QStringLiteral("Grupadi")).toString(), names[r]);
        EXPECT_EQ(g.value(r, QStringLiteral("Carisayisi")).toInt(), counts[r]);
    }
    // The page has just opened, so the current row is one of the fixed ones, and these cannot be
    // edited.
    m.expect(QStringLiteral("Bu Grubu Düzeltemezsiniz !.."));
    L.BGrupdegis->click();

    L.Dbgrupsec->setCurrentRow(1);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(L.Sayfalar->currentWidget(), L.SCarikart);
    // Row 1 is the one for cards without a group; K2 got Carigrup 0 from the fixture.
    EXPECT_EQ(codes(), QStringList{QStringLiteral("K2")});
    EXPECT_EQ(L.Sayfalar->tabText(0), QStringLiteral("Cari Kartlar (__GRUP SEÇİLMEMİŞ__)"));
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Tümü (Gruplu)"));

    pressKey(Qt::Key_F10);
    L.Dbgrupsec->setCurrentRow(3);
    pressKey(Qt::Key_Return);
    // K4 comes before K3 because the titles are sorted: Dört, then Üç.
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("K4"), QStringLiteral("K3")}));
    EXPECT_TRUE(m.allAnswered());
}

// The search text must take an apostrophe like a letter, and pressing or releasing Shift, which
// carries no text, must not end the search.
TEST_P(CardList, AnApostropheTypesAsItselfAndShiftKeepsTheSearch) {
    card(QStringLiteral("K1"), QStringLiteral("Obalı Gıda"));
    const int obrien = card(QStringLiteral("K2"), QStringLiteral("O'Brien Ltd. Şti."));
    card(QStringLiteral("K3"), QStringLiteral("Özkan Yapı"));
    TFCarikart& L = open();
    L.DbCarikart->setFocus();
    // A Turkish keyboard: Shift is held for the capital and for the apostrophe on "2".
    QWidget* grid = QApplication::focusWidget();
    // Key and text are passed separately, because on this keyboard the key is 2 while the text is
    // an apostrophe. Shift is pressed and released around it as its own events.
    const auto shifted = [&](Qt::Key key, const QString& text) {
        QTest::sendKeyEvent(QTest::Press, grid, Qt::Key_Shift, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, grid, key, text, Qt::ShiftModifier);
        QTest::sendKeyEvent(QTest::Release, grid, Qt::Key_Shift, QString(), Qt::ShiftModifier);
    };
    shifted(Qt::Key_O, QStringLiteral("O"));
    shifted(Qt::Key_2, QStringLiteral("'"));
    typeText(QStringLiteral("b"));
    EXPECT_EQ(L.gridBox()->title(), QStringLiteral("O'B"));
    EXPECT_EQ(L.currentKey().toInt(), obrien);
    // One Backspace for each of the three typed characters; the search starts again from nothing.
    for (int i = 0; i < 3; ++i)
        pressKey(Qt::Key_Backspace);
    EXPECT_EQ(L.gridBox()->title(), QString());
    // A US keyboard has the apostrophe on a key of its own; the whole title is found.
    typeText(QStringLiteral("o'brien ltd. şti."));
    // Capitals follow Turkish rules, so i becomes İ, and the stored title is still matched despite
    // its different case.
    EXPECT_EQ(L.gridBox()->title(), QStringLiteral("O'BRİEN LTD. ŞTİ."));
    EXPECT_EQ(L.currentKey().toInt(), obrien);
}

// Shows that the search word looks into several columns and ignores case, and that the label
// reports the status filter but not the word.
TEST_P(CardList, TheFilterNarrowsTheListAndItsLabelSaysHow) {
    card(QStringLiteral("K1"), QStringLiteral("Bir"),
         {{QStringLiteral("Adres2"), QStringLiteral("Ankara yolu")}});
    // A 1 in Aktif marks the card that the Pasifcari setting keeps off the list; the fixture's 0
    // is the active state.
    card(QStringLiteral("K2"), QStringLiteral("İki"), {{QStringLiteral("Aktif"), 1}});
    card(QStringLiteral("K3"), QStringLiteral("Üç"),
         {{QStringLiteral("Sehir"), QStringLiteral("ANKARA")}});
    setting(QStringLiteral("Pasifcari"), 1);
    ScriptedMessages m;
    TFCarikart& L = open();
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("K1"), QStringLiteral("K3")}));
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Sadece Aktifler"));

    // Wraps one round of the filter dialog. The handler keeps its own copy of `fill` and is
    // registered before Ctrl+F opens the dialog.
    const auto filter = [](const std::function<void(TFCFilitre*)>& fill) {
        driveNextModal([fill](QDialog* d) {
            fill(static_cast<TFCFilitre*>(d));
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F, Qt::ControlModifier);
    };
    filter([](TFCFilitre* F) { into(F->EKelime, QStringLiteral("ankara")); });
    // Found once in an address line as "Ankara yolu" and once in a city as "ANKARA".
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("K1"), QStringLiteral("K3")}));
    filter([](TFCFilitre* F) { into(F->EKelime, QStringLiteral("yolu")); });
    EXPECT_EQ(codes(), QStringList{QStringLiteral("K1")});
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Sadece Aktifler")); // the word alone
    filter([](TFCFilitre* F) {
        // Emptied so that the status alone decides; K2 contains no such word.
        F->EKelime->clear();
        F->ECarihesdur->setCurrentIndex(1);
    });
    EXPECT_EQ(codes(), QStringList{QStringLiteral("K2")});
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Filitreli"));
}

// Card level 4 is below the user's 5 and is hidden, while level 5 is shown. With just the first
// right on, the five actions must be out of reach by button and by key.
TEST_P(CardList, RightsAndTheAuthorityLevelLimitTheList) {
    card(QStringLiteral("K1"), QStringLiteral("Bir"), {{QStringLiteral("Yetkiseviye"), 4}});
    card(QStringLiteral("K2"), QStringLiteral("İki"), {{QStringLiteral("Yetkiseviye"), 5}});
    rights(QStringLiteral("1000"), 5);
    ScriptedMessages m;
    TFCarikart& L = open();
    EXPECT_EQ(codes(), QStringList{QStringLiteral("K2")});
    for (QPushButton* b : {L.BYeni, L.BKopyala, L.BDuzelt, L.BIncele, L.BSil})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The keys are tried as well, because a disabled button does not by itself stop a key the
    // window handles.
    for (Qt::Key k : {Qt::Key_F7, Qt::Key_F6, Qt::Key_F8, Qt::Key_F4, Qt::Key_F3})
        EXPECT_FALSE(opensDialog(k));
    EXPECT_EQ(count(QStringLiteral("Carikart")), 2);
    pressKey(Qt::Key_F10);
    // The group page counts both cards, including the one the list hides.
    EXPECT_EQ(L.Dbgrupsec->gridModel().value(0, QStringLiteral("Carisayisi")).toInt(), 2);
    // A missing right is met with silence, not with a message.
    EXPECT_TRUE(m.shown().empty());
}

// Ctrl+M recalculates the current card from its movements and Ctrl+T does so for the others too.
// Debit 80 and credit 230 give -150; the wrong 999 on the card must be replaced, not added to.
TEST_P(CardList, TheBalanceCheckPutsTheMovementsOnTheCard) {
    const int a =
        card(QStringLiteral("K1"), QStringLiteral("Bir"), {{QStringLiteral("Borc"), 999}});
    const int b = card(QStringLiteral("K2"), QStringLiteral("İki"));
    movement(a, 2, 80);
    movement(a, 1, 230);
    movement(b, 2, 15.5);
    ScriptedMessages m;
    TFCarikart& L = open();
    L.CariyeGit(a);
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(L.currentKey().toInt(), a);
    EXPECT_DOUBLE_EQ(L.currentValue(QStringLiteral("Bakiye")).toDouble(), -150);
    // The text drops the sign and marks the side instead, (A) for a credit and (B) for a debit
    // balance. Equal sums give a bare 0.00 with a point, unlike the comma used elsewhere.
    EXPECT_EQ(CariBakiyeMetni(80, 230), QStringLiteral("150,00 (A)"));
    EXPECT_EQ(CariBakiyeMetni(1234.5, 0), QStringLiteral("1.234,50 (B)"));
    EXPECT_EQ(CariBakiyeMetni(15.5, 15.5), QStringLiteral("0.00"));
    // Card 2 must still show 0 here although it has a movement of 15.5, which proves that Ctrl+M
    // left it alone.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 2")).toDouble(), 0);
    pressKey(Qt::Key_T, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 2")).toDouble(), 15.5);
    EXPECT_EQ(L.currentKey().toInt(), a);
}

// Follows the export from the proposed file name to the contents of the workbook. Slash and colon
// cannot stay in a file name, so the title becomes Acme_Tic_ Ltd there, while the cell keeps it
// unchanged.
TEST_P(CardList, TheExportWritesTheVisibleColumnsIntoAWorkbook) {
    card(QStringLiteral("K1"), QStringLiteral("Acme/Tic: Ltd"), {{QStringLiteral("Borc"), 12.5}});
    // Set before the window opens, since it decides whether the currency balance column is
    // visible.
    DovizliCalisma = false;
    QTemporaryDir target;
    FileCatcher opened;
    // Catches the request to open the finished file, so no spreadsheet program starts during the
    // test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    ScriptedMessages m;
    TFCarikart& L = open();
    QString proposed;
    driveNextModal([&](QDialog* d) {
        auto* D = static_cast<TFdosyaaktar*>(d);
        proposed = D->EDosyaadi->text();
        D->EDizinadi->setText(target.path());
        D->BitBtn1->click();
    });
    L.ZiderBilgiAktar1Click();
    // Removed before `opened` goes out of scope, as the handler points at it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(proposed, QStringLiteral("Acme_Tic_ Ltd"));
    const QString file = QDir(target.path()).filePath(QStringLiteral("Acme_Tic_ Ltd.xlsx"));
    ASSERT_EQ(opened.opened.size(), 1);
    EXPECT_EQ(opened.opened[0].toLocalFile(), file);
    const QMap<QString, QByteArray> entries = zipEntries(file);
    ASSERT_TRUE(entries.contains(QStringLiteral("xl/worksheets/sheet1.xml")));
    // All parts of the archive are joined, so the test need not know whether a text sits in the
    // sheet itself or in a shared table.
    QByteArray all;
    for (const QByteArray& e : entries)
        all += e;
    const QString text = QString::fromUtf8(all);
    for (const char* shown : {"Carikod", "Ünvan", "Bize Borç", "Grup Adı", "Acme/Tic: Ltd"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    EXPECT_FALSE(text.contains(QStringLiteral("Döviz Bakiye"))); // hidden without currency work
}

// Runs the list tests on the same set of backends as the dialog tests.
ORMO_COMPANY_BACKENDS(CardList);

} // namespace

#include "card_list_test.moc"
