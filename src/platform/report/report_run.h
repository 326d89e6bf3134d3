#pragma once

#include "platform/report/prepared_report.h"

#include <memory>

namespace ormo::report {

class Engine;
class Report;

// Lays out a report's pages a few at a time, so a preview shows the first page before the last
// is laid out. The report must outlive the run. Throws ReportError as Report::prepare does.
class ReportRun {
public:
    explicit ReportRun(Report& report); // fills the data sets the layout reads itself
    // A run that only counts the pages, keeping where each begins, so that any page counted can
    // be laid out alone (layOutAlone) as the whole run would lay it out: layOutPage counts one
    // more page, and no page is kept.
    struct Counting {};
    ReportRun(Report& report, Counting);
    ~ReportRun();
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    // Lays out until one more page is complete; false once the whole report is.
    bool layOutPage();
    bool complete() const;
    int pagesReady() const;
    // The pages complete so far; until the run is complete, their page count (PAGES) is not
    // known yet and prints empty.
    PreparedReport readyPages() const;
    // Lays out what is left: the whole report, every page.
    PreparedReport finish();
    // Of a counting run: page `index` (0-based, below pagesReady()) laid out from where it
    // begins; the count goes on afterwards from where it stood. Its page count (PAGES) is
    // printed once the run is complete, empty before. Throws ReportError.
    PreparedPage layOutAlone(int index);

private:
    std::unique_ptr<Engine> engine_;
};

} // namespace ormo::report
