#pragma once

#include "accounts/muhasebe_fisi_istegi.h"

#include <QString>

using MuhFisIstegi = MuhasebeFisiIstegi;
struct MuhFisBasligi;
class MuhasebeTaslagi;

namespace ormo::db {
class Connection;
}

// The vouchers of cheques and promissory notes. Each returns the warning to show when the document
// or a partner it is joined to is missing (no lines then), else an empty text; a line whose account
// is missing is left out, so the draft does not balance. Line texts are cut to the draft's 50
// characters.

// One cheque (Istek.AltTip = Ctur): the current account on the side of the kind, on the code the
// kind uses (purchase side for given cheques, sales side for received ones), against the bank's
// issued cheques or the cheques in portfolio.
QString CekFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak, MuhFisIstegi& Istek,
                      MuhFisBasligi& Baslik);
// One status change (Istek.BelgeSirano = Cekdurum.Sirano): for a received cheque a credit on the
// account of the old status and a debit on that of the new one; for a given cheque the bank's
// issued cheques and its current account.
QString CekDurumFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                           MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
// One bordereau (Istek.AltTip = Btur): its current account on the code the kind uses (sales
// side for given and returned cheques, purchase side for received ones) or, for cheques to the
// bank, the bank's clearing account; then one line per bordereau line against the issued
// cheques of the line's bank or the cheques in portfolio. A kind without rules reads nothing.
QString BordroFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                         MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
// One promissory note (Istek.AltTip = Stur): the current account on the code its side uses
// (sales for a given note, purchase for a received one) against the notes given or the notes in
// portfolio; carried-over kinds get no lines.
QString SenetFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                        MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
// One note status change (Istek.BelgeSirano = Sendurum.Sirano): for a received note a credit on
// the account of the old status and a debit on that of the new one; a given note's change only
// describes itself.
QString SenetDurumFisiDoldur(ormo::db::Connection& Baglanti, MuhasebeTaslagi& Taslak,
                             MuhFisIstegi& Istek, MuhFisBasligi& Baslik);
