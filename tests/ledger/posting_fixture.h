#pragma once

#include "chart_fixture.h"

#include "ledger/muhasebe_fisi.h"

#include <QString>
#include <QStringList>

// A company ready to post invoices: the chart with a customer, VAT, sales, return and discount
// accounts, one current account and one stock card pointing at them, VAT rates 8 and 18 and the
// draft table in the work database.
class PostingTest : public ChartTest {
protected:
    void SetUp() override;

    // Invoice Sirano of type Ftur: header totals and lines (net amount, VAT rate, quantity).
    struct Line {
        double Aratutar;
        double Kdvoran;
        double Miktar = 1;
    };
    void invoice(int Sirano, int Ftur, std::initializer_list<Line> Lines, double Sonisktop = 0);
    int accountOf(const QString& code);
    // The draft of a request, "code B/A amount quantity" per line, in draft order.
    QStringList draft(MuhFisServisi& s, MuhFisIstegi& i, MuhFisBasligi& b);
};
