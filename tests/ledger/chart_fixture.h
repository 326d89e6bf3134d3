#pragma once

#include "support/company_fixture.h"

#include <QString>

// A company with the chart of accounts, the voucher tables, the counters and the stock cards.
class ChartTest : public CompanyTest {
protected:
    void SetUp() override;

    // An account saved as the entry dialog saves it; returns its key.
    int account(const QString& code, const QString& name = {});
    // A voucher line of the account.
    void line(int Sirano, double Borc, double Alacak);
    int count(const QString& sql) { return scalar(sql).toInt(); }
};
