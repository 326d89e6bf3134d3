#pragma once

#include "platform/db/row_writer.h"
#include "support/company_fixture.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

// A logged-in user "ALI" with the invoice rights given by rights(), a company database on one
// backend with the tables of the invoice list and of an invoice save, the settings rows, the
// invoice window's work tables attached, three accounts and two stock cards.
class InvoiceListTest : public CompanyTest {
protected:
    void SetUp() override;

    void rights(const QString& Fatura);
    // A stored invoice header as another screen would have left it; Degerler overrides.
    void invoice(int Sirano, int Ftur, int Crsirano, const QDate& Ftarih, double Ftutar,
                 const ormo::db::RowValues& Degerler = {});
    // Siranos of the invoices a select returns, in its order.
    QList<int> keys(const QString& sql, const QVariantMap& params = {});

    QDate today_ = QDate::currentDate();
};
