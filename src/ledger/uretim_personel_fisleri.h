#pragma once

#include "accounts/muhasebe_fisi_istegi.h"

#include <QString>

using MuhFisIstegi = MuhasebeFisiIstegi;
struct MuhFisBasligi;
class MuhasebeTaslagi;

namespace ormo::db {
class Connection;
}

// The vouchers of work orders and staff movements. Each returns the warning of the step where it
// stopped (the lines built before it stay in the draft), else an empty text.

// A work order: per input line its stock card's production-input account credited and the
// settings' production-input account debited, per output line the other way round on the
// output accounts; the expected total becomes the debit total. A settings account that is not
// set gives lines without an account.
QString UretimEmriFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                             MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
// A staff movement (Istek.AltTip = PhTur: 1 salary, 2 payment, 3 money taken).
QString PersonelHareketFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                                  MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
