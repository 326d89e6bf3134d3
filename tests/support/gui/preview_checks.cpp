#include "support/gui/preview_checks.h"

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPrintPreviewWidget>

bool showsInk(QPrintPreviewWidget& preview) {
    QApplication::processEvents();
    auto* view = preview.findChild<QGraphicsView*>();
    if (!view || !view->isVisible())
        return false;
    const QImage shown = view->viewport()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 96)
                ++dark;
    return dark > 20; // a few letters
}
