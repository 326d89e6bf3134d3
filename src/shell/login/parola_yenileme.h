#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// A user's stored password hash made otherwise than hashes are made now (older limits) is made
// anew from the password the login has just proved, in one save of the general database. A hash
// that another seat changed meanwhile stays. A save that fails leaves the old hash, which still
// opens, and is only logged: the login goes on.
void ParolaOzetiniYenile(ormo::db::Connection& Genel, const QString& KullaniciKodu,
                         const QString& EskiOzet, const QString& Sifre);
