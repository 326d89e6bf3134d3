#include "invoicing/windows/invoicing_windows.h"

#include "accounts/windows/cari_pencereleri.h"
#include "invoicing/windows/hizli_fatura.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/trfatisrapor.h"
#include "shell/mainform/window_registry.h"
#include "stock/windows/stok_pencereleri.h"

namespace ormo::invoicing {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFFatura"), [](QWidget* p) { return new TFFatura(p); });
    PencereKaydet(QStringLiteral("TRFatisrapor"), [](QWidget* p) { return new TRFatisrapor(p); });
    CariBelgePenceresiKur(QStringLiteral("TFFaturanew"), HizliFatura);
    CariPenceresiKur(QStringLiteral("TFFatincele"), FaturaIncele);
    FaturaInceleyiciKur(BelgeFaturasiniIncele);
}

} // namespace ormo::invoicing
