#pragma once

namespace ormo::db {
class Connection;
}

// The movement no longer tied to a ledger voucher (Muhasebe empty, Muhfisno 0); the voucher
// itself stays, for the user to correct by hand.
// With Muhfisno (the voucher deleted), every movement posted on it loses its mark too: a bulk
// voucher holds many.
void CariharMuhasebeBaglantisiKes(ormo::db::Connection& Baglanti, int Cariharkod, int Muhfisno = 0);
