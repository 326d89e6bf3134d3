/*
 * Drives the main window through switching the user, leaving the program and being drawn, using
 * the buttons and menu actions a user would press. Modal login windows are answered by a callback
 * that whenModal sets up beforehand, and message boxes get their answers from ScriptedMessages.
 * Where a child window is needed, a test window is registered under its class name before the menu
 * action that opens it is triggered. The checks then read the process-wide user and company, the
 * database connection and the enabled state of the buttons.
 */
#include "mainform_fixture.h"

#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/login/windows/tfsirketsec.h"
#include "shell/mainform/tfmainform.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

namespace {

const QString kQuit = QStringLiteral("Programdan Çıkmak İstiyormusunuz ?..");
const QString kNoPicture = QStringLiteral("Buraya Resim Eklemek İçin Tıklayın");

QString panel(const TFMainform& f, int n) {
    return f.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(n))->text();
}

class MainformSession : public MainformTest {};

TEST_F(MainformSession, ACancelledUserSwitchClosesTheChildrenAndChangesNothingElse) {
    // ALI gets a rights string for Genel alone. After the confirmed switch below that leaves
    // SbAnaliz and MsTanimlamalar disabled for him, while SBKasa is enabled.
    addUser(QStringLiteral("ALI"), {{QStringLiteral("Genel"), QStringLiteral("111111111")}});
    ScriptedMessages none;
    TFMainform& f = openMainform();
    registerTestWindow(QStringLiteral("TFCarikart"), QStringLiteral("Cari Kartlar"));
    f.GirisEylemi(QStringLiteral("Cari Kart"))->trigger();
    ASSERT_EQ(children().size(), 1);

    QString offered;
    {
        // The watch has to exist before the click, because the click comes back only after the
        // login window has closed. The offered name is copied out so it can be checked after that.
        const auto watch = whenModal([&](TFSirketSec& d) {
            offered = d.EUser->text();
            QTest::keyClick(d.EUser, Qt::Key_Escape);
        });
        f.Dugme(QStringLiteral("SBKullanici"))->click();
    }
    flushDeletes();
    EXPECT_EQ(offered, QStringLiteral("ORMO"));
    EXPECT_TRUE(children().isEmpty());
    EXPECT_EQ(Kullanici, QStringLiteral("ORMO"));
    EXPECT_EQ(SirketKodu, QStringLiteral("DEMO"));
    EXPECT_TRUE(Dm->DBK_Ormodb.connected());
    EXPECT_TRUE(f.Dugme(QStringLiteral("SbAnaliz"))->isEnabled());
    EXPECT_TRUE(f.MsTanimlamalar->isEnabled());
    EXPECT_EQ(panel(f, 3), QStringLiteral("Kullanıcı : ORMO"));

    // A confirmed switch: the new user's rights, status bar and logo.
    {
        const auto watch = whenModal([](TFSirketSec& d) {
            confirmLogin(d, QStringLiteral("ALI"), QStringLiteral("sifre"), QStringLiteral("DEMO"));
        });
        // This time the switch starts from the menu action instead of the button, so both ways in
        // are exercised.
        f.findChild<QAction*>(QStringLiteral("MKullanici"))->trigger();
    }
    EXPECT_EQ(Kullanici, QStringLiteral("ALI"));
    EXPECT_FALSE(f.Dugme(QStringLiteral("SbAnaliz"))->isEnabled());
    EXPECT_TRUE(f.Dugme(QStringLiteral("SBKasa"))->isEnabled());
    EXPECT_FALSE(f.MsTanimlamalar->isEnabled());
    EXPECT_EQ(panel(f, 3), QStringLiteral("Kullanıcı : ALI"));
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("LResimdegis"))->text(), kNoPicture);
}

TEST_F(MainformSession, ClosingAsksTheExitQuestionAfterTheChildrenAreClosed) {
    ScriptedMessages m;
    TFMainform& f = openMainform();
    registerTestWindow(QStringLiteral("TFCarikart"), QStringLiteral("Cari Kartlar"));
    f.GirisEylemi(QStringLiteral("Cari Kart"))->trigger();
    f.show();
    // Answer 2 refuses to leave: the main window stays open although its child is already closed.
    // Answer 1, given further down, lets it close and drops the database connection.
    m.expect(kQuit, 2);
    f.Dugme(QStringLiteral("SBCikis"))->click();
    flushDeletes();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(children().isEmpty());
    // An assertion that stops the test, since the next lines index the first message.
    ASSERT_EQ(m.shown().size(), 1u);
    EXPECT_EQ(m.shown()[0].kind, ormo::ui::MessageKind::Question);
    EXPECT_EQ(m.shown()[0].defaultButton, 2);
    m.expect(kQuit, 1);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(m.allAnswered());
    EXPECT_FALSE(Dm->DBK_Ormodb.connected());
}

TEST_F(MainformSession, ScreenshotOfTheMainWindowWithTheDemoUser) {
    ScriptedMessages none;
    TFMainform& f = openMainform();
    // A maximised window would not keep the size set next, and the button positions below are
    // measured against that width.
    f.setWindowState(Qt::WindowNoState);
    f.resize(1280, 800);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(panel(f, 1), QStringLiteral("Şirket : DEMO"));
    EXPECT_EQ(panel(f, 4), QStringLiteral("Sağ Buton,F5:Hızlı Menü"));
    // The buttons stand in one row from the left; "Çıkış" keeps to the right edge.
    const auto* cikis = f.Dugme(QStringLiteral("SBCikis"));
    EXPECT_EQ(cikis->x(), f.width() - cikis->width() - 15);
    // Thirteen steps of 65 pixels from the left edge, x = 845.
    EXPECT_EQ(f.Dugme(QStringLiteral("SBKullanici"))->x(), 13 * 65);
    const QString path = QDir(artifactFolder()).filePath(QStringLiteral("mainform.png"));
    ASSERT_TRUE(f.grab().save(path));
    EXPECT_FALSE(QImage(path).isNull());
    // The drop-down menu of "Stok" as it opens under its button.
    QMenu* stok = f.DugmeMenusu(TMenu::Stok);
    // popup() returns at once, unlike exec(), so the open menu can be grabbed in the next
    // statement. The point (0, 70) is in the button's own coordinates and has to be mapped to the
    // screen.
    stok->popup(f.Dugme(QStringLiteral("SBStok"))->mapToGlobal(QPoint(0, 70)));
    EXPECT_TRUE(
        stok->grab().save(QDir(artifactFolder()).filePath(QStringLiteral("mainform-stok.png"))));
    stok->hide();
}

} // namespace
