/*
 * Keeps one account picker for the whole process and forwards both forms of CariHesapSec to it;
 * installing one replaces the one before.
 */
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

void CariSeciciKur(std::nullptr_t) {
    secici() = {};
}

void CariSeciciKur(std::function<bool(QWidget* parent, int& Crsirano, QString& Unvan)> yeni) {
    // An empty function must not be wrapped: the lambda would make secici() look installed, and
    // calling it would throw.
    if (!yeni) {
        secici() = {};
        return;
    }
    secici() = [yeni = std::move(yeni)](QWidget* parent, const CariSecimIstegi&) {
        CariSecimSonucu s;
        s.Secildi = yeni(parent, s.Crsirano, s.Unvan);
        return s;
    };
}

CariSecimSonucu CariHesapSec(QWidget* parent, const CariSecimIstegi& Istek) {
    if (!secici()) {
        KullanilamayanBolumMesaji();
        return {};
    }
    return secici()(parent, Istek);
}

bool CariHesapSec(QWidget* parent, int& Crsirano, QString& Unvan) {
    const CariSecimSonucu s = CariHesapSec(parent, CariSecimIstegi{});
    // The caller's key and title are overwritten only after a choice, so a cancelled pick leaves
    // them as they were.
    if (!s.Secildi)
        return false;
    Crsirano = s.Crsirano;
    Unvan = s.Unvan;
    return true;
}
