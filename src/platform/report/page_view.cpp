/*
 * Shows report pages in one scrolled column, rendering a page to an image when painting needs it
 * and reusing the images used last. Page size in pixels follows from the page setup, the screen
 * resolution and the zoom, and the scroll ranges, the current page and the page rectangles are
 * computed from that size, nothing being stored per page. A change of zoom therefore runs in a
 * fixed order: read the current page, set the zoom, drop the images, lay out the scroll ranges,
 * then scroll back to that page. Scrolling repaints the viewport and tells when the current page
 * changes.
 */
#include "platform/report/page_view.h"

#include "platform/report/render.h"
#include "platform/report_data/report_error.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ormo::report {

namespace {
constexpr int kGap = 12; // around and between pages
constexpr qreal kMinZoom = 0.1, kMaxZoom = 8.0;
} // namespace

// The empty report given here keeps pages_ usable before setPages, as layOut already reads it.
PageView::PageView(QPrinter* printer, QWidget* parent)
    : QAbstractScrollArea(parent), printer_(printer),
      pages_(std::make_shared<WholePages>(std::make_shared<PreparedReport>())) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    layOut();
}

PageView::~PageView() = default;

void PageView::setPages(std::shared_ptr<const PreparedReport> pages) {
    setPages(std::make_shared<WholePages>(std::move(pages)));
}

void PageView::pagesAdded() {
    layOut();
    viewport()->update();
    Q_EMIT pagesChanged();
}

void PageView::setPages(std::shared_ptr<const PageSource> pages) {
    // Laid out to the end, earlier pages may read differently ("page n of m"): each is drawn
    // anew when it comes in sight.
    pages_ = std::move(pages);
    // Needed even at an unchanged zoom: applyFit drops the images only when it changes the zoom.
    forget();
    applyFit();
    layOut();
    viewport()->update();
    Q_EMIT pagesChanged();
}

int PageView::pageCount() const {
    return pages_->pageCount();
}

// Both directions use the horizontal resolution, so a page keeps its proportions. At 96 dpi and
// zoom 1, 210 x 297 mm gives 794 x 1123 pixels.
QSize PageView::pageSize() const {
    const qreal perMm = logicalDpiX() / 25.4 * zoom_;
    return {std::max(1, static_cast<int>(std::lround(pages_->setup().width * perMm))),
            std::max(1, static_cast<int>(std::lround(pages_->setup().height * perMm)))};
}

int PageView::pageStep() const {
    return pageSize().height() + kGap;
}

int PageView::currentPage() const {
    if (pageCount() == 0)
        return 0;
    // With a step of 1135, scroll value 1134 is still page 1 and 1135 is page 2. The gap above a
    // page counts as part of it.
    return std::clamp(verticalScrollBar()->value() / pageStep() + 1, 1, pageCount());
}

// Numbers out of range are clamped, so callers may pass the current page plus or minus one. The
// scroll bar stops at its maximum, so a last page shorter than the view doesn't reach the top.
void PageView::setCurrentPage(int page) {
    if (pageCount() == 0)
        return;
    verticalScrollBar()->setValue((std::clamp(page, 1, pageCount()) - 1) * pageStep());
}

void PageView::toFirstPage() {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    QScrollBar* across = horizontalScrollBar();
    across->setValue((across->minimum() + across->maximum()) / 2);
}

void PageView::setZoomFactor(qreal factor) {
    // Choosing a zoom ends the fitting, even when the factor turns out to be the current one.
    fit_ = Fit::None;
    const qreal zoom = std::clamp(factor, kMinZoom, kMaxZoom);
    if (zoom == zoom_)
        return;
    // Read before zoom_ changes, because the page is found by dividing by a step that depends on
    // it.
    const int page = currentPage();
    zoom_ = zoom;
    forget();
    layOut();
    setCurrentPage(page);
    viewport()->update();
}

void PageView::zoomIn(qreal step) {
    setZoomFactor(zoom_ * step);
}

void PageView::zoomOut(qreal step) {
    setZoomFactor(zoom_ / step);
}

void PageView::fitInView() {
    fit_ = Fit::Page;
    applyFit();
}

void PageView::fitToWidth() {
    fit_ = Fit::Width;
    applyFit();
}

void PageView::applyFit() {
    if (fit_ == Fit::None || pages_->setup().width <= 0 || pages_->setup().height <= 0)
        return;
    const qreal perMm = logicalDpiX() / 25.4;
    // A viewport smaller than the gaps makes this negative; the clamp below then gives the
    // smallest zoom.
    const QSize room = viewport()->size() - QSize(2 * kGap, 2 * kGap);
    qreal zoom = room.width() / (pages_->setup().width * perMm);
    if (fit_ == Fit::Page)
        zoom = std::min(zoom, room.height() / (pages_->setup().height * perMm));
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Tiny differences are ignored, so the drawn images aren't thrown away for them.
    if (std::abs(zoom - zoom_) < 1e-3)
        return;
    const int page = currentPage();
    zoom_ = zoom;
    forget();
    layOut();
    setCurrentPage(page);
    viewport()->update();
}

void PageView::layOut() {
    const QSize page = pageSize();
    const QSize room = viewport()->size();
    // Each page brings the gap below it; the extra gap lies above the first. Three pages of step
    // 1135 take 3417 pixels.
    const int height = pageCount() > 0 ? pageCount() * pageStep() + kGap : 0;
    verticalScrollBar()->setRange(0, std::max(0, height - room.height()));
    verticalScrollBar()->setPageStep(std::max(1, room.height()));
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * kGap - room.width()));
    horizontalScrollBar()->setPageStep(std::max(1, room.width()));
    horizontalScrollBar()->setSingleStep(20);
}

// Here page counts from 0, unlike in currentPage and setCurrentPage. A page that fits is centred;
// a wider one follows the horizontal bar.
QRect PageView::pageRect(int page) const {
    const QSize size = pageSize();
    const int width = viewport()->width();
    const int left = size.width() + 2 * kGap <= width ? (width - size.width()) / 2
                                                      : kGap - horizontalScrollBar()->value();
    return {QPoint(left, kGap + page * pageStep() - verticalScrollBar()->value()), size};
}

const QImage& PageView::drawn(int page) {
    auto it = images_.find(page);
    if (it == images_.end()) {
        const qreal ratio = devicePixelRatioF();
        // Rendered in physical pixels: 96 dpi at zoom 1.5 on a screen of ratio 2 gives 288.
        const int dpi = static_cast<int>(std::lround(logicalDpiX() * zoom_ * ratio));
        QImage image;
        try {
            image = renderPageImage(pages_->setup(), pages_->page(page), std::max(1, dpi));
        } catch (const ReportError& e) {
            // The blank image is kept like any other, so a failed page isn't laid out and reported
            // again while its image is kept.
            image = renderPageImage(pages_->setup(), PreparedPage{}, std::max(1, dpi));
            Q_EMIT pageFailed(e.message());
        }
        image.setDevicePixelRatio(ratio);
        it = images_.insert(page, std::move(image));
        kept_.push_back(page);
        while (kept_.size() > kKeptPages)
            images_.remove(kept_.takeFirst());
        // Removing entries may invalidate the iterator from the insert. The page itself is still
        // there, being last in kept_.
        it = images_.find(page);
    } else {
        // Moved to the end, so the page dropped first is the one unused for longest.
        kept_.removeOne(page);
        kept_.push_back(page);
    }
    return *it;
}

void PageView::forget() {
    images_.clear();
    kept_.clear();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    if (pageCount() == 0)
        return;
    const int step = pageStep();
    const int top = verticalScrollBar()->value();
    // A page becomes the first one drawn exactly when its top edge reaches the top of the view.
    const int first = std::max(0, (top - kGap) / step);
    const int last = std::min(pageCount() - 1, (top + viewport()->height()) / step);
    for (int page = first; page <= last; ++page) {
        const QRect r = pageRect(page);
        p.fillRect(r.translated(3, 3), palette().shadow());
        p.drawImage(r, drawn(page));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // applyFit may return without laying out, yet the scroll ranges depend on the viewport size,
    // so layOut follows in any case.
    applyFit();
    layOut();
}

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
    const int page = currentPage();
    if (page != shownPage_) {
        shownPage_ = page;
        Q_EMIT currentPageChanged(page);
    }
}

void PageView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Home) {
            verticalScrollBar()->setValue(verticalScrollBar()->minimum());
            return;
        }
        if (event->key() == Qt::Key_End) {
            verticalScrollBar()->setValue(verticalScrollBar()->maximum());
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PageView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // Only the direction of the turn counts, one zoom step per event.
        if (event->angleDelta().y() > 0)
            zoomIn();
        else if (event->angleDelta().y() < 0)
            zoomOut();
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void PageView::print() {
    Q_EMIT paintRequested(printer_);
}

} // namespace ormo::report
