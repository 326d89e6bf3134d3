/*
 * Checks the arithmetic of an order's totals in memory, without a database. Lines are worked out
 * first under the order rules, then summed into the order record, where the general discounts, tax
 * and total are set. The second test goes the other way and turns typed amounts into rates.
 */
#include "orders/siparis_hesap.h"
#include "orders/siparis_record.h"
#include "shell/util/numbers_text_dates.h"

#include <gtest/gtest.h>

namespace {

// The empty field name means that no field was typed last, so the amounts follow from the rates
// given here.
FaturaSatiri sipSatir(double Miktar, double Fiyat, double Kdv, double Iskoran = 0) {
    FaturaSatiri s;
    s.Dfmiktar = Miktar;
    s.Dffiyat = Fiyat;
    s.Dfkdvoran = Kdv;
    s.Dfiskoran = Iskoran;
    SatirHesapla(s, QString(), SiparisSatirKurallari());
    return s;
}

TEST(SiparisToplam, GeneralDiscountChainAndRoundedTotals) {
    struct Durum {
        const char* ad;
        std::vector<FaturaSatiri> satirlar;
        std::array<double, 5> oranlar;
        double sonisktop, soniskor, kdvtop, tutar;
        std::array<double, 2> kalanlar; // after levels 1 and 2
    };
    // In the chain, 190 of 1,000 is an effective 19 %, and tax is 18 % of the 810 left: 145.8,
    // total 955.8. Mixed rates give 5.9994 + 5.3336 = 11.333, so 11.33; rounding each line's tax
    // gives the same here.
    const Durum durumlar[] = {
        // 10 and 10 on 1,000: 100 and 90, labels 900 and 810.
        {"chain", {sipSatir(10, 100, 18)}, {10, 10, 0, 0, 0}, 190, 19, 145.8, 955.8, {900, 810}},
        // Discount 3 alone takes its rate of the whole amount.
        {"third alone", {sipSatir(10, 100, 18)}, {0, 0, 10, 0, 0}, 100, 10, 162, 1062, {0, 0}},
        // Line discounts first: 1,000 less 10 % leaves 900 for the general ones.
        {"after line discounts",
         {sipSatir(10, 100, 18, 10)},
         {10, 0, 0, 0, 0},
         90,
         10,
         145.8,
         955.8,
         {810, 0}},
        // The effective rate of mixed lines, rounded once.
        {"mixed rates",
         {sipSatir(1, 33.33, 18), sipSatir(1, 66.67, 8)},
         {0, 0, 0, 0, 0},
         0,
         0,
         11.33,
         111.33,
         {0, 0}},
        {"no lines", {}, {10, 0, 0, 0, 0}, 0, 0, 0, 0, {0, 0}},
    };
    for (const Durum& d : durumlar) {
        SiparisKaydi b;
        b.Ssoniskor1 = d.oranlar[0];
        b.Ssoniskor2 = d.oranlar[1];
        b.Ssoniskor3 = d.oranlar[2];
        SipToplamHesapla(d.satirlar, b);
        // Discount amount and rate are rounded before comparing, as they may carry a binary
        // remainder. Tax and total are compared as they stand because the calculation has to round
        // them itself.
        EXPECT_DOUBLE_EQ(Yuvarla(6, b.Ssonisktop), d.sonisktop) << d.ad;
        EXPECT_DOUBLE_EQ(Yuvarla(6, b.Ssoniskor), d.soniskor) << d.ad;
        EXPECT_DOUBLE_EQ(b.Skdvtop, d.kdvtop) << d.ad;
        EXPECT_DOUBLE_EQ(b.Stutar, d.tutar) << d.ad;
        // A level without a rate shows 0, not the amount passed on to it: "third alone" expects 0
        // at both levels.
        EXPECT_DOUBLE_EQ(Yuvarla(6, SipGenelIskontoKalani(b, 1)), d.kalanlar[0]) << d.ad;
        EXPECT_DOUBLE_EQ(Yuvarla(6, SipGenelIskontoKalani(b, 2)), d.kalanlar[1]) << d.ad;
    }
}

TEST(SiparisToplam, TypedAmountBecomesTheRateOnWhatIsLeft) {
    SiparisKaydi b;
    b.Ssoniskor1 = 10;
    SipToplamHesapla({sipSatir(10, 100, 0)}, b);
    // 90 typed at level 2 on the 900 level 1 leaves: 10 %.
    EXPECT_DOUBLE_EQ(Yuvarla(6, SipGenelIskontoOranBul(b, 2, {100, 90, 0, 0, 0})), 10);
    // The return value above was not stored by the test, so 810 (1,000 - 100 - 90) also proves
    // that the rate was put into the record.
    SipGenelIskontoHesapla(b);
    EXPECT_DOUBLE_EQ(b.Stutar, 810);
    // A line discount typed as an amount: 50 of 200 is 25 %.
    FaturaSatiri s = sipSatir(2, 100, 0);
    s.Dfisktutar = 50;
    // The named field leads and its partner is worked out from it: here the amount gives the rate,
    // below 10 % of 200 gives 20.
    SatirHesapla(s, QStringLiteral("Dfisktutar"), SiparisSatirKurallari());
    EXPECT_DOUBLE_EQ(s.Dfiskoran, 25);
    s.Dfiskoran = 10;
    SatirHesapla(s, QStringLiteral("Dfiskoran"), SiparisSatirKurallari());
    EXPECT_DOUBLE_EQ(s.Dfisktutar, 20);
}

} // namespace
