#pragma once

#include <QList>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The labels of the invoice line report: each line's quantity split into labels of at most a
// maximum weight.

// The weights of one line's labels under Maks > 0: Maks while more is left, then the rest; a
// rest below 1 after the first label gets none, and a quantity of 0 one label of 0.
QList<double> EtiketMiktarlari(double Miktar, double Maks);

// The seat's Dfatsatir filled anew with the labels of the rows of Satirlar (an open query with
// Fsstsirano, Stokkod, Stokadi, Unvan and Fsmiktar), in its order, every value a parameter; one
// transaction.
void FaturaEtiketHazirla(ormo::db::Connection& Baglanti, ormo::db::Query& Satirlar, double Maks);
