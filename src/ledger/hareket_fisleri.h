#pragma once

#include "accounts/muhasebe_fisi_istegi.h"

#include <QString>

using MuhFisIstegi = MuhasebeFisiIstegi;
struct MuhFisBasligi;
class MuhasebeTaslagi;

namespace ormo::db {
class Connection;
}

// The two-line vouchers of the money movements: the counter line first, then the line of the
// document's own account (the transfer: its credit line first). A counter account that is
// missing leaves its line out, so the draft does not balance. Each returns the warning to show
// when the document or its own account is missing (no lines then), else an empty text.

// A current-account movement (Istek.AltTip = Carihar.Tur: 1, 2, 5, 6, 85), on the account's
// sales-side code Muhsatkod.
QString CariHareketFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                              MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
// A transfer between two current accounts: credit on the receiving account's Muhalkod, debit
// on the giving account's Muhsatkod (a line without an account when that one has none).
QString VirmanFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                         MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
// A bank movement (Istek.AltTip = Bankahar.Tur: 1, 2, 4, 5, 6, 9, 17), on the bank's Muhkodu.
QString BankaHareketFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                               MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
