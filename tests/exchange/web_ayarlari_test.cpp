// The web shop's settings dialog driven by keys over a company of either engine: the first save
// inserts the settings with both menu flags waiting, the next one marks them changed and keeps
// the flags unless asked; the unnamed prices; the menus added, moved, sorted by name and the
// first level kept while it has sub-menus; the company block escaped.

#include "exchange/web_ayarlari.h"
#include "exchange/windows/tfwebayar.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/birbilgial.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Fixture for driving the dialog by keyboard: ac opens it, bas and ekle press its buttons, and
// sira and deger read the tables directly. What a test expects is therefore compared with stored
// rows as well as with what the widgets show.
class WebAyarlari : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the lines below would go on to use a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Params", "Carigrup", "Stokkart", "Webayar", "Webgorunum", "Webustmenu1",
                      "Webustmenu2", "Websolmenu1", "Websolmenu2"});
        // The UPDATE below only changes rows that exist. With an empty Params it would succeed
        // without storing a single price name.
        if (deger(QStringLiteral("SELECT COUNT(*) FROM Params")) == 0)
            db().exec(QStringLiteral("INSERT INTO Params (Fiy1adi) VALUES ('')"));
        // Names 2 and 4 stay empty so the price list has to fall back on its own captions, while 5
        // is named and must appear as typed.
        db().exec(QStringLiteral("UPDATE Params SET Fiy1adi = 'Liste', Fiy2adi = '', Fiy3adi = "
                                 "'Bayi', Fiy4adi = '', Fiy5adi = 'Perakende', Fiy6adi = "
                                 "'Toptan'"));
    }
    std::unique_ptr<TFWebayar> ac(int Sayfa = 0) {
        auto w = std::make_unique<TFWebayar>();
        // Set before the window is shown, because the page is chosen on opening. The menu test
        // passes 2 and finds tab 2 current.
        w->SayfaIndex = Sayfa;
        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions need a function that
        // returns void and this one returns the dialog.
        EXPECT_TRUE(showActive(w.get()));
        return w;
    }
    // The key goes to whatever holds the focus, so the widget must be enabled and on the tab that
    // is showing.
    void bas(QWidget* w) {
        w->setFocus();
        pressKey(Qt::Key_Space);
    }
    QPushButton* dugme(TFWebayar& w, const char* ad) {
        return child<QPushButton>(&w, QString::fromLatin1(ad));
    }
    // "Ekle" with the name typed into the one-field dialog.
    void ekle(TFWebayar& w, const char* Dugme, const QString& Ad) {
        // The handler is set up before the button is pressed, because the modal dialog opens
        // during that press and has to be filled in and closed by F9 from inside it.
        driveNextModal([=](QDialog* d) {
            auto* F = qobject_cast<TFBirbilgial*>(d);
            ASSERT_NE(F, nullptr);
            retypeText(F->EAciklama, Ad);
            pressKey(Qt::Key_F9);
        });
        bas(dugme(w, Dugme));
    }
    // Joins name and order number, as in "Meyve1", so one comparison checks both the sequence and
    // the stored Siralama. Sirano breaks ties, which keeps the result stable when two rows share a
    // number.
    QStringList sira(const char* Tablo) {
        QStringList s;
        ormo::db::Query q(db(), QStringLiteral("SELECT Aciklama, Siralama FROM ") +
                                    QString::fromLatin1(Tablo) +
                                    QStringLiteral(" ORDER BY Siralama, Sirano"));
        for (q.open(); !q.eof(); q.next())
            s << q.asText(QStringLiteral("Aciklama")) +
                     QString::number(q.asInt(QStringLiteral("Siralama")));
        return s;
    }
    // NULL or text that is not a number converts to 0, so an expected 0 does not tell these apart
    // from a stored zero.
    int deger(const QString& sql) { return scalar(sql).toInt(); }
};

TEST_P(WebAyarlari, TheFirstSaveInsertsWithTheMenuFlagsWaitingTheNextMarksItChanged) {
    auto w = ac();
    EXPECT_EQ(w->Sayfalar->currentIndex(), 0);
    // One entry for hiding prices from visitors who are not logged in, then the six prices. The
    // list index thus equals the price number: entry 5 is Fiy5adi, and 5 is what Deffiyat stores.
    ASSERT_EQ(w->EDeffiyat->count(), 7);
    EXPECT_EQ(w->EDeffiyat->itemText(0), QStringLiteral("Giriş Yapmadan Fiyat Gösterme"));
    EXPECT_EQ(w->EDeffiyat->itemText(2), QStringLiteral("Alış Fiyatı-2"));
    EXPECT_EQ(w->EDeffiyat->itemText(4), QStringLiteral("Satış Fiyatı-1"));
    EXPECT_EQ(w->EDeffiyat->itemText(5), QStringLiteral("Perakende"));
    w->EDeffiyat->setCurrentIndex(5);
    retypeText(w->EGooglesv, QStringLiteral("abc"));
    bas(w->EGorunum.front());
    bas(dugme(*w, "BIlk1")); // the first group's first values
    EXPECT_EQ(w->EGorunum[1]->text(), QStringLiteral("#A8a8a8"));
    bas(dugme(*w, "BKaydet"));
    EXPECT_EQ(w->result(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Webayar")), 1);
    // Durum 1 marks a row that is new; the second save below turns it into 2.
    EXPECT_EQ(deger(QStringLiteral("SELECT Durum FROM Webayar")), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Ustmenuhazgon FROM Webayar")), 99);
    EXPECT_EQ(deger(QStringLiteral("SELECT Solmenuhazgon FROM Webayar")), 99);
    EXPECT_EQ(deger(QStringLiteral("SELECT Deffiyat FROM Webayar")), 5);
    EXPECT_EQ(deger(QStringLiteral("SELECT Ustmenuolsun FROM Webayar")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Anadivtop FROM Webgorunum")).toString(),
              QStringLiteral("30px"));

    // Read back as saved; the next save changes, a ticked box asks to send again.
    w = ac();
    // This is a second dialog object, so the values can only have come from the database, not from
    // widgets left over from the first save.
    EXPECT_EQ(w->EDeffiyat->currentIndex(), 5);
    EXPECT_EQ(w->EGooglesv->text(), QStringLiteral("abc"));
    EXPECT_EQ(w->EFirmazeminren->text(), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(w->EGorunum[1]->text(), QStringLiteral("#A8a8a8"));
    bas(w->CbUstmenuolsun);
    bas(w->CbGonder[2]); // the left menu
    bas(dugme(*w, "BKaydet"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Webayar")), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Durum FROM Webayar")), 2);
    // Only the left menu's box was ticked, so its flag drops from 99 to 2 while the top menu's
    // flag has to keep 99.
    EXPECT_EQ(deger(QStringLiteral("SELECT Ustmenuhazgon FROM Webayar")), 99);
    EXPECT_EQ(deger(QStringLiteral("SELECT Solmenuhazgon FROM Webayar")), 2);
    // One press on the box turned the stored 1 into 2: the two states are written as 1 and 2, not
    // as 1 and 0.
    EXPECT_EQ(deger(QStringLiteral("SELECT Ustmenuolsun FROM Webayar")), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Webgorunum")), 1);
}

TEST_P(WebAyarlari, TheCompanyBlockEscapesWhatWasTyped) {
    auto w = ac();
    retypeText(w->EUnvan, QStringLiteral("A&B <Ltd>"));
    retypeText(w->ESehir, QStringLiteral("İzmir \"Merkez\""));
    // The quote and bracket would close the style attribute and the div tag if they reached the
    // page as typed.
    retypeText(w->EFirmazeminren, QStringLiteral("#FFF\"><script>"));
    bas(w->BFirmabilgihazirla);
    // Preparing the block also ticks its send box, without the user touching it.
    EXPECT_TRUE(w->CbFirmabilhazgon->isChecked());
    EXPECT_EQ(w->EFirmadiv->text(),
              QStringLiteral("<div id=\"DivFooter\" runat=\"server\" align=\"center\" "
                             "style=\"background-color: #FFF&quot;&gt;&lt;script&gt;\">"));
    const QStringList satirlar = w->EFirmabilgi->toPlainText().split(u'\n');
    ASSERT_EQ(satirlar.size(), 7);
    EXPECT_EQ(satirlar[0].trimmed(), QStringLiteral("<br/>"));
    EXPECT_EQ(satirlar[1].trimmed(), QStringLiteral("<h2>A&amp;B &lt;Ltd&gt;</h2><br/>"));
    EXPECT_EQ(satirlar[4].trimmed(), QStringLiteral("İzmir &quot;Merkez&quot;<br />"));
    EXPECT_EQ(satirlar[6].trimmed(), QStringLiteral("</div>"));
}

TEST_P(WebAyarlari, MenusAreAddedMovedSortedByNameAndKeptWhileTheyHaveSubMenus) {
    auto w = ac(2);
    EXPECT_EQ(w->Sayfalar->currentIndex(), 2);
    ScriptedMessages m;
    ekle(*w, "BEkleSol1", QStringLiteral("Meyve"));
    EXPECT_EQ(sira("Websolmenu1"), QStringList{QStringLiteral("Meyve1")});
    ekle(*w, "BEkleSol1", QStringLiteral("Sebze"));
    ekle(*w, "BEkleSol1", QStringLiteral("Bakliyat"));
    EXPECT_EQ(deger(QStringLiteral("SELECT MIN(Durum) FROM Websolmenu1")), 1);
    // Menuler[1] is the left menu and Menuler[0] the top one; Dbust is the grid of the first
    // level.
    ormo::ui::GridView* g = w->Menuler[1].Dbust;
    ASSERT_EQ(g->gridModel().rowCount(), 3);
    EXPECT_EQ(g->currentRow(), 2); // the new row
    // "Yukarı" on the first row changes nothing; on the third it swaps with the second.
    g->setCurrentRow(0);
    bas(dugme(*w, "BYukariSol1"));
    EXPECT_EQ(sira("Websolmenu1"), (QStringList{"Meyve1", "Sebze2", "Bakliyat3"}));
    g->setCurrentRow(2);
    bas(dugme(*w, "BYukariSol1"));
    EXPECT_EQ(sira("Websolmenu1"), (QStringList{"Meyve1", "Bakliyat2", "Sebze3"}));
    // The selection follows the moved row. The two presses below depend on it, as they act on the
    // current row: the first takes "Bakliyat" from 2 to 3, the second finds it last.
    EXPECT_EQ(g->gridModel().value(g->currentRow(), QStringLiteral("Aciklama")).toString(),
              QStringLiteral("Bakliyat"));
    bas(dugme(*w, "BAsagiSol1"));
    bas(dugme(*w, "BAsagiSol1")); // at the end: nothing
    EXPECT_EQ(sira("Websolmenu1"), (QStringList{"Meyve1", "Sebze2", "Bakliyat3"}));
    // Moving rows rewrites Siralama but leaves Durum at 1, so rows that are still new are not
    // turned into changed ones.
    EXPECT_EQ(deger(QStringLiteral("SELECT MAX(Durum) FROM Websolmenu1")), 1);
    bas(dugme(*w, "BIsimSol1"));
    EXPECT_EQ(sira("Websolmenu1"), (QStringList{"Bakliyat1", "Meyve2", "Sebze3"}));

    // A sub-menu under "Bakliyat" keeps it from being deleted.
    g->setCurrentRow(0);
    ekle(*w, "BEkleSol2", QStringLiteral("Mercimek"));
    // The sub-menu refers to its parent by Sirano, the row's key, not by Siralama, so sorting and
    // moving parents does not break the link.
    EXPECT_EQ(deger(QStringLiteral("SELECT Solmenu1sira FROM Websolmenu2")),
              g->gridModel().value(0, QStringLiteral("Sirano")).toInt());
    // Expected before the press, since the message comes up while the button is being handled.
    // Only the refusal is expected here: no confirmation is asked first.
    m.expect(QStringLiteral("Önce bu menünün alt seçeneklerini silin !.."));
    bas(dugme(*w, "BSilSol1"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Websolmenu1")), 3);
    const int bakliyat = g->gridModel().value(0, QStringLiteral("Sirano")).toInt();
    // Calls the delete function directly to show that it refuses by itself, not only through the
    // button.
    EXPECT_FALSE(WebMenuSil(db(), WebMenu::Sol1, bakliyat));
    // The sub-menu goes, then its parent.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"));
    bas(dugme(*w, "BSilSol2"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Websolmenu2")), 0);
    g->setCurrentRow(0);
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"));
    bas(dugme(*w, "BSilSol1"));
    // The remaining rows keep their numbers after a delete, so the order now starts at 2.
    EXPECT_EQ(sira("Websolmenu1"), (QStringList{"Meyve2", "Sebze3"}));
    // The top menu counts the cards filed under it.
    ekle(*w, "BEkleUst1", QStringLiteral("Kampanya"));
    EXPECT_EQ(sira("Webustmenu1"), QStringList{QStringLiteral("Kampanya1")});
    // No stock card is inserted by this test, so the count has to be 0 rather than empty.
    EXPECT_EQ(w->Menuler[0].Dbust->gridModel().value(0, QStringLiteral("Stoksayisi")).toInt(), 0);
    EXPECT_TRUE(m.allAnswered());
}

// TEST_P bodies run only once their suite is instantiated, which happens here.
ORMO_COMPANY_BACKENDS(WebAyarlari);

} // namespace
