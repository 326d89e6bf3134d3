#pragma once

#include "support/company_fixture.h"

#include <QString>
#include <QVariant>

// A logged-in user "ALI" with every appraisal right, a company with the tables an invoice save
// touches, the appraisal files and settings, two customers (1 "Beta Bankası", 2 "Alfa
// Bankası"), the description card 1 and the work tables of the invoicing in the temporary
// database.
class AppraisalInvoicingTest : public CompanyTest {
protected:
    void SetUp() override;

    void setRights(const QString& degerleme) {
        setUserRights(QStringLiteral("Degerleme"), degerleme);
    }

    // A file of customer Crsirano with its fee (negative: not appraised yet); returns its key.
    int addFile(int Crsirano, const QString& Raporno, double Fee, const QString& Il = {},
                const QString& Ilce = {});
    int invoiceOf(int File);
    int invoiceCount();
};
