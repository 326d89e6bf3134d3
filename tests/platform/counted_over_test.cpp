// A list counted over another select of the same rows: its count, a bounded count and a copy's
// count read that select's FROM; its rows and the places of its rows read its own.

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The lines of the vouchers from day 10 on: the list's select, and the same rows with the join
// written the other way round, which the count statements are told apart by.
const QString kSatirlar = QStringLiteral(
    "SELECT Satir.*, Fis.Tarih FROM Satir INNER JOIN Fis ON Satir.Fis = Fis.Sirano WHERE "
    "Fis.Tarih >= :Gun");
const QString kAyniSatirlar = QStringLiteral(
    "SELECT Satir.*, Fis.Tarih FROM Satir INNER JOIN Fis ON Fis.Sirano = Satir.Fis WHERE "
    "Fis.Tarih >= :Gun");
const QLatin1StringView kSayimKaynagi("ON Fis.Sirano = Satir.Fis");

class CountedOverTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::TableDef fis;
        fis.name = QStringLiteral("Fis");
        fis.integer(QStringLiteral("Sirano")).integer(QStringLiteral("Tarih"));
        ormo::db::createTable(*c_, fis);
        ormo::db::TableDef satir;
        satir.name = QStringLiteral("Satir");
        satir.integer(QStringLiteral("Sirano"))
            .integer(QStringLiteral("Fis"))
            .real(QStringLiteral("Miktar"));
        ormo::db::createTable(*c_, satir);
        ormo::db::Transaction t(*c_);
        // Twenty vouchers of days 1..20, three lines each; quantities tie across vouchers.
        for (int f = 1; f <= 20; ++f) {
            c_->exec(QStringLiteral("INSERT INTO Fis (Sirano, Tarih) VALUES (:S, :T)"),
                     {{QStringLiteral("S"), f}, {QStringLiteral("T"), f}});
            for (int s = 0; s < 3; ++s)
                c_->exec(QStringLiteral("INSERT INTO Satir (Sirano, Fis, Miktar) "
                                        "VALUES (:S, :F, :M)"),
                         {{QStringLiteral("S"), f * 3 + s},
                          {QStringLiteral("F"), f},
                          {QStringLiteral("M"), (f * 7 + s) % 5}});
        }
        t.commit();
    }

    std::unique_ptr<ormo::db::ListQuery> liste() const {
        auto l = std::make_unique<ormo::db::ListQuery>(
            *c_, kSatirlar, QStringLiteral("Satir.Miktar"), QStringLiteral("Sirano"),
            [](ormo::db::Query& q) { q.bind(QStringLiteral("Gun"), 10); });
        l->countOver(kAyniSatirlar);
        return l;
    }

    // The statements the connection reads while `step` runs.
    QStringList okunan(const std::function<void()>& step) const {
        QStringList out;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) { out << sql; });
        step();
        c_->setStatementWatch({});
        return out;
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

TEST_P(CountedOverTest, CountsOverTheOtherSelectAndPlacesOverItsOwn) {
    constexpr int kSatir = 33; // days 10..20, three lines each
    const struct {
        const char* adim;
        std::function<int(ormo::db::ListQuery&)> sayim;
        int beklenen;
        bool oteki; // read over the other select
    } durumlar[] = {
        {"count", [](ormo::db::ListQuery& l) { return l.count(); }, kSatir, true},
        {"bounded count", [](ormo::db::ListQuery& l) { return l.countUpTo(20); }, 20, true},
        {"copy's count", [this](ormo::db::ListQuery& l) { return l.copier()(*c_)->count(); },
         kSatir, true},
        {"whole count",
         [](ormo::db::ListQuery& l) {
             l.countWhole();
             return l.count();
         },
         kSatir, true},
        // Line 31 (quantity (10 * 7 + 1) % 5 = 1) after the lines of quantity 0 and those of
        // quantity 1 with a smaller key.
        {"place", [](ormo::db::ListQuery& l) { return l.placeOf(QStringLiteral("Sirano"), 31); },
         -2, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.adim);
        const std::unique_ptr<ormo::db::ListQuery> l = liste();
        int n = 0;
        const QStringList sql = okunan([&] { n = d.sayim(*l); });
        if (d.beklenen >= 0) {
            EXPECT_EQ(n, d.beklenen);
        } else {
            // The place as the rows read in the order give it.
            const ormo::db::ListQuery::Rows rows = l->readRows(0, kSatir, kSatir);
            int yer = -1;
            for (size_t i = 0; i < rows.rows.size(); ++i)
                if (rows.rows[i][static_cast<int>(rows.fields.indexOf(QStringLiteral("Sirano")))]
                        .toInt() == 31)
                    yer = static_cast<int>(i);
            ASSERT_GE(yer, 0);
            EXPECT_EQ(n, yer);
        }
        ASSERT_FALSE(sql.isEmpty());
        for (const QString& s : sql)
            EXPECT_EQ(s.contains(kSayimKaynagi), d.oteki) << s.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CountedOverTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
