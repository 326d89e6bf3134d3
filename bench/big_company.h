#pragma once

// A company of the size an office reaches after some years, for the window benchmark: made
// once and kept for later runs (SQLite: a file under the build folder; MariaDB: a database on
// the test server), with its work database beside it; the tiny size keeps one of its own.

#include "bench_size.h"
#include "platform/db/connection.h"

namespace bench {

inline const int kHesapSayisi = adet(1000);
inline const int kHareketSayisi = adet(1000000);
inline const int kFaturaSayisi = adet(100000);
inline const int kStokSayisi = adet(1000000);
inline const int kStokHareketSayisi = adet(1000000);
// The account whose statement is measured holds this many movements.
constexpr int kEkstreHesabi = 1;
inline const int kEkstreHareketi = adet(100000);

// Where the company is, made first when it is missing or incomplete; work is where its work
// database goes (a file or a schema), emptied and given the work tables.
ormo::db::ConnectionTarget buyukSirket(bool maria, QString& work);

} // namespace bench
