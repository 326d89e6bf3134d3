/*
 * Checks that adding, editing and deleting account movements keeps the totals on the account cards
 * in step with the movement rows, and that the change log gets a row exactly when it should. The
 * database tests write through prepared insert and update queries, read the movement back into a
 * record and then compare card totals and row counts. A record carries a block of values as last
 * read, and several tests turn on how that block relates to what is stored at the moment of
 * writing. The last test needs no database and covers only the clearing functions.
 */
#include "accounts/carihar_record.h"
#include "accounts_fixture.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

using ormo::db::Query;

namespace {

class CariharRecord : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so without this check the
        // lines below would still run.
        if (IsSkipped())
            return;
        // Two cards, so that an edit can move a movement from one account to the other.
        kartEkle(1, QStringLiteral("A"));
        kartEkle(2, QStringLiteral("B"));
        ekle_ = std::make_unique<Query>(c(), CariharEkleSql());
        duzelt_ = std::make_unique<Query>(c(), CariharDuzeltSql());
        temp_ = std::make_unique<Query>(c());
    }

    // Works on its own copy and returns it, because the write fills in the new key and the as-read
    // block. A caller that needs either has to use the returned record, not the one passed in.
    // Mode 1 picks the insert query, any other mode the update.
    CariHareket yaz(CariHareket h, int mod) {
        CariharYaz(mod == 1 ? *ekle_ : *duzelt_, *temp_, h, mod);
        return h;
    }
    CariHareket oku(int anahtar) {
        CariHareket h;
        CariharOku(anahtar, *temp_, h);
        return h;
    }
    // A column name cannot be a bound parameter, so it is put into the SQL text; pass only literal
    // names from the tests.
    double kart(const char* alan, int Crsirano) {
        return sayi(QStringLiteral("SELECT %1 FROM Carikart WHERE Crsirano = :K")
                        .arg(QString::fromLatin1(alan)),
                    Crsirano);
    }

    // Created in SetUp and not in a constructor, because the queries need the connection and the
    // base SetUp may skip. They stay null after a skip.
    std::unique_ptr<Query> ekle_, duzelt_, temp_;
};

TEST_P(CariharRecord, FirstMovementTakesKeyOneAndRaisesItsSide) {
    const CariHareket a = yaz(hareket(1, 5, 100), 1);
    const CariHareket b = yaz(hareket(1, 6, 30), 1);
    EXPECT_EQ(a.Cariharkod, 1);
    EXPECT_EQ(b.Cariharkod, 2);
    // Type 5 raises Alacak and type 6 raises Borc; neither insert leaves a change log row.
    EXPECT_EQ(kart("Alacak", 1), 100);
    EXPECT_EQ(kart("Borc", 1), 30);
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar"), QStringLiteral("Durum = 1")), 2);
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar")), 0);
}

TEST_P(CariharRecord, EditsMoveTheTotalsOfTheAccountsAndSidesTheyTouch) {
    const struct {
        const char* ad;
        int hesap, tur;
        double miktar, doviz;
        int yeniHesap, yeniTur;
        double yeniMiktar, yeniDoviz;
        bool kayitli; // change log for types up to 10
    } cases[] = {
        {"credit 100 to 150", 1, 5, 100, 0, 1, 5, 150, 0, true},
        {"type above 10 is not logged", 1, 11, 100, 0, 1, 11, 150, 0, false},
        {"type 10 is logged", 1, 10, 100, 0, 1, 10, 150, 0, true},
        {"debit 80 from A to B", 1, 6, 80, 0, 2, 6, 80, 0, true},
        {"credit becomes a debit", 1, 5, 100, 0, 1, 6, 100, 0, true},
        {"credit of A becomes a debit of B", 1, 5, 60, 4, 2, 6, 70, 5, true},
        {"currency amount 10 to 25", 1, 5, 300, 10, 1, 5, 750, 25, true},
    };
    // An edit has to take the old amount off the old account and side and put the new one on the
    // new. For the credit of A that becomes a debit of B, Alacak of card 1 drops by 60 and Borc of
    // card 2 rises by 70; the log row then holds 60 and 70 as amounts and 1 and 2 as accounts.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.ad);
        CariHareket h = hareket(tc.hesap, tc.tur, tc.miktar);
        h.Dovtutar = tc.doviz;
        h = yaz(h, 1);
        CariHareket d = oku(h.Cariharkod);
        d.Crsirano = tc.yeniHesap;
        d.Tur = tc.yeniTur;
        d.Islem = tc.yeniTur == 6 ? 2 : 1;
        d.Miktar = tc.yeniMiktar;
        d.Dovtutar = tc.yeniDoviz;
        // The cases share one database and earlier ones leave log rows behind, so only the growth
        // in the count is compared.
        const int loglar = satirSayisi(QStringLiteral("Duzhar"));
        yaz(d, 2);
        // Both accounts are checked in every case, so a change that lands on the uninvolved card
        // also shows up.
        toplamlarTutarli(1);
        toplamlarTutarli(2);
        EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar")), loglar + (tc.kayitli ? 1 : 0));
        EXPECT_EQ(oku(h.Cariharkod).Miktar, tc.yeniMiktar);
        if (tc.kayitli) {
            Query q(c(), QStringLiteral("SELECT * FROM Duzhar WHERE Harsirano = :K"));
            q.bind(QStringLiteral("K"), h.Cariharkod);
            q.open();
            ASSERT_FALSE(q.eof());
            EXPECT_EQ(q.asInt(QStringLiteral("Islem")), 1);
            EXPECT_EQ(q.asDouble(QStringLiteral("Orkultutar")), tc.miktar);
            EXPECT_EQ(q.asDouble(QStringLiteral("Sontutar")), tc.yeniMiktar);
            EXPECT_EQ(q.asInt(QStringLiteral("Oncari")), tc.hesap);
            EXPECT_EQ(q.asInt(QStringLiteral("Soncari")), tc.yeniHesap);
        }
    }
    // Seven cases, seven movements: an edit turns Durum from 1 to 2, whether or not it was logged.
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar"), QStringLiteral("Durum = 2")), 7);
}

TEST_P(CariharRecord, AnOutdatedAsReadBlockCannotSkewTheTotals) {
    const CariHareket h = yaz(hareket(1, 5, 100), 1);
    CariHareket eski = oku(h.Cariharkod);
    CariHareket baska = oku(h.Cariharkod);
    baska.Miktar = 400;
    yaz(baska, 2); // another window saved in between
    eski.Miktar = 120;
    const CariHareket son = yaz(eski, 2);
    // The write replaces the stale as-read amount of 100 with the stored 400. The total therefore
    // moves by 120 - 400 = -280, from 400 to 120; working from the stale 100 would add 20 and give
    // 420.
    EXPECT_EQ(son.Okunan.Miktar, 400);
    EXPECT_EQ(kart("Alacak", 1), 120);
    toplamlarTutarli(1);
}

TEST_P(CariharRecord, EditOfAMissingMovementFailsWithoutTouchingTheCard) {
    CariHareket h = hareket(1, 5, 100);
    h.Cariharkod = 42;
    // The failed write must leave no transaction open, or later work on this connection would run
    // inside it.
    EXPECT_THROW(yaz(h, 2), ormo::db::DbError);
    EXPECT_EQ(kart("Alacak", 1), 0);
    EXPECT_EQ(c().transactionDepth(), 0);
}

TEST_P(CariharRecord, DeleteReversesTheStoredAmountAndLogsEveryType) {
    // Type 12 is above the limit of 10 that applies to logging edits, yet its deletion is logged.
    // It counts on the Borc side.
    const CariHareket h = yaz(hareket(1, 12, 80), 1);
    ASSERT_EQ(kart("Borc", 1), 80);
    CariHareket d = oku(h.Cariharkod);
    EXPECT_TRUE(CariharSil(h.Cariharkod, *temp_, d));
    EXPECT_EQ(kart("Borc", 1), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar"), QStringLiteral("Islem = 2 AND Tip = 1")), 1);
    // Deleting the same key again returns false and changes nothing; a second reversal would take
    // Borc to -80.
    EXPECT_FALSE(CariharSil(h.Cariharkod, *temp_, d));
    EXPECT_EQ(kart("Borc", 1), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar")), 1);
}

TEST_P(CariharRecord, ReadCutsTextsAndAMissingKeyOnlySetsTheMarker) {
    CariHareket h = hareket(1, 5, 100);
    h.Aciklama = QString(60, u'ş');
    h.Valor = QDateTime(QDate(2026, 4, 30), QTime(14, 30));
    h = yaz(h, 1);
    const CariHareket o = oku(h.Cariharkod);
    EXPECT_EQ(o.Bulundu, 1);
    EXPECT_EQ(o.Aciklama, QString(50, u'ş'));
    EXPECT_EQ(o.Valor, QDateTime(QDate(2026, 4, 30), QTime(14, 30)));
    EXPECT_EQ(o.Okunan.Crsirano, 1);
    EXPECT_EQ(o.Okunan.Miktar, 100);
    EXPECT_EQ(o.Okunan.Acan, QStringLiteral("ORMO"));

    // Starts from a filled record so that the failed read can be seen to change the marker alone.
    // Callers must check Bulundu, since the other fields still show the earlier movement.
    CariHareket yok = o;
    CariharOku(99, *temp_, yok);
    EXPECT_EQ(yok.Bulundu, -1);
    EXPECT_EQ(yok.Aciklama, o.Aciklama);
    EXPECT_EQ(yok.Cariharkod, o.Cariharkod);
}

TEST(CariharClear, RecordAndFilterStartFromTodayAndEveryTypeShown) {
    CariHareket h;
    // Dirty values in both the record and its as-read block, since clearing has to reset the two
    // together.
    h.Miktar = 5;
    h.Okunan.Miktar = 5;
    CariharTemizle(h);
    EXPECT_EQ(h.Tarih, QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(h.Valor, h.Tarih);
    EXPECT_EQ(h.Saat.size(), 5);
    EXPECT_EQ(h.Miktar, 0);
    EXPECT_EQ(h.Okunan.Miktar, 0);
    EXPECT_EQ(h.Bulundu, 0);

    CariharFiltre f;
    f.Fisno1 = QStringLiteral("x");
    f.Tipler[3] = 7;
    CariharFiltreTemizle(f);
    EXPECT_TRUE(f.Fisno1.isEmpty());
    EXPECT_EQ(f.Tipler[3], 0);
    EXPECT_EQ(f.Secili[0], 1);
    EXPECT_EQ(f.Secili[99], 1);
}

ACCOUNTS_BACKENDS(CariharRecord);

} // namespace
