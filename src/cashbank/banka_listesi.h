#pragma once

#include <QString>
#include <vector>

// The bank account list and the picker: their query and their sort kinds.

// Every column of Bankalar and the balance Bakiye (Yatan - Cekilen), without an order.
QString BankaListeSorgusu();

struct BankaSiralamasi {
    int Tur;
    const char* Alan;  // the column whose title sorts
    const char* Arama; // the column the incremental search looks in; "" none
    const char* Sira;  // the order
};
// The list: 1 code, 2 name, 3 key, 4 balance, 5 branch, 6 account number.
const std::vector<BankaSiralamasi>& BankaListeSiralamalari();
// The picker: 1 code, 2 name, 3 branch, 4 account number, 5 balance.
const std::vector<BankaSiralamasi>& BankaSecSiralamalari();
// The kind of a column's title; null for a column that has none.
const BankaSiralamasi* BankaListeSiralamasi(const QString& Alan);
const BankaSiralamasi* BankaSecSiralamasi(const QString& Alan);
