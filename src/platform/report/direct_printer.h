#pragma once

#include <functional>

class QPrinter;

namespace ormo::report {

// Printing without a dialog goes to the system's printer as it stands. A process may set that
// printer up once more before each such run, after the report's own page settings: to print
// into a file, for instance.
using DirectPrinterSetup = std::function<void(QPrinter&)>;
void setDirectPrinterSetup(DirectPrinterSetup setup); // empty: none
void applyDirectPrinterSetup(QPrinter& printer);

} // namespace ormo::report
