/*
 * Gives each test a database of its own on SQLite or MariaDB and opens connections to it. The
 * constructor picks a file path in the temporary folder or creates a uniquely named server
 * database, target() turns that name into connection settings, and both connect methods pass those
 * to connectTo. Work locations are recorded in extraSchemas_, from which the destructor drops the
 * server's ones. Databases are created and dropped through a short-lived admin connection that
 * names no database.
 */
#include "support/db/test_backends.h"

#include "platform/db/transaction.h"

#include <QUuid>
#include <exception>
#include <gtest/gtest.h>
#include <thread>

ormo::db::ConnectionTarget mariaDbTarget(const QString& database) {
    ormo::db::ConnectionTarget t;
    t.backend = ormo::db::Backend::MariaDb;
    t.path = database;
    t.socket = qEnvironmentVariable("ORMO_TEST_MARIADB_SOCKET");
    // A socket wins over a host: the host stays empty when a socket is set.
    t.host = t.socket.isEmpty()
                 ? qEnvironmentVariable("ORMO_TEST_MARIADB_HOST", QStringLiteral("127.0.0.1"))
                 : QString();
    t.port = qEnvironmentVariableIntValue("ORMO_TEST_MARIADB_PORT");
    t.user = qEnvironmentVariable("ORMO_TEST_MARIADB_USER", QStringLiteral("root"));
    t.password = qEnvironmentVariable("ORMO_TEST_MARIADB_PASSWORD");
    return t;
}

namespace {

// TestSession is read at each connect, so it has to be set before the connection is opened. A
// failed connect throws instead of returning null.
std::unique_ptr<ormo::db::Connection> connectTo(const ormo::db::ConnectionTarget& target,
                                                const QString& role) {
    auto c = std::make_unique<ormo::db::Connection>(role);
    c->setTarget(target);
    c->setSession(TestSession);
    QString error;
    if (!c->connect(&error))
        throw std::runtime_error("cannot connect test database: " + error.toStdString());
    return c;
}

void serverExec(const QString& sql) {
    ormo::db::Connection admin(QStringLiteral("test-admin"));
    admin.setTarget(mariaDbTarget(QString()));
    QString error;
    if (!admin.connect(&error))
        throw std::runtime_error("MariaDB test server: " + error.toStdString());
    admin.exec(sql);
}

} // namespace

bool mariaDbAvailable() {
    return !qEnvironmentVariableIsEmpty("ORMO_TEST_MARIADB_SOCKET") ||
           !qEnvironmentVariableIsEmpty("ORMO_TEST_MARIADB_PORT");
}

std::vector<TestBackend> testBackends() {
    return {TestBackend::Sqlite, TestBackend::MariaDb};
}

std::string backendName(TestBackend backend) {
    return backend == TestBackend::Sqlite ? "SQLite" : "MariaDB";
}

TestDatabase::TestDatabase(TestBackend backend) : backend_(backend) {
    if (backend_ == TestBackend::Sqlite) {
        name_ = dir_.filePath(QStringLiteral("test.db"));
    } else {
        // Id128 gives hex digits without braces or dashes; 16 of them keep the databases of
        // different tests apart.
        name_ = QStringLiteral("ormo_test_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        serverExec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE "
                                  "utf8mb4_turkish_ci")
                       .arg(name_));
    }
}

TestDatabase::~TestDatabase() {
    // The SQLite files go with dir_, which removes its folder.
    if (backend_ != TestBackend::MariaDb)
        return;
    // An exception leaving a destructor would end the program, so a failed drop is reported as a
    // test failure.
    try {
        serverExec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name_));
        for (const QString& s : extraSchemas_)
            serverExec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(s));
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

ormo::db::ConnectionTarget TestDatabase::target() const {
    if (backend_ == TestBackend::Sqlite) {
        ormo::db::ConnectionTarget t;
        t.path = name_;
        return t;
    }
    return mariaDbTarget(name_);
}

QString TestDatabase::workLocation() {
    // The count numbers the locations: the first call gives work1.db or a name ending in _w1, the
    // second 2. The SQLite branch records its tag for this count alone.
    const QString tag = QString::number(extraSchemas_.size() + 1);
    if (backend_ == TestBackend::Sqlite) {
        extraSchemas_.push_back(tag);
        return dir_.filePath(QStringLiteral("work") + tag + QStringLiteral(".db"));
    }
    // Only the name is made and noted here; no schema is created yet, which is why the drop says
    // IF EXISTS.
    const QString schema = name_ + QStringLiteral("_w") + tag;
    extraSchemas_.push_back(schema);
    return schema;
}

std::unique_ptr<ormo::db::Connection> TestDatabase::connect(const QString& role) {
    return connectTo(target(), role);
}

std::unique_ptr<ormo::db::Connection> TestDatabase::connectImpatient(const QString& role) {
    ormo::db::ConnectionTarget t = target();
    t.busyTimeoutMs = 0;
    auto c = connectTo(t, role);
    if (backend_ == TestBackend::MariaDb)
        c->exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    return c;
}

QString TestDatabase::saveFromAnotherSeat(const QString& sql) {
    QString error;
    // The join blocks the caller, who may hold the very lock the seat needs and cannot release it
    // meanwhile, so the seat must be impatient. It also makes error, captured by reference,
    // complete before it is returned. The catch has to be inside the thread, as an exception
    // leaving it would terminate the program.
    std::thread([&] {
        try {
            const std::unique_ptr<ormo::db::Connection> seat =
                connectImpatient(QStringLiteral("another seat"));
            ormo::db::Transaction t(*seat);
            seat->exec(sql);
            t.commit();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    }).join();
    return error;
}
