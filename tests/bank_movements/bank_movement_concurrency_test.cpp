// Two users saving bank movements at the same moment, each a process of its own
// (tests/worker/kayit_isci.cpp).

#include "bank_movement_fixture.h"
#include "cashbank/banka_bakiye.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/kayit_isci_ortami.h"

#include <QProcess>

namespace {

class BankMovementConcurrency : public BankMovementTest {};
BANK_MOVEMENT_BACKENDS(BankMovementConcurrency);

TEST_P(BankMovementConcurrency, TwoProcessesGetDistinctKeysAndTotalsEqualToTheMovements) {
    // This object owns both processes, so they are still deleted when an ASSERT returns from the
    // test early.
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int i = 0; i < 2; ++i) {
        auto* p = new QProcess(&sahip);
        p->setProcessEnvironment(kayitIsciOrtami(db_->target()));
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Each worker is told to save 200 movements. Both are started before either is waited for,
        // because waiting inside this loop would run them one after the other.
        p->start(QStringLiteral(ORMO_KAYIT_ISCI), {QStringLiteral("banka"), QStringLiteral("200")});
        isciler.push_back(p);
    }
    for (QProcess* p : isciler) {
        ASSERT_TRUE(p->waitForFinished(-1));
        EXPECT_EQ(p->exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(p->readAllStandardOutput()).count(QStringLiteral("KAYDEDILDI")),
                  200);
    }
    // Two workers of 200 make 400 only if no key was handed out twice and no row was lost.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Sirano) FROM Bankahar")), 400);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Bankahar b JOIN Carihar c ON "
                                  "c.Cariharkod = b.Crharno AND c.Karsievrno = b.Sirano")),
              400);
    ormo::db::Query q(c());
    // The sum is worked out afresh from the movements. If one process had overwritten the other's
    // change to a running total, the stored figure would differ from it.
    const BankaBakiyesi b = BankaBakiyeHesapla(q, 1, false);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Yatan FROM Bankalar WHERE Sirano = 1")),
              Yuvarla(2, b.Giren));
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1")),
              Yuvarla(2, b.Giren));
}

} // namespace
