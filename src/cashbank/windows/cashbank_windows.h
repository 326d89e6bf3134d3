#pragma once

namespace ormo::cashbank {

// The bank windows and the bank account picker in the window registry.
void registerWindows();

} // namespace ormo::cashbank
