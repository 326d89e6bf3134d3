/*
 * Gives each login test an installation of its own and operates the modal login dialog from
 * timers. SetUp makes the program folder, opens its general database and creates the data module
 * that the global Dm points at; TearDown takes them down so that nothing outlives the folder it
 * uses. The login call blocks while its dialog is open, so a test's action reaches the dialog
 * through a timer that fires in the dialog's event loop. A watch lasts as long as the returned
 * pointer to its timer.
 */
#include "login_fixture.h"

#include "admin/admin_commands.h"
#include "admin/general_database.h"
#include "shell/login/windows/sirket_secimi.h"
#include "shell/login/windows/tfsirketsec.h"
#include "shell/mainform/tfmainform.h"
#include "shell/settings/ormo_ini.h"
#include "shell/settings/status_bar.h"
#include "support/event_loop.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTextStream>
#include <stdexcept>

DemoProgramFolder::DemoProgramFolder(const std::vector<QStringList>& commands)
    : oldCache_(qgetenv("XDG_CACHE_HOME")) {
    // The variable belongs to the whole process, so nested instances must be destroyed in reverse
    // order for the first value to come back.
    qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
    for (const QStringList& command : commands) {
        QString out, err, in;
        QTextStream o(&out), e(&err), i(&in);
        QStringList args = command;
        // A command needs at least its name: {"demo"} becomes {"demo", folder}, and further
        // arguments move one place on.
        args.insert(1, programFolder());
        if (ormo::admin::runAdminCommand(args, o, e, i) != 0)
            throw std::runtime_error("ormo-admin " + command.join(u' ').toStdString() +
                                     " failed: " + err.toStdString());
    }
}

DemoProgramFolder::~DemoProgramFolder() {
    // A null array stands for a variable that was not set; it is removed again instead of being
    // left empty.
    if (oldCache_.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", oldCache_);
}

void LoginTest::SetUp() {
    dueList_ = leaveDueList();
    // Called here and not in a constructor, so that a derived fixture's installation() takes
    // effect.
    demo_ = std::make_unique<DemoProgramFolder>(installation());
    // The status bar is global; panel texts of an earlier test must not reach this one's checks.
    DurumCubugu = TDurumCubugu{};
    general_ = ormo::admin::openGeneralDatabase(programFolder());
    setUserField(QStringLiteral("ORMO"), QStringLiteral("Gecicidos"), tempPath());
    dm_ = std::make_unique<TDm>();
    Dm = dm_.get();
}

void LoginTest::TearDown() {
    dm_.reset();
    Dm = nullptr;
    general_.reset();
    demo_.reset();
    dueList_.reset();
}

QString LoginTest::tempPath() const {
    return demo_->cacheFolder() + QStringLiteral("/gecici/ORMO.MDB");
}

QString LoginTest::companyFile() const {
    return programFolder() + QStringLiteral("Dedozaz/DEMO.tdb");
}

void LoginTest::setUserField(const QString& user, const QString& field, const QVariant& value) {
    // A column name cannot be a bound parameter, so it is joined into the SQL and must be a plain
    // identifier; the value and the code are bound.
    general_->exec(QStringLiteral("UPDATE User SET ") + field +
                       QStringLiteral(" = :Deger WHERE Userkod = :Kod"),
                   {{QStringLiteral("Deger"), value}, {QStringLiteral("Kod"), user}});
}

void LoginTest::setCompanyField(const QString& code, const QString& field, const QVariant& value) {
    general_->exec(QStringLiteral("UPDATE Firma SET ") + field +
                       QStringLiteral(" = :Deger WHERE Firmakod = :Kod"),
                   {{QStringLiteral("Deger"), value}, {QStringLiteral("Kod"), code}});
}

void typeInto(QWidget* field, const QString& text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // keyClicks with an empty text sends no key, and the selected old text would stay.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

void confirmLogin(TFSirketSec& dialog, const QString& user, const QString& password,
                  const QString& company) {
    typeInto(dialog.EUser, user);
    typeInto(dialog.Epass, password);
    typeInto(dialog.EFirma, company);
    QTest::keyClick(dialog.Epass, Qt::Key_F9);
}

namespace {
std::unique_ptr<QTimer> pollUntil(std::function<bool()> ready, std::function<void()> action) {
    auto timer = std::make_unique<QTimer>();
    expectModalsWhile(timer.get());
    timer->setInterval(0);
    QTimer* t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, ready, action] {
        if (!ready())
            return;
        // Stopped first, so that the action runs once even if it keeps the event loop turning.
        t->stop();
        action();
    });
    timer->start();
    return timer;
}
} // namespace

std::unique_ptr<QTimer> leaveDueList() {
    auto timer = std::make_unique<QTimer>();
    expectModalsWhile(timer.get());
    QObject::connect(timer.get(), &QTimer::timeout, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The list is recognised by this child widget, and a modal without it stays open. The
        // timer keeps running, so the list of a second login is left too.
        if (d && d->isVisible() && d->findChild<QWidget*>(QStringLiteral("RCekvadegec")))
            d->reject();
    });
    timer->start(10);
    return timer;
}

// The check and the action run in the same timeout, so the second cast finds the dialog that
// passed the check.
std::unique_ptr<QTimer> whenModal(std::function<void(TFSirketSec&)> action) {
    return pollUntil(
        [] {
            auto* d = qobject_cast<TFSirketSec*>(QApplication::activeModalWidget());
            return d && d->isVisible();
        },
        [action] { action(*qobject_cast<TFSirketSec*>(QApplication::activeModalWidget())); });
}

int selectCompany(std::function<void(TFSirketSec&)> action) {
    // The timer must be held in a variable: a discarded pointer would end the watch before the
    // dialog opens.
    const auto watch = whenModal([action](TFSirketSec& dialog) {
        action(dialog);
        if (dialog.isVisible())
            QTest::keyClick(dialog.EUser, Qt::Key_Escape);
    });
    return SirketSecimiYap();
}

std::unique_ptr<QTimer> whenMainWindowRuns(std::function<void()> action) {
    return pollUntil(
        [] {
            return FMainform && FMainform->isVisible() && !QApplication::activeModalWidget() &&
                   eventLoopRunning();
        },
        action);
}

QString iniText(const QString& key) {
    // A missing key gives an empty string, the same as an empty value.
    return QSettings(IniDosyasi(), QSettings::IniFormat).value(key).toString();
}
