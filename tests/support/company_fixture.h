#pragma once

#include "platform/db/connection.h"
#include "shell/data/tdm.h"
#include "support/db/test_backends.h"
#include "support/program_folder_fixture.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace ormo::db {
class Schema;
}

// A program folder with its general database, the data module `Dm` over it and a fresh, empty
// company database of the test's backend connected as Dm->DBK_Ormodb. A derived SetUp calls
// this one first and returns when it skipped or failed.
class CompanyTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    ormo::db::Connection& db() { return Dm->DBK_Ormodb; }
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    // The named tables of `schema` in one transaction; work tables go to the attached work
    // database. A name the schema does not declare fails the test.
    void createTables(const ormo::db::Schema& schema, std::initializer_list<const char*> names,
                      bool work = false);
    // The user "ALI" of the general database, logged in, with `rights` in the rights column of
    // one area (User.Degerleme, ...).
    void logIn(const QString& rightsColumn, const QString& rights);
    void setUserRights(const QString& rightsColumn, const QString& rights);

    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
};

#define ORMO_COMPANY_BACKENDS(Suite)                                                               \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& p) { return backendName(p.param); })
