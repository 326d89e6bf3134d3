/*
 * Runs the program from its start to its end inside the test process and checks the messages,
 * windows and ini file that result. The short tests build TDm or call the ini functions directly
 * in a temporary program folder. The longer ones call ProgramiCalistir(), which returns when the
 * program ends, so the login, the due list and the work in the main window are set up as helpers
 * beforehand. Answers to message boxes come from ScriptedMessages in the order they were expected.
 * SirketKodu, Kullanici, Dm and FMainform are globals shared with the program.
 */
#include "login_fixture.h"
#include "mainform_fixture.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/login/windows/tfsirketsec.h"
#include "shell/mainform/button_pictures.h"
#include "shell/mainform/tfmainform.h"
#include "shell/settings/ormo_ini.h"
#include "shell/startup/startup.h"
#include "shell/util/numbers_text_dates.h"
#include "support/event_loop.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kMissing = QStringLiteral("Zodozez Dosyası Bulunamadı !..");
const QString kLocked = QStringLiteral("Programınıza Aynı Anda Birden Fazla Kişinin Girmesi "
                                       "Veritabanında Bozukluğa Neden Olabilir !..");
// The answers to this question are 1 for "Evet", 2 for "Hayır" and 3 for "İptal".
const QString kQuit = QStringLiteral("Programdan Çıkmak İstiyormusunuz ?..");

// The settings are opened anew for each value, and a key that is not there reads as an empty text.
QString iniValue(const QString& key) {
    return QSettings(IniDosyasi(), QSettings::IniFormat).value(key).toString();
}

TEST(GeneralDatabase, OpensEitherFileNameAndEndsTheProgramWithoutOne) {
    for (const QString& ext : {QStringLiteral("mdb"), QStringLiteral("tdb")}) {
        ProgramFolderFixture folder;
        const QString path = folder.createGeneralDatabase(ext);
        // An empty script: a general database that opens is expected to bring no message.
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
        // TDm does not throw when the database is missing; it shows the warning and leaves a flag
        // that the start code has to ask for.
        EXPECT_TRUE(UygulamaSonlandirilacak());
        ASSERT_EQ(m.shown().size(), 1u);
        EXPECT_EQ(m.shown()[0].kind, ormo::ui::MessageKind::Warning);
        EXPECT_EQ(m.shown()[0].helpCode, 10001);
    }
    {
        // A file the engine cannot open stands for a database held by another program.
        ProgramFolderFixture folder;
        // The file must stand where the program looks for it, or the message for a missing file
        // would come instead. programFolder() ends in a separator, so the path is simply appended.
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
    // A zero timer fires whenever events are processed, so the loop counts as run only if
    // eventLoopRunning() says so.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (eventLoopRunning()) {
            loopRan = true;
            QApplication::quit();
        }
    });
    guard.start(0);
    // The return value is 0 on this early end too, so the checks below tell it from a normal run:
    // no data module, no main window and no ini file are left.
    EXPECT_EQ(ProgramiCalistir(*qApp), 0);
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(Dm, nullptr);
    EXPECT_EQ(FMainform, nullptr);
    EXPECT_FALSE(QFile::exists(IniDosyasi()));
}

TEST(Startup, ClosingAsksAndOnlyYesWritesTheIni) {
    DemoProgramFolder demo;
    ScriptedMessages m;
    // One entry for each of the three closings below, in the same order; the last one lets the
    // window close and so ends the program.
    m.expect(kQuit, 2).expect(kQuit, 3).expect(kQuit, 1);
    bool stayedOpen = false;
    const auto login = whenModal([](TFSirketSec& d) {
        confirmLogin(d, QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"));
    });
    const auto dueList = leaveDueList(); // the demo company has cheques falling due
    const auto running = whenMainWindowRuns([&] {
        FMainform->close(); // "Hayır"
        FMainform->close(); // "İptal"
        // Read after both refusals and before the third closing, because a logout date written too
        // early could not be told apart later.
        stayedOpen = FMainform->isVisible() && iniValue(QStringLiteral("Log/LogoutDate")).isEmpty();
        // Set just before the closing that is accepted, since LastFirm and LastUser in the ini are
        // expected to carry these values.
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
    // The time depends on the clock, so it is enough that one was written.
    EXPECT_FALSE(iniValue(QStringLiteral("Log/LogoutTime")).isEmpty());
    ASSERT_EQ(m.shown().size(), 3u);
    // Buttons are numbered from 1 and captions from 0, so default button 2 is buttonCaption[1],
    // "Hayır": pressing Enter by mistake does not end the program.
    EXPECT_EQ(m.shown()[0].defaultButton, 2);
    EXPECT_EQ(m.shown()[0].buttonCaption[1], QStringLiteral("Hayır"));
}

// Every visible text of a dialog: buttons, labels, frame titles and the entries of its boxes.
QStringList shownTexts(const QWidget& dialog) {
    QStringList texts{dialog.windowTitle()};
    // findChildren() goes down through all levels, and isVisible() is false for a widget inside a
    // hidden parent. The dialog must therefore be shown first; otherwise little more than its
    // title comes back.
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->isVisible())
            texts << b->text();
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        if (l->isVisible())
            texts << l->text();
    for (const QGroupBox* g : dialog.findChildren<QGroupBox*>())
        if (g->isVisible())
            texts << g->title();
    // All entries of a visible box are taken, also those that appear only when its list is opened.
    for (const QComboBox* c : dialog.findChildren<QComboBox*>())
        if (c->isVisible())
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
    return texts;
}

TEST(Startup, QtTextsAreTurkishAndEveryWindowCarriesTheProgramsIcon) {
    DemoProgramFolder demo;
    ScriptedMessages m;
    m.expect(kQuit, 1);
    QStringList menu;
    QStringList printTexts;
    QString screenshot;
    QList<bool> iconsOurs;
    // QIcon has no comparison of its own, so icons are compared as 16-pixel images.
    const QImage ours = ProgramSimgesi().pixmap(16).toImage();
    const auto isOurs = [&](const QWidget* w) {
        return w->windowIcon().pixmap(16).toImage() == ours;
    };
    const auto login = whenModal([](TFSirketSec& d) {
        confirmLogin(d, QStringLiteral("ORMO"), QStringLiteral("ormo"), QStringLiteral("DEMO"));
    });
    const auto dueList = leaveDueList(); // the demo company has cheques falling due
    const auto running = whenMainWindowRuns([&] {
        QLineEdit field(FMainform);
        // The caller owns the menu that createStandardContextMenu() returns, hence the unique_ptr.
        const std::unique_ptr<QMenu> fieldMenu(field.createStandardContextMenu());
        // Qt puts the shortcut behind a tab in the text, as in "&Geri al\tCtrl+Z"; the part before
        // it is kept. Separators carry no text.
        for (const QAction* a : fieldMenu->actions())
            if (!a->isSeparator())
                menu << a->text().section(u'\t', 0, 0);
        // The print dialog as it opens, kept as a picture for a person to look at.
        QPrinter printer;
        QPrintDialog dialog(&printer, FMainform);
        // show() returns at once where exec() would wait for a person; processing the events lets
        // the dialog be laid out before its texts and picture are taken.
        dialog.show();
        QApplication::processEvents();
        printTexts = shownTexts(dialog);
        screenshot = QDir(artifactFolder()).filePath(QStringLiteral("print-dialog.png"));
        // An empty path tells the check after the run that the picture could not be saved.
        if (!dialog.grab().save(screenshot))
            screenshot.clear();
        iconsOurs << isOurs(&dialog) << isOurs(FMainform);
        dialog.hide();
        for (const char* sinif : {"TFCarikart", "TFFatura"})
            FMainform->AltPencereAc(QString::fromLatin1(sinif));
        for (const QMdiSubWindow* sub : FMainform->MdiAlani()->subWindowList())
            iconsOurs << isOurs(sub);
        // Answered with 1 by the script, this ends the program and lets ProgramiCalistir() return.
        FMainform->close();
    });
    EXPECT_EQ(ProgramiCalistir(*qApp), 0);
    EXPECT_EQ(menu, (QStringList{QStringLiteral("&Geri al"), QStringLiteral("&Yinele"),
                                 QStringLiteral("Ke&s"), QStringLiteral("&Kopyala"),
                                 QStringLiteral("Ya&pıştır"), QStringLiteral("Sil"),
                                 QStringLiteral("Tümünü Seç")}));
    // contains() compares whole entries, so the & of a shortcut letter has to be part of the
    // expected text.
    for (const char* text : {"Yazdır", "Yazıcı", "Özellikle&r", "Dosyaya Yazdır (PDF)",
                             "&Seçenekler >>", "&Yazdır", "İptal"})
        EXPECT_TRUE(printTexts.contains(QString::fromUtf8(text))) << text;
    for (const char* english : {"Print", "Printer", "Properties", "Cancel"})
        EXPECT_FALSE(printTexts.contains(QString::fromLatin1(english))) << english;
    ASSERT_FALSE(screenshot.isEmpty());
    EXPECT_FALSE(QImage(screenshot).isNull());
    EXPECT_EQ(iconsOurs, QList<bool>(4, true)); // dialog, main window and both children
}

TEST(Ini, FolderFallsBackToTheProgramFolderAndValuesDefaultToOrmo) {
    ProgramFolderFixture folder;
    // The folder name ends in a separator, unlike configFolder() itself.
    EXPECT_EQ(IniKlasoru(), folder.configFolder() + QStringLiteral("/OrmoDegerleme/"));

    // No ini exists yet, so both values take the default.
    IniGirisOku();
    EXPECT_EQ(SirketKodu, QStringLiteral("Ormo"));
    EXPECT_EQ(Kullanici, QStringLiteral("Ormo"));

    {
        // QSettings writes its changes at the latest when it is destroyed, so the block has to end
        // before IniGirisOku() reads the file.
        QSettings ini(IniDosyasi(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Common/LastFirm"), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
        ini.setValue(QStringLiteral("Common/LastUser"), QStringLiteral("KULLANICI1"));
    }
    IniGirisOku();
    // The company code is cut to 15 characters, A to O of the 18 stored, and the user code to 8,
    // so "KULLANICI1" loses its last two.
    EXPECT_EQ(SirketKodu, QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(Kullanici, QStringLiteral("KULLANIC"));

    // The login entry is written from the globals, so the shortened user code is what goes into
    // the file.
    IniGirisYaz();
    EXPECT_EQ(iniValue(QStringLiteral("Log/LastUser")), QStringLiteral("KULLANIC"));
    EXPECT_EQ(iniValue(QStringLiteral("Log/LoginDate")), ormo::shortDateText(QDate::currentDate()));
    EXPECT_TRUE(iniValue(QStringLiteral("Log/LogoutDate")).isEmpty());

    // A configuration folder that cannot be made: a plain file stands where it should be.
    ProgramFolderFixture blocked;
    QFile block(blocked.configFolder() + QStringLiteral("/OrmoDegerleme"));
    // Opening for writing is enough to create the empty file that takes the folder's name.
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    EXPECT_EQ(IniKlasoru(), blocked.programFolder());
}

} // namespace
