/*
 * Makes the invoicing windows reachable from the rest of the program by name or through installed
 * functions. The list and report windows are registered with factories that create a new window
 * under the given parent, while the last three calls pass on the functions of hizli_fatura.
 * registerWindows has to run before these names are asked for.
 */
#include "invoicing/windows/invoicing_windows.h"

#include "accounts/windows/cari_pencereleri.h"
#include "invoicing/windows/hizli_fatura.h"
#include "invoicing/windows/tffattoplu.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/trfatacik.h"
#include "invoicing/windows/trfatisrapor.h"
#include "invoicing/windows/trfatsatir.h"
#include "invoicing/windows/trfatura.h"
#include "shell/mainform/window_registry.h"
#include "stock/windows/stok_pencereleri.h"

namespace ormo::invoicing {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFFatura"), [](QWidget* p) { return new TFFatura(p); });
    PencereKaydet(QStringLiteral("TRFatisrapor"), [](QWidget* p) { return new TRFatisrapor(p); });
    PencereKaydet(QStringLiteral("TRFatura"), [](QWidget* p) { return new TRFatura(p); });
    PencereKaydet(QStringLiteral("TRFatsatir"), [](QWidget* p) { return new TRFatsatir(p); });
    PencereKaydet(QStringLiteral("TRFatacik"), [](QWidget* p) { return new TRFatacik(p); });
    // This one is a dialog that lives on the stack: exec blocks until it closes, its result is
    // dropped and it is destroyed on return.
    DiyalogKaydet(QStringLiteral("TFFattoplu"), [](QWidget* p) {
        TFFattoplu F(p);
        F.exec();
    });
    CariBelgePenceresiKur(QStringLiteral("TFFaturanew"), HizliFatura);
    CariPenceresiKur(QStringLiteral("TFFatincele"), FaturaIncele);
    FaturaInceleyiciKur(BelgeFaturasiniIncele);
}

} // namespace ormo::invoicing
