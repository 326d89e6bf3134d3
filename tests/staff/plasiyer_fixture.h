#pragma once

#include "staff/plashesap_record.h"
#include "staff_fixture.h"

#include <QDate>

// The staff company with the stock, invoice and warehouse tables and the van's work table:
// the cards S1 (price 10, 100 in warehouse 1), S2 (20, 50 in warehouse 1) and S3 (5, 4 in the
// van), the accounts 1 "Satış", 2 "İade", 3 "Değerli Kağıt" and 4 "Açık", and the
// representative "Ahmet" with the van warehouse 2, the return warehouse 3 and those accounts.
class PlasiyerTest : public StaffTest {
protected:
    void SetUp() override;

    // A representative card; its key.
    int plasiyer(const QString& Perkod, int Perdepo, int Periadedepo = 0);
    // The work table filled for the representative with the quantities (card, sold, returned).
    void doldur(int Persirano, std::initializer_list<std::tuple<int, double, double>> Satirlar);
    // A settlement prepared as the dialog leaves it, saved with its postings.
    PlasiyerHesap hesap(double Satis, double Kkart, double Cek, double Acik, double Iade,
                        double Onceaciknak = 0, const QDate& Tarih = {});
    QString durum(); // the rows of every table the area writes, as one text

    int Plasiyer = 0;
    QDate Gun = QDate(2026, 3, 10);
};
