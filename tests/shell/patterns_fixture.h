#pragma once

#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "shell/data/tdm.h"
#include "support/company_fixture.h"

#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A logged-in user "ALI" with a company database of the declared tables on one backend, for
// the shared windows and definition screens.
class PatternsTest : public CompanyTest {
protected:
    void SetUp() override;

    int count(const QString& table, const QString& where = {}, const QVariantMap& params = {});
    // A table of an area that is not built yet, with the columns the test needs; a declared
    // one is left as it is.
    void ensureTable(const ormo::db::TableDef& table);
    // Reconnects the company database, as a new run of the program would.
    void reconnect();
};
