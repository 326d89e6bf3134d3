#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/row_block.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report_data/data_set.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

// A walk forward reads every value as a query that keeps its rows does: the same type, the
// same value, NULL as NULL and the empty text as an empty (not a null) text.
class RowWalk : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        TableDef t;
        t.name = QStringLiteral("Degerler");
        t.counter(QStringLiteral("Sirano"))
            .text(QStringLiteral("Adi"), 40)
            .integer(QStringLiteral("Adet"))
            .real(QStringLiteral("Tutar"))
            .date(QStringLiteral("Tarih"))
            .memo(QStringLiteral("Notlar"));
        createTable(*c_, t);
    }

    void insert(const QVariant& name, const QVariant& count, const QVariant& amount,
                const QVariant& date, const QVariant& note) {
        Query q(*c_, QStringLiteral("INSERT INTO Degerler (Adi, Adet, Tutar, Tarih, Notlar) "
                                    "VALUES (:Adi, :Adet, :Tutar, :Tarih, :Notlar)"));
        q.bind(QStringLiteral("Adi"), name)
            .bind(QStringLiteral("Adet"), count)
            .bind(QStringLiteral("Tutar"), amount)
            .bind(QStringLiteral("Tarih"), date)
            .bind(QStringLiteral("Notlar"), note);
        q.execSql();
    }

    // Accounts (Hesap: Sirano, Kod) and their movements (Hareket: Sirano, Hesap, Tutar).
    void accountTables() {
        TableDef hesap;
        hesap.name = QStringLiteral("Hesap");
        hesap.integer(QStringLiteral("Sirano")).text(QStringLiteral("Kod"), 10);
        TableDef hareket;
        hareket.name = QStringLiteral("Hareket");
        hareket.integer(QStringLiteral("Sirano"))
            .integer(QStringLiteral("Hesap"))
            .real(QStringLiteral("Tutar"))
            .index(QStringLiteral("Hareket_Hesap"),
                   {QStringLiteral("Hesap"), QStringLiteral("Tutar")});
        createTable(*c_, hesap);
        createTable(*c_, hareket);
    }

    // Every row of the select, read through a query that keeps its rows, walked forward and
    // read straight through; read straight through once more by its values alone, no row
    // held beside the query's own; and each of the three read again into blocks of rows, a
    // few rows to a block.
    struct Reads {
        std::vector<QVariantList> kept, walked, straight, byValue;
        std::vector<QVariantList> keptBlocks, walkedBlocks, straightBlocks;
    };
    Reads threeReads(const QString& sql, const QVariantMap& values = {}) {
        Reads reads;
        for (std::vector<QVariantList>* into :
             {&reads.kept, &reads.walked, &reads.straight, &reads.byValue, &reads.keptBlocks,
              &reads.walkedBlocks, &reads.straightBlocks}) {
            Query q(*c_, sql);
            q.setForwardOnly(into == &reads.walked || into == &reads.walkedBlocks);
            q.setReadStraightThrough(into == &reads.straight || into == &reads.byValue ||
                                     into == &reads.straightBlocks);
            for (auto v = values.begin(); v != values.end(); ++v)
                q.bind(v.key(), v.value());
            q.open();
            if (into == &reads.keptBlocks || into == &reads.walkedBlocks ||
                into == &reads.straightBlocks) {
                // Blocks of one row, of two and of three in turn: a block's first row comes
                // as the query holds it, the rest as the engine gives them.
                for (int limit = 1; !q.eof(); limit = limit % 3 + 1) {
                    RowBlock block(q.fieldCount());
                    const int added = q.readRows(block, limit);
                    EXPECT_EQ(added, block.rowCount());
                    EXPECT_TRUE(added == limit || q.eof());
                    for (int r = 0; r < block.rowCount(); ++r) {
                        into->push_back(block.rowValues(r));
                        expectHeldAsGiven(block, r);
                    }
                }
                RowBlock after(q.fieldCount());
                EXPECT_EQ(q.readRows(after, 3), 0);
                continue;
            }
            for (; !q.eof(); q.next()) {
                if (into == &reads.byValue) {
                    QVariantList row;
                    for (int i = 0; i < q.fieldCount(); ++i)
                        row << q.value(i);
                    into->push_back(row);
                    continue;
                }
                QVariantList row = q.rowValues();
                for (int i = 0; i < q.fieldCount(); ++i)
                    EXPECT_EQ(q.value(i), row.at(i)) << i;
                EXPECT_EQ(q.value(q.fieldName(0)), row.at(0));
                into->push_back(row);
            }
        }
        return reads;
    }

    // A block's values taken as held (an export takes them so) are those value() gives.
    static void expectHeldAsGiven(const RowBlock& block, int r) {
        for (int c = 0; c < block.columnCount(); ++c) {
            const QVariant v = block.value(r, c);
            SCOPED_TRACE(testing::Message() << "held, row " << r << " column " << c);
            switch (block.kind(r, c)) {
            case RowBlock::Null:
                EXPECT_TRUE(v.isNull());
                break;
            case RowBlock::Whole:
                EXPECT_EQ(v.typeId(), QMetaType::LongLong);
                EXPECT_EQ(block.whole(r, c), v.toLongLong());
                break;
            case RowBlock::Int:
                EXPECT_EQ(v.typeId(), QMetaType::Int);
                EXPECT_EQ(block.whole(r, c), v.toInt());
                break;
            case RowBlock::Real:
                EXPECT_EQ(v.typeId(), QMetaType::Double);
                EXPECT_EQ(block.real(r, c), v.toDouble());
                break;
            case RowBlock::Text:
                EXPECT_EQ(v.typeId(), QMetaType::QString);
                EXPECT_FALSE(v.isNull());
                EXPECT_EQ(block.text(r, c), v.toString());
                break;
            case RowBlock::Other:
                EXPECT_FALSE(v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int ||
                             v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QString);
                break;
            }
        }
    }

    // The walks give every value as the kept read does: its type, its value, NULL and the empty
    // text told apart.
    static void expectSameValues(const Reads& reads) {
        for (const std::vector<QVariantList>* other :
             {&reads.walked, &reads.straight, &reads.byValue, &reads.keptBlocks,
              &reads.walkedBlocks, &reads.straightBlocks}) {
            SCOPED_TRACE(other == &reads.walked         ? "walked"
                         : other == &reads.straight     ? "straight through"
                         : other == &reads.byValue      ? "straight through by value"
                         : other == &reads.keptBlocks   ? "kept, in blocks"
                         : other == &reads.walkedBlocks ? "walked, in blocks"
                                                        : "straight through, in blocks");
            ASSERT_EQ(other->size(), reads.kept.size());
            for (size_t r = 0; r < reads.kept.size(); ++r) {
                ASSERT_EQ((*other)[r].size(), reads.kept[r].size());
                for (qsizetype i = 0; i < reads.kept[r].size(); ++i) {
                    const QVariant& a = reads.kept[r].at(i);
                    const QVariant& b = (*other)[r].at(i);
                    SCOPED_TRACE(testing::Message() << "row " << r << " column " << i);
                    EXPECT_EQ(a.typeId(), b.typeId());
                    EXPECT_EQ(a.isNull(), b.isNull());
                    EXPECT_EQ(a.toString().isNull(), b.toString().isNull());
                    EXPECT_EQ(a, b);
                }
            }
        }
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
};

TEST_P(RowWalk, ReadsEveryValueAsAKeptQueryDoes) {
    const QVariant none = QVariant(QMetaType::fromType<QString>());
    struct Case {
        QVariant name, count, amount, date, note;
    };
    const Case cases[] = {
        {none, none, none, none, none},                                 // NULL everywhere
        {QStringLiteral(""), 0, 0.0, 0.0, QStringLiteral("")},          // empty and zero
        {QStringLiteral("Çiğdem Şükrü İĞÜŞÖÇ ığüşöç"), 1, 0.1, 45000.0, // Turkish letters
         QStringLiteral("Ödeme: ₺1.250,50 — ıİ")},
        {QStringLiteral("büyük"), 2147483647, -1e300, 45000.75, QStringLiteral("a\nb\tc")},
        {QStringLiteral("eksi"), -2147483647, 123456789.123456, 1.0, QStringLiteral(" ")},
        // Reals whose shortest text runs to every digit, to an exponent, below the smallest
        // normal number, and a negative zero.
        {QStringLiteral("kesir"), -1, 1.0 / 3, 2.2250738585072014e-308, QStringLiteral("x")},
        {QStringLiteral("ufak"), 3, 4.9406564584124654e-324, -0.0, QStringLiteral("y")},
        {QStringLiteral("iri"), 4, 1.7976931348623157e308, 1e21, QStringLiteral("z")},
    };
    for (const Case& c : cases)
        insert(c.name, c.count, c.amount, c.date, c.note);
    // Big integers and reals computed by the engine beside the stored columns.
    const Reads reads = threeReads(QStringLiteral(
        "SELECT Sirano, Adi, Adet, Tutar, Tarih, Notlar, Sirano * 4611686018427387 AS Buyuk, "
        "Tutar / 3 AS Bolum, Adet + 0.5 AS Yarim FROM Degerler ORDER BY Sirano"));
    ASSERT_EQ(reads.kept.size(), std::size(cases));
    expectSameValues(reads);
    const std::vector<QVariantList>& walked = reads.straight;
    // The texts as they went in, NULL and the empty text told apart.
    EXPECT_TRUE(walked[0].at(1).isNull());
    EXPECT_FALSE(walked[1].at(1).isNull());
    EXPECT_EQ(walked[1].at(1).toString(), QString());
    EXPECT_EQ(walked[2].at(1).toString(), QStringLiteral("Çiğdem Şükrü İĞÜŞÖÇ ığüşöç"));
    EXPECT_EQ(walked[2].at(5).toString(), QStringLiteral("Ödeme: ₺1.250,50 — ıİ"));
    EXPECT_EQ(walked[4].at(6).toLongLong(), 5 * 4611686018427387LL);
    EXPECT_EQ(walked[3].at(4).toDouble(), 45000.75);
}

TEST_P(RowWalk, ReadsATextLikeTheRowBeforesAsAKeptQueryDoes) {
    // Rows in turn whose texts are, or are nearly, those of the row before in the same column:
    // each is read as it is stored, whatever the row before held.
    const QVariant none = QVariant(QMetaType::fromType<QString>());
    struct Case {
        QVariant name, note;
    };
    const Case cases[] = {
        {QStringLiteral("Şükrü Çelik"), QStringLiteral("Şükrü Çelik")}, // the same in each column
        {QStringLiteral("Şükrü Çelik"), QStringLiteral("Şükrü Çelik")}, // again, the row after
        {QStringLiteral("Şükrü Çeli"), QStringLiteral("Şükrü Çelikk")}, // one letter less, more
        {QStringLiteral("Sükrü Çeli"), QStringLiteral("şükrü çelikk")}, // a letter, the case
        {QStringLiteral("ı"), QStringLiteral("i")}, // one unit each, other bytes
        {QStringLiteral("i"), QStringLiteral("ı")},
        {none, QStringLiteral("")},                    // NULL and empty after texts
        {QStringLiteral(""), none},                    // and the other way round
        {QStringLiteral("ı"), QStringLiteral("ı")},    // a text after both
        {QStringLiteral("₺₺"), QStringLiteral("ıı")},  // three bytes a unit, two
        {QStringLiteral("₺₺"), QStringLiteral("ııı")}, // the same, longer
        {QStringLiteral("7"), QStringLiteral("7")},    // the number's text after a text
    };
    for (const Case& c : cases)
        insert(c.name, 7, 0.0, 0.0, c.note);
    const Reads reads = threeReads(QStringLiteral(
        "SELECT Sirano, Adi, Notlar, Adet, CAST(Adet AS CHAR) AS Metin FROM Degerler ORDER BY "
        "Sirano"));
    ASSERT_EQ(reads.kept.size(), std::size(cases));
    expectSameValues(reads);
    for (size_t r = 0; r < std::size(cases); ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        for (const std::vector<QVariantList>* read :
             {&reads.walked, &reads.straight, &reads.byValue, &reads.walkedBlocks,
              &reads.straightBlocks}) {
            EXPECT_EQ((*read)[r].at(1).isNull(), cases[r].name.isNull());
            EXPECT_EQ((*read)[r].at(1).toString(), cases[r].name.toString());
            EXPECT_EQ((*read)[r].at(2).isNull(), cases[r].note.isNull());
            EXPECT_EQ((*read)[r].at(2).toString(), cases[r].note.toString());
        }
    }
}

TEST_P(RowWalk, ReadsBlobsAsTheyAreStored) {
    c_->exec(QStringLiteral("CREATE TABLE Ikili (Sirano INTEGER, Veri %1)")
                 .arg(GetParam() == TestBackend::Sqlite ? QStringLiteral("BLOB")
                                                        : QStringLiteral("LONGBLOB")));
    const QByteArray blobs[] = {QByteArray("\x00\x01\xff\x00", 4), QByteArray("abc"), QByteArray()};
    int n = 0;
    for (const QByteArray& b : blobs) {
        Query q(*c_, QStringLiteral("INSERT INTO Ikili (Sirano, Veri) VALUES (:N, :V)"));
        q.bind(QStringLiteral("N"), ++n).bind(QStringLiteral("V"), b);
        q.execSql();
    }
    const Reads reads = threeReads(QStringLiteral("SELECT Veri FROM Ikili ORDER BY Sirano"));
    ASSERT_EQ(reads.kept.size(), std::size(blobs));
    expectSameValues(reads);
    const std::vector<QVariantList>& walked = reads.straight;
    EXPECT_EQ(walked[0].at(0).toByteArray(), blobs[0]);
}

// A long walk, the statement's values bound, read by a data set of a list: every row once,
// in order, as many as counted.
TEST_P(RowWalk, AListReadWholeGivesEveryRowOnce) {
    c_->beginTransaction();
    for (int i = 0; i < 1700; ++i)
        insert(QStringLiteral("Ad %1").arg(i, 4, 10, QChar(u'0')), i, i * 1.5, 45000 + i,
               i % 3 ? QVariant(QStringLiteral("not")) : QVariant());
    c_->commitTransaction();
    auto list = std::make_unique<ListQuery>(
        *c_, QStringLiteral("SELECT Sirano, Adi, Adet, Notlar FROM Degerler WHERE Adet >= :En"),
        QStringLiteral("Sirano"), QStringLiteral("Sirano"),
        [](Query& q) { q.bind(QStringLiteral("En"), 100); });
    const ormo::report::DataSet rows = ormo::report::DataSet::fromList(std::move(list));
    ASSERT_EQ(rows.rowCount(), 1600);
    for (int r = 0; r < rows.rowCount(); ++r) {
        ASSERT_EQ(rows.rawValue(r, 2).toInt(), r + 100) << r;
        ASSERT_EQ(rows.rawValue(r, 3).isNull(), (r + 100) % 3 == 0) << r;
    }
    // A slice behind the walk is read again alone, the same values.
    EXPECT_EQ(rows.rawValue(3, 1).toString(), QStringLiteral("Ad 0103"));
}

// A data set left part-read (a preview looked at, a report window left open) keeps its own
// moment and leaves the connection it was read over to see what others commit: the program's
// next reads over it find another seat's rows, and its next save goes through. Over the
// connection the walk used to hold, SQLite read the set's moment until the set was gone, and a
// save found that moment stale.
TEST_P(RowWalk, ASetLeftPartReadLeavesItsConnectionSeeingWhatOthersCommit) {
    c_->beginTransaction();
    for (int i = 0; i < 1200; ++i)
        insert(QStringLiteral("Ad %1").arg(i), i, 1.0, 45000, QVariant());
    c_->commitTransaction();
    const ormo::report::DataSet rows = ormo::report::DataSet::fromList(
        std::make_unique<ListQuery>(*c_, QStringLiteral("SELECT Sirano, Adi, Adet FROM Degerler"),
                                    QStringLiteral("Sirano"), QStringLiteral("Sirano")));
    ASSERT_EQ(rows.rawValue(0, 2).toInt(), 0); // the first slice read, the rest not yet
    std::unique_ptr<Connection> other = db_->connect();
    other->exec(QStringLiteral("INSERT INTO Degerler (Adi, Adet) VALUES ('Koltuk', 5000)"));
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Degerler")).toInt(), 1201);
    EXPECT_NO_THROW({
        Transaction t(*c_);
        c_->exec(QStringLiteral("UPDATE Degerler SET Adet = 6000 WHERE Adet = 5000"));
        t.commit();
    });
    EXPECT_EQ(
        other->scalar(QStringLiteral("SELECT COUNT(*) FROM Degerler WHERE Adet = 6000")).toInt(),
        1);
    // The set reads on in its own moment.
    ASSERT_EQ(rows.rowCount(), 1200);
    EXPECT_EQ(rows.rawValue(1199, 2).toInt(), 1199);
}

// A report in an order led by a joined table's column (movements by their account's code),
// read whole by a data set: the rows of the list's one ordered statement, each once and in its
// order, with many rows to an account or a few to each. Accounts with no code or an empty one,
// movements of no account or of one that is gone, and more accounts than a slice holds.
TEST_P(RowWalk, AReportInAJoinedOrderGivesTheRowsOfItsOrderedSelect) {
    accountTables();
    const QString select = QStringLiteral(
        "SELECT Hareket.Sirano, Hareket.Hesap, Hareket.Tutar, Hesap.Kod FROM Hareket LEFT JOIN "
        "Hesap ON Hareket.Hesap = Hesap.Sirano WHERE Hareket.Tutar >= :En");
    const QString order = QStringLiteral("Hesap.Kod, Hareket.Tutar");
    const auto bind = [](Query& q) { q.bind(QStringLiteral("En"), 1); };
    struct Case {
        const char* what;
        int accounts;
        int rows; // of an account at most
    };
    const Case cases[] = {{"many rows to an account", 40, 260}, {"a few to each", 900, 8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        c_->exec(QStringLiteral("DELETE FROM Hareket"));
        c_->exec(QStringLiteral("DELETE FROM Hesap"));
        c_->beginTransaction();
        Query h(*c_, QStringLiteral("INSERT INTO Hesap (Sirano, Kod) VALUES (:S, :K)"));
        for (int a = 1; a <= k.accounts; ++a) {
            // Codes out of the keys' order, with a few alike; the first has none, the second ''.
            const QVariant kod = a == 1   ? QVariant(QMetaType::fromType<QString>())
                                 : a == 2 ? QVariant(QString())
                                          : QVariant(QStringLiteral("K%1").arg((a * 7919) % 613));
            h.bind(QStringLiteral("S"), a).bind(QStringLiteral("K"), kod);
            h.execSql();
        }
        Query m(*c_,
                QStringLiteral("INSERT INTO Hareket (Sirano, Hesap, Tutar) VALUES (:S, :H, :T)"));
        int sirano = 0;
        const auto add = [&](const QVariant& account, int rows) {
            for (int i = 0; i < rows; ++i) {
                ++sirano;
                m.bind(QStringLiteral("S"), sirano)
                    .bind(QStringLiteral("H"), account)
                    .bind(QStringLiteral("T"), (sirano * 31) % 17); // 0 is left out
                m.execSql();
            }
        };
        for (int a = 1; a <= k.accounts; ++a)
            add(a, (a * 37) % k.rows + 1);
        add(QVariant(QMetaType::fromType<int>()), 30); // of no account
        add(k.accounts + 5, 20);                       // of one that is gone
        c_->commitTransaction();

        ListQuery plain(*c_, select, order, QStringLiteral("Sirano"), bind);
        Query whole(*c_);
        plain.openWhole(whole);
        std::vector<QVariantList> expected;
        for (; !whole.eof(); whole.next())
            expected.push_back(whole.rowValues());
        whole.close();
        ASSERT_GT(expected.size(), 2000u);

        const ormo::report::DataSet rows = ormo::report::DataSet::fromList(
            std::make_unique<ListQuery>(*c_, select, order, QStringLiteral("Sirano"), bind));
        ASSERT_EQ(rows.rowCount(), static_cast<int>(expected.size()));
        for (int r = 0; r < rows.rowCount(); ++r)
            for (int c = 0; c < 4; ++c) {
                const QVariant got = rows.rawValue(r, c);
                const QVariant& want = expected[static_cast<size_t>(r)][c];
                ASSERT_EQ(got.isNull(), want.isNull()) << r << ' ' << c;
                ASSERT_EQ(got.toString(), want.toString()) << r << ' ' << c;
            }
    }
}

// Rows another user saves or deletes while a report in a joined order is walked are not in it:
// the count and every slice read the company as it stood at the count.
TEST_P(RowWalk, AReportInAJoinedOrderSeesTheCompanyAsAtItsCount) {
    accountTables();
    c_->beginTransaction();
    for (int a = 1; a <= 3; ++a)
        c_->exec(QStringLiteral("INSERT INTO Hesap (Sirano, Kod) VALUES (:S, :K)"),
                 {{QStringLiteral("S"), a}, {QStringLiteral("K"), QStringLiteral("K%1").arg(a)}});
    Query m(*c_, QStringLiteral("INSERT INTO Hareket (Sirano, Hesap) VALUES (:S, :H)"));
    for (int i = 1; i <= 1500; ++i) {
        m.bind(QStringLiteral("S"), i).bind(QStringLiteral("H"), i % 3 + 1);
        m.execSql();
    }
    c_->commitTransaction();
    const QString select = QStringLiteral("SELECT Hareket.Sirano, Hesap.Kod FROM Hareket LEFT "
                                          "JOIN Hesap ON Hareket.Hesap = Hesap.Sirano");
    const ormo::report::DataSet rows = ormo::report::DataSet::fromList(std::make_unique<ListQuery>(
        *c_, select, QStringLiteral("Hesap.Kod"), QStringLiteral("Sirano")));
    ASSERT_EQ(rows.rowCount(), 1500);
    EXPECT_EQ(rows.rawValue(0, 1).toString(), QStringLiteral("K1"));
    // Another user saves a movement of each account, and takes one away.
    std::unique_ptr<Connection> other = db_->connect();
    other->beginTransaction();
    for (int a = 1; a <= 3; ++a)
        other->exec(QStringLiteral("INSERT INTO Hareket (Sirano, Hesap) VALUES (:S, :H)"),
                    {{QStringLiteral("S"), 2000 + a}, {QStringLiteral("H"), a}});
    other->exec(QStringLiteral("DELETE FROM Hareket WHERE Sirano = 1499"));
    other->commitTransaction();
    QVariantList keys;
    for (int r = 0; r < rows.rowCount(); ++r)
        keys << rows.rawValue(r, 0);
    ASSERT_EQ(keys.size(), 1500);
    EXPECT_TRUE(keys.contains(1499));
    EXPECT_FALSE(keys.contains(2001));
    EXPECT_EQ(rows.rawValue(1499, 1).toString(), QStringLiteral("K3"));
}

// The server's own column types and every kind of bound value, read straight through as the
// driver reads them: whole numbers of each width and sign, reals, decimals, texts long and short
// in Turkish, binary values, times, enumerations; a date column is left to the driver. A value
// bound twice stays in each place the text has it; a colon inside a quoted text is no placeholder.
TEST_P(RowWalk, ReadsTheServersTypesAsTheDriverDoes) {
    if (GetParam() != TestBackend::MariaDb)
        GTEST_SKIP() << "the column types of the server";
    c_->exec(QStringLiteral(
        "CREATE TABLE Turler (Sirano INT, Kucuk TINYINT, Isaretsiz TINYINT UNSIGNED, Kisa "
        "SMALLINT, Kisa2 SMALLINT UNSIGNED, Orta MEDIUMINT, Tam INT UNSIGNED, Buyuk BIGINT, "
        "Buyuk2 BIGINT UNSIGNED, Kesir FLOAT, Gercek DOUBLE, Ondalik DECIMAL(18,4), Sabit "
        "CHAR(5), Metin VARCHAR(40), Uzun LONGTEXT, Ikili VARBINARY(20), Veri LONGBLOB, Saat "
        "TIME, Secim ENUM('bir','iki'), Gun DATE)"));
    const QByteArray uzunIkili(70000, '\x07');
    const QString uzun = QString(QStringLiteral("ğüşıöçĞÜŞİÖÇ")).repeated(3000);
    c_->exec(
        QStringLiteral(
            "INSERT INTO Turler VALUES (1, -128, 255, -32768, 65535, -8388608, 4294967295, "
            "-9223372036854775807, 18446744073709551615, 1.5, 0.1, -12345678901234.5678, 'ab', "
            "'Şişli Ağaç', :Uzun, X'00FF00', :Veri, '-838:59:59', 'iki', '2026-12-20')"),
        {{QStringLiteral("Uzun"), uzun}, {QStringLiteral("Veri"), uzunIkili}});
    c_->exec(QStringLiteral("INSERT INTO Turler VALUES (2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e300, 0, "
                            "'', '', '', '', '', '00:00:00', 'bir', NULL)"));
    c_->exec(QStringLiteral("INSERT INTO Turler (Sirano) VALUES (3)"));
    const QString columns = QStringLiteral(
        "Sirano, Kucuk, Isaretsiz, Kisa, Kisa2, Orta, Tam, Buyuk, Buyuk2, Kesir, Gercek, "
        "Ondalik, Sabit, Metin, Uzun, Ikili, Veri, Saat, Secim, SUM(Tam) OVER () AS Toplam, "
        "Gercek * 3 AS Carpim, ':Yok' AS Duz");
    expectSameValues(threeReads(QStringLiteral("SELECT ") + columns +
                                QStringLiteral(" FROM Turler ORDER BY Sirano")));
    // Every kind of value bound, one of them twice.
    const QVariantMap values = {{QStringLiteral("Sayi"), 2},
                                {QStringLiteral("Uzun"), qint64(1) << 40},
                                {QStringLiteral("Kat"), 0.25},
                                {QStringLiteral("Dogru"), true},
                                {QStringLiteral("Yazi"), QStringLiteral("Şişli")},
                                {QStringLiteral("Ikili"), QByteArray("\x00\xff", 2)},
                                {QStringLiteral("Bos"), QVariant(QMetaType::fromType<QString>())}};
    const Reads bound = threeReads(
        QStringLiteral("SELECT Sirano, Sirano + :Sayi AS Sayi, :Uzun + Sirano AS Uzun, Gercek * "
                       ":Kat AS Carpim, CONCAT(Metin, :Yazi) AS Yazi FROM Turler WHERE (Sirano "
                       "<= :Sayi OR Metin = :Yazi) AND :Dogru AND (Ikili IS NULL OR Ikili <> "
                       ":Ikili) AND :Bos IS NULL ORDER BY Sirano"),
        values);
    expectSameValues(bound);
    ASSERT_EQ(bound.straight.size(), 2u);
    EXPECT_EQ(bound.straight[1].at(4).toString(), QStringLiteral("Şişli"));
    EXPECT_EQ(bound.straight[1].at(2).toLongLong(), (qint64(1) << 40) + 2);
    // A date column: the driver reads it, the same values.
    expectSameValues(threeReads(QStringLiteral("SELECT Sirano, Gun FROM Turler ORDER BY Sirano")));
    const Reads whole =
        threeReads(QStringLiteral("SELECT Uzun, Veri FROM Turler WHERE Sirano = 1"));
    ASSERT_EQ(whole.straight.size(), 1u);
    EXPECT_EQ(whole.straight[0].at(0).toString(), uzun);
    EXPECT_EQ(whole.straight[0].at(1).toByteArray(), uzunIkili);
}

// A read straight through left before its end, by a caller that stops or by an exception,
// leaves the connection to the next statement: its rows are gone, a save and a read after it
// run. Such a read cannot go back to its first row or count its rows.
TEST_P(RowWalk, AReadLeftEarlyLeavesTheConnectionUsable) {
    c_->beginTransaction();
    for (int i = 0; i < 3000; ++i)
        insert(QStringLiteral("Satır %1").arg(i), i, i * 0.5, 45000.0, QStringLiteral("not"));
    c_->commitTransaction();
    const QString sql = QStringLiteral("SELECT Sirano, Adi, Notlar FROM Degerler ORDER BY Sirano");
    const auto readAll = [&] {
        Query q(*c_, sql);
        q.setReadStraightThrough(true);
        int rows = 0;
        for (q.open(); !q.eof(); q.next())
            ++rows;
        return rows;
    };
    {
        Query q(*c_, sql);
        q.setReadStraightThrough(true);
        q.open();
        q.next();
        EXPECT_THROW(q.first(), DbError);
        EXPECT_THROW(q.recordCount(), DbError);
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("Satır 1"));
        q.close();
        EXPECT_TRUE(q.eof());
    }
    EXPECT_EQ(readAll(), 3000);
    EXPECT_THROW(
        {
            Query q(*c_, sql);
            q.setReadStraightThrough(true);
            for (q.open(); !q.eof(); q.next())
                if (q.value(0).toInt() == 10)
                    throw std::runtime_error("vazgeçildi");
        },
        std::runtime_error);
    insert(QStringLiteral("son"), 1, 1.0, 1.0, QVariant());
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Degerler")).toInt(), 3001);
    EXPECT_EQ(readAll(), 3001);
    // A statement the engine refuses fails as through the driver, and the next one runs.
    Query bad(*c_, QStringLiteral("SELECT Yok FROM Degerler"));
    bad.setReadStraightThrough(true);
    EXPECT_THROW(bad.open(), DbError);
    EXPECT_EQ(readAll(), 3001);
}

// A row the engine cannot give fails the read: the rows do not just end there.
TEST_P(RowWalk, ARowThatFailsRaisesAnError) {
    c_->beginTransaction();
    for (int i = 0; i < 1000; ++i)
        insert(QStringLiteral("x"), i, 0.0, 0.0, QVariant());
    c_->commitTransaction();
    // The smallest whole number has no absolute value on either engine.
    for (const bool straight : {false, true})
        for (const bool inBlocks : {false, true}) {
            SCOPED_TRACE(straight ? "straight through" : "walked");
            SCOPED_TRACE(inBlocks ? "in blocks" : "by row");
            Query q(*c_, QStringLiteral(
                             "SELECT Adet, ABS(CASE WHEN Adet = 600 THEN -9223372036854775807 "
                             "- 1 ELSE Adet END) AS Mutlak FROM Degerler ORDER BY Sirano"));
            q.setForwardOnly(true);
            q.setReadStraightThrough(straight);
            int rows = 0;
            EXPECT_THROW(
                {
                    q.open();
                    if (inBlocks)
                        for (RowBlock block(q.fieldCount()); !q.eof();)
                            rows += q.readRows(block, 250);
                    for (; !q.eof(); q.next())
                        ++rows;
                },
                DbError);
            EXPECT_LE(rows, 600);
            // The connection takes the next statement.
            EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Degerler")).toInt(), 1000);
        }
}

// A read left open when its connection closes, or closes and opens again, ends there: the
// statement and the rows the client library held for it went with that opening (on MariaDB a
// fetch on them would touch freed state). It holds for the rows walked forward, read straight
// through and kept for rewinding, which then neither rewind nor count. The connection opened
// again serves the next read.
TEST_P(RowWalk, AWalkWhoseConnectionClosedEnds) {
    c_->beginTransaction();
    for (int i = 0; i < 3000; ++i)
        insert(QStringLiteral("x"), i, 0.0, 0.0, QVariant());
    c_->commitTransaction();
    enum class Read { Kept, Walked, Straight };
    const struct {
        const char* name;
        Read read;
        bool openedAgain;
    } cases[] = {
        {"kept, closed", Read::Kept, false},
        {"walked, closed", Read::Walked, false},
        {"straight through, closed", Read::Straight, false},
        {"kept, opened again", Read::Kept, true},
        {"walked, opened again", Read::Walked, true},
        {"straight through, opened again", Read::Straight, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Query q(*c_, QStringLiteral("SELECT Adet FROM Degerler ORDER BY Sirano"));
        q.setForwardOnly(k.read != Read::Kept);
        q.setReadStraightThrough(k.read == Read::Straight);
        q.open();
        q.next();
        ASSERT_FALSE(q.eof());
        c_->disconnect();
        if (k.openedAgain) {
            ASSERT_TRUE(c_->connect());
        }
        q.next();
        EXPECT_TRUE(q.eof());
        for (int i = 0; i < 4000 && !q.eof(); ++i)
            q.next();
        EXPECT_TRUE(q.eof());
        if (k.read == Read::Kept) {
            q.first();
            EXPECT_TRUE(q.eof());
            EXPECT_EQ(q.recordCount(), 0);
        }
        q.close();
        if (!k.openedAgain) {
            ASSERT_TRUE(c_->connect());
        }
        EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Degerler")).toInt(), 3000);
        // The same text runs again on the new opening and reads every row.
        int rows = 0;
        for (q.open(); !q.eof(); q.next())
            ++rows;
        EXPECT_EQ(rows, 3000);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, RowWalk, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
