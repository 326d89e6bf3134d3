#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/schema_upgrade.h"
#include "platform/db/table_def.h"
#include "support/db/query_plan.h"
#include "support/db/test_backends.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

// Today's declarations: a card table with a key, a text, an amount, a date, a flag, a memo and
// a unique index (and, when asked, two retired indexes); a type table with fixed rows.
Schema declared(bool retiring = false) {
    Schema s;
    TableDef& kart = s.table(QStringLiteral("Kart"));
    if (retiring)
        kart.retireIndex(QStringLiteral("KodSira")).retireIndex(QStringLiteral("Hic"));
    kart.counter(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 10)
        .real(QStringLiteral("Bakiye"))
        .date(QStringLiteral("Tarih"))
        .integer(QStringLiteral("Durum"))
        .memo(QStringLiteral("Notlar"))
        .index(QStringLiteral("Kod"), {QStringLiteral("Kod")}, true);
    s.table(QStringLiteral("Tip"))
        .integer(QStringLiteral("No"))
        .text(QStringLiteral("Ad"), 20)
        .index(QStringLiteral("No"), {QStringLiteral("No")})
        .row({1, QStringLiteral("Bir")})
        .row({2, QStringLiteral("İki")});
    return s;
}

// What an older program declared: the card without its last three columns and its index, plus a
// column nobody declares any more; no type table.
Schema older() {
    Schema s;
    s.table(QStringLiteral("Kart"))
        .counter(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 10)
        .real(QStringLiteral("Bakiye"))
        .text(QStringLiteral("Eski"), 10);
    return s;
}

class SchemaUpgrade : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        createSchema(*c_, older());
        c_->exec(QStringLiteral("INSERT INTO Kart (Kod, Bakiye, Eski) VALUES ('A1', 12.5, 'x'), "
                                "('B2', -3, 'y')"));
    }
    int count(const QString& sql) { return c_->scalar(sql).toInt(); }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
};

TEST_P(SchemaUpgrade, AddsTablesColumnsAndIndexesAndKeepsEveryRowAndColumn) {
    const Schema schema = declared();
    const SchemaGap gap = schemaGap(*c_, schema);
    ASSERT_EQ(gap.tables.size(), 1u);
    EXPECT_EQ(gap.tables[0]->name, QStringLiteral("Tip"));
    ASSERT_EQ(gap.columns.size(), 3u);
    EXPECT_EQ(gap.columns[0].second->name, QStringLiteral("Tarih"));
    EXPECT_EQ(gap.columns[2].second->name, QStringLiteral("Notlar"));
    ASSERT_EQ(gap.indexes.size(), 1u);
    EXPECT_EQ(gap.indexes[0].second->name, QStringLiteral("Kod"));

    int stamps = 0;
    const SchemaGap added = upgradeSchema(*c_, schema, [&] { ++stamps; });
    EXPECT_EQ(added.tables.size() + added.columns.size() + added.indexes.size(), 5u);
    EXPECT_EQ(stamps, 1);
    EXPECT_TRUE(schemaGap(*c_, schema).empty());
    EXPECT_FALSE(c_->tableExists(QStringLiteral("Tip_ormo_yeni")));

    // Old rows keep their values and read the empty value of each new column, not NULL.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kart WHERE Tarih = 0 AND Durum = 0 AND "
                                   "Notlar = ''")),
              2);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Bakiye FROM Kart WHERE Kod = 'A1'")).toDouble(),
              12.5);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Eski FROM Kart WHERE Kod = 'B2'")).toString(),
              QStringLiteral("y"));
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Ad FROM Tip WHERE No = 2")).toString(),
              QStringLiteral("İki"));
    // The key goes on numbering after the old rows; the unique index is in force.
    c_->exec(QStringLiteral("INSERT INTO Kart (Kod) VALUES ('C3')"));
    EXPECT_EQ(count(QStringLiteral("SELECT Sirano FROM Kart WHERE Kod = 'C3'")), 3);
    EXPECT_THROW(c_->exec(QStringLiteral("INSERT INTO Kart (Kod) VALUES ('A1')")), DbError);

    // Nothing lacks any more: a second run adds nothing.
    EXPECT_TRUE(upgradeSchema(*c_, schema).empty());
}

TEST_P(SchemaUpgrade, ARunThatFailsIsCompletedByTheNext) {
    const Schema schema = declared();
    EXPECT_THROW(
        upgradeSchema(*c_, schema, [] { throw DbError(QStringLiteral("damga yazılamadı")); }),
        DbError);
    // One transaction where the engine allows: nothing of the failed run stays.
    if (c_->dialect().tableCreationIsTransactional()) {
        EXPECT_EQ(schemaGap(*c_, schema).columns.size(), 3u);
    }
    upgradeSchema(*c_, schema);
    EXPECT_TRUE(schemaGap(*c_, schema).empty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tip")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kart")), 2);
}

TEST_P(SchemaUpgrade, AKeyColumnCannotBeAddedToATableWithRowsAndNothingChanges) {
    Schema schema = declared();
    Schema keyed;
    keyed.table(QStringLiteral("Kart"))
        .counter(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 10)
        .real(QStringLiteral("Bakiye"))
        .text(QStringLiteral("Eski"), 10)
        .text(QStringLiteral("Yeni"), 10);
    keyed.table(QStringLiteral("Tip")) = *schema.find(QStringLiteral("Tip"));
    keyed.table(QStringLiteral("Liste")).counter(QStringLiteral("Sirano"));
    c_->exec(QStringLiteral("CREATE TABLE Liste (Ad VARCHAR(10))"));
    EXPECT_THROW(upgradeSchema(*c_, keyed), DbError);
    const SchemaGap gap = schemaGap(*c_, keyed);
    EXPECT_EQ(gap.tables.size(), 1u);
    EXPECT_EQ(gap.columns.size(), 2u);
}

TEST_P(SchemaUpgrade, ARetiredIndexIsDroppedWhereADatabaseStillHasIt) {
    TableDef eski = *older().find(QStringLiteral("Kart"));
    eski.index(QStringLiteral("KodSira"), {QStringLiteral("Kod"), QStringLiteral("Sirano")});
    createIndex(*c_, eski, eski.indexes.back());
    const Schema schema = declared(true);
    const SchemaGap gap = schemaGap(*c_, schema);
    ASSERT_EQ(gap.retired.size(), 1u);
    EXPECT_EQ(gap.retired[0].second, QStringLiteral("KodSira"));

    upgradeSchema(*c_, schema);
    EXPECT_TRUE(schemaGap(*c_, schema).empty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kart")), 2);
    // The name is free again: the index could be declared anew.
    createIndex(*c_, eski, eski.indexes.back());
}

// An expense table as an older program declared it: the key kept as text, a short code, the
// amount a whole number, the key's index not unique and the date's index over the key alone.
Schema olderExpenses() {
    Schema s;
    s.table(QStringLiteral("Gider"))
        .text(QStringLiteral("Sirano"), 10)
        .text(QStringLiteral("Kod"), 4)
        .integer(QStringLiteral("Tutar"))
        .text(QStringLiteral("Aciklama"), 10)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")})
        .index(QStringLiteral("Tarih"), {QStringLiteral("Sirano")});
    return s;
}

Schema expenses() {
    Schema s;
    s.table(QStringLiteral("Gider"))
        .integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 20)
        .real(QStringLiteral("Tutar"))
        .date(QStringLiteral("Tarih"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Tarih"), {QStringLiteral("Tarih"), QStringLiteral("Sirano")});
    return s;
}

QStringList names(const auto& pairs) {
    QStringList l;
    for (const auto& [table, item] : pairs)
        l << item->name;
    return l;
}

TEST_P(SchemaUpgrade, ChangesColumnTypesAndIndexColumnsWhereTheDeclarationDiffersKeepingTheRows) {
    createSchema(*c_, olderExpenses());
    c_->exec(QStringLiteral("INSERT INTO Gider (Sirano, Kod, Tutar, Aciklama) VALUES ('7', 'AB', "
                            "12, 'x'), ('', 'CD', 3, 'y')"));
    const Schema schema = expenses();
    const SchemaGap gap = schemaGap(*c_, schema);
    // Where the engine keeps a text's width, the code is widened too.
    const QStringList retyped =
        c_->dialect().isMariaDb()
            ? QStringList{QStringLiteral("Sirano"), QStringLiteral("Kod"), QStringLiteral("Tutar")}
            : QStringList{QStringLiteral("Sirano"), QStringLiteral("Tutar")};
    EXPECT_EQ(names(gap.retyped), retyped);
    EXPECT_EQ(names(gap.rebuilt), (QStringList{QStringLiteral("Sirano"), QStringLiteral("Tarih")}));
    EXPECT_EQ(names(gap.columns), QStringList{QStringLiteral("Tarih")});

    upgradeSchema(*c_, schema);
    EXPECT_TRUE(schemaGap(*c_, schema).empty());
    EXPECT_FALSE(c_->tableExists(QStringLiteral("Gider_ormo_yeni")));
    // Every row and every column stays, the one nobody declares any more included; the empty
    // key reads 0, as the record layer writes an empty number.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Gider WHERE Sirano = 7 AND Kod = 'AB' "
                                   "AND Tutar = 12 AND Aciklama = 'x' AND Tarih = 0")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Gider WHERE Sirano = 0 AND Kod = 'CD' "
                                   "AND Aciklama = 'y'")),
              1);
    // The columns hold what they are declared to: a fraction, a long code; the key is unique.
    c_->exec(QStringLiteral("INSERT INTO Gider (Sirano, Kod, Tutar) VALUES (8, "
                            "'ABCDEFGHIJKLMNOPQRST', 2.75)"));
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Kod FROM Gider WHERE Sirano = 8")).toString(),
              QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Tutar FROM Gider WHERE Sirano = 8")).toDouble(),
              2.75);
    EXPECT_THROW(c_->exec(QStringLiteral("INSERT INTO Gider (Sirano) VALUES (7)")), DbError);
    EXPECT_TRUE(upgradeSchema(*c_, schema).empty());
}

// Values an order reads over an index, derived from a row's columns: a balance and the start
// of a long text. A company whose table has rows gets them with their indexes, and the order
// reads the rows over the index, sorting none; a second upgrade finds nothing to do.
TEST_P(SchemaUpgrade, DerivedValuesReachACompanyAndItsOrdersReadTheirIndexes) {
    const DerivedDef bakiye{QStringLiteral("Bakiyesira"), QStringLiteral("%1.Borc - %1.Alacak")};
    const DerivedDef not_{QStringLiteral("Notsira"), QStringLiteral("%1.Notlar"), ColumnType::Text,
                          4};
    const auto hesap = [&](bool derived) {
        Schema s;
        TableDef& t = s.table(QStringLiteral("Hesap"))
                          .counter(QStringLiteral("Sirano"))
                          .text(QStringLiteral("Kod"), derived ? 10 : 3)
                          .real(QStringLiteral("Borc"))
                          .real(QStringLiteral("Alacak"))
                          .memo(QStringLiteral("Notlar"));
        if (derived)
            t.derive(bakiye)
                .derive(not_)
                .index(QStringLiteral("BakiyeSira"), {bakiye.name, QStringLiteral("Sirano")})
                .index(QStringLiteral("NotSira"), {not_.name, QStringLiteral("Sirano")});
        return s;
    };
    createSchema(*c_, hesap(false));
    c_->exec(QStringLiteral("INSERT INTO Hesap (Kod, Borc, Alacak, Notlar) VALUES ('A', 10, 2, "
                            "'kalemlik'), ('B', 1, 5, 'defter'), ('C', 4, 0, 'kalem')"));
    const Schema schema = hesap(true);
    const SchemaGap gap = schemaGap(*c_, schema);
    // The server keeps each in a column of its own; the file engine indexes the expression.
    EXPECT_EQ(gap.derived.size(), c_->dialect().isMariaDb() ? 2u : 0u);
    EXPECT_EQ(names(gap.indexes),
              (QStringList{QStringLiteral("BakiyeSira"), QStringLiteral("NotSira")}));
    upgradeSchema(*c_, schema);
    EXPECT_TRUE(schemaGap(*c_, schema).empty());

    // A row written without them has them, and a select of every column does not show them.
    c_->exec(QStringLiteral("INSERT INTO Hesap (Kod, Borc, Alacak, Notlar) VALUES ('D', 0, 1, "
                            "'defterler')"));
    Query hepsi(*c_, QStringLiteral("SELECT * FROM Hesap"));
    hepsi.open();
    EXPECT_EQ(hepsi.fieldCount(), 5);
    hepsi.close();
    const Dialect& d = c_->dialect();
    const auto sira = [&](const DerivedDef& v) {
        const QString sql = QStringLiteral("SELECT Hesap.Kod FROM Hesap ORDER BY ") +
                            d.derivedTerm(v, QStringLiteral("Hesap")) +
                            QStringLiteral(", Hesap.Sirano LIMIT 10");
        QStringList kodlar;
        Query q(*c_, sql);
        for (q.open(); !q.eof(); q.next())
            kodlar << q.value(0).toString();
        q.close();
        if (d.isSqlite()) {
            EXPECT_FALSE(explainStatement(*c_, sql, {}).sortsTable) << sql.toStdString();
        }
        return kodlar.join(QString());
    };
    EXPECT_EQ(sira(bakiye), QStringLiteral("BDCA"));
    // The server orders the notes by as many characters as it keeps of them, the key after.
    EXPECT_EQ(sira(not_), d.isMariaDb() ? QStringLiteral("BDAC") : QStringLiteral("BDCA"));
    EXPECT_TRUE(upgradeSchema(*c_, schema).empty());
}

// Rows that already share a number keep it: the index stays as the database has it, and the
// rest of the upgrade is done.
TEST_P(SchemaUpgrade, AnIndexStaysNotUniqueWhileRowsShareItsKey) {
    createSchema(*c_, olderExpenses());
    c_->exec(QStringLiteral("INSERT INTO Gider (Sirano, Kod, Tutar) VALUES ('7', 'AB', 1), ('7', "
                            "'CD', 2)"));
    const Schema schema = expenses();
    const SchemaGap done = upgradeSchema(*c_, schema);
    EXPECT_EQ(names(done.rebuilt), QStringList{QStringLiteral("Tarih")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Gider WHERE Sirano = 7")), 2);
    const SchemaGap left = schemaGap(*c_, schema);
    EXPECT_EQ(names(left.rebuilt), QStringList{QStringLiteral("Sirano")});
    EXPECT_TRUE(left.retyped.empty());
    EXPECT_TRUE(left.columns.empty());
}

// A table of kinds that an older program made without its rows gets them; one that holds rows,
// or is not marked, keeps what it has.
TEST_P(SchemaUpgrade, AnEmptyTableOfKindsGetsItsFixedRows) {
    const auto tip = [](Schema& s, const QString& ad, bool tohumla) {
        TableDef& t = s.table(ad)
                          .integer(QStringLiteral("No"))
                          .text(QStringLiteral("Ad"), 20)
                          .row({1, QStringLiteral("Bir")})
                          .row({2, QStringLiteral("İki")});
        if (tohumla)
            t.seedIfEmpty();
    };
    Schema eski;
    eski.table(QStringLiteral("Bos")).integer(QStringLiteral("No")).text(QStringLiteral("Ad"), 20);
    eski.table(QStringLiteral("Dolu")).integer(QStringLiteral("No")).text(QStringLiteral("Ad"), 20);
    eski.table(QStringLiteral("Isaretsiz"))
        .integer(QStringLiteral("No"))
        .text(QStringLiteral("Ad"), 20);
    createSchema(*c_, eski);
    c_->exec(QStringLiteral("INSERT INTO Dolu (No, Ad) VALUES (7, 'Yedi')"));
    Schema yeni = older();
    tip(yeni, QStringLiteral("Bos"), true);
    tip(yeni, QStringLiteral("Dolu"), true);
    tip(yeni, QStringLiteral("Isaretsiz"), false);
    const SchemaGap gap = schemaGap(*c_, yeni);
    ASSERT_EQ(gap.seeded.size(), 1u);
    EXPECT_EQ(gap.seeded[0]->name, QStringLiteral("Bos"));
    upgradeSchema(*c_, yeni);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Bos")), 2);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Ad FROM Bos WHERE No = 2")).toString(),
              QStringLiteral("İki"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Dolu")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Isaretsiz")), 0);
    EXPECT_TRUE(schemaGap(*c_, yeni).empty());
}

// A table of kinds known by their key gets the kinds a later version adds; the rows it has,
// edited or its own, stay as they are.
TEST_P(SchemaUpgrade, KindsAddedLaterReachACompanyThatHasTheEarlierOnes) {
    Schema eski;
    eski.table(QStringLiteral("Turler"))
        .integer(QStringLiteral("No"))
        .text(QStringLiteral("Ad"), 20)
        .index(QStringLiteral("No"), {QStringLiteral("No")}, true);
    createSchema(*c_, eski);
    c_->exec(QStringLiteral("INSERT INTO Turler (No, Ad) VALUES (1, 'Bir değişti'), (9, 'Kendi')"));
    Schema yeni = older();
    yeni.table(QStringLiteral("Turler"))
        .integer(QStringLiteral("No"))
        .text(QStringLiteral("Ad"), 20)
        .index(QStringLiteral("No"), {QStringLiteral("No")}, true)
        .seedMissingBy(QStringLiteral("No"))
        .row({1, QStringLiteral("Bir")})
        .row({2, QStringLiteral("İki")})
        .row({3, QStringLiteral("Üç")});
    const SchemaGap gap = schemaGap(*c_, yeni);
    ASSERT_EQ(gap.completed.size(), 1u);
    upgradeSchema(*c_, yeni);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Turler")), 4);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Ad FROM Turler WHERE No = 1")).toString(),
              QStringLiteral("Bir değişti"));
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Ad FROM Turler WHERE No = 3")).toString(),
              QStringLiteral("Üç"));
    EXPECT_TRUE(schemaGap(*c_, yeni).empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaUpgrade, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
