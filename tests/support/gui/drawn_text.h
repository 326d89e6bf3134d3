#pragma once

#include <QString>

class QAbstractItemView;
class QModelIndex;

// The text a view's painting leaves in a cell: the last one its delegate writes there (a look
// that writes a number again over the default drawing writes last), what the user reads.
QString drawnText(const QAbstractItemView& view, const QModelIndex& index);
