#include "stock/windows/stock_windows.h"

#include "shell/mainform/window_registry.h"
#include "shell/startup/ortak_pencereler.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfbedenler.h"
#include "stock/windows/tflottakip.h"
#include "stock/windows/tfrenkler.h"
#include "stock/windows/tfstfilitre.h"
#include "stock/windows/tfstokkart.h"
#include "stock/windows/tfstoknew.h"
#include "stock/windows/tfstoksec.h"

namespace ormo::stock {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFStokkart"), [](QWidget* p) { return new TFStokkart(p); });
    TFStoknewKur();
    StokFiltreDiyaloguKur(
        [](QWidget* p, StokFiltre& Filtre) { return StokFiltreDuzenle(p, Filtre) == 1; });
    OrtakPencereKaydet(QStringLiteral("TFStoksec"), StoksecOlustur, StoksecSil);
    DiyalogKaydet(QStringLiteral("TFRenkler"), [](QWidget* p) {
        TFRenkler d(p);
        d.showModal();
    });
    DiyalogKaydet(QStringLiteral("TFBedenler"), [](QWidget* p) {
        TFBedenler d(p);
        d.showModal();
    });
    DiyalogKaydet(QStringLiteral("TFLottakip"), [](QWidget* p) {
        TFLottakip d(p);
        d.showModal();
    });
}

} // namespace ormo::stock
