#pragma once

namespace ormo::db {
class Connection;
}

// The selection of the bulk passive assignment, kept in the work table Dcarikart of the
// company connection's attached work database.

// Empties the selection and fills it with the cards that are passive now.
void PasifSecimiBaslat(ormo::db::Connection& Baglanti);
// Adds the card of the given key with its code, title and balance; false (nothing added) when
// it is already selected.
bool PasifSecimeEkle(ormo::db::Connection& Baglanti, int Crsirano);
void PasifSecimdenCikar(ormo::db::Connection& Baglanti, int Crsirano);
// Makes exactly the selected cards passive and every other card active, all or nothing.
void PasifSecimiKaydet(ormo::db::Connection& Baglanti);
