#pragma once

#include <QString>

class QComboBox;

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// Lookup boxes of keys in the account dialogs.

// An empty first entry (key 0), then one entry per row of the open query from its position on.
void KutuDoldur(QComboBox* Kutu, ormo::db::Query& Sorgu, const QString& Anahtar,
                const QString& Gosterilen);
// The same over the query run again, when the company has the table; a table of an area that
// is not built yet leaves only the empty entry.
void KutuTablodanDoldur(QComboBox* Kutu, ormo::db::Query& Sorgu, const QString& Tablo,
                        const QString& Anahtar, const QString& Gosterilen);
// A box over many rows (a hundred thousand recipes): the empty entry, then one entry a row of
// the select (no value bound), read off the window's thread where a second connection reaches
// the company (the box holds only its empty entry until they come) and held as read, not as an
// item each. A company without the table leaves only the empty entry.
void KutuArkadaDoldur(QComboBox* Kutu, ormo::db::Connection& Baglanti, const QString& Tablo,
                      const QString& Sql, const QString& Anahtar, const QString& Gosterilen);
// The staff box of the card reports (" Personel "): the staff by name, each entry the name and
// its key, so; a company of many staff fills it without reading every column of every card.
void PersonelKutusuDoldur(QComboBox* Kutu, ormo::db::Connection& Baglanti);
void KutuSec(QComboBox* Kutu, int Anahtar); // the empty entry when absent
int KutuSecili(const QComboBox* Kutu);
