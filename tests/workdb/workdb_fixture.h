#pragma once

#include "platform/db/connection.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>
#include <memory>

// A company database and the place of its user's temporary database: a file in a folder that
// does not exist yet (SQLite), or the user's schema on the MariaDB server, dropped at the end.
class WorkDbTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    bool onServer() const { return GetParam() == TestBackend::MariaDb; }
    // A connection of its own to the temporary database, as the data module's DBK_Temp.
    std::unique_ptr<ormo::db::Connection> connectWork();

    std::unique_ptr<TestDatabase> company_;
    ormo::db::ConnectionTarget work_;
};
