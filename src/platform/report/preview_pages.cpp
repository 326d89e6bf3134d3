#include "platform/report/preview_pages.h"

#include "platform/report/page_view.h"
#include "platform/report/render.h"
#include "platform/report/report_run.h"
#include "platform/report_data/report_error.h"

#include <QElapsedTimer>
#include <QPrinter>
#include <QTimer>

namespace ormo::report {

namespace {
// How long one turn of the layout keeps the window from answering.
constexpr qint64 kTurnMs = 30;
} // namespace

PreviewPages::PreviewPages(PageView* view, QPrinter* printer, QObject* parent)
    : QObject(parent), view_(view), printer_(printer), pages_(std::make_shared<PreparedReport>()) {
    connect(view_, &PageView::paintRequested, this, [this](QPrinter* p) {
        if (layOutRest())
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
    view_->setPages(pages_);
}

void PreviewPages::toFirstPage() {
    view_->toFirstPage();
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
    paint();
    return true;
}

void PreviewPages::fail(const ReportError& error) {
    // A report that cannot be laid out to its end is not printed in part.
    run_.reset();
    failed_ = true;
    Q_EMIT failed(error.message());
}

} // namespace ormo::report
