#pragma once

#include "stock/belge_hesap.h"

#include <array>
#include <vector>

struct SiparisKaydi;

// The totals of an order from its lines (the lines follow the shared line arithmetic with the
// order's rules, SiparisSatirKurallari). An order has no ÖTV; its VAT total is the lines' average
// rate applied to what the discounts leave, and the VAT and the grand total are rounded to 2
// decimals.

FaturaHesapAyarlari SiparisSatirKurallari();

// Sums of the lines into the header (Smiktartop, Saratoplam, Ssatisktop, Skdvoran), then the
// general discounts and totals.
void SipToplamHesapla(const std::vector<FaturaSatiri>& Satirlar, SiparisKaydi& B);
// The five chained general discounts Ssoniskor1 … 5 on what the line discounts leave, then the
// totals.
void SipGenelIskontoHesapla(SiparisKaydi& B);
// Rate of general discount level Seviye (1-5) from the amount typed into it; Tutarlar are the
// amounts the five fields show. The rate is stored at that level and returned.
double SipGenelIskontoOranBul(SiparisKaydi& B, int Seviye, const std::array<double, 5>& Tutarlar);
// What the general discounts leave after level Seviye, for its label; 0 while it has no amount.
double SipGenelIskontoKalani(const SiparisKaydi& B, int Seviye);
