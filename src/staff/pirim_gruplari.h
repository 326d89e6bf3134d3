#pragma once

#include "platform/db/row_writer.h"

#include <QVariant>

namespace ormo::db {
class Connection;
}

// The bonus groups (Tspirgr): code, price limits and description, edited in place. A new row
// is numbered by the engine; its key is returned.
QVariant PirimGrubuEkle(ormo::db::Connection& Baglanti, const ormo::db::RowValues& Alanlar);
void PirimGrubuDuzelt(ormo::db::Connection& Baglanti, const QVariant& Sirano,
                      const ormo::db::RowValues& Alanlar);
