#pragma once

#include "staff/arac_record.h"
#include "staff_fixture.h"

// The staff company with the vehicle, stock and account tables: the fuel card MOTORIN (sales
// price 40), the accounts 120.1 "Nakliyeci" and 120.2 "Bayi" and the vehicle 34AB123.
class AracTest : public StaffTest {
protected:
    void SetUp() override;

    // A vehicle saved through the service; its key.
    int arac(const QString& Plaka, const QString& Sahibi = {});
    // A new movement of the type as the entry dialog leaves it, saved with its postings.
    AracHareket hareket(int Tur, double Miktar, double Fiyat = 0, const QString& Fisno = {},
                        int Aracsira = 0, const QDate& Tarih = {}, double Km = 0);
    // The stored movement as the edit dialog gets it, changed by `degistir` and saved.
    AracHareket duzelt(int Sirano, const std::function<void(AracHareket&)>& degistir);

    int Arac = 0;
    static constexpr int kMotorin = 1;
    static constexpr int kNakliyeci = 1;
};
