#pragma once

#include <QString>
#include <array>
#include <vector>

// The arithmetic of a document line (invoice, delivery note, order …) and of the invoice's
// totals: the amounts and taxes of a line, the invoice-level discounts,
// the VAT per rate, the withholding, the grand total and its currency amounts. Every stored
// amount is rounded to 2 decimals through Yuvarla; rates and chained discount amounts stay
// unrounded. No database and no window here: the dialog and the work-table routines
// (dfatsatir_hesap.h) run these over their own copies of the values.

// The rules of one document's lines, with the settings they read.
struct FaturaHesapAyarlari {
    int Tekkrs = 0;           // 1: VAT on exact quantity × price, and the single-rate adjustment
    double OtvKgFiyati = 0;   // ÖTV per kilogram of a line taxed by weight
    bool OtvVar = true;       // false: the document carries no ÖTV, every line's is 0
    bool FiyatGirilir = true; // false (no price right): every line's price is 0
};

// A line of Dfatsatir as far as the arithmetic reads and writes it.
struct FaturaSatiri {
    int Sirano = 0; // row key of the work table

    double Dffiyat = 0;
    double Dfmiktar = 0;
    double Dfiskoran = 0;  // line discount rate; follows a typed amount
    double Dfisktutar = 0; // line discount amount; typed or from the rate
    double Dfiskor1 = 0, Dfiskor2 = 0, Dfiskor3 = 0, Dfiskor4 = 0, Dfiskor5 = 0;
    double Dfmalfazlasi = 0;
    QString Dfbirim{}, Dfbirim2{}, Dfbirim3{};
    double Dfbir2mik = 0, Dfbir3mik = 0; // unit 2 and unit 3 in unit 1
    int Dfotvvar = 0;                    // 0 no ÖTV, 1 by weight, 2 by rate
    double Dfagirlik = 0;
    double Dfotvoran = 0;
    double Dfkdvoran = 0;

    double Dfaratutar = 0;
    double Dfisktutar1 = 0, Dfisktutar2 = 0, Dfisktutar3 = 0, Dfisktutar4 = 0, Dfisktutar5 = 0;
    double Dfasilmik = 0;
    double Dfotvtut = 0;
    double Dfkdvtutar = 0;
    double Dftutar = 0;
};

// The header fields the totals read and write, under the names of the invoice header record,
// with the dialog's edits the totals take over (E...).
struct FaturaToplamlari {
    // VAT rate slots: the distinct rates of Kdvorans, highest first; unused slots are 0.
    double Fkdvor1 = 0, Fkdvor2 = 0, Fkdvor3 = 0, Fkdvor4 = 0, Fkdvor5 = 0;
    // Invoice-level discount rates, as typed or derived from a typed amount.
    double Fsoniskor1 = 0, Fsoniskor2 = 0, Fsoniskor3 = 0, Fsoniskor4 = 0, Fsoniskor5 = 0;
    double ETevkifator = 0, ETevkifpayda = 0; // withholding ratio, e.g. 1 / 3
    double EVersongid = 0;                    // after-tax expense
    double EKur = 0, EKur2 = 0;               // invoice currency and second currency rates

    double FTopMiktar = 0, FTopMiktar2 = 0, FTopMiktar3 = 0;
    double FHacimtop = 0, FBrutagtop = 0, FNetagtop = 0;
    double Faratoplam = 0;
    double Fsatisktop = 0, Fsatiskor = 0; // line discounts
    double Fsatisktop1 = 0, Fsatisktop2 = 0, Fsatisktop3 = 0, Fsatisktop4 = 0, Fsatisktop5 = 0;
    double Fmalfaztop = 0, Fmalfazor = 0;
    double Fsonisktop1 = 0, Fsonisktop2 = 0, Fsonisktop3 = 0, Fsonisktop4 = 0, Fsonisktop5 = 0;
    double Fsoniskor = 0, Fsonisktop = 0;   // invoice-level discounts together
    double Ffatgisktop = 0, Ffatgiskor = 0; // all discounts
    double Fotvtop = 0, Fotvoran = 0;
    double Fkdvmik1 = 0, Fkdvmik2 = 0, Fkdvmik3 = 0, Fkdvmik4 = 0, Fkdvmik5 = 0;
    double Fkdvmatrah1 = 0, Fkdvmatrah2 = 0, Fkdvmatrah3 = 0, Fkdvmatrah4 = 0, Fkdvmatrah5 = 0;
    double Fkdvtop = 0, Fkdvoran = 0;
    double Ftevkifor = 0, Fktevfpayda = 0, Ftevkiftut = 0;
    double Versongid = 0;
    double Ftutar = 0;
    double EDoviz = 0, EDoviz2 = 0; // the grand total in the two currencies
};

// A discount rate above 100 % would discount more than the amount it applies to.
double IskontoOraniSinirla(double Oran);

// Five chained discounts on Tutar: each level takes its rate of what the levels before it leave.
// Unrounded; rates above 100 % count as 100 %.
std::array<double, 5> IskontoZinciri(double Tutar, const std::array<double, 5>& Oranlar);

// Recalculates one line. Alan is the column the user changed ("Dfisktutar": the discount amount
// was typed and the rate follows it), or empty.
void SatirHesapla(FaturaSatiri& Satir, const QString& Alan, const FaturaHesapAyarlari& Ayarlar);

// The header totals over all lines (blank lines included; they carry no amounts), then
// GenelToplamHesapla. Uses the invoice-level discount as last computed by SonIskontoHesapla.
void ToplamHesapla(const std::vector<FaturaSatiri>& Satirlar, FaturaToplamlari& Baslik,
                   const FaturaHesapAyarlari& Ayarlar);

// Rates of the discounts, withholding, grand total and the currency amounts.
void GenelToplamHesapla(FaturaToplamlari& Baslik);

// The invoice-level discount chain on the lines' net amount as left by the last ToplamHesapla,
// then ToplamHesapla and GenelToplamHesapla.
void SonIskontoHesapla(const std::vector<FaturaSatiri>& Satirlar, FaturaToplamlari& Baslik,
                       const FaturaHesapAyarlari& Ayarlar);

// Rate of invoice-level discount level Seviye (1-5) from the amount typed into its edit; Tutarlar
// are the amounts the five edits show. Stores the rate at that level and returns it; a caller
// that recalculates then runs SonIskontoHesapla.
double IskontoTutarindanOran(FaturaToplamlari& Baslik, int Seviye,
                             const std::array<double, 5>& Tutarlar);

// What is left of the lines' net amount after invoice-level levels 1 to Seviye, for the label of
// that level; 0 while the level has no amount.
double SonIskontoKalani(const FaturaToplamlari& Baslik, int Seviye);

// An amount in a currency of the given rate; 0 without a rate.
double DovizKarsiligi(double Tutar, double Kur);
