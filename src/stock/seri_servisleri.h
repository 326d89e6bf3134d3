#pragma once

#include "stock/card_extras_records.h"

#include <QString>

namespace ormo::db {
class Connection;
}

// The serial register Serino kept by hand: each save is one transaction, retried whole when
// another user holds what it needs.

// Kayittipi 1 inserts a new row (the engine gives the key, left in Kayit.Sirano); any other
// mode updates the row Kayit.Sirano.
void SerinoKaydet(ormo::db::Connection& Baglanti, int Kayittipi, SerinoBilgi& Kayit);
// The row with that key; Kayit.Bulundu -1 when there is none.
void SerinoGetir(ormo::db::Connection& Baglanti, int Sirano, SerinoBilgi& Kayit);
void SerinoKayitSil(ormo::db::Connection& Baglanti, int Sirano);

// The serial list: every Serino column with the card's code and name, the purchase and sale
// accounts' code and title (Alcarikod, Alcrunvan, Satcarikod, Satcrunvan) and the numbers of
// the purchase and sale invoices (Alfatbelge, Satfatbelge); keyed by Serino.Sirano, no ORDER BY.
QString SerinoListesiSql();
// The sort codes of the list's columns: 1 SERINO.SIRANO, 2 SERI1, 3 SERI2, 4 ALTARIH,
// 5 ALCARI.UNVAN, 6 SATCARI.UNVAN, 7 ALFATURA.FBELGENO, 8 SATFATURA.FBELGENO, 9 SERINO.ACIKLAMA,
// 10 STOKKOD, 11 STOKADI, 12 SATTARIH; 0 for a field that does not sort.
int SerinoSiralamaKodu(const QString& Alan);
// The ORDER BY text of a code (total: the key last); empty for 0.
QString SerinoListeSirasi(int Kod);
// The list field a code searches in; empty for 9 and 0, which do not search.
QString SerinoAramaAlani(int Kod);
// The list's fields that sort, by code order.
QStringList SerinoSiralanabilirAlanlar();
