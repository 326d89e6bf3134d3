#pragma once

namespace ormo::db {
class Connection;
}

// The ledger posting mark of a staff movement (Muhasebe "M", Muhfisno the voucher key), written
// by the posting inside its own save.

// Marks movement Perharkod posted on voucher Muhfisno unless it is posted already; false when it
// was (another user posted it first) or when the movement is gone.
bool PerharMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Perharkod, int Muhfisno);
void PerharMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int Perharkod);
