/*
 * Checks the stock card, movement, extra field, special price and serial number functions against
 * a real database, then two sets of rules that need none. A record goes round in one path: a
 * Temizle call clears the struct, the test fills it, a Yaz call writes it through a query built
 * from the matching EkleSql or DuzeltSql text, and an Oku call reads it back. Card totals take
 * another path, StokkartToplamGuncelle, which changes the row directly without a struct. The
 * database tests share the fixture's connection and start with card 1 in place.
 */
#include "platform/db/query.h"
#include "shell/data/duzhar.h"
#include "shell/schema/database_catalogue.h"
#include "stock/card_extras_records.h"
#include "stock/stokhar_record.h"
#include "stock/stokkart_record.h"
#include "stock_fixture.h"

using ormo::db::Query;

namespace {

class StockRecords : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        // A skip raised inside the base SetUp returns only from that function, so without this
        // check the insert below would run without a usable database.
        if (IsSkipped())
            return;
        // Later expectations count on this being the only card: the next engine-numbered one gets
        // 2, and deleting this one leaves the table empty.
        kartEkle(1, QStringLiteral("A"));
    }
};

TEST_P(StockRecords, CardUpdateAfterAMovement) {
    const QDate mart10(2026, 3, 10);
    // Stislem 1 adds to the purchase side and the other values listed to the sales side. For
    // "purchase, list price", 4 at 2.5 gives Alinan 4, Topaltut 4 * 2.5 = 10 and last price 2.5,
    // and the flag also puts 2.5 in Fiyat1; a sale uses Fiyat4 instead.
    const struct {
        const char* ad;
        int Stislem;
        double Miktar, Fiyat;
        bool FiyatGuncelle;
        double alinan, satilan, topaltut, topsattut, sonalfiy, sonsatfiy, fiyat1, fiyat4;
    } cases[] = {
        {"no price", 1, 5, 0, true, 5, 0, 0, 0, 0, 0, 0, 0},
        {"purchase", 1, 4, 2.5, false, 4, 0, 10, 0, 2.5, 0, 0, 0},
        {"purchase, list price", 1, 4, 2.5, true, 4, 0, 10, 0, 2.5, 0, 2.5, 0},
        {"sale, list price", 2, 4, 2.5, true, 0, 4, 0, 10, 0, 2.5, 0, 2.5},
        {"side 0 is out", 0, 1, 0, false, 0, 1, 0, 0, 0, 0, 0, 0},
        {"side 3 is out", 3, 1, 0, false, 0, 1, 0, 0, 0, 0, 0, 0},
    };
    int anahtar = 10;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.ad);
        // Each case gets its own card, 11 to 16, so totals start from zero and nothing carries
        // over from the case before.
        ++anahtar;
        kartEkle(anahtar, QStringLiteral("K") + QString::number(anahtar));
        Query q(c());
        StokkartToplamGuncelle(q, anahtar, tc.Stislem, tc.Miktar, tc.Fiyat, mart10,
                               tc.FiyatGuncelle);
        StokKartBilgi k;
        StokkartOku(anahtar, q, k);
        // Exact comparison of doubles works because these quantities, prices and products have
        // exact binary values; a case with a price like 0.1 could need a tolerance.
        EXPECT_EQ(k.Alinan, tc.alinan);
        EXPECT_EQ(k.Satilan, tc.satilan);
        EXPECT_EQ(k.Topaltut, tc.topaltut);
        EXPECT_EQ(k.Topsattut, tc.topsattut);
        EXPECT_EQ(k.Sonalfiy, tc.sonalfiy);
        EXPECT_EQ(k.Sonsatfiy, tc.sonsatfiy);
        EXPECT_EQ(k.Fiyat1, tc.fiyat1);
        EXPECT_EQ(k.Fiyat4, tc.fiyat4);
        // The purchase date moves together with the last purchase price, so a sale or a purchase
        // at price 0 must leave it null.
        EXPECT_EQ(k.Sonaltar, tc.sonalfiy != 0 ? mart10 : QDate());
        EXPECT_EQ(k.Durum, 2);
    }
}

TEST_P(StockRecords, AReversalTakesTheAmountBackButNotTheLastPrice) {
    Query q(c());
    StokkartToplamGuncelle(q, 1, 1, 4, 2.5, QDate(2026, 3, 10), false);
    StokkartToplamGuncelle(q, 1, 1, 2, 3, QDate(2026, 3, 12), false);
    // A reversal is the same call with a negative quantity: 4 + 2 - 4 = 2 in quantity and 10 + 6 -
    // 10 = 6 in amount. The list price flag is on here, so Fiyat1 staying 0 shows that a reversal
    // writes no list price, and the last price and date stay those of 12 March.
    StokkartToplamGuncelle(q, 1, 1, -4, 2.5, QDate(2026, 3, 10), true);
    StokKartBilgi k;
    StokkartOku(1, q, k);
    EXPECT_EQ(k.Alinan, 2);
    EXPECT_EQ(k.Topaltut, 6);
    EXPECT_EQ(k.Sonalfiy, 3);
    EXPECT_EQ(k.Sonaltar, QDate(2026, 3, 12));
    EXPECT_EQ(k.Fiyat1, 0);
}

TEST_P(StockRecords, TotalsOfACardWrittenByAnotherInsertStartFromZero) {
    // This insert names no total columns, so they hold whatever the table gives them. In SQL, NULL
    // + 3 is NULL, so the update has to count a missing total as zero to reach 3 and 3 * 2 = 6.
    c().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod) VALUES (5, 'X')"));
    Query q(c());
    StokkartToplamGuncelle(q, 5, 2, 3, 2, QDate(2026, 1, 5), false);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 5), 3);
    EXPECT_EQ(kart(QStringLiteral("Topsattut"), 5), 6);
}

TEST_P(StockRecords, CardNumberingStateAndTheUpdateThatKeepsRunningTotals) {
    Query ekle(c(), StokkartEkleSql());
    StokKartBilgi yeni;
    StokkartTemizle(yeni);
    EXPECT_EQ(yeni.Bulundu, 0);
    yeni.Stokkod = QStringLiteral("YENİ-ÇOK-UZUN-BİR-STOK-KODU");
    // The record is passed by reference and comes back with the key it was given. The last
    // argument goes with the statement: 1 with the insert, 2 with the update.
    StokkartYaz(ekle, yeni, 1);
    EXPECT_EQ(yeni.Stsirano, 2);
    EXPECT_EQ(yeni.Durum, 1);

    StokKartBilgi elle;
    StokkartTemizle(elle);
    // A key and a status set by the caller are kept, not replaced by the next number and status 1.
    elle.Stsirano = 40;
    elle.Durum = 7;
    StokkartYaz(ekle, elle, 1);
    EXPECT_EQ(kart(QStringLiteral("Durum"), 40), 7);
    EXPECT_EQ(kart(QStringLiteral("Webgoster"), 40), 1);
    EXPECT_EQ(kart(QStringLiteral("Depo15"), 40), 0);

    Query q(c());
    StokKartBilgi k;
    StokkartOku(2, q, k);
    ASSERT_EQ(k.Bulundu, 1);
    // The 27-character code is cut to 20 characters. The limit counts characters, not UTF-8 bytes,
    // since the Turkish letters take two bytes each.
    EXPECT_EQ(k.Stokkod, QStringLiteral("YENİ-ÇOK-UZUN-BİR-ST"));
    EXPECT_EQ(k.OkunanStokkod, k.Stokkod);
    // From here k is stale: it was read before these 6 came in. Writing it back must not carry its
    // old totals into the row, or the movement would be lost from the card.
    StokkartToplamGuncelle(q, 2, 1, 6, 1, QDate(2026, 3, 1), false); // after the dialog read
    k.Stokadi = QStringLiteral("Düzeltildi");
    k.Durum = 1;
    Query duzelt(c(), StokkartDuzeltSql());
    StokkartYaz(duzelt, k, 2);
    EXPECT_EQ(kart(QStringLiteral("Durum"), 2), 1);
    EXPECT_EQ(kart(QStringLiteral("Alinan"), 2), 6);
    EXPECT_EQ(kart(QStringLiteral("Topaltut"), 2), 6);
    k.Durum = 2;
    StokkartYaz(duzelt, k, 2);
    EXPECT_EQ(kart(QStringLiteral("Durum"), 2), 2);

    StokKartBilgi yok = k;
    StokkartOku(99, q, yok);
    // A failed read sets Bulundu to -1 and leaves the earlier contents in place, so callers must
    // test Bulundu before using any field.
    EXPECT_EQ(yok.Bulundu, -1);
    EXPECT_EQ(yok.Stokadi, QStringLiteral("Düzeltildi"));
}

TEST_P(StockRecords, CardDeletionLeavesItsChangeLogRow) {
    Query q(c());
    StokKartBilgi k;
    // The log row is built from this struct, so the card has to be read before it is deleted. The
    // three values set next exist only in memory, which shows that the log takes them from the
    // struct.
    StokkartOku(1, q, k);
    k.Actarih = QDate(2026, 1, 2);
    k.Acsaat = QStringLiteral("08:30");
    k.Degistiren = QStringLiteral("DEGIS");
    StokkartSil(1, q);
    Query log(c(), DuzharEkleSql());
    StokkartSilmeKaydi(log, k, 2);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokkart")), 0);
    Query d(c(), QStringLiteral("SELECT * FROM Duzhar"));
    d.open();
    ASSERT_FALSE(d.eof());
    EXPECT_EQ(d.asInt(QStringLiteral("Tip")), 5);
    EXPECT_EQ(d.asInt(QStringLiteral("Islem")), 2);
    EXPECT_EQ(d.asText(QStringLiteral("Modul")), QStringLiteral("Stokkart"));
    EXPECT_EQ(d.asInt(QStringLiteral("Harsirano")), 1);
    EXPECT_EQ(d.asInt(QStringLiteral("Onstok")), 1);
    EXPECT_EQ(d.asInt(QStringLiteral("Sonstok")), 1);
    EXPECT_EQ(d.asDate(QStringLiteral("Ongirtarih")), QDate(2026, 1, 2));
    EXPECT_EQ(d.asText(QStringLiteral("Onduzkul")), QStringLiteral("DEGIS"));
    // The log's user is not the record's Degistiren, which goes to Onduzkul.
    EXPECT_EQ(d.asText(QStringLiteral("Kullanici")), QStringLiteral("ORMO"));
    EXPECT_EQ(d.asDouble(QStringLiteral("Sontutar")), 0);
}

TEST_P(StockRecords, MovementRowsRoundTripWithColourSizeAndPreviousValues) {
    StokHarBilgi h;
    StokharTemizle(h);
    EXPECT_EQ(h.Sttarih, QDate::currentDate());
    EXPECT_EQ(h.Stsaat.size(), 5);
    EXPECT_EQ(h.Bulundu, 0);
    h.Stharkod = 3;
    h.Stsirano = 1;
    h.Stasilmik = 24;
    h.Stadet = 2;
    h.Stfiyat = 1.5;
    h.Stdepono = 4;
    h.Crsirano = 9;
    h.Renkno = 4;
    h.Bedenno = 9;
    h.Karsievr = 77;
    // 45 characters go in and 40 come back, again counted in characters.
    h.Staciklama = QString(45, u'ş');
    Query ekle(c(), StokharEkleSql());
    StokharYaz(ekle, h);

    Query q(c());
    StokHarBilgi o;
    StokharOku(3, q, o);
    ASSERT_EQ(o.Bulundu, 1);
    EXPECT_EQ(o.Renkno, 4);
    EXPECT_EQ(o.Bedenno, 9);
    EXPECT_EQ(o.Staciklama.size(), 40);
    // Reading also fills the Onceki fields with the stored values, so they remain known after the
    // current fields are edited.
    EXPECT_EQ(o.OncekiMiktar, 24);
    EXPECT_EQ(o.OncekiFiyat, 1.5);
    EXPECT_EQ(o.OncekiStsirano, 1);
    EXPECT_EQ(o.OncekiCrsirano, 9);
    EXPECT_EQ(o.OncekiDepono, 4);
    Query duzelt(c(), StokharDuzeltSql());
    // Writing back an unedited record must keep its colour and size.
    StokharYaz(duzelt, o);
    StokHarBilgi tekrar;
    StokharOku(3, q, tekrar);
    EXPECT_EQ(tekrar.Renkno, 4);
    EXPECT_EQ(tekrar.Bedenno, 9);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Durum FROM Stokhar WHERE Stharkod = :K"), 3), 2);

    StokharOku(99, q, tekrar);
    EXPECT_EQ(tekrar.Bulundu, -1);
    EXPECT_EQ(tekrar.Stharkod, 3);
}

TEST_P(StockRecords, MovementDeleteLogsOnceAndTakesOnlyTheWarehouseQuantity) {
    StokHarBilgi h;
    StokharTemizle(h);
    h.Stharkod = 1;
    h.Stsirano = 1;
    h.Stislem = 2;
    h.Stasilmik = 5;
    h.Stdepono = 3;
    Query ekle(c(), StokharEkleSql());
    StokharYaz(ekle, h);
    Query q(c());
    EXPECT_TRUE(StokharSil(1, q));
    EXPECT_FALSE(StokharSil(1, q));
    // Deleting an outgoing movement of 5 gives 5 back to warehouse 3. StokharYaz did not take them
    // out beforehand, and Satilan stays untouched, so the card's totals are a separate step
    // through StokkartToplamGuncelle. The second delete finds no row, returns false and adds
    // neither stock nor a log row.
    EXPECT_EQ(kart(QStringLiteral("Depo3"), 1), 5);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar")), 1);
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar"), QStringLiteral("Tip = 6 AND Islem = 2 AND "
                                                                   "Harsirano = 1 AND Onstok = 0")),
              1);
}

TEST_P(StockRecords, ExtraFieldsSpecialPricesAndSerialNumbers) {
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    for (const char* t : {"Stekalan", "Stfiyat", "Serino"})
        ormo::db::createTable(c(), *sema.find(QString::fromLatin1(t)));
    Query q(c());

    StekalanBilgi ek;
    StekalanTemizle(ek);
    // Unlike cards and movements, whose cleared records start at 0, a cleared extra field record
    // starts as not found.
    EXPECT_EQ(ek.Bulundu, -1);
    ek.Stsirano = 1;
    ek.Alan[14] = QString(31, u'x');
    Query ekEkle(c(), StekalanEkleSql());
    StekalanYaz(ekEkle, ek);
    ek.Alan[0] = QStringLiteral("Birinci");
    Query ekDuzelt(c(), StekalanDuzeltSql());
    StekalanYaz(ekDuzelt, ek);
    StekalanBilgi ekOku;
    StekalanOku(1, q, ekOku);
    EXPECT_EQ(ekOku.Bulundu, 1);
    EXPECT_EQ(ekOku.Alan[0], QStringLiteral("Birinci"));
    EXPECT_EQ(ekOku.Alan[14], QString(30, u'x'));

    StfiyatBilgi f;
    StfiyatTemizle(f);
    EXPECT_EQ(f.Fiytur, 1);
    EXPECT_EQ(f.Bastar, QDate::currentDate());
    EXPECT_EQ(f.Bittar, QDate::currentDate());
    f.Stsirano = 1;
    f.Crsirano = 3;
    f.Fiyat = 12.5;
    Query fEkle(c(), StfiyatEkleSql());
    StfiyatYaz(fEkle, f);
    StfiyatBilgi genel;
    StfiyatTemizle(genel);
    genel.Stsirano = 1;
    genel.Fiytur = 2;
    // The same prepared insert serves a second record, so no value bound for the first may linger.
    StfiyatYaz(fEkle, genel);
    EXPECT_EQ(genel.Sirano, 2); // numbered by the engine
    StfiyatBilgi fOku;
    StfiyatOku(1, q, fOku);
    EXPECT_EQ(fOku.Fiyat, 12.5);
    EXPECT_EQ(fOku.OkunanCrsirano, 3);
    StfiyatSil(1, q);
    StfiyatOku(1, q, fOku);
    EXPECT_EQ(fOku.Bulundu, -1);

    SerinoBilgi s;
    SerinoTemizle(s);
    EXPECT_EQ(s.Altarih, QDate::currentDate());
    EXPECT_EQ(s.Sattarih, QDate());
    s.Seri1 = QStringLiteral("SN-1");
    s.Stsirano = 1;
    Query sEkle(c(), SerinoEkleSql());
    // The insert must leave the new key in s.Sirano, because the update, read and delete below all
    // address the row by it.
    SerinoYaz(sEkle, s);
    s.Sattarih = QDate(2026, 5, 1);
    s.Satbelno = 8;
    Query sDuzelt(c(), SerinoDuzeltSql());
    SerinoYaz(sDuzelt, s);
    SerinoBilgi sOku;
    SerinoOku(s.Sirano, q, sOku);
    EXPECT_EQ(sOku.Seri1, QStringLiteral("SN-1"));
    EXPECT_EQ(sOku.Sattarih, QDate(2026, 5, 1));
    EXPECT_EQ(sOku.Satbelno, 8);
    SerinoSil(s.Sirano, q);
    EXPECT_EQ(satirSayisi(QStringLiteral("Serino")), 0);
}

// TEST_P bodies run only once the suite is instantiated with its parameters.
STOCK_BACKENDS(StockRecords);

TEST(StockRules, OfferedTypesAndClearedFilters) {
    for (int tur : {1, 7, 13, 71, 73, 75, 131})
        EXPECT_TRUE(StokHareketTuruGecerli(tur)) << tur;
    // 72 and 74 lie between accepted types, so a plain range check would not do.
    for (int tur : {72, 74})
        EXPECT_FALSE(StokHareketTuruGecerli(tur)) << tur;

    StokFiltre f;
    f.Kodbas = QStringLiteral("A");
    f.Marka = 3;
    f.Durum = 0;
    StokFiltreTemizle(f);
    EXPECT_TRUE(f.Kodbas.isEmpty());
    EXPECT_EQ(f.Marka, 0);
    // A cleared status filter is 2, not 0, so zeroing the whole struct would give a different
    // filter.
    EXPECT_EQ(f.Durum, 2);

    StokHarFiltresi h;
    h.Tipler[3] = 13;
    h.Secili[99] = 0;
    h.Songun = 5;
    StokHarFiltresiTemizle(h);
    EXPECT_EQ(h.Tipler[3], 0);
    // Clearing selects the types again, with both ends of the array checked, while the type
    // numbers themselves go to 0.
    EXPECT_EQ(h.Secili[0], 1);
    EXPECT_EQ(h.Secili[99], 1);
    EXPECT_EQ(h.Songun, 0);
}

// The seeded types must agree with the current-account types they post and fit the widths the
// closing rows and work tables keep.
TEST(StockRules, SeededMovementTypesFitAndPostExistingAccountTypes) {
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    const ormo::db::TableDef* shartip = sema.find(QStringLiteral("Shartip"));
    const ormo::db::TableDef* chartip = sema.find(QStringLiteral("Chartip"));
    // Stops here if either table is absent, since both pointers are dereferenced below.
    ASSERT_TRUE(shartip && chartip);
    QList<int> cariTipleri;
    for (const QVariantList& r : chartip->rows)
        cariTipleri << r.at(0).toInt();
    QList<int> tipler;
    for (const QVariantList& r : shartip->rows) {
        const int tur = r.at(0).toInt();
        SCOPED_TRACE(tur);
        tipler << tur;
        EXPECT_LE(r.at(1).toString().size(), 20);
        EXPECT_LE(r.at(2).toString().size(), 10);
        EXPECT_LE(r.at(6).toString().size(), 15);
        EXPECT_TRUE(StokHareketTuruGecerli(tur));
        const int cari = r.at(4).toInt();
        // Account type 0 means that the movement type posts to no account, so there is nothing to
        // look up.
        if (cari != 0) {
            EXPECT_TRUE(cariTipleri.contains(cari));
        }
        if (r.at(5).toInt() == 2) {
            EXPECT_EQ(cari, 0) << "a document-owned type posts through its document";
        }
    }
    for (int gerekli : {7, 12, 13, 14, 15, 16, 17, 18, 30, 31, 70, 71})
        EXPECT_TRUE(tipler.contains(gerekli)) << gerekli;
    // Checked apart because the loop reaches only the account types that some movement type names.
    EXPECT_TRUE(cariTipleri.contains(36));
}

} // namespace
