#pragma once

namespace ormo::db {
class Schema;
}

// Company tables of orders and delivery notes. The delivery-note header carries, so far, the
// columns the account statement reads; the delivery-note area adds the rest of its row.
void SiparisIrsaliyeTablolariTanimla(ormo::db::Schema& schema);
