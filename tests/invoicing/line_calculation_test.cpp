/*
 * Checks the invoice arithmetic with worked examples, without a database. Most tests list input
 * lines, a header, settings and the values expected; denetle copies each example, runs it through
 * the line calculation, the totals and the invoice-level discount in that order, and compares the
 * listed fields within 1e-9. The header carries state from one step to the next, so the order
 * matters, and one test stops between the last two steps to look at the values there. The
 * remaining tests call the smaller helpers directly: rate from a typed amount, remainder per level
 * and currency amount.
 */
#include "stock/belge_hesap.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One value to check after the run: a column of line `satir`, or a header field (satir -1).
struct Deger {
    const char* ad;
    int satir;
    // A pointer to a line member. Just one of s and b is set, and the sign of satir tells denetle
    // which one to follow; the other is null and must not be dereferenced.
    double FaturaSatiri::*s;
    double FaturaToplamlari::*b;
    double beklenen;
};

// #alan turns the column into the text shown on failure and the same token forms the member
// pointer, so the name printed cannot differ from the column compared, and a misspelt column does
// not compile.
#define SATIR(i, alan, v)                                                                          \
    Deger {                                                                                        \
#alan, i, &FaturaSatiri::alan, nullptr, v                                                  \
    }
// The line index -1 marks a header value. The initialisers follow the field order of Deger, so
// reordering that struct would break both macros.
#define BASLIK(alan, v)                                                                            \
    Deger {                                                                                        \
#alan, -1, nullptr, &FaturaToplamlari::alan, v                                             \
    }

// One example: inputs first, then what to expect. Columns left out of beklenen are not checked at
// all, so an example says nothing about them.
struct Ornek {
    const char* ad;
    std::vector<FaturaSatiri> satirlar;
    FaturaToplamlari baslik;
    FaturaHesapAyarlari ayar;
    // Matters when it names the discount amount: with "Dfisktutar", 15 typed on 200 gives the rate
    // 7.5. The empty text stands for no particular column, and the amount then follows from the
    // rate.
    const char* alan; // the column the user changed on every line
    std::vector<Deger> beklenen;
};

// Slots as Kdvorans {18, 8, 1, 0} fills them: the fifth slot stays unused.
FaturaToplamlari dilimli(FaturaToplamlari b = {}) {
    // Slot 4 keeps its 0 and so serves the VAT-free rate. The parameter is a copy, so an example
    // can set its own discounts or withholding in the call and get them back with the rates added.
    b.Fkdvor1 = 18;
    b.Fkdvor2 = 8;
    b.Fkdvor3 = 1;
    return b;
}

// The order the dialog runs after a change of a line.
void diyalogSirasiyla(Ornek& o) {
    // Each line must be finished before the totals add it up. ToplamHesapla still works with the
    // discount stored in the header, so SonIskontoHesapla has to come last to bring discount, VAT
    // and total into step.
    for (FaturaSatiri& s : o.satirlar)
        SatirHesapla(s, QString::fromLatin1(o.alan), o.ayar);
    ToplamHesapla(o.satirlar, o.baslik, o.ayar);
    SonIskontoHesapla(o.satirlar, o.baslik, o.ayar);
}

void denetle(const std::vector<Ornek>& ornekler) {
    // A copy by intent: the calculation writes into the lines and the header, while the table of
    // examples is const.
    for (Ornek o : ornekler) {
        diyalogSirasiyla(o);
        for (const Deger& d : o.beklenen) {
            // at() throws on a line index the example does not have, where operator[] would read
            // past the end.
            const double bulunan = d.satir < 0 ? o.baslik.*(d.b) : o.satirlar.at(d.satir).*(d.s);
            EXPECT_NEAR(bulunan, d.beklenen, 1e-9) << o.ad << ": " << d.ad;
        }
    }
}

// With price 1000 the tax is 10 % of it, 100. An invoice-level discount of 100 leaves that tax as
// it is: 1000 - 100 + 100 = 1000 is the VAT base, and 18 % of it gives 180 and a total of 1180.
FaturaSatiri otvliSatir(double Fiyat, double Oran) {
    return {.Dffiyat = Fiyat, .Dfmiktar = 1, .Dfotvvar = 2, .Dfotvoran = 10, .Dfkdvoran = Oran};
}

} // namespace

// Ordinary cases, with some on rates outside the slots and on empty input. Chained levels each
// work on what the level before left and are not rounded: 200 gives 20, 180 gives 9, 171 gives
// 8.55, 162.45 gives 8.1225.
TEST(FaturaHesap, WorkedExamples) {
    // One third of the VAT is withheld: 180 / 3 = 60, so the total falls from 1180 to 1120.
    FaturaToplamlari tevkifatli = dilimli({.Fsoniskor1 = 10, .ETevkifator = 1, .ETevkifpayda = 3});
    // A rate in no slot still counts in the VAT total: 7 % of 90 is 6.30. The single-rate setting
    // puts that amount in slot 1 but leaves the slot's base at 0; without the setting no slot gets
    // it. In the last example the weight tax is 1.5 x 2 x 4 = 12, and the fully discounted line
    // keeps its own VAT of 2.16, which the header leaves out: 100 + 12 + 18 = 130.
    denetle({
        {"3 x 0,333",
         {{.Dffiyat = 0.333, .Dfmiktar = 3}},
         {},
         {},
         "",
         {SATIR(0, Dfaratutar, 1.00)}},
        {"two chained levels",
         {{.Dffiyat = 200, .Dfmiktar = 1, .Dfiskor1 = 10, .Dfiskor2 = 5}},
         {},
         {},
         "",
         {SATIR(0, Dfisktutar1, 20), SATIR(0, Dfisktutar2, 9), SATIR(0, Dfisktutar3, 0)}},
        {"five chained levels",
         {{.Dffiyat = 200,
           .Dfmiktar = 1,
           .Dfiskor1 = 10,
           .Dfiskor2 = 5,
           .Dfiskor3 = 5,
           .Dfiskor4 = 5,
           .Dfiskor5 = 5}},
         {},
         {},
         "",
         {SATIR(0, Dfisktutar1, 20), SATIR(0, Dfisktutar2, 9), SATIR(0, Dfisktutar3, 8.55),
          SATIR(0, Dfisktutar4, 8.1225), SATIR(0, Dfisktutar5, 7.716375)}},
        {"typed discount amount gives the rate",
         {{.Dffiyat = 200, .Dfmiktar = 1, .Dfisktutar = 15}},
         {},
         {},
         "Dfisktutar",
         {SATIR(0, Dfiskoran, 7.5), SATIR(0, Dfisktutar, 15), SATIR(0, Dftutar, 185)}},
        {"OTV by rate enters the VAT base",
         {{.Dffiyat = 200,
           .Dfmiktar = 1,
           .Dfiskoran = 10,
           .Dfotvvar = 2,
           .Dfotvoran = 10,
           .Dfkdvoran = 18}},
         {},
         {},
         "",
         {SATIR(0, Dfisktutar, 20), SATIR(0, Dfotvtut, 18), SATIR(0, Dfkdvtutar, 35.64),
          SATIR(0, Dftutar, 233.64)}},
        {"unit 2 converts without free goods",
         {{.Dffiyat = 5,
           .Dfmiktar = 2,
           .Dfmalfazlasi = 1,
           .Dfbirim = QStringLiteral("KOLİ"),
           .Dfbirim2 = QStringLiteral("KOLİ"),
           .Dfbirim3 = QStringLiteral("PALET"),
           .Dfbir2mik = 12,
           .Dfbir3mik = 480}},
         {},
         {},
         "",
         {SATIR(0, Dfasilmik, 24)}},
        {"invoice-level discount, OTV and one rate",
         {otvliSatir(1000, 18)},
         dilimli({.Fsoniskor1 = 10, .EKur = 20, .EKur2 = 40}),
         {},
         "",
         {BASLIK(Fsonisktop, 100), BASLIK(Fsoniskor, 10), BASLIK(Fotvtop, 100),
          BASLIK(Fkdvtop, 180), BASLIK(Fkdvmik1, 180), BASLIK(Fkdvmatrah1, 1000),
          BASLIK(Fkdvmik2, 0), BASLIK(Fkdvoran, 18), BASLIK(Ffatgisktop, 100),
          BASLIK(Ffatgiskor, 10), BASLIK(Ftutar, 1180), BASLIK(EDoviz, 59), BASLIK(EDoviz2, 29.5)}},
        {"withholding 1 / 3",
         {otvliSatir(1000, 18)},
         tevkifatli,
         {},
         "",
         {BASLIK(Fkdvtop, 180), BASLIK(Ftevkiftut, 60), BASLIK(Ftutar, 1120)}},
        {"hand-typed rate in no slot, single rate",
         {{.Dffiyat = 100, .Dfmiktar = 1, .Dfkdvoran = 7}},
         dilimli({.Fsoniskor1 = 10}),
         {.Tekkrs = 1},
         "",
         {BASLIK(Fkdvtop, 6.30), BASLIK(Fkdvmik1, 6.30), BASLIK(Fkdvmatrah1, 0),
          BASLIK(Ftutar, 96.30)}},
        {"hand-typed rate in no slot, without the single-rate rule",
         {{.Dffiyat = 100, .Dfmiktar = 1, .Dfkdvoran = 7}},
         dilimli({.Fsoniskor1 = 10}),
         {},
         "",
         {BASLIK(Fkdvtop, 6.30), BASLIK(Fkdvmik1, 0), BASLIK(Fkdvmatrah1, 0), BASLIK(Fkdvmik2, 0),
          BASLIK(Fkdvmik3, 0)}},
        {"only empty lines",
         {{}, {}},
         dilimli({.Fsoniskor1 = 10, .ETevkifator = 1, .ETevkifpayda = 3, .EKur = 30}),
         {.Tekkrs = 1},
         "",
         {BASLIK(FTopMiktar, 0), BASLIK(Faratoplam, 0), BASLIK(Fsonisktop, 0), BASLIK(Fkdvtop, 0),
          BASLIK(Fkdvmik1, 0), BASLIK(Fkdvoran, 0), BASLIK(Ftevkiftut, 0), BASLIK(Ftutar, 0),
          BASLIK(EDoviz, 0)}},
        {"no lines", {}, dilimli({.EKur = 30}), {}, "", {BASLIK(Ftutar, 0), BASLIK(EDoviz, 0)}},
        {"fully discounted line with OTV by weight forms no VAT group",
         {{.Dffiyat = 100,
           .Dfmiktar = 2,
           .Dfiskoran = 100,
           .Dfotvvar = 1,
           .Dfagirlik = 1.5,
           .Dfkdvoran = 18},
          {.Dffiyat = 100, .Dfmiktar = 1, .Dfkdvoran = 18}},
         dilimli(),
         {.OtvKgFiyati = 4},
         "",
         {SATIR(0, Dfotvtut, 12), SATIR(0, Dfkdvtutar, 2.16), BASLIK(Fkdvtop, 18),
          BASLIK(Fkdvmatrah1, 100), BASLIK(Fotvtop, 12), BASLIK(Ftutar, 130)}},
    });
}

// Limits of a single line. Rates above 100 are written back as 100, so no amount turns negative,
// and a typed discount of 250 on 200 is cut to 200.
TEST(FaturaHesap, LineEdgeCases) {
    // 18 % of 30.027 is 5.40486, rounded to 5.40; 18 % of 30.03 is 5.4054, rounded to 5.41. On
    // quantity 0 there is no gross amount to divide the typed 15 by, so the old rate 5 stays and
    // the amount becomes 0. Free goods count only when the line is not converted: 2 + 1 = 3.
    denetle({
        // 3 x 10,009 = 30,027: the VAT of the exact amount is a penny below that of 30,03.
        {"single-rate VAT on the exact amount",
         {{.Dffiyat = 10.009, .Dfmiktar = 3, .Dfkdvoran = 18}},
         {},
         {.Tekkrs = 1},
         "",
         {SATIR(0, Dfaratutar, 30.03), SATIR(0, Dfkdvtutar, 5.40), SATIR(0, Dftutar, 35.43)}},
        {"VAT on the rounded amount",
         {{.Dffiyat = 10.009, .Dfmiktar = 3, .Dfkdvoran = 18}},
         {},
         {},
         "",
         {SATIR(0, Dfkdvtutar, 5.41), SATIR(0, Dftutar, 35.44)}},
        {"units: 3 wins over a like-named 2; free goods in unit 1; no unit names",
         {{.Dfmiktar = 2,
           .Dfbirim = QStringLiteral("KUTU"),
           .Dfbirim2 = QStringLiteral("KUTU"),
           .Dfbirim3 = QStringLiteral("KUTU"),
           .Dfbir2mik = 6,
           .Dfbir3mik = 10},
          {.Dfmiktar = 2,
           .Dfmalfazlasi = 1,
           .Dfbirim = QStringLiteral("ADET"),
           .Dfbirim2 = QStringLiteral("KOLİ"),
           .Dfbir2mik = 12},
          {.Dfmiktar = 2, .Dfmalfazlasi = 1, .Dfbir2mik = 12}},
         {},
         {},
         "",
         {SATIR(0, Dfasilmik, 20), SATIR(1, Dfasilmik, 3), SATIR(2, Dfasilmik, 3)}},
        {"an unknown OTV mode keeps the amount",
         {{.Dffiyat = 100, .Dfmiktar = 1, .Dfotvvar = 3, .Dfkdvoran = 10, .Dfotvtut = 7}},
         {},
         {},
         "",
         {SATIR(0, Dfotvtut, 7), SATIR(0, Dfkdvtutar, 10.70), SATIR(0, Dftutar, 117.70)}},
        {"a line rate above 100 % discounts the whole amount",
         {{.Dffiyat = 200, .Dfmiktar = 1, .Dfiskoran = 150, .Dfkdvoran = 18}},
         {},
         {},
         "",
         {SATIR(0, Dfiskoran, 100), SATIR(0, Dfisktutar, 200), SATIR(0, Dfkdvtutar, 0),
          SATIR(0, Dftutar, 0)}},
        {"a chained level above 100 % leaves nothing for the next",
         {{.Dffiyat = 200, .Dfmiktar = 1, .Dfiskor1 = 120, .Dfiskor2 = 50}},
         {},
         {},
         "",
         {SATIR(0, Dfiskor1, 100), SATIR(0, Dfisktutar1, 200), SATIR(0, Dfisktutar2, 0)}},
        {"a typed discount above the gross amount",
         {{.Dffiyat = 200, .Dfmiktar = 1, .Dfisktutar = 250}},
         {},
         {},
         "Dfisktutar",
         {SATIR(0, Dfiskoran, 100), SATIR(0, Dfisktutar, 200), SATIR(0, Dftutar, 0)}},
        {"a typed discount on quantity 0 keeps the rate and discounts nothing",
         {{.Dffiyat = 10, .Dfmiktar = 0, .Dfiskoran = 5, .Dfisktutar = 15, .Dfkdvoran = 18}},
         {},
         {},
         "Dfisktutar",
         {SATIR(0, Dfiskoran, 5), SATIR(0, Dfisktutar, 0), SATIR(0, Dfkdvtutar, 0),
          SATIR(0, Dftutar, 0)}},
        {"a column name in other letter case is the same column",
         {{.Dffiyat = 200, .Dfmiktar = 1, .Dfisktutar = 15}},
         {},
         {},
         "DFISKTUTAR",
         {SATIR(0, Dfiskoran, 7.5)}},
    });
}

// Limits of the header. Two levels of 10 and 5 on 1000 take 100 and 45, together 14.5 %, and VAT
// is due on the remaining 855. The withheld part is capped at the VAT itself, and a zero
// denominator withholds nothing.
TEST(FaturaHesap, HeaderEdgeCases) {
    // In the last example the 5 % line has no slot: its VAT of 5 is in the total 36 + 8 + 5 = 49
    // but in no slot, even with the single-rate setting, since the invoice has several rates. The
    // effective rate is 49 / 500 = 9.8 %.
    denetle({
        {"two chained invoice-level levels",
         {{.Dffiyat = 1000, .Dfmiktar = 1, .Dfkdvoran = 18}},
         dilimli({.Fsoniskor1 = 10, .Fsoniskor2 = 5}),
         {},
         "",
         {BASLIK(Fsonisktop1, 100), BASLIK(Fsonisktop2, 45), BASLIK(Fsonisktop, 145),
          BASLIK(Fsoniskor, 14.5), BASLIK(Fkdvtop, 153.90), BASLIK(Ftutar, 1008.90)}},
        {"invoice-level discount on what the line discounts leave",
         {{.Dffiyat = 1000, .Dfmiktar = 1, .Dfiskoran = 20, .Dfkdvoran = 18}},
         dilimli({.Fsoniskor1 = 10}),
         {},
         "",
         {BASLIK(Fsatisktop, 200), BASLIK(Fsatiskor, 20), BASLIK(Fsonisktop, 80),
          BASLIK(Ffatgisktop, 280), BASLIK(Ffatgiskor, 28), BASLIK(Fkdvtop, 129.60),
          BASLIK(Ftutar, 849.60)}},
        {"an invoice-level rate above 100 %",
         {{.Dffiyat = 1000, .Dfmiktar = 1, .Dfkdvoran = 18}},
         dilimli({.Fsoniskor1 = 150, .Fsoniskor2 = 10}),
         {},
         "",
         {BASLIK(Fsoniskor1, 100), BASLIK(Fsonisktop, 1000), BASLIK(Fsonisktop2, 0),
          BASLIK(Fkdvtop, 0), BASLIK(Ftutar, 0)}},
        {"a withholding ratio above 1 withholds the VAT only",
         {otvliSatir(1000, 18)},
         dilimli({.Fsoniskor1 = 10, .ETevkifator = 3, .ETevkifpayda = 1}),
         {},
         "",
         {BASLIK(Ftevkiftut, 180), BASLIK(Ftutar, 1000)}},
        {"withholding without a denominator",
         {otvliSatir(1000, 18)},
         dilimli({.ETevkifator = 1}),
         {},
         "",
         {BASLIK(Ftevkiftut, 0)}},
        {"after-tax expense",
         {{.Dffiyat = 100, .Dfmiktar = 1, .Dfkdvoran = 18}},
         dilimli({.EVersongid = 12.5}),
         {},
         "",
         {BASLIK(Versongid, 12.5), BASLIK(Ftutar, 130.50)}},
        {"several rates fill their slots; a VAT-free group fills one slot",
         {{.Dffiyat = 100, .Dfmiktar = 1, .Dfkdvoran = 18},
          {.Dffiyat = 50, .Dfmiktar = 2, .Dfkdvoran = 18},
          {.Dffiyat = 100, .Dfmiktar = 1, .Dfkdvoran = 8},
          {.Dffiyat = 100, .Dfmiktar = 1, .Dfkdvoran = 0},
          {.Dffiyat = 100, .Dfmiktar = 1, .Dfkdvoran = 5}},
         dilimli(),
         {.Tekkrs = 1},
         "",
         {BASLIK(Fkdvmik1, 36), BASLIK(Fkdvmatrah1, 200), BASLIK(Fkdvmik2, 8),
          BASLIK(Fkdvmatrah2, 100), BASLIK(Fkdvmik3, 0), BASLIK(Fkdvmatrah3, 0),
          BASLIK(Fkdvmatrah4, 100), BASLIK(Fkdvmatrah5, 0), BASLIK(Fkdvtop, 49),
          BASLIK(Fkdvoran, 9.8), BASLIK(Ftutar, 549)}},
    });
}

// Before SonIskontoHesapla catches up, the discount of the last run is on a smaller net amount;
// the single-rate rule then raises the VAT, in the slot of the invoice's own rate.
TEST(FaturaHesap, SingleRateRaiseStaysInTheRatesSlot) {
    // The rate 8 belongs to slot 2. A raise booked into slot 1 by mistake would therefore show at
    // once.
    std::vector<FaturaSatiri> satirlar = {{.Dffiyat = 2000, .Dfmiktar = 1, .Dfkdvoran = 8}};
    const FaturaHesapAyarlari ayar{.Tekkrs = 1};
    SatirHesapla(satirlar[0], QString(), ayar);
    FaturaToplamlari b = dilimli({.Fsoniskor1 = 10});
    // Set by hand to play the header of an earlier run: the rate still fits, but the amount is
    // that of half the present net.
    b.Fsoniskor = 10;
    b.Fsonisktop = 100; // from a net amount of 1000

    // By the rate alone the VAT would be 144; the stored amount of 100 leaves a base of 1900 and
    // so 152. The difference of 8 has to land in slot 2.
    ToplamHesapla(satirlar, b, ayar);
    EXPECT_NEAR(b.Fkdvmik2, 152, 1e-9); // 8 % of 2000 - 100, not 8 % of 1800
    EXPECT_NEAR(b.Fkdvmik1, 0, 1e-9);
    EXPECT_NEAR(b.Fkdvtop, 152, 1e-9);

    // The discount is now taken afresh as 10 % of 2000, and the raise disappears with it: 1800 +
    // 144 = 1944.
    SonIskontoHesapla(satirlar, b, ayar);
    EXPECT_NEAR(b.Fsonisktop, 200, 1e-9);
    EXPECT_NEAR(b.Fkdvmik2, 144, 1e-9);
    EXPECT_NEAR(b.Fkdvtop, 144, 1e-9);
    EXPECT_NEAR(b.Ftutar, 1944, 1e-9);
}

// Turns a typed amount back into a rate of what the earlier levels left. Level 2 with 81 typed
// after 90: 900 - 90 = 810, so 10 %.
TEST(FaturaHesap, InvoiceDiscountRateFromTypedAmount) {
    struct Durum {
        // Counted from 1, unlike the index into tutarlar.
        int seviye;
        std::array<double, 5> tutarlar;
        double oran;
    };
    const Durum durumlar[] = {
        {1, {90, 0, 0, 0, 0}, 10}, // on 1000 less the line discount 100
        {2, {90, 81, 0, 0, 0}, 10},   {1, {1200, 0, 0, 0, 0}, 100}, // more than the net amount
        {3, {500, 400, 10, 0, 0}, 0},                               // nothing left to discount
        {5, {0, 0, 0, 0, 90}, 10},
    };
    for (const Durum& d : durumlar) {
        FaturaToplamlari b{};
        // These two are the only inputs from the header here; the base for level 1 is 1000 - 100 =
        // 900.
        b.Faratoplam = 1000;
        b.Fsatisktop = 100;
        // With 500 and 400 taken before it, level 3 has a base of 0; the rate is then 0 instead of
        // a division by zero.
        EXPECT_NEAR(IskontoTutarindanOran(b, d.seviye, d.tutarlar), d.oran, 1e-9) << d.seviye;
        // Read after the call, because the function also stores the rate in the header; the loop
        // checks both the result and the stored field.
        const double oranlar[] = {b.Fsoniskor1, b.Fsoniskor2, b.Fsoniskor3, b.Fsoniskor4,
                                  b.Fsoniskor5};
        EXPECT_NEAR(oranlar[d.seviye - 1], d.oran, 1e-9) << d.seviye;
    }
}

// Level 1 leaves 1000 - 100 = 900. Level 2 has no rate and is passed over, so level 3 takes half
// of 900 and leaves 450.
TEST(FaturaHesap, RemainderLabelsOfTheInvoiceLevels) {
    std::vector<FaturaSatiri> satirlar = {{.Dffiyat = 1000, .Dfmiktar = 1}};
    SatirHesapla(satirlar[0], QString(), {});
    FaturaToplamlari b = dilimli({.Fsoniskor1 = 10, .Fsoniskor3 = 50});
    ToplamHesapla(satirlar, b, {});
    // The remainders are read from the header, so the level amounts must have been worked out
    // first.
    SonIskontoHesapla(satirlar, b, {});
    EXPECT_NEAR(SonIskontoKalani(b, 1), 900, 1e-9);
    EXPECT_NEAR(SonIskontoKalani(b, 2), 0, 1e-9); // a level without an amount shows 0
    EXPECT_NEAR(SonIskontoKalani(b, 3), 450, 1e-9);
}

// 1180 / 29.5 = 40. A rate of 0 gives exactly 0 and does not divide.
TEST(FaturaHesap, CurrencyAmountNeedsARate) {
    EXPECT_NEAR(DovizKarsiligi(1180, 29.5), 40, 1e-9);
    EXPECT_EQ(DovizKarsiligi(1180, 0), 0);
}
