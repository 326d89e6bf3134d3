#include "cash_reports_fixture.h"
#include "cashbank/raporlar/kasa_hareket_raporu.h"
#include "cashbank/windows/trkasahar.h"
#include "platform/db/background_work.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "shell/ui/anahtar_kutusu.h"
#include "support/db/query_plan.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

const QDate kBas(2026, 3, 1);
const QDate kBit(2026, 3, 31);

class CashReport : public CashReportsTest {
protected:
    // The report's rows as its lists read them, with each row's group.
    QStringList
    satirlar(const QString& siralama = QStringLiteral("ORDER BY R.Siralama, R.Sirano")) {
        const KasaharRaporSatirlari r = KasaharRaporOkuma(db(), false);
        ormo::db::Query q(db(), r.select + QStringLiteral(", R.Siralama ") + r.from +
                                    QStringLiteral(" WHERE ") + r.kosul + u' ' + siralama);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                       .arg(q.asInt(QStringLiteral("Siralama")))
                       .arg(q.asInt(QStringLiteral("Sirano")))
                       .arg(q.asText(QStringLiteral("Kasakod")),
                            q.asText(QStringLiteral("Kasaadi")), q.asText(QStringLiteral("Kod")))
                       .arg(q.asDouble(QStringLiteral("Giren")))
                       .arg(q.asDouble(QStringLiteral("Cikan")));
        return out;
    }
    // The window shown, the first box chosen over the range, its carry-over shown.
    TRKasahar* ilkKasaninDonemi() {
        auto* w = new TRKasahar;
        EXPECT_TRUE(showActive(w));
        EXPECT_EQ(anahtarKutusuSecili(w->EKodbas), 1);
        w->Tarbas->setDate(kBas);
        w->Tarbit->setDate(kBit);
        EXPECT_TRUE(w->RDevirGoster->isChecked());
        return w;
    }
    // Every select that the INSERTs of `yaz` read the movements through (those naming `icerik`)
    // is planned over an index: no movement sorted, scanned or walked whole.
    void indeksUzerinden(const QString& icerik, const std::function<void()>& yaz) {
        std::vector<std::pair<QString, QVariantMap>> okunan;
        db().setStatementWatch([&](const QString& sql, const QVariantMap& values) {
            if (sql.startsWith(QStringLiteral("INSERT INTO")) && sql.contains(icerik))
                okunan.emplace_back(sql.mid(sql.indexOf(QStringLiteral("SELECT "))), values);
        });
        yaz();
        db().setStatementWatch({});
        ASSERT_GE(okunan.size(), 4u);
        for (const auto& [sql, values] : okunan) {
            const QueryPlan plan = explainStatement(db(), sql, values);
            EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
            EXPECT_FALSE(plan.scanned.contains(QStringLiteral("Kasahar")))
                << plan.text.toStdString();
            EXPECT_FALSE(plan.walked.contains(QStringLiteral("Kasahar")))
                << plan.text.toStdString();
        }
    }
};

TEST_P(CashReport, CarryOverAndCounterpartiesByTheFilter) {
    db().exec(QStringLiteral("INSERT INTO Carikart (CrSirano, Carikod, Unvan) VALUES (7, 'C7', "
                             "'Çelik Ltd.')"));
    hareket(1, QDate(2026, 2, 10), 5, -300);   // before: box 1 ends at -300
    hareket(2, QDate(2026, 2, 11), 6, 120);    // before: box 2 ends at +120, none after
    hareket(1, QDate(2026, 3, 5), 1, 500, 7);  // collection from C7
    hareket(1, QDate(2026, 3, 6), 1, 50, 999); // its account no longer exists
    hareket(2, QDate(2026, 4, 2), 90, 10);     // after the range
    hareket(2, QDate(2026, 4, 3), 35, 15);     // no contract customers in this edition
    const struct {
        const char* ad;
        KasaharRaporFiltresi f;
        QStringList beklenen;
    } cases[] = {
        {"every box: no carry-over",
         {.Kasa = 0, .Bastar = kBas, .Bittar = kBit, .Devir = true},
         {"2|3|K1|Merkez|C7|500|0", "2|4|K1|Merkez||50|0"}},
        {"a negative balance before goes out",
         {.Kasa = 1, .Bastar = kBas, .Bittar = kBit, .Devir = true},
         {"1|0|K1|Merkez||0|300", "2|3|K1|Merkez|C7|500|0", "2|4|K1|Merkez||50|0"}},
        {"a balance before without movements in the range still carries over",
         {.Kasa = 2, .Bastar = kBas, .Bittar = kBit, .Devir = true},
         {"1|0|K2|Şube||120|0"}},
        {"the first and the last day are the range's own",
         {.Kasa = 1, .Bastar = QDate(2026, 3, 5), .Bittar = QDate(2026, 3, 6), .Devir = true},
         {"1|0|K1|Merkez||0|300", "2|3|K1|Merkez|C7|500|0", "2|4|K1|Merkez||50|0"}},
        {"without the carry-over asked",
         {.Kasa = 2, .Bastar = kBas, .Bittar = QDate(), .Devir = false},
         {"3|5|K2|Şube||10|0", "6|6|K2|Şube||15|0"}},
        {"every box and no date: every movement",
         {.Kasa = 0, .Bastar = QDate(), .Bittar = QDate(), .Devir = true},
         {"2|3|K1|Merkez|C7|500|0", "2|4|K1|Merkez||50|0", "3|5|K2|Şube||10|0",
          "4|2|K2|Şube||120|0", "6|6|K2|Şube||15|0", "9|1|K1|Merkez||0|300"}},
        {"an empty first date has nothing before it",
         {.Kasa = 1, .Bastar = QDate(), .Bittar = kBit, .Devir = true},
         {"2|3|K1|Merkez|C7|500|0", "2|4|K1|Merkez||50|0", "9|1|K1|Merkez||0|300"}},
    };
    for (const auto& c : cases) {
        KasaharRaporYazici().basla(db(), c.f, 0, 0);
        EXPECT_EQ(satirlar(), c.beklenen) << c.ad;
    }
    // The carry-over is first in date order (the day before) and in key order (0).
    KasaharRaporYazici().basla(db(), {.Kasa = 1, .Bastar = kBas, .Bittar = kBit, .Devir = true}, 0,
                               0);
    for (int secim : {0, 1})
        EXPECT_TRUE(
            satirlar(KasaharRaporSiralama(secim, QStringLiteral("R"))).front().startsWith(u"1|0|"))
            << secim;
    // In currency the carry-over also carries the currency amounts in less those out before
    // the range, at the rate the balance gives them; without it, none.
    db().exec(QStringLiteral("UPDATE Kasahar SET Dovmik = 4 WHERE Sirano = 2"));
    for (const auto& [tutar, dovmik] : {std::pair{30.0, 1}, std::pair{-50.0, 2}})
        db().exec(QStringLiteral("UPDATE Kasahar SET Dovmik = :D WHERE Sirano = :S"),
                  {{QStringLiteral("D"), dovmik},
                   {QStringLiteral("S"), hareket(2, QDate(2026, 2, 12), 6, tutar)}});
    for (const bool dovizli : {true, false}) {
        KasaharRaporYazici().basla(
            db(), {.Kasa = 2, .Bastar = kBas, .Bittar = kBit, .Devir = true, .Dovizli = dovizli}, 0,
            0);
        ormo::db::Query q(db(), QStringLiteral("SELECT Giren, Dovmik, Dovkur FROM ") +
                                    db().work(QStringLiteral("Kasaharrap")) +
                                    QStringLiteral(" WHERE Sirano = 0"));
        q.open();
        ASSERT_FALSE(q.eof()) << dovizli;
        EXPECT_EQ(q.asDouble(QStringLiteral("Giren")), 100) << dovizli;
        EXPECT_EQ(q.asDouble(QStringLiteral("Dovmik")), dovizli ? 3 : 0) << dovizli;
        EXPECT_NEAR(q.asDouble(QStringLiteral("Dovkur")), dovizli ? 100.0 / 3 : 0, 1e-9) << dovizli;
    }
}

// The carry-over row carries the time of the box's first movement from the first day on, in date
// order, that has one: a movement before the range does not count, a time of day on the date
// orders it within its day, and the time is found by one seek into the box's date index.
TEST_P(CashReport, TheCarryOverTakesTheTimeOfTheFirstMovementOfTheRange) {
    const QDateTime ogleden(QDate(2026, 3, 3), QTime(14, 0));
    const struct {
        const char* ad;
        std::vector<std::pair<QVariant, QVariant>> hareketler; // date, time
        QString beklenen;
    } cases[] = {
        {"the first day's earliest",
         {{QDate(2026, 3, 3), "11:00"},
          {QDate(2026, 3, 3), "10:15"},
          {QDate(2026, 3, 9), "08:05"},
          {QDate(2026, 3, 12), QVariant()}},
         "10:15"},
        {"before the first day",
         {{QDate(2026, 2, 20), "06:00"}, {QDate(2026, 3, 4), "09:45"}},
         "09:45"},
        {"a time of day on the date",
         {{ogleden, "06:10"}, {QDate(2026, 3, 3), "08:00"}, {QDate(2026, 3, 2), QVariant()}},
         "08:00"},
        {"an empty time", {{QDate(2026, 3, 3), ""}, {QDate(2026, 3, 8), "07:00"}}, ""},
        {"another form", {{QDate(2026, 3, 3), "9:15"}, {QDate(2026, 3, 4), "07:20"}}, "9:15"},
        {"no time", {{QDate(2026, 3, 3), QVariant()}}, ""},
    };
    for (const auto& c : cases) {
        db().exec(QStringLiteral("DELETE FROM Kasahar"));
        hareket(1, QDate(2026, 2, 10), 5, -300);
        for (const auto& [tarih, saat] : c.hareketler)
            db().exec(QStringLiteral("UPDATE Kasahar SET Tarih = :T, Saat = :S WHERE Sirano = :N"),
                      {{QStringLiteral("T"), tarih},
                       {QStringLiteral("S"), saat},
                       {QStringLiteral("N"), hareket(1, kBas, 1, 10)}});
        QString sql;
        QVariantMap degerler;
        db().setStatementWatch([&](const QString& s, const QVariantMap& v) {
            if (s.startsWith(QStringLiteral("SELECT Saat FROM Kasahar"))) {
                sql = s;
                degerler = v;
            }
        });
        KasaharRaporYazici().basla(db(), {.Kasa = 1, .Bastar = kBas, .Bittar = kBit, .Devir = true},
                                   0, 0);
        db().setStatementWatch({});
        ormo::db::Query q(db(), QStringLiteral("SELECT Saat FROM ") +
                                    db().work(QStringLiteral("Kasaharrap")) +
                                    QStringLiteral(" WHERE Sirano = 0"));
        q.open();
        ASSERT_FALSE(q.eof()) << c.ad;
        EXPECT_EQ(q.asText(QStringLiteral("Saat")), c.beklenen) << c.ad;
        ASSERT_FALSE(sql.isEmpty()) << c.ad;
        const QueryPlan plan = explainStatement(db(), sql, degerler);
        EXPECT_TRUE(plan.scanned.isEmpty()) << plan.text.toStdString();
        EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
    }
}

// A long report written in parts in its order: each part's rows follow on those before, the
// first part's (and the carry-over) are the first rows of the whole report in the order, and
// once every part is in the work table holds the whole report. The movements tie on the day, the
// time and the document; some carry no time or document, one a time of day on its date. In the
// type order one group holds three types entered in turn, another two types no group names.
TEST_P(CashReport, PartsWriteTheReportInItsOrderThenTheWholeReport) {
    hareket(1, QDate(2026, 2, 10), 5, -300);
    for (int i = 0; i < 24; ++i)
        hareket(1 + i % 3 / 2, kBas.addDays(i % 5), i % 4 == 0 ? 6 : 5, i % 4 == 0 ? 10 + i : -i, 0,
                QStringLiteral("D%1").arg(i % 3));
    for (int i = 0; i < 9; ++i)
        hareket(1, kBas.addDays(i % 4),
                i % 3 == 0   ? 1
                : i % 3 == 1 ? 12
                             : 2,
                5 + i, 0, QStringLiteral("D1"));
    hareket(1, kBas.addDays(2), 91, 7);
    hareket(1, kBas.addDays(3), 90, -8);
    // A movement without a type (a column the upgrade filled) falls to the other types' group.
    hareket(1, kBas.addDays(1), 0, 4);
    db().exec(QStringLiteral("UPDATE Kasahar SET Saat = '09:30' WHERE Sirano IN (3, 9, 14)"));
    db().exec(QStringLiteral("UPDATE Kasahar SET Saat = NULL WHERE Sirano IN (5, 16)"));
    db().exec(QStringLiteral("UPDATE Kasahar SET Belgeno = NULL WHERE Sirano IN (7, 8, 20)"));
    db().exec(QStringLiteral("UPDATE Kasahar SET Tarih = Tarih + 0.5 WHERE Sirano = 11"));
    // After the period: a part after the last date no longer names the first day, the last
    // still bounds it.
    hareket(1, kBit.addDays(2), 5, -40);
    const auto sirali = [this](const QString& kosul, int secim) {
        ormo::db::Query q(db(), QStringLiteral("SELECT Sirano FROM ") +
                                    db().work(QStringLiteral("Kasaharrap")) + kosul + u' ' +
                                    KasaharRaporSiralama(secim) +
                                    (secim == 1 ? QString() : QStringLiteral(", Sirano")));
        QList<int> out;
        for (q.open(); !q.eof(); q.next())
            out << q.asInt(QStringLiteral("Sirano"));
        return out;
    };
    for (const int kasa : {0, 1}) {
        const KasaharRaporFiltresi f{.Kasa = kasa, .Bastar = kBas, .Bittar = kBit, .Devir = true};
        KasaharRaporYazici().basla(db(), f, 0, 0);
        const QStringList butun = satirlar(QStringLiteral("ORDER BY R.Sirano"));
        ASSERT_EQ(butun.size(), kasa == 0 ? 36 : 29);
        for (int secim = 0; secim < 4; ++secim) {
            const QList<int> sira = sirali({}, secim);
            for (const int parca : {1, 2, 5, 40}) {
                SCOPED_TRACE(QStringLiteral("kasa %1 sıra %2 parça %3")
                                 .arg(kasa)
                                 .arg(secim)
                                 .arg(parca)
                                 .toStdString());
                KasaharRaporYazici y;
                y.basla(db(), f, secim, parca);
                // The type order of every box is written whole.
                const bool parcali = (secim != 3 || kasa != 0) && parca < butun.size();
                EXPECT_EQ(y.bitti(), !parcali);
                if (parcali) {
                    QVariantMap p;
                    const QString ilk = y.ilkParca(p);
                    ASSERT_FALSE(ilk.isEmpty());
                    ormo::db::Query q(db(),
                                      QStringLiteral("SELECT Sirano FROM ") +
                                          db().work(QStringLiteral("Kasaharrap")) +
                                          QStringLiteral(" WHERE ") + ilk + u' ' +
                                          KasaharRaporSiralama(secim) +
                                          (secim == 1 ? QString() : QStringLiteral(", Sirano")));
                    for (auto v = p.cbegin(); v != p.cend(); ++v)
                        q.bind(v.key(), v.value());
                    QList<int> ilkler;
                    for (q.open(); !q.eof(); q.next())
                        ilkler << q.asInt(QStringLiteral("Sirano"));
                    EXPECT_GE(ilkler.size(), parca);
                    EXPECT_EQ(ilkler, sira.mid(0, ilkler.size()));
                }
                int parcalar = 0;
                while (!y.bitti() && parcalar++ < 100)
                    y.devam(db(), parca);
                EXPECT_TRUE(y.bitti());
                QVariantMap p;
                EXPECT_TRUE(y.ilkParca(p).isEmpty());
                EXPECT_EQ(satirlar(QStringLiteral("ORDER BY R.Sirano")), butun);
            }
            // The rest in one go.
            KasaharRaporYazici y;
            y.basla(db(), f, secim, 3);
            y.devam(db(), 0);
            EXPECT_TRUE(y.bitti());
            EXPECT_EQ(satirlar(QStringLiteral("ORDER BY R.Sirano")), butun) << secim;
        }
    }
}

// The type order of one box reads each type's movements over the index of box, type and key, in
// the key's order: no movement is sorted or read whole for a part, on either engine.
TEST_P(CashReport, TheTypeOrderOfOneBoxReadsEachTypeOverAnIndex) {
    const int turler[] = {1, 12, 5, 6, 90};
    for (int i = 0; i < 60; ++i)
        hareket(1 + i % 7 / 6, kBas.addDays(i % 20), turler[i % 5], i % 2 == 0 ? 10 + i : -i);
    indeksUzerinden(QStringLiteral("Kasahar.Tur = :"), [&] {
        KasaharRaporYazici y;
        y.basla(db(), {.Kasa = 1, .Bastar = kBas, .Bittar = kBit, .Devir = true}, 3, 4);
        for (int parca = 0; parca < 3 && !y.bitti(); ++parca)
            y.devam(db(), 7);
    });
}

// Each part of the date order over a range of days goes on from the last row written over the
// order's index, on either engine, one box or every box: a part that goes on equal on the last
// row's date seeks that date, where beside the range of the filter it had read and sorted the
// whole range for every part.
TEST_P(CashReport, EveryPartOfTheDateOrderReadsOverItsIndexWithoutSorting) {
    for (int i = 0; i < 60; ++i)
        hareket(1 + i % 7 / 6, kBas.addDays(i % 6), i % 3 == 0 ? 6 : 5, i % 2 == 0 ? 10 + i : -i);
    for (const int kasa : {0, 1}) {
        SCOPED_TRACE(QStringLiteral("kasa %1").arg(kasa).toStdString());
        indeksUzerinden(QStringLiteral("FROM Kasahar"), [&] {
            KasaharRaporYazici y;
            y.basla(db(), {.Kasa = kasa, .Bastar = kBas, .Bittar = kBit}, 0, 4);
            for (int parca = 0; parca < 4 && !y.bitti(); ++parca)
                y.devam(db(), 7);
        });
    }
}

// The key order and the document order of one box read each part over the box's index of
// that order with the range of dates checked inside it, on either engine: the server, left to
// choose, read another index (every box's movements in the key's own index, say) and checked
// each movement in the table.
TEST_P(CashReport, EveryPartOfTheKeyAndDocumentOrdersOfOneBoxReadsOverTheirIndex) {
    for (int i = 0; i < 60; ++i)
        hareket(1 + i % 7 / 6, kBas.addDays(i % 6), i % 3 == 0 ? 6 : 5, i % 2 == 0 ? 10 + i : -i, 0,
                QStringLiteral("B%1").arg(i % 9));
    const std::pair<int, const char*> siralar[] = {{1, "Kasahar_KasaAnahtar"},
                                                   {2, "Kasahar_KasaBelge"}};
    for (const auto& [secim, dizin] : siralar) {
        SCOPED_TRACE(dizin);
        std::vector<std::pair<QString, QVariantMap>> okunan;
        db().setStatementWatch([&](const QString& sql, const QVariantMap& values) {
            if (sql.startsWith(QStringLiteral("INSERT INTO")) &&
                sql.contains(QStringLiteral("FROM Kasahar")))
                okunan.emplace_back(sql.mid(sql.indexOf(QStringLiteral("SELECT "))), values);
        });
        KasaharRaporYazici y;
        y.basla(db(), {.Kasa = 1, .Bastar = kBas, .Bittar = kBit}, secim, 4);
        for (int parca = 0; parca < 4 && !y.bitti(); ++parca)
            y.devam(db(), 7);
        db().setStatementWatch({});
        ASSERT_GE(okunan.size(), 4u);
        for (const auto& [sql, values] : okunan) {
            const QueryPlan plan = explainStatement(db(), sql, values);
            EXPECT_TRUE(plan.text.contains(QLatin1String(dizin))) << plan.text.toStdString();
            EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
        }
    }
}

// The rest of one box's date and document orders written at once after a part (printing or an
// export waits for it), on either engine. The date order reads the box's movements from the index
// of box and date that holds every value the report keeps of them, no movement looked up. The
// document order reads them over the index of box and key, the range of dates checked inside it:
// over the order's index, with the dates scattered against the keys, every movement was a seek
// of its own. The work table's index lists them.
TEST_P(CashReport, TheRestAtOnceOfOneBoxReadsItsMovementsInTheirKeysOrOverTheReportsIndex) {
    for (int i = 0; i < 60; ++i)
        hareket(1 + i % 7 / 6, kBas.addDays(i % 6), i % 3 == 0 ? 6 : 5, i % 2 == 0 ? 10 + i : -i, 0,
                QStringLiteral("B%1").arg(i % 9));
    const struct {
        int secim;
        const char* dizin; // every read of the rest names it
        bool yalniz;       // read alone, no movement looked up
    } cases[] = {{0, "Kasahar_KasaTarih", true}, {2, "Kasahar_KasaAnahtar", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secim);
        KasaharRaporYazici y;
        y.basla(db(), {.Kasa = 1, .Bastar = kBas, .Bittar = kBit}, c.secim, 4);
        std::vector<std::pair<QString, QVariantMap>> okunan;
        db().setStatementWatch([&](const QString& sql, const QVariantMap& values) {
            if (sql.startsWith(QStringLiteral("INSERT INTO")) &&
                sql.contains(QLatin1String(c.dizin)))
                okunan.emplace_back(sql.mid(sql.indexOf(QStringLiteral("SELECT "))), values);
        });
        y.devam(db(), 0);
        db().setStatementWatch({});
        EXPECT_TRUE(y.bitti());
        ASSERT_GE(okunan.size(), 1u);
        if (!c.yalniz) {
            EXPECT_EQ(okunan.size(), 1u) << "one read of the box in its keys' order";
        }
        for (const auto& [sql, values] : okunan) {
            const QueryPlan plan = explainStatement(db(), sql, values);
            EXPECT_TRUE(plan.text.contains(QLatin1String(c.dizin))) << plan.text.toStdString();
            EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
            if (!c.yalniz)
                continue;
            const QStringList adimlar = tableSteps(db(), sql, values, QStringLiteral("Kasahar"));
            EXPECT_FALSE(adimlar.isEmpty()) << plan.text.toStdString();
            for (const QString& adim : adimlar) {
                EXPECT_TRUE(readsIndexAlone(adim, QLatin1String(c.dizin))) << adim.toStdString();
            }
        }
        ormo::db::Query q(db(), QStringLiteral("SELECT COUNT(*) AS N FROM ") +
                                    db().work(QStringLiteral("Kasaharrap")));
        q.open();
        EXPECT_EQ(q.asInt(QStringLiteral("N")), 52) << "every movement of box 1 once";
    }
}

// Each order is written into the work table with that order's index, which its rows are listed
// over with no sort; the table holds no other while it is written (each would take every row
// too, in an order of its own), and an order built again has its index back. The server changes
// them before the build's transaction, which a change there would end.
TEST_P(CashReport, EachOrderIsWrittenWithItsOwnIndexOfTheWorkTable) {
    for (int i = 0; i < 40; ++i)
        hareket(1 + i % 7 / 6, kBas.addDays(i % 6), i % 3 == 0 ? 6 : 5, i % 2 == 0 ? 10 + i : -i, 0,
                QStringLiteral("B%1").arg(i % 9));
    const bool dosya = db().dialect().tableCreationIsTransactional();
    const QStringList hepsi = {QStringLiteral("Kasaharrap_Tarih"),
                               QStringLiteral("Kasaharrap_Belgeno"),
                               QStringLiteral("Kasaharrap_Siralama")};
    const struct {
        int Secim;
        const char* Dizin; // the order's index of the work table; none for the key's
    } cases[] = {{0, "Kasaharrap_Tarih"},
                 {2, "Kasaharrap_Belgeno"},
                 {3, "Kasaharrap_Siralama"},
                 {1, ""},
                 {0, "Kasaharrap_Tarih"}};
    for (const int kasa : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("kasa %1 sıra %2").arg(kasa).arg(c.Secim).toStdString());
            KasaharRaporYazici y;
            y.basla(db(), {.Kasa = kasa, .Bastar = kBas, .Bittar = kBit}, c.Secim, 4);
            y.devam(db(), 0);
            ASSERT_TRUE(y.bitti());
            EXPECT_EQ(satirlar().size(), kasa == 0 ? 40 : 35);
            QStringList var;
            for (const QString& d : db().indexesOf(QStringLiteral("Kasaharrap"), true))
                if (hepsi.contains(d, Qt::CaseInsensitive))
                    var << d;
            var.sort();
            QStringList beklenen;
            if (*c.Dizin)
                beklenen << QString::fromLatin1(c.Dizin);
            beklenen.sort();
            EXPECT_EQ(var, beklenen);
            if (!dosya)
                continue; // the server's plan of a few rows is its own; its indexes stay
            const QString sayfa = QStringLiteral("SELECT Sirano FROM ") +
                                  db().work(QStringLiteral("Kasaharrap")) + u' ' +
                                  KasaharRaporSiralama(c.Secim) +
                                  (c.Secim == 1 ? QString() : QStringLiteral(", Sirano")) +
                                  QStringLiteral(" LIMIT 20");
            const QueryPlan plan = explainStatement(db(), sayfa, {});
            EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
        }
}

TEST_P(CashReport, TheWindowBuildsPrintsAndExportsTheBoxReport) {
    hareket(1, QDate(2026, 2, 10), 5, -300);
    hareket(1, QDate(2026, 3, 5), 6, 1000);
    hareket(1, QDate(2026, 3, 6), 2, -250);
    hareket(2, QDate(2026, 3, 7), 6, 77);
    ScriptedMessages m;
    auto* w = new TRKasahar;
    ASSERT_TRUE(showActive(w));
    EXPECT_EQ(w->EKodbas->currentText(), QStringLiteral("Merkez")) << "the first box is chosen";
    EXPECT_TRUE(w->RDevirGoster->isChecked());
    EXPECT_TRUE(w->EKodbas->hasFocus());
    w->Tarbas->setFocus();
    w->Tarbas->selectAll();
    typeText(QStringLiteral("01.03.2026"));
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(w->Tarbit->hasFocus());
    w->Tarbit->selectAll();
    typeText(QStringLiteral("31.03.2026"));
    pressKey(Qt::Key_F9);
    ASSERT_EQ(w->Sayfalar->currentIndex(), 1);
    // Written off the window's thread; the rows counted once it is done.
    EXPECT_EQ(w->resultRowCount(), 3);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Kasa Hareketleri (3 Kayıt) "));
    EXPECT_EQ(w->result().value(0, QStringLiteral("Aciklama")).toString(), QStringLiteral("Devir"));
    EXPECT_EQ(w->girenler().rowCount(), 1);
    EXPECT_EQ(w->cikanlar().rowCount(), 2) << "the carry-over goes out with the payment";
    // Carry-over 300 out, 1000 in, 250 out: the running balance ends at 450.
    const QString pdf = raporla(w);
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("1\\.000,00\\s+550,00\\s+450,00"))))
        << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("700,00")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("KASA HAREKETLERİ RAPORU")));
    // The outgoing list keeps a balance of its own rows: 300 and 250 out.
    QTemporaryDir dir;
    QFile cikanlar(dir.filePath(QStringLiteral("Cikanlar.frf")));
    ASSERT_TRUE(cikanlar.open(QIODevice::WriteOnly));
    cikanlar.write("ormo-report 1\npage size=A4 orientation=portrait left=10 top=10 right=10 "
                   "bottom=10\nband kind=detail height=5 dataset=frDbCikan\ntext x=0 y=0 w=40 "
                   "h=5 text=\"[SatirBakiye]\" format=\"#,##0.00\"\n");
    cikanlar.close();
    w->report().load(cikanlar.fileName());
    QStringList bakiyeler;
    const ormo::report::PreparedReport hazir = w->report().prepare();
    for (const QString& t : hazir.pageTexts(0))
        bakiyeler << t;
    EXPECT_EQ(bakiyeler, (QStringList{QStringLiteral("-300,00"), QStringLiteral("-550,00")}));
    w->Sonuclar->setCurrentIndex(1);
    const QString xlsx = aktar(w);
    EXPECT_TRUE(xlsx.contains(QStringLiteral("Kasa Hareketleri (Girenler)")));
    EXPECT_TRUE(xlsx.contains(QStringLiteral("Hareket 2")));
    EXPECT_FALSE(xlsx.contains(QStringLiteral("Hareket 3")));
    // Every box: the carry-over choice goes off, each box's rows come.
    w->Sayfalar->setCurrentIndex(0);
    w->EKodbas->setCurrentIndex(0);
    EXPECT_FALSE(w->RDevir->isEnabled());
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    EXPECT_EQ(w->resultRowCount(), 3);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Kasa Hareketleri (3 Kayıt) "));
    for (const auto& s : m.shown())
        ADD_FAILURE() << s.text.toStdString();
    w->close();
}

// Print reads each row of the lists with its movement and that movement's named rows as they
// stand when read: a movement changed since the report was written keeps its place, its
// amounts and its list, and shows its text and its counterparty's name as they are now, and the
// counterparty card saved since it was written; one deleted since is in no list. The carry-over
// holds its own values.
TEST_P(CashReport, AMovementChangedOrDeletedAfterTheReportWasWrittenIsReadAsItIsNow) {
    db().exec(QStringLiteral("INSERT INTO Carikart (CrSirano, Carikod, Unvan) VALUES (7, 'C7', "
                             "'Çelik Ltd.')"));
    hareket(1, QDate(2026, 2, 10), 5, -300);
    const int tahsilat = hareket(1, QDate(2026, 3, 5), 1, 500, 7);
    const int gelir = hareket(1, QDate(2026, 3, 6), 6, 80, 9); // no income card 9 yet
    const int silinen = hareket(1, QDate(2026, 3, 7), 5, -40);
    const int odeme = hareket(1, QDate(2026, 3, 8), 5, -25);
    ScriptedMessages m;
    auto* w = new TRKasahar;
    ASSERT_TRUE(showActive(w));
    w->Tarbas->setDate(kBas);
    w->Tarbit->setDate(kBit);
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    ASSERT_EQ(w->resultRowCount(), 5);
    const std::pair<QString, QVariantMap> degisiklikler[] = {
        {QStringLiteral("UPDATE Kasahar SET Aciklama = 'Düzeltildi', Tarih = :T, Giren = 900 "
                        "WHERE Sirano = :S"),
         {{QStringLiteral("T"), QDate(2026, 3, 20)}, {QStringLiteral("S"), tahsilat}}},
        {QStringLiteral("UPDATE Carikart SET Unvan = 'Çelik A.Ş.' WHERE CrSirano = 7"), {}},
        {QStringLiteral("INSERT INTO Gelirtur (Sirano, Gelkod, Aciklama) VALUES (9, 'G9', "
                        "'Kira')"),
         {}},
        {QStringLiteral("DELETE FROM Kasahar WHERE Sirano = :S"), {{QStringLiteral("S"), silinen}}},
    };
    for (const auto& [sql, degerler] : degisiklikler)
        db().exec(sql, degerler);
    const auto satirlari = [](const ormo::report::DataSet& d) {
        QStringList out;
        for (int r = 0; r < d.rowCount(); ++r)
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                       .arg(d.value(r, QStringLiteral("Sirano")).toInt())
                       .arg(d.value(r, QStringLiteral("Aciklama")).toString(),
                            d.value(r, QStringLiteral("Kod")).toString(),
                            d.value(r, QStringLiteral("Hesapadi")).toString(),
                            d.value(r, QStringLiteral("Kasaadi")).toString())
                       .arg(d.value(r, QStringLiteral("Giren")).toDouble())
                       .arg(d.value(r, QStringLiteral("Cikan")).toDouble());
        return out;
    };
    const QString devir = QStringLiteral("0|Devir|||Merkez|0|300");
    const QString ilk = QStringLiteral("%1|Düzeltildi|C7|Çelik A.Ş.|Merkez|500|0").arg(tahsilat);
    const QString ikinci = QStringLiteral("%1|Hareket %1|G9|Kira|Merkez|80|0").arg(gelir);
    const QString son = QStringLiteral("%1|Hareket %1|||Merkez|0|25").arg(odeme);
    EXPECT_EQ(satirlari(w->everyRow()), (QStringList{devir, ilk, ikinci, son}));
    EXPECT_EQ(satirlari(w->girenler()), (QStringList{ilk, ikinci}));
    EXPECT_EQ(satirlari(w->cikanlar()), (QStringList{devir, son}));
    for (const auto& s : m.shown())
        ADD_FAILURE() << s.text.toStdString();
    w->close();
}

TEST_P(CashReport, TheThreeListsAreReadAsTheirGridsShowThemInEveryOrder) {
    constexpr int kHareket = 3000;
    {
        ormo::db::Transaction islem(db());
        for (int i = 0; i < kHareket; ++i)
            hareket(1 + i % 2, kBas.addDays(i % 28), i % 3 == 0 ? 6 : 5,
                    i % 3 == 0 ? 10.0 + i : -(5.0 + i), 0, QStringLiteral("B%1").arg(i % 97));
        islem.commit();
    }
    ScriptedMessages m;
    auto* w = new TRKasahar;
    ASSERT_TRUE(showActive(w));
    anahtarKutusuSec(w->EKodbas, 0);
    w->Tarbas->setDate(kBas);
    w->Tarbit->setDate(kBit);
    const QList<QRadioButton*> siralar = w->RSiralama->findChildren<QRadioButton*>();
    ASSERT_EQ(siralar.size(), 4);
    std::map<const QTableView*, qint64> okunan; // rows read by the builds before
    for (int secim = 0; secim < 4; ++secim) {
        w->Sayfalar->setCurrentIndex(0);
        siralar[secim]->setChecked(true);
        QTest::mouseClick(w->BSonra, Qt::LeftButton);
        ASSERT_EQ(w->Sayfalar->currentIndex(), 1) << secim;
        // The date, the key and the document order list the first rows at once and the rest
        // while the window answers; the type order is written whole.
        if (secim < 3) {
            EXPECT_EQ(w->resultRowCount(), 300);
            EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Kasa Hareketleri (300 Kayıt) "));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return w->Gridgrup->title() == QStringLiteral(" Kasa Hareketleri (3.000 Kayıt) ");
        })) << w->Gridgrup->title().toStdString();
        // The work table was written with the order's index alone, on either engine.
        const char* const dizini[] = {"Kasaharrap_Tarih", "", "Kasaharrap_Belgeno",
                                      "Kasaharrap_Siralama"};
        QStringList dizinler;
        for (const QString& d : db().indexesOf(QStringLiteral("Kasaharrap"), true))
            if (d.startsWith(QLatin1String("Kasaharrap_"), Qt::CaseInsensitive))
                dizinler << d;
        EXPECT_EQ(dizinler,
                  *dizini[secim] ? QStringList{QString::fromLatin1(dizini[secim])} : QStringList())
            << secim;
        // Each list's first and last rows are the work table's in the order, the key last.
        const struct {
            QTableView* grid;
            const char* kosul;
            int satir;
        } listeler[] = {{w->RxRapor, "1 = 1", kHareket},
                        {w->DbGiren, "Giren <> 0", kHareket / 3},
                        {w->DbCikan, "Cikan <> 0", kHareket - kHareket / 3}};
        for (const auto& l : listeler) {
            const auto* g = qobject_cast<const ormo::ui::GridModel*>(l.grid->model());
            ASSERT_NE(g, nullptr);
            EXPECT_TRUE(g->onDemand()) << l.kosul;
            ASSERT_EQ(g->rowCount(), l.satir) << l.kosul;
            ormo::db::Query q(db(), QStringLiteral("SELECT Sirano FROM ") +
                                        db().work(QStringLiteral("Kasaharrap")) +
                                        QStringLiteral(" WHERE ") + QString::fromLatin1(l.kosul) +
                                        u' ' + KasaharRaporSiralama(secim) +
                                        (secim == 1 ? QString() : QStringLiteral(", Sirano")));
            QList<int> sira;
            for (q.open(); !q.eof(); q.next())
                sira << q.asInt(QStringLiteral("Sirano"));
            ASSERT_EQ(sira.size(), l.satir);
            EXPECT_EQ(g->value(0, QStringLiteral("Sirano")).toInt(), sira.front())
                << secim << l.kosul;
            EXPECT_EQ(g->value(l.satir - 1, QStringLiteral("Sirano")).toInt(), sira.back())
                << secim << l.kosul;
            EXPECT_LT(g->rowsRead() - okunan[l.grid], l.satir / 2)
                << "only what the grid shows is read " << secim << l.kosul;
            okunan[l.grid] = g->rowsRead();
        }
    }
    // What reads every row reads it at once, straight from the movements in the date order;
    // the grid keeps its first part until the rest is written.
    w->Sayfalar->setCurrentIndex(0);
    siralar[0]->setChecked(true);
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    EXPECT_EQ(w->resultRowCount(), 300);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Kasa Hareketleri (300 Kayıt) "));
    EXPECT_EQ(w->everyRow().rowCount(), kHareket);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Kasa Hareketleri (300 Kayıt) "));
    // Printing takes every row of the money in and out.
    EXPECT_EQ(w->girenler().rowCount(), kHareket / 3);
    EXPECT_EQ(w->cikanlar().rowCount(), kHareket - kHareket / 3);
    for (const auto& s : m.shown())
        ADD_FAILURE() << s.text.toStdString();
    w->close();
}

// Printing reads every row at once while the rest is still to be written for the grids: in the
// date and the key order straight from the movements after the carry-over, the lists of money in
// and out so too; in the document order, where the carry-over's "Devir" stands among the
// documents, and in the type order, whose groups no column holds, once the rest is written.
// Either way they are the rows of the whole report, in its order.
TEST_P(CashReport, PrintReadsTheWholeReportBeforeTheRestIsWritten) {
    constexpr int kHareket = 1500;
    {
        ormo::db::Transaction islem(db());
        hareket(1, QDate(2026, 2, 10), 5, -300);
        const int turler[] = {6, 5, 1};
        for (int i = 0; i < kHareket; ++i)
            hareket(i % 5 == 0 ? 2 : 1, kBas.addDays(i % 28), turler[i % 3],
                    i % 3 == 0 ? 10.0 + i : -(5.0 + i), i % 4, QStringLiteral("B%1").arg(i % 97));
        hareket(1, kBit.addDays(1), 6, 99); // after the range
        islem.commit();
    }
    db().exec(QStringLiteral("INSERT INTO Carikart (CrSirano, Carikod, Unvan) VALUES (1, 'C1', "
                             "'Çelik Ltd.')"));
    const auto satirlari = [](const ormo::report::DataSet& d) {
        QStringList out;
        for (int r = 0; r < d.rowCount(); ++r) {
            QStringList v;
            for (int c = 0; c < d.columnCount(); ++c)
                v << d.value(r, c).toString();
            out << v.join(u'|');
        }
        return out;
    };
    ScriptedMessages m;
    TRKasahar* w = ilkKasaninDonemi();
    const QString tamami = QStringLiteral(" Kasa Hareketleri (1.201 Kayıt) ");
    const QList<QRadioButton*> siralar = w->RSiralama->findChildren<QRadioButton*>();
    const struct {
        int secim;
        bool dogrudan; // read straight, the grid's rest still to come
    } durumlar[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        siralar[d.secim]->setChecked(true);
        QTest::mouseClick(w->BSonra, Qt::LeftButton);
        ASSERT_LT(w->resultRowCount(), 1201) << d.secim;
        const QStringList hepsi = satirlari(w->everyRow());
        const QStringList giren = satirlari(w->girenler());
        const QStringList cikan = satirlari(w->cikanlar());
        EXPECT_EQ(w->Gridgrup->title() != tamami, d.dogrudan) << d.secim;
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Gridgrup->title() == tamami; }, 30000))
            << w->Gridgrup->title().toStdString();
        ASSERT_EQ(hepsi.size(), 1201) << d.secim;
        EXPECT_EQ(hepsi.front().startsWith(QStringLiteral("0|Devir|")), d.secim != 2) << d.secim;
        EXPECT_EQ(hepsi, satirlari(w->everyRow())) << d.secim;
        EXPECT_EQ(giren, satirlari(w->girenler())) << d.secim;
        EXPECT_EQ(cikan, satirlari(w->cikanlar())) << d.secim;
        EXPECT_EQ(giren.size() + cikan.size(), 1201u) << d.secim;
    }
    for (const auto& s : m.shown())
        ADD_FAILURE() << s.text.toStdString();
    w->close();
}

// The carry-over is summed over every movement of the box before the range, which grows with the
// books: the build runs off the window's thread, which answers meanwhile. A new build while the
// rows of the one before still come in takes their place: the window writes nothing more of
// them while the new one runs, and the new report holds every movement once.
TEST_P(CashReport, TheCarryOverIsSummedOffTheWindowsThreadAndANewBuildTakesOverTheRest) {
    if (!ormo::db::BackgroundWork::possible(db()))
        GTEST_SKIP() << "no second connection reaches the work database";
    constexpr int kHareket = 3000;
    {
        ormo::db::Transaction islem(db());
        hareket(1, QDate(2026, 2, 10), 5, -300);
        for (int i = 0; i < kHareket; ++i)
            hareket(1, kBas.addDays(i % 28), i % 3 == 0 ? 6 : 5, i % 3 == 0 ? 10.0 + i : -5.0);
        islem.commit();
    }
    struct Tutulan {
        std::mutex m;
        std::condition_variable cv;
        bool tut = false, icerde = false, birak = false;
        int pencereYazdi = 0; // rows of the report written on the window's thread
    };
    auto t = std::make_shared<Tutulan>();
    db().setStatementWatch(
        [t, ana = QThread::currentThread()](const QString& sql, const QVariantMap&) {
            std::unique_lock l(t->m);
            if (QThread::currentThread() == ana) {
                if (sql.startsWith(QLatin1String("INSERT INTO")) &&
                    sql.contains(QLatin1String("Kasaharrap")))
                    ++t->pencereYazdi;
                return;
            }
            if (!t->tut || !sql.contains(QLatin1String("SUM(Giren)")))
                return;
            t->icerde = true;
            t->cv.notify_all();
            t->cv.wait_for(l, std::chrono::seconds(30), [&] { return t->birak; });
        });
    ScriptedMessages m;
    TRKasahar* w = ilkKasaninDonemi();
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    EXPECT_LT(w->resultRowCount(), kHareket) << "the first part is listed, the rest to come";
    // Again, before the rest of the first build's rows came in; its sum held.
    {
        const std::lock_guard l(t->m);
        t->tut = true;
        t->pencereYazdi = 0;
    }
    w->Sayfalar->setCurrentIndex(0);
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::lock_guard l(t->m);
            return t->icerde;
        },
        10000));
    // The window answers while the sum runs; the rows before bring in nothing.
    QTest::qWait(400);
    EXPECT_TRUE(w->building());
    EXPECT_EQ(w->Sayfalar->currentIndex(), 1);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Rapor kayıtları hazırlanıyor... "));
    {
        const std::lock_guard l(t->m);
        EXPECT_EQ(t->pencereYazdi, 0) << "the window wrote the rows before beside the build";
        t->birak = true;
    }
    t->cv.notify_all();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w->Gridgrup->title() == QStringLiteral(" Kasa Hareketleri (3.001 Kayıt) "); },
        30000))
        << w->Gridgrup->title().toStdString();
    db().setStatementWatch({});
    EXPECT_EQ(w->result().value(0, QStringLiteral("Aciklama")).toString(), QStringLiteral("Devir"));
    EXPECT_DOUBLE_EQ(w->result().value(0, QStringLiteral("Cikan")).toDouble(), 300);
    ormo::db::Query q(db(),
                      QStringLiteral("SELECT COUNT(*) AS N, COUNT(DISTINCT Sirano) AS D FROM ") +
                          db().work(QStringLiteral("Kasaharrap")));
    q.open();
    EXPECT_EQ(q.asInt(QStringLiteral("N")), kHareket + 1);
    EXPECT_EQ(q.asInt(QStringLiteral("D")), kHareket + 1);
    q.close();
    for (const auto& s : m.shown())
        ADD_FAILURE() << s.text.toStdString();
    w->close();
}

ORMO_COMPANY_BACKENDS(CashReport);

} // namespace
