#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace ormo::ui {

// The colour numbers the data keeps, as the original wrote them: 0x00BBGGRR for a colour of its
// own, 0xFF0000nn for the system colour nn (15 the button face, 5 a window's background, ...).
// This is the one place that turns them into colours on screen and back.
QColor colourFromWindows(quint32 value);
quint32 windowsFromColour(const QColor& colour);

bool isSystemColour(quint32 value);
quint32 systemColour(int index); // the number of system colour `index`

// Number 0xFF00000F, the system colour the original painted dialogs with.
inline constexpr quint32 kButtonFace = 0xFF00000F;

} // namespace ormo::ui
