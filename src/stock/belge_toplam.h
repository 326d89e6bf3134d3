#pragma once

#include "stock/belge_hesap.h"

#include <array>
#include <utility>
#include <vector>

// The totals of a document whose lines carry one effective VAT rate (delivery note, order): the
// sums of the lines, five chained general discounts on what the line discounts leave, and the VAT
// taken at the lines' average rate on what all discounts leave. The header of each document maps
// its own fields to these.
struct BelgeToplamlari {
    double Miktar = 0;
    double Aratoplam = 0;
    double Satisktop = 0, Satiskor = 0; // line discounts
    std::array<double, 5> GenelOran{};  // general discount rates
    std::array<double, 5> GenelTutar{}; // and amounts, unrounded
    double Soniskor = 0, Sonisktop = 0; // the general discounts together
    double Gisktop = 0, Giskor = 0;     // all discounts
    double Otv = 0;                     // ÖTV of the lines
    double Kdvoran = 0, Kdvtop = 0;
    double Tutar = 0;
};

// The document's own rounding: Yuvarlanir rounds the lines' VAT sum, the VAT total and the
// grand total to 2 decimals (an order); otherwise they stay as computed (a delivery note).
struct BelgeToplamKurallari {
    bool Yuvarlanir = false;
};

// Sums of the lines, the effective VAT rate, then BelgeGenelToplamHesapla.
void BelgeToplamHesapla(const std::vector<FaturaSatiri>& Satirlar, BelgeToplamlari& B,
                        const BelgeToplamKurallari& K);
// The five chained general discounts of the rates in B.GenelOran, then BelgeGenelToplamHesapla.
void BelgeGenelIskontoHesapla(BelgeToplamlari& B, const BelgeToplamKurallari& K);
// Discount rates, VAT total and grand total from the sums and the general discounts; all 0
// while the lines have no subtotal.
void BelgeGenelToplamHesapla(BelgeToplamlari& B, const BelgeToplamKurallari& K);
// Rate of general discount level Seviye (1-5) from the amount typed into it on what the levels
// before it leave; Tutarlar are the amounts the five fields show. Stored at that level and
// returned.
double BelgeGenelIskontoOranBul(BelgeToplamlari& B, int Seviye,
                                const std::array<double, 5>& Tutarlar);
// What the general discounts leave after level Seviye, for its label; 0 while it has no amount.
double BelgeGenelIskontoKalani(const BelgeToplamlari& B, int Seviye);

// Where a document's header record keeps each of the totals; Otv may be left null.
template <class K> struct BelgeToplamAlanlari {
    double K::*Miktar;
    double K::*Aratoplam;
    double K::*Satisktop;
    double K::*Satiskor;
    std::array<double K::*, 5> GenelOran;
    std::array<double K::*, 5> GenelTutar;
    double K::*Soniskor;
    double K::*Sonisktop;
    double K::*Gisktop;
    double K::*Giskor;
    double K::*Otv;
    double K::*Kdvoran;
    double K::*Kdvtop;
    double K::*Tutar;

    BelgeToplamlari al(const K& k) const {
        BelgeToplamlari t;
        for (const auto& [a, b] : eslesme(t))
            *b = k.*a;
        return t;
    }
    void ver(const BelgeToplamlari& t, K& k) const {
        BelgeToplamlari u = t;
        for (const auto& [a, b] : eslesme(u))
            k.*a = *b;
    }

private:
    std::vector<std::pair<double K::*, double*>> eslesme(BelgeToplamlari& t) const {
        std::vector<std::pair<double K::*, double*>> e = {
            {Miktar, &t.Miktar},     {Aratoplam, &t.Aratoplam}, {Satisktop, &t.Satisktop},
            {Satiskor, &t.Satiskor}, {Soniskor, &t.Soniskor},   {Sonisktop, &t.Sonisktop},
            {Gisktop, &t.Gisktop},   {Giskor, &t.Giskor},       {Kdvoran, &t.Kdvoran},
            {Kdvtop, &t.Kdvtop},     {Tutar, &t.Tutar}};
        if (Otv)
            e.emplace_back(Otv, &t.Otv);
        for (size_t i = 0; i < 5; ++i) {
            e.emplace_back(GenelOran[i], &t.GenelOran[i]);
            e.emplace_back(GenelTutar[i], &t.GenelTutar[i]);
        }
        return e;
    }
};

// The totals of a document over its header record K, by its field map and rounding.
template <class K> class BelgeToplamHesabi {
public:
    BelgeToplamHesabi(BelgeToplamAlanlari<K> Alanlar, BelgeToplamKurallari Kurallar)
        : a_(Alanlar), k_(Kurallar) {}

    void Toplam(const std::vector<FaturaSatiri>& Satirlar, K& B, bool GenelIskontoda) const {
        BelgeToplamlari t = a_.al(B);
        BelgeToplamHesapla(Satirlar, t, k_);
        if (GenelIskontoda)
            BelgeGenelIskontoHesapla(t, k_);
        a_.ver(t, B);
    }
    void GenelIskonto(K& B) const {
        BelgeToplamlari t = a_.al(B);
        BelgeGenelIskontoHesapla(t, k_);
        a_.ver(t, B);
    }
    void GenelToplam(K& B) const {
        BelgeToplamlari t = a_.al(B);
        BelgeGenelToplamHesapla(t, k_);
        a_.ver(t, B);
    }
    double OranBul(K& B, int Seviye, const std::array<double, 5>& Tutarlar) const {
        BelgeToplamlari t = a_.al(B);
        const double oran = BelgeGenelIskontoOranBul(t, Seviye, Tutarlar);
        a_.ver(t, B);
        return oran;
    }
    double Kalan(const K& B, int Seviye) const { return BelgeGenelIskontoKalani(a_.al(B), Seviye); }

private:
    BelgeToplamAlanlari<K> a_;
    BelgeToplamKurallari k_;
};
