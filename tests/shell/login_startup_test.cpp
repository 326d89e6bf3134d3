/*
 * Runs the whole program on a demo folder, from the login to the main window and its end.
 * ProgramiCalistir blocks until the program is over, so handlers are set up first to act on the
 * login and in the running main window; they note what they see in local variables, which are
 * checked after the return.
 */
#include "login_fixture.h"

#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/login/windows/tfsirketsec.h"
#include "shell/mainform/tfmainform.h"
#include "shell/messages/ui/tfmesaj.h"
#include "shell/startup/startup.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

const QString kQuit = QStringLiteral("Programdan Çıkmak İstiyormusunuz ?..");

// `ormo-admin demo DIR`, then the program started on that folder.
class ProgramStart : public ::testing::Test {
protected:
    DemoProgramFolder demo_;
    std::unique_ptr<QTimer> dueList_ = leaveDueList();
};

TEST_F(ProgramStart, DemoLoginOpensTheCompanyAndTheMainWindow) {
    ScriptedMessages m;
    // Closing the main window asks this question, and the scripted 1 lets the program end.
    m.expect(kQuit, 1);
    QString offeredUser;
    bool allConnected = false;
    bool sharedWindows = false;
    const auto watch = whenModal([&](TFSirketSec& d) {
        // Read before confirmLogin fills in the form; the offered Ormo differs from the typed
        // ORMO, which the ini keeps.
        offeredUser = d.EUser->text();
        confirmLogin(d, QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"));
    });
    const auto running = whenMainWindowRuns([&] {
        allConnected = Dm->DBK_Ormodb.connected() && Dm->DBK_Zodozezel.connected() &&
                       Dm->DBK_Temp.connected() && FMainform->isVisible();
        sharedWindows = FMesaj != nullptr;
        FMainform->close();
    });
    EXPECT_EQ(ProgramiCalistir(*qApp), 0);
    EXPECT_EQ(offeredUser, QStringLiteral("Ormo")) << "first run: no ini yet";
    EXPECT_TRUE(allConnected);
    EXPECT_TRUE(sharedWindows);
    EXPECT_EQ(iniText(QStringLiteral("Common/LastFirm")), QStringLiteral("DEMO"));
    EXPECT_EQ(iniText(QStringLiteral("Common/LastUser")), QStringLiteral("ORMO"));
    EXPECT_FALSE(iniText(QStringLiteral("Log/LoginDate")).isEmpty());
    EXPECT_FALSE(iniText(QStringLiteral("Log/LogoutDate")).isEmpty());
}

TEST_F(ProgramStart, LeavingTheLoginEndsTheProgramBeforeTheLoop) {
    ScriptedMessages none;
    bool loopRan = false;
    const auto watch = whenModal([](TFSirketSec& d) { QTest::keyClick(d.EUser, Qt::Key_Escape); });
    const auto running = whenMainWindowRuns([&] {
        loopRan = true;
        // Not reached when the test passes; if the main window did run, quitting keeps the test
        // from hanging.
        QApplication::quit();
    });
    EXPECT_EQ(ProgramiCalistir(*qApp), 0);
    EXPECT_FALSE(loopRan);
    EXPECT_TRUE(UygulamaSonlandirilacak());
}

} // namespace
