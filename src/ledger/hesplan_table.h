#pragma once

namespace ormo::db {
class Schema;
}

// The chart of accounts Hesplan of the company database: one row per ledger account, found by
// its unique code Hesapkod. Cards of many areas hold such codes as text.
void HesplanTablosuTanimla(ormo::db::Schema& schema);
