#pragma once

#include "cashbank/genelgid_record.h"
#include "cashbank/kasahar_record.h"
#include "support/company_fixture.h"

#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class TFKasahar;

// A company with the cash, bank, account, expense and income tables, the boxes 1 "TL"
// (Merkez) and 2 "USD" (a box of currency 7), the bank account 1, the account C1, the expense
// type G1, the income type L1, and the user ALI holding every cash and bank right.
class CashBoxTest : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    int sayi(const QString& sql) { return scalar(sql).toInt(); }
    double tutar(const QString& sql) { return scalar(sql).toDouble(); }
    // The stored cash movement with the key.
    KasaHareket hareket(int Sirano);
    int kasaEkle(const QString& Kod, int Doviz);
    // An expense of type G1 paid now from the box, saved through its writer with the extra
    // fields `doldur` sets.
    GenelGider giderYaz(int Kasasira, double Miktar,
                        const std::function<void(GenelGider&)>& doldur = {});

    static void yaz(QLineEdit* Alan, const QString& Metin);
    // The balance the movement window shows under its list, once the box's totals are summed.
    static QString bakiye(const TFKasahar& H);
    static void sec(QComboBox* Kutu, int Anahtar);
};
