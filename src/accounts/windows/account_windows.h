#pragma once

namespace ormo::accounts {

// The current-account windows, pickers and seams in the window registry.
void registerWindows();

} // namespace ormo::accounts
