#pragma once

#include <functional>

namespace ormo::db {
class Connection;
}

// The lines of a closing voucher and of an opening voucher taken from another company's books,
// written into the manual entry's draft DMuhfis of connection c. Each account's balance is
// its debits against its credits over all vouchers and dates, rounded to cents; an account
// whose balance rounds to 0 gets no line. Lines come credit lines first, then debit lines, each
// in the order of the account code, numbered after the lines already there.

// Told as each of the three stages begins: 1 the balances are read, 2 the lines made of them,
// 3 the lines written.
using FisAsamasi = std::function<void(int Asama)>;

// Appends to the draft, for every account of the chart with a balance, the line that brings it
// to zero (a debit balance on the credit side, "Kapanış Fişi"). How many lines.
int KapanisFisiOlustur(ormo::db::Connection& c, const FisAsamasi& Asama = {});

struct AcilisFisiSonucu {
    int Satir = 0;    // lines written
    int Tanimsiz = 0; // of them, lines whose code the open company's chart lacks
};

// Replaces the draft with one line per account that carries a balance in the books Diger
// reaches (read by one read-only statement there): the balance on its own side ("Açılış
// Fişi"), on the open company's account of the same code. A code this chart lacks keeps the
// other company's code and name, no account, and the description "Tanımsız Hesap".
AcilisFisiSonucu AcilisFisiOlustur(ormo::db::Connection& c, ormo::db::Connection& Diger,
                                   const FisAsamasi& Asama = {});
