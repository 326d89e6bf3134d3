// The stock profitability on both engines: averages, last prices and margins of both kinds, the
// totals, a card sold but never bought, sold at 0, an account, returns, blank dates, the range,
// the " Durum " choices, the report written a part of the cards at a time.

#include "warehouse/karlilik.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "support/company_fixture.h"
#include "support/db/query_plan.h"
#include "support/db/table_rows.h"
#include "workdb/work_tables.h"

#include <cmath>
#include <mutex>
#include <optional>

#include <gtest/gtest.h>

namespace {

const QDate kBas(2026, 3, 1), kBit(2026, 3, 31);

class KarlilikTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().attachWork(company_->workLocation());
        createTables(SirketVeritabaniSemasi(), {"Stokkart", "Stokhar", "Carikart", "Carihar", "Cek",
                                                "Genelgid", "Gidertur", "Perhar", "Personel"});
        createTables(GeciciVeritabaniSemasi(QString()), {"Dstokrap"}, true);
        // As the report window builds it: its transactions write the work database alone.
        workOnly_.emplace(db());
        for (const auto& [k, kod] : {std::pair{1, "A"}, {2, "B"}, {3, "C"}})
            db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                                     "Stokgrup, Fiyat1) VALUES (:S, :K, :K, '', 0, 7)"),
                      {{QStringLiteral("S"), k}, {QStringLiteral("K"), QString::fromLatin1(kod)}});
        for (int k : {1, 2})
            db().exec(
                QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES (:K, "
                               ":C, :C)"),
                {{QStringLiteral("K"), k}, {QStringLiteral("C"), QStringLiteral("C%1").arg(k)}});
    }
    void TearDown() override {
        workOnly_.reset();
        CompanyTest::TearDown();
    }
    std::optional<ormo::db::WorkWritesOnly> workOnly_;
    int harNo_ = 1;
    void hareket(int Stsirano, int Islem, int Tur, double Miktar, double Fiyat, QDate Tarih,
                 int Cari = 0) {
        db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Sttur, Stadet, "
                                 "Stasilmik, Stfiyat, Stnetfiy, Sttarih, Crsirano, Stsatici) "
                                 "VALUES (:H, :S, :I, :T, :M, :M, :F, :N, :D, :C, 0)"),
                  {{QStringLiteral("H"), harNo_++},
                   {QStringLiteral("S"), Stsirano},
                   {QStringLiteral("I"), Islem},
                   {QStringLiteral("T"), Tur},
                   {QStringLiteral("M"), Miktar},
                   {QStringLiteral("F"), Fiyat},
                   {QStringLiteral("N"), Fiyat / 2},
                   {QStringLiteral("D"), Tarih},
                   {QStringLiteral("C"), Cari}});
    }
    // A: 10 bought at 100 and 4 sold at 150 in the period. B: sold, never bought, a count
    // surplus priced 80 before. C: 2 carried in at 90, 1 bought at 10, 1 sold at 0.
    void ucKart() {
        hareket(1, 1, 13, 10, 100, QDate(2026, 3, 2));
        hareket(1, 2, 14, 4, 150, QDate(2026, 3, 3), 1);
        hareket(2, 1, 18, 5, 80, QDate(2026, 2, 1));
        hareket(2, 2, 14, 1, 100, QDate(2026, 3, 4), 2);
        hareket(3, 1, 13, 2, 90, QDate(2026, 1, 5));
        hareket(3, 1, 13, 1, 10, QDate(2026, 3, 4));
        hareket(3, 2, 14, 1, 0, QDate(2026, 3, 5), 2);
    }
    // The named columns of every row, by code, numbers to 4 significant decimals.
    QStringList satirlar(const char* sutunlar) {
        QStringList s;
        const QStringList ad = QString::fromLatin1(sutunlar).split(u' ');
        ormo::db::Query q(db(), QStringLiteral("SELECT * FROM ") +
                                    db().work(QStringLiteral("Dstokrap")) +
                                    QStringLiteral(" ORDER BY Stokkod"));
        for (q.open(); !q.eof(); q.next()) {
            QStringList r{q.asText(QStringLiteral("Stokkod"))};
            for (const QString& a : ad)
                r << QString::number(q.asDouble(a), 'g', 6);
            s << r.join(u' ');
        }
        return s;
    }
    static KarlilikSuzgeci suzgec() {
        KarlilikSuzgeci f;
        f.Tarbas = kBas;
        f.Tarbit = kBit;
        f.Durum = 0;
        return f;
    }
};

TEST_P(KarlilikTest, AveragesLastPricesAndBothMargins) {
    ucKart();
    KarlilikSuzgeci f = suzgec();
    f.Karlilik = 0;
    KarlilikHesapla(db(), f);
    EXPECT_EQ(satirlar("Devir Devirfiyat Alinan Ortalisfiy Ortsatfiy Ortdonalfiy Ortdonsatfiy "
                       "Sonalfiy Ortkarlilik Donkarlilik"),
              (QStringList{"A 0 0 10 100 150 100 150 100 50 50", "B 5 80 0 80 100 80 100 80 25 25",
                           "C 2 90 3 63.3333 0 10 0 10 0 0"}));
    const KarlilikToplamlari alisa = KarlilikToplamlariniOku(db(), 0);
    EXPECT_DOUBLE_EQ(alisa.TopDonSat, 700);
    EXPECT_DOUBLE_EQ(alisa.TopDonMal, 400 + 80 + 10);
    EXPECT_DOUBLE_EQ(alisa.TopDevir, 400 + 180);
    EXPECT_NEAR(alisa.DonemKarlilik, (700.0 - 490) * 100 / 490, 1e-9);
    // The other way with a blank start: no opening, the period without a lower limit.
    f.Karlilik = 1;
    f.Tarbas = {};
    KarlilikHesapla(db(), f);
    EXPECT_EQ(satirlar("Devir Donalmik Ortdonalfiy Ortdonsatfiy Donkarlilik"),
              (QStringList{"A 0 10 100 150 33.3333", "B 0 0 80 100 20", "C 0 3 63.3333 0 0"}));
    // A alone: "TopSatMaliyet" 400, both overall margins.
    KarlilikSuzgeci a = suzgec();
    a.KartKosullari = {QStringLiteral("Stokkart.Stokkod = :Kod")};
    a.KartParametreleri = {{QStringLiteral("Kod"), QStringLiteral("A")}};
    const QStringList dizinler = db().indexesOf(QStringLiteral("Dstokrap"), true);
    KarlilikHesapla(db(), a);
    // The orders' indexes stand after the run.
    EXPECT_GE(dizinler.size(), 5);
    EXPECT_EQ(db().indexesOf(QStringLiteral("Dstokrap"), true), dizinler);
    const KarlilikToplamlari t = KarlilikToplamlariniOku(db(), 1);
    EXPECT_DOUBLE_EQ(t.TopSatilan, 600);
    EXPECT_DOUBLE_EQ(t.TopSatMaliyet, 400);
    EXPECT_NEAR(t.ToplamKarlilik, 100.0 / 3, 1e-9);
    EXPECT_NEAR(t.DonemKarlilik, 100.0 / 3, 1e-9);
    EXPECT_NEAR(KarlilikToplamlariniOku(db(), 0).ToplamKarlilik, 50, 1e-9);
}

TEST_P(KarlilikTest, FiltersReturnsRangesAndBlankDates) {
    hareket(1, 1, 13, 10, 100, QDate(2026, 3, 2));
    hareket(1, 2, 14, 4, 150, QDate(2026, 3, 3), 1);
    hareket(1, 2, 14, 1, 130, QDate(2026, 3, 4), 2);
    hareket(1, 1, 15, 5, 60, QDate(2026, 3, 5));    // an entry return
    hareket(1, 2, 16, 2, 50, QDate(2026, 3, 6), 1); // an exit return
    hareket(2, 1, 13, 1, 1, QDate(2026, 3, 2));     // B: bought at 1, sold at 10
    hareket(2, 2, 14, 1, 10, QDate(2026, 3, 3), 2);
    struct Durum {
        const char* ad;
        std::function<void(KarlilikSuzgeci&)> degistir;
        QStringList satirlar;
    };
    const Durum durumlar[] = {
        {"the default range drops B's 900 %",
         [](KarlilikSuzgeci& f) { f.Karlilik = 0; },
         {"A 10 5 100 146"}},
        {"an account limits the sales",
         [](KarlilikSuzgeci& f) { f.Crsirano = 1; },
         {"A 10 4 100 150", "B 1 0 1 0"}},
        {"returns counted in",
         [](KarlilikSuzgeci& f) { f.IadeDahil = 0; },
         {"A 15 7 86.6667 118.571", "B 1 1 1 10"}},
        {"a blank end date leaves nothing", [](KarlilikSuzgeci& f) { f.Tarbit = {}; }, {}},
        {"not sold in the period dropped",
         [](KarlilikSuzgeci& f) {
             f.Durum = 5;
             f.Tarbas = QDate(2026, 3, 4);
         },
         {"A 10 5 100 146"}},
    };
    for (const Durum& d : durumlar) {
        KarlilikSuzgeci f = suzgec();
        d.degistir(f);
        KarlilikHesapla(db(), f);
        EXPECT_EQ(satirlar("Alinan Satilan Ortalisfiy Ortsatfiy"), d.satirlar) << d.ad;
    }
}

TEST_P(KarlilikTest, EachMarginRangeKeepsItsBounds) {
    // A: 50 % both ways (bought at 100, sold at 150 in the period). D: sold, its only entry
    // priced 0, so no purchase price at all: both margins 0.
    db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, Stokgrup) "
                             "VALUES (4, 'D', 'D', '', 0)"));
    hareket(1, 1, 13, 10, 100, QDate(2026, 3, 2));
    hareket(1, 2, 14, 4, 150, QDate(2026, 3, 3), 1);
    hareket(4, 1, 18, 1, 0, QDate(2026, 2, 1));
    hareket(4, 2, 14, 1, 100, QDate(2026, 3, 4), 1);
    const struct {
        const char* ad;
        double ortmin, ortmax, donmin, donmax;
        QStringList satirlar;
    } durumlar[] = {
        {"the defaults", -500, 500, -500, 500, {"A 50 50 100", "D 0 0 0"}},
        {"both lower bounds met exactly", 50, 500, 50, 500, {"A 50 50 100"}},
        {"both upper bounds met exactly", -500, 50, -500, 50, {"A 50 50 100", "D 0 0 0"}},
        {"just above the upper bound", -500, 49.999, -500, 500, {"D 0 0 0"}},
        {"just below the period's lower bound", -500, 500, 50.001, 500, {}},
        {"a range of a single value", 0, 0, 0, 0, {"D 0 0 0"}},
        {"a lower bound above the upper", 60, 40, -500, 500, {}},
    };
    for (const auto& d : durumlar) {
        KarlilikSuzgeci f = suzgec();
        f.Karlilik = 0;
        f.Ortmin = d.ortmin;
        f.Ortmax = d.ortmax;
        f.Donmin = d.donmin;
        f.Donmax = d.donmax;
        KarlilikHesapla(db(), f);
        EXPECT_EQ(satirlar("Ortkarlilik Donkarlilik Ortdonalfiy"), d.satirlar) << d.ad;
    }
}

TEST_P(KarlilikTest, EachDurumChoiceLeavesOutItsCards) {
    // A sold above every cost, B sold and never bought, C sold at 0; D dearer before the period
    // than in it and sold between the two, E sold below cost, F bought and not sold.
    for (const auto& [k, kod] : {std::pair{4, "D"}, {5, "E"}, {6, "F"}})
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                                 "Stokgrup) VALUES (:S, :K, :K, '', 0)"),
                  {{QStringLiteral("S"), k}, {QStringLiteral("K"), QString::fromLatin1(kod)}});
    ucKart();
    hareket(4, 1, 13, 2, 80, QDate(2026, 1, 5));
    hareket(4, 1, 13, 2, 30, QDate(2026, 3, 2));
    hareket(4, 2, 14, 1, 40, QDate(2026, 3, 3), 1);
    hareket(5, 1, 13, 1, 50, QDate(2026, 3, 2));
    hareket(5, 2, 14, 1, 40, QDate(2026, 3, 3), 1);
    hareket(6, 1, 13, 1, 10, QDate(2026, 3, 2));
    const struct {
        int durum;
        QStringList kalan;
    } durumlar[] = {
        {0, {"A", "B", "C", "D", "E", "F"}}, // all
        {1, {"C", "D", "E"}},                // sold below the average purchase price
        {2, {"E"}},                          // sold in the period below its purchase price
        {3, {"D", "E"}},                     // ... below the average purchase price
        {4, {"A", "C", "D", "E", "F"}},      // bought in the period
        {5, {"A", "B", "C", "D", "E"}},      // sold in the period
        {6, {"A", "C", "D", "E", "F"}},      // bought
        {7, {"A", "B", "C", "D", "E"}},      // sold
    };
    for (const auto& d : durumlar) {
        KarlilikSuzgeci f = suzgec();
        f.Durum = d.durum;
        KarlilikHesapla(db(), f);
        QStringList kodlar;
        for (const QString& r : satirlar("Alinan"))
            kodlar << r.section(u' ', 0, 0);
        EXPECT_EQ(kodlar, d.kalan) << d.durum;
    }
}

// A choice of cards moved in the period keeps each with its whole history: the rows are those of
// "Hepsi" under the same filters that the choice keeps, also where a card's only such movement is
// a return or a count taken in, and none of a card sold in the period to another account alone.
TEST_P(KarlilikTest, APeriodChoiceKeepsTheCardsItsMovementsNameWithTheirWholeHistory) {
    for (const auto& [k, kod] : {std::pair{4, "D"}, {5, "E"}, {6, "F"}, {7, "G"}})
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                                 "Stokgrup) VALUES (:S, :K, :K, '', 0)"),
                  {{QStringLiteral("S"), k}, {QStringLiteral("K"), QString::fromLatin1(kod)}});
    ucKart();
    // D bought and sold before the period, in it only an exit return; E a count shortage in it;
    // F an entry return in it and a count surplus; G sold before it to account 1, in it to 2.
    hareket(4, 1, 13, 6, 20, QDate(2026, 1, 2));
    hareket(4, 2, 14, 2, 35, QDate(2026, 2, 2), 1);
    hareket(4, 2, 16, 1, 30, QDate(2026, 3, 8), 1);
    hareket(5, 1, 13, 3, 40, QDate(2026, 2, 3));
    hareket(5, 2, 17, 1, 40, QDate(2026, 3, 9));
    hareket(6, 1, 15, 2, 25, QDate(2026, 3, 10));
    hareket(6, 1, 18, 1, 25, QDate(2026, 3, 11));
    hareket(7, 1, 13, 4, 10, QDate(2026, 1, 3));
    hareket(7, 2, 14, 1, 15, QDate(2026, 2, 4), 1);
    hareket(7, 2, 14, 2, 12, QDate(2026, 3, 12), 2);
    // The rows of the choice, as " Durum " keeps them out of every row.
    const struct {
        int durum;
        const char* kalir;
    } secimler[] = {
        {2, "NOT (Ortdonsatfiy >= Ortdonalfiy OR Ortdonsatfiy = 0)"},
        {3, "NOT (Ortdonsatfiy >= Ortalisfiy OR Ortdonsatfiy = 0)"},
        {4, "Donalmik <> 0"},
        {5, "Donsatmik <> 0"},
    };
    const struct {
        const char* ad;
        int iade, sayim, cari;
    } suzgecler[] = {
        {"plain", 1, 1, 0},
        {"returns in", 0, 1, 0},
        {"counts in", 1, 0, 0},
        {"returns and counts in, one account", 0, 0, 2},
    };
    const auto satirlari = [&](const QString& kosul) {
        return selectRowsText(
            db(),
            QStringLiteral("SELECT * FROM ") + db().work(QStringLiteral("Dstokrap")) +
                QStringLiteral(" WHERE ") + kosul + QStringLiteral(" ORDER BY Stsirano"),
            {}, QStringLiteral("Sirano"));
    };
    for (const auto& z : suzgecler) {
        KarlilikSuzgeci f = suzgec();
        f.IadeDahil = z.iade;
        f.SayimDahil = z.sayim;
        f.Crsirano = z.cari;
        for (const auto& s : secimler) {
            f.Durum = 0;
            KarlilikHesapla(db(), f);
            const QStringList beklenen = satirlari(QLatin1String(s.kalir));
            f.Durum = s.durum;
            KarlilikHesapla(db(), f);
            EXPECT_EQ(satirlari(QStringLiteral("1 = 1")), beklenen) << z.ad << ", " << s.durum;
        }
    }
}

// Cards of one name and one period sale, many more than the whole report is read in ranges of:
// listed by name or by the period's sales, those equal on it come in their cards' order, as one
// pass over the cards writes them, whatever range of the cards is read first.
TEST_P(KarlilikTest, TheWholeReportListsTheCardsEqualOnItsOrderInTheirKeysOrder) {
    QStringList anahtarlar;
    for (int k = 4; k <= 120; ++k) {
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                                 "Stokgrup, Fiyat1) VALUES (:S, :K, 'Aynı', '', 0, 3)"),
                  {{QStringLiteral("S"), k}, {QStringLiteral("K"), QStringLiteral("K%1").arg(k)}});
        hareket(k, 1, 13, 5, 10, QDate(2026, 2, 1));
        hareket(k, 2, 14, 2, 30, QDate(2026, 3, 1 + k % 30));
        anahtarlar << QString::number(k);
    }
    for (const int durum : {0, 5}) {
        SCOPED_TRACE(testing::Message() << "Durum " << durum);
        KarlilikSuzgeci f = suzgec();
        f.Durum = durum;
        KarlilikHesapla(db(), f);
        for (const char* sira : {"Stokadi", "Donsattut"}) {
            SCOPED_TRACE(sira);
            QStringList k;
            ormo::db::Query q(db(), QStringLiteral("SELECT Stsirano FROM ") +
                                        db().work(QStringLiteral("Dstokrap")) +
                                        QStringLiteral(" ORDER BY ") + QLatin1String(sira) +
                                        QStringLiteral(", Sirano"));
            for (q.open(); !q.eof(); q.next())
                k << q.value(0).toString();
            EXPECT_EQ(k, anahtarlar);
        }
    }
}

TEST_P(KarlilikTest, TheMoneyDataSetsFollowTheAccount) {
    for (const auto& [k, cari, tur, tutar] :
         {std::tuple{1, 1, 1, 50.0}, {2, 2, 1, 70.0}, {3, 1, 2, 20.0}})
        db().exec(QStringLiteral("INSERT INTO Carihar (Cariharkod, Crsirano, Tarih, Islem, Tur, "
                                 "Miktar) VALUES (:K, :C, :D, :T, :T, :M)"),
                  {{QStringLiteral("K"), k},
                   {QStringLiteral("C"), cari},
                   {QStringLiteral("D"), QDate(2026, 3, 10)},
                   {QStringLiteral("T"), tur},
                   {QStringLiteral("M"), tutar}});
    db().exec(QStringLiteral("INSERT INTO Cek (Csirano, Ccrsirano, Calvertar, Ctur, Ctutar) "
                             "VALUES (1, 2, :D, 2, 300)"),
              {{QStringLiteral("D"), QDate(2026, 3, 11)}});
    KarlilikSuzgeci f = suzgec();
    EXPECT_EQ(KarlilikEkVerisi(db(), KarlilikEki::Tahsilat, f).rowCount(), 2);
    EXPECT_EQ(KarlilikEkVerisi(db(), KarlilikEki::AlinanCek, f).rowCount(), 1);
    f.Crsirano = 1;
    const ormo::report::DataSet t = KarlilikEkVerisi(db(), KarlilikEki::Tahsilat, f);
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_DOUBLE_EQ(t.value(0, QStringLiteral("Toptahsilat")).toDouble(), 50);
    EXPECT_EQ(KarlilikEkVerisi(db(), KarlilikEki::Odeme, f).rowCount(), 1);
    EXPECT_EQ(KarlilikEkVerisi(db(), KarlilikEki::AlinanCek, f).rowCount(), 0);
    for (KarlilikEki e : {KarlilikEki::Gider, KarlilikEki::Personel, KarlilikEki::VerilenCek})
        EXPECT_EQ(KarlilikEkVerisi(db(), e, f).rowCount(), 0);
}

// Each card's last movements (before the start, the last purchase and sale, the last priced
// entry) looked up by their keys with their dates and prices read from the index of a card's
// latest movements alone, no movement's row read; the net prices come from the rows.
TEST_P(KarlilikTest, TheLastMovementsArePricedFromTheIndexAlone) {
    ucKart();
    KarlilikSuzgeci f = suzgec();
    // The statement that reads the rows: the one that writes them, or each that reads a range of
    // the cards beside the others on a connection of its own.
    QString sql;
    QVariantMap degerler;
    std::mutex m;
    db().setStatementWatch([&](const QString& s, const QVariantMap& d) {
        if (s.contains(QStringLiteral("LEFT JOIN Stokhar ld"))) {
            const std::lock_guard l(m);
            sql = s;
            degerler = d;
        }
    });
    KarlilikHesapla(db(), f);
    db().setStatementWatch({});
    ASSERT_FALSE(sql.isEmpty());
    const bool sqlite = db().dialect().isSqlite();
    // The last movement before the period, purchase and sale are joined, one step each; the last
    // priced entry, asked only of a card that needs it, is a step wherever its price is named.
    for (const auto& [ad, katilan] :
         {std::pair{"ld", true}, {"la", true}, {"ls", true}, {"lg", false}}) {
        const QString a = QLatin1String(ad);
        // SQLite names the alias within its step; MariaDB names the step by it.
        const QStringList adimlar = tableSteps(db(), sql, degerler, sqlite ? u' ' + a + u' ' : a);
        ASSERT_FALSE(adimlar.isEmpty()) << ad;
        if (katilan) {
            EXPECT_EQ(adimlar.size(), 1) << ad << ": " << adimlar.join(u'\n').toStdString();
        }
        for (const QString& adim : adimlar)
            EXPECT_TRUE(readsIndexAlone(adim, QStringLiteral("Stokhar_StsiranoIslemFiyat")))
                << ad << ": " << adim.toStdString();
    }
    EXPECT_EQ(satirlar("Devirfiyat Sonalfiy Sonsatfiy"),
              (QStringList{"A 0 100 150", "B 80 80 100", "C 90 10 0"}));
}

ORMO_COMPANY_BACKENDS(KarlilikTest);

} // namespace

// The report written a part of the cards at a time gives the whole report's rows and totals, in
// every order, under a filter, each " Durum " choice (some keep few rows), parts of one card and of
// more; the first parts' rows are the first rows of the order, kept by their condition alone.
TEST_P(KarlilikTest, TheReportInPartsWritesTheWholeReportsRows) {
    // Ninety-one cards beside the three: names that repeat and one left empty, codes out of the
    // names' order; every third sold in the period, every fourth only bought before it, every
    // fifth of the rest only bought in it, the rest never moved; then a run of seventy that never
    // moved, longer than a part of one card walks, and the last sold in the period.
    for (int k = 4; k <= 94; ++k) {
        const QVariant ad = k == 9 ? QVariant(QMetaType::fromType<QString>())
                                   : QVariant(QStringLiteral("Kart %1").arg(k % 6));
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                                 "Stokgrup, Fiyat1) VALUES (:S, :K, :A, '', 0, 3)"),
                  {{QStringLiteral("S"), k},
                   {QStringLiteral("K"), QStringLiteral("K%1").arg(50 - k)},
                   {QStringLiteral("A"), ad}});
        if (k > 23 && k < 94)
            continue;
        if (k % 3 == 0 || k == 94) {
            hareket(k, 1, 13, k, 10 + k, QDate(2026, 2, 1));
            hareket(k, 2, 14, 2, 30, QDate(2026, 3, 1 + k % 30), 1 + k % 2);
        } else if (k % 4 == 0) {
            hareket(k, 1, 13, 3, 20, QDate(2026, 1, k));
        } else if (k % 5 == 0) {
            hareket(k, 1, 13, 1, 40, QDate(2026, 3, k));
        }
    }
    ucKart();
    // The rows the first parts hold at least.
    constexpr int kSayfa = 3;
    // Every column of every row but the counter, by the card's key.
    const auto rapor = [&] {
        return selectRowsText(db(),
                              QStringLiteral("SELECT * FROM ") +
                                  db().work(QStringLiteral("Dstokrap")) +
                                  QStringLiteral(" ORDER BY Stsirano"),
                              {}, QStringLiteral("Sirano"));
    };
    const auto ayni = [](const KarlilikToplamlari& a, const KarlilikToplamlari& b) {
        return std::abs(a.TopSatilan - b.TopSatilan) < 1e-6 &&
               std::abs(a.TopSatMaliyet - b.TopSatMaliyet) < 1e-6 &&
               std::abs(a.TopDonSat - b.TopDonSat) < 1e-6 &&
               std::abs(a.TopDonMal - b.TopDonMal) < 1e-6 &&
               std::abs(a.TopDevir - b.TopDevir) < 1e-6 &&
               std::abs(a.DonemKarlilik - b.DonemKarlilik) < 1e-6 &&
               std::abs(a.ToplamKarlilik - b.ToplamKarlilik) < 1e-6;
    };
    // The keys of the rows in the order, as the window lists them.
    const auto sirali = [&](KarlilikSirasi s, const QString& kosul, const QVariantMap& d) {
        static const char* const siralar[] = {"Stokkod", "Stokadi", "Stsirano", "Donsattut",
                                              "Donsatmik"};
        QStringList k;
        ormo::db::Query q(
            db(), QStringLiteral("SELECT Stsirano FROM ") + db().work(QStringLiteral("Dstokrap")) +
                      (kosul.isEmpty() ? QString() : QStringLiteral(" WHERE ") + kosul) +
                      QStringLiteral(" ORDER BY ") + QLatin1String(siralar[static_cast<int>(s)]) +
                      QStringLiteral(", Stsirano"));
        for (auto i = d.cbegin(); i != d.cend(); ++i)
            q.bind(i.key(), i.value());
        for (q.open(); !q.eof(); q.next())
            k << q.value(0).toString();
        return k;
    };
    const struct {
        const char* ad;
        KarlilikSirasi sira;
        int durum;
        int kart;
        const char* kodbas;
        bool butunYazilir = false; // by the first part
        bool parcali = false;      // some parts left after the first
    } durumlar[] = {
        {"by code, one card a part", KarlilikSirasi::Kod, 0, 1, nullptr},
        {"by name, the empty name among them", KarlilikSirasi::Ad, 0, 3, nullptr},
        {"by key", KarlilikSirasi::Sirano, 0, 7, nullptr},
        {"by name, sold in the period", KarlilikSirasi::Ad, 5, 2, nullptr},
        {"by key, sold in the period, few a part", KarlilikSirasi::Sirano, 5, 1, nullptr},
        {"by code from a code", KarlilikSirasi::Kod, 0, 2, "K35"},
        {"by name, losses over the whole history", KarlilikSirasi::Ad, 1, 2, nullptr},
        {"by code, losses in the period", KarlilikSirasi::Kod, 2, 1, nullptr},
        {"by key, sold in the period below the average", KarlilikSirasi::Sirano, 3, 1, nullptr},
        {"by name, bought in the period", KarlilikSirasi::Ad, 4, 2, nullptr},
        {"by code, bought up to the end", KarlilikSirasi::Kod, 6, 3, nullptr},
        {"by key, sold up to the end", KarlilikSirasi::Sirano, 7, 2, nullptr},
        {"by the period's sales, whole", KarlilikSirasi::DonemTutari, 0, 2, nullptr, true},
        {"by the period's sales, sold in the period", KarlilikSirasi::DonemTutari, 5, 2, nullptr,
         false, true},
        {"by the period's quantity, sold in the period, one a part", KarlilikSirasi::DonemMiktari,
         5, 1, nullptr, false, true},
        {"by the period's quantity from a code, sold in the period", KarlilikSirasi::DonemMiktari,
         5, 1, "K35", false, true},
        {"every card in the first part", KarlilikSirasi::Ad, 0, 100, nullptr, true},
    };
    // The indexes of the report's table: after the window's run in an order, on the file engine,
    // that order's alone (no other is written); every one after a run of its own, and on the
    // server always.
    const auto dizinler = [&] { return workIndexNames(db(), QStringLiteral("Dstokrap")); };
    const QStringList hepsi{"DonsatmikSira", "DonsattutSira", "StokadiSira", "StokkodSira",
                            "StsiranoSira"};
    const auto siraninki = [&](KarlilikSirasi s) {
        static const char* const siralar[] = {"StokkodSira", "StokadiSira", "StsiranoSira",
                                              "DonsattutSira", "DonsatmikSira"};
        return db().dialect().isSqlite() ? QStringList{QLatin1String(siralar[static_cast<int>(s)])}
                                         : hepsi;
    };
    for (const auto& d : durumlar) {
        KarlilikSuzgeci f = suzgec();
        f.Durum = d.durum;
        if (d.kodbas) {
            f.KartKosullari << QStringLiteral("Stokkart.Stokkod >= :Kodbas");
            f.KartParametreleri.insert(QStringLiteral("Kodbas"), QString::fromLatin1(d.kodbas));
        }
        KarlilikHesapla(db(), f);
        const QStringList butun = rapor();
        const QStringList butunSirasi = sirali(d.sira, {}, {});
        const KarlilikToplamlari butunToplam = KarlilikToplamlariniOku(db(), f.Karlilik);
        ASSERT_FALSE(butun.isEmpty()) << d.ad;
        EXPECT_EQ(dizinler(), hepsi) << d.ad;

        KarlilikYazici y;
        y.basla(db(), f, d.sira, d.kart, kSayfa);
        EXPECT_EQ(dizinler(), siraninki(d.sira)) << d.ad;
        QVariantMap degerler;
        const QString ilk = y.ilkParca(degerler);
        EXPECT_EQ(ilk.isEmpty(), y.bitti()) << d.ad;
        if (d.butunYazilir || d.parcali) {
            EXPECT_EQ(y.bitti(), d.butunYazilir) << d.ad;
        }
        // The first parts hold the first rows of the order, as many as a page asks for or
        // every one; their condition keeps them alone, as the rest is written.
        const QStringList ilkler = sirali(d.sira, {}, {});
        EXPECT_EQ(ilkler, butunSirasi.mid(0, ilkler.size())) << d.ad;
        EXPECT_TRUE(ilkler.size() >= std::min<qsizetype>(butun.size(), kSayfa) || y.bitti())
            << d.ad;
        int parca = 0;
        while (!y.bitti() && parca++ < 100)
            y.devam(db(), d.kart);
        EXPECT_TRUE(y.bitti()) << d.ad;
        EXPECT_EQ(rapor(), butun) << d.ad;
        EXPECT_TRUE(ayni(y.toplamlar(), butunToplam)) << d.ad;
        if (!ilk.isEmpty()) {
            EXPECT_EQ(sirali(d.sira, ilk, degerler), ilkler) << d.ad;
        }
        // The rest at once, after a first part.
        y.basla(db(), f, d.sira, d.kart, kSayfa);
        y.bitir(db());
        EXPECT_TRUE(y.bitti());
        EXPECT_EQ(rapor(), butun) << d.ad;
        EXPECT_TRUE(ayni(y.toplamlar(), butunToplam)) << d.ad;
        EXPECT_EQ(dizinler(), siraninki(d.sira)) << d.ad;
    }
}
