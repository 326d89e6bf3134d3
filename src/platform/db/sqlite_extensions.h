#pragma once

#include <QString>
#include <QtGlobal>

struct sqlite3;

namespace ormo::db {

// Before the engine's first connection in the process: the engine keeps no count of the memory
// it holds. The count takes one mutex of the whole process at each of its allocations, and the
// readers of a long report's ranges, each on a connection of its own, wait on it for one
// another; nothing of ours reads it. Once the engine runs it is left as it is.
void keepNoSqliteMemoryCount();

// Registers on a raw SQLite handle what every connection of ours needs: the Turkish collation
// TRCI, a Turkish-folding like() (two and three arguments), jround(x[,n]) rounding half to
// even on the decimal form, and double-quoted strings switched off.
void registerSqliteExtensions(sqlite3* handle);

// Waits for another connection's lock in short steps up to *timeoutMs in all (read at each
// wait, so it must outlive the handle): the engine's own wait sleeps up to 100 ms at a time,
// so a writer often sleeps on past the moment the lock is free and several writers finish
// far apart.
void waitForLocksInShortSteps(sqlite3* handle, const int* timeoutMs);

// An index over texts keeps the order of the collation it was sorted by. A file whose indexes
// were sorted by an older order of TRCI has them sorted anew, once, in one transaction; false
// with the engine's message in *error when that failed. A read-only file is left as it is.
bool sortTurkishIndexesAnew(sqlite3* handle, QString* error);

// Stops a running statement once the clock passes *deadlineMs (ms since the epoch; 0 never),
// read as the statement runs, so it must outlive the handle. The statement fails as
// interrupted.
void stopStatementsPastDeadline(sqlite3* handle, const qint64* deadlineMs);

} // namespace ormo::db
