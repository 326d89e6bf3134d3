#pragma once

namespace ormo::db {
class Connection;
}

// Gives every VAT rate of the company (Kdvorans) a row of Kdvtan on the VAT accounts of the
// uniform chart, so that invoices post their VAT at once: 191 deductible VAT for purchases and
// for sales returns, 391 calculated VAT for sales and for purchase returns. A rate that has its
// row already is left as it is. One transaction.
void StandartKdvHesaplariniYaz(ormo::db::Connection& Sirket);
