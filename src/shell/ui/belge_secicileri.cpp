/*
 * Holds one installable function for each of the two document pickers and forwards requests to it,
 * so callers need not know the area that provides them.
 */
#include "shell/ui/belge_secicileri.h"

#include "shell/mainform/window_registry.h"

namespace {
SiparisSecici& siparisSecici() {
    static SiparisSecici s;
    return s;
}
IrsaliyeSecici& irsaliyeSecici() {
    static IrsaliyeSecici s;
    return s;
}
} // namespace

void SiparisSeciciKur(SiparisSecici yeni) {
    siparisSecici() = std::move(yeni);
}

SiparisSecimi SiparisSec(QWidget* parent, const SiparisSecimIstegi& Istek) {
    // An empty function means nothing is installed; the default result then carries Sonuc -1 and
    // empty lists, the same as no choice.
    if (!siparisSecici()) {
        KullanilamayanBolumMesaji();
        return {};
    }
    return siparisSecici()(parent, Istek);
}

void IrsaliyeSeciciKur(IrsaliyeSecici yeni) {
    irsaliyeSecici() = std::move(yeni);
}

IrsaliyeSecimi IrsaliyeSec(QWidget* parent, const IrsaliyeSecimIstegi& Istek) {
    if (!irsaliyeSecici()) {
        KullanilamayanBolumMesaji();
        return {};
    }
    return irsaliyeSecici()(parent, Istek);
}
