#pragma once

#include "platform/db/row_writer.h"
#include "platform/report/prepared_report.h"
#include "reporting_fixture.h"
#include "support/gui/preview_checks.h"

#include <QDate>

// The reporting fixture with the company tables an invoice document reads (Fatura, Fatsatir,
// Carikart, Stokkart as their areas declare them) and a small invoice to print.
class InvoiceDocumentTest : public ReportingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void account(int crsirano, const ormo::db::RowValues& values);
    void stock(int stsirano, const QString& kod, const QString& adi);
    // A header whose totals start at 0; `values` sets the columns the case needs.
    void invoice(int sirano, const ormo::db::RowValues& values);
    void line(int fatura, int satir, int stok, double miktar, const QString& birim, double fiyat,
              double iskonto, double kdv);
    // Invoice 7 of "Yıldız Gıda": 10 kg cheese at 100 with 50 discount (VAT 10 %) and
    // 5 bottles of oil at 50 (VAT 20 %): 1.250,00 gross, 1.345,00 in all.
    void sampleInvoice();

    QString oldCompany_;
};
