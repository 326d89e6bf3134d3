#pragma once

#include <QList>
#include <QString>

struct StokKartBilgi;

namespace ormo::db {
class Connection;
class Query;
class Schema;
} // namespace ormo::db

// The card routines of the card dialog and the card list, on the company connection Baglanti.
// A refusal is a StokKayitHatasi whose text the user is shown; engine errors travel as they are.

// One list price that an edit changed, logged in Fiyatdeg with the card's save.
struct FiyatDegisimi {
    int Fiyatno = 0; // 1..6
    QString Fiyatadi;
    double Yenifiyat = 0;
    double Eskifiyat = 0;
};

// The key a new card will get, for the dialog's heading: the highest key + 1, 1 in an empty table.
int StokSiraNoAl(ormo::db::Connection& Baglanti);
// Reads the card with that key into Kart (Bulundu -1 when it is missing).
void StokKartGetir(ormo::db::Connection& Baglanti, int Stsirano, StokKartBilgi& Kart);

// Mod 1 inserts (key 0 takes the next key), any other mode updates Kart.Stsirano, with the price
// changes, in one transaction. The code and a non-empty barcode must be no other card's (Turkish
// case ignored); an edit compares them only when they differ from the values as read. The key
// is left in Kart. A copy (Mod 1) given RenkKaynagi takes that card's colour/size variants in
// the same transaction.
void StokKartKaydet(ormo::db::Connection& Baglanti, StokKartBilgi& Kart, int Mod,
                    const QList<FiyatDegisimi>& Degisimler = {}, int RenkKaynagi = 0);

// A copy starts as a new card of its own: no key, no barcode, and every running field
// (quantities, open orders, warehouse quantities, amount totals, last prices and dates, opening
// data) at 0. What describes the goods (prices, units, VAT group, ledger codes) is kept.
void StokKartKopyaHazirla(StokKartBilgi& Kart);

// Why the card may not be deleted (a movement, a recipe line or an order line), empty when it may.
QString StokKartSilmeEngeli(ormo::db::Connection& Baglanti, int Stsirano);
// Deletes the card and writes its change-log row (operation 2) in one transaction, after the
// checks of StokKartSilmeEngeli inside it.
void StokKartiSil(ormo::db::Connection& Baglanti, int Stsirano);
// The card's row deleted, its code and barcode given free and its deletion written to the change
// log, in the caller's transaction and without the checks; false when the card is gone.
bool StokkartKaydiniKaldir(ormo::db::Connection& Baglanti, int Stsirano);

// One Fiyatdeg row stamped now with the logged-in user; an empty name is the price's default.
void FiyatDegisimKaydet(ormo::db::Query& Sorgu, int Stsirano, int Fiyatno, const QString& Fiyatadi,
                        double Yenifiyat, double Eskifiyat);
// "Alış Fiyatı-1" .. "Satış Fiyatı-3" for prices 1..6.
QString VarsayilanFiyatAdi(int Fiyatno);

// Active (0) and passive (1) cards.
void StokKartAktifligiDegistir(ormo::db::Connection& Baglanti, int Stsirano, int Aktif);
// The card with the barcode, else the one that carries it as an extra barcode; 0 when none.
int BarkodluKartBul(ormo::db::Connection& Baglanti, const QString& Barkod);

void FiyatdegTablosuTanimla(ormo::db::Schema& schema);
