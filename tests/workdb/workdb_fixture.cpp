/*
 * Gives each test a company database of its own and the target of the temporary database that goes
 * with it. SetUp sets the process values before the target is derived from the user name. TearDown
 * drops the server schema first, then releases the company database and resets those values.
 */
#include "workdb_fixture.h"

#include "platform/db/whole_database.h"
#include "shell/core/process_values.h"
#include "workdb/work_location.h"

void WorkDbTest::SetUp() {
    ORMO_REQUIRE_BACKEND(GetParam());
    SurecDegerleriniSifirla();
    Kullanici = QStringLiteral("ALI");
    SirketAdi = QStringLiteral("Örnek Değerleme A.Ş.");
    company_ = std::make_unique<TestDatabase>(GetParam());
    work_ = GeciciVeritabaniHedefi(company_->target(),
                                   company_->folder() + QStringLiteral("/gecici/alt/RIVOVEDO.MDB"),
                                   Kullanici);
}

void WorkDbTest::TearDown() {
    // company_ is still null if SetUp ended early, and then there is no schema to drop.
    if (company_ && onServer()) {
        ormo::db::Connection server(QStringLiteral("test-work-drop"));
        ormo::db::connectToServer(server, work_);
        server.exec(QStringLiteral("DROP DATABASE IF EXISTS ") +
                    server.dialect().quote(work_.path));
    }
    company_.reset();
    SurecDegerleriniSifirla();
}

std::unique_ptr<ormo::db::Connection> WorkDbTest::connectWork() {
    auto c = std::make_unique<ormo::db::Connection>(QStringLiteral("DBK_Temp"));
    c->setTarget(work_);
    c->setSession(&SurecOturumu); // as the data module's
    QString error;
    EXPECT_TRUE(c->connect(&error)) << error.toStdString();
    return c;
}
