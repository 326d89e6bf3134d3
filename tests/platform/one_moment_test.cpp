// Several statements read side by side on connections of their own, every one as of one moment:
// each statement's rows in their order, as a statement read alone gives them; a transfer another
// seat commits between two of the reads shows in none or both; a writer mid-save leaves the
// statements read one after another; a statement's failure raised.

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/one_moment.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using namespace ormo::db;

namespace {

const QStringList kTablolar = {QStringLiteral("Kasa"), QStringLiteral("Banka")};

class OneMoment : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        Transaction tr(*c_);
        for (const QString& ad : kTablolar) {
            TableDef t;
            t.name = ad;
            t.integer(QStringLiteral("Kod")).real(QStringLiteral("Tutar"));
            createTable(*c_, t);
            for (int kod = 1; kod <= 50; ++kod)
                c_->exec(QStringLiteral("INSERT INTO %1 (Kod, Tutar) VALUES (:K, 10)").arg(ad),
                         {{QStringLiteral("K"), kod}});
        }
        tr.commit();
    }

    // 100 moved from the cash box to the bank in one save of another seat.
    void aktar() const {
        std::thread([this] {
            const std::unique_ptr<Connection> seat = db_->connect(QStringLiteral("another seat"));
            Transaction t(*seat);
            seat->exec(QStringLiteral("UPDATE Kasa SET Tutar = Tutar - 100 WHERE Kod = 1"));
            seat->exec(QStringLiteral("UPDATE Banka SET Tutar = Tutar + 100 WHERE Kod = 1"));
            t.commit();
        }).join();
    }

    static std::vector<MomentStatement> toplamlar() {
        return {{QStringLiteral("SELECT SUM(Tutar) FROM Kasa"), {}},
                {QStringLiteral("SELECT SUM(Tutar) FROM Banka"), {}}};
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
};

TEST_P(OneMoment, EachStatementsRowsInTheirOrderAsReadAlone) {
    const MomentStatement kodlar{
        QStringLiteral("SELECT Kod, Tutar FROM Banka WHERE Kod <= :Son ORDER BY Kod DESC"),
        {{QStringLiteral("Son"), 3}}};
    const MomentStatement bos{QStringLiteral("SELECT Kod FROM Kasa WHERE Kod > 50"), {}};
    const MomentStatement toplam{QStringLiteral("SELECT SUM(Tutar), COUNT(*) FROM Kasa"), {}};
    for (const std::vector<MomentStatement>& okunacak :
         {std::vector{kodlar}, std::vector{kodlar, bos, toplam},
          std::vector{toplam, kodlar, toplam, bos, kodlar, toplam}}) {
        SCOPED_TRACE(okunacak.size());
        const std::vector<std::vector<QVariantList>> okunan = readEach(*c_, okunacak, kTablolar);
        ASSERT_EQ(okunan.size(), okunacak.size());
        for (size_t i = 0; i < okunacak.size(); ++i) {
            Query q(*c_, okunacak[i].sql);
            for (auto v = okunacak[i].values.cbegin(); v != okunacak[i].values.cend(); ++v)
                q.bind(v.key(), v.value());
            std::vector<QVariantList> tek;
            for (q.open(); !q.eof(); q.next())
                tek.push_back(q.rowValues());
            EXPECT_EQ(okunan[i], tek) << i;
        }
    }
    EXPECT_THROW(readEach(*c_, {toplam, {QStringLiteral("SELECT Yok FROM Kasa"), {}}}, kTablolar),
                 DbError);
}

// The transfer is committed as the bank's sum is about to be read, once the cash box's sum is
// read (its connection's read ended, or read before on the same connection): both sums are of
// one moment.
TEST_P(OneMoment, ATransferCommittedBetweenTheReadsShowsInNoneOrBoth) {
    std::mutex m;
    std::condition_variable kasaOkundu;
    std::thread::id kasaOkuyan;
    bool kasaBitti = false;
    bool aktarildi = false;
    c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
        std::unique_lock l(m);
        const std::thread::id bu = std::this_thread::get_id();
        if (sql.contains(QLatin1StringView("FROM Kasa"))) {
            kasaOkuyan = bu;
        } else if (sql == QLatin1StringView("COMMIT") && bu == kasaOkuyan) {
            kasaBitti = true;
            kasaOkundu.notify_all();
        } else if (sql.contains(QLatin1StringView("FROM Banka")) && !aktarildi) {
            kasaOkundu.wait(l, [&] { return kasaBitti || kasaOkuyan == bu; });
            aktarildi = true;
            l.unlock();
            aktar();
        }
    });
    const std::vector<std::vector<QVariantList>> okunan = readEach(*c_, toplamlar(), kTablolar);
    c_->setStatementWatch({});
    ASSERT_TRUE(aktarildi);
    ASSERT_EQ(okunan.size(), 2u);
    EXPECT_EQ(okunan[0].at(0).at(0).toDouble() + okunan[1].at(0).at(0).toDouble(), 1000);
}

// Another seat's save holds the cash box: the statements are read over the caller's connection,
// as committed, with no wait for the save.
TEST_P(OneMoment, AWriterMidSaveLeavesTheReadsToTheCallersConnection) {
    const std::unique_ptr<Connection> seat = db_->connectImpatient(QStringLiteral("another seat"));
    Transaction t(*seat);
    seat->exec(QStringLiteral("UPDATE Kasa SET Tutar = Tutar - 100 WHERE Kod = 1"));
    const std::vector<std::vector<QVariantList>> okunan = readEach(*c_, toplamlar(), kTablolar);
    ASSERT_EQ(okunan.size(), 2u);
    EXPECT_EQ(okunan[0].at(0).at(0).toDouble(), 500);
    EXPECT_EQ(okunan[1].at(0).at(0).toDouble(), 500);
}

// The caller's own transaction, opened by a read in the moment, reads what the parts read: a
// transfer committed as soon as the parts read shows in neither the part's sum nor the caller's.
TEST_P(OneMoment, TheCallersTransactionOpenedInTheMomentReadsItsMoment) {
    // A read as of its first statement: a transaction on the file, a snapshot read on the server.
    std::optional<Transaction> t;
    std::optional<SnapshotRead> r;
    if (GetParam() == TestBackend::Sqlite)
        t.emplace(*c_, Transaction::WorkOnly{});
    else
        r.emplace(*c_);
    double kasa = 0, banka = 0;
    ASSERT_TRUE(eachInOneMoment(*c_, kTablolar, 1, {[&](Connection& on) {
        aktar();
        kasa = on.scalar(QStringLiteral("SELECT SUM(Tutar) FROM Kasa")).toDouble();
    }},
                                [&] { c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Kasa")); }));
    banka = c_->scalar(QStringLiteral("SELECT SUM(Tutar) FROM Banka")).toDouble();
    if (t)
        t->commit();
    else
        r->end();
    EXPECT_EQ(kasa, 500);
    EXPECT_EQ(banka, 500);
    // What the caller's read raises is raised, no work run.
    bool calisti = false;
    EXPECT_THROW(eachInOneMoment(*c_, kTablolar, 1, {[&](Connection&) { calisti = true; }},
                                 [&] { c_->scalar(QStringLiteral("SELECT Yok FROM Kasa")); }),
                 DbError);
    EXPECT_FALSE(calisti);
}

INSTANTIATE_TEST_SUITE_P(Backends, OneMoment, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
