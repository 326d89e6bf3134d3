#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// What one unit of a recipe costs: its inputs at each card's latest incoming net price (the
// incoming movement with the highest key, whatever its type, even at price 0; 0 without one)
// and its expense lines. Nothing is rounded.
struct ReceteMaliyeti {
    double Stok = 0;
    double Gider = 0;
    double Toplam = 0;
};

// Fills the work table OpenRecMaliyetTmp with the input lines of recipe Sirano and their costs
// (one statement, whatever the number of lines), empties OpenRecMalGider, and sums. Expense
// lines whose type no longer exists count in Gider too.
ReceteMaliyeti ReceteMaliyetiHesapla(ormo::db::Connection& Baglanti, int Sirano);

// The work table of the costed inputs (Q_Recstmaliyet reads it whole) and the expense lines
// with their types (Q_Giderler, the recipe's key bound as :Sirano).
QString ReceteStokMaliyetiTablosu(ormo::db::Connection& Baglanti);
QString ReceteGiderleriSorgusu();
