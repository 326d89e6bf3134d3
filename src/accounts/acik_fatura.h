#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

// What one computation of the open invoices gives: the balance used, the invoices written,
// the total of their remainders and their average and weighted average due dates (null when
// none is listed).
struct AcikFaturaSonucu {
    double Bakiye = 0;
    int Fatsayisi = 0;
    double Toplam = 0;
    QDate Ortvade;
    QDate Agirlikvade;
};

// The account's invoices of kind Fattip (1 purchase, 2 sales) that its balance still leaves
// open, payments closing the oldest first: from the newest invoice on until the invoices cover
// the balance, the oldest of them with what is still open; one is left out when its remainder
// is below half a unit or when it falls due after SonVade (it still uses up the balance).
// Bas and Bit (each null for no limit) keep the invoices dated inside them. The work tables
// Acikfatsat (a row per invoice, the oldest numbered 1) and Acikfatbas (the summary) are
// emptied and written again; the card's totals are recomputed first. Cancelled invoices do not
// count. One transaction.
AcikFaturaSonucu AcikFaturaHesapla(ormo::db::Connection& Baglanti, int Crsirano, int Fattip,
                                   const QDate& SonVade, const QDate& Bas, const QDate& Bit);
