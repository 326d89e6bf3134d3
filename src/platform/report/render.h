#pragma once

#include "platform/report/page_source.h"

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

namespace ormo::report {

// Paints one page on a painter whose device starts at the paper's top-left corner (a printer
// in full-page mode, a PDF writer without margins, an image); sizes follow the device's
// resolution, so the same page prints, previews and saves alike.
void paintPage(QPainter& painter, const PreparedPage& page);

// Printing and saving take the pages of a source counted to its end one at a time: each is
// laid out as it is drawn and let go after, so a source that lays its pages out as they are
// asked for holds only a few of them, however many there are. A page that cannot be laid out
// stops the whole of it (ReportError).

// Pages from..to (1-based; 0: from the first, to the last) in turn on an already configured
// printer. Stopped by a page that cannot be laid out, the print is aborted where the printer
// allows it. Throws ReportError.
void printPages(const PageSource& pages, QPrinter& printer, int fromPage = 0, int toPage = 0);
// Paper size, orientation and full-page mode of the report on a printer.
void configurePrinter(const QString& title, const PageSetup& page, QPrinter& printer);

// Every page as a PDF file; none is left when a page cannot be laid out. Throws ReportError.
void writePdf(const PageSource& pages, const QString& path);
void writePdf(const PreparedReport& report, const QString& path);
QImage renderPageImage(const PreparedReport& report, int page, int dpi = 150);
QImage renderPageImage(const PageSetup& setup, const PreparedPage& page, int dpi = 150);

} // namespace ormo::report
