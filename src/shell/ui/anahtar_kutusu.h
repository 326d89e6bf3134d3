#pragma once

#include <QString>

class QComboBox;

namespace ormo::db {
class Query;
}
class QAbstractItemModel;

// A lookup box of keys: an empty first entry (key 0), then one entry per row of the open
// query, showing one column. The query is read to its end.
void anahtarKutusuDoldur(QComboBox* kutu, ormo::db::Query& q, const QString& anahtar,
                         const QString& gosterilen);
// The same over every row of a table when the company has it; only the empty entry otherwise.
void anahtarKutusuTablodan(QComboBox* kutu, ormo::db::Query& q, const QString& tablo,
                           const QString& anahtar, const QString& gosterilen);
void anahtarKutusuSec(QComboBox* kutu, int anahtar); // the empty entry when absent
int anahtarKutusuSecili(const QComboBox* kutu);

// A lookup box over a list read on demand (a company's recipes or cards, up to a million): it
// shows column `sutun` of the list, takes its width from the box rather than from its longest
// entry, and drops its list down under it at one row height, so that only the rows shown are
// read (a box filled whole, or sized to its entries, reads each of them). The caller finds a key's
// row in the list and, where no row is a choice too, gives a list with an empty first entry.
void anahtarKutusuListeden(QComboBox* kutu, QAbstractItemModel* liste, int sutun = 0);
