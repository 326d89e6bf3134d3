/*
 * Opens the window of cheques and notes due by today and checks its lists, counts and totals, and
 * when its check box is stored. Documents are saved through the services with dates counted from
 * the current day, so the expected results do not depend on when the tests run. The totals are
 * computed off the window's thread, so the tests wait for toplamlarSayiliyor to turn false before
 * reading them. The check box reaches Params.Cekgoster only if the login opened the window and it
 * was left with Escape.
 */
#include "cheque_windows_fixture.h"
#include "cheques/senet_servisi.h"
#include "cheques/windows/trcekvadegec.h"
#include "platform/ui/grid_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace {

class DueList : public NoteCompany {
protected:
    // Gun is the due date in days from today, negative for overdue. The status is written by SQL
    // after saving, so the cheque has it without the postings a real status change would make.
    void cek(int Ctur, int Cdurum, int Gun, double Tutar, const QString& No) {
        CekKaydi k;
        CekTemizle(k);
        k.Ctur = Ctur;
        k.Ccrsirano = 1;
        k.Ctutar = Tutar;
        k.Ccekno = No;
        // Forty days back keeps the issue date before every due date used here, the earliest being
        // five days ago.
        k.Calvertar = QDate::currentDate().addDays(-40);
        k.Cvade = QDate::currentDate().addDays(Gun);
        k.Cbnsirano = Ctur == 1 ? 1 : 0;
        // Saving also fills in k.Csirano, which the UPDATE needs to find the row.
        CekServisi(db()).CekKaydet(1, k);
        db().exec(QStringLiteral("UPDATE Cek SET Cdurum = %1 WHERE Csirano = %2")
                      .arg(Cdurum)
                      .arg(k.Csirano));
    }
    // Keeps the row order of the grid, so comparing the result checks the sorting as well as the
    // contents.
    QStringList numaralar(const ormo::ui::GridModel& m, const char* Alan) const {
        QStringList n;
        for (int r = 0; r < m.rowCount(); ++r)
            n << m.value(r, QLatin1String(Alan)).toString();
        return n;
    }
};

} // namespace

TEST_P(DueList, ListsWhatIsDueByTodayWithItsTotalsAndStopsTheReminderFromTheLogin) {
    cek(2, 3, 0, 1000, QStringLiteral("BANKADA"));   // at the bank, due today: collected
    cek(2, 0, -5, 250.4, QStringLiteral("PORTFOY")); // in the portfolio, overdue
    cek(1, 0, 0, 400, QStringLiteral("VERILEN"));    // given, due today: to pay
    cek(1, 1, 0, 900, QStringLiteral("ODENDI"));     // given and paid: not due
    cek(2, 0, 1, 700, QStringLiteral("YARIN"));      // due tomorrow
    // A given cheque never has status 3; it is not due.
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 3 WHERE Ccekno = 'ODENDI'"));
    // Opened elsewhere, opened by the login and closed by the title bar, by the login and left
    // with "Çıkış": only the last stores the box.
    const struct { bool giris, cikis; } acilislar[] = {{false, true}, {true, false}, {true, true}};
    // The order matters: the opening that stores the box comes last, so the first two can still
    // expect 0 in the same Params row.
    for (const auto [giris, cikis] : acilislar) {
        TRCekvadegec F;
        // Set before the window is shown, because the check box is visible only for an opening by
        // the login.
        F.Girisde = giris;
        ASSERT_TRUE(showActive(&F));
        // The totals are summed off the window's thread, shown once in.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !F.toplamlarSayiliyor(); }, 10000));
        EXPECT_EQ(F.gridPages()->tabText(F.gridPages()->currentIndex()),
                  QStringLiteral("Toplamlar"));
        EXPECT_EQ(F.CGosterme->isVisible(), giris);
        // PORTFOY was saved after BANKADA but comes first, being overdue while the other two are
        // due today.
        EXPECT_EQ(numaralar(F.rows(), "Ccekno"), (QStringList{"PORTFOY", "BANKADA", "VERILEN"}));
        EXPECT_EQ(F.LCeksayisi->text(), QStringLiteral("Çek Sayısı : 3"));
        // 1000 + 250.4 = 1250.4 to collect, shown without decimals and with a dot for thousands.
        // Less the 400 to pay, the difference is 850.4, shown as 850.
        EXPECT_EQ(F.LCektahsil->text(), QStringLiteral("1.250"));
        EXPECT_EQ(F.LCekodenecek->text(), QStringLiteral("400"));
        EXPECT_EQ(F.LCekfark->text(), QStringLiteral("850"));
        // No due notes: an empty tab and nothing summed.
        EXPECT_EQ(F.DBSenetler->gridModel().rowCount(), 0);
        EXPECT_EQ(F.LSenetsayisi->text(), QStringLiteral("Senet Sayısı : 0"));
        for (QLabel* l : {F.LSentahsil, F.LSenodenecek, F.LSenfark})
            EXPECT_EQ(l->text(), QStringLiteral("0"));
        F.CGosterme->setChecked(true);
        // Escape is the way out that may store the box; close() stands for the title bar and must
        // leave the setting alone.
        if (cikis)
            pressKey(Qt::Key_Escape);
        else
            F.close();
        EXPECT_FALSE(F.isVisible());
        EXPECT_EQ(scalar(QStringLiteral("SELECT Cekgoster FROM Params")).toInt(),
                  giris && cikis ? 1 : 0);
    }
    // A status without its name row: summed, neither listed nor counted.
    db().exec(QStringLiteral("DELETE FROM Cekdurtip WHERE Cektip = 2 AND Cekdurtip = 0"));
    TRCekvadegec F;
    ASSERT_TRUE(showActive(&F));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F.toplamlarSayiliyor(); }, 10000));
    // PORTFOY has lost its status name and drops out of the list and the count, yet its 250.4
    // stays in the total, which still reads 1.250.
    EXPECT_EQ(numaralar(F.rows(), "Ccekno"), (QStringList{"BANKADA", "VERILEN"}));
    EXPECT_EQ(F.LCeksayisi->text(), QStringLiteral("Çek Sayısı : 2"));
    EXPECT_EQ(F.LCektahsil->text(), QStringLiteral("1.250"));
}

TEST_P(DueList, ADueNoteIsListedAndSummedOnItsSide) {
    SenetKaydi k;
    SenetTemizle(k);
    SenetServisi s(db());
    // Kind 1 is a given note, so its 1500 counts as payable and the difference is 0 - 1500.
    s.SenetTipYukle(k, 1);
    k.Scrsirano = 1;
    k.Ssenetno = QStringLiteral("N1");
    k.Stutar = 1500;
    k.Salvertar = QDate::currentDate().addDays(-10);
    k.Svade = QDate::currentDate();
    s.SenetKaydet(1, k);
    TRCekvadegec F;
    ASSERT_TRUE(showActive(&F));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F.toplamlarSayiliyor(); }, 10000));
    EXPECT_EQ(numaralar(F.DBSenetler->gridModel(), "Ssenetno"), QStringList{"N1"});
    EXPECT_EQ(F.DBSenetler->gridModel().value(0, QStringLiteral("Tipprompt")).toString(),
              QStringLiteral("Beklemede (Portföyde)"));
    EXPECT_EQ(F.LSenodenecek->text(), QStringLiteral("1.500"));
    EXPECT_EQ(F.LSenfark->text(), QStringLiteral("-1.500"));
    EXPECT_EQ(F.LCeksayisi->text(), QStringLiteral("Çek Sayısı : 0"));
}

TEST_P(DueList, TheLoginShowsItModallyWithTheCheckBox) {
    cek(2, 0, 0, 100, QStringLiteral("BUGUN"));
    driveNextModal([](QDialog* d) {
        // The modal dialog is a frame around the window, so the window is looked up among its
        // children instead of casting the dialog itself.
        auto* F = d->findChild<TRCekvadegec*>();
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(F->CGosterme->isVisible());
        F->CGosterme->setChecked(true);
        pressKey(Qt::Key_Escape);
    });
    // Blocks until the callback has pressed Escape, so the stored setting can be read right after
    // it.
    VadesiGelenleriGoster();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cekgoster FROM Params")).toInt(), 1);
}

ORMO_COMPANY_BACKENDS(DueList);
