// Sales with stock lines and collections through the services, on both engines: the stock
// movements and reservations of the lines, the plan's and the card's instalments with the
// commission, the split of an underpayment, a collection spread over chosen instalments, the
// cancel, the refusals and a failure at each step.

#include "instalment_fixture.h"
#include "instalments/sozlesme_servisi.h"
#include "instalments/stoklu_satis.h"
#include "instalments/tahsilat_secimi.h"
#include "instalments/tahsilat_servisi.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "stock/stok_hareket_listesi.h"

#include <stdexcept>

namespace {

// One case for the totals: the lines and Isktop go in, and the remaining amounts are what the
// calculation must return.
struct ToplamDurumu {
    const char* Ad;
    std::vector<std::pair<double, double>> Satirlar; // net amount, VAT rate
    double Isktop;
    double Toplam, Kdvor, Kdvtop, Tutar;
};

const ToplamDurumu kToplamlar[] = {
    {"one rate", {{300, 18}}, 0, 300, 18, 54, 354},
    {"two rates less a discount", {{100, 18}, {100, 8}}, 20, 200, 13, 23.4, 203.4},
    {"no lines", {}, 20, 0, 0, 0, 0},
};

} // namespace

TEST(StockSaleTotals, VatIsSummedPerRateAndFollowsTheDiscount) {
    for (const ToplamDurumu& d : kToplamlar) {
        std::vector<FaturaSatiri> satirlar;
        for (const auto& [tutar, oran] : d.Satirlar) {
            FaturaSatiri s;
            s.Dfaratutar = tutar;
            s.Dfkdvoran = oran;
            satirlar.push_back(s);
        }
        StokluSatisToplami t;
        // The discount is an input carried in the same struct that receives the results, so it has
        // to be set before the call.
        t.Isktop = d.Isktop;
        StokluSatisToplamHesapla(satirlar, t);
        EXPECT_DOUBLE_EQ(t.Toplam, d.Toplam) << d.Ad;
        EXPECT_DOUBLE_EQ(t.Kdvor, d.Kdvor) << d.Ad;
        // VAT is a sum of fractions such as 16.2 and 7.2 that binary doubles cannot hold exactly,
        // hence the tolerance here and on the total built from it.
        EXPECT_NEAR(t.Kdvtop, d.Kdvtop, 1e-9) << d.Ad;
        EXPECT_NEAR(t.Tutar, d.Tutar, 1e-9) << d.Ad;
    }
}

// Fixture for sales and collections, adding stock and bank records to the base set-up. Its helper
// tahsilEt takes a collection through choosing and saving as one call, while kasaGiren and makbuz
// give the two sums that should agree after a cash collection.
class InstalmentCollection : public InstalmentTest {
protected:
    void SetUp() override {
        InstalmentTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the records would be written to a database that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        stokVeBanka();
    }
    // A cash collection of Tutar started on instalment Taksit, spread as the choice leaves it.
    QString tahsilEt(int Taksitno, double Tutar, TahsilatServisi* Servis = nullptr) {
        // The stored row decides the path: an amount above Miktar needs several instalments
        // chosen, while a smaller or equal one is put on this instalment alone. The row's Tahmik
        // is also needed later to read the choice back.
        TaksitKaydi t;
        ormo::db::Query q(db(), QStringLiteral("SELECT * FROM Taksits WHERE Sirano = :S"));
        q.bind(QStringLiteral("S"), Taksitno);
        q.open();
        TaksitOku(q, t);
        q.close();
        if (Tutar > t.Miktar) {
            // Preparing the choice already takes the starting instalment in full. The loop then
            // adds open instalments in plan order until the chosen total reaches Tutar; for 750 on
            // instalments of 300 it adds two, the last one for 150. If the open ones do not
            // suffice, the choice simply stays below Tutar.
            TahsilatSecimiHazirla(db(), musteri_, Taksitno);
            for (const Taksit& s : taksitler())
                if (s.Sirano != Taksitno && s.Tahmik == 0 && SecilenToplam(db()) < Tutar) {
                    // Rows of the choice are addressed by Indsira, their key in the work table,
                    // and not by the instalment's Sirano, so it has to be looked up first.
                    const int ind = scalar(QStringLiteral("SELECT Indsira FROM ") +
                                               db().work(QStringLiteral("Dtahsil")) +
                                               QStringLiteral(" WHERE Sirano = :S"),
                                           {{QStringLiteral("S"), s.Sirano}})
                                        .toInt();
                    EXPECT_TRUE(TahsilatSecimiDegistir(db(), ind, Tutar).isEmpty());
                }
        } else {
            TekTaksitSec(db(), t, Tutar);
        }
        TahsilatBilgisi b;
        b.Musteri = musteri_;
        b.MusteriAdi = QStringLiteral("Ayşe Kaya");
        b.Tahtip = 1;
        b.Tahtarih = QDate::currentDate();
        b.Kasasira = 1;
        b.Secilenler = SecilenTaksitler(db(), Taksitno, t.Tahmik);
        // A caller passes its own service when it has set a hook on it; otherwise this local one
        // saves. The returned text is empty on success and holds the refusal otherwise.
        TahsilatServisi yerel(db());
        return (Servis ? *Servis : yerel).TahsilatKaydet(b);
    }
    double kasaGiren() {
        // Tur 36 leaves out down payments, which are posted as 35. Payouts made by a cancel stand
        // in Cikan and are not subtracted, and COALESCE turns the null sum of no rows into 0.
        return sayi(QStringLiteral("SELECT COALESCE(SUM(Giren), 0) FROM Kasahar WHERE Tur = 36"));
    }
    double makbuz() {
        return sayi(QStringLiteral("SELECT COALESCE(SUM(Tutar), 0) FROM Musteritah"));
    }
};
ORMO_COMPANY_BACKENDS(InstalmentCollection);

TEST_P(InstalmentCollection, AnUnderpaymentSplitsTheRestOffAndItsCancelPaysOut) {
    satis(TaksitliSatis, 1500, 0, 3);
    // A copy taken before the collection, because the due date and key of the original instalment
    // are compared with the split-off one afterwards.
    const Taksit ilk = taksitler().front();
    ASSERT_TRUE(tahsilEt(ilk.Sirano, 300).isEmpty());
    const std::vector<Taksit> t = taksitler();
    ASSERT_EQ(t.size(), 4u);
    // The 500 due becomes a collected instalment of 300 and a new open one of 200, so the plan
    // still adds up to 1,500. The new one keeps the due date but takes the next number, 4.
    EXPECT_EQ(t[0].Miktar, 300);
    EXPECT_EQ(t[0].Tahmik, 300);
    EXPECT_EQ(t[0].Aciklama, QStringLiteral("Asıl Miktar:500, Eksik Ödeme"));
    EXPECT_EQ(t[3].Miktar, 200);
    EXPECT_EQ(t[3].Tahmik, 0);
    EXPECT_EQ(t[3].Vade, ilk.Vade);
    EXPECT_EQ(t[3].Takno, 4);
    EXPECT_EQ(t[3].Aciklama, QString::number(ilk.Sirano) +
                                 QStringLiteral(" Sıra Nolu Taksitden Kalan Eksik Ödeme."));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Tur = 36")), 1);
    EXPECT_EQ(kasaGiren(), 300);
    EXPECT_EQ(makbuz(), 300);

    ASSERT_TRUE(
        TahsilatServisi(db()).TahsilatIptal(ilk.Sirano, QStringLiteral("Ayşe Kaya")).isEmpty());
    // Cancelling a cash collection posts 300 going out under the same Tur, whereas the receipt is
    // deleted.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Cikan) FROM Kasahar WHERE Tur = 36")), 300);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Musteritah")), 0);
    EXPECT_EQ(taksitler()[0].Tahmik, 0);
    EXPECT_EQ(taksitler()[0].Miktar, 300) << "the amount stays";
    EXPECT_EQ(TahsilatServisi(db()).TahsilatIptal(ilk.Sirano, QString()),
              TahsilatIptalTahsilsizMesaji())
        << "a second cancel finds nothing collected";
}

TEST_P(InstalmentCollection, ALargerAmountIsSpreadOverTheChosenInstalments) {
    satis(TaksitliSatis, 1200, 0, 4);
    const int ilk = taksitler().front().Sirano;
    TahsilatSecimiHazirla(db(), musteri_, ilk);
    EXPECT_EQ(SecilenToplam(db()), 300) << "the first chosen in full";
    const auto ind = [&](int k) {
        return scalar(QStringLiteral("SELECT Indsira FROM ") +
                          db().work(QStringLiteral("Dtahsil")) +
                          QStringLiteral(" WHERE Sirano = :S"),
                      {{QStringLiteral("S"), taksitler()[k].Sirano}})
            .toInt();
    };
    // The limit of 750 is passed with every change: 300 is already chosen, the second instalment
    // takes 300 and the third the remaining 150. With nothing left to share out, the fourth is
    // refused.
    for (int k : {1, 2})
        EXPECT_TRUE(TahsilatSecimiDegistir(db(), ind(k), 750).isEmpty());
    EXPECT_EQ(SecilenToplam(db()), 750) << "the third takes 150";
    EXPECT_EQ(TahsilatSecimiDegistir(db(), ind(3), 750), SecimTamamMesaji());
    // Releasing one row frees that row alone.
    EXPECT_TRUE(TahsilatSecimiDegistir(db(), ind(1), 750).isEmpty());
    // The same call releases a row that is already chosen: 750 - 300 = 450, with the third still
    // at 150. Choosing it again brings back 300.
    EXPECT_EQ(SecilenToplam(db()), 450);
    EXPECT_TRUE(TahsilatSecimiDegistir(db(), ind(1), 750).isEmpty());
    EXPECT_EQ(SecilenToplam(db()), 750);

    TahsilatBilgisi b;
    b.Musteri = musteri_;
    b.MusteriAdi = QStringLiteral("Ayşe Kaya");
    b.Tahtarih = QDate::currentDate();
    b.Kasasira = 1;
    b.Secilenler = SecilenTaksitler(db(), ilk, 0);
    ASSERT_TRUE(TahsilatServisi(db()).TahsilatKaydet(b).isEmpty());
    std::vector<double> tahsil;
    for (const Taksit& t : taksitler())
        tahsil.push_back(t.Tahmik);
    // The third instalment was covered by 150 only, so its other 150 is split off as a fifth, open
    // one. The fourth was never chosen and stays as it was.
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 300, 150, 300, 150}));
    EXPECT_EQ(tahsil, (std::vector<double>{300, 300, 150, 0, 0}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Tur = 36")), 1);
    EXPECT_EQ(kasaGiren(), 750);
    EXPECT_EQ(makbuz(), 750);
    // All three collected instalments point to the one cash movement of 750.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Kasahar) FROM Taksits WHERE Tahmik > 0")),
              1);
}

TEST_P(InstalmentCollection, ACollectionIsRefusedAboveTheBalanceOrOnAChangedInstalment) {
    satis(TaksitliSatis, 600, 0, 2);
    const std::vector<Taksit> t = taksitler();
    TahsilatBilgisi b;
    b.Musteri = musteri_;
    b.Tahtarih = QDate::currentDate();
    b.Kasasira = 1;
    // 700 is more than the instalment's 300 and also more than the 600 owed in all.
    b.Secilenler = {{t[0].Sirano, t[0].Vade, 300, 700, 0}};
    EXPECT_EQ(TahsilatServisi(db()).TahsilatKaydet(b), TahsilatBakiyeMesaji());
    // Collected by another user since it was chosen.
    tahsilEt(t[1].Sirano, 300);
    // The entry is built from the list read before the other collection, so it still looks open;
    // the refusal has to come from the stored row.
    b.Secilenler = {{t[1].Sirano, t[1].Vade, 300, 300, 0}};
    EXPECT_EQ(TahsilatServisi(db()).TahsilatKaydet(b), TahsilEdilmisTaksitDuzeltilemezMesaji());
    EXPECT_EQ(kasaGiren(), 300);
}

TEST_P(InstalmentCollection, AFailureAtEachStepOfACollectionOrACancelLeavesNothing) {
    satis(TaksitliSatis, 900, 0, 3);
    const int ilk = taksitler().front().Sirano;
    const std::vector<double> once = durum();
    // The hook is called with the number of each step and throws at the chosen one. The bound must
    // match the steps the service reports: a number never reached would throw nothing and fail
    // EXPECT_THROW. Collecting 200 of 300 makes the split part of the work that has to be undone.
    for (int adim = 1; adim <= 4; ++adim) {
        TahsilatServisi s(db());
        s.ArayaGir = [adim](int n) {
            if (n == adim)
                throw ormo::db::DbError(QStringLiteral("kesildi"));
        };
        EXPECT_THROW(tahsilEt(ilk, 200, &s), ormo::db::DbError) << adim;
        EXPECT_EQ(durum(), once) << adim;
        EXPECT_EQ(makbuz(), 0) << adim;
    }
    // A full collection now gives the cancel something to undo, and its state becomes the new
    // baseline for the three steps of the cancel.
    ASSERT_TRUE(tahsilEt(ilk, 300).isEmpty());
    const std::vector<double> tahsilli = durum();
    for (int adim = 1; adim <= 3; ++adim) {
        TahsilatServisi s(db());
        s.ArayaGir = [adim](int n) {
            if (n == adim)
                throw ormo::db::DbError(QStringLiteral("kesildi"));
        };
        EXPECT_THROW(s.TahsilatIptal(ilk, QString()), ormo::db::DbError) << adim;
        EXPECT_EQ(durum(), tahsilli) << adim;
        EXPECT_EQ(makbuz(), 300) << adim;
    }
}

TEST_P(InstalmentCollection, AStockSalePostsItsLinesAndItsPlan) {
    // The lines come to 5 x 100 + 10 x 50 = 1,000; less 100 down, the plan has to cover 900.
    const SozlesmeKaydi k = stokluSatis(
        TaksitliStokluSatis, {satir(1, 5, 100), satir(2, 10, 50, 8)}, 100, {300, 300, 300});
    EXPECT_EQ(k.Tutar, 1000);
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 300, 300}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar WHERE Sttur = 3 AND Stislem = 2")),
              2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = 1")), 5);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sozsatir WHERE Stharkod <> 0")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Giren FROM Kasahar WHERE Tur = 35")), 100);
    // The stock list leaves the lines' movements to the sale; a type 3 of its own stays its.
    const int hareket =
        static_cast<int>(sayi(QStringLiteral("SELECT MIN(Stharkod) FROM Sozsatir")));
    // Both the type and the key count: the same key under type 1, or a type 3 key that no sale
    // line holds, does not belong to a sale.
    EXPECT_TRUE(TaksitliSatisHareketi(db(), 3, hareket));
    EXPECT_FALSE(TaksitliSatisHareketi(db(), 3, hareket + 100));
    EXPECT_FALSE(TaksitliSatisHareketi(db(), 1, hareket));

    // A plan that does not add up to the rest is refused, with nothing written.
    const std::vector<double> once = durum();
    // 250 + 300 + 300 is 850 where 900 is left after the down payment. The sold quantity is read
    // again as well, to show that the refused line took no stock.
    EXPECT_THROW(stokluSatis(TaksitliStokluSatis, {satir(1, 10, 100)}, 100, {250, 300, 300}),
                 ormo::db::DbError);
    EXPECT_EQ(durum(), once);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = 1")), 5);

    // The whole sale deleted: the lines give their stock back.
    EXPECT_TRUE(SozlesmeServisi(db()).SatisSil(k.Sirano).isEmpty());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = 1")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sozsatir")), 0);
}

TEST_P(InstalmentCollection, AnEditTakesTheDecreaseOffTheLastOpenInstalments) {
    SozlesmeKaydi k =
        stokluSatis(TaksitliStokluSatis, {satir(1, 12, 100)}, 0, {300, 300, 300, 300});
    SozlesmeServisi s(db());
    // The lines are read back so that they carry their Sirano and Stharkod; the edit and the later
    // removal both rely on these keys.
    std::vector<SozsatirKaydi> satirlar = s.SozlesmeSatirlari(k.Sirano);
    ASSERT_EQ(satirlar.size(), 1u);
    satirlar[0].Miktar = 10;
    satirlar[0].Aratutar = satirlar[0].Tutar = 1000;
    k.Mod = 2;
    k.Tutar = 1000;
    SozlesmeIcerigi icerik;
    icerik.Satirlar = satirlar;
    s.SozlesmeKaydet(k, icerik);
    // The total falls from 1,200 to 1,000, and the 200 comes off the last instalment, leaving 100;
    // the earlier ones are untouched.
    EXPECT_EQ(miktarlar(), (std::vector<double>{300, 300, 300, 100}));
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = 1")), 10);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 1) << "the movement rewritten";

    // A removed line takes its movement with it.
    icerik.Satirlar = {satir(2, 1, 0, 8)};
    // A removed line is named by its key, stock, movement and quantity. The quantity is the 10
    // saved by the edit, not the original 12, so the sold count returns to exactly 0.
    icerik.Silinenler = {{satirlar[0].Sirano, 1, satirlar[0].Stharkod, 10}};
    k.Tutar = 1000;
    s.SozlesmeKaydet(k, icerik);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = 1")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = 2")), 1);
}

TEST_P(InstalmentCollection, ALaterStockSaleReservesAndItsDeleteGivesTheReservationBack) {
    const SozlesmeKaydi k =
        stokluSatis(TaksitliStokluSatis, {satir(1, 5, 100)}, 0, {250, 250}, /*Stokdusmus=*/1);
    // With Stokdusmus 1 the five pieces are held in Alinansip and no stock movement is written, so
    // the delete has a reservation to release instead of a movement.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alinansip FROM Stokkart WHERE Stsirano = 1")), 5);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 0);
    EXPECT_TRUE(SozlesmeServisi(db()).SatisSil(k.Sirano).isEmpty());
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alinansip FROM Stokkart WHERE Stsirano = 1")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Taksits")), 0);
}

TEST_P(InstalmentCollection, CardInstalmentsAreBornCollectedWithTheCommission) {
    const SozlesmeKaydi k = stokluSatis(TaksitliStokluSatis, {satir(1, 10, 100)}, 100,
                                        {300, 300, 300}, 0, /*Taksittipi=*/1);
    ormo::db::Query q(db(), QStringLiteral("SELECT Taksits.Vade, Taksits.Tahtip, Taksits.Tahmik, "
                                           "Bankahar.Tarih, Bankahar.Tur, Bankahar.Miktar FROM "
                                           "Taksits INNER JOIN Bankahar ON Taksits.Bankahar = "
                                           "Bankahar.Sirano ORDER BY Taksits.Sirano"));
    int n = 0;
    // The inner join drops an instalment without a bank movement, and no rows at all would pass
    // every check in the loop, so n is compared with 3 afterwards.
    for (q.open(); !q.eof(); q.next(), ++n) {
        EXPECT_EQ(q.asInt(QStringLiteral("Tahtip")), 2);
        EXPECT_EQ(q.asDouble(QStringLiteral("Tahmik")), 300);
        EXPECT_EQ(q.asInt(QStringLiteral("Tur")), 8);
        EXPECT_EQ(q.asDouble(QStringLiteral("Miktar")), 300);
        EXPECT_EQ(q.asDate(QStringLiteral("Tarih")), q.asDate(QStringLiteral("Vade")));
    }
    q.close();
    EXPECT_EQ(n, 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Musteritah")), 0) << "no receipt";
    // 2 % of 1,000 for three instalments, off the card balance the collections raised.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Komisyontutar FROM Sozlesme")), 20);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Bankahar WHERE Tur = 14")), 20);
    // Three collections of 300 raise the card balance to 900 and the commission takes 20 off. The
    // commission is worked out on the whole 1,000, down payment included.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Kkartbak FROM Bankalar")), 880);
    // Its instalments are collected: the sale cannot be deleted.
    EXPECT_EQ(SozlesmeServisi(db()).SatisSil(k.Sirano), SatisSilinemezMesaji());
}

TEST_P(InstalmentCollection, ACardCollectionRaisesTheCardBalanceAndItsCancelLowersIt) {
    satis(TaksitliSatis, 600, 0, 2);
    const std::vector<Taksit> t = taksitler();
    TahsilatBilgisi b;
    b.Musteri = musteri_;
    b.MusteriAdi = QStringLiteral("Ayşe Kaya");
    b.Tahtip = 2;
    b.Tahtarih = QDate::currentDate();
    b.Bankasira = 1;
    b.Secilenler = {{t[0].Sirano, t[0].Vade, 300, 300, 0}, {t[1].Sirano, t[1].Vade, 300, 300, 0}};
    ASSERT_TRUE(TahsilatServisi(db()).TahsilatKaydet(b).isEmpty());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Bankahar WHERE Tur = 8")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Bankahar")), 600);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Kkartbak FROM Bankalar")), 600);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tutar FROM Musteritah WHERE Bankahar <> 0")), 600);
    TahsilatServisi s(db());
    ASSERT_TRUE(s.TahsilatIptal(t[0].Sirano, QString()).isEmpty());
    // Two instalments share one bank movement of 600, so cancelling the first lowers it to 300.
    // Only when the last one is cancelled does the movement go, and no payout row is posted as it
    // is for cash.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Bankahar")), 300) << "still linked to one";
    EXPECT_EQ(sayi(QStringLiteral("SELECT Kkartbak FROM Bankalar")), 300);
    ASSERT_TRUE(s.TahsilatIptal(t[1].Sirano, QString()).isEmpty());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Bankahar")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Kkartbak FROM Bankalar")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Musteritah")), 0);
}

// An instalment of no amount (a re-spread may leave one) collected makes no movement and no
// receipt, and leaves the receipts of earlier collections as they were.
TEST_P(InstalmentCollection, AnInstalmentOfNoAmountCollectedLeavesTheOtherReceiptsAlone) {
    satis(TaksitliSatis, 900, 0, 3);
    const std::vector<Taksit> t = taksitler();
    // Set directly in the table, since a plan of 900 in three gives each instalment 300.
    db().exec(QStringLiteral("UPDATE Taksits SET Miktar = 0 WHERE Sirano = :S"),
              {{QStringLiteral("S"), t[2].Sirano}});
    // Two by card, then the one of no amount in cash.
    for (const auto& [taksit, tutar, tip] :
         {std::tuple(t[0], 300.0, 2), std::tuple(t[1], 300.0, 2), std::tuple(t[2], 0.0, 1)}) {
        TahsilatBilgisi b;
        b.Musteri = musteri_;
        b.MusteriAdi = QStringLiteral("Ayşe Kaya");
        b.Tahtip = tip;
        b.Tahtarih = QDate::currentDate();
        (tip == 2 ? b.Bankasira : b.Kasasira) = 1;
        b.Secilenler = {{taksit.Sirano, taksit.Vade, tutar, tutar, 0}};
        ASSERT_TRUE(TahsilatServisi(db()).TahsilatKaydet(b).isEmpty());
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Musteritah")), 2);
    EXPECT_EQ(makbuz(), 600);
    // The count and sum alone would miss amounts shifted from one receipt to the other, so each
    // must still be 300.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Musteritah WHERE Tutar = 300")), 2);
}
