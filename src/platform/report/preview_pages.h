#pragma once

#include "platform/report/prepared_report.h"

#include <QObject>
#include <memory>

class QPrintPreviewWidget;
class QPrinter;

namespace ormo::report {

class Report;
class ReportError;
class ReportRun;

// Feeds a print preview with a report's pages: given the report itself, the first page shows
// as soon as it is laid out and the rest is laid out in short turns while the window stays
// open. Printing, saving or a changed page setup (anything the preview widget paints outside
// its own preview) waits for every page.
class PreviewPages : public QObject {
    Q_OBJECT
public:
    // printer is the widget's own.
    PreviewPages(QPrintPreviewWidget* widget, QPrinter* printer, QObject* parent = nullptr);
    ~PreviewPages() override;

    // What to show; paint() shows it (the widget's first showing does too).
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
    // Puts the view on the top of the first page. Zoom and fitting done while the widget was
    // hidden leave the view where the hidden, small widget had it: below and right of the
    // page's start, often on its empty part.
    void toFirstPage();

    // The pages at hand (the first ones while the rest is being laid out).
    const PreparedReport& pagesAtHand() const { return *pages_; }
    // Every page, laid out now if the turns have not finished; empty when the report failed.
    const PreparedReport& everyPage();
    bool laidOut() const { return !run_ && !failed_; }

    // While the returned guard lives, what the widget paints is the preview of the pages at
    // hand (the dialog's own first showing).
    class PreviewScope {
    public:
        explicit PreviewScope(PreviewPages& pages) : pages_(pages), was_(pages.previewing_) {
            pages_.previewing_ = true;
        }
        ~PreviewScope() { pages_.previewing_ = was_; }
        PreviewScope(const PreviewScope&) = delete;
        PreviewScope& operator=(const PreviewScope&) = delete;

    private:
        PreviewPages& pages_;
        bool was_;
    };

Q_SIGNALS:
    // The report could not be laid out to its end; nothing of it is printed.
    void failed(const QString& message);

private:
    void layOutMore();
    bool layOutRest();
    void fail(const ReportError& error);

    QPrintPreviewWidget* widget_;
    QPrinter* printer_;
    std::shared_ptr<const PreparedReport> pages_;
    std::unique_ptr<ReportRun> run_; // while pages are left to lay out
    bool previewing_ = false;
    bool failed_ = false;
};

} // namespace ormo::report
