#pragma once

#include <functional>

namespace ormo::db {
class Connection;
}

// Where a rebuild stands, 0 to 90 as its steps finish.
using KapamaIlerlemesi = std::function<void(int Yuzde)>;

// Rebuilds the account's closing rows from its documents and reopens them: invoices, expense
// invoices, movements, transfers, cheques, returned cheques, bordereaux, notes, returned notes
// and bank movements, in that order. A document's row that another account holds is taken
// over; a transfer's row is the side's own, found by the side's movement, so the other account
// keeps its row. Every closing of the account is discarded; one transaction.
void HesapKapamaYenile(ormo::db::Connection& Baglanti, int Crsirano,
                       const KapamaIlerlemesi& Ilerleme = {});
