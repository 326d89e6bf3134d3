#pragma once

#include "platform/db/connection.h"
#include "shell/data/tdm.h"
#include "support/program_folder_fixture.h"
#include "support/test_backends.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A logged-in user "ALI" with every card right and a company database holding only the tables
// the card screens read, on one backend.
class CardTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    ormo::db::Connection& db() { return Dm->DBK_Ormodb; }
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    int count(const QString& table, const QString& where = {});
    void setting(const QString& column, const QVariant& value); // one column of Params
    void rights(const QString& cari, int level = 0);            // the user's User.Cari
    // A card with a code, title and the columns given; returns its key.
    int card(const QString& code, const QString& title, const QVariantMap& columns = {});
    // A movement of a card: Islem 1 credit, 2 debit.
    void movement(int card, int islem, double amount, double currencyAmount = 0);
    void group(int key, const QString& name, int colour = 0);
    void ledgerAccount(const QString& code);

    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
};

#define CARD_BACKENDS(Suite)                                                                       \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& info) { return backendName(info.param); })
