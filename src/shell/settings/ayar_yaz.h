#pragma once

#include "platform/db/row_writer.h"

namespace ormo::db {
class Connection;
}

// Changes columns of the single settings row of Params or Params2 (each value a bound
// parameter); other tables are refused.
void ParametreleriYaz(ormo::db::Connection& Baglanti, const QString& Tablo,
                      const ormo::db::RowValues& Alanlar);
