#pragma once

#include <QString>

namespace ormo::report {
class PageSource;
class PageView;
struct PreparedReport;
} // namespace ormo::report

// Whether the preview, as it stands, shows the top of its first page: what opens a report,
// with nobody scrolling to it first.
bool showsTopOfFirstPage(ormo::report::PageView& preview);

// The text of a PDF file as pdftotext reads it (the layout kept, pages parted by form feeds);
// empty when it cannot be read.
QString pdfFileText(const QString& path);

// The same for pages written as PDF to path.
QString pdfText(const ormo::report::PageSource& pages, const QString& path);
QString pdfText(const ormo::report::PreparedReport& report, const QString& path);
