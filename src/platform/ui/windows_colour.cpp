#include "platform/ui/windows_colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace ormo::ui {

namespace {

// Each system colour stands for a role of the running style; the classic value is kept for
// the few that have no role here.
struct SystemColour {
    int index;
    QPalette::ColorRole role; // NoRole: use `classic`
    QRgb classic;
};

constexpr SystemColour kSystemColours[] = {
    {0, QPalette::Button, qRgb(200, 200, 200)},           // scroll bar
    {1, QPalette::NoRole, qRgb(0, 128, 128)},             // desktop
    {2, QPalette::Highlight, qRgb(0, 84, 227)},           // active caption
    {3, QPalette::Mid, qRgb(122, 150, 223)},              // inactive caption
    {4, QPalette::Window, qRgb(240, 240, 240)},           // menu
    {5, QPalette::Base, qRgb(255, 255, 255)},             // window background
    {6, QPalette::Shadow, qRgb(100, 100, 100)},           // window frame
    {7, QPalette::WindowText, qRgb(0, 0, 0)},             // menu text
    {8, QPalette::Text, qRgb(0, 0, 0)},                   // window text
    {9, QPalette::HighlightedText, qRgb(255, 255, 255)},  // caption text
    {10, QPalette::Midlight, qRgb(212, 208, 200)},        // active border
    {11, QPalette::Midlight, qRgb(212, 208, 200)},        // inactive border
    {12, QPalette::Dark, qRgb(128, 128, 128)},            // MDI background
    {13, QPalette::Highlight, qRgb(49, 106, 197)},        // selection
    {14, QPalette::HighlightedText, qRgb(255, 255, 255)}, // selected text
    {15, QPalette::Button, qRgb(240, 240, 240)},          // button face
    {16, QPalette::Mid, qRgb(160, 160, 160)},             // button shadow
    {17, QPalette::PlaceholderText, qRgb(109, 109, 109)}, // grey text
    {18, QPalette::ButtonText, qRgb(0, 0, 0)},            // button text
    {19, QPalette::NoRole, qRgb(67, 78, 84)},             // inactive caption text
    {20, QPalette::Light, qRgb(255, 255, 255)},           // button highlight
    {21, QPalette::Shadow, qRgb(105, 105, 105)},          // 3D dark shadow
    {22, QPalette::Midlight, qRgb(227, 227, 227)},        // 3D light
    {23, QPalette::ToolTipText, qRgb(0, 0, 0)},           // tooltip text
    {24, QPalette::ToolTipBase, qRgb(255, 255, 225)},     // tooltip background
    {26, QPalette::Link, qRgb(0, 102, 204)},              // hot-tracked item
    {27, QPalette::Highlight, qRgb(185, 209, 234)},       // gradient of the active caption
    {28, QPalette::Mid, qRgb(215, 228, 242)},             // gradient of the inactive caption
    {29, QPalette::Highlight, qRgb(51, 153, 255)},        // menu selection
    {30, QPalette::Window, qRgb(240, 240, 240)},          // menu bar
};

constexpr quint32 kSystemFlag = 0xFF000000u;

} // namespace

bool isSystemColour(quint32 value) {
    return (value & kSystemFlag) == kSystemFlag;
}

quint32 systemColour(int index) {
    return kSystemFlag | static_cast<quint32>(index & 0xFF);
}

QColor colourFromWindows(quint32 value) {
    if (isSystemColour(value)) {
        const int index = static_cast<int>(value & 0xFF);
        for (const SystemColour& s : kSystemColours) {
            if (s.index != index)
                continue;
            if (s.role == QPalette::NoRole)
                return QColor(s.classic);
            return QGuiApplication::palette().color(QPalette::Active, s.role);
        }
        return QColor(Qt::black);
    }
    // Red sits in the lowest byte.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

quint32 windowsFromColour(const QColor& colour) {
    const QColor c = colour.toRgb();
    return static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
           (static_cast<quint32>(c.blue()) << 16);
}

} // namespace ormo::ui
