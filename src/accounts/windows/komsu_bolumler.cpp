/*
 * Keeps the functions the ledger area installs for posting and unposting documents, and forwards
 * the calls of the account screens to them. While a function is not installed, its call shows a
 * message and returns false.
 */
#include "accounts/windows/komsu_bolumler.h"

#include "shell/mainform/window_registry.h"

namespace {

// There is one slot for each type T, so two function types with the same signature would share a
// slot and overwrite each other.
template <class T> T& kurulu() {
    static T t;
    return t;
}

} // namespace

void MuhasebeFisiKesiciKur(MuhasebeFisiKesici kesici) {
    kurulu<MuhasebeFisiKesici>() = std::move(kesici);
}

bool MuhasebeFisiKes(QWidget* parent, int BelgeTipi, int Belgesira, int Tur, double Tutar,
                     int& Muhfisno) {
    const MuhasebeFisiKesici& kesici = kurulu<MuhasebeFisiKesici>();
    if (!kesici) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return kesici(parent, BelgeTipi, Belgesira, Tur, Tutar, Muhfisno);
}

void MuhasebeIstegiKesiciKur(MuhasebeIstegiKesici kesici) {
    kurulu<MuhasebeIstegiKesici>() = std::move(kesici);
}

bool MuhasebeFisiKes(QWidget* parent, const MuhasebeFisiIstegi& Istek, int& Muhfisno) {
    const MuhasebeIstegiKesici& kesici = kurulu<MuhasebeIstegiKesici>();
    if (!kesici) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return kesici(parent, Istek, Muhfisno);
}

// Posts with document kind 2 and drops the voucher number, which the caller does not get.
bool CariHareketMuhasebelestir(QWidget* parent, int Cariharkod, int Tur, double Tutar) {
    const MuhasebeFisiKesici& kesici = kurulu<MuhasebeFisiKesici>();
    if (!kesici) {
        KullanilamayanBolumMesaji();
        return false;
    }
    // The posting's save marks the movement.
    int Muhfisno = 0;
    return kesici(parent, 2, Cariharkod, Tur, Tutar, Muhfisno);
}

void MuhasebeBaglantiKopariciKur(MuhasebeBaglantiKoparici koparici) {
    kurulu<MuhasebeBaglantiKoparici>() = std::move(koparici);
}

// True means the call was passed on; the installed function returns nothing, so its outcome is not
// reported here.
bool MuhFisBaglantiKopar(int BelgeTipi, int Muhfisno, int Belgesira, double Tutar) {
    const MuhasebeBaglantiKoparici& k = kurulu<MuhasebeBaglantiKoparici>();
    if (!k) {
        KullanilamayanBolumMesaji();
        return false;
    }
    k(BelgeTipi, Muhfisno, Belgesira, Tutar);
    return true;
}
