#include "platform/messages/lock_wait.h"

#include <QCoreApplication>
#include <QThread>

namespace ormo::ui {

namespace {
LockWaitView* g_view = nullptr;
bool g_shown = false;
bool g_givenUp = false;
// The view is a window of the program's thread: a statement on a thread of its own waits unseen.
bool onProgramThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
} // namespace

LockWaitView* setLockWaitView(LockWaitView* view) {
    LockWaitView* previous = g_view;
    g_view = view;
    return previous;
}

bool reportLockWait(qint64 elapsedMs) {
    if (!g_view || elapsedMs < kLockWaitShownAfterMs || !onProgramThread())
        return true;
    g_shown = true;
    if (g_view->waiting(elapsedMs))
        return true;
    g_givenUp = true;
    endLockWait();
    return false;
}

void endLockWait() {
    if (!g_shown || !onProgramThread())
        return;
    g_shown = false;
    if (g_view)
        g_view->ended();
}

bool lockWaitGivenUp() {
    return g_givenUp;
}

void clearLockWaitGivenUp() {
    g_givenUp = false;
}

} // namespace ormo::ui
