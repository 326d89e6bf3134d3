// The work-order dialog, list and product swap, driven offscreen by keys with the scripted
// message sink.

#include "production_fixture.h"

#include "accounts/windows/komsu_bolumler.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/stok_secici.h"
#include "support/gui/gui_driver.h"
#include "support/gui/list_checks.h"
#include "support/gui/preview_checks.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"
#include "warehouse/uretim_emri.h"
#include "warehouse/uretim_muhasebe.h"
#include "warehouse/uretim_satirlari.h"
#include "warehouse/windows/tfuremirnew.h"
#include "warehouse/windows/tfuretemirleri.h"
#include "warehouse/windows/tfuretemirstdegis.h"
#include "workdb/work_tables.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QConcatenateTablesProxyModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Depot control on, warehouses 1 Merkez and 2 Üretim, the baret bought at 120 and the vest at
// 50, the field-kit recipe SET-01.
class WorkOrderWindows : public ProductionTest {
protected:
    // As well as the tables, the fixture sets up what the windows read from the process: the
    // permitted dates, the parameters and a logged-in user. Depokon = 1 is what makes a finished
    // order ask for both warehouses.
    void SetUp() override {
        ProductionTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Duzhar", "Depolar", "Fishead", "Serino"});
        createTables(GeciciVeritabaniSemasi(QString()), {"Duretsat", "Dserino"}, true);
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 12, 31);
        for (const char* sql :
             {"DELETE FROM Params", "INSERT INTO Params (Depokon) VALUES (1)",
              "INSERT INTO Depolar (Sirano, Depokod, Depoadi) VALUES (1, 'MRK', 'Merkez'), (2, "
              "'URT', 'Üretim')",
              "UPDATE Stokkart SET Alinan = 0, Satilan = 0, Topaltut = 0, Topsattut = 0"})
            c().exec(QString::fromUtf8(sql));
        hareket(1, 1, 1, 120);
        hareket(2, 2, 1, 50);
        set_ = set01();
        // Twenty ones grant the user all twenty rights of the section, so no button is closed
        // unless a test takes rights away.
        logIn(QStringLiteral("Stok"), QString(20, u'1'));
    }
    // The window goes first, while the database it reads is still there. The two hooks are emptied
    // because the functions the tests install capture the fixture and must not outlive it.
    void TearDown() override {
        list_.reset();
        MuhasebeFisiKesiciKur({});
        StokSeciciKur({});
        ProductionTest::TearDown();
    }
    // Opening a list replaces the one held in list_, so a reference from an earlier call is no
    // longer valid. The grid gets the focus because the keys of the tests go to the focused
    // widget.
    TFUretemirleri& liste() {
        list_ = std::make_unique<TFUretemirleri>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->grid()->setFocus();
        return *list_;
    }
    // The caption must match the menu text exactly. A miss is recorded as a failure and gives
    // null, which the callers use without a check.
    QAction* menuItem(const QString& caption) {
        for (QAction* a : list_->popupMenu()->actions())
            if (a->text() == caption)
                return a;
        ADD_FAILURE() << "no menu item " << caption.toStdString();
        return nullptr;
    }
    // Key on the list; the dialog it opens is driven by `drive`.
    void emirle(Qt::Key Tus, const std::function<void(TFUremirnew&)>& drive) {
        // The driver is set before the key is pressed, since the key opens a modal dialog and
        // pressKey does not return until that dialog is closed.
        driveNextModal([drive](QDialog* d) {
            auto* F = qobject_cast<TFUremirnew*>(d);
            ASSERT_NE(F, nullptr);
            EXPECT_TRUE(fitsTheScreen(F));
            drive(*F);
            // A dialog the test leaves open, such as one whose save was refused, is closed here so
            // that the key press can return.
            if (F->isVisible())
                F->reject();
        });
        pressKey(Tus);
    }
    // A new order of Miktar sets saved by the writer in state Durum.
    int emir(double Miktar, int Durum, int Recete = 0) {
        // Orders made by this helper get their number from the quantity, so five sets become UE-5,
        // and take SET-01 when no recipe is given.
        UrfbasKaydi k;
        UrfbasTemizle(k);
        k.Fisno = QStringLiteral("UE-%1").arg(Miktar);
        k.Recete = Recete ? Recete : set_;
        k.Miktar = Miktar;
        k.Durum = Durum;
        k.Girdepo = 1;
        k.Cikdepo = 2;
        k.Kayitmodu = 1;
        // The work table is emptied before the lines are generated, so several orders can be made
        // one after another without sharing lines.
        UretimSatirlariYukle(c(), k, 1);
        GirdiCiktiYarat(c(), k.Recete, k.Miktar);
        std::vector<UrfsatKaydi> s = UretimCalismaSatirlari(c());
        UretimEmriServisi(c()).Kaydet(k, s);
        return k.Sirano;
    }
    // One text per row, code, quantity and price, taken from the model and not from the painted
    // cells. Numbers therefore appear without the grid's formatting, as in "BRT 5 120".
    static QStringList izgara(const ormo::ui::GridView* G) {
        QStringList v;
        const ormo::ui::GridModel& m = G->gridModel();
        for (int r = 0; r < m.rowCount(); ++r)
            v << m.value(r, QStringLiteral("Kod")).toString() + u' ' +
                     m.value(r, QStringLiteral("Miktar")).toString() + u' ' +
                     m.value(r, QStringLiteral("Fiyat")).toString();
        return v;
    }
    // Movements as card, type, warehouse and quantity, in the order of their keys; 71 is an input
    // taken out and 70 an output put in.
    QStringList hareketler() {
        ormo::db::Query q(c(), QStringLiteral("SELECT Stsirano, Sttur, Stdepono, Stasilmik FROM "
                                              "Stokhar WHERE Sttur IN (70, 71) ORDER BY Stharkod"));
        QStringList v;
        for (q.open(); !q.eof(); q.next())
            v << QStringLiteral("%1:%2:%3:%4")
                     .arg(q.asInt(QStringLiteral("Stsirano")))
                     .arg(q.asInt(QStringLiteral("Sttur")))
                     .arg(q.asInt(QStringLiteral("Stdepono")))
                     .arg(q.asDouble(QStringLiteral("Stasilmik")));
        return v;
    }
    double kart(const char* Alan, int Stsirano) {
        return scalar(QStringLiteral("SELECT ") + QLatin1String(Alan) +
                          QStringLiteral(" FROM Stokkart WHERE Stsirano = :S"),
                      {{QStringLiteral("S"), Stsirano}})
            .toDouble();
    }

    std::unique_ptr<TFUretemirleri> list_;
    int set_ = 0;
};

} // namespace

// The same order is opened four times from the list: F7 enters it, F8 changes it twice and F4
// inspects it. Each step starts from what the one before it saved.
TEST_P(WorkOrderWindows, AnOrderOfFiveKitsIsEnteredFinishedChangedAndTakenBackByKeys) {
    ScriptedMessages m;
    TFUretemirleri& L = liste();
    EXPECT_EQ(L.windowTitle(), QStringLiteral("Üretim Emirleri"));
    emirle(Qt::Key_F7, [&](TFUremirnew& F) {
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        // An expected message is queued before the key that causes it, because the sink answers
        // while the key is being handled. F4 in the dialog makes the lines and needs a recipe and
        // a quantity first.
        m.expect(QStringLiteral("Bir reçete seçmelisiniz !.."));
        pressKey(Qt::Key_F4);
        retypeText(F.EFisno, QStringLiteral("UE-1"));
        F.ERecete->setCurrentIndex(F.ERecete->findText(QStringLiteral("SET-01")));
        // Setting the index from code does not emit activated in Qt, so the signal is sent by hand
        // as a user's choice would send it. The description box must then follow the code box.
        Q_EMIT F.ERecete->activated(F.ERecete->currentIndex());
        EXPECT_EQ(F.ERecaciklama->currentText(), QStringLiteral("SET-01 reçetesi"));
        m.expect(QStringLiteral("Üretilecek Miktarı Girmelisiniz !.."));
        pressKey(Qt::Key_F4);
        F.EMiktar->setValue(5);
        pressKey(Qt::Key_F4);
        EXPECT_EQ(izgara(F.Dbgirisler),
                  (QStringList{QStringLiteral("BRT 5 120"), QStringLiteral("YLK 10 50")}));
        // The cost of the inputs is 5 times 120 plus 10 times 50, which is 1100, and goes to the
        // single output as 1100 / 5 = 220.
        EXPECT_EQ(izgara(F.Dbcikislar), QStringList{QStringLiteral("SET 5 220")});
        // Finished under depot control: both warehouses are asked for.
        F.EDurum->button(2)->click();
        m.expect(QStringLiteral("Giriş Deposunu Girmelisiniz !.."));
        pressKey(Qt::Key_F9);
        F.EUrgirdepo->setCurrentIndex(F.EUrgirdepo->findText(QStringLiteral("Merkez")));
        m.expect(QStringLiteral("Çıkış Deposunu Girmelisiniz !.."));
        pressKey(Qt::Key_F9);
        F.EUrcikdepo->setCurrentIndex(F.EUrcikdepo->findText(QStringLiteral("Üretim")));
        // The clear button takes the box back to its empty first entry, and the save must ask for
        // the warehouse again as if it had not been chosen.
        F.BCikdepoSil->click();
        EXPECT_EQ(F.EUrcikdepo->currentIndex(), 0);
        m.expect(QStringLiteral("Çıkış Deposunu Girmelisiniz !.."));
        pressKey(Qt::Key_F9);
        F.EUrcikdepo->setCurrentIndex(F.EUrcikdepo->findText(QStringLiteral("Üretim")));
        pressKey(Qt::Key_F9);
        EXPECT_FALSE(F.isVisible());
    });
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(hareketler(), (QStringList{QStringLiteral("1:71:1:5"), QStringLiteral("3:70:2:5"),
                                         QStringLiteral("2:71:1:10")}));
    // After the save the list stands on the new order and shows it without being opened again.
    EXPECT_EQ(L.currentValue(QStringLiteral("Fisno")).toString(), QStringLiteral("UE-1"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Kod")).toString(), QStringLiteral("SET-01"));

    // The baret's used quantity typed as 6 in its grid: the card moves by one.
    emirle(Qt::Key_F8, [&](TFUremirnew& F) {
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Düzeltme"));
        // The grid is on the second page; a widget on a hidden page could not take the focus for
        // the keys that follow.
        F.Sayfalar->setCurrentIndex(1);
        ormo::ui::GridView* g = F.Dbgirisler;
        g->setFocus();
        g->setCurrentIndex(
            g->gridModel().index(0, g->gridModel().columnOf(QStringLiteral("Miktar"))));
        // F2 opens the cell's editor and Return stores the typed value in the line. F9 afterwards
        // writes it to the order.
        pressKey(Qt::Key_F2);
        typeText(QStringLiteral("6"));
        pressKey(Qt::Key_Return);
        EXPECT_EQ(izgara(g).at(0), QStringLiteral("BRT 6 120"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(kart("Satilan", 1), 6);
    EXPECT_EQ(hareketler().at(0), QStringLiteral("1:71:1:6"));

    // In production again, and 4 sets instead of 5: no movement, the cards' last prices as they
    // were, every line rescaled with the warning.
    const double sonAlis = kart("Sonalfiy", 3);
    // Going back to production and changing the quantity in one save makes both effects meet: the
    // movements are removed and the lines take their new size without being posted.
    emirle(Qt::Key_F8, [&](TFUremirnew& F) {
        F.EDurum->button(1)->click();
        F.EMiktar->setValue(4);
        m.expect(QStringLiteral("Değişen Üretim Miktarı Stoğa Otomatik Olarak Yansıtıldı !.."));
        pressKey(Qt::Key_F9);
        EXPECT_FALSE(F.isVisible());
    });
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(hareketler().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Stharno) FROM Urfsat")).toInt(), 0);
    // Four sets need 4 barets and 8 vests, so the sum is 12. The 6 barets typed before are gone:
    // scaling that figure would have given 4.8 and a sum of 12.8.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Miktar) FROM Urfsat WHERE Tip = 1")).toDouble(),
              12);
    EXPECT_EQ(kart("Satilan", 1), 0);
    EXPECT_EQ(kart("Alinan", 3), 0);
    EXPECT_EQ(kart("Sonalfiy", 3), sonAlis);

    // Inspecting shows the stored lines and cannot save.
    emirle(Qt::Key_F4, [&](TFUremirnew& F) {
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("İnceleme"));
        EXPECT_FALSE(F.BKaydet->isVisible());
        EXPECT_EQ(izgara(F.Dbcikislar), QStringList{QStringLiteral("SET 4 220")});
        // F9 must do nothing here, which shows in the dialog staying open; emirle closes it
        // afterwards.
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible());
    });
}

// The two boxes read the recipes in slices on demand. The test places SET-01 in the middle of a
// long list and checks that opening, stepping and dropping down the list stay well short of
// reading it whole.
TEST_P(WorkOrderWindows, TheRecipeBoxesOverManyRecipesReadOnlyTheRecipesAboutTheOrders) {
    // Recipes for several slices of the boxes' list, by description: SET-01 among them.
    const int receteler = 1000;
    // The first half of the descriptions begins with A and the second with T. "SET-01 reçetesi"
    // sorts between them, with A0499 before it and T0500 after it, which gives the neighbours the
    // keys must reach.
    for (int i = 0; i < receteler; ++i)
        c().exec(QStringLiteral("INSERT INTO Uretbas (Sirano, Kod, Aciklama) VALUES (:S, :K, :A)"),
                 {{QStringLiteral("S"), 100 + i},
                  {QStringLiteral("K"), QStringLiteral("R%1").arg(i, 4, 10, QChar(u'0'))},
                  {QStringLiteral("A"), QStringLiteral("%1%2 reçetesi")
                                            .arg(QChar(i < receteler / 2 ? u'A' : u'T'))
                                            .arg(i, 4, 10, QChar(u'0'))}});
    const int sirano = emir(5, 0);
    // The dialog is opened without the list, so its record has to be filled and its mode set
    // before it is shown.
    const auto ac = [&](TFUremirnew& F, int Mod) {
        ormo::db::Query q(c());
        UrfbasTemizle(F.Kayit);
        UrfbasOku(sirano, q, F.Kayit);
        F.Kayit.Kayitmodu = Mod;
        return showActive(&F);
    };
    // The boxes list an empty entry before the recipes read on demand.
    const auto okunan = [](const TFUremirnew& F) {
        const auto* liste = qobject_cast<const QConcatenateTablesProxyModel*>(F.ERecete->model());
        return qobject_cast<const ormo::ui::GridModel*>(liste->sourceModels().constLast())
            ->rowsRead();
    };
    ScriptedMessages m;
    {
        TFUremirnew F;
        ASSERT_TRUE(ac(F, 4));
        EXPECT_EQ(F.ERecete->currentText(), QStringLiteral("SET-01"));
        EXPECT_EQ(F.ERecaciklama->currentText(), QStringLiteral("SET-01 reçetesi"));
        // One model serves both boxes, so the count of rows read covers the two of them together.
        EXPECT_EQ(F.ERecaciklama->model(), F.ERecete->model());
        EXPECT_LT(okunan(F), receteler / 2);
    }
    // Changed: the next recipe by a key in either box shows in both; the order saves it.
    TFUremirnew F;
    ASSERT_TRUE(ac(F, 2));
    F.ERecaciklama->setFocus();
    pressKey(Qt::Key_Down);
    // SET-01 is the 501st recipe by description, so one step down gives T0500 and the code box
    // follows. Two steps up from there pass SET-01 and end at A0499.
    EXPECT_EQ(F.ERecaciklama->currentText(), QStringLiteral("T0500 reçetesi"));
    EXPECT_EQ(F.ERecete->currentText(), QStringLiteral("R0500"));
    F.ERecete->setFocus();
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Up);
    EXPECT_EQ(F.ERecete->currentText(), QStringLiteral("R0499"));
    EXPECT_EQ(F.ERecaciklama->currentText(), QStringLiteral("A0499 reçetesi"));
    // Opening the drop-down makes the view ask for rows to show, which could pull in the whole
    // list; the count is checked again after it.
    F.ERecete->showPopup();
    QCoreApplication::processEvents();
    F.ERecete->hidePopup();
    EXPECT_LT(okunan(F), receteler / 2);
    // The empty entry takes the recipe out of both boxes; the order cannot be saved so (the
    // save first makes the lines of an empty sheet, which asks for the recipe too).
    F.ERecaciklama->setFocus();
    // Home goes to the empty entry that stands before the recipes.
    pressKey(Qt::Key_Home);
    EXPECT_EQ(F.ERecaciklama->currentText(), QString());
    EXPECT_EQ(F.ERecete->currentText(), QString());
    // The two texts differ in their capitals: the first comes from making the lines and the second
    // from the save's own check, and they must appear in this order.
    m.expect(QStringLiteral("Bir reçete seçmelisiniz !.."));
    m.expect(QStringLiteral("Bir Reçete Seçmelisiniz !.."));
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(m.allAnswered());
}

// Three orders run through the list's commands: bitmis is finished and later posted, iki is
// unfinished with two outputs, and kopya is the copy of bitmis. Most steps depend on the state the
// earlier ones left.
TEST_P(WorkOrderWindows, TheListCopiesRecomputesSwapsPostsPrintsAndDeletes) {
    ScriptedMessages m;
    const int bitmis = emir(5, 2);
    const int iki = emir(
        2, 0,
        recete(QStringLiteral("IKI"), {satir(1, 1, 1, 1), satir(2, 2, 3, 1), satir(3, 2, 2, 1)}));
    // The baret and BRT2 share group 1 while the helmet KSK is in group 2, which sets up one
    // accepted and one refused card for the swap below.
    c().exec(QStringLiteral("UPDATE Stokkart SET Stokgrup = 1 WHERE Stsirano = 1"));
    c().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Stokgrup) VALUES "
                            "(4, 'KSK', 'Kask', 2), (5, 'BRT2', 'Baret Beyaz', 1)"));
    TFUretemirleri& L = liste();
    ASSERT_EQ(L.currentKey().toInt(), iki);

    // A finished order's copy is a new order whose lines are generated afresh at the prices of
    // today, posted when saved finished.
    hareket(9, 1, 1, 130);
    L.moveTo(QStringLiteral("Sirano"), bitmis);
    emirle(Qt::Key_F6, [&](TFUremirnew& F) {
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        EXPECT_EQ(F.EFisno->text(), QStringLiteral("UE-5"));
        // The copy opens with no lines. They are made by the save itself, as F9 is the only key
        // pressed here.
        EXPECT_TRUE(izgara(F.Dbgirisler).isEmpty());
        pressKey(Qt::Key_F9);
    });
    const int kopya = L.currentKey().toInt();
    EXPECT_NE(kopya, bitmis);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fiyat FROM Urfsat WHERE Urembasno = :S AND Stsirano "
                                    "= 1"),
                     {{QStringLiteral("S"), kopya}})
                  .toDouble(),
              130);
    // Three movements of the order and three of its copy.
    EXPECT_EQ(hareketler().size(), 6);

    // The recompute refuses two outputs; the swap a finished order and a card of another group.
    L.moveTo(QStringLiteral("Sirano"), iki);
    m.expect(QStringLiteral("Birden fazla çıktı olan emirde bu işlemi yapamazsınız."));
    menuItem(QStringLiteral("Çıkan Maliyeti Yeniden Hesapla"))->trigger();
    L.moveTo(QStringLiteral("Sirano"), bitmis);
    m.expect(QStringLiteral("Bu üretim tamamlanmış !.."));
    L.BUrunDegistir->click();
    EXPECT_TRUE(m.allAnswered());

    // This takes the place of the card picker. With an empty search it returns KSK and with some
    // text BRT2, so the test chooses the card by what stands in the box before F10.
    StokSeciciKur([this](QWidget*, const StokSecimIstegi& i) {
        StokSecimSonucu s;
        s.Sonuc = 1;
        s.Stsirano = scalar(QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stokkod = :K"),
                            {{QStringLiteral("K"),
                              i.Aranan.isEmpty() ? QStringLiteral("KSK") : QStringLiteral("BRT2")}})
                         .toInt();
        s.Stokkod = i.Aranan.isEmpty() ? QStringLiteral("KSK") : QStringLiteral("BRT2");
        return s;
    });
    L.moveTo(QStringLiteral("Sirano"), iki);
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFUretemirstdegis*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(fitsTheScreen(F));
        EXPECT_EQ(F->LRecete->text(), QStringLiteral("IKI reçetesi"));
        m.expect(QStringLiteral("Ürün Seçmediniz !.."));
        // The dialog asks in turn for the product to replace and for the new one; both refusals
        // leave it open.
        pressKey(Qt::Key_F9);
        F->EStoks->setCurrentIndex(F->EStoks->findText(QStringLiteral("Baret")));
        m.expect(QStringLiteral("Yeni Ürün Seçmediniz !.."));
        pressKey(Qt::Key_F9);
        F->EStkod->setFocus();
        m.expect(QStringLiteral("Aynı gruptan bir ürün seçmelisiniz !.."));
        // The box is empty, so the picker returns KSK of group 2. The card is refused at once and
        // its code is not left in the box.
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->EStkod->text(), QString());
        // The text x stands for any search; it makes the picker return BRT2, whose group matches
        // the baret's.
        F->EStkod->setText(QStringLiteral("x"));
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->EStkod->text(), QStringLiteral("BRT2"));
        pressKey(Qt::Key_F9);
        EXPECT_FALSE(F->isVisible());
    });
    L.BUrunDegistir->click();
    EXPECT_TRUE(m.allAnswered());
    // Card 5 is BRT2, now on one line of the order, which shows that F9 wrote the swap.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Urfsat WHERE Urembasno = :S AND "
                                    "Stsirano = 5"),
                     {{QStringLiteral("S"), iki}})
                  .toInt(),
              1);

    // Posted: the journal number shows, a second posting is refused, and so is the delete.
    MuhasebeFisiKesiciKur([this](QWidget*, int Tip, int Belge, int, double Tutar, int& Fis) {
        EXPECT_EQ(Tip, 13);
        EXPECT_EQ(Tutar, 5);
        c().exec(QStringLiteral("INSERT INTO Fishead (Sirano, Yevmiyeno) VALUES (40, 812)"));
        Fis = 40;
        return UretimEmriMuhasebeIsaretiKoy(c(), Belge, Fis);
    });
    L.moveTo(QStringLiteral("Sirano"), bitmis);
    menuItem(QStringLiteral("Muhasebe Fişini Oluştur"))->trigger();
    // The list is read again after the posting and must still stand on the same order.
    EXPECT_EQ(L.currentKey().toInt(), bitmis);
    EXPECT_EQ(L.currentValue(QStringLiteral("Yevmiyeno")).toInt(), 812);
    m.expect(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."));
    menuItem(QStringLiteral("Muhasebe Fişini Oluştur"))->trigger();
    m.expect(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."));
    // A posted order is refused before the usual question about deleting; had the question come,
    // the sink would have met a message it did not expect.
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());

    // Printed on the shipped layout of kind 123.
    SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
    // The shipped layouts are loaded first, as the report below is prepared from one of them by
    // its name.
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    ormo::report::Report rapor;
    ASSERT_TRUE(L.EmirRaporuHazirla(rapor, QStringLiteral("Üretim Emri")));
    const QString metin =
        pdfText(rapor.prepare(), folder_->programFolder() + QStringLiteral("emir.pdf"));
    // The order printed is bitmis, on which the list still stands. Its output price of 220 appears
    // with a decimal comma and four places.
    for (const char* parca : {"ÜRETİM EMRİ", "SET-01 - SET-01 reçetesi", "Baret", "Yelek",
                              "Saha Ekipman Seti", "220,0000"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n"
                                                              << metin.toStdString();

    // The copy, finished and not posted, deleted: its movements go, the cards give them back.
    L.moveTo(QStringLiteral("Sirano"), kopya);
    // Read just before the delete, so the check needs only the copy's own 5 barets and not the
    // history of the card.
    const double satilan = kart("Satilan", 1);
    // The second argument is the answer given to the question, here the one that lets the delete
    // go on.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(hareketler().size(), 3);
    EXPECT_EQ(kart("Satilan", 1), satilan - 5);
    // The finished order and iki are left.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Urfbas")).toInt(), 2);
}

// A text typed in the list sorted by a column finds the first order whose value there begins
// with it, the recipe's code and name too, over the order's own values: the list is never
// walked for it. A text no order begins with leaves the cursor where it was.
TEST_P(WorkOrderWindows, ATypedTextFindsTheFirstOrderInTheSortedColumn) {
    // The three orders are numbered UE-2, UE-3 and UE-4. The last two share SET-01, so a search
    // for S has two matches and must stop at the first, uc.
    const int iki =
        emir(2, 0, recete(QStringLiteral("IKI"), {satir(1, 1, 1, 1), satir(2, 2, 3, 1)}));
    const int uc = emir(3, 0);
    const int dort = emir(4, 0);
    TFUretemirleri& L = liste();
    struct Durum {
        const char* alan;
        const char* metin;
        int beklenen; // 0: the cursor stays
    };
    const Durum durumlar[] = {{"Recacik", "S", uc},  {"Recacik", "I", iki}, {"Recacik", "Z", 0},
                              {"Kod", "S", uc},      {"Kod", "IK", iki},    {"Fisno", "UE-4", dort},
                              {"Fisno", "UE-2", iki}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.alan) + " / " + d.metin);
        clickHeader(L, QString::fromLatin1(d.alan));
        // Starting from dort, itself a match for S, shows that the search goes to the first match
        // and does not stay on the current one.
        L.moveTo(QStringLiteral("Sirano"), dort);
        L.grid()->setFocus();
        QStringList okunan;
        // The watch is on just while the text is typed, so the statements of sorting and moving
        // are not collected. It is taken off before okunan goes out of scope, because it holds a
        // reference to it.
        c().setStatementWatch([&](const QString& sql, const QVariantMap&) { okunan << sql; });
        typeText(QString::fromLatin1(d.metin));
        c().setStatementWatch({});
        EXPECT_EQ(L.currentKey().toInt(), d.beklenen ? d.beklenen : dort);
        // A LIKE in any statement would mean the search was done by a pattern in the database
        // instead of over the order's own values.
        for (const QString& sql : okunan)
            EXPECT_FALSE(sql.contains(QStringLiteral(" LIKE "))) << sql.toStdString();
        // The search text is emptied so that the next case starts afresh and its letters are not
        // added to these.
        L.setSearchText({});
    }
}

// Rights are counted from 1: the 17th opens new and copy, the 18th change, swap and recompute, the
// 19th inspect and the 20th delete.
TEST_P(WorkOrderWindows, StokRightsSeventeenToTwentyAndEighteenForTheRecomputeAndTheSwap) {
    emir(1, 0);
    // The first row holds the sixteen rights before them and must open nothing; each later row
    // adds a single right, so a button tied to the wrong position shows up.
    const struct {
        const char* Haklar;
        bool Yeni, Duzelt, Incele, Sil;
    } durumlar[] = {
        {"11111111111111110000", false, false, false, false},
        {"11111111111111111000", true, false, false, false},
        {"11111111111111110100", false, true, false, false},
        {"11111111111111110010", false, false, true, false},
        {"11111111111111110001", false, false, false, true},
    };
    for (const auto& d : durumlar) {
        setUserRights(QStringLiteral("Stok"), QString::fromLatin1(d.Haklar));
        // A new window is opened for each row, after the rights have been set, so its buttons
        // reflect that row.
        TFUretemirleri& L = liste();
        EXPECT_EQ(L.BYeni->isEnabled(), d.Yeni) << d.Haklar;
        EXPECT_EQ(L.BKopyala->isEnabled(), d.Yeni) << d.Haklar;
        EXPECT_EQ(L.BDuzelt->isEnabled(), d.Duzelt) << d.Haklar;
        EXPECT_EQ(L.BUrunDegistir->isEnabled(), d.Duzelt) << d.Haklar;
        EXPECT_EQ(menuItem(QStringLiteral("Çıkan Maliyeti Yeniden Hesapla"))->isEnabled(), d.Duzelt)
            << d.Haklar;
        EXPECT_EQ(L.Bincele->isEnabled(), d.Incele) << d.Haklar;
        EXPECT_EQ(L.BSil->isEnabled(), d.Sil) << d.Haklar;
    }
}

// Supplies the database engines to the TEST_P cases above, so that each of them runs on both.
ORMO_COMPANY_BACKENDS(WorkOrderWindows);
