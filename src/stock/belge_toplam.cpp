/*
 * Forms a document's totals in stages: sums and an average VAT rate from the lines, then the
 * chained general discounts, then the grand total. The stages share B, so after a change of lines
 * BelgeToplamHesapla has to run before BelgeGenelIskontoHesapla; both end in
 * BelgeGenelToplamHesapla.
 */
#include "stock/belge_toplam.h"

#include "shell/util/numbers_text_dates.h"

namespace {

double yuvarla(double x, const BelgeToplamKurallari& K) {
    return K.Yuvarlanir ? Yuvarla(2, x) : x;
}

double taban(const BelgeToplamlari& B) {
    return B.Aratoplam - B.Satisktop;
}

} // namespace

void BelgeToplamHesapla(const std::vector<FaturaSatiri>& Satirlar, BelgeToplamlari& B,
                        const BelgeToplamKurallari& K) {
    double miktar = 0, ara = 0, kdv = 0, isk = 0, otv = 0;
    for (const FaturaSatiri& s : Satirlar) {
        miktar += s.Dfmiktar;
        ara += s.Dfaratutar;
        kdv += s.Dfkdvtutar;
        isk += s.Dfisktutar;
        otv += s.Dfotvtut;
    }
    B.Miktar = miktar;
    B.Aratoplam = ara;
    B.Satisktop = isk;
    B.Otv = otv;
    B.Kdvtop = yuvarla(kdv, K);
    // Subtotal 1000, line discounts 100 and VAT 180 without ÖTV give a base of 900 and a rate of
    // 20, later applied to what the general discounts leave.
    const double matrah = ara - isk + otv;
    B.Kdvoran = matrah != 0 ? B.Kdvtop / matrah * 100 : 0;
    BelgeGenelToplamHesapla(B, K);
}

void BelgeGenelIskontoHesapla(BelgeToplamlari& B, const BelgeToplamKurallari& K) {
    const double b = taban(B);
    double kalan = b, toplam = 0;
    // Rates 10 and 5 on 900 give 90 and then 40.5 on the remaining 810: together 130.5, or 14.5
    // percent and not 15.
    for (size_t i = 0; i < 5; ++i) {
        B.GenelTutar[i] = kalan * B.GenelOran[i] / 100;
        kalan -= B.GenelTutar[i];
        toplam += B.GenelTutar[i];
    }
    B.Soniskor = b != 0 ? toplam / b * 100 : 0;
    B.Sonisktop = toplam;
    BelgeGenelToplamHesapla(B, K);
}

void BelgeGenelToplamHesapla(BelgeToplamlari& B, const BelgeToplamKurallari& K) {
    // Keeps the divisions below from a zero subtotal. Miktar and the general discount fields keep
    // their values.
    if (B.Aratoplam == 0) {
        B.Satiskor = B.Satisktop = B.Giskor = B.Gisktop = B.Otv = 0;
        B.Kdvoran = B.Kdvtop = B.Tutar = 0;
        return;
    }
    B.Satiskor = B.Satisktop / B.Aratoplam * 100;
    B.Gisktop = B.Satisktop + B.Sonisktop;
    B.Giskor = B.Gisktop / B.Aratoplam * 100;
    const double net = B.Aratoplam - B.Gisktop + B.Otv;
    B.Kdvtop = yuvarla(net * B.Kdvoran / 100, K);
    B.Tutar = yuvarla(net + B.Kdvtop, K);
}

double BelgeGenelIskontoOranBul(BelgeToplamlari& B, int Seviye,
                                const std::array<double, 5>& Tutarlar) {
    if (Seviye < 1 || Seviye > 5)
        return 0;
    double kalan = taban(B);
    // Takes off only the levels before Seviye: 40.5 typed at level 2 after 90 on 900 gives 40.5 /
    // 810, a rate of 5.
    for (size_t i = 0; i + 1 < static_cast<size_t>(Seviye); ++i)
        kalan -= Tutarlar[i];
    const double oran = kalan != 0 ? Tutarlar[static_cast<size_t>(Seviye - 1)] / kalan * 100 : 0;
    B.GenelOran[static_cast<size_t>(Seviye - 1)] = oran;
    return oran;
}

double BelgeGenelIskontoKalani(const BelgeToplamlari& B, int Seviye) {
    if (Seviye < 1 || Seviye > 5 || B.GenelTutar[static_cast<size_t>(Seviye - 1)] == 0)
        return 0;
    double kalan = taban(B);
    // Level Seviye itself is taken off too: 900 less 90 and 40.5 leaves 769.5 after level 2.
    for (size_t i = 0; i < static_cast<size_t>(Seviye); ++i)
        kalan -= B.GenelTutar[i];
    return kalan;
}
