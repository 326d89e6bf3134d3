#pragma once

#include "platform/report/layout.h"

#include <QWidget>

namespace ormo::report {

// The layout drawn band under band, each with its caption strip; elements are boxes the user
// drags to move, drags by the lower-right corner to resize, or moves with the arrow keys
// (Shift+arrows resize) in steps of half a millimetre.
class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DesignCanvas(Layout* layout, QWidget* parent = nullptr);

    void select(int band, int element); // element -1: the band itself
    int selectedBand() const { return band_; }
    int selectedElement() const { return element_; }
    void layoutChanged(); // the model was changed from outside: size and repaint

    double zoom() const { return zoom_; }            // pixels per millimetre
    QRectF elementArea(int band, int element) const; // on the canvas, in pixels

    QSize sizeHint() const override;

Q_SIGNALS:
    void selectionChanged(int band, int element);
    void elementEdited(); // moved or resized by the user

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double bandTop(int band) const; // pixels, where the band's area starts (below its caption)
    void hitTest(const QPointF& pos, int* band, int* element, bool* corner) const;
    Element* current();

    Layout* layout_;
    double zoom_ = 3.0;
    int band_ = -1;
    int element_ = -1;
    enum class Drag { None, Move, Resize } drag_ = Drag::None;
    QPointF dragStart_;
    QRectF startRect_;
};

} // namespace ormo::report
