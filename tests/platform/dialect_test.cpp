#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/db/turkish_text.h"
#include "support/db/query_plan.h"
#include "support/db/test_backends.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace ormo::db;

namespace {

// The dialect's pieces of SQL run on each engine and give the same answers.
class DialectOnEngine : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        TableDef t;
        t.name = QStringLiteral("Kodlar");
        t.counter(QStringLiteral("Sirano")).text(QStringLiteral("Kod"), 40);
        createTable(*c_, t);
    }

    const Dialect& d() const { return c_->dialect(); }

    void fill(const QStringList& codes) {
        c_->exec(QStringLiteral("DELETE FROM Kodlar"));
        for (const QString& code : codes)
            c_->exec(QStringLiteral("INSERT INTO Kodlar (Kod) VALUES (:Kod)"),
                     {{QStringLiteral("Kod"), code}});
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
};

TEST_P(DialectOnEngine, CodesAreTestedForDigitsAndReadAsWholeNumbers) {
    struct Case {
        QString code;
        bool notAllDigits;
        qint64 number;
    };
    const Case cases[] = {
        {QStringLiteral("123"), false, 123}, {QStringLiteral("000042"), false, 42},
        {QStringLiteral("12A"), true, 12},   {QStringLiteral("A1"), true, 0},
        {QStringLiteral("1 2"), true, 1},    {QStringLiteral("9ç"), true, 9},
        {QStringLiteral("ı7"), true, 0},
    };
    const QString sql = QStringLiteral("SELECT CASE WHEN ") +
                        d().notAllDigits(QStringLiteral("Kod")) +
                        QStringLiteral(" THEN 1 ELSE 0 END, ") +
                        d().textToInteger(QStringLiteral("Kod")) + QStringLiteral(" FROM Kodlar");
    for (const Case& c : cases) {
        fill({c.code});
        Query q(*c_, sql);
        q.open();
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.value(0).toInt() == 1, c.notAllDigits) << c.code.toStdString();
        EXPECT_EQ(q.value(1).toLongLong(), c.number) << c.code.toStdString();
    }

    // Numbered codes are compared as numbers, not as texts.
    fill({QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("000011")});
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT MAX(") + d().textToInteger(QStringLiteral("Kod")) +
                         QStringLiteral(") FROM Kodlar"))
                  .toLongLong(),
              11);
}

TEST_P(DialectOnEngine, AHalfwayValueRoundsToTheEvenNeighbourOnEveryEngine) {
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {2.5, 0, 2},      {3.5, 0, 4},       {-2.5, 0, -2},       {-3.5, 0, -4},
        {2.4, 0, 2},      {2.6, 0, 3},       {-2.6, 0, -3},       {0.125, 2, 0.12},
        {0.375, 2, 0.38}, {600.4, 2, 600.4}, {46000.5, 0, 46000},
    };
    for (const auto& c : cases) {
        const double r = c_->scalar(QStringLiteral("SELECT ") +
                                        d().roundHalfEven(QStringLiteral(":V"), c.decimals),
                                    {{QStringLiteral("V"), c.value}})
                             .toDouble();
        EXPECT_DOUBLE_EQ(r, c.rounded) << c.value << " " << c.decimals;
    }
}

// Half to even by the value's FLOOR: a scaled value more than half above it rounds up, less
// than half down, and a tie to the even one of the two.
QString halfEvenByFloor(const QString& expression, int decimals) {
    const QString olcek = QStringLiteral("1") + QString(decimals, u'0');
    const QString s = QStringLiteral("((") + expression + QStringLiteral(") * ") + olcek + u')';
    const QString f = QStringLiteral("FLOOR(") + s + u')';
    return QStringLiteral("((CASE WHEN %1 - %2 > 0.5 THEN %2 + 1 WHEN %1 - %2 < 0.5 THEN %2 WHEN "
                          "%2 - 2 * FLOOR(%2 / 2) = 0 THEN %2 ELSE %2 + 1 END) / %3.0)")
        .arg(s, f, olcek);
}

// Each engine rounds with what it has of its own, one call a value (the file engine a function
// of ours, the server its ROUND of a double): over every kind of value it gives, bit for bit,
// what comparing the value with its FLOOR gives on the same engine (ties, values just off a tie,
// negatives, whole numbers and one whose scaled value overflows, texts, NULL).
TEST_P(DialectOnEngine, EachEnginesRoundingGivesWhatComparingWithTheFloorGivesOnIt) {
    const bool sqlite = GetParam() == TestBackend::Sqlite;
    QVariantList values = {QVariant(),
                           2.675,
                           1.005,
                           1.015,
                           0.125,
                           -0.125,
                           -2.5,
                           0.49999999999999994,
                           0.5000000000000001,
                           46000.5,
                           QVariant(qint64{5}),
                           QVariant(qint64{-7}),
                           QVariant(QStringLiteral("2.5")),
                           QVariant(QStringLiteral("12")),
                           QVariant(QStringLiteral("abc"))};
    // Values whose scaled value is past the server's whole numbers: its FLOOR of them fails,
    // the file engine's goes on in reals.
    if (sqlite)
        values << 1e300 << -1e300 << QVariant(qint64{92233720368547758});
    // Amounts of a few decimals, each tie of halves and eighths among them.
    for (int k = -4000; k <= 4000; ++k) {
        values << k * 0.001 << k / 8.0 << k * 0.005 + 0.0001;
    }
    for (const int decimals : {0, 2}) {
        // The value bound once, named as often as the comparison names it.
        Query q(*c_, QStringLiteral("SELECT ") + d().roundHalfEven(QStringLiteral("V"), decimals) +
                         QStringLiteral(", ") + halfEvenByFloor(QStringLiteral("V"), decimals) +
                         QStringLiteral(" FROM (SELECT :V AS V) Deger"));
        ASSERT_TRUE(q.sql().contains(sqlite ? QLatin1StringView("roundhalfeven(")
                                            : QLatin1StringView("ROUND(")));
        for (const QVariant& v : values) {
            q.bind(QStringLiteral("V"), v);
            q.open();
            ASSERT_FALSE(q.eof()) << v.toString().toStdString();
            const QVariant own = q.value(0);
            const QVariant byFloor = q.value(1);
            EXPECT_EQ(own.isNull(), byFloor.isNull()) << v.toString().toStdString();
            if (!own.isNull() && !byFloor.isNull()) {
                const double a = own.toDouble(), b = byFloor.toDouble();
                EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0)
                    << v.toString().toStdString() << " " << decimals << ": " << a << " / " << b;
            }
            q.close();
        }
    }
}

TEST_P(DialectOnEngine, TurkishCollationHoldsWhereTheColumnCollationIsLost) {
    // A function of the column compared with a bound text.
    struct Case {
        QString stored, asked;
        bool equal;
    };
    const Case cases[] = {
        {QStringLiteral("İğneci"), QStringLiteral("iğne"), true},
        {QStringLiteral("ıslak"), QStringLiteral("ISLA"), true},
        {QStringLiteral("islak"), QStringLiteral("ISLA"), false},
        {QStringLiteral("ILIK"), QStringLiteral("ılı"), true},
        {QStringLiteral("ILIK"), QStringLiteral("ili"), false},
        {QStringLiteral("Çiçekçi"), QStringLiteral("çİç"), true},
    };
    for (const Case& c : cases) {
        fill({c.stored});
        const QString sql = QStringLiteral("SELECT Kod FROM Kodlar WHERE substr(Kod, 1, %1) = ")
                                .arg(c.asked.size()) +
                            d().collateTurkish(QStringLiteral(":Ad"));
        EXPECT_EQ(c_->scalar(sql, {{QStringLiteral("Ad"), c.asked}}).isValid(), c.equal)
            << c.stored.toStdString() << " / " << c.asked.toStdString();
    }

    // A compound select led by a literal, ordered by its column.
    fill({QStringLiteral("sema"), QStringLiteral("İğne"), QStringLiteral("ıslak"),
          QStringLiteral("çiçek"), QStringLiteral("Cem")});
    Query q(*c_, QStringLiteral("SELECT 'Zeki' AS Ad UNION ALL SELECT Kod FROM Kodlar ORDER BY ") +
                     d().collateTurkish(QStringLiteral("Ad")));
    QStringList sorted;
    for (q.open(); !q.eof(); q.next())
        sorted << q.asText(QStringLiteral("Ad"));
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("Cem"), QStringLiteral("çiçek"),
                                   QStringLiteral("ıslak"), QStringLiteral("İğne"),
                                   QStringLiteral("sema"), QStringLiteral("Zeki")}));
}

// Codes with signs list in one order on either engine: the tab, the blank and the signs in
// Unicode's collation order, all before the digits, then the letters.
TEST_P(DialectOnEngine, AColumnThatOnlyFiltersKeepsItsRowsAndLeavesTheOrderToItsIndex) {
    TableDef t;
    t.name = QStringLiteral("Hareket");
    t.integer(QStringLiteral("Kod"))
        .real(QStringLiteral("Tarih"))
        .index(QStringLiteral("Hareket_Tarih"), {QStringLiteral("Tarih"), QStringLiteral("Kod")})
        .index(QStringLiteral("Hareket_KodTarih"),
               {QStringLiteral("Kod"), QStringLiteral("Tarih")});
    createTable(*c_, t);
    // Dates falling back and forth with the keys, fractions of a day among them.
    for (int k = 1; k <= 400; ++k)
        c_->exec(QStringLiteral("INSERT INTO Hareket (Kod, Tarih) VALUES (:K, :T)"),
                 {{QStringLiteral("K"), k},
                  {QStringLiteral("T"), 45000 + (k * 37 % 101) + (k % 3) / 4.0}});
    const auto kodlar = [&](const QString& tarih, const QString& sira) {
        QStringList s;
        Query q(*c_, QStringLiteral("SELECT Kod FROM Hareket WHERE ") + tarih +
                         QStringLiteral(" >= :Bas AND ") + tarih +
                         QStringLiteral(" < :Bit ORDER BY ") + sira + QStringLiteral(" LIMIT 20"));
        q.bind(QStringLiteral("Bas"), 45020.25);
        q.bind(QStringLiteral("Bit"), 45031.0);
        for (q.open(); !q.eof(); q.next())
            s << q.asText(QStringLiteral("Kod"));
        return s;
    };
    const QString yalniz = d().filterOnly(QStringLiteral("Tarih"));
    for (const char* sira : {"Kod", "Tarih, Kod", "Kod DESC"})
        EXPECT_EQ(kodlar(yalniz, QLatin1String(sira)),
                  kodlar(QStringLiteral("Tarih"), QLatin1String(sira)))
            << sira;
    EXPECT_FALSE(kodlar(yalniz, QStringLiteral("Kod")).isEmpty());
    // The first rows in the key's order come from the index that holds the date, unsorted, where
    // the engine would read the date's range and sort it (MariaDB weighs both by its statistics).
    if (!d().isSqlite())
        return;
    const QueryPlan plan = explainStatement(
        *c_,
        QStringLiteral("SELECT * FROM Hareket WHERE ") + yalniz + QStringLiteral(" >= :Bas AND ") +
            yalniz + QStringLiteral(" < :Bit ORDER BY Kod LIMIT 20"),
        {{QStringLiteral("Bas"), 45020.25}, {QStringLiteral("Bit"), 45031.0}});
    EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
}

TEST_P(DialectOnEngine, ALargeTableReadInItsOwnOrderMeetsTheSameRowsAndLooksEachPartnerUp) {
    TableDef satir;
    satir.name = QStringLiteral("Satir");
    satir.counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Hesap"))
        .index(QStringLiteral("Satir_Hesap"), {QStringLiteral("Hesap")});
    createTable(*c_, satir);
    // Lines of five accounts, some naming an account that is not there and some none.
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
          QStringLiteral("e")});
    for (int i = 0; i < 300; ++i)
        c_->exec(QStringLiteral("INSERT INTO Satir (Hesap) VALUES (:H)"),
                 {{QStringLiteral("H"), i % 7 == 6 ? QVariant() : QVariant(1 + i % 7)}});
    const auto satirlar = [&](const QString& hesap) -> QString {
        return QStringLiteral("SELECT Satir.Sirano, Kodlar.Kod FROM Satir INNER JOIN Kodlar ON ") +
               hesap + QStringLiteral(" = Kodlar.Sirano");
    };
    const auto oku = [&](const QString& sql) {
        QStringList s;
        Query q(*c_, sql + QStringLiteral(" ORDER BY Satir.Sirano"));
        for (q.open(); !q.eof(); q.next())
            s << q.value(0).toString() + u' ' + q.value(1).toString();
        return s;
    };
    const QString kendi = satirlar(d().readInOwnOrder(QStringLiteral("Satir.Hesap")));
    EXPECT_EQ(oku(kendi), oku(satirlar(QStringLiteral("Satir.Hesap"))));
    EXPECT_EQ(oku(kendi).size(), 215); // accounts 1-5 of 1-7 over 300 lines
    // MariaDB reads the lines whole, never each account's lines through their index.
    if (d().isSqlite())
        return;
    const QueryPlan plan = explainStatement(*c_, kendi, {});
    EXPECT_TRUE(plan.scanned.contains(QStringLiteral("Satir")) ||
                plan.walked.contains(QStringLiteral("Satir")))
        << plan.text.toStdString();
}

// Partners met by hash are the rows looked up one by one: lines naming a voucher or an account
// that is not there, or none, meet no partner; every other line meets its own. The statement
// keeps its own order. MariaDB meets the lines gathered in a buffer with each partner table
// (by hash where the table is large enough to weigh it) rather than looking it up for every line.
TEST_P(DialectOnEngine, PartnersMetByHashAreTheRowsLookedUpOneByOne) {
    TableDef satir;
    satir.name = QStringLiteral("Satir");
    satir.counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Fis"))
        .integer(QStringLiteral("Hesap"))
        .index(QStringLiteral("Satir_Hesap"), {QStringLiteral("Hesap")});
    TableDef fis;
    fis.name = QStringLiteral("Fis");
    fis.integer(QStringLiteral("Sirano"))
        .real(QStringLiteral("Tarih"))
        .index(QStringLiteral("Fis_Sirano"), {QStringLiteral("Sirano")}, true);
    createTable(*c_, satir);
    createTable(*c_, fis);
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
          QStringLiteral("e")});
    c_->beginTransaction();
    for (int i = 1; i <= 90; ++i)
        c_->exec(QStringLiteral("INSERT INTO Fis (Sirano, Tarih) VALUES (:S, :T)"),
                 {{QStringLiteral("S"), i}, {QStringLiteral("T"), 45000 + i % 9}});
    // Lines of vouchers 1-100 (91-100 not there) on accounts 1-7 (6 and 7 not there), some
    // naming none.
    for (int i = 0; i < 2000; ++i)
        c_->exec(QStringLiteral("INSERT INTO Satir (Fis, Hesap) VALUES (:F, :H)"),
                 {{QStringLiteral("F"), i % 13 == 12 ? QVariant() : QVariant(1 + i % 100)},
                  {QStringLiteral("H"), i % 7 == 6 ? QVariant() : QVariant(1 + i % 7)}});
    c_->commitTransaction();
    const QString secim =
        QStringLiteral("SELECT Satir.Sirano, Fis.Tarih, Kodlar.Kod FROM (Fis INNER JOIN Satir ON "
                       "Fis.Sirano = ") +
        d().readInOwnOrder(QStringLiteral("Satir.Fis")) +
        QStringLiteral(") INNER JOIN Kodlar ON ") +
        d().readInOwnOrder(QStringLiteral("Satir.Hesap")) +
        QStringLiteral(
            " = Kodlar.Sirano WHERE Fis.Tarih >= 45001 ORDER BY Fis.Sirano, Satir.Sirano");
    const auto oku = [&](const QString& sql) {
        QStringList s;
        Query q(*c_, sql);
        for (q.open(); !q.eof(); q.next())
            s << q.value(0).toString() + u' ' + q.value(1).toString() + u' ' +
                     q.value(2).toString();
        return s;
    };
    const QStringList bakilan = oku(secim);
    EXPECT_EQ(oku(d().joiningPartnersByHash(secim)), bakilan);
    // The same rows loaded into an empty table at once as well: one statement with both
    // wrappers' settings, its counter giving the rows in the order they came.
    TableDef hedef;
    hedef.name = QStringLiteral("Hedef");
    hedef.counter(QStringLiteral("Sira"))
        .integer(QStringLiteral("Satir"))
        .real(QStringLiteral("Tarih"))
        .text(QStringLiteral("Kod"), 10);
    createTable(*c_, hedef);
    c_->exec(d().fillingEmptyTable(d().joiningPartnersByHash(
        QStringLiteral("INSERT INTO Hedef (Satir, Tarih, Kod) ") + secim)));
    EXPECT_EQ(oku(QStringLiteral("SELECT Satir, Tarih, Kod FROM Hedef ORDER BY Sira")), bakilan);
    // Vouchers 1-90 but those dated 45000, accounts 1-5, lines naming both.
    int beklenen = 0;
    for (int i = 0; i < 2000; ++i)
        beklenen += i % 13 != 12 && 1 + i % 100 <= 90 && (1 + i % 100) % 9 != 0 && i % 7 < 5;
    EXPECT_EQ(bakilan.size(), beklenen);
    if (d().isSqlite())
        return;
    QStringList adimlar;
    Query q(*c_, d().joiningPartnersByHash(QStringLiteral("EXPLAIN ") + secim));
    for (q.open(); !q.eof(); q.next())
        adimlar << q.value(QStringLiteral("table")).toString() + u' ' +
                       q.value(QStringLiteral("Extra")).toString();
    for (const char* ortak : {"Fis ", "Kodlar "})
        EXPECT_TRUE(adimlar.filter(QString::fromLatin1(ortak))
                        .join(u'|')
                        .contains(QStringLiteral("join buffer")))
            << ortak << ' ' << adimlar.join(u'\n').toStdString();
}

TEST_P(DialectOnEngine, CodesWithSignsListInTheSameOrderOnEveryEngine) {
    const char* const ordered[] = {
        "`1",    "^1",     "_Test",  "'a'",    "\"a\"",  "(Ş)",    "[A]",    "{1}",    "@x",
        "*1",    "\\1",    "#5",     "%20",    "<1>",    "=1",     "|1",     "~a",     "$10",
        "1",     "120_01", "120-01", "120.01", "1200",   "A",      "a-b",    "a,b",    "a;b",
        "a:b",   "a!",     "a?",     "ab",     "Cari 1", "Cari_1", "Cari-1", "Cari.1", "Cari(1)",
        "Cari1", "Iade",   "İade",   "Test",   "x/y",    "x&y",    "x+y"};
    QStringList expected;
    for (const char* code : ordered)
        expected << QString::fromUtf8(code);
    QStringList shuffled = expected;
    std::reverse(shuffled.begin(), shuffled.end());
    std::rotate(shuffled.begin(), shuffled.begin() + 17, shuffled.end());
    fill(shuffled);
    QStringList listed;
    Query q(*c_, QStringLiteral("SELECT Kod FROM Kodlar ORDER BY Kod"));
    for (q.open(); !q.eof(); q.next())
        listed << q.asText(QStringLiteral("Kod"));
    EXPECT_EQ(listed, expected);
}

TEST_P(DialectOnEngine, AJoinedUpdateTakesTheMeetingRowsAndLeavesTheOthers) {
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    TableDef ek;
    ek.name = QStringLiteral("Ekler");
    ek.integer(QStringLiteral("Sirano")).text(QStringLiteral("Kod"), 40);
    createTable(*c_, ek);
    c_->exec(QStringLiteral("INSERT INTO Ekler (Sirano, Kod) SELECT Sirano, Kod FROM Kodlar"));
    // The source grouped by the key the dialect gives for one pass, as the valuations group.
    const QString grup = d().onePassGroupKey(QStringLiteral("Sirano"));
    c_->exec(d().joinedUpdate(QStringLiteral("Kodlar"),
                              QStringLiteral("(SELECT ") + grup +
                                  QStringLiteral(" AS Sirano, MIN(Kod) AS Kod FROM Ekler WHERE "
                                                 "Kod <> 'b' GROUP BY ") +
                                  grup + u')',
                              QStringLiteral("s.Sirano = t.Sirano"),
                              {d().quote(QStringLiteral("Kod")) + QStringLiteral(" = ") +
                               d().concat({QStringLiteral("s.Kod"), QStringLiteral("t.Kod")})}));
    Query q(*c_, QStringLiteral("SELECT Kod FROM Kodlar ORDER BY Sirano"));
    QStringList kodlar;
    for (q.open(); !q.eof(); q.next())
        kodlar << q.value(0).toString();
    EXPECT_EQ(kodlar,
              (QStringList{QStringLiteral("aa"), QStringLiteral("b"), QStringLiteral("cc")}));
}

TEST_P(DialectOnEngine, AnEmptyTableFilledAtOnceReadsThroughItsIndexesInTheSameTransaction) {
    const QStringList kodlar{QStringLiteral("şeker"), QStringLiteral("çay"),
                             QStringLiteral("İade"),  QStringLiteral("ıhlamur"),
                             QStringLiteral("seker"), QStringLiteral("cay"),
                             QStringLiteral("Iade")};
    fill(kodlar);
    TableDef dolu;
    dolu.name = QStringLiteral("Dolu");
    dolu.counter(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 40)
        .real(QStringLiteral("Tutar"))
        .index(QStringLiteral("KodSira"), {QStringLiteral("Kod"), QStringLiteral("Sirano")})
        .index(QStringLiteral("TutarSira"), {QStringLiteral("Tutar"), QStringLiteral("Sirano")});
    createTable(*c_, dolu);
    const QString doldur = d().fillingEmptyTable(
        QStringLiteral("INSERT INTO Dolu (Kod, Tutar) SELECT Kod, 0 - Sirano FROM Kodlar"), true);
    const auto oku = [&](const QString& sira) {
        QStringList r;
        Query q(*c_, QStringLiteral("SELECT Kod FROM Dolu ORDER BY ") + sira);
        for (q.open(); !q.eof(); q.next())
            r << q.asText(QStringLiteral("Kod"));
        return r;
    };
    const QStringList koda{QStringLiteral("cay"),  QStringLiteral("çay"),
                           QStringLiteral("Iade"), QStringLiteral("ıhlamur"),
                           QStringLiteral("İade"), QStringLiteral("seker"),
                           QStringLiteral("şeker")};
    QStringList tutara = kodlar;
    std::reverse(tutara.begin(), tutara.end());
    {
        // Read, changed and read again before the commit; the rollback takes the rows away.
        Transaction t(*c_);
        c_->exec(doldur);
        EXPECT_EQ(oku(QStringLiteral("Kod, Sirano")), koda);
        EXPECT_EQ(oku(QStringLiteral("Tutar, Sirano")), tutara);
        c_->exec(QStringLiteral("UPDATE Dolu SET Tutar = 0 - Tutar WHERE Kod = 'cay'"));
        c_->exec(QStringLiteral("DELETE FROM Dolu WHERE Kod = 'seker'"));
        EXPECT_EQ(oku(QStringLiteral("Tutar, Sirano")).last(), QStringLiteral("cay"));
        EXPECT_EQ(oku(QStringLiteral("Kod, Sirano")).size(), 6);
    }
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Dolu")).toInt(), 0);
    {
        Transaction t(*c_);
        c_->exec(doldur);
        t.commit();
    }
    EXPECT_EQ(oku(QStringLiteral("Tutar, Sirano")), tutara);
    // A table that holds rows takes the statement's rows after them.
    c_->exec(doldur);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Dolu")).toInt(), 14);
    EXPECT_EQ(oku(QStringLiteral("Kod, Sirano")).first(), QStringLiteral("cay"));
}

// An index over Turkish texts sorted by helper threads (SQLite's sorter spills and merges its
// parts on them when its memory is small) holds every row, in the collation's order.
TEST_P(DialectOnEngine, AnIndexSortedByHelperThreadsHoldsEveryRowInTurkishOrder) {
    const QString yardim = d().sortHelpersSql(4);
    if (GetParam() == TestBackend::Sqlite) {
        ASSERT_FALSE(yardim.isEmpty());
        c_->exec(yardim);
        EXPECT_EQ(c_->scalar(QStringLiteral("PRAGMA threads")).toInt(), 4);
        c_->exec(QStringLiteral("PRAGMA cache_size = 20"));
    } else {
        EXPECT_TRUE(yardim.isEmpty());
    }
    const QString harfler = QStringLiteral("çÇıIiİşŞğĞöÖüÜaBcz");
    constexpr int kAdet = 40000;
    {
        Transaction t(*c_);
        for (int bas = 0; bas < kAdet; bas += 1000) {
            QStringList satir;
            for (int i = bas; i < bas + 1000; ++i)
                satir << QStringLiteral("('%1%2%3')")
                             .arg(harfler.at((i * 7) % harfler.size()))
                             .arg(harfler.at((i * 11) % harfler.size()))
                             .arg((i * 7919) % kAdet);
            c_->exec(QStringLiteral("INSERT INTO Kodlar (Kod) VALUES ") + satir.join(u','));
        }
        t.commit();
    }
    TableDef t;
    t.name = QStringLiteral("Kodlar");
    createIndex(*c_, t,
                {QStringLiteral("KodSira"), {QStringLiteral("Kod"), QStringLiteral("Sirano")}});
    if (GetParam() == TestBackend::Sqlite) {
        EXPECT_EQ(c_->scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                  QStringLiteral("ok"));
    }
    const QString dizin = indexName(t, {QStringLiteral("KodSira"), {}});
    Query q(*c_, QStringLiteral("SELECT Kod, Sirano FROM Kodlar") + d().readOverIndex(dizin) +
                     QStringLiteral(" ORDER BY Kod, Sirano"));
    int adet = 0, yanlis = -1;
    QString once;
    int onceSira = 0;
    for (q.open(); !q.eof(); q.next(), ++adet) {
        const QString kod = q.asText(QStringLiteral("Kod"));
        const int sira = q.asInt(QStringLiteral("Sirano"));
        const int k = adet == 0 ? -1 : trCompare(once, kod);
        if (yanlis < 0 && (k > 0 || (k == 0 && onceSira >= sira)))
            yanlis = adet;
        once = kod;
        onceSira = sira;
    }
    EXPECT_EQ(adet, kAdet);
    EXPECT_EQ(yanlis, -1);
}

// The settings a statement takes for itself go together, whichever of the dialect's forms wraps
// the other: on MariaDB a second SET STATEMENT before the first would leave the first's unset.
TEST_P(DialectOnEngine, StatementSettingsGoTogetherInEitherOrder) {
    const QString secim =
        QStringLiteral("SELECT @@sort_buffer_size AS Siralama, @@unique_checks AS Benzersiz, "
                       "@@join_cache_level AS Birlesim, @@optimizer_switch LIKE "
                       "'%split_materialized=off%' AS Bolunmez");
    const QString iceride = d().groupingInIndexOrder(d().fillingEmptyTable(secim, true));
    const QString disarida = d().joiningPartnersByHash(d().groupingInIndexOrder(secim));
    if (d().isSqlite()) {
        EXPECT_EQ(iceride, secim);
        EXPECT_EQ(disarida, secim);
        return;
    }
    for (const QString& sql : {iceride, disarida}) {
        EXPECT_EQ(sql.count(QStringLiteral("SET STATEMENT")), 1) << sql.toStdString();
        Query q(*c_, sql);
        q.open();
        EXPECT_EQ(q.asInt(QStringLiteral("Bolunmez")), 1) << sql.toStdString();
        if (sql == iceride) {
            EXPECT_EQ(q.asInt(QStringLiteral("Siralama")), 67108864);
            EXPECT_EQ(q.asInt(QStringLiteral("Benzersiz")), 0);
        } else {
            EXPECT_EQ(q.asInt(QStringLiteral("Birlesim")), 4);
        }
    }
    // Nothing is left set for the session's next statement.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT @@optimizer_switch LIKE "
                                        "'%split_materialized=off%'"))
                  .toInt(),
              0);
}

TEST_P(DialectOnEngine, TheIndexHintsItWritesAfterATableAreReadBackWhole) {
    // A name that needs its quotes doubled, as a quoted identifier of either engine.
    const QString dizin = QStringLiteral("Kodlar_\"Kod`(1)");
    const QString tablo = QStringLiteral("FROM Kodlar");
    const struct {
        QString ipucu;
        qsizetype uzunluk; // of the hints read back: 0 none, -1 another form
    } durumlar[] = {
        {{}, 0},
        {QStringLiteral(" AS K"), 0},
        {d().lookUpOverIndex(dizin), d().lookUpOverIndex(dizin).size()},
        {d().pageOverIndex(dizin), d().pageOverIndex(dizin).size()},
        {d().readOverIndex(dizin), d().readOverIndex(dizin).size()},
        {d().overIndexOnServer(dizin), d().overIndexOnServer(dizin).size()},
        {QStringLiteral(" NOT INDEXED"), 12},
        {QStringLiteral(" USE INDEX (a) IGNORE INDEX (b)"), 31},
        {QStringLiteral(" FORCE INDEX FOR ORDER BY (a)"), -1},
    };
    for (const auto& h : durumlar) {
        SCOPED_TRACE(h.ipucu.toStdString());
        EXPECT_EQ(Dialect::indexHintsAt(tablo + h.ipucu + QStringLiteral(" WHERE Kod = 'a'"),
                                        tablo.size()),
                  h.uzunluk);
    }
}

TEST_P(DialectOnEngine, ARowReadForUpdateHoldsOffASecondWriterUntilCommit) {
    fill({QStringLiteral("a")});
    const auto second = db_->connectImpatient(QStringLiteral("second"));
    const QString write = QStringLiteral("UPDATE Kodlar SET Kod = 'b'");
    {
        Transaction t(*c_);
        EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Kod FROM Kodlar") + d().forUpdate()).toString(),
                  QStringLiteral("a"));
        EXPECT_THROW(second->exec(write), DbError);
        t.commit();
    }
    second->exec(write);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Kod FROM Kodlar")).toString(), QStringLiteral("b"));
}

TEST_P(DialectOnEngine, TableCreationIsUndoneOnlyWhereItIsTransactional) {
    {
        Transaction t(*c_);
        TableDef t2;
        t2.name = QStringLiteral("Sonradan");
        t2.integer(QStringLiteral("Sirano"));
        createTable(*c_, t2);
    }
    EXPECT_EQ(c_->tableExists(QStringLiteral("Sonradan")), !d().tableCreationIsTransactional());
}

TEST_P(DialectOnEngine, CompactingKeepsTheRowsAndGivesBackTheFreedSpace) {
    {
        Transaction t(*c_);
        fill(QStringList(300, QString(40, u'ş')));
        t.commit();
    }
    c_->exec(QStringLiteral("DELETE FROM Kodlar WHERE Sirano > 1"));
    const ConnectionTarget target = db_->target();
    // The file with its write-ahead log: what the company takes on the disk.
    const auto onDisk = [&] {
        return QFileInfo(target.path).size() +
               QFileInfo(target.path + QStringLiteral("-wal")).size();
    };
    const qint64 before = onDisk();
    c_->compact();
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Kodlar")).toInt(), 1);
    if (target.livesInFile()) {
        EXPECT_LT(onDisk(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DialectOnEngine, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace

// A company file keeps a write-ahead log with full syncs, also when opened again.
TEST(SqliteSession, FileKeepsAWriteAheadLogWithFullSyncs) {
    TestDatabase db(TestBackend::Sqlite);
    for (int opening = 0; opening < 2; ++opening) {
        auto c = db.connect();
        EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA journal_mode")).toString(),
                  QStringLiteral("wal"));
        EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);
    }
}

// The work database attached beside it keeps its log too, without a sync at each commit (it is
// the seat's scratch), while the company itself still syncs fully.
TEST(SqliteSession, TheWorkDatabaseCommitsWithoutSyncingEach) {
    TestDatabase db(TestBackend::Sqlite);
    auto c = db.connect();
    c->attachWork(db.workLocation());
    const QString work = c->dialect().quote(c->workSchemaName());
    EXPECT_EQ(
        c->scalar(QStringLiteral("PRAGMA ") + work + QStringLiteral(".journal_mode")).toString(),
        QStringLiteral("wal"));
    EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA ") + work + QStringLiteral(".synchronous")).toInt(),
              1);
    EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA main.synchronous")).toInt(), 2);
}

// Once a connection of ours has opened a file, the engine counts no memory it holds: the count
// takes a mutex of the whole process at each allocation, which the readers of a report's ranges
// wait on for one another.
TEST(SqliteSession, TheEngineKeepsNoCountOfItsMemoryOnceAConnectionOpens) {
    TestDatabase db(TestBackend::Sqlite);
    auto c = db.connect();
    c->exec(QStringLiteral("CREATE TABLE Sayilar (Sayi INTEGER, Metin TEXT)"));
    c->exec(QStringLiteral("INSERT INTO Sayilar WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                           "i + 1 FROM n WHERE i < 2000) SELECT i, printf('%0500d', i) FROM n"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(DISTINCT Metin) FROM Sayilar")).toInt(), 2000);
    sqlite3_int64 now = -1;
    sqlite3_int64 highest = -1;
    ASSERT_EQ(sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &highest, 0), SQLITE_OK);
    EXPECT_EQ(now, 0);
    EXPECT_EQ(highest, 0);
}

// A file whose text index was sorted by another order of TRCI (here: by code) finds its rows
// again after the first opening, which sorts the index anew once.
TEST(SqliteSession, AnIndexSortedByAnOlderTurkishOrderIsSortedAnew) {
    TestDatabase db(TestBackend::Sqlite);
    const QByteArray file = QFile::encodeName(db.target().path);
    {
        auto c = db.connect(); // makes the file
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.constData(), &raw), SQLITE_OK);
    const auto byCode = [](void*, int la, const void* a, int lb, const void* b) {
        const int n = std::memcmp(a, b, static_cast<size_t>(std::min(la, lb)));
        return n != 0 ? n : la - lb;
    };
    sqlite3_create_collation(raw, "TRCI", SQLITE_UTF8, nullptr, byCode);
    const char* old = "CREATE TABLE Kodlar (Kod TEXT COLLATE TRCI);"
                      "CREATE INDEX Kodlar_Kod ON Kodlar (Kod);"
                      "INSERT INTO Kodlar VALUES ('1a'), ('_a'), ('#a'), ('a'), ('$a'), ('~a');"
                      "PRAGMA user_version = 0;";
    ASSERT_EQ(sqlite3_exec(raw, old, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    for (int opening = 0; opening < 2; ++opening) {
        auto c = db.connect();
        EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA user_version")).toInt(), 1);
        EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                  QStringLiteral("ok"));
        for (const char* code : {"1a", "_a", "#a", "a", "$a", "~a"})
            EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM Kodlar INDEXED BY Kodlar_Kod "
                                               "WHERE Kod = :Kod"),
                                {{QStringLiteral("Kod"), QString::fromLatin1(code)}})
                          .toInt(),
                      1)
                << code;
    }
}
