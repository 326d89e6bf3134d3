#pragma once

namespace ormo::db {
class Schema;
}

// Company tables of the stock area: cards, movements, movement types with the rows a new
// company starts with, extra fields, special prices, serial numbers and extra barcodes.
void StokTablolariTanimla(ormo::db::Schema& schema);
