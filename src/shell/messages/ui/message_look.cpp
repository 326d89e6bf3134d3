/*
 * Helpers that set fonts, palettes and positions on widgets handed to them, keeping no state of
 * their own.
 */
#include "shell/messages/ui/message_look.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace ormo::ui {

QColor maroonColour() {
    return QColor(128, 0, 0);
}

QColor messageBlueColour() {
    return QColor(165, 202, 248);
}

// Works on a copy, so base keeps its size; the pixel size replaces any point size.
QFont boldPixelFont(const QFont& base, int pixels) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void setTextColours(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    // Text fields paint with Base and Text, labels with Window and WindowText; setting all of them
    // in the three groups keeps the colours when the window loses focus or the widget is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::WindowText, text);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setButtonLook(QWidget* button, int pixels, int width, int height) {
    button->setFont(boldPixelFont(button->font(), pixels));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, maroonColour());
    button->setPalette(palette);
    // Both measures must be positive; otherwise the layout decides the size.
    if (width > 0 && height > 0)
        button->setFixedSize(width, height);
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    // The available area leaves out task bars: in 1920 by 1040 from 0,0, a frame of 400 by 200
    // lands at 760,420.
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace ormo::ui
