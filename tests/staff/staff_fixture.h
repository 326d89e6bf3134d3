#pragma once

#include "staff/perhar_record.h"
#include "support/company_fixture.h"

// A company with the staff, cash and bank tables, the home-currency box 1 "TL", the box 2 "USD"
// of currency 7, the bank account 1 and the user ALI holding every staff, cash and bank right.
class StaffTest : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    double sayi(const QString& sql) { return scalar(sql).toDouble(); }
    // A card saved through the card writer; the key.
    int kart(const QString& Perkod, double Permaas = 0, int Avansyuzde = 0, double Yolucreti = 0);
    // A new movement of the type, prepared as the entry dialog leaves it, saved through the
    // movement service; the saved record.
    PerHareket hareket(int Persirano, int Tur, double Miktar, const QDate& Tarih = {},
                       int Kasasira = 1, const QString& Fisno = {});
    // Peraldigi and Perverdigi of the card as stored.
    std::pair<double, double> toplamlar(int Persirano);
};
