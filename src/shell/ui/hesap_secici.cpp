/*
 * Keeps one process-wide ledger account picker and forwards requests to it; without one, the
 * caller's Hesap is left untouched and false comes back.
 */
#include "shell/ui/hesap_secici.h"

#include "shell/mainform/window_registry.h"

namespace {
MuhasebeHesabiSecici& secici() {
    static MuhasebeHesabiSecici s;
    return s;
}
} // namespace

void MuhasebeHesabiSeciciKur(MuhasebeHesabiSecici yeni) {
    secici() = std::move(yeni);
}

bool MuhasebeHesabiSec(QWidget* parent, const QString& Arama, SecilenHesap& Hesap) {
    if (!secici()) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return secici()(parent, Arama, Hesap);
}
