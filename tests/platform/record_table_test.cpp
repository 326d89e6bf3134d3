/*
 * Runs a table-driven record layer against each test backend. A description of fields, key,
 * counter and extra columns yields the schema, the insert and update statements, and the binding
 * and reading of plain structs. Three tables cover the key cases: a key the caller supplies, a
 * counter that is a field, and a counter the struct does not carry. The fixture declares and
 * creates them on a new database, and the tests then write, read, update, lock and remove rows,
 * checking stored columns with direct SQL. A query prepared from a table's own statement goes back
 * to that table together with the record.
 */
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/record_table.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

using namespace ormo::db;

namespace {

// A record as a record layer holds one: a key the caller takes, a running total only another
// writer moves, a mark only the insert sets, and a value derived while reading.
struct Kalem {
    // Taken from the caller, not numbered by the engine, so it must be set before an insert and be
    // unique in the table.
    int Sirano = 0;
    QString Kod; // 4
    double Tutar = 0;
    QDate Tarih;
    QDateTime Zaman;
    QString Notlar;
    // Written by the insert and read back, but left out of the update, so a stale value in a
    // record cannot overwrite the stored total.
    double Toplam = 0;
    QString Isaret; // 1
    // No column stands behind it: the table's afterRead fills it from Tutar on each read.
    double OkunanTutar = 0;
    // Outcome of the last read: 1 for a row found, -1 for none, 0 after clear.
    int Bulundu = 0;
};

// Built on the first call and shared from then on. Durum belongs to no member: its value is fixed
// SQL text, 1 on insert and 2 on update, so whoever declares the table must add that column.
const RecordTable<Kalem>& kalemler() {
    static const RecordTable<Kalem> t({
        .table = QStringLiteral("Kalem"),
        .key = QStringLiteral("Sirano"),
        .fields = {{"Sirano", &Kalem::Sirano},
                   {"Kod", &Kalem::Kod, 4},
                   {"Tutar", &Kalem::Tutar},
                   {"Tarih", &Kalem::Tarih},
                   {"Zaman", &Kalem::Zaman},
                   {"Notlar", &Kalem::Notlar},
                   {"Toplam", &Kalem::Toplam}},
        .uniqueKey = true,
        .insertOnly = {{"Isaret", &Kalem::Isaret, 1}},
        .onInsert = {{QStringLiteral("Durum"), QStringLiteral("1")}},
        .onUpdate = {{QStringLiteral("Durum"), QStringLiteral("2")}},
        .keptOnUpdate = {QStringLiteral("Toplam")},
        .afterRead = [](const Query&, Kalem& k) { k.OkunanTutar = k.Tutar; },
    });
    return t;
}

// Rows the engine numbers; a missing one is marked 255.
struct Satir {
    // Both the key and the engine's counter; insertNumbered writes the new number back here.
    int No = 0;
    int Kalemno = 0;
    double Miktar = 0;
    int Bulundu = 0;
};

// With the counter listed among the fields, a read returns it and an update can find its row by
// it.
const RecordTable<Satir>& satirlar() {
    static const RecordTable<Satir> t({
        .table = QStringLiteral("Satir"),
        .key = QStringLiteral("No"),
        .fields = {{"No", &Satir::No}, {"Kalemno", &Satir::Kalemno}, {"Miktar", &Satir::Miktar}},
        .counter = QStringLiteral("No"),
        .notFound = 255,
    });
    return t;
}

// A card found by its code; its counter key is not carried.
struct Kutu {
    QString Kod; // 4
    QString Adi; // 20
    int Bulundu = 0;
};

// Sirano is named as counter but is not a field, so the declaration adds the column by itself.
// Rows go by Kod, for which no unique index is declared.
const RecordTable<Kutu>& kutular() {
    static const RecordTable<Kutu> t({
        .table = QStringLiteral("Kutu"),
        .key = QStringLiteral("Kod"),
        .fields = {{"Kod", &Kutu::Kod, 4}, {"Adi", &Kutu::Adi, 20}},
        .counter = QStringLiteral("Sirano"),
    });
    return t;
}

// Only the columns wanted under the lock; the locked read takes its own field list, so the struct
// need not be the table's record type.
struct KalemKilitli {
    double Tutar = 0;
    double Toplam = 0;
};

const Fields<KalemKilitli>& kilitliAlanlar() {
    static const Fields<KalemKilitli> f = {{"Tutar", &KalemKilitli::Tutar},
                                           {"Toplam", &KalemKilitli::Toplam}};
    return f;
}

// Toplam 7 and Isaret x are the same for each record, and the tests below count on them. A kod
// longer than four characters is allowed on purpose, to show the cut.
Kalem kalem(int sirano, const QString& kod, double tutar) {
    Kalem k;
    k.Sirano = sirano;
    k.Kod = kod;
    k.Tutar = tutar;
    k.Tarih = QDate(2026, 3, 14);
    k.Zaman = QDateTime(QDate(2026, 3, 14), QTime(9, 30));
    k.Notlar = QStringLiteral("Uzun bir açıklama");
    k.Toplam = 7;
    k.Isaret = QStringLiteral("x");
    return k;
}

class RecordTableTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        Schema schema;
        // Durum is in no field list, yet the insert and update statements set it, so it is added
        // to the declaration by hand.
        kalemler().declare(schema).integer(QStringLiteral("Durum"));
        satirlar().declare(schema);
        kutular().declare(schema);
        createSchema(*c_, schema);
        schema_ = std::move(schema);
    }

    // Reads the stored value by plain SQL, so a write is checked without relying on the record
    // layer's own read.
    QVariant value(const QString& sql) { return c_->scalar(sql); }

    // Declared before the connection, so it is destroyed after it.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
    Schema schema_;
};

TEST_P(RecordTableTest, TheDeclarationFollowsTheFieldsWithACounterOutsideThemFirst) {
    const TableDef& kalem = *schema_.find(QStringLiteral("Kalem"));
    ASSERT_EQ(kalem.indexes.size(), 1u);
    EXPECT_EQ(kalem.indexes[0].columns, QStringList{QStringLiteral("Sirano")});
    EXPECT_TRUE(kalem.indexes[0].unique);
    EXPECT_TRUE(schema_.find(QStringLiteral("Kutu"))->indexes.empty());

    using Column = std::tuple<std::string, ColumnType, int>;
    const auto columns = [this](const char* table) {
        std::vector<Column> s;
        for (const ColumnDef& c : schema_.find(QString::fromLatin1(table))->columns)
            s.emplace_back(c.name.toStdString(), c.type, c.width);
        return s;
    };
    // The column type follows the member's type: QString with a width gives Text, without one
    // Memo, and both QDate and QDateTime give Date. Insert-only columns come after the fields, and
    // Durum, added by the fixture, comes last.
    EXPECT_EQ(columns("Kalem"), (std::vector<Column>{{"Sirano", ColumnType::Integer, 0},
                                                     {"Kod", ColumnType::Text, 4},
                                                     {"Tutar", ColumnType::Double, 0},
                                                     {"Tarih", ColumnType::Date, 0},
                                                     {"Zaman", ColumnType::Date, 0},
                                                     {"Notlar", ColumnType::Memo, 0},
                                                     {"Toplam", ColumnType::Double, 0},
                                                     {"Isaret", ColumnType::Text, 1},
                                                     {"Durum", ColumnType::Integer, 0}}));
    // No is an int member like Kalemno, but being named as the counter makes its column a Counter.
    EXPECT_EQ(columns("Satir"), (std::vector<Column>{{"No", ColumnType::Counter, 0},
                                                     {"Kalemno", ColumnType::Integer, 0},
                                                     {"Miktar", ColumnType::Double, 0}}));
    EXPECT_EQ(columns("Kutu"), (std::vector<Column>{{"Sirano", ColumnType::Counter, 0},
                                                    {"Kod", ColumnType::Text, 4},
                                                    {"Adi", ColumnType::Text, 20}}));
}

TEST_P(RecordTableTest, ARowWrittenWithItsKeyReadsBackAndUpdatesLeaveKeptColumns) {
    Query ekle(*c_, kalemler().insertSql());
    Kalem a = kalem(10, QStringLiteral("ABCDE"), 12.5);
    kalemler().write(ekle, a);
    kalemler().write(ekle, kalem(11, QStringLiteral("B"), 3));

    Query q(*c_);
    Kalem okunan;
    kalemler().read(10, q, okunan);
    // The read closes the query behind it, which lets the same q serve the later remove and read.
    EXPECT_FALSE(q.isOpen());
    EXPECT_EQ(okunan.Bulundu, 1);
    EXPECT_EQ(okunan.Sirano, 10);
    // ABCDE was written; the width of 4 cuts it to ABCD rather than refusing it.
    EXPECT_EQ(okunan.Kod, QStringLiteral("ABCD"));
    EXPECT_EQ(okunan.Tutar, 12.5);
    EXPECT_EQ(okunan.OkunanTutar, 12.5);
    EXPECT_EQ(okunan.Tarih, QDate(2026, 3, 14));
    EXPECT_EQ(okunan.Zaman, QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
    EXPECT_EQ(okunan.Notlar, QStringLiteral("Uzun bir açıklama"));
    EXPECT_EQ(okunan.Toplam, 7);
    // An insert-only column is not read back: the record stays empty although the row holds x.
    EXPECT_TRUE(okunan.Isaret.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT Isaret FROM Kalem WHERE Sirano = 10")).toString(),
              QStringLiteral("x"));
    EXPECT_EQ(value(QStringLiteral("SELECT Durum FROM Kalem WHERE Sirano = 10")).toInt(), 1);

    // Three changes, of which only Tutar may reach the row: Toplam is kept on update and Isaret is
    // insert-only, so 7 and x stay stored while Durum goes from 1 to 2.
    okunan.Tutar = 20;
    okunan.Toplam = 99;
    okunan.Isaret = QStringLiteral("y");
    Query duzelt(*c_, kalemler().updateSql());
    kalemler().write(duzelt, okunan);
    EXPECT_EQ(value(QStringLiteral("SELECT Tutar FROM Kalem WHERE Sirano = 10")).toDouble(), 20);
    EXPECT_EQ(value(QStringLiteral("SELECT Toplam FROM Kalem WHERE Sirano = 10")).toDouble(), 7);
    EXPECT_EQ(value(QStringLiteral("SELECT Isaret FROM Kalem WHERE Sirano = 10")).toString(),
              QStringLiteral("x"));
    EXPECT_EQ(value(QStringLiteral("SELECT Durum FROM Kalem WHERE Sirano = 10")).toInt(), 2);
    // The update is bound to the record's key, so the neighbouring row keeps its 3.
    EXPECT_EQ(value(QStringLiteral("SELECT Tutar FROM Kalem WHERE Sirano = 11")).toDouble(), 3);

    // Any query's current row reads the same way.
    Query liste(*c_, QStringLiteral("SELECT * FROM Kalem ORDER BY Sirano DESC"));
    liste.open();
    Kalem ilk;
    // Fills the record from the row the query stands on, here 11 because of the descending order;
    // opening and closing the query stays with the caller.
    kalemler().readRow(liste, ilk);
    EXPECT_EQ(ilk.Sirano, 11);
    EXPECT_EQ(ilk.Bulundu, 1);
    liste.close();

    kalemler().remove(10, q);
    EXPECT_FALSE(q.isOpen());
    kalemler().read(10, q, okunan);
    EXPECT_EQ(okunan.Bulundu, -1);
    EXPECT_EQ(okunan.Tutar, 20); // a missing row leaves the record as it was
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kalem")).toInt(), 1);

    kalemler().clear(okunan);
    EXPECT_EQ(okunan.Bulundu, 0);
    EXPECT_EQ(okunan.Sirano, 0);
    EXPECT_TRUE(okunan.Kod.isEmpty());
}

TEST_P(RecordTableTest, TheEngineNumbersRowsWhoseCounterIsAField) {
    Query ekle(*c_, satirlar().insertSql());
    Satir s1;
    s1.No = 500; // the engine's number wins over whatever the record held
    s1.Kalemno = 1;
    s1.Miktar = 2;
    satirlar().insertNumbered(ekle, s1);
    // The copy carries the number of s1, yet its insert must still get a new, higher one.
    Satir s2 = s1;
    satirlar().insertNumbered(ekle, s2);
    EXPECT_GT(s1.No, 0);
    EXPECT_NE(s1.No, 500);
    EXPECT_GT(s2.No, s1.No);

    s2.Miktar = 8;
    Query duzelt(*c_, satirlar().updateSql());
    satirlar().write(duzelt, s2);
    Query q(*c_);
    Satir okunan;
    satirlar().read(s2.No, q, okunan);
    EXPECT_EQ(okunan.Bulundu, 1);
    EXPECT_EQ(okunan.Miktar, 8);
    satirlar().read(s1.No, q, okunan);
    EXPECT_EQ(okunan.Miktar, 2);
    // One past the last number given, so no row has it and the table's own mark 255 is set instead
    // of -1.
    satirlar().read(s2.No + 1, q, okunan);
    EXPECT_EQ(okunan.Bulundu, 255);
}

TEST_P(RecordTableTest, SeveralRowsGoInOneStatementWithTheirInsertValues) {
    const std::vector<Kalem> yeni = {kalem(1, QStringLiteral("ABCDEF"), 5),
                                     kalem(2, QStringLiteral("B"), 6)};
    // The statement is built for a fixed number of rows, so the count given here matches the size
    // of the vector.
    Query ekle(*c_, kalemler().insertManySql(2));
    kalemler().insertMany(ekle, yeni);
    Query q(*c_);
    Kalem okunan;
    kalemler().read(1, q, okunan);
    EXPECT_EQ(okunan.Kod, QStringLiteral("ABCD")); // cut to its width, as one row is
    EXPECT_EQ(okunan.Zaman, yeni[0].Zaman);
    kalemler().read(2, q, okunan);
    EXPECT_EQ(okunan.Tutar, 6);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kalem WHERE Durum = 1 AND Isaret = 'x'"))
                  .toInt(),
              2);

    // The engine numbers its counter column on each row.
    Satir s;
    s.Miktar = 3;
    // Three identical records with No 0: only numbers given by the engine can make the rows
    // distinct. With the single row below that makes 3 + 1 = 4.
    const std::vector<Satir> satir(3, s);
    Query toplu(*c_, satirlar().insertManySql(3));
    satirlar().insertMany(toplu, satir);
    Query tek(*c_, satirlar().insertManySql(1)); // a last statement of one row
    satirlar().insertMany(tek, std::span<const Satir>(satir.data(), 1));
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(DISTINCT No) FROM Satir WHERE Miktar = 3")).toInt(), 4);
}

TEST_P(RecordTableTest, RowsGoByTheirCodeWhenTheCounterIsNotCarried) {
    Query ekle(*c_, kutular().insertSql());
    kutular().write(ekle, Kutu{QStringLiteral("K1"), QStringLiteral("Merkez")});
    kutular().write(ekle, Kutu{QStringLiteral("K2"), QStringLiteral("Şube")});
    // Kutu has no member for Sirano; the second row got 2 from the engine.
    EXPECT_EQ(value(QStringLiteral("SELECT Sirano FROM Kutu WHERE Kod = 'K2'")).toInt(), 2);

    Query duzelt(*c_, kutular().updateSql());
    kutular().write(duzelt, Kutu{QStringLiteral("K1"), QStringLiteral("Ana kasa")});
    Query q(*c_);
    Kutu okunan;
    kutular().read(QStringLiteral("K1"), q, okunan);
    EXPECT_EQ(okunan.Bulundu, 1);
    EXPECT_EQ(okunan.Adi, QStringLiteral("Ana kasa"));
    kutular().read(QStringLiteral("K2"), q, okunan);
    EXPECT_EQ(okunan.Adi, QStringLiteral("Şube"));

    kutular().remove(QStringLiteral("K1"), q);
    kutular().read(QStringLiteral("K1"), q, okunan);
    EXPECT_EQ(okunan.Bulundu, -1);
}

TEST_P(RecordTableTest, ALockedReadKeepsOtherWritersOffTheRowUntilCommit) {
    Query ekle(*c_, kalemler().insertSql());
    kalemler().write(ekle, kalem(1, QStringLiteral("A"), 40));

    ConnectionTarget target = db_->target();
    // A blocked write on the second connection should fail at once instead of waiting for a lock
    // that this same thread holds.
    target.busyTimeoutMs = 0;
    Connection other(QStringLiteral("diger"));
    other.setTarget(target);
    ASSERT_TRUE(other.connect());
    // InnoDB waits 50 seconds for a row lock by default; one second keeps the expected failure
    // short.
    if (GetParam() == TestBackend::MariaDb)
        other.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    const QString change = QStringLiteral("UPDATE Kalem SET Tutar = 1 WHERE Sirano = 1");

    {
        Transaction save(*c_);
        Query q(*c_);
        KalemKilitli k;
        // A missing row gives false, not an exception, and the transaction stays usable for the
        // next read.
        EXPECT_FALSE(kalemler().readLocked(q, 2, kilitliAlanlar(), k));
        ASSERT_TRUE(kalemler().readLocked(q, 1, kilitliAlanlar(), k));
        EXPECT_EQ(k.Tutar, 40);
        EXPECT_EQ(k.Toplam, 7);
        // The row is locked although it was only read, so the other connection's update fails
        // while the transaction is open.
        EXPECT_THROW(other.exec(change), DbError);
        save.commit();
    }
    // The very statement refused above now succeeds, so the lock alone had stopped it: Tutar goes
    // from 40 to 1.
    other.exec(change);
    EXPECT_EQ(value(QStringLiteral("SELECT Tutar FROM Kalem WHERE Sirano = 1")).toDouble(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, RecordTableTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
