// The planner's day grid offscreen: rows by granularity and a key selection's times, the grid
// following the selected cell, the loader
// asked once per period not yet shown, overlapping boxes side by side with their hints, a drag
// and typing that change nothing, and the print's pages.

#include "platform/ui/planner.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using ormo::ui::PlannerAppointment;
using ormo::ui::PlannerDayGrid;

namespace {

// The fixture shows this day in SetUp, so 10 March is already loaded, with an empty list, when a
// test body starts.
const QDate kGun(2026, 3, 10);

// Fills the aggregate by position, so the order here must match the fields of PlannerAppointment.
// The text is derived from the id ("1" gives "Metin 1"), which the hint and day line checks rely
// on. Both times fall on the one date gun.
PlannerAppointment randevu(const QString& id, const QTime& bas, const QTime& bit,
                           const QString& kisi = QStringLiteral("A"), const QDate& gun = kGun) {
    return {id,  QDateTime(gun, bas), QDateTime(gun, bit), QStringLiteral("Metin ") + id, false, 0,
            kisi};
}

class Planlayici : public ::testing::Test {
protected:
    void SetUp() override {
        g.resize(900, 600);
        g.setSchedules({{QStringLiteral("A"), QStringLiteral("Ayşe")},
                        {QStringLiteral("B"), QStringLiteral("Burak")}});
        // Records each range asked and returns the list as it stands at that moment, whatever the
        // range. A test therefore changes what is loaded by assigning yuklenecek before the call
        // that triggers a load.
        g.setLoader([this](const QDate& ilk, const QDate& son) {
            donemler << qMakePair(ilk, son);
            return yuklenecek;
        });
        g.showLinear(kGun, 1, QStringLiteral("A"));
        ASSERT_TRUE(showActive(&g));
        // pressKey and typeText name no target widget, so the grid takes the focus once its window
        // is active.
        g.setFocus();
    }
    // Asks for the box's rectangle on each call, so the point follows the current layout. It is
    // used as a viewport position for the mouse events.
    QPoint orta(const QString& id, int sutun = 0) { return g.appointmentRect(sutun, id).center(); }

    PlannerDayGrid g;
    QList<QPair<QDate, QDate>> donemler;
    QList<PlannerAppointment> yuklenecek;
};

TEST_F(Planlayici, RowsFollowTheGranularityAndAKeySelectionGivesItsStartAndEnd) {
    // The row count is 1440 minutes divided by dakika; ilk and son are the first and last selected
    // rows. The end is the last second of row son: at 30 minutes, row 22 starts at 11:00 and so
    // ends at 11:29:59.
    const struct {
        int dakika, satirlar, ilk, son;
        QTime bas, bit;
    } durumlar[] = {
        {30, 48, 20, 22, QTime(10, 0), QTime(11, 29, 59)},
        {60, 24, 10, 10, QTime(10, 0), QTime(10, 59, 59)},
        {15, 96, 36, 39, QTime(9, 0), QTime(9, 59, 59)},
        {1, 1440, 600, 600, QTime(10, 0), QTime(10, 0, 59)},
    };
    for (const auto& d : durumlar) {
        // The change of granularity has to drop the selection left by the previous case, or the
        // first Down would move on from that cell instead of landing on row 0.
        g.setGranularity(d.dakika);
        EXPECT_EQ(g.rowCount(), d.satirlar);
        EXPECT_FALSE(g.hasSelection());
        pressKey(Qt::Key_Down); // the first cell
        for (int i = 0; i < d.ilk; ++i)
            pressKey(Qt::Key_Down);
        // Shift extends the selection and moves the current cell to son. Where ilk equals son the
        // loop does not run and a single cell stays selected.
        for (int i = d.ilk; i < d.son; ++i)
            pressKey(Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(g.selectionStart(), QDateTime(kGun, d.bas)) << d.dakika;
        EXPECT_EQ(g.selectionEnd(), QDateTime(kGun, d.bit)) << d.dakika;
        // The grid has followed the moved cell down and follows it back up.
        EXPECT_TRUE(g.viewport()->rect().contains(g.cellRect(d.son, 0))) << d.dakika;
        for (int i = 0; i < d.son; ++i)
            pressKey(Qt::Key_Up);
        EXPECT_TRUE(g.viewport()->rect().contains(g.cellRect(0, 0))) << d.dakika;
    }
}

TEST_F(Planlayici, ThePeriodsShownAreLoadedOnceAndAHeldAppointmentKeepsWhatItHolds) {
    yuklenecek = {randevu(QStringLiteral("1"), QTime(9, 0), QTime(10, 0))};
    // Drops the 10 March request made in SetUp, so only the periods below are compared.
    donemler.clear();
    g.showLinear(QDate(2026, 1, 30), 5, QStringLiteral("A"));
    // This view covers 1 to 5 February, but the first call already brought days up to the 3rd, so
    // only the 4th and 5th are asked for.
    g.showLinear(QDate(2026, 2, 1), 5, QStringLiteral("A"));
    // 2 February is already held, and adding person B causes no new request: loaded periods are
    // tracked by date, not by person.
    g.showComparative(QDate(2026, 2, 2), {QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(donemler, (QList<QPair<QDate, QDate>>{{QDate(2026, 1, 30), QDate(2026, 2, 3)},
                                                    {QDate(2026, 2, 4), QDate(2026, 2, 5)}}));
    yuklenecek[0].text = QStringLiteral("başka");
    // The 6th is not yet held, so the loader runs and returns id 1 with the changed text; the held
    // copy wins.
    g.showLinear(QDate(2026, 2, 6), 1, QStringLiteral("A"));
    EXPECT_EQ(g.appointment(QStringLiteral("1"))->text, QStringLiteral("Metin 1"));
    EXPECT_EQ(g.columnCount(), 1);
    g.reload();
    EXPECT_EQ(donemler.last(), qMakePair(QDate(2026, 2, 6), QDate(2026, 2, 6)));
}

TEST_F(Planlayici, OverlapsStandSideBySideWithTheirHintsAndNothingMovesThem) {
    // 1 and 2 share the time from 1:00 to 1:29:59, 3 overlaps nothing, and 4 overlaps 1 but
    // belongs to B.
    yuklenecek = {randevu(QStringLiteral("1"), QTime(0, 0), QTime(1, 29, 59)),
                  randevu(QStringLiteral("2"), QTime(1, 0), QTime(1, 59, 59)),
                  randevu(QStringLiteral("3"), QTime(3, 0), QTime(3, 29, 59)),
                  randevu(QStringLiteral("4"), QTime(0, 0), QTime(1, 0), QStringLiteral("B"))};
    // The day was loaded empty in SetUp, so the new list reaches the grid only by asking again.
    g.reload();
    EXPECT_EQ(g.columnAppointments(0).size(), 3) << "the other person's is not in A's column";
    const QRect r1 = g.appointmentRect(0, QStringLiteral("1"));
    const QRect r2 = g.appointmentRect(0, QStringLiteral("2"));
    const QRect r3 = g.appointmentRect(0, QStringLiteral("3"));
    EXPECT_LT(r1.right(), r2.left()) << "overlapping boxes side by side";
    // At the grid's initial 30 minutes, 0:00 to 1:29:59 fills the rows 0:00, 0:30 and 1:00; the
    // box is two pixels shorter than those three rows.
    EXPECT_EQ(r1.height(), 3 * PlannerDayGrid::kRowHeight - 2);
    EXPECT_GT(r3.width(), r1.width()) << "a box alone takes the column";
    EXPECT_EQ(g.hintAt(orta(QStringLiteral("2"))), QStringLiteral("Metin 2"));

    // A drag from the box down the day and typed keys leave it where it was.
    QWidget* v = g.viewport();
    QTest::mousePress(v, Qt::LeftButton, {}, orta(QStringLiteral("3")));
    EXPECT_EQ(g.selectedAppointment(), QStringLiteral("3"));
    // Built by hand because QTest::mouseMove takes no button. A move changes no button, hence
    // NoButton, while LeftButton in the held state makes it a drag.
    QMouseEvent tasi(QEvent::MouseMove, QPointF(orta(QStringLiteral("3")) + QPoint(0, 100)),
                     QPointF(v->mapToGlobal(orta(QStringLiteral("3")) + QPoint(0, 100))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &tasi);
    QTest::mouseRelease(v, Qt::LeftButton, {}, orta(QStringLiteral("3")) + QPoint(0, 100));
    typeText(QStringLiteral("xyz"));
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(g.appointment(QStringLiteral("3"))->start, QDateTime(kGun, QTime(3, 0)));
    EXPECT_EQ(g.appointment(QStringLiteral("3"))->text, QStringLiteral("Metin 3"));
    EXPECT_EQ(g.appointmentRect(0, QStringLiteral("3")), r3);

    // A double click names the box under it, or none on an empty cell.
    QStringList cift;
    QObject::connect(&g, &PlannerDayGrid::doubleClicked, [&](const QString& id) { cift << id; });
    QTest::mouseDClick(v, Qt::LeftButton, {}, orta(QStringLiteral("1")));
    // Row 10 starts at 5:00, after the last box ends, so the signal carries an empty id.
    QTest::mouseDClick(v, Qt::LeftButton, {}, g.cellRect(10, 0).center());
    EXPECT_EQ(cift, (QStringList{QStringLiteral("1"), QString()}));
}

TEST_F(Planlayici, AnAppointmentOverTheMonthsEndShowsInBothMonthsAndItsWeek) {
    PlannerAppointment uzun = randevu(QStringLiteral("9"), QTime(9, 0), QTime(10, 0));
    // randevu puts both ends on one date, so they are replaced here to span 31 January to 2
    // February, with 1 February as a day that holds neither end.
    uzun.start = QDateTime(QDate(2026, 1, 31), QTime(9, 0));
    uzun.end = QDateTime(QDate(2026, 2, 2), QTime(10, 0));
    // Listed after 9 although it starts earlier, so the last check depends on sorting by start and
    // not on load order.
    yuklenecek = {uzun, randevu(QStringLiteral("8"), QTime(8, 0), QTime(8, 30), QStringLiteral("B"),
                                QDate(2026, 1, 31))};
    // Both views work on the grid's store, so days the grid has loaded are not asked for again,
    // and their own requests reach the fixture's loader.
    ormo::ui::PlannerCalendarView ay(g.store(), true);
    ormo::ui::PlannerCalendarView hafta(g.store(), false);
    EXPECT_EQ(ormo::ui::PlannerCalendarView::dayInitials().join(QString()),
              QStringLiteral("SMTWTFS"));
    ay.resize(700, 500);
    ASSERT_TRUE(showActive(&ay));
    donemler.clear();
    // The line carries the start time on each day the appointment touches, not just the first.
    const QString satir = QStringLiteral("09:00 Metin 9");
    const struct {
        QDate ay, gun;
    } durumlar[] = {{QDate(2026, 1, 15), QDate(2026, 1, 31)},
                    {QDate(2026, 2, 20), QDate(2026, 2, 1)},
                    {QDate(2026, 2, 20), QDate(2026, 2, 2)}};
    for (const auto& d : durumlar) {
        ay.showDate(d.ay, {QStringLiteral("A")});
        EXPECT_EQ(ay.dayLines(d.gun), QStringList{satir}) << d.gun.toString().toStdString();
    }
    EXPECT_TRUE(ay.dayLines(QDate(2026, 2, 3)).isEmpty());
    EXPECT_EQ(ay.firstDate(), QDate(2026, 2, 1)) << "the week of the first, from Sunday";
    // The month view spans six weeks: 42 days from 1 February end on 14 March.
    EXPECT_EQ(ay.lastDate(), QDate(2026, 3, 14));
    // January from Sunday 28 December, then only what February adds around the grid's 10 March.
    EXPECT_EQ(donemler, (QList<QPair<QDate, QDate>>{{QDate(2025, 12, 28), QDate(2026, 2, 7)},
                                                    {QDate(2026, 2, 8), QDate(2026, 3, 9)},
                                                    {QDate(2026, 3, 11), QDate(2026, 3, 14)}}));
    hafta.showDate(QDate(2026, 2, 1), {QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_TRUE(showActive(&hafta));
    EXPECT_EQ(hafta.firstDate(), QDate(2026, 2, 1));
    EXPECT_EQ(hafta.dayLines(QDate(2026, 2, 2)), QStringList{satir});
    // 31 January is a Saturday, so this moves to the week before. With B shown as well,
    // appointment 8 joins the day.
    hafta.showDate(QDate(2026, 1, 31), {QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(hafta.dayLines(QDate(2026, 1, 31)),
              (QStringList{QStringLiteral("08:00 Metin 8"), satir}))
        << "the day's appointments by start";
}

TEST_F(Planlayici, ThePrintTakesAPageForEveryRowsPerPageRows) {
    QTemporaryDir dir;
    // Pages are the day's rows divided by 48, rounded up: 5 minutes gives 288 rows and so 6 pages.
    const struct { int dakika, sayfalar; } durumlar[] = {{30, 1}, {60, 1}, {15, 2}, {5, 6}};
    for (const auto& d : durumlar) {
        g.setGranularity(d.dakika);
        const QString yol = dir.filePath(QStringLiteral("p%1.pdf").arg(d.dakika));
        {
            // The writer completes the file when it is destroyed, so the inner scope must close
            // before the file is read.
            QPdfWriter pdf(yol);
            g.print(&pdf, 48);
        }
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Counts the page objects in the raw PDF; the newline in the pattern keeps the "/Type
        // /Pages" tree node out of the count.
        EXPECT_EQ(f.readAll().count("/Type /Page\n") + 0, d.sayfalar) << d.dakika;
    }
}

} // namespace
