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
    // Voucher 7 ("F-000123", journal "000045", 19.03.2026) of three lines written out of order:
    // 1 debits 100.01 "Merkez Kasa" 100, 2 credits 600.01 "Yurt İçi Satışlar" 60, 3 credits 40
    // to 391.18, an account deleted from the chart since.
    void printedVoucher();
};
