#pragma once

#include <QtGlobal>

namespace ormo::ui {

// What a person sees while a statement waits for another user's lock: from the first second on
// a window with the time waited and "Vazgeç". The database layer reports the wait; the window
// lives in a widget library above it and is installed once by the program (and by GUI tests).
class LockWaitView {
public:
    virtual ~LockWaitView() = default;
    // The statement has waited ElapsedMs so far; false when the person pressed "Vazgeç".
    virtual bool waiting(qint64 elapsedMs) = 0;
    // The wait is over: the lock came free or was given up.
    virtual void ended() = 0;
};

// Returns the view that was installed before; nullptr removes it (nothing is shown).
LockWaitView* setLockWaitView(LockWaitView* view);

// How long a statement waits before the window shows.
inline constexpr qint64 kLockWaitShownAfterMs = 1000;

// Called by the database layer as a statement waits: shows the window past the first second.
// False when the person gave the wait up; then lockWaitGivenUp() holds until the next save
// clears it, so the save asks its question at once instead of trying again.
bool reportLockWait(qint64 elapsedMs);
// The statement runs on or gave up: the window, if shown, goes.
void endLockWait();
bool lockWaitGivenUp();
void clearLockWaitGivenUp();

} // namespace ormo::ui
