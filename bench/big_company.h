#pragma once

// A company of the size an office reaches after some years, for the window benchmark: every
// movement table of the built areas at ORMO_BENCH_ROWS rows (when unset 1,000,000, or 300 at the
// tiny size), dates
// scattered against the keys as documents entered late or back-dated leave them. Made once and
// kept for later runs of the same size, outside the build folder (SQLite: a file under
// ORMO_BENCH_CACHE, by default ~/.cache/ormo-bench; MariaDB: a database on the test server),
// with its work database beside it.

#include "bench_size.h"
#include "platform/db/connection.h"

#include <QDate>

namespace bench {

// The rows of each movement table (and of the stock cards); invoices and recipes have a tenth of
// them, the ledger's vouchers, the expense invoices and the general expenses a quarter.
int hareketSayisi();
constexpr int kHesapSayisi = 1000;
// The account whose statement is measured holds a tenth of the account movements; the first
// cash box nine tenths of the cash movements.
constexpr int kEkstreHesabi = 1;
// The card whose stock statement is measured holds a tenth of the stock movements.
constexpr int kEkstreKarti = 1;

// The last day a movement of the company is dated (the first is 1 January 2021).
QDate sonTarih();

// Where the company is, made first when it is missing or incomplete; work is where its work
// database goes (a file or a schema), emptied and given the work tables.
ormo::db::ConnectionTarget buyukSirket(bool maria, QString& work);

} // namespace bench
