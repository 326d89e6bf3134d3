#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// What the stock movement list removes of the invoice area's rows when a movement goes whose
// invoice is gone (the colour/size rows it keeps up are the stock writer's).

// The lines of invoice Fatura that point at stock movement Stharkod.
void FaturaSatirlariniStokHareketiyleSil(ormo::db::Connection& Baglanti, int Stharkod, int Fatura);
