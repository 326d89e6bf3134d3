/*
 * Paints prepared pages, laid out in millimetres, on a printer, a PDF file or an image. paintPage
 * takes the scale from the resolution of the painter's device and draws the items in list order,
 * so later ones cover earlier ones. printPages and writePdf begin a painter and let drawPages go
 * through the page range; renderPageImage paints a single page into a new image. Printer and PDF
 * get a layout without margins, so that item positions count from the corner of the paper.
 */
#include "platform/report/render.h"

#include "platform/report_data/report_error.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

namespace ormo::report {

namespace {

// Device dots per millimetre, kept apart for the two directions because a device may differ in
// them. At 96 dpi it is about 3.78.
struct Scale {
    double x, y;
    QRectF rect(const QRectF& mm) const {
        return QRectF(mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y);
    }
    QPointF point(const QPointF& mm) const { return QPointF(mm.x() * x, mm.y() * y); }
    // Never thinner than one dot: 0.2 mm is 0.76 dots at 96 dpi and becomes 1, but stays 2.36 at
    // 300 dpi.
    double pen(double mm) const { return std::max(mm * x, 1.0); }
};

// The size is in points, so Qt scales it by the device's resolution and the text keeps its
// proportion to the millimetre boxes.
QFont fontOf(const FontSpec& f) {
    QFont font(f.family);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

void drawText(QPainter& p, const Scale& s, const PageItem& item) {
    const QRectF r = s.rect(item.rect);
    if (item.fill.isValid())
        p.fillRect(r, item.fill);
    // Each letter draws one side, in any combination: "tb" gives a line above and one below. Fill
    // and frame are drawn even when the text is empty.
    if (!item.frame.isEmpty()) {
        p.setPen(QPen(item.color, s.pen(item.lineWidth)));
        if (item.frame.contains(u'l'))
            p.drawLine(r.topLeft(), r.bottomLeft());
        if (item.frame.contains(u't'))
            p.drawLine(r.topLeft(), r.topRight());
        if (item.frame.contains(u'r'))
            p.drawLine(r.topRight(), r.bottomRight());
        if (item.frame.contains(u'b'))
            p.drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (item.text.isEmpty())
        return;
    int flags = item.align == HAlign::Center  ? Qt::AlignHCenter
                : item.align == HAlign::Right ? Qt::AlignRight
                                              : Qt::AlignLeft;
    flags |= item.valign == VAlign::Top      ? Qt::AlignTop
             : item.valign == VAlign::Bottom ? Qt::AlignBottom
                                             : Qt::AlignVCenter;
    if (item.wrap)
        flags |= Qt::TextWordWrap;
    p.setFont(fontOf(item.font));
    p.setPen(item.color);
    const double pad = 0.6 * s.x; // text keeps off its frame
    p.save();
    // Text too long for its box is cut at the edge. The save and restore around it keep the clip
    // from the items that follow.
    p.setClipRect(r);
    p.drawText(r.adjusted(pad, 0, -pad, 0), flags, item.text);
    p.restore();
}

// An item of this kind must carry a barcode. A shape without width or height draws nothing, which
// also avoids dividing by zero.
void drawBarcode(QPainter& p, const Scale& s, const PageItem& item) {
    const BarcodeShape& b = *item.barcode;
    if (b.width <= 0 || b.height <= 0)
        return;
    const QRectF r = s.rect(item.rect);
    double sx = r.width() / b.width, sy = r.height() / b.height;
    QPointF origin = r.topLeft();
    if (b.fixedRatio) {
        // The smaller scale serves both directions and the shape is centred. A 50 x 50 shape in a
        // box of 200 x 100 dots gets scale 2 and moves 50 dots right.
        const double k = std::min(sx, sy);
        origin += QPointF((r.width() - b.width * k) / 2, (r.height() - b.height * k) / 2);
        sx = sy = k;
    }
    auto map = [&](double x, double y) { return origin + QPointF(x * sx, y * sy); };
    p.save();
    // Smoothing would blur the edges of the bars; paintPage has it switched on for the other
    // items.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(item.color);
    for (const QRectF& bar : b.bars)
        p.drawRect(QRectF(map(bar.x(), bar.y()), QSizeF(bar.width() * sx, bar.height() * sy)));
    for (const auto& h : b.hexagons) {
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            // Corners lie at 30, 90, 150 degrees and so on, so the hexagon stands on a point. The
            // diameter is measured from corner to corner.
            const double a = M_PI / 3 * i + M_PI / 6;
            hex << map(h.centre.x() + h.diameter / 2 * std::cos(a),
                       h.centre.y() + h.diameter / 2 * std::sin(a));
        }
        p.drawPolygon(hex);
    }
    for (const auto& c : b.circles) {
        // Background circles are white and cover what was drawn before them, so a ring depends on
        // the order of the list.
        p.setBrush(c.background ? QColor(Qt::white) : item.color);
        p.drawEllipse(map(c.centre.x(), c.centre.y()), c.diameter / 2 * sx, c.diameter / 2 * sy);
    }
    p.setPen(item.color);
    for (const auto& t : b.texts) {
        QFont f(QStringLiteral("DejaVu Sans"));
        // Text size is in the barcode's own units, so it scales with the shape. Qt doesn't accept
        // a pixel size below 1.
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(t.size * sy))));
        p.setFont(f);
        const QPointF at = map(t.position.x(), t.position.y());
        const double w = p.fontMetrics().horizontalAdvance(t.text);
        // For text 40 wide at x = 100, drawing starts at 100 when aligned left, 60 when right and
        // 80 when centred.
        const double x = t.halign == 1 ? at.x() : t.halign == 2 ? at.x() - w : at.x() - w / 2;
        p.drawText(QPointF(x, at.y()), t.text);
    }
    p.restore();
}

void drawImage(QPainter& p, const Scale& s, const PageItem& item) {
    QRectF r = s.rect(item.rect);
    // A 400 x 200 image in a box of 100 x 100 dots is drawn 100 x 50, moved down by 25. Without
    // keepAspect it is stretched to the box.
    if (item.keepAspect && item.image.width() > 0 && item.image.height() > 0) {
        const QSizeF fitted = QSizeF(item.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
        r = QRectF(r.topLeft() + QPointF((r.width() - fitted.width()) / 2,
                                         (r.height() - fitted.height()) / 2),
                   fitted);
    }
    p.drawImage(r, item.image);
}

// QPageSize takes the upright size and the orientation turns it: a 297 x 210 landscape page
// becomes 210 x 297 plus Landscape.
QPageLayout pageLayoutOf(const PageSetup& pg) {
    const QSizeF portrait =
        pg.landscape ? QSizeF(pg.height, pg.width) : QSizeF(pg.width, pg.height);
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       pg.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Pages from..to (0-based) in turn on a painter begun on the device, each let go once drawn.
void drawPages(QPainter& p, QPagedPaintDevice& device, const PageSource& pages, int from, int to) {
    for (int i = from; i <= to; ++i) {
        // Beginning the painter already opens the first page, so a new one is started only between
        // pages.
        if (i > from)
            device.newPage();
        paintPage(p, pages.page(i));
    }
}

} // namespace

void paintPage(QPainter& p, const PreparedPage& page) {
    // Read from the device, so its resolution must be set before the painter begins.
    const Scale s{p.device()->logicalDpiX() / 25.4, p.device()->logicalDpiY() / 25.4};
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case ElementKind::Text:
            drawText(p, s, item);
            break;
        case ElementKind::Line:
            p.setPen(QPen(item.color, s.pen(item.lineWidth)));
            // The line runs from corner to corner of its rectangle; with no height it is
            // horizontal, with no width vertical.
            p.drawLine(s.point(item.rect.topLeft()), s.point(item.rect.bottomRight()));
            break;
        case ElementKind::Box:
            // Width 0 means no outline; without this test Scale::pen would still make it one dot
            // wide.
            p.setPen(item.lineWidth > 0 ? QPen(item.color, s.pen(item.lineWidth))
                                        : QPen(Qt::NoPen));
            p.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            p.drawRect(s.rect(item.rect));
            p.setBrush(Qt::NoBrush);
            break;
        case ElementKind::Image:
            drawImage(p, s, item);
            break;
        case ElementKind::Barcode:
            drawBarcode(p, s, item);
            break;
        }
    }
    p.restore();
}

void configurePrinter(const QString& title, const PageSetup& pg, QPrinter& printer) {
    // Puts the origin at the corner of the paper instead of the printable area.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(pg));
    if (!title.isEmpty())
        printer.setDocName(title);
}

void printPages(const PageSource& pages, QPrinter& printer, int fromPage, int toPage) {
    QPainter p;
    if (!p.begin(&printer))
        throw ReportError(QStringLiteral("Yazıcıya yazdırılamadı."));
    // Bounds count from 1, and 0 leaves them open. Of five pages, 2 to 9 prints indexes 1 to 4; a
    // start beyond the last page draws nothing.
    const int last = toPage > 0 ? std::min(toPage, pages.pageCount()) : pages.pageCount();
    try {
        drawPages(p, printer, pages, std::max(1, fromPage) - 1, last - 1);
    } catch (...) {
        // Taking a page from the source can throw halfway through, so the job is abandoned before
        // the error goes on.
        printer.abort();
        throw;
    }
    p.end();
}

void writePdf(const PageSource& pages, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("OrmoDegerleme"));
    writer.setTitle(pages.title());
    writer.setPageLayout(pageLayoutOf(pages.setup()));
    QPainter p;
    if (!p.begin(&writer))
        throw ReportError(QStringLiteral("PDF dosyası yazılamadı: %1").arg(path));
    try {
        drawPages(p, writer, pages, 0, pages.pageCount() - 1);
    } catch (...) {
        // The painter is ended first so that the file is finished with, then the partial file is
        // removed.
        p.end();
        QFile::remove(path);
        throw;
    }
    if (!p.end() || !QFile::exists(path))
        throw ReportError(QStringLiteral("PDF dosyası yazılamadı: %1").arg(path));
}

void writePdf(const PreparedReport& report, const QString& path) {
    writePdf(WholePages(report), path);
}

QImage renderPageImage(const PreparedReport& report, int page, int dpi) {
    // An index out of range gives a blank sheet of the report's size.
    if (page < 0 || page >= report.pageCount())
        return renderPageImage(report.page, PreparedPage{}, dpi);
    return renderPageImage(report.page, report.pages[static_cast<size_t>(page)], dpi);
}

QImage renderPageImage(const PageSetup& setup, const PreparedPage& page, int dpi) {
    const double k = dpi / 25.4;
    QImage img(static_cast<int>(std::lround(setup.width * k)),
               static_cast<int>(std::lround(setup.height * k)), QImage::Format_RGB32);
    // Tells the painter the image's resolution: 96 dpi is 3780 dots per metre. Without it,
    // paintPage and the fonts would scale for a default resolution, not for dpi.
    const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(perMetre);
    img.setDotsPerMeterY(perMetre);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(p, page);
    return img;
}

} // namespace ormo::report
