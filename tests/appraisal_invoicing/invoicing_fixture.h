#pragma once

#include "platform/db/connection.h"
#include "shell/data/tdm.h"
#include "support/program_folder_fixture.h"
#include "support/test_backends.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A logged-in user "ALI" with every appraisal right, a company with the tables an invoice save
// touches, the appraisal files and settings, two customers (1 "Beta Bankası", 2 "Alfa
// Bankası"), the description card 1 and the work tables of the invoicing in the temporary
// database.
class AppraisalInvoicingTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    ormo::db::Connection& db() { return Dm->DBK_Ormodb; }
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    void setRights(const QString& degerleme);

    // A file of customer Crsirano with its fee (negative: not appraised yet); returns its key.
    int addFile(int Crsirano, const QString& Raporno, double Fee, const QString& Il = {},
                const QString& Ilce = {});
    int invoiceOf(int File);
    int invoiceCount();

    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
};

#define ORMO_INVOICING_BACKENDS(Suite)                                                             \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& info) { return backendName(info.param); })
