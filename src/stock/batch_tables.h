#pragma once

namespace ormo::db {
class Schema;
}

// Batch balances per batch number and stock card (Lotkart) and the manual batch movements
// (Lothar) the recompute reads.
void LotTablolariTanimla(ormo::db::Schema& schema);
