#pragma once

#include "platform/db/connection.h"
#include "support/db/test_backends.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A company database of the test's backend with the tables of expenses, incomes, their types,
// cash boxes and cash movements, and two boxes: 1 "TL" in the home currency and 2 "USD" kept
// in currency 2.
class ExpenseIncomeTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;

    ormo::db::Connection& c() { return *c_; }
    int sayi(const QString& sql) { return c_->scalar(sql).toInt(); }
    QVariant deger(const QString& sql) { return c_->scalar(sql); }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

#define EXPENSE_INCOME_BACKENDS(Suite)                                                             \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& p) { return backendName(p.param); })
