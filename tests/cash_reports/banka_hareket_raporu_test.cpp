#include "cash_reports_fixture.h"
#include "cashbank/raporlar/banka_hareket_raporu.h"
#include "cashbank/windows/trbankahar.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/report.h"
#include "platform/ui/grid_model.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

const QDate kBankaBas(2026, 3, 1);

class BankReport : public CashReportsTest {
protected:
    // Movement, account listed under ("-" none), transfer received: a row each.
    static QStringList satirlar(ormo::db::Query& q) {
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << QStringLiteral("%1|%2|%3")
                       .arg(q.asInt(QStringLiteral("Sirano")))
                       .arg(q.value(1).isNull() ? QStringLiteral("-")
                                                : QString::number(q.asInt(QStringLiteral("Banka"))))
                       .arg(q.asInt(QStringLiteral("Devir")));
        return out;
    }
    // The work table's rows as they are numbered: movement, account card listed under (as the
    // grid joins it), transfer.
    QStringList yazilanlar(const QString& kosul = QStringLiteral("1 = 1")) {
        ormo::db::Query q(db(),
                          QStringLiteral("SELECT R.Sirano AS Sirano, Bankalar.Sirano AS Banka, "
                                         "R.Devir AS Devir FROM ") +
                              db().work(QStringLiteral("Bankaharrap")) +
                              QStringLiteral(" R LEFT JOIN Bankalar ON Bankalar.Sirano = "
                                             "R.Banka WHERE ") +
                              kosul + QStringLiteral(" ORDER BY R.Satir"));
        return satirlar(q);
    }
    // The report's rows as one select of the movements and the transfers received orders them.
    QStringList beklenen(const BankaharRaporFiltresi& f, const QString& siralama) {
        QVariantMap p;
        const auto parca = [&](const char* hesap, int devir, const QString& ek) -> QString {
            QStringList k = BankaharRaporKosullari(db(), f, p, ek);
            if (devir)
                k << QStringLiteral("Bankahar.Tur = 6");
            return QStringLiteral("SELECT Bankahar.Sirano AS Sirano, Bankalar.Sirano AS Banka, "
                                  "%1 AS Devir, Bankahar.Tarih AS Tarih, Bankalar.Bankakod AS "
                                  "Bankakod, Bankalar.Bankaadi AS Bankaadi FROM Bankahar LEFT "
                                  "JOIN Bankalar ON Bankahar.%2 = Bankalar.Sirano WHERE 1 = 1")
                       .arg(devir)
                       .arg(QLatin1String(hesap)) +
                   (k.isEmpty() ? QString()
                                : QStringLiteral(" AND ") + k.join(QStringLiteral(" AND ")));
        };
        QString sql = parca("Hesap", 0, {});
        if (BankaharDevirlerDahil(f))
            sql += QStringLiteral(" UNION ALL ") + parca("Hesap2", 1, QStringLiteral("D"));
        ormo::db::Query q(db(), QStringLiteral("SELECT Sirano, Banka, Devir FROM (") + sql +
                                    QStringLiteral(") T ORDER BY ") + siralama +
                                    QStringLiteral(", Devir"));
        for (auto v = p.cbegin(); v != p.cend(); ++v)
            q.bind(v.key(), v.value());
        return satirlar(q);
    }
};

const char* const kSiralar[] = {"Tarih, Sirano", "Bankakod, Banka, Sirano",
                                "Bankaadi, Banka, Sirano", "Sirano"};

// Written in parts of any size, the report is the rows one select orders, in every order, and
// the first part's rows are its first: the movements tie on the day, two accounts on their
// code, one account has no code and one movement's account no card; a transfer between two
// accounts and one of an account to itself are listed under both when one account is chosen,
// over a period too, where a later transfer stays out.
TEST_P(BankReport, PartsWriteTheReportInItsOrderThenTheWholeReport) {
    const int a = banka(QStringLiteral("AKB"), QStringLiteral("Akbank"));
    const int z = banka(QStringLiteral("ZRT"), QStringLiteral("Ziraat"));
    const int yk = banka(QStringLiteral("ZRT"), QStringLiteral("Yapı Kredi"));
    const int bos = sonraki_++;
    db().exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Bankaadi) VALUES (:No, 'Adsız')"),
              {{QStringLiteral("No"), bos}});
    const int hesaplar[] = {a, z, yk, bos, 999};
    for (int i = 0; i < 30; ++i)
        bankaHareketi(hesaplar[i % 5], i % 3 == 0 ? 4 : 5, i % 3 == 0 ? 1 : 2, 10.0 + i,
                      kBankaBas.addDays(i % 4));
    bankaHareketi(z, 6, 2, 300, kBankaBas.addDays(1), a); // Ziraat sends 300 to Akbank
    bankaHareketi(a, 6, 2, 40, kBankaBas.addDays(2), a);  // to itself
    bankaHareketi(z, 6, 2, 70, kBankaBas.addDays(3), a);  // again, a day later
    db().exec(QStringLiteral("UPDATE Bankahar SET Tarih = NULL WHERE Sirano IN (:A, :B)"),
              {{QStringLiteral("A"), bos + 3}, {QStringLiteral("B"), bos + 9}});
    const struct {
        const char* ad;
        BankaharRaporFiltresi f;
    } cases[] = {
        {"every account, every date", {}},
        {"one account with its transfers received",
         {.Kodbas = QStringLiteral("AKB"), .Kodbit = QStringLiteral("AKB")}},
        {"one account with its transfers received over two days",
         {.Kodbas = QStringLiteral("AKB"),
          .Kodbit = QStringLiteral("AKB"),
          .Bastar = kBankaBas.addDays(1),
          .Bittar = kBankaBas.addDays(2)}},
        {"a date range and a type left out",
         {.Bastar = kBankaBas.addDays(1), .Bittar = kBankaBas.addDays(2), .Disarida = {4}}},
        {"from a day on", {.Bastar = kBankaBas.addDays(2)}},
        {"up to a day", {.Bittar = kBankaBas.addDays(1)}},
    };
    for (const auto& c : cases) {
        // The money in and out of the movements listed under their own account.
        QVariantMap p;
        const QStringList k = BankaharRaporKosullari(db(), c.f, p, {});
        ormo::db::Query t(
            db(), QStringLiteral("SELECT SUM(CASE WHEN Calismatip = 1 THEN Miktar "
                                 "ELSE 0 END) AS G, SUM(CASE WHEN Calismatip = 2 "
                                 "THEN Miktar ELSE 0 END) AS C FROM Bankahar LEFT "
                                 "JOIN Bankalar ON Bankahar.Hesap = Bankalar.Sirano "
                                 "WHERE 1 = 1") +
                      (k.isEmpty() ? QString()
                                   : QStringLiteral(" AND ") + k.join(QStringLiteral(" AND "))));
        for (auto v = p.cbegin(); v != p.cend(); ++v)
            t.bind(v.key(), v.value());
        t.open();
        const double girtop = t.asDouble(QStringLiteral("G")),
                     ciktop = t.asDouble(QStringLiteral("C"));
        t.close();
        for (int secim = 0; secim < 4; ++secim) {
            const QStringList sira = beklenen(c.f, QString::fromLatin1(kSiralar[secim]));
            ASSERT_FALSE(sira.isEmpty()) << c.ad;
            for (const int parca : {1, 2, 7, 100, 0}) {
                SCOPED_TRACE(QStringLiteral("%1, sıra %2, parça %3")
                                 .arg(QLatin1String(c.ad))
                                 .arg(secim)
                                 .arg(parca)
                                 .toStdString());
                BankaharRaporYazici y;
                y.basla(db(), c.f, secim, parca);
                const bool parcali = parca > 0 && parca < sira.size();
                EXPECT_EQ(y.bitti(), !parcali);
                if (parcali) {
                    QVariantMap d;
                    const QString ilk = y.ilkParca(d);
                    ASSERT_FALSE(ilk.isEmpty());
                    ormo::db::Query q(db(), QStringLiteral("SELECT COUNT(*) FROM ") +
                                                db().work(QStringLiteral("Bankaharrap")) +
                                                QStringLiteral(" WHERE ") + ilk);
                    for (auto v = d.cbegin(); v != d.cend(); ++v)
                        q.bind(v.key(), v.value());
                    q.open();
                    EXPECT_EQ(q.value(0).toInt(), parca);
                    EXPECT_EQ(yazilanlar(), sira.mid(0, parca));
                }
                int parcalar = 0;
                while (!y.bitti() && parcalar++ < 200)
                    y.devam(db(), parca);
                EXPECT_TRUE(y.bitti());
                QVariantMap d;
                EXPECT_TRUE(y.ilkParca(d).isEmpty());
                EXPECT_EQ(yazilanlar(), sira);
                EXPECT_DOUBLE_EQ(y.Girtop(), girtop);
                EXPECT_DOUBLE_EQ(y.Ciktop(), ciktop);
            }
            // The rest in one go.
            BankaharRaporYazici y;
            y.basla(db(), c.f, secim, 3);
            y.devam(db(), 0);
            EXPECT_TRUE(y.bitti());
            EXPECT_EQ(yazilanlar(), sira) << c.ad << secim;
        }
    }
}

// A period no movement falls in is an empty report in every order, the key's included, whose
// walk starts from the period's first key.
TEST_P(BankReport, APeriodWithoutMovementsIsAnEmptyReportInEveryOrder) {
    const int a = banka(QStringLiteral("AKB"), QStringLiteral("Akbank"));
    for (int i = 0; i < 5; ++i)
        bankaHareketi(a, 4, 1, 10.0 + i, kBankaBas.addDays(i));
    for (int secim = 0; secim < 4; ++secim) {
        BankaharRaporYazici y;
        y.basla(db(), {.Bastar = kBankaBas.addDays(10), .Bittar = kBankaBas.addDays(20)}, secim, 2);
        y.devam(db(), 0);
        EXPECT_TRUE(y.bitti()) << secim;
        EXPECT_TRUE(yazilanlar().isEmpty()) << secim;
        EXPECT_DOUBLE_EQ(y.Girtop(), 0) << secim;
    }
}

// Over more movements than the first part, the window lists the first rows at once and every
// row once the rest is in, in every order; the grid reads only what it shows, and printing and
// "Aktar" bring the rest in first.
TEST_P(BankReport, TheWindowListsTheFirstRowsThenEveryRowInEveryOrder) {
    constexpr int kHareket = 2500;
    const int a = banka(QStringLiteral("AKB"), QStringLiteral("Akbank"));
    const int z = banka(QStringLiteral("ZRT"), QStringLiteral("Ziraat"));
    {
        ormo::db::Transaction islem(db());
        for (int i = 0; i < kHareket; ++i)
            bankaHareketi(i % 3 == 0 ? a : z, i % 2 == 0 ? 4 : 5, i % 2 == 0 ? 1 : 2, 1.0 + i,
                          kBankaBas.addDays(i % 40));
        islem.commit();
    }
    ScriptedMessages m;
    auto* w = new TRBankahar;
    ASSERT_TRUE(showActive(w));
    const QList<QRadioButton*> siralar = w->RSiralama->findChildren<QRadioButton*>();
    ASSERT_EQ(siralar.size(), 4);
    qint64 okunan = 0;
    for (int secim = 0; secim < 4; ++secim) {
        w->Sayfalar->setCurrentIndex(0);
        siralar[secim]->setChecked(true);
        QTest::mouseClick(w->BSonra, Qt::LeftButton);
        ASSERT_EQ(w->Sayfalar->currentIndex(), 1) << secim;
        // The first part is written off the window's thread.
        EXPECT_EQ(w->resultRowCount(), 300);
        EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Banka Hareket Kayıtları (300 Kayıt) "));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return w->Gridgrup->title() ==
                   QStringLiteral(" Banka Hareket Kayıtları (2.500 Kayıt) ");
        })) << w->Gridgrup->title().toStdString();
        const QStringList sira = beklenen({}, QString::fromLatin1(kSiralar[secim]));
        const auto* g = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->onDemand());
        ASSERT_EQ(g->rowCount(), kHareket);
        EXPECT_EQ(g->value(0, QStringLiteral("Sirano")).toString(),
                  sira.front().section(u'|', 0, 0));
        EXPECT_EQ(g->value(kHareket - 1, QStringLiteral("Sirano")).toString(),
                  sira.back().section(u'|', 0, 0));
        EXPECT_EQ(g->value(0, QStringLiteral("Bankakod")).toString(),
                  sira.front().section(u'|', 1, 1) == QString::number(a) ? QStringLiteral("AKB")
                                                                         : QStringLiteral("ZRT"));
        EXPECT_LT(g->rowsRead() - okunan, kHareket / 2) << "only what the grid shows is read";
        okunan = g->rowsRead();
    }
    // What reads every row reads it at once in the date and the key order, straight from the
    // movements, and print takes the totals of them all; the grid lists the rest and its totals
    // once written. The account orders bring the rest in first.
    double girtop = 0, ciktop = 0;
    for (int i = 0; i < kHareket; ++i)
        (i % 2 == 0 ? girtop : ciktop) += 1.0 + i;
    const QString tamami = QStringLiteral(" Banka Hareket Kayıtları (2.500 Kayıt) ");
    for (int secim = 0; secim < 4; ++secim) {
        w->Sayfalar->setCurrentIndex(0);
        siralar[secim]->setChecked(true);
        QTest::mouseClick(w->BSonra, Qt::LeftButton);
        EXPECT_EQ(w->resultRowCount(), 300) << secim;
        const QStringList sira = beklenen({}, QString::fromLatin1(kSiralar[secim]));
        const ormo::report::DataSet& hepsi = w->everyRow();
        ASSERT_EQ(hepsi.rowCount(), kHareket) << secim;
        for (const int r : {0, 299, 300, 1234, kHareket - 1}) {
            EXPECT_EQ(hepsi.value(r, QStringLiteral("Sirano")).toString(),
                      sira[r].section(u'|', 0, 0))
                << secim << ' ' << r;
            EXPECT_EQ(hepsi.value(r, QStringLiteral("Bankakod")).toString(),
                      sira[r].section(u'|', 1, 1) == QString::number(a) ? QStringLiteral("AKB")
                                                                        : QStringLiteral("ZRT"))
                << secim << ' ' << r;
        }
        EXPECT_EQ(w->Gridgrup->title() == tamami, secim == 1 || secim == 2) << secim;
        raporla(w);
        EXPECT_DOUBLE_EQ(w->report().variables().value(QStringLiteral("Girtop")).toDouble(), girtop)
            << secim;
        EXPECT_DOUBLE_EQ(w->report().variables().value(QStringLiteral("Ciktop")).toDouble(), ciktop)
            << secim;
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Gridgrup->title() == tamami; }))
            << w->Gridgrup->title().toStdString();
        EXPECT_DOUBLE_EQ(w->Girtop, girtop) << secim;
    }
    w->Sayfalar->setCurrentIndex(0);
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    const QString xlsx = aktar(w);
    EXPECT_TRUE(xlsx.contains(QStringLiteral("Banka %1").arg(kHareket + 2))) << "the last movement";
    for (const auto& s : m.shown())
        ADD_FAILURE() << s.text.toStdString();
    w->close();
}

ORMO_COMPANY_BACKENDS(BankReport);

} // namespace
