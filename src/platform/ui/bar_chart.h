#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QPainter;

namespace ormo::ui {

// A bar chart of a few series over numbered categories (the months of a year, say): a title
// of one or more lines, a left axis title, the series side by side per category, each bar with
// its figure above it, the category numbers below and the series titles in a legend. Drawn the
// same on the screen, on a printer, into an image and as an SVG document.
class BarChart : public QWidget {
    Q_OBJECT
public:
    struct Point {
        int x = 0; // the category, shown below its bars
        double value = 0;
    };
    struct Series {
        QString title;
        QColor colour;
        std::vector<Point> points; // in category order; a missing category draws no bar
    };

    explicit BarChart(QWidget* parent = nullptr);

    void setTitle(const QStringList& lines);
    const QStringList& title() const { return title_; }
    void setAxisTitle(const QString& text);
    const QString& axisTitle() const { return axisTitle_; }
    void setSeries(std::vector<Series> series);
    const std::vector<Series>& series() const { return series_; }
    // The text drawn above a bar of that value.
    static QString valueText(double value);

    // The chart drawn into the rectangle of any painter.
    void draw(QPainter& painter, const QRectF& area) const;
    // The chart on a white background, at the widget's size.
    QImage image() const;
    // The chart as an SVG document, at the widget's size.
    QByteArray svg() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shape;
    std::vector<Shape> shapes(const QRectF& area, const QFontMetricsF& metrics) const;

    QStringList title_;
    QString axisTitle_;
    std::vector<Series> series_;
};

} // namespace ormo::ui
