#pragma once

namespace ormo::stock {

// The stock picker and the colour, size and batch windows in the window registry.
void registerWindows();

} // namespace ormo::stock
