// The guard of unique numbers: a number is taken once per kind, by stored documents or by a save
// still in flight, a proposed number gives way to the next free one, and a number longer than
// its column is refused.

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

const NumberColumn kBelge{QStringLiteral("Belge"), QStringLiteral("Belge"),
                          QStringLiteral("Belgeno"), 6, QStringLiteral("Sirano")};

class NumberGuard : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        Schema s;
        declareNumberReservations(s);
        s.table(QStringLiteral("Belge"))
            .integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Belgeno"), 6)
            .index(QStringLiteral("Belgeno"), {QStringLiteral("Belgeno")});
        for (const TableDef& t : s.tables())
            createTable(*c_, t);
        // Stored before the reservations existed: found in the documents themselves.
        c_->exec(QStringLiteral("INSERT INTO Belge (Sirano, Belgeno) VALUES (1, 'A001')"));
    }

    // Saves document Sirano with Number as a writer does: the number taken, then the row.
    bool save(Connection& c, int sirano, const QString& number) {
        Transaction t(c);
        if (!takeNumber(c, kBelge, number, sirano))
            return false;
        c.exec(QStringLiteral("INSERT INTO Belge (Sirano, Belgeno) VALUES (:S, :N)"),
               {{QStringLiteral("S"), sirano}, {QStringLiteral("N"), number}});
        t.commit();
        return true;
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
};
INSTANTIATE_TEST_SUITE_P(Backends, NumberGuard, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST_P(NumberGuard, NumberIsTakenOnceWhetherStoredOrReserved) {
    struct Case {
        const char* number;
        bool saves;
    };
    // In order: a stored number in another case, a new number, the same again, an empty one
    // twice (no number at all).
    const Case cases[] = {{"a001", false}, {"B7", true}, {"b7", false}, {"", true}, {"", true}};
    int sirano = 10;
    for (const Case& k : cases)
        EXPECT_EQ(save(*c_, ++sirano, QString::fromUtf8(k.number)), k.saves) << k.number;
}

// A batch that looked among the stored documents itself takes the reservation alone: the
// stored number is its own to judge, a number reserved or taken is refused, a long one thrown.
TEST_P(NumberGuard, ReservationAloneRefusesANumberTakenOrReserved) {
    EXPECT_TRUE(reserveNumber(*c_, kBelge, QStringLiteral("R1")));
    EXPECT_FALSE(reserveNumber(*c_, kBelge, QStringLiteral("R1")));
    ASSERT_TRUE(save(*c_, 20, QStringLiteral("R2")));
    EXPECT_FALSE(reserveNumber(*c_, kBelge, QStringLiteral("R2")));
    EXPECT_TRUE(reserveNumber(*c_, kBelge, QString()));
    EXPECT_THROW(reserveNumber(*c_, kBelge, QStringLiteral("R000001")), DbError);
    // The number the takers would find among the documents goes through: the batch read it.
    EXPECT_TRUE(reserveNumber(*c_, kBelge, QStringLiteral("A001")));
}

TEST_P(NumberGuard, DocumentKeepsAndMovesItsOwnNumber) {
    ASSERT_TRUE(save(*c_, 2, QStringLiteral("C1")));
    Transaction t(*c_);
    // Saved again under its own number; moved to a free one, which frees the old.
    EXPECT_TRUE(takeNumber(*c_, kBelge, QStringLiteral("C1"), 2));
    EXPECT_FALSE(moveNumber(*c_, kBelge, QStringLiteral("C1"), QStringLiteral("A001"), 2));
    EXPECT_TRUE(moveNumber(*c_, kBelge, QStringLiteral("C1"), QStringLiteral("C2"), 2));
    c_->exec(QStringLiteral("UPDATE Belge SET Belgeno = 'C2' WHERE Sirano = 2"));
    t.commit();
    EXPECT_TRUE(save(*c_, 3, QStringLiteral("C1")));
    // A removed document gives its number back.
    Transaction r(*c_);
    c_->exec(QStringLiteral("DELETE FROM Belge WHERE Sirano = 3"));
    releaseNumber(*c_, kBelge, QStringLiteral("C1"));
    r.commit();
    EXPECT_TRUE(save(*c_, 4, QStringLiteral("C1")));
}

TEST_P(NumberGuard, ProposedNumberGivesWayToTheNextFree) {
    ASSERT_TRUE(save(*c_, 2, QStringLiteral("A002")));
    Transaction t(*c_);
    EXPECT_EQ(takeProposedNumber(*c_, kBelge, QStringLiteral("A001")), QStringLiteral("A003"));
    EXPECT_EQ(takeProposedNumber(*c_, kBelge, QStringLiteral("A001")), QStringLiteral("A004"));
    // Nothing free within the column's width.
    ASSERT_TRUE(takeNumber(*c_, kBelge, QStringLiteral("999999")));
    EXPECT_EQ(takeProposedNumber(*c_, kBelge, QStringLiteral("999999")), QString());
    t.commit();
}

TEST_P(NumberGuard, NumberLongerThanItsColumnIsRefusedNotCut) {
    Transaction t(*c_);
    try {
        takeNumber(*c_, kBelge, QStringLiteral("A0010000"));
        FAIL() << "a long number was taken";
    } catch (const DbError& e) {
        EXPECT_EQ(e.headline(), numberTooLongMessage(6));
    }
    // Its first six characters are a number of their own, still free.
    EXPECT_TRUE(takeNumber(*c_, kBelge, QStringLiteral("A00100")));
}

TEST_P(NumberGuard, SecondSaveOfOneNumberMeetsTheFirstInFlight) {
    auto other = db_->connect(QStringLiteral("ikinci"));
    if (GetParam() == TestBackend::Sqlite) {
        // SQLite writers take turns: the second saves after the first committed.
        ASSERT_TRUE(save(*c_, 2, QStringLiteral("D1")));
        EXPECT_FALSE(save(*other, 3, QStringLiteral("D1")));
        return;
    }
    Transaction first(*c_);
    ASSERT_TRUE(takeNumber(*c_, kBelge, QStringLiteral("D1"), 2));
    auto impatient = db_->connectImpatient(QStringLiteral("sabirsiz"));
    // The first save is still open: the second waits for it and gives up on the lock.
    try {
        Transaction second(*impatient);
        takeNumber(*impatient, kBelge, QStringLiteral("D1"), 3);
        FAIL() << "the number was taken twice";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.lockConflict()) << e.message().toStdString();
    }
    first.commit();
    EXPECT_FALSE(save(*other, 3, QStringLiteral("D1")));
}

TEST(FollowingNumber, CountsOnTheDigitsItEndsWith) {
    const std::pair<const char*, const char*> cases[] = {{"A009", "A010"}, {"A1", "A2"},
                                                         {"99", "100"},    {"F-", "F-1"},
                                                         {"", "1"},        {"X0999", "X1000"}};
    for (const auto& [number, next] : cases)
        EXPECT_EQ(followingNumber(QString::fromUtf8(number)), QString::fromUtf8(next)) << number;
}

} // namespace
