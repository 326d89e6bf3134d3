#pragma once

namespace ormo::shell {

// The application shell's own windows in the window registry.
void registerWindows();

} // namespace ormo::shell
