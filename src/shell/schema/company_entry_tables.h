#pragma once

namespace ormo::db {
class Schema;
}

// What the company opening checks in a company database: the layout version row and the users
// barred from the company.
void SirketGirisTablolariTanimla(ormo::db::Schema& schema);

// Layout version a company database is stamped with when it is created and after each upgrade.
// The company opening adds what the declarations name and a database lacks whatever its
// version, so declaring a table, column or index needs no new version. Raise it when programs
// before the change must no longer open a database this one has upgraded: they refuse a
// version above their own. 1: made before the upgrade existed.
inline constexpr int SirketVeritabaniSurumu = 2;
