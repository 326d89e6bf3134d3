#pragma once

#include "platform/db/db_error.h"
#include "shell/messages/ormo_mesaj.h"

// Runs a handler of the main window; an engine error is reported as the application's error
// handler would, instead of leaving the event loop through an exception.
template <typename F> void HataYakala(F&& f) {
    try {
        f();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
}
