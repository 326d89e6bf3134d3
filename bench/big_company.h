#pragma once

// A company of the size an office reaches after some years, for the window benchmark: made
// once and kept for later runs (SQLite: a file under the build folder; MariaDB: a database on
// the test server), with its work database beside it.

#include "platform/db/connection.h"

namespace bench {

constexpr int kHesapSayisi = 1000;
constexpr int kHareketSayisi = 1000000;
constexpr int kFaturaSayisi = 100000;
constexpr int kStokSayisi = 1000000;
constexpr int kStokHareketSayisi = 1000000;
// The account whose statement is measured holds this many movements.
constexpr int kEkstreHesabi = 1;
constexpr int kEkstreHareketi = 100000;

// Where the company is, made first when it is missing or incomplete; work is where its work
// database goes (a file or a schema), emptied and given the work tables.
ormo::db::ConnectionTarget buyukSirket(bool maria, QString& work);

} // namespace bench
