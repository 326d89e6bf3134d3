#pragma once

namespace ormo::reporting {

// The monthly grid and the yearly chart of one card, installed for the stock, account and bank
// windows that open them, and the manager's dashboard and the best sellers in the window
// registry.
void registerAnalysisWindows();

} // namespace ormo::reporting
