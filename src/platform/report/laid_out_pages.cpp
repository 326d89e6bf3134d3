/*
 * Counts a report's pages through one ReportRun and serves single pages from a small cache.
 * countFor moves the run forward; page lays out a missing page and keeps it. kept_ and used_ must
 * name the same pages.
 */
#include "platform/report/laid_out_pages.h"

#include "platform/report/report_run.h"

#include <QElapsedTimer>
#include <algorithm>

namespace ormo::report {

LaidOutPages::LaidOutPages(Report& report)
    : run_(std::make_unique<ReportRun>(report, ReportRun::Counting{})) {
    const PreparedReport none = run_->readyPages();
    title_ = none.title;
    setup_ = none.page;
    run_->layOutPage();
}

LaidOutPages::~LaidOutPages() = default;

int LaidOutPages::pageCount() const {
    return run_->pagesReady();
}

bool LaidOutPages::counted() const {
    return run_->complete();
}

bool LaidOutPages::countFor(qint64 ms) {
    if (counted())
        return false;
    QElapsedTimer turn;
    turn.start();
    // The page comes before the clock, so even a tiny ms makes progress.
    while (run_->layOutPage() && (ms <= 0 || turn.elapsed() < ms)) {
    }
    if (counted()) {
        // The pages laid out so far printed no page count.
        kept_.clear();
        used_.clear();
    }
    return !counted();
}

const PreparedPage& LaidOutPages::page(int index) const {
    used_.remove(index);
    used_.push_back(index);
    auto it = kept_.find(index);
    if (it == kept_.end()) {
        try {
            it = kept_.emplace(index, run_->layOutAlone(index)).first;
        } catch (...) {
            used_.pop_back();
            throw;
        }
        // The index just asked for sits at the end and survives; a ninth page drops the one asked
        // for longest ago, ending references to it.
        while (static_cast<int>(kept_.size()) > kKeptPages) {
            kept_.erase(used_.front());
            used_.pop_front();
        }
    }
    return it->second;
}

} // namespace ormo::report
