#pragma once

namespace ormo::db {
class Schema;
}

// Company tables of current accounts: cards, movements, movement types with the rows a new
// company starts with, closing rows, meetings with their manners (Gorsekli) and transfers.
void CariTablolariTanimla(ormo::db::Schema& schema);
