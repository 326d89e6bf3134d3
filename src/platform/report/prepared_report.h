#pragma once

#include "platform/report/layout.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <vector>

namespace ormo::report {

// A barcode as drawn by the barcode library, in its own units; scaled into the item's box.
struct BarcodeShape {
    double width = 0, height = 0;
    bool fixedRatio = false; // two-dimensional codes keep their proportions
    std::vector<QRectF> bars;
    struct Hexagon {
        QPointF centre;
        double diameter;
    };
    std::vector<Hexagon> hexagons;
    struct Circle {
        QPointF centre;
        double diameter;
        bool background;
    };
    std::vector<Circle> circles;
    struct Text {
        QPointF position; // baseline point, aligned by halign (0 centre, 1 left, 2 right)
        double size;
        int halign;
        QString text;
    };
    std::vector<Text> texts;
};

// One drawn thing on a page, positioned in millimetres from the paper's top-left corner.
struct PageItem {
    ElementKind kind = ElementKind::Text;
    QRectF rect;
    QString text;
    FontSpec font;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    QString frame;
    double lineWidth = 0.2;
    QColor color = Qt::black;
    QColor fill;
    QImage image;
    bool keepAspect = true;
    std::shared_ptr<const BarcodeShape> barcode;
};

struct PreparedPage {
    std::vector<PageItem> items;
};

// The result of running a layout over its data: pages ready to paint, print or save.
struct PreparedReport {
    QString title;
    PageSetup page;
    std::vector<PreparedPage> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    QStringList pageTexts(int index) const; // the texts of one page, in drawing order
};

} // namespace ormo::report
