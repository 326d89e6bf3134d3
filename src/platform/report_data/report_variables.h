#pragma once

#include <QString>
#include <QVariantMap>

namespace ormo::report {

// The report engine's global variables: every layout can print them by name. Windows set them
// just before a report is prepared.
QVariantMap& globalVariables();

} // namespace ormo::report
