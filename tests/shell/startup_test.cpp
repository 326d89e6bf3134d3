#include "login_fixture.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/login/windows/tfsirketsec.h"
#include "shell/mainform/tfmainform.h"
#include "shell/settings/ormo_ini.h"
#include "shell/startup/startup.h"
#include "shell/util/numbers_text_dates.h"
#include "support/event_loop.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kMissing = QStringLiteral("Zodozez Dosyası Bulunamadı !..");
const QString kLocked = QStringLiteral("Programınıza Aynı Anda Birden Fazla Kişinin Girmesi "
                                       "Veritabanında Bozukluğa Neden Olabilir !..");
const QString kQuit = QStringLiteral("Programdan Çıkmak İstiyormusunuz ?..");

QString iniValue(const QString& key) {
    return QSettings(IniDosyasi(), QSettings::IniFormat).value(key).toString();
}

TEST(GeneralDatabase, OpensEitherFileNameAndEndsTheProgramWithoutOne) {
    for (const QString& ext : {QStringLiteral("mdb"), QStringLiteral("tdb")}) {
        ProgramFolderFixture folder;
        const QString path = folder.createGeneralDatabase(ext);
        ScriptedMessages none;
        TDm dm;
        EXPECT_TRUE(dm.DBK_Zodozezel.connected()) << ext.toStdString();
        EXPECT_EQ(dm.GenelVeritabaniYolu(), path);
        EXPECT_FALSE(UygulamaSonlandirilacak());
    }
    {
        ProgramFolderFixture folder;
        ScriptedMessages m;
        m.expect(kMissing);
        TDm dm;
        EXPECT_FALSE(dm.DBK_Zodozezel.connected());
        EXPECT_TRUE(UygulamaSonlandirilacak());
        ASSERT_EQ(m.shown().size(), 1u);
        EXPECT_EQ(m.shown()[0].kind, ormo::ui::MessageKind::Warning);
        EXPECT_EQ(m.shown()[0].helpCode, 10001);
    }
    {
        // A file the engine cannot open stands for a database held by another program.
        ProgramFolderFixture folder;
        QDir(folder.programFolder()).mkpath(QStringLiteral("Common"));
        QFile junk(folder.programFolder() + QStringLiteral("Common/Zodozez.mdb"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        ScriptedMessages m;
        m.expect(kLocked);
        TDm dm;
        EXPECT_FALSE(dm.DBK_Zodozezel.connected());
        EXPECT_TRUE(UygulamaSonlandirilacak());
    }
}

TEST(Startup, MissingGeneralDatabaseEndsBeforeTheMessageLoop) {
    ProgramFolderFixture folder;
    ScriptedMessages m;
    m.expect(kMissing);
    // Should the message loop run after all, this ends it and the test fails instead of hanging.
    bool loopRan = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (eventLoopRunning()) {
            loopRan = true;
            QApplication::quit();
        }
    });
    guard.start(0);
    EXPECT_EQ(ProgramiCalistir(*qApp), 0);
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(Dm, nullptr);
    EXPECT_EQ(FMainform, nullptr);
    EXPECT_FALSE(QFile::exists(IniDosyasi()));
}

TEST(Startup, ClosingAsksAndOnlyYesWritesTheIni) {
    DemoProgramFolder demo;
    ScriptedMessages m;
    m.expect(kQuit, 2).expect(kQuit, 3).expect(kQuit, 1);
    bool stayedOpen = false;
    const auto login = whenModal([](TFSirketSec& d) {
        confirmLogin(d, QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"));
    });
    const auto running = whenMainWindowRuns([&] {
        FMainform->close(); // "Hayır"
        FMainform->close(); // "İptal"
        stayedOpen = FMainform->isVisible() && iniValue(QStringLiteral("Log/LogoutDate")).isEmpty();
        SirketKodu = QStringLiteral("DEMO");
        Kullanici = QStringLiteral("ORMO");
        FMainform->close(); // "Evet"
    });
    EXPECT_EQ(ProgramiCalistir(*qApp), 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(iniValue(QStringLiteral("Common/LastFirm")), QStringLiteral("DEMO"));
    EXPECT_EQ(iniValue(QStringLiteral("Common/LastUser")), QStringLiteral("ORMO"));
    EXPECT_EQ(iniValue(QStringLiteral("Log/LastUser")), QStringLiteral("ORMO"));
    EXPECT_EQ(iniValue(QStringLiteral("Log/LogoutDate")),
              ormo::shortDateText(QDate::currentDate()));
    EXPECT_FALSE(iniValue(QStringLiteral("Log/LogoutTime")).isEmpty());
    ASSERT_EQ(m.shown().size(), 3u);
    EXPECT_EQ(m.shown()[0].defaultButton, 2);
    EXPECT_EQ(m.shown()[0].buttonCaption[1], QStringLiteral("Hayır"));
}

TEST(Ini, FolderFallsBackToTheProgramFolderAndValuesDefaultToOrmo) {
    ProgramFolderFixture folder;
    EXPECT_EQ(IniKlasoru(), folder.configFolder() + QStringLiteral("/OrmoDegerleme/"));

    IniGirisOku();
    EXPECT_EQ(SirketKodu, QStringLiteral("Ormo"));
    EXPECT_EQ(Kullanici, QStringLiteral("Ormo"));

    {
        QSettings ini(IniDosyasi(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Common/LastFirm"), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
        ini.setValue(QStringLiteral("Common/LastUser"), QStringLiteral("KULLANICI1"));
    }
    IniGirisOku();
    EXPECT_EQ(SirketKodu, QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(Kullanici, QStringLiteral("KULLANIC"));

    IniGirisYaz();
    EXPECT_EQ(iniValue(QStringLiteral("Log/LastUser")), QStringLiteral("KULLANIC"));
    EXPECT_EQ(iniValue(QStringLiteral("Log/LoginDate")), ormo::shortDateText(QDate::currentDate()));
    EXPECT_TRUE(iniValue(QStringLiteral("Log/LogoutDate")).isEmpty());

    // A configuration folder that cannot be made: a plain file stands where it should be.
    ProgramFolderFixture blocked;
    QFile block(blocked.configFolder() + QStringLiteral("/OrmoDegerleme"));
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    EXPECT_EQ(IniKlasoru(), blocked.programFolder());
}

} // namespace
