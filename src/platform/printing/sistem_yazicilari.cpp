/*
 * Takes the printer list from a replaceable source, or from the print service while none is set.
 */
#include "platform/printing/sistem_yazicilari.h"

#include "platform/printing/raw_printer.h"

namespace {

YaziciKaynagi& kaynak() {
    static YaziciKaynagi k;
    return k;
}

} // namespace

QStringList SistemYazicilari(int& Varsayilan) {
    Varsayilan = 0;
    const QStringList names =
        kaynak() ? kaynak()(Varsayilan) : ormo::printing::YaziciListesiAl(Varsayilan);
    // A source may report any index; one outside the list becomes 0.
    if (Varsayilan < 0 || Varsayilan >= names.size())
        Varsayilan = 0;
    return names;
}

void SistemYazicilariKaynagiAta(YaziciKaynagi Kaynak) {
    kaynak() = std::move(Kaynak);
}
