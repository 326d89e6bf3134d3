/*
 * Keeps the functions that open stock windows, so callers can ask for a window without knowing the
 * code that builds it. The Kur functions install an opener and the Ac functions look it up and
 * call it, or show KullanilamayanBolumMesaji when there is none. Windows for a single card share
 * one table keyed by class name.
 */
#include "stock/windows/stok_pencereleri.h"

#include "shell/mainform/window_registry.h"

#include <QHash>

namespace {
// The holders are local statics, made at first use, so an opener can be installed during start-up
// whatever the order of static initialisation.
StokKartDiyalogu& kartDiyalogu() {
    static StokKartDiyalogu d;
    return d;
}
QHash<QString, StokPenceresi>& pencereler() {
    static QHash<QString, StokPenceresi> p;
    return p;
}
FaturaInceleyici& faturaInceleyici() {
    static FaturaInceleyici f;
    return f;
}
StokFiltreDiyalogu& filtreDiyalogu() {
    static StokFiltreDiyalogu d;
    return d;
}
} // namespace

void StokKartDiyaloguKur(StokKartDiyalogu Diyalog) {
    kartDiyalogu() = std::move(Diyalog);
}

bool StokKartDiyaloguAc(QWidget* parent, StokKartBilgi& Kart, int Mod) {
    if (!kartDiyalogu()) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return kartDiyalogu()(parent, Kart, Mod);
}

void StokPenceresiKur(const QString& Sinif, StokPenceresi Pencere) {
    // An empty function removes the entry instead of being stored, which lets StokPenceresiAc call
    // whatever it finds without testing it.
    if (Pencere)
        pencereler().insert(Sinif, std::move(Pencere));
    else
        pencereler().remove(Sinif);
}

void StokPenceresiAc(const QString& Sinif, QWidget* parent, int Stsirano) {
    const auto it = pencereler().constFind(Sinif);
    if (it == pencereler().constEnd()) {
        KullanilamayanBolumMesaji();
        return;
    }
    it.value()(parent, Stsirano);
}

void StokFiltreDiyaloguKur(StokFiltreDiyalogu Diyalog) {
    filtreDiyalogu() = std::move(Diyalog);
}

bool StokFiltreDiyaloguAc(QWidget* parent, StokFiltre& Filtre) {
    if (!filtreDiyalogu()) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return filtreDiyalogu()(parent, Filtre);
}

void FaturaInceleyiciKur(FaturaInceleyici Inceleyici) {
    faturaInceleyici() = std::move(Inceleyici);
}

void FaturaInceleyiciAc(QWidget* parent, int Tip, int Sirano) {
    if (!faturaInceleyici()) {
        KullanilamayanBolumMesaji();
        return;
    }
    faturaInceleyici()(parent, Tip, Sirano);
}
