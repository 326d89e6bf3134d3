#pragma once

#include "accounts/muhasebe_fisi_istegi.h"

#include <QString>

using MuhFisIstegi = MuhasebeFisiIstegi;
struct MuhFisBasligi;
class MuhasebeTaslagi;

namespace ormo::db {
class Connection;
}

// The vouchers of income and expense entries and expense invoices. Each returns the warning of
// the step where it stopped (the lines built before it stay in the draft), else an empty text.

// An expense entry: the cash box credited, the expense type's account debited with the amount
// less its VAT, the deductible VAT debited.
QString GiderFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                        MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
// An expense invoice: the supplier credited, each expense line and its VAT debited, the
// discount and the withholding credited, the non-deductible tax debited.
QString GiderFaturasiFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                                MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
// An income entry: the cash box debited, its counter account credited.
QString GelirFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                        MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
