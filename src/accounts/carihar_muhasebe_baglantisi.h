#pragma once

namespace ormo::db {
class Connection;
}

// The movement no longer tied to a ledger voucher (Muhasebe empty, Muhfisno 0); the voucher
// itself stays, for the user to correct by hand.
void CariharMuhasebeBaglantisiKes(ormo::db::Connection& Baglanti, int Cariharkod);
