#pragma once

#include "stock/belge_hesap.h"

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db
struct FaturaBilgi;

// Reading a stored invoice into the invoice window and filling the window's work tables
// (Dfatsatir, Dfatasil, Drenksatir of the temporary database attached to the company
// connection) according to the window's mode.

// Reads invoice Sirano into Fatura on Sorgu, for every database kind a company opens with
// (1 to 3). The record is not cleared first; a missing invoice sets Bulundu to 255.
void FaturaGetir(int VeritabaniTipi, int Sirano, ormo::db::Query& Sorgu, FaturaBilgi& Fatura);

// What the window keeps after loading.
struct FaturaYuklemeSonucu {
    int KayitTipi = 1;           // copies become 1 (new), an inspection 2 (loaded as an edit)
    int SatirSayaci = 1;         // the next line number
    int FatirsnoSirano = 0;      // the invoice's delivery-note text row, 0 none
    QString Irsaliyeno;          // that text
    std::vector<int> Siparisler; // the orders the lines came from (edit only)
};

// Empties the work tables and fills them for mode KayitTipi of the window (1 new, 2 edit,
// 3 copy, 4 inspect, 5 copy cut to the account's special share, 6 new from an order) from the
// stored invoice Fatura.Sirano: its lines with their cards (a copy's lines as new lines), in an
// edit the lines as loaded, and the colour/size quantities. A cut copy is cut
// (OzelOranlaKes); two empty lines follow. One transaction: on a database error the work tables
// keep what they held before. The window runs the totals afterwards.
FaturaYuklemeSonucu FaturaSatirlariniYukle(ormo::db::Connection& Baglanti, int KayitTipi,
                                           const FaturaBilgi& Fatura,
                                           const FaturaHesapAyarlari& Ayarlar = {});

// Cuts the loaded lines of a copy to the account's special share Carikart.Ozfatoran of the
// invoice's total Fatura.Ftutar: the lines up to the one at which their running total reaches
// the share stay, and those of them without a VAT rate take their card's and are recalculated.
void OzelOranlaKes(ormo::db::Connection& Baglanti, const FaturaBilgi& Fatura,
                   const FaturaHesapAyarlari& Ayarlar);

// The number after the highest line (1 without lines).
int DfatsatirSonrakiSatirNo(ormo::db::Connection& Baglanti);

// Appends an empty line numbered after the highest line and returns its row key
// (Dfatsatir.Sirano).
int DfatsatirSatirEkle(ormo::db::Connection& Baglanti);
