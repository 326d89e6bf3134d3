/*
 * Drives the administration commands end to end and then looks at what they left on disk. Each
 * AdminInstallation test runs commands in-process against a temporary program folder, then opens
 * the general or company database over a connection of its own to compare rows, files and
 * messages. Nothing passes between commands except that folder, so init or demo has to come first.
 * Exit code 0 means done, 1 a refused or failed request, 2 a malformed command line. A second
 * suite skips the command line and builds a company database directly on each test backend.
 */
#include "admin/admin_commands.h"
#include "admin/admin_error.h"
#include "admin/company_admin.h"
#include "admin/general_database.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/security/password_hash.h"
#include "shell/schema/company_entry_tables.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/test_backends.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace ormo;

namespace {

struct Result {
    int code;
    QString out;
    QString err;
};

// Runs one command over string-backed streams instead of the console. The input is copied first
// because QTextStream needs a modifiable string; left at its default, a command that reads input
// finds none.
Result admin(const QStringList& args, const QString& input = {}) {
    QString out, err, inText = input;
    QTextStream o(&out), e(&err), i(&inText);
    const int code = admin::runAdminCommand(args, o, e, i);
    o.flush();
    e.flush();
    return {code, out, err};
}

// Hands the caller a connection separate from whatever the commands used. The check is EXPECT
// because ASSERT cannot be used in a function that returns a value; after a failed connect the
// test therefore carries on with an unconnected object.
std::unique_ptr<db::Connection> openFile(const QString& path) {
    auto c = std::make_unique<db::Connection>(QStringLiteral("test"));
    db::ConnectionTarget t;
    t.path = path;
    c->setTarget(t);
    EXPECT_TRUE(c->connect());
    return c;
}

// The user code is bound as a parameter, but a column name cannot be, so field is pasted into the
// SQL text and must stay a literal from the test.
QString userField(db::Connection& general, const QString& code, const QString& field) {
    return general
        .scalar(QStringLiteral("SELECT ") + field +
                    QStringLiteral(" FROM User WHERE Userkod = :Kod"),
                {{QStringLiteral("Kod"), code}})
        .toString();
}

// Checks one direction and names only: extra tables, columns and indexes go unnoticed. EXPECT lets
// a single run list each missing table.
void expectDeclaredTables(db::Connection& c, const db::Schema& schema) {
    for (const db::TableDef& table : schema.tables())
        EXPECT_TRUE(c.tableExists(table.name)) << table.name.toStdString();
}

// GoogleTest builds a new fixture for each test, so each starts with an empty folder. Connections
// are locals of the test body and are gone before dir_ deletes the files beneath them.
class AdminInstallation : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    QString folder() const { return dir_.path(); }
};

TEST_F(AdminInstallation, DemoIsReadyForTheLoginAndRefusesASecondRun) {
    ASSERT_EQ(admin({QStringLiteral("demo"), folder()}).code, 0);

    const QString generalPath = folder() + QStringLiteral("/Common/Zodozez.tdb");
    ASSERT_TRUE(QFileInfo::exists(generalPath));
    auto general = openFile(generalPath);
    expectDeclaredTables(*general, GenelVeritabaniSemasi());

    // The stored value must differ from the plain password and still verify against it;
    // verifyPassword takes the stored hash first.
    const QString hash = userField(*general, QStringLiteral("ORMO"), QStringLiteral("PassWord"));
    EXPECT_NE(hash, QStringLiteral("ormo"));
    EXPECT_TRUE(security::verifyPassword(hash, QStringLiteral("ormo")));
    // Position 10 of Genel makes the authorised user; every module grants its rights.
    EXPECT_EQ(userField(*general, QStringLiteral("ORMO"), QStringLiteral("Genel")).mid(9, 1),
              QStringLiteral("1"));
    // Compares the leading flags, so a longer rights string passes as well.
    EXPECT_TRUE(userField(*general, QStringLiteral("ORMO"), QStringLiteral("Degerleme"))
                    .startsWith(QStringLiteral("111111111111111")));
    // No WHERE is needed while the demo user is the single row. The comparison is strict: a period
    // whose two ends are equal would fail.
    EXPECT_GT(general->scalar(QStringLiteral("SELECT Bittar FROM User")).toDouble(),
              general->scalar(QStringLiteral("SELECT Bastar FROM User")).toDouble());

    // Reads the first row without naming a company, as demo has registered just one. The eof check
    // is an ASSERT because the field reads below need a current row.
    db::Query firma(*general, QStringLiteral("SELECT * FROM Firma"));
    firma.open();
    ASSERT_FALSE(firma.eof());
    EXPECT_EQ(firma.asText(QStringLiteral("Firmakod")), QStringLiteral("DEMO"));
    EXPECT_EQ(firma.asText(QStringLiteral("Firmaunvan")),
              QStringLiteral("Demo Gayrimenkul Değerleme A.Ş."));
    // Value 1 goes with a company kept in a file; the server company added in a later test uses 3.
    EXPECT_EQ(firma.asInt(QStringLiteral("Veritab")), 1);
    EXPECT_NE(firma.asInt(QStringLiteral("FirmaTip")), 1); // shown in the normal company list
    // An empty Dizin is the default file in "Dedozaz" of the program folder, wherever that
    // folder is copied to.
    EXPECT_TRUE(firma.asText(QStringLiteral("Dizin")).isEmpty());
    const QString dizin = QDir(folder()).absoluteFilePath(QStringLiteral("Dedozaz/DEMO.tdb"));
    ASSERT_TRUE(QFileInfo::exists(dizin));
    // Leaves no open result set on the general database when demo runs again below.
    firma.close();

    auto company = openFile(dizin);
    expectDeclaredTables(*company, SirketVeritabaniSemasi());
    EXPECT_GE(company->scalar(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(), 1);
    // Logins live in User of the general database, so the company's own Users table starts empty.
    EXPECT_EQ(company->scalar(QStringLiteral("SELECT COUNT(*) FROM Users")).toInt(), 0);

    // The refusal has to be explained on the error stream and must leave the first installation as
    // it was, hence the user count of 1 at the end.
    const Result again = admin({QStringLiteral("demo"), folder()});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("zaten var"))) << again.err.toStdString();
    EXPECT_EQ(general->scalar(QStringLiteral("SELECT COUNT(*) FROM User")).toInt(), 1);
}

TEST_F(AdminInstallation, UserCommandsStoreOnlyHashesAndRefuseBadInput) {
    ASSERT_EQ(admin({QStringLiteral("init"), folder()}).code, 0);
    EXPECT_EQ(admin({QStringLiteral("init"), folder()}).code, 1);
    ASSERT_EQ(admin({QStringLiteral("user-add"), folder(), QStringLiteral("KUL1"),
                     QStringLiteral("gizli")})
                  .code,
              0);
    // The password may come from the input instead of the command line.
    ASSERT_EQ(admin({QStringLiteral("user-password"), folder(), QStringLiteral("KUL1"),
                     QStringLiteral("-")},
                    QStringLiteral("yeniŞifre\n"))
                  .code,
              0);
    // The right is given as "cari" and read back below from column Cari, so the name is matched
    // without regard to case.
    ASSERT_EQ(admin({QStringLiteral("user-rights"), folder(), QStringLiteral("KUL1"),
                     QStringLiteral("cari"), QStringLiteral("0110")})
                  .code,
              0);

    auto general = admin::openGeneralDatabase(folder());
    // Holds the state after both password commands: "yeniŞifre" verifies without the line break
    // that ended the input, and the first password no longer does.
    const QString hash = userField(*general, QStringLiteral("KUL1"), QStringLiteral("PassWord"));
    EXPECT_FALSE(hash.contains(QStringLiteral("gizli")));
    EXPECT_FALSE(hash.contains(QStringLiteral("yeniŞifre")));
    EXPECT_TRUE(security::verifyPassword(hash, QStringLiteral("yeniŞifre")));
    EXPECT_FALSE(security::verifyPassword(hash, QStringLiteral("gizli")));
    EXPECT_EQ(userField(*general, QStringLiteral("KUL1"), QStringLiteral("Cari")),
              QStringLiteral("0110"));
    // Granting Cari touched no other right: a user made by user-add has an empty Genel, unlike the
    // demo user.
    EXPECT_EQ(userField(*general, QStringLiteral("KUL1"), QStringLiteral("Genel")), QString());

    struct Case {
        QStringList args;
        int code;
    };
    // Code 1 marks a well-formed command with a refused value or target: "kul1" clashes with KUL1
    // despite its case, YOK is no user, "Cari; DROP" no rights column, "1x1" not a string of 0s
    // and 1s, and the date range runs backwards. Code 2 marks the wrong shape: user-add without a
    // password, or an unknown command.
    const Case refused[] = {
        {{QStringLiteral("user-add"), folder(), QStringLiteral("kul1"), QStringLiteral("x")}, 1},
        {{QStringLiteral("user-add"), folder(), QStringLiteral("UZUNKODLU"), QStringLiteral("x")},
         1},
        {{QStringLiteral("user-password"), folder(), QStringLiteral("YOK"), QStringLiteral("x")},
         1},
        {{QStringLiteral("user-rights"), folder(), QStringLiteral("KUL1"),
          QStringLiteral("Cari; DROP"), QStringLiteral("1")},
         1},
        {{QStringLiteral("user-rights"), folder(), QStringLiteral("KUL1"), QStringLiteral("Cari"),
          QStringLiteral("1x1")},
         1},
        {{QStringLiteral("user-dates"), folder(), QStringLiteral("KUL1"),
          QStringLiteral("31.12.2024"), QStringLiteral("01.01.2024")},
         1},
        {{QStringLiteral("user-add"), folder(), QStringLiteral("KUL2")}, 2},
        {{QStringLiteral("user-add"), folder() + QStringLiteral("/yok"), QStringLiteral("KUL2"),
          QStringLiteral("x")},
         1},
        {{QStringLiteral("bilinmeyen")}, 2},
    };
    for (const Case& c : refused) {
        const Result r = admin(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(u' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    // No refused command may leave a trace: KUL2 was never added, and the rights still hold the
    // value set before the loop.
    EXPECT_EQ(general->scalar(QStringLiteral("SELECT COUNT(*) FROM User")).toInt(), 1);
    EXPECT_EQ(userField(*general, QStringLiteral("KUL1"), QStringLiteral("Cari")),
              QStringLiteral("0110"));
}

TEST_F(AdminInstallation, CompanyAddRefusesDuplicatesAndUnsafeCodes) {
    ASSERT_EQ(admin({QStringLiteral("init"), folder()}).code, 0);
    // The baska subfolder is not made by the test, so company-add has to create it along with the
    // file.
    const QString own = folder() + QStringLiteral("/baska/ACME.tdb");
    ASSERT_EQ(admin({QStringLiteral("company-add"), folder(), QStringLiteral("ACME"),
                     QStringLiteral("Acme Ltd."), QStringLiteral("--path"), own})
                  .code,
              0);
    EXPECT_TRUE(QFileInfo::exists(own));

    // "acme" repeats ACME in another case. No path is given here, and the default file is named
    // after the code, as DEMO.tdb is, so "../X" would lead out of its folder.
    for (const QString& code :
         {QStringLiteral("acme"), QStringLiteral("../X"), QStringLiteral("A B")}) {
        const Result r =
            admin({QStringLiteral("company-add"), folder(), code, QStringLiteral("Başka")});
        EXPECT_EQ(r.code, 1) << code.toStdString();
    }
    // An existing file is never taken over.
    EXPECT_EQ(admin({QStringLiteral("company-add"), folder(), QStringLiteral("IKINCI"),
                     QStringLiteral("İkinci"), QStringLiteral("--path"), own})
                  .code,
              1);
    auto general = admin::openGeneralDatabase(folder());
    // Four additions were refused since ACME, so one row must remain.
    EXPECT_EQ(general->scalar(QStringLiteral("SELECT COUNT(*) FROM Firma")).toInt(), 1);

    // A server company without a server named gets its row only, and says so.
    const Result row =
        admin({QStringLiteral("company-add"), folder(), QStringLiteral("SUNUCU"),
               QStringLiteral("Sunucu A.Ş."), QStringLiteral("--kind"), QStringLiteral("3"),
               QStringLiteral("--path"), QStringLiteral("sunucu_db")});
    // Leaving the database uncreated still counts as success; the message in the output is what
    // tells the user.
    EXPECT_EQ(row.code, 0);
    EXPECT_TRUE(row.out.contains(QStringLiteral("oluşturulmadı"))) << row.out.toStdString();
    // For a server company the path argument is a database name and is stored exactly as typed.
    EXPECT_EQ(
        general->scalar(QStringLiteral("SELECT Dizin FROM Firma WHERE Veritab = 3")).toString(),
        QStringLiteral("sunucu_db"));
}

TEST_F(AdminInstallation, CompanyFilesInsideTheProgramFolderAreStoredRelativeToIt) {
    ASSERT_EQ(admin({QStringLiteral("init"), folder()}).code, 0);
    // A second temporary folder gives a path that cannot lie under the program folder.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/DIS.tdb");
    ASSERT_EQ(
        admin({QStringLiteral("company-add"), folder(), QStringLiteral("IC"), QStringLiteral("İç"),
               QStringLiteral("--path"), folder() + QStringLiteral("/Veri/IC.tdb")})
            .code,
        0);
    ASSERT_EQ(admin({QStringLiteral("company-add"), folder(), QStringLiteral("DIS"),
                     QStringLiteral("Dış"), QStringLiteral("--path"), outside})
                  .code,
              0);
    auto general = admin::openGeneralDatabase(folder());
    const auto dizin = [&](const char* code) {
        return general
            ->scalar(QStringLiteral("SELECT Dizin FROM Firma WHERE Firmakod = :Kod"),
                     {{QStringLiteral("Kod"), QString::fromLatin1(code)}})
            .toString();
    };
    // The folder prefix is cut off: <folder>/Veri/IC.tdb becomes Veri/IC.tdb, which stays valid
    // when the program folder is moved. The outside file below keeps its full path.
    EXPECT_EQ(dizin("IC"), QStringLiteral("Veri/IC.tdb"));
    EXPECT_EQ(dizin("DIS"), outside);
    EXPECT_TRUE(QFileInfo::exists(folder() + QStringLiteral("/Veri/IC.tdb")));
}

TEST_F(AdminInstallation, UpgradeBringsEveryCompanyUpToDateAndSaysWhatItDid) {
    ASSERT_EQ(admin({QStringLiteral("demo"), folder()}).code, 0);
    // Taken from the schema rather than written out, so the test keeps working when tables are
    // added or renamed.
    const QString missing = SirketVeritabaniSemasi().tables().back().name;
    {
        // Ages the demo company by removing one table and setting its version back. The inner
        // scope closes this connection before upgrade opens the same file.
        auto company = openFile(folder() + QStringLiteral("/Dedozaz/DEMO.tdb"));
        company->exec(QStringLiteral("DROP TABLE ") + company->dialect().quote(missing));
        company->exec(QStringLiteral("UPDATE Versiyon SET Versiyonno = 1"));
    }
    const Result first = admin({QStringLiteral("upgrade"), folder()});
    EXPECT_EQ(first.code, 0) << first.out.toStdString() << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("Genel veritabanı: güncel")))
        << first.out.toStdString();
    // The demo file was complete before the drop, so the report must count exactly one table and
    // no separate columns or indexes, going from version 1 to SirketVeritabaniSurumu.
    EXPECT_TRUE(first.out.contains(QStringLiteral("Şirket DEMO: yükseltildi (sürüm 1 -> %1; 1 "
                                                  "tablo, 0 sütun, 0 dizin eklendi)")
                                       .arg(SirketVeritabaniSurumu)))
        << first.out.toStdString();
    auto company = openFile(folder() + QStringLiteral("/Dedozaz/DEMO.tdb"));
    EXPECT_TRUE(company->tableExists(missing));
    EXPECT_EQ(company->scalar(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(),
              SirketVeritabaniSurumu);

    // A company whose file is gone, and a newer one, are named and make the command fail.
    auto general = admin::openGeneralDatabase(folder());
    // Inserted by SQL because company-add would create the file that has to be absent.
    general->exec(QStringLiteral("INSERT INTO Firma (Firmakod, Firmaunvan, Dizin, Veritab, "
                                 "FirmaTip) VALUES ('YOK', 'Yok', 'Dedozaz/YOK.tdb', 1, 0)"));
    // Works as a newer version as long as SirketVeritabaniSurumu stays below 99.
    company->exec(QStringLiteral("UPDATE Versiyon SET Versiyonno = 99"));
    // One failing company must not end the run: both are reported, and the closing line counts 2.
    const Result second = admin({QStringLiteral("upgrade"), folder()});
    EXPECT_EQ(second.code, 1);
    EXPECT_TRUE(second.out.contains(QStringLiteral("Şirket DEMO: programdan yeni (sürüm 99")))
        << second.out.toStdString();
    EXPECT_TRUE(second.out.contains(QStringLiteral("Şirket YOK: veri dosyası bulunamadı")))
        << second.out.toStdString();
    EXPECT_TRUE(second.out.contains(QStringLiteral("2 veritabanı yükseltilmedi")))
        << second.out.toStdString();
}

class AdminCompanyDatabase : public ::testing::TestWithParam<TestBackend> {};

TEST_P(AdminCompanyDatabase, CreatesDeclaredTablesWithVersionRowAndRefusesAFullDatabase) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    admin::createCompanyDatabase(*c);
    expectDeclaredTables(*c, SirketVeritabaniSemasi());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Versiyon")).toInt(), 1);
    EXPECT_GE(c->scalar(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(), 1);
    // The VAT rates in force, and the same rate for appraisal invoices.
    db::Query kdv(*c, QStringLiteral("SELECT Kdvgrubu, Kdvorani FROM Kdvorans ORDER BY Kdvorani"));
    // Each row becomes group=rate, so group 10 with rate 10 reads "10=10"; sorting by rate fixes
    // the order for the comparison.
    QStringList rates;
    for (kdv.open(); !kdv.eof(); kdv.next())
        rates << kdv.asText(QStringLiteral("Kdvgrubu")) + u'=' +
                     QString::number(kdv.asInt(QStringLiteral("Kdvorani")));
    kdv.close();
    EXPECT_EQ(rates, QStringList({QStringLiteral("1=1"), QStringLiteral("10=10"),
                                  QStringLiteral("20=20")}));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Degkdvoran FROM Params2")).toDouble(), 20);
    // The second call must throw before it writes a version row, so the count below is still 1.
    EXPECT_THROW(admin::createCompanyDatabase(*c), admin::AdminError);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Versiyon")).toInt(), 1);
}

// Runs the suite once per entry of testBackends() and puts the backend's name in the test name, so
// a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(Backends, AdminCompanyDatabase, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
