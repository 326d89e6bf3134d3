/*
 * GoogleTest cases that run the cash record functions against the backends testBackends() lists.
 * SetUp gives a test its own database and connection and commits the whole company schema; yaz,
 * oku and yeniSira then insert a movement, read it back and ask for the next key through that
 * connection. The tests for movement types and bank balances go to the tables with plain SQL.
 */
#include "cashbank/bank_card_balance.h"
#include "cashbank/kasa_record.h"
#include "cashbank/kasahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

using ormo::db::Query;

namespace {

class CashRecords : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::Transaction t(*c_); // one commit for the schema on the file engine
        ormo::db::createSchema(*c_, SirketVeritabaniSemasi());
        t.commit();
    }

    // Returns the record as it stands after the write, so a test can compare a field it did not
    // choose, such as Saat, with the stored row.
    KasaHareket yaz(int Sirano, const QString& Aciklama = QStringLiteral("Kasa")) {
        KasaHareket k;
        KasaharTemizle(k);
        k.Sirano = Sirano;
        k.Kasasira = 1;
        k.Kasakod = QStringLiteral("K1");
        k.Aciklama = Aciklama;
        k.Giren = 25;
        k.Tur = 90;
        Query ekle(*c_, KasaharEkleSql());
        KasaharYaz(ekle, k);
        return k;
    }
    KasaHareket oku(int Sirano) {
        KasaHareket k;
        Query q(*c_);
        KasaharOku(Sirano, q, k);
        return k;
    }
    int yeniSira() {
        Query q(*c_);
        return KasaharYeniSiraNo(q);
    }

    // Declared before c_ because members are destroyed in reverse order: the connection goes
    // first, while its database object still exists.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
};

// A deleted movement's key is not given again: its change-log rows never name a new movement.
TEST_P(CashRecords, KeysStartAtOneAndTheHighestIsNotGivenAgainAfterItsDelete) {
    EXPECT_EQ(yeniSira(), 1);
    yaz(1);
    yaz(2);
    EXPECT_EQ(yeniSira(), 3);
    Query q(*c_);
    KasaharSil(2, q);
    // Only row 1 is left, yet the answer is 4: key 3 went to the call above and stays used up,
    // although no row was written under it.
    EXPECT_EQ(yeniSira(), 4);
}

TEST_P(CashRecords, DescriptionIsCutAndAnUpdateRewritesEveryColumnFromTheRecord) {
    KasaHareket k = yaz(1, QString(60, u'ç'));
    KasaHareket o = oku(1);
    ASSERT_EQ(o.Bulundu, 1);
    // 60 letters are cut to 50. ç takes two bytes in UTF-8, so a limit counted in bytes would fail
    // here.
    EXPECT_EQ(o.Aciklama, QString(50, u'ç'));
    EXPECT_EQ(o.Tarih, QDate::currentDate());
    EXPECT_EQ(o.Saat, k.Saat);
    EXPECT_TRUE(o.Acan.isEmpty());
    EXPECT_EQ(o.Actarih, QDate());

    // The record read back is the one edited, so Giren 25, Tur 90 and the box code travel through
    // the update with the changed fields.
    o.Cikan = 7;
    o.Degistiren = QStringLiteral("DEGIS");
    Query duzelt(*c_, KasaharDuzeltSql());
    KasaharYaz(duzelt, o);
    const KasaHareket s = oku(1);
    EXPECT_EQ(s.Cikan, 7);
    EXPECT_EQ(s.Giren, 25);
    EXPECT_EQ(s.Tur, 90);
    EXPECT_EQ(s.Kasakod, QStringLiteral("K1"));
    EXPECT_EQ(s.Degistiren, QStringLiteral("DEGIS"));

    // Starts as a copy of a found record: a missing key must set Bulundu to -1 and leave the old
    // Cikan of 7 in place.
    KasaHareket yok = s;
    Query q(*c_);
    KasaharOku(42, q, yok);
    EXPECT_EQ(yok.Bulundu, -1);
    EXPECT_EQ(yok.Cikan, 7);
}

TEST_P(CashRecords, BoxCardIsFoundByItsCodeAndItsDeleteLeavesTheMovements) {
    KasaKart k;
    KasaTemizle(k);
    k.Kasakod = QStringLiteral("USD");
    k.Kasaadi = QStringLiteral("Döviz Kasası");
    k.Dovsira = 2;
    k.Doviz = QStringLiteral("USD");
    Query ekle(*c_, KasaEkleSql()), duzelt(*c_, KasaDuzeltSql()), q(*c_);
    KasaYaz(ekle, k);
    k.Muhsira = 15;
    KasaYaz(duzelt, k);
    KasaKart o;
    KasaOku(QStringLiteral("USD"), q, o);
    ASSERT_EQ(o.Bulundu, 1);
    EXPECT_EQ(o.Kasaadi, QStringLiteral("Döviz Kasası"));
    EXPECT_EQ(o.Dovsira, 2);
    EXPECT_EQ(o.Muhsira, 15);

    yaz(1);
    KasaSil(QStringLiteral("USD"), q);
    // o still holds Bulundu 1 from the first read, so -1 proves that a failed read resets it.
    KasaOku(QStringLiteral("USD"), q, o);
    EXPECT_EQ(o.Bulundu, -1);
    EXPECT_EQ(oku(1).Bulundu, 1);
}

TEST_P(CashRecords, EveryTypeTheCashWindowEntersIsOfferedAndNoOther) {
    // The test inserts no types; the rows come with the schema itself.
    Query q(*c_, QStringLiteral("SELECT Kasahtip FROM Kasahtip WHERE Duzelt = 1 AND Progtip <= 35 "
                                "ORDER BY Kasahtip"));
    q.open();
    QList<int> girilen;
    for (; !q.eof(); q.next())
        girilen << q.asInt(QStringLiteral("Kasahtip"));
    EXPECT_EQ(girilen, (QList<int>{1, 2, 3, 4, 5, 6, 20, 21, 84, 85, 86, 87, 88, 90, 91, 98}));
    // None of these ten is in the list above, so they must exist as rows and be kept out by the
    // filter, not by absence.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Kasahtip WHERE Kasahtip IN (12, 35, "
                                        "36, 37, 38, 40, 45, 89, 92, 93)"))
                  .toInt(),
              10);
}

TEST_P(CashRecords, CardBalanceOfBankZeroChangesNothing) {
    // Bank 0 starts at 5 and must stay there. Bank 1 starts at NULL, which has to count as zero: 0
    // + 100 - 30 = 70.
    c_->exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Kkartbak) VALUES (0, 5), (1, NULL)"));
    Query q(*c_);
    BankaKkartBakiyeEkle(q, 0, 100);
    BankaKkartBakiyeEkle(q, 1, 100);
    BankaKkartBakiyeEkle(q, 1, -30);
    EXPECT_EQ(
        c_->scalar(QStringLiteral("SELECT Kkartbak FROM Bankalar WHERE Sirano = 0")).toDouble(), 5);
    EXPECT_EQ(
        c_->scalar(QStringLiteral("SELECT Kkartbak FROM Bankalar WHERE Sirano = 1")).toDouble(),
        70);
}

INSTANTIATE_TEST_SUITE_P(Backends, CashRecords, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
