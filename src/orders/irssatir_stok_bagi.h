#pragma once

namespace ormo::db {
class Connection;
}

// The lines of delivery note Irsaliye that point at stock movement Stharkod, removed when the
// stock movement list deletes a movement whose delivery note is gone.
void IrsaliyeSatirlariniStokHareketiyleSil(ormo::db::Connection& Baglanti, int Stharkod,
                                           int Irsaliye);
