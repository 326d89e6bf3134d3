/*
 * Fills a combo box with colours whose item data is the colour number, and reads and sets the
 * choice through that number. Entry 0 is the custom slot; the fixed colours follow, then the
 * system colours as they stand when the box is built. setValue puts a number that no other entry
 * has into the custom slot, and the colour dialog stores its choice there too.
 */
#include "platform/ui/colour_box.h"

#include "platform/ui/windows_colour.h"

#include <QColorDialog>
#include <QPixmap>

namespace ormo::ui {

namespace {

struct NamedColour {
    const char* name;
    quint32 value;
};

// Red is in the lowest byte: Kırmızı is 0x0000FF and Mavi 0xFF0000.
constexpr NamedColour kColours[] = {
    {"Siyah", 0x000000},   {"Bordo", 0x000080},         {"Yeşil", 0x008000},
    {"Zeytin", 0x008080},  {"Lacivert", 0x800000},      {"Mor", 0x800080},
    {"Petrol", 0x808000},  {"Gri", 0x808080},           {"Gümüş", 0xC0C0C0},
    {"Kırmızı", 0x0000FF}, {"Fıstık Yeşili", 0x00FF00}, {"Sarı", 0x00FFFF},
    {"Mavi", 0xFF0000},    {"Fuşya", 0xFF00FF},         {"Turkuaz", 0xFFFF00},
    {"Beyaz", 0xFFFFFF},   {"Para Yeşili", 0xC0DCC0},   {"Gök Mavisi", 0xF0CAA6},
    {"Krem", 0xF0FBFF},    {"Orta Gri", 0xA4A0A0},
};

struct NamedSystemColour {
    const char* name;
    int index;
};

constexpr NamedSystemColour kSystemColours[] = {
    {"Pencere", 5},        {"Pencere Yazısı", 8}, {"Düğme Yüzü", 15},   {"Düğme Yazısı", 18},
    {"Seçim", 13},         {"Seçili Yazı", 14},   {"Menü", 4},          {"Menü Yazısı", 7},
    {"Gri Yazı", 17},      {"İpucu Zemini", 24},  {"İpucu Yazısı", 23}, {"Masaüstü", 1},
    {"Çalışma Alanı", 12}, {"Düğme Gölgesi", 16}, {"Düğme Işığı", 20},
};

QIcon swatch(quint32 value) {
    QPixmap p(16, 16);
    p.fill(colourFromWindows(value));
    return QIcon(p);
}

} // namespace

ColourBox::ColourBox(QWidget* parent) : QComboBox(parent) {
    addItem(swatch(0), QStringLiteral("Özel ..."), QVariant::fromValue<quint32>(0));
    customIndex_ = 0;
    for (const NamedColour& c : kColours)
        addItem(swatch(c.value), QString::fromUtf8(c.name), QVariant::fromValue<quint32>(c.value));
    for (const NamedSystemColour& c : kSystemColours) {
        const quint32 v = systemColour(c.index);
        addItem(swatch(v), QString::fromUtf8(c.name), QVariant::fromValue<quint32>(v));
    }
    setCurrentIndex(1);
    // activated comes only from the user's choice, so the setCurrentIndex calls in setValue and
    // setCustom open no dialog.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index == customIndex_)
            chooseCustom();
    });
}

quint32 ColourBox::value() const {
    return currentData().value<quint32>();
}

void ColourBox::setValue(quint32 value) {
    // The first match wins and the fixed colours stand first, so a system colour of 0xFFFFFF comes
    // back as Beyaz.
    for (int i = 0; i < count(); ++i) {
        if (i != customIndex_ && itemData(i).value<quint32>() == value) {
            setCurrentIndex(i);
            return;
        }
    }
    setCustom(value);
}

void ColourBox::setCustom(quint32 value) {
    setItemData(customIndex_, QVariant::fromValue<quint32>(value));
    setItemIcon(customIndex_, swatch(value));
    setCurrentIndex(customIndex_);
}

void ColourBox::chooseCustom() {
    // The custom entry is already current here, so the dialog starts from its last number;
    // cancelling gives an invalid colour and keeps that number.
    const QColor chosen = QColorDialog::getColor(colourFromWindows(value()), this);
    if (chosen.isValid())
        setCustom(windowsFromColour(chosen));
}

} // namespace ormo::ui
