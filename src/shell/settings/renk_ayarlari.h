#pragma once

#include <QtGlobal>

namespace ormo::db {
class Connection;
}

// The colour switches of the settings: whether the cheque portfolio (Cekrenk), the note
// portfolio (Senrenk) and the invoice list (Fatrenk) paint their rows in the colours of their
// statuses or types.
enum class RenkAnahtari { Cek, Senet, Fatura };
bool RenkAnahtariAcik(ormo::db::Connection& Sirket, RenkAnahtari Anahtar);
void RenkAnahtariYaz(ormo::db::Connection& Sirket, RenkAnahtari Anahtar, bool Acik);

// The logged-in user's colours of the selected grid cell ("Aktif Satır Rengi" and "Aktif Satır
// Zemin Rengi", 0 keeping the row's own background): stored in the user's row of the general
// database and taken by the open grids at once.
void AktifSatirRenkleriYaz(ormo::db::Connection& Genel, quint32 Yazi, quint32 Zemin);
