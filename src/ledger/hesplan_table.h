#pragma once

namespace ormo::db {
class Schema;
}

// The chart of accounts Hesplan of the company database: one row per ledger account, found by
// its unique code Hesapkod. Cards of many areas hold such codes as text.
void HesplanTablosuTanimla(ormo::db::Schema& schema);

// The ledger vouchers Fishead and their lines Fissat (company database).
void MuhasebeFisTablolariTanimla(ormo::db::Schema& schema);

// The standard uniform chart of accounts of the general database: Defana (classes and groups)
// and Defhesap (main accounts), each a code and a name; companies copy it into their chart.
void StandartHesapPlaniTablolariTanimla(ormo::db::Schema& schema);
