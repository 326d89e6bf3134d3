#pragma once

#include "platform/report/page_source.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPrinter;
class QWidget;

namespace ormo::report {

class PageView;
class PreviewPages;
class Report;

// The print preview of a report; the user prints from it. Given the report itself rather than
// its pages, it shows the first page as soon as that is laid out and lays out the rest while
// it is open; printing and saving always take every page.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(std::shared_ptr<const PreparedReport> report, QWidget* parent = nullptr);
    // The report must outlive the window. Throws ReportError.
    explicit ReportPreview(Report& report, QWidget* parent = nullptr);
    ~ReportPreview() override;
    int pageCount() const;                    // as the preview shows it
    bool laidOut() const;                     // every page is
    bool printed() const { return printed_; } // printed from its print button
    QPrinter* printer() const { return printer_.get(); }

private:
    explicit ReportPreview(QWidget* parent);
    void setTitle();
    void buildTools();
    void showPlace();
    void printAsked();

    std::unique_ptr<QPrinter> printer_;
    PageView* view_;
    PreviewPages* pages_;
    QLabel* place_ = nullptr;
    bool printed_ = false;
};

// Shows the preview modally.
void showPreview(const PreparedReport& report, QWidget* parent = nullptr);
// The same, laid out while it is shown; true when it was printed from there. Throws ReportError.
bool showPreview(Report& report, QWidget* parent = nullptr);
// The print dialog, then printing the pages (counted to their end); false when the user
// cancelled. Throws ReportError.
bool printWithDialog(const PageSource& pages, QWidget* parent = nullptr);
// Straight to a named printer (the default one when empty), pages from..to (1-based, 0: all).
// Throws ReportError.
void printDirect(const PageSource& pages, const QString& printerName, int copies = 1,
                 bool collate = true, int fromPage = 0, int toPage = 0);

} // namespace ormo::report
