#pragma once

#include <QString>
#include <QVariantList>

namespace ormo::db {
class Connection;
}
namespace ormo::ui {
class ListWindow;
}

// What the big-list tests compare an on-demand list with: the same query read whole.

// The first field of every row of `sql`, in its order.
QVariantList firstFieldOfEveryRow(ormo::db::Connection& connection, const QString& sql);
// The list's rows at its ends and in the middle carry the keys of the whole read.
void expectSameRows(const ormo::ui::ListWindow& list, const QVariantList& keys);
// A click on the header of the column that shows `field`, and the rows read in its order.
void clickHeader(ormo::ui::ListWindow& list, const QString& field);
