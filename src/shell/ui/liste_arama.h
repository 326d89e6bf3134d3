#pragma once

#include <QString>
#include <QVariant>

class QKeyEvent;

namespace ormo::ui {
class ListWindow;
}

// The search key of a movement list, typed into its search text: on a date column the first
// movement of that day (the text completed as dates are typed), on an amount column the first
// of that amount at two decimals, otherwise the first whose field begins with the text. The
// database seeks it in the list's order; false, and the list stays, when none is found or the
// text reads as no date or number.
bool ListeAnahtarAra(ormo::ui::ListWindow& Liste, const QString& Alan, const QString& Metin);

// A key released in a list's grid that is one of the list's commands (F2 to F8, Esc) or held
// with Ctrl: it never reaches the incremental search.
bool ListeKomutTusu(const QKeyEvent& Tus);

// One field of every row of the list, in its order, for an action over the whole list: the
// database reads that field alone when the list is read on demand.
QVariantList ListeDegerleri(const ormo::ui::ListWindow& Liste, const QString& Alan);
