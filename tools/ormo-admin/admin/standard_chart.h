#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

namespace ormo::admin {

struct LoadedChart {
    int groups = 0;   // classes and groups, into Defana
    int accounts = 0; // main accounts, into Defhesap
};

// Replaces the standard chart of accounts of the general database (Defana and Defhesap) with
// the one of a data file, in one transaction: a line is a code of one to three digits, a tab and
// the account's name; empty lines and lines beginning with "#" are skipped. An empty file name
// loads the uniform chart shipped with this tool. A malformed line refuses the whole file.
LoadedChart loadStandardChart(ormo::db::Connection& general, const QString& file = {});

} // namespace ormo::admin
