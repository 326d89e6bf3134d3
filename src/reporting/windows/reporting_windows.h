#pragma once

namespace ormo::reporting {

// Document layouts and printers in the window registry.
void registerWindows();

} // namespace ormo::reporting
