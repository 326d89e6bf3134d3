#pragma once

namespace ormo::db {
class Connection;
}

// The draft voucher table for a connection that has no work database of its own (the demo
// company being filled, a second user's process in the tests): an in-memory database on SQLite,
// a schema of this process beside the company on MariaDB. Outside any transaction (attaching
// ends one on both engines). True when it attached one; a connection that has a work database
// keeps it and only gets the table when it lacks it.
bool TaslakAlaniHazirla(ormo::db::Connection& Baglanti);
// Removes what TaslakAlaniHazirla attached (the MariaDB schema dropped).
void TaslakAlaniniKaldir(ormo::db::Connection& Baglanti);
