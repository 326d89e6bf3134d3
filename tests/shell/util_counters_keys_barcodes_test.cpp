/*
 * Tests how the program hands out numbers: counters in Msiranum, record keys, document codes and
 * automatic barcodes, with a rebuild of the counters from the stored data. The database tests run
 * on each backend from testBackends(), in a fresh TestDatabase per test. They check three things
 * above all: a number taken inside a transaction goes back if that is rolled back, two users at
 * once do not get the same one, and no query or transaction is left open afterwards. Rivalry
 * between users is played with a second connection or with two worker processes. The check digit
 * and KeyvalueUret() are tested without a database.
 */
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/messages/message_sink.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/conversion_error.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/util_tables.h"
#include "support/db/kayit_isci_ortami.h"
#include "support/db/test_backends.h"
#include "support/scripted_messages.h"

#include <QProcess>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using ormo::db::Connection;
using ormo::db::DbError;
using ormo::db::Query;
using ormo::db::TableDef;
using ormo::db::Transaction;

namespace {

// Compared in full with what the program shows, so a changed wording in the program has to be
// changed here too.
const QString kBaskaKullanici = QStringLiteral(
    "Başka Bir Kullanıcı Şu Anda Kayıt Ediyor !.. Tekrar Denemek İçin Enter Tuşuna Basınız.");
const QString kHarfliKodlar =
    QStringLiteral("Daha Önceden Kodlarda Harfler Kullanmışsınız !..Bu Nedenle Aynı Formatta Bir "
                   "Numaralama Yapmalısınız.");

// Gives a named definition to which columns are then chained, since most tests need one or two
// small tables.
TableDef table(const QString& name) {
    TableDef t;
    t.name = name;
    return t;
}

// Answers every message with 1 and runs an action at the first one: the other user finishing.
class OtherUserFinishes : public ormo::ui::MessageSink {
public:
    // Takes over as message sink for as long as the object lives and puts the previous one back at
    // the end, so it must not outlive a sink installed after it.
    explicit OtherUserFinishes(std::function<void()> action)
        : action_(std::move(action)), previous_(ormo::ui::setMessageSink(this)) {}
    ~OtherUserFinishes() override { ormo::ui::setMessageSink(previous_); }

    int show(const ormo::ui::MessageRequest& request) override {
        texts << request.text;
        helpCodes << request.helpCode;
        // The action is emptied before it runs, so a second message, or one shown by the action
        // itself, does not run it again.
        if (action_)
            std::exchange(action_, nullptr)();
        return 1;
    }

    QStringList texts;
    QList<int> helpCodes;

private:
    std::function<void()> action_;
    // Not owned. It is the last member, so the others are already built when its initialiser
    // installs this object as sink.
    ormo::ui::MessageSink* previous_;
};

// Gives each test its own database with the shared routine tables, one connection and one query on
// it. Derived fixtures add the tables their routines read.
class Counters : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        // The backend may not be available here; the test is then skipped, and derived fixtures
        // ask IsSkipped() before they touch c_.
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        ormo::db::Schema schema;
        OrtakRutinTablolariTanimla(schema);
        ormo::db::createSchema(*c_, schema);
        q_ = std::make_unique<Query>(*c_);
    }

    void create(const TableDef& t) { ormo::db::createTable(*c_, t); }

    // Reads the stored counter without moving it. The column name goes straight into the
    // statement, so it must be a plain column of Msiranum.
    qint64 counter(const QString& column) {
        return c_->scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Msiranum"))
            .toLongLong();
    }

    // What two processes running the worker with Arguments at once took: per process, the
    // numbers in its order.
    std::vector<QStringList> twoUsersTake(const QStringList& Arguments) {
        // Handed to both processes as their owner, so it has to live until their output has been
        // read.
        QObject owner;
        std::vector<QProcess*> workers;
        // Both are started before either is waited for; otherwise they would run one after the
        // other and never compete.
        for (int i = 0; i < 2; ++i)
            workers.push_back(kayitIsciBaslat(db_->target(), Arguments, &owner));
        std::vector<QStringList> taken;
        for (QProcess* p : workers) {
            QStringList numbers;
            // Each process is finished by itself so that its lines stay apart from the other's,
            // which goes on running meanwhile.
            for (const QString& line : kayitIscileriniBitir({p})) {
                if (line == QLatin1String("SORULDU"))
                    continue; // the other user's lock outlasted the wait: asked, answered
                EXPECT_TRUE(line.startsWith(QStringLiteral("NUMARA "))) << line.toStdString();
                // "NUMARA " is seven characters long, so "NUMARA 12" gives "12".
                numbers << line.mid(7);
            }
            taken.push_back(numbers);
        }
        return taken;
    }

    // The order matters: members are destroyed from the last to the first, so the query goes
    // before its connection and the connection before the database.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
    std::unique_ptr<Query> q_;
};

TEST_P(Counters, CompanyDatabaseStartsWithOneCounterRowOfZeros) {
    const ormo::db::Schema sirket = SirketVeritabaniSemasi();
    const TableDef* msiranum = sirket.find(QStringLiteral("Msiranum"));
    ASSERT_NE(msiranum, nullptr);
    // The catalogue of the company database must bring the counter row itself, since the counter
    // routines throw when there is none.
    ASSERT_EQ(msiranum->rows.size(), 1u);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Msiranum")).toInt(), 1);
    EXPECT_EQ(MsiranumNoAl(*q_, QStringLiteral("Fatsira"), QStringLiteral("Msiranum")), 1);
    EXPECT_EQ(MsiranumNoAl(*q_, QStringLiteral("Fatsira"), QStringLiteral("Msiranum")), 2);
    // Each column counts by itself: Sozsira still starts at 1 after two numbers from Fatsira.
    EXPECT_EQ(MsiranumNoAl(*q_, QStringLiteral("Sozsira"), QStringLiteral("Msiranum")), 1);
    EXPECT_FALSE(q_->isOpen());
}

TEST_P(Counters, NumbersTakenInsideASaveGoBackWithIt) {
    ScriptedMessages none;
    {
        // This transaction ends without commit(), so leaving the block rolls it back and both
        // numbers are free again.
        Transaction save(*c_);
        EXPECT_EQ(MsiranumNoAl(*q_, QStringLiteral("Mfissira"), QStringLiteral("Msiranum")), 1);
        EXPECT_EQ(MsiranumNoAl(*q_, QStringLiteral("Mfissira"), QStringLiteral("Msiranum")), 2);
    }
    EXPECT_EQ(counter(QStringLiteral("Mfissira")), 0);
    // An unknown column must throw without leaving a transaction open behind it.
    EXPECT_THROW(MsiranumNoAl(*q_, QStringLiteral("Yokalan"), QStringLiteral("Msiranum")), DbError);
    EXPECT_EQ(c_->transactionDepth(), 0);
}

TEST_P(Counters, SeveralCountersAreTakenTogetherFromEmptyZeroAndNegativeValues) {
    // One counter for each kind of start value: NULL counts as 0 and gives 1, -1 gives 0, and 41
    // gives 42. The results come in the order of the list of columns.
    c_->exec(QStringLiteral("UPDATE Msiranum SET Mfisfisno = NULL, Mfisyevno = -1, Mfissira = 41"));
    const QStringList alanlar{QStringLiteral("Mfisfisno"), QStringLiteral("Mfisyevno"),
                              QStringLiteral("Mfissira")};
    EXPECT_EQ(MsiranumNolariAl(*q_, alanlar, QStringLiteral("Msiranum")),
              (std::vector<int>{1, 0, 42}));
    EXPECT_EQ(MsiranumNolariAl(*q_, alanlar, QStringLiteral("Msiranum")),
              (std::vector<int>{2, 1, 43}));
    EXPECT_EQ(counter(QStringLiteral("Mfisyevno")), 1);
    EXPECT_FALSE(q_->isOpen());
    // No counter row: nothing is handed out.
    c_->exec(QStringLiteral("DELETE FROM Msiranum"));
    EXPECT_THROW(MsiranumNolariAl(*q_, alanlar, QStringLiteral("Msiranum")), DbError);
    EXPECT_EQ(c_->transactionDepth(), 0);
}

TEST_P(Counters, ALockedCounterIsTakenAgainAfterTheWarning) {
    auto other = db_->connect(QStringLiteral("diger"));
    // The impatient connection is there to give up on a lock soon, so the warning comes without a
    // long wait.
    auto mine = db_->connectImpatient(QStringLiteral("ben"));

    // The other user is in the middle of a save that took a number.
    auto saving = std::make_unique<Transaction>(*other);
    Query otherQuery(*other);
    EXPECT_EQ(MsiranumNoAl(otherQuery, QStringLiteral("Fatsira"), QStringLiteral("Msiranum")), 1);

    // While the warning is shown the other user commits. The second try then finds the counter at
    // 1 and takes 2; with a rollback instead it would have been 1 again.
    OtherUserFinishes messages([&] { saving->commit(); });
    Query myQuery(*mine);
    EXPECT_EQ(MsiranumNoAl(myQuery, QStringLiteral("Fatsira"), QStringLiteral("Msiranum")), 2);
    EXPECT_EQ(messages.texts, QStringList{kBaskaKullanici});
    EXPECT_EQ(messages.helpCodes, QList<int>{10001});
    EXPECT_EQ(mine->transactionDepth(), 0);
    EXPECT_EQ(counter(QStringLiteral("Fatsira")), 2);
}

// Two users are two processes (tests/worker/kayit_isci.cpp), each on its own connection.
TEST_P(Counters, TwoUsersTakingFiveHundredNumbersEachNeverGetTheSameOne) {
    // The arguments tell the worker what to take, how many and from which column.
    const std::vector<QStringList> numbers =
        twoUsersTake({QStringLiteral("sayac"), QStringLiteral("500"), QStringLiteral("Fatsira")});
    QSet<int> distinct;
    for (const QStringList& list : numbers)
        for (const QString& n : list)
            distinct.insert(n.toInt());
    // A thousand different values with 1 as the lowest and 1000 as the highest leave no room for a
    // gap or a repeat.
    EXPECT_EQ(distinct.size(), 1000);
    EXPECT_EQ(*std::min_element(distinct.begin(), distinct.end()), 1);
    EXPECT_EQ(*std::max_element(distinct.begin(), distinct.end()), 1000);
    EXPECT_EQ(counter(QStringLiteral("Fatsira")), 1000);
    // Each user's numbers grow.
    for (const QStringList& list : numbers) {
        // Compared as numbers, since as text "10" would sort before "9".
        QList<int> values;
        for (const QString& n : list)
            values << n.toInt();
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    }
}

TEST_P(Counters, TwoUsersTakingAutomaticBarcodesAtOnceGetDifferentOnes) {
    // Both number kinds have their columns here, though only kind 1 is used in this test.
    create(table(QStringLiteral("Params"))
               .text(QStringLiteral("Barkodbasi"), 10)
               .integer(QStringLiteral("Barkodsira"))
               .text(QStringLiteral("Barkod2basi"), 10)
               .integer(QStringLiteral("Barkod2sira")));
    c_->exec(QStringLiteral("INSERT INTO Params (Barkodbasi, Barkodsira) VALUES ('869', 41)"));
    const std::vector<QStringList> codes =
        twoUsersTake({QStringLiteral("barkod"), QStringLiteral("200"), QStringLiteral("1")});
    QSet<QString> distinct;
    for (const QStringList& list : codes)
        for (const QString& code : list) {
            EXPECT_EQ(code.size(), 13) << code.toStdString();
            distinct.insert(code);
        }
    EXPECT_EQ(distinct.size(), 400);
    // The first code taken: prefix 869, the counter 42 padded to nine digits, and check digit 5.
    EXPECT_TRUE(distinct.contains(QStringLiteral("8690000000425")));
    // 41 at the start plus two times 200 codes, so none was lost or counted twice.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Barkodsira FROM Params")).toInt(), 441);
}

TEST_P(Counters, NewKeyIsTheHighestPlusOne) {
    create(table(QStringLiteral("Kasahar")).integer(QStringLiteral("Sirano")));
    // An empty table starts at 1.
    EXPECT_EQ(YeniSiraNo(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar")), 1);
    c_->exec(QStringLiteral("INSERT INTO Kasahar (Sirano) VALUES (9), (3)"));
    EXPECT_EQ(YeniSiraNo(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar")), 10);
    // A block of keys: 11 to 13, the next after them; rows stored past the counter move the
    // whole block on.
    EXPECT_EQ(YeniSiraNolar(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar"), 3), 11);
    EXPECT_EQ(YeniSiraNo(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar")), 14);
    c_->exec(QStringLiteral("INSERT INTO Kasahar (Sirano) VALUES (16)"));
    // The counter stands at 14, but the stored 16 is higher, so the block is 17 and 18.
    EXPECT_EQ(YeniSiraNolar(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar"), 2), 17);
    EXPECT_EQ(YeniSiraNo(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar")), 19);
    EXPECT_FALSE(q_->isOpen());
}

// A key is taken by one statement that reads the table's highest key as well, and it locks the
// counter row alone: while the save goes on, another user may still change the table's newest
// row, and the next key follows the rows the save wrote.
TEST_P(Counters, TakingAKeyLeavesTheTablesNewestRowFree) {
    create(table(QStringLiteral("Kasahar"))
               .integer(QStringLiteral("Sirano"))
               .integer(QStringLiteral("Tutar"))
               .index(QStringLiteral("Kasahar_Sirano"), {QStringLiteral("Sirano")}, true));
    c_->exec(QStringLiteral("INSERT INTO Kasahar (Sirano, Tutar) VALUES (1, 0), (2, 0)"));
    if (c_->dialect().isSqlite())
        GTEST_SKIP() << "SQLite lets one user write at a time";
    // A lock on the row would make this connection fail soon instead of leaving the test waiting.
    auto other = db_->connectImpatient(QStringLiteral("diger"));
    {
        Transaction save(*c_);
        EXPECT_EQ(YeniSiraNo(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar")), 3);
        // Row 2 is the one with the highest key, which taking key 3 has just read inside the open
        // transaction.
        EXPECT_NO_THROW(
            other->exec(QStringLiteral("UPDATE Kasahar SET Tutar = 5 WHERE Sirano = 2")));
        c_->exec(QStringLiteral("INSERT INTO Kasahar (Sirano, Tutar) VALUES (3, 0)"));
        save.commit();
    }
    Query otherQuery(*other);
    // Both the counter and the table now say 3, so another connection gets 4.
    EXPECT_EQ(YeniSiraNo(otherQuery, QStringLiteral("Sirano"), QStringLiteral("Kasahar")), 4);
    // Shows that the change made during the save was really stored.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Tutar FROM Kasahar WHERE Sirano = 2")).toInt(), 5);
}

// A batch takes its keys in one step inside its transaction: they serve that transaction's asks
// in order, an ask for more than are left goes to the counter, and none outlives the
// transaction: one rolled back gives its keys again, none taken outside one is kept.
TEST_P(Counters, AKeyBlockServesOnlyTheTransactionThatTookIt) {
    create(table(QStringLiteral("Kasahar")).integer(QStringLiteral("Sirano")));
    create(table(QStringLiteral("Stokhar")).integer(QStringLiteral("Stharkod")));
    const auto kasa = [this] {
        return YeniSiraNo(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar"));
    };
    const auto stok = [this] {
        return YeniSiraNo(*q_, QStringLiteral("Stharkod"), QStringLiteral("Stokhar"));
    };
    {
        Transaction save(*c_);
        // Sets 1 to 3 aside. Two single asks use 1 and 2; the ask for two keys finds only 3 left,
        // so it goes to the counter and gets 4 and 5. The next single ask still receives 3, and
        // the one after it, with the block used up, gets 6.
        YeniSiraNolariAyir(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar"), 3);
        EXPECT_EQ(kasa(), 1);
        EXPECT_EQ(kasa(), 2);
        EXPECT_EQ(YeniSiraNolar(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar"), 2), 4);
        EXPECT_EQ(kasa(), 3);
        EXPECT_EQ(kasa(), 6);
        EXPECT_EQ(stok(), 1); // another column counts apart
        save.commit();
    }
    EXPECT_EQ(kasa(), 7);
    {
        Transaction save(*c_);
        // Sets 8 to 12 aside, then rolls back after one was used.
        YeniSiraNolariAyir(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar"), 5);
        EXPECT_EQ(kasa(), 8);
    }
    {
        Transaction save(*c_);
        // Getting 8 again shows two things: the counter went back with the rollback, and the rest
        // of the old block, which would have given 9, is gone.
        EXPECT_EQ(kasa(), 8);
        save.commit();
    }
    // Outside a transaction nothing may be set aside. The counter row, named after table and
    // column, therefore stands at 9 after the next ask and not at 13.
    YeniSiraNolariAyir(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar"), 5);
    EXPECT_EQ(kasa(), 9);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Sonno FROM Anahtarsayac WHERE Anahtar = "
                                        "'Kasahar.Sirano'"))
                  .toInt(),
              9);
    EXPECT_EQ(c_->transactionDepth(), 0);
}

// The key of a deleted record is not given to the next one, so its change-log rows never name
// a new record; each table and column counts apart.
TEST_P(Counters, AKeyOnceGivenIsNeverGivenAgain) {
    create(table(QStringLiteral("Kasahar")).integer(QStringLiteral("Sirano")));
    create(table(QStringLiteral("Stokhar")).integer(QStringLiteral("Stharkod")));
    c_->exec(QStringLiteral("INSERT INTO Kasahar (Sirano) VALUES (4)"));
    EXPECT_EQ(YeniSiraNo(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar")), 5);
    c_->exec(QStringLiteral("INSERT INTO Kasahar (Sirano) VALUES (5)"));
    c_->exec(QStringLiteral("DELETE FROM Kasahar WHERE Sirano = 5"));
    // The highest key left in the table is 4, so going by the table alone would give the deleted
    // key 5 again.
    EXPECT_EQ(YeniSiraNo(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar")), 6);
    EXPECT_EQ(YeniSiraNo(*q_, QStringLiteral("Stharkod"), QStringLiteral("Stokhar")), 1);
    // A key taken by a save that was rolled back was never stored: the next save may have it.
    {
        Transaction save(*c_);
        EXPECT_EQ(YeniSiraNo(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar")), 7);
    }
    EXPECT_EQ(YeniSiraNo(*q_, QStringLiteral("Sirano"), QStringLiteral("Kasahar")), 7);
    EXPECT_EQ(c_->transactionDepth(), 0);
}

// Adds the tables that the rebuild of Msiranum reads. Hesplan has to exist, as a test below drops
// it to make the rebuild fail.
class CounterRebuild : public Counters {
protected:
    void SetUp() override {
        Counters::SetUp();
        if (IsSkipped())
            return;
        create(table(QStringLiteral("Hesplan")).integer(QStringLiteral("Sirano")));
        create(table(QStringLiteral("Fatura")).integer(QStringLiteral("Sirano")));
        create(table(QStringLiteral("Fishead"))
                   .integer(QStringLiteral("Sirano"))
                   .integer(QStringLiteral("Yevmiyeno"))
                   .text(QStringLiteral("Fisno"), 10));
        create(table(QStringLiteral("Sozlesme")).integer(QStringLiteral("Sirano")));
        create(table(QStringLiteral("Terdosya"))
                   .integer(QStringLiteral("Sirano"))
                   .text(QStringLiteral("Dosyano"), 20));
    }

    void fishead(int key, int journal, const QString& number) {
        c_->exec(
            QStringLiteral("INSERT INTO Fishead (Sirano, Yevmiyeno, Fisno) VALUES (:S, :Y, :F)"),
            {{QStringLiteral("S"), key},
             {QStringLiteral("Y"), journal},
             {QStringLiteral("F"), number}});
    }
    void terdosya(int key, const QString& number) {
        c_->exec(QStringLiteral("INSERT INTO Terdosya (Sirano, Dosyano) VALUES (:S, :D)"),
                 {{QStringLiteral("S"), key}, {QStringLiteral("D"), number}});
    }

    // Reads the counter row by column name in the order of kColumns, so the expected lists do not
    // depend on the order of columns in the table.
    QList<qint64> row() {
        Query q(*c_, QStringLiteral("SELECT * FROM Msiranum"));
        q.open();
        QList<qint64> values;
        for (const QString& column : kColumns)
            values << q.asInt64(column);
        return values;
    }

    // The expected lists in the tests below follow this order; a column added here needs a value
    // in each of them.
    const QStringList kColumns = {
        QStringLiteral("DurumFlag"), QStringLiteral("Hesapkod"),   QStringLiteral("Fatsira"),
        QStringLiteral("Mfissira"),  QStringLiteral("Mfisyevno"),  QStringLiteral("Mfisfisno"),
        QStringLiteral("Mfssira"),   QStringLiteral("Mhmiksira"),  QStringLiteral("Mhbaksira"),
        QStringLiteral("Mustmsira"), QStringLiteral("Mustmtsira"), QStringLiteral("Sozsira"),
        QStringLiteral("Terdosno")};
};

TEST_P(CounterRebuild, SetsEveryCounterFromTheDataAndReportsProgress) {
    // Old values that do not fit the data. The rebuild must replace them, even the 900 that is
    // higher than anything stored.
    c_->exec(QStringLiteral("UPDATE Msiranum SET DurumFlag = 5, Fatsira = 900"));
    c_->exec(QStringLiteral("INSERT INTO Hesplan (Sirano) VALUES (7), (2)"));
    c_->exec(QStringLiteral("INSERT INTO Fatura (Sirano) VALUES (41)"));
    fishead(1, 5, QStringLiteral("9"));
    // The voucher number 10 must win over 9, which would come last when sorted as text. The row
    // after it has no voucher number and must not disturb that.
    fishead(2, 12, QStringLiteral("10"));
    fishead(3, 0, QString());
    c_->exec(QStringLiteral("INSERT INTO Sozlesme (Sirano) VALUES (4)"));
    // The two rows are told apart by key, not by number or order of storing: key 2 is the higher
    // one, so its 123 is taken although 999 is larger.
    terdosya(2, QStringLiteral("TD-2026-0000000123"));
    terdosya(1, QStringLiteral("TD-2026-0000000999"));

    QList<int> positions;
    // The callback receives the progress in percent, rising from 0 to 100.
    MsiranumYenidenKur(*q_, [&positions](int p) { positions << p; });
    EXPECT_EQ(positions, (QList<int>{0, 20, 30, 50, 70, 90, 100}));
    // Mustmak and Mustopmb do not exist here: they count as empty.
    EXPECT_EQ(row(), (QList<qint64>{0, 8, 42, 4, 13, 11, 1, 1, 1, 1, 1, 5, 123}));
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Msiranum")).toInt(), 1);
    // The first number after a rebuild is the highest plus two.
    EXPECT_EQ(MsiranumNoAl(*q_, QStringLiteral("Fatsira"), QStringLiteral("Msiranum")), 43);
}

TEST_P(CounterRebuild, EmptyTablesAndVoucherNumbersWithLetters) {
    // The progress callback may be left out. With nothing stored the counters become 1, while
    // DurumFlag and Terdosno become 0.
    MsiranumYenidenKur(*q_);
    EXPECT_EQ(row(), (QList<qint64>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));

    // A voucher number with letters: the highest text is used, which does not read as a number.
    fishead(1, 3, QStringLiteral("9"));
    // As text "A5" comes after "9". It counts as 0, and the counter becomes 1; the journal number
    // is unaffected and goes from 4 to 5.
    fishead(2, 4, QStringLiteral("A5"));
    MsiranumYenidenKur(*q_);
    EXPECT_EQ(counter(QStringLiteral("Mfisfisno")), 1);
    EXPECT_EQ(counter(QStringLiteral("Mfisyevno")), 5);
}

TEST_P(CounterRebuild, ABadFileNumberStopsAfterTheOtherCountersAndAMissingTableChangesNothing) {
    c_->exec(QStringLiteral("INSERT INTO Fatura (Sirano) VALUES (41)"));
    // The X stands among the digits that have to be read as a number.
    terdosya(1, QStringLiteral("TD-2026-00000X0123"));
    EXPECT_THROW(MsiranumYenidenKur(*q_), ormo::ConversionError);
    // The other counters were stored before the file number was read, so Fatsira keeps its new
    // value, 41 plus 1.
    EXPECT_EQ(counter(QStringLiteral("Fatsira")), 42);
    EXPECT_EQ(counter(QStringLiteral("Terdosno")), 0);
    EXPECT_EQ(c_->transactionDepth(), 0);

    // This failure is different: the row with 77 must survive whole, so whatever the rebuild had
    // begun is undone.
    c_->exec(QStringLiteral("DROP TABLE Hesplan"));
    c_->exec(QStringLiteral("UPDATE Msiranum SET Fatsira = 77"));
    EXPECT_THROW(MsiranumYenidenKur(*q_), DbError);
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Msiranum")).toInt(), 1);
    EXPECT_EQ(counter(QStringLiteral("Fatsira")), 77);
}

// Provides one table with a key and a code column. The key gives the order in which codes were
// stored, and the code column is 20 wide, the length the tests pass to BelgeNoUret().
class DocumentCodes : public Counters {
protected:
    void SetUp() override {
        Counters::SetUp();
        if (IsSkipped())
            return;
        create(table(QStringLiteral("Carikart"))
                   .integer(QStringLiteral("Crsirano"))
                   .text(QStringLiteral("Carikod"), 20));
    }
};

TEST_P(DocumentCodes, NextCodeAfterTheHighestNumberWithThePrefix) {
    struct Case {
        QStringList stored; // in key order
        QString prefix;
        QString expected;
    };
    // With nothing stored under the prefix the number starts at 1 in six digits. Otherwise it
    // keeps the width found, so A00123 leads to A00124, and it grows when it must: A99 leads to
    // A100. A code that is just the prefix has no number and is passed over. The prefix is matched
    // without regard to case, Turkish letters included, and the new code carries it as the caller
    // wrote it.
    const Case cases[] = {
        {{QStringLiteral("A00001"), QStringLiteral("A00122"), QStringLiteral("A00123")},
         QStringLiteral("A"),
         QStringLiteral("A00124")},
        {{QStringLiteral("B0001")}, QStringLiteral("A"), QStringLiteral("A000001")},
        {{}, QStringLiteral("A"), QStringLiteral("A000001")},
        {{QStringLiteral("A05"), QStringLiteral("A99")},
         QStringLiteral("A"),
         QStringLiteral("A100")},
        // Padded to the width of the code stored last, not of the highest one.
        {{QStringLiteral("A0005"), QStringLiteral("A12")},
         QStringLiteral("A"),
         QStringLiteral("A13")},
        {{QStringLiteral("A"), QStringLiteral("A0007")},
         QStringLiteral("A"),
         QStringLiteral("A0008")},
        {{QStringLiteral("AB001"), QStringLiteral("A0009")},
         QStringLiteral("AB"),
         QStringLiteral("AB002")},
        {{QStringLiteral("0001"), QStringLiteral("0042")}, QString(), QStringLiteral("0043")},
        {{}, QString(), QStringLiteral("000001")},
        {{QStringLiteral("ŞB-09")}, QStringLiteral("şb-"), QStringLiteral("şb-10")},
    };
    ScriptedMessages none;
    for (const Case& c : cases) {
        // Each case needs the table to itself, and counting the key up from 1 makes the stored
        // order the order of the list.
        c_->exec(QStringLiteral("DELETE FROM Carikart"));
        int key = 0;
        for (const QString& code : c.stored)
            c_->exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod) VALUES (:S, :K)"),
                     {{QStringLiteral("S"), ++key}, {QStringLiteral("K"), code}});
        EXPECT_EQ(
            BelgeNoUret(*q_, QStringLiteral("Carikart"), QStringLiteral("Carikod"), c.prefix, 20),
            c.expected)
            << c.stored.join(u',').toStdString() << " / " << c.prefix.toStdString();
        EXPECT_FALSE(q_->isOpen());
    }
}

TEST_P(DocumentCodes, LettersWhereTheNumberStandsAreRefused) {
    c_->exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod) VALUES (1, 'A0001'), "
                            "(2, 'A00X2'), (3, 'B12')"));
    ScriptedMessages messages;
    messages.expect(kHarfliKodlar);
    // One code with a letter after the prefix, A00X2, is enough: the user is told and an empty
    // text comes back instead of a code.
    EXPECT_EQ(BelgeNoUret(*q_, QStringLiteral("Carikart"), QStringLiteral("Carikod"),
                          QStringLiteral("A"), 20),
              QString());
    EXPECT_EQ(messages.shown().at(0).helpCode, 10001);
    // Another prefix is not affected.
    EXPECT_EQ(BelgeNoUret(*q_, QStringLiteral("Carikart"), QStringLiteral("Carikod"),
                          QStringLiteral("B"), 20),
              QStringLiteral("B13"));
}

TEST_P(Counters, AutomaticBarcodesCountUpAndCarryTheirCheckDigit) {
    create(table(QStringLiteral("Params"))
               .text(QStringLiteral("Barkodbasi"), 10)
               .integer(QStringLiteral("Barkodsira"))
               .text(QStringLiteral("Barkod2basi"), 10)
               .integer(QStringLiteral("Barkod2sira")));
    // Without a row in Params there is neither prefix nor counter, and the result is empty.
    EXPECT_EQ(OtomatikBarkodUret(*q_, 1), QString());
    c_->exec(QStringLiteral("INSERT INTO Params (Barkodbasi, Barkodsira, Barkod2basi) VALUES "
                            "('869', 41, '1234567890')"));
    // The counter moves on first, from 41 to 42, and is then padded so that prefix and number make
    // twelve digits; the thirteenth is the check digit.
    EXPECT_EQ(OtomatikBarkodUret(*q_, 1), QStringLiteral("8690000000425"));
    EXPECT_EQ(OtomatikBarkodUret(*q_, 1), QStringLiteral("8690000000432"));
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Barkodsira FROM Params")).toInt(), 43);
    // A kind-2 counter that was never set starts at 1 and moves on.
    EXPECT_EQ(OtomatikBarkodUret(*q_, 2), QStringLiteral("1234567890012"));
    EXPECT_EQ(OtomatikBarkodUret(*q_, 2), QStringLiteral("1234567890029"));
    c_->exec(QStringLiteral("UPDATE Params SET Barkod2sira = 122"));
    // The counter 123 and the ten digits of the prefix already make thirteen characters, so the
    // final 3 belongs to the counter.
    EXPECT_EQ(OtomatikBarkodUret(*q_, 2), QStringLiteral("1234567890123"));
    EXPECT_FALSE(q_->isOpen());
}

// Each fixture has to be listed by itself: a derived one does not run the tests of Counters, and
// its own would not run without its line here.
INSTANTIATE_TEST_SUITE_P(Backends, Counters, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });
INSTANTIATE_TEST_SUITE_P(Backends, CounterRebuild, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });
INSTANTIATE_TEST_SUITE_P(Backends, DocumentCodes, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST(EanKontrolHanesi, CheckDigitOfTwelveDigits) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("400638133393"), QStringLiteral("1")},
        {QStringLiteral("869000000042"), QStringLiteral("5")},
        {QStringLiteral("000000000000"), QStringLiteral("0")},
        {QStringLiteral("590123412345"), QStringLiteral("7")},
    };
    // Digits at even places count three times. For 400638133393 that is 20 + 3 * 23 = 89, and 1 is
    // missing to the next ten. A sum that is already a multiple of ten gives 0, as the row of
    // zeros shows.
    for (const auto& [code, digit] : cases) {
        QString check;
        EXPECT_TRUE(EanKontrolHanesi(code, check));
        EXPECT_EQ(check, digit) << code.toStdString();
    }
    for (const QString& wrongLength :
         {QStringLiteral("40063813339"), QStringLiteral("4006381333931")}) {
        // Filled beforehand, to show that a code of the wrong length clears the result as well as
        // returning false.
        QString check = QStringLiteral("x");
        EXPECT_FALSE(EanKontrolHanesi(wrongLength, check));
        EXPECT_TRUE(check.isEmpty());
    }
    QString check;
    // The length is right here, so the letter is reached and throws instead of returning false.
    EXPECT_THROW(EanKontrolHanesi(QStringLiteral("40063813339A"), check), ormo::ConversionError);
}

TEST(KeyvalueUret, TwentyCharactersFromStarToYAndNoTwoAlike) {
    QSet<QString> keys;
    for (int i = 0; i < 2000; ++i) {
        const QString key = KeyvalueUret();
        // A wrong length ends the test at once, while a character out of range is noted and the
        // loop goes on.
        ASSERT_EQ(key.size(), 20);
        for (QChar c : key) {
            // 42 is the code of '*' and 121 that of 'y', both allowed.
            EXPECT_GE(c.unicode(), 42);
            EXPECT_LE(c.unicode(), 121);
        }
        keys.insert(key);
    }
    // A set keeps equal keys once, so a single repeat among the 2000 would make it smaller.
    EXPECT_EQ(keys.size(), 2000);
}

} // namespace
