#pragma once

namespace ormo::db {
class Schema;
}

// Expense invoice headers (Giderbas); their lines are Genelgid rows.
void GiderTablolariTanimla(ormo::db::Schema& schema);
