#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace ormo::ui {

// The look the message windows share: maroon captions, large bold texts, coloured memos.
QColor maroonColour();
QColor messageBlueColour(); // the light blue behind warnings and questions
QFont boldPixelFont(const QFont& base, int pixels);
void setTextColours(QWidget* widget, const QColor& background, const QColor& text);
// Maroon bold caption of the given pixel size, and a fixed size when width/height are given.
void setButtonLook(QWidget* button, int pixels, int width = 0, int height = 0);
void centreOnScreen(QWidget* window);

} // namespace ormo::ui
