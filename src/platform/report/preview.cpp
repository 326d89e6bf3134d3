#include "platform/report/preview.h"

#include "platform/report/render.h"
#include "platform/report_data/report_error.h"

#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

namespace ormo::report {

ReportPreview::ReportPreview(std::shared_ptr<const PreparedReport> report, QWidget* parent)
    : QPrintPreviewDialog(parent), report_(std::move(report)) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report_->title.isEmpty() ? QStringLiteral("Baskı Önizleme")
                                            : report_->title + QStringLiteral(" - Önizleme"));
    configurePrinter(*report_, *printer());
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { printReport(*report_, *p); });
    resize(900, 700);
}

int ReportPreview::pageCount() const {
    const auto* w = findChild<QPrintPreviewWidget*>();
    return w ? w->pageCount() : 0;
}

void showPreview(const PreparedReport& report, QWidget* parent) {
    ReportPreview preview(std::make_shared<PreparedReport>(report), parent);
    preview.exec();
}

bool printWithDialog(const PreparedReport& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(report, printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Yazdır"));
    dialog.setMinMax(1, std::max(1, report.pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const int from = printer.fromPage(), to = printer.toPage();
    if (printer.printRange() != QPrinter::PageRange || from <= 0) {
        printReport(report, printer);
        return true;
    }
    PreparedReport part = report;
    part.pages.assign(report.pages.begin() + std::max(0, from - 1),
                      report.pages.begin() + std::min(report.pageCount(), to));
    printReport(part, printer);
    return true;
}

void printDirect(const PreparedReport& report, const QString& printerName, int copies, bool collate,
                 int fromPage, int toPage) {
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty()) {
        if (!QPrinterInfo::availablePrinterNames().contains(printerName))
            throw ReportError(QStringLiteral("Yazıcı bulunamadı: %1").arg(printerName));
        printer.setPrinterName(printerName);
    }
    configurePrinter(report, printer);
    printer.setCopyCount(std::max(1, copies));
    printer.setCollateCopies(collate);
    PreparedReport part = report;
    if (fromPage > 0 || toPage > 0) {
        const int from = std::max(1, fromPage);
        const int to = toPage > 0 ? std::min(toPage, report.pageCount()) : report.pageCount();
        part.pages.clear();
        for (int i = from; i <= to; ++i)
            part.pages.push_back(report.pages[static_cast<size_t>(i - 1)]);
    }
    printReport(part, printer);
}

} // namespace ormo::report
