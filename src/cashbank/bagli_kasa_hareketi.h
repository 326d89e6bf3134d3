#pragma once

#include "cashbank/kasahar_record.h"

#include <optional>

namespace ormo::db {
class Query;
}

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
QString FisNoMevcutMesaji();
