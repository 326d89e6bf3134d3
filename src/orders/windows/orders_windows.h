#pragma once

namespace ormo::orders {

// Registers the windows of orders and delivery notes in the window registry.
void registerWindows();

} // namespace ormo::orders
