/*
 * Holds one process-wide variable map, created on first use.
 */
#include "platform/report_data/report_variables.h"

namespace ormo::report {

QVariantMap& globalVariables() {
    static QVariantMap variables;
    return variables;
}

} // namespace ormo::report
