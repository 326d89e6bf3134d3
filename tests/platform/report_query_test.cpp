// A report layout's query reads only: functions that lock, read files, sleep or measure, and
// functions of a schema are refused before it runs, and a query past its time limit is stopped.

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/report_query_check.h"
#include "platform/db/table_def.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

TEST(ReportFunctions, OnlyFunctionsThatComputeAreAllowed) {
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT SUM(Miktar), COUNT(*), ROUND(AVG(Miktar), 2) FROM Ornek", ""},
        {"SELECT IIF(Miktar > 0, 'A', 'B'), COALESCE(Ad, '') FROM Ornek WHERE Sirano IN (1, 2)",
         ""},
        {"SELECT 'SLEEP(1)', \"Ad\" FROM Ornek", ""},
        {"SELECT Ad FROM Ornek WHERE EXISTS (SELECT 1 FROM Ornek) AND (Miktar > 0)", ""},
        {"SELECT GET_LOCK('a', 0)", "GET_LOCK"},
        {"SELECT release_lock('a')", "release_lock"},
        {"SELECT LOAD_FILE('/etc/passwd')", "LOAD_FILE"},
        {"SELECT Ad FROM Ornek WHERE SLEEP (2) = 0", "SLEEP"},
        {"SELECT BENCHMARK(1000000, MD5('a'))", "BENCHMARK"},
        {"SELECT sirket.Hesapla(Miktar) FROM Ornek", "Hesapla"},
        {"SELECT `Hesapla`(Miktar) FROM Ornek", "`Hesapla`"},
        {"SELECT 1 /*!50000 + SLEEP(1) */", "SLEEP"},
    };
    for (const auto& [sql, refused] : cases)
        EXPECT_EQ(refusedReportFunction(QString::fromUtf8(sql)), QString::fromUtf8(refused)) << sql;
}

class ReportQuery : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        TableDef t;
        t.name = QStringLiteral("Ornek");
        t.integer(QStringLiteral("Sirano")).real(QStringLiteral("Miktar"));
        createTable(*c_, t);
        // The only row: the time limit test reads its 2.5 back as the sum and 1 as the count.
        c_->exec(QStringLiteral("INSERT INTO Ornek (Sirano, Miktar) VALUES (1, 2.5)"));
    }
    // The limit is set outside the fixture's objects, so the one second of a test would carry over
    // to the next; this runs even when a test fails midway.
    void TearDown() override { setReportTimeLimitSeconds(120); }

    // Declared before c_, so the connection is destroyed first and its database after it.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
};
INSTANTIATE_TEST_SUITE_P(Backends, ReportQuery, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST_P(ReportQuery, RefusedFunctionIsNotRunAndTheLockIsNotTaken) {
    if (GetParam() == TestBackend::Sqlite)
        GTEST_SKIP() << "SQLite has no named locks";
    Query q(*c_, QStringLiteral("SELECT GET_LOCK('rapor', 0) AS Kilit"));
    try {
        q.openReadOnly();
        FAIL() << "the lock was asked for";
    } catch (const StatementRefused& e) {
        EXPECT_EQ(e.headline(), refusedReportFunctionMessage(QStringLiteral("GET_LOCK")));
    }
    // IS_FREE_LOCK gives 1 while nobody holds the name. Had GET_LOCK run, this same open
    // connection would still hold it and the answer would be 0.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT IS_FREE_LOCK('rapor')")).toInt(), 1);
}

TEST_P(ReportQuery, QueryPastItsTimeLimitIsStoppedAndTheNextRuns) {
    setReportTimeLimitSeconds(1);
    // A billion rows of a cross join.
    Query uzun(*c_, QStringLiteral("WITH d AS (SELECT 1 AS x UNION ALL SELECT 2 UNION ALL SELECT 3 "
                                   "UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION "
                                   "ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9 UNION ALL "
                                   "SELECT 10) SELECT COUNT(*) AS Adet FROM d a, d b, d e, d f, d "
                                   "g, d h, d i, d j, d k"));
    try {
        // COUNT(*) has no row to give until the whole join is counted, so the stop has to come
        // while the query opens.
        uzun.openReadOnly();
        FAIL() << "the query ran to its end";
    } catch (const DbError& e) {
        // The kind of failure is compared because a mistake in the SQL could raise a DbError as
        // well.
        EXPECT_EQ(e.failure(), DbFailure::TimeLimit) << e.message().toStdString();
    }
    // The limit ends with the report query.
    setReportTimeLimitSeconds(120);
    Query kisa(*c_, QStringLiteral("SELECT SUM(Miktar) AS Toplam FROM Ornek"));
    kisa.openReadOnly();
    EXPECT_EQ(kisa.asDouble(QStringLiteral("Toplam")), 2.5);
    // A plain statement has to run on the same connection too, not just a report query.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt(), 1);
}

} // namespace
