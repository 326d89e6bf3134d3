/*
 * Builds the work database in several starting conditions and reads the result back: none there
 * yet, a build broken off halfway, an old file in place, a folder or file that cannot be made or
 * removed. The first fixture runs its tests once for each backend on the target work_; the second
 * needs only paths in a temporary folder. Builds go through GeciciDosyaYarat, or through a
 * TFgecici form where a test must change the form's tables or read its result. Messages are
 * announced to ScriptedMessages before the build that shows them.
 */
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/whole_database.h"
#include "shell/core/process_values.h"
#include "support/scripted_messages.h"
#include "workdb/tfgecici.h"
#include "workdb/version_check.h"
#include "workdb/work_tables.h"
#include "workdb_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace ormo::db;

namespace {

class WorkDbBuild : public WorkDbTest {};

TEST_P(WorkDbBuild, MissingDatabaseIsCreatedWithItsTwoRows) {
    ASSERT_FALSE(ormo::db::databaseExists(work_));
    GeciciDosyaYarat(work_, QStringLiteral("VELI"), SirketAdi);
    ASSERT_TRUE(ormo::db::databaseExists(work_));

    auto c = connectWork();
    const Schema tablolar = GeciciVeritabaniSemasi(SirketAdi);
    for (const TableDef& t : tablolar.tables())
        EXPECT_TRUE(c->tableExists(t.name)) << t.name.toStdString();

    Query v(*c, QStringLiteral("SELECT * FROM Versiyon"));
    v.open();
    ASSERT_FALSE(v.eof());
    EXPECT_EQ(v.asInt(QStringLiteral("Versiyonno")), GeciciVeritabaniSurumu);
    EXPECT_EQ(v.asDate(QStringLiteral("Tarih")), QDate::currentDate());
    // Only the shape of the time is checked, as the second of the build cannot be known
    // beforehand.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                    .match(v.asText(QStringLiteral("Saat")))
                    .hasMatch());
    EXPECT_EQ(v.asText(QStringLiteral("Aciklama")), QStringLiteral("Kullanıcı : VELI"));
    v.next();
    EXPECT_TRUE(v.eof());

    // The report header row carries only the company title.
    Query r(*c, QStringLiteral("SELECT * FROM RaporParams"));
    r.open();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.asText(QStringLiteral("FirmaUnvani")), SirketAdi);
    // Starts at 1 because column 0 is the title checked above; a column placed ahead of it would
    // break this loop.
    for (int i = 1; i < r.fieldCount(); ++i)
        EXPECT_TRUE(r.value(i).isNull()) << r.fieldName(i).toStdString();
    EXPECT_EQ(r.recordCount(), 1);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Dcarikart")).toInt(), 0);
}

TEST_P(WorkDbBuild, CompanyConnectionReachesTheWorkTablesInTurkishOrder) {
    GeciciDosyaYarat(work_, Kullanici, SirketAdi);
    auto company = company_->connect();
    company->attachWork(work_.path);
    const QString tablo = company->work(QStringLiteral("Dcarikart"));
    // Written through the company's connection and read back below through one of the work
    // database's own, so both must reach the same table.
    for (const char* unvan : {"Zeki", "şeker", "Çiçek", "ıslak", "Cem", "iğne"})
        company->exec(QStringLiteral("INSERT INTO ") + tablo +
                          QStringLiteral(" (Unvan) VALUES (:U)"),
                      {{QStringLiteral("U"), QString::fromUtf8(unvan)}});
    auto work = connectWork();
    Query q(*work, QStringLiteral("SELECT Unvan FROM Dcarikart ORDER BY Unvan"));
    q.open();
    QStringList sirali;
    for (; !q.eof(); q.next())
        sirali << q.asText(QStringLiteral("Unvan"));
    // Sorted by their UTF-8 bytes the names would come as Cem, Zeki, iğne, Çiçek, ıslak, şeker;
    // this order needs Turkish rules, with ı before i and case ignored.
    EXPECT_EQ(sirali, (QStringList{QStringLiteral("Cem"), QStringLiteral("Çiçek"),
                                   QStringLiteral("ıslak"), QStringLiteral("iğne"),
                                   QStringLiteral("şeker"), QStringLiteral("Zeki")}));
}

TEST_P(WorkDbBuild, BuildThatStopsAtALaterTableIsRebuiltByTheNextCheck) {
    {
        TFgecici f(Kullanici, SirketAdi);
        f.Hedef = work_;
        // Two columns of one name make the server refuse this table, which stops the build with a
        // DbError.
        f.Tablolar.table(QStringLiteral("Bozuk"))
            .integer(QStringLiteral("Ayni"))
            .integer(QStringLiteral("Ayni"));
        EXPECT_THROW(f.BBakimClick(), DbError);
    }
    ASSERT_TRUE(ormo::db::databaseExists(work_));
    auto c = connectWork();
    // The version table is there but has no row: that is how a build broken off differs from a
    // finished one.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Versiyon")).toInt(), 0);

    Query q(*c);
    // The first check finds no version, rebuilds and answers false; the second finds the rebuilt
    // database current and answers true.
    EXPECT_FALSE(GeciciSurumKontrol(q));
    EXPECT_TRUE(GeciciSurumKontrol(q));
    EXPECT_TRUE(c->tableExists(QStringLiteral("Acikfatsat")));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(),
              GeciciVeritabaniSurumu);
}

INSTANTIATE_TEST_SUITE_P(Backends, WorkDbBuild, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

// Folder and file troubles of the file-based database.
class WorkDbFile : public ::testing::Test {
protected:
    // The user and company names are process-wide, so they are reset on both sides of each test to
    // keep one from leaking into the next.
    void SetUp() override {
        SurecDegerleriniSifirla();
        Kullanici = QStringLiteral("ALI");
    }
    void TearDown() override { SurecDegerleriniSifirla(); }

    ConnectionTarget at(const QString& path) const {
        ConnectionTarget t;
        t.path = path;
        return t;
    }
    QTemporaryDir dir_;
};

TEST_F(WorkDbFile, FolderThatCannotBeCreatedIsReported) {
    // A regular file stands where a parent folder should be.
    QFile engel(dir_.filePath(QStringLiteral("engel")));
    // Opening for writing creates the file, so "engel/alt" can never become a folder.
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    const QString klasor = dir_.filePath(QStringLiteral("engel/alt"));
    TFgecici f(Kullanici, SirketAdi);
    f.Hedef = at(klasor + QStringLiteral("/RIVOVEDO.MDB"));
    ScriptedMessages m;
    m.expect(klasor + QStringLiteral(" Dizini Oluşturulamadı !.."));
    EXPECT_EQ(f.BBakimClick(), 0);
    EXPECT_EQ(m.shown().front().helpCode, 10001);
    EXPECT_FALSE(ormo::db::databaseExists(f.Hedef));
}

TEST_F(WorkDbFile, OldFileThatCannotBeDeletedIsReportedAndLeftAlone) {
    // A folder with content at the file's place cannot be removed as a file.
    const QString yol = dir_.filePath(QStringLiteral("RIVOVEDO.MDB"));
    // The inner folder keeps the outer one from being empty, so removing it as an empty folder
    // fails too.
    ASSERT_TRUE(QDir().mkpath(yol + QStringLiteral("/icerik")));
    ScriptedMessages m;
    m.expect(QStringLiteral("Geçici Dosya Silinemedi !.. Yenilenemedi. Başka Bir Kullanıcının "
                            "Programı Kullanmadığından Emin Olun."));
    GeciciDosyaYarat(at(yol), Kullanici, SirketAdi);
    EXPECT_EQ(m.shown().front().helpCode, 10001);
    EXPECT_TRUE(QFileInfo(yol + QStringLiteral("/icerik")).isDir());
}

TEST_F(WorkDbFile, OldFileGoesWithItsJournal) {
    const QString yol = dir_.filePath(QStringLiteral("RIVOVEDO.MDB"));
    GeciciDosyaYarat(at(yol), Kullanici, SirketAdi);
    // SQLite names its rollback journal after the database file; one left behind would be taken
    // for the new file's own.
    QFile gunluk(yol + QStringLiteral("-journal"));
    ASSERT_TRUE(gunluk.open(QIODevice::WriteOnly));
    gunluk.write(QByteArray(4096, 'x'));
    gunluk.close();
    GeciciDosyaYarat(at(yol), Kullanici, SirketAdi);
    // Checked before the file is opened again, since SQLite may itself clear away a stale journal
    // on opening.
    EXPECT_FALSE(QFileInfo::exists(yol + QStringLiteral("-journal")));
    Connection c(QStringLiteral("DBK_Temp"));
    c.setTarget(at(yol));
    ASSERT_TRUE(c.connect());
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(),
              GeciciVeritabaniSurumu);
}

} // namespace
