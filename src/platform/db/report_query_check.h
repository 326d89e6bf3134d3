#pragma once

#include <QString>

namespace ormo::db {

// What a report layout's query may do beyond reading: call only functions that compute on the
// rows (no locks, file reads, sleeps, benchmarks, functions a user defined in the database),
// and run no longer than a time limit. Query::openReadOnly applies both.

// The first function the query calls that is not allowed, empty when every one is. Text in
// quotes is no call; a comment is read as code, since the server runs some comments.
QString refusedReportFunction(const QString& sql);
QString refusedReportFunctionMessage(const QString& function);

// Seconds a report query may run before the engine stops it (default 120).
int reportTimeLimitSeconds();
void setReportTimeLimitSeconds(int seconds);

} // namespace ormo::db
