#pragma once

#include "posting_fixture.h"

#include <QString>

// A company ready to post every kind of money and production document besides invoices: the
// tables of current-account, transfer, bank, staff, expense, income and work-order documents,
// a cash box, two banks (the second with a card-slip account), a staff member, an expense and
// an income type, two stock cards with production accounts and the settings' production
// accounts. The documents themselves are each test's own.
class DocumentPostingTest : public PostingTest {
protected:
    void SetUp() override;
    // Inserts one row: "Col = value" pairs into Table.
    void row(const char* Table, const QVariantMap& Values);
};
