#pragma once

#include "support/company_fixture.h"

#include <QDate>
#include <QString>

class QWidget;

// A company with the cash, bank, income and expense tables, the boxes 1 "K1 Merkez" and
// 2 "K2 Şube", the work tables of the cash and bank movement reports and the shipped layouts;
// the logged-in user holds every right.
class CashReportsTest : public CompanyTest {
protected:
    void SetUp() override;

    // A cash movement: in when tutar > 0, out otherwise.
    int hareket(int kasa, const QDate& tarih, int tur, double tutar, int kodno = 0,
                const QString& belgeno = {});
    int banka(const QString& kod, const QString& ad);
    void bankaHareketi(int hesap, int tur, int calisma, double miktar, const QDate& tarih,
                       int hesap2 = 0, int persirano = 0);
    // Prints the window's chosen layout through "Raporla" and returns the PDF's text.
    QString raporla(QWidget* window);
    // "Aktar" to an xlsx in a fresh folder; the sheet's text when the workbook opens.
    QString aktar(QWidget* window);

    int sonraki_ = 1;
};
