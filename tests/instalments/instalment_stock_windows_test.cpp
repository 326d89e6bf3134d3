// The sale with stock lines and the collections driven offscreen with keys from the customer
// status window: lines by code, barcode and scale label with the sale's totals, the payment
// page and its plan, a cash collection that leaves a rest, one spread over chosen instalments,
// the cancel and the refusals on rows of the wrong kind.

#include "instalment_fixture.h"
#include "instalments/musteri_durumu.h"
#include "instalments/stoklu_satis.h"
#include "instalments/windows/tfmusstoksat.h"
#include "instalments/windows/tfmustahsilat.h"
#include "instalments/windows/tfmustaksits.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/ui/anahtar_kutusu.h"
#include "stock/stokkart_record.h"
#include "support/gui/gui_driver.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <tuple>

namespace {

// Builds on InstalmentWindowTest with what stock sales need: one parameter row, a scale label
// format and a third stock card. The tests type into the sale's grid through hucre, then read the
// result back either as a number from the grid model with deger or as formatted text from a label
// with etiket. Dialogs are driven by a callback handed to driveNextModal before the key that opens
// them, because that key does not return until the dialog has closed.
class InstalmentStockWindows : public InstalmentWindowTest {
protected:
    void SetUp() override {
        InstalmentWindowTest::SetUp();
        // A skip or a failed assertion in the base SetUp leaves that function alone, so it is
        // asked for again here; without the return the inserts below would run on a database that
        // may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        stokVeBanka();
        // The table is emptied first so that the row inserted next is the single one, whatever the
        // base fixture put there.
        db().exec(QStringLiteral("DELETE FROM Params"));
        db().exec(QStringLiteral("INSERT INTO Params (Defkasa, Taksayisi, Takstokdus, Fatmikfiy, "
                                 "Satfatasagi) VALUES (1, 3, 0, 0, 0)"));
        // A label beginning with 27 holds a 7 digit product code followed by 5 digits of quantity,
        // and the quantity is divided by 1000.
        Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO Kantar (Baskodu, Urunkodlen, "
                                              "Mikkodlen, Mikbolen) VALUES ('27', 7, 5, 1000)"));
        // The barcode is 7 digits long and begins with the label prefix 27, so the same card can
        // be found both by its plain barcode and by a scale label. Its price of 118 includes VAT,
        // which lets a test see the tax being taken out.
        StokKartBilgi k;
        StokkartTemizle(k);
        k.Stsirano = 3;
        k.Stokkod = QStringLiteral("S3");
        k.Stokadi = QStringLiteral("Peynir");
        k.Barkod = QStringLiteral("2712345");
        k.Kdvorani = QStringLiteral("A");
        k.Fiyat1 = 118;
        k.Kdvdahil1 = 1;
        ormo::db::Query ekle(db(), StokkartEkleSql());
        StokkartYaz(ekle, k, 1);
    }
    // A new sale of kind Tur to the customer, as the status window hands it over.
    void yeniSatis(TFMusstoksat& F, int Tur) {
        // The record is cleared before the three fields are set; the other way round they would be
        // lost.
        SozlesmeTemizle(F.Kayit);
        F.Kayit.Musteri = musteri_;
        F.Kayit.Tur = Tur;
        F.Kayit.Mod = 1;
    }
    // Types Metin into column Alan of line Satir and leaves the cell with Enter.
    static void hucre(TFMusstoksat& F, int Satir, const char* Alan, const QString& Metin) {
        // Typed keys go to the widget with the focus, so the grid takes it first and the wanted
        // cell is made current before the text is sent. The column is looked up by its field name,
        // so a change of column order does not disturb the tests.
        ormo::ui::GridView* g = F.satirlar();
        g->setFocus();
        g->setCurrentIndex(
            g->model()->index(Satir, g->gridModel().columnOf(QString::fromLatin1(Alan))));
        typeText(Metin);
        pressKey(Qt::Key_Return);
        // The editor commits after the key itself has been handled. Without this the totals read
        // next could still be those from before the entry.
        QCoreApplication::processEvents();
    }
    // A value that is not a number also reads as 0, so an expected 0 would not tell an empty cell
    // from a zero.
    static double deger(TFMusstoksat& F, int Satir, const char* Alan) {
        return F.satirlar()->gridModel().value(Satir, QString::fromLatin1(Alan)).toDouble();
    }
    static QString etiket(TFMusstoksat& F, const char* Ad) {
        return child<QLabel>(&F, QString::fromLatin1(Ad))->text();
    }
};
ORMO_COMPANY_BACKENDS(InstalmentStockWindows);

// The sale goes from its lines to the payment page and then into the tables. The first line is 3 x
// 100 = 300 plus 54 VAT, the second adds 108, which makes 462. A down payment of 62 leaves 400,
// split into four of 100.
TEST_P(InstalmentStockWindows, F7SellsLinesWithTheirTotalsAndAPlan) {
    ScriptedMessages m;
    ac();
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMusstoksat*>(d);
        // Inside a lambda a failed ASSERT leaves the lambda and not the test, so the checks after
        // the key press still run.
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LSoztip->text(), QStringLiteral("Taksitli Satış (Stoklu) - Yeni Kayıt"));
        EXPECT_TRUE(fitsTheScreen(F));
        EXPECT_EQ(emptyVisibleGroups(F), QStringList());
        hucre(*F, 0, "Dfstokkod", QStringLiteral("S1"));
        hucre(*F, 0, "Dfmiktar", QStringLiteral("3"));
        EXPECT_EQ(etiket(*F, "LAratoplam"), QStringLiteral("300,00"));
        EXPECT_EQ(etiket(*F, "LKdvtoplam"), QStringLiteral("54,00"));
        EXPECT_EQ(etiket(*F, "LTutar"), QStringLiteral("354,00"));
        // With a single line the sale's rate is that line's own: 54 of 300 is 18 %.
        EXPECT_DOUBLE_EQ(F->Toplamlar().Kdvor, 18);
        // No quantity is typed for this line, yet it counts at once: 100 plus 8 VAT brings 354 to
        // 462.
        hucre(*F, 1, "Dfstokkod", QStringLiteral("S2"));
        EXPECT_EQ(etiket(*F, "LTutar"), QStringLiteral("462,00")) << "100 more at 8 %";
        pressKey(Qt::Key_F9);
        EXPECT_EQ(child<QTabWidget>(F, QStringLiteral("Sayfalar"))->currentWidget(), F->odeme())
            << "a new sale is saved from its payment page";
        retypeText(F->EPesmiktar, QStringLiteral("62"));
        retypeText(F->ETaksayisi, QStringLiteral("4"));
        // F4 builds the plan from the fields above it, so the down payment and the count have to
        // be typed before it.
        pressKey(Qt::Key_F4);
        EXPECT_EQ(F->DBTaksits->gridModel().rowCount(), 4);
        EXPECT_EQ(F->EToplam->value(), 400);
        // The first F9 only turned to the payment page; this second one saves and closes the
        // dialog, which lets the F7 below return.
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tutar FROM Sozlesme")), 462);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tur FROM Sozlesme")), TaksitliStokluSatis);
    EXPECT_EQ(miktarlar(), (std::vector<double>{100, 100, 100, 100}));
    // One stock movement is written for each of the two lines, and the card's sold quantity rises
    // by the 3 pieces of the first.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar WHERE Sttur = 3")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = 1")), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Giren FROM Kasahar WHERE Tur = 35")), 62);
    // After the save the status window stands on the new sale.
    EXPECT_EQ(w_->currentValue(QStringLiteral("Tur")).toInt(), TaksitliStokluSatis);
}

// The dialog is run directly here, without the status window, and is left with reject because only
// the arithmetic of its lines is looked at.
TEST_P(InstalmentStockWindows, ALineFollowsATypedAmountABarcodeAndAScaleLabel) {
    ScriptedMessages m;
    TFMusstoksat F;
    yeniSatis(F, PesinStokluSatis);
    driveNextModal([&](QDialog*) {
        hucre(F, 0, "Dfstokkod", QStringLiteral("S1"));
        hucre(F, 0, "Dffiyat", QStringLiteral("50"));
        // 250 divided by the typed price of 50 gives 5, so the quantity follows the amount and the
        // price stays.
        hucre(F, 0, "Dfaratutar", QStringLiteral("250"));
        EXPECT_EQ(deger(F, 0, "Dfmiktar"), 5) << "the amount gives the quantity";
        // A price that includes VAT is taken without it.
        hucre(F, 1, "Dfstokkod", QStringLiteral("2712345"));
        // 118 / 1.18 = 100: the card's price is taken down to its net value before it enters the
        // line.
        EXPECT_EQ(deger(F, 1, "Dffiyat"), 100);
        // A scale label: the card by its first 7 digits, the weight from the next 5.
        hucre(F, 2, "Dfstokkod", QStringLiteral("2712345015009"));
        // After the product code 2712345 come the digits 01500, and 1500 / 1000 = 1.5. The closing
        // 9 belongs to neither part.
        EXPECT_EQ(deger(F, 2, "Dfmiktar"), 1.5);
        EXPECT_EQ(deger(F, 2, "Dfstsirano"), 3);
        F.reject();
    });
    F.exec();
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
}

TEST_P(InstalmentStockWindows, F12CollectsInCashAndCtrlPCancels) {
    satis(TaksitliSatis, 1500, 0, 3);
    // The instalment is copied, since the list it comes from is a temporary that is gone after
    // this line.
    const Taksit ilk = taksitler().front();
    TFMustaksits& w = ac();
    // The list mixes contracts and instalments, so a row is found by its number together with its
    // kind.
    satiraGit(ilk.Sirano, kTaksitSatiri);
    pressKey(Qt::Key_F12);
    auto* menu = w.findChild<QMenu*>(QStringLiteral("Tahsilpopup"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible()) << "the type is asked";
    // The callback is set before the menu entry is triggered, because the trigger opens the dialog
    // and waits for it to close.
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMustahsilat*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LTahtiplabel->text(), QStringLiteral("Nakit Tahsilat"));
        EXPECT_TRUE(fitsTheScreen(F));
        EXPECT_EQ(emptyVisibleGroups(F), QStringList());
        EXPECT_EQ(F->ETutar->value(), 500);
        retypeText(F->ETahmiktar, QStringLiteral("300"));
        // 500 due less 300 taken leaves 200, worked out as soon as the amount is typed.
        EXPECT_EQ(F->EKalan->value(), 200);
        pressKey(Qt::Key_F9);
    });
    menu->actions().at(1)->trigger();
    // The collected instalment shrinks to the 300 paid, and the missing 200 becomes a fourth
    // instalment at the end, so the plan still adds up to 1500.
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 500, 500, 200}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Giren) FROM Kasahar WHERE Tur = 36")), 300);
    EXPECT_EQ(w.Dbtahsilat->gridModel().rowCount(), 1);
    EXPECT_EQ(w.currentValue(QStringLiteral("Tahtipadi")).toString(),
              QStringLiteral("NakitTahsil"));

    ScriptedMessages m;
    // The question is scripted before the key that raises it. The answer 1 confirms, as the
    // changes checked below show.
    m.expect(QStringLiteral("Taksit Tahsilini İptal Etmek İstediğinize Emin misiniz ?.."), 1);
    pressKey(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    // The cancel is booked as 300 going out under the same cash type 36, the receipt leaves its
    // grid and the paid amount returns to 0.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Cikan) FROM Kasahar WHERE Tur = 36")), 300);
    EXPECT_EQ(w.Dbtahsilat->gridModel().rowCount(), 0);
    EXPECT_EQ(w.currentValue(QStringLiteral("Odedigi")).toDouble(), 0);
    // A collected instalment gets no second cancel; a contract no cancel at all.
    m.expect(QStringLiteral(
        "Tahsilat İptali İçin Tahsil Edilmiş Bir Taksitin Üzerine Gelmelisiniz !.."));
    pressKey(Qt::Key_P, Qt::ControlModifier);
    satiraGit(ilk.Sozlesme, TaksitliSatis);
    m.expect(QStringLiteral("Tahsilat İptali İçin Bir Taksitin Üzerine Gelmelisiniz !.."));
    pressKey(Qt::Key_P, Qt::ControlModifier);
    m.expect(QStringLiteral("Tahsilat İçin Bir Taksitin Üzerine Gelmelisiniz !.."));
    pressKey(Qt::Key_F12);
    EXPECT_TRUE(m.allAnswered());
}

// Three instalments of 300 meet a payment of 750. The first two are covered in full and the third
// takes 150, so its other 150 stays open as a new instalment.
TEST_P(InstalmentStockWindows, ACollectionAboveTheInstalmentIsSpreadOverChosenOnes) {
    satis(TaksitliSatis, 900, 0, 3);
    const Taksit ilk = taksitler().front();
    TFMustaksits& w = ac();
    satiraGit(ilk.Sirano, kTaksitSatiri);
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMustahsilat*>(d);
        ASSERT_NE(F, nullptr);
        retypeText(F->ETahmiktar, QStringLiteral("750"));
        // The selection dialog opens while the collection dialog is still running, so its callback
        // is set from inside the first one, just before F9.
        driveNextModal([&](QDialog* s) {
            auto* S = qobject_cast<TFMustahsilsec*>(s);
            ASSERT_NE(S, nullptr);
            EXPECT_EQ(S->LMiktar->text(), QStringLiteral("750,00"));
            EXPECT_TRUE(fitsTheScreen(S));
            // The instalment the collection began from is already chosen, which is why 300 shows
            // before a click.
            EXPECT_EQ(S->LSecilmis->text(), QStringLiteral("300,00"));
            for (int r : {1, 2}) {
                S->DbTahsil->setCurrentRow(r);
                S->BSec->click();
            }
            // The three chosen instalments come to 900, but the total stops at the 750 being paid.
            EXPECT_EQ(S->LSecilmis->text(), QStringLiteral("750,00"));
            S->BKaydet->click();
        });
        pressKey(Qt::Key_F9);
    });
    // A double click on an instalment is a cash collection.
    Q_EMIT w.grid()->rowActivated(w.grid()->currentRow());
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 300, 150, 150}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Giren) FROM Kasahar WHERE Tur = 36")), 750);
    // The spread payment leaves one receipt amount of 750, not a share per instalment, and the
    // balance becomes 900 - 750 = 150.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tutar FROM Musteritah")), 750);
    EXPECT_EQ(w.LBakiye->text(), QStringLiteral("150,00"));

    ScriptedMessages m;
    satis(PesinStokluSatis, 0);
    // The sale was added behind the open window, so the list has to be read again before its row
    // can be found.
    w.Yenile();
    satiraGit(static_cast<int>(sayi(QStringLiteral("SELECT MAX(Sirano) FROM Sozlesme"))),
              PesinStokluSatis);
    // A double click on a row that cannot be collected has its own wording, different from the
    // message F12 gives on a contract.
    m.expect(QStringLiteral("Tahsilat için bir taksitin üzerine gelin !.."));
    Q_EMIT w.grid()->rowActivated(w.grid()->currentRow());
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(InstalmentStockWindows, EnterAndADoubleClickActByTheRowsKind) {
    const SozlesmeKaydi k = stokluSatis(TaksitliStokluSatis, {satir(1, 3, 100)}, 0, {150, 150});
    TFMustaksits& w = ac();
    const struct {
        const char* ne;
        // The action is kept as a function because one case presses a key and the other emits the
        // grid's signal. The second captures the window by reference, so the window is opened
        // before the table is built.
        std::function<void()> tus;
        const char* baslik;
    } durumlar[] = {
        {"Enter views the sale", [] { pressKey(Qt::Key_Return); },
         "Taksitli Satış (Stoklu) - İncele"},
        {"a double click edits it", [&] { Q_EMIT w.grid()->rowActivated(w.grid()->currentRow()); },
         "Taksitli Satış (Stoklu) - Düzelt"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        satiraGit(k.Sirano, TaksitliStokluSatis);
        // If no dialog opened, the callback and its checks would be passed over in silence; this
        // flag turns that into a failure.
        bool acildi = false;
        driveNextModal([&](QDialog* dlg) {
            auto* F = qobject_cast<TFMusstoksat*>(dlg);
            ASSERT_NE(F, nullptr);
            acildi = true;
            EXPECT_EQ(F->LSoztip->text(), QString::fromUtf8(d.baslik));
            F->reject();
        });
        d.tus();
        EXPECT_TRUE(acildi);
    }
    // Enter on an open instalment asks the collection's type.
    satiraGit(taksitler().front().Sirano, kTaksitSatiri);
    pressKey(Qt::Key_Return);
    auto* menu = w.findChild<QMenu*>(QStringLiteral("Tahsilpopup"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The menu does not block, so it is still open here and is closed before the test ends.
    menu->hide();
}

// Ten pieces at 100 plus 18 % make 1180, and a down payment of 100 leaves a plan of 1080. Raising
// it to 200 lowers the rest to 980 while the plan stays at 1080, and that difference is refused.
TEST_P(InstalmentStockWindows, ThePaymentPageRefusesAPlanOffTheRestAndACardWithoutABank) {
    ScriptedMessages m;
    TFMusstoksat F;
    yeniSatis(F, TaksitliStokluSatis);
    F.Kayit.Taksitsay = 3;
    driveNextModal([&](QDialog*) {
        hucre(F, 0, "Dfstokkod", QStringLiteral("S1"));
        hucre(F, 0, "Dfmiktar", QStringLiteral("10"));
        pressKey(Qt::Key_F9);
        retypeText(F.EPesmiktar, QStringLiteral("100"));
        pressKey(Qt::Key_F4);
        EXPECT_EQ(F.EToplam->value(), 1080);
        retypeText(F.EPesmiktar, QStringLiteral("200"));
        m.expect(QStringLiteral("Taksit Toplamları Sözleşme Toplamından Farklı Olamaz !.."));
        pressKey(Qt::Key_F9);
        // The plan is built again for the new rest, so that the next F9 gets past the totals and
        // reaches the check of the card's bank.
        pressKey(Qt::Key_F4);
        F.ETaksittip->setCurrentIndex(1);
        EXPECT_TRUE(F.GBanka->isVisible());
        m.expect(QStringLiteral("Kredi kartının çekildiği pos cihazını seçmelisiniz !.."));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible());
        F.reject();
    });
    F.exec();
    EXPECT_TRUE(m.allAnswered());
}

// The plan begins as 1080 in three of 360. Typing 480 into the first leaves 600 for the other two,
// 300 each, and the due dates must stay as they were.
TEST_P(InstalmentStockWindows, AHandEditedPlanRowKeepsItsDueDateAndSpreadsTheRest) {
    ScriptedMessages m;
    TFMusstoksat F;
    yeniSatis(F, TaksitliStokluSatis);
    F.Kayit.Taksitsay = 3;
    QDate ilk;
    driveNextModal([&](QDialog*) {
        hucre(F, 0, "Dfstokkod", QStringLiteral("S1"));
        hucre(F, 0, "Dfmiktar", QStringLiteral("10"));
        pressKey(Qt::Key_F9);
        retypeText(F.EPesmiktar, QStringLiteral("100"));
        // The start date is read from the dialog while it is open, since the saved due dates are
        // compared with it later.
        ilk = F.ETakbastar->date();
        pressKey(Qt::Key_F4);
        ormo::ui::GridModel& g = F.DBTaksits->gridModel();
        F.DBTaksits->setFocus();
        F.DBTaksits->setCurrentIndex(g.index(0, g.columnOf(QStringLiteral("Miktar"))));
        typeText(QStringLiteral("480"));
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits after the key
        pressKey(Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(F.EToplam->value(), 1080);
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(F.exec(), 1);
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
    // The date is filled in by the callback; an invalid one means the callback did not get that
    // far, and the comparison below would have no meaning.
    ASSERT_TRUE(ilk.isValid());
    SozlesmeIcerigi icerik = StokluSatisIcerigi(db());
    // The dialog was run without the status window, so the test saves the contract itself. Before
    // this there are no stored instalments to read.
    SozlesmeServisi(db()).SozlesmeKaydet(F.Kayit, icerik);
    EXPECT_EQ(miktarlar(), (std::vector<double>{480, 300, 300}));
    const auto t = taksitler();
    ASSERT_EQ(t.size(), 3u);
    // Due dates are counted from the first one and not from the row before: a start on 31 January
    // gives the end of February and then 31 March.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(t[static_cast<std::size_t>(k)].Vade, ilk.addMonths(k)) << "row " << k + 1;
}

// The first part goes through refusals on a new sale, with a fresh dialog for each case. The
// second part edits a saved sale whose instalments are partly and then wholly collected, and
// checks that a refused edit leaves the amounts alone.
TEST_P(InstalmentStockWindows, TheStockSaleChecksInTheirOrder) {
    const struct {
        int Tur;
        bool Satirli;
        // Prepares the payment page for the one refusal. One S1 costs 118 with VAT, so a down
        // payment of 118 leaves nothing to split, while 18 leaves 100.
        std::function<void(TFMusstoksat&)> hazirla;
        Qt::Key Tus;
        const char* mesaj;
    } durumlar[] = {
        {TaksitliStokluSatis, true, [](TFMusstoksat& F) { F.ETaksayisi->setValue(0); }, Qt::Key_F4,
         "Taksit Sayısı Seçmelisiniz !.."},
        {TaksitliStokluSatis, true, [](TFMusstoksat& F) { F.EPesmiktar->setValue(118); },
         Qt::Key_F4, "Taksitlenecek Tutar Yok !.."},
        {TaksitliStokluSatis, true,
         [](TFMusstoksat& F) {
             F.EPesmiktar->setValue(18);
             F.EPestarih->setDate({});
         },
         Qt::Key_F9, "Peşinat Tarihini Girmelisiniz !.."},
        {TaksitliStokluSatis, true,
         [](TFMusstoksat& F) {
             F.EPesmiktar->setValue(18);
             anahtarKutusuSec(F.EKasa, 0);
         },
         Qt::Key_F9, "Bir Kasa Seçmelisiniz !.."},
        {PesinStokluSatis, true, [](TFMusstoksat& F) { anahtarKutusuSec(F.EKasa, 0); }, Qt::Key_F9,
         "Bir Kasa Seçmelisiniz !.."},
        {PesinStokluSatis, false, [](TFMusstoksat&) {}, Qt::Key_F9,
         "Satış Tutarı Sıfır Olamaz !.."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.mesaj);
        ScriptedMessages m;
        TFMusstoksat F;
        yeniSatis(F, d.Tur);
        F.Kayit.Taksitsay = 2;
        driveNextModal([&](QDialog*) {
            if (d.Satirli)
                hucre(F, 0, "Dfstokkod", QStringLiteral("S1"));
            // The expected text is queued after this key, so it is the second key that has to
            // raise it, also for the sale without lines.
            pressKey(Qt::Key_F9); // to the payment page
            d.hazirla(F);
            m.expect(QString::fromUtf8(d.mesaj));
            pressKey(d.Tus);
            EXPECT_TRUE(F.isVisible());
            F.reject();
        });
        F.exec();
        EXPECT_TRUE(m.allAnswered());
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sozlesme")), 0);

    // An edit moves only what is open: 1,000 in two of 500, the first collected.
    const SozlesmeKaydi k = stokluSatis(TaksitliStokluSatis, {satir(1, 10, 100)}, 0, {500, 500});
    tahsilEt(taksitler().front().Sirano);
    // Taken after the first collection and before the edits, to be compared once both have been
    // refused.
    const auto once = durum();
    TFMustaksits& w = ac();
    // Four pieces cost 472 with VAT, which lowers the 1000 by 528, more than the 500 still open.
    // Eleven cost 1298, and the extra 298 has no open instalment to go to once both are collected.
    for (const auto& [miktar, mesaj, ikisiTahsilli] :
         {std::tuple("4", "Değiştirdiğiniz miktar kadar tahsil edilmemiş taksidiniz yok!..", false),
          std::tuple("11", "Değişim için tahsil edilmemiş bir taksidiniz olmalıdır!..", true)}) {
        SCOPED_TRACE(mesaj);
        // The collection stays in force for the rest of the test, so this case has to come last.
        if (ikisiTahsilli)
            tahsilEt(taksitler().back().Sirano);
        satiraGit(k.Sirano, TaksitliStokluSatis);
        ScriptedMessages m;
        driveNextModal([&](QDialog* d) {
            auto* F = qobject_cast<TFMusstoksat*>(d);
            ASSERT_NE(F, nullptr);
            hucre(*F, 0, "Dfmiktar", QString::fromLatin1(miktar));
            m.expect(QString::fromUtf8(mesaj));
            pressKey(Qt::Key_F9);
            EXPECT_TRUE(F->isVisible());
            F->reject();
        });
        pressKey(Qt::Key_F8);
        EXPECT_TRUE(m.allAnswered());
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tutar FROM Sozlesme")), 1000);
    // Only the amounts are compared, because the second case collects an instalment after the
    // snapshot was taken.
    EXPECT_EQ(durum()[3], once[3]) << "the instalments' amounts";
    w.close();
}

// The sale starts at 1200 in four of 300. Ten pieces come to 1000 plus 180 VAT, 20 less than
// before, and the last instalment alone gives way, from 300 to 280.
TEST_P(InstalmentStockWindows, F8EditsASaleWithStockLinesOnItsLines) {
    ScriptedMessages m;
    const SozlesmeKaydi k =
        stokluSatis(TaksitliStokluSatis, {satir(1, 12, 100)}, 0, {300, 300, 300, 300});
    ac();
    satiraGit(k.Sirano, TaksitliStokluSatis);
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMusstoksat*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LSoztip->text(), QStringLiteral("Taksitli Satış (Stoklu) - Düzelt"));
        // An edit has no payment page, so a single F9 saves it.
        EXPECT_FALSE(child<QTabWidget>(F, QStringLiteral("Sayfalar"))->isTabVisible(1));
        EXPECT_EQ(deger(*F, 0, "Dfmiktar"), 12);
        hucre(*F, 0, "Dfmiktar", QStringLiteral("10"));
        EXPECT_EQ(etiket(*F, "LTutar"), QStringLiteral("1.180,00"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 300, 300, 280}));
    // The sold quantity goes from 12 to 10 and there is still one stock movement, so the edit does
    // not add a second one beside the first.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = 1")), 10);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 1);
}

} // namespace
