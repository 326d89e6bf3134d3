#pragma once

#include "exchange/excel_ornek.h"
#include "support/company_fixture.h"

#include <QTemporaryDir>
#include <QVariantList>
#include <vector>

// A company the Excel import writes into on the test's engine: every company table, the
// account "120.001", the stock card "STK-1", bank account 1, cash box 1 and the VAT rates 18
// and 8; and a folder for the workbooks.
class ExcelTest : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The sample rows of serial Serino over the company's cards.
    std::vector<QVariantList> ornek(const QString& Serino = QStringLiteral("DEMO-1"));
    // The rows as an .xlsx workbook, or saved again as .xls (Xls) by an independent writer.
    QString kitap(const std::vector<QVariantList>& Satirlar, bool Xls = false,
                  const QString& Ad = QStringLiteral("Aktarim"));
    int say(const char* Tablo);

    int banka_ = 0;
    QTemporaryDir dizin_;
};
