/*
 * Drives the daily cash, expense, income, bank and cash count windows, mainly by keys and clicks,
 * and checks their rows, totals, captions, printed text and exports. A report test seeds its
 * movements, shows the window, fills the criteria, runs with F9 or BSonra and reads result().
 * Before changing criteria for another run it goes back to the first tab. Some reports are built
 * off the window's thread, so building() has to be asked before result(), which waits for the
 * rows. Messages are caught by a ScriptedMessages object that must exist before the step that
 * could show one.
 */
#include "cash_reports_fixture.h"
#include "cashbank/windows/tfparahesabi.h"
#include "cashbank/windows/tfparahesabinew.h"
#include "cashbank/windows/trbankahar.h"
#include "cashbank/windows/trgidgrup.h"
#include "cashbank/windows/trkasaguntop.h"
#include "platform/db/background_work.h"
#include "platform/ui/fields.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

class OtherReports : public CashReportsTest {
protected:
    // Replaces a field's content by keystrokes, so the widget's own input handling runs. The
    // explicit selection is made for line edits only; another kind of widget gets just the focus.
    static void yaz(QWidget* alan, const QString& metin) {
        alan->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(alan))
            e->selectAll();
        // Typing an empty text would leave the old content in place, so it is deleted instead.
        if (metin.isEmpty())
            pressKey(Qt::Key_Delete);
        typeText(metin);
    }
};

// The days come to -25 on 1 March, 100 - 40 = 60 over both boxes on 2 March and 7 on 3 March. They
// are inserted out of date order, so the order of the rows has to come from the report.
TEST_P(OtherReports, TheDailyReportSumsEveryDayInDateOrder) {
    hareket(1, QDate(2026, 3, 2), 6, 100);
    hareket(2, QDate(2026, 3, 2), 2, -40);
    hareket(1, QDate(2026, 3, 1), 2, -25); // a day with only money out
    hareket(1, QDate(2026, 3, 3), 90, 7);
    ScriptedMessages m;
    auto* w = new TRKasaguntop;
    ASSERT_TRUE(showActive(w));
    // The start defaults to the first day of the month that held the day a week ago: on 5 March
    // that is 1 February, on 20 March it is 1 March.
    EXPECT_EQ(w->Tarbas->date(), QDate(QDate::currentDate().addDays(-7).year(),
                                       QDate::currentDate().addDays(-7).month(), 1));
    // Empty dates lift both bounds. The seeded days are fixed while the default range moves with
    // today's date, so the defaults could miss them.
    yaz(w->Tarbas, QString());
    yaz(w->Tarbit, QString());
    pressKey(Qt::Key_F9);
    // The days are summed off the window's thread; the rows read at once wait for them.
    EXPECT_TRUE(w->building());
    ASSERT_EQ(w->result().rowCount(), 3);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Kasa Toplamları (3 Kayıt) "));
    EXPECT_EQ(w->result().value(0, QStringLiteral("Tarih")).toDate(), QDate(2026, 3, 1));
    EXPECT_DOUBLE_EQ(w->result().value(0, QStringLiteral("Bakiye")).toDouble(), -25);
    EXPECT_DOUBLE_EQ(w->result().value(1, QStringLiteral("Bakiye")).toDouble(), 60);
    const QString pdf = raporla(w);
    EXPECT_TRUE(pdf.contains(QStringLiteral("GÜN GÜN KASA RAPORU")));
    // The grand total: -25 + 60 + 7 = 42, printed with a decimal comma.
    EXPECT_TRUE(pdf.contains(QStringLiteral("42,00"))) << pdf.toStdString();
    EXPECT_TRUE(aktar(w).contains(QStringLiteral("Giren Toplam")));
    // Unticking a type (90) and one box.
    w->Sayfalar->setCurrentIndex(0);
    // Entries are found by their number and dash, not by position, so the order of the type list
    // does not matter.
    for (int i = 0; i < w->EHartip->count(); ++i)
        if (w->EHartip->item(i)->text().startsWith(u"90-"))
            w->EHartip->item(i)->setCheckState(Qt::Unchecked);
    w->EKodbas->setCurrentIndex(1);
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    // Box 1 keeps 1 March with -25 and 2 March with 100. Its 3 March drops out because the one
    // movement of that day is of type 90.
    EXPECT_EQ(w->result().rowCount(), 2);
    EXPECT_TRUE(m.shown().empty());
    w->close();
}

TEST_P(OtherReports, TheDailyReportTakesItsFirstAndLastDaysWhole) {
    // Two days sit on the bounds and two just outside them. The amounts all differ, so a balance
    // shows which movement it came from.
    const std::pair<QDate, double> hareketler[] = {{QDate(2026, 2, 28), 1},
                                                   {QDate(2026, 3, 1), 10},
                                                   {QDate(2026, 3, 31), 20},
                                                   {QDate(2026, 4, 1), 40}};
    for (const auto& [gun, tutar] : hareketler)
        hareket(1, gun, 6, tutar);
    ScriptedMessages m;
    auto* w = new TRKasaguntop;
    ASSERT_TRUE(showActive(w));
    yaz(w->Tarbas, QStringLiteral("01.03.2026"));
    yaz(w->Tarbit, QStringLiteral("31.03.2026"));
    pressKey(Qt::Key_F9);
    ASSERT_EQ(w->result().rowCount(), 2);
    EXPECT_EQ(w->result().value(0, QStringLiteral("Tarih")).toDate(), QDate(2026, 3, 1));
    EXPECT_DOUBLE_EQ(w->result().value(0, QStringLiteral("Bakiye")).toDouble(), 10);
    EXPECT_EQ(w->result().value(1, QStringLiteral("Tarih")).toDate(), QDate(2026, 3, 31));
    EXPECT_DOUBLE_EQ(w->result().value(1, QStringLiteral("Bakiye")).toDouble(), 20);
    EXPECT_TRUE(m.shown().empty());
    w->close();
}

// Every box's days sum the movements of each box the movements name, a box no longer listed
// and a movement of no box among them, each once.
TEST_P(OtherReports, EveryBoxSumsTheMovementsOfEachBoxTheyName) {
    // The first day adds 100 + 10 + 1 = 111 from boxes 1, 2 and the unlisted 7. The second case
    // adds 1000 of no box, giving 1111. A movement lost or counted twice would change the sum.
    const struct {
        const char* Durum;
        bool Kasasiz; // a movement of no box as well
        double Ilk;   // the first day's balance
    } cases[] = {{"boxes listed and one no longer", false, 111}, {"and one of no box", true, 1111}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Durum);
        // Both cases share one database, so the previous case's movements have to go first. The
        // numbering runs on regardless.
        db().exec(QStringLiteral("DELETE FROM Kasahar"));
        hareket(1, QDate(2026, 3, 1), 6, 100);
        hareket(2, QDate(2026, 3, 1), 6, 10);
        hareket(7, QDate(2026, 3, 1), 6, 1); // a box the box list no longer has
        hareket(2, QDate(2026, 3, 2), 6, 5);
        hareket(1, QDate(2026, 2, 1), 6, 10000); // before the range
        // The movement is first stored under box 3 and then loses its box. hareket runs while the
        // arguments are being built, so the row is there by the time the UPDATE is executed.
        if (c.Kasasiz)
            db().exec(QStringLiteral("UPDATE Kasahar SET Kasasira = NULL WHERE Sirano = :No"),
                      {{QStringLiteral("No"), hareket(3, QDate(2026, 3, 1), 6, 1000)}});
        ScriptedMessages m;
        auto* w = new TRKasaguntop;
        ASSERT_TRUE(showActive(w));
        // The first entry stands for every box, which the sums below depend on.
        ASSERT_EQ(w->EKodbas->currentIndex(), 0);
        yaz(w->Tarbas, QStringLiteral("01.03.2026"));
        yaz(w->Tarbit, QStringLiteral("31.03.2026"));
        pressKey(Qt::Key_F9);
        ASSERT_EQ(w->result().rowCount(), 2);
        EXPECT_DOUBLE_EQ(w->result().value(0, QStringLiteral("Bakiye")).toDouble(), c.Ilk);
        EXPECT_DOUBLE_EQ(w->result().value(1, QStringLiteral("Bakiye")).toDouble(), 5);
        EXPECT_TRUE(m.shown().empty());
        w->close();
    }
}

// Each row gets a Tarih one higher than the last, so 1234 movements make 1234 days. The rows take
// Sirano from 1 without using the fixture's counter, so a hareket call added here would reuse a
// number.
TEST_P(OtherReports, TheCaptionCountsThousandsOfDays) {
    QStringList degerler;
    for (int i = 0; i < 1234; ++i)
        degerler << QStringLiteral("(%1, 1, 'K1', %2, 1, 6, 10, 0)").arg(i + 1).arg(45000 + i);
    db().exec(QStringLiteral("INSERT INTO Kasahar (Sirano, Kasasira, Kasakod, Tarih, Islem, Tur, "
                             "Giren, Cikan) VALUES ") +
              degerler.join(u','));
    auto* w = new TRKasaguntop;
    ASSERT_TRUE(showActive(w));
    w->Tarbas->setDate({});
    w->Tarbit->setDate({});
    w->BSonraClick();
    // The title is read without going through result(), so the wait for the finished report has to
    // be made explicitly.
    ASSERT_TRUE(builtReport(*w));
    // The count is grouped with a dot, as in 1.234.
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Kasa Toplamları (1.234 Kayıt) "));
    w->close();
}

TEST_P(OtherReports, ExpensesByRowAndGroupedWithAnUnknownType) {
    db().exec(QStringLiteral("INSERT INTO Gidertur (Sirano, Gidkod, Aciklama) VALUES (1, 'YAKIT', "
                             "'Yakıt'), (2, 'KIRA', 'Kira')"));
    // Picking a month fills in dates of the current year, so the expenses have to lie in that year
    // to be found.
    const QDate mart(QDate::currentDate().year(), 3, 10);
    db().exec(QStringLiteral("INSERT INTO Genelgid (Sirano, Gidsirano, Tarih, Miktar) VALUES "
                             "(1, 1, :T, 100), (2, 1, :T, 50), (3, 2, :T, 700), (4, 9, :T, 5)"),
              {{QStringLiteral("T"), mart}});
    ScriptedMessages m;
    auto* w = new TRGidGrup;
    ASSERT_TRUE(showActive(w));
    EXPECT_TRUE(w->EKodbas->hasFocus());
    w->EAylar->setFocus();
    w->EAylar->setCurrentIndex(3);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal that fills the dates is raised by hand.
    Q_EMIT w->EAylar->activated(3); // "Mart"
    EXPECT_EQ(w->Tarbas->date(), QDate(mart.year(), 3, 1));
    EXPECT_EQ(w->Tarbit->date(), QDate(mart.year(), 3, 31));
    pressKey(Qt::Key_F9);
    EXPECT_EQ(w->result().rowCount(), 3) << "the unknown type is left out of the rows";
    EXPECT_EQ(w->reportKind(), 27);
    w->Sayfalar->setCurrentIndex(0);
    w->RGruplu->setChecked(true);
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    // The grouped form reports a different kind from the row form, 25 against 27.
    EXPECT_EQ(w->reportKind(), 25);
    // Grouping keeps the expense whose type 9 is not in Gidertur, under an empty code that sorts
    // first: 5, then KIRA with 700, then YAKIT with 100 + 50 = 150.
    ASSERT_EQ(w->result().rowCount(), 3);
    EXPECT_EQ(w->result().value(0, QStringLiteral("Gidkod")).toString(), QString());
    EXPECT_DOUBLE_EQ(w->result().value(0, QStringLiteral("Miktar")).toDouble(), 5);
    EXPECT_DOUBLE_EQ(w->result().value(2, QStringLiteral("Miktar")).toDouble(), 150);
    const QString pdf = raporla(w);
    // All three groups together: 5 + 700 + 150 = 855.
    EXPECT_TRUE(pdf.contains(QStringLiteral("855,00"))) << pdf.toStdString();
    EXPECT_TRUE(aktar(w).contains(QStringLiteral("YAKIT")));
    // A start code only: every code at or after it in text order.
    w->Sayfalar->setCurrentIndex(0);
    yaz(w->EKodbas, QStringLiteral("L"));
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    // Still grouped from the run before. The empty code and KIRA sort before L, which leaves
    // YAKIT.
    EXPECT_EQ(w->result().rowCount(), 1);
    EXPECT_TRUE(m.shown().empty());
    w->close();
}

// The staff box fills once the staff are read off the window's thread; a chosen employee keeps
// the expenses to theirs.
TEST_P(OtherReports, ExpensesOfOneEmployeeChosenOnceTheStaffAreRead) {
    // SetUp does not create Personel, and the table has to be there before the window opens and
    // reads the staff.
    createTables(SirketVeritabaniSemasi(), {"Personel"});
    db().exec(QStringLiteral("INSERT INTO Personel (Persirano, Perkod, Perissoy) VALUES (4, "
                             "'P4', 'Zeki Can'), (9, 'P9', 'Ayla Su')"));
    db().exec(QStringLiteral("INSERT INTO Gidertur (Sirano, Gidkod, Aciklama) VALUES (1, 'YAKIT', "
                             "'Yakıt')"));
    const QDate gun(2026, 3, 10);
    db().exec(QStringLiteral("INSERT INTO Genelgid (Sirano, Gidsirano, Tarih, Miktar, Persirano) "
                             "VALUES (1, 1, :T, 100, 4), (2, 1, :T, 50, 9), (3, 1, :T, 7, 0)"),
              {{QStringLiteral("T"), gun}});
    ScriptedMessages m;
    auto* w = new TRGidGrup;
    ASSERT_TRUE(showActive(w));
    // Three entries are the empty one and two employees. The wait processes events, which lets the
    // list arrive from the other thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->EPerkod->count() == 3; }));
    // Entries go by name and not by number: Ayla Su, number 9, comes before Zeki Can, number 4.
    EXPECT_EQ(w->EPerkod->itemText(1), QStringLiteral("Ayla Su"));
    yaz(w->Tarbas, QStringLiteral("10.03.2026"));
    yaz(w->Tarbit, QStringLiteral("10.03.2026"));
    pressKey(Qt::Key_F9);
    // The expense with Persirano 0, which belongs to nobody, is counted here as well.
    EXPECT_EQ(w->result().rowCount(), 3) << "the empty entry: every employee";
    w->Sayfalar->setCurrentIndex(0);
    w->EPerkod->setFocus();
    pressKey(Qt::Key_Down);
    // Two steps down from the empty entry pass Ayla Su and reach employee 4, whose one expense is
    // 100.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(w->EPerkod->currentText(), QStringLiteral("Zeki Can"));
    pressKey(Qt::Key_F9);
    ASSERT_EQ(w->result().rowCount(), 1);
    EXPECT_DOUBLE_EQ(w->result().value(0, QStringLiteral("Miktar")).toDouble(), 100);
    // Summed by code off the window's thread: the window answers until the sums are listed.
    w->Sayfalar->setCurrentIndex(0);
    w->RGruplu->setChecked(true);
    w->BSonraClick();
    // Where the connection cannot work in the background there is no building state to check; the
    // rows below have to be right either way.
    if (ormo::db::BackgroundWork::possible(db())) {
        EXPECT_TRUE(w->building());
    }
    ASSERT_EQ(w->result().rowCount(), 1);
    EXPECT_DOUBLE_EQ(w->result().value(0, QStringLiteral("Miktar")).toDouble(), 100);
    EXPECT_TRUE(m.shown().empty());
    w->close();
}

// This window opens with no start date, unlike the daily report, so F9 straight away takes in both
// 2019 and 2026. Grouped, the two rows become one of 10 + 20 = 30.
TEST_P(OtherReports, IncomesOfEveryDateWhenTheDatesAreEmpty) {
    db().exec(QStringLiteral("INSERT INTO Gelirtur (Sirano, Gelkod, Aciklama) VALUES (1, 'KIRA', "
                             "'Kira Geliri')"));
    db().exec(QStringLiteral("INSERT INTO Genelgel (Sirano, Gelsirano, Tarih, Miktar) VALUES "
                             "(1, 1, :A, 10), (2, 1, :B, 20)"),
              {{QStringLiteral("A"), QDate(2019, 1, 1)}, {QStringLiteral("B"), QDate(2026, 5, 5)}});
    auto* w = new TRGelgrup;
    ASSERT_TRUE(showActive(w));
    EXPECT_TRUE(w->Tarbas->date().isNull());
    pressKey(Qt::Key_F9);
    EXPECT_EQ(w->result().rowCount(), 2);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Kayıt Sayısı (2 Kayıt) "));
    w->Sayfalar->setCurrentIndex(0);
    w->RGruplu->setChecked(true);
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    ASSERT_EQ(w->result().rowCount(), 1);
    EXPECT_TRUE(raporla(w).contains(QStringLiteral("30,00")));
    w->close();
}

TEST_P(OtherReports, BankMovementsTakeTheTransfersOfOneAccountOrOfACodeRange) {
    // The accounts become numbers 1 and 2 and the movements 3, 4 and 5, which also sets their
    // texts, "Banka 3" to "Banka 5".
    const int a = banka(QStringLiteral("AKB"), QStringLiteral("Akbank"));
    const int z = banka(QStringLiteral("ZRT"), QStringLiteral("Ziraat"));
    bankaHareketi(a, 4, 1, 1000, QDate(2026, 3, 1));
    bankaHareketi(a, 5, 2, 200, QDate(2026, 3, 2), 0, 3);
    bankaHareketi(z, 6, 2, 300, QDate(2026, 3, 3), a); // Ziraat sends 300 to Akbank
    // A received transfer is listed but enters neither total. For AKB alone that gives 3 rows with
    // 1000 in and 200 out, the 300 from Ziraat being shown only. Without a filter the same 300
    // counts as Ziraat's outgoing money, so the total out is 200 + 300 = 500.
    const struct {
        const char *kodbas, *kodbit, *adbas, *adbit;
        int satir;
        double girtop, ciktop;
    } cases[] = {
        {"", "", "", "", 3, 1000, 500},
        {"AKB", "AKB", "", "", 3, 1000, 200},          // its own two and the transfer received
        {"A", "B", "", "", 3, 1000, 200},              // a range with both names empty
        {"A", "B", "A", "B", 2, 1000, 200},            // names differ too: no transfers
        {"A", "ZZ", "Akbank", "Akbank", 3, 1000, 200}, // equal names take the transfers
    };
    auto* w = new TRBankahar;
    ASSERT_TRUE(showActive(w));
    for (const auto& c : cases) {
        w->Sayfalar->setCurrentIndex(0);
        // One window serves all the cases, so each field is written every time, empty ones
        // included; otherwise a bound from the case before would stay in force.
        yaz(w->EKodbas, QString::fromLatin1(c.kodbas));
        yaz(w->EKodbit, QString::fromLatin1(c.kodbit));
        yaz(w->EAdbas, QString::fromLatin1(c.adbas));
        yaz(w->EAdbit, QString::fromLatin1(c.adbit));
        pressKey(Qt::Key_F9);
        EXPECT_EQ(w->result().rowCount(), c.satir) << c.kodbas << "-" << c.adbas;
        EXPECT_DOUBLE_EQ(w->Girtop, c.girtop) << c.kodbas;
        EXPECT_DOUBLE_EQ(w->Ciktop, c.ciktop) << c.kodbas;
    }
    // An unticked type leaves the rows and the totals.
    w->Sayfalar->setCurrentIndex(0);
    // Clears the codes and names left by the last case, so that the type is the one filter at
    // work.
    QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
    for (int i = 0; i < w->EHartip->count(); ++i)
        if (w->EHartip->item(i)->text().startsWith(u"4-"))
            w->EHartip->item(i)->setCheckState(Qt::Unchecked);
    w->EKodbas->setFocus();
    pressKey(Qt::Key_F9);
    // Without the 1000 of type 4, the 200 and the 300 remain. Both are outgoing, hence the zero in
    // Girtop.
    EXPECT_EQ(w->result().rowCount(), 2);
    EXPECT_DOUBLE_EQ(w->Girtop, 0);
    w->Sayfalar->setCurrentIndex(0);
    // Clearing the filter ticks type 4 again as well, which brings back the third row.
    QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
    w->EKodbas->setFocus();
    pressKey(Qt::Key_F9);
    EXPECT_EQ(w->resultRowCount(), 3); // built off the window's thread
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Banka Hareket Kayıtları (3 Kayıt) "));
    const QString pdf = raporla(w);
    EXPECT_TRUE(pdf.contains(QStringLiteral("1.000,00")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("500,00")));
    // This is the text of the first movement, the third number handed out after the two accounts.
    EXPECT_TRUE(aktar(w).contains(QStringLiteral("Banka 3")));
    w->close();

    auto* k = new TRBanka;
    ASSERT_TRUE(showActive(k));
    // With a start code and no end code the range is open upwards: AKB sorts before B and drops
    // out, ZRT stays.
    yaz(k->EKodbas, QStringLiteral("B"));
    pressKey(Qt::Key_F9);
    EXPECT_EQ(k->Gridgrup->title(), QStringLiteral(" Banka Kayıtları (1 Kayıt) "));
    EXPECT_TRUE(raporla(k).contains(QStringLiteral("Ziraat")));
    k->close();
}

// The bank report's staff box fills once the staff are read off the window's thread (a company
// of a hundred thousand staff held the opening a quarter of a second filling it); a chosen
// employee keeps the movements to theirs.
TEST_P(OtherReports, BankMovementsOfOneEmployeeChosenOnceTheStaffAreRead) {
    createTables(SirketVeritabaniSemasi(), {"Personel"});
    db().exec(QStringLiteral("INSERT INTO Personel (Persirano, Perkod, Perissoy) VALUES (4, "
                             "'P4', 'Zeki Can'), (9, 'P9', 'Ayla Su')"));
    const int a = banka(QStringLiteral("AKB"), QStringLiteral("Akbank"));
    // The employee is the last parameter, so the 0 for no second account has to be written out.
    bankaHareketi(a, 4, 1, 1000, QDate(2026, 3, 1), 0, 4);
    bankaHareketi(a, 5, 2, 200, QDate(2026, 3, 2), 0, 9);
    // Left without an employee, this movement shows up only while the staff box is on its empty
    // entry.
    bankaHareketi(a, 5, 2, 50, QDate(2026, 3, 3));
    ScriptedMessages m;
    auto* w = new TRBankahar;
    ASSERT_TRUE(showActive(w));
    // The staff arrive from another thread. Pressing Down before they are in would find nothing to
    // move to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->RPersonel->count() == 3; }));
    EXPECT_EQ(w->RPersonel->itemText(1), QStringLiteral("Ayla Su"));
    w->EKodbas->setFocus();
    pressKey(Qt::Key_F9);
    EXPECT_EQ(w->result().rowCount(), 3) << "the empty entry: every employee";
    w->Sayfalar->setCurrentIndex(0);
    w->RPersonel->setFocus();
    pressKey(Qt::Key_Down);
    // The second press lands on employee 4, whose movement is the incoming 1000; it therefore
    // makes up both the single row and Girtop.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(w->RPersonel->currentText(), QStringLiteral("Zeki Can"));
    pressKey(Qt::Key_F9);
    ASSERT_EQ(w->result().rowCount(), 1);
    EXPECT_DOUBLE_EQ(w->result().value(0, QStringLiteral("Miktar")).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(w->Girtop, 1000);
    EXPECT_TRUE(m.shown().empty());
    w->close();
}

TEST_P(OtherReports, ACashCountSumsInWholeKurusAndIsOnlyShownAfterwards) {
    ScriptedMessages m;
    TFParahesabi L;
    ASSERT_TRUE(showActive(&L));
    // The expected message has to be registered before the key press, since it is answered while
    // the key is being handled.
    m.expect(QStringLiteral("Hehangi Bir Bilgi Girilmemiş !.."));
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(m.allAnswered());
    // Armed before F7, because that key press returns only once the dialog has been closed by the
    // F9 at the end of this block.
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFParahesabinew*>(d);
        EXPECT_TRUE(F->BKaydet->isVisible());
        EXPECT_TRUE(F->EAdet[0]->hasFocus());
        const struct {
            int satir;
            const char* adet;
        } sayim[] = {{0, "3"}, {5, "1"}, {9, "7"}, {12, "3"}};
        for (const auto& s : sayim) {
            F->EAdet[s.satir]->setFocus();
            typeText(QString::fromLatin1(s.adet));
        }
        // Row 9 holds 7 pieces worth 1.75, so 0.25 each; the other three rows supply the remaining
        // 605.03. EXPECT_DOUBLE_EQ allows just a few units in the last place, so the sum must not
        // gather rounding errors.
        EXPECT_DOUBLE_EQ(F->EToplam->value(), 606.78);
        EXPECT_DOUBLE_EQ(F->EDeger[9]->value(), 1.75);
        F->EKurum->setFocus();
        typeText(QStringLiteral("Ziraat Bankası"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    ASSERT_EQ(L.rows().rowCount(), 1);
    // Read from the table itself, which shows that the total was stored and not merely displayed.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Toplam FROM Parahesabi")).toDouble(), 606.78);
    // Shown later with the stored total, whatever the counts give now.
    db().exec(QStringLiteral("UPDATE Parahesabi SET Toplam = 600"));
    // The counts still add up to 606.78, so a 600 here can only come from the stored column. The
    // hidden save button marks the dialog as view only, and it is left with reject.
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFParahesabinew*>(d);
        EXPECT_FALSE(F->BKaydet->isVisible());
        EXPECT_DOUBLE_EQ(F->EToplam->value(), 600);
        EXPECT_EQ(F->EKurum->text(), QStringLiteral("Ziraat Bankası"));
        F->reject();
    });
    // F4 opens the stored count from the grid, so the grid needs the focus first.
    L.grid()->setFocus();
    pressKey(Qt::Key_F4);
    EXPECT_TRUE(m.allAnswered());
}

// Supplies the parameter that TEST_P needs; without an instantiation the tests above would not
// run.
ORMO_COMPANY_BACKENDS(OtherReports);

} // namespace
