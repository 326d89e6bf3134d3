#pragma once

namespace ormo::db {
class Connection;
}

// Upkeep of the cards' pictures (Stokresim, kept by the web area). A company database without
// that table has nothing to do.

// Resimsayisi of every card from its rows in Stokresim.
void StokResimSayilariniHesapla(ormo::db::Connection& Baglanti);

// Pictures whose stored path is missing are looked for under the picture folder of the settings
// by their bare file name, and moved to the name DosyaAdiCevir gives it; a file is never moved
// out of that folder nor over another file. The rows found get the new path. Throws
// StokKayitHatasi when the settings name no picture folder. Returns the rows mended.
int WebResimleriniDuzelt(ormo::db::Connection& Baglanti);
