#pragma once

namespace ormo::db {
class Connection;
}

// The whole stock of warehouse Depono as a delivery note: every card with more than 0 there, at
// its Fiyat4, into the user's work table Dplasiyer in the cards' code order (nothing for a
// warehouse outside 1..15), in one transaction; the total.
double DepoIrsaliyesiDoldur(ormo::db::Connection& Baglanti, int Depono);
