#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// The upgrades the program runs itself, with their warnings: the general database when the data
// module opens it, the company database at every company opening (after its version gate). A
// database stamped by a newer program, or one whose upgrade fails, is refused with a warning:
// false, and the caller ends the program. A database without a version row passes untouched;
// the company opening's version gate speaks for it.
bool GenelVeritabaniniYukselt(ormo::db::Connection& DBK_Zodozezel);
bool SirketVeritabaniniYukselt(ormo::db::Connection& DBK_Ormodb, const QString& Yukselten);
