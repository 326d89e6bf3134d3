/*
 * Works the card list, its card dialog, the filter, the group page and the picker through the
 * keyboard, and checks the grid, the drawn cell text and the stored rows. open() puts a new list
 * into list_, which kodlar() and sayfa() read, so it has to come before either. Dialog scripts and
 * expected messages are queued before the key that triggers them, since a modal dialog blocks
 * until its script closes it. The fixture stores one card, H001 with key 1, so the first card a
 * test creates through the dialog gets key 2.
 */
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/birbilgial.h"
#include "shell/ui/stok_secici.h"
#include "stock/windows/stok_grup_sayfasi.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfozelkodsec.h"
#include "stock/windows/tfresimgoster.h"
#include "stock/windows/tfstfilitre.h"
#include "stock/windows/tfstgrupbildegisnew.h"
#include "stock/windows/tfstokkart.h"
#include "stock/windows/tfstoknew.h"
#include "stock/windows/tfstoksec.h"
#include "stok_pencere_fixture.h"
#include "support/gui/drawn_text.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Card 1 has a movement, which is what makes its deletion refused. There is one unit set and one
// VAT group besides it, so choosing the first unit set or pressing Down once in the VAT field has
// a known result.
class CardListWindow : public StokPencereTest {
protected:
    void SetUp() override {
        StokPencereTest::SetUp();
        // The return inside the base SetUp does not end this one, so a skipped or failed start is
        // checked before tables are created.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Fiyatdeg", "Stokbirim", "Duzhar", "Hesplan", "EkranAlan"});
        db().exec(QStringLiteral("INSERT INTO Stokbirim (Birim1, Birim2, Birim2ces, Birim2mik, "
                                 "Birim2kar, Birim3, Birim3ces, Birim3mik, Birim3kar) VALUES "
                                 "('ADET', 'KOLI', '*', 12, 12, '', '', 0, 0)"));
        // A card stores the VAT group, not the rate: tests expect '2' in Kdvorani, never the 20.
        db().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani) VALUES ('2', 20)"));
        grupEkle(5, QStringLiteral("Hırdavat"));
        kartEkle({1, "H001", "Hareketli Ürün", "", 5});
        db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Stasilmik, "
                                 "Stadet, Stfiyat) VALUES (1, 1, 1, 1, 1, 1)"));
        TFStoknewKur();
        // Turns the result of the filter dialog into yes or no: only 1, the result of a confirmed
        // dialog, makes the caller apply the filter.
        StokFiltreDiyaloguKur(
            [](QWidget* p, StokFiltre& Filtre) { return StokFiltreDuzenle(p, Filtre) == 1; });
    }
    void TearDown() override {
        // The list goes first, while the hooks and the database it uses still exist.
        list_.reset();
        StoksecSil();
        StokKartDiyaloguKur({});
        StokFiltreDiyaloguKur({});
        StokPencereTest::TearDown();
    }

    // Replaces the window held in list_, so a reference from an earlier call is dead afterwards.
    // The check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value.
    TFStokkart& open() {
        list_ = std::make_unique<TFStokkart>();
        EXPECT_TRUE(showActive(list_.get()));
        return *list_;
    }
    // The codes come in grid order, so comparing them checks the sorting as well as the choice of
    // cards.
    QStringList kodlar() const {
        QStringList out;
        for (int r = 0; r < list_->rows().rowCount(); ++r)
            out << list_->rows().value(r, QStringLiteral("Stokkod")).toString();
        return out;
    }
    // Focuses the field because typeText writes to whatever has the focus, and selects a line
    // edit's content so that the typed text replaces it.
    static void into(QWidget* alan, const QString& metin) {
        alan->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(alan))
            e->selectAll();
        typeText(metin);
    }
    // The caption of the first tab tells which group is chosen and whether a filter is on.
    QString sayfa() const { return list_->Sayfalar->tabText(0); }

    std::unique_ptr<TFStokkart> list_;
};

// Creates one card entirely through the dialog and then finds it by code, by part of its name and
// by barcode. The current row is put back to the first before the code and barcode searches, so
// that ending on key 2 shows the search moved it.
TEST_P(CardListWindow, ACardIsCreatedWithAUnitSetPricesAndVatAndFoundThreeWays) {
    ScriptedMessages m;
    TFStokkart& L = open();
    EXPECT_EQ(L.windowTitle(), QStringLiteral("Stok Kartlar"));
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFStoknew*>(d);
        EXPECT_EQ(F->LBaslik->text(), QStringLiteral("2 Sıra Nolu Kaydı Giriyorsunuz"));
        typeText(QStringLiteral("Y001"));
        // Return leads from the code to the name, so the next text is the name, which the window
        // title follows as it is typed.
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("Çelik Vida"));
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Stok Kart Tanımlama - Çelik Vida"));
        F->EBirim1->setFocus();
        // Queued before F10, which opens the unit chooser from the unit field; Return takes the
        // row it starts on.
        driveNextModal([](QDialog*) { pressKey(Qt::Key_Return); }); // the first unit set
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->EBirim2->text(), QStringLiteral("KOLI"));
        EXPECT_EQ(F->LBirimadi2->text(), QStringLiteral("= ADET"));
        into(F->EFiyat[0], QStringLiteral("10"));
        // Space multiplies the field that has the focus: 12,5 in price 4 becomes 12500, while the
        // 10 in price 1 is stored as typed.
        into(F->EFiyat[3], QStringLiteral("12,5"));
        pressKey(Qt::Key_Space); // a thousand times
        F->EKdvoran->setFocus();
        pressKey(Qt::Key_Down);
        into(F->EBarkod, QStringLiteral("8690001"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    ASSERT_TRUE(m.allAnswered());
    // After the save the list stands on the new card.
    EXPECT_EQ(L.currentKey().toInt(), 2);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Stokkod, Birim, Birim2, Birim2ces, Birim2kar, "
                                      "Fiyat1, Fiyat4, Kdvorani, Barkod, Acan FROM Stokkart "
                                      "WHERE Stsirano = 2")),
              (QStringList{QStringLiteral("Y001 ADET KOLI * 12 10 12500 2 8690001 ALI")}));

    // By code: the title sorts and the typed text finds.
    L.DbStokkart->setCurrentRow(0);
    // The header signal is emitted directly, so the test does not depend on where the column is
    // drawn or whether it is scrolled into view.
    Q_EMIT L.DbStokkart->horizontalHeader()->sectionClicked(
        L.rows().columnOf(QStringLiteral("Stokkod")));
    EXPECT_EQ(L.SiralamaKodu, 1);
    EXPECT_EQ(kodlar(), (QStringList{QStringLiteral("H001"), QStringLiteral("Y001")}));
    L.DbStokkart->setFocus();
    // Typing in the grid searches the column it is sorted by, and case does not matter: y0 finds
    // Y001.
    typeText(QStringLiteral("y0"));
    EXPECT_EQ(L.currentKey().toInt(), 2);

    // By a fragment of the name, in another case.
    pressKey(Qt::Key_F12);
    EXPECT_TRUE(L.EAdicinde->hasFocus());
    // ÇELİK has to find Çelik Vida. The dotted capital İ pairs with i only under Turkish case
    // rules, so a plain comparison ignoring case could miss it.
    typeText(QStringLiteral("ÇELİK"));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(kodlar(), (QStringList{QStringLiteral("Y001")}));
    // The name search also switches the sort order from code (1) to name (2).
    EXPECT_EQ(L.SiralamaKodu, 2);
    L.SbAdicindeTemizle->click();
    EXPECT_EQ(kodlar().size(), 2);

    // By barcode.
    L.DbStokkart->setCurrentRow(0);
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFBirbilgial*>(d);
        // The same small dialog class serves several questions; 8 is the one that asks for a
        // barcode.
        EXPECT_EQ(F->BilgiTuru, 8);
        into(F->EBarkod, QStringLiteral("8690001"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(L.currentKey().toInt(), 2);
    m.expect(QStringLiteral("Aradığınız Barkod Bulunamadı !.."));
    driveNextModal([](QDialog* d) {
        into(static_cast<TFBirbilgial*>(d)->EBarkod, QStringLiteral("111"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
}

// The captions a page shows: its labels and the titles of its groups.
QStringList shownCaptions(QWidget* page) {
    QStringList out;
    // isVisibleTo asks whether the label would show if the page itself were shown, so the result
    // does not depend on the window's state. Labels inside nested groups are found too, and blank
    // ones are left out.
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->isVisibleTo(page) && !l->text().trimmed().isEmpty())
            out << l->text().trimmed();
    for (QGroupBox* g : page->findChildren<QGroupBox*>())
        if (g->isVisibleTo(page))
            out << g->title().trimmed();
    return out;
}

// The dimensions carry their captions; the special consumption tax shows with its captions
// only where the company works with it, its rate only for "Tutardan Oranla".
TEST_P(CardListWindow, TheSpecialPageCaptionsItsFieldsAndTheTaxGroupShowsWhole) {
    // One run of the card dialog: the company setting, the method chosen by key presses, and the
    // captions that must and must not show for them.
    struct Case {
        bool otv;
        int downs; // presses of Down in "Uygulama Şekli"
        QStringList shown, hidden;
    };
    const QStringList otvBasliklari = {QStringLiteral("ÖTV"), QStringLiteral("Uygulama Şekli")};
    // Without the tax none of its captions shows. One press of Down reaches a method without a
    // rate, two presses the one that works with a rate, which adds "Oranı".
    const std::vector<Case> cases = {
        {false,
         0,
         {},
         {QStringLiteral("ÖTV"), QStringLiteral("Uygulama Şekli"), QStringLiteral("Oranı")}},
        {true, 1, otvBasliklari, {QStringLiteral("Oranı")}},
        {true, 2, otvBasliklari + QStringList{QStringLiteral("Oranı")}, {}},
    };
    ScriptedMessages m;
    open();
    for (const Case& c : cases) {
        // Set before F7 because the dialog has to open with this setting.
        ProgramAyarlari.Otvvaryok = c.otv;
        driveNextModal([&c, &m](QDialog* d) {
            auto* F = static_cast<TFStoknew*>(d);
            // The page is brought to the front first; a field on a hidden page cannot take the key
            // presses.
            F->Sayfalar->setCurrentWidget(F->SOzel);
            F->EOtvsekil->setFocus();
            for (int i = 0; i < c.downs; ++i)
                pressKey(Qt::Key_Down);
            const QStringList basliklar = shownCaptions(F->SOzel);
            for (const char* b : {"Boyutlar", "En", "Boy", "Kalınlık", "Ağırlık", "Yoğunluk"})
                EXPECT_TRUE(basliklar.contains(QString::fromUtf8(b))) << b;
            for (const QString& b : c.shown)
                EXPECT_TRUE(basliklar.contains(b)) << c.otv << c.downs << b.toStdString();
            for (const QString& b : c.hidden)
                EXPECT_FALSE(basliklar.contains(b)) << c.otv << c.downs << b.toStdString();
            EXPECT_EQ(F->EOtvorani->isVisibleTo(F->SOzel), c.downs == 2);
            if (c.downs > 0) // a method chosen is a change
                m.expect(QStringLiteral("Bilgileri Kaydetmeden Çıkmak İstiyor musunuz ?.."));
            // Closing by reject() runs the question about unsaved data, so that message is queued
            // just before. With no press nothing has changed and no question is expected.
            F->reject();
        });
        pressKey(Qt::Key_F7);
    }
    // The setting is shared by the process and no TearDown here restores it, so it is put back by
    // hand for the tests that follow.
    ProgramAyarlari.Otvvaryok = false;
    EXPECT_TRUE(m.allAnswered());
}

// Follows one card through an edit, a copy, passivation and a refused delete. The steps build on
// each other: the copy takes over the price the edit wrote, and the passive copy leaves H001 as
// the card the delete acts on.
TEST_P(CardListWindow, EditsLogPricesCopiesStartAtZeroAndPassiveCardsAreMarked) {
    // The amount, last price and barcode are filled in so that their zero or empty values in the
    // copy show they were cleared, not just empty in the source.
    db().exec(QStringLiteral("UPDATE Stokkart SET Fiyat1 = 10, Topaltut = 30, Sonalfiy = 3, "
                             "Kdvorani = '2', Barkod = '8690000000011'"));
    ScriptedMessages m;
    TFStokkart& L = open();
    ASSERT_EQ(L.currentKey().toInt(), 1);
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFStoknew*>(d);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
        into(F->EFiyat[0], QStringLiteral("12"));
        into(F->EFiyat[4], QStringLiteral("5"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    // One history row per changed price, numbered from 1: EFiyat[0] went from 10 to 12 as price 1,
    // EFiyat[4] from 0 to 5 as price 5.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Fiyatno, Eskifiyat, Yenifiyat FROM Fiyatdeg ORDER "
                                      "BY Fiyatno")),
              (QStringList{QStringLiteral("1 10 12"), QStringLiteral("5 0 5")}));

    // The copy keeps the VAT group, starts without the barcode, needs a code of its own, then
    // starts its running fields at 0.
    m.expect(QStringLiteral("Bu Kodda Bir Stok Kayıt Mevcuttur !.."));
    // The copy opens with the source's code still in place. The first F9 is therefore refused, and
    // the dialog stays open for H002.
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFStoknew*>(d);
        EXPECT_EQ(F->EStokkod->text(), QStringLiteral("H001"));
        EXPECT_EQ(F->EKdvoran->currentData().toString(), QStringLiteral("2"));
        EXPECT_EQ(F->EBarkod->text(), QString());
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible());
        into(F->EStokkod, QStringLiteral("H002"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    EXPECT_TRUE(m.allAnswered());
    // Fiyat1 is the edited 12. The blank at the end of the expected row is the empty barcode after
    // the separator.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Stsirano, Fiyat1, Alinan, Topaltut, Sonalfiy, "
                                      "Kdvorani, Barkod FROM Stokkart WHERE Stokkod = 'H002'")),
              (QStringList{QStringLiteral("2 12 0 0 0 2 ")}));
    EXPECT_EQ(L.currentKey().toInt(), 2);

    m.expect(QStringLiteral("Bu kaydı pasif duruma getirmek istiyormusunuz ?.."), 1);
    pressKey(Qt::Key_F4, Qt::ShiftModifier);
    // Mind the sense of the column: Aktif is 1 for a card that has been made passive.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Aktif FROM Stokkart WHERE Stsirano = 2")), 1);
    pressKey(Qt::Key_F5, Qt::ShiftModifier); // the active ones
    EXPECT_EQ(kodlar(), (QStringList{QStringLiteral("H001")}));

    // H001 is the only card listed now, so F3 acts on it, and its movement makes the delete
    // refused; both cards are still stored afterwards.
    m.expect(QStringLiteral("Hareketi Olan Kartı Silemezsiniz !.."));
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokkart")), 2);
}

// A named second or third unit needs a name of its own, a kind and a factor; each refusal keeps
// the dialog open and nothing is saved.
TEST_P(CardListWindow, EachOfTheUnitChecksRefusesTheCard) {
    // Each row holds the second and third unit of a card whose first unit is ADET, with the
    // message its save must give. Names are compared without regard to case or surrounding blanks,
    // so "Adet" and " adet " both clash with ADET. The last two rows save: a third unit may be
    // used without a second, and a factor below one is allowed.
    const struct {
        const char *Birim2, *Birim2ces;
        double Birim2kar;
        const char *Birim3, *Birim3ces;
        double Birim3kar;
        const char* uyari; // empty: saved
    } cases[] = {
        {"Adet", "*", 12, "", "", 0, "Birim-2 İsmi Birim-1 İle Aynı Olamaz !.."},
        {"KOLI", "", 12, "", "", 0, "Birim-2 Çarpan Tipini Girmelisiniz !.."},
        {"KOLI", "*", 0, "", "", 0, "Birim-2 Miktarını Girmelisiniz !.."},
        {"KOLI", "*", 12, " adet ", "*", 5, "Birim-3 İsmi Birim-1 İle Aynı Olamaz !.."},
        {"KOLI", "*", 12, "Koli", "*", 5, "Birim-3 İsmi Birim-2 İle Aynı Olamaz !.."},
        {"KOLI", "*", 12, "PALET", "", 5, "Birim-3 Çarpan Tipini Girmelisiniz !.."},
        {"KOLI", "*", 12, "PALET", "/", 0, "Birim-3 Miktarını Girmelisiniz !.."},
        {"", "", 0, "PALET", "/", 0.5, ""},
        {"KOLI", "*", 12, "PALET", "*", 120, ""},
    };
    TFStokkart& L = open();
    ASSERT_EQ(L.currentKey().toInt(), 1);
    for (const auto& c : cases) {
        const QString uyari = QString::fromUtf8(c.uyari);
        SCOPED_TRACE(testing::Message() << c.Birim2 << '|' << c.Birim3 << ' ' << c.uyari);
        // The row is rewritten under the open list, and the dialog opened by F8 works on the new
        // values. Clearing Degistiren gives the proof at the end: it holds the user again only if
        // the card was saved.
        db().exec(QStringLiteral("UPDATE Stokkart SET Birim2 = :B2, Birim2ces = :C2, Birim2mik = "
                                 ":K2, Birim2kar = :K2, Birim3 = :B3, Birim3ces = :C3, Birim3mik "
                                 "= :K3, Birim3kar = :K3, Degistiren = '' WHERE Stsirano = 1"),
                  {{QStringLiteral("B2"), QString::fromUtf8(c.Birim2)},
                   {QStringLiteral("C2"), QString::fromUtf8(c.Birim2ces)},
                   {QStringLiteral("K2"), c.Birim2kar},
                   {QStringLiteral("B3"), QString::fromUtf8(c.Birim3)},
                   {QStringLiteral("C3"), QString::fromUtf8(c.Birim3ces)},
                   {QStringLiteral("K3"), c.Birim3kar}});
        // New for each case, so an expected message that did not come cannot be answered by the
        // next case.
        ScriptedMessages m;
        if (!uyari.isEmpty())
            m.expect(uyari);
        driveNextModal([&](QDialog* d) {
            pressKey(Qt::Key_F9);
            if (uyari.isEmpty())
                return;
            EXPECT_TRUE(d->isVisible());
            // The units came from the table and nothing was typed, so Escape closes the dialog
            // without the question about unsaved data.
            pressKey(Qt::Key_Escape);
        });
        L.DbStokkart->setFocus();
        pressKey(Qt::Key_F8);
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(satirlar(QStringLiteral("SELECT Degistiren FROM Stokkart WHERE Stsirano = 1")),
                  QStringList{uyari.isEmpty() ? QStringLiteral("ALI") : QString()});
    }
}

// Copies one card twice, answering yes and then no, and finally checks the two situations where
// the question must not come at all.
TEST_P(CardListWindow, ACopyAsksOnceBeforeItsSaveWhetherToTakeTheColoursAndSizes) {
    // Three variants: colour 1 in sizes 1 and 2, and colour 2 without a size, given as 0.
    // Quantities, opening receipt and barcode are filled so that the copy can be seen to drop
    // them.
    for (const auto& [renk, beden] : {std::pair{1, 1}, {1, 2}, {2, 0}})
        db().exec(QStringLiteral("INSERT INTO Renkbeden (Stsirano, Renksirano, Bedenindeks, "
                                 "Bedensirano, Giren, Cikan, Acilismik, Acilisfis, Barkod, Durum) "
                                 "VALUES (1, :R, :B, :B, 4, 1, 2, 9, 'RB', 1)"),
                  {{QStringLiteral("R"), renk}, {QStringLiteral("B"), beden}});
    const QString soru = QStringLiteral(
        "Bu stok için renk tanımı yapılmış. Renkleride kopyalamak istiyor musunuz ?..");
    const QString varyantlar = QStringLiteral(
        "SELECT Renksirano, Bedensirano, Giren, Cikan, Acilismik, Acilisfis, Barkod FROM "
        "Renkbeden WHERE Stsirano = :S ORDER BY Renksirano, Bedensirano");
    ScriptedMessages m;
    TFStokkart& L = open();
    ASSERT_EQ(L.currentKey().toInt(), 1);

    // "Evet": the first save is refused for its code; the second does not ask again.
    m.expect(soru, 1).expect(QStringLiteral("Bu Kodda Bir Stok Kayıt Mevcuttur !.."));
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFStoknew*>(d);
        pressKey(Qt::Key_F9);
        into(F->EStokkod, QStringLiteral("H002"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    EXPECT_TRUE(m.allAnswered());
    ASSERT_EQ(L.currentKey().toInt(), 2);
    // The copy takes the colour and size keys and starts the quantities, the opening receipt and
    // the barcode empty: "1 1 0 0 0 0 " ends in the empty barcode.
    EXPECT_EQ(satirlar(varyantlar, {{QStringLiteral("S"), 2}}),
              (QStringList{QStringLiteral("1 1 0 0 0 0 "), QStringLiteral("1 2 0 0 0 0 "),
                           QStringLiteral("2 0 0 0 0 0 ")}));
    EXPECT_EQ(satirlar(varyantlar, {{QStringLiteral("S"), 1}}).size(), 3);

    // "Hayır": the copy has none.
    L.StokKartaGit(1);
    m.expect(soru, 2);
    driveNextModal([](QDialog* d) {
        // The code is changed before the first save this time, so only the question appears.
        into(static_cast<TFStoknew*>(d)->EStokkod, QStringLiteral("H003"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stokkod = 'H003'")), 3);
    EXPECT_TRUE(satirlar(varyantlar, {{QStringLiteral("S"), 3}}).isEmpty());

    // A card without colours asks nothing; neither does an edit.
    L.StokKartaGit(3);
    driveNextModal([](QDialog* d) {
        into(static_cast<TFStoknew*>(d)->EStokkod, QStringLiteral("H004"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    L.StokKartaGit(1);
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F9); });
    pressKey(Qt::Key_F8);
    EXPECT_TRUE(m.allAnswered());
    // Three rows of the source and three of the first copy; H003 and H004 added none.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Renkbeden")), 6);
}

// The quantity decimals of the list follow the company setting StokVirgul, while its prices keep a
// format of their own. The picker is checked last and has its own formats for both.
TEST_P(CardListWindow, PricesAndQuantitiesShowInTheirFormatsInTheListAndThePicker) {
    // Miktar is Alinan minus Satilan, here 1234,56789, which gives enough decimals to show where
    // each format rounds.
    db().exec(QStringLiteral("UPDATE Stokkart SET Alinan = 1234.56789, Satilan = 0, Alinansip = "
                             "0.5, Fiyat1 = 12.5, Fiyat2 = 1234, Fiyat4 = 3.1234567, Minfiyat = "
                             "2.125 WHERE Stsirano = 1"));
    // Reads the text as drawn in the first row, not the model's value, because the formatting
    // under test happens in the drawing.
    const auto metin = [](const ormo::ui::GridView* grid, const char* alan) {
        const ormo::ui::GridModel& m = grid->gridModel();
        return drawnText(*grid, m.index(0, m.columnOf(QString::fromLatin1(alan))));
    };
    struct Case {
        int StokVirgul;
        const char* miktar;
        const char* siparis;
    };
    // With 0 decimals 1234,56789 shows as 1.235 and 0,5 as 1, so a half is rounded up and not to
    // the even 0. With 4 decimals the same values show as 1.234,5679 and 0,5000.
    const Case cases[] = {
        {0, "1.235", "1"},
        {2, "1.234,57", "0,50"},
        {4, "1.234,5679", "0,5000"},
    };
    for (const Case& c : cases) {
        db().exec(QStringLiteral("UPDATE Params SET StokVirgul = :V"),
                  {{QStringLiteral("V"), c.StokVirgul}});
        // A new list for each setting, opened after the change, so that it takes up the new number
        // of decimals.
        TFStokkart& L = open();
        ASSERT_EQ(L.rows().rowCount(), 1);
        EXPECT_EQ(metin(L.DbStokkart, "Miktar"), QString::fromLatin1(c.miktar)) << c.StokVirgul;
        EXPECT_EQ(metin(L.DbStokkart, "Alinansip"), QString::fromLatin1(c.siparis)) << c.StokVirgul;
        // Prices show at least two decimals and more where the value has them: 12,5 becomes 12,50,
        // while 3,1234567 keeps all seven, whatever StokVirgul says.
        EXPECT_EQ(metin(L.DbStokkart, "Fiyat1"), QStringLiteral("12,50"));
        EXPECT_EQ(metin(L.DbStokkart, "Fiyat2"), QStringLiteral("1.234,00"));
        EXPECT_EQ(metin(L.DbStokkart, "Fiyat4"), QStringLiteral("3,1234567"));
        EXPECT_EQ(metin(L.DbStokkart, "Minfiyat"), QStringLiteral("2,13")); // the shared drawing
        list_.reset();
    }

    // The picker: prices with two to six decimals, the quantity with up to five.
    StoksecOlustur();
    driveNextModal([&metin](QDialog*) {
        // StokVirgul is still 4 from the last case, yet five decimals show, so the picker's
        // quantity does not follow the setting. Fiyat4 is rounded at the sixth decimal, to
        // 3,123457.
        EXPECT_EQ(metin(FStoksec->DbStokkart, "Miktar"), QStringLiteral("1.234,56789"));
        EXPECT_EQ(metin(FStoksec->DbStokkart, "Fiyat1"), QStringLiteral("12,50"));
        EXPECT_EQ(metin(FStoksec->DbStokkart, "Fiyat4"), QStringLiteral("3,123457"));
        EXPECT_EQ(metin(FStoksec->DbStokkart, "Minfiyat"), QStringLiteral("2,125"));
        pressKey(Qt::Key_Escape);
    });
    // Blocks until the script above presses Escape.
    FStoksec->Goster(nullptr);
}

// The titles of the quantities every posting rewrites sort the cards as the quantities
// themselves do, ties by the card's key; the levels' orders put the cards without a level
// first.
TEST_P(CardListWindow, TheQuantityTitlesSortTheCardsByTheirQuantities) {
    struct Miktarlar {
        int Stsirano;
        const char* Stokkod;
        double Alinan, Satilan, Alinansip, Verilensip, Minseviye, Maxseviye;
    };
    // The quantities on hand are 8, 5, -3, 0 and 2, so the order by Miktar differs from the order
    // by key and includes a negative. Equal values, such as Satilan 0 on cards 2 and 5, are there
    // to test the order of ties.
    const Miktarlar kartlar[] = {
        {1, "H001", 10, 2, 0, 0, 0, 0}, {2, "K002", 5, 0, 4, 0, 3, 20},
        {3, "K003", 1, 4, 0, 6, 3, 5},  {4, "K004", 7, 7, 1, 1, 0, 20},
        {5, "K005", 2, 0, 0, 0, 3, 0},
    };
    for (const Miktarlar& k : kartlar) {
        // Card 1 comes from the fixture, so it is only updated.
        if (k.Stsirano != 1)
            kartEkle({k.Stsirano, k.Stokkod, k.Stokkod, "", 5});
        db().exec(QStringLiteral("UPDATE Stokkart SET Alinan = :A, Satilan = :S, Alinansip = :As, "
                                 "Verilensip = :Vs, Minseviye = :Min, Maxseviye = :Max WHERE "
                                 "Stsirano = :K"),
                  {{QStringLiteral("A"), k.Alinan},
                   {QStringLiteral("S"), k.Satilan},
                   {QStringLiteral("As"), k.Alinansip},
                   {QStringLiteral("Vs"), k.Verilensip},
                   {QStringLiteral("Min"), k.Minseviye},
                   {QStringLiteral("Max"), k.Maxseviye},
                   {QStringLiteral("K"), k.Stsirano}});
    }
    // The column whose title is clicked, the SQL order it stands for, and the codes expected in
    // that order.
    struct Case {
        const char* baslik;
        const char* sira;
        QStringList beklenen;
    };
    // Two worked orders: for Siplimiktar card K003 has 1 - 4 - 0 + 6 = 3 and so comes after K005
    // with 2. For MinimumaKalan the level decides first: K004 and H001 have level 0, then K003
    // (-6), K005 (-1) and K002 (2) follow at level 3.
    const Case cases[] = {
        {"Miktar", "Alinan - Satilan", {"K003", "K004", "K005", "K002", "H001"}},
        {"Siplimiktar",
         "Alinan - Satilan - Alinansip + Verilensip",
         {"K004", "K002", "K005", "K003", "H001"}},
        {"Alinan", "Alinan", {"K003", "K005", "K002", "K004", "H001"}},
        {"Satilan", "Satilan", {"K002", "K005", "H001", "K003", "K004"}},
        {"Alinansip", "Alinansip", {"H001", "K003", "K005", "K004", "K002"}},
        {"Verilensip", "Verilensip", {"H001", "K002", "K005", "K004", "K003"}},
        {"MinimumaKalan",
         "Minseviye, Alinan - Satilan - Minseviye",
         {"K004", "H001", "K003", "K005", "K002"}},
        {"MaksimumaKalan",
         "Maxseviye, Maxseviye - (Alinan - Satilan)",
         {"H001", "K005", "K003", "K002", "K004"}},
    };
    TFStokkart& L = open();
    for (const Case& c : cases) {
        const int sutun = L.rows().columnOf(QString::fromLatin1(c.baslik));
        // Stops the test if the list has no such column; emitting the signal for a negative
        // section would prove nothing.
        ASSERT_GE(sutun, 0) << c.baslik;
        Q_EMIT L.DbStokkart->horizontalHeader()->sectionClicked(sutun);
        EXPECT_EQ(kodlar(), c.beklenen) << c.baslik;
        // The expected codes are also compared with the database's own answer, so a mistake in the
        // table above is not taken for a mistake in the list.
        EXPECT_EQ(satirlar(QStringLiteral("SELECT Stokkod FROM Stokkart ORDER BY ") +
                           QLatin1String(c.sira) + QStringLiteral(", Stsirano")),
                  c.beklenen)
            << c.baslik;
    }
}

// Every quantity has an index of its order: its title lists every card in that order, however
// many (more than a list ever read of an order no index served), with no note of a bound; the
// levels' orders put the cards of one level together, those without one first.
TEST_P(CardListWindow, EveryQuantityTitleListsEveryCardInItsOrder) {
    // Counts card 1 of the fixture, so the loop below starts at 2 and the total is exactly five
    // above the bound.
    const int kartlar = ormo::ui::ListWindow::kBoundedRows + 5;
    {
        // One transaction for all the inserts, as a commit per card would be slow. The block ends
        // its life before the update that follows.
        ormo::db::Transaction t(db());
        for (int i = 2; i <= kartlar; ++i) {
            // Zero-padded, so codes have equal length: card 2 is K00002. The bytes are kept in a
            // variable because constData() points into them during the call.
            const QByteArray kod = QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0')).toUtf8();
            // The product scatters the value over 0 to 100 without following the key: card 2 gets
            // 74, card 3 gets 10. It repeats after 101 cards, which creates ties.
            kartEkle({i, kod.constData(), kod.constData(), "", 5, 0, 0,
                      static_cast<double>(i * 37 % 101)});
        }
        t.commit();
    }
    // Small remainders give many ties and many cards with level 0, such as keys divisible by 4 for
    // the minimum. % and * bind equally from the left, so key 7 gets a maximum of 7 % 6 * 20 = 20.
    db().exec(
        QStringLiteral("UPDATE Stokkart SET Satilan = Stsirano % 7, Alinansip = Stsirano % 5, "
                       "Verilensip = Stsirano % 3, Minseviye = (Stsirano % 4) * 10, Maxseviye = "
                       "Stsirano % 6 * 20"));
    const struct {
        const char* baslik;
        const char* sira;
    } cases[] = {{"Miktar", "Alinan - Satilan"},
                 {"Siplimiktar", "Alinan - Satilan - Alinansip + Verilensip"},
                 {"Alinan", "Alinan"},
                 {"Satilan", "Satilan"},
                 {"Alinansip", "Alinansip"},
                 {"Verilensip", "Verilensip"},
                 {"MinimumaKalan", "Minseviye, Alinan - Satilan - Minseviye"},
                 {"MaksimumaKalan", "Maxseviye, Maxseviye - (Alinan - Satilan)"}};
    TFStokkart& L = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baslik);
        Q_EMIT L.DbStokkart->horizontalHeader()->sectionClicked(
            L.rows().columnOf(QString::fromLatin1(c.baslik)));
        // With this many cards the sort may still be running when the click returns; the codes are
        // read once sorting() is over, or the test stops at the timeout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !L.sorting(); }));
        const QStringList beklenen = satirlar(QStringLiteral("SELECT Stokkod FROM Stokkart ORDER "
                                                             "BY ") +
                                              QLatin1String(c.sira) + QStringLiteral(", Stsirano"));
        // Makes sure the comparison covers all the cards before the two lists are compared.
        ASSERT_EQ(beklenen.size(), kartlar);
        EXPECT_EQ(kodlar(), beklenen);
        // Found by its object name; no label and a hidden label both pass. The underscore is
        // needed because not is an operator word in C++.
        const auto* not_ = L.findChild<QLabel*>(QStringLiteral("sinirliSira"));
        EXPECT_TRUE(!not_ || !not_->isVisible());
    }
}

// Applies a filter first and then changes the group several times, to show that the two choices
// add up and that changing the group leaves the filter on.
TEST_P(CardListWindow, TheFilterAndTheGroupPageChooseTheCardsListed) {
    grupEkle(6, QStringLiteral("Vidalar"));
    altGrupEkle(61, 6, QStringLiteral("Akıllı"));
    // V001 is in a sub-group of group 6, V002 in the group alone and X001 in no group, so each
    // choice below gives a different list.
    kartEkle({2, "V001", "Vida", "", 6, 61});
    kartEkle({3, "V002", "Somun", "", 6});
    kartEkle({4, "X001", "Grupsuz", "", 0});
    ScriptedMessages m;
    TFStokkart& L = open();
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFStfilitre*>(d);
        // The range from V to W takes V001 and V002 and leaves out H001 and X001. They are listed
        // by name, so V002 (Somun) comes before V001 (Vida).
        into(F->Ekodbas, QStringLiteral("V"));
        into(F->EKodbit, QStringLiteral("W"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(kodlar(), (QStringList{QStringLiteral("V002"), QStringLiteral("V001")}));
    EXPECT_EQ(sayfa(), QStringLiteral("Stok Kartlar - Filitreli"));

    L.DbStokkart->setFocus();
    pressKey(Qt::Key_F10);
    ASSERT_EQ(L.Sayfalar->currentWidget(), L.Gruplar->Sayfa);
    const auto& g = L.Gruplar->Dbgrupsec->gridModel();
    // Two pseudo rows, for all cards and for those without a group, come before the two real
    // groups, so Vidalar is row 3.
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.value(0, QStringLiteral("Grupadi")).toString(),
              QStringLiteral("___TÜM KAYITLAR___"));
    // Without a group.
    L.Gruplar->Dbgrupsec->setCurrentRow(1);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(sayfa(), QStringLiteral("Stok Kartlar (__GRUP SEÇİLMEMİŞ__) - Filitreli"));
    // X001 is the one card without a group, but the filter still excludes it, so the list is
    // empty.
    EXPECT_TRUE(kodlar().isEmpty());
    // A group with sub-groups: the first Enter goes into them, the second chooses.
    pressKey(Qt::Key_F10);
    L.Gruplar->Dbgrupsec->setCurrentRow(3);
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(L.Gruplar->Dbaltgrupsec->hasFocus());
    pressKey(Qt::Key_Return);
    EXPECT_EQ(sayfa(), QStringLiteral("Stok Kartlar (Vidalar - Akıllı) - Filitreli"));
    // V002 is in the same group but has no sub-group, so it drops out.
    EXPECT_EQ(kodlar(), (QStringList{QStringLiteral("V001")}));
    // A pseudo row cannot be renamed.
    pressKey(Qt::Key_F10);
    L.Gruplar->Dbgrupsec->setCurrentRow(0);
    m.expect(QStringLiteral("Bu Grubu Düzeltemezsiniz !.."));
    L.Gruplar->BGrupDuzelt->click();
    EXPECT_TRUE(m.allAnswered());
    // All cards again.
    L.Gruplar->Dbgrupsec->setFocus();
    L.Gruplar->Dbgrupsec->setCurrentRow(0);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(sayfa(), QStringLiteral("Stok Kartlar - Filitreli"));
}

// The picker uses the same hooks as the list for F7 and Ctrl+F, so both dialogs are scripted
// inside the picker's own script.
TEST_P(CardListWindow, ThePickerOpensTheCardDialogAndTheFilter) {
    StoksecOlustur();
    ScriptedMessages m;
    driveNextModal([](QDialog*) {
        driveNextModal([](QDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("FStoknew"));
            typeText(QStringLiteral("P001"));
            // A code alone is enough for this card to be saved; the picker then takes that code
            // into its search field.
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F7);
        EXPECT_EQ(FStoksec->EStokkod->text(), QStringLiteral("P001"));
        driveNextModal([](QDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("FStfilitre"));
            // Only the lower end of the range is given, which leaves the upper end open: P001 is
            // listed and H001 falls before it.
            into(static_cast<TFStfilitre*>(d)->Ekodbas, QStringLiteral("P"));
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(FStoksec->rows().rowCount(), 1);
        pressKey(Qt::Key_Escape);
    });
    FStoksec->Goster(nullptr);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokkart WHERE Stokkod = 'P001'")), 1);
}

// Opens the filter, the code chooser, the group change and the picture dialog in turn and checks
// the values or results they hand back. Each is scripted before its exec or opening call.
TEST_P(CardListWindow, TheSmallDialogsOfferWhatTheirOpenersRead) {
    createTables(SirketVeritabaniSemasi(), {"Ureticiler", "Markalar", "Uruntipi"});
    db().exec(QStringLiteral("INSERT INTO Ureticiler (Sirano, Aciklama) VALUES (1, 'Üretici')"));
    db().exec(QStringLiteral("INSERT INTO Markalar (Sirano, Aciklama, Uretici) VALUES (1, 'M1', "
                             "1)"));
    db().exec(QStringLiteral("INSERT INTO Uruntipi (Sirano, Aciklama) VALUES (1, 'Tip')"));
    ScriptedMessages m;
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFStfilitre*>(d);
        // Choosing the manufacturer fills the brand list. Choosing a product type afterwards
        // clears the brand again, so the filter comes back with product type 1 and brand 0.
        F->EUreticiler->setCurrentIndex(0);
        ASSERT_EQ(F->EMarka->count(), 1);
        F->EMarka->setCurrentIndex(0);
        F->EUruntipi->setCurrentIndex(0);
        EXPECT_EQ(F->EMarka->currentIndex(), -1);
        pressKey(Qt::Key_F9);
    });
    StokFiltre f;
    StokFiltreTemizle(f);
    EXPECT_EQ(StokFiltreDuzenle(nullptr, f), 1);
    EXPECT_EQ(f.Ureticisi, 1);
    EXPECT_EQ(f.Marka, 0);
    EXPECT_EQ(f.Uruntipi, 1);

    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFOzelKodSec*>(d);
        F->EStokgrubu->setCurrentIndex(0);
        // The first entry is not one of the stored groups and is reported as -2 instead of a group
        // key.
        EXPECT_EQ(F->Grup(), -2);
        pressKey(Qt::Key_F9);
    });
    TFOzelKodSec O;
    EXPECT_EQ(O.exec(), 1);

    grupEkle(6, QStringLiteral("Vidalar"));
    altGrupEkle(61, 6, QStringLiteral("Akıllı"));
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFStgrupbildegisnew*>(d);
        ASSERT_EQ(F->Eurungrup->count(), 2);
        F->Eurungrup->setCurrentIndex(F->Eurungrup->findData(6));
        ASSERT_EQ(F->EUrunaltgrup->count(), 1);
        F->EUrunaltgrup->setCurrentIndex(0);
        // Moving to another group clears the chosen sub-group, so a sub-group of 6 cannot be
        // applied together with group 5.
        F->Eurungrup->setCurrentIndex(F->Eurungrup->findData(5));
        EXPECT_EQ(F->EUrunaltgrup->currentIndex(), -1);
        pressKey(Qt::Key_Escape);
    });
    TFStgrupbildegisnew G;
    // Escape gives -1 here, not the 0 of QDialog's own reject, so a caller must test for 1.
    EXPECT_EQ(G.exec(), -1);

    // A picture that cannot be loaded gives a message, but the dialog still opens and shows the
    // path, and the button has to close it.
    m.expect(QStringLiteral("Resim Yüklenemedi !.."));
    driveNextModal([](QDialog* d) {
        EXPECT_EQ(static_cast<TFResimgoster*>(d)->LDosya->text(), QStringLiteral("/yok/resim.jpg"));
        static_cast<TFResimgoster*>(d)->BTamam->click();
    });
    ResimGoster(nullptr, QStringLiteral("/yok/resim.jpg"));
    EXPECT_TRUE(m.allAnswered());
}

// Runs the tests above on the company database backends; without an instantiation gtest does not
// run a TEST_P.
ORMO_COMPANY_BACKENDS(CardListWindow);

} // namespace
