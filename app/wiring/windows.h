#pragma once

namespace ormo::app {

// Hands every area's window registration to the window registry and installs the message
// windows: what the running program and the tests that open the main window need.
void installWindows();

} // namespace ormo::app
