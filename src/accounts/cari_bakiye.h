#pragma once

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The running totals of one card recomputed from its movements: Alacak the sum of the credit
// movements (Islem 1), Borc that of the debit movements (Islem 2), Dovbakiye the credit minus
// the debit currency amounts; a card without movements gets zeros. Runs on Sorgu and leaves it
// closed; the sums and the update are one transaction, so no movement written between them is
// lost from the card.
void CariBakiyeHesapla(ormo::db::Query& Sorgu, int Crsirano);

// Fills the card columns a foreign program may have left empty (NULL) with their defaults: price
// levels 0 and 3, every other number 0. One transaction.
void CariKartEksikBilgiTamamla(ormo::db::Connection& Baglanti);
