#pragma once

#include "accounts/cari_filtre.h"

#include <QString>

struct CariFiltre;

namespace ormo::db {
class Connection;
class Dialect;
} // namespace ormo::db

// The statements and captions of the card list window, without the window.

// The twelve sort kinds of the list: 1 code, 2 title, 3 contact, 4 key, 5 sales representative,
// 6 city, 7 institution, 8 purchase ledger code, 9 sales ledger code, 10 tax office, 11 tax
// number, 12 balance; 0 any other column.
int CariSiralamaTuru(const QString& Anahtar);
QString CariSiralamaAdi(int Tur);      // "Cari Koda Göre", ...; empty for 0
QString CariAramaAlani(int Tur);       // the field the typed text is sought in; empty for 0
QString CariSiralamaAnahtari(int Tur); // "UNVAN" for 0
// ORDER BY text of a sort key, which is the upper-cased field name of one of the list's own
// columns (never a text the user typed).
QString CariListeSirasi(const ormo::db::Dialect& Dialect, const QString& Anahtar);

// Every card column with Bakiye (Borc - Alacak), Dovkod, Grupadi, Gruprenk and Personel, under
// the conditions of the filter; no ORDER BY. The currency and staff tables belong to areas a
// company database may not have yet; their columns are then empty.
QString CariListeSorgusu(ormo::db::Connection& Baglanti, const FiltreKosulu& Kosul);

// "Filitreli", "Tümü" or "Sadece Aktifler", with " (Gruplu)" while a group is chosen.
QString CariFiltreEtiketi(const CariFiltre& Filtre, bool PasifGoster, int SeciliGrup);

// The grouped view: all cards (-1), cards without a group (0) and one row per group with its
// card count (Sirano, Grupadi, Renk, Carisayisi), the two pseudo rows first.
QString CariGrupSorgusu(const ormo::db::Connection& Baglanti);
