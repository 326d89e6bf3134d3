#include "platform/messages/lock_wait.h"

namespace ormo::ui {

namespace {
LockWaitView* g_view = nullptr;
bool g_shown = false;
bool g_givenUp = false;
} // namespace

LockWaitView* setLockWaitView(LockWaitView* view) {
    LockWaitView* previous = g_view;
    g_view = view;
    return previous;
}

bool reportLockWait(qint64 elapsedMs) {
    if (!g_view || elapsedMs < kLockWaitShownAfterMs)
        return true;
    g_shown = true;
    if (g_view->waiting(elapsedMs))
        return true;
    g_givenUp = true;
    endLockWait();
    return false;
}

void endLockWait() {
    if (!g_shown)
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
