#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

struct KasaKart;

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The cash box cards of the box list and its card dialog, on the company connection.

// One row per box: Sirano, Kasakod, Kasaadi, Aciklama. Izinli: only the boxes reserved for the
// user bound as :Kul.
QString KasaListeSorgusu(bool Izinli);
// The sums of a box's movements, each empty where none of its movements holds a value.
struct KasaToplami {
    QVariant ToplamGiren, ToplamCikan, KasaBakiye; // Giren, Cikan, Giren - Cikan
};
// The sums of every box that has movements, by its key (a box without movements has none);
// Izinli: of the boxes reserved for the user only.
QHash<int, KasaToplami> KasaToplamlari(ormo::db::Connection& Baglanti, bool Izinli,
                                       const QString& Kullanici);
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
