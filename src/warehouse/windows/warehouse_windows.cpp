#include "warehouse/windows/warehouse_windows.h"

#include "shell/mainform/window_registry.h"
#include "warehouse/windows/tfrecete.h"

namespace ormo::warehouse {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFRecete"), [](QWidget* p) { return new TFRecete(p); });
}

} // namespace ormo::warehouse
