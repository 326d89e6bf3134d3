/*
 * Checks the reminder for due cheques and notes, and the warnings about unsuitable regional
 * settings. DueReminder points the company connection in Dm at a test database on the backend of
 * the run and puts a counter in place of the list window. Its tests store one row at a time and
 * compare the count, the totals and the decision to show the list with what the row calls for. The
 * regional test needs no database: it passes separators and a date format in and compares the
 * complete list of warnings.
 */
#include "login_fixture.h"

#include "admin/user_admin.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/login/bolgesel_ayar.h"
#include "shell/login/vade_hatirlatma.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/test_backends.h"
#include "support/scripted_messages.h"

namespace {

using ormo::db::Schema;

class DueReminder : public LoginTest, public ::testing::WithParamInterface<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        LoginTest::SetUp();
        company_ = std::make_unique<TestDatabase>(GetParam());
        // The connection inside Dm is redirected before it connects, so the code under test and
        // the test's own statements work on the same database.
        Dm->DBK_Ormodb.setTarget(company_->target());
        ASSERT_TRUE(Dm->DBK_Ormodb.connect());
        ormo::db::createSchema(Dm->DBK_Ormodb, SirketVeritabaniSemasi());
        Kullanici = QStringLiteral("ORMO");
        // Counting the calls replaces opening a window, so a test can tell "shown again" from "not
        // shown" by comparing shown_ before and after.
        VadesiGelenListesiGoster = [this] { ++shown_; };
    }
    void TearDown() override {
        // The hook captured this, so it is cleared while the fixture still exists; a later call
        // would write to a counter that is gone.
        VadesiGelenListesiGoster = nullptr;
        company_.reset();
        LoginTest::TearDown();
    }

    // The columns the reminder reads, for a table the company schema does not declare yet.
    void createTable(const QString& table) {
        // A table that is already there keeps its own columns, so a test may call this whether or
        // not the schema declares the table.
        if (Dm->DBK_Ormodb.tableExists(table))
            return;
        // The first letter of the table name starts its column names: Cek gives Cvade, Cdurum and
        // Ctur, Senet gives Svade, Sdurum and Stur. add() relies on the same rule.
        const QString p = table.left(1);
        Schema s;
        s.table(table)
            .date(p + QStringLiteral("vade"))
            .integer(p + QStringLiteral("durum"))
            .integer(p + QStringLiteral("tur"));
        ormo::db::createSchema(Dm->DBK_Ormodb, s);
    }
    // Dates are relative to the day of the run, so the cases do not age: 0 is today, -30 lies
    // thirty days back and 1 is tomorrow. Names cannot be bound as parameters, so they are put
    // into the text, while the values are bound.
    void add(const QString& table, int daysFromToday, int state, int type) {
        const QString p = table.left(1);
        Dm->DBK_Ormodb.exec(QStringLiteral("INSERT INTO %1 (%2vade, %2durum, %2tur) VALUES "
                                           "(:Vade, :Durum, :Tur)")
                                .arg(table, p),
                            {{QStringLiteral("Vade"), QDate::currentDate().addDays(daysFromToday)},
                             {QStringLiteral("Durum"), state},
                             {QStringLiteral("Tur"), type}});
    }

    std::unique_ptr<TestDatabase> company_;
    int shown_ = 0;
};

TEST_P(DueReminder, CountsWhatIsDueByStateAndType) {
    EXPECT_EQ(VadesiGelenSayisi(Dm->QK_Temp, QStringLiteral("Senet")), 0) << "no table yet";
    struct Case {
        int days, state, type;
        bool due;
    };
    // A row is due when its date is today or earlier and its state and type fit. States 0 and -1
    // count for the types tried from 1 to 4, state 3 counts for types 2 and 4 but not for 1 and 3,
    // and states 1 and 2 and type 5 do not count.
    const Case cases[] = {
        {0, 0, 1, true},  {0, -1, 3, true}, {-30, 0, 2, true}, {0, 3, 2, true},
        {0, 3, 4, true},  {0, 3, 1, false}, {0, 3, 3, false},  {1, 0, 1, false},
        {0, 1, 1, false}, {0, 0, 5, false}, {0, 2, 2, false},
    };
    for (const QString& table : {QStringLiteral("Cek"), QStringLiteral("Senet")}) {
        createTable(table);
        for (const Case& c : cases) {
            // Emptying the table first leaves exactly one row per case, so the count can be
            // compared with 1 or 0.
            Dm->DBK_Ormodb.exec(QStringLiteral("DELETE FROM ") + table);
            add(table, c.days, c.state, c.type);
            EXPECT_EQ(VadesiGelenSayisi(Dm->QK_Temp, table), c.due ? 1 : 0)
                << table.toStdString() << " days " << c.days << " state " << c.state << " type "
                << c.type;
        }
    }
}

// The due totals take the rows the count takes, each on its side: received kinds to collect,
// given kinds to pay.
TEST_P(DueReminder, SumsWhatItCountsOnEachSide) {
    struct Case {
        int days, state, type;
        double collect, pay;
    };
    // Types 2 and 4 go to the collect side, types 1 and 3 to the pay side. With state 3, type 2
    // gives 10 to collect, but type 1 gives nothing on either side.
    const Case cases[] = {
        {0, 0, 1, 0, 10}, {0, -1, 3, 0, 10}, {-30, 0, 2, 10, 0}, {0, 3, 2, 10, 0},
        {0, 3, 4, 10, 0}, {0, -1, 4, 10, 0}, {0, 3, 1, 0, 0},    {1, 0, 1, 0, 0},
        {1, 3, 2, 0, 0},  {0, 1, 2, 0, 0},   {0, 0, 5, 0, 0},    {0, 2, 2, 0, 0},
    };
    for (const QString& table : {QStringLiteral("Cek"), QStringLiteral("Senet")}) {
        const QString p = table.left(1);
        for (const Case& c : cases) {
            Dm->DBK_Ormodb.exec(QStringLiteral("DELETE FROM ") + table);
            add(table, c.days, c.state, c.type);
            // Ten is held exactly by a double, so the totals can be compared for equality without
            // a tolerance.
            Dm->DBK_Ormodb.exec(QStringLiteral("UPDATE %1 SET %2tutar = 10").arg(table, p));
            ormo::db::Query q(Dm->DBK_Ormodb, VadesiGelenToplamlari(table));
            // The statement leaves the day open as the parameter Gun, so the caller has to bind it
            // before opening the query.
            q.bindDate(QStringLiteral("Gun"), QDate::currentDate());
            q.open();
            // A row is expected even when nothing is due; both totals then read as 0.
            ASSERT_FALSE(q.eof());
            EXPECT_EQ(q.asDouble(QStringLiteral("Tahsil")), c.collect)
                << table.toStdString() << " days " << c.days << " state " << c.state << " type "
                << c.type;
            EXPECT_EQ(q.asDouble(QStringLiteral("Odeme")), c.pay)
                << table.toStdString() << " days " << c.days << " state " << c.state << " type "
                << c.type;
            // Ties the two functions together: the row has to be counted exactly when one of its
            // totals is above zero.
            EXPECT_EQ(VadesiGelenSayisi(Dm->QK_Temp, table), c.collect + c.pay > 0 ? 1 : 0);
        }
    }
}

TEST_P(DueReminder, ShowsTheListOnlyWhenSomethingIsDueForAUserWithTheRight) {
    VadesiGelenCekSenetGoster(Dm->QK_Temp, Dm->K_Users);
    EXPECT_EQ(shown_, 0) << "no cheque or note tables";

    // A due note and no due cheque.
    createTable(QStringLiteral("Senet"));
    add(QStringLiteral("Senet"), 0, 0, 1);
    VadesiGelenCekSenetGoster(Dm->QK_Temp, Dm->K_Users);
    EXPECT_EQ(shown_, 1);

    // The setting works in reverse: 1 suppresses the list and 0 allows it. It goes back to 0 below
    // so that the next check fails for the missing right alone.
    Dm->DBK_Ormodb.exec(QStringLiteral("UPDATE Params SET Cekgoster = 1"));
    VadesiGelenCekSenetGoster(Dm->QK_Temp, Dm->K_Users);
    EXPECT_EQ(shown_, 1) << "switched off in the settings";
    Dm->DBK_Ormodb.exec(QStringLiteral("UPDATE Params SET Cekgoster = 0"));

    // Rights are a text with one character per right. Thirteen ones end just before position 14,
    // so that right is absent rather than set to another character.
    ormo::admin::setUserRights(general(), QStringLiteral("ORMO"), QStringLiteral("Cek"),
                               QString(13, u'1'));
    VadesiGelenCekSenetGoster(Dm->QK_Temp, Dm->K_Users);
    EXPECT_EQ(shown_, 1) << "cheque right 14 missing";

    // Until the cheques area installs its window, nothing is shown.
    VadesiGelenListesiGoster = nullptr;
    // With right 14 granted, the setting at 0 and the note still due, the empty hook is the one
    // condition left that stops the list.
    ormo::admin::setUserRights(general(), QStringLiteral("ORMO"), QStringLiteral("Cek"),
                               QString(14, u'1'));
    ScriptedMessages none;
    VadesiGelenCekSenetGoster(Dm->QK_Temp, Dm->K_Users);
}

INSTANTIATE_TEST_SUITE_P(Login, DueReminder, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST(RegionalSettings, WarnsForEachFormTheProgramDoesNotSuit) {
    // Starts with the bracket that closes the one left open at the end of the texts below; the
    // current setting goes between them.
    const QString fix = QStringLiteral(") Lütfen denetim masası bölgesel ayarlardan ayarlayınız.");
    const QString decimal = QStringLiteral("Sayılardaki ondalık ayıraç olarak nokta(.) veya "
                                           "virgül(,) kullanmanızı öneririz. Mevcut ayarınız : (");
    const QString group = QStringLiteral("Sayılardaki basamak gruplandırma simgesi olarak "
                                         "nokta(.) veya virgül(,) kullanmanızı öneririz. Mevcut "
                                         "ayarınız : (");
    const QString same = QStringLiteral("Sayılardaki ondalık ayıraç ile basamak ayıracı aynı. "
                                        "Lütfen denetim masası bölgesel ayarlardan ayarlayınız.");
    const QString date = QStringLiteral("Tarih ayıracı olarak nokta(.) veya ters bölü(/) "
                                        "işaretini kullanmanızı öneririz. Mevcut ayarınız : (");
    const QString format = QStringLiteral("Kısa tarih biçimi uygun yapıda değil. (gg.aa.yyyy) "
                                          "biçimini seçmenizi öneririz. Mevcut ayarınız : (");
    struct Case {
        QChar decimal, group, dateSeparator;
        QString shortDate;
        QStringList warnings;
    };
    // The order of the warnings counts too: decimal sign, grouping sign, both the same, date
    // separator, date format. Two spaces with a dash and d-M-yyyy bring all five, while two commas
    // bring just the one about equal signs, as a comma suits either place.
    const Case cases[] = {
        {u',', u'.', u'.', QStringLiteral("dd.MM.yyyy"), {}},
        {u'.', u',', u'/', QStringLiteral("dd/MM/yyyy"), {}},
        {u';', u'.', u'.', QStringLiteral("dd.MM.yyyy"), {decimal + u';' + fix}},
        {u',', u' ', u'.', QStringLiteral("dd.MM.yyyy"), {group + u' ' + fix}},
        {u',', u',', u'.', QStringLiteral("dd.MM.yyyy"), {same}},
        {u' ',
         u' ',
         u'-',
         QStringLiteral("d-M-yyyy"),
         {decimal + u' ' + fix, group + u' ' + fix, same, date + u'-' + fix,
          format + QStringLiteral("d-M-yyyy") + fix}},
        {u',', u'.', u'.', QStringLiteral("M/d/yyyy"), {format + QStringLiteral("M/d/yyyy") + fix}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BolgeselAyarUyarilari(c.decimal, c.group, c.dateSeparator, c.shortDate),
                  c.warnings)
            << c.shortDate.toStdString();

    ScriptedMessages none; // the program's own forms pass
    BolgeselAyarKontrol();
}

} // namespace
