#pragma once

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}
struct FaturaBilgi;

// What an invoice writes back into the delivery notes it was made from.

// The delivery-note text of the invoice (one Fatirsno row; an empty text leaves the row as it
// is), the chosen notes marked invoiced by this invoice, and the notes' stock movements priced
// as the invoice's own lines would be (net of the invoice-level discount, expense share added).
// The cards' amount totals follow the new prices.
void FaturaIrsaliyeBagla(ormo::db::Connection& Baglanti, const FaturaBilgi& Fatura,
                         const QString& Irsaliyeno, const std::vector<int>& Irsaliyeler);

// A deleted invoice: its notes open again and its delivery-note text goes.
void FaturaIrsaliyeBaginiCoz(ormo::db::Connection& Baglanti, int Fatura);
