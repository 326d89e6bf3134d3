#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}
struct FatgumrukBilgi;

// The customs costs of an import invoice (Fatgumruk), as its dialog stores them.

// Inserts the row of invoice Kayit.Fatsirano, or updates it when the invoice has one already.
void FaturaGumrukKaydet(ormo::db::Connection& Baglanti, const FatgumrukBilgi& Kayit);
// The key of a typed account (Carikart) or ledger account (Hesplan) code: 0 for an empty code,
// -1 for a code that does not exist.
int CariKoduAnahtari(ormo::db::Connection& Baglanti, const QString& Carikod);
int HesapKoduAnahtari(ormo::db::Connection& Baglanti, const QString& Hesapkod);
