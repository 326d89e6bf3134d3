#include "cashbank/windows/cashbank_windows.h"

#include "cashbank/windows/tfgengelir.h"
#include "cashbank/windows/tftursec.h"
#include "shell/mainform/window_registry.h"

namespace ormo::cashbank {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFGengelir"), [](QWidget* p) { return new TFGengelir(p); });
    DiyalogKaydet(QStringLiteral("TFGidersec"), [](QWidget* p) {
        TFGidersec d(p);
        d.Mod = 2;
        d.showModal();
    });
}

} // namespace ormo::cashbank
