#pragma once

#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "shell/data/tdm.h"
#include "support/program_folder_fixture.h"
#include "support/test_backends.h"

#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A logged-in user "ALI" with a company database of the declared tables on one backend, for
// the shared windows and definition screens.
class PatternsTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    ormo::db::Connection& db();
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    int count(const QString& table, const QString& where = {}, const QVariantMap& params = {});
    // A table of an area that is not built yet, with the columns the test needs; a declared
    // one is left as it is.
    void ensureTable(const ormo::db::TableDef& table);
    // Reconnects the company database, as a new run of the program would.
    void reconnect();

    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
};

#define ORMO_PATTERNS_BACKENDS(Suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& info) { return backendName(info.param); })
