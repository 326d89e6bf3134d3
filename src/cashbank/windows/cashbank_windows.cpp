#include "cashbank/windows/cashbank_windows.h"

#include "cashbank/windows/banka_pencereleri.h"
#include "cashbank/windows/tfbanhesap.h"
#include "cashbank/windows/tfbankahar.h"
#include "cashbank/windows/tfbankakomisyonoran.h"
#include "cashbank/windows/tfbansec.h"
#include "cashbank/windows/tfgengelir.h"
#include "cashbank/windows/tftursec.h"
#include "shell/mainform/window_registry.h"
#include "shell/startup/ortak_pencereler.h"

namespace ormo::cashbank {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFbanhesap"), [](QWidget* p) { return new TFbanhesap(p); });
    OrtakPencereKaydet(QStringLiteral("TFBansec"), BansecOlustur, BansecSil);
    PencereKaydet(QStringLiteral("TFGengelir"), [](QWidget* p) { return new TFGengelir(p); });
    PencereKaydet(QStringLiteral("TFBankahar"), [](QWidget* p) { return new TFBankahar(p); });
    BankaPenceresiKur(QStringLiteral("TFBankakomisyonoran"), BankaKomisyonOranlariAc);
    DiyalogKaydet(QStringLiteral("TFGidersec"), [](QWidget* p) {
        TFGidersec d(p);
        d.Mod = 2;
        d.showModal();
    });
}

} // namespace ormo::cashbank
