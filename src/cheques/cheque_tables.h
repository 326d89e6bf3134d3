#pragma once

namespace ormo::db {
class Schema;
}

// Company tables of cheques and bordereaux. So far they carry the columns the account
// statement reads; the cheque area adds the rest of their rows.
void CekTablolariTanimla(ormo::db::Schema& schema);
