#pragma once

#include "cashbank/gider_faturalari/gider_faturasi.h"
#include "platform/db/connection.h"
#include "support/db/test_backends.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A company database of the test's backend with the tables of expense invoices, slips, cash
// boxes, current accounts and closing rows; the boxes 1 "Merkez" and 2 "Şube", the accounts
// 1 "Aslan Ltd" and 2 "Kaplan AŞ", the expense types 1 "YAKIT" and 2 "KIRA".
class ExpenseInvoiceTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;

    ormo::db::Connection& c() { return *c_; }
    int sayi(const QString& sql, const QVariantMap& params = {}) {
        return c_->scalar(sql, params).toInt();
    }
    double tutar(const QString& sql) { return c_->scalar(sql).toDouble(); }

    // A header of kind Tip on account Crsirano with the totals of the lines.
    static GiderBas baslik(int Tip, int Crsirano, const QString& Fisno, double Tutar);
    static GiderSatiri satir(int Satirno, int Tur, double Aratutar, int Degismis = 0,
                             int Sirano = 0);

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

#define EXPENSE_INVOICE_BACKENDS(Suite)                                                            \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& p) { return backendName(p.param); })
