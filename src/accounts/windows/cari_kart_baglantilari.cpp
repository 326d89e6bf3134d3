/*
 * Keeps the functions that neighbouring areas install for the card dialog and calls them on
 * request, answering false after a message while none is installed.
 */
#include "accounts/windows/cari_kart_baglantilari.h"

#include "shell/mainform/window_registry.h"

namespace {

// There is one slot per type T, so two seams whose std::function types are identical would
// overwrite each other.
template <class T> T& kurulu() {
    static T t;
    return t;
}

} // namespace

void YeniMuhasebeHesabiAciciKur(YeniMuhasebeHesabiAcici acici) {
    kurulu<YeniMuhasebeHesabiAcici>() = std::move(acici);
}

bool YeniMuhasebeHesabiAc(QWidget* parent, QString& Hesapkod, const QString& Hesapadi) {
    const YeniMuhasebeHesabiAcici& a = kurulu<YeniMuhasebeHesabiAcici>();
    if (!a) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return a(parent, Hesapkod, Hesapadi);
}

void PersonelSeciciKur(PersonelSecici secici) {
    kurulu<PersonelSecici>() = std::move(secici);
}

bool PersonelSec(QWidget* parent, QString& Perkod, int& Persirano) {
    const PersonelSecici& s = kurulu<PersonelSecici>();
    if (!s) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return s(parent, Perkod, Persirano);
}
