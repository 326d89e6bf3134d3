#pragma once

namespace ormo::ledger {

// The ledger windows of the menus, and the ledger account picker and account entry that the
// other areas' windows open.
void registerWindows();

} // namespace ormo::ledger
