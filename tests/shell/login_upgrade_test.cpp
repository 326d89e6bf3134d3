/*
 * Opens databases that are older, newer or copied and checks what the program makes of them.
 * CompanyUpgrade builds a company from a reduced schema on each engine, sends it through the real
 * login and then inspects it over a connection of its own. The copy test moves the whole program
 * folder and makes sure that the first one stays untouched. The general database is tested by
 * creating the data module again, since that alone brings it up to date or refuses it.
 */
#include "login_fixture.h"
#include "workdb/work_tables.h"

#include "admin/company_admin.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/schema_upgrade.h"
#include "platform/db/whole_database.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/schema/company_entry_tables.h"
#include "shell/schema/database_catalogue.h"
#include "shell/schema/general_tables.h"
#include "shell/settings/status_bar.h"
#include "support/db/test_backends.h"
#include "support/scripted_messages.h"
#include "workdb/work_location.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

using namespace ormo;

namespace {

// The company code is captured by value because the returned function runs later, inside
// selectCompany, when the parameter no longer exists.
auto login(const QString& company) {
    return [=](TFSirketSec& d) {
        confirmLogin(d, QStringLiteral("ORMO"), QStringLiteral("ormo"), company);
    };
}

// What an older program declared: today's company schema without two tables (the last one and
// the first with fixed rows), without the last three columns of Duzhar and without the index of
// Users.
struct OlderSchema {
    db::Schema schema;
    QStringList missingTables;
    QStringList missingColumns;
};

OlderSchema olderCompanySchema() {
    const db::Schema now = SirketVeritabaniSemasi();
    OlderSchema older;
    older.missingTables << now.tables().back().name;
    // Leaving out a table with fixed rows shows that the upgrade fills a table as well as creating
    // it. Versiyon is passed over because the fixture has to write the old version number into it.
    for (const db::TableDef& t : now.tables())
        if (!t.rows.empty() && t.name != QLatin1String("Versiyon")) {
            older.missingTables << t.name;
            break;
        }
    for (const db::TableDef& t : now.tables()) {
        if (older.missingTables.contains(t.name))
            continue;
        // Each part is copied into a new definition, so trimming the copy does not touch the
        // current schema that the tests compare with.
        db::TableDef& copy = older.schema.table(t.name);
        copy.columns = t.columns;
        copy.indexes = t.indexes;
        copy.derived = t.derived;
        copy.rows = t.rows;
        if (t.name == QLatin1String("Duzhar"))
            for (int i = 0; i < 3; ++i) {
                // Taken from the end but put in front, so the names keep their declared order:
                // from a, b, c, d, e the list becomes e, then d, e, then c, d, e. The name has to
                // be read before the column is dropped.
                older.missingColumns.prepend(copy.columns.back().name);
                copy.columns.pop_back();
            }
        if (t.name == QLatin1String("Users"))
            copy.indexes.clear();
    }
    return older;
}

// A company made by an older program, with data in it, opened through the real login on
// either engine.
class CompanyUpgrade : public LoginTest, public ::testing::WithParamInterface<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        LoginTest::SetUp();
        if (GetParam() == TestBackend::Sqlite) {
            code_ = QStringLiteral("DEMO");
            target_.path = companyFile();
            // SQLite creates a file that is not there, so removing the demo company leaves an
            // empty database for the older schema. The company stays registered under DEMO.
            ASSERT_TRUE(QFile::remove(companyFile()));
        } else {
            server_ = std::make_unique<TestDatabase>(TestBackend::MariaDb);
            target_ = server_->target();
            code_ = QStringLiteral("MARIA");
            // The login finds the server through these settings. The object writes them out at the
            // latest when it is destroyed at the end of this branch, before a test logs in.
            QSettings s(programFolder() + QStringLiteral("Ormo-ayar.ini"), QSettings::IniFormat);
            s.setValue(QStringLiteral("MySql/Sunucu"), target_.host);
            s.setValue(QStringLiteral("MySql/Port"), target_.port);
            s.setValue(QStringLiteral("MySql/Soket"), target_.socket);
            s.setValue(QStringLiteral("MySql/Kullanici"), target_.user);
            s.setValue(QStringLiteral("MySql/Sifre"), target_.password);
            admin::NewCompany company;
            company.code = code_;
            company.title = QStringLiteral("Sunucudaki Şirket");
            company.kind = 3;
            company.path = target_.path;
            // Registering must not create tables here; current ones would leave the upgrade
            // nothing to add.
            ASSERT_FALSE(admin::addCompany(programFolder(), general(), company).tablesCreated);
        }
        auto c = openCompany();
        db::createSchema(*c, older_.schema);
        // Version 1 and its description are what the upgrade has to replace; a refused or repeated
        // opening must leave the row as it finds it.
        c->exec(QStringLiteral("INSERT INTO Versiyon (Versiyonno, Tarih, Saat, Aciklama) "
                               "VALUES (1, 0, '', 'eski program')"));
        // Names just columns that the older Duzhar still has. The value 77 is used later to find
        // this row again.
        c->exec(QStringLiteral("INSERT INTO Duzhar (Tip, Islem, Modul, Harsirano) "
                               "VALUES (4, 2, 'Fatura', 77)"));
        c->exec(QStringLiteral("INSERT INTO Users (Userkod) VALUES ('ALI')"));
    }
    void TearDown() override {
        // server_ is set on MariaDB alone. The work schema that the login makes for ORMO has a
        // name of its own, derived from the company database, so it is dropped here separately; IF
        // EXISTS covers a test that ended before a login. The connection closes with this block,
        // before the test database goes.
        if (server_) {
            db::Connection c(QStringLiteral("test-sunucu"));
            db::connectToServer(c, target_);
            c.exec(QStringLiteral("DROP DATABASE IF EXISTS `") +
                   GeciciSemaAdi(target_.path, QStringLiteral("ORMO")) + u'`');
        }
        server_.reset();
        LoginTest::TearDown();
    }

    // Gives the caller a connection of its own, so checks read what is stored and not what the
    // program holds. The connection name is fixed, and the tests keep one such connection open at
    // a time. A failed connect is reported with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    std::unique_ptr<db::Connection> openCompany() {
        auto c = std::make_unique<db::Connection>(QStringLiteral("test-sirket"));
        c->setTarget(target_);
        EXPECT_TRUE(c->connect());
        return c;
    }
    QVariant companyValue(const QString& sql) { return openCompany()->scalar(sql); }

    const OlderSchema older_ = olderCompanySchema();
    QString code_;
    db::ConnectionTarget target_;
    std::unique_ptr<TestDatabase> server_;
};

TEST_P(CompanyUpgrade, OpeningAddsWhatIsMissingKeepsTheDataAndStampsTheVersion) {
    {
        ScriptedMessages none;
        ASSERT_EQ(selectCompany(login(code_)), 1);
    }
    EXPECT_FALSE(UygulamaSonlandirilacak());
    EXPECT_EQ(SirketKodu, code_);
    auto c = openCompany();
    // Compares the whole schema, so the index taken from Users is covered here as well as the
    // tables and columns.
    EXPECT_TRUE(db::schemaGap(*c, SirketVeritabaniSemasi()).empty());
    const db::Schema now = SirketVeritabaniSemasi();
    // A table that came back must hold exactly its fixed rows, or none if it declares none.
    for (const QString& table : older_.missingTables)
        EXPECT_EQ(
            c->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + c->dialect().quote(table)).toInt(),
            static_cast<int>(now.find(table)->rows.size()))
            << table.toStdString();
    // The row written before keeps its values and reads the empty value in the new columns.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Modul FROM Duzhar WHERE Harsirano = 77")).toString(),
              QStringLiteral("Fatura"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Duzhar")).toInt(), 1);
    // A column left at NULL would not satisfy "= 0", so a count of 1 proves that the old row was
    // given a real zero.
    for (const QString& column : older_.missingColumns)
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Duzhar WHERE ") + column +
                            QStringLiteral(" = 0"))
                      .toInt(),
                  1)
            << column.toStdString();
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Userkod FROM Users")).toString(),
              QStringLiteral("ALI"));
    // The stamp replaces the old row instead of adding a second one, and its description names the
    // user who logged in.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Versiyon")).toInt(), 1);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(),
              SirketVeritabaniSurumu);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Aciklama FROM Versiyon")).toString(),
              QStringLiteral("Yükselten : ORMO"));
}

TEST_P(CompanyUpgrade, ASecondOpeningChangesNothingAndRestoresMissingWorkTables) {
    {
        ScriptedMessages none;
        ASSERT_EQ(selectCompany(login(code_)), 1);
    }
    // The marker would be overwritten if the second opening stamped the version again.
    openCompany()->exec(QStringLiteral("UPDATE Versiyon SET Aciklama = 'isaret'"));
    const QString workTable = QStringLiteral("Dcarikart");
    // The work database is still connected from the first login. Dropping one table without
    // changing the version number shows that missing work tables are restored even when the number
    // is current.
    Dm->DBK_Temp.exec(QStringLiteral("DROP TABLE ") + Dm->DBK_Temp.dialect().quote(workTable));
    ScriptedMessages none;
    ASSERT_EQ(selectCompany(login(code_)), 1);
    EXPECT_FALSE(UygulamaSonlandirilacak());
    EXPECT_EQ(companyValue(QStringLiteral("SELECT Aciklama FROM Versiyon")).toString(),
              QStringLiteral("isaret"));
    EXPECT_EQ(companyValue(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(),
              SirketVeritabaniSurumu);
    EXPECT_TRUE(Dm->DBK_Ormodb.tableExists(workTable, true));
    EXPECT_EQ(Dm->DBK_Temp.scalar(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(),
              GeciciVeritabaniSurumu);
}

TEST_P(CompanyUpgrade, ACompanyOfANewerProgramIsRefusedAndLeftAlone) {
    // One above the program's own number is the smallest difference that has to be refused.
    const int newer = SirketVeritabaniSurumu + 1;
    openCompany()->exec(QStringLiteral("UPDATE Versiyon SET Versiyonno = %1").arg(newer));
    ScriptedMessages m;
    m.expect(QStringLiteral("Şirket veritabanı programdan daha yeni bir sürüme ait (veritabanı "
                            "sürümü %1, programınki %2). Lütfen programın yeni sürümünü "
                            "kurun !..")
                 .arg(newer)
                 .arg(SirketVeritabaniSurumu));
    // The login itself still succeeds with 1; the refusal shows in the flag that ends the program.
    EXPECT_EQ(selectCompany(login(code_)), 1);
    EXPECT_TRUE(UygulamaSonlandirilacak());
    EXPECT_TRUE(DurumCubugu.Paneller[0].isEmpty()) << "nothing more is loaded";
    auto c = openCompany();
    // The table missing from the older schema is still missing, so the version was checked before
    // anything was added.
    EXPECT_FALSE(c->tableExists(older_.missingTables.first()));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(), newer);
}

INSTANTIATE_TEST_SUITE_P(Backends, CompanyUpgrade, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

// Copies hidden files too and rebuilds the subfolders: Dedozaz/DEMO.tdb under from ends up as
// Dedozaz/DEMO.tdb under to. The target is plain concatenation, so to must end with a slash.
// QFile::copy does not overwrite, so a file that already exists there fails the test.
void copyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QDir(from).relativeFilePath(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
        ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
}

using ProgramFolderCopy = LoginTest;

TEST_F(ProgramFolderCopy, ACopiedProgramFolderWorksOnItsOwnCompanyFile) {
    // Taken while ORMO_DATA_DIR still leads to the first folder.
    const QString original = companyFile();
    QTemporaryDir copyDir;
    const QString copy = copyDir.path() + u'/';
    // Both holders of database connections go before the files are copied, so nothing is copied in
    // the middle of being written.
    dm_.reset();
    general_.reset();
    copyFolder(programFolder(), copy);
    const QByteArray saved = qgetenv("ORMO_DATA_DIR");
    // Set before the new TDm is made, which has to find the copied folder when it opens its
    // databases. Dm is a plain pointer and must be moved to the new object by hand.
    qputenv("ORMO_DATA_DIR", copy.toUtf8());
    dm_ = std::make_unique<TDm>();
    Dm = dm_.get();
    {
        ScriptedMessages none;
        ASSERT_EQ(selectCompany(login(QStringLiteral("DEMO"))), 1);
    }
    EXPECT_EQ(Dm->DBK_Ormodb.target().path, copy + QStringLiteral("Dedozaz/DEMO.tdb"));
    Dm->DBK_Ormodb.exec(QStringLiteral("INSERT INTO Users (Userkod) VALUES ('KOPYA')"));
    dm_.reset();
    qputenv("ORMO_DATA_DIR", saved);
    db::Connection c(QStringLiteral("test-asil"));
    db::ConnectionTarget t;
    t.path = original;
    c.setTarget(t);
    ASSERT_TRUE(c.connect());
    // The user KOPYA was added through the program on the copy; a count of 0 here means that no
    // stored path led back to the first folder.
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM Users")).toInt(), 0);
}

using GeneralUpgrade = LoginTest;

TEST_F(GeneralUpgrade, TheDataModuleBringsTheGeneralDatabaseUpToDate) {
    // The data module is taken down first, since its constructor does the upgrade and has to meet
    // the changed database.
    dm_.reset();
    general().exec(QStringLiteral("DROP TABLE Kantar"));
    general().exec(QStringLiteral("UPDATE Versiyon SET Versiyonno = 1"));
    {
        ScriptedMessages none;
        dm_ = std::make_unique<TDm>();
        Dm = dm_.get();
    }
    EXPECT_FALSE(UygulamaSonlandirilacak());
    EXPECT_TRUE(general().tableExists(QStringLiteral("Kantar")));
    EXPECT_EQ(general().scalar(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(),
              GenelVeritabaniSurumu);

    // The same step with a number one too high: now a message is expected and the program is
    // marked to end. This part comes second because the check above needs that mark still unset.
    dm_.reset();
    general().exec(
        QStringLiteral("UPDATE Versiyon SET Versiyonno = %1").arg(GenelVeritabaniSurumu + 1));
    ScriptedMessages m;
    m.expect(QStringLiteral("Genel veritabanı (Zodozez) programdan daha yeni bir sürüme ait "
                            "(veritabanı sürümü %1, programınki %2). Lütfen programın yeni "
                            "sürümünü kurun !..")
                 .arg(GenelVeritabaniSurumu + 1)
                 .arg(GenelVeritabaniSurumu));
    dm_ = std::make_unique<TDm>();
    Dm = dm_.get();
    EXPECT_TRUE(UygulamaSonlandirilacak());
}

} // namespace
