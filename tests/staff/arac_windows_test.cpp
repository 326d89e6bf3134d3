// The vehicle windows driven offscreen with keys: the card list and its dialog (plate checks,
// the account picker, the expense window), the movement list with its postings, sorts and
// search, the routes with their accounts, and the vehicle report with its layouts.

#include "arac_fixture.h"
#include "cashbank/windows/tfgidermodulu.h"
#include "platform/report/render.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/gider_kaynak_acici.h"
#include "shell/ui/stok_secici.h"
#include "staff/arac_servisi.h"
#include "staff/windows/tfarachar.h"
#include "staff/windows/tfaracharnew.h"
#include "staff/windows/tfaractanim.h"
#include "staff/windows/tfaractannew.h"
#include "staff/windows/tfguzercari.h"
#include "staff/windows/tfguzergah.h"
#include "staff/windows/tfguzergahnew.h"
#include "staff/windows/traraclar.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/gui/report_window_checks.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Must match the question of the delete key exactly. It is expected first, and a refusal, where
// there is one, comes after it.
const QString kSilSorusu = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

// Runs the windows on the fixture's data with the pickers replaced by functions that answer at
// once, so F10 opens no further dialog that a test would have to drive.
class AracWindows : public AracTest {
protected:
    void SetUp() override {
        AracTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The pickers choose the account 120.1 and the card MOTORIN.
        CariSeciciKur([](QWidget*, const CariSecimIstegi&) {
            return CariSecimSonucu{true, kNakliyeci, QStringLiteral("120.1"),
                                   QStringLiteral("Nakliyeci")};
        });
        StokSeciciKur([](QWidget*, const StokSecimIstegi&) {
            StokSecimSonucu s;
            s.Sonuc = 1;
            s.Stsirano = kMotorin;
            s.Stokkod = QStringLiteral("MOTORIN");
            return s;
        });
    }
    // The pickers and the expense opener are set through free functions and do not belong to the
    // fixture, so they are cleared here to keep them from reaching the next test.
    void TearDown() override {
        CariSeciciKur(nullptr);
        StokSeciciKur({});
        GiderKaynakAciciKur({});
        AracTest::TearDown();
    }
    // Opens a list window and puts the focus on its grid. pressKey names no target, so without the
    // focus the function keys would not reach the list.
    template <class W> std::unique_ptr<W> ac() {
        auto w = std::make_unique<W>();
        EXPECT_TRUE(showActive(w.get()));
        w->grid()->setFocus();
        return w;
    }
    QString metin(const QString& sql) { return scalar(sql).toString(); }
};
ORMO_COMPANY_BACKENDS(AracWindows);

// Takes one list through new card, edit, lost account, expenses and delete. The keys used are F7
// for new, F8 for edit, F9 for save and F3 for delete.
TEST_P(AracWindows, TheCardDialogChecksThePlateKeepsTheNoteWidthAndTheAccountThatIsThere) {
    ScriptedMessages m;
    auto L = ac<TFAractanim>();
    // The handler is set before the key that opens the dialog: a modal dialog blocks pressKey
    // until it closes, so everything done inside it has to be prepared first.
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFAracTanNew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(fitsTheScreen(F));
        EXPECT_EQ(QApplication::focusWidget(), F->Eplaka);
        // The text is announced before the key that raises it. The refusal leaves the dialog open
        // with the focus on the plate, and the typing below relies on that.
        m.expect(PlakaGirilmeliMesaji());
        pressKey(Qt::Key_F9);
        typeText(QStringLiteral("34AB123"));
        m.expect(PlakaMevcutMesaji());
        pressKey(Qt::Key_F9);
        retypeText(F->Eplaka, QStringLiteral("06TEST06"));
        // Ten characters over the width; the stored note is compared with 40 further down.
        retypeText(F->EAciklama, QString(50, u'a'));
        // F10 on the account code, then on the title: the picker by code, then by title.
        QList<int> siralar;
        // Replaces the fixture's picker with one that gives the same account and also records the
        // sort order it was asked for: 1 from the code field, 2 from the title field.
        CariSeciciKur([&](QWidget*, const CariSecimIstegi& i) {
            siralar << i.SiralamaTuru;
            return CariSecimSonucu{true, kNakliyeci, QStringLiteral("120.1"),
                                   QStringLiteral("Nakliyeci")};
        });
        // The account fields are on the second page, which must be in front before they can take
        // the focus.
        F->Sayfalar->setCurrentIndex(1);
        F->ECarikod->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->ECarikod->text(), QStringLiteral("120.1"));
        EXPECT_EQ(F->EUnvan->text(), QStringLiteral("Nakliyeci"));
        F->EUnvan->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(siralar, (QList<int>{1, 2}));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());
    // Kept for the delete at the end, where this card is the one without movements.
    const int yeni = L->currentKey().toInt();
    EXPECT_EQ(L->currentValue(QStringLiteral("Aracplaka")).toString(), QStringLiteral("06TEST06"))
        << "the list stands on the saved card";
    EXPECT_EQ(metin(QStringLiteral("SELECT Aciklama FROM Araclar WHERE Sirano = %1").arg(yeni)),
              QString(40, u'a'));
    EXPECT_EQ(L->currentValue(QStringLiteral("Carikod")).toString(), QStringLiteral("120.1"));

    // Changed to another vehicle's plate: accepted.
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFAracTanNew*>(d);
        // The plate belongs to the fixture's vehicle. No message is expected, so a refusal here
        // would break the script.
        retypeText(F->Eplaka, QStringLiteral("34AB123"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM Araclar WHERE Aracplaka = '34AB123'")).toInt(),
        2);

    // A hired vehicle whose account is gone opens empty and is saved with none.
    db().exec(QStringLiteral("UPDATE Araclar SET Crsirano = 99 WHERE Sirano = %1").arg(Arac));
    // The list still stands on the other card, so it is moved to the vehicle whose account key 99
    // has no row in Carikart.
    ASSERT_TRUE(L->moveTo(QStringLiteral("Sirano"), Arac));
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFAracTanNew*>(d);
        EXPECT_EQ(F->ECarikod->text(), QString());
        // The key is shown as 0 and not 99, and saving writes that 0 over the dead reference.
        EXPECT_EQ(F->LCrSirano->text(), QStringLiteral("0"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Crsirano FROM Araclar WHERE Sirano = %1").arg(Arac)).toInt(),
        0);

    // "Gider" opens the vehicle's expenses headed by its plate and owner.
    QStringList acilan;
    GiderKaynakAciciKur(
        [&](QWidget*, int Kaynak, int Kaynaksira, const QString& A1, const QString& A2) {
            acilan << QString::number(Kaynak) << QString::number(Kaynaksira) << A1 << A2;
        });
    L->BGider->click();
    EXPECT_EQ(acilan, (QStringList{QStringLiteral("5"), QString::number(Arac),
                                   QStringLiteral("34AB123"), QStringLiteral("Ahmet Kaya")}));
    // The expense area's own window, as the program installs it.
    createTables(SirketVeritabaniSemasi(), {"Giderbas", "Gidhartip", "Gidertur"});
    // The real window reads expense tables that the fixture does not create, which is why they are
    // added just before it is installed.
    GiderKaynakAciciKur(GiderModuluAc);
    driveNextModal([&](QDialog* d) {
        // Here the dialog is a frame around the module, so the module is looked up as a child and
        // not by casting the dialog itself.
        auto* G = d->findChild<TFGidermodulu*>();
        ASSERT_NE(G, nullptr);
        EXPECT_TRUE(fitsTheScreen(d));
        EXPECT_EQ(G->Kaynak, 5);
        EXPECT_EQ(G->Kaynaksira, Arac);
        EXPECT_EQ(G->LAciklama1->text(), QStringLiteral("34AB123"));
        EXPECT_EQ(G->LAciklama2->text(), QStringLiteral("Ahmet Kaya"));
        pressKey(Qt::Key_Escape);
    });
    L->BGider->click();
    // The button and the closed dialog may have taken the focus; F3 has to reach the grid.
    L->grid()->setFocus();

    // A card with movements stays; one without goes.
    hareket(kAracKmTuru, 0);
    // The list stands on the fixture's vehicle, which has just received a movement, so the
    // question is followed by the refusal.
    m.expect(kSilSorusu).expect(HareketliAracSilinmezMesaji());
    pressKey(Qt::Key_F3);
    ASSERT_TRUE(L->moveTo(QStringLiteral("Sirano"), yeni));
    m.expect(kSilSorusu);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    // The card added at the start is gone and the fixture's vehicle is left.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Araclar")).toInt(), 1);
}

// Enters fuel and account movements by keys and checks the rows and balances behind them, then the
// sorts, the search and the deletes.
TEST_P(AracWindows, FuelAndAccountMovementsAreEnteredWithTheirPostingsAndTheListSearches) {
    ScriptedMessages m;
    auto L = ac<TFArachar>();
    ASSERT_EQ(L->Arachtip->count(), 3);
    EXPECT_EQ(anahtarKutusuSecili(L->Arachtip), kAracCariTuru);
    // The type chosen in the list decides what F7 enters and which group of the dialog is shown,
    // so it is set before the key.
    L->Arachtip->setCurrentIndex(1);
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFAracharnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(fitsTheScreen(F));
        EXPECT_EQ(F->LHartip->text(), QStringLiteral("Yakıt Alımı"));
        // Asks whether the group would show when the dialog does, so the answer depends on the
        // group's own state and not on the window being on screen.
        EXPECT_TRUE(F->GStok->isVisibleTo(F));
        EXPECT_FALSE(F->GCari->isVisibleTo(F));
        // Typed without choosing a field: the dialog opens with the focus on the slip number,
        // where Y1 is found after the save.
        typeText(QStringLiteral("Y1"));
        m.expect(PlakaGirilmeliMesaji());
        pressKey(Qt::Key_F9);
        // With the plate given, the next F9 gets one check further and stops at the missing
        // product. Each refusal leaves the dialog open with what was entered.
        anahtarKutusuSec(F->EArackod, Arac);
        // Fuel without a product is taken out of no card.
        m.expect(QStringLiteral("Tanımsız Stok Kart !.."));
        pressKey(Qt::Key_F9);
        F->EStokkod->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->LStokkod->text(), QStringLiteral("MOTORIN"));
        EXPECT_EQ(F->EFiyat->value(), 40) << "the card's sales price";
        // The amount follows the quantity at the price from the card: 50 x 40 = 2000.
        retypeText(F->Emiktar, QStringLiteral("50"));
        EXPECT_EQ(F->ETutar->value(), 2000);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Arachar")).toInt(), 1);
    // Key of the first fuel movement, needed for the delete near the end.
    const int ilk = L->currentKey().toInt();
    EXPECT_EQ(L->currentValue(QStringLiteral("Fisno")).toString(), QStringLiteral("Y1"));
    EXPECT_EQ(metin(QStringLiteral("SELECT Staciklama FROM Stokhar")),
              QStringLiteral("34AB123,MOTORIN,(50 LT)"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar")).toInt(), 0);

    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFAracharnew*>(d);
        // The product code was not typed again, so the dialog must have found it from the stored
        // movement.
        EXPECT_EQ(F->LStokkod->text(), QStringLiteral("MOTORIN"));
        retypeText(F->Emiktar, QStringLiteral("40"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    // The edit lowers the quantity from 50 to 40 and the card follows.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Satilan FROM Stokkart")).toDouble(), 40);

    // A copy is refused its slip number, then gets postings of its own.
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFAracharnew*>(d);
        m.expect(AracFisnoMevcutMesaji());
        pressKey(Qt::Key_F9);
        // The refusal puts the focus on the field to correct. The copy still holds Y1, which the
        // original has.
        EXPECT_EQ(QApplication::focusWidget(), F->EFisno);
        retypeText(F->EFisno, QStringLiteral("Y2"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Stokhar")).toInt(), 2);
    // 40 from the original and 40 from the copy, each with its own stock row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Satilan FROM Stokkart")).toDouble(), 80);

    // An account movement: no account refused, then the picker's account gets the amount.
    L->Arachtip->setCurrentIndex(0);
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFAracharnew*>(d);
        EXPECT_TRUE(F->GCari->isVisibleTo(F));
        EXPECT_FALSE(F->GStok->isVisibleTo(F));
        anahtarKutusuSec(F->EArackod, Arac);
        // The amount is entered directly here and no quantity is typed.
        retypeText(F->ETutar, QStringLiteral("1000"));
        m.expect(QStringLiteral("Bir Cari Hesap Seçmelisiniz !.."));
        pressKey(Qt::Key_F9);
        // The focus lands on the account field, so the F10 that follows opens the picker without
        // another setFocus.
        EXPECT_EQ(QApplication::focusWidget(), F->ECarihesap);
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F->LCarikod->text(), QStringLiteral("120.1"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1")).toDouble(),
              1000);
    // Key of the account movement, used in the search by number and in the last delete.
    const int cari = L->currentKey().toInt();
    // Its amount from 1,000 to 1,200: the balance moves by 200.
    driveNextModal([](QDialog* d) {
        retypeText(qobject_cast<TFAracharnew*>(d)->ETutar, QStringLiteral("1200"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1")).toDouble(),
              1200);

    // Sorted by slip number the typed text finds it; F5 empties the search.
    L->grid()->horizontalHeader()->sectionClicked(1);
    // The header click may leave the focus off the grid, and typed text has to arrive there to
    // search.
    L->grid()->setFocus();
    typeText(QStringLiteral("Y2"));
    EXPECT_EQ(L->currentValue(QStringLiteral("Fisno")).toString(), QStringLiteral("Y2"));
    pressKey(Qt::Key_F5);
    EXPECT_EQ(L->searchText(), QString());
    // The other orders that search, each from an empty text.
    const struct {
        // Number of the column to sort by, the text to type, the field to read from the row found
        // and the value expected in it.
        int sutun;
        QString yazi;
        const char* alan;
        QVariant beklenen;
    } aramalar[] = {
        {5, QStringLiteral("car"), "Arhtip", QStringLiteral("Cari Hesap Hareketi")},
        {5, QStringLiteral("yak"), "Arhtip", QStringLiteral("Yakıt Alımı")},
        {0, QString::number(cari), "Sirano", cari},
    };
    for (const auto& a : aramalar) {
        SCOPED_TRACE(a.yazi.toStdString());
        // Column 5 is clicked in two passes running. If the first text were kept, the second
        // search would be for "caryak".
        L->grid()->horizontalHeader()->sectionClicked(a.sutun);
        L->grid()->setFocus();
        typeText(a.yazi);
        // Lower-case "car" finds "Cari Hesap Hareketi", so the search takes the start of the text
        // and ignores case.
        EXPECT_EQ(L->currentValue(QString::fromLatin1(a.alan)), a.beklenen);
    }
    // By amount the text is collected and the list stays.
    L->grid()->horizontalHeader()->sectionClicked(9);
    L->grid()->setFocus();
    // Taken after the sort, because what matters is that typing does not move the list from where
    // the sort left it.
    const QVariant once = L->currentKey();
    typeText(QStringLiteral("2"));
    EXPECT_EQ(L->searchText(), QStringLiteral("2"));
    EXPECT_EQ(L->currentKey(), once);

    // The delete takes the stock back with the row.
    ASSERT_TRUE(L->moveTo(QStringLiteral("Sirano"), ilk));
    m.expect(kSilSorusu);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    // The first movement stood at 40 after its edit, so 80 falls to 40; the copy and the account
    // movement are the two rows left.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Satilan FROM Stokkart")).toDouble(), 40);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Arachar")).toInt(), 2);
    // And the account's balance with the account movement.
    ASSERT_TRUE(L->moveTo(QStringLiteral("Sirano"), cari));
    m.expect(kSilSorusu);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    // The delete takes back the edited 1200 and not the 1000 first entered.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1")).toDouble(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar")).toInt(), 0);
}

// F4 opens the window with a route's accounts. It has two grids: all accounts to choose from, and
// DbGuzersat with the stops of the route.
TEST_P(AracWindows, ARoutesAccountsAreAddedRemovedAndMovedInTheirWindow) {
    ScriptedMessages m;
    auto L = ac<TFGuzergah>();
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFGuzergahnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(fitsTheScreen(F));
        typeText(QStringLiteral("G1"));
        // Return moves on to the next field, so "G1" and "Merkez" land in the first two fields
        // without setting the focus.
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("Merkez"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    const int rota = L->currentKey().toInt();
    EXPECT_EQ(metin(QStringLiteral("SELECT Baslangic FROM Guzerbas")), QStringLiteral("Merkez"));

    driveNextModal([&](QDialog* d) {
        // As with the expense window, the dialog is a frame and the accounts window is a child in
        // it.
        auto* C = d->findChild<TFGuzercari*>();
        ASSERT_NE(C, nullptr);
        EXPECT_TRUE(fitsTheScreen(d));
        C->grid()->setFocus();
        // "bay" finds Bayi among the titles; then each account goes last, Bayi twice.
        typeText(QStringLiteral("bay"));
        EXPECT_EQ(C->currentValue(QStringLiteral("Unvan")).toString(), QStringLiteral("Bayi"));
        // F7 in this window adds the account under the cursor as the last stop.
        pressKey(Qt::Key_F7);
        ASSERT_TRUE(C->moveTo(QStringLiteral("Crsirano"), kNakliyeci));
        // Moving the row does not promise the focus, and F7 must reach the account grid.
        C->grid()->setFocus();
        pressKey(Qt::Key_F7);
        ASSERT_TRUE(C->moveTo(QStringLiteral("Crsirano"), 2));
        C->grid()->setFocus();
        pressKey(Qt::Key_F7);
        // A reference to the live model, so the row counts below follow each change without
        // fetching it again.
        ormo::ui::GridModel& r = C->DbGuzersat->gridModel();
        ASSERT_EQ(r.rowCount(), 3);
        EXPECT_EQ(r.value(1, QStringLiteral("Unvan")).toString(), QStringLiteral("Nakliyeci"));
        // Grid rows count from 0 and Guzersira from 1. Row 1 is Nakliyeci at position 2; once it
        // is removed, the second Bayi moves from 3 to 2.
        C->DbGuzersat->setCurrentRow(1);
        C->BCikar->click();
        ASSERT_EQ(r.rowCount(), 2);
        EXPECT_EQ(r.value(1, QStringLiteral("Guzersira")).toInt(), 2);
        C->DbGuzersat->setCurrentRow(0);
        C->BYukari->click();
        EXPECT_EQ(C->DbGuzersat->currentRow(), 0) << "the first does not move up";
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F4);
    // Read from the table and not from the grid: the changes were stored as they were made, and
    // Escape did not take them back.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Guzersat WHERE Gbsirano = %1").arg(rota))
                  .toInt(),
              2);

    // The service time and the vehicle, not on the dialog, stay through an edit.
    db().exec(QStringLiteral("UPDATE Guzerbas SET Servis = 2, Arac = %1").arg(Arac));
    // The UPDATE just above names no route because one route exists at this point. The edit then
    // changes a different field, so a save that wrote defaults for fields missing from the dialog
    // would show.
    driveNextModal([](QDialog* d) {
        retypeText(qobject_cast<TFGuzergahnew*>(d)->EBitis, QStringLiteral("Liman"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    // %1 is a column or an expression and %2 the route's key; the copy is checked below with
    // "Servis + Arac" in a single read.
    const QString gizliler = QStringLiteral("SELECT %1 FROM Guzerbas WHERE Sirano = %2");
    EXPECT_EQ(metin(gizliler.arg(QStringLiteral("Bitis")).arg(rota)), QStringLiteral("Liman"));
    EXPECT_EQ(scalar(gizliler.arg(QStringLiteral("Servis")).arg(rota)).toInt(), 2);
    EXPECT_EQ(scalar(gizliler.arg(QStringLiteral("Arac")).arg(rota)).toInt(), Arac);

    // A copy is a new route without accounts, service time or vehicle; the delete takes the
    // accounts with the route.
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F9); });
    pressKey(Qt::Key_F6);
    // After the copy the list stands on the new route, so its key must differ from the original's.
    EXPECT_NE(L->currentKey().toInt(), rota);
    EXPECT_EQ(
        scalar(gizliler.arg(QStringLiteral("Servis + Arac")).arg(L->currentKey().toInt())).toInt(),
        0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Guzerbas")).toInt(), 2);
    // Back to the original, the route that has accounts; deleting the copy would prove nothing
    // about them.
    ASSERT_TRUE(L->moveTo(QStringLiteral("Sirano"), rota));
    m.expect(kSilSorusu);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    // The two stops went with the route, and the copy never had any.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Guzersat")).toInt(), 0);
}

// Switches the report window through its three shapes, checks rows, preview and printed text for
// each, then the plate filter and the export.
TEST_P(AracWindows, TheReportFollowsItsShapeAndPrintsEachLayout) {
    // Sets up the supplied report layouts from the program folder; the printed titles checked
    // below come out of them.
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    const int b = arac(QStringLiteral("06BB06"));
    const int c = arac(QStringLiteral("35CC35"));
    // One movement for each of the three vehicles, so a list of movements and a list of totals by
    // vehicle both have three rows.
    hareket(kAracYakitTuru, 50, 40, {}, Arac, {}, 1000);
    hareket(kAracYakitTuru, 20, 40, {}, b, {}, 500);
    hareket(kAracKmTuru, 0, 0, {}, c, {}, 300);
    auto* R = new TRAraclar;
    ASSERT_TRUE(showActive(R));
    // The window opens on the movement shape before any button is touched.
    EXPECT_EQ(R->reportKind(), 51);
    QTemporaryDir dir;
    // A shape's button, its report number, the rows it should give and the title its printed
    // layout must carry.
    const struct {
        QRadioButton* tip;
        int tur;
        int satir;
        const char* baslik;
    } sekiller[] = {{R->RHareketler, 51, 3, "ARAÇ HAREKETLERİ RAPORU"},
                    {R->RYakit, 52, 3, "ARAÇLARA GÖRE YAKIT RAPORU"},
                    {R->RGruplu, 53, 3, "ARAÇLARA GÖRE TOPLAMLAR"}};
    for (const auto& s : sekiller) {
        SCOPED_TRACE(s.tur);
        // The previous pass ended on the result page, and the filter fields are on the first one.
        R->Sayfalar->setCurrentIndex(0);
        s.tip->setChecked(true);
        EXPECT_EQ(R->reportKind(), s.tur);
        // F9 runs the report from the filter page, so the focus has to be inside it.
        R->EKodbas->setFocus();
        pressKey(Qt::Key_F9);
        ASSERT_EQ(R->result().rowCount(), s.satir);
        EXPECT_EQ(R->Gridgrup->title(), QStringLiteral(" Kayıt Sayısı (3) "));
        // The preview is modal: its closing is arranged before BonizleClick opens it, or the call
        // would wait without end.
        driveNextModal([](QDialog* d) { d->reject(); });
        R->BonizleClick();
        // The page text is read back from a PDF named after the shape, such as 51.pdf, so a pass
        // does not write over another's file.
        const QString yazi = pdfText(R->report().prepare(),
                                     dir.filePath(QString::number(s.tur) + QStringLiteral(".pdf")));
        // The titles have letters outside ASCII, so they are read as UTF-8.
        EXPECT_TRUE(yazi.contains(QString::fromUtf8(s.baslik))) << yazi.toStdString();
        EXPECT_TRUE(yazi.contains(QStringLiteral("34AB123")));
    }
    // Only the end plate: every plate up to it.
    R->Sayfalar->setCurrentIndex(0);
    anahtarKutusuSec(R->EKodbit, Arac);
    R->BSonraClick();
    // The shape is still 53 from the last pass. Up to 34AB123 in plate order there are 06BB06 and
    // 34AB123; 35CC35 comes after it.
    EXPECT_EQ(R->result().rowCount(), 2);

    // "Aktar" writes those rows under the name it proposes.
    const QString satirlar = exportedReportText(*R, QStringLiteral("RArac"), dir.path());
    EXPECT_TRUE(satirlar.contains(QStringLiteral("06BB06")) &&
                satirlar.contains(QStringLiteral("34AB123")))
        << satirlar.toStdString();
    // The export must follow the filter; a row for this plate would mean that it wrote more than
    // the result shown.
    EXPECT_FALSE(satirlar.contains(QStringLiteral("35CC35")));
    R->close();
}

} // namespace
