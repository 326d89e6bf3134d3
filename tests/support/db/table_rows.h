#pragma once

#include <QStringList>
#include <string>

namespace ormo::db {
class Connection;
}

// Every row of the tables, one a line ("Table|Column=value|..."), sorted: a view of what a save
// wrote, to compare before and after.
std::string tableRowsText(ormo::db::Connection& connection, const QStringList& tables);
