#pragma once

#include <sqlite3.h>

namespace bench {

// What stepping a statement's rows bare through SQLite's own interface gives: each value fetched
// in the kind the engine holds it, as the floor a read through the query layer stands on.
struct BareRows {
    long long rows = 0;
    long long filled = 0; // values that were not zero, NULL or empty, and the bytes of texts
};

inline BareRows stepBare(sqlite3_stmt* statement) {
    BareRows read;
    for (; sqlite3_step(statement) == SQLITE_ROW; ++read.rows)
        for (int k = 0; k < sqlite3_column_count(statement); ++k)
            switch (sqlite3_column_type(statement, k)) {
            case SQLITE_INTEGER:
                read.filled += sqlite3_column_int64(statement, k) != 0;
                break;
            case SQLITE_FLOAT:
                read.filled += sqlite3_column_double(statement, k) != 0;
                break;
            case SQLITE_NULL:
                break;
            default:
                read.filled += sqlite3_column_text(statement, k) != nullptr
                                   ? sqlite3_column_bytes(statement, k)
                                   : 0;
            }
    return read;
}

} // namespace bench
