#include "platform/report/preview.h"

#include "platform/messages/messages.h"
#include "platform/report/direct_printer.h"
#include "platform/report/preview_pages.h"
#include "platform/report/render.h"
#include "platform/report_data/report_error.h"

#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

namespace ormo::report {

ReportPreview::ReportPreview(QWidget* parent)
    : QPrintPreviewDialog(parent),
      pages_(new PreviewPages(findChild<QPrintPreviewWidget*>(), printer(), this)) {
    setObjectName(QStringLiteral("ReportPreview"));
    connect(pages_, &PreviewPages::failed, this, [this](const QString& message) {
        HataMesaj(message, 10001);
        reject();
    });
    resize(900, 700);
}

ReportPreview::ReportPreview(std::shared_ptr<const PreparedReport> report, QWidget* parent)
    : ReportPreview(parent) {
    pages_->setPages(std::move(report));
    setTitle();
}

ReportPreview::ReportPreview(Report& report, QWidget* parent) : ReportPreview(parent) {
    pages_->setReport(report);
    setTitle();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::setTitle() {
    const QString& title = pages_->pagesAtHand().title;
    setWindowTitle(title.isEmpty() ? QStringLiteral("Baskı Önizleme")
                                   : title + QStringLiteral(" - Önizleme"));
}

void ReportPreview::setVisible(bool visible) {
    // The dialog's first showing paints the preview of the pages at hand.
    const PreviewPages::PreviewScope scope(*pages_);
    QPrintPreviewDialog::setVisible(visible);
}

bool ReportPreview::laidOut() const {
    return pages_->laidOut();
}

int ReportPreview::pageCount() const {
    const auto* w = findChild<QPrintPreviewWidget*>();
    return w ? w->pageCount() : 0;
}

void showPreview(const PreparedReport& report, QWidget* parent) {
    ReportPreview preview(std::make_shared<PreparedReport>(report), parent);
    preview.exec();
}

void showPreview(Report& report, QWidget* parent) {
    ReportPreview preview(report, parent);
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
    applyDirectPrinterSetup(printer);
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
