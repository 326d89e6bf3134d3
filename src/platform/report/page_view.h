#pragma once

#include "platform/report/page_source.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QList>
#include <memory>

class QPrinter;

namespace ormo::report {

// The pages of a report one below the other, as the preview shows them. Only the pages in
// sight are drawn, each from its laid-out items, and only the last few drawn are kept, so a
// report of thousands of pages scrolls as lightly as one of a single page.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // printer is where print() sends the pages (its owner keeps it).
    explicit PageView(QPrinter* printer, QWidget* parent = nullptr);
    ~PageView() override;

    // What to show; the view keeps its place on the pages it already had.
    void setPages(std::shared_ptr<const PreparedReport> pages);
    void setPages(std::shared_ptr<const PageSource> pages);
    // The pages shown have more after them now; those drawn stay as they are.
    void pagesAdded();
    int pageCount() const;

    // The page the top of the view is on, 1-based (0: nothing to show).
    int currentPage() const;
    void setCurrentPage(int page);
    // The top of the first page in sight, across in the middle.
    void toFirstPage();

    qreal zoomFactor() const { return zoom_; }
    void setZoomFactor(qreal factor);
    void zoomIn(qreal step = 1.25);
    void zoomOut(qreal step = 1.25);
    // A whole page in sight, or its width across the view; kept as the view is resized.
    void fitInView();
    void fitToWidth();

    // Where a page stands, in the view's own coordinates (its viewport's).
    QRect pageRect(int page) const;
    // How many drawn pages are kept at most.
    static constexpr int kKeptPages = 6;
    int keptPages() const { return static_cast<int>(kept_.size()); }

    // Asks the owner to print every page on the printer.
    void print();

Q_SIGNALS:
    void paintRequested(QPrinter* printer);
    void currentPageChanged(int page);
    void pagesChanged(); // other pages to show
    // A page could not be laid out (ReportError's message); it shows empty.
    void pageFailed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Fit { None, Page, Width };

    QSize pageSize() const; // in device-independent pixels at the zoom
    int pageStep() const;   // one page and the gap below it
    void applyFit();
    void layOut();
    const QImage& drawn(int page);
    void forget();

    QPrinter* printer_;
    std::shared_ptr<const PageSource> pages_;
    qreal zoom_ = 1.0;
    Fit fit_ = Fit::None;
    QHash<int, QImage> images_;
    QList<int> kept_;   // the pages drawn, the oldest first
    int shownPage_ = 0; // the page last told as current
};

} // namespace ormo::report
