#pragma once

#include <QString>

struct CariKart;

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The card routines of the card dialog and the card list, on the company connection Baglanti.
// Engine errors travel to the caller.

// Reads the card with that key into Kart (Bulundu -1 when it is missing).
void CariKartGetir(ormo::db::Connection& Baglanti, int Crsirano, CariKart& Kart);
// The refusals of a code, and of a title, another card has.
QString CariKodMevcutMesaji();
QString CariUnvanMevcutMesaji();
// Mod 1 inserts (key 0 takes the next key), any other mode updates the card Kart.Crsirano;
// the running totals stay as the movement writers left them. The key is left in Kart. One
// transaction; a code another card has, stored or being saved, refuses it
// (CariKodMevcutMesaji()), and so does a new or changed title another card has.
void CariKartKaydet(ormo::db::Connection& Baglanti, CariKart& Kart, int Mod);

// A copy of a card starts as a new card of its own: no key, no running totals, no cheque and
// note totals, no last-movement date and no change stamp of the card it came from.
void CariKartKopyaHazirla(CariKart& Kart);

// False when the card has a movement, an order or a delivery note; the first found is told when
// MesajVer is set. Runs on Sorgu and leaves it closed.
bool CariSilinebilirmi(ormo::db::Query& Sorgu, int Crsirano, bool MesajVer);
// Deletes the card and writes its change-log row (operation 2), in one transaction.
void CariKartSilVeKaydet(ormo::db::Connection& Baglanti, const CariKart& Kart);

// The ledger code that follows Taban ("120.001" -> "120.002", "120" -> "120.001"); empty when
// its last segment is not a number.
QString SonrakiHesapKodu(const QString& Taban);
// The next free code under the main account of Onek (its first four characters), after the
// highest code there. Empty after the warning when there is no such main account or the code
// is taken.
QString MuhasebeKoduOner(ormo::db::Query& Sorgu, const QString& Onek);
