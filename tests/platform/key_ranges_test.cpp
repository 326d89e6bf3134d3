// One grouped statement read over ranges of a key at once, each range on a connection of its
// own: every range's rows, the ranges in the keys' order; read in one statement where no other
// connection reaches the data or the keys are too few; the ranges of one moment hold keys saved
// past the ends read before it; a range's failure raised; the ranges taken as they are read.

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/key_ranges.h"
#include "platform/db/query.h"
#include "platform/db/row_block.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <thread>

#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

class KeyRanges : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        TableDef t;
        t.name = QStringLiteral("Hareket");
        t.integer(QStringLiteral("Kod"))
            .integer(QStringLiteral("Kart"))
            .real(QStringLiteral("Tutar"));
        createTable(*c_, t);
        // Cards 1 to 8,000, every seventh moved three times.
        Transaction tr(*c_);
        Query q(*c_, QStringLiteral("INSERT INTO Hareket (Kod, Kart, Tutar) VALUES (:H, :K, :T)"));
        int kod = 0;
        for (int kart = 1; kart <= 8000; kart += 7)
            for (int i = 1; i <= 3; ++i) {
                q.bind(QStringLiteral("H"), ++kod);
                q.bind(QStringLiteral("K"), kart);
                q.bind(QStringLiteral("T"), kart % 13 + i);
                q.execSql();
            }
        tr.commit();
    }

    // The rows of kToplamlar over the keys after `from` up to `to` in one statement.
    std::vector<QVariantList> tekSeferde(qint64 from, qint64 to);

    // "card sum count" of each card, in the statement's order.
    static QStringList satirlar(const std::vector<QVariantList>& rows) {
        QStringList out;
        for (const QVariantList& r : rows)
            out << QStringLiteral("%1 %2 %3")
                       .arg(r.value(0).toLongLong())
                       .arg(r.value(1).toDouble())
                       .arg(r.value(2).toLongLong());
        return out;
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
};

const QString kToplamlar = QStringLiteral(
    "SELECT Kart, SUM(Tutar), COUNT(*) FROM Hareket WHERE Tutar > :En AND Kart > :RangeFrom AND "
    "Kart <= :RangeTo GROUP BY Kart ORDER BY Kart");

std::vector<QVariantList> KeyRanges::tekSeferde(qint64 from, qint64 to) {
    Query q(*c_, kToplamlar);
    q.bind(QStringLiteral("En"), 2).bind(QStringLiteral("RangeFrom"), from);
    q.bind(QStringLiteral("RangeTo"), to);
    std::vector<QVariantList> rows;
    for (q.open(); !q.eof(); q.next())
        rows.push_back(q.rowValues());
    return rows;
}

TEST_P(KeyRanges, EveryRangesRowsInTheKeysOrderAsOneStatementReadsThem) {
    // The whole read in one statement: one range over every key.
    const std::vector<QVariantList> butun = tekSeferde(0, 8000);
    ASSERT_GT(butun.size(), 1000u);
    // Ranges that cut between a card's movements nowhere, ends on a card and past the last.
    for (const auto& [ilk, son, aralik] :
         {std::tuple{1, 8000, 4}, std::tuple{1, 7995, 3}, std::tuple{-50, 9000, 7}}) {
        SCOPED_TRACE(testing::Message() << ilk << ".." << son << " in " << aralik);
        const std::optional<std::vector<QVariantList>> r =
            readInKeyRanges(*c_, kToplamlar, {{QStringLiteral("En"), 2}}, ilk, son, aralik);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(satirlar(*r), satirlar(butun));
    }
    // Keys too few to cut: the caller reads them in one statement.
    EXPECT_FALSE(readInKeyRanges(*c_, kToplamlar, {{QStringLiteral("En"), 2}}, 1, 3999, 4));
    EXPECT_FALSE(readInKeyRanges(*c_, kToplamlar, {{QStringLiteral("En"), 2}}, 1, 8000, 1));
}

// The ends were read, then another seat moved a card below the first and one past the last: read
// in one moment over a few connections, each taking the next range, the ranges hold both, as one
// statement read after the save does.
TEST_P(KeyRanges, TheRangesOfOneMomentHoldTheKeysSavedPastTheEndsReadBefore) {
    {
        const std::unique_ptr<Connection> seat = db_->connect(QStringLiteral("another seat"));
        Transaction t(*seat);
        for (const auto& [kod, kart] : {std::pair{90001, -3}, std::pair{90002, 9000}})
            seat->exec(QStringLiteral("INSERT INTO Hareket (Kod, Kart, Tutar) VALUES (:H, :K, 5)"),
                       {{QStringLiteral("H"), kod}, {QStringLiteral("K"), kart}});
        t.commit();
    }
    const std::vector<QVariantList> butun = tekSeferde(-10, 10000);
    for (const auto& [aralik, baglanti] : {std::pair{2, 2}, std::pair{5, 3}, std::pair{16, 4}}) {
        SCOPED_TRACE(testing::Message() << aralik << " ranges over " << baglanti);
        const std::optional<std::vector<QVariantList>> r =
            readInKeyRangesOfOneMoment(*c_, kToplamlar, {{QStringLiteral("En"), 2}}, 1, 7995,
                                       aralik, baglanti, {QStringLiteral("Hareket")});
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(satirlar(*r), satirlar(butun));
    }
}

TEST_P(KeyRanges, ARangesFailureIsRaised) {
    EXPECT_THROW(readInKeyRanges(*c_, kToplamlar + QStringLiteral(", Yok"),
                                 {{QStringLiteral("En"), 2}}, 1, 8000, 4),
                 DbError);
}

// Each range's rows handed over on the caller's thread as they are read: in the keys' order
// however the ranges end, more ranges than are read ahead of the one taken; a failure of a take or
// of a range raised once the reads have ended, no range taken after it.
TEST_P(KeyRanges, RangesTakenAsTheyAreReadComeInTheKeysOrderAndAFailureEndsThem) {
    const std::vector<QVariantList> butun = tekSeferde(0, 8000);
    const QVariantMap en{{QStringLiteral("En"), 2}};
    const QStringList tablolar{QStringLiteral("Hareket")};
    const std::thread::id burada = std::this_thread::get_id();
    for (const auto& [aralik, baglanti] : {std::pair{2, 2}, std::pair{7, 4}, std::pair{40, 3}}) {
        SCOPED_TRACE(testing::Message() << aralik << " ranges over " << baglanti);
        std::vector<QVariantList> alinan;
        int kez = 0;
        ASSERT_TRUE(takeInKeyRangesOfOneMoment(*c_, kToplamlar, en, 1, 7995, aralik, baglanti,
                                               tablolar, [&](const RowBlock& b) {
                                                   EXPECT_EQ(std::this_thread::get_id(), burada);
                                                   ++kez;
                                                   for (int r = 0; r < b.rowCount(); ++r)
                                                       alinan.push_back(b.rowValues(r));
                                               }));
        EXPECT_EQ(kez, aralik);
        EXPECT_EQ(satirlar(alinan), satirlar(butun));
    }
    int kez = 0;
    EXPECT_THROW(takeInKeyRangesOfOneMoment(*c_, kToplamlar, en, 1, 7995, 40, 3, tablolar,
                                            [&](const RowBlock&) {
                                                if (++kez == 3)
                                                    throw DbError(QStringLiteral("yazılamadı"));
                                            }),
                 DbError);
    EXPECT_EQ(kez, 3);
    kez = 0;
    EXPECT_THROW(takeInKeyRangesOfOneMoment(*c_, kToplamlar + QStringLiteral(", Yok"), en, 1, 7995,
                                            40, 3, tablolar, [&](const RowBlock&) { ++kez; }),
                 DbError);
    EXPECT_EQ(kez, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, KeyRanges, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
