/*
 * Draws a grouped bar chart on screen, into an image or as SVG. shapes() turns title, legend, axes
 * and bars into a list of simple shapes, and draw() and svg() each render that list, so a layout
 * change goes there once while a new kind of shape needs a case in both. Margins and text rows
 * scale with the font's line height. The setters store their data and ask for a repaint.
 */
#include "platform/ui/bar_chart.h"

#include "platform/numeric/number_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <set>

namespace ormo::ui {

// What the chart is made of, so that the painter and the SVG document draw the same.
struct BarChart::Shape {
    enum Kind { Bar, Text, Line } kind = Bar;
    QRectF rect; // a line runs from its top left to its bottom right
    QColor colour;
    QString text;
    int align = Qt::AlignCenter;
    bool vertical = false; // text read from the bottom up
};

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(400, 260);
    setAutoFillBackground(false);
}

void BarChart::setTitle(const QStringList& lines) {
    title_ = lines;
    update();
}

void BarChart::setAxisTitle(const QString& text) {
    axisTitle_ = text;
    update();
}

void BarChart::setSeries(std::vector<Series> series) {
    series_ = std::move(series);
    update();
}

QString BarChart::valueText(double value) {
    return ormo::numeric::groupedNumber(value, 0);
}

std::vector<BarChart::Shape> BarChart::shapes(const QRectF& area,
                                              const QFontMetricsF& metrics) const {
    std::vector<Shape> out;
    const double satir = metrics.height();
    double y = area.top() + satir / 2;
    // y moves down with each line, so a longer title pushes the legend and the plot down and
    // leaves the bars less height.
    for (const QString& l : title_) {
        out.push_back({Shape::Text, QRectF(area.left(), y, area.width(), satir), Qt::black, l,
                       Qt::AlignCenter});
        y += satir;
    }
    // The legend under the title: a box of each series' colour before its title.
    double x = area.left() + satir * 3;
    y += satir / 4;
    for (const Series& s : series_) {
        // Half a line high and set a quarter line down, the box is centred against its text.
        out.push_back({Shape::Bar, QRectF(x, y + satir / 4, satir / 2, satir / 2), s.colour, {}});
        x += satir;
        // The extra line height separates the entries: at height 16, a title 40 wide takes 16 for
        // the box and 56 for the text.
        const double w = metrics.horizontalAdvance(s.title) + satir;
        out.push_back({Shape::Text, QRectF(x, y, w, satir), Qt::black, s.title,
                       Qt::AlignLeft | Qt::AlignVCenter});
        x += w;
    }
    y += satir * 1.5;

    // The left and right edges of the plot; the left margin holds the upright axis title. At line
    // height 16, an area from 0 to 400 gives 40 and 384.
    const double sol = area.left() + satir * 2.5, sag = area.right() - satir;
    // The top and bottom edges. One line stays free above for the tallest bar's value, and one and
    // a half below for the category labels.
    const double ust = y + satir, alt = area.bottom() - satir * 1.5;
    if (!axisTitle_.isEmpty())
        out.push_back({Shape::Text, QRectF(area.left(), ust, satir * 1.5, alt - ust), Qt::black,
                       axisTitle_, Qt::AlignCenter, true});
    // Past this point the plot has a positive width and height, which the scale and slots below
    // rely on.
    if (alt <= ust || sag <= sol)
        return out;

    // The set joins the x values of all series and sorts them, so each gets one slot in rising
    // order whatever the order of the points.
    std::set<int> kategoriler;
    // Both limits start at 0, so the zero line is always inside the plot: values from 20 to 50 are
    // drawn on a range of 0 to 50.
    double enAz = 0, enCok = 0;
    for (const Series& s : series_)
        for (const Point& p : s.points) {
            kategoriler.insert(p.x);
            enAz = std::min(enAz, p.value);
            enCok = std::max(enCok, p.value);
        }
    const double aralik = enCok - enAz;
    // With no points or only zeros the range is 0; a scale of 0 avoids the division and puts the
    // zero line at the bottom.
    const double olcek = aralik > 0 ? (alt - ust) / aralik : 0;
    // y grows downwards and enAz is never above 0, so negative values lift this line. For -20 to
    // 80 on a plot from 100 to 300 the scale is 2 and zero lies at 260.
    const double taban = alt + enAz * olcek; // where zero lies
    out.push_back({Shape::Line, QRectF(QPointF(sol, ust), QPointF(sol, alt)), Qt::black, {}});
    out.push_back({Shape::Line, QRectF(QPointF(sol, taban), QPointF(sag, taban)), Qt::black, {}});
    // An empty chart still shows its axes, and the divisions below never meet a count of 0.
    if (kategoriler.empty() || series_.empty())
        return out;

    // Bars share 80% of a slot, with 10% free on either side: 300 wide with 3 categories and 2
    // series gives slots of 100 and bars of 40.
    const double dilim = (sag - sol) / static_cast<double>(kategoriler.size());
    const double cubuk = dilim * 0.8 / static_cast<double>(series_.size());
    int sira = 0;
    for (int k : kategoriler) {
        const double bas = sol + dilim * sira++ + dilim * 0.1;
        // Takes the side margin off again, so the label is centred in the whole slot.
        out.push_back({Shape::Text, QRectF(bas - dilim * 0.1, alt, dilim, satir), Qt::black,
                       QString::number(k), Qt::AlignHCenter | Qt::AlignTop});
        for (size_t n = 0; n < series_.size(); ++n) {
            const auto& noktalar = series_[n].points;
            // If a series has several points with this x, the first is drawn.
            const auto p = std::find_if(noktalar.begin(), noktalar.end(),
                                        [k](const Point& q) { return q.x == k; });
            // The place stays empty rather than being closed up, because bars are placed by series
            // number.
            if (p == noktalar.end())
                continue;
            const double xb = bas + cubuk * static_cast<double>(n);
            const double ucu = taban - p->value * olcek;
            // A negative value hangs below the zero line: with zero at 260 and scale 2, -10 gives
            // a bar from 260 to 280. The factor 0.9 leaves a gap between neighbours.
            out.push_back({Shape::Bar,
                           QRectF(QPointF(xb, std::min(ucu, taban)),
                                  QPointF(xb + cubuk * 0.9, std::max(ucu, taban))),
                           series_[n].colour,
                           {}});
            const double yazi = std::min(ucu, taban) - satir;
            // The box is wider than the bar so that long numbers fit, yet centred on it: for bars
            // of 40 it starts 40 to the left and is 116 wide, its middle 18 into the 36 drawn.
            out.push_back({Shape::Text, QRectF(xb - cubuk, yazi, cubuk * 2.9, satir), Qt::black,
                           valueText(p->value), Qt::AlignHCenter | Qt::AlignBottom});
        }
    }
    return out;
}

void BarChart::draw(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.fillRect(area, Qt::white);
    // Measured with the painter's current font, so a caller that wants another must set it before
    // calling draw().
    for (const Shape& s : shapes(area, QFontMetricsF(painter.font()))) {
        switch (s.kind) {
        case Shape::Bar:
            painter.fillRect(s.rect, s.colour);
            break;
        case Shape::Line:
            painter.setPen(QPen(s.colour));
            painter.drawLine(s.rect.topLeft(), s.rect.bottomRight());
            break;
        case Shape::Text:
            painter.setPen(QPen(s.colour));
            if (s.vertical) {
                painter.save();
                painter.translate(s.rect.center());
                painter.rotate(-90);
                // The origin is now the box's centre and the axes are turned, so width and height
                // change places: a box 24 by 200 is written into as 200 by 24.
                const QRectF r(-s.rect.height() / 2, -s.rect.width() / 2, s.rect.height(),
                               s.rect.width());
                painter.drawText(r, s.align, s.text);
                painter.restore();
            } else {
                painter.drawText(s.rect, s.align, s.text);
            }
            break;
        }
    }
    painter.restore();
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    draw(p, rect());
}

QImage BarChart::image() const {
    QImage out(size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    // A painter on an image does not take over the widget's font, and the layout depends on it.
    p.setFont(font());
    draw(p, QRectF(QPointF(0, 0), QSizeF(size())));
    return out;
}

QByteArray BarChart::svg() const {
    // The ampersand is replaced first; done later, it would also change those in the entities
    // written for the angle brackets.
    const auto kacis = [](QString t) {
        return t.replace(u'&', QStringLiteral("&amp;"))
            .replace(u'<', QStringLiteral("&lt;"))
            .replace(u'>', QStringLiteral("&gt;"));
    };
    // QString::number writes a decimal point whatever the locale, as SVG needs.
    const auto sayi = [](double v) { return QString::number(v, 'f', 1); };
    const QFontMetricsF fm(font());
    const QRectF alan(QPointF(0, 0), QSizeF(size()));
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                               "height=\"%2\" font-family=\"%3\" font-size=\"%4\">\n"
                               "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n")
                    .arg(width())
                    .arg(height())
                    .arg(kacis(font().family()))
                    .arg(sayi(fm.ascent()));
    for (const Shape& sh : shapes(alan, fm)) {
        const QRectF& r = sh.rect;
        switch (sh.kind) {
        case Shape::Bar:
            s += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                "fill=\"%5\"/>\n")
                     .arg(sayi(r.x()), sayi(r.y()), sayi(r.width()), sayi(r.height()),
                          sh.colour.name());
            break;
        case Shape::Line:
            s += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\"/>\n")
                     .arg(sayi(r.left()), sayi(r.top()), sayi(r.right()), sayi(r.bottom()),
                          sh.colour.name());
            break;
        case Shape::Text: {
            // SVG hangs text on a point instead of in a box: left-aligned text starts at the box's
            // left edge, the rest is centred on its middle.
            QString anchor = QStringLiteral("middle");
            double x = r.center().x();
            if (sh.align & Qt::AlignLeft) {
                anchor = QStringLiteral("start");
                x = r.left();
            }
            // The y of SVG text is its baseline, so it goes below the middle by half the ascent
            // less half the descent: 12 and 4 give 4.
            const double y = r.center().y() + fm.ascent() / 2 - fm.descent() / 2;
            const QString donus = sh.vertical ? QStringLiteral(" transform=\"rotate(-90 %1 %2)\"")
                                                    .arg(sayi(r.center().x()), sayi(r.center().y()))
                                              : QString();
            // One arg call fills all five places at once, so a "%1" within the text is not taken
            // for a placeholder.
            s += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"%3\"%4>%5</text>\n")
                     .arg(sayi(x), sayi(y), anchor, donus, kacis(sh.text));
            break;
        }
        }
    }
    s += QStringLiteral("</svg>\n");
    return s.toUtf8();
}

} // namespace ormo::ui
