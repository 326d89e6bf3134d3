/*
 * Exercises saving, editing, copying and deleting stock movements through the service, on each
 * test backend. A typical test builds a movement, saves it as new, reads it back, changes it and
 * saves it again as an edit, then compares the cards, accounts, cash rows and deletion log with
 * expected figures or with sums of the stored movements. The failure cases compare whole-table
 * snapshots to show that a refused or broken operation changed nothing. A final test covers an
 * unsupported database kind without opening a backend.
 */
#include "cashbank/kasahar_record.h"
#include "platform/db/query.h"
#include "stock/stock_error.h"
#include "stock/stock_movement_service.h"
#include "stock_fixture.h"
#include "support/db/failing_write.h"

#include <functional>

using ormo::db::Query;

namespace {

// Adds cards 1 and 2, accounts 1 and 2 and the service, so a movement can be shifted from one card
// or account to the other.
class StockMovement : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check the inserts
        // below would use a null connection.
        if (IsSkipped())
            return;
        kartEkle(1, QStringLiteral("A"));
        kartEkle(2, QStringLiteral("B"));
        cariEkle(1);
        cariEkle(2);
        s_ = std::make_unique<StokHareketServisi>(c());
    }

    // The caller checks Bulundu where it matters. Tests that save the result again first copy
    // Chartip from the movement they built.
    StokHarBilgi oku(int Stharkod) {
        StokHarBilgi h;
        s_->StokHareketGetir(Stharkod, h);
        return h;
    }

    // Both cards and both accounts are checked each time, so an amount left behind on the old one
    // after a move is caught.
    void hepsiTutarli() {
        kartTutarli(1);
        kartTutarli(2);
        cariTutarli(1);
        cariTutarli(2);
        baglantilarTutarli();
    }

    // As a member of the derived class it is destroyed before the base's connection and database.
    std::unique_ptr<StokHareketServisi> s_;
};

TEST_P(StockMovement, NewPurchaseMovesTheCardAndPostsToTheAccount) {
    StokHarBilgi h = hareket(1, 1, 10, 3, 2, 1);
    // A second argument of 1 saves a new movement; the later tests pass 2 to edit an existing one.
    s_->StokHareketKaydet(h, 1, false);
    EXPECT_EQ(h.Stharkod, 1);
    // Asserted rather than expected, because the account checks below mean little without a linked
    // posting.
    ASSERT_NE(h.Stcrhar, 0);
    EXPECT_EQ(kart(QStringLiteral("Alinan"), 1), 10);
    EXPECT_EQ(kart(QStringLiteral("Topaltut"), 1), 30);
    EXPECT_EQ(kart(QStringLiteral("Sonalfiy"), 1), 3);
    EXPECT_EQ(kart(QStringLiteral("Depo2"), 1), 10);
    // The purchase sets Sonalfiy to 3 but must leave Fiyat1 as it was.
    EXPECT_EQ(kart(QStringLiteral("Fiyat1"), 1), 0);
    // The card already existed and is updated by the save, so its Durum becomes 2, while the newly
    // inserted movement has 1.
    EXPECT_EQ(kart(QStringLiteral("Durum"), 1), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Durum FROM Stokhar WHERE Stharkod = :K"), 1), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"), 1), 30);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Stcrhar FROM Stokhar WHERE Stharkod = :K"), 1),
              h.Stcrhar);
    hepsiTutarli();
}

// Each step edits the movement read back from the database, as the dialog does; after each the
// cards, the warehouses, the accounts and the links equal the sums of what is stored.
TEST_P(StockMovement, EditsAndDeleteOfEitherDirectionKeepEveryTotalEqualToTheMovements) {
    struct Adim {
        const char* ad;
        std::function<void(StokHarBilgi&)> degistir;
    };
    // The steps build on each other because each starts from the stored row. After "price" the
    // amount is 12 * 4 = 48, and by the end the movement sits on card 2, warehouse 3 and account
    // 2.
    const Adim adimlar[] = {
        {"quantity", [](StokHarBilgi& h) { h.Stasilmik = h.Stadet = 12; }},
        {"price", [](StokHarBilgi& h) { h.Stfiyat = 4; }},
        {"warehouse", [](StokHarBilgi& h) { h.Stdepono = 5; }},
        {"no warehouse", [](StokHarBilgi& h) { h.Stdepono = 0; }},
        {"card",
         [](StokHarBilgi& h) {
             h.Stsirano = 2;
             h.Stdepono = 3;
         }},
        {"account", [](StokHarBilgi& h) { h.Crsirano = 2; }},
    };
    // Types 1 and 2 post to an account, while 18 and 17 do not and are saved with account 0. All
    // four share one database, so each round must leave the totals clean for the next.
    for (int tur : {1, 2, 18, 17}) {
        SCOPED_TRACE(tur);
        const bool hesapli = tur == 1 || tur == 2;
        StokHarBilgi h = hareket(1, tur, 10, 3, 2, hesapli ? 1 : 0);
        s_->StokHareketKaydet(h, 1, false);
        hepsiTutarli();
        for (const Adim& a : adimlar) {
            SCOPED_TRACE(a.ad);
            StokHarBilgi d = oku(h.Stharkod);
            ASSERT_EQ(d.Bulundu, 1);
            // These settings were loaded from the type list when h was built; copying them saves
            // the edit under the same type behaviour.
            d.Chartip = h.Chartip;
            d.Calistipi = h.Calistipi;
            a.degistir(d);
            s_->StokHareketKaydet(d, 2, false);
            EXPECT_EQ(d.Stharkod, h.Stharkod);
            hepsiTutarli();
        }
        EXPECT_EQ(sayi(QStringLiteral("SELECT Durum FROM Stokhar WHERE Stharkod = :K"), h.Stharkod),
                  2);
        EXPECT_TRUE(s_->StokHareketBaglantilariylaSil(h.Stharkod));
        // The second delete finds no row and reports false instead of throwing.
        EXPECT_FALSE(s_->StokHareketBaglantilariylaSil(h.Stharkod));
        // With the movement gone the sums are 0, so the card and account totals must have returned
        // to 0 as well.
        hepsiTutarli();
        EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 0);
    }
    // One row per deleted stock movement, and the account side logs its own deletions.
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar"),
                          QStringLiteral("Tip = 6 AND Islem = 2 AND Modul = 'Stokhar'")),
              4);
    // Just types 1 and 2 had an account row to delete, hence 2. The total of 6 is 4 + 2, so the
    // edits, even those changing card or account, logged nothing.
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar"), QStringLiteral("Tip = 1 AND Islem = 2")), 2);
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar")), 6);
}

TEST_P(StockMovement, SameCardEditsLeaveTheLastPriceAndAnotherCardTakesItInFull) {
    StokHarBilgi h = hareket(1, 1, 10, 3, 1, 1);
    s_->StokHareketKaydet(h, 1, false);

    StokHarBilgi d = oku(h.Stharkod);
    d.Chartip = h.Chartip;
    d.Stfiyat = 4;
    d.Stdepono = 2;
    d.Sttarih = QDate(2026, 4, 1);
    s_->StokHareketKaydet(d, 2, false);
    // Editing on the same card corrects the amount to 10 * 4 = 40 but does not touch the last
    // purchase price, although the new price is 4 and the date is later.
    EXPECT_EQ(kart(QStringLiteral("Sonalfiy"), 1), 3);
    EXPECT_EQ(kart(QStringLiteral("Topaltut"), 1), 40);
    EXPECT_EQ(kart(QStringLiteral("Depo1"), 1), 0);
    EXPECT_EQ(kart(QStringLiteral("Depo2"), 1), 10);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"), 1), 40);

    // Moving to card 2 takes the quantity and amount off card 1, which keeps its last price of 3.
    // Card 2 receives the movement as a new purchase, with price 4 and its date.
    d.Stsirano = 2;
    s_->StokHareketKaydet(d, 2, false);
    EXPECT_EQ(kart(QStringLiteral("Sonalfiy"), 1), 3);
    EXPECT_EQ(kart(QStringLiteral("Alinan"), 1), 0);
    EXPECT_EQ(kart(QStringLiteral("Topaltut"), 1), 0);
    EXPECT_EQ(kart(QStringLiteral("Sonalfiy"), 2), 4);
    EXPECT_EQ(kart(QStringLiteral("Alinan"), 2), 10);
    EXPECT_EQ(kart(QStringLiteral("Sonaltar"), 2), sayi(QStringLiteral("SELECT Sttarih FROM "
                                                                       "Stokhar WHERE Stharkod = "
                                                                       ":K"),
                                                        h.Stharkod));
}

TEST_P(StockMovement, DeletingAnOlderMovementKeepsTheLastPriceOfTheNewerOne) {
    StokHarBilgi eski = hareket(1, 17, 1, 3);
    eski.Sttarih = QDate(2026, 3, 1);
    StokHarBilgi yeni = hareket(1, 17, 1, 5);
    yeni.Sttarih = QDate(2026, 3, 2);
    s_->StokHareketKaydet(eski, 1, false);
    s_->StokHareketKaydet(yeni, 1, false);
    // Taken before the delete, so the check below can show that the newer sale's date survived.
    const double sonTarih = kart(QStringLiteral("Sonsattar"), 1);
    ASSERT_TRUE(s_->StokHareketBaglantilariylaSil(eski.Stharkod));
    EXPECT_EQ(kart(QStringLiteral("Sonsatfiy"), 1), 5);
    EXPECT_EQ(kart(QStringLiteral("Sonsattar"), 1), sonTarih);
    // The two sales total 3 + 5 = 8, and removing the older one leaves 5.
    EXPECT_EQ(kart(QStringLiteral("Topsattut"), 1), 5);
    kartTutarli(1);
}

// One save creates three linked rows: the sale posting, the settlement posting and the cash row.
// For 2 at 50, Borc and Alacak both reach 100 and cancel out, and the cash desk takes in 100.
TEST_P(StockMovement, CashSaleIsSettledWithACashRowAndGoesAwayWhole) {
    const int kasa = kasaEkle(QStringLiteral("K1"));
    StokHarBilgi h = hareket(1, 7, 2, 50, 0, 1);
    h.StKasasira = kasa;
    h.Stkasakod = QStringLiteral("K1");
    s_->StokHareketKaydet(h, 1, false);
    ASSERT_NE(h.Stcrhar, 0);
    ASSERT_NE(h.Stkapatcrh, 0);
    ASSERT_NE(h.Stkasahar, 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tur FROM Carihar WHERE Cariharkod = :K"), h.Stkapatcrh),
              36);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Islem FROM Carihar WHERE Cariharkod = :K"), h.Stkapatcrh),
              1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = :K"), 1), 100);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"), 1), 100);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Giren FROM Kasahar WHERE Sirano = :K"), h.Stkasahar),
              100);

    StokHarBilgi d = oku(h.Stharkod);
    d.Chartip = h.Chartip;
    d.Stasilmik = d.Stadet = 3;
    s_->StokHareketKaydet(d, 2, false);
    // The edit must rewrite the existing settlement and cash rows in place, so their keys stay and
    // the amount becomes 3 * 50 = 150.
    EXPECT_EQ(d.Stkapatcrh, h.Stkapatcrh);
    EXPECT_EQ(d.Stkasahar, h.Stkasahar);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Giren FROM Kasahar WHERE Sirano = :K"), h.Stkasahar),
              150);
    EXPECT_EQ(satirSayisi(QStringLiteral("Kasahar")), 1);
    cariTutarli(1);

    ASSERT_TRUE(s_->StokHareketBaglantilariylaSil(h.Stharkod));
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Kasahar")), 0);
    cariTutarli(1);
    kartTutarli(1);
}

TEST_P(StockMovement, CopyGetsNewKeysAndLeavesTheSourceAlone) {
    StokHarBilgi h = hareket(1, 2, 4, 10, 1, 1);
    s_->StokHareketKaydet(h, 1, false);
    // The copy still carries the source's movement and account keys. Saving it as new must replace
    // both, and the two sales of 4 then add up to 8.
    StokHarBilgi kopya = oku(h.Stharkod);
    kopya.Chartip = h.Chartip;
    s_->StokHareketKaydet(kopya, 1, false);
    EXPECT_NE(kopya.Stharkod, h.Stharkod);
    EXPECT_NE(kopya.Stcrhar, h.Stcrhar);
    EXPECT_EQ(oku(h.Stharkod).Stcrhar, h.Stcrhar);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 8);
    hepsiTutarli();
}

TEST_P(StockMovement, RefusedMovementsAndFailuresLeaveNothingBehind) {
    StokHarBilgi ilk = hareket(1, 1, 1, 1, 1, 1);
    s_->StokHareketKaydet(ilk, 1, false);
    // Taken after one good save, so there are non-zero totals that a refused movement could
    // disturb.
    const QStringList once = goruntu();
    const struct {
        const char* ad;
        int Stsirano;
        int Crsirano;
        const char* mesaj;
    } reddedilen[] = {
        {"no card", 0, 1, "Tanımsız Stok Kart !.."},
        {"no account", 1, 0, "Tanımsız Cari Hesap !.."},
    };
    for (const auto& r : reddedilen) {
        SCOPED_TRACE(r.ad);
        StokHarBilgi h = hareket(r.Stsirano, 1, 5, 2, 1, r.Crsirano);
        // Caught by hand rather than with EXPECT_THROW so that the message can be compared too.
        try {
            s_->StokHareketKaydet(h, 1, false);
            ADD_FAILURE() << "not refused";
        } catch (const StokKayitHatasi& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(r.mesaj));
        }
        EXPECT_EQ(goruntu(), once);
    }
    // A type that posts to no account needs none.
    StokHarBilgi sayim = hareket(1, 18, 1, 1);
    s_->StokHareketKaydet(sayim, 1, false);
    EXPECT_EQ(sayim.Stcrhar, 0);

    // The card update comes last: its failure takes the row and the account movement back.
    const QStringList sonra = goruntu();
    // The failure stays in force until this object goes out of scope at the end of the test, so it
    // covers the new save, the edit and the delete below. Reading the movement back still works,
    // since just updates of Stokkart fail.
    const FailingWrite hata(c(), QStringLiteral("Stokkart"), QStringLiteral("UPDATE"));
    StokHarBilgi h = hareket(1, 1, 5, 2, 1, 1);
    EXPECT_ANY_THROW(s_->StokHareketKaydet(h, 1, false));
    StokHarBilgi d = oku(ilk.Stharkod);
    d.Chartip = ilk.Chartip;
    d.Stasilmik = 7;
    EXPECT_ANY_THROW(s_->StokHareketKaydet(d, 2, false));
    EXPECT_ANY_THROW(s_->StokHareketBaglantilariylaSil(ilk.Stharkod));
    // Compared with the snapshot taken after the type 18 save, not with the earlier one, which
    // lacks that movement.
    EXPECT_EQ(goruntu(), sonra);
}

TEST_P(StockMovement, TypeSettingsComeFromTheTypeList) {
    Query tip(c(), QStringLiteral("SELECT * FROM Shartip WHERE Sthartip = 7"));
    tip.open();
    StokHarBilgi h;
    StokharTemizle(h);
    EXPECT_EQ(StokHareketTipYukle(tip, h), QStringLiteral("Peşin Satış"));
    EXPECT_EQ(h.Sthartip, 7);
    EXPECT_EQ(h.Calistipi, 2);
    EXPECT_EQ(h.Chartip, 35);
    tip.close();
}

// Parameterised tests run only once a suite is instantiated; this gives each TEST_P above one run
// per backend.
STOCK_BACKENDS(StockMovement);

// A plain TEST, because the kind is passed in directly and no backend is needed. Kind 4 must raise
// an error, so that it cannot be mistaken for a movement that was not found.
TEST(StockMovementKinds, AnUnsupportedDatabaseKindIsRefusedNotSkipped) {
    ormo::db::Connection c(QStringLiteral("kind4"));
    StokHarBilgi h;
    EXPECT_THROW(StokHareketGetir(c, 4, 1, h), StokKayitHatasi);
    EXPECT_THROW(StokHareketSil(c, 4, 1), StokKayitHatasi);
}

} // namespace
