#pragma once

#include "platform/db/connection.h"
#include "platform/db/row_writer.h"
#include "shell/data/tdm.h"
#include "support/program_folder_fixture.h"
#include "support/test_backends.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// A logged-in user "ALI" with the invoice rights given by rights(), a company database on one
// backend with the tables of the invoice list and of an invoice save, the settings rows, the
// invoice window's work tables attached, three accounts and two stock cards.
class InvoiceListTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    ormo::db::Connection& db() { return Dm->DBK_Ormodb; }
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    void rights(const QString& Fatura);
    // A stored invoice header as another screen would have left it; Degerler overrides.
    void invoice(int Sirano, int Ftur, int Crsirano, const QDate& Ftarih, double Ftutar,
                 const ormo::db::RowValues& Degerler = {});
    // Siranos of the invoices a select returns, in its order.
    QList<int> keys(const QString& sql, const QVariantMap& params = {});

    QDate today_ = QDate::currentDate();
    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
};

#define INVOICE_LIST_BACKENDS(Suite)                                                               \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::ValuesIn(testBackends()),                 \
                             [](const auto& info) { return backendName(info.param); })
