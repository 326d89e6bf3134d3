#pragma once

namespace ormo::cashbank {

// The income window and the expense type definitions, for the main window's menu.
void registerWindows();

} // namespace ormo::cashbank
