#include "instalments/windows/taksit_pencereleri.h"

#include "instalments/windows/tfmusteriler.h"
#include "shell/mainform/window_registry.h"

namespace ormo::instalments {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFMusteriler"), [](QWidget* p) { return new TFMusteriler(p); });
}

} // namespace ormo::instalments
