#pragma once

namespace ormo::exchange {
// Registers the windows of the takeover from other programs.
void registerWindows();
} // namespace ormo::exchange
