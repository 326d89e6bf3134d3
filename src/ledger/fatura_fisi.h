#pragma once

#include "accounts/muhasebe_fisi_istegi.h"

#include <QString>

using MuhFisIstegi = MuhasebeFisiIstegi;
struct MuhFisBasligi;
class MuhasebeTaslagi;

namespace ormo::db {
class Connection;
}

// Whether invoices of type Ftur have posting rules (1 to 6 and 11).
bool FaturaTipiMuhasebelesir(int Ftur);

// The draft voucher of invoice Istek.BelgeSirano of type Istek.AltTip: the current account, the
// VAT, one line per invoice line on its stock card's account, the invoice-end discount and the
// customs costs, whose total adds to the expected total. Lines whose account is missing are
// left out, so the draft does not balance. Returns the warning to show when the current account
// has no ledger account (no lines then), else an empty text.
QString FaturaFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                         MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
