#pragma once

namespace ormo::app {

// Installs what the areas' core libraries hand each other: every area's table declarations in
// the database catalogue, in creation order, and the checks one area makes for another.
void installCore();

} // namespace ormo::app
