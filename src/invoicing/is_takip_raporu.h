#pragma once

namespace ormo::db {
class Connection;
}

// What each job of a range has bought, sold, received and paid in cheques and spent, and the
// profit that results, one row per job in the seat's work table Rapis. Bas and Bit are job keys
// (Istakip.Sirano), 0 for an open end: the smallest or the largest key. "Last" invoice or cheque
// of a job is the one with the highest key; job key 0 is never counted. One transaction.
void IsTakipRaporHazirla(ormo::db::Connection& Baglanti, int Bas, int Bit);
