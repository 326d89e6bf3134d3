#pragma once

namespace ormo::db {
class Schema;
}

// The instalment sales' tables of the company database: the customers (Musteri), the contracts
// (Sozlesme), their stock lines (Sozsatir), the instalments (Taksits) and the collection
// receipts (Musteritah).
void TaksitTablolariTanimla(ormo::db::Schema& schema);
