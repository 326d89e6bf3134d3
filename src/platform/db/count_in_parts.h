#pragma once

namespace ormo::db {

class ListQuery;

// The parts of a count cut so, the caller's connection counting the first: four count the 900,000
// movements of a cash box on the server in 0.08 s where one took 0.2-0.27 s (a loaded machine);
// eight did little better there, for twice the connections.
inline constexpr int kCountParts = 4;

// The whole count of a long list, cut into a few parts by the value of its order's first term
// and counted at once, each part on a connection of its own: a server counts the 900,000
// movements of one cash box in a fifth of a second on one connection, a few times faster over
// a few. Where the first term is a number column of the list's first table (a key, a serial):
// its rows without a value, then even spans between its least and greatest value in the table;
// else, of a list of every row of its first table (every card by its name), so by its key.
// The parts are counted each at its own moment: a row written meanwhile may be counted or not,
// as it may by a count taken a moment earlier or later. False, with nothing counted, where the
// list cannot be cut so (no such term nor key, a grouped order, too few values) or a part's
// connection or count failed: the caller then counts the list whole. On success the list knows its
// count (ListQuery::countKnown()). A list read off the window's thread is counted so where the
// engine counts faster in parts (Dialect::countsFasterInParts).
bool countInParts(const ListQuery& list);

} // namespace ormo::db
