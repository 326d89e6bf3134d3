#pragma once

#include "platform/db/connection.h"
#include "shell/data/tdm.h"
#include "support/program_folder_fixture.h"
#include "support/test_backends.h"

#include <QDate>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

struct DegerTalep;

// A logged-in user "ALI" with the given appraisal rights and a company database holding the
// appraisal files, their lookups, the staff cards and the account cards the files name.
class AppraisalTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    ormo::db::Connection& db();
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    int count(const QString& where = {}, const QVariantMap& params = {});
    void setRights(const QString& degerleme);

    void addStatus(int code, const QString& text, quint32 colour = 0, int warn = 0);
    void addLookup(const QString& table, const QString& codeColumn, int code, const QString& text);
    void addCustomer(int crsirano, const QString& code, const QString& title,
                     const QString& automation = {});
    void addStaff(int persirano, const QString& code, const QString& name);
    // A file written by the record layer; returns its key.
    int addFile(const QString& raporno, int durum = 1, const QDate& taahtarih = {},
                int crsirano = 0);
    int addFile(const DegerTalep& t);

    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
};

#define ORMO_APPRAISAL_BACKENDS(Suite)                                                             \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& info) { return backendName(info.param); })
