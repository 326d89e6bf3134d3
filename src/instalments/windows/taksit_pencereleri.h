#pragma once

namespace ormo::instalments {

// The instalment customers' list in the window registry.
void registerWindows();

} // namespace ormo::instalments
