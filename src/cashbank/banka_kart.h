#pragma once

#include <QString>

struct BankaKarti;

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The card routines of the bank account dialog, list and picker, on the company connection.
// They act for every database kind; engine errors travel to the caller.

// Reads the card with that key (Bulundu 255 when it is missing).
void BankaKartGetir(ormo::db::Connection& Baglanti, int Sirano, BankaKarti& Kart);
// Mod 1 inserts with the next key (left in Kart.Sirano), any other mode updates by Kart.Sirano;
// the running totals stay as the movement writers left them. The code is tested again inside
// the save: false, with nothing written, when another card has it meanwhile.
bool BankaKartKaydet(ormo::db::Connection& Baglanti, BankaKarti& Kart, int Mod);
void BankaKartSil(ormo::db::Connection& Baglanti, int Sirano);

// True when a card other than Haric has the code (compared without regard to case).
bool BankaKoduKullanimda(ormo::db::Query& Sorgu, const QString& Bankakod, int Haric);

// A copy starts as a new card: no key, zero running totals and no change stamp.
void BankaKartKopyaHazirla(BankaKarti& Kart);

// Why a card cannot be deleted: help code 40002 while a movement has it as first account,
// 40003 while one has it as second account; 0 when it may go.
int BankaKartSilinemez(ormo::db::Query& Sorgu, int Sirano);
