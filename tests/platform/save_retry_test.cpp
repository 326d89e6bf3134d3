// The save mechanism of the database layer: another user's lock is retried and then asked
// about, a dropped connection is opened again, and what the user sees is Turkish.

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/messages/message_sink.h"
#include "support/db/test_backends.h"

#include <QSqlError>
#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

// Answers every message with one button and keeps the texts.
class Answering : public ormo::ui::MessageSink {
public:
    // Installs itself as the sink and keeps the one it replaced, which the destructor puts back.
    // Instances that overlap must therefore be destroyed in reverse order of creation.
    explicit Answering(int answer) : answer_(answer), previous_(ormo::ui::setMessageSink(this)) {}
    ~Answering() override { ormo::ui::setMessageSink(previous_); }
    int show(const ormo::ui::MessageRequest& r) override {
        texts << r.text;
        return answer_;
    }
    QStringList texts;

private:
    int answer_;
    ormo::ui::MessageSink* previous_;
};

// Each test starts from its own TestDatabase, holding one row (Sirano 1, Adet 0), so a later count
// of 1 means that nothing was added.
class SaveRetry : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        TableDef t;
        t.name = QStringLiteral("Ornek");
        t.integer(QStringLiteral("Sirano")).integer(QStringLiteral("Adet"));
        // The last argument makes the index unique; the failing save further down depends on a
        // repeated Sirano being refused.
        t.index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
        createTable(*c_, t);
        c_->exec(QStringLiteral("INSERT INTO Ornek (Sirano, Adet) VALUES (1, 0)"));
    }

    int rows(Connection& c) {
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt();
    }
    bool mariaDb() const { return GetParam() == TestBackend::MariaDb; }

    // Declared before c_ so that it is destroyed after it: the connection goes before its
    // database.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
};
INSTANTIATE_TEST_SUITE_P(Backends, SaveRetry, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

// Another user holds the row through every attempt: the user is asked once; giving up leaves
// nothing of the save behind and says so in Turkish.
TEST_P(SaveRetry, ALockHeldThroughEveryAttemptIsAskedAboutOnceAndGivingUpWritesNothing) {
    // Stays open until the commit below, so the row is locked during every attempt of the other
    // connection.
    Transaction holder(*c_);
    c_->exec(QStringLiteral("UPDATE Ornek SET Adet = 1 WHERE Sirano = 1"));
    std::unique_ptr<Connection> other = db_->connectImpatient(QStringLiteral("diger"));
    Answering m(2); // "Vazgeç"
    int attempts = 0;
    try {
        runSave(*other, [&] {
            // Counted in memory, so rolling an attempt back does not undo it.
            ++attempts;
            // Written before the statement that meets the lock, so that the attempt has something
            // to roll back.
            other->exec(QStringLiteral("INSERT INTO Ornek (Sirano, Adet) VALUES (2, 0)"));
            other->exec(QStringLiteral("UPDATE Ornek SET Adet = 2 WHERE Sirano = 1"));
        });
        // Reached only if runSave returns normally; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "the save went through another user's lock";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.lockConflict());
        EXPECT_TRUE(e.headline().startsWith(QStringLiteral("Kayıt Yapılmadı !..")));
    }
    // Comparing the whole list checks the number of questions as well as the wording: a second
    // question would add a second entry.
    EXPECT_EQ(m.texts, QStringList{anotherUserSavingMessage()});
    // SQLite refuses the write lock before the attempt runs; MariaDB refuses its row.
    if (mariaDb()) {
        EXPECT_GE(attempts, 2);
    }
    holder.commit();
    // The count is read on the connection that tried to save, which would see its own uncommitted
    // insert: 1 rather than 2 shows that the insert was rolled back.
    EXPECT_EQ(rows(*other), 1);
    EXPECT_EQ(other->transactionDepth(), 0);
}

TEST_P(SaveRetry, AResultComesFromTheCommittedAttemptAndNestedSavesJoinTheOuterOne) {
    // The count is taken inside the save: the row from SetUp plus the one inserted here gives 2,
    // and inSave hands that value back.
    const int n = inSave(*c_, [&] {
        // The outer save is depth 1 and the nested one depth 2, both on the same connection.
        runSave(*c_, [&] { EXPECT_EQ(c_->transactionDepth(), 2); });
        c_->exec(QStringLiteral("INSERT INTO Ornek (Sirano, Adet) VALUES (2, 0)"));
        return rows(*c_);
    });
    EXPECT_EQ(n, 2);
    EXPECT_EQ(c_->transactionDepth(), 0);
    // The first insert succeeds and the second breaks the unique index. The rollback takes both,
    // so the count stays at 2 instead of rising to 3.
    EXPECT_THROW(runSave(*c_,
                         [&] {
                             c_->exec(QStringLiteral("INSERT INTO Ornek (Sirano) VALUES (3)"));
                             c_->exec(QStringLiteral("INSERT INTO Ornek (Sirano) VALUES (3)"));
                         }),
                 DbError);
    EXPECT_EQ(rows(*c_), 2);
}

// The server drops the session (a restart, an idle timeout; here KILL from another session):
// outside a transaction the connection is opened again and the statement repeated; inside a
// save the save is rolled back and the user told in Turkish.
TEST_P(SaveRetry, ADroppedConnectionIsOpenedAgain) {
    if (!mariaDb())
        GTEST_SKIP() << "a file database has no server to drop it";
    std::unique_ptr<Connection> other = db_->connect(QStringLiteral("diger"));
    // The id is asked for at each call because a reopened connection is a new session with another
    // id; one kept from the first call would be stale at the second.
    const auto kill = [&] {
        const QString id = c_->scalar(QStringLiteral("SELECT CONNECTION_ID()")).toString();
        other->exec(QStringLiteral("KILL ") + id);
    };
    kill();
    EXPECT_EQ(rows(*c_), 1);

    try {
        runSave(*c_, [&] {
            c_->exec(QStringLiteral("INSERT INTO Ornek (Sirano, Adet) VALUES (2, 0)"));
            kill();
            // Were this repeated on a new session like a lone statement, row 3 would be stored
            // without row 2, which went with the killed session's transaction.
            c_->exec(QStringLiteral("INSERT INTO Ornek (Sirano, Adet) VALUES (3, 0)"));
        });
        ADD_FAILURE() << "a save on a dropped connection was reported saved";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.connectionLost());
        EXPECT_EQ(e.headline(), QStringLiteral("Veritabanı Sunucusuyla Bağlantı Koptu !.. Kayıt "
                                               "Geri Alındı, Lütfen Tekrar Kaydediniz."));
        EXPECT_FALSE(e.detail().isEmpty());
    }
    EXPECT_EQ(c_->transactionDepth(), 0);
    EXPECT_EQ(rows(*c_), 1);
    // Counted from the session that was never dropped, which confirms that neither row 2 nor row 3
    // was committed.
    EXPECT_EQ(rows(*other), 1);
}

TEST(EngineFailures, TheDialectReadsLockConflictsAndDroppedConnections) {
    // Duplicate keys (1062 and 19) are listed as Other, so they are not mistaken for a lock.
    // SQLite's 517 is an extended code: 517 = 2 * 256 + 5, its low byte being the plain busy code
    // 5.
    const struct {
        Backend backend;
        const char* code;
        const char* text;
        DbFailure failure;
    } cases[] = {
        {Backend::MariaDb, "1213", "Deadlock found when trying to get lock",
         DbFailure::LockConflict},
        {Backend::MariaDb, "1205", "Lock wait timeout exceeded", DbFailure::LockConflict},
        {Backend::MariaDb, "2006", "MySQL server has gone away", DbFailure::ConnectionLost},
        {Backend::MariaDb, "2013", "Lost connection to server during query",
         DbFailure::ConnectionLost},
        {Backend::MariaDb, "1927", "Connection was killed", DbFailure::ConnectionLost},
        {Backend::MariaDb, "1062", "Duplicate entry", DbFailure::Other},
        {Backend::Sqlite, "5", "database is locked", DbFailure::LockConflict},
        {Backend::Sqlite, "6", "database table is locked", DbFailure::LockConflict},
        {Backend::Sqlite, "517", "database is locked", DbFailure::LockConflict},
        {Backend::Sqlite, "19", "UNIQUE constraint failed", DbFailure::Other},
    };
    for (const auto& c : cases) {
        // The arguments are driver text, database text, error type and native code; the driver
        // text is left empty.
        const QSqlError error(QString(), QString::fromLatin1(c.text), QSqlError::StatementError,
                              QString::fromLatin1(c.code));
        EXPECT_EQ(Dialect(c.backend).failureOf(error), c.failure) << c.code;
    }
}

TEST(EngineFailures, TheTextShownIsTurkishWithTheEngineTextAsDetail) {
    const DbError e(DbFailure::Other, QStringLiteral("Veritabanı Komutu Çalıştırılamadı !.."),
                    QStringLiteral("no such table: X"));
    EXPECT_EQ(e.message(), QStringLiteral("Veritabanı Komutu Çalıştırılamadı !..\nAyrıntı: no "
                                          "such table: X"));
    // With no detail given, the message is the headline alone, without the line break and the
    // "Ayrıntı:" label.
    EXPECT_EQ(DbError(QStringLiteral("Tanımsız Cari Hesap !..")).message(),
              QStringLiteral("Tanımsız Cari Hesap !.."));
}

} // namespace
