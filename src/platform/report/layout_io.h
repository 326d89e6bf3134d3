#pragma once

#include "platform/report/layout.h"

#include <QString>

namespace ormo::report {

// The layout file: plain UTF-8 text, one statement per line ("band kind=detail height=5",
// "text x=0 y=0 w=30 h=5 text=\"[Tutar]\" format=\"#,##0.00\""), so that a change reads as a
// one-line diff. Elements belong to the band above them. Lines starting with '#' are comments.
// Unknown statements or keys are refused with their line number.

Layout parseLayout(const QString& text); // throws ReportError
QString writeLayout(const Layout& layout);

Layout loadLayoutFile(const QString& path);                     // throws ReportError
void saveLayoutFile(const Layout& layout, const QString& path); // throws ReportError

} // namespace ormo::report
