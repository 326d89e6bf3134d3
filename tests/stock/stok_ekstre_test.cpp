// The stock statement's build: the opening row and the movements of a period narrowed to an
// account and a warehouse, with their totals, on both engines; its first and last dates and its
// sorts.

#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "shell/schema/database_catalogue.h"
#include "stock/stok_ekstre.h"
#include "support/company_fixture.h"
#include "support/db/query_plan.h"
#include "workdb/work_tables.h"

#include <gtest/gtest.h>

namespace {

const QDate kBas(2026, 3, 10);

// Card 1: 10 in on account 1 to warehouse 1 before the period, 4 out of account 2 from warehouse
// 2 before it, 3 in from account 2 on its first day, 2 out to account 1 the day after.
class StokEkstre : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Stokhar", "Carikart", "Shartip", "Dovizler"});
        db().attachWork(company_->workLocation());
        ormo::db::Schema is;
        DepoUretimCalismaTablolariTanimla(is);
        createTables(is, {"DStokekstre"}, true);
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Sehir) VALUES "
                                 "(1, '120.1', 'Bir', 'Ankara'), (2, '120.2', 'İki', 'İzmir')"));
        const struct {
            int Stharkod, Crsirano, Stdepono, Stislem, Gun;
            double Miktar;
        } hareketler[] = {
            {11, 1, 1, 1, -10, 10}, {12, 2, 2, 2, -5, 4}, {13, 2, 1, 1, 0, 3}, {14, 1, 1, 2, 1, 2}};
        for (const auto& h : hareketler)
            db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Stdepono, "
                                     "Stislem, Sttur, Sttarih, Stasilmik, Stadet, Stadet2, "
                                     "Stfiyat) VALUES (:K, 1, :C, :D, :I, 14, :T, :M, :M, 0, 5)"),
                      {{QStringLiteral("K"), h.Stharkod},
                       {QStringLiteral("C"), h.Crsirano},
                       {QStringLiteral("D"), h.Stdepono},
                       {QStringLiteral("I"), h.Stislem},
                       {QStringLiteral("T"), ormo::db::toSerial(kBas.addDays(h.Gun))},
                       {QStringLiteral("M"), h.Miktar}});
    }

    // The rows as "movement:in:out" in date and movement order.
    QStringList satirlar() {
        QStringList s;
        ormo::db::Query q(db(), QStringLiteral("SELECT Stharkod, Giren, Cikan, Carikod FROM ") +
                                    db().work(QStringLiteral("DStokekstre")) +
                                    QStringLiteral(" ORDER BY ") +
                                    StokEkstreSiralamasi(QStringLiteral("sttarih")));
        for (q.open(); !q.eof(); q.next())
            s << QStringLiteral("%1:%2:%3")
                     .arg(q.asInt(QStringLiteral("Stharkod")))
                     .arg(q.asDouble(QStringLiteral("Giren")))
                     .arg(q.asDouble(QStringLiteral("Cikan")));
        return s;
    }
};

TEST_P(StokEkstre, OpeningRowMovementsAndTotals) {
    struct Durum {
        const char* ad;
        int BasGun, BitGun;
        bool Devir;
        int Cari, Depo;
        QStringList satirlar;
        double giren, cikan;
    };
    const Durum durumlar[] = {
        // The opening row (key 1) comes first; the first day's movement is in the period.
        {"period", 0, 5, true, 0, 0, {"1:6:0", "13:3:0", "14:0:2"}, 9, 2},
        {"no opening row", 0, 5, false, 0, 0, {"13:3:0", "14:0:2"}, 3, 2},
        {"warehouse 1", 0, 5, true, 0, 1, {"1:10:0", "13:3:0", "14:0:2"}, 13, 2},
        // A negative opening balance shows under "Çıkan".
        {"warehouse 2", 0, 5, true, 0, 2, {"1:0:4"}, 0, 4},
        {"account 2", 0, 5, true, 2, 0, {"1:0:4", "13:3:0"}, 3, 4},
        // Nothing before the period: no opening row.
        {"zero opening", -20, 5, true, 0, 0, {"11:10:0", "12:0:4", "13:3:0", "14:0:2"}, 13, 6},
        // An end before the start: the opening row alone.
        {"empty period", 30, 1, true, 0, 0, {"1:7:0"}, 7, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const StokEkstreToplami t = StokEkstreHazirla(
            db(), {1, kBas.addDays(d.BasGun), kBas.addDays(d.BitGun), d.Devir, d.Cari, d.Depo});
        EXPECT_EQ(satirlar(), d.satirlar);
        EXPECT_EQ(t.Giren, d.giren);
        EXPECT_EQ(t.Cikan, d.cikan);
        EXPECT_EQ(t.Net, d.giren - d.cikan);
    }
    // The account's columns come with the movement, the opening row's texts are "Devir".
    StokEkstreHazirla(db(), {1, kBas, kBas.addDays(5), true, 0, 0});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Unvan FROM ") +
                     db().work(QStringLiteral("DStokekstre")) +
                     QStringLiteral(" WHERE Stharkod = 13"))
                  .toString(),
              QStringLiteral("İki"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Stfisno FROM ") +
                     db().work(QStringLiteral("DStokekstre")) +
                     QStringLiteral(" WHERE Stharkod = 1"))
                  .toString(),
              QStringLiteral("Devir"));
}

// A long statement written in parts, its last rows first: each part the movements just before
// those written, by date and then key (two more on the last day, so that a part ends within
// it), the totals whole once summed; every part written, the rows of the whole build.
TEST_P(StokEkstre, PartsWriteTheLastRowsFirstThenTheWholeStatement) {
    // Two movements the day after the first day, and two at noon of that day: a part may end
    // between rows of one date and time, or of one day at two times.
    for (const auto& [k, saat] : {std::pair{15, 0.0}, {16, 0.0}, {17, 0.5}, {18, 0.5}})
        db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Stdepono, "
                                 "Stislem, Sttur, Sttarih, Stasilmik, Stadet, Stadet2, Stfiyat) "
                                 "VALUES (:K, 1, 1, 1, 1, 14, :T, 1, 1, 0, 5)"),
                  {{QStringLiteral("K"), k},
                   {QStringLiteral("T"), ormo::db::toSerial(kBas.addDays(1)) + saat}});
    const StokEkstreKosulu k{1, kBas, kBas.addDays(5), true, 0, 0};
    StokEkstreHazirla(db(), k);
    const QStringList butun = satirlar();
    ASSERT_EQ(butun,
              (QStringList{"1:6:0", "13:3:0", "14:0:2", "15:1:0", "16:1:0", "17:1:0", "18:1:0"}));
    for (const int parca : {1, 2, 3, 4, 10}) {
        SCOPED_TRACE(parca);
        StokEkstreYazici y;
        const StokEkstreToplami t = y.basla(db(), k, parca);
        // Written whole, the statement's totals; else the opening row's, the period's sums
        // left to be read with the rest, and then the whole's, the opening row's included.
        EXPECT_EQ(t.Giren, y.bitti() ? 13 : 6);
        EXPECT_EQ(t.Cikan, y.bitti() ? 2 : 0);
        EXPECT_EQ(t.Net, y.bitti() ? 11 : 6);
        const StokEkstreToplami butunu = y.toplam(db());
        EXPECT_EQ(butunu.Giren, 13);
        EXPECT_EQ(butunu.Cikan, 2);
        EXPECT_EQ(butunu.Net, 11);
        // The opening row and the period's last movements.
        QStringList ilk = butun.mid(butun.size() - std::min<int>(parca, 6));
        ilk.prepend(butun.first());
        EXPECT_EQ(satirlar(), ilk);
        EXPECT_EQ(y.bitti(), parca > 6);
        // Part by part, or the rest at once.
        if (parca == 2) {
            EXPECT_TRUE(y.devam(db(), 0));
        }
        while (!y.devam(db(), parca)) {
        }
        EXPECT_EQ(satirlar(), butun);
    }
}

// A card of many movements written in parts: each later part reads the card's index over the
// range of the rows it writes, from the earliest row written down to its own last one, not
// every later movement of the card again on its way down.
TEST_P(StokEkstre, ALaterPartReadsTheRangeOfItsOwnRows) {
    // Four cards' movements over the same days, 3,000 of them the first card's.
    QStringList satir;
    for (int i = 0; i < 12000; ++i)
        satir << QStringLiteral("(%1, %2, 1, 1, 1, 14, %3, 1, 1, 0, 5)")
                     .arg(100 + i)
                     .arg(1 + i % 4)
                     .arg(ormo::db::toSerial(kBas.addDays(i / 120)) + (i % 3) / 10.0);
    db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Stdepono, "
                             "Stislem, Sttur, Sttarih, Stasilmik, Stadet, Stadet2, Stfiyat) "
                             "VALUES ") +
              satir.join(u','));
    if (db().backend() == ormo::db::Backend::MariaDb)
        db().exec(QStringLiteral("ANALYZE TABLE Stokhar"));
    StokEkstreYazici y;
    y.basla(db(), {1, kBas, kBas.addDays(100), false, 0, 0}, 100);
    QStringList yazanlar;
    QList<QVariantMap> degerler;
    db().setStatementWatch([&](const QString& sql, const QVariantMap& v) {
        if (sql.startsWith(QStringLiteral("INSERT")) && sql.contains(QStringLiteral("Stokhar h"))) {
            yazanlar << sql.mid(sql.indexOf(QStringLiteral(") SELECT ")) + 2);
            degerler << v;
        }
    });
    for (int i = 0; i < 3 && !y.devam(db(), 100); ++i) {
    }
    db().setStatementWatch({});
    ASSERT_EQ(yazanlar.size(), 3);
    for (qsizetype i = 0; i < yazanlar.size(); ++i) {
        SCOPED_TRACE(i);
        if (db().backend() == ormo::db::Backend::MariaDb) {
            // The access of the movements: a range about the part (of the card's index by date,
            // or of the dates' indexes merged over a small company), never the card's whole.
            ormo::db::Query q(db(), QStringLiteral("EXPLAIN ") + yazanlar[i]);
            for (auto it = degerler[i].begin(); it != degerler[i].end(); ++it)
                q.bind(it.key(), it.value());
            q.open();
            ASSERT_FALSE(q.eof());
            const QString erisim = q.value(3).toString();
            EXPECT_TRUE(erisim == QLatin1String("range") || erisim == QLatin1String("index_merge"))
                << erisim.toStdString() << " " << q.value(5).toString().toStdString();
            EXPECT_LT(q.value(8).toInt(), 1000);
        } else {
            const QStringList adim =
                tableSteps(db(), yazanlar[i], degerler[i], QStringLiteral("Stokhar"));
            ASSERT_EQ(adim.size(), 1);
            EXPECT_TRUE(adim[0].contains(
                QStringLiteral("Stokhar_StsiranoSira (Stsirano=? AND Sttarih>? AND Sttarih<?)")))
                << adim[0].toStdString();
        }
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                          db().work(QStringLiteral("DStokekstre")))
                  .toInt(),
              400);
}

TEST_P(StokEkstre, DatesAndSorts) {
    QDate bas, bit;
    ASSERT_TRUE(StokEkstreTarihleri(db(), 1, bas, bit));
    EXPECT_EQ(bas, kBas.addDays(-10));
    EXPECT_EQ(bit, kBas.addDays(1));
    EXPECT_FALSE(StokEkstreTarihleri(db(), 2, bas, bit));
    const std::pair<const char*, const char*> siralar[] = {
        {"STTARIH", "Sttarih, Stharkod"},      {"CariKod", "Carikod, Sttarih, Stharkod"},
        {"UNVAN", "Unvan, Sttarih, Stharkod"}, {"STFIYAT", "Stfiyat"},
        {"Stfiyat; DELETE FROM Stokhar", ""},
    };
    for (const auto& [ad, sira] : siralar)
        EXPECT_EQ(StokEkstreSiralamasi(QString::fromUtf8(ad)), QString::fromUtf8(sira)) << ad;
}

ORMO_COMPANY_BACKENDS(StokEkstre);

} // namespace
