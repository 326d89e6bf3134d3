#include "orders/windows/orders_windows.h"

#include "orders/windows/tfirsaliye.h"
#include "shell/mainform/window_registry.h"

namespace ormo::orders {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFirsaliye"), [](QWidget* p) { return new TFirsaliye(p); });
}

} // namespace ormo::orders
