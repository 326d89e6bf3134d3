// A work table filled in bulk, as a report's build fills it, is paged over the index of its
// order: its first and last pages, within the build's transaction (where the build reads its
// first page) and after its commit (where the window reads on). A server weighs such a table by
// what it held before the fill until it counts it again, later, and sorted it whole for each of
// those pages.

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/query_plan.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

constexpr int kRaporSatiri = 3000;

class FilledWorkTable : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        TableDef kodlar;
        kodlar.name = QStringLiteral("Kodlar");
        kodlar.integer(QStringLiteral("Sirano")).text(QStringLiteral("Kod"), 20);
        createTable(*c_, kodlar);
        // Codes in no order of their numbers.
        Transaction t(*c_);
        Query q(*c_, QStringLiteral("INSERT INTO Kodlar (Sirano, Kod) VALUES (:S, :K)"));
        for (int i = 1; i <= kRaporSatiri; ++i) {
            q.bind(QStringLiteral("S"), i);
            q.bind(QStringLiteral("K"), QStringLiteral("K%1").arg(i * 7919 % 10007));
            q.execSql();
        }
        t.commit();
        c_->attachWork(db_->workLocation());
        TableDef rapor;
        rapor.name = QStringLiteral("Rapor");
        rapor.counter(QStringLiteral("Sirano"))
            .text(QStringLiteral("Kod"), 20)
            .integer(QStringLiteral("Kaynak"))
            .index(QStringLiteral("KodSira"), {QStringLiteral("Kod"), QStringLiteral("Sirano")});
        createTable(*c_, rapor, true);
        tablo_ = c_->work(QStringLiteral("Rapor"));
    }

    // The first and last pages in the code's order: planned over an index, and the rows of
    // that order.
    void sayfalar(const std::string& ne, const QString& from) {
        SCOPED_TRACE(ne);
        ListQuery rows(*c_, QStringLiteral("SELECT * ") + from, QStringLiteral("Kod"),
                       QStringLiteral("Sirano"));
        std::vector<ListQuery::Part> parts = rows.sliceParts(0, 100, -1);
        const int n = rows.count();
        ASSERT_EQ(n, kRaporSatiri);
        for (const ListQuery::Part& p : rows.sliceParts(n - 100, 100, n))
            parts.push_back(p);
        for (const ListQuery::Part& p : parts) {
            const QueryPlan plan = explainStatement(*c_, p.sql, {});
            EXPECT_FALSE(plan.sortsTable) << p.sql.toStdString() << '\n' << plan.text.toStdString();
        }
        QVariantList beklenen, okunan;
        Query q(*c_, QStringLiteral("SELECT Kaynak FROM ") + tablo_ +
                         QStringLiteral(" ORDER BY Kod, Sirano"));
        for (q.open(); !q.eof(); q.next())
            beklenen << q.value(0);
        for (const int ilk : {0, n - 100}) {
            const ListQuery::Rows r = rows.readRows(ilk, 100, n);
            const qsizetype k = r.fields.indexOf(QStringLiteral("Kaynak"));
            ASSERT_GE(k, 0) << r.fields.join(u' ').toStdString();
            for (const QVariantList& row : r.rows)
                okunan << row[k];
        }
        EXPECT_EQ(okunan, beklenen.mid(0, 100) + beklenen.mid(n - 100));
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
    QString tablo_;
};
INSTANTIATE_TEST_SUITE_P(Backends, FilledWorkTable, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST_P(FilledWorkTable, ItsFirstAndLastPagesReadTheIndexOfTheirOrder) {
    // The table named alone and by an alias.
    const std::pair<const char*, QString> adlar[] = {{"alone", QString()},
                                                     {"by an alias", QStringLiteral(" R")}};
    for (const auto& [ne, takma] : adlar) {
        emptyForFill(*c_, tablo_);
        Transaction t(*c_);
        c_->exec(c_->dialect().fillingEmptyTable(
            QStringLiteral("INSERT INTO ") + tablo_ +
            QStringLiteral(" (Kod, Kaynak) SELECT Kod, Sirano FROM Kodlar")));
        const QString from = QStringLiteral("FROM ") + tablo_ + takma;
        sayfalar(std::string(ne) + ", in the build's transaction", from);
        t.commit();
        sayfalar(std::string(ne) + ", after its commit", from);
    }
}

} // namespace
