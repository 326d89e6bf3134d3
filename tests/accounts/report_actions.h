#pragma once

#include <QString>

namespace ormo::reporting {
class ReportWindow;
}

// What the account report tests do on a report window's report page, driven offscreen.

// "Raporla" (or, with Secici, "Önizle" and the first layout picked in the catalogue window):
// the preview shown and closed; the prepared report written into Klasor as PDF, as its text.
QString raporOnizle(ormo::reporting::ReportWindow& w, const QString& Klasor, bool Secici = false);

// "Aktar" as an Excel workbook into Klasor, the proposed name checked against Ad; the file.
QString raporAktar(ormo::reporting::ReportWindow& w, const QString& Ad, const QString& Klasor);
