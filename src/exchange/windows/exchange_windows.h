#pragma once

namespace ormo::exchange {

// The till takeover in the window registry, and the invoice list's Logo XML export.
void registerWindows();

} // namespace ormo::exchange
