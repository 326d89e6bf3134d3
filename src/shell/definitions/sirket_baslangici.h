#pragma once

namespace ormo::db {
class Connection;
}

// What a new company starts with, so that its first documents need no definitions first: the
// VAT rates in force with 20 % as the stock cards' default, the common unit sets (Stokbirim) and
// the usual foreign currencies (Dovizler); their rates are left for the user to enter. One
// transaction.
void SirketBaslangicTanimlariniYaz(ormo::db::Connection& Baglanti);
