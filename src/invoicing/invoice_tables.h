#pragma once

namespace ormo::db {
class Schema;
}

// Company tables of invoicing: headers, lines, customs costs and the invoice types with the rows
// a new company starts with.
void FaturaTablolariTanimla(ormo::db::Schema& schema);
