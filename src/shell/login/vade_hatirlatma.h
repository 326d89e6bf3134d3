#pragma once

#include <QString>
#include <functional>

namespace ormo::db {
class Query;
}

// Shows the due-list window of cheques and notes, marked as opened by the reminder, modally.
// The cheques area installs it; while it is empty the reminder counts and shows nothing.
inline std::function<void()> VadesiGelenListesiGoster;

// The condition on the columns of Cek or Senet of what is due on the day bound as :Gun or
// earlier: given ones waiting, received ones waiting or at a bank for collection.
QString VadesiGelenKosulu(const QString& Tablo);
// The amounts of those rows, whatever their status names: "Tahsil" of the received ones, "Odeme"
// of the given ones, each summed over the index of the kind, status and due date.
QString VadesiGelenToplamlari(const QString& Tablo);

// Cheques ("Cek") or notes ("Senet") due today or earlier that are still to be collected or
// paid. A company database without the table has none.
int VadesiGelenSayisi(ormo::db::Query& Sorgu, const QString& Tablo);

// The reminder after a company opening: for a user with the cheque right 14, unless the
// settings switch it off (Params.Cekgoster 1), when anything is due.
void VadesiGelenCekSenetGoster(ormo::db::Query& QK_Temp, ormo::db::Query& K_Users);
