#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// What the stock movement list removes of the invoice area's rows when a movement goes whose
// invoice is gone, and the colour/size rows of documents it keeps up.

// The lines of invoice Fatura that point at stock movement Stharkod.
void FaturaSatirlariniStokHareketiyleSil(ormo::db::Connection& Baglanti, int Stharkod, int Fatura);
// The colour/size rows written with the movement's Keyvalue; nothing for an empty one.
void StokrenkSatirlariniSil(ormo::db::Connection& Baglanti, const QString& Keyvalue);
// Colour/size rows without a warehouse go to warehouse 1.
void DeposuzStokrenkleriAnaDepoyaAt(ormo::db::Connection& Baglanti);
