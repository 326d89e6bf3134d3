#pragma once

#include "invoicing/fatura_hesap.h"

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// The invoice arithmetic over the lines the invoice dialog keeps in the work table Dfatsatir.
// Baglanti is the company connection with the temporary database attached. Database errors
// reach the caller.

// Every line in line order.
std::vector<FaturaSatiri> FaturaSatirlariniOku(ormo::db::Connection& Baglanti);

// Recalculates the line with row key Sirano and writes its results back; false when there is
// no such line.
bool SatirHesapla(ormo::db::Connection& Baglanti, int Sirano, const QString& Alan,
                  const FaturaHesapAyarlari& Ayarlar);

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
