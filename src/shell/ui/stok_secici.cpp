/*
 * Keeps the installed stock picker in a function-local static, ready at first use, and hands each
 * request on to it.
 */
#include "shell/ui/stok_secici.h"

#include "shell/mainform/window_registry.h"

namespace {
StokSecici& secici() {
    static StokSecici s;
    return s;
}
} // namespace

void StokSeciciKur(StokSecici yeni) {
    secici() = std::move(yeni);
}

StokSecimSonucu StokKartSec(QWidget* parent, const StokSecimIstegi& Istek) {
    if (!secici()) {
        KullanilamayanBolumMesaji();
        return {};
    }
    return secici()(parent, Istek);
}
