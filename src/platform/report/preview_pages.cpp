#include "platform/report/preview_pages.h"

#include "platform/report/render.h"
#include "platform/report/report_run.h"
#include "platform/report_data/report_error.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>

namespace ormo::report {

namespace {
// How long one turn of the layout keeps the window from answering.
constexpr qint64 kTurnMs = 30;
} // namespace

PreviewPages::PreviewPages(QPrintPreviewWidget* widget, QPrinter* printer, QObject* parent)
    : QObject(parent), widget_(widget), printer_(printer),
      pages_(std::make_shared<PreparedReport>()) {
    connect(widget_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
        if (previewing_ || layOutRest())
            printReport(*pages_, *p);
    });
}

PreviewPages::~PreviewPages() = default;

void PreviewPages::setPages(std::shared_ptr<const PreparedReport> pages) {
    run_.reset();
    failed_ = false;
    pages_ = std::move(pages);
    configurePrinter(*pages_, *printer_);
}

void PreviewPages::setReport(Report& report) {
    run_.reset();
    failed_ = false;
    auto run = std::make_unique<ReportRun>(report);
    run->layOutPage();
    if (run->complete()) {
        pages_ = std::make_shared<PreparedReport>(run->finish());
    } else {
        pages_ = std::make_shared<PreparedReport>(run->readyPages());
        run_ = std::move(run);
        QTimer::singleShot(0, this, &PreviewPages::layOutMore);
    }
    configurePrinter(*pages_, *printer_);
}

bool PreviewPages::setFirstPage(Report& report) {
    ReportRun run(report);
    if (!run.layOutPage() || run.complete())
        return false;
    setPages(std::make_shared<PreparedReport>(run.readyPages()));
    return true;
}

void PreviewPages::paint() {
    const PreviewScope scope(*this);
    widget_->updatePreview();
}

void PreviewPages::toFirstPage() {
    auto* view = widget_->findChild<QGraphicsView*>();
    if (!view)
        return;
    QScrollBar* down = view->verticalScrollBar();
    QScrollBar* across = view->horizontalScrollBar();
    down->setValue(down->minimum());
    across->setValue((across->minimum() + across->maximum()) / 2);
}

const PreparedReport& PreviewPages::everyPage() {
    if (!layOutRest())
        pages_ = std::make_shared<PreparedReport>();
    return *pages_;
}

void PreviewPages::layOutMore() {
    if (!run_)
        return;
    QElapsedTimer turn;
    turn.start();
    try {
        while (run_->layOutPage() && turn.elapsed() < kTurnMs) {
        }
    } catch (const ReportError& e) {
        fail(e);
        return;
    }
    if (!run_->complete()) {
        QTimer::singleShot(0, this, &PreviewPages::layOutMore);
        return;
    }
    pages_ = std::make_shared<PreparedReport>(run_->finish());
    run_.reset();
    paint();
}

bool PreviewPages::layOutRest() {
    if (failed_)
        return false;
    if (!run_)
        return true;
    try {
        pages_ = std::make_shared<PreparedReport>(run_->finish());
    } catch (const ReportError& e) {
        fail(e);
        return false;
    }
    run_.reset();
    // The preview catches up once the print or save that asked for every page has returned.
    QTimer::singleShot(0, this, &PreviewPages::paint);
    return true;
}

void PreviewPages::fail(const ReportError& error) {
    // A report that cannot be laid out to its end is not printed in part.
    run_.reset();
    failed_ = true;
    Q_EMIT failed(error.message());
}

} // namespace ormo::report
