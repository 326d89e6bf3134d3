#pragma once

namespace ormo::db {
class Query;
}

// The version check of the temporary database behind the query's connection (the data module's
// K_Temptemp on DBK_Temp). True when Versiyonno of the first row is the build's version or
// more. Otherwise the connection is let go, the database built again and connected once more,
// and the result is false, so that the caller checks a second time. A missing version table
// and errors of the build raise the engine's error.
bool GeciciSurumKontrol(ormo::db::Query& Sorgu);
