#pragma once

namespace ormo::db {
class Schema;
}

// The production tables of the company database: recipes (Uretbas, Uretsat, Receteresim) and
// work orders (Urfbas, Urfsat).
void UretimTablolariTanimla(ormo::db::Schema& schema);
