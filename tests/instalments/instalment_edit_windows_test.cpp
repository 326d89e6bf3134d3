// An instalment edited and a customer's open instalments spread again from the status window,
// driven offscreen with keys: the moves of an edited amount and their refusals, the view with
// its save hidden, the collected instalment's refusals and the edit's right, and the re-spread
// that saves only at the owed total and refuses when a collection changed it meanwhile.

#include "instalment_fixture.h"
#include "instalments/sozlesme_servisi.h"
#include "instalments/tahsilat_servisi.h"
#include "instalments/windows/tfmusshowsoz.h"
#include "instalments/windows/tfmustakduz.h"
#include "instalments/windows/tfmustaksaydeg.h"
#include "instalments/windows/tfmustaksits.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "support/gui/gui_driver.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// Drives the edit, view, contract and re-spread dialogs of a customer's instalments with keys and
// clicks, then checks both the stored instalments and the status window's list. A case makes its
// sales through the fixture, opens the window with ac(), puts the list on a row with satiraGit()
// and arms driveNextModal() before the key or click that opens a dialog, since the modal dialog
// holds up that call until it is left. duzelt() packs this order for an edited amount. Where a
// save is refused, the expected message and the unchanged amounts are checked together.
class InstalmentEditWindows : public InstalmentWindowTest {
protected:
    // The current instalment's dialog by F8: Tutar typed and saved, then left.
    void duzelt(const QString& Tutar, const QString& Aciklama = {}) {
        // Armed before F8 is pressed, because F8 comes back only when the dialog is closed. A
        // failed ASSERT in here leaves just the handler, not the test that called duzelt().
        driveNextModal([=](QDialog* d) {
            auto* F = qobject_cast<TFMustakduz*>(d);
            ASSERT_NE(F, nullptr);
            EXPECT_EQ(F->windowTitle(), QStringLiteral("Taksit Düzeltme"));
            EXPECT_TRUE(F->BKaydet->isVisible());
            retypeText(F->ETutar, Tutar);
            if (!Aciklama.isEmpty())
                retypeText(F->Eaciklama, Aciklama);
            // A save that goes through closes the dialog, while a refused one leaves it open with
            // the typed amount. The Escape below is for the second case; without it the F8 that
            // opened the dialog would not return.
            pressKey(Qt::Key_F9);
            if (F->isVisible())
                pressKey(Qt::Key_Escape);
        });
        pressKey(Qt::Key_F8);
    }
};
ORMO_COMPANY_BACKENDS(InstalmentEditWindows);

// Next year, so that the due dates counted from it lie in the future on whatever day the tests
// run.
const int kYil = QDate::currentDate().year() + 1;

TEST_P(InstalmentEditWindows, AnEditedAmountMovesOverTheOtherOpenInstalmentsLatestDueFirst) {
    // Each case starts from 900 in three instalments of 300 and edits the first. 200 frees 100,
    // which goes to the last one: 200, 300, 400. 700 needs 400 more: the last gives its whole 300
    // and its row goes, the second gives 100 and keeps 200. 900 uses up both others, so one row is
    // left. 900,01 needs 600,01 where the others hold 600, so nothing changes.
    const struct {
        const char* Tutar;
        std::vector<double> Sonra;
        const char* Mesaj;
    } durumlar[] = {
        {"200", {200, 300, 400}, nullptr},
        {"700", {700, 200}, nullptr},
        {"900", {900}, nullptr},
        {"900,01",
         {300, 300, 300},
         "Kalan taksitlerin toplamı artırdığınız miktardan küçük !..\rArtırabileceğiniz en "
         "büyük miktar : 600,00"},
    };
    int k = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Tutar);
        // A new customer for each case, D1 to D4, keeps the rows of one case out of the amounts of
        // the next. It goes into musteri_ because ac() opens the window for that member.
        musteri_ =
            musteri(QStringLiteral("D%1").arg(++k), QStringLiteral("Deniz"), QStringLiteral("Ak"));
        satis(TaksitliSatis, 900, 0, 3, QDate(kYil, 1, 15), musteri_);
        const auto t = taksitler(musteri_);
        TFMustaksits& w = ac();
        satiraGit(t[0].Sirano, kTaksitSatiri);
        ScriptedMessages m;
        // The scripted message is set before the edit, as the refusal comes up while duzelt() is
        // still running.
        if (d.Mesaj)
            m.expect(QString::fromUtf8(d.Mesaj));
        duzelt(QString::fromLatin1(d.Tutar));
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(miktarlar(musteri_), d.Sonra);
        // The list must stay on the edited instalment and show its stored amount: the new one
        // after a save, the old 300 after the refusal.
        EXPECT_EQ(w.currentValue(QStringLiteral("Sirano")).toInt(), t[0].Sirano);
        EXPECT_DOUBLE_EQ(w.currentValue(QStringLiteral("Taksit")).toDouble(), d.Sonra[0]);
    }
}

TEST_P(InstalmentEditWindows, ASingleOpenInstalmentKeepsItsAmountButTakesADateAndANote) {
    satis(TaksitliSatis, 600, 0, 2, QDate(kYil, 1, 15));
    auto t = taksitler();
    // With the first of the two collected, the second is the only open one, so a changed amount
    // has no other instalment to move to.
    tahsilEt(t[0].Sirano);
    TFMustaksits& w = ac();
    satiraGit(t[1].Sirano, kTaksitSatiri);
    ScriptedMessages m;
    m.expect(TekTaksitDuzeltilemezMesaji());
    duzelt(QStringLiteral("250"));
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 300}));
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMustakduz*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(fitsTheScreen(F));
        // The dialog opens on the stored 300 again; the refused 250 has left no trace.
        EXPECT_DOUBLE_EQ(F->ETutar->value(), 300);
        F->EVade->setFocus();
        F->EVade->setDate(QDate(kYil, 3, 1));
        retypeText(F->Eaciklama, QStringLiteral("Ertelendi"));
        // With the amount untouched the save needs no other open instalment, so date and note go
        // through.
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    // taksitler() returns copies, so the rows are read again to see what the save wrote.
    t = taksitler();
    EXPECT_EQ(t[1].Vade, QDate(kYil, 3, 1));
    EXPECT_EQ(t[1].Aciklama, QStringLiteral("Ertelendi"));
    EXPECT_EQ(t[1].Miktar, 300);
    EXPECT_EQ(w.currentValue(QStringLiteral("Aciklama")).toString(), QStringLiteral("Ertelendi"));
}

TEST_P(InstalmentEditWindows, ACollectedInstalmentIsNeitherEditedNorDeletedAndTheViewSavesNothing) {
    satis(TaksitliSatis, 900, 0, 3, QDate(kYil, 1, 15));
    const auto t = taksitler();
    tahsilEt(t[0].Sirano);
    TFMustaksits& w = ac();
    satiraGit(t[0].Sirano, kTaksitSatiri);
    ScriptedMessages m;
    // The two refusals are expected in the order of the keys below: F8 for the edit, then F3 for
    // the delete.
    m.expect(TahsilEdilmisTaksitDuzeltilemezMesaji()).expect(TahsilEdilmisTaksitSilinmezMesaji());
    pressKey(Qt::Key_F8);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    // The view of an open one: its values with the save hidden; F9 does nothing.
    satiraGit(t[1].Sirano, kTaksitSatiri);
    // The view is the same dialog class as the edit, told apart here by its hidden save button. F9
    // is tried as well, because hiding a button does not by itself show that the key is off too.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMustakduz*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_FALSE(F->BKaydet->isVisible());
        EXPECT_DOUBLE_EQ(F->ETutar->value(), 300);
        EXPECT_EQ(F->LAd->text(), QStringLiteral("Ayşe Kaya"));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible());
        pressKey(Qt::Key_Escape);
    });
    w.Bincele->click();
    // Without right 8 F8 opens nothing.
    setUserRights(QStringLiteral("Taksit"), QStringLiteral("1111111011111"));
    // ac() puts a new window in place of the old one and destroys it, so w must not be used from
    // here on. The window is opened again after the rights were changed, to show how it starts
    // without the edit right.
    TFMustaksits& v = ac();
    EXPECT_FALSE(v.BDuzelt->isEnabled());
    satiraGit(t[1].Sirano, kTaksitSatiri);
    pressKey(Qt::Key_F8);
    // The collected instalment still counts with its 300, as collecting fills Tahmik and leaves
    // Miktar alone.
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 300, 300}));
}

TEST_P(InstalmentEditWindows, CtrlBShowsTheContractOfAnInstalmentAndNoneOfASaleByAmount) {
    const SozlesmeKaydi k = satis(TaksitliSatis, 900, 0, 3, QDate(kYil, 1, 15));
    const auto t = taksitler();
    ac();
    // An empty Tutar marks the case without a contract: it decides below that the message is
    // expected and that the name is empty too.
    const struct {
        int Sirano, Tur;
        const char *Tutar, *Taksitsay;
    } durumlar[] = {
        {t[1].Sirano, kTaksitSatiri, "900,00", "3"},
        {k.Sirano, TaksitliSatis, "", ""}, // a sale by amount names no contract
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Tur);
        satiraGit(d.Sirano, d.Tur);
        ScriptedMessages m;
        if (!*d.Tutar)
            m.expect(QStringLiteral("Sözleşme Bilgilerine Ulaşılamadı !.."));
        // The dialog opens in both cases. Without a contract it comes up with empty labels besides
        // the message, so the handler is needed for each.
        driveNextModal([&](QDialog* dlg) {
            auto* F = qobject_cast<TFMusshowsoz*>(dlg);
            ASSERT_NE(F, nullptr);
            EXPECT_TRUE(fitsTheScreen(F));
            EXPECT_EQ(F->LTutar->text(), QString::fromLatin1(d.Tutar));
            EXPECT_EQ(F->LTaksitsay->text(), QString::fromLatin1(d.Taksitsay));
            EXPECT_EQ(F->LAd->text(), *d.Tutar ? QStringLiteral("Ayşe Kaya") : QString());
            pressKey(Qt::Key_Escape);
        });
        pressKey(Qt::Key_B, Qt::ControlModifier);
        EXPECT_TRUE(m.allAnswered());
    }
}

TEST_P(InstalmentEditWindows,
       APrintOfAContractWantsASaleWithStockLinesAndThePrintButtonListsThePrints) {
    satis(TaksitliSatis, 900, 0, 3, QDate(kYil, 1, 15));
    const auto t = taksitler();
    TFMustaksits& w = ac();
    QMenu* menu = nullptr;
    // The timer is set before the click, as an open popup may hold the click until it is closed.
    // It then fires in the popup's own event loop, or else in the processEvents() after the click,
    // and closes the menu either way. The menu is still used after that, through its actions.
    QTimer::singleShot(0, [&] {
        menu = w.findChild<QMenu*>(QStringLiteral("Yazdirpopup"));
        if (menu)
            menu->close();
    });
    w.BYazdir->click();
    QCoreApplication::processEvents();
    ASSERT_NE(menu, nullptr);
    // Disabled entries get " (-)" behind their text, so one comparison checks order, captions and
    // state. The first entry is such a heading, which cannot be chosen.
    QStringList basliklar;
    for (QAction* a : menu->actions())
        basliklar << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (-)"));
    EXPECT_EQ(basliklar,
              (QStringList{QStringLiteral("Lütfen Yazdıracağınız Belge Tipini Seçiniz  (-)"),
                           QStringLiteral("Müşteri Kalan Taksitlerini Yazdır"),
                           QStringLiteral("Sözleşme Yazdır"), QStringLiteral("Rapor Yazdır"),
                           QStringLiteral("Senet Yazdır"), QStringLiteral("Fatura Yazdır")}));
    ASSERT_TRUE(showActive(&w)) << "back from the popup";
    satiraGit(t[0].Sirano, kTaksitSatiri);
    ScriptedMessages m;
    m.expect(QStringLiteral("Yazdırmak İstediğiniz Sözleşmenin Üzerine Gelip Tekrar Yazdır Deyin."))
        .expect(QStringLiteral("Sadece Stoklu Satışın Faturasını Basabilirsiniz !.."));
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    // Index 5 is the sixth entry, as the disabled heading takes index 0. The list is still on an
    // instalment, so this answers with the second of the two messages.
    menu->actions().at(5)->trigger(); // "Fatura Yazdır" of the button's popup
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(InstalmentEditWindows, ARespreadSavesAtTheOwedTotalAndRefusesWhenACollectionChangedIt) {
    isTablolari();
    // Owing 1,000: 600 in two (one collected) and 700 in two, the later contract last.
    satis(TaksitliSatis, 600, 0, 2, QDate(kYil, 1, 10));
    const SozlesmeKaydi ikinci = satis(TaksitliSatis, 700, 0, 2, QDate(kYil, 2, 10));
    auto t = taksitler();
    tahsilEt(t[0].Sirano);
    TFMustaksits& w = ac();
    // Types an amount into row Satir of the plan. The focus is set first so that the keys reach
    // the grid's cell, and the events are run at the end so that the caller sees the new total.
    const auto tutarYaz = [](TFMustaksaydeg* F, int Satir, const QString& Tutar) {
        ormo::ui::GridModel& g = F->DbTaksits->gridModel();
        F->DbTaksits->setFocus();
        F->DbTaksits->setCurrentIndex(g.index(Satir, g.columnOf(QStringLiteral("Miktar"))));
        typeText(Tutar);
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits after the key
    };
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMustaksaydeg*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Taksit Sayısı Değiştir ..."));
        EXPECT_TRUE(fitsTheScreen(F));
        // 300 is left of the first contract after the collection and 350 twice of the second,
        // which makes 1,000 in three open rows.
        EXPECT_DOUBLE_EQ(F->ETaktoplam->value(), 1000);
        EXPECT_EQ(F->DbTaksits->gridModel().rowCount(), 3) << "the open ones";
        EXPECT_DOUBLE_EQ(F->EToplam->value(), 1000);
        EXPECT_EQ(F->EBastar->date(), QDate::currentDate());
        retypeText(F->ETaksay, QStringLiteral("3"));
        F->EBastar->setDate(QDate(kYil, 5, 15));
        // Spreads 1,000 over three months from 15 May. The rows come to 333, 333 and 334, the last
        // one taking the rest.
        F->BTaksayduz->click();
        EXPECT_EQ(F->DbTaksits->gridModel().rowCount(), 3);
        EXPECT_TRUE(F->BBasla->isEnabled());
        // 333 in place of 334 makes the total 999, and the save is offered only while the plan
        // adds up to the owed 1,000.
        tutarYaz(F, 2, QStringLiteral("333"));
        EXPECT_DOUBLE_EQ(F->EToplam->value(), 999);
        EXPECT_FALSE(F->BBasla->isEnabled()) << "999 is not 1.000";
        F->BTaksitEkle->click();
        EXPECT_EQ(F->DbTaksits->gridModel().rowCount(), 4);
        EXPECT_EQ(F->DbTaksits->currentRow(), 3);
        // The added row is due one month after the last one, which was 15 July, and becomes the
        // current row.
        EXPECT_EQ(ormo::db::dateFromSerial(
                      F->DbTaksits->gridModel().value(3, QStringLiteral("Tarih")).toDouble()),
                  QDate(kYil, 8, 15));
        EXPECT_TRUE(F->BBasla->isEnabled()) << "999 and the added 1";
        {
            // F3 acts on the current row, the one just added, and the answer 1 confirms the
            // delete. The total falls back to 999 until 334 is typed again.
            ScriptedMessages m;
            m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
            pressKey(Qt::Key_F3);
        }
        tutarYaz(F, 2, QStringLiteral("334"));
        EXPECT_TRUE(F->BBasla->isEnabled());
        F->BBasla->click();
    });
    {
        // Catches a message that nobody expects. The delete question was answered by the inner
        // script, so this outer one must have seen none.
        ScriptedMessages m;
        pressKey(Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    }
    t = taksitler();
    // One collected row and the three new ones. The new rows come after it because taksitler()
    // sorts by Sirano.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].Tahmik, 300) << "the collected one stays";
    // The plan's own dates, a month apart from the start date typed. The new rows all belong to
    // the later contract and carry Takno 1, although one of the instalments they replace came from
    // the first contract.
    const QDate vadeler[] = {QDate(kYil, 5, 15), QDate(kYil, 6, 15), QDate(kYil, 7, 15)};
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(t[i].Vade, vadeler[i - 1]);
        EXPECT_EQ(t[i].Takno, 1);
        EXPECT_EQ(t[i].Sozlesme, ikinci.Sirano);
    }
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 333, 333, 334}));
    // Four instalments and the two contracts, each a row of the list.
    EXPECT_EQ(w.rows().rowCount(), 6);

    // Another user collects while the plan is drawn up: its save refuses and changes nothing.
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMustaksaydeg*>(d);
        ASSERT_NE(F, nullptr);
        retypeText(F->ETaksay, QStringLiteral("2"));
        F->BTaksayduz->click();
        // Collecting 333 behind the dialog's back brings the owed total from 1,000 to 667, while
        // the plan on screen still spreads 1,000.
        tahsilEt(t[1].Sirano);
        // Taken after the collection, so that the comparison shows only what the refused save
        // does.
        const auto once = durum();
        ScriptedMessages m;
        m.expect(YenidenDagitimToplamiMesaji());
        F->BBasla->click();
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(durum(), once);
        EXPECT_TRUE(F->isVisible());
        // Reloading drops the outdated plan and shows the two instalments still open, 333 and 334.
        F->SbYenile->click();
        EXPECT_DOUBLE_EQ(F->ETaktoplam->value(), 667);
        EXPECT_EQ(F->DbTaksits->gridModel().rowCount(), 2);
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_A, Qt::ControlModifier);
    // The amounts are those of the first re-spread: the collection changed Tahmik only, and the
    // second plan was left without a save.
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 333, 333, 334}));
}

TEST_P(InstalmentEditWindows, ARespreadOfManyInstalmentsListsEachOfThemInItsOrder) {
    isTablolari();
    // More open instalments than one statement writes, spread again into more still.
    satis(TaksitliSatis, 9000, 0, 900, QDate(kYil, 1, 10));
    ac();
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMustaksaydeg*>(d);
        ASSERT_NE(F, nullptr);
        // A reference to the live model, so the row count after the new spread is read through the
        // same name.
        const ormo::ui::GridModel& g = F->DbTaksits->gridModel();
        ASSERT_EQ(g.rowCount(), 900);
        EXPECT_DOUBLE_EQ(F->EToplam->value(), 9000);
        EXPECT_EQ(ormo::db::dateFromSerial(g.value(899, QStringLiteral("Tarih")).toDouble()),
                  QDate(kYil, 1, 10).addMonths(899));
        retypeText(F->ETaksay, QStringLiteral("1000"));
        F->EBastar->setDate(QDate(kYil, 5, 15));
        F->BTaksayduz->click();
        ASSERT_EQ(g.rowCount(), 1000);
        // The first and last rows and two neighbours in between. Satirno counts from 1 while the
        // grid counts from 0, and 9,000 over 1,000 rows gives 9 in each.
        for (const int satir : {0, 399, 400, 999}) {
            SCOPED_TRACE(satir);
            EXPECT_EQ(g.value(satir, QStringLiteral("Satirno")).toInt(), satir + 1);
            EXPECT_EQ(ormo::db::dateFromSerial(g.value(satir, QStringLiteral("Tarih")).toDouble()),
                      QDate(kYil, 5, 15).addMonths(satir));
            EXPECT_DOUBLE_EQ(g.value(satir, QStringLiteral("Miktar")).toDouble(), 9);
        }
        EXPECT_DOUBLE_EQ(F->EToplam->value(), 9000);
        EXPECT_TRUE(F->BBasla->isEnabled());
        // The save is offered but not taken; the test is about the plan as listed.
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_A, Qt::ControlModifier);
}

// The plan drawn up is the work table's as the grid shows it, and a step changes only its own
// row there: a row edited and left is written again, a row added or deleted is added or taken
// out, so that a plan of thousands is not written whole at each step.
TEST_P(InstalmentEditWindows, EachStepOnThePlanChangesOnlyItsRowOfTheWorkTable) {
    isTablolari();
    satis(TaksitliSatis, 900, 0, 3, QDate(kYil, 1, 10));
    ac();
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMustaksaydeg*>(d);
        ASSERT_NE(F, nullptr);
        const ormo::ui::GridModel& g = F->DbTaksits->gridModel();
        // The work table's rows beside the grid's, row by row.
        const auto ayni = [&] {
            ormo::db::Query q(db(), QStringLiteral("SELECT Satirno, Tarih, Miktar, Durum FROM ") +
                                        db().work(QStringLiteral("Dtahsil")) +
                                        QStringLiteral(" ORDER BY Satirno"));
            int satir = 0;
            for (q.open(); !q.eof(); q.next(), ++satir) {
                SCOPED_TRACE(satir);
                EXPECT_EQ(q.asInt(QStringLiteral("Satirno")),
                          g.value(satir, QStringLiteral("Satirno")).toInt());
                EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Tarih")),
                                 g.value(satir, QStringLiteral("Tarih")).toDouble());
                EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Miktar")),
                                 g.value(satir, QStringLiteral("Miktar")).toDouble());
            }
            EXPECT_EQ(satir, g.rowCount());
        };
        ASSERT_EQ(g.rowCount(), 3);
        ayni();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                              db().work(QStringLiteral("Dtahsil")) +
                              QStringLiteral(" WHERE Durum = 2"))
                      .toInt(),
                  3)
            << "the open instalments as they are";
        // The steps build on each other. 300, 300, 300 becomes 300, 250, 300 by the edit, then
        // 300, 250, 300, 1 by the added row, then 250, 300, 1 by deleting the first.
        const struct {
            const char* adim;
            std::function<void()> yap;
            const char* yazilan; // the one statement the step runs on the work table
        } adimlar[] = {
            {"a row edited and left",
             [&] {
                 F->DbTaksits->setFocus();
                 F->DbTaksits->setCurrentIndex(g.index(1, g.columnOf(QStringLiteral("Miktar"))));
                 typeText(QStringLiteral("250"));
                 pressKey(Qt::Key_Return);
                 QCoreApplication::processEvents(); // the editor commits after the key
                 // Return only ends the editing of the cell; moving up leaves the row, and that is
                 // what writes it.
                 pressKey(Qt::Key_Up);
             },
             "UPDATE"},
            {"a row added", [&] { F->BTaksitEkle->click(); }, "INSERT"},
            {"a row deleted",
             [&] {
                 F->DbTaksits->setFocus();
                 F->DbTaksits->setCurrentRow(0);
                 ScriptedMessages m;
                 m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
                 pressKey(Qt::Key_F3);
             },
             "DELETE"},
        };
        for (const auto& a : adimlar) {
            SCOPED_TRACE(a.adim);
            QStringList yazilanlar;
            // Watches only while the step runs, because the SELECT in ayni() names the same table
            // and would be counted too.
            db().setStatementWatch([&](const QString& sql, const QVariantMap&) {
                if (sql.contains(QLatin1String("Dtahsil")))
                    yazilanlar << sql;
            });
            a.yap();
            // Taken off before the checks, since the watch holds a reference to yazilanlar, which
            // ends with this turn of the loop.
            db().setStatementWatch({});
            // Exactly one statement: a second one, be it a renumbering of the other rows or a
            // fresh read of the table, fails the step.
            ASSERT_EQ(yazilanlar.size(), 1) << yazilanlar.join(u'|').toStdString();
            EXPECT_TRUE(yazilanlar[0].startsWith(QLatin1String(a.yazilan)));
            ayni();
        }
        EXPECT_EQ(g.rowCount(), 3);
        EXPECT_DOUBLE_EQ(g.value(0, QStringLiteral("Miktar")).toDouble(), 250);
        // 250, 300 and the 1 of the added row.
        EXPECT_DOUBLE_EQ(F->EToplam->value(), 551);
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_A, Qt::ControlModifier);
}

} // namespace
