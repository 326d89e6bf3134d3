#pragma once

namespace ormo::appraisal {

// The appraisal file list and appraisal invoicing in the window registry.
void registerWindows();

} // namespace ormo::appraisal
