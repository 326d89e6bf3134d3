#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// The serial numbers of a document's units: the seat's rows in Dserino while they are entered,
// the register Serino that follows each unit through purchase, sale, returns, transfers and
// production. Kinds: 1 purchase, 2 sales, 3 purchase return, 4 sales return, 11 type-11
// invoice (a sale) by Fatura.Sirano; 71 a warehouse transfer slip (Depofis); 72 and 73 the raw
// materials and products of a work order (Urfbas).

// One row per whole unit of every line, then the document's stored serials in the free rows of
// their cards.
void SeriGirisiHazirla(ormo::db::Connection& Baglanti, int Belgetipi, int Belgesirano);
// What the user entered on row Sirano.
void SeriSatiriYaz(ormo::db::Connection& Baglanti, int Sirano, const QString& Seri1,
                   const QString& Seri2, const QString& Aciklama);
// Seri1 of every row in order: Baslangic, Baslangic + Artis, ...
void SiraNumarasiVer(ormo::db::Connection& Baglanti, int Baslangic, int Artis);
// The first refusal of the entered serials, empty when they pass.
QString SeriKontrol(ormo::db::Connection& Baglanti, int Belgetipi, int Belgesirano);
// Writes the entered serials into Serino, in one transaction.
void SeriKaydet(ormo::db::Connection& Baglanti, int Belgetipi, int Belgesirano);
