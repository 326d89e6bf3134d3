/*
 * Learns what a delegate writes in a cell by letting it paint onto a device that keeps only text.
 * drawnText fills the style option, the delegate paints through a QPainter on TextDevice, and
 * TextEngine records each text item it is handed. The last recorded string is the result, or an
 * empty one when nothing was written.
 */
#include "support/gui/drawn_text.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QStyleOptionViewItem>

namespace {

// Keeps the texts drawn on it and nothing else.
class TextEngine : public QPaintEngine {
public:
    // Claiming every feature lets QPainter hand its calls to this engine instead of emulating what
    // is missing.
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(const QSize& size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QStringList& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize size_;
    // Mutable because paintEngine() is const but has to return a non-const engine.
    mutable TextEngine engine_;
};

} // namespace

QString drawnText(const QAbstractItemView& view, const QModelIndex& index) {
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.font = view.font();
    option.rect = view.visualRect(index);
    option.state |= QStyle::State_Enabled;
    // QRect::right() is the last column inside, so a cell at x 10 and 50 wide has right 59 and
    // needs a device 60 wide. An empty rectangle has right -1, and qMax lifts the resulting 0 to
    // 1.
    TextDevice device(QSize(qMax(1, option.rect.right() + 1), qMax(1, option.rect.bottom() + 1)));
    {
        QPainter painter(&device);
        view.itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    return device.texts().isEmpty() ? QString() : device.texts().last();
}
