#pragma once

namespace ormo::db {
class Schema;
}

// The staff card table of the company database, with the columns the other areas read (key,
// code and name) until the staff area declares it whole.
void PersonelTablosuTanimla(ormo::db::Schema& schema);
