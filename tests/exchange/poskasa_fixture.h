#pragma once

#include "support/company_fixture.h"

#include <QString>
#include <QStringList>
#include <vector>

// A company a till takeover can post into on the test's engine: every company table, three
// stock cards (1-3) in warehouse 1, the cash-sale account 1 and the buyers 2 and 3, the cash
// boxes 1 and 2, the cashier's staff card (automation number "1") and the settings pointing at
// warehouse 1 and account 1; and the program's own till 1 in the program folder.
class PoskasaTest : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One sale of the till: buyer (0 cash), stock card (0 none), quantity and unit price.
    int satis(int Cari, int Stok, double Miktar, double Fiyat);
    int odeme(int Kasa, double Tutar);
    int kasadaki(const char* Tablo);
    // Every table a takeover writes, counted and summed, and what the till holds: equal before
    // and after a takeover that wrote nothing.
    QStringList durum();

    QString kasaDosyasi_;
};
