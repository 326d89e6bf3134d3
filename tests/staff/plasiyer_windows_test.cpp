// The van's windows driven offscreen with keys: the loading with its checks and numbers, the
// van sale with its totals, its two invoices and the settlement it opens, the settlement
// dialog's amounts, keys and postings through its list, and the sales report.

#include "plasiyer_fixture.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "staff/plasiyer/plasiyer_servisi.h"
#include "staff/windows/plasiyer/plasiyer_alanlari.h"
#include "staff/windows/plasiyer/tfplashesap.h"
#include "staff/windows/plasiyer/tfplashesapnew.h"
#include "staff/windows/plasiyer/tfplassatis.h"
#include "staff/windows/plasiyer/tfplasyukle.h"
#include "staff/windows/plasiyer/trplashesap.h"
#include "support/gui/gui_driver.h"
#include "support/gui/report_window_checks.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Spelled out here, while the other messages come from the functions that build them, so a changed
// wording of the list's delete question fails the settlement test.
const QString kHesapSilSorusu = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

// Adds two representatives, each lacking one warehouse, to the company of the base fixture, and
// the helpers that work a window by focus and keys. The tests use these helpers so that a window
// sees the order of events a user causes: the old field loses focus, the new one gains it, then
// the key arrives.
class PlasiyerWindows : public PlasiyerTest {
protected:
    void SetUp() override {
        PlasiyerTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so without
        // this check the cards would be written to a company that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The van warehouse 0 means the representative has none; the loading is expected to refuse
        // this card.
        Depesiz = plasiyer(QStringLiteral("Depesiz"), 0);
        // This one has the van warehouse 2 but the return warehouse 0, so a sale can be prepared
        // and a return still has nowhere to go.
        Iadesiz = plasiyer(QStringLiteral("İadesiz"), 2, 0);
    }
    // Types the quantities into the column of the grid, row by row from the first, each
    // followed by Enter (an empty text leaves the row as it is).
    void yaz(ormo::ui::GridView* Izgara, const QString& Alan, const QStringList& Miktarlar) {
        // Only the starting cell is set, at row 0 of the column. After that the Enter key moves to
        // the next row, so the position in the list decides the row: {7, empty, 2} fills the first
        // and third rows and passes over the second. The events are processed after each Enter so
        // that the window has reacted to one row before the next is typed.
        Izgara->setFocus();
        Izgara->setCurrentIndex(Izgara->gridModel().index(0, Izgara->gridModel().columnOf(Alan)));
        for (const QString& m : Miktarlar) {
            if (!m.isEmpty())
                typeText(m);
            pressKey(Qt::Key_Return);
            QApplication::processEvents();
        }
    }
    // Chooses by the key stored with the entry, not by its text or position. The focus comes
    // first, as the windows react to the box a user is working in.
    void sec(QComboBox* Kutu, int Anahtar) {
        Kutu->setFocus();
        anahtarKutusuSec(Kutu, Anahtar);
    }
    // Presses the button by focus and space bar instead of emitting a click, so the field left
    // behind gets its focus-out handling before the button acts.
    void tikla(QPushButton* Dugme) {
        Dugme->setFocus();
        pressKey(Qt::Key_Space);
    }
    int Depesiz = 0, Iadesiz = 0;
};
ORMO_COMPANY_BACKENDS(PlasiyerWindows);

TEST_P(PlasiyerWindows, TheLoadingRefusesAVanlessRepresentativeAndNothingToLoad) {
    // Two vouchers are already there with a gap between their numbers. The character at index 4 is
    // the digit, giving the keys 101 and 103, which the query for the new voucher leaves out
    // later.
    for (const char* no : {"PLS-1", "PLS-3"})
        db().exec(QStringLiteral("INSERT INTO Depofis (Sirano, Fisno, Depo1, Depo2) VALUES "
                                 "(:S, :F, 1, 2)"),
                  {{QStringLiteral("S"), no[4] == '1' ? 101 : 103},
                   {QStringLiteral("F"), QString::fromLatin1(no)}});
    ScriptedMessages m;
    TFPlasyukle F;
    ASSERT_TRUE(showActive(&F));
    EXPECT_TRUE(fitsTheScreen(&F));
    EXPECT_EQ(QApplication::focusWidget(), F.Eplasiyer);
    // The answer is queued before the key that raises the message. With nobody chosen the button
    // asks for a representative; with the vanless one it complains about the warehouse, whose
    // label shows 0.
    m.expect(PlasiyerSecinizMesaji());
    tikla(F.Bbilhaz);
    sec(F.Eplasiyer, Depesiz);
    EXPECT_EQ(F.LSirano->text(), QStringLiteral("0"));
    m.expect(PlasiyerDepoMesaji());
    tikla(F.Bbilhaz);
    EXPECT_TRUE(m.allAnswered());

    sec(F.Eplasiyer, Plasiyer);
    EXPECT_EQ(F.LSirano->text(), QStringLiteral("2"));
    tikla(F.Bbilhaz);
    ASSERT_EQ(F.DbStSatici->gridModel().rowCount(), 3);
    EXPECT_EQ(QApplication::focusWidget(), F.DbStSatici);
    // The rows are listed but no quantity has been typed, so the save must refuse and leave the
    // grid ready for the quantities typed next.
    m.expect(PlasiyerMiktarMesaji());
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(m.allAnswered()) << "a loading of nothing";
    // S1 7, S2 left, S3 2: the totals follow each row.
    yaz(F.DbStSatici, QStringLiteral("Miktar"), {QStringLiteral("7"), {}, QStringLiteral("2")});
    // 7 + 2 = 9 pieces; the row passed over with an empty text adds nothing to either total.
    EXPECT_EQ(F.Etopmiktar->value(), 9);
    EXPECT_EQ(F.Etoptutar->value(), 80);
    EXPECT_EQ(F.DbStSatici->gridModel().value(2, QStringLiteral("Mevcut")).toDouble(), 4)
        << "the van's stock before the loading";
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(m.allAnswered());
    // The new voucher is the one that is neither 101 nor 103. Its number follows the highest one,
    // 3 + 1 = 4, and does not fill the gap at 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fisno FROM Depofis WHERE Sirano NOT IN (101, 103)"))
                  .toString(),
              QStringLiteral("PLS-4"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Depohar")), 2) << "no line of 0";
    // The van held 4 of card 3 and 2 were loaded, so its warehouse column must read 6.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Depo2 FROM Stokkart WHERE Stsirano = 3")), 6);
    EXPECT_EQ(anahtarKutusuSecili(F.Eplasiyer), 0) << "ready for the next representative";
    EXPECT_EQ(F.DbStSatici->gridModel().rowCount(), 0);
    EXPECT_FALSE(F.BKaydet->isEnabled()) << "a pause before the next loading";
    // qWaitFor keeps the event loop running while it waits, which the window needs to enable the
    // button again; a plain sleep would block it. The wait gives up after 4 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return F.BKaydet->isEnabled(); }, 4000));
}

TEST_P(PlasiyerWindows, TheVanSaleTotalsItsInvoicesAndTheSettlementItOpens) {
    // Answers the account picker with account 2 instead of opening a dialog. The function is
    // installed apart from the window, so the test takes it out again at its end.
    CariSeciciKur([](QWidget*, const CariSecimIstegi&) {
        return CariSecimSonucu{true, 2, QStringLiteral("120.2"), QStringLiteral("İade")};
    });
    ScriptedMessages m;
    TFPlassatis F;
    ASSERT_TRUE(showActive(&F));
    EXPECT_TRUE(fitsTheScreen(&F));
    EXPECT_FALSE(F.BKaydet->isEnabled()) << "nothing prepared";
    sec(F.Eplasiyer, Plasiyer);
    // The two labels are joined to check both at once: van warehouse 2 and return warehouse 3.
    EXPECT_EQ(F.LSirano->text() + F.Liadedepo->text(), QStringLiteral("23"));
    tikla(F.Bbilhaz);
    EXPECT_TRUE(F.BKaydet->isEnabled());
    EXPECT_EQ(F.RCarikart->crsirano(), 1);
    EXPECT_EQ(F.RIadeCari->crsirano(), 2);
    // "Mevcutlar": only the card the van holds.
    tikla(F.Bmevcut);
    EXPECT_EQ(F.DbStSatici->gridModel().rowCount(), 1);
    tikla(F.Bhepsi);
    ASSERT_EQ(F.DbStSatici->gridModel().rowCount(), 3);
    // Cards 1 and 2 are sold although the filter before showed a single card in the van, so the
    // sale is not limited to cards in stock. Card 3 gets no sale quantity and is taken back in the
    // next step.
    yaz(F.DbStSatici, QStringLiteral("Miktar"), {QStringLiteral("50"), QStringLiteral("25")});
    yaz(F.DbStSatici, QStringLiteral("Iade"), {{}, {}, QStringLiteral("2")});
    retypeText(F.Eiskonto, QStringLiteral("100"));
    // The subtotal stays 1000 before the discount. The tax is taken after it: 1000 - 100 = 900, 18
    // % of which is 162, and 900 + 162 = 1062. The 2 pieces taken back are worth 10 and are kept
    // out of these sums, as they are out of the 75 pieces sold (50 + 25).
    EXPECT_DOUBLE_EQ(F.Earatoplam->value(), 1000);
    EXPECT_DOUBLE_EQ(F.EKdv->value(), 162);
    EXPECT_DOUBLE_EQ(F.Etoptutar->value(), 1062);
    EXPECT_DOUBLE_EQ(F.Eiadetutar->value(), 10);
    EXPECT_DOUBLE_EQ(F.Etopmiktar->value(), 75);
    // The settlement of the day opens on the invoices just written; leaving writes none.
    driveNextModal([&](QDialog* d) {
        auto* H = qobject_cast<TFPlashesapnew*>(d);
        ASSERT_NE(H, nullptr);
        // The dialog is opened by the save, so the representative and today's date must already be
        // filled in. Its preparation then finds the 1062 of the invoice just written.
        EXPECT_EQ(anahtarKutusuSecili(H->Eplasiyer), Plasiyer);
        EXPECT_EQ(H->Etarih->date(), QDate::currentDate());
        tikla(H->Bbilhaz);
        EXPECT_DOUBLE_EQ(H->ESattutar->value(), 1062);
        pressKey(Qt::Key_Escape);
    });
    // Opens the dialog from within the save, so the callback above had to be registered first;
    // this call returns after the dialog has closed.
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fbelgeno FROM Fatura WHERE Ftur = 2")).toString(),
              QStringLiteral("SAT1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fbelgeno FROM Fatura WHERE Ftur = 4")).toString(),
              QStringLiteral("İADE1"));
    // The discount is stored on the invoice as a rate: 100 of 1000 is 10 %.
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Fsatiskor FROM Fatura WHERE Ftur = 2")), 10);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatsatir INNER JOIN Fatura ON "
                                  "Fatura.Sirano = Fatsatir.Ffatsirano WHERE Ftur = 4 AND "
                                  "FsStsirano = 3")),
              1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatsatir INNER JOIN Fatura ON "
                                  "Fatura.Sirano = Fatsatir.Ffatsirano WHERE Ftur = 2")),
              2)
        << "a row only taken back is only on the return";
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Plashesap")), 0);
    EXPECT_EQ(anahtarKutusuSecili(F.Eplasiyer), 0);
    EXPECT_FALSE(F.BKaydet->isEnabled());

    // A return without the representative's return warehouse writes nothing.
    sec(F.Eplasiyer, Iadesiz);
    tikla(F.Bbilhaz);
    yaz(F.DbStSatici, QStringLiteral("Iade"), {QStringLiteral("1")});
    // The state is read after the typing and before the save, so the comparison shows what the
    // refused save did.
    const QString once = durum();
    m.expect(PlasiyerIadeDepoMesaji());
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(durum(), once);
    CariSeciciKur(nullptr);
}

TEST_P(PlasiyerWindows, TheSettlementDialogComputesTypesThousandsAndSavesThroughItsList) {
    // The invoices are written directly with fixed totals, which keeps the amounts below
    // independent of the sale window. The preparation must take the 1000 of type 2 and leave out
    // the 50 of type 4.
    db().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Fbelgeno, Ftur, Ftarih, Fsatan, Ftutar) "
                             "VALUES (1, 'SAT1', 2, :T, :P, 1000), (2, 'İADE1', 4, :T, :P, 50)"),
              {{QStringLiteral("T"), Gun}, {QStringLiteral("P"), Plasiyer}});
    ScriptedMessages m;
    TFplashesap L;
    ASSERT_TRUE(showActive(&L));
    EXPECT_TRUE(fitsTheScreen(&L));
    driveNextModal([&](QDialog* d) {
        auto* H = qobject_cast<TFPlashesapnew*>(d);
        ASSERT_NE(H, nullptr);
        EXPECT_TRUE(fitsTheScreen(H));
        EXPECT_FALSE(H->BKaydet->isEnabled()) << "not before the preparation";
        sec(H->Eplasiyer, Plasiyer);
        H->Etarih->setDate(Gun);
        tikla(H->Bbilhaz);
        EXPECT_DOUBLE_EQ(H->ESattutar->value(), 1000) << "the day's sales invoices";
        EXPECT_EQ(QApplication::focusWidget(), H->Ekkartsat);
        EXPECT_EQ(H->Ecekcrhesap->crsirano(), 3);
        // 25 and the space bar: 25000, and the cash sales below 0 take the save away.
        typeText(QStringLiteral("25"));
        pressKey(Qt::Key_Space);
        // The space bar multiplies the typed amount by 1000. The cash sales would be 1000 - 25000
        // = -24000, and the save stays disabled until the amount is corrected to 200.
        EXPECT_DOUBLE_EQ(H->Ekkartsat->value(), 25000);
        EXPECT_FALSE(H->BKaydet->isEnabled());
        retypeText(H->Ekkartsat, QStringLiteral("200"));
        EXPECT_TRUE(H->BKaydet->isEnabled());
        retypeText(H->Eceklesat, QStringLiteral("100"));
        retypeText(H->Eacikhesap, QStringLiteral("300"));
        retypeText(H->Eiadetoplam, QStringLiteral("50"));
        // Cash is what remains of the sales: 1000 - 200 - 100 - 300 - 50 = 350. The 120 typed next
        // is added on top, giving 470.
        EXPECT_DOUBLE_EQ(H->Enakitsat->value(), 350);
        retypeText(H->Eaciknak, QStringLiteral("120"));
        EXPECT_DOUBLE_EQ(H->EToplamNakit->value(), 470);
        EXPECT_DOUBLE_EQ(H->Ecektoplam->value(), 300);
        // The first F9 is refused because no cash box is chosen, and the dialog must stay open
        // with its amounts. The second, after choosing box 1, saves and closes it.
        m.expect(PlashesapKasaMesaji());
        pressKey(Qt::Key_F9);
        sec(H->Ekasa, 1);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());
    ASSERT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Plashesap")), 1);
    EXPECT_EQ(L.currentValue(QStringLiteral("Toplamnak")).toDouble(), 470);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 4);
    // The 350 of sales and the 120 are posted together as 470, not as two rows.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 1) << "one cash row";

    // A second settlement of the day is refused at its preparation.
    driveNextModal([&](QDialog* d) {
        auto* H = qobject_cast<TFPlashesapnew*>(d);
        ASSERT_NE(H, nullptr);
        sec(H->Eplasiyer, Plasiyer);
        H->Etarih->setDate(Gun);
        m.expect(PlashesapGunuVarMesaji());
        tikla(H->Bbilhaz);
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());

    // The returns 50 -> 0 take both return movements away.
    driveNextModal([&](QDialog* d) {
        auto* H = qobject_cast<TFPlashesapnew*>(d);
        ASSERT_NE(H, nullptr);
        EXPECT_TRUE(H->BKaydet->isEnabled()) << "an edit saves at once";
        EXPECT_EQ(H->Lplasiyer->text(), QStringLiteral("Ahmet"));
        retypeText(H->Eiadetoplam, QStringLiteral("0"));
        // Without the returns the cash grows by their 50: 1000 - 200 - 100 - 300 = 400.
        EXPECT_DOUBLE_EQ(H->Enakitsat->value(), 400);
        pressKey(Qt::Key_F9);
    });
    // The focus has to be on the list's grid so that F8 edits its current row.
    L.grid()->setFocus();
    pressKey(Qt::Key_F8);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 2);
    // The three return links are summed so that one query shows them all cleared.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Iadecrhar + Iadecrhar2 + Iadecari FROM Plashesap")), 0);
    // The edit rewrites the cash movement to 400 + 120 = 520.
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Giren FROM Kasahar")), 520);

    // The delete takes every posting.
    m.expect(kHesapSilSorusu);
    L.grid()->setFocus();
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Plashesap")) +
                  sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")) +
                  sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")),
              0);
}

TEST_P(PlasiyerWindows, TheReportGivesASaleAndAReturnOfOneDayTwoRows) {
    doldur(Plasiyer, {{1, 10, 0}, {3, 0, 1}});
    PlasiyerSatisKaydet(db(), {Plasiyer, Gun, 1, 2, 0});
    // The settlement carries the amounts with tax: 118 is 100 plus 18 %, and the return 5.9 is 5
    // plus 18 %.
    hesap(118, 0, 0, 0, 5.9);
    auto* R = new TRPlashesap;
    ASSERT_TRUE(showActive(R));
    EXPECT_TRUE(fitsTheScreen(R));
    EXPECT_EQ(R->reportKind(), 28);
    EXPECT_FALSE(R->Baktar->isVisible()) << "no export of its own";
    // Only staff offered to the report are listed.
    EXPECT_EQ(R->EPlasbas->findText(QStringLiteral("Ahmet")) >= 0, true);
    buildByF9(*R, true);
    // The sale and the return share a representative and a day, and still must not be merged into
    // one row.
    EXPECT_EQ(R->resultRowCount(), 2);
    EXPECT_EQ(R->Gridgrup->title(), QStringLiteral(" Plasiyer Satış Kayıtları (2 Kayıt) "));
    R->close();
}

} // namespace
