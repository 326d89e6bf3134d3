#pragma once

#include <QList>
#include <QPair>
#include <QString>

struct KasaKart;

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The cash box cards of the box list and its card dialog, on the company connection.

// One row per box with the sums of its movements (ToplamGiren, ToplamCikan, KasaBakiye; empty
// for a box without movements). Izinli: only the boxes reserved for the user bound as :Kul.
QString KasaListeSorgusu(bool Izinli);
// Whether the user has reservations of boxes (Kasaizin rows).
bool KasaIzniVar(ormo::db::Query& Sorgu, const QString& Kullanici);

// Whether a box other than the one whose code is Haric has the code.
bool KasaKoduKullanimda(ormo::db::Query& Sorgu, const QString& Kasakod, const QString& Haric);
// Mod 1 inserts, 2 rewrites the box of Kart.Kasakod. A new box whose code another has got
// meanwhile is refused inside the save: false, nothing written.
bool KasaKartKaydet(ormo::db::Connection& Baglanti, const KasaKart& Kart, int Mod);
// Whether a movement names the box, by its key or by its code.
bool KasaHareketiVar(ormo::db::Query& Sorgu, int Sirano, const QString& Kasakod);
void KasaKartSil(ormo::db::Connection& Baglanti, const QString& Kasakod);
// Every movement of each box (key, code) takes the box's current code; one transaction.
void KasaBakimYap(ormo::db::Connection& Baglanti, const QList<QPair<int, QString>>& Kasalar);
