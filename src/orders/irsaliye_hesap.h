#pragma once

#include "stock/belge_hesap.h"

#include <array>
#include <vector>

struct IrsaliyeKaydi;

// The totals of a delivery note from its lines (the lines themselves follow the shared line
// arithmetic with the note's rules, IrsaliyeSatirKurallari). A note has no ÖTV; its VAT total
// is the average rate of the lines applied to what the discounts leave.

FaturaHesapAyarlari IrsaliyeSatirKurallari(bool FiyatHakki);

// Sums of the lines into the header (Itopmiktar, Iaratoplam, Isatisktop, Ikdvtop, Ikdvoran),
// then IrsGenelToplamHesapla.
void IrsToplamHesapla(const std::vector<FaturaSatiri>& Satirlar, IrsaliyeKaydi& B);
// The five chained general discounts Isoniskor1 … 5 on what the line discounts leave, then
// IrsGenelToplamHesapla.
void IrsGenelIskontoHesapla(IrsaliyeKaydi& B);
// Discount rates, VAT total and grand total from the sums and the general discounts.
void IrsGenelToplamHesapla(IrsaliyeKaydi& B);
// Rate of general discount level Seviye (1-5) from the amount typed into it; Tutarlar are the
// amounts the five fields show. The rate is stored at that level and returned.
double IrsGenelIskontoOranBul(IrsaliyeKaydi& B, int Seviye, const std::array<double, 5>& Tutarlar);
// What the general discounts leave after level Seviye, for its label; 0 while it has no amount.
double IrsGenelIskontoKalani(const IrsaliyeKaydi& B, int Seviye);
