/*
 * Checks rounding at decimal ties, first in C++ under both rules for halves, then through the SQL
 * function jround on an SQLite connection, which must give the half-to-even results.
 */
#include "platform/db/connection.h"
#include "platform/numeric/decimal_round.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

namespace {

using ormo::numeric::HalfRule;
using ormo::numeric::roundDecimal;

TEST(DecimalRound, HalvesFollowTheRuleOnTheVisibleDecimalForm) {
    struct Case {
        double x;
        int decimals;
        double awayFromZero, toEven;
    };
    // 1.005 is stored slightly below the tie it shows, yet counts as one: at 2 decimals it gives
    // 1.01 away from zero but 1.0 to even, since 100 is even.
    const Case cases[] = {
        {2.5, 0, 3, 2},
        {-2.5, 0, -3, -2},
        {0.125, 2, 0.13, 0.12},
        {2.675, 2, 2.68, 2.68},
        {1.005, 2, 1.01, 1.0},
        {-3.456, 2, -3.46, -3.46},
        {9.995, 2, 10.0, 10.0},
        {0.4, 0, 0, 0},
        {0.5, 0, 1, 0},
        {1234.5, -1, 1230, 1230},
        {123.456, 5, 123.456, 123.456},
    };
    for (const Case& c : cases) {
        // Compared exactly, so the result must be the same double as the literal, without residue
        // from scaling.
        EXPECT_EQ(roundDecimal(c.x, c.decimals, HalfRule::AwayFromZero), c.awayFromZero)
            << c.x << " @" << c.decimals;
        EXPECT_EQ(roundDecimal(c.x, c.decimals, HalfRule::ToEven), c.toEven)
            << c.x << " @" << c.decimals;
    }
}

TEST(DecimalRound, SqliteJroundRoundsHalfToEvenLikeMariaDb) {
    TestDatabase db(TestBackend::Sqlite);
    auto c = db.connect();
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT jround(2.5)")).toDouble(), 2);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT jround(-2.5)")).toDouble(), -2);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT jround(0.125, 2)")).toDouble(), 0.12);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT jround(2.675, 2)")).toDouble(), 2.68);
    EXPECT_TRUE(c->scalar(QStringLiteral("SELECT jround(NULL)")).isNull());
}

} // namespace
