#pragma once

#include "platform/db/connection.h"

namespace ormo::db {
class Query;
class WorkClaim;
} // namespace ormo::db

// The opening of the chosen company, in order: the temporary database compacted at the first
// opening of a run, then built when missing, connected, its version checked and the work tables
// it lacks added; the company database connected, its version gated and its layout brought up to
// the declarations; the temporary database attached to the company connection. A failure that ends
// the program asks for the end (UygulamaSonlandir); the others warn and the opening goes on with
// what could be opened.
void VeritabanlariniAc(ormo::db::Connection& DBK_Ormodb, ormo::db::Connection& DBK_Temp,
                       ormo::db::Query& K_Temptemp, ormo::db::Query& QK_Temp,
                       const ormo::db::ConnectionTarget& Sirket,
                       const ormo::db::ConnectionTarget& Gecici);

// Whether the company database behind the query may be used: its Versiyon row holds 1 or more.
// A missing table or field reads as 0 and gives the warning.
bool SirketSurumKontrol(ormo::db::Query& QK_Temp);

// The work database of this running copy: the first free seat of the user's (KoltukAl), held
// by Koltuk. At a user switch both connections leave the old seat before it is let go. When no
// seat can be taken the warning is shown and the user's own database (Temel) is used.
ormo::db::ConnectionTarget GeciciKoltukAl(ormo::db::Connection& DBK_Ormodb,
                                          ormo::db::Connection& DBK_Temp,
                                          ormo::db::WorkClaim& Koltuk,
                                          const ormo::db::ConnectionTarget& Temel);
