#pragma once

#include <QString>
#include <QStringList>

namespace ormo::db {

class Connection;

// The statements an administrator runs so that the program's account may use one company
// database on the server and the work schemas beside it (every name beginning with
// workPrefix): reading and writing rows, and creating and changing tables and indexes, which
// the schema upgrade and the work tables need. Nothing on the server's own files (FILE).
// account is written as the server spells it, e.g. 'ormo'@'%'.
QStringList accountGrants(const QString& database, const QString& workPrefix,
                          const QString& account);

// Whether the connected account may read or write the server's files (the FILE privilege),
// which the program's account must not have.
bool accountReachesServerFiles(Connection& connection);

} // namespace ormo::db
