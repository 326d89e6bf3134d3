/*
 * Keeps one printer setup callback for the whole process and runs it on a given printer when one
 * is set.
 */
#include "platform/report/direct_printer.h"

namespace ormo::report {

namespace {
DirectPrinterSetup& setup() {
    static DirectPrinterSetup s;
    return s;
}
} // namespace

void setDirectPrinterSetup(DirectPrinterSetup value) {
    setup() = std::move(value);
}

void applyDirectPrinterSetup(QPrinter& printer) {
    if (setup())
        setup()(printer);
}

} // namespace ormo::report
