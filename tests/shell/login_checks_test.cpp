/*
 * Drives the company login dialog against real database files in a temporary program folder and
 * checks what the user sees and what the session keeps. The refusal table damages one installation
 * after another and expects the matching warnings, an open dialog and untouched session values.
 * The LoginDialog tests cover the accepted login, password rehashing, the search for the company
 * file, the offered defaults, the keys and the licence view. Session values such as Kullanici and
 * SirketKodu are globals, so the tests rely on the fixture for a fresh start, and files, rows and
 * ini entries must be prepared before the dialog is constructed.
 */
#include "login_fixture.h"

#include "admin/user_admin.h"
#include "platform/db/connection.h"
#include "platform/security/password_hash.h"
#include "shell/core/process_values.h"
#include "shell/login/windows/tfsirketsec.h"
#include "shell/settings/ormo_ini.h"
#include "shell/util/numbers_text_dates.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <sodium.h>

namespace {

// Opens a database file directly, past the login, so that a test can alter or lock it. A failed
// connect is recorded but the connection is still returned, since a function with a return value
// cannot use ASSERT. Used as a temporary, the connection object ends with its statement, before
// the dialog opens the same file.
std::unique_ptr<ormo::db::Connection> openFile(const QString& path) {
    auto c = std::make_unique<ormo::db::Connection>(QStringLiteral("test-sirket"));
    ormo::db::ConnectionTarget t;
    t.path = path;
    c->setTarget(t);
    EXPECT_TRUE(c->connect());
    return c;
}

// The state before a login: no user, no company, no permission dates and no login entry in the
// ini. It serves refused logins and the dialog left with Escape alike.
void expectNothingTookEffect() {
    EXPECT_TRUE(Kullanici.isEmpty());
    EXPECT_TRUE(SirketKodu.isEmpty());
    EXPECT_TRUE(SirketAdi.isEmpty());
    // A login to the demo also leaves 1, so this line tells something mainly for the company whose
    // Veritab is set to 4: the refusal must come without that type being taken over.
    EXPECT_EQ(VeritabTipi, 1);
    EXPECT_FALSE(IzinBastar.isValid());
    EXPECT_TRUE(iniText(QStringLiteral("Log/LoginDate")).isEmpty());
}

// Refusal holds functions that take a LoginRefusal&, while LoginRefusal needs the complete Refusal
// as its parameter type; the forward declaration breaks the circle.
class LoginRefusal;

// One refused login: what is typed, what is spoiled beforehand and which warnings must follow. The
// messages are a function, not a list, because many contain paths of the temporary folder that
// exist only once the fixture is set up.
struct Refusal {
    const char* name;
    QString user;
    QString password;
    QString company;
    std::function<void(LoginRefusal&)> setup;
    std::function<QStringList(LoginRefusal&)> messages;
};

// The using lines make the inherited helpers public here, since the lambdas in kRefusals are not
// members and reach the fixture only from outside.
class LoginRefusal : public LoginTest, public ::testing::WithParamInterface<Refusal> {
public:
    using LoginTest::companyFile;
    using LoginTest::programFolder;
    using LoginTest::setCompanyField;
    using LoginTest::setUserField;
    // Lies below "engel", which the setup creates as a plain file, so the folder for this path
    // cannot be made.
    QString blockedTemp() const { return programFolder() + QStringLiteral("engel/gecici.mdb"); }
    // Overwrites the company file from `from` on with `bytes`, or cuts it there when empty.
    void spoilCompanyFile(qint64 from, const QByteArray& bytes) {
        // ReadWrite keeps the present content; WriteOnly alone would truncate the file and lose
        // the bytes outside the spoiled range.
        QFile f(companyFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        if (bytes.isEmpty()) {
            ASSERT_TRUE(f.resize(from));
            return;
        }
        ASSERT_TRUE(f.seek(from));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // The warnings show the path with the platform's separators, so the expected texts must be
    // built the same way.
    QString nativeCompanyFile() const { return QDir::toNativeSeparators(companyFile()); }
    // Another program's connection holding the company file locked during the login.
    std::unique_ptr<ormo::db::Connection> holder;
};

// Wraps a fixed text as a messages function. The text is captured by value because the lambda
// lives on in the table after this call has returned.
std::function<QStringList(LoginRefusal&)> only(const QString& text) {
    return [text](LoginRefusal&) { return QStringList{text}; };
}

// Must stay above kRefusals: only(kWrongPassword) copies the text while that table is initialised,
// and the globals of one file are initialised from top to bottom.
const QString kWrongPassword = QStringLiteral("Lütfen Şifreyi Doğru Giriniz !..");
const QString kDamaged = QStringLiteral("Programınıza Aynı Anda Birden Fazla Kişinin Girmesi "
                                        "Veritabanında Bozukluğa Neden Olabilir !..");

// The rows depart from the good login ORMO, ormo, DEMO in what is typed or, through setup, in what
// the login finds on disk. Empty braces in the place of the company mean an empty code; in the
// place of setup they mean no function, which the test skips. The names become part of the test
// names, so they must be unique and made of letters and digits.
const Refusal kRefusals[] = {
    {"EmptyUser",
     {},
     QStringLiteral("ormo"),
     QStringLiteral("DEMO"),
     {},
     only(QStringLiteral("Lütfen Kullanıcı Kodunu Giriniz !.."))},
    {"UnknownUser",
     QStringLiteral("YOK"),
     QStringLiteral("ormo"),
     QStringLiteral("DEMO"),
     {},
     only(QStringLiteral("Tanımsız Kullanıcı !.."))},
    {"WrongPassword",
     QStringLiteral("ORMO"),
     QStringLiteral("ormo1"),
     QStringLiteral("DEMO"),
     {},
     only(kWrongPassword)},
    {"PasswordInOtherCase",
     QStringLiteral("ORMO"),
     QStringLiteral("ORMO"),
     QStringLiteral("DEMO"),
     {},
     only(kWrongPassword)},
    // A row without a stored hash cannot be entered, not even with an empty password.
    {"EmptyPasswordColumn",
     QStringLiteral("ORMO"),
     {},
     QStringLiteral("DEMO"),
     [](LoginRefusal& t) {
         // Emptying the column differs from giving the user an empty password with
         // setUserPassword; that one can be entered, as EmptyPasswordOnlyWithAnEmptyField shows.
         t.setUserField(QStringLiteral("ORMO"), QStringLiteral("PassWord"), QString());
     },
     only(kWrongPassword)},
    {"TemporaryFileCannotBeCreated", QStringLiteral("ORMO"), QStringLiteral("ormo"),
     QStringLiteral("DEMO"),
     [](LoginRefusal& t) {
         // A plain file stands where the folder of the temporary file should be.
         QFile block(t.programFolder() + QStringLiteral("engel"));
         // Opening for writing is enough to create the file, and it remains after the QFile closes
         // at the end of the lambda.
         ASSERT_TRUE(block.open(QIODevice::WriteOnly));
         t.setUserField(QStringLiteral("ORMO"), QStringLiteral("Gecicidos"), t.blockedTemp());
     },
     [](LoginRefusal& t) {
         // One failure gives two warnings: first the folder that could not be created, then the
         // temporary file that is therefore missing.
         return QStringList{t.programFolder() + QStringLiteral("engel Dizini Oluşturulamadı !.."),
                            QStringLiteral("Geçici Dosyanız Yok. Yeniside Oluşturulamadı. Lütfen "
                                           "Okav Programından Elle Oluşturmayı Deneyiniz.")};
     }},
    {"NoCompany",
     QStringLiteral("ORMO"),
     QStringLiteral("ormo"),
     {},
     {},
     only(QStringLiteral("Lütfen Şirket Kodunu Seçiniz !.."))},
    {"UnknownCompany",
     QStringLiteral("ORMO"),
     QStringLiteral("ormo"),
     QStringLiteral("YOKTUR"),
     {},
     only(QStringLiteral("Tanımsız Şirket !.."))},
    {"MissingCompanyFile", QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"),
     [](LoginRefusal& t) {
         // The name is DEMO9 and not DEMO because the login also looks for the same file name in
         // Dedozaz beside the program; DEMO.tdb would be found there and the login would succeed.
         t.setCompanyField(QStringLiteral("DEMO"), QStringLiteral("Dizin"),
                           QStringLiteral("/yok/klasor/DEMO9.tdb"));
     },
     [](LoginRefusal& t) {
         // Both places searched are named: the stored path as it stands, and its file name under
         // the program's Dedozaz folder.
         return QStringList{QStringLiteral("Şirkete Ait Veri Dosyası Bulunamadı !.. "
                                           "/yok/klasor/DEMO9.tdb Veya ") +
                            t.programFolder() +
                            QStringLiteral("Dedozaz/DEMO9.tdb Dosyasının Var Olduğundan Emin "
                                           "Olun !..")};
     }},
    {"SqlServerCompany", QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"),
     [](LoginRefusal& t) {
         // Type 4 leads to the SQL Server warning, although the demo's file is still in place; the
         // type decides, not the file.
         t.setCompanyField(QStringLiteral("DEMO"), QStringLiteral("Veritab"), 4);
     },
     only(QStringLiteral("SQL Server veritabanları bu sürümde desteklenmiyor !.."))},
    {"OldCompanyDatabase", QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"),
     [](LoginRefusal& t) { openFile(t.companyFile())->exec(QStringLiteral("DROP TABLE Users")); },
     only(QStringLiteral("Bu şirkete ait veritabanı eski. Sürüm yükseltmelisiniz !.."))},
    // The file's own faults, each with its warning; the engine's text only as detail.
    {"CompanyFileIsNoDatabase", QStringLiteral("ORMO"), QStringLiteral("ormo"),
     QStringLiteral("DEMO"),
     [](LoginRefusal& t) {
         // The sentence has 25 characters, so 200 copies overwrite the first 5000 bytes, including
         // the signature by which SQLite recognises its files. That gives "file is not a database"
         // and not "malformed".
         t.spoilCompanyFile(0, QByteArray("Bu bir veritabani degil. ").repeated(200));
     },
     [](LoginRefusal& t) {
         return QStringList{kDamaged + QStringLiteral("\n(") + t.nativeCompanyFile() +
                            QStringLiteral(": file is not a database)")};
     }},
    {"CompanyFileIsMalformed", QStringLiteral("ORMO"), QStringLiteral("ormo"),
     QStringLiteral("DEMO"),
     [](LoginRefusal& t) { t.spoilCompanyFile(100, QByteArray(3996, '\xab')); },
     [](LoginRefusal& t) {
         // The setup keeps the first 100 bytes, which are SQLite's file header, and fills the 3996
         // after them, up to offset 4096. The file is still recognised as a database but its
         // content cannot be read, hence the other engine text.
         return QStringList{kDamaged + QStringLiteral("\n(") + t.nativeCompanyFile() +
                            QStringLiteral(": database disk image is malformed)")};
     }},
    {"CompanyFileIsEmpty", QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"),
     [](LoginRefusal& t) { t.spoilCompanyFile(0, {}); },
     [](LoginRefusal& t) {
         // SQLite opens a file of zero bytes as a new, empty database without an error, so the
         // login has to notice this case itself and the warning carries no engine text.
         return QStringList{QStringLiteral("Veri dosyası boş: ") + t.nativeCompanyFile() +
                            QStringLiteral(" Dosyayı yedeğinden geri yükleyin !..")};
     }},
    {"CompanyFileIsLockedByAnotherProgram", QStringLiteral("ORMO"), QStringLiteral("ormo"),
     QStringLiteral("DEMO"),
     [](LoginRefusal& t) {
         // In WAL a writer does not keep readers out: the other program holds the file in
         // exclusive locking mode, which does.
         t.holder = openFile(t.companyFile());
         // Has to come before the transaction, so that the locks taken by it are already held in
         // exclusive mode.
         t.holder->exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
         t.holder->exec(QStringLiteral("BEGIN EXCLUSIVE"));
         // Sets the column to itself: a real write that changes no data. The transaction is left
         // open, and holder belongs to the fixture, so the lock outlasts this lambda and covers
         // the login.
         t.holder->exec(QStringLiteral("UPDATE Versiyon SET Versiyonno = Versiyonno"));
     },
     [](LoginRefusal& t) {
         // The "other program" is this test process, since holder lives in it; the expected
         // process number and name are therefore its own. The kernel keeps the name in comm cut to
         // 15 characters and ends it with a newline, which is why the name is read from there and
         // trimmed.
         QFile comm(QStringLiteral("/proc/self/comm"));
         EXPECT_TRUE(comm.open(QIODevice::ReadOnly));
         return QStringList{
             QStringLiteral("Veri dosyası başka bir program tarafından kilitlenmiş: ") +
             t.nativeCompanyFile() +
             QStringLiteral(" (kilitleyen süreç: %1 (%2))")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QString::fromLocal8Bit(comm.readAll()).trimmed()) +
             QStringLiteral(" O program kapandıktan sonra yeniden deneyin !..")};
     }},
    {"CompanyFileIsReadOnly", QStringLiteral("ORMO"), QStringLiteral("ormo"),
     QStringLiteral("DEMO"),
     [](LoginRefusal& t) {
         // Takes the write permission from owner, group and others and leaves reading, so the file
         // can be opened and only saving is impossible.
         ASSERT_TRUE(QFile::setPermissions(t.companyFile(),
                                           QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
     },
     [](LoginRefusal& t) {
         return QStringList{QStringLiteral("Veri dosyası salt okunur: ") + t.nativeCompanyFile() +
                            QStringLiteral(" Kayıt yapılabilmesi için dosyaya ve klasörüne yazma "
                                           "izni verin !..")};
     }},
    {"BarredUser", QStringLiteral("ormo"), QStringLiteral("ormo"), QStringLiteral("demo"),
     [](LoginRefusal& t) {
         // This is the Users table of the company file, not the User table of the general
         // database. The new row holds nothing but the code, and it must be matched although user
         // and company are typed in small letters.
         openFile(t.companyFile())
             ->exec(QStringLiteral("INSERT INTO Users (Userkod) VALUES ('ORMO')"));
     },
     only(QStringLiteral("Bu Şirkete Girmeye Yetkiniz Yok !.."))},
};

// Runs one row of kRefusals: setup first, then the expected warnings, then the dialog, and last
// the proof that the refusal left no trace.
TEST_P(LoginRefusal, WarnsKeepsTheDialogOpenAndChangesNothing) {
    const Refusal& r = GetParam();
    if (r.setup)
        r.setup(*this);
    ScriptedMessages m;
    // Asked for only after setup, because the texts may depend on what it prepared.
    for (const QString& text : r.messages(*this))
        m.expect(text);
    TFSirketSec dialog{QString(), QString()};
    dialog.show();
    confirmLogin(dialog, r.user, r.password, r.company);
    EXPECT_TRUE(m.allAnswered());
    // The kind and help code are the same for all refusals, so they are checked here once and the
    // table carries only the texts.
    for (const auto& shown : m.shown()) {
        EXPECT_EQ(shown.kind, ormo::ui::MessageKind::Warning);
        EXPECT_EQ(shown.helpCode, 10001);
    }
    EXPECT_TRUE(dialog.isVisible());
    // 1 is the result of an accepted login; the dialog must not carry it while it is still open.
    EXPECT_NE(dialog.result(), 1);
    // The button must be usable again after the warning, or the user could not correct the entry
    // and retry.
    EXPECT_TRUE(dialog.BKaydet->isEnabled());
    EXPECT_TRUE(dialog.SirketDosyasi.isEmpty());
    expectNothingTookEffect();
}

INSTANTIATE_TEST_SUITE_P(Login, LoginRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

class LoginDialog : public LoginTest {};

TEST_F(LoginDialog, ConfirmedLoginSetsTheSessionAndWritesTheLog) {
    ScriptedMessages none;
    TFSirketSec dialog{QString(), QString()};
    dialog.show();
    // User and company codes are found without regard to letter case.
    confirmLogin(dialog, QStringLiteral("ormo"), QStringLiteral("ormo"), QStringLiteral("demo"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
    // The user stays as typed, in small letters, while the company code below comes out as DEMO
    // although "demo" was typed.
    EXPECT_EQ(Kullanici, QStringLiteral("ormo"));
    EXPECT_EQ(SirketKodu, QStringLiteral("DEMO"));
    EXPECT_EQ(SirketAdi, QStringLiteral("Demo Gayrimenkul Değerleme A.Ş."));
    EXPECT_EQ(VeritabTipi, 1);
    // The permission dates were invalid before the login, as expectNothingTookEffect checks, so
    // valid ones show that the login loaded them.
    EXPECT_EQ(IzinBastar, QDate(1990, 1, 1));
    EXPECT_EQ(IzinBittar, QDate(2099, 12, 31));
    EXPECT_EQ(KullaniciAyarlari.Gridfont, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(KullaniciAyarlari.Gridfontsize, 9);
    EXPECT_EQ(dialog.SirketDosyasi, companyFile());
    EXPECT_EQ(dialog.Ltemdizin->text(), tempPath());
    EXPECT_TRUE(QFile::exists(tempPath())) << "built at the login";
    EXPECT_EQ(iniText(QStringLiteral("Log/LastUser")), QStringLiteral("ormo"));
    EXPECT_EQ(iniText(QStringLiteral("Log/LoginDate")), ormo::shortDateText(QDate::currentDate()));
    EXPECT_FALSE(iniText(QStringLiteral("Log/LoginTime")).isEmpty());
    EXPECT_TRUE(iniText(QStringLiteral("Log/LogoutDate")).isEmpty());
    // Only the exit writes the last company and user.
    EXPECT_TRUE(iniText(QStringLiteral("Common/LastFirm")).isEmpty());
}

// An empty password is a password like another: the field must match it exactly, and a single
// blank does not count as empty.
TEST_F(LoginDialog, EmptyPasswordOnlyWithAnEmptyField) {
    ormo::admin::setUserPassword(general(), QStringLiteral("ORMO"), QString());
    {
        // The block ends the first dialog and its scripted warning before the second login starts
        // with a script of its own.
        ScriptedMessages m;
        m.expect(kWrongPassword);
        TFSirketSec dialog{QString(), QString()};
        dialog.show();
        confirmLogin(dialog, QStringLiteral("ORMO"), QStringLiteral(" "), QStringLiteral("DEMO"));
        EXPECT_TRUE(dialog.isVisible());
    }
    ScriptedMessages none;
    TFSirketSec dialog{QString(), QString()};
    dialog.show();
    confirmLogin(dialog, QStringLiteral("ORMO"), QString(), QStringLiteral("DEMO"));
    EXPECT_EQ(dialog.result(), 1);
}

// A hash made with half the memory of the present limits is made anew by the login that
// proves the password; the next login finds it current and leaves it.
TEST_F(LoginDialog, AHashMadeWithOlderLimitsTakesThePresentOnesAtTheLogin) {
    // sodium_init gives 0 on the first call and 1 when the library is already initialised; only a
    // negative value is a failure.
    ASSERT_GE(sodium_init(), 0);
    char older[crypto_pwhash_STRBYTES];
    // 4 is the length of "ormo", and the memory limit is in bytes: 32 MiB, half of the 64 MiB that
    // the renewed hash must show below.
    ASSERT_EQ(
        crypto_pwhash_str(older, "ormo", 4, crypto_pwhash_OPSLIMIT_INTERACTIVE, 32u * 1024 * 1024),
        0);
    setUserField(QStringLiteral("ORMO"), QStringLiteral("PassWord"), QString::fromLatin1(older));
    // Reads the column anew at each call, so the hash can be compared before, between and after
    // the logins.
    const auto stored = [this] {
        return general()
            .scalar(QStringLiteral("SELECT PassWord FROM User WHERE Userkod = 'ORMO'"))
            .toString();
    };
    // Secures the premise: if the weaker hash already counted as current, the rest of the test
    // would prove nothing.
    ASSERT_TRUE(ormo::security::passwordNeedsRehash(stored()));
    QString renewed;
    for (int login = 0; login < 2; ++login) {
        ScriptedMessages none;
        TFSirketSec dialog{QString(), QString()};
        dialog.show();
        confirmLogin(dialog, QStringLiteral("ORMO"), QStringLiteral("ormo"),
                     QStringLiteral("DEMO"));
        ASSERT_EQ(dialog.result(), 1);
        // Kept after the first login only; the second one has to leave this very text in place.
        if (login == 0)
            renewed = stored();
    }
    EXPECT_NE(renewed, QString::fromLatin1(older));
    // The hash text gives its memory in KiB: 64 MiB is 65536, where the older hash would have
    // 32768.
    EXPECT_TRUE(renewed.contains(QStringLiteral("$m=65536,"))) << renewed.toStdString();
    EXPECT_FALSE(ormo::security::passwordNeedsRehash(renewed));
    EXPECT_TRUE(ormo::security::verifyPassword(renewed, QStringLiteral("ormo")));
    // Each new hash gets a random salt, so hashing the same password again would change the text.
    // Equality after the second login proves that nothing was rewritten.
    EXPECT_EQ(stored(), renewed) << "a current hash is kept";
}

TEST_F(LoginDialog, CompanyFileFallsBackToDedozazBesideTheProgram) {
    // A foreign absolute path, a Windows path and a relative one all end in DEMO.tdb, and each
    // must lead to the company file of the temporary program folder. The Windows form matters on
    // other platforms, where a backslash is an ordinary character and does not separate the file
    // name by itself.
    for (const QString& dizin :
         {QStringLiteral("/baska/yer/DEMO.tdb"), QStringLiteral("C:\\Ormo\\Dedozaz\\DEMO.tdb"),
          QStringLiteral("Dedozaz/DEMO.tdb")}) {
        setCompanyField(QStringLiteral("DEMO"), QStringLiteral("Dizin"), dizin);
        ScriptedMessages none;
        TFSirketSec dialog{QString(), QString()};
        dialog.show();
        confirmLogin(dialog, QStringLiteral("ORMO"), QStringLiteral("ormo"),
                     QStringLiteral("DEMO"));
        EXPECT_EQ(dialog.result(), 1) << dizin.toStdString();
        EXPECT_EQ(dialog.SirketDosyasi, companyFile()) << dizin.toStdString();
    }
    // A full path that leads to a file is taken as it is, however long.
    const QString far = programFolder() + QString(120, u'k') + QStringLiteral("/DEMO.tdb");
    // Renaming does not create folders, so the long one, with 120 letters after the program
    // folder's path, has to exist first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(far).path()));
    // Moving the file also empties the fallback place, so the login below can succeed only through
    // the full path.
    ASSERT_TRUE(QFile::rename(companyFile(), far));
    setCompanyField(QStringLiteral("DEMO"), QStringLiteral("Dizin"), far);
    ScriptedMessages none;
    TFSirketSec dialog{QString(), QString()};
    dialog.show();
    confirmLogin(dialog, QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"));
    EXPECT_EQ(dialog.SirketDosyasi, far);
}

TEST_F(LoginDialog, FirstStartChoosesTheOnlyCompany) {
    // The demo's second company is removed so that one stays; one left out of the normal list
    // does not count.
    general().exec(QStringLiteral("DELETE FROM Firma WHERE Firmakod = 'DEMO2'"));
    // FirmaTip 1 keeps a company out of the normal list; with 0 it would be a second choice and
    // nothing would be preselected.
    general().exec(QStringLiteral("INSERT INTO Firma (Firmakod, Firmaunvan, Dizin, Veritab, "
                                  "FirmaTip) VALUES ('GIZLI', 'Gizli', '', 1, 1)"));
    ScriptedMessages none;
    TFSirketSec dialog{QString(), QString()};
    dialog.show();
    EXPECT_EQ(dialog.EFirma->currentText(), QStringLiteral("DEMO"));
    // Checks the selected entry besides the text, since an editable box can show a text without
    // having an entry selected.
    EXPECT_EQ(dialog.EFirma->currentIndex(), dialog.EFirma->findText(QStringLiteral("DEMO")));
    typeInto(dialog.EUser, QStringLiteral("ORMO"));
    QTest::keyClick(dialog.EUser, Qt::Key_Return);
    QTest::keyClicks(dialog.Epass, QStringLiteral("ormo"));
    // F9 confirms straight from the password field, so the preselected company is used without the
    // user visiting its box.
    QTest::keyClick(dialog.Epass, Qt::Key_F9);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(SirketKodu, QStringLiteral("DEMO"));
}

TEST_F(LoginDialog, FirstLoginOffersTheLastCompanyAndUserOfTheIni) {
    {
        // Two companies and none used yet: the user chooses.
        general().exec(QStringLiteral("INSERT INTO Firma (Firmakod, Firmaunvan, Dizin, Veritab, "
                                      "FirmaTip) VALUES ('IKINCI', 'İkinci', '', 1, 0)"));
        ScriptedMessages none;
        TFSirketSec dialog{QString(), QString()};
        dialog.show();
        // With no last user in the ini the dialog offers this name, whereas the company box stays
        // without a choice.
        EXPECT_EQ(dialog.EUser->text(), QStringLiteral("Ormo"));
        EXPECT_EQ(dialog.EFirma->currentIndex(), -1);
        EXPECT_TRUE(dialog.EFirma->currentText().isEmpty());
    }
    {
        // The block matters: QSettings writes its changes to the file at the latest when
        // destroyed, and the dialog constructed below has to find them there.
        QSettings ini(IniDosyasi(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Common/LastFirm"), QStringLiteral("DEMO"));
        ini.setValue(QStringLiteral("Common/LastUser"), QStringLiteral("ORMO"));
    }
    ScriptedMessages none;
    TFSirketSec dialog{QString(), QString()};
    dialog.show();
    EXPECT_EQ(dialog.EUser->text(), QStringLiteral("ORMO"));
    EXPECT_EQ(dialog.EFirma->currentText(), QStringLiteral("DEMO"));
    // User and company are filled in, so only the password is left to type and the cursor waits
    // there.
    EXPECT_EQ(dialog.focusWidget(), dialog.Epass);
    // Offered, not taken: the session's values wait for the confirmation.
    EXPECT_TRUE(Kullanici.isEmpty());
    EXPECT_TRUE(SirketKodu.isEmpty());
    QTest::keyClicks(dialog.Epass, QStringLiteral("ormo"));
    QTest::keyClick(dialog.Epass, Qt::Key_F9);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(SirketKodu, QStringLiteral("DEMO"));
}

TEST_F(LoginDialog, AUserSwitchStartsWithTheSessionAndIgnoresTheIni) {
    {
        QSettings ini(IniDosyasi(), QSettings::IniFormat);
        // A different user in the ini shows where the name comes from: a dialog that read the ini
        // would offer BASKA and not ORMO.
        ini.setValue(QStringLiteral("Common/LastUser"), QStringLiteral("BASKA"));
    }
    ScriptedMessages none;
    // The company comes first and the user second. Both are strings, so swapped arguments would
    // still compile.
    TFSirketSec dialog(QStringLiteral("DEMO"), QStringLiteral("ORMO"));
    dialog.show();
    EXPECT_EQ(dialog.EUser->text(), QStringLiteral("ORMO"));
    EXPECT_EQ(dialog.EFirma->currentText(), QStringLiteral("DEMO"));
}

// Walks the fields by keyboard: F5 extends the company list, Enter moves on from user to password
// to company to button, and Escape leaves without a login.
TEST_F(LoginDialog, KeysMoveOnLeaveAndListEveryCompany) {
    general().exec(QStringLiteral("INSERT INTO Firma (Firmakod, Firmaunvan, Dizin, Veritab, "
                                  "FirmaTip) VALUES ('GIZLI', 'Gizli', '', 1, 1)"));
    ScriptedMessages none;
    TFSirketSec dialog{QString(), QString()};
    dialog.show();
    EXPECT_EQ(dialog.EFirma->findText(QStringLiteral("GIZLI")), -1);
    // GIZLI has FirmaTip 1 and is absent until F5 fills the box with the companies left out of the
    // normal list.
    QTest::keyClick(dialog.EUser, Qt::Key_F5);
    EXPECT_NE(dialog.EFirma->findText(QStringLiteral("GIZLI")), -1);

    QTest::keyClick(dialog.EUser, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.Epass);
    // Key_Enter is the one on the number pad and Key_Return the main one; both must move on in the
    // same way.
    QTest::keyClick(dialog.Epass, Qt::Key_Enter);
    EXPECT_EQ(dialog.focusWidget(), dialog.EFirma);
    QTest::keyClick(dialog.EFirma, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.BKaydet);
    EXPECT_TRUE(dialog.isVisible()) << "Enter in a field never confirms";

    QTest::keyClick(dialog.EFirma, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // Leaving gives -1, where QDialog's own reject would give 0, so callers can tell a login only
    // by the result 1.
    EXPECT_EQ(dialog.result(), -1);
    expectNothingTookEffect();
}

TEST_F(LoginDialog, LicenceButtonShowsTheAgreement) {
    ScriptedMessages none;
    TFSirketSec dialog{QString(), QString()};
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(316, 169));
    EXPECT_FALSE(dialog.GrLisan->isVisible());
    // Taken before the click, because opening the agreement moves the window as well as resizing
    // it.
    const QPoint before = dialog.pos();
    QTest::mouseClick(dialog.BLisans, Qt::LeftButton);
    EXPECT_EQ(dialog.size(), QSize(650, 285));
    // The window grows by 334 by 116 pixels and shifts 50 to the left and 30 up to make room for
    // the agreement.
    EXPECT_EQ(dialog.pos(), before - QPoint(50, 30));
    EXPECT_FALSE(dialog.BLisans->isVisible());
    EXPECT_TRUE(dialog.GrLisan->isVisible());
}

// Uses a bare program folder in place of the login fixture, so no general database is there. The
// dialog must still open, with one warning and an empty company list.
TEST(LoginWithoutGeneralDatabase, WarnsAndOffersNoCompany) {
    ProgramFolderFixture folder;
    ScriptedMessages m;
    m.expect(QStringLiteral("Zodozez Dosyası bulunamadı !.."));
    TFSirketSec dialog{QString(), QString()};
    dialog.show();
    EXPECT_EQ(dialog.EFirma->count(), 0);
    // This warning carries help code 0, unlike the refusals of a login, which carry 10001.
    EXPECT_EQ(m.shown().at(0).helpCode, 0);
}

} // namespace
