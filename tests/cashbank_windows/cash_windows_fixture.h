#pragma once

#include "support/company_fixture.h"

#include <QDate>
#include <QString>

class QWidget;

// A logged-in user with every general right, a company with the tables of expenses, incomes,
// their types and the cash boxes 1 "Merkez" and 2 "Şube", and the allowed dates of 2020-2030.
class CashWindowsTest : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    int sayi(const QString& sql) { return scalar(sql).toInt(); }
    int addType(bool gider, const QString& kod, const QString& ad, int oran,
                const QString& hesap = {});
    // Focuses the field and types over what it holds.
    static void typeInto(QWidget* field, const QString& text);
    // The next picker chooses the row it stands on after the search text.
    static void pickerChooses(const QString& search = {});

private:
    QDate bas_;
    QDate bit_;
};
