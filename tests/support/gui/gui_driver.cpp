#include "support/gui/gui_driver.h"

#include "platform/db/turkish_text.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Windows shown by the tests, last first. The offscreen platform has no window manager: when a
// window closes, nobody activates the one below, so the driver does it.
std::vector<QPointer<QWidget>>& shownWindows() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

void activate(QWidget* window) {
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

// The widget keys go to: the focused widget of the active window, after giving the activation
// back to the open modal dialog or the last window a test showed when no window has it.
QWidget* focusTarget() {
    if (!QApplication::activeWindow()) {
        QWidget* next = QApplication::activeModalWidget();
        for (auto it = shownWindows().rbegin(); !next && it != shownWindows().rend(); ++it)
            if (*it && (*it)->isVisible())
                next = *it;
        if (next)
            activate(next);
    }
    return QApplication::focusWidget();
}

} // namespace

bool showActive(QWidget* window) {
    window->show();
    activate(window);
    auto& windows = shownWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
    windows.emplace_back(window);
    return window->isActiveWindow();
}

namespace {

// Drivers whose dialog has not come up yet. One still waiting when its test ends was written
// for a dialog that never opened: its assertions never ran.
std::vector<QPointer<QTimer>>& pendingDrivers() {
    static std::vector<QPointer<QTimer>> timers;
    return timers;
}

bool driversLeftOver = false;

class PendingDriverCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        int left = 0;
        for (const QPointer<QTimer>& t : pendingDrivers())
            if (t) {
                delete t.data();
                ++left;
            }
        pendingDrivers().clear();
        if (left == 0)
            return;
        driversLeftOver = true;
        std::fprintf(stderr, "%s.%s: %d dialog driver(s) never ran; their dialog did not open\n",
                     test.test_suite_name(), test.name(), left);
    }
};

} // namespace

void driveNextModal(std::function<void(QDialog*)> drive) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    timer->setSingleShot(true);
    pendingDrivers().emplace_back(timer);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, before, drive = std::move(drive)] {
        timer->deleteLater();
        auto& pending = pendingDrivers();
        pending.erase(std::remove(pending.begin(), pending.end(), timer), pending.end());
        QDialog* d = nullptr;
        const bool active = QTest::qWaitFor([&] {
            d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            return d && d != before.data() && d->isActiveWindow();
        });
        if (!active) {
            ADD_FAILURE() << "no modal dialog came up";
            return;
        }
        QPointer<QDialog> guard(d);
        drive(d);
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << "the dialog " << guard->objectName().toStdString() << " is still open";
            guard->done(-1000);
        }
    });
    timer->start(0);
}

namespace {

std::vector<QPointer<QObject>>& modalOwners() {
    static std::vector<QPointer<QObject>> owners;
    return owners;
}

// Whether anything waits for a modal window: a drive not yet run, or a test's own driver.
bool modalAwaited() {
    auto& owners = modalOwners();
    owners.erase(std::remove(owners.begin(), owners.end(), nullptr), owners.end());
    const auto& drivers = pendingDrivers();
    return !owners.empty() ||
           std::any_of(drivers.begin(), drivers.end(), [](const QPointer<QTimer>& t) { return t; });
}

// The title and the texts a window shows, for the failure that names it.
std::string windowText(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (QLabel* l : window->findChildren<QLabel*>())
        if (!l->text().trimmed().isEmpty())
            texts << l->text().trimmed();
    for (QTextEdit* e : window->findChildren<QTextEdit*>())
        texts << e->toPlainText();
    for (QPlainTextEdit* e : window->findChildren<QPlainTextEdit*>())
        texts << e->toPlainText();
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// Fails the running test when a modal window shows that nothing waits for and is still open
// once its own event loop runs (a window that closes itself as it shows is left alone), and
// closes it, so the code under test goes on as after a cancel.
class UnexpectedModalCheck : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || w->windowModality() == Qt::NonModal || modalAwaited())
            return false;
        QPointer<QWidget> open(w);
        QTimer::singleShot(0, w, [open] {
            if (!open || !open->isVisible())
                return;
            ADD_FAILURE() << "a modal window came up that no test drives: "
                          << windowText(open.data());
            if (auto* d = qobject_cast<QDialog*>(open.data()))
                d->done(-1000);
            else
                open->close();
        });
        return false;
    }
};

} // namespace

void checkModalDrivers() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new PendingDriverCheck);
    qApp->installEventFilter(new UnexpectedModalCheck(qApp));
}

void expectModalsWhile(QObject* owner) {
    modalOwners().emplace_back(owner);
}

bool everyModalDriverRan() {
    return !driversLeftOver;
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = focusTarget();
    ASSERT_NE(target, nullptr) << "nothing has the focus";
    QTest::keyClick(target, key, modifiers);
}

void typeText(const QString& text) {
    for (const QChar ch : text) {
        QWidget* target = focusTarget();
        ASSERT_NE(target, nullptr) << "nothing has the focus";
        // Keys are named after the capital letter they carry, as Qt names them.
        const QChar upper = ch.unicode() < 128 ? ch.toUpper() : ormo::db::trUpper(ch).at(0);
        const auto key = static_cast<Qt::Key>(upper.unicode());
        QTest::sendKeyEvent(QTest::Click, target, key, QString(ch), Qt::NoModifier);
    }
}

void retypeText(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    pressKey(Qt::Key_Backspace);
    typeText(text);
}

QWidget* childWidget(QWidget* parent, const QString& name) {
    QWidget* w = parent->findChild<QWidget*>(name);
    if (!w)
        ADD_FAILURE() << "no widget " << name.toStdString();
    return w;
}
