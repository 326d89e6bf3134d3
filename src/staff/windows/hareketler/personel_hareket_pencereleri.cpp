/*
 * Enters the staff movement list in the window registry, with a factory building it on demand.
 */
#include "staff/windows/hareketler/personel_hareket_pencereleri.h"

#include "shell/mainform/window_registry.h"
#include "staff/windows/hareketler/tfperhar.h"

namespace ormo::staff {

void registerMovementWindows() {
    PencereKaydet(QStringLiteral("TFPerhar"), [](QWidget* p) { return new TFPerhar(p); });
}

} // namespace ormo::staff
