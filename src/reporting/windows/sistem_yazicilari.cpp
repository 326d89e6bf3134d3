/*
 * Lists printer names and the index of the default one, from a source set by the caller or else
 * from Qt.
 */
#include "reporting/windows/sistem_yazicilari.h"

#include <QPrinterInfo>

namespace {

YaziciKaynagi& kaynak() {
    static YaziciKaynagi k;
    return k;
}

QStringList yazdirmaServisi(int& Varsayilan) {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    // indexOf() gives -1 when the default is not in the list; max() turns that into 0.
    Varsayilan = std::max(0, static_cast<int>(names.indexOf(QPrinterInfo::defaultPrinterName())));
    return names;
}

} // namespace

QStringList SistemYazicilari(int& Varsayilan) {
    Varsayilan = 0;
    const QStringList names = kaynak() ? kaynak()(Varsayilan) : yazdirmaServisi(Varsayilan);
    if (Varsayilan < 0 || Varsayilan >= names.size())
        Varsayilan = 0;
    return names;
}

void SistemYazicilariKaynagiAta(YaziciKaynagi Kaynak) {
    kaynak() = std::move(Kaynak);
}
