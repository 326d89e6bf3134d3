/*
 * Holds the installed print function for ledger vouchers and forwards print calls to it; without
 * one, the user gets a message instead.
 */
#include "accounts/windows/komsu_bolumler.h"
#include "shell/mainform/window_registry.h"

namespace {

MuhasebeFisiBasici& basici() {
    static MuhasebeFisiBasici b;
    return b;
}

} // namespace

void MuhasebeFisiBasiciKur(MuhasebeFisiBasici yeni) {
    basici() = std::move(yeni);
}

bool MuhasebeFisiBas(QWidget* parent, int Muhfisno) {
    if (!basici()) {
        KullanilamayanBolumMesaji();
        return false;
    }
    basici()(parent, Muhfisno);
    return true;
}
