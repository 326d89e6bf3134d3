#pragma once

namespace ormo::db {
class Schema;
}

// Bank movements with their types and expense invoice headers, with the columns the account
// closing reads so far; the bank and expense areas add the rest of their columns.
void BankaGiderTablolariTanimla(ormo::db::Schema& schema);
