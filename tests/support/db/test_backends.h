#pragma once

#include "platform/db/connection.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

// Backends the record-layer tests run on. SQLite always; MariaDB when the test environment
// names a server (ORMO_TEST_MARIADB_SOCKET or ORMO_TEST_MARIADB_HOST/PORT, with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD); the CI script starts one.
enum class TestBackend { Sqlite, MariaDb };

std::vector<TestBackend> testBackends();
std::string backendName(TestBackend backend); // for parameterised test names
bool mariaDbAvailable();
// Where a database of the test server is reached by name (for a second process).
ormo::db::ConnectionTarget mariaDbTarget(const QString& database);

// The session the connections of TestDatabase work for: the process's own in the test programs of
// the areas (their main sets it), so a test's process-wide user is what the services stamp; none
// in the database layer's own tests.
inline const ormo::db::SessionValues* TestSession = nullptr;

// A fresh, empty database for one test: a file in a temporary folder, or a new database on the
// MariaDB server that is dropped again at the end.
class TestDatabase {
public:
    explicit TestDatabase(TestBackend backend);
    ~TestDatabase();

    TestBackend backend() const { return backend_; }
    // Where a connection reaches this database (also from a second connection or process).
    ormo::db::ConnectionTarget target() const;
    // A second fresh schema on the same backend (a work database to attach): a file path on
    // SQLite, a schema name on MariaDB. Dropped at the end.
    QString workLocation();
    // A connection of its own, already connected.
    std::unique_ptr<ormo::db::Connection> connect(const QString& role = QStringLiteral("test"));
    // The same, but giving up on another connection's lock at once (after a second on MariaDB)
    // instead of waiting.
    std::unique_ptr<ormo::db::Connection> connectImpatient(const QString& role);
    // Another seat's save of one change, made at once on a thread and an impatient connection
    // of its own while this thread goes on holding what it holds: empty when it was committed,
    // else the engine's text.
    QString saveFromAnotherSeat(const QString& sql);
    QString folder() const { return dir_.path(); }

private:
    TestBackend backend_;
    QTemporaryDir dir_;
    QString name_;
    std::vector<QString> extraSchemas_;
};

// GTEST_SKIP()s with a clear message inside a test when MariaDB was asked but is absent.
#define ORMO_REQUIRE_BACKEND(backend)                                                              \
    do {                                                                                           \
        if ((backend) == TestBackend::MariaDb && !mariaDbAvailable())                              \
            GTEST_SKIP() << "MariaDB test server not configured (ORMO_TEST_MARIADB_*)";            \
    } while (0)
