/*
 * Checks saving, editing, copying and deleting orders, together with what these do to the open
 * quantities on the stock cards. The tests work through the service and look at the tables with
 * plain SQL. A save writes the new keys into the order and line records it is given, so passing
 * the same records again with 2 edits what was saved with 1. Other tests make a chosen write fail
 * and expect the database to be as before. Balances are checked twice, as kept by the service and
 * as found by a recount.
 */
#include "orders/siparis_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stok_yeniden_hesap.h"
#include "stock/stokkart_record.h"
#include "support/db/failing_write.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

using ormo::db::Query;

namespace {

// A fresh database for each test with three stock cards and two accounts, and the service built on
// its connection.
class SiparisKaydetTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        Kullanici = QStringLiteral("ORMO");
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        ormo::db::Transaction t(*c_);
        // Beside the order tables these are the ones a save reaches: cards, cheques and notes for
        // the risk, the change log, and the counters and reserved numbers.
        for (const char* ad :
             {"Stokkart", "Stokhar", "Carikart", "Duzhar", "Siparis", "Sipsatir", "Sipodeme",
              "Sipsatrenk", "Cek", "Senet", "Fatbelno", "Anahtarsayac", "Ayrilannumara"})
            ormo::db::createTable(*c_, *sema.find(QString::fromLatin1(ad)));
        Query ekle(*c_, StokkartEkleSql());
        // Cards 1 to 3 are alike: pieces as the base unit and a box of 12 as the second.
        for (int i = 1; i <= 3; ++i) {
            StokKartBilgi k;
            StokkartTemizle(k);
            k.Stsirano = i;
            k.Stokkod = QStringLiteral("S") + QString::number(i);
            k.Birim = QStringLiteral("ADET");
            k.Birim2 = QStringLiteral("KOLI");
            k.Birim2kar = 12;
            StokkartYaz(ekle, k, 1);
        }
        // Account 2 owes 700 - 100 = 600 of a limit of 1,000, which the risk cases build on.
        // Account 1 has limit 0.
        c_->exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Risklimiti, "
                                "Borc, Alacak) VALUES (1, '120.1', 'Alıcı', 0, 0, 0), (2, "
                                "'120.2', 'Riskli', 1000, 700, 100)"));
        t.commit();
        servis_ = std::make_unique<SiparisServisi>(*c_);
    }

    // A received order (sale side) unless Stur says otherwise.
    static SiparisKaydi baslik(const QString& No, int Stur = 1) {
        SiparisKaydi b;
        SiparisTemizle(b);
        b.Sbelgeno = No;
        b.Crsirano = 1;
        b.Stur = Stur;
        // Types 1 and 3 belong to the sale side, 2; types 2 and 4 to the purchase side, 1. The
        // side decides which open quantity of the card moves.
        b.SCalistipi = Stur == 1 || Stur == 3 ? 2 : 1;
        b.Starih = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        b.Stutar = 100;
        return b;
    }
    // Asilmik is the quantity in base units. Left at its negative default it equals Miktar, which
    // suits lines in pieces; 3 boxes are passed as 3 and 36.
    static SipsatirKaydi satir(int Satirno, int Stsirano, double Miktar, double Asilmik = -1) {
        SipsatirKaydi s;
        SipsatirTemizle(s);
        s.Ssatirno = Satirno;
        s.SsStsirano = Stsirano;
        s.SsMiktar = Miktar;
        s.Ssasilmik = Asilmik < 0 ? Miktar : Asilmik;
        s.SsFiyat = 10;
        return s;
    }

    // Rounds so that sums of doubles compare exactly. An empty result reads as 0, since a null
    // value converts to 0.
    double sayi(const QString& sql, const QVariantMap& p = {}) {
        return Yuvarla(5, c_->scalar(sql, p).toDouble());
    }
    // The condition is put into the statement as it stands; the default matches all rows.
    int adet(const QString& tablo, const QString& kosul = QStringLiteral("1 = 1")) {
        return c_
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo + QStringLiteral(" WHERE ") +
                     kosul)
            .toInt();
    }
    // Alinansip and Verilensip of the card, after checking that a recount finds the same.
    std::pair<double, double> acik(int Stsirano) {
        const auto oku = [&] {
            Query q(*c_, QStringLiteral("SELECT Alinansip, Verilensip FROM Stokkart WHERE "
                                        "Stsirano = :K"));
            q.bind(QStringLiteral("K"), Stsirano);
            q.open();
            return std::pair(Yuvarla(5, q.asDouble(QStringLiteral("Alinansip"))),
                             Yuvarla(5, q.asDouble(QStringLiteral("Verilensip"))));
        };
        const auto kayitli = oku();
        // The recount writes the card, so calling acik is more than a read. The values read before
        // it are the ones returned, and a difference fails the test even when the caller's own
        // check passes.
        StokMiktarHesapla(*c_, Stsirano);
        EXPECT_EQ(oku(), kayitli) << "recount of card " << Stsirano;
        return kayitli;
    }
    // The order matters for the teardown: service first, then connection, then database.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
    std::unique_ptr<SiparisServisi> servis_;
};

// One long story of an order, with the card balances checked after each step.
TEST_P(SiparisKaydetTest, OpenQuantitiesFollowSaveEditAndDeleteInBaseUnits) {
    SiparisKaydi b = baslik(QStringLiteral("A1"));
    // 3 boxes of 12, and 5 pieces.
    std::vector<SipsatirKaydi> satirlar{satir(1, 1, 3, 36), satir(2, 2, 5)};
    satirlar[0].SsBirim = QStringLiteral("KOLI");
    // The third payment is 0 and is not stored, so the count below is 2.
    const std::vector<SiparisOdemesi> odemeler{{QDate(2026, 4, 1), 60, QStringLiteral("Peşin")},
                                               {QDate(2026, 5, 1), 40, QString()},
                                               {QDate(2026, 6, 1), 0, QString()}};
    servis_->SiparisKaydet(b, satirlar, 1, odemeler);
    EXPECT_EQ(b.Sirano, 1);
    // The balance is held in base units: 36 pieces, not 3 boxes.
    EXPECT_EQ(acik(1), std::pair(36.0, 0.0));
    EXPECT_EQ(acik(2), std::pair(5.0, 0.0));
    EXPECT_EQ(adet(QStringLiteral("Sipodeme")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Planlama FROM Siparis")), 0);
    // A new order leaves no row in the change log.
    EXPECT_EQ(adet(QStringLiteral("Duzhar")), 0);

    // 5 to 8, the boxes' card swapped, delivered 2 of the pieces meanwhile.
    c_->exec(QStringLiteral("UPDATE Sipsatir SET SsTesmik = 2, Uretime = 4 WHERE SsSirano = :K"),
             {{QStringLiteral("K"), satirlar[1].SsSirano}});
    // The delivery above was written by plain SQL, so the card has to be told separately: card 2,
    // side 2, quantity 2. Left out, the recount in acik would disagree.
    StokkartSiparisTeslimIsle(*c_, 2, 2, 2);
    satirlar[1].SsMiktar = satirlar[1].Ssasilmik = 8;
    // Set in memory to show that a save does not store it: the sum checked below stays 0.
    satirlar[1].Ssirsno = 7;
    satirlar[0].SsStsirano = 3;
    b.Stutar = 150;
    // The payments passed replace the stored ones, so a single row remains.
    servis_->SiparisKaydet(b, satirlar, 2, {odemeler[1]});
    EXPECT_EQ(acik(1), std::pair(0.0, 0.0));
    // 8 ordered less 2 delivered leaves 6.
    EXPECT_EQ(acik(2), std::pair(6.0, 0.0));
    // With the changed card the 36 pieces move from card 1 to card 3.
    EXPECT_EQ(acik(3), std::pair(36.0, 0.0));
    EXPECT_EQ(adet(QStringLiteral("Sipodeme")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Ssirsno) + SUM(Ssfatno) FROM Sipsatir")), 0);
    // The records in memory still hold the values from before the SQL update. 2 + 4 = 6 shows that
    // the save keeps what is stored in these columns and does not write the old zeros back.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SsTesmik + Uretime FROM Sipsatir WHERE SsStsirano = 2")),
              6);
    // The log row holds the totals before and after the edit.
    EXPECT_EQ(adet(QStringLiteral("Duzhar"), QStringLiteral("Tip = 3 AND Islem = 1 AND "
                                                            "Orkultutar = 100 AND Sontutar = 150")),
              1);

    // The line dropped: what it had open leaves the card.
    satirlar.pop_back();
    // Taken off is what was still open, 6, not the ordered 8: the card ends at 0 and not below.
    servis_->SiparisKaydet(b, satirlar, 2, {});
    EXPECT_EQ(acik(2), std::pair(0.0, 0.0));
    EXPECT_EQ(adet(QStringLiteral("Sipsatir")), 1);

    // A given order and a quotation of it move the other side.
    SiparisKaydi verilen = baslik(QStringLiteral("V1"), 2);
    SiparisKaydi teklif = baslik(QStringLiteral("T1"), 4);
    std::vector<SipsatirKaydi> v{satir(1, 1, 4)}, t{satir(1, 1, 1)};
    servis_->SiparisKaydet(verilen, v, 1, {});
    servis_->SiparisKaydet(teklif, t, 1, {});
    // Types 2 and 4 add up on the purchase side, 4 + 1, and leave the sale side at 0.
    EXPECT_EQ(acik(1), std::pair(0.0, 5.0));

    EXPECT_TRUE(servis_->SiparisBelgesiSil(b.Sirano));
    // The second delete finds no order and answers false.
    EXPECT_FALSE(servis_->SiparisBelgesiSil(b.Sirano));
    EXPECT_EQ(acik(3), std::pair(0.0, 0.0));
    EXPECT_EQ(adet(QStringLiteral("Sipsatir"), QStringLiteral("Ssipsirano = 1")), 0);
    EXPECT_EQ(adet(QStringLiteral("Sipodeme")), 0);
    EXPECT_EQ(adet(QStringLiteral("Duzhar"), QStringLiteral("Tip = 3 AND Islem = 2")), 1);
    // Its number is free again.
    SiparisKaydi yeni = baslik(QStringLiteral("A1"));
    std::vector<SipsatirKaydi> y{satir(1, 2, 1)};
    // Saving under A1 would throw if the delete had left the number taken.
    servis_->SiparisKaydet(yeni, y, 1, {});
}

// Follows the colour rows through save, edit and delete, with a partly delivered line.
TEST_P(SiparisKaydetTest, DeleteTakesOffWhatIsStillOpenAndColourRowsGoWithTheOrder) {
    SiparisKaydi b = baslik(QStringLiteral("R1"));
    std::vector<SipsatirKaydi> satirlar{satir(1, 1, 10), satir(2, 2, 3)};
    std::vector<IrsRenkBeden> renkler{
        {1, 1, 5, 6, 1, 4, 0, 0}, {1, 1, 5, 7, 1, 6, 0, 0}, {1, 2, 5, 6, 9, 2, 0, 0}};
    servis_->SiparisKaydet(b, satirlar, 1, {}, renkler);
    // The row of a line that is not there is not stored.
    EXPECT_EQ(adet(QStringLiteral("Sipsatrenk"), QStringLiteral("Cikan > 0 AND Giren = 0")), 2);
    const int ilk = c_->scalar(QStringLiteral("SELECT MIN(Sirano) FROM Sipsatrenk")).toInt();
    const int ikinci = c_->scalar(QStringLiteral("SELECT MAX(Sirano) FROM Sipsatrenk")).toInt();
    // One row changed, one removed.
    servis_->SiparisKaydet(b, satirlar, 2, {},
                           {{2, 1, 5, 6, 1, 7, 4, ilk}, {9, 1, 5, 7, 1, 6, 6, ikinci}});
    // The row of 4 became 7 and the row of 6 went, so the sum is 7 from one row.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Cikan) FROM Sipsatrenk")), 7);
    EXPECT_EQ(adet(QStringLiteral("Sipsatrenk")), 1);

    // 4 of 10 delivered: 6 stay open and leave with the order.
    c_->exec(QStringLiteral("UPDATE Sipsatir SET SsTesmik = 4 WHERE SsStsirano = 1"));
    StokkartSiparisTeslimIsle(*c_, 1, 2, 4);
    EXPECT_EQ(acik(1), std::pair(6.0, 0.0));
    EXPECT_TRUE(servis_->SiparisBelgesiSil(b.Sirano));
    // Taking off the ordered 10 instead of the open 6 would leave -4 here.
    EXPECT_EQ(acik(1), std::pair(0.0, 0.0));
    EXPECT_EQ(adet(QStringLiteral("Sipsatrenk")), 0);
}

// A copy is the loaded order saved as new, under a number of its own.
TEST_P(SiparisKaydetTest, CopyGetsNewKeysAndLeavesItsSource) {
    SiparisKaydi b = baslik(QStringLiteral("K1"));
    std::vector<SipsatirKaydi> satirlar{satir(1, 1, 5), satir(2, 2, 4)};
    servis_->SiparisKaydet(b, satirlar, 1, {{QDate(2026, 4, 1), 10, QString()}});
    c_->exec(QStringLiteral("UPDATE Sipsatir SET SsTesmik = 1 WHERE SsStsirano = 1"));
    StokkartSiparisTeslimIsle(*c_, 1, 2, 1);
    c_->exec(QStringLiteral("UPDATE Siparis SET SDurum = 3"));

    SiparisKaydi kopya = b;
    // Loaded after the delivery was marked, so these lines carry SsTesmik 1 and the source's keys
    // into the save.
    std::vector<SipsatirKaydi> kopyaSatirlar = servis_->SiparisSatirlari(b.Sirano);
    // The source's number is taken.
    EXPECT_THROW(servis_->SiparisKaydet(kopya, kopyaSatirlar, 1, {}), ormo::db::DbError);
    // The record still has the source's key. Saving with 1 gives it a new one in place of changing
    // the source.
    kopya.Sbelgeno = QStringLiteral("K2");
    servis_->SiparisKaydet(kopya, kopyaSatirlar, 1, {{QDate(2026, 4, 1), 10, QString()}});
    EXPECT_NE(kopya.Sirano, b.Sirano);
    EXPECT_NE(kopyaSatirlar[0].SsSirano, satirlar[0].SsSirano);
    // A new order starts with status 0, whatever the stored source has reached.
    EXPECT_EQ(kopya.SDurum, 0);
    EXPECT_EQ(adet(QStringLiteral("Sipsatir")), 4);
    EXPECT_EQ(adet(QStringLiteral("Sipodeme")), 2);
    // Just the source's line counts as delivered; the copy has had nothing sent yet.
    EXPECT_EQ(adet(QStringLiteral("Sipsatir"), QStringLiteral("SsTesmik <> 0")), 1);
    EXPECT_EQ(servis_->SiparisSatirlari(b.Sirano).size(), 2u);
    // 5 - 1 = 4 open from the source and 5 from the copy.
    EXPECT_EQ(acik(1), std::pair(9.0, 0.0));
}

// The refusals of the save, each leaving the company as it was.
TEST_P(SiparisKaydetTest, RefusalsWriteNothing) {
    SiparisKaydi ilk = baslik(QStringLiteral("D1"));
    std::vector<SipsatirKaydi> s{satir(1, 1, 1)};
    servis_->SiparisKaydet(ilk, s, 1, {});
    // Due dates are compared as serial numbers, so the day goes into the statement in that form
    // and "%1 - 1" is the day before.
    const QString bugun = QString::number(ormo::db::toSerial(QDate(2026, 3, 10)));
    // Balance 600 of limit 1000; a received cheque at the bank due yesterday no longer counts,
    // one due today does.
    c_->exec(QStringLiteral("INSERT INTO Cek (Ccrsirano, Ctur, Cdurum, Cvade, Ctutar) VALUES "
                            "(2, 2, 2, %1 - 1, 500), (2, 2, 2, %1, 100)")
                 .arg(bugun));
    struct Durum {
        const char* ad;
        QString belgeno;
        int cari;
        double tutar;
        bool riskli;
        int tur;
        bool reddedilir;
    };
    // Account 2 stands at 600 plus the cheque of 100 due today, 700 in all. 301 makes 1,001 and is
    // refused; 300 makes exactly 1,000 and passes, so the limit itself is allowed. With the cheque
    // due yesterday counted, 300 would be refused too.
    const Durum durumlar[] = {
        {"duplicate number", QStringLiteral("D1"), 1, 10, false, 1, true},
        {"over the risk limit", QStringLiteral("D2"), 2, 301, true, 1, true},
        {"within it, the cheque due yesterday left out", QStringLiteral("D3"), 2, 300, true, 1,
         false},
        {"a given order has no risk", QStringLiteral("D4"), 2, 5000, true, 2, false},
    };
    SiparisKayitAyarlari a;
    a.Risklisatis = true;
    a.Riskcekdahil = true;
    // A fixed day, so the result does not depend on when the test runs.
    a.Bugun = QDate(2026, 3, 10);
    for (const Durum& d : durumlar) {
        // Counted before the attempt, because accepted cases add orders as the loop goes on.
        const int once = adet(QStringLiteral("Siparis"));
        SiparisKaydi b = baslik(d.belgeno, d.tur);
        b.Crsirano = d.cari;
        b.Stutar = d.tutar;
        std::vector<SipsatirKaydi> satirlar{satir(1, 2, 1)};
        SiparisKayitAyarlari ayar = a;
        ayar.Risklisatis = d.riskli;
        if (d.reddedilir) {
            EXPECT_THROW(servis_->SiparisKaydet(b, satirlar, 1, {}, {}, ayar), ormo::db::DbError)
                << d.ad;
            EXPECT_EQ(adet(QStringLiteral("Siparis")), once) << d.ad;
        } else {
            EXPECT_NO_THROW(servis_->SiparisKaydet(b, satirlar, 1, {}, {}, ayar)) << d.ad;
        }
    }
    // An edit on its own account counts its stored total once.
    SiparisKaydi d3;
    ASSERT_TRUE(servis_->SiparisGetir(3, d3));
    std::vector<SipsatirKaydi> d3s = servis_->SiparisSatirlari(3);
    d3.Stutar = 300;
    EXPECT_NO_THROW(servis_->SiparisKaydet(d3, d3s, 2, {}, {}, a));
    // An edited number stays what is typed.
    d3.Sbelgeno = QStringLiteral("D1");
    // D1 belongs to another order. The duplicate check that refuses a new order does not stop an
    // edit.
    EXPECT_NO_THROW(servis_->SiparisKaydet(d3, d3s, 2, {}, {}, a));
    // A delivered order is not edited.
    c_->exec(QStringLiteral("UPDATE Siparis SET SDurum = 1 WHERE Sirano = 3"));
    // The status was changed in the table alone and not in d3, so the save has to judge by the
    // stored row.
    EXPECT_THROW(servis_->SiparisKaydet(d3, d3s, 2, {}, {}, a), ormo::db::DbError);
}

// Makes one write after another fail and checks that the transaction takes back all that went
// before it.
TEST_P(SiparisKaydetTest, FailureAtEachStepLeavesNothing) {
    // The number came from prefix H, whose counter the save moves on.
    c_->exec(QStringLiteral("INSERT INTO Fatbelno (Kodbas, Sipsirano, Hanesayisi) VALUES ('H', "
                            "1, 1)"));
    SiparisKayitAyarlari onekli;
    onekli.Onek = QStringLiteral("H");
    // Table and kind of write for each step of a save. A new write in the save needs its own pair
    // here, or its failure goes untested.
    const std::pair<const char*, const char*> adimlar[] = {
        {"Siparis", "INSERT"},       {"Sipodeme", "INSERT"},   {"Sipsatir", "INSERT"},
        {"Stokkart", "UPDATE"},      {"Sipsatrenk", "INSERT"}, {"Fatbelno", "UPDATE"},
        {"Ayrilannumara", "INSERT"},
    };
    for (const auto& [tablo, olay] : adimlar) {
        {
            // Lives to the end of the inner block. The checks that follow need writing to work
            // again, as acik recounts the card.
            FailingWrite hata(*c_, QString::fromLatin1(tablo), QString::fromLatin1(olay));
            // Built anew in each round: a failed save may already have put keys into the records.
            SiparisKaydi b = baslik(QStringLiteral("H1"));
            std::vector<SipsatirKaydi> satirlar{satir(1, 1, 4), satir(2, 2, 3)};
            EXPECT_THROW(servis_->SiparisKaydet(b, satirlar, 1, {{QDate(2026, 4, 1), 5, QString()}},
                                                {{1, 1, 1, 1, 1, 4, 0, 0}}, onekli),
                         ormo::db::DbError)
                << tablo;
        }
        for (const char* t : {"Siparis", "Sipsatir", "Sipodeme", "Sipsatrenk", "Ayrilannumara"})
            EXPECT_EQ(adet(QString::fromLatin1(t)), 0) << t << " after " << tablo;
        EXPECT_EQ(acik(1), std::pair(0.0, 0.0)) << tablo;
        // The prefix counter is part of the same transaction, so a failed save does not use up the
        // number.
        EXPECT_EQ(sayi(QStringLiteral("SELECT Sipsirano FROM Fatbelno")), 1) << tablo;
    }
    // H1 can still be saved after seven failures, so none of them left the number reserved.
    SiparisKaydi b = baslik(QStringLiteral("H1"));
    std::vector<SipsatirKaydi> satirlar{satir(1, 1, 4), satir(2, 2, 3)};
    servis_->SiparisKaydet(b, satirlar, 1, {{QDate(2026, 4, 1), 5, QString()}},
                           {{1, 1, 1, 1, 1, 4, 0, 0}});
    // An edit that fails at its change-log row, and deletes that fail at each step, keep the
    // order as it was.
    const std::pair<const char*, const char*> silme[] = {
        {"Duzhar", "INSERT"},        {"Sipsatir", "DELETE"}, {"Sipodeme", "DELETE"},
        {"Siparis", "DELETE"},       {"Stokkart", "UPDATE"}, {"Sipsatrenk", "DELETE"},
        {"Ayrilannumara", "DELETE"},
    };
    // Differs from the stored 4, so an edit that got through in part would show in the open
    // quantity.
    satirlar[0].SsMiktar = satirlar[0].Ssasilmik = 9;
    for (const auto& [tablo, olay] : silme) {
        {
            FailingWrite hata(*c_, QString::fromLatin1(tablo), QString::fromLatin1(olay));
            // The change log is written by edits and deletes alike, so this step tries both.
            if (QLatin1String(tablo) == QLatin1String("Duzhar")) {
                EXPECT_THROW(servis_->SiparisKaydet(b, satirlar, 2, {}), ormo::db::DbError);
            }
            EXPECT_THROW(servis_->SiparisBelgesiSil(b.Sirano), ormo::db::DbError) << tablo;
        }
        EXPECT_EQ(adet(QStringLiteral("Sipsatir")), 2) << tablo;
        EXPECT_EQ(adet(QStringLiteral("Sipodeme")), 1) << tablo;
        EXPECT_EQ(adet(QStringLiteral("Sipsatrenk")), 1) << tablo;
        EXPECT_EQ(adet(QStringLiteral("Siparis")), 1) << tablo;
        // The stored quantity, not the 9 in memory.
        EXPECT_EQ(acik(1), std::pair(4.0, 0.0)) << tablo;
    }
}

// Proposing a number and moving the prefix counter are separate: the first reads the orders, the
// second happens in the save.
TEST_P(SiparisKaydetTest, NumberProposalAndPrefixCounter) {
    for (const char* no : {"A0009", "A0010", "B7"}) {
        SiparisKaydi b = baslik(QString::fromLatin1(no));
        std::vector<SipsatirKaydi> s{satir(1, 1, 1)};
        servis_->SiparisKaydet(b, s, 1, {});
    }
    // One more than the highest A number of type 1, at the same width: A0010 gives A0011. B7 has
    // another prefix.
    EXPECT_EQ(SiparisBelgeNoOner(*c_, QStringLiteral("A"), 1), QStringLiteral("A0011"));
    // Numbers are looked up by type as well. Type 2 has none with A, so counting starts at 1
    // without padding.
    EXPECT_EQ(SiparisBelgeNoOner(*c_, QStringLiteral("A"), 2), QStringLiteral("A1"));
    EXPECT_TRUE(SiparisBelgeNoOner(*c_, QString(), 1).isNull());

    // The counter of the prefix a number came from moves past it in the save.
    c_->exec(QStringLiteral("INSERT INTO Fatbelno (Kodbas, Sipsirano, Hanesayisi) VALUES ('S', "
                            "41, 6)"));
    // This is what prefix S gives at counter 41 with six digits.
    SiparisKaydi b = baslik(QStringLiteral("S000041"));
    std::vector<SipsatirKaydi> s{satir(1, 1, 1)};
    SiparisKayitAyarlari a;
    a.Onek = QStringLiteral("S");
    servis_->SiparisKaydet(b, s, 1, {}, {}, a);
    // The save moves the counter from 41 to 42 because Onek names the prefix.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Sipsirano FROM Fatbelno")), 42);
}

INSTANTIATE_TEST_SUITE_P(Backends, SiparisKaydetTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
