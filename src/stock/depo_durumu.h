#pragma once

namespace ormo::db {
class Connection;
}

// Fills DDepogoster with one row per warehouse and the card's quantities in, out and on hand
// there, from its stock movements and its warehouse transfer lines (all in the base unit).
// Movements of a warehouse that is not defined appear in no row.
void DepoDurumuHesapla(ormo::db::Connection& Baglanti, int Stsirano);
