#pragma once

namespace ormo::db {
class Schema;
}

// Voucher types Muhfistip (1 to 3 ordinary vouchers, 4 opening, 5 closing), delivered with the
// company and only read, and the VAT rates Kdvtan with the ledger codes each posting side uses.
void MuhfistipKdvtanTanimla(ormo::db::Schema& schema);
