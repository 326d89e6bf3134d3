#pragma once

#include <QString>
#include <QStringList>

// The captions and messages of the pivot view as key=text lines, in the view's fixed order.
// Clears Liste and fills it with every line; the view takes its captions from them.
void PivotMetinleriDoldur(QStringList& Liste);

namespace ormo::ui {
// The text of the first line with this key; empty when there is none.
QString pivotText(const QStringList& lines, const QString& key);
} // namespace ormo::ui
