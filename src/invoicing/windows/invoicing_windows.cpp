#include "invoicing/windows/invoicing_windows.h"

#include "invoicing/windows/tffatura.h"
#include "shell/mainform/window_registry.h"

namespace ormo::invoicing {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFFatura"), [](QWidget* p) { return new TFFatura(p); });
}

} // namespace ormo::invoicing
