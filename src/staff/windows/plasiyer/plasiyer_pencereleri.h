#pragma once

namespace ormo::staff {

// The van loading, the van sale, the settlements and the representatives' sales report in the
// window registry.
void registerPlasiyerWindows();

} // namespace ormo::staff
