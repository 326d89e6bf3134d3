#pragma once

// The staff windows that post to the ledger through the neighbouring areas' seams: the movement
// list.
namespace ormo::staff {
void registerMovementWindows();
}
