/*
 * Checks how installation settings are read from Ormo-ayar.ini in the fixture's program folder.
 * writeSetting changes the file and the getters are called again in the same process, so they must
 * notice each new value.
 */
#include "shell/core/app_settings.h"
#include "support/program_folder_fixture.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

void writeSetting(const ProgramFolderFixture& folder, const QString& key, const QString& value) {
    // The local QSettings writes its changes out when destroyed, so the file is ready once the
    // function returns.
    QSettings s(folder.programFolder() + QStringLiteral("Ormo-ayar.ini"), QSettings::IniFormat);
    s.setValue(key, value);
}

TEST(InstallationSettings, NumbersOutOfRangeOrGarbageFallBackToTheirDefault) {
    ProgramFolderFixture folder;
    EXPECT_EQ(BeklemeSuresi(), 60000);
    // A bad number gives the default, not the nearest limit: both -3 and 600001 end as 60000.
    const struct {
        const char* value;
        int waitMs;
    } cases[] = {{"5000", 5000}, {" 0 ", 0},        {"abc", 60000},   {"", 60000},
                 {"-3", 60000},  {"600001", 60000}, {"5000ms", 60000}};
    for (const auto& c : cases) {
        writeSetting(folder, QStringLiteral("Veritabani/BeklemeSuresi"),
                     QString::fromUtf8(c.value));
        EXPECT_EQ(BeklemeSuresi(), c.waitMs) << c.value;
    }
    writeSetting(folder, QStringLiteral("MySql/Port"), QStringLiteral("70000"));
    EXPECT_EQ(MySqlPort(), 0);
    writeSetting(folder, QStringLiteral("MySql/Port"), QStringLiteral("3307"));
    EXPECT_EQ(MySqlPort(), 3307);
}

TEST(InstallationSettings, AFileHoldingTheServerPasswordBecomesItsOwnersAlone) {
    ProgramFolderFixture folder;
    const QString file = folder.programFolder() + QStringLiteral("Ormo-ayar.ini");
    writeSetting(folder, QStringLiteral("MySql/Sifre"), QStringLiteral("gizli"));
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(MySqlSifre(), QStringLiteral("gizli"));
    // Qt also reports the current user's rights as ReadUser and WriteUser; masking them leaves the
    // owner, group and other bits to compare.
    EXPECT_EQ(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace
