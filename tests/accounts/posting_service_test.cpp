/*
 * Checks how an account movement that is saved, edited or deleted carries through to what depends
 * on it: its cash row, the card totals, the closing row, the change log and the blocked card
 * amount of a bank. Movements go through one CariHareketServisi, with mode 1 for a new one and 2
 * for an edit, and the results are read back from the database. A save fills the keys of the
 * movement and its cash row into the struct it was given, and the later steps rely on them. The
 * failure test breaks one write at a time and expects an unchanged database.
 */
#include "accounts/posting_service.h"
#include "accounts_fixture.h"
#include "cashbank/kasahar_record.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/util/counters_keys_barcodes.h"
#include "support/db/failing_write.h"

#include <functional>

using ormo::db::Query;

namespace {

class PostingService : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        // A skip in the base only returns from the base's own SetUp; without this check the
        // inserts below would still run.
        if (IsSkipped())
            return;
        // Two cards, so that an edit can move a movement from one account to the other.
        kartEkle(1, QStringLiteral("120.01"));
        kartEkle(2, QStringLiteral("320.01"));
        kasa_ = kasaEkle(QStringLiteral("K1"), 0);
        s_ = std::make_unique<CariHareketServisi>(c());
    }

    KasaHareket kasaSatiri(int Sirano) {
        KasaHareket k;
        Query q(c());
        KasaharOku(Sirano, q, k);
        return k;
    }

    // Reads the stored movement anew. Tests that edit change this copy, so the keys of the
    // movement and of its cash row come from the database and not from the struct saved earlier.
    CariHareket oku(int Cariharkod) {
        CariHareket h;
        s_->CariHareketGetir(Cariharkod, h);
        return h;
    }

    int kasa_ = 0;
    std::unique_ptr<CariHareketServisi> s_;
};

TEST_P(PostingService, CollectionInCashWritesItsCashRowLinkedBothWaysAndItsClosingRow) {
    // The arguments are the card, the type, the amount and the cash box.
    CariHareket h = hareket(1, 1, 100, kasa_);
    h.Keyvalue = KeyvalueUret();
    {
        // The movement and its closing row are two separate calls, so the caller's transaction is
        // what makes them one unit.
        ormo::db::Transaction t(c());
        s_->CariHareketKaydet(h, 1);
        s_->CariKapatmaSatiriYaz(h, 1);
        t.commit();
    }
    EXPECT_EQ(h.Cariharkod, 1);
    ASSERT_NE(h.Kasaharno, 0);

    const KasaHareket k = kasaSatiri(h.Kasaharno);
    ASSERT_EQ(k.Bulundu, 1);
    // Money received stands under Giren in the box and under Alacak on the card, as checked
    // further down.
    EXPECT_EQ(k.Giren, 100);
    EXPECT_EQ(k.Cikan, 0);
    EXPECT_EQ(k.Islem, 1);
    EXPECT_EQ(k.Tur, 1);
    EXPECT_EQ(k.Aciklama, QStringLiteral("Deneme, Tahsilat"));
    // The link runs both ways: Hareketno of the cash row holds the movement's key, and the stored
    // movement's Kasaharno holds the key of the cash row. Edits and deletes need it to find the
    // partner row.
    EXPECT_EQ(k.Hareketno, h.Cariharkod);
    EXPECT_EQ(k.Kodno, 1);
    EXPECT_EQ(k.Kasasira, kasa_);
    EXPECT_EQ(k.Kasakod, QStringLiteral("K1"));
    EXPECT_EQ(k.Belgeno, QStringLiteral("F-1"));
    EXPECT_EQ(k.Keyvalue, h.Keyvalue);
    EXPECT_EQ(k.Degis, 0);
    EXPECT_EQ(oku(h.Cariharkod).Kasaharno, h.Kasaharno);

    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"), 1), 100);
    toplamlarTutarli(1);

    Query q(c(), QStringLiteral("SELECT * FROM Heskapat"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Tip")), 2);
    EXPECT_EQ(q.asInt(QStringLiteral("Calisma")), 1);
    EXPECT_EQ(q.asText(QStringLiteral("Tipprompt")), QStringLiteral("Nakit Tahsilat"));
    EXPECT_EQ(q.asInt(QStringLiteral("Belgesira")), h.Cariharkod);
    EXPECT_EQ(q.asText(QStringLiteral("Belgeno")), QStringLiteral("F-1"));
    EXPECT_EQ(q.asDouble(QStringLiteral("Miktar")), 100);
    EXPECT_EQ(q.asInt(QStringLiteral("Crsirano")), 1);
    q.close();
    // A new movement leaves no entry in the change log; edits and deletes do.
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar")), 0);
}

TEST_P(PostingService, PaymentCountsTheCurrencyAmountOnlyInABoxOfThatCurrency) {
    constexpr int kUsd = 2;
    // The payment is 1200 at a rate of 30, which is 40 in currency 2. A box kept in currency 2
    // pays out 40 and notes 1200 in Dovmik; a box with currency 0 pays out 1200 and notes 40.
    const struct {
        int kutuDovizi;
        double cikan;
        double dovmik;
    } cases[] = {{kUsd, 40, 1200}, {0, 1200, 40}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.kutuDovizi);
        const int kutu =
            kasaEkle(QStringLiteral("KD") + QString::number(tc.kutuDovizi), tc.kutuDovizi);
        CariHareket h = hareket(1, 2, 1200, kutu);
        h.Dovsira = kUsd;
        h.Dovkur = 30;
        h.Dovtutar = 40;
        s_->CariHareketKaydet(h, 1);
        const KasaHareket k = kasaSatiri(h.Kasaharno);
        EXPECT_EQ(k.Giren, 0);
        EXPECT_EQ(k.Cikan, tc.cikan);
        EXPECT_EQ(k.Dovmik, tc.dovmik);
        EXPECT_EQ(k.Dovkur, 30);
        EXPECT_EQ(k.Dovsirano, kUsd);
        EXPECT_EQ(k.Islem, 2);
        EXPECT_EQ(k.Aciklama, QStringLiteral("Deneme, Ödeme"));
    }
    toplamlarTutarli(1);
    // Each of the two payments lowers the card's currency balance by 40, whatever the currency of
    // the box.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Dovbakiye FROM Carikart WHERE Crsirano = :K"), 1), -80);
}

TEST_P(PostingService, EditOfAmountSideAndAccountMovesTheCashRowTotalsClosingRowAndLogs) {
    CariHareket h = hareket(1, 1, 100, kasa_);
    s_->CariHareketKaydet(h, 1);
    s_->CariKapatmaSatiriYaz(h, 1);
    const int kasaKey = h.Kasaharno;
    // Marks 30 of the closing row as already closed. The edit rewrites that row and must leave
    // this value alone, which is checked at the end.
    c().exec(QStringLiteral("UPDATE Heskapat SET Kapatan = 30"));

    CariHareket d = oku(h.Cariharkod);
    ASSERT_EQ(d.Bulundu, 1);
    // The edit changes everything at once: card 1 to 2, receipt to payment, 100 to 150.
    d.Crsirano = 2;
    d.Tur = 2;
    d.Islem = 2;
    d.Miktar = 150;
    d.Degistiren = QStringLiteral("DEGIS");
    {
        ormo::db::Transaction t(c());
        s_->CariHareketKaydet(d, 2);
        s_->CariKapatmaSatiriYaz(d, 2);
        t.commit();
    }
    EXPECT_EQ(d.Cariharkod, h.Cariharkod);
    // The cash row is rewritten under its old key, not deleted and inserted again, so there is
    // still one row in Kasahar.
    EXPECT_EQ(d.Kasaharno, kasaKey);
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 1);

    const KasaHareket k = kasaSatiri(kasaKey);
    EXPECT_EQ(k.Giren, 0);
    EXPECT_EQ(k.Cikan, 150);
    EXPECT_EQ(k.Islem, 2);
    EXPECT_EQ(k.Kodno, 2);
    EXPECT_EQ(k.Hareketno, h.Cariharkod);
    EXPECT_EQ(satirSayisi(QStringLiteral("Kasahar")), 1);

    toplamlarTutarli(1);
    toplamlarTutarli(2);
    // The old 100 is taken off Alacak of card 1, and the new 150 goes to Borc of card 2. Card 1
    // must not receive any part of the new amount.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"), 1), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = :K"), 1), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = :K"), 2), 150);

    Query log(c(), QStringLiteral("SELECT * FROM Duzhar"));
    log.open();
    ASSERT_FALSE(log.eof());
    EXPECT_EQ(log.asInt(QStringLiteral("Tip")), 1);
    EXPECT_EQ(log.asInt(QStringLiteral("Islem")), 1);
    EXPECT_EQ(log.asText(QStringLiteral("Modul")), QStringLiteral("CariHareket"));
    EXPECT_EQ(log.asInt(QStringLiteral("Harsirano")), h.Cariharkod);
    // The log keeps the values from before and after side by side: card 1 and 2 here, amounts 100
    // and 150 below.
    EXPECT_EQ(log.asInt(QStringLiteral("Oncari")), 1);
    EXPECT_EQ(log.asInt(QStringLiteral("Soncari")), 2);
    EXPECT_EQ(log.asDouble(QStringLiteral("Orkultutar")), 100);
    EXPECT_EQ(log.asDouble(QStringLiteral("Sontutar")), 150);
    EXPECT_EQ(log.asInt(QStringLiteral("Oldkasa")), kasa_);
    EXPECT_EQ(log.asText(QStringLiteral("Ongirkul")), QStringLiteral("ORMO"));
    EXPECT_EQ(log.asDate(QStringLiteral("Ongirtarih")), QDate(2026, 3, 1));
    EXPECT_EQ(log.asText(QStringLiteral("Kullanici")), QStringLiteral("ORMO"));
    log.next();
    EXPECT_TRUE(log.eof());
    log.close();

    Query kap(c(), QStringLiteral("SELECT * FROM Heskapat"));
    kap.open();
    ASSERT_FALSE(kap.eof());
    EXPECT_EQ(kap.asInt(QStringLiteral("Calisma")), 2);
    EXPECT_EQ(kap.asInt(QStringLiteral("Crsirano")), 2);
    EXPECT_EQ(kap.asDouble(QStringLiteral("Miktar")), 150);
    EXPECT_EQ(kap.asDouble(QStringLiteral("Kapatan")), 30);
    EXPECT_EQ(kap.asText(QStringLiteral("Tipprompt")), QStringLiteral("Nakit Ödeme"));
    kap.next();
    EXPECT_TRUE(kap.eof());
}

TEST_P(PostingService, DeleteTakesTheCashRowMovementAndClosingRowAndLogsOnce) {
    CariHareket h = hareket(1, 1, 100, kasa_);
    s_->CariHareketKaydet(h, 1);
    s_->CariKapatmaSatiriYaz(h, 1);
    CariHareket d = oku(h.Cariharkod);
    {
        ormo::db::Transaction t(c());
        EXPECT_TRUE(s_->CariHareketSil(d.Cariharkod, d));
        s_->CariKapatmaSatiriSil(d.Cariharkod);
        t.commit();
    }
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Kasahar")), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Heskapat")), 0);
    toplamlarTutarli(1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"), 1), 0);
    // Islem is 2 for a deletion, where the log row of an edit has 1.
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar"), QStringLiteral("Islem = 2 AND Tip = 1")), 1);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT Orkultutar FROM Duzhar WHERE Harsirano = :K"), h.Cariharkod),
        100);

    // A second delete of the same movement (another user was first) changes nothing.
    EXPECT_FALSE(s_->CariHareketSil(d.Cariharkod, d));
    // Still the one row from the first delete: a delete that finds no movement returns false and
    // logs nothing.
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar")), 1);
    toplamlarTutarli(1);
}

TEST_P(PostingService, EachCashTypeGetsItsSideSuffixAndOrigin) {
    // With 45 characters even the shortest suffix, ", Ödeme", passes the limit of 50, so each case
    // also tests the cut. ", Tahsilat" is left as ", Tah".
    const QString uzun = QString(45, u'a');
    // The cash row gets Degis 0 only for types 1 and 2 whose movement has Degis 0. The other cash
    // types get 2, and so does type 1 when the movement itself came with Degis 3.
    const struct {
        int tur;
        int degis;
        bool giren;
        QString sonek;
        int kasaDegis;
    } cases[] = {
        {1, 0, true, QStringLiteral(", Tahsilat"), 0},
        {2, 0, false, QStringLiteral(", Ödeme"), 0},
        {36, 0, true, QStringLiteral(", Tahsilat"), 2},
        {69, 0, true, QStringLiteral(", Araç Tahsilatı"), 2},
        {68, 0, false, QStringLiteral(", Araç Ödeme"), 2},
        {1, 3, true, QStringLiteral(", Tahsilat"), 2}, // written by invoice closing
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.tur);
        CariHareket h = hareket(1, tc.tur, 70, kasa_);
        h.Aciklama = uzun;
        h.Degis = tc.degis;
        s_->CariHareketKaydet(h, 1);
        const KasaHareket k = kasaSatiri(h.Kasaharno);
        EXPECT_EQ(k.Aciklama, QString(uzun + tc.sonek).left(50));
        EXPECT_EQ(k.Giren, tc.giren ? 70 : 0);
        EXPECT_EQ(k.Cikan, tc.giren ? 0 : 70);
        EXPECT_EQ(k.Islem, tc.giren ? 1 : 2);
        EXPECT_EQ(k.Degis, tc.kasaDegis);
    }
    // Type 5 is no cash type, so no cash row is written although a box is given; the count below
    // stays at the six rows of the cases.
    CariHareket dekont = hareket(1, 5, 70, kasa_);
    s_->CariHareketKaydet(dekont, 1);
    EXPECT_EQ(dekont.Kasaharno, 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Kasahar")), 6);
    toplamlarTutarli(1);
}

TEST_P(PostingService, UpdateOfAMovementThatIsGoneInsertsItAnew) {
    CariHareket h = hareket(1, 1, 100, kasa_);
    // Neither key exists in the database. A save in mode 2 must not keep them: the movement and
    // its cash row both get new keys, 1 and 1, that point at each other.
    h.Cariharkod = 99;
    h.Kasaharno = 7;
    EXPECT_FALSE(s_->CariharVarmi(99));
    s_->CariHareketKaydet(h, 2);
    EXPECT_EQ(h.Cariharkod, 1);
    EXPECT_TRUE(s_->CariharVarmi(1));
    EXPECT_EQ(h.Kasaharno, 1);
    EXPECT_EQ(kasaSatiri(1).Hareketno, 1);
    // The save ended as an insert, so there is no earlier state to log.
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar")), 0);
    toplamlarTutarli(1);
}

TEST_P(PostingService, CardBlockedAmountFollowsTheMovementFromBankToBank) {
    bankaTablosu({1, 2});
    // Type 85 is a card movement: its amount is added to the blocked total of the bank named in
    // Kkbanka, and no box is given.
    CariHareket h = hareket(1, 85, 500);
    h.Kkbanka = 1;
    s_->CariHareketKaydet(h, 1);
    EXPECT_EQ(kkartbak(1), 500);

    CariHareket d = oku(h.Cariharkod);
    d.Kkbanka = 2;
    d.Miktar = 600;
    s_->CariHareketKaydet(d, 2);
    // The old amount has to leave the old bank and the new one reach the new bank. Bank 1 goes
    // from 500 to 0 and bank 2 from 0 to 600, not to 100 as the bare difference would give.
    EXPECT_EQ(kkartbak(1), 0);
    EXPECT_EQ(kkartbak(2), 600);

    // No longer a card movement: its amount leaves the bank.
    CariHareket e = oku(h.Cariharkod);
    e.Tur = 5;
    s_->CariHareketKaydet(e, 2);
    EXPECT_EQ(kkartbak(2), 0);
    toplamlarTutarli(1);
}

// The movement list reads the movement, asks, then deletes: what another user saved meanwhile is
// what the bank gives back.
TEST_P(PostingService, DeletingACardBlockGivesBackWhatTheStoredMovementHolds) {
    bankaTablosu({1, 2});
    CariHareket h = hareket(1, 85, 500);
    h.Kkbanka = 1;
    s_->CariHareketKaydet(h, 1);
    CariHareket okunan = oku(h.Cariharkod); // the list's read, before the question

    CariHareket baska = oku(h.Cariharkod);
    baska.Kkbanka = 2;
    baska.Miktar = 300;
    s_->CariHareketKaydet(baska, 2);
    ASSERT_EQ(kkartbak(1), 0);
    ASSERT_EQ(kkartbak(2), 300);

    // okunan still says 500 at bank 1, while the stored movement says 300 at bank 2. Going by
    // okunan would leave bank 1 at -500 and bank 2 at 300, so the amounts must come from the
    // stored row.
    s_->CariHareketKapatmasiylaSil(h.Cariharkod, okunan);
    EXPECT_EQ(kkartbak(1), 0);
    EXPECT_EQ(kkartbak(2), 0);
    EXPECT_FALSE(s_->CariharVarmi(h.Cariharkod));
    toplamlarTutarli(1);
}

TEST_P(PostingService, ChangingToAndFromACashTypeCreatesAndRemovesTheCashRow) {
    // The box is filled in, yet no cash row appears: the type decides, not the box.
    CariHareket h = hareket(1, 5, 100, kasa_);
    s_->CariHareketKaydet(h, 1);
    ASSERT_EQ(h.Kasaharno, 0);

    CariHareket d = oku(h.Cariharkod);
    d.Tur = 1;
    s_->CariHareketKaydet(d, 2);
    ASSERT_NE(d.Kasaharno, 0);
    // The key of the new cash row has to be in the stored movement as well as in the struct, or a
    // later edit or delete could not find that row.
    EXPECT_EQ(oku(h.Cariharkod).Kasaharno, d.Kasaharno);
    EXPECT_EQ(kasaSatiri(d.Kasaharno).Hareketno, h.Cariharkod);
    EXPECT_EQ(kasaSatiri(d.Kasaharno).Giren, 100);

    CariHareket e = oku(h.Cariharkod);
    e.Tur = 6;
    e.Islem = 2;
    s_->CariHareketKaydet(e, 2);
    // Leaving the cash types deletes the cash row and clears the link, both in the struct and in
    // the stored movement.
    EXPECT_EQ(e.Kasaharno, 0);
    EXPECT_EQ(oku(h.Cariharkod).Kasaharno, 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Kasahar")), 0);
    toplamlarTutarli(1);
}

TEST_P(PostingService, AFailureBetweenTwoWritesLeavesTheDatabaseAsItWas) {
    bankaTablosu({1});
    CariHareket kayitli = hareket(1, 1, 100, kasa_);
    s_->CariHareketKaydet(kayitli, 1);
    s_->CariKapatmaSatiriYaz(kayitli, 1);
    const int anahtar = kayitli.Cariharkod;

    const auto yeniTahsilat = [&] {
        CariHareket h = hareket(1, 1, 40, kasa_);
        s_->CariHareketKaydet(h, 1);
    };
    const auto duzelt = [&] {
        // Read inside the lambda, so each case starts from the stored movement and not from a
        // struct that an earlier failed save may have changed.
        CariHareket d = oku(anahtar);
        d.Crsirano = 2;
        d.Miktar = 250;
        s_->CariHareketKaydet(d, 2);
    };
    const auto sil = [&] {
        CariHareket d = oku(anahtar);
        s_->CariHareketSil(anahtar, d);
    };
    // Each case names the table and the operation whose write is made to fail. The points lie at
    // different places in the sequence of writes, so a late failure has earlier writes to undo,
    // such as the cash row when the insert into Carihar fails.
    const struct {
        const char* ad;
        const char* tablo;
        const char* olay;
        std::function<void()> islem;
    } cases[] = {
        {"new: movement insert after the cash row", "Carihar", "INSERT", yeniTahsilat},
        {"new: card totals after the movement", "Carikart", "UPDATE", yeniTahsilat},
        {"new: the cash row, written pointing at the movement", "Kasahar", "INSERT", yeniTahsilat},
        {"edit: cash row rewrite, the first write", "Kasahar", "UPDATE", duzelt},
        {"edit: change log, the last write", "Duzhar", "INSERT", duzelt},
        {"delete: movement after its cash row", "Carihar", "DELETE", sil},
        {"delete: change log, the last write", "Duzhar", "INSERT", sil},
        {"movement and closing row saved together", "Heskapat", "INSERT",
         [&] {
             // The save is already complete when the closing row fails, so only this outer
             // transaction can take the movement back.
             ormo::db::Transaction t(c());
             CariHareket h = hareket(1, 1, 40, kasa_);
             s_->CariHareketKaydet(h, 1);
             s_->CariKapatmaSatiriYaz(h, 1);
             t.commit();
         }},
        {"card block: bank balance after the movement", "Bankalar", "UPDATE",
         [&] {
             CariHareket h = hareket(1, 85, 40);
             h.Kkbanka = 1;
             s_->CariHareketKaydet(h, 1);
         }},
    };
    // One snapshot serves all cases, because each of them has to leave the database exactly as it
    // found it.
    const QStringList once = goruntu();
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.ad);
        {
            // Lives only in this block, so the forced failure is gone before the snapshot is
            // compared and the next case starts.
            const FailingWrite hata(c(), QString::fromLatin1(tc.tablo),
                                    QString::fromLatin1(tc.olay));
            EXPECT_THROW(tc.islem(), ormo::db::DbError);
        }
        EXPECT_EQ(goruntu(), once);
        // A transaction left open would take in the writes of the next case, so the depth must be
        // back at 0.
        EXPECT_EQ(c().transactionDepth(), 0);
    }
    // The service is still usable afterwards.
    yeniTahsilat();
    toplamlarTutarli(1);
}

ACCOUNTS_BACKENDS(PostingService);

} // namespace
