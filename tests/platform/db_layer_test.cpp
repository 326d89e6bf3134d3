/*
 * Runs the database layer against each backend that testBackends() gives and compares what comes
 * back with values worked out by hand. A fixture test starts with its own TestDatabase and one
 * table, Ornek, fills it through insert(), exec() or insertRows(), and reads it back over c_;
 * where two users matter, a second connection to the same database does the other part. Counters
 * and a statement watch on the connection show how a result was reached, not just what it was. The
 * serial date test needs no database, and the commit test with an open reader builds its own
 * SQLite connections.
 */
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace ormo::db;

namespace {

// The tests lean on this shape: Sirano is filled by the engine, so the first rows of a new table
// get the keys 1, 2, 3, and the index on Adi is named later as Ornek_Adi in an index hint. It is a
// function because the test that switches databases creates the same table a second time.
TableDef sampleTable() {
    TableDef t;
    t.name = QStringLiteral("Ornek");
    t.counter(QStringLiteral("Sirano"))
        .text(QStringLiteral("Adi"), 10)
        .integer(QStringLiteral("Adet"))
        .real(QStringLiteral("Tutar"))
        .date(QStringLiteral("Tarih"))
        .memo(QStringLiteral("Notlar"))
        .yesNo(QStringLiteral("Aktif"))
        .index(QStringLiteral("Adi"), {QStringLiteral("Adi")});
    return t;
}

class DbLayer : public ::testing::TestWithParam<TestBackend> {
protected:
    // The backend check comes first, since the lines after it create and open a database of that
    // backend.
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        createTable(*c_, sampleTable());
    }

    // Leaves Sirano to the engine and Notlar NULL, and gives each row the same date, 5 March 2024.
    // It runs on c_, so a row inserted while a Transaction on c_ is open belongs to that save and
    // goes with it on a rollback.
    void insert(const QString& name, int count = 0, double amount = 0) {
        Query q(*c_, QStringLiteral("INSERT INTO Ornek (Adi, Adet, Tutar, Tarih, Aktif) "
                                    "VALUES (:Adi, :Adet, :Tutar, :Tarih, 1)"));
        q.bind(QStringLiteral("Adi"), name)
            .bind(QStringLiteral("Adet"), count)
            .bind(QStringLiteral("Tutar"), amount)
            .bindDate(QStringLiteral("Tarih"), QDate(2024, 3, 5));
        q.execSql();
    }

    // Counts over c_, so it includes the rows of a save still open there, and under a snapshot
    // read it counts what the snapshot shows.
    int rowCount() { return c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt(); }

    // Declared before c_ so that it is destroyed after it: the connection closes while its
    // database still exists.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
};

// The first row holds a value in each column read back; the second sets Adi alone, so its other
// columns are NULL and must read as 0, an empty text and an invalid date. The cut to 7 counts
// characters, not bytes: "Çiçekçilik" gives "Çiçekçi", although Ç and ç take two bytes each in
// UTF-8.
TEST_P(DbLayer, TypedReadsCutTextAndTurnNullsIntoZero) {
    insert(QStringLiteral("Çiçekçilik"), 7, 12.5);
    c_->exec(QStringLiteral("INSERT INTO Ornek (Adi) VALUES ('x')"));
    Query q(*c_, QStringLiteral("SELECT * FROM Ornek ORDER BY Sirano"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asText(QStringLiteral("Adi"), 7), QStringLiteral("Çiçekçi"));
    EXPECT_EQ(q.asText(QStringLiteral("Adi")), QStringLiteral("Çiçekçilik"));
    EXPECT_EQ(q.asInt(QStringLiteral("Adet")), 7);
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Tutar")), 12.5);
    EXPECT_EQ(q.asDate(QStringLiteral("Tarih")), QDate(2024, 3, 5));
    q.next();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Adet")), 0);
    EXPECT_EQ(q.asText(QStringLiteral("Notlar")), QString());
    EXPECT_FALSE(q.asDate(QStringLiteral("Tarih")).isValid());
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.recordCount(), 2);
}

// The two errors come at different moments. The first statement is valid and opens, so the unknown
// field is refused when it is read; the second is refused by open(), while constructing the query
// with the bad text raises nothing.
TEST_P(DbLayer, MissingFieldAndBadSqlRaiseEngineErrors) {
    insert(QStringLiteral("a"));
    Query q(*c_, QStringLiteral("SELECT Adi FROM Ornek"));
    q.open();
    EXPECT_THROW(q.asInt(QStringLiteral("Yok")), DbError);
    Query bad(*c_, QStringLiteral("SELECT FROM WHERE"));
    EXPECT_THROW(bad.open(), DbError);
}

// The key deleted is the highest one, 2. That is the case where an engine taking the largest key
// plus one would give 2 again; the third row must get 3.
TEST_P(DbLayer, CounterKeysComeFromTheEngine) {
    insert(QStringLiteral("a"));
    insert(QStringLiteral("b"));
    c_->exec(QStringLiteral("DELETE FROM Ornek WHERE Adi = 'b'"));
    insert(QStringLiteral("c"));
    // A deleted key is never handed out again.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Sirano FROM Ornek WHERE Adi = 'c'")).toInt(), 3);
}

// More rows than one statement's placeholders hold go in several statements; empty and null
// values keep their difference.
TEST_P(DbLayer, ManyRowsAreInsertedInFewStatementsWithTheirValuesAsGiven) {
    // The values of each row below stand in this order; insertRows matches them to the columns by
    // position.
    const QStringList sutunlar{QStringLiteral("Adi"), QStringLiteral("Adet"),
                               QStringLiteral("Tutar"), QStringLiteral("Notlar")};
    // The sizes lie on both sides of the 500 rows that the bound below allows to one statement,
    // with 0 for a fill that has nothing to insert.
    for (const int adet : {0, 1, 499, 501, 1200}) {
        c_->exec(QStringLiteral("DELETE FROM Ornek"));
        std::vector<QVariantList> satirlar;
        // Tutar is a quarter of the row number, which a double holds exactly, so the sum can be
        // compared without drift. Notlar alternates NULL on even rows with an empty text on odd
        // ones.
        for (int i = 0; i < adet; ++i)
            satirlar.push_back({QStringLiteral("S%1").arg(i), i, i / 4.0,
                                i % 2 ? QVariant(QStringLiteral("")) : QVariant()});
        // Read after the DELETE above, so that statement is not part of the difference; the
        // counter runs over the connection's whole life.
        quint64 hazirlanan = c_->statementsPrepared();
        insertRows(*c_, QStringLiteral("Ornek"), sutunlar, satirlar);
        hazirlanan = c_->statementsPrepared() - hazirlanan;
        // Rounds adet / 500 up: 0 gives 0, 499 gives 1, 501 gives 2 and 1200 gives 3. It is an
        // upper bound because a statement prepared in an earlier round may be taken over instead
        // of prepared again.
        EXPECT_LE(hazirlanan, static_cast<quint64>((adet + 499) / 500)) << adet;
        EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt(), adet);
        // Even rows start at 0, so they are the larger half: 501 rows hold 251 NULLs. An empty
        // text stored as NULL would raise this count.
        EXPECT_EQ(
            c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek WHERE Notlar IS NULL")).toInt(),
            (adet + 1) / 2);
        // The sum of i / 4 for i below adet is adet * (adet - 1) / 8, which is 179850 for 1200
        // rows. COALESCE covers the round without rows, where SUM gives NULL.
        EXPECT_DOUBLE_EQ(
            c_->scalar(QStringLiteral("SELECT COALESCE(SUM(Tutar), 0) FROM Ornek")).toDouble(),
            adet * (adet - 1) / 8.0);
        if (adet > 0) {
            EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Adet FROM Ornek WHERE Adi = :A"),
                                 {{QStringLiteral("A"), QStringLiteral("S%1").arg(adet - 1)}})
                          .toInt(),
                      adet - 1);
        }
    }
}

// Each kind of value a row may hold is written as a query binds it: read back, the row
// written by insertRows equals the one a bound insert wrote; a refused row raises the engine's
// error.
TEST_P(DbLayer, RowsInsertedTogetherHoldTheirValuesAsABoundInsertWritesThem) {
    const QStringList sutunlar{QStringLiteral("Adi"),    QStringLiteral("Adet"),
                               QStringLiteral("Tutar"),  QStringLiteral("Tarih"),
                               QStringLiteral("Notlar"), QStringLiteral("Aktif")};
    // The rows mix the kinds that could be written differently: a null string beside an empty one,
    // a whole number passed as 64 bits, a moment with a time of day, a null that carries the type
    // int beside an untyped one, bytes in a text column and an unsigned number in the yes/no
    // column.
    const std::vector<QVariantList> satirlar{
        {QStringLiteral("Çiğdem"), 7, 2.5, QDate(2024, 3, 5), QStringLiteral("İş ışık"), true},
        {QString(), qint64(1) << 30, -0.125, QDateTime(QDate(2023, 1, 2), QTime(6, 0)),
         QStringLiteral(""), false},
        {QStringLiteral("x"), QVariant(QMetaType::fromType<int>()), QVariant(), QVariant(),
         QByteArray("abc"), 1u},
    };
    // Turns one row into a single text so that two rows compare at once. NULL is written as a
    // word, which keeps it apart from an empty text in the joined result.
    const auto satir = [&](int sirano) {
        Query q(*c_, QStringLiteral("SELECT Adi, Adet, Tutar, Tarih, Notlar, Aktif FROM Ornek "
                                    "WHERE Sirano = :S"));
        q.bind(QStringLiteral("S"), sirano);
        q.open();
        QStringList s;
        for (int i = 0; i < 6; ++i)
            s << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        return s.join(u'|');
    };
    // This must be the first insert into the table: the three rows then take the keys 1 to 3, and
    // the bound inserts below take 4 to 6.
    insertRows(*c_, QStringLiteral("Ornek"), sutunlar, satirlar);
    for (size_t i = 0; i < satirlar.size(); ++i) {
        Query q(*c_, QStringLiteral("INSERT INTO Ornek (Adi, Adet, Tutar, Tarih, Notlar, Aktif) "
                                    "VALUES (:A, :B, :C, :D, :E, :F)"));
        // Builds the placeholder names :A to :F from the column's position; binding takes a name
        // with its colon as well as without.
        for (qsizetype c = 0; c < 6; ++c)
            q.bind(QStringLiteral(":%1").arg(QChar(u'A' + static_cast<char16_t>(c))),
                   satirlar[i].at(c));
        q.execSql();
        const int n = static_cast<int>(satirlar.size());
        // Compares row i with its bound twin, n keys later: for i = 0 these are the keys 1 and 4.
        EXPECT_EQ(satir(static_cast<int>(i) + 1), satir(static_cast<int>(i) + 1 + n)) << i;
    }
    // A key taken already.
    EXPECT_THROW(insertRows(*c_, QStringLiteral("Ornek"), {QStringLiteral("Sirano")}, {{2}, {1}}),
                 DbError);
}

TEST_P(DbLayer, TransactionRollsBackOnErrorAndNestedGuardsJoinTheOuter) {
    // The second statement names a table that does not exist and throws before commit() is
    // reached. The guard goes out of scope on the way to the handler and undoes the row inserted
    // before it.
    try {
        Transaction t(*c_);
        insert(QStringLiteral("a"));
        c_->exec(QStringLiteral("INSERT INTO Yoktablo VALUES (1)"));
        t.commit();
        FAIL() << "engine error expected";
    } catch (const DbError&) {
    }
    EXPECT_EQ(rowCount(), 0);

    {
        Transaction outer(*c_);
        insert(QStringLiteral("a"));
        {
            // The inner guard opens no transaction of its own to finish: after its commit the
            // depth is back to 1, and both rows wait for the outer commit.
            Transaction inner(*c_);
            insert(QStringLiteral("b"));
            inner.commit();
        }
        EXPECT_EQ(c_->transactionDepth(), 1);
        outer.commit();
    }
    EXPECT_EQ(rowCount(), 2);

    // An inner part that fails takes the whole save with it.
    {
        Transaction outer(*c_);
        insert(QStringLiteral("c"));
        { Transaction inner(*c_); }
        // The inner guard left its scope without a commit, so the outer commit must refuse and
        // undo row c as well. The count stays at the two rows saved before, and the depth returns
        // to 0.
        EXPECT_THROW(outer.commit(), DbError);
    }
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(c_->transactionDepth(), 0);
}

// A table a fill is to load is emptied whether or not a save is open; inside one, a table that
// holds no row is left untouched (a DELETE there would keep the server from loading the fill in
// bulk), and the save's own rows go with the table's others.
TEST_P(DbLayer, ATableIsEmptiedForAFillAndAnEmptyOneIsLeftUntouchedInsideASave) {
    // The deletes column counts DELETE statements and is compared for the cases inside a save
    // alone. There, a row put in by the save itself makes the table non-empty too, so {true, 0, 1,
    // 1} expects one DELETE although nothing was stored before.
    const struct {
        bool inSave;
        int rowsBefore;
        int rowsInSave;
        int deletes;
    } cases[] = {{false, 0, 0, 0}, {false, 2, 0, 0}, {true, 0, 0, 0},
                 {true, 2, 0, 1},  {true, 0, 1, 1},  {true, 2, 1, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "in a save " << k.inSave << ", rows " << k.rowsBefore
                                        << " + " << k.rowsInSave);
        // Runs before the watch is set, as do the inserts of rowsBefore, so that the counter sees
        // nothing of the preparation.
        c_->exec(c_->dialect().emptyTable(QStringLiteral("Ornek"), false));
        for (int i = 0; i < k.rowsBefore; ++i)
            insert(QStringLiteral("a"));
        int deletes = 0;
        c_->setStatementWatch([&](const QString& sql, const QVariantMap&) {
            if (sql.startsWith(QStringLiteral("DELETE")))
                ++deletes;
        });
        // An optional guard lets both kinds of case share one path: without emplace no save is
        // open, and the inserts and the emptying stand alone.
        std::optional<Transaction> t;
        if (k.inSave)
            t.emplace(*c_);
        for (int i = 0; i < k.rowsInSave; ++i)
            insert(QStringLiteral("b"));
        // The table must read as empty at once, still inside the save, and again after the commit.
        emptyForFill(*c_, QStringLiteral("Ornek"));
        EXPECT_EQ(rowCount(), 0);
        if (t)
            t->commit();
        // The watch holds a reference to deletes, which ends with this round of the loop; left in
        // place, it would be called for a counter that no longer exists.
        c_->setStatementWatch({});
        EXPECT_EQ(rowCount(), 0);
        if (k.inSave) {
            EXPECT_EQ(deletes, k.deletes);
        }
    }
}

// A read as of one moment is the engine's transaction while it is open, where the engine needs
// one for it (the server): the connection counts it as such, and ends it. Inside a save it is
// the save's own read, and ending it leaves the save open.
TEST_P(DbLayer, ASnapshotReadIsCountedByItsConnection) {
    // One row is there before the snapshot, so the counts below tell the views apart: 1 is the
    // moment of the snapshot, 2 includes the row the other connection adds.
    insert(QStringLiteral("a"));
    const bool server = !c_->dialect().isSqlite();
    std::unique_ptr<Connection> other = db_->connect();
    {
        SnapshotRead read(*c_);
        EXPECT_EQ(c_->inEngineTransaction(), server);
        // Reads once before the other connection writes, so the snapshot's moment lies before that
        // row. On the server the next count must still be 1, while SQLite, which holds no
        // transaction here, shows the new row at once.
        EXPECT_EQ(rowCount(), 1);
        other->exec(QStringLiteral("INSERT INTO Ornek (Adi) VALUES ('b')"));
        EXPECT_EQ(rowCount(), server ? 1 : 2) << "another user's row saved after the first read";
        read.end();
        EXPECT_FALSE(c_->inEngineTransaction());
        EXPECT_EQ(rowCount(), 2);
    }
    {
        SnapshotRead read(*c_);
        EXPECT_EQ(c_->inEngineTransaction(), server);
    }
    EXPECT_FALSE(c_->inEngineTransaction()) << "leaving the scope ends it";
    {
        Transaction save(*c_);
        // Kept to show that the read inside the save neither replaces nor ends the save's own
        // engine transaction: the same number must stand after the inner scope.
        const quint64 own = c_->engineTransaction();
        {
            SnapshotRead read(*c_);
            insert(QStringLiteral("c"));
        }
        EXPECT_EQ(c_->engineTransaction(), own);
        EXPECT_EQ(c_->transactionDepth(), 1);
        save.commit();
    }
    // Counted from the other connection, which sees committed rows: a, b and the c that was
    // inserted inside the read within the save.
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt(), 3);
    if (!server)
        return;
    // The server drops the session while a report reads: its end fails, and the connection is
    // no longer in a transaction, so the next statement opens it again.
    {
        SnapshotRead read(*c_);
        // The session's number is asked over c_ itself, since CONNECTION_ID() names the session
        // that runs it; the other connection then ends that session.
        other->exec(QStringLiteral("KILL ") +
                    c_->scalar(QStringLiteral("SELECT CONNECTION_ID()")).toString());
        EXPECT_ANY_THROW(read.end());
        EXPECT_FALSE(c_->inEngineTransaction());
    }
    EXPECT_EQ(rowCount(), 3);
}

TEST_P(DbLayer, TextOrdersAndComparesTheTurkishWay) {
    // The words are chosen around the letters where Turkish order differs from plain code order: Ç
    // after C, ı before i, ş after S. Lower and upper case are mixed, so an order that puts
    // capitals first would also fail.
    const QStringList names = {QStringLiteral("Dilek"), QStringLiteral("iğne"),
                               QStringLiteral("Cem"),   QStringLiteral("ıslak"),
                               QStringLiteral("Çiçek"), QStringLiteral("Zeki"),
                               QStringLiteral("şeker"), QStringLiteral("Sema")};
    for (const QString& n : names)
        insert(n);
    Query q(*c_, QStringLiteral("SELECT Adi FROM Ornek ORDER BY Adi"));
    q.open();
    QStringList sorted;
    for (; !q.eof(); q.next())
        sorted << q.asText(QStringLiteral("Adi"));
    EXPECT_EQ(sorted,
              (QStringList{QStringLiteral("Cem"), QStringLiteral("Çiçek"), QStringLiteral("Dilek"),
                           QStringLiteral("ıslak"), QStringLiteral("iğne"), QStringLiteral("Sema"),
                           QStringLiteral("şeker"), QStringLiteral("Zeki")}));

    // Equality ignores case with the Turkish pairs i/İ and ı/I.
    struct Case {
        QString stored, asked;
        bool equal;
    };
    const Case cases[] = {{QStringLiteral("İğne"), QStringLiteral("iğne"), true},
                          {QStringLiteral("Islak"), QStringLiteral("ıslak"), true},
                          {QStringLiteral("Islak"), QStringLiteral("islak"), false},
                          {QStringLiteral("ŞEKER"), QStringLiteral("şeker"), true}};
    for (const Case& c : cases) {
        c_->exec(QStringLiteral("DELETE FROM Ornek"));
        insert(c.stored);
        // The table holds just the stored word, so a valid value means that the two spellings
        // compare as equal; with no matching row scalar gives an invalid QVariant.
        const QVariant found = c_->scalar(QStringLiteral("SELECT Adi FROM Ornek WHERE Adi = :A"),
                                          {{QStringLiteral("A"), c.asked}});
        EXPECT_EQ(found.isValid(), c.equal)
            << c.stored.toStdString() << " = " << c.asked.toStdString();
    }
}

TEST_P(DbLayer, LikeFoldsTurkishCase) {
    insert(QStringLiteral("İSTANBUL"));
    insert(QStringLiteral("Istanbul"));
    insert(QStringLiteral("100%"));
    // The exclamation mark is the escape, so that !% and !_ stand for the signs themselves and not
    // for wildcards.
    const auto count = [&](const QString& pattern) {
        return c_
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek WHERE Adi LIKE :P ESCAPE '!'"),
                     {{QStringLiteral("P"), pattern}})
            .toInt();
    };
    // Finds "İSTANBUL" but not "Istanbul", and the next pattern, with ı, the other way round. The
    // underscore then stands for either first letter and finds both.
    EXPECT_EQ(count(QStringLiteral("%istanbul%")), 1);
    EXPECT_EQ(count(QStringLiteral("%ıstanbul%")), 1);
    EXPECT_EQ(count(QStringLiteral("_STANBUL")), 2);
    EXPECT_EQ(count(QStringLiteral("%0!%")), 1);
    // Asks for a real underscore after the 0. Without the escape it would match the % of "100%"
    // and give 1.
    EXPECT_EQ(count(QStringLiteral("%0!_")), 0);
}

// The same text run again, set again or rebuilt line by line keeps its prepared statement, and
// a later query of that text on the connection takes it over; what a run leaves unbound is NULL.
TEST_P(DbLayer, SameTextKeepsItsPreparedStatement) {
    insert(QStringLiteral("a"), 1);
    insert(QStringLiteral("b"), 2);
    const QString byName = QStringLiteral("SELECT Adet FROM Ornek WHERE Adi = :Adi");
    // Taken after the two inserts, so the insert statement is already prepared and is not part of
    // the differences below.
    const quint64 before = c_->statementsPrepared();
    Query q(*c_);
    const auto count = [&](const QString& name) {
        // Gives -1 when no row matches, so that a missing row cannot pass for a stored 0.
        q.bind(QStringLiteral("Adi"), name).open();
        return q.eof() ? -1 : q.asInt(QStringLiteral("Adet"));
    };
    q.setSql(byName);
    EXPECT_EQ(count(QStringLiteral("a")), 1);
    q.setSql(byName);
    EXPECT_EQ(count(QStringLiteral("b")), 2);
    q.clear();
    q.add(QStringLiteral("SELECT Adet FROM Ornek"));
    q.add(QStringLiteral("WHERE Adi = :Adi"));
    EXPECT_EQ(count(QStringLiteral("a")), 1);
    q.clear();
    q.add(QStringLiteral("SELECT Adet FROM Ornek"));
    q.add(QStringLiteral("WHERE Adi = :Adi"));
    EXPECT_EQ(count(QStringLiteral("b")), 2);
    // Five texts were set or built and four runs made, yet two statements were prepared: one for
    // the text given whole, one for the text built from lines, which is not the same text.
    EXPECT_EQ(c_->statementsPrepared() - before, 2u);

    // Setting the text drops the name bound earlier; otherwise this run would still find a row.
    q.setSql(byName);
    q.open();
    EXPECT_TRUE(q.eof()); // :Adi unbound is NULL, which matches nothing
    q.close();
    {
        Query again(*c_, byName);
        again.bind(QStringLiteral("Adi"), QStringLiteral("b")).open();
        EXPECT_EQ(again.asInt(QStringLiteral("Adet")), 2);
    }
    // One more than before, counting both the return of q to the first text and the second query,
    // which runs while q still exists.
    EXPECT_EQ(c_->statementsPrepared() - before, 3u);
    // Each insert builds a new Query, but its text is the one prepared before the count began, so
    // the total stays at 3. The row count comes after this check because its own text is new.
    for (int i = 0; i < 3; ++i)
        insert(QStringLiteral("c"));
    EXPECT_EQ(c_->statementsPrepared() - before, 3u);
    EXPECT_EQ(rowCount(), 5);
}

// Values bound by name reach each place of the statement's text that uses the name, whatever
// the order of binding and building the text; what a run leaves unbound is NULL.
TEST_P(DbLayer, BoundValuesReachTheirPlacesByName) {
    // Without a FROM the select gives exactly one row, so each value can be read back directly,
    // whichever place it was bound for.
    const QString ikiAd = QStringLiteral("SELECT :A AS Va, :B AS Vb");
    const QString null = QStringLiteral("NULL");
    // One case: the steps that set, bind and open the query, and the two values then expected as
    // text, with the word NULL for a null.
    struct Durum {
        const char* ne;
        std::function<void(Query&)> adimlar; // leaves the query open
        QString va, vb;
    };
    const std::vector<Durum> durumlar{
        {"a name bound twice takes its last value",
         [&](Query& q) {
             q.setSql(ikiAd);
             q.bind(QStringLiteral("A"), 1)
                 .bind(QStringLiteral("B"), 2)
                 .bind(QStringLiteral("A"), 3);
             q.open();
         },
         QStringLiteral("3"), QStringLiteral("2")},
        {"a name used twice has its value in both places",
         [&](Query& q) {
             q.setSql(QStringLiteral("SELECT :A AS Va, :A AS Vb"));
             q.bind(QStringLiteral("A"), 7).open();
         },
         QStringLiteral("7"), QStringLiteral("7")},
        {"a name never bound is NULL",
         [&](Query& q) {
             q.setSql(ikiAd);
             q.bind(QStringLiteral("A"), 1).open();
         },
         QStringLiteral("1"), null},
        {"a value stays for the next run of the same query",
         [&](Query& q) {
             q.setSql(ikiAd);
             q.bind(QStringLiteral("A"), 1).bind(QStringLiteral("B"), 2).open();
             // Closing ends the run but keeps the values: A is then bound again, while B still has
             // its 2.
             q.close();
             q.bind(QStringLiteral("A"), 3).open();
         },
         QStringLiteral("3"), QStringLiteral("2")},
        {"the statement another query ran brings none of its values",
         [&](Query& q) {
             {
                 // This query ends with its block and leaves its statement to the connection. When
                 // q runs the same text with A alone, B must be NULL and not the 2 left by this
                 // run.
                 Query onceki(q.connection(), ikiAd);
                 onceki.bind(QStringLiteral("A"), 1).bind(QStringLiteral("B"), 2).open();
             }
             q.setSql(ikiAd);
             q.bind(QStringLiteral("A"), 5).open();
         },
         QStringLiteral("5"), null},
        {"the same text set again forgets the values",
         [&](Query& q) {
             q.setSql(ikiAd);
             q.bind(QStringLiteral("A"), 1).bind(QStringLiteral("B"), 2).open();
             // Unlike close(), setting the text forgets what was bound, even if the text has not
             // changed; B therefore ends as NULL.
             q.setSql(ikiAd);
             q.bind(QStringLiteral("A"), 4).open();
         },
         QStringLiteral("4"), null},
        {"values bound while the text is built line by line",
         [&](Query& q) {
             q.clear();
             q.add(QStringLiteral("SELECT :A AS Va,"));
             // B is bound before the text has a place for it. The value is held by its name and
             // reaches :B when the next line brings it in.
             q.bind(QStringLiteral("A"), 1).bind(QStringLiteral("B"), 2);
             q.add(QStringLiteral(":B AS Vb"));
             q.open();
         },
         QStringLiteral("1"), QStringLiteral("2")},
        {"values stay when a line is added after a run",
         [&](Query& q) {
             q.clear();
             q.add(QStringLiteral("SELECT :A AS Va"));
             q.bind(QStringLiteral("A"), 1).bind(QStringLiteral("B"), 2).open();
             q.close();
             q.add(QStringLiteral(", :B AS Vb"));
             q.open();
         },
         QStringLiteral("1"), QStringLiteral("2")},
        {"a name with and without its colon is one name",
         [&](Query& q) {
             q.setSql(ikiAd);
             // The two spellings are mixed in both orders, so the later value must win whether it
             // came with or without the colon: 2 for A and 4 for B.
             q.bind(QStringLiteral(":A"), 1).bind(QStringLiteral("A"), 2);
             q.bind(QStringLiteral("B"), 3).bind(QStringLiteral(":B"), 4).open();
         },
         QStringLiteral("2"), QStringLiteral("4")},
        {"NULL bound over a value",
         [&](Query& q) {
             q.setSql(ikiAd);
             q.bind(QStringLiteral("A"), 1).bind(QStringLiteral("B"), 2).open();
             q.close();
             q.bindNull(QStringLiteral("B")).open();
         },
         QStringLiteral("1"), null},
        {"a name inside a quoted text is no placeholder",
         [&](Query& q) {
             q.setSql(QStringLiteral("SELECT ':A' AS Va, :B AS Vb"));
             q.bind(QStringLiteral("A"), 1).bind(QStringLiteral("B"), 2).open();
         },
         QStringLiteral(":A"), QStringLiteral("2")},
        {"a name the text does not use is kept aside",
         [&](Query& q) {
             q.setSql(ikiAd);
             q.bind(QStringLiteral("C"), 9).bind(QStringLiteral("A"), 1).open();
             q.close();
             q.bind(QStringLiteral("C"), 10).bind(QStringLiteral("B"), 2);
             // The values are listed under names with a colon, including C, which the text never
             // uses. C holds its newer value, and A keeps its 1 from the run before.
             EXPECT_EQ(q.boundValues(), (QVariantMap{{QStringLiteral(":A"), 1},
                                                     {QStringLiteral(":B"), 2},
                                                     {QStringLiteral(":C"), 10}}));
             q.open();
         },
         QStringLiteral("1"), QStringLiteral("2")},
    };
    // Reads NULL as a word, since asText alone would give an empty text for it.
    const auto oku = [&](const Query& q, const QString& alan) {
        return q.isNull(alan) ? null : q.asText(alan);
    };
    for (const Durum& d : durumlar) {
        // A new query for each case, so that no bound value passes from one case to the next; the
        // connection stays the same.
        Query q(*c_);
        d.adimlar(q);
        ASSERT_FALSE(q.eof()) << d.ne;
        EXPECT_EQ(oku(q, QStringLiteral("Va")), d.va) << d.ne;
        EXPECT_EQ(oku(q, QStringLiteral("Vb")), d.vb) << d.ne;
    }
}

// A list counts its rows over an index alone, also after a window read whole rows of the table
// and when the next window counts the same text (a picker, then the card list): on MariaDB the
// server reads no row of the table itself for it.
TEST_P(DbLayer, AListCountReadsAnIndexAloneAfterWholeRowsWereRead) {
    {
        // One save around the inserts avoids a commit for each row. The number of rows is well
        // above the limit of 100 below, so a count that walks the table cannot stay under it.
        Transaction t(*c_);
        for (int i = 0; i < 600; ++i)
            insert(QStringLiteral("A%1").arg(i));
        t.commit();
    }
    const bool server = c_->dialect().isMariaDb();
    // Handler_read_rnd_next grows with each row a table scan reads. The value belongs to the
    // session, so the test takes differences. On a backend other than MariaDB it gives 0 each
    // time, and the count itself is what remains tested.
    const auto tableRowsRead = [&] {
        if (!server)
            return 0LL;
        Query s(*c_, QStringLiteral("SHOW SESSION STATUS LIKE 'Handler_read_rnd_next'"));
        s.open();
        return s.value(1).toLongLong();
    };
    for (int window = 0; window < 2; ++window) {
        ListQuery list(*c_, QStringLiteral("SELECT * FROM Ornek"), QStringLiteral("Adi"),
                       QStringLiteral("Sirano"));
        // Reads whole rows on the same connection between the making of the list and its count;
        // the count must still go over an index.
        Query whole(*c_, QStringLiteral("SELECT * FROM Ornek WHERE Sirano < 3"));
        whole.open();
        whole.close();
        const qint64 before = tableRowsRead();
        EXPECT_EQ(list.count(), 600);
        // A scan of the table would add about 600. The limit leaves room for the few rows that
        // asking for the status may add itself.
        EXPECT_LT(tableRowsRead() - before, 100) << "window " << window;
    }
}

// A table named alone and then read over one of its indexes keeps its own name: the hint's
// first word is no alias the key would be qualified with.
TEST_P(DbLayer, AListOverAnIndexHintWithoutAnAliasReadsItsRowsByPlace) {
    {
        Transaction t(*c_);
        // Padding to three digits makes the text order the same as the number order, so the row
        // named A450 stands at place 450.
        for (int i = 0; i < 600; ++i)
            insert(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')));
        t.commit();
    }
    // The hint follows the table name directly, where an alias could also stand.
    ListQuery list(*c_,
                   QStringLiteral("SELECT * FROM Ornek") +
                       c_->dialect().pageOverIndex(QStringLiteral("Ornek_Adi")),
                   QStringLiteral("Adi"), QStringLiteral("Sirano"));
    ASSERT_EQ(list.count(), 600);
    const ListQuery::Rows rows = list.readRows(450, 3, 600);
    // The select asks for *, so the column's position is looked up by name; a negative index would
    // mean that the field is missing.
    const int adi = static_cast<int>(rows.fields.indexOf(QStringLiteral("Adi")));
    ASSERT_GE(adi, 0);
    QStringList names;
    for (const QVariantList& r : rows.rows)
        names << r.value(adi).toString();
    EXPECT_EQ(names, (QStringList{"A450", "A451", "A452"}));
    // Places count from 0: A000 is at 0, so A123 is at 123.
    EXPECT_EQ(list.placeOf(QStringLiteral("Adi"), QStringLiteral("A123")), 123);
}

TEST_P(DbLayer, DatesRoundTripAsSerialNumbers) {
    // The time is stored as a fraction of a day, so this also checks that the seconds survive the
    // way there and back.
    const QDateTime moment(QDate(2026, 12, 16), QTime(10, 30, 15));
    Query q(*c_, QStringLiteral("INSERT INTO Ornek (Adi, Tarih) VALUES ('t', :T)"));
    q.bind(QStringLiteral("T"), moment).execSql();
    Query r(*c_, QStringLiteral("SELECT Tarih FROM Ornek WHERE Tarih >= :Gun"));
    // Binds the day alone, which is the whole number without a fraction. The stored moment lies
    // 10:30:15 later and therefore meets the condition.
    r.bind(QStringLiteral("Gun"), QDate(2026, 12, 16)).open();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.asDateTime(QStringLiteral("Tarih")), moment);
    EXPECT_EQ(r.asDate(QStringLiteral("Tarih")), QDate(2026, 12, 16));
}

TEST_P(DbLayer, WorkTablesLiveInTheAttachedSchema) {
    // The work schema must be attached before a table can be created or named in it.
    c_->attachWork(db_->workLocation());
    TableDef work;
    work.name = QStringLiteral("Dornek");
    work.integer(QStringLiteral("Sirano")).text(QStringLiteral("Adi"), 20);
    work.index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")});
    createTable(*c_, work, true);
    // The second argument chooses where to look: the table must be found in the work schema and
    // not among the main tables.
    EXPECT_TRUE(c_->tableExists(QStringLiteral("Dornek"), true));
    EXPECT_FALSE(c_->tableExists(QStringLiteral("Dornek"), false));
    insert(QStringLiteral("a"));
    // One statement reads the main schema and writes the work schema, which needs both to be
    // reachable over the same connection.
    c_->exec(QStringLiteral("INSERT INTO ") + c_->work(QStringLiteral("Dornek")) +
             QStringLiteral(" (Sirano, Adi) SELECT Sirano, Adi FROM Ornek"));
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Adi FROM ") + c_->work(QStringLiteral("Dornek")))
                  .toString(),
              QStringLiteral("a"));
}

TEST_P(DbLayer, AFixedStatementFollowsItsConnectionToANewDatabase) {
    insert(QStringLiteral("eski"));
    // Made once and opened on both sides of the switch, without its text being set again.
    Query fixed(*c_, QStringLiteral("SELECT Adi FROM Ornek"));
    fixed.open();
    EXPECT_EQ(fixed.asText(QStringLiteral("Adi")), QStringLiteral("eski"));
    fixed.close();

    // A user switch points the same connection at another company database.
    TestDatabase other(GetParam());
    c_->setTarget(other.target());
    ASSERT_TRUE(c_->connect());
    // The new database has no tables yet. Its one row has another name, so that the read below
    // shows which database answered.
    createTable(*c_, sampleTable());
    insert(QStringLiteral("yeni"));
    // The statement was prepared for the earlier database; reading "yeni" shows that the query
    // prepares it again instead of using the old one.
    fixed.open();
    EXPECT_EQ(fixed.asText(QStringLiteral("Adi")), QStringLiteral("yeni"));
}

INSTANTIATE_TEST_SUITE_P(Backends, DbLayer, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

// Day 1 is 31 December 1899, so 0 would be the day before; it is kept for "no date" instead. The
// fraction is the time of day: 45356.75 is 5 March 2024 at 0.75 * 24 = 18:00, and the date read
// from it ignores that part.
TEST(SerialDate, ZeroIsNoDateAndTheEpochIsDecember1899) {
    EXPECT_EQ(toSerial(QDate()), 0);
    EXPECT_FALSE(dateFromSerial(0).isValid());
    EXPECT_EQ(toSerial(QDate(1899, 12, 31)), 1);
    EXPECT_EQ(toSerial(QDate(2024, 3, 5)), 45356);
    EXPECT_EQ(dateFromSerial(45356.75), QDate(2024, 3, 5));
    EXPECT_EQ(dateTimeFromSerial(45356.75).time(), QTime(18, 0));
}

} // namespace

// A reader still on its rows keeps SQLite from writing the file at COMMIT: the save must come
// back as failed and undone, and the writer's next save must start cleanly.
TEST_P(DbLayer, ATwinTableTakesTheColumnsAndIndexesOfItsModel) {
    Schema schema;
    // The model has what a copy could lose: a counter, a unique index and a fixed row.
    schema.table(QStringLiteral("Model"))
        .counter(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 10)
        .index(QStringLiteral("Kod"), {QStringLiteral("Kod")}, true)
        .row({1, QStringLiteral("A")});
    const TableDef& twin = schema.tableLike(QStringLiteral("Ikiz"), QStringLiteral("Model"));
    EXPECT_EQ(twin.columnNames(), schema.find(QStringLiteral("Model"))->columnNames());
    EXPECT_TRUE(twin.rows.empty()) << "fixed rows stay with the model";
    createSchema(*c_, schema);
    // The first x goes in and the second must be refused by the engine, which shows that the index
    // was created in the database and not merely listed in the definition.
    c_->exec(QStringLiteral("INSERT INTO Ikiz (Kod) VALUES ('x')"));
    EXPECT_THROW(c_->exec(QStringLiteral("INSERT INTO Ikiz (Kod) VALUES ('x')")), DbError)
        << "the unique index came along";
    // A model the schema does not know raises an error rather than giving a table without columns.
    EXPECT_THROW(schema.tableLike(QStringLiteral("Yok2"), QStringLiteral("Yok")), DbError);
}

// With the write-ahead log a reader holding its rows open never refuses another user's commit
// (the writer here waits 50 ms at most); the reader goes on over the rows it started with.
TEST(TransactionCommit, AnOpenReaderDoesNotRefuseTheCommit) {
    TestDatabase db(TestBackend::Sqlite);
    ConnectionTarget target = db.target();
    target.busyTimeoutMs = 50;
    Connection writer(QStringLiteral("writer"));
    writer.setTarget(target);
    ASSERT_TRUE(writer.connect());
    writer.exec(QStringLiteral("CREATE TABLE Ornek (Adi TEXT)"));
    writer.exec(QStringLiteral("INSERT INTO Ornek VALUES ('a'), ('b')"));
    Connection reader(QStringLiteral("reader"));
    reader.setTarget(target);
    ASSERT_TRUE(reader.connect());
    {
        // Opened before the save and left on its first row, so the reader is in the middle of its
        // rows when the writer commits.
        Query rows(reader, QStringLiteral("SELECT Adi FROM Ornek ORDER BY Adi"));
        rows.open();
        {
            Transaction t(writer);
            writer.exec(QStringLiteral("INSERT INTO Ornek VALUES ('c')"));
            EXPECT_NO_THROW(t.commit());
        }
        int read = 0;
        for (; !rows.eof(); rows.next())
            ++read;
        // The row c was committed while these rows were being read, but the open select keeps the
        // view it started with: a and b.
        EXPECT_EQ(read, 2);
    }
    EXPECT_EQ(writer.transactionDepth(), 0);
    {
        // The reader's query has ended with its block; a second save shows that the first left the
        // writer ready for another.
        Transaction t(writer);
        writer.exec(QStringLiteral("INSERT INTO Ornek VALUES ('d')"));
        t.commit();
    }
    // A new statement on the reader takes a new view and finds a, b, c and d.
    EXPECT_EQ(reader.scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt(), 4);
}

TEST_P(DbLayer, AQueryReadWholeHoldsNoLockWhileItStandsOnARow) {
    for (const char* adi : {"a", "b", "c"})
        insert(QString::fromLatin1(adi));
    Query rows(*c_, QStringLiteral("SELECT Adi FROM Ornek ORDER BY Sirano"));
    // Must be set before open(): the rows are then fetched at the opening, and stepping through
    // them needs nothing more from the engine.
    rows.setReadWhole(true);
    rows.open();
    ASSERT_EQ(rows.asText(QStringLiteral("Adi")), QStringLiteral("a"));
    auto other = db_->connectImpatient(QStringLiteral("other"));
    {
        Transaction t(*other);
        other->exec(QStringLiteral("INSERT INTO Ornek (Adi) VALUES ('d')"));
        // The query still stands on row a while the other connection saves; a lock held by it
        // would make this commit throw.
        EXPECT_NO_THROW(t.commit());
    }
    rows.next();
    EXPECT_EQ(rows.asText(QStringLiteral("Adi")), QStringLiteral("b"));
    rows.next();
    EXPECT_EQ(rows.asText(QStringLiteral("Adi")), QStringLiteral("c"));
    rows.next();
    EXPECT_TRUE(rows.eof()) << "the rows are those of the opening";
}
