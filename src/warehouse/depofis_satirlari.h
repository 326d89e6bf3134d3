#pragma once

#include "warehouse/depofis_data.h"
#include "warehouse/depofis_kaydet.h"

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// The lines of a warehouse transfer as the entry dialog edits them: the work table Depfissatir
// (row key Depsirano, Sirano the stored line's key or 0 for a line added) with the colour/size
// rows in Drenksatir, on the company connection with the temporary database attached. The lines
// are addressed by their row key. Each change recomputes its line; the caller refreshes the
// totals afterwards. Database errors reach the caller.

// What the entry does besides filling the lines: the warnings it gives and the warehouse the
// goods are taken from, whose quantity on hand each line carries (Depomevcut).
struct DepofisSatirOrtami {
    bool AyniStokUyarisi = false;    // Params.Fataynistuayar 1
    bool NegatifStokUyarisi = false; // Params.Fatnegstuayar 1
    int Depo1 = 0;
};

// The card's quantity in warehouse Depono from its movements and transfers (the card's column
// Depo<n>, which their writers keep current); 0 for a warehouse outside 1 to 15.
double DepoMevcudu(ormo::db::Connection& Baglanti, int Stsirano, int Depono);

// Opening: the work tables emptied; an edit or an inspection (Mod 2, 4) takes the stored lines of
// Baslik in line order, with their cards and their colour/size rows (Durum 2). Returns the
// number the next line takes.
int DepofisSatirlariYukle(ormo::db::Connection& Baglanti, const DepofisKaydi& Baslik, int Mod);

class DepofisSatirGirisi {
public:
    explicit DepofisSatirGirisi(ormo::db::Connection& Baglanti);

    // A code committed in the code or name column: the card of that Stokkod, else of that
    // Barkod, goes on the line; no match keeps the line as typed (without a card); an empty code
    // empties the line. Then the line is recomputed.
    void KodGirildi(int Anahtar, const QString& Kod, const DepofisSatirOrtami& O);
    // Card Stsirano on the line (the picker's choice): the same-item warning, the card's names,
    // units and colour/size marks, quantity Stilkdeger (1 when 0) on a plain line without one,
    // price Fiyat1 when the line has none; then the recompute.
    void KartYaz(int Anahtar, int Stsirano, const DepofisSatirOrtami& O);
    // Another unit: the price of the base unit (OrgFiyat) times the unit's factor.
    void BirimDegisti(int Anahtar, const QString& Birim, const DepofisSatirOrtami& O);
    // Asilmik from the quantity and the unit, Tutar, and the warning when what is left of the
    // card in the source warehouse goes below zero.
    void Hesapla(int Anahtar, const DepofisSatirOrtami& O);
    // Another source warehouse: every line's quantity on hand is that warehouse's.
    void KaynakDegisti(const DepofisSatirOrtami& O);

private:
    ormo::db::Connection& c_;
};

struct DepofisToplami {
    double Tutar = 0;
    double Miktar = 0;
};
DepofisToplami DepofisToplamHesapla(ormo::db::Connection& Baglanti);

// The lines' check before the transfer is confirmed, in line order: a card that is gone ("…"
// with the line's code), a code without a card, no line with a code. Empty when the lines pass;
// Satirsay is then the number of lines with a code.
QString DepofisSatirKontrolu(ormo::db::Connection& Baglanti, int& Satirsay);

// The lines and colour/size rows as the transfer writer takes them.
std::vector<DepoharKaydi> DepofisCalismaSatirlari(ormo::db::Connection& Baglanti);
std::vector<DepoRenkBeden> DepofisRenkBedenSatirlari(ormo::db::Connection& Baglanti);

// The "F8" proposal: Onek followed by the largest whole number that follows Onek in a stored
// transfer number, plus one (Onek + "1" when none does); numbers whose rest is not a whole
// number are passed over. Without a prefix, over the numbers that are whole numbers themselves.
QString DepofisNoVer(ormo::db::Connection& Baglanti, const QString& Onek);
