#pragma once

#include "cashbank/bankahar_record.h"
#include "platform/db/connection.h"
#include "support/db/test_backends.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// A company database of the test's backend with the bank, cash, current-account, expense and
// income tables; bank accounts 1 "AKB" and 2 "ZRT" in the home currency and 3 "USD" kept in
// currency 2; cash box 1 "TL"; current account 1 "C1"; expense type 1 and income type 1.
class BankMovementTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;

    ormo::db::Connection& c() { return *c_; }
    double sayi(const QString& sql);
    // A new movement of type Tur on account 1 with what the type needs filled in.
    BankaHareket hareket(int Tur, double Miktar);
    // Every row of the tables a bank movement writes, one a line, sorted, for before-and-after
    // compares; the change log's rows are left out when asked.
    std::string goruntu(bool DegisiklikKaydi = true);
    // The lines only one of two such views has, "-" before and "+" after; empty when equal.
    static std::string fark(const std::string& Once, const std::string& Sonra);

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

#define BANK_MOVEMENT_BACKENDS(Suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& p) { return backendName(p.param); })
