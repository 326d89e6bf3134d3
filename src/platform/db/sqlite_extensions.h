#pragma once

struct sqlite3;

namespace ormo::db {

// Registers on a raw SQLite handle what every connection of ours needs: the Turkish collation
// TRCI, a Turkish-folding like() (two and three arguments), jround(x[,n]) rounding half to
// even on the decimal form, and double-quoted strings switched off.
void registerSqliteExtensions(sqlite3* handle);

} // namespace ormo::db
