#include "shell/ui/cari_secici.h"

#include "shell/mainform/window_registry.h"

namespace {
CariSecici& secici() {
    static CariSecici s;
    return s;
}
} // namespace

void CariSeciciKur(CariSecici yeni) {
    secici() = std::move(yeni);
}

bool CariHesapSec(QWidget* parent, int& Crsirano, QString& Unvan) {
    if (!secici()) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return secici()(parent, Crsirano, Unvan);
}
