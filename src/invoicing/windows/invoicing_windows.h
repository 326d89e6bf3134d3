#pragma once

namespace ormo::invoicing {

// The invoice list in the window registry.
void registerWindows();

} // namespace ormo::invoicing
