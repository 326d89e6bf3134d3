#pragma once

#include <QString>

namespace ormo::admin {

// A ready installation to try the program with: the general database, user "ORMO" with
// password "ormo" and every right, and the company "DEMO" with its database file, filled with
// the demo's cards and documents of the last months. Refuses a folder that already has a
// general database.
void createDemoInstallation(const QString& programFolder);

} // namespace ormo::admin
