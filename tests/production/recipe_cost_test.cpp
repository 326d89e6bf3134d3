// The recipe cost on both engines: each input at its card's latest incoming net price.

#include "production_fixture.h"

#include "platform/db/query.h"
#include "warehouse/recete_maliyet.h"

namespace {

class RecipeCost : public ProductionTest {};

} // namespace

// Runs several recipes through one calculation table, so each case also checks that nothing of the
// case before is left over.
TEST_P(RecipeCost, InputsTakeTheirCardsLatestIncomingPriceAndExpensesAddUp) {
    // Baret: bought at 180, then 200; a later sale does not count. Yelek: bought at 80, then
    // received at 0. The set's own card is an output and costs nothing here.
    hareket(1, 1, 1, 180);
    hareket(2, 2, 1, 80);
    // The highest Stharkod among the receipts of a card decides: 200 for Baret and 0 for Yelek.
    // The 999 is an outgoing movement.
    hareket(3, 1, 1, 200);
    hareket(4, 1, 2, 999);
    hareket(5, 2, 1, 0);
    // IKI-SATIR is 1 × 200 + 2.5 × 200 = 700. In SIFIR the receipt at 0 counts as a price and does
    // not fall back to 80, so 3 × 0 + 1 × 200 = 200. HAREKETSIZ has an input without any movement:
    // it costs 0 but still gets its row.
    const struct {
        const char* Kod;
        std::vector<ReceteCalismaSatiri> Satirlar;
        double Stok, Gider;
        int Satir;
    } durumlar[] = {
        {"IKI-SATIR", {satir(1, 1, 1, 1), satir(2, 1, 1, 2.5)}, 700, 0, 2},
        {"SIFIR", {satir(1, 1, 2, 3), satir(2, 1, 1, 1)}, 200, 0, 2},
        {"GIRDISIZ", {satir(1, 2, 3, 1), satir(2, 3, 1, 25), satir(3, 3, 2, 4.125)}, 0, 29.125, 0},
        {"HAREKETSIZ", {satir(1, 1, 3, 2), satir(2, 3, 1, 10)}, 0, 10, 1},
    };
    for (const auto& d : durumlar) {
        const int r = recete(QString::fromLatin1(d.Kod), d.Satirlar);
        const ReceteMaliyeti m = ReceteMaliyetiHesapla(c(), r);
        EXPECT_DOUBLE_EQ(m.Stok, d.Stok) << d.Kod;
        EXPECT_DOUBLE_EQ(m.Gider, d.Gider) << d.Kod;
        EXPECT_DOUBLE_EQ(m.Toplam, d.Stok + d.Gider) << d.Kod;
        // Only the input lines of the current recipe may be in the table: two after SIFIR, not
        // four.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                         c().work(QStringLiteral("OpenRecMaliyetTmp")))
                      .toInt(),
                  d.Satir)
            << d.Kod;
    }
    // Two lines of one card carry one price, and the card's list prices.
    const int r = recete(QStringLiteral("AYNI"), {satir(1, 1, 1, 1), satir(2, 1, 1, 3)});
    // Called for the rows it leaves in the work table, which the query below reads; the result is
    // not needed.
    ReceteMaliyetiHesapla(c(), r);
    ormo::db::Query q(c(), QStringLiteral("SELECT * FROM ") + ReceteStokMaliyetiTablosu(c()) +
                               QStringLiteral(" ORDER BY Sirano"));
    QStringList satirlar;
    for (q.open(); !q.eof(); q.next())
        satirlar << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(q.asText(QStringLiteral("Stokkod")))
                        .arg(q.asDouble(QStringLiteral("Fiyat1")))
                        .arg(q.asDouble(QStringLiteral("SonStFiyat")))
                        .arg(q.asDouble(QStringLiteral("Miktar")))
                        .arg(q.asDouble(QStringLiteral("Tutar")));
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("BRT 180 200 1 200"),
                                     QStringLiteral("BRT 180 200 3 600")}));
}

TEST_P(RecipeCost, AnExpenseWhoseTypeIsGoneCountsButIsNotListed) {
    const int r = recete(QStringLiteral("G"), {satir(1, 3, 1, 5), satir(2, 3, 2, 7)});
    // Deleted after the recipe is stored, so its line points to a type that no longer exists. The
    // sum stays 5 + 7 = 12, while the listing shows the 5 alone.
    c().exec(QStringLiteral("DELETE FROM Gidertur WHERE Sirano = 2"));
    EXPECT_DOUBLE_EQ(ReceteMaliyetiHesapla(c(), r).Gider, 12);
    ormo::db::Query q(c(), ReceteGiderleriSorgusu());
    q.bind(QStringLiteral("Sirano"), r);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asText(QStringLiteral("Gideradi")), QStringLiteral("İşçilik"));
    q.next();
    EXPECT_TRUE(q.eof());
}

ORMO_COMPANY_BACKENDS(RecipeCost);
