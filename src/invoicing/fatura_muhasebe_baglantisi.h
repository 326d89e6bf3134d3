#pragma once

namespace ormo::db {
class Connection;
}

// The invoice no longer tied to a ledger voucher (Muhasebe empty, Muhfisno 0); the voucher
// itself stays, for the user to correct by hand.
void FaturaMuhasebeBaglantisiKes(ormo::db::Connection& Baglanti, int Sirano);
