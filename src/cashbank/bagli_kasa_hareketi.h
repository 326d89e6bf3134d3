#pragma once

#include "cashbank/kasahar_record.h"

#include <optional>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The cash movement of an owning row (an expense, an income) kept in step inside the owner's
// save: Yeni is the movement it must have now (none: it has none), Kasaharno the one it has.
// Inserts under a new key, rewrites or deletes; returns the key the owner keeps, 0 for none.
// Yeni.Sirano is ignored.
int BagliKasaHareketiYaz(ormo::db::Query& Sorgu, ormo::db::Query& Ekle, ormo::db::Query& Duzelt,
                         int Kasaharno, std::optional<KasaHareket> Yeni);

// The box's currency (Kasa.Dovsira), 0 for a home-currency box or none.
int KasaDovizi(ormo::db::Query& Sorgu, int Kasasira);

// Whether another row of an expense or income table (Genelgid, Genelgel) than Haric has the
// slip number; read under the save's lock.
bool FisNoKullaniliyor(ormo::db::Query& Sorgu, const QString& Tablo, const QString& Fisno,
                       int Haric);

// Inside the save: takes slip number Fisno for row Sirano (0 a new row) of an expense, income or
// bank movement table whose Fisno column is Genislik wide, giving back the number the row had.
// False when another row has it, stored or being saved; an empty number always passes. A number
// longer than the column is refused.
bool FisNoAl(ormo::db::Connection& Baglanti, const QString& Tablo, const QString& Fisno, int Sirano,
             int Genislik = 10);
// Gives back the slip number of row Sirano of the table, before the row is deleted.
void FisNoBirak(ormo::db::Connection& Baglanti, const QString& Tablo, int Sirano);
QString FisNoMevcutMesaji();
