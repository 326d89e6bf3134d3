// Two users saving expenses at the same moment, each a process of its own
// (tests/worker/kayit_isci.cpp).

#include "expense_income_fixture.h"
#include "support/db/kayit_isci_ortami.h"

#include <QProcess>

namespace {

class ExpenseConcurrency : public ExpenseIncomeTest {};
EXPENSE_INCOME_BACKENDS(ExpenseConcurrency);

TEST_P(ExpenseConcurrency, TwoProcessesSavingAtOnceGetDistinctKeysAndCashMovements) {
    // Parent of both processes, so they are deleted even when a failed ASSERT leaves the test
    // early.
    QObject sahip;
    std::vector<QProcess*> isciler;
    // Both workers are started before either is waited for; waiting inside this loop would run
    // them one after the other.
    for (int i = 0; i < 2; ++i) {
        auto* p = new QProcess(&sahip);
        p->setProcessEnvironment(kayitIsciOrtami(db_->target()));
        // Worker errors show in the test's own output, while standard output stays readable for
        // the count below.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(ORMO_KAYIT_ISCI),
                 {QStringLiteral("gider"), QStringLiteral("200"), QString(QChar(u'A' + i))});
        isciler.push_back(p);
    }
    for (QProcess* p : isciler) {
        ASSERT_TRUE(p->waitForFinished(-1));
        EXPECT_EQ(p->exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(p->readAllStandardOutput()).count(QStringLiteral("KAYDEDILDI")),
                  200);
    }
    // Two workers with 200 saves: a key given twice would bring the distinct count below 400.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Sirano) FROM Genelgid")), 400);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Sirano) FROM Kasahar")), 400);
    // The join matches only where row and movement name each other.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgid g JOIN Kasahar k ON k.Sirano = "
                                  "g.Kasaharno AND k.Hareketno = g.Sirano AND k.Tur = 5")),
              400);
}

} // namespace
