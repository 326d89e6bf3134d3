// The appointment dialog driven offscreen with keys: the end taken from the start, the save
// refused without a person, a new appointment filed under its person with its account, and a
// change that moves it to another person.

#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/planner.h"
#include "shell/mainform/dispatch_table.h"
#include "shell/mainform/window_registry.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/cari_secici.h"
#include "staff/ajanda_servisi.h"
#include "staff/windows/personel_pencereleri.h"
#include "staff/windows/tftimesheet.h"
#include "staff/windows/tftimeshnew.h"
#include "staff_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// Works the appointment dialog and the agenda window as a user would, with keys and clicks, and
// then checks the widgets and the rows left in Planapp and Planlink. SetUp stores one account and
// installs a picker that answers with it at once, so no selection window has to be driven. A modal
// dialog blocks the code that opens it, so its steps are armed with driveNextModal before the key
// or click that brings it up. Messages are announced to ScriptedMessages before the step that
// raises them.
class AjandaPencereleri : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        // Without this the tables would be created on a database the base class may not have
        // opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Planapp", "Planlink", "Hastalar"});
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Telefon1, Sehir) "
                                 "VALUES (5, '120.5', 'Deniz Ltd.', '2125550000', 'İstanbul')"));
        // Stands in for the account selection and returns account 5 with its code and title only.
        // The phone and city that the dialog shows later are not part of this answer.
        CariSeciciKur([](QWidget*, const CariSecimIstegi& i) {
            EXPECT_EQ(i.SiralamaTuru, 1) << "the account is picked by its code";
            return CariSecimSonucu{true, 5, QStringLiteral("120.5"), QStringLiteral("Deniz Ltd.")};
        });
    }
    void TearDown() override {
        // The picker is set through a free function and not held by the fixture, so it would
        // outlive the test if it were not removed here.
        CariSeciciKur(nullptr);
        StaffTest::TearDown();
    }
    // Only marks the card and leaves the name that kart gave it; the person lists below show it as
    // "P1 İsim" or "P2 İsim".
    int planlanan(const QString& Perkod) {
        const int k = kart(Perkod);
        db().exec(QStringLiteral("UPDATE Personel SET Planlama = 1 WHERE Persirano = :K"),
                  {{QStringLiteral("K"), k}});
        return k;
    }
    // The dialog on Kayit, driven by `surus`; its result.
    int ac(TFTimeshnew& d, const std::function<void(TFTimeshnew*)>& surus) {
        // Armed before exec, which returns only once the dialog has closed. When another kind of
        // dialog comes up, the cast hands the steps a null pointer.
        driveNextModal([&](QDialog* w) { surus(qobject_cast<TFTimeshnew*>(w)); });
        // The tests read 1 as saved and -1 as left without saving.
        return d.exec();
    }
    int sayi(const QString& sql) { return scalar(sql).toInt(); }
    // A fresh record with its own Appid but without person, card or description. The end lies one
    // second before 11:30, the same form the agenda gives to three half-hour rows starting at
    // 10:00.
    static AjandaKaydi yeni() {
        AjandaKaydi k;
        k.Appid = YeniAjandaKimligi();
        k.Bastar = k.Bittar = QDate(2026, 3, 10);
        k.Bassaat = QStringLiteral("10:00:00");
        k.Bitsaat = QStringLiteral("11:29:59");
        return k;
    }
};
ORMO_COMPANY_BACKENDS(AjandaPencereleri);

TEST_P(AjandaPencereleri, TheEndFollowsTheStartAndASaveWithoutAPersonIsRefused) {
    ScriptedMessages m;
    // Kisiler and Secili are left unset, so the dialog has nobody to file the appointment under
    // and the save must be refused.
    TFTimeshnew d;
    d.Kayit = yeni();
    const int sonuc = ac(d, [&](TFTimeshnew* F) {
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(fitsTheScreen(F));
        EXPECT_FALSE(F->GAlarm->isVisible()) << "the reminder's values only pass through";
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        EXPECT_EQ(F->EBitsaat->time(), QTime(11, 29, 59));
        EXPECT_EQ(F->EEkledk->value(), 25);
        // The end is the start plus these minutes: with 40 in place of 25, a start of 09:10 gives
        // an end of 09:50.
        retypeText(F->EEkledk, QStringLiteral("40"));
        F->EBastar->setFocus();
        pressKey(Qt::Key_Tab);
        // The keys typed next go to whichever widget has the focus, so the test stops here if Tab
        // did not lead to the start time.
        ASSERT_EQ(QApplication::focusWidget(), F->EBassaat);
        typeText(QStringLiteral("0910"));
        EXPECT_EQ(F->EBassaat->time(), QTime(9, 10));
        EXPECT_EQ(F->EBitsaat->time(), QTime(9, 50));
        // Only the start date is typed; the end date has to move along from 10 to 12 March.
        retypeText(F->EBastar, QStringLiteral("12.03.2026"));
        EXPECT_EQ(F->EBittar->date(), QDate(2026, 3, 12));
        // Announced before the key, because the message comes up and is answered while F9 is still
        // being handled.
        m.expect(QStringLiteral("İlgili Personeli Seçmelisiniz."));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible()) << "the dialog stays open";
        // The refused save leaves the dialog open, so Esc is needed to let exec return.
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(sonuc, -1) << "left without a save";
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), 0);
}

TEST_P(AjandaPencereleri, ANewAppointmentIsFiledUnderItsPersonAndAChangeMovesIt) {
    const int A = planlanan(QStringLiteral("P1"));
    const int B = planlanan(QStringLiteral("P2"));
    TFTimeshnew d;
    d.Kayit = yeni();
    // The dialog is handed its list of persons, and Secili picks the one it opens on by key, not
    // by position.
    d.Kisiler = PlanlamaPersonelleri(db());
    d.Secili = A;
    ASSERT_EQ(ac(d,
                 [&](TFTimeshnew* F) {
                     EXPECT_EQ(F->Eilgili->currentText(), QStringLiteral("P1 İsim"));
                     // No field is given the focus first, so the text reaches the description only
                     // if the dialog opens there; the stored Aciklama confirms it below.
                     typeText(QStringLiteral("Keşif"));
                     F->BIsim->click();
                     EXPECT_EQ(F->EIsim->text(), QStringLiteral("Deniz Ltd."));
                     // Code, phone and city of the account; the last two come from its card, since
                     // the picker did not return them.
                     EXPECT_EQ(F->LAciklama->text(),
                               QStringLiteral("120.5 - 2125550000 - İstanbul"));
                     pressKey(Qt::Key_F9);
                 }),
              1);
    // The caller can read from the closed dialog whom the appointment was filed under and the
    // title of its account.
    EXPECT_EQ(d.Persirano, A);
    EXPECT_EQ(d.Isim, QStringLiteral("Deniz Ltd."));
    // Karttip 0 marks card 5 as an account. Alarmvar is stored as 1 although no step here touches
    // the reminder.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp WHERE Kartsirano = 5 AND "
                                  "Karttip = 0 AND Alarmvar = 1")),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Planapp")).toString(),
              QStringLiteral("Keşif"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink WHERE Persirano = %1").arg(A)), 1);

    // Opened again on the stored appointment: a change, moved to B by the keys.
    TFTimeshnew e;
    // Carries over the record as the first dialog left it, with its Appid and account, so saving
    // it again has to change the stored row and not add another.
    e.Kayit = d.Kayit;
    e.Kisiler = d.Kisiler;
    e.Secili = A;
    ASSERT_EQ(ac(e,
                 [&](TFTimeshnew* F) {
                     EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
                     EXPECT_EQ(F->EAciklama->toPlainText(), QStringLiteral("Keşif"));
                     F->Eilgili->setFocus();
                     // The list holds P1 and then P2, so one step down from the selected A reaches
                     // B.
                     pressKey(Qt::Key_Down);
                     EXPECT_EQ(F->Eilgili->currentText(), QStringLiteral("P2 İsim"));
                     pressKey(Qt::Key_F9);
                 }),
              1);
    // Still one appointment, with its single link now under B; a leftover link would show it to
    // both persons.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink WHERE Persirano = %1").arg(A)), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink WHERE Persirano = %1").arg(B)), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Kartsirano FROM Planapp")), 5)
        << "the account stays through the change";
}

TEST_P(AjandaPencereleri, TheAgendaWithNobodyPlannedShowsItsHintAndSavesNothing) {
    // The main window's "Ajanda" button opens the agenda as a child window.
    ormo::staff::registerWindows();
    const PencereOlusturucu* olustur = KayitliPencere(AjandaSinifi());
    ASSERT_NE(olustur, nullptr);
    // Made without a parent, so the unique_ptr is its only owner. It is released before the test
    // opens an agenda of its own.
    std::unique_ptr<QWidget> acilan((*olustur)(nullptr));
    EXPECT_NE(qobject_cast<TFTimesheet*>(acilan.get()), nullptr);
    acilan.reset();

    ScriptedMessages m;
    TFTimesheet w;
    ASSERT_TRUE(showActive(&w));
    EXPECT_TRUE(fitsTheScreen(&w));
    EXPECT_TRUE(w.LPerhatirlat->isVisible());
    EXPECT_EQ(w.Ekisi->count(), 0);
    // F9 is refused with the message and Esc then closes the dialog. Without the Esc, the Space
    // below would not return.
    driveNextModal([&](QDialog*) {
        m.expect(QStringLiteral("İlgili Personeli Seçmelisiniz."));
        pressKey(Qt::Key_F9);
        pressKey(Qt::Key_Escape);
    });
    w.BEkle->setFocus();
    pressKey(Qt::Key_Space);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), 0);
}

// Takes one appointment from a marked range in the grid through a move from A to B to its
// deletion, with each step working on the box the step before it left.
TEST_P(AjandaPencereleri, TheAgendaAddsFromTheSelectionMovesAndDeletesByKeysAndMouse) {
    const int A = planlanan(QStringLiteral("P1"));
    const int B = planlanan(QStringLiteral("P2"));
    ScriptedMessages m;
    TFTimesheet w;
    ASSERT_TRUE(showActive(&w));
    EXPECT_FALSE(w.LPerhatirlat->isVisible());
    ormo::ui::PlannerDayGrid* g = w.GunlukPlan;
    EXPECT_EQ(g->granularity(), 30);
    EXPECT_EQ(g->columnCount(), 5);
    // Rows 10:00, 10:30 and 11:00 of the first day.
    g->setFocus();
    // Rows are 30 minutes long, so 10:00 is row 20 counted from midnight. The loop presses Down 21
    // times, the first press landing on row 0.
    for (int i = 0; i <= 20; ++i)
        pressKey(Qt::Key_Down);
    // Extends the selection by two rows, so it covers 10:00 to 11:30; the dialog shows the end one
    // second earlier, as 11:29:59.
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    pressKey(Qt::Key_Down, Qt::ShiftModifier);
    // The dialog must arrive filled from the selection and from the person shown in the window;
    // only the description is typed.
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFTimeshnew*>(d);
        EXPECT_EQ(F->EBassaat->time(), QTime(10, 0));
        EXPECT_EQ(F->EBitsaat->time(), QTime(11, 29, 59));
        EXPECT_EQ(F->EBastar->date(), QDate::currentDate());
        EXPECT_EQ(F->Eilgili->currentText(), QStringLiteral("P1 İsim"));
        typeText(QStringLiteral("Keşif"));
        pressKey(Qt::Key_F9);
    });
    w.BEkle->click();
    ASSERT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink WHERE Persirano = %1").arg(A)), 1);
    // The window generated the identifier itself, so it is read back from the single row in order
    // to find the box in the grid.
    const QString id = scalar(QStringLiteral("SELECT Appid FROM Planapp")).toString();
    ASSERT_FALSE(g->appointmentRect(0, id).isEmpty()) << "the box shows in A's day";

    // A click on the box and a double click change it to B: it leaves A's grid for B's.
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFTimeshnew*>(d);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
        F->Eilgili->setFocus();
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_F9);
    });
    // The position is relative to the viewport, which is where the grid receives its mouse events.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->appointmentRect(0, id).center());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink WHERE Persirano = %1").arg(B)), 1);
    // The grid still shows A, so the box is missing because the appointment moved and not because
    // the view changed.
    EXPECT_EQ(g->columnSchedule(0), QString::number(A));
    EXPECT_TRUE(g->appointmentRect(0, id).isEmpty());
    w.Ekisi->setFocus();
    // Choosing B in the person list reloads the grid, and the same appointment shows up there.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(g->columnSchedule(0), QString::number(B));
    ASSERT_FALSE(g->appointmentRect(0, id).isEmpty());

    // Deleted from B's grid with the confirmation, once refused through the grid's menu: the
    // only link takes the appointment along.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->appointmentRect(0, id).center());
    // The count is asserted because the delete entry is then taken by its position.
    ASSERT_EQ(g->actions().size(), 3);
    EXPECT_EQ(g->actions()[2]->text(), QStringLiteral("Mevcut Kaydı İptal Et"));
    // The second argument is the answer given: 2 declines and the appointment stays, 1 below
    // accepts and it is removed.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 2);
    g->actions()[2]->trigger();
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), 1);
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    w.BSil->click();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink")), 0);
    EXPECT_TRUE(g->appointmentRect(0, id).isEmpty());
}

TEST_P(AjandaPencereleri, OnePersonSeesOnlyTheirsAndSeveralNeedTwoMarked) {
    const int A = planlanan(QStringLiteral("P1"));
    const int B = planlanan(QStringLiteral("P2"));
    const QDate bugun = QDate::currentDate();
    AjandaKaydi a = yeni(), b = yeni();
    // Moves both records from their fixed date to today, the day on which the agenda opens. They
    // keep the same hours, so they differ only in identifier and person.
    a.Bastar = a.Bittar = b.Bastar = b.Bittar = bugun;
    // Written before the window is made, so they are there when it first loads.
    AjandaKaydiYaz(db(), a, 1, A);
    AjandaKaydiYaz(db(), b, 1, B);
    ScriptedMessages m;
    TFTimesheet w;
    ASSERT_TRUE(showActive(&w));
    ormo::ui::PlannerDayGrid* g = w.GunlukPlan;
    EXPECT_NE(g->appointment(a.Appid), nullptr);
    EXPECT_EQ(g->appointment(b.Appid), nullptr) << "one person's view loads only theirs";

    // The week and the month of the chosen person.
    const QString satir = QStringLiteral("10:00  - "); // no card, no description
    w.Sayfalar->setCurrentIndex(1);
    EXPECT_EQ(w.HaftalikPlan->dayLines(bugun), QStringList{satir});
    w.Sayfalar->setCurrentIndex(2);
    EXPECT_EQ(w.AylikPlan->dayLines(bugun), QStringList{satir});
    // The list page of the chosen person.
    w.Sayfalar->setCurrentIndex(3);
    EXPECT_FALSE(w.BEkle->isVisible());
    EXPECT_EQ(w.DbTumApp->gridModel().rowCount(), 1);
    // Widens the list from the chosen person to everybody, so B's appointment joins A's.
    w.BTumu->click();
    EXPECT_EQ(w.DbTumApp->gridModel().rowCount(), 2);
    w.Sayfalar->setCurrentIndex(0);

    // Several persons: one marked is refused, both are shown side by side.
    driveNextModal([&](QDialog* d) {
        auto* K = qobject_cast<TFTimekisisec*>(d);
        ASSERT_NE(K, nullptr);
        // These are positions in the list of persons, not staff keys.
        EXPECT_EQ(K->Secilenler(), (QList<int>{0, 1}));
        K->BHepsiniBirak->click();
        K->EKisiler->item(0)->setCheckState(Qt::Checked);
        m.expect(QStringLiteral("En Azından İki Kişi Seçmelisiniz !.."));
        K->BIzle->click();
        EXPECT_TRUE(K->isVisible());
        K->BHepsiniSec->click();
        K->BIzle->click();
    });
    w.EKisisayisi->click();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(w.EKisisayisi->text(), QStringLiteral("Tek Kişi"));
    // In the comparison each column is a person and no longer a day, so the choice of days is
    // hidden and two columns replace the five.
    EXPECT_FALSE(w.Grgridgunler->isVisible());
    EXPECT_TRUE(g->comparative());
    EXPECT_EQ(g->columnCount(), 2);
    EXPECT_NE(g->appointment(b.Appid), nullptr);
    // Columns count from 0 in the order of the persons, so B has column 1.
    EXPECT_FALSE(g->appointmentRect(1, b.Appid).isEmpty()) << "B's box in B's column";

    // Printed to a file: 48 rows a page at the margins of the agenda.
    QTemporaryDir dir;
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir.filePath(QStringLiteral("ajanda.pdf")));
    w.Yazdir(p);
    // Read after Yazdir, which sets the margins on the printer it is given. The half millimetre
    // allows for rounding between units.
    const QMarginsF kenar = p.pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_NEAR(kenar.left(), 31, 0.5);
    EXPECT_NEAR(kenar.top(), 25, 0.5);
    EXPECT_NEAR(kenar.right(), 19, 0.5);
    EXPECT_NEAR(kenar.bottom(), 50, 0.5);
}

} // namespace
