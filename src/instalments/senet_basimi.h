#pragma once

#include <QVariant>

namespace ormo::db {
class Connection;
}

// The promissory notes of a customer's instalments as they wait to be printed: the user's work
// table DCekbordro, one row an instalment (Borsatsira its key, Satirno its number), Durum 1
// "Basılsın" or 2 "Basma".

// Every instalment of customer Musteri, collected or not, to be printed.
void SenetBasimiDoldur(ormo::db::Connection& Baglanti, int Musteri);
// The row of instalment Borsatsira between printing and not.
void SenetBasimiSecBirak(ormo::db::Connection& Baglanti, const QVariant& Borsatsira);
