#pragma once

namespace ormo::db {

// Database kind as kept in Firma.Veritab: 1 Access, 2 treated as 1, 3 MySQL, 4 SQL Server.
// Kinds 1 and 2 live in SQLite files here; kind 3 on a MariaDB server.
enum class Backend { Sqlite, MariaDb, SqlServer };

inline Backend backendForKind(int kind) {
    if (kind == 3)
        return Backend::MariaDb;
    if (kind == 4)
        return Backend::SqlServer;
    return Backend::Sqlite;
}

// Whether a database of this engine is a file of its own rather than a database on a server.
inline bool livesInFile(Backend backend) {
    return backend == Backend::Sqlite;
}

} // namespace ormo::db
