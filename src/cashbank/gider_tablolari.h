#pragma once

namespace ormo::db {
class Schema;
}

// Expense invoice headers, with the columns the account closing reads so far; the expense area
// adds the rest of their columns.
void GiderTablolariTanimla(ormo::db::Schema& schema);
