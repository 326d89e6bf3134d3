#include "platform/report/preview_pages.h"

#include "platform/report/laid_out_pages.h"
#include "platform/report/page_view.h"
#include "platform/report/render.h"
#include "platform/report/report_run.h"
#include "platform/report_data/report_error.h"

#include <QPrinter>
#include <QTimer>

namespace ormo::report {

namespace {
// How long one turn of the count keeps the window from answering.
constexpr qint64 kTurnMs = 30;
} // namespace

PreviewPages::PreviewPages(PageView* view, QPrinter* printer, QObject* parent)
    : QObject(parent), view_(view), printer_(printer) {
    clear();
    connect(view_, &PageView::paintRequested, this, [this](QPrinter* p) {
        const PageSource& all = everyPage();
        if (failed_)
            return;
        try {
            printPages(all, *p);
        } catch (const ReportError& e) {
            fail(e.message());
        }
    });
    // A page that cannot be laid out as it is drawn fails the report once the drawing is over.
    connect(view_, &PageView::pageFailed, this, &PreviewPages::fail, Qt::QueuedConnection);
}

PreviewPages::~PreviewPages() = default;

void PreviewPages::setPages(std::shared_ptr<const PreparedReport> pages) {
    ++generation_;
    laying_.reset();
    failed_ = false;
    pages_ = std::make_shared<WholePages>(std::move(pages));
    configurePrinter(pages_->title(), pages_->setup(), *printer_);
    forgetReport();
}

void PreviewPages::setReport(Report& report) {
    setPages(std::make_shared<PreparedReport>());
    laying_ = std::make_shared<LaidOutPages>(report);
    pages_ = laying_;
    fromReport_ = true;
    configurePrinter(pages_->title(), pages_->setup(), *printer_);
    if (!laying_->counted())
        QTimer::singleShot(0, this, [this, g = generation_] { countMore(g); });
}

void PreviewPages::forgetReport() {
    // The view lays its pages out from the report it was given: once that report may change
    // (its owner sets other pages first), the view must not draw from it again.
    if (fromReport_)
        view_->setPages(pages_);
    fromReport_ = false;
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

bool PreviewPages::laidOut() const {
    return !failed_ && (!laying_ || laying_->counted());
}

const PageSource& PreviewPages::everyPage() {
    static const WholePages none(std::make_shared<const PreparedReport>());
    if (failed_)
        return none;
    if (laying_ && !laying_->counted()) {
        try {
            laying_->countFor(0);
        } catch (const ReportError& e) {
            fail(e.message());
            return none;
        }
        paint(); // the page count printed now
    }
    return *pages_;
}

void PreviewPages::countMore(int generation) {
    if (generation != generation_ || !laying_ || laying_->counted())
        return;
    const int before = laying_->pageCount();
    try {
        laying_->countFor(kTurnMs);
    } catch (const ReportError& e) {
        fail(e.message());
        return;
    }
    if (!laying_->counted()) {
        if (laying_->pageCount() != before)
            view_->pagesAdded();
        QTimer::singleShot(0, this, [this, generation] { countMore(generation); });
        return;
    }
    paint(); // every page drawn again, the page count printed now
}

void PreviewPages::fail(const QString& message) {
    // A report that cannot be laid out to its end is not printed in part.
    if (failed_)
        return;
    ++generation_; // no more counting; the pages stay until the next set lets them go
    failed_ = true;
    Q_EMIT failed(message);
}

} // namespace ormo::report
