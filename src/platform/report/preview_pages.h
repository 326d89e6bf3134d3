#pragma once

#include "platform/report/prepared_report.h"

#include <QObject>
#include <memory>

class QPrinter;

namespace ormo::report {

class PageView;
class Report;
class ReportError;
class ReportRun;

// Feeds a print preview with a report's pages: given the report itself, the first page shows
// as soon as it is laid out and the rest is laid out in short turns while the window stays
// open. Printing or saving waits for every page.
class PreviewPages : public QObject {
    Q_OBJECT
public:
    // printer is the one the view prints on.
    PreviewPages(PageView* view, QPrinter* printer, QObject* parent = nullptr);
    ~PreviewPages() override;

    // What to show; paint() shows it.
    void setPages(std::shared_ptr<const PreparedReport> pages);
    // The report must outlive the pages laid out from it and stay as it is until clear() or
    // the next set. Throws ReportError.
    void setReport(Report& report);
    // Only the first page, of a report whose data sets hold only their first rows: false
    // (nothing set) when the report ended on that page, so the rows may not have filled it.
    // Throws ReportError.
    bool setFirstPage(Report& report);
    // Nothing to show; a report being laid out is let go.
    void clear() { setPages(std::make_shared<PreparedReport>()); }
    // Paints the preview of the pages at hand.
    void paint();
    // Puts the view on the top of the first page.
    void toFirstPage();

    // The pages at hand (the first ones while the rest is being laid out).
    const PreparedReport& pagesAtHand() const { return *pages_; }
    // Every page, laid out now if the turns have not finished; empty when the report failed.
    const PreparedReport& everyPage();
    bool laidOut() const { return !run_ && !failed_; }

Q_SIGNALS:
    // The report could not be laid out to its end; nothing of it is printed.
    void failed(const QString& message);

private:
    void layOutMore();
    bool layOutRest();
    void fail(const ReportError& error);

    PageView* view_;
    QPrinter* printer_;
    std::shared_ptr<const PreparedReport> pages_;
    std::unique_ptr<ReportRun> run_; // while pages are left to lay out
    bool failed_ = false;
};

} // namespace ormo::report
