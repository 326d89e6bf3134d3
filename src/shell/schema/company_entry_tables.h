#pragma once

namespace ormo::db {
class Schema;
}

// What the company opening checks in a company database: the layout version row and the users
// barred from the company.
void SirketGirisTablolariTanimla(ormo::db::Schema& schema);

// Layout version a newly created company database is stamped with; the company opening accepts
// 1 and above.
inline constexpr int SirketVeritabaniSurumu = 1;
