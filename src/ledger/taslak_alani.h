#pragma once

namespace ormo::db {
class Connection;
}

// The draft voucher table (and bulk posting's selection tables) for a connection that has no work
// database of its own (the demo company being filled, a second user's process in the tests): a work
// database of this process beside the company. Outside any transaction (attaching ends one). True
// when it attached one; a connection that has a work database keeps it and only gets the tables it
// lacks.
bool TaslakAlaniHazirla(ormo::db::Connection& Baglanti);
// Detaches and removes what TaslakAlaniHazirla attached.
void TaslakAlaniniKaldir(ormo::db::Connection& Baglanti);
