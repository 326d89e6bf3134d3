#pragma once

namespace ormo::db {
class Connection;
}

// Marks work order Sirano posted on ledger voucher Muhfisno (Urfbas.Muhfissira) unless it is
// posted already, inside the posting's own save; false when it was (another user posted it
// first) or when the work order is gone. Unlinking a voucher leaves the mark.
bool UretimEmriMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno);
