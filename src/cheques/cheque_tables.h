#pragma once

namespace ormo::db {
class Schema;
}

// Company tables of cheques, notes, bordereaux and their kinds. So far they carry the columns
// the account statement and the account closing read; the cheque area adds the rest.
void CekTablolariTanimla(ormo::db::Schema& schema);
