#pragma once

#include "ledger/hesplan_record.h"

#include <QString>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The refusals of an account's code, in the order they are tested, against the stored rows:
// Kod as typed (trimmed first: " 100" is the code 100), EskiKod the code the record was read
// with, Mod 1 new (also a copy) or 2 edit. Empty when the code may be saved.
QString HesapKoduHatasi(ormo::db::Query& Sorgu, const QString& Kod, const QString& EskiKod,
                        int Mod);

// The text of a code that another account already has.
QString HesapKoduVarMesaji();

// Saves the account (Kayit as entered, EskiKod the code it was read with) in one transaction:
// the code checks run again inside it, a new account
// (Mod 1) takes its key from Msiranum.Hesapkod (moved past the stored keys when it lags) and is
// inserted, an edit (Mod 2) rewrites its row by Sirano. The unique index on Hesapkod stands
// behind the checks: a code another user saved meanwhile is refused with the same text. Returns
// the refusal, empty when saved; the record then holds its key.
QString HesplanKaydet(ormo::db::Connection& Baglanti, const QString& EskiKod, HesplanKaydi& Kayit);

// The next key of Hesplan inside the caller's save.
int HesplanYeniSirano(ormo::db::Query& Sorgu);

// Whether any voucher line posts to the account.
bool HesabaHareketVar(ormo::db::Query& Sorgu, int Sirano);

// Deletes the account by Sirano and code unless a voucher line posts to it, in one
// transaction. Returns the refusal, empty when deleted.
QString HesplanSil(ormo::db::Connection& Baglanti, int Sirano, const QString& Hesapkod);
