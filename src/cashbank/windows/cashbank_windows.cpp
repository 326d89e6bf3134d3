#include "cashbank/windows/cashbank_windows.h"

#include "cashbank/windows/tfbanhesap.h"
#include "cashbank/windows/tfbansec.h"
#include "shell/mainform/window_registry.h"
#include "shell/startup/ortak_pencereler.h"

namespace ormo::cashbank {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFbanhesap"), [](QWidget* p) { return new TFbanhesap(p); });
    OrtakPencereKaydet(QStringLiteral("TFBansec"), BansecOlustur, BansecSil);
}

} // namespace ormo::cashbank
