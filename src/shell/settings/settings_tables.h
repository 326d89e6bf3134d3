#pragma once

namespace ormo::db {
class Schema;
}

// The single-row settings tables of a company database, Params, Params2 and Paracente, each
// with the row a new company starts with. Every statement addresses a whole table: there is no
// key. Colours are kept as the signed 32-bit form of the colour value.
void AyarTablolariTanimla(ormo::db::Schema& schema);
