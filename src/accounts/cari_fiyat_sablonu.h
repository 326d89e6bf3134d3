#pragma once

#include <utility>
#include <vector>

namespace ormo::db {
class Connection;
}

// The price template of one account over the work table DCrfiyat (attached to the company
// connection): one row per stock card, keyed (Sirano) by the card, with the account's current
// special price as found (Eskifiyat) and as being edited (Fiyat).

// Empties the work table and gives every stock card a row; an item's current price is that of
// the account's Stfiyat row with the highest key, 0 without one. One transaction.
void CariFiyatYukle(ormo::db::Connection& Baglanti, int Crsirano);

// The new price of one row as the user typed it.
void CariFiyatSatiriYaz(ormo::db::Connection& Baglanti, int StSirano, double Fiyat);

// The rows whose price was changed, as (stock card, new price), in stock card order.
std::vector<std::pair<int, double>> CariFiyatDegisenler(ormo::db::Connection& Baglanti);
