#pragma once

namespace ormo::db {
class Schema;
}

// The staff card and staff movement tables of the company database, with the columns the other
// areas read (key, code, name, ledger codes; the movements' posting columns) until the staff
// area declares them whole.
void PersonelTablosuTanimla(ormo::db::Schema& schema);
