// A seat whose MariaDB server restarts: the save made while the server is away is refused and
// rolled back, and the first save after it is back succeeds on the same connection.

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "support/db/test_backends.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

// A server of this test alone, reached through its socket only, so stopping it touches no other
// test.
class OwnServer {
public:
    // Creates the data directory that start() serves. With the "normal" root method the root
    // account has no password, which is why the later logins pass a user name and nothing more.
    bool install() {
        return run(QStringLiteral("mariadb-install-db"),
                   {QStringLiteral("--user=root"), QStringLiteral("--datadir=") + data(),
                    QStringLiteral("--auth-root-authentication-method=normal")});
    }
    bool start() {
        // QProcess::start() does not wait for the server to accept logins, so the loop below has
        // to find out when it does.
        server_.start(QStringLiteral("mariadbd"),
                      {QStringLiteral("--user=root"), QStringLiteral("--datadir=") + data(),
                       QStringLiteral("--socket=") + socket(), QStringLiteral("--skip-networking"),
                       QStringLiteral("--skip-log-bin"),
                       QStringLiteral("--pid-file=") + dir_.filePath(QStringLiteral("pid"))});
        // Tries up to 100 times with pauses of 100 ms, so it waits at least ten seconds, plus the
        // client's own run time, before giving up. The statement doubles as the readiness probe
        // and creates the database the test connects to; IF NOT EXISTS lets it pass on the second
        // start, when the data directory already holds that database.
        for (int i = 0; i < 100; ++i) {
            if (run(QStringLiteral("mariadb"),
                    {QStringLiteral("-uroot"), QStringLiteral("--socket=") + socket(),
                     QStringLiteral("-e"),
                     QStringLiteral("CREATE DATABASE IF NOT EXISTS yeniden")}))
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    void stop() {
        server_.terminate();
        // Waits up to 30 seconds for the process to end, so that the next save meets no server
        // rather than one still shutting down. The data directory stays, and a later start() finds
        // the rows again.
        server_.waitForFinished(30000);
    }
    // The destructor body runs before the members are destroyed, so the server is told to stop
    // while its directory still exists.
    ~OwnServer() { stop(); }
    QString socket() const { return dir_.filePath(QStringLiteral("sock")); }

private:
    QString data() const { return dir_.filePath(QStringLiteral("data")); }
    static bool run(const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        // False also when the program cannot be started or is still running after 60 seconds. The
        // exit code counts only after a normal exit, so a crash is ruled out first.
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    }

    // Declared before server_ and so destroyed after it: the directory is removed once the process
    // object is gone.
    QTemporaryDir dir_;
    QProcess server_;
};

int rows(Connection& c) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt();
}

void saveOne(Connection& c, int n) {
    // Each save writes one row with its own number, so the count and the maximum at the end tell
    // which saves were kept.
    runSave(c, [&] {
        c.exec(QStringLiteral("INSERT INTO Ornek (Sirano) VALUES (:N)"),
               {{QStringLiteral("N"), n}});
    });
}

TEST(ServerRestart, FirstSaveAfterTheServerIsBackSucceeds) {
    if (!mariaDbAvailable())
        GTEST_SKIP() << "MariaDB test server not configured (ORMO_TEST_MARIADB_*)";
    OwnServer server;
    ASSERT_TRUE(server.install());
    ASSERT_TRUE(server.start());
    // Declared after server and therefore destroyed first, so the connection goes before the
    // server is stopped.
    Connection c(QStringLiteral("koltuk"));
    ConnectionTarget t;
    t.backend = Backend::MariaDb;
    t.path = QStringLiteral("yeniden");
    // The path comes from dir_ and stays the same over both starts, so this target still fits
    // after the restart.
    t.socket = server.socket();
    t.user = QStringLiteral("root");
    c.setTarget(t);
    QString error;
    ASSERT_TRUE(c.connect(&error)) << error.toStdString();
    TableDef table;
    table.name = QStringLiteral("Ornek");
    table.integer(QStringLiteral("Sirano"));
    createTable(c, table);
    saveOne(c, 1);

    // Four seconds away; the save tried meanwhile is refused whole.
    server.stop();
    try {
        saveOne(c, 2);
        ADD_FAILURE() << "a save succeeded without a server";
    } catch (const DbError& e) {
        // Some error is not enough: it must be marked as a lost connection, not as a failed
        // statement.
        EXPECT_TRUE(e.connectionLost()) << e.message().toStdString();
    }
    QThread::sleep(4);
    ASSERT_TRUE(server.start());

    saveOne(c, 3);
    // Saves 1 and 3 are left, hence two rows with 3 as the highest number. Had save 2 been kept,
    // or save 3 been applied twice, the count would be 3.
    EXPECT_EQ(rows(c), 2);
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT MAX(Sirano) FROM Ornek")).toInt(), 3);
}

} // namespace
