#pragma once

#include "platform/db/connection.h"

#include <QString>

class QTextStream;

namespace ormo::admin {

// Brings the installation's general database and every company of its Firma table up to the
// declared schema, as the program does at start-up and at each company opening, and writes one
// line per database. Company files are found as the login finds them; kind-3 companies are
// reached on the given server (without host or socket they are left out). Returns how many
// databases were not brought up to date (refused, failed, missing or left out).
int upgradeInstallation(const QString& programFolder, const db::ConnectionTarget& server,
                        QTextStream& out);

} // namespace ormo::admin
