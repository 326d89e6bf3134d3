#pragma once

#include <functional>

// Runs `action` once the application's message loop is running (not inside a processEvents()
// of start-up), so a test can act on the program's windows as a user would.
void whenLoopRuns(std::function<void()> action);

// True while an event loop (exec) runs on this thread.
bool eventLoopRunning();
