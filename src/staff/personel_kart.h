#pragma once

#include "staff/personel_record.h"

namespace ormo::db {
class Connection;
}

// The staff card saves, each one transaction retried whole on another user's lock.

// Mod 1 writes a new card (also a copy) under the next key with both totals at 0, refusing a
// code another card has, checked inside the save; other modes rewrite card Persirano, whose
// totals stay with the movement writers and whose code is not compared with other cards'.
// A refusal throws a DbError with its message. The key stays in the record.
void PersonelKartKaydet(ormo::db::Connection& Baglanti, PerKart& Kayit, int Mod);
void PersonelKartGetir(ormo::db::Connection& Baglanti, int Persirano, PerKart& Kayit);
// False (nothing deleted) when the card has movements; true also when it was gone already.
bool PersonelKartSil(ormo::db::Connection& Baglanti, int Persirano);
// Both totals of the card again from its movements.
void PersonelBakiyeKontrol(ormo::db::Connection& Baglanti, int Persirano);
// Every card's totals again, in one statement.
void PersonelBakiyeleriKontrol(ormo::db::Connection& Baglanti);
// Whether a card has the code, for the dialog's check before the save's own.
bool PersonelKoduVar(ormo::db::Connection& Baglanti, const QString& Perkod);

QString PersonelKoduMevcutMesaji();
QString HareketliKartSilinmezMesaji();
