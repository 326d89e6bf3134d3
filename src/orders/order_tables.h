#pragma once

namespace ormo::db {
class Schema;
}

// Company tables of orders and delivery notes, with the delivery-note types.
void SiparisIrsaliyeTablolariTanimla(ormo::db::Schema& schema);
