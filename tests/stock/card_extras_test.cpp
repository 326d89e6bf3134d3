// The writers of a card's special prices, extra barcodes and extra fields, and the bulk update
// of listed cards, on each engine.

#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "stock/card_extras_records.h"
#include "stock/kart_ek_servisleri.h"
#include "stock/stock_error.h"
#include "stock/stok_secim.h"
#include "stock/stok_toplu_guncelle.h"
#include "stock_fixture.h"

using ormo::db::Query;

namespace {

// Gives each test cards 1 and 2, account 7 and the four tables that the writers use or that the
// barcode test fills. BulkUpdate builds on the same set.
class CardExtras : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        if (IsSkipped())
            return;
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        ormo::db::Transaction t(c());
        for (const char* ad : {"Stfiyat", "Stekbar", "Stekalan", "Renkbeden"})
            ormo::db::createTable(c(), *sema.find(QString::fromLatin1(ad)));
        t.commit();
        kartEkle(1, QStringLiteral("A"));
        kartEkle(2, QStringLiteral("B"));
        cariEkle(7);
    }

    // Runs f and returns the text of a StokKayitHatasi, or an empty string when f completes. Other
    // exception types pass through and fail the test, so an engine error cannot be mistaken for a
    // refusal.
    QString refusal(const std::function<void()>& f) {
        try {
            f();
        } catch (const StokKayitHatasi& h) {
            return h.message();
        }
        return {};
    }

    // A filled record for card 1 in which only the account and the price vary. StfiyatTemizle
    // comes first so that it cannot undo the values set after it.
    StfiyatBilgi fiyat(int Crsirano, double Fiyat) {
        StfiyatBilgi f;
        StfiyatTemizle(f);
        f.Stsirano = 1;
        f.Crsirano = Crsirano;
        f.Fiytur = 2;
        f.Fiyat = Fiyat;
        f.Bastar = QDate(2026, 3, 1);
        f.Bittar = QDate(2026, 3, 2);
        f.Aciklama = QStringLiteral("Anlaşma");
        return f;
    }
};

TEST_P(CardExtras, SpecialPricesTakeTheEnginesKeysAndRefuseAnUnknownAccount) {
    StfiyatBilgi a = fiyat(7, 12.5);
    StfiyatKaydet(c(), a, 1);
    StfiyatBilgi b = fiyat(7, 14);
    StfiyatKaydet(c(), b, 1);
    // Both records carry the same card, account, type and dates, so this also shows that such a
    // repeat is stored as a row of its own. The save puts the new key into Sirano of the record
    // passed to it.
    EXPECT_GT(b.Sirano, a.Sirano);

    // An edit writes the new values by key; the end date goes back as it was read.
    StfiyatBilgi okunan;
    StfiyatGetir(c(), a.Sirano, okunan);
    ASSERT_EQ(okunan.Bulundu, 1);
    EXPECT_EQ(okunan.Fiytur, 2);
    EXPECT_EQ(okunan.Bittar, QDate(2026, 3, 2));
    okunan.Fiyat = 13;
    StfiyatKaydet(c(), okunan, 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fiyat FROM Stfiyat WHERE Sirano = :K"), a.Sirano), 13);

    // The highest key deleted is not given again.
    StfiyatKayitSil(c(), b.Sirano);
    // okunan still holds Bulundu 1 from the earlier read, so -1 here shows that a miss overwrites
    // the flag.
    StfiyatGetir(c(), b.Sirano, okunan);
    EXPECT_EQ(okunan.Bulundu, -1);
    StfiyatBilgi d = fiyat(7, 15);
    StfiyatKaydet(c(), d, 1);
    // Taking the highest stored key plus one would fail here: with keys 1 and 2, deleting 2 would
    // hand out 2 again.
    EXPECT_GT(d.Sirano, b.Sirano);

    // Only account 7 was added, so 99 is unknown. Account 0 gets the same refusal and does not
    // pass as a price without an account.
    StfiyatBilgi yok = fiyat(99, 1);
    EXPECT_EQ(refusal([&] { StfiyatKaydet(c(), yok, 1); }), TanimsizCariMesaji());
    StfiyatBilgi sifir = fiyat(0, 1);
    EXPECT_EQ(refusal([&] { StfiyatKaydet(c(), sifir, 1); }), TanimsizCariMesaji());
    // The rows left are a and d: b was deleted and the two refused saves wrote nothing.
    EXPECT_EQ(satirSayisi(QStringLiteral("Stfiyat")), 2);
}

TEST_P(CardExtras, AnExtraBarcodeIsNoOtherCardsAndOnlyOnce) {
    // Sets up the places a barcode can already be in: 869001 on card 2 itself, 869777 on a variant
    // of card 2 and, through StekbarEkle, 869500 as an extra of card 1.
    c().exec(QStringLiteral("UPDATE Stokkart SET Barkod = '869001' WHERE Stsirano = 2"));
    c().exec(QStringLiteral(
        "INSERT INTO Renkbeden (Stsirano, Renksirano, Bedensirano, Barkod) VALUES (2, 1, "
        "1, '869777')"));
    const int ilk = StekbarEkle(c(), 1, QStringLiteral("869500"));
    EXPECT_GT(ilk, 0);
    // An empty mesaj means that the barcode is accepted. That holds only for the last case, so a
    // variant's barcode does not block an extra one, even on another card.
    const struct {
        const char* ad;
        int kart;
        const char* barkod;
        QString mesaj;
    } cases[] = {
        {"another card's own", 1, "869001", BarkodTanimliMesaji()},
        {"the card's own", 2, "869001", BarkodTanimliMesaji()},
        {"an extra of the same card", 1, "869500", BarkodTanimliMesaji()},
        {"an extra of another card", 2, "869500", BarkodTanimliMesaji()},
        {"empty", 1, "", BarkoduGirmelisinizMesaji()},
        {"a variant's", 1, "869777", QString()},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.ad);
        EXPECT_EQ(refusal([&] { StekbarEkle(c(), tc.kart, QString::fromLatin1(tc.barkod)); }),
                  tc.mesaj);
    }
    // 869500 from before the loop and 869777 from its last case; the five refused calls added no
    // row.
    EXPECT_EQ(satirSayisi(QStringLiteral("Stekbar")), 2);
    // A deleted extra barcode is free again, for any card.
    StekbarSil(c(), ilk);
    EXPECT_GT(StekbarEkle(c(), 2, QStringLiteral("869500")), ilk);
    // Card 2 has only the 869500 just added, because 869777 went to card 1.
    EXPECT_EQ(satirSayisi(QStringLiteral("Stekbar"), QStringLiteral("Stsirano = 2")), 1);
}

TEST_P(CardExtras, ExtraFieldsAreCreatedThenEditedAndCutTo30) {
    StekalanBilgi k;
    StekalanTemizle(k);
    k.Stsirano = 1;
    // One character over the limit. The letter takes two bytes in UTF-8, so a cut at 30 bytes
    // would leave 15 letters and fail the check below.
    k.Alan[0] = QString(31, u'ş');
    StekalanKaydet(c(), k, 1);
    StekalanBilgi okunan;
    Query q(c());
    StekalanOku(1, q, okunan);
    ASSERT_EQ(okunan.Bulundu, 1);
    EXPECT_EQ(okunan.Alan[0], QString(30, u'ş'));
    // Changes another field of the record just read and saves it again; the single row counted at
    // the end shows that the second save did not insert.
    okunan.Alan[14] = QStringLiteral("Son");
    StekalanKaydet(c(), okunan, 2);
    StekalanOku(1, q, okunan);
    EXPECT_EQ(okunan.Alan[14], QStringLiteral("Son"));
    EXPECT_EQ(satirSayisi(QStringLiteral("Stekalan")), 1);
}

class BulkUpdate : public CardExtras {
protected:
    void SetUp() override {
        CardExtras::SetUp();
        if (IsSkipped())
            return;
        kartEkle(3, QStringLiteral("C"));
        // Cards 1 and 3 in group 5, card 2 in group 6; every card with brand 1 and level 2.
        c().exec(QStringLiteral("UPDATE Stokkart SET Marka = 1, Minseviye = 2, Durum = 1, "
                                "Stokgrup = CASE WHEN Stsirano = 2 THEN 6 ELSE 5 END"));
    }

    // The list the updates work on: cards 1 and 3, with card 2 left outside to show that it stays
    // as it was.
    StokListeSorgusu grup5() { return StokListeKosulu(StokFiltre{}, true, 5, -1); }

    // Puts all cards into one string in key order, each as key:Marka/Minseviye/Durum/Webgoster, so
    // one comparison covers changed and unchanged cards alike. "1:4/2/2/0" is card 1 with brand 4,
    // level 2, Durum 2 and no web flag.
    QString kartlar() {
        QStringList s;
        Query q(c(), QStringLiteral("SELECT Stsirano, Marka, Minseviye, Durum, Webgoster FROM "
                                    "Stokkart ORDER BY Stsirano"));
        for (q.open(); !q.eof(); q.next())
            s << QStringLiteral("%1:%2/%3/%4/%5")
                     .arg(q.asInt(QStringLiteral("Stsirano")))
                     .arg(q.asInt(QStringLiteral("Marka")))
                     .arg(q.asDouble(QStringLiteral("Minseviye")))
                     .arg(q.asInt(QStringLiteral("Durum")))
                     .arg(q.asInt(QStringLiteral("Webgoster")));
        return s.join(u' ');
    }
};

TEST_P(BulkUpdate, WritesTheTakenValuesIntoTheListedCardsOnly) {
    // A field not named in d is not taken, and its column keeps its value. Durum still goes from 1
    // to 2 on the listed cards, even in the first case, where d is empty.
    const struct {
        const char* ad;
        TopluKartDegerleri d;
        const char* sonra;
    } cases[] = {
        {"nothing taken still marks changed", {}, "1:1/2/2/0 2:1/2/1/0 3:1/2/2/0"},
        {"a brand", {.Marka = 4}, "1:4/2/2/0 2:1/2/1/0 3:4/2/2/0"},
        {"a level", {.Minseviye = 5}, "1:1/5/2/0 2:1/2/1/0 3:1/5/2/0"},
        {"the web flag", {.Webgoster = true}, "1:1/2/2/1 2:1/2/1/0 3:1/2/2/1"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.ad);
        // Each case starts from the same values; otherwise brand 4 from the second case would
        // still show in the third.
        c().exec(QStringLiteral("UPDATE Stokkart SET Marka = 1, Minseviye = 2, Durum = 1, "
                                "Webgoster = 0"));
        EXPECT_EQ(StokKartlariniTopluGuncelle(c(), grup5(), tc.d), 2);
        EXPECT_EQ(kartlar(), QString::fromLatin1(tc.sonra));
    }
    // An empty list updates nothing.
    EXPECT_EQ(
        StokKartlariniTopluGuncelle(c(), StokListeKosulu(StokFiltre{}, true, 9, -1), {.Marka = 3}),
        0);
}

TEST_P(BulkUpdate, AFailureChangesNoCard) {
    const QString once = kartlar();
    // The trigger rejects card 3 only, while card 1 is in the same list and could be written
    // first. The final comparison therefore fails if a change to card 1 outlives the error. The
    // two engines need different trigger syntax for this.
    if (c().backend() == ormo::db::Backend::MariaDb)
        c().exec(QStringLiteral("CREATE TRIGGER Stokkart_ret BEFORE UPDATE ON Stokkart FOR EACH "
                                "ROW BEGIN IF NEW.Stsirano = 3 THEN SIGNAL SQLSTATE '45000' SET "
                                "MESSAGE_TEXT = 'ret'; END IF; END"));
    else
        c().exec(QStringLiteral("CREATE TRIGGER Stokkart_ret BEFORE UPDATE ON Stokkart WHEN "
                                "NEW.Stsirano = 3 BEGIN SELECT RAISE(ABORT, 'ret'); END"));
    EXPECT_ANY_THROW(StokKartlariniTopluGuncelle(c(), grup5(), {.Marka = 4}));
    c().exec(QStringLiteral("DROP TRIGGER Stokkart_ret"));
    EXPECT_EQ(kartlar(), once);
}

STOCK_BACKENDS(CardExtras);
// BulkUpdate inherits the fixture but not the tests of CardExtras, and as a parameterized suite of
// its own it needs its own line here.
STOCK_BACKENDS(BulkUpdate);

} // namespace
