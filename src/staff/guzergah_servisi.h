#pragma once

#include "staff/arac_record.h"

namespace ormo::db {
class Connection;
}

// The routes and the accounts on each, in visiting order (Guzersat.Guzersira from 1), on one
// company connection; every change is one transaction retried whole on another user's lock.

void GuzergahGetir(ormo::db::Connection& Baglanti, int Sirano, GuzergahKart& Kayit);
// Kayittip 1 writes a new route under the highest key + 1 (a copy too, without accounts);
// 2 rewrites route Sirano. The key stays in the record.
void GuzergahKaydet(ormo::db::Connection& Baglanti, GuzergahKart& Kayit);
// The route with its accounts. A deleted route's key is never given again: a route written
// later takes no accounts of it.
void GuzergahSil(ormo::db::Connection& Baglanti, int Sirano);

QString GuzergahBulunamadiMesaji();

// The account last on the route (an account may be there twice); the new row's key. A route
// another user deleted meanwhile is refused with a DbError.
int GuzergahaCariEkle(ormo::db::Connection& Baglanti, int Gbsirano, int Crsirano);
// Removes the row and moves every later account of its route up by one.
void GuzergahtanCariCikar(ormo::db::Connection& Baglanti, int Sirano);
// The row and the one before it (Yukari) or after it exchange their places; false, with
// nothing changed, on the first (last) row.
bool GuzergahSirasiDegistir(ormo::db::Connection& Baglanti, int Sirano, bool Yukari);
