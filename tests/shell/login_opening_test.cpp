/*
 * Tests the way from the login dialog to an open company, with the messages a user meets on it. A
 * test arranges files, users or a server, lists the messages it expects, runs selectCompany and
 * then compares the result and the state left behind; the result is 1 when a company was taken and
 * -1 when none was. CompanyOpening works with database files, while OnTheTestServer and the
 * fixtures derived from it add a MariaDB server and are skipped without one. Connections and
 * settings live in globals such as Dm, SirketKodu and DurumCubugu, so a second login within a test
 * starts from what the first one left.
 */
#include "login_fixture.h"
#include "workdb/work_tables.h"

#include "admin/admin_commands.h"
#include "admin/company_admin.h"
#include "admin/user_admin.h"
#include "platform/db/connection.h"
#include "platform/db/whole_database.h"
#include "platform/db/work_claim.h"
#include "shell/core/app_settings.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/login/windows/sirket_secimi.h"
#include "shell/login/windows/tfsirketsec.h"
#include "shell/settings/status_bar.h"
#include "shell/settings/user_settings.h"
#include "support/db/test_backends.h"
#include "support/scripted_messages.h"
#include "workdb/work_location.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextStream>

namespace {

// This warning belongs to a temporary database that cannot be opened, kCompaction to one that
// cannot be compacted before that, and kCompanyVersion to a company file whose version is below
// one.
const QString kTempWarning = QStringLiteral("Dikkat !.. Geçici Veritabanına Bağlanılırken Bir "
                                            "Problem Oluştu. Programınız Sağlıklı Çalışmayabilir.");
const QString kCompaction = QStringLiteral(
    "Her Kullanıcı İçin Ayrı Bir Geçici Dosya Tanımlanmalıdır. Tanımlar İçin Okav programında "
    "kullanıcılara gelip geçici dosya alanını boş bırakın.");
const QString kCompanyVersion = QStringLiteral(
    "Şirket dosyanızda yenilemeler yapılması gerekiyor.OKAV programına girin. Şirketlere "
    "gelin.Tüm şirketler için Kontrol Et(F6) Butonuna basın ve şirketleri güncelleyin");

// The strings are copied into the returned action, because it runs later, from a timer inside the
// dialog's event loop.
auto login(const QString& user, const QString& password, const QString& company) {
    return [=](TFSirketSec& d) { confirmLogin(d, user, password, company); };
}

// A connection apart from Dm, for preparing a company file before the login opens it. A failed
// connect is recorded as a test failure, but the connection is still returned.
std::unique_ptr<ormo::db::Connection> openFile(const QString& path) {
    auto c = std::make_unique<ormo::db::Connection>(QStringLiteral("test-sirket"));
    ormo::db::ConnectionTarget t;
    t.path = path;
    c->setTarget(t);
    EXPECT_TRUE(c->connect());
    return c;
}

// Truncating leaves nothing of an earlier database, and the 4096 bytes of 'x' make a file that
// exists but cannot be read as one. A failed ASSERT leaves only this helper, not the calling test.
void junk(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
}

class CompanyOpening : public LoginTest {
protected:
    // The connections, the globals and the status bar have to agree on one company and one user.
    // EXPECT is used throughout, so a single run reports each part that differs.
    void expectCompanyOpen(const QString& code, const QString& user) {
        EXPECT_FALSE(UygulamaSonlandirilacak());
        EXPECT_TRUE(Dm->DBK_Zodozezel.connected());
        EXPECT_TRUE(Dm->DBK_Ormodb.connected());
        EXPECT_TRUE(Dm->DBK_Temp.connected());
        // This follows the temporary database: when that cannot be opened, the company connection
        // is expected to have no work part.
        EXPECT_TRUE(Dm->DBK_Ormodb.hasWork());
        EXPECT_TRUE(Dm->DBK_Ormodb.tableExists(QStringLiteral("RaporParams"), true));
        EXPECT_EQ(SirketKodu, code);
        EXPECT_EQ(Kullanici, user);
        EXPECT_EQ(DurumCubugu.Paneller[0], QStringLiteral("Şirket : ") + code);
        EXPECT_EQ(DurumCubugu.Paneller[2], QStringLiteral("Kullanıcı : ") + user);
        // These settings are expected to be alike for each company opened here, whether it lies in
        // a file or on the server.
        EXPECT_EQ(ProgramAyarlari.ProgramTipi, 35);
        EXPECT_EQ(ProgramAyarlari.SeriSeviyesi, 3);
        EXPECT_FALSE(DovizliCalisma);
    }
};

TEST_F(CompanyOpening, GoodLoginConnectsAllThreeDatabasesAndLoadsTheSettings) {
    ScriptedMessages none;
    int panelUpdates = 0;
    DurumCubuguYazici = [&](const TDurumCubugu&) { ++panelUpdates; };
    EXPECT_EQ(selectCompany(
                  login(QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"))),
              1);
    // The writer is a global that refers to the local counter, so it is cleared before the counter
    // goes out of scope.
    DurumCubuguYazici = nullptr;
    expectCompanyOpen(QStringLiteral("DEMO"), QStringLiteral("ORMO"));
    // The company and user panels are both filled, yet the writer is called once: the login
    // reports the finished bar, not each panel.
    EXPECT_EQ(panelUpdates, 1);
    EXPECT_EQ(Dm->DBK_Ormodb.target().path, companyFile());
    EXPECT_EQ(Dm->DBK_Temp.target().path, tempPath());
    // Reading the version shows that the temporary database is not just connected but has its
    // tables, at the version the program expects.
    EXPECT_EQ(Dm->DBK_Temp.scalar(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(),
              GeciciVeritabaniSurumu);
    EXPECT_TRUE(GenelYetkiVar(GenelYetki::Stok));
    EXPECT_TRUE(ProgramAyarlari.YetkiliKullanici);
    EXPECT_EQ(iniText(QStringLiteral("Log/LastUser")), QStringLiteral("ORMO"));
}

TEST_F(CompanyOpening, RefusedSwitchKeepsTheSessionAndAConfirmedOneReopens) {
    {
        // The block ends this script before the next one is set up.
        ScriptedMessages none;
        ASSERT_EQ(selectCompany(login(QStringLiteral("ORMO"), QStringLiteral("ormo"),
                                      QStringLiteral("DEMO"))),
                  1);
    }
    ormo::admin::addUser(general(), {QStringLiteral("ALI"), {}, QStringLiteral("ali1"), false});
    ormo::admin::NewCompany second;
    second.code = QStringLiteral("IKINCI");
    second.title = QStringLiteral("İkinci Şirket");
    ormo::admin::addCompany(programFolder(), general(), second);
    Dm->QK_Temp.connection().exec(QStringLiteral("INSERT INTO Users (Userkod) VALUES ('ALI')"));
    // A login replaces these globals. They are kept here to show that a refused one leaves them as
    // they were.
    const QString rights = GenelYetkiler;
    const quint32 tahsilat = EkranRenkleri.Aktedrenk;
    {
        // Two different refusals in one dialog: ALI with ORMO's password fails on the password,
        // then ALI with "ali1" passes that check but may not enter DEMO. The dialog stays open
        // after both, so selectCompany leaves it with Esc and the result is -1.
        ScriptedMessages m;
        m.expect(QStringLiteral("Lütfen Şifreyi Doğru Giriniz !.."))
            .expect(QStringLiteral("Bu Şirkete Girmeye Yetkiniz Yok !.."));
        QString offeredUser, offeredCompany;
        EXPECT_EQ(selectCompany([&](TFSirketSec& d) {
                      // Read before anything is typed: the dialog has to offer the user and
                      // company of the running session.
                      offeredUser = d.EUser->text();
                      offeredCompany = d.EFirma->currentText();
                      confirmLogin(d, QStringLiteral("ALI"), QStringLiteral("ormo"),
                                   QStringLiteral("DEMO"));
                      confirmLogin(d, QStringLiteral("ALI"), QStringLiteral("ali1"),
                                   QStringLiteral("DEMO"));
                  }),
                  -1);
        EXPECT_EQ(offeredUser, QStringLiteral("ORMO"));
        EXPECT_EQ(offeredCompany, QStringLiteral("DEMO"));
    }
    expectCompanyOpen(QStringLiteral("DEMO"), QStringLiteral("ORMO"));
    EXPECT_EQ(Dm->DBK_Ormodb.target().path, companyFile());
    EXPECT_EQ(GenelYetkiler, rights);
    EXPECT_EQ(EkranRenkleri.Aktedrenk, tahsilat);

    ScriptedMessages none;
    ASSERT_EQ(selectCompany(
                  login(QStringLiteral("ALI"), QStringLiteral("ali1"), QStringLiteral("IKINCI"))),
              1);
    expectCompanyOpen(QStringLiteral("IKINCI"), QStringLiteral("ALI"));
    // No path was given to addCompany, so the file takes its name from the code: IKINCI becomes
    // Dedozaz/IKINCI.tdb.
    EXPECT_EQ(Dm->DBK_Ormodb.target().path, programFolder() + QStringLiteral("Dedozaz/IKINCI.tdb"));
    EXPECT_EQ(SirketAdi, QStringLiteral("İkinci Şirket"));
    // The rights are replaced, not added to: nothing of ORMO's may remain after the switch.
    EXPECT_TRUE(GenelYetkiler.isEmpty()) << "ALI has no rights";
    EXPECT_FALSE(ProgramAyarlari.YetkiliKullanici);
}

TEST_F(CompanyOpening, UnreadableTemporaryFileWarnsAndTheCompanyStillOpens) {
    // Opening a file for writing creates the file but not its folder, so the folder has to be made
    // first.
    QDir().mkpath(QFileInfo(tempPath()).path());
    junk(tempPath());
    {
        // First opening of the run: the compaction fails first.
        ScriptedMessages m;
        m.expect(kCompaction).expect(kTempWarning);
        EXPECT_EQ(selectCompany(login(QStringLiteral("ORMO"), QStringLiteral("ormo"),
                                      QStringLiteral("DEMO"))),
                  1);
        // A lost temporary database does not end the program: the company is open and the result
        // is 1, and only DBK_Temp and the work part are missing.
        EXPECT_FALSE(UygulamaSonlandirilacak());
        EXPECT_TRUE(Dm->DBK_Ormodb.connected());
        EXPECT_FALSE(Dm->DBK_Temp.connected());
        EXPECT_FALSE(Dm->DBK_Ormodb.hasWork());
        EXPECT_EQ(SirketKodu, QStringLiteral("DEMO"));
    }
    // A second opening in the run does not compact.
    ScriptedMessages m;
    m.expect(kTempWarning);
    EXPECT_EQ(selectCompany(
                  login(QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"))),
              1);
}

TEST_F(CompanyOpening, TemporaryFileIsCompactedOnlyAtTheFirstOpening) {
    {
        ScriptedMessages none;
        ASSERT_EQ(selectCompany(login(QStringLiteral("ORMO"), QStringLiteral("ormo"),
                                      QStringLiteral("DEMO"))),
                  1);
    }
    // Spoil the file behind the closed connections: only a compaction would trip over it.
    Dm->DBK_Ormodb.disconnect();
    Dm->DBK_Temp.disconnect();
    junk(tempPath());
    ScriptedMessages m;
    // A compaction of the spoiled file would put kCompaction before this warning, as in the test
    // above. The warning alone shows that none was tried.
    m.expect(kTempWarning);
    EXPECT_EQ(selectCompany(
                  login(QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"))),
              1);
}

TEST_F(CompanyOpening, ASecondRunningCopyOfTheUserWorksInASeatOfItsOwn) {
    ormo::db::ConnectionTarget kendi;
    kendi.path = tempPath();
    ormo::db::WorkClaim ilkKopya;
    // The claim plays the part of a first running copy. With the user's own path taken, the login
    // has to move on to seat 2, whose path KoltukHedefi(kendi, 2) gives.
    ASSERT_TRUE(ilkKopya.take(kendi));
    ScriptedMessages none;
    ASSERT_EQ(selectCompany(
                  login(QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"))),
              1);
    expectCompanyOpen(QStringLiteral("DEMO"), QStringLiteral("ORMO"));
    EXPECT_EQ(Dm->DBK_Temp.target().path, KoltukHedefi(kendi, 2).path);
    EXPECT_TRUE(Dm->Koltuk.held());
    // Logging in again keeps to one seat: the old one is let go first.
    ASSERT_EQ(selectCompany(
                  login(QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"))),
              1);
    // If the login looked for a seat while still holding seat 2, it would find both taken and end
    // up on another path.
    EXPECT_EQ(Dm->DBK_Temp.target().path, KoltukHedefi(kendi, 2).path);
    ilkKopya.release();
}

// The parameter is an SQL statement that spoils the version in the company file before the login.
class CompanyVersion : public CompanyOpening, public ::testing::WithParamInterface<const char*> {};

TEST_P(CompanyVersion, BelowOneEndsTheProgram) {
    // The connection is a temporary that is destroyed at the end of this statement, before the
    // login opens the same file.
    openFile(companyFile())->exec(QString::fromLatin1(GetParam()));
    ScriptedMessages m;
    m.expect(kCompanyVersion);
    // The result is still 1, because a company was chosen; that the program must end is told
    // separately, by UygulamaSonlandirilacak().
    EXPECT_EQ(selectCompany(
                  login(QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"))),
              1);
    EXPECT_TRUE(UygulamaSonlandirilacak());
    // Nothing more is loaded for a company that cannot be used.
    EXPECT_TRUE(DurumCubugu.Paneller[0].isEmpty());
}

// Version 0, a table without a row and no table at all have to give the same message and the same
// end, so a missing version counts as below one.
INSTANTIATE_TEST_SUITE_P(Login, CompanyVersion,
                         ::testing::Values("UPDATE Versiyon SET Versiyonno = 0",
                                           "DELETE FROM Versiyon", "DROP TABLE Versiyon"));

TEST_F(CompanyOpening, CancelledDialogChangesNothing) {
    ScriptedMessages none;
    // The action does nothing, so it is selectCompany that closes the dialog with Esc.
    EXPECT_EQ(selectCompany([](TFSirketSec&) {}), -1);
    EXPECT_TRUE(Kullanici.isEmpty());
    EXPECT_TRUE(SirketKodu.isEmpty());
    EXPECT_FALSE(Dm->DBK_Ormodb.connected());
    EXPECT_FALSE(Dm->DBK_Temp.connected());
}

// A database of the test's own on the MariaDB test server, and the demo installation; the
// demo user's work schema beside it goes with it.
class OnTheTestServer : public CompanyOpening {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from this function only, and TearDown still runs. server_ then stays
        // null, which is how the TearDown functions know that there is nothing to drop.
        if (!mariaDbAvailable())
            GTEST_SKIP() << "MariaDB test server not configured (ORMO_TEST_MARIADB_*)";
        CompanyOpening::SetUp();
        server_ = std::make_unique<TestDatabase>(TestBackend::MariaDb);
        target_ = server_->target();
    }
    void TearDown() override {
        if (server_) {
            ormo::db::ConnectionTarget work = target_;
            // Only the database name differs from target_; it is formed from the company database
            // and the user code. The schema may not exist, as after a refused login.
            work.path = GeciciSemaAdi(target_.path, QStringLiteral("ORMO"));
            ormo::db::dropDatabase(work);
        }
        server_.reset();
        CompanyOpening::TearDown();
    }

    std::unique_ptr<TestDatabase> server_;
    ormo::db::ConnectionTarget target_;
};

// A kind-3 company on the MariaDB server named by the installation settings.
class MariaDbCompanyOpening : public OnTheTestServer {
protected:
    void SetUp() override {
        OnTheTestServer::SetUp();
        // The base SetUp returns here even when it skips. Going on would use an empty target_ and
        // a general database that was never opened.
        if (IsSkipped())
            return;
        writeServerSettings(target_.password);
        ormo::admin::NewCompany company;
        company.code = QStringLiteral("MARIA");
        company.title = QStringLiteral("Sunucudaki Şirket");
        company.kind = 3;
        // For a company on the server this is the name of a database, not a file path.
        company.path = target_.path;
        company.server = target_;
        ASSERT_TRUE(ormo::admin::addCompany(programFolder(), general(), company).tablesCreated);
    }
    // Can be called again once the company exists, to replace only the password, as the wrong
    // password test does.
    void writeServerSettings(const QString& password) {
        ASSERT_TRUE(MySqlAyarlariniYaz(
            programFolder(), {target_.host, target_.port, target_.socket, target_.user, password}));
    }
};

TEST_F(MariaDbCompanyOpening, OpensTheCompanyAndItsTemporarySchemaOnTheServer) {
    ScriptedMessages none;
    ASSERT_EQ(selectCompany(
                  login(QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("MARIA"))),
              1);
    expectCompanyOpen(QStringLiteral("MARIA"), QStringLiteral("ORMO"));
    EXPECT_EQ(VeritabTipi, 3);
    EXPECT_EQ(Dm->DBK_Ormodb.backend(), ormo::db::Backend::MariaDb);
    EXPECT_EQ(Dm->DBK_Ormodb.target().path, target_.path);
    EXPECT_EQ(Dm->DBK_Temp.backend(), ormo::db::Backend::MariaDb);
    EXPECT_EQ(Dm->DBK_Temp.target().path, GeciciSemaAdi(target_.path, QStringLiteral("ORMO")));
    EXPECT_TRUE(GenelYetkiVar(GenelYetki::Stok));
    // The user's record still names this path, but a company of kind 3 must leave it unused.
    EXPECT_FALSE(QFile::exists(tempPath())) << "no file for a company on the server";
}

TEST_F(MariaDbCompanyOpening, AWrongServerPasswordIsReportedWithoutShowingIt) {
    const QString wrong = QStringLiteral("Yanlis-Sifre-7391");
    writeServerSettings(wrong);
    // The probe fails in the way the login is to fail, with the same server and user but the wrong
    // password, and so yields the text to expect. The wording of the driver and server need not be
    // written into the test.
    ormo::db::ConnectionTarget t = target_;
    t.path.clear();
    t.password = wrong;
    ormo::db::Connection probe(QStringLiteral("test-probe"));
    probe.setTarget(t);
    QString driverText;
    ASSERT_FALSE(probe.connect(&driverText));
    ScriptedMessages m;
    m.expect(driverText);
    EXPECT_EQ(selectCompany(
                  login(QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("MARIA"))),
              -1);
    // ASSERT, because the next line reads the first message and needs it to be there.
    ASSERT_EQ(m.shown().size(), 1u);
    EXPECT_FALSE(m.shown()[0].text.contains(wrong));
    EXPECT_TRUE(SirketKodu.isEmpty());
}

// A kind-3 company set up with the management tool alone, on a server account that has only
// the grants the tool prints, and then opened by the login.
class ToolMadeServerCompany : public OnTheTestServer {
protected:
    void SetUp() override {
        OnTheTestServer::SetUp();
        if (IsSkipped())
            return;
        ormo::db::dropDatabase(target_); // the tool makes it
        // The accounts start without any grant, so that the tool's first run has something to
        // refuse.
        for (const QString& host : kHosts)
            adminExec(QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY '%3'")
                          .arg(kAccount, host, kPassword));
    }
    void TearDown() override {
        // Done before the base TearDown, while server_ still tells whether there was a setup. IF
        // EXISTS covers a setup that stopped before both accounts were made.
        if (server_)
            for (const QString& host : kHosts)
                adminExec(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(kAccount, host));
        OnTheTestServer::TearDown();
    }
    // Runs one statement with the test server's own account, not the restricted one that the
    // company uses.
    void adminExec(const QString& sql) {
        ormo::db::Connection c(QStringLiteral("test-yonetici"));
        ormo::db::connectToServer(c, target_);
        c.exec(sql);
    }
    // Runs the tool as a user would and returns its exit code. The password is given as "-" and
    // supplied on the input stream, so it does not stand among the arguments.
    int companyAdd(QString& out, QString& err) {
        QStringList args{QStringLiteral("company-add"),   programFolder(),
                         QStringLiteral("SUNUCU"),        QStringLiteral("Sunucudaki Şirket"),
                         QStringLiteral("--kind"),        QStringLiteral("3"),
                         QStringLiteral("--path"),        target_.path,
                         QStringLiteral("--db-user"),     kAccount,
                         QStringLiteral("--db-password"), QStringLiteral("-")};
        // A server is reached through its socket or through host and port, so only the options for
        // one of the two are passed.
        if (!target_.socket.isEmpty())
            args << QStringLiteral("--socket") << target_.socket;
        else
            args << QStringLiteral("--host") << target_.host << QStringLiteral("--port")
                 << QString::number(target_.port);
        QString input = kPassword + u'\n';
        QTextStream o(&out), e(&err), in(&input);
        const int rc = ormo::admin::runAdminCommand(args, o, e, in);
        o.flush();
        e.flush();
        return rc;
    }

    static inline const QString kAccount = QStringLiteral("ormo_sinirli");
    static inline const QString kPassword = QStringLiteral("Sinirli-Sifre-5817");
    // MariaDB treats the same user name at two hosts as two accounts. Both are created, granted
    // and dropped together, so it does not matter which one the server picks for the connection.
    static inline const QStringList kHosts{QStringLiteral("localhost"),
                                           QStringLiteral("127.0.0.1")};
};

TEST_F(ToolMadeServerCompany, TheToolPrintsTheGrantsChecksThemAndTheLoginOpensTheCompany) {
    // Without any grant the tool refuses and tells what the account needs.
    QString out, err;
    EXPECT_EQ(companyAdd(out, err), 1);
    EXPECT_TRUE(err.startsWith(QStringLiteral("Hata: "))) << err.toStdString();
    QStringList grants;
    for (const QString& line : out.split(u'\n'))
        if (line.trimmed().startsWith(QStringLiteral("GRANT ")))
            grants << line.trimmed();
    // One grant is for the company's database and one for the work schemas beside it.
    ASSERT_EQ(grants.size(), 2) << out.toStdString();
    // An unescaped underscore in a GRANT pattern matches any character, so the underscores have to
    // be printed escaped. The % at the end leaves room for the work schema of each user.
    EXPECT_TRUE(grants[1].contains(QStringLiteral("\\_gecici\\_%`.*"))) << grants[1].toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("FILE ON")));
    // The tool prints the grants for the host '%', while the accounts exist at two named hosts.
    // Two grants for two hosts make four statements, with @'%' turned into @'localhost', for
    // example; QString(grant) makes a copy because replace changes the string itself.
    for (const QString& grant : grants)
        for (const QString& host : kHosts)
            adminExec(QString(grant).replace(QStringLiteral("@'%'"),
                                             QStringLiteral("@'") + host + u'\''));

    QString out2, err2;
    // The same command with the same code: the refused run must not have left SUNUCU registered.
    ASSERT_EQ(companyAdd(out2, err2), 0) << err2.toStdString();
    EXPECT_TRUE(out2.contains(QStringLiteral("Veritabanı oluşturuldu: ") + target_.path));
    EXPECT_FALSE(out2.contains(QStringLiteral("FILE yetkisi var")));
    // The output of the refused run counts as well, since the grants it prints name the account.
    for (const QString& shown : {out, err, out2, err2})
        EXPECT_FALSE(shown.contains(kPassword));
    const QString settings = programFolder() + QStringLiteral("Ormo-ayar.ini");
    // Only the owner may read and write the settings file. Qt also reports the current user's
    // rights in the User bits, so those are masked out; a bit for the group or others would fail
    // the comparison.
    EXPECT_EQ(QFile::permissions(settings) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);

    ScriptedMessages none;
    ASSERT_EQ(selectCompany(
                  login(QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("SUNUCU"))),
              1);
    expectCompanyOpen(QStringLiteral("SUNUCU"), QStringLiteral("ORMO"));
    EXPECT_EQ(VeritabTipi, 3);
    // The login works under the restricted account, so opening the company and its work schema
    // also shows that the printed grants are enough.
    EXPECT_EQ(Dm->DBK_Ormodb.target().user, kAccount);
    EXPECT_EQ(Dm->DBK_Temp.target().path, GeciciSemaAdi(target_.path, QStringLiteral("ORMO")));
}

} // namespace
