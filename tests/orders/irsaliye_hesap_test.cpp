// The line arithmetic of a delivery note (the shared line rules with the note's own) and the
// note's totals.

#include "orders/irsaliye_hesap.h"
#include "orders/irsaliye_record.h"

#include <gtest/gtest.h>

namespace {

// An ADET line counts in its base unit, so the base quantity equals Miktar; KOLI is unit 2, worth
// 12.
FaturaSatiri satir(double Miktar, double Fiyat, double Iskoran, double Kdv) {
    FaturaSatiri s;
    s.Dfmiktar = Miktar;
    s.Dffiyat = Fiyat;
    s.Dfiskoran = Iskoran;
    s.Dfkdvoran = Kdv;
    s.Dfbirim = QStringLiteral("ADET");
    s.Dfbirim2 = QStringLiteral("KOLI");
    s.Dfbir2mik = 12;
    return s;
}

TEST(IrsaliyeHesap, LineCases) {
    struct Durum {
        const char* ad;
        FaturaSatiri s;
        const char* alan;
        bool fiyatHakki;
        double aratutar, isktutar, iskoran, kdv, tutar, asilmik;
    };
    FaturaSatiri koli = satir(3, 12.5, 10, 8);
    // 3 boxes of 12 give a base quantity of 36, while the price stays per entered unit, so the
    // subtotal is still 3 × 12.5 = 37.5.
    koli.Dfbirim = QStringLiteral("KOLI");
    FaturaSatiri yazilan = satir(3, 12.5, 0, 8);
    yazilan.Dfisktutar = 4;
    FaturaSatiri otvli = satir(3, 12.5, 10, 8);
    otvli.Dfotvvar = 2;
    otvli.Dfotvoran = 10;
    // The first case runs 3 × 12.5 = 37.5, less 10 % (3.75) = 33.75, plus 8 % VAT (2.7) = 36.45,
    // so Dftutar includes VAT. With 4 typed as the discount, VAT falls on 33.5.
    const Durum durumlar[] = {
        {"discount and VAT", satir(3, 12.5, 10, 8), "", true, 37.5, 3.75, 10, 2.7, 36.45, 3},
        {"unit 2 counts in the base unit", koli, "", true, 37.5, 3.75, 10, 2.7, 36.45, 36},
        {"a typed discount amount gives the rate", yazilan, "Dfisktutar", true, 37.5, 4,
         4 / 37.5 * 100, 2.68, 36.18, 3},
        {"a note carries no special tax", otvli, "", true, 37.5, 3.75, 10, 2.7, 36.45, 3},
        {"without the price right every amount is 0", satir(3, 12.5, 10, 8), "", false, 0, 0, 10, 0,
         0, 3},
    };
    for (const Durum& d : durumlar) {
        // SatirHesapla writes its results into the line, so it gets a copy of the const case.
        FaturaSatiri s = d.s;
        SatirHesapla(s, QString::fromLatin1(d.alan), IrsaliyeSatirKurallari(d.fiyatHakki));
        SCOPED_TRACE(d.ad);
        EXPECT_DOUBLE_EQ(s.Dfaratutar, d.aratutar);
        EXPECT_DOUBLE_EQ(s.Dfisktutar, d.isktutar);
        EXPECT_DOUBLE_EQ(s.Dfiskoran, d.iskoran);
        EXPECT_DOUBLE_EQ(s.Dfkdvtutar, d.kdv);
        EXPECT_DOUBLE_EQ(s.Dftutar, d.tutar);
        EXPECT_DOUBLE_EQ(s.Dfasilmik, d.asilmik);
        EXPECT_DOUBLE_EQ(s.Dfotvtut, 0);
    }
}

// 600 + 400 less 100 leaves 900. The general rates cascade: 10 % of 900 is 90, then 5 % of the
// remaining 810 is 40.5. Together 130.5 is 14.5 % of 900, and 18 % VAT falls on the last 769.5.
TEST(IrsaliyeHesap, GeneralDiscountsAndTotals) {
    // Subtotal 1000 with line discounts of 100, general rates 10 and 5, every line at 18 %.
    std::vector<FaturaSatiri> satirlar = {satir(10, 60, 10, 18), satir(8, 50, 10, 18)};
    for (FaturaSatiri& s : satirlar)
        SatirHesapla(s, QString(), IrsaliyeSatirKurallari(true));
    IrsaliyeKaydi b;
    IrsaliyeTemizle(b);
    b.Isoniskor1 = 10;
    b.Isoniskor2 = 5;
    // The totals come first, because the general discount step sees only the header and works from
    // what was summed there.
    IrsToplamHesapla(satirlar, b);
    IrsGenelIskontoHesapla(b);
    EXPECT_DOUBLE_EQ(b.Iaratoplam, 1000);
    EXPECT_DOUBLE_EQ(b.Isonisktop1, 90);
    EXPECT_DOUBLE_EQ(b.Isonisktop2, 40.5);
    EXPECT_DOUBLE_EQ(b.Isonisktop, 130.5);
    EXPECT_NEAR(b.Isoniskor, 14.5, 1e-9);
    EXPECT_DOUBLE_EQ(b.Iirsgisktop, 230.5);
    EXPECT_NEAR(b.Ikdvtop, 138.51, 1e-9);
    EXPECT_NEAR(b.Itutar, 908.01, 1e-9);
    EXPECT_DOUBLE_EQ(IrsGenelIskontoKalani(b, 1), 810);
    EXPECT_DOUBLE_EQ(IrsGenelIskontoKalani(b, 3), 0); // a level without an amount

    // 45 typed as the second amount over a base of 900 with 90 at the first level.
    EXPECT_DOUBLE_EQ(IrsGenelIskontoOranBul(b, 2, {90, 45, 0, 0, 0}), 45.0 / 810 * 100);

    // No lines: every total 0.
    IrsaliyeKaydi bos;
    IrsaliyeTemizle(bos);
    // A rate over a base of 0 must still give 0; a division of 0 by 0 would give NaN and fail the
    // comparison.
    bos.Isoniskor1 = 10;
    IrsToplamHesapla({}, bos);
    IrsGenelIskontoHesapla(bos);
    for (double v :
         {bos.Iaratoplam, bos.Isonisktop, bos.Iirsgisktop, bos.Ikdvtop, bos.Ikdvoran, bos.Itutar})
        EXPECT_DOUBLE_EQ(v, 0);
}

} // namespace
