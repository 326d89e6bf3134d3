#pragma once

#include <QString>

class QComboBox;

namespace ormo::db {
class Query;
}

// A lookup box of keys: an empty first entry (key 0), then one entry per row of the open
// query, showing one column. The query is read to its end.
void anahtarKutusuDoldur(QComboBox* kutu, ormo::db::Query& q, const QString& anahtar,
                         const QString& gosterilen);
// The same over every row of a table when the company has it; only the empty entry otherwise.
void anahtarKutusuTablodan(QComboBox* kutu, ormo::db::Query& q, const QString& tablo,
                           const QString& anahtar, const QString& gosterilen);
void anahtarKutusuSec(QComboBox* kutu, int anahtar); // the empty entry when absent
int anahtarKutusuSecili(const QComboBox* kutu);
