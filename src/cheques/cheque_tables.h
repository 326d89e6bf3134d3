#pragma once

namespace ormo::db {
class Schema;
}

// Company tables of cheques, notes, bordereaux, their status histories, their kinds and the
// status names per kind, with the fixed rows of the kind and status tables.
void CekTablolariTanimla(ormo::db::Schema& schema);
