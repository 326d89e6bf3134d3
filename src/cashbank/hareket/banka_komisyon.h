#pragma once

namespace ormo::db {
class Connection;
}

// The commission a bank keeps back from a card payment, posted as a movement of type 14 with its
// expense row (to the expense type of the account's rates), the account's block balance lowered
// by it. Sirano 0 when nothing was posted.
struct KomisyonHareketi {
    int Sirano = 0;
    double Tutar = 0;
};

// Amount paid in Taksit instalments (0 a single payment) on account Bankasira: the commission,
// rounded to kuruş, at the account's rate for that count, in one save. No rates for the
// account, a rate of 0 or an instalment count outside 0 to 36 post nothing. The caller keeps
// the key and the amount with its own document.
KomisyonHareketi BankaKomisyonHareketiYaz(ormo::db::Connection& Baglanti, int Bankasira, int Taksit,
                                          double Tutar);
// The commission movement taken back with its expense row; false when it was gone already.
bool BankaKomisyonHareketiSil(ormo::db::Connection& Baglanti, int Sirano);
