#pragma once

namespace ormo::exchange {

// The takeovers from other programs and the till in the window registry, and the invoice
// list's Logo XML export.
void registerWindows();

} // namespace ormo::exchange
