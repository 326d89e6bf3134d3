#pragma once

#include "platform/db/connection.h"

namespace ormo::db {
class WorkClaim;
}

// Takes for this running copy of the program the first seat of the user's work database that
// no live copy holds (KoltukHedefi), and clears what copies of the same user that are no
// longer running left behind: the databases of their seats beyond the first go, the taken
// one's too when it is not the first, so that the opening builds it afresh. The user's own
// database (seat 1) is kept. Another user's seats and a live seat are never touched. Returns
// the taken seat's target, which the claim then holds; raises DbError when every seat is held
// or a claim cannot be made (a server that cannot be reached, a folder without write access).
ormo::db::ConnectionTarget KoltukAl(ormo::db::WorkClaim& Sahiplik,
                                    const ormo::db::ConnectionTarget& Temel);
