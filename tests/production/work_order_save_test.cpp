// The work-order lines and writer on both engines: lines generated from a recipe at the latest
// purchase prices, a finished order's movements posted, moved and reversed, the delete, the
// output's cost recompute, the product swap, a failure at every step, and the delivery note of a
// pending production movement.

#include "production_fixture.h"

#include "orders/uretim_irsaliyesi.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/table_rows.h"
#include "warehouse/uretim_emri.h"
#include "warehouse/uretim_satirlari.h"
#include "workdb/work_tables.h"

using ormo::db::DbError;

namespace {

// Every test works through the same round: emir builds an order header, kaydet generates or picks
// up the lines in the work table Duretsat and hands them to UretimEmriServisi, and duzelt loads a
// saved order back for the next change. hareketler, kart and uretimGoruntusu read the database
// itself, so the checks rest on what was stored and not on the objects in memory.
class WorkOrderSave : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // A skip or a fatal failure inside the base SetUp leaves that function alone and not this
        // one, so it is asked for here. Without the return the statements below would run on a
        // database that was not prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Duzhar", "Irsaliye", "Irssatir", "Depolar", "Carikart"});
        // Duretsat belongs to the schema of the temporary database, not to the company's.
        // Statements written by hand must reach it under the name c().work gives.
        createTables(GeciciVeritabaniSemasi(QString()), {"Duretsat"}, true);
        // Baret bought at 100, then at 120 (and once without a price), sold at 999; the vest
        // bought at 50.
        hareket(1, 1, 1, 100);
        // This is the price the lines must take. The two later movements of the card are there to
        // be passed over: one is a purchase at 0 and the other a sale at 999, so a lookup by the
        // highest key alone would go wrong.
        hareket(2, 1, 1, 120);
        hareket(3, 1, 1, 0);
        hareket(4, 1, 2, 999);
        hareket(5, 2, 1, 50);
        // Quantities and amounts start at zero, so a card can be compared with plain totals. The
        // last prices start at 7 and 9, which no movement here uses, so a price that was kept can
        // be told from one that was cleared.
        c().exec(QStringLiteral(
            "UPDATE Stokkart SET Alinan = 0, Satilan = 0, Topaltut = 0, Topsattut = 0, "
            "Sonalfiy = 7, "
            "Sonsatfiy = 9"));
        // The keys 1 and 2 are the default warehouses of emir: inputs are taken from 1 and the
        // output is put into 2.
        c().exec(QStringLiteral("INSERT INTO Depolar (Sirano, Depokod, Depoadi) VALUES (1, 'M', "
                                "'Merkez'), (2, 'U', 'Üretim')"));
        set_ = set01();
    }

    // A new order of Miktar sets in state Durum, its lines generated.
    UrfbasKaydi emir(double Miktar, int Durum, int Girdepo = 1, int Cikdepo = 2) {
        UrfbasKaydi k;
        UrfbasTemizle(k);
        k.Fisno = QStringLiteral("UE-1");
        k.Recete = set_;
        k.Miktar = Miktar;
        k.Durum = Durum;
        k.Girdepo = Girdepo;
        k.Cikdepo = Cikdepo;
        k.Kayitmodu = 1;
        return k;
    }
    // Lines are generated for a new order alone, and just when the work table is empty. The table
    // keeps its lines after a save, so a test that enters a second new order must empty it first
    // with UretimSatirlariYukle in mode 1, or the first order's lines would be saved again.
    int kaydet(UrfbasKaydi& k, UretimEmriServisi* s = nullptr) {
        if (k.Kayitmodu == 1 && !UretimSatiriVar(c()))
            GirdiCiktiYarat(c(), k.Recete, k.Miktar);
        std::vector<UrfsatKaydi> satirlar = UretimCalismaSatirlari(c());
        // A caller passes its own service when it has set the ArayaGir hook, which lives on that
        // one object; a temporary service would run without it.
        if (s)
            s->Kaydet(k, satirlar);
        else
            UretimEmriServisi(c()).Kaydet(k, satirlar);
        return k.Sirano;
    }
    // The order read back for an edit, its lines in the work table.
    UrfbasKaydi duzelt(int Sirano) {
        UrfbasKaydi k;
        ormo::db::Query q(c());
        UrfbasOku(Sirano, q, k);
        // Mode 2 makes the save a change of the stored order. kaydet then generates nothing, so
        // what the load puts into the work table, plus the test's own changes, is what gets
        // written.
        k.Kayitmodu = 2;
        UretimSatirlariYukle(c(), k, 2);
        return k;
    }
    // "Stsirano:Sttur:Stdepono:Stasilmik:Stfiyat" of every movement of production, by key.
    QStringList hareketler() {
        // In these types 71 is an input going out to production and 70 an output coming in.
        // Sorting by the key shows the movements in the order they were posted, which follows the
        // order of the lines.
        ormo::db::Query q(c(), QStringLiteral("SELECT * FROM Stokhar WHERE Sttur IN (70, 71) "
                                              "ORDER BY Stharkod"));
        QStringList v;
        for (q.open(); !q.eof(); q.next())
            v << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(q.asInt(QStringLiteral("Stsirano")))
                     .arg(q.asInt(QStringLiteral("Sttur")))
                     .arg(q.asInt(QStringLiteral("Stdepono")))
                     .arg(q.asDouble(QStringLiteral("Stasilmik")))
                     .arg(q.asDouble(QStringLiteral("Stfiyat")));
        return v;
    }
    double kart(const char* Alan, int Stsirano) {
        // A column name cannot be bound as a parameter, so Alan is joined into the statement; pass
        // it a literal column name.
        return scalar(QStringLiteral("SELECT ") + QLatin1String(Alan) +
                          QStringLiteral(" FROM Stokkart WHERE Stsirano = :S"),
                      {{QStringLiteral("S"), Stsirano}})
            .toDouble();
    }
    // The contents of the tables an order or a note touches, as one text. Equal texts before and
    // after a refused or failed call show that nothing was left behind, in Ayrilannumara either.
    std::string uretimGoruntusu() {
        return tableRowsText(c(), {QStringLiteral("Urfbas"), QStringLiteral("Urfsat"),
                                   QStringLiteral("Stokhar"), QStringLiteral("Stokkart"),
                                   QStringLiteral("Irsaliye"), QStringLiteral("Irssatir"),
                                   QStringLiteral("Ayrilannumara")});
    }

    int set_ = 0;
};

} // namespace

// The expected output price comes from the inputs: 5 barets at 120 and 10 vests at 50 make 1100,
// and 1100 over 5 sets is 220. The recipe's labour adds nothing to it.
TEST_P(WorkOrderSave, LinesAreGeneratedAtTheLatestPurchasePricesAndOneOutputCarriesTheirCost) {
    EXPECT_TRUE(GirdiCiktiYarat(c(), set_, 5));
    // Made once: a second generation leaves the lines.
    EXPECT_FALSE(GirdiCiktiYarat(c(), set_, 7));
    std::vector<UrfsatKaydi> v = UretimCalismaSatirlari(c());
    ASSERT_EQ(v.size(), 3u); // the labour is no line of an order
    const struct {
        int Stsirano, Tip;
        double Miktar, Fiyat;
    } beklenen[] = {{1, 1, 5, 120}, {3, 2, 5, 1100.0 / 5}, {2, 1, 10, 50}}; // by code
    for (size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v[i].Stsirano, beklenen[i].Stsirano);
        EXPECT_EQ(v[i].Tip, beklenen[i].Tip);
        EXPECT_EQ(v[i].Miktar, beklenen[i].Miktar);
        EXPECT_EQ(v[i].Asilmiktar, beklenen[i].Miktar);
        EXPECT_DOUBLE_EQ(v[i].Fiyat, beklenen[i].Fiyat);
        EXPECT_EQ(v[i].Satirmodu, 1);
    }
    double girdi = 0, cikti = 0;
    // The totals are quantities and not money: 5 barets and 10 vests give 15 for the inputs, and
    // the 5 sets are the output.
    UretimToplamlari(c(), girdi, cikti);
    EXPECT_EQ(girdi, 15);
    EXPECT_EQ(cikti, 5);

    // Two outputs keep their own prices; an output planned at nothing keeps its price.
    const struct {
        double IkinciCikti;
        double SetFiyati;
    } durumlar[] = {{1, 0}, {0, 0}};
    // A purchase at 610 gives the set a price of its own. The input cost of these small recipes is
    // 2 barets at 120, or 240, so 610 in the line proves that the cost was not carried over to it.
    hareket(6, 3, 1, 610);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.IkinciCikti);
        // The first recipe has two outputs, so the cost cannot be laid on one of them. The second
        // has one output with quantity 0, where dividing the cost by the quantity would have no
        // result.
        const int r = d.IkinciCikti != 0
                          ? recete(QStringLiteral("IKI-%1").arg(d.IkinciCikti),
                                   {satir(1, 1, 1, 1), satir(2, 2, 3, 1), satir(3, 2, 2, 1)})
                          : recete(QStringLiteral("SIFIR"), {satir(1, 1, 1, 1), satir(2, 2, 3, 0)});
        // The earlier lines must go first, because GirdiCiktiYarat leaves a filled work table as
        // it is, as the second call above showed.
        UretimSatirlariYukle(c(), {}, 1);
        GirdiCiktiYarat(c(), r, 2);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Fiyat FROM ") +
                         c().work(QStringLiteral("Duretsat")) +
                         QStringLiteral(" WHERE Stsirano = '3'"))
                      .toDouble(),
                  610);
    }
}

// One order goes through three saves: finished, finished with another quantity, and back in
// production. Movements must be created, then changed in place, then removed, with the cards
// following by the difference.
TEST_P(WorkOrderSave, AFinishedOrderPostsMovesAndReversesItsMovementsKeepingTheLastPrices) {
    UrfbasKaydi k = emir(5, 2);
    const int sira = kaydet(k);
    EXPECT_EQ(hareketler(),
              (QStringList{QStringLiteral("1:71:1:5:120"), QStringLiteral("3:70:2:5:220"),
                           QStringLiteral("2:71:1:10:50")}));
    EXPECT_EQ(kart("Satilan", 1), 5);
    EXPECT_EQ(kart("Satilan", 2), 10);
    EXPECT_EQ(kart("Alinan", 3), 5);
    // Stharno ties a line to its movement. It is filled on all three lines here and must be back
    // to 0 once the order is no longer finished.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Urfsat WHERE Urembasno = :S AND "
                                    "Stharno <> 0"),
                     {{QStringLiteral("S"), sira}})
                  .toInt(),
              3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Staciklama FROM Stokhar WHERE Sttur = 71 ORDER BY "
                                    "Stharkod LIMIT 1"))
                  .toString(),
              QString::number(sira) + QStringLiteral(" Nolu ÜE ile Üretime Çıkan"));

    // The baret used 6 instead of 5: its movement and card move by one.
    k = duzelt(sira);
    const QVariant baret =
        scalar(QStringLiteral("SELECT Satirno FROM ") + c().work(QStringLiteral("Duretsat")) +
               QStringLiteral(" WHERE Stsirano = '1'"));
    // This changes the work table alone, to a price of 120 and a quantity of 6; the stored line,
    // the movement and the card follow at the save below.
    UretimSatiriYaz(c(), baret.toInt(), 120, 6);
    const int hareketSayisi = scalar(QStringLiteral("SELECT MAX(Stharkod) FROM Stokhar")).toInt();
    kaydet(k);
    EXPECT_EQ(kart("Satilan", 1), 6);
    // The highest movement key has not moved, so the save updated the existing movement and did
    // not delete it and add a new one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(Stharkod) FROM Stokhar")).toInt(), hareketSayisi);
    EXPECT_EQ(hareketler().at(0), QStringLiteral("1:71:1:6:120"));

    // In production again: no movement, the cards back, their last prices as they were.
    const double sonAlis = kart("Sonalfiy", 3);
    const double sonSatis = kart("Sonsatfiy", 1);
    k = duzelt(sira);
    k.Durum = 1;
    kaydet(k);
    EXPECT_TRUE(hareketler().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Stharno) FROM Urfsat")).toInt(), 0);
    EXPECT_EQ(kart("Satilan", 1), 0);
    EXPECT_EQ(kart("Alinan", 3), 0);
    EXPECT_EQ(kart("Sonalfiy", 3), sonAlis);
    EXPECT_EQ(kart("Sonsatfiy", 1), sonSatis);
}

// A recipe with nothing but an expense gives no lines, so the order is first stored empty. Lines
// made later reach the save of an existing order without a stored row behind them, and must be
// inserted and posted there.
TEST_P(WorkOrderSave, LinesGeneratedIntoAnEditedOrderWithoutLinesAreInserted) {
    UrfbasKaydi k = emir(5, 0);
    k.Recete = recete(QStringLiteral("BOS"), {satir(1, 3, 1, 10)}); // an expense alone
    const int sira = kaydet(k);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Urfsat")).toInt(), 0);
    k = duzelt(sira);
    k.Recete = set_;
    k.Durum = 2;
    // Called by hand, since kaydet generates lines for new orders only and this one is loaded in
    // mode 2.
    GirdiCiktiYarat(c(), k.Recete, k.Miktar);
    kaydet(k);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Urfsat WHERE Urembasno = :S AND "
                                    "Stharno <> 0"),
                     {{QStringLiteral("S"), sira}})
                  .toInt(),
              3);
    EXPECT_EQ(hareketler().size(), 3);
}

TEST_P(WorkOrderSave, TheDeleteReversesAFinishedOrderAndRefusesAPostedOne) {
    UrfbasKaydi k = emir(5, 2);
    const int sira = kaydet(k);
    UretimSatirlariYukle(c(), {}, 1);
    UrfbasKaydi posted = emir(1, 2);
    const int muhasebeli = kaydet(posted);
    // Any journal link on the header is enough for the refusal; the key 7 needs no journal entry
    // behind it here.
    c().exec(QStringLiteral("UPDATE Urfbas SET Muhfissira = 7 WHERE Sirano = :S"),
             {{QStringLiteral("S"), muhasebeli}});
    const double sonAlis = kart("Sonalfiy", 3);

    UretimEmriServisi s(c());
    EXPECT_EQ(s.UretimEmriSil(muhasebeli), UretimEmriServisi::Silme::Muhasebelesmis);
    EXPECT_EQ(s.UretimEmriSil(sira), UretimEmriServisi::Silme::Silindi);
    // Deleting an order that is already gone is an answer of its own and not an exception.
    EXPECT_EQ(s.UretimEmriSil(sira), UretimEmriServisi::Silme::Yok);
    EXPECT_EQ(hareketler().size(), 3); // the posted order's
    // Both orders together had used 6 barets and 12 vests and made 6 sets. Taking back the order
    // of five leaves 1, 2 and 1, the share of the posted order.
    EXPECT_EQ(kart("Satilan", 1), 1);
    EXPECT_EQ(kart("Satilan", 2), 2);
    EXPECT_EQ(kart("Alinan", 3), 1);
    EXPECT_EQ(kart("Sonalfiy", 3), sonAlis);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Urfsat WHERE Urembasno = :S"),
                     {{QStringLiteral("S"), sira}})
                  .toInt(),
              0);
}

TEST_P(WorkOrderSave, TheRecomputeDividesByTheUsedQuantityAndRefusesTwoOutputs) {
    UrfbasKaydi k = emir(5, 2);
    const int sira = kaydet(k);
    UretimEmriServisi s(c());
    // The cost still gives 1100 / 5 = 220, the price already stored, so there is nothing to write.
    EXPECT_EQ(s.CiktiMaliyetiHesapla(sira), UretimEmriServisi::Maliyet::Degismedi);
    // Four sets came out of the inputs planned for five.
    c().exec(QStringLiteral("UPDATE Urfsat SET Miktar = 4 WHERE Tip = 2"));
    // The statement above changed the line alone, so the movement still holds 5 sets. The new
    // price is 1100 / 4 = 275, and the card's purchase amount grows by 5 times 55, which is 275.
    const double tutar = kart("Topaltut", 3);
    EXPECT_EQ(s.CiktiMaliyetiHesapla(sira), UretimEmriServisi::Maliyet::Yansitildi);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fiyat FROM Urfsat WHERE Tip = 2")).toDouble(), 275);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Stnetfiy FROM Stokhar WHERE Sttur = 70")).toDouble(),
              275);
    EXPECT_DOUBLE_EQ(kart("Topaltut", 3), tutar + 5 * (275 - 220));

    UretimSatirlariYukle(c(), {}, 1);
    UrfbasKaydi iki = emir(2, 0);
    // The recipe is replaced before kaydet, which generates the lines from k.Recete.
    iki.Recete =
        recete(QStringLiteral("IKI"), {satir(1, 1, 1, 1), satir(2, 2, 3, 1), satir(3, 2, 2, 1)});
    const int ikiSira = kaydet(iki);
    const std::string once = uretimGoruntusu();
    EXPECT_EQ(s.CiktiMaliyetiHesapla(ikiSira), UretimEmriServisi::Maliyet::BirdenFazlaCikti);
    EXPECT_EQ(uretimGoruntusu(), once);
}

TEST_P(WorkOrderSave, TheSwapTakesAnEquivalentOfTheGroupIntoAnUnfinishedOrderOnly) {
    c().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Muadilkod, "
                            "Stokgrup) VALUES (4, 'BRT2', 'Baret Beyaz', 'BRT', 1), (5, 'BRT3', "
                            "'Baret Sarı', 'BRT', 2), (6, 'KSK', 'Kask', '', 1)"));
    // The order is in production and not finished, the state in which a swap is still allowed.
    UrfbasKaydi k = emir(5, 1);
    const int sira = kaydet(k);
    const int baret =
        scalar(QStringLiteral("SELECT Sirano FROM Urfsat WHERE Stsirano = 1")).toInt();
    const int yelek =
        scalar(QStringLiteral("SELECT Sirano FROM Urfsat WHERE Stsirano = 2")).toInt();
    c().exec(QStringLiteral("UPDATE Stokkart SET Muadilkod = 'BRT', Stokgrup = 1 WHERE Stsirano = "
                            "1"));
    // Card 5 has the right equivalent but another group, and card 6 the right group but no
    // equivalent, so each message is provoked by one condition alone. An empty message means the
    // swap is allowed.
    const struct {
        int Satir, Kart;
        const char* Mesaj;
    } durumlar[] = {
        {baret, 4, ""},
        {baret, 5, "Aynı gruptan bir ürün seçmelisiniz !.."},
        {baret, 6, "Bu ürünün muadili bir ürün seçmelisiniz !.."},
        {yelek, 6, ""}, // a card without an equivalent or a group takes any
        {0, 4, "Reçetedeki ürünü seçin !.."},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(UrunDegisimUygunMu(c(), d.Satir, d.Kart), QString::fromUtf8(d.Mesaj))
            << d.Satir << ' ' << d.Kart;

    UretimEmriServisi s(c());
    EXPECT_EQ(s.UrunDegistir(baret, 4), UretimEmriServisi::Degisim::Degisti);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Stsirano FROM Urfsat WHERE Sirano = :S"),
                     {{QStringLiteral("S"), baret}})
                  .toInt(),
              4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Miktar FROM Urfsat WHERE Sirano = :S"),
                     {{QStringLiteral("S"), baret}})
                  .toDouble(),
              5);
    // Finished, it is refused.
    k = duzelt(sira);
    // The order is loaded again after the swap, so its lines carry card 4, and finishing it posts
    // the 5 pieces to that card.
    k.Durum = 2;
    kaydet(k);
    EXPECT_EQ(kart("Satilan", 4), 5);
    // The check above accepted this same pair of line and card, so the refusal comes from the
    // state of the order.
    EXPECT_EQ(s.UrunDegistir(yelek, 6), UretimEmriServisi::Degisim::Tamamlanmis);
    EXPECT_EQ(kart("Satilan", 2), 10);
}

TEST_P(WorkOrderSave, AFailureAtAnyStepOfASaveOrADeleteLeavesNothing) {
    UrfbasKaydi bitmis = emir(5, 2);
    const int sira = kaydet(bitmis);
    const std::string once = uretimGoruntusu();
    // Adimlar is the number of steps at which ArayaGir is called. A number set too high fails the
    // test, because the hook would not throw and EXPECT_THROW would find nothing.
    const struct {
        int Durum; // the edit's new state; -1 a new finished order, -2 the delete
        int Adimlar;
    } durumlar[] = {{-1, 3}, {2, 3}, {1, 3}, {-2, 3}};
    for (const auto& d : durumlar)
        for (int adim = 1; adim <= d.Adimlar; ++adim) {
            SCOPED_TRACE(testing::Message() << d.Durum << " " << adim);
            UretimEmriServisi s(c());
            s.ArayaGir = [adim](int n) {
                if (n == adim)
                    throw DbError(QStringLiteral("deneme hatasi"));
            };
            if (d.Durum == -2) {
                EXPECT_THROW(s.UretimEmriSil(sira), DbError);
            } else {
                UrfbasKaydi k;
                if (d.Durum == -1) {
                    // The lines of the order before are still in the work table; without emptying
                    // it the new order would be saved with them instead of its own.
                    UretimSatirlariYukle(c(), {}, 1);
                    k = emir(3, 2);
                } else {
                    k = duzelt(sira);
                    k.Durum = d.Durum;
                    // A price of 1 and a quantity of 9 make sure the edit has something to write
                    // before the failure, so the unchanged tables really come from the rollback.
                    UretimSatiriYaz(c(),
                                    scalar(QStringLiteral("SELECT MIN(Satirno) FROM ") +
                                           c().work(QStringLiteral("Duretsat")))
                                        .toInt(),
                                    1, 9);
                }
                EXPECT_THROW(kaydet(k, &s), DbError);
            }
            // The stored order must be intact after each round, as the next one edits or deletes
            // the same sira.
            EXPECT_EQ(uretimGoruntusu(), once);
        }
}

TEST_P(WorkOrderSave, APendingProductionMovementBecomesTheNextNoteOfTheSeries) {
    // Movement 50 is a pending one of type 131 and becomes a note below; 51 is of another type and
    // must be refused.
    c().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Sttur, Stasilmik, "
                            "Stadet, Staciklama, Keyvalue) VALUES (50, 3, 2, 131, 4, 4, 'Bekleyen "
                            "set', 'KV50'), (51, 3, 2, 3, 1, 1, 'Satış', 'KV51')"));
    // The card already counts the 4 pending sets as sold. It must still say 4 after the note is
    // made, or they would have been counted twice.
    c().exec(QStringLiteral("UPDATE Stokkart SET Satilan = 4 WHERE Stsirano = 3"));
    const auto notSay = [&] {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM Irsaliye")).toInt();
    };
    QString no;
    // The counter is filled up to four digits and then grows: no number gives UR0001, and after
    // UR9999 comes UR10000. The row with UR99999 has another Itur and must not push the series on.
    const struct {
        const char* Onceki; // the series' stored number, empty for none
        const char* Beklenen;
    } durumlar[] = {{"", "UR0001"}, {"UR0041", "UR0042"}, {"UR9999", "UR10000"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Beklenen);
        c().exec(QStringLiteral("DELETE FROM Irsaliye"));
        if (*d.Onceki)
            c().exec(QStringLiteral("INSERT INTO Irsaliye (Sirano, Ibelgeno, Itur) VALUES (90, "
                                    ":No, 2), (91, 'UR99999', 1)"),
                     {{QStringLiteral("No"), QString::fromLatin1(d.Onceki)}});
        EXPECT_EQ(IrsaliyeBelgeNoUret(c(), QStringLiteral("UR"), 2),
                  QString::fromLatin1(d.Beklenen));
    }
    // Another type is refused with nothing written, as is a series with a letter.
    std::string once = uretimGoruntusu();
    EXPECT_THROW(BekleyenUretimIrsaliyesiOlustur(c(), 51, 1, no), DbError);
    c().exec(
        QStringLiteral("INSERT INTO Irsaliye (Sirano, Ibelgeno, Itur) VALUES (92, 'URA1', 2)"));
    once = uretimGoruntusu();
    EXPECT_EQ(IrsaliyeBelgeNoUret(c(), QStringLiteral("UR"), 2), QString());
    // Written as try and catch because the text of the error is checked too; ADD_FAILURE is
    // reached when nothing was thrown.
    try {
        BekleyenUretimIrsaliyesiOlustur(c(), 50, 1, no);
        ADD_FAILURE();
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), BelgeNoHarfMesaji());
    }
    EXPECT_EQ(uretimGoruntusu(), once);
    c().exec(QStringLiteral("DELETE FROM Irsaliye WHERE Sirano = 92"));

    const int irs = BekleyenUretimIrsaliyesiOlustur(c(), 50, 1, no);
    // The last case of the loop left UR9999 in the table, and the row with the letter has just
    // been removed, so the series goes on at UR10000.
    EXPECT_EQ(no, QStringLiteral("UR10000"));
    // Making the note changes the movement in place: type 131 becomes 31, and the account 1 passed
    // to the call is written on it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Sttur FROM Stokhar WHERE Stharkod = 50")).toInt(), 31);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Crsirano FROM Stokhar WHERE Stharkod = 50")).toInt(),
              1);
    EXPECT_EQ(kart("Satilan", 3), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Itopmiktar FROM Irsaliye WHERE Sirano = :S"),
                     {{QStringLiteral("S"), irs}})
                  .toDouble(),
              4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Iaciklama1 FROM Irsaliye WHERE Sirano = :S"),
                     {{QStringLiteral("S"), irs}})
                  .toString(),
              QStringLiteral("Bekleyen set"));
    ormo::db::Query l(c(), QStringLiteral("SELECT * FROM Irssatir WHERE Irsaliyeno = :S"));
    l.bind(QStringLiteral("S"), irs);
    l.open();
    ASSERT_FALSE(l.eof());
    // The note's line points back to the movement it came from.
    EXPECT_EQ(l.asInt(QStringLiteral("Irssthar")), 50);
    EXPECT_EQ(l.asDouble(QStringLiteral("IrsMiktar")), 4);
    // The movement was inserted without a lot date, so the line's date must stay empty and not
    // turn into some default day.
    EXPECT_FALSE(l.asDate(QStringLiteral("Irslottar")).isValid());
    l.close();
    // A second run finds a note's movement.
    const int notlar = notSay();
    EXPECT_THROW(BekleyenUretimIrsaliyesiOlustur(c(), 50, 1, no), DbError);
    EXPECT_EQ(notSay(), notlar);
}

// TEST_P bodies run for the parameters they are instantiated with, and this line supplies the
// database engines for the fixture.
ORMO_COMPANY_BACKENDS(WorkOrderSave);
