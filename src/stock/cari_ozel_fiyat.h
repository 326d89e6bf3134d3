#pragma once

#include <QDate>
#include <utility>
#include <vector>

namespace ormo::db {
class Connection;
}

// The special sale prices one account was given through its price template (Stfiyat rows of
// the account, Fiytur 2). Stored rows are never changed: each new price is a new row, and the
// newest row of an item is the account's price.

// One new row per (stock card, price) in the home currency, valid on Tarih only, in one save.
// Returns how many.
int CariOzelFiyatlariEkle(ormo::db::Connection& Baglanti, int Crsirano,
                          const std::vector<std::pair<int, double>>& Fiyatlar, const QDate& Tarih);

// Every special price row of the account, in one save.
void CariOzelFiyatlariSil(ormo::db::Connection& Baglanti, int Crsirano);
