#pragma once

namespace ormo::staff {

// The vehicle cards, vehicle movements, the vehicle report and the routes in the window
// registry.
void registerVehicleWindows();

} // namespace ormo::staff
