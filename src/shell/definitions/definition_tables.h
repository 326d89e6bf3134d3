#pragma once

namespace ormo::db {
class Schema;
}

// The small definition tables of the company database: the type lists of TFTiptanimla, the
// stock and account groups, VAT rates, warehouses, and the users' visible columns (EkranAlan).
void TanimTablolariTanimla(ormo::db::Schema& schema);
