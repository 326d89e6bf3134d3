#pragma once

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The version check of the temporary database behind the query's connection (the data module's
// K_Temptemp on DBK_Temp). True when Versiyonno of the first row is the build's version or
// more. Otherwise the connection is let go, the database built again and connected once more,
// and the result is false, so that the caller checks a second time. A missing version table
// and errors of the build raise the engine's error.
bool GeciciSurumKontrol(ormo::db::Query& Sorgu);

// Adds the work tables, columns and indexes the declarations name and the current temporary
// database behind the connection lacks (a database built by an earlier program of the same
// version). Its version row stays. Raises the engine's error.
void GeciciTablolariTamamla(ormo::db::Connection& Baglanti);
