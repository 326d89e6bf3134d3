#pragma once

#include <QStringList>

// Every work table of the temporary database, in the order the build creates them. The version
// table comes first; each table's columns are declared by the area that fills it.
const QStringList& GeciciTabloSirasi();
