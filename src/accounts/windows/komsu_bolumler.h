#pragma once

#include "accounts/muhasebe_fisi_istegi.h"
#include "shell/ui/hesap_secici.h"

#include <QString>
#include <functional>

class QWidget;

// Windows of the ledger area that the current-account screens open: the posting of a movement
// and its cancellation, and the ledger account picker. Each area installs its own when it is built;
// until then a call tells the user that this part is not available yet, and nothing happens.

// The ledger posting window for document kind BelgeTipi (2: a current-account movement) and
// key Belgesira: true when the user saved a voucher, whose number is left in Muhfisno.
using MuhasebeFisiKesici = std::function<bool(QWidget* parent, int BelgeTipi, int Belgesira,
                                              int Tur, double Tutar, int& Muhfisno)>;
void MuhasebeFisiKesiciKur(MuhasebeFisiKesici kesici);
// That window for a document of any kind; false (after the message) while the ledger area is
// not there.
bool MuhasebeFisiKes(QWidget* parent, int BelgeTipi, int Belgesira, int Tur, double Tutar,
                     int& Muhfisno);
using MuhasebeIstegiKesici =
    std::function<bool(QWidget* parent, const MuhasebeFisiIstegi& Istek, int& Muhfisno)>;
void MuhasebeIstegiKesiciKur(MuhasebeIstegiKesici kesici);
// The posting window for a whole request; false (after the message) while it is not there.
bool MuhasebeFisiKes(QWidget* parent, const MuhasebeFisiIstegi& Istek, int& Muhfisno);
// Posts one current-account movement through that window, whose save marks the movement posted
// ("M") with the voucher's key. True when it was posted.
bool CariHareketMuhasebelestir(QWidget* parent, int Cariharkod, int Tur, double Tutar);

// Removes voucher Muhfisno of the document and clears the document's posting mark.
using MuhasebeBaglantiKoparici =
    std::function<void(int BelgeTipi, int Muhfisno, int Belgesira, double Tutar)>;
void MuhasebeBaglantiKopariciKur(MuhasebeBaglantiKoparici koparici);
// False (after the message) while the ledger area is not there.
bool MuhFisBaglantiKopar(int BelgeTipi, int Muhfisno, int Belgesira, double Tutar);

// The print of ledger voucher Muhfisno (komsu_fis_basim.cpp).
using MuhasebeFisiBasici = std::function<void(QWidget* parent, int Muhfisno)>;
void MuhasebeFisiBasiciKur(MuhasebeFisiBasici basici);
// False (after the message) while the ledger area is not there.
bool MuhasebeFisiBas(QWidget* parent, int Muhfisno);

// The ledger account picker: shell/ui/hesap_secici.h.
