#pragma once

#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// Copies the standard chart of accounts of the general database into the company's chart, in
// one transaction: every class and group of Defana (Seviye 0), then every main account of
// Defhesap (Seviye 1), in code order, whose code the chart does not have yet and whose name is
// not empty, each a new account under the next key of Msiranum.Hesapkod with the creation
// stamp of the logged-in user. Accounts already there are left as they are. Adim, when given,
// is told the table (0 Defana, 1 Defhesap), the row and the row count before each row. Returns
// how many accounts were added.
int StandartHesapPlaniAc(ormo::db::Connection& Sirket, ormo::db::Connection& Genel,
                         const std::function<void(int Tablo, int Satir, int Toplam)>& Adim = {});
