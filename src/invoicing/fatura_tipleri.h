#pragma once

#include <QString>

namespace ormo::db {
class Query;
}
struct FaturaBilgi;

// The invoice types (Fattip) as the invoice window loads them, and the invoice id counter.

// Closes K_Fattip and opens it on the types of this product's series.
void FaturaTipleriniAc(ormo::db::Query& K_Fattip);

// What the window itself keeps of the type on which K_Fattip stands.
struct FaturaTipi {
    int TipKodu = 0;     // Fattip
    QString Tipprompt;   // caption of the type labels
    int FiyatSecimi = 0; // entry of the price choice: 0 first purchase price, 3 first sales price
};

// Copies the current type of K_Fattip into the header record (Crtur, Sttur, Fcalistipi, Ftur)
// and returns the window's part. On an empty list nothing is copied and TipKodu is 0.
FaturaTipi FaturaTipYukle(const ormo::db::Query& K_Fattip, FaturaBilgi& Fatura);

// The next invoice id from Msiranum.Fatsira, on Sorgu (left closed). On its own it holds the
// counter for the taking only; inside a caller's save the counter stays locked until that save
// ends, and another user's lock runs the whole save again (platform/db/save_retry.h).
int FaturaSiraNoAl(ormo::db::Query& Sorgu);

// The question of a counter or save that met another user's lock through every attempt.
QString FaturaKilitMesaji();
