/*
 * Draws a report layout and turns mouse and arrow-key input into changes of the element
 * rectangles, which it edits directly in the Layout it was given. Painting and hit testing both
 * place things through bandTop and elementArea, so what is seen and what is clicked agree. A press
 * selects and records the starting rectangle, moves recompute from that record, and release ends
 * the drag. Code that adds or removes bands or elements must call layoutChanged afterwards, which
 * drops a selection past the end and updates the size.
 */
#include "platform/report/design_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace ormo::report {

namespace {
constexpr double kCaption = 16; // pixels of a band's caption strip
constexpr double kStep = 0.5;   // millimetres per key press and drag snap

// Rounds to the nearest multiple of kStep: 10.3 / 0.5 = 20.6 rounds to 21, which gives 10.5 mm.
double snap(double mm) {
    return std::round(mm / kStep) * kStep;
}
} // namespace

DesignCanvas::DesignCanvas(Layout* layout, QWidget* parent) : QWidget(parent), layout_(layout) {
    setObjectName(QStringLiteral("TasarimAlani"));
    setFocusPolicy(Qt::StrongFocus);
    // Moves now arrive with no button down too; mouseMoveEvent ignores them while drag_ is None.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE8, 0xE8, 0xE8));
    setPalette(pal);
    layoutChanged();
}

QSize DesignCanvas::sizeHint() const {
    double h = 0;
    // Bands of 10 and 20 mm at zoom 3 need 16 + 30 + 16 + 60 = 122 pixels, before the 20 added for
    // margins.
    for (const Band& b : layout_->bands)
        h += kCaption + b.height * zoom_;
    return QSize(static_cast<int>(layout_->page.printableWidth() * zoom_) + 20,
                 static_cast<int>(h) + 20);
}

void DesignCanvas::layoutChanged() {
    // An index still in range is kept, even if it now means another item. No signal is sent, so
    // the caller refreshes its own views. The comma puts both resets under the one if.
    if (band_ >= static_cast<int>(layout_->bands.size()))
        band_ = -1, element_ = -1;
    if (band_ >= 0 &&
        element_ >= static_cast<int>(layout_->bands[static_cast<size_t>(band_)].elements.size()))
        element_ = -1;
    setMinimumSize(sizeHint());
    update();
}

// Adds up the captions and heights above, then this band's own caption: below a 10 mm band at zoom
// 3, band 1 starts at 16 + 30 + 16 = 62.
double DesignCanvas::bandTop(int band) const {
    double y = 0;
    for (int i = 0; i < band; ++i)
        y += kCaption + layout_->bands[static_cast<size_t>(i)].height * zoom_;
    return y + kCaption;
}

QRectF DesignCanvas::elementArea(int band, int element) const {
    const Element& e =
        layout_->bands[static_cast<size_t>(band)].elements[static_cast<size_t>(element)];
    // A line that rises to the right has a negative height; without normalizing, the padding below
    // would shrink it and bottomRight would not be the lower corner.
    const QRectF r = e.rect.normalized();
    const double top = bandTop(band);
    // The 10 is the left margin paintEvent uses as well. At zoom 3 an element at x 5, y 2 in band
    // 0 starts at pixel (25, 22).
    QRectF px(10 + r.x() * zoom_, top + r.y() * zoom_, r.width() * zoom_, r.height() * zoom_);
    if (e.kind == ElementKind::Line)
        px.adjust(-2, -2, 2, 2); // a thin line still has something to grip
    return px;
}

// The indices are stored unchecked, and the signal goes out even when the selection stays the
// same.
void DesignCanvas::select(int band, int element) {
    band_ = band;
    element_ = element;
    update();
    Q_EMIT selectionChanged(band_, element_);
}

// Tests just for "nothing selected"; the upper bounds rest on layoutChanged having run after a
// removal. Do not keep the pointer across a change of the element list.
Element* DesignCanvas::current() {
    if (band_ < 0 || element_ < 0)
        return nullptr;
    return &layout_->bands[static_cast<size_t>(band_)].elements[static_cast<size_t>(element_)];
}

void DesignCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double width = layout_->page.printableWidth() * zoom_;
    for (int b = 0; b < static_cast<int>(layout_->bands.size()); ++b) {
        const Band& band = layout_->bands[static_cast<size_t>(b)];
        const double top = bandTop(b);
        const QRectF caption(10, top - kCaption, width, kCaption);
        p.fillRect(caption, b == band_ && element_ < 0 ? QColor(0x9C, 0xB8, 0xE0)
                                                       : QColor(0xC8, 0xD0, 0xDC));
        p.setPen(Qt::black);
        QString title = bandKindCaption(band.kind);
        if (!band.group.isEmpty())
            title += QStringLiteral(" (") + band.group + u')';
        if (!band.dataSet.isEmpty())
            title += QStringLiteral(" : ") + band.dataSet;
        p.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
        const QRectF area(10, top, width, band.height * zoom_);
        p.fillRect(area, Qt::white);
        p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1, Qt::DotLine));
        p.drawRect(area);
        // Elements are clipped to their band, selection frame included; the restore lifts the clip
        // again so that the next band's caption can be drawn.
        p.save();
        p.setClipRect(area);
        for (int e = 0; e < static_cast<int>(band.elements.size()); ++e) {
            const Element& el = band.elements[static_cast<size_t>(e)];
            const QRectF r = elementArea(b, e);
            if (el.kind == ElementKind::Line) {
                p.setPen(QPen(el.color, std::max(1.0, el.lineWidth * zoom_)));
                // Uses the raw rectangle, not r: normalizing would turn a rising line into a
                // falling one, and r carries the grip padding.
                p.drawLine(QPointF(10 + el.rect.left() * zoom_, top + el.rect.top() * zoom_),
                           QPointF(10 + el.rect.right() * zoom_, top + el.rect.bottom() * zoom_));
            } else {
                if (el.fill.isValid())
                    p.fillRect(r, el.fill);
                p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1, Qt::DashLine));
                p.drawRect(r);
                QFont f(el.font.family);
                // The cast cuts off the fraction: size 10 at zoom 3 gives 10.58, so 10 pixels. The
                // floor of 6 keeps small fonts visible and the pixel size above zero.
                f.setPixelSize(std::max(6, static_cast<int>(el.font.size * 0.3528 * zoom_)));
                f.setBold(el.font.bold);
                f.setItalic(el.font.italic);
                p.setFont(f);
                p.setPen(el.color);
                const QString shown = el.kind == ElementKind::Text ? el.text
                                      : el.kind == ElementKind::Barcode
                                          ? QStringLiteral("▥ ") + el.text
                                      : el.kind == ElementKind::Image
                                          ? QStringLiteral("[Resim] ") + el.file + el.variable
                                          : QString();
                const int align = (el.align == HAlign::Right    ? Qt::AlignRight
                                   : el.align == HAlign::Center ? Qt::AlignHCenter
                                                                : Qt::AlignLeft) |
                                  Qt::AlignVCenter;
                p.drawText(r.adjusted(2, 0, -2, 0), align, shown);
            }
            if (b == band_ && e == element_) {
                p.setPen(QPen(QColor(0x20, 0x60, 0xD0), 2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                p.fillRect(QRectF(r.bottomRight() - QPointF(5, 5), QSizeF(6, 6)),
                           QColor(0x20, 0x60, 0xD0));
            }
        }
        p.restore();
    }
}

void DesignCanvas::hitTest(const QPointF& pos, int* band, int* element, bool* corner) const {
    *band = -1;
    *element = -1;
    *corner = false;
    for (int b = 0; b < static_cast<int>(layout_->bands.size()); ++b) {
        const double top = bandTop(b);
        const double bottom = top + layout_->bands[static_cast<size_t>(b)].height * zoom_;
        // The caption strip counts as part of its band, and x is not tested, so a click beside the
        // band selects it too.
        if (pos.y() < top - kCaption || pos.y() >= bottom)
            continue;
        *band = b;
        const auto& elements = layout_->bands[static_cast<size_t>(b)].elements;
        // Runs backwards because later elements are painted over earlier ones: the topmost one
        // under the pointer wins.
        for (int e = static_cast<int>(elements.size()) - 1; e >= 0; --e) {
            const QRectF r = elementArea(b, e);
            if (r.adjusted(-3, -3, 3, 3).contains(pos)) {
                *element = e;
                *corner = QLineF(pos, r.bottomRight()).length() < 7;
                return;
            }
        }
        return;
    }
}

void DesignCanvas::mousePressEvent(QMouseEvent* event) {
    setFocus();
    int b, e;
    bool corner;
    hitTest(event->position(), &b, &e, &corner);
    // Must come before current(), which reads the new selection. A press outside the bands clears
    // the selection, and no drag starts.
    select(b, e);
    if (Element* el = current()) {
        drag_ = corner ? Drag::Resize : Drag::Move;
        dragStart_ = event->position();
        startRect_ = el->rect;
    }
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event) {
    Element* el = current();
    if (drag_ == Drag::None || !el)
        return;
    // The offset is taken from the press, not from the last move, so rounding does not add up.
    // From x 10.2, a drag of 4 pixels at zoom 3 gives 10.2 + 1.33 = 11.53, snapped to 11.5.
    const QPointF d = (event->position() - dragStart_) / zoom_;
    if (drag_ == Drag::Move) {
        el->rect.moveTo(snap(startRect_.x() + d.x()), snap(startRect_.y() + d.y()));
    } else {
        el->rect.setWidth(std::max(kStep, snap(startRect_.width() + d.x())));
        // A line may get a zero or negative height, which makes it level or rising; other kinds
        // keep at least one step.
        el->rect.setHeight(el->kind == ElementKind::Line
                               ? snap(startRect_.height() + d.y())
                               : std::max(kStep, snap(startRect_.height() + d.y())));
    }
    update();
    Q_EMIT elementEdited();
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent*) {
    drag_ = Drag::None;
}

void DesignCanvas::keyPressEvent(QKeyEvent* event) {
    Element* el = current();
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = {-kStep, 0};
        break;
    case Qt::Key_Right:
        step = {kStep, 0};
        break;
    case Qt::Key_Up:
        step = {0, -kStep};
        break;
    case Qt::Key_Down:
        step = {0, kStep};
        break;
    default:
        // Other keys go to the base class, which lets the parent have them. Arrow keys stop here
        // even with no element selected.
        QWidget::keyPressEvent(event);
        return;
    }
    if (!el)
        return;
    if (event->modifiers() & Qt::ShiftModifier) {
        el->rect.setWidth(std::max(kStep, el->rect.width() + step.x()));
        // The -1e9 stands for "no lower limit", again so that a line can tilt upwards.
        el->rect.setHeight(
            std::max(el->kind == ElementKind::Line ? -1e9 : kStep, el->rect.height() + step.y()));
    } else {
        // Keys add a step without snapping, so an element at 10.2 goes to 10.7 and keeps its
        // offset from the grid.
        el->rect.translate(step);
    }
    update();
    Q_EMIT elementEdited();
}

} // namespace ormo::report
