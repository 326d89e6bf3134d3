#pragma once

#include <QString>
#include <memory>

namespace ormo::db {
class Connection;
}

namespace ormo::admin {

// The general database of an installation, looked for as the program does: "Common/Zodozez.mdb"
// in the program folder, else "Common/Zodozez.tdb". Empty when neither exists.
QString existingGeneralDatabase(const QString& programFolder);

// Creates "Common/Zodozez.tdb" with every declared general table, the shipped standard chart of
// accounts, the shipped report layouts and document forms (their files in "Raporlar") and its
// version row, in one transaction. Refuses when the folder already has a general database in either
// form.
QString createGeneralDatabase(const QString& programFolder);

// Connects to the installation's general database; refuses when there is none.
std::unique_ptr<ormo::db::Connection> openGeneralDatabase(const QString& programFolder);

// Writes the version row that marks a database this tool made as complete; the last write of
// its build.
void writeVersionRow(ormo::db::Connection& connection, int version);

} // namespace ormo::admin
