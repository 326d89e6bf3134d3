#pragma once

namespace ormo::cashbank {

// The bank windows, the bank account picker, the income window and the expense type
// definitions in the window registry.
void registerWindows();

} // namespace ormo::cashbank
