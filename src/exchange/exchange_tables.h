#pragma once

namespace ormo::db {
class Schema;
}

// The data-exchange area's tables of the company database: the till takeovers (Poskasabas)
// with the copies of the till rows they took (Poskasasat), and the cashier closings
// (Kasiyerbas) with their collections per cash box (Kasiyersat), and the workbooks imported
// (Excaktar).
void AktarimTablolariTanimla(ormo::db::Schema& schema);
