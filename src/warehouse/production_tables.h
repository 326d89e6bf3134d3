#pragma once

namespace ormo::db {
class Schema;
}

// The work order tables of the company database (header Urfbas, lines Urfsat), with the columns
// the ledger posting reads, until the production area declares them whole.
void UretimTablolariTanimla(ormo::db::Schema& schema);
