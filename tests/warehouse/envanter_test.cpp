// The inventory valuation on both engines: FIFO and LIFO layers taken for the part still needed,
// the VAT taken out, the count movements left out or in, the last prices up to a date and the
// code range, the run written a part of the cards at a time.

#include "warehouse/envanter.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "support/company_fixture.h"
#include "support/db/query_plan.h"
#include "support/db/table_rows.h"
#include "workdb/work_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>

namespace {

class EnvanterTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().attachWork(company_->workLocation());
        createTables(SirketVeritabaniSemasi(), {"Stokkart", "Stokhar"});
        createTables(GeciciVeritabaniSemasi(QString()),
                     {"Envstoks", "Envsthar", "Envfiyats", "Envtemp"}, true);
        for (const auto& [k, kod] : {std::pair{1, "A"}, {2, "B"}, {3, "C"}})
            db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                                     "Stokgrup) VALUES (:S, :K, :K, '', 0)"),
                      {{QStringLiteral("S"), k}, {QStringLiteral("K"), QString::fromLatin1(kod)}});
    }
    int harNo_ = 1;
    void hareket(int Stsirano, int Islem, double Miktar, double Fiyat, int Ay, int Tur = 1,
                 int Kdv = 0, double Net = -1) {
        db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Sttur, Stadet, "
                                 "Stasilmik, Stfiyat, Stnetfiy, StKdvor, Sttarih) VALUES (:H, :S, "
                                 ":I, :T, :M, :M, :F, :N, :K, :D)"),
                  {{QStringLiteral("H"), harNo_++},
                   {QStringLiteral("S"), Stsirano},
                   {QStringLiteral("I"), Islem},
                   {QStringLiteral("T"), Tur},
                   {QStringLiteral("M"), Miktar},
                   {QStringLiteral("F"), Fiyat},
                   {QStringLiteral("N"), Net < 0 ? Fiyat : Net},
                   {QStringLiteral("K"), Kdv},
                   {QStringLiteral("D"), QDate(2026, Ay, 1)}});
    }
    // "code Mevcut Bulunan Fiyat Deger" per valued card, by code, numbers to 3 decimals.
    QStringList sonuc() {
        QStringList s;
        ormo::db::Query q(db(), QStringLiteral("SELECT Stokkod, Mevcut, Bulunan, Fiyat, Deger "
                                               "FROM ") +
                                    db().work(QStringLiteral("Envstoks")) +
                                    QStringLiteral(" ORDER BY Stokkod"));
        for (q.open(); !q.eof(); q.next()) {
            QStringList r{q.asText(QStringLiteral("Stokkod"))};
            for (const char* a : {"Mevcut", "Bulunan", "Fiyat", "Deger"})
                r << QString::number(q.asDouble(QLatin1String(a)), 'g', 6);
            s << r.join(u' ');
        }
        return s;
    }
    // "card quantity price" per layer taken, in key order.
    QStringList katmanlar() {
        QStringList s;
        ormo::db::Query q(db(), QStringLiteral("SELECT Stsirano, Miktar, Fiyat FROM ") +
                                    db().work(QStringLiteral("Envfiyats")) +
                                    QStringLiteral(" ORDER BY Stsirano, Stharkod"));
        for (q.open(); !q.eof(); q.next())
            s << QStringLiteral("%1 %2 %3")
                     .arg(q.asInt(QStringLiteral("Stsirano")))
                     .arg(q.asDouble(QStringLiteral("Miktar")))
                     .arg(q.asDouble(QStringLiteral("Fiyat")));
        return s;
    }
};

TEST_P(EnvanterTest, LayersAreTakenOnlyForThePartStillNeeded) {
    // A: 40 at 5, 6 and 7, 60 out. B: one layer of 100 at 3 for 70 on hand. C: ten of 10 at 1..10.
    hareket(1, 1, 40, 5, 1);
    hareket(1, 1, 40, 6, 2);
    hareket(1, 1, 40, 7, 3);
    hareket(1, 2, 60, 9, 4);
    hareket(2, 1, 100, 3, 1);
    hareket(2, 2, 30, 4, 2);
    for (int i = 1; i <= 10; ++i)
        hareket(3, 1, 10, i, 1);
    struct Durum {
        const char* ad;
        int yontem;
        QStringList sonuc;
        QStringList katmanlar;
    };
    const Durum durumlar[] = {
        {"FIFO: 40 x 7 + 20 x 6",
         0,
         {"A 60 60 6.66667 400", "B 70 70 3 210", "C 100 100 5.5 550"},
         {"1 20 6", "1 40 7", "2 70 3", "3 10 1", "3 10 2", "3 10 3", "3 10 4", "3 10 5", "3 10 6",
          "3 10 7", "3 10 8", "3 10 9", "3 10 10"}},
        {"LIFO: 40 x 5 + 20 x 6",
         1,
         {"A 60 60 5.33333 320", "B 70 70 3 210", "C 100 100 5.5 550"},
         {"1 40 5", "1 20 6", "2 70 3", "3 10 1", "3 10 2", "3 10 3", "3 10 4", "3 10 5", "3 10 6",
          "3 10 7", "3 10 8", "3 10 9", "3 10 10"}},
    };
    for (const Durum& d : durumlar) {
        const EnvanterSonucu r = EnvanterHesapla(db(), 0, d.yontem, 0, QDate(), 0);
        EXPECT_FALSE(r.EksikVeri) << d.ad;
        EXPECT_EQ(sonuc(), d.sonuc) << d.ad;
        EXPECT_EQ(katmanlar(), d.katmanlar) << d.ad;
    }
    // Up to a date: A holds the January and February layers alone.
    EnvanterHesapla(db(), 0, 0, 0, QDate(2026, 2, 15), 0);
    EXPECT_EQ(sonuc().front(), QStringLiteral("A 80 80 5.5 440"));
}

// Runs one after another inside one save (as the general status reads the valuation within its
// own): each run's rows replace the last run's, emptied there row by row.
// Only cards of the company with stock are valued, of the chosen group alone when one is: a card
// without movements, one whose movements net to nothing and movements left by a card no longer
// in the company give no row, by every method.
TEST_P(EnvanterTest, OnlyTheCompanysCardsWithStockOfTheGroupAreValued) {
    db().exec(QStringLiteral("UPDATE Stokkart SET Stokgrup = 7 WHERE Stsirano = 2"));
    hareket(1, 1, 10, 4, 1);
    hareket(2, 1, 20, 5, 1);
    hareket(2, 2, 20, 6, 2); // B sold all it bought
    hareket(9, 1, 30, 8, 1); // a card no longer in the company
    hareket(2, 1, 5, 5, 3);
    const struct {
        const char* ad;
        int grup;
        QStringList sonuc;
    } durumlar[] = {
        {"every group", 0, {"A 10 10 4 40", "B 5 5 5 25"}},
        {"group 7", 7, {"B 5 5 5 25"}},
    };
    for (const auto& d : durumlar)
        for (int maliyet = 0; maliyet <= 2; ++maliyet) {
            EnvanterSuzgeci f;
            f.Maliyet = maliyet;
            f.KdvDurumu = 0;
            f.StokGrubu = d.grup;
            EnvanterHazirla(db(), f);
            EXPECT_EQ(sonuc(), d.sonuc) << d.ad << ", method " << maliyet;
        }
}

TEST_P(EnvanterTest, EachRunInsideASaveReplacesTheLastRunsRows) {
    hareket(1, 1, 40, 5, 1);
    hareket(1, 1, 40, 6, 2);
    hareket(1, 1, 40, 7, 3);
    hareket(1, 2, 60, 9, 4);
    ormo::db::Transaction t(db());
    EnvanterHesapla(db(), 0, 0, 0, QDate(), 0);
    EXPECT_EQ(sonuc(), (QStringList{"A 60 60 6.66667 400"}));
    EnvanterHesapla(db(), 0, 1, 0, QDate(), 0);
    EXPECT_EQ(sonuc(), (QStringList{"A 60 60 5.33333 320"}));
    EXPECT_EQ(katmanlar(), (QStringList{"1 40 5", "1 20 6"}));
    EnvanterSuzgeci f;
    f.Maliyet = 2;
    EnvanterHazirla(db(), f);
    EXPECT_EQ(sonuc(), (QStringList{"A 60 60 7 420"}));
    EXPECT_TRUE(katmanlar().isEmpty());
    t.commit();
}

// The result's and the layers' indexes, which the window's orders read, stand after each kind of
// run, and after a run whose transaction was rolled back (a build stopped) with the last run's
// rows.
TEST_P(EnvanterTest, EveryIndexStandsAfterEachRunAndAfterOneRolledBack) {
    hareket(1, 1, 40, 5, 1);
    hareket(1, 2, 10, 9, 2);
    const auto dizinler = [&] {
        QStringList l;
        for (const char* t : {"Envstoks", "Envfiyats"})
            l << db().indexesOf(QLatin1String(t), true);
        l.sort();
        return l;
    };
    const QStringList ilk = dizinler();
    ASSERT_GE(ilk.size(), 6);
    for (const int maliyet : {0, 1, 2, 3}) {
        EnvanterSuzgeci f;
        f.Maliyet = maliyet;
        EnvanterHazirla(db(), f);
        EXPECT_EQ(dizinler(), ilk) << maliyet;
    }
    EnvanterHazirla(db(), EnvanterSuzgeci{});
    {
        ormo::db::Transaction t(db());
        EnvanterHesapla(db(), 0, 1, 0, QDate(2025, 1, 1), 0);
        EXPECT_TRUE(sonuc().isEmpty());
    }
    EXPECT_EQ(dizinler(), ilk);
    EXPECT_EQ(sonuc(), (QStringList{"A 30 30 5 150"}));
}

TEST_P(EnvanterTest, CountSurplusesVatAndShortLayers) {
    // A has only a count surplus; B 118 at 18 %; C 10 bought, 30 on hand from a count.
    hareket(1, 1, 10, 4, 1, 18);
    hareket(2, 1, 5, 118, 1, 1, 18);
    hareket(3, 1, 10, 2, 1);
    hareket(3, 1, 20, 3, 2, 18);
    const EnvanterSonucu yoksay = EnvanterHesapla(db(), 1, 0, 0, QDate(), 0);
    EXPECT_TRUE(yoksay.EksikVeri);
    EXPECT_EQ(sonuc(), (QStringList{"B 5 5 100 500", "C 30 10 2 60"}));
    const EnvanterSonucu dahil = EnvanterHesapla(db(), 0, 0, 0, QDate(), 1);
    EXPECT_FALSE(dahil.EksikVeri);
    EXPECT_EQ(sonuc(), (QStringList{"A 10 10 4 40", "B 5 5 118 590", "C 30 30 2.66667 80"}));
    // Either shortfall alone warns: by January A holds no layer and C is covered; without A,
    // C alone falls short.
    EXPECT_TRUE(EnvanterHesapla(db(), 1, 0, 0, QDate(2026, 1, 15), 0).EksikVeri);
    EXPECT_EQ(sonuc(), (QStringList{"B 5 5 100 500", "C 10 10 2 20"}));
    db().exec(QStringLiteral("DELETE FROM Stokhar WHERE Stsirano = 1"));
    EXPECT_TRUE(EnvanterHesapla(db(), 1, 0, 0, QDate(), 0).EksikVeri);
    EXPECT_EQ(
        EnvanterEksikVeriMesaji(),
        QStringLiteral("Envanter Hesabı İçin Bazı Stoklarda Maliyete Ait Yeterli Veri Yok !.."));
}

TEST_P(EnvanterTest, LastPricesUpToADateAndTheCodeRange) {
    hareket(1, 1, 10, 5, 1, 1, 18, 4.2);
    hareket(1, 1, 10, 9, 3, 1, 18, 7.6);
    hareket(1, 2, 5, 12, 2); // exits never give the purchase price
    hareket(2, 1, 4, 3, 1);
    hareket(2, 1, 1, 8, 2, 15); // a return: left out unless counted in
    hareket(3, 2, 1, 10, 1);    // C: nothing on hand
    EnvanterHesapla(db(), 0, 0, 0, QDate(), 0);
    ASSERT_FALSE(katmanlar().isEmpty());
    struct Durum {
        const char* ad;
        EnvanterSuzgeci suzgec;
        QStringList sonuc;
    };
    const auto suzgec = [](int Maliyet, int Kdv, int Sayim, QDate Tarih, const char* Bas = "",
                           const char* Bit = "") {
        EnvanterSuzgeci s;
        s.Maliyet = Maliyet;
        s.KdvDurumu = Kdv;
        s.SayimDahil = Sayim;
        s.Tarih = Tarih;
        s.Kodbas = QString::fromLatin1(Bas);
        s.Kodbit = QString::fromLatin1(Bit);
        return s;
    };
    const Durum durumlar[] = {
        {"last purchase, no date", suzgec(2, 0, 0, {}), {"A 15 15 9 135", "B 5 5 3 15"}},
        {"last purchase up to February",
         suzgec(2, 0, 0, QDate(2026, 2, 15)),
         {"A 5 5 5 25", "B 5 5 3 15"}},
        {"net of VAT", suzgec(2, 1, 0, {}), {"A 15 15 7.6 114", "B 5 5 3 15"}},
        {"returns counted in", suzgec(2, 0, 1, {}), {"A 15 15 9 135", "B 5 5 8 40"}},
        {"last sale: a card with no sale stays at 0",
         suzgec(3, 0, 0, {}),
         {"A 15 15 12 180", "B 5 5 0 0"}},
        {"both range codes kept",
         suzgec(0, 0, 0, {}, "A", "B"),
         {"A 15 15 7.66667 115", "B 5 5 4 20"}},
        {"from B on", suzgec(2, 0, 0, {}, "B"), {"B 5 5 3 15"}},
    };
    for (const Durum& d : durumlar) {
        EnvanterHazirla(db(), d.suzgec);
        EXPECT_EQ(sonuc(), d.sonuc) << d.ad;
        // A last-price run shows no layers.
        if (d.suzgec.Maliyet >= 2) {
            EXPECT_TRUE(katmanlar().isEmpty()) << d.ad;
        }
    }
}

// The result's rows find each card with stock in Envsthar by the card, with its code, name and
// barcode as the stock's pass read them: the company's cards are not read again; Envsthar holds
// only the cards with stock.
TEST_P(EnvanterTest, TheResultTakesEachCardFromTheStocksOwnRowsNeverFromTheCards) {
    db().exec(
        QStringLiteral("UPDATE Stokkart SET Stokadi = :A, Barkod = :B WHERE Stsirano = 1"),
        {{QStringLiteral("A"), QStringLiteral("Çay ocağı için uzun adlı bir kart adı, kırk sekiz")},
         {QStringLiteral("B"), QStringLiteral("8690001234567890123456")}});
    hareket(1, 1, 40, 5, 1);
    hareket(1, 2, 10, 9, 2);
    hareket(2, 1, 10, 3, 1);
    hareket(2, 2, 10, 4, 2); // B: nothing left on hand
    QString sql;
    db().setStatementWatch([&](const QString& s, const QVariantMap&) {
        // The insert itself, without the engine's settings for the statement before it.
        const qsizetype ekle = s.indexOf(QStringLiteral("INSERT INTO "));
        if (ekle >= 0 && s.contains(QStringLiteral("Envstoks")))
            sql = s.mid(ekle);
    });
    EXPECT_FALSE(EnvanterHesapla(db(), 0, 0, 0, QDate(), 0).EksikVeri);
    db().setStatementWatch({});
    ASSERT_FALSE(sql.isEmpty());
    EXPECT_EQ(sonuc(), (QStringList{"A 30 30 5 150"}));
    // The name and the barcode as the result shows them: cut to its columns.
    EXPECT_EQ(selectRowsText(db(),
                             QStringLiteral("SELECT Stokadi, Barkod FROM ") +
                                 db().work(QStringLiteral("Envstoks")),
                             {}, QStringLiteral("Sirano")),
              (QStringList{QStringLiteral(
                  "Çay ocağı için uzun adlı bir kart adı, k|86900012345678901234")}));
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db().work(QStringLiteral("Envsthar")))
            .toInt(),
        1);
    // SQLite names the table's index in each step; MariaDB names the step by its alias.
    const bool sqlite = db().dialect().isSqlite();
    const QStringList adimlar =
        tableSteps(db(), sql, {}, sqlite ? QStringLiteral("Envsthar") : QStringLiteral("q"));
    ASSERT_EQ(adimlar.size(), 1) << adimlar.join(u'\n').toStdString();
    // SQLite looks each card up; a server may as well walk the small table whole.
    if (sqlite) {
        EXPECT_TRUE(adimlar.first().contains(QStringLiteral("(Stsirano=?)")))
            << adimlar.first().toStdString();
    }
    // The company's cards are not read at all.
    EXPECT_FALSE(sql.contains(QStringLiteral("Stokkart"))) << sql.toStdString();
    EXPECT_TRUE(tableSteps(db(), sql, {}, QStringLiteral("Stokkart")).isEmpty());
}

// Every card's quantity on hand, and the key of its last purchase, summed from the movements'
// quantity index alone; on MariaDB in one walk of it in the cards' order, with no temporary table
// gathering the movements and no sort of the groups.
TEST_P(EnvanterTest, TheQuantitiesOnHandAreSummedInOneWalkOfTheQuantityIndex) {
    hareket(1, 1, 40, 5, 1);
    hareket(1, 2, 10, 9, 2);
    hareket(2, 1, 10, 3, 1);
    EnvanterSuzgeci sonAlis;
    sonAlis.Maliyet = 2;
    const struct {
        const char* ad;
        const char* tablo;
        std::function<void()> calistir;
    } durumlar[] = {
        {"quantity on hand", "Envsthar", [&] { EnvanterMevcutHesapla(db(), 0, QDate()); }},
        {"last purchase price", "Envstoks", [&] { EnvanterSonFiyatHesapla(db(), sonAlis); }},
    };
    const bool sqlite = db().dialect().isSqlite();
    for (const auto& d : durumlar) {
        QString sql;
        db().setStatementWatch([&](const QString& s, const QVariantMap&) {
            if (s.contains(QStringLiteral("INSERT INTO ")) && s.contains(QLatin1String(d.tablo)))
                sql = s;
        });
        d.calistir();
        db().setStatementWatch({});
        ASSERT_FALSE(sql.isEmpty()) << d.ad;
        // SQLite names the movements' alias within its step; MariaDB names the step by it.
        const QStringList adimlar =
            tableSteps(db(), sql, {}, sqlite ? QStringLiteral(" h ") : QStringLiteral("h"));
        // One grouped pass over the index on either engine; each card then met by its key.
        EXPECT_EQ(adimlar.size(), 1) << d.ad << ": " << adimlar.join(u'\n').toStdString();
        ASSERT_FALSE(adimlar.isEmpty()) << d.ad;
        for (const QString& adim : adimlar) {
            EXPECT_TRUE(readsIndexAlone(adim, QStringLiteral("Stokhar_StsiranoMaliyet")))
                << d.ad << ": " << adim.toStdString();
            EXPECT_FALSE(adim.contains(QStringLiteral("temporary")) ||
                         adim.contains(QStringLiteral("filesort")) ||
                         adim.contains(QStringLiteral("TEMP B-TREE")))
                << d.ad << ": " << adim.toStdString();
        }
    }
    EXPECT_EQ(sonuc(), (QStringList{"A 30 30 5 150", "B 10 10 3 30"}));
}

// The run written a part of the cards at a time gives the whole run's rows, layers and warning,
// for every method, in every order, for a group, with parts of one card and of more; the first
// parts' rows and layers are the first of the order, kept by their conditions alone.
TEST_P(EnvanterTest, TheRunInPartsWritesTheWholeRunsRowsAndLayers) {
    // Ninety-one cards beside the three: names that repeat and one left empty, barcodes and codes
    // out of the names' order, a group; layers over several months, some sold, one short; a run
    // of seventy that never moved, longer than a part of one card walks, before the last.
    for (int k = 4; k <= 94; ++k) {
        const QVariant ad = k == 9 ? QVariant(QMetaType::fromType<QString>())
                                   : QVariant(QStringLiteral("Kart %1").arg(k % 5));
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                                 "Stokgrup) VALUES (:S, :K, :A, :B, :G)"),
                  {{QStringLiteral("S"), k},
                   {QStringLiteral("K"), QStringLiteral("K%1").arg(50 - k)},
                   {QStringLiteral("A"), ad},
                   {QStringLiteral("B"), QStringLiteral("86%1").arg((k * 7) % 23)},
                   {QStringLiteral("G"), k % 2 == 0 ? 4 : 0}});
        if (k % 4 == 3 || (k > 23 && k < 94))
            continue; // never moved
        hareket(k, 1, 2 + k % 3, 10 + k, 1, 1, 18, 8 + k);
        hareket(k, 1, 3, 20 + k, 2 + k % 4);
        if (k % 3 == 0)
            hareket(k, 2, 4, 40, 6);
    }
    // A card whose dearest entry is sold: its value's bound far above its FIFO value, its LIFO
    // value the highest.
    db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, Stokgrup) "
                             "VALUES (95, 'K-45', 'Kart 0', '8600', 4)"));
    hareket(95, 1, 5, 1000, 1);
    hareket(95, 2, 5, 1000, 2);
    hareket(95, 1, 5, 1, 3);
    hareket(1, 1, 10, 4, 1);
    hareket(2, 1, 5, 5, 3);
    hareket(2, 2, 1, 9, 4, 17); // a count shortage
    hareket(3, 1, 4, 9, 2, 18); // a count surplus, no layer: the warning
    // Every column of every row but the counters, by the card's key; every layer by its
    // movement.
    const auto satirlar = [&](const char* tablo, const char* sira, const QString& kosul,
                              const QVariantMap& d) {
        return selectRowsText(
            db(),
            QStringLiteral("SELECT * FROM ") + db().work(QLatin1String(tablo)) +
                QStringLiteral(" f") +
                (kosul.isEmpty() ? QString() : QStringLiteral(" WHERE ") + kosul) +
                QStringLiteral(" ORDER BY ") + QLatin1String(sira),
            d, QStringLiteral("Sirano"));
    };
    const auto kartlar = [&](const QString& kosul = {}, const QVariantMap& d = {}) {
        return satirlar("Envstoks", "Stsirano", kosul, d);
    };
    const auto katmanlar = [&](const QString& kosul = {}, const QVariantMap& d = {}) {
        return satirlar("Envfiyats", "Stharkod", kosul, d);
    };
    // The keys of the valued cards in the order.
    const auto sirali = [&](EnvanterSirasi s) {
        static const char* const siralar[] = {"Stokkod", "Stokadi", "Barkod", "Stsirano"};
        QStringList k;
        ormo::db::Query q(
            db(), QStringLiteral("SELECT Stsirano FROM ") + db().work(QStringLiteral("Envstoks")) +
                      QStringLiteral(" ORDER BY ") + QLatin1String(siralar[static_cast<int>(s)]) +
                      QStringLiteral(", Stsirano"));
        for (q.open(); !q.eof(); q.next())
            k << q.value(0).toString();
        return k;
    };
    // The values of the rows, the highest first, under a condition.
    const auto enYuksekler = [&](const QString& kosul = {}, const QVariantMap& d = {}) {
        QStringList v;
        ormo::db::Query q(
            db(), QStringLiteral("SELECT Deger FROM ") + db().work(QStringLiteral("Envstoks")) +
                      (kosul.isEmpty() ? QString() : QStringLiteral(" WHERE ") + kosul) +
                      QStringLiteral(" ORDER BY Deger DESC"));
        for (auto i = d.cbegin(); i != d.cend(); ++i)
            q.bind(i.key(), i.value());
        for (q.open(); !q.eof(); q.next())
            v << QString::number(q.value(0).toDouble(), 'g', 12);
        return v;
    };
    const struct {
        const char* ad;
        int maliyet;
        EnvanterSirasi sira;
        int kart;
        int grup;
        bool butun; // written whole by the first part
    } durumlar[] = {
        {"FIFO by code, one card a part", 0, EnvanterSirasi::Kod, 1, 0, false},
        {"LIFO by name, the empty name among them", 1, EnvanterSirasi::Ad, 3, 0, false},
        {"FIFO by barcode", 0, EnvanterSirasi::Barkod, 2, 0, false},
        {"LIFO by key, a group", 1, EnvanterSirasi::Sirano, 2, 4, false},
        {"last purchase price by name", 2, EnvanterSirasi::Ad, 4, 0, false},
        {"last sale price by key", 3, EnvanterSirasi::Sirano, 5, 0, false},
        {"FIFO by the highest value, the dearest bound valued low", 0, EnvanterSirasi::Deger, 2, 0,
         false},
        {"LIFO by the highest value, one card a part, a group", 1, EnvanterSirasi::Deger, 1, 4,
         false},
        {"the last purchase price by the highest value, whole", 2, EnvanterSirasi::Deger, 2, 0,
         true},
    };
    constexpr int kSayfa = 3;
    // The indexes of the valued cards' table: after the window's run in an order, that order's
    // and the one by card alone (the others are not written), on the server, which sets them
    // before the run, the one by code too; after a run of its own every one on the file engine,
    // and on the server as the last left them, which the general status reads by code.
    const bool dosya = db().dialect().isSqlite();
    const auto dizinler = [&] { return workIndexNames(db(), QStringLiteral("Envstoks")); };
    const QStringList hepsi{"BarkodSira", "DegerSira", "StokadiSira", "Stokkod", "StsiranoSira"};
    const auto siraninki = [&](EnvanterSirasi s) {
        static const char* const siralar[] = {"Stokkod", "StokadiSira", "BarkodSira", nullptr,
                                              "DegerSira"};
        QStringList l{QStringLiteral("StsiranoSira")};
        if (const char* a = siralar[static_cast<int>(s)])
            l << QLatin1String(a);
        if (!dosya && !l.contains(QStringLiteral("Stokkod")))
            l << QStringLiteral("Stokkod");
        l.sort(Qt::CaseInsensitive);
        return l;
    };
    for (const auto& d : durumlar) {
        EnvanterSuzgeci f;
        f.Maliyet = d.maliyet;
        f.KdvDurumu = 1;
        f.StokGrubu = d.grup;
        const bool eksik = EnvanterHazirla(db(), f).EksikVeri;
        EXPECT_EQ(eksik, d.maliyet <= 1 && d.grup == 0) << d.ad; // C is of no group
        const QStringList butun = kartlar(), butunKatman = katmanlar();
        ASSERT_FALSE(butun.isEmpty()) << d.ad;
        if (dosya)
            EXPECT_EQ(dizinler(), hepsi) << d.ad;
        else
            EXPECT_TRUE(dizinler().contains(QStringLiteral("Stokkod"))) << d.ad;
        EnvanterYazici y;
        y.basla(db(), f, d.sira, d.kart, kSayfa);
        EXPECT_EQ(y.bitti(), d.butun) << d.ad;
        EXPECT_EQ(dizinler(), siraninki(d.sira)) << d.ad;
        QVariantMap degerler;
        const QString ilk = y.ilkParca(degerler), ilkKatman = y.ilkKatmanlar(degerler);
        const QStringList ilkler = kartlar(), ilkKatmanlar = katmanlar();
        if (d.sira == EnvanterSirasi::Deger && !d.butun) {
            // The first listing: the rows above every bound still to come, which are the whole
            // run's first rows by value and stay the rows it keeps as the rest is written.
            const QStringList listelenen = kartlar(ilk, degerler),
                              ilkDegerler = enYuksekler(ilk, degerler);
            EXPECT_GE(listelenen.size(), kSayfa) << d.ad;
            EXPECT_LT(listelenen.size(), butun.size()) << d.ad;
            int parca = 0;
            while (!y.bitti() && parca++ < 100)
                y.devam(db(), d.kart);
            EXPECT_EQ(kartlar(ilk, degerler), listelenen) << d.ad;
            EXPECT_EQ(enYuksekler().mid(0, ilkDegerler.size()), ilkDegerler) << d.ad;
            EXPECT_EQ(katmanlar(ilkKatman, degerler), ilkKatmanlar) << d.ad;
        } else if (d.sira != EnvanterSirasi::Deger) {
            const QStringList ilkSira = sirali(d.sira);
            EXPECT_GE(ilkSira.size(), kSayfa) << d.ad;
            int parca = 0;
            while (!y.bitti() && parca++ < 100)
                y.devam(db(), d.kart);
            EXPECT_EQ(sirali(d.sira).mid(0, ilkSira.size()), ilkSira) << d.ad;
            EXPECT_EQ(kartlar(ilk, degerler), ilkler) << d.ad;
            EXPECT_EQ(katmanlar(ilkKatman, degerler), ilkKatmanlar) << d.ad;
        }
        EXPECT_TRUE(y.bitti()) << d.ad;
        EXPECT_EQ(kartlar(), butun) << d.ad;
        EXPECT_EQ(katmanlar(), butunKatman) << d.ad;
        EXPECT_EQ(y.eksikVeri(), eksik) << d.ad;
        // The rest at once, after a first part.
        y.basla(db(), f, d.sira, d.kart, kSayfa);
        y.bitir(db());
        EXPECT_EQ(kartlar(), butun) << d.ad;
        EXPECT_EQ(katmanlar(), butunKatman) << d.ad;
        EXPECT_EQ(y.eksikVeri(), eksik) << d.ad;
        EXPECT_EQ(dizinler(), siraninki(d.sira)) << d.ad;
    }
}

TEST_P(EnvanterTest, TheHighestValueOverCardsOfOneBoundIsWrittenWholeAtOnce) {
    // Many more cards than a listing of three rows values at most before it writes the rest at
    // once, each bought twice at the same prices, one lot sold: every bound the same, the values
    // too, so that no part could list a row before every card is valued.
    constexpr int kKart = 8 * EnvanterYazici::kDegerKarti;
    for (int k = 10; k < 10 + kKart; ++k) {
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                                 "Stokgrup) VALUES (:S, :K, :K, '', 0)"),
                  {{QStringLiteral("S"), k}, {QStringLiteral("K"), QStringLiteral("T%1").arg(k)}});
        hareket(k, 1, 2, 4, 1);
        hareket(k, 1, 2, 6, 2);
        hareket(k, 2, 2, 9, 3);
    }
    EnvanterSuzgeci f;
    EnvanterHazirla(db(), f);
    const QStringList butun = sonuc(), butunKatman = katmanlar();
    EnvanterYazici y;
    y.basla(db(), f, EnvanterSirasi::Deger, 2, 3);
    EXPECT_TRUE(y.bitti());
    QVariantMap d;
    EXPECT_TRUE(y.ilkParca(d).isEmpty());
    EXPECT_EQ(sonuc(), butun);
    EXPECT_EQ(katmanlar(), butunKatman);
}

// By the highest value the cards' bounds are read in ranges side by side, and the first parts are
// valued in the same moment on the file engine: a sale another seat commits while the ranges are
// read is in neither (on the server each statement of a build reads as committed by then).
TEST_P(EnvanterTest, TheHighestValuesFirstPartsAreValuedAsOfTheMomentTheirBoundsAreRead) {
    hareket(1, 1, 10, 100, 1); // the dearest: 1,000
    for (int k = 10; k < 50; ++k) {
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                                 "Stokgrup) VALUES (:S, :K, :K, '', 0)"),
                  {{QStringLiteral("S"), k}, {QStringLiteral("K"), QStringLiteral("T%1").arg(k)}});
        hareket(k, 1, 1, k, 1);
    }
    EnvanterSuzgeci f;
    EnvanterHazirla(db(), f);
    const QStringList once = sonuc();
    std::mutex m;
    bool satildi = false;
    db().setStatementWatch([&](const QString& sql, const QVariantMap&) {
        const std::lock_guard l(m);
        if (sql.contains(QLatin1StringView(":RangeFrom")) && !satildi) {
            satildi = true;
            EXPECT_EQ(company_->saveFromAnotherSeat(QStringLiteral(
                          "INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Sttur, Stadet, "
                          "Stasilmik, Stfiyat, Stnetfiy, StKdvor, Sttarih) VALUES (900, 1, 2, 1, "
                          "5, 5, 120, 120, 0, 0)")),
                      QString());
        }
    });
    EnvanterYazici y;
    y.basla(db(), f, EnvanterSirasi::Deger, 2, 3);
    db().setStatementWatch({});
    ASSERT_TRUE(satildi);
    ASSERT_FALSE(y.bitti());
    QVariantMap d;
    const QString ilk = y.ilkParca(d);
    QStringList ilkler;
    ormo::db::Query q(db(), QStringLiteral("SELECT Stokkod, Deger FROM ") +
                                db().work(QStringLiteral("Envstoks")) + QStringLiteral(" WHERE ") +
                                ilk + QStringLiteral(" ORDER BY Deger DESC"));
    for (auto i = d.cbegin(); i != d.cend(); ++i)
        q.bind(i.key(), i.value());
    for (q.open(); !q.eof(); q.next())
        ilkler << q.asText(QStringLiteral("Stokkod")) + u' ' +
                      QString::number(q.asDouble(QStringLiteral("Deger")), 'g', 6);
    ASSERT_GE(ilkler.size(), 3);
    if (db().dialect().isSqlite()) {
        EXPECT_EQ(ilkler.mid(0, 3), (QStringList{"A 1000", "T49 49", "T48 48"}));
    }
    // The whole run, a moment of its own, has the sale.
    y.bitir(db());
    EXPECT_NE(sonuc(), once);
    EXPECT_TRUE(sonuc().contains(QStringLiteral("A 5 5 100 500")));
}

ORMO_COMPANY_BACKENDS(EnvanterTest);

} // namespace
