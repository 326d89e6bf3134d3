/*
 * Keeps two replaceable actions, one for expenses and one for the map, and runs them for the file
 * list. The installers overwrite the slot, so the last one installed counts.
 */
#include "appraisal/windows/deger_dosya_islemleri.h"

#include "shell/mainform/window_registry.h"

namespace {

DegerDosyaIslemi& gider() {
    static DegerDosyaIslemi g;
    return g;
}

DegerDosyaIslemi& harita() {
    static DegerDosyaIslemi h;
    return h;
}

// An empty slot ends in the shell's "not available" message instead of a call, which would throw
// std::bad_function_call.
void calistir(const DegerDosyaIslemi& islem, QWidget* parent, const QList<int>& siranolar) {
    if (!islem) {
        KullanilamayanBolumMesaji();
        return;
    }
    islem(parent, siranolar);
}

} // namespace

void DegerGiderPenceresiKur(DegerDosyaIslemi islem) {
    gider() = std::move(islem);
}

void DegerHaritaAktarimiKur(DegerDosyaIslemi islem) {
    harita() = std::move(islem);
}

void DegerGiderleriniAc(QWidget* parent, int Sirano) {
    // The single key travels as a list of one, so both actions can share one signature.
    calistir(gider(), parent, {Sirano});
}

void DegerHaritaAktar(QWidget* parent, const QList<int>& Siranolar) {
    calistir(harita(), parent, Siranolar);
}
