#pragma once

#include "platform/db/connection.h"
#include "shell/data/tdm.h"
#include "support/program_folder_fixture.h"
#include "support/test_backends.h"

#include <QString>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// A logged-in user "ALI" with every current-account right, a company database with the tables
// of the movement screens on one backend, its work database attached, and a scripted account
// picker that chooses the card named by pick().
class MovementTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    ormo::db::Connection& db() { return Dm->DBK_Ormodb; }
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"),
              const QVariantMap& params = {});
    double number(const QString& sql, const QVariantMap& params = {});

    void card(int Crsirano, const QString& Carikod, const QString& Unvan, double Borc = 0,
              double Alacak = 0);
    int box(const QString& Kasakod); // returns its Sirano
    void rights(const QString& Cari);
    // A stored movement as another screen would have written it; returns its key.
    int movement(int Crsirano, int Tur, double Miktar, const QString& Carifisno = {},
                 const QVariantMap& extra = {});
    void pick(int Crsirano) { picked_ = Crsirano; }

    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
    int picked_ = 0;
};

#define MOVEMENT_BACKENDS(Suite)                                                                   \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& info) { return backendName(info.param); })
