#pragma once

#include "platform/report/page_source.h"

#include <QObject>
#include <memory>

class QPrinter;

namespace ormo::report {

class LaidOutPages;
class PageView;
class Report;
class ReportError;

// Feeds a print preview with a report's pages: given the report itself, the first page shows
// as soon as it is laid out; the rest is counted in short turns while the window stays open,
// and each page is laid out as it comes in sight, only a few kept. Printing or saving counts
// every page first, then lays each out as it takes it.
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

    // The pages at hand (those counted so far while the rest is being counted).
    const PageSource& pagesAtHand() const { return *pages_; }
    // The pages at hand once every page is counted (counted now if the count is still going
    // on), as printing and saving take them; none when the report failed.
    const PageSource& everyPage();
    bool laidOut() const;

Q_SIGNALS:
    // The report could not be laid out to its end; nothing of it is printed.
    void failed(const QString& message);

private:
    void countMore(int generation);
    // The view given the pages at hand at once where they were laid out from a report before.
    void forgetReport();
    void fail(const QString& message);

    PageView* view_;
    QPrinter* printer_;
    std::shared_ptr<const PageSource> pages_;
    std::shared_ptr<LaidOutPages> laying_; // of a report laid out as its pages are shown
    int generation_ = 0;                   // of the pages set, so that old turns stop
    bool fromReport_ = false;              // pages_ are laid out from a report
    bool failed_ = false;
};

} // namespace ormo::report
