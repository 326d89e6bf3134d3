#pragma once

#include "stock/belge_hesap.h"
#include "stock/belge_satir_tanimi.h"

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// The line arithmetic over the lines a document dialog keeps in its work table (Dfatsatir unless
// a descriptor names another, see belge_satir_tanimi.h). Baglanti is the company connection
// with the temporary database attached. Database errors reach the caller. The totals here are
// the invoice's; another document forms its own from the lines.

// Every line in line order.
std::vector<FaturaSatiri> FaturaSatirlariniOku(ormo::db::Connection& Baglanti,
                                               const BelgeSatirTanimi& T = DfatsatirTanimi());

// Recalculates the line with row key Sirano and writes its results back; false when there is
// no such line.
bool SatirHesapla(ormo::db::Connection& Baglanti, int Sirano, const QString& Alan,
                  const FaturaHesapAyarlari& Ayarlar,
                  const BelgeSatirTanimi& T = DfatsatirTanimi());

// Recalculates every line in one transaction; returns them as written.
std::vector<FaturaSatiri> SatirlariHesapla(ormo::db::Connection& Baglanti,
                                           const FaturaHesapAyarlari& Ayarlar,
                                           const BelgeSatirTanimi& T);

// The header totals over the lines as they stand.
void ToplamHesapla(ormo::db::Connection& Baglanti, FaturaToplamlari& Baslik,
                   const FaturaHesapAyarlari& Ayarlar);

// The invoice-level discounts and then the totals over the lines as they stand.
void SonIskontoHesapla(ormo::db::Connection& Baglanti, FaturaToplamlari& Baslik,
                       const FaturaHesapAyarlari& Ayarlar);

// Recalculates every line (in one transaction) and then the totals with the invoice-level
// discounts, in the order the dialog runs them after a change of lines.
void FaturaSatirlariniHesapla(ormo::db::Connection& Baglanti, FaturaToplamlari& Baslik,
                              const FaturaHesapAyarlari& Ayarlar);
