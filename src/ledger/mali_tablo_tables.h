#pragma once

namespace ormo::db {
class Schema;
}

// The financial statement definitions of the general database, shared by every company:
// Tablotip (the statement types, fixed rows), Tablobas (one row per statement), Tablosat (its
// rows, numbered over all statements) and Tablosatayr (the details a row sums).
void MaliTabloTablolariTanimla(ormo::db::Schema& schema);
