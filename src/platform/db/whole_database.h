#pragma once

#include "platform/db/connection.h"

namespace ormo::db {

// Whole databases at a target, apart from the tables in them. A file database comes into being
// at its first connection and goes with its file; a database on a server is made and removed
// through a connection to the server alone.

// Connects to the target's server without a default database; raises DbError on failure.
void connectToServer(Connection& connection, const ConnectionTarget& target);

// Whether something stands at the target: anything at the file path, or the database on the
// server. A server that cannot be reached raises DbError.
bool databaseExists(const ConnectionTarget& target);

// Makes the empty database on the target's server, with the Turkish collation, unless it is
// there. A file target needs nothing: its first connection makes the file.
void createDatabase(const ConnectionTarget& target);

// Removes the database: the file with the journals the engine may have left beside it, or the
// database on the server. A refused removal is not raised: databaseExists tells afterwards. A
// server that cannot be reached raises DbError.
void dropDatabase(const ConnectionTarget& target);

} // namespace ormo::db
