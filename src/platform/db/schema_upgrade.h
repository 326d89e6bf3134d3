#pragma once

#include "platform/db/table_def.h"

#include <functional>
#include <utility>
#include <vector>

namespace ormo::db {

class Connection;

// What a database lacks of a declared schema, in the schema's order, and the retired indexes
// it still has. Pointers lead into the schema it was found for. Otherwise what the database has
// beyond the schema stays.
struct SchemaGap {
    std::vector<const TableDef*> tables;
    std::vector<std::pair<const TableDef*, const ColumnDef*>> columns;
    // Derived values a table lacks the column of, where the engine keeps them in one.
    std::vector<std::pair<const TableDef*, const DerivedDef*>> derived;
    std::vector<std::pair<const TableDef*, const IndexDef*>> indexes;
    std::vector<std::pair<const TableDef*, QString>> retired; // index names as declared
    // Columns the database has with a type that cannot hold what the declared one holds (another
    // kind of value, or a narrower one), and indexes it has over other columns or of another
    // uniqueness than declared.
    std::vector<std::pair<const TableDef*, const ColumnDef*>> retyped;
    std::vector<std::pair<const TableDef*, const IndexDef*>> rebuilt;
    // Tables of kinds (seedWhenEmpty) that stand empty: they get their fixed rows.
    std::vector<const TableDef*> seeded;
    // Tables of kinds (seedKey) that lack some of their fixed rows: they get those.
    std::vector<const TableDef*> completed;

    bool empty() const {
        return tables.empty() && columns.empty() && derived.empty() && indexes.empty() &&
               retired.empty() && retyped.empty() && rebuilt.empty() && seeded.empty() &&
               completed.empty();
    }
};

// Compares the connection's own database with the schema; names compare without letter case.
SchemaGap schemaGap(Connection& connection, const Schema& schema);

// Adds what the database lacks: missing tables with their indexes and fixed rows, missing
// columns and derived values' columns, missing indexes, and drops the retired indexes it has; gives
// short columns their declared type and differing indexes their declared columns; then runs
// `finish` (the version stamp), all in one transaction. Columns added to a table that has rows give
// those rows the empty value of their type (0, ''). A changed column keeps its values (an empty
// text becoming a number reads 0); an index that would become unique while rows share its key stays
// as it is, and a new unique one is not made while they do. Where the engine commits each DDL
// statement by itself (MariaDB), the upgrade runs under a lock of its own and in an order that a
// second run completes: a new table is built under a scratch name with its rows and takes its name
// in one step, a stamp comes last. The gap is read again under the lock, so two seats opening one
// company at once add everything once. Returns what was changed. Raises DbError; nothing is ever
// dropped but a retired index, an index made anew, a table built anew under a scratch name in its
// place, and a scratch table of a run that stopped part-way.
SchemaGap upgradeSchema(Connection& connection, const Schema& schema,
                        const std::function<void()>& finish = {});

} // namespace ormo::db
