#pragma once

#include "platform/report/prepared_report.h"

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

namespace ormo::report {

// Paints one page on a painter whose device starts at the paper's top-left corner (a printer
// in full-page mode, a PDF writer without margins, an image); sizes follow the device's
// resolution, so the same page prints, previews and saves alike.
void paintPage(QPainter& painter, const PreparedReport& report, int page);
void paintPage(QPainter& painter, const PreparedPage& page);

// Every page in turn on an already configured printer.
void printReport(const PreparedReport& report, QPrinter& printer);
// Paper size, orientation and full-page mode of the report on a printer.
void configurePrinter(const PreparedReport& report, QPrinter& printer);
void configurePrinter(const QString& title, const PageSetup& page, QPrinter& printer);

void writePdf(const PreparedReport& report, const QString& path); // throws ReportError
QImage renderPageImage(const PreparedReport& report, int page, int dpi = 150);
QImage renderPageImage(const PageSetup& setup, const PreparedPage& page, int dpi = 150);

} // namespace ormo::report
