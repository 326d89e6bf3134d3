#pragma once

#include "platform/report/prepared_report.h"

#include <QPrintPreviewDialog>
#include <memory>

class QPrinter;
class QWidget;

namespace ormo::report {

// The print preview of a prepared report; the user prints from it.
class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    ReportPreview(std::shared_ptr<const PreparedReport> report, QWidget* parent = nullptr);
    int pageCount() const; // as the preview shows it

private:
    std::shared_ptr<const PreparedReport> report_;
};

// Shows the preview modally.
void showPreview(const PreparedReport& report, QWidget* parent = nullptr);
// The print dialog, then printing; false when the user cancelled.
bool printWithDialog(const PreparedReport& report, QWidget* parent = nullptr);
// Straight to a named printer (the default one when empty), pages from..to (1-based, 0: all).
void printDirect(const PreparedReport& report, const QString& printerName, int copies = 1,
                 bool collate = true, int fromPage = 0, int toPage = 0);

} // namespace ormo::report
