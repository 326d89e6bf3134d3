#pragma once

#include <QStringList>

class QTextStream;

namespace ormo::admin {

// The management commands of ormo-admin (arguments without the program name). Prints one line
// of result to out, or of refusal to err; returns 0 on success, 1 on a refusal or failure and
// 2 on a wrong command line. A password given as "-" is read as one line from in.
int runAdminCommand(const QStringList& arguments, QTextStream& out, QTextStream& err,
                    QTextStream& in);

} // namespace ormo::admin
