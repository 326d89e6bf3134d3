#pragma once

namespace ormo::warehouse {

// The production windows in the window registry: the recipe list.
void registerWindows();

} // namespace ormo::warehouse
