#pragma once

#include "platform/ui/window_hooks.h"

namespace ormo::ui {

// The program's answers to the window bases: the company database of the data module, the
// message windows, the rights of User, the shared grid look and key map, the user's visible
// columns and the record information of list windows, and the file of window placements.
WindowHooks& shellHooks();

// The ini file in which windows keep their placement between runs.
QString placementIniFile();

} // namespace ormo::ui
