#pragma once

#include "platform/report/page_source.h"

#include <QtGlobal>
#include <list>
#include <map>
#include <memory>

namespace ormo::report {

class Report;
class ReportRun;

// A report's pages laid out as they are asked for, a few kept: the pages are first only counted
// (in turns, countFor), each page's beginning kept, and a page asked for is laid out alone from
// there, exactly as the whole report would lay it out. A statement of thousands of pages so
// holds a few pages in memory, not every one. The report must outlive the pages and stay as it
// is. Throws ReportError as Report::prepare does.
class LaidOutPages final : public PageSource {
public:
    explicit LaidOutPages(Report& report); // the first page counted
    ~LaidOutPages() override;

    const QString& title() const override { return title_; }
    const PageSetup& setup() const override { return setup_; }
    int pageCount() const override;
    const PreparedPage& page(int index) const override;

    // Counts on for about `ms` milliseconds (0: to the end); false once every page is counted.
    bool countFor(qint64 ms);
    bool counted() const;

    // How many laid-out pages are kept at most.
    static constexpr int kKeptPages = 8;
    int keptPages() const { return static_cast<int>(kept_.size()); }

private:
    std::unique_ptr<ReportRun> run_;
    QString title_;
    PageSetup setup_;
    mutable std::map<int, PreparedPage> kept_;
    mutable std::list<int> used_; // the kept pages, the one asked for last at the end
};

} // namespace ormo::report
